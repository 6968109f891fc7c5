/*
 * Fits the heads-up display to levels made in the editor, whether they are being built,
 * test-ridden or played in another scene. onInterface picks the clock and the pause button by the
 * current mode, and the overrides decide what a replay or an exit does. Much of the state is
 * static and shared with other classes, so it has to be reset by hand.
 */
#include "game/editor/editortarget.h"

#include "engine/audio/sound_source.h"
#include "engine/content/scenes.h"
#include "game/core/level_state.h"
#include "game/core/ride_state.h"
#include "game/core/scene_kinds.h"
#include "game/riding/touch_controls.h"
#include "game/userlevels/level_parser.h"

namespace game {
namespace {

void respawnAtStart() {
    triggercheckState::savepos = named("Playerpos").position();
}

}  // namespace

ENGINE_COMPONENT(Editortarget);

void Editortarget::onStart() {
    respawnAtStart();
    HeadsUpDisplay::onStart();
}

void Editortarget::onInterface() {
    if (BodyTriggerCsState::Islevelcompleted) return showControls(false);
    if (ispaused) return;
    const bool isRiding = MainViewState::nowinTestMode;
    if (isRiding) clock_.show();
    const float Yval = isRiding ? 96 : 10;  // below the palette while building
    if (!Motorcycle_ControllerState::struck && pauseButton(Yval)) pause();
}

void Editortarget::pause() {
    // Outside the editor the panel opens with its default layout and nothing is saved.
    if (!inLevelEditor()) return openPausePanel();
    openPausePanel({{"Pausehome", {.x = 0.3f}},
                    {"Pausemoregames", {.x = 0.63f}},
                    {"Pausesound", {.x = 0.48f}},
                    {"Pausecontinue", {.x = 0.32f}}});
    LevelParser::mee->saveToServer(true);
}

// In the editor itself a reload would lose the level.
void Editortarget::replayAfterCrash() {
    if (!inLevelEditor()) loadScene(sceneName());
}

void Editortarget::replayFromPause() {
    if (!inLevelEditor()) {
        respawnAtStart();
        loadScene(sceneName());
    }
    // In the editor this is all that a replay from the pause does, so the scene and its pieces
    // stay.
    ResetTimer();
}

void Editortarget::leaveFromPause() {
    HeadsUpDisplay::leaveFromPause();
    // These flags are static and outlive the scene, so a value left set here would carry over into
    // the next one.
    LeveltargetState::isreset = true;
    LeveltargetState::ResetTimer();
    BodyTriggerCsState::EditorlevelComplete = false;
    MainViewState::nowinTestMode = false;
    InventoryState::IsTestingModeEnabled = false;
    TutorialCheckState::inTutorialMoode = false;
}

void Editortarget::Changeclip() {
    tagged("MainCamera").get<SoundSource>().setEnabled(false);
    auto& music = object().get<SoundSource>();
    music.setEnabled(true);
    music.play();
}

}  // namespace game
