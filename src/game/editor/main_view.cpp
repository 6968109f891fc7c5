/*
 * Sets the editor's scene up for building and keeps its mode flags up to date. onCreate places the
 * finish, and onStart clears what the last ride left, pauses building while the view glides in,
 * and loads a level that is being edited. After that onFrame starts respawns and moves the view,
 * while onInterface picks the mode button and shows the delete button for a selected piece.
 */
#include "game/editor/main_view.h"

#include "engine/base/text.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "engine/render/environment.h"
#include "game/core/menu_state.h"
#include "game/core/ride_state.h"
#include "game/core/screen_size.h"
#include "game/editor/rt_controller.h"
#include "game/riding/touch_controls.h"
#include "game/userlevels/level_parser.h"

namespace game {

ENGINE_COMPONENT(MainView);

// One box is shared by reference: onInterface rewrites it while a piece is selected, and other
// callers see the change. The first values serve until then.
Rect& MainView::closeBtnBox() {
    static Rect box{screenWidth() - 60, 150, 50, 50};
    return box;
}

void MainView::describe(Schema& schema) {
    schema.field("skybox", skybox);
    schema.field("isloaded", isloaded);
    schema.field("NewlevelCompletesetup", NewlevelCompletesetup);
    schema.field("editTex", editTex);
    schema.field("testTex", testTex);
    schema.field("deleteStyl", deleteStyl);
    schema.field("testScene", testScene);
    schema.field("playareaSound", playareaSound);
    // Calls made by name, such as callLater("stopcamera"), depend on these entries.
    schema.method("checkLevels", [this] { checkLevels(); });
    schema.method("EditMode", [this] { EditMode(); });
    schema.method("stopcamera", [this] { stopcamera(); });
    schema.method("Makefalse", [this] { Makefalse(); });
}

void MainView::onCreate() {
    if (!isloaded) return;
    // The completion camera stays off during building, so that it does not compete with the
    // editor's own.
    for (const auto& component : named("Completecamera").components()) component->setEnabled(false);
    const Object& end = named("Endpoint" + std::to_string(MenuState::lvldistance));
    named("LevelComplete_End").setPosition(end.position());
}

void MainView::onStart() {
    // However the last test ride was left, an editor opens for building.
    BodyTriggerCsState::EditorlevelComplete = BodyTriggerCsState::Islevelcompleted = false;
    nowinTestMode = InventoryState::IsTestingModeEnabled = false;
    NewLvlCompleteUsercreatingState::prevScene = "null";

    // Building is refused until stopcamera lifts the pause, 1.5 seconds later.
    EditortargetState::ispaused = true;
    callLater("stopcamera", 1.5f);
    showControls(false);
    // Kept for the trips of the view back to the start.
    Startposition = named("Startpoint").position();
    fitChildren(named("Playarecontrols"));
    if (prevCreatedState::lvledit) LevelParser::loadMyObjectsAfterSceneLoad();
    setSky(skybox.at(MenuState::skyboxnumber));
    mee = this;
    checkLevels();
    followBike(false);
    dummyBike = named("Playerpos");
    named<ScreenPicture>("spublish").setEnabled(false);
}

// Reads the list from its end. With "a_b_c", lv1 becomes "c", lv2 "b" and lv3 "a", and lv4 keeps
// its value.
void MainView::checkLevels() {
    const std::string list = store().getText("lastlevel");
    auto codes = split(list, '_');
    for (std::string* code : {&lv1, &lv2, &lv3, &lv4}) {
        if (codes.empty()) return;
        *code = codes.back();
        codes.pop_back();
    }
}

void MainView::onFrame() {
    // `struck` can stay true for many frames. The exchange lets only the first start a respawn,
    // and resetBike clears both flags after its wait.
    if (Motorcycle_ControllerState::struck && !std::exchange(iscrashed, true)) {
        startRoutine(resetBike());
    }
    moveView();
}

void MainView::onInterface() {
    // A reference, not a copy: the assignments below change the shared flag, which the choice of
    // button reads on the next call.
    bool& paletteHidden = InventoryState::IsTestingModeEnabled;
    if (paletteHidden || nowinTestMode || EditortargetState::ispaused) {
        drawEditButton();
    } else {
        drawTestButton();
    }

    if (RTController::selectedObject) {
        const int width = screenWidth();
        // A width of 2300 pixels puts the box at x 2000 and y 230, with sides of 115.
        closeBtnBox() = {width / 1.15, width / 10, width / 20, width / 20};
        gui().button(closeBtnBox(), "", deleteStyl);  // the handle answers it, already at the press
        selctedoneobj = paletteHidden = true;
    } else if (!nowinTestMode) {
        // Skipped during a ride, which needs the testing flag to stay set.
        selctedoneobj = paletteHidden = false;
    }
}

void showViewButtons(bool shown) {
    showChildren(named("Playarecontrols"), shown);
}

}  // namespace game
