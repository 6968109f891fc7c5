/*
 * Pans the main camera by dragging and lets it glide on after the release. onFrame turns presses
 * and releases into one state, `mouseDown`, which chooses between drag() and fling(). Both work on
 * a copy of the camera's position, which is written back once, after the limits are applied.
 */
#include "game/editor/rt_camera_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/editor/controls.h"
#include "game/editor/tutorial_check.h"
#include "levelformat/level.h"

namespace game {
namespace {

// After ten frames about 35 percent of the speed is left.
constexpr float kFlingKept = 0.9f;  // of its speed, each frame
// The handle keeps pieces within what a level text holds, so the view need go no further.
constexpr float kFarthest = levelformat::kLargestNumber;

}  // namespace

ENGINE_COMPONENT(RTCameraController);

void RTCameraController::describe(Schema& schema) {
    schema.field("XLimit", XLimit);
    schema.field("YLimit", YLimit);
    schema.field("moveOffset", moveOffset);
    schema.method("swipedit", [this] { swipedit(); });
}

// Switching either way drops any drag or glide under way, so that none resumes when the slider
// comes back on.
void RTCameraController::cameraSliderOnn(bool on) {
    cameraSliderOn = on;
    mouseDown = false;
    xdiff = ydiff = XoutSpeed = YoutSpeed = 0;
    notePointer();
}

void RTCameraController::notePointer() {
    initx = input().pointer().x;
    inity = input().pointer().y;
}

void RTCameraController::onFrame() {
    if (!cameraSliderOn) return;
    const bool isBuilding = !MainViewState::nowinTestMode && !EditortargetState::ispaused;
    // A press on a control starts no pan, and neither does one made during a ride or a pause.
    if (input().pointerPressed() && isBuilding && !isOnControl(input().pointer())) {
        mouseDown = true;
        // Makes the first drag of this press measure from here, not from where the last one ended.
        notePointer();
    }
    if (input().pointerReleased()) {
        mouseDown = false;
        // The last frame's movement becomes the speed of the glide. Zeroing it means that a
        // release without a drag gives a speed of zero, which also ends an earlier glide.
        XoutSpeed = std::exchange(xdiff, 0) * moveOffset;
        YoutSpeed = std::exchange(ydiff, 0) * moveOffset;
    }

    Object& camera = mainCamera().object();
    Vec3 position = camera.position();
    mouseDown ? drag(position) : fling(position);
    camera.setPosition(position);
}

void RTCameraController::drag(Vec3& camera) {
    const Vec2 pointer = input().pointer();
    xdiff = pointer.x - std::exchange(initx, pointer.x);
    ydiff = pointer.y - std::exchange(inity, pointer.y);
    // The camera moves against the pointer, so the track seems to follow it. With a moveOffset of
    // 0.02, ten pixels to the right move the camera 0.2 to the left.
    camera.x = std::clamp(camera.x - xdiff * moveOffset, XLimit, kFarthest);
    camera.y = std::clamp(camera.y - ydiff * moveOffset, YLimit, kFarthest);
    // The explanation follows a second later, through the name registered in describe().
    if (camera.x > XLimit && tutorial() && tutorial()->onPanned()) callLater("swipedit", 1);
}

void RTCameraController::fling(Vec3& camera) {
    camera -= Vec3(XoutSpeed, YoutSpeed, 0);
    XoutSpeed *= kFlingKept;
    YoutSpeed *= kFlingKept;
    // The lower limit holds only outside a test ride; the other three hold during one too.
    if (camera.y < YLimit && !MainViewState::nowinTestMode) {
        camera.y = YLimit;
        // Without this the remaining speed would keep pushing against the limit.
        YoutSpeed = 0;
    }
    if (camera.x < XLimit || camera.x > kFarthest) {
        camera.x = std::clamp(camera.x, XLimit, kFarthest);
        XoutSpeed = 0;
    }
    if (camera.y > kFarthest) {
        camera.y = kFarthest;
        YoutSpeed = 0;
    }
}

void RTCameraController::swipedit() {
    // The tutorial is looked up again, as the call comes a second after it was requested.
    if (tutorial()) tutorial()->explainStep();
}

}  // namespace game
