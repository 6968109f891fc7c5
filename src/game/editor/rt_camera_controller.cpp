#include "game/editor/rt_camera_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/editor/tutorial_check.h"

namespace game {
namespace {

constexpr float kFlingKept = 0.9f;  // of its speed, each frame

}  // namespace

ENGINE_COMPONENT(RTCameraController);

void RTCameraController::describe(Schema& schema) {
    schema.field("XLimit", XLimit);
    schema.field("YLimit", YLimit);
    schema.field("moveOffset", moveOffset);
    schema.method("swipedit", [this] { swipedit(); });
}

void RTCameraController::cameraSliderOnn(bool on) {
    cameraSliderOn = on;
    mouseDown = false;
    diff_ = outSpeed_ = {};
    previous_ = input().pointer();
}

void RTCameraController::onFrame() {
    if (!cameraSliderOn) return;
    if (input().pointerPressed() && !MainViewState::nowinTestMode && !EditortargetState::ispaused) {
        mouseDown = true;
        previous_ = input().pointer();
    }
    if (input().pointerReleased()) {
        mouseDown = false;
        outSpeed_ = std::exchange(diff_, {}) * moveOffset;
    }

    Object& camera = mainCamera().object();
    Vec3 position = camera.position();
    mouseDown ? drag(position) : fling(position);
    camera.setPosition(position);
}

void RTCameraController::drag(Vec3& camera) {
    diff_ = input().pointer() - std::exchange(previous_, input().pointer());
    camera.x = std::max(camera.x - diff_.x * moveOffset, XLimit);
    camera.y = std::max(camera.y - diff_.y * moveOffset, YLimit);
    if (camera.x > XLimit && tutorial() && tutorial()->onPanned()) callLater("swipedit", 1);
}

void RTCameraController::fling(Vec3& camera) {
    camera -= Vec3(outSpeed_, 0);
    outSpeed_ *= kFlingKept;
    if (camera.y < YLimit && !MainViewState::nowinTestMode) {
        camera.y = YLimit;
        outSpeed_.y = 0;
    }
    if (camera.x < XLimit) {
        camera.x = XLimit;
        outSpeed_.x = 0;
    }
}

void RTCameraController::swipedit() {
    if (tutorial()) tutorial()->explainStep();
}

}  // namespace game
