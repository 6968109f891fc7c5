// The test ride: its two buttons, its bike and the respawn.
#include "engine/audio/sound_source.h"
#include "engine/content/templates.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "game/core/buttons.h"
#include "game/core/level_state.h"
#include "game/core/ride_state.h"
#include "game/editor/leftovers/main_camera.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_controller.h"
#include "game/editor/tutorial_check.h"
#include "game/riding/cameras/smooth_follow_cs.h"
#include "game/riding/touch_controls.h"
#include "game/userlevels/course_scenery.h"

namespace game {
namespace {

constexpr std::string_view kTestBike = "modified_Quv5_3_orgnew";
constexpr Vec3 kViewAfterRide{0, -2, -30};
constexpr float kHighestLowPoint = -6;
// A lowest value of -10 puts the fall plane at -40.
constexpr float kFallDepth = 30;

}  // namespace

// Draws the button and reports its press in the same call, so it must be called in each pass in
// which the button should show.
bool MainView::modeButton(double x, double y, const TexturePtr& face) {
    // Both mode buttons share this style, so the face is set anew each time.
    testScene.background = face;
    const int height = screenWidth() / 20;
    // At 2400 by 1100 the button is 120 high. The test button asks for y 1000 and gets 980.
    y = std::min<double>(y, screenHeight() - height);  // or a wide screen would cut it off
    const bool pressed = gui().button({x, y, screenWidth() / 6, height}, "", testScene);
    if (pressed) playClick();
    return pressed;
}

void MainView::drawTestButton() {
    if (!modeButton(0, screenHeight() - screenHeight() / 11, testTex)) return;
    // The tutorial can refuse the ride, and the press then has no effect beyond its click.
    if (!tutorial() || tutorial()->requestRide()) startTestRide();
}

void MainView::drawEditButton() {
    const bool isOver = BodyTriggerCsState::EditorlevelComplete || FinishblastState::isfinished;
    // No way back is offered while a respawn is pending, after a finish, or in the tutorial.
    if (selctedoneobj || isOver || tutorial() || iscrashed || EditortargetState::ispaused) return;
    const double width = screenWidth();
    const double height = screenHeight();
    if (!modeButton(width - width / 1.8, height - height / 11.5, editTex)) return;
    EditMode();
    showControls(false);
    showViewButtons(true);
    // Replaces the place saved during the ride, so that a crash in the next one does not respawn
    // the bike at an old position.
    triggercheckState::savepos = dummyBike->position();
}

void MainView::startTestRide() {
    followBike(true);
    // Both flags change together, here and in EditMode: one tells the view that a ride is on, the
    // other hides the palette.
    nowinTestMode = InventoryState::IsTestingModeEnabled = true;
    originalBike = instantiate(kTestBike, {.position = dummyBike->position()});
    auto& music = object().get<SoundSource>();
    // Needs at least two sounds in the list, or at() throws.
    music.clip = playareaSound.at(1);
    music.play();
    LeveltargetState::ResetTimer();
    // A selection kept through the ride would make onInterface show the delete button and hold
    // back the edit button.
    RTController::selectedObject = nullptr;
    showControls(true);
    showViewButtons(false);
    // Left set by an earlier finish, this would keep the edit button hidden.
    FinishblastState::isfinished = false;
    // Measured at each start, because building may have changed which piece is lowest.
    LowestValue();
}

void MainView::EditMode() {
    nowinTestMode = InventoryState::IsTestingModeEnabled = false;
    followBike(false);
    object().setPosition(kViewAfterRide);
    object().setRotation(kNoRotation);
    object().get<SoundSource>().stop();
    // There is no bike yet if no ride has started.
    if (originalBike) originalBike->destroy();
    dummyBike->setActive(true);
    LeveltargetState::ResetTimer();
}

// Exactly one of the two components drives the camera: SmoothFollowCs during a ride, MainCamera
// while building.
void MainView::followBike(bool following) {
    object().get<SmoothFollowCs>().setEnabled(following);
    object().get<MainCamera>().setEnabled(!following);
}

// Replaces the crashed bike after one second. The mode is checked only after the wait, because the
// ride may have ended meanwhile.
Routine MainView::resetBike() {
    co_await seconds(1);
    // Cleared before the early return, or a crash in the next ride would start no respawn.
    Motorcycle_ControllerState::struck = iscrashed = false;
    // A rider thrown over the line has finished, and it is he who opens the completion screen.
    if (!nowinTestMode || BodyTriggerCsState::EditorlevelComplete) co_return;
    originalBike->setActive(false);  // or the new bike would find the wreck's parts by their names
    originalBike->destroy();
    Placement placement = Placement::at(*dummyBike);
    // A zero vector means that no place was saved, and the start marker's position stands. Only
    // the position is replaced; the rest of the placement stays the marker's.
    if (triggercheckState::savepos != Vec3(0)) placement.position = triggercheckState::savepos;
    originalBike = instantiate(kTestBike, placement);
}

void MainView::LowestValue() {
    Lowestvaluey = lowestPieceHeight(kHighestLowPoint);
    named("Crash").setY(Lowestvaluey - kFallDepth);
}

}  // namespace game
