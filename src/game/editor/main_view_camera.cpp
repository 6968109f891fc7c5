// How the view glides in, zooms, and travels between start and finish.
#include "engine/gui/screen_picture.h"
#include "engine/input/input.h"
#include "game/core/buttons.h"
#include "game/editor/main_view.h"
#include "game/editor/tutorial_check.h"

namespace game {
namespace {

constexpr Vec3 kOverview{15, 5, -30};
constexpr Vec3 kTutorialOverview{-3.8f, -2.9f, -14.6f};
constexpr float kFarthest = -60;
constexpr float kZoomStep = 0.5f;  // metres a frame
constexpr std::string_view kZoomIn = "Zoomin";
constexpr std::string_view kZoomOut = "Zoomout";

/// Also the nearest that the view can zoom.
Vec3 overview() {
    return tutorial() ? kTutorialOverview : kOverview;
}

}  // namespace

void MainView::moveView() {
    if (makeCameMove) glideIn();
    const Vec2 pointer = input().pointer();
    // A press that began where no zoom button was shown zooms nothing, even once one shows there.
    if (input().pointerPressed())
        zoomPressed_ = isOver(kZoomIn, pointer) || isOver(kZoomOut, pointer);
    if (input().pointerHeld() && zoomPressed_) clickcontrol(pointer);

    const bool isBuilding = !EditortargetState::ispaused && !nowinTestMode;
    if (input().pointerPressed() && isBuilding && isOver("Pointend", pointer)) {
        if (!startFocusTrip()) return;
        callLater("Makefalse", 0.5f);
    }
    if (isstart) travelTo(Startposition);
    if (isend) travelTo(named("Finishingpoint").position());
}

void MainView::glideIn() {
    const float share = 2 * frameTime();
    object().setPosition(blend(object().position(), overview(), share));
    object().setAngles(blend(object().angles(), Vec3(0), share));
}

void MainView::stopcamera() {
    makeCameMove = false;
    EditortargetState::ispaused = false;
}

// "Zoomin" takes the view away from the track, and "Zoomout" brings it back.
void MainView::clickcontrol(const Vec2& point) {
    if (EditortargetState::ispaused || (tutorial() && !tutorial()->allowsZoom())) return;
    Vec3 position = object().position();
    if (isOver(kZoomIn, point)) {
        isstart = isend = false;
        if (position.z > kFarthest) {
            if (tutorial()) tutorial()->onZoomed();
            position.z -= kZoomStep;
        }
    }
    if (isOver(kZoomOut, point)) {
        isstart = isend = false;
        if (position.z < overview().z) position.z += kZoomStep;
    }
    object().setPosition(position);
}

bool MainView::startFocusTrip() {
    TexturePtr& face = named<ScreenPicture>("Pointend").texture;
    const TexturePtr& finishFace = named<ScreenPicture>("Pointend2").texture;
    const bool toFinish = face == finishFace;
    if (toFinish ? isend : isstart) return true;
    if (tutorial() && !tutorial()->requestFocus(toFinish)) return false;
    playClick();
    isend = toFinish;
    isstart = !toFinish;
    face = toFinish ? named<ScreenPicture>("Pointstart").texture : finishFace;
    return true;
}

void MainView::travelTo(const Vec3& target) {
    const Vec3 position = object().position();
    object().setPosition(blend(position, {target.x, target.y, position.z}, 10 * frameTime()));
}

void MainView::Makefalse() {
    isstart = isend = false;
    cancelCalls();
}

}  // namespace game
