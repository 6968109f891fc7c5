/*
 * Sorts what the rider touches into an end of the level, a finish, a harmless thing or a crash.
 * Reaching the end starts one of three closing methods, chosen by the kind of level and called by
 * name after a delay, so the names in describe and in reachEnd must agree. Apart from contacts,
 * each frame looks for a press on the closing button of the tutorial, which leads back to the
 * editor.
 */
#include "game/riding/contacts/body_trigger_cs.h"

#include "engine/base/log.h"
#include "engine/gui/screen_picture.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/core/editor_state.h"
#include "game/core/level_state.h"
#include "game/core/loading.h"
#include "game/core/menu_state.h"
#include "game/core/scene_kinds.h"
#include "game/core/screen_size.h"
#include "game/riding/cameras/smooth_follow_cs.h"
#include "game/riding/touch_controls.h"
#include "game/track/piece.h"

namespace game {
namespace {

constexpr float kCompletionDelay = 3;

// One match by tag or by name is enough, and the comparison is exact. Whatever is missing from
// both lists throws the rider off, so a new kind of pickup has to be entered here.
bool isHarmless(const Object& touched) {
    static constexpr std::string_view kTags[] = {"Coin", "Inventory", "Savepoint1"};
    static constexpr std::string_view kNames[] = {"Head001", "Spine003", "LeftArm001",
                                                  "RightArm001", "Savepoint1"};
    return std::ranges::count(kTags, touched.tag()) || std::ranges::count(kNames, touched.name());
}

void showTutorialEnd() {
    logDebug("tut completed");
    moveTo(named("tutorcompleteimage"), {.y = 0.352613f, .delay = 0.5f});
    moveTo(named("createlvlyes"), {.y = 0.3629876f, .delay = 0.5f});
    fadeTo(named("createAlpha"), {.alpha = 0.3f, .delay = 0.5f});
}

}  // namespace

ENGINE_COMPONENT(BodyTriggerCs);

void BodyTriggerCs::describe(Schema& schema) {
    schema.method("Levelcomplete", [this] { Levelcomplete(); });
    schema.method("Dailymodecompleted", [this] { Dailymodecompleted(); });
    schema.method("Downloadedlevel", [this] { Downloadedlevel(); });
}

void BodyTriggerCs::onFrame() {
    if (input().pointerPressed()) clickcontrol(input().pointer());
}

void BodyTriggerCs::onTriggerEnter(const Contact& contact) {
    const Object& touched = contact.other;
    // There is no return after this, so the same object still goes through the checks below.
    if (touched.name() == "LevelComplete_End") reachEnd();
    // Once the bike is struck, a finish no longer ends the ride well: it falls through to the last
    // check like any other object.
    if (touched.tag() == "Finish" && !Motorcycle_ControllerState::struck) {
        Motorcycle_ControllerState::isControllable = false;
        return;
    }
    if (!isHarmless(touched)) throwOff(touched);
}

void BodyTriggerCs::reachEnd() {
    if (std::exchange(endReached_, true)) return;  // a second completion would pay twice
    Islevelcompleted = true;
    // Outside user levels the test ride and the tutorial share Levelcomplete, which tells them
    // apart itself.
    if (!inUserLevel()) {
        EditorlevelComplete = true;
        callLater("Levelcomplete", kCompletionDelay);
    } else {
        callLater(MenuState::Isdialymode ? "Dailymodecompleted" : "Downloadedlevel",
                  kCompletionDelay);
    }
}

void BodyTriggerCs::Levelcomplete() {
    if (TutorialCheckState::inTutorialMoode) return showTutorialEnd();
    Object& panel = *MainViewState::NewlevelCompletesetup;
    panel.setActive(true);
    showChildren(panel, true);
    panel.send("enable");
    panel.send("Start");
    showControls(false);
}

void BodyTriggerCs::Dailymodecompleted() {
    Level_UserState::Isdailychallenge = true;
    loadScene("Userlevelcomplete");
}

void BodyTriggerCs::Downloadedlevel() {
    logDebug("existing complete");
    Object& panel = *CrashsetupState::NewlevelCompletesetup;
    panel.setActive(true);
    panel.send("enable");
    Object& eye = named("Main Camera");
    // The follow camera goes off before the eye is moved, since its next frame would chase the
    // player again and overwrite the position.
    eye.get<SmoothFollowCs>().setEnabled(false);
    eye.setPosition({0, 0, 0});
    showControls(false);
}

// Presses count only in the tutorial, and only if the button exists and lies under the pointer.
// The test-ride flags are cleared before the editor opens.
void BodyTriggerCs::clickcontrol(const Vec2& pointer) {
    if (!inTutorial()) return;
    const Object* yes = findNamed("createlvlyes");
    if (!yes || !yes->get<ScreenPicture>().hitTest(pointer)) return;
    TutorialCheckState::inTutorialMoode = false;
    MainViewState::nowinTestMode = false;
    EditorlevelComplete = false;
    loading::open("LevelEditor");
}

}  // namespace game
