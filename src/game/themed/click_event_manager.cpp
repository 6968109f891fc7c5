/*
 * Turns the name of a tapped picture into an action. Small helpers build the common kinds of
 * action, buttons() keeps them in one table, and CheckGUIClick looks the name up, asks for an
 * advert if the row names a placement, and runs the action. Actions look for their objects, camera
 * or manager when they run, not when the table is built, so one table serves every scene.
 */
#include "game/themed/click_event_manager.h"

#include <functional>

#include "engine/base/text.h"
#include "engine/content/scenes.h"
#include "engine/render/camera.h"
#include "game/themed/ride/game_manager.h"
#include "game/themed/screens/level_selection.h"
#include "game/themed/screens/menu_camera_move.h"
#include "game/themed/screens/showroom.h"
#include "game/themed/screens/theme_selection.h"
#include "game/themed/static_variables.h"
#include "game/widgets/game_configs.h"

namespace game::themed {
namespace {

using Action = std::function<void()>;

struct Button {
    Action action;
    const char* placement = nullptr;  // of an advert that is asked for first
};

// The action keeps the pointer and not the text, so the name must be a literal or live as long as
// the table. The same holds for both names in tell.
Action open(const char* scene) {
    return [=] { loadScene(scene); };
}

Action tell(const char* object, const char* message) {
    return [=] { named(object).send(message); };
}

// The component is looked up on the main camera at each tap, so a row works only in a scene whose
// camera carries a T.
template <class T>
Action onCamera(void (T::*method)()) {
    return [=] { (mainCamera().object().get<T>().*method)(); };
}

Action inShowroom(void (RotateObjectByUser::*method)()) {
    return [=] { (*RotateObjectByUser::_rotatingObj.*method)(); };
}

// Levels count from 0, so "Level1" passes 0. The number is stored first because the check takes no
// argument.
Action chooseLevel(int level) {
    return [=] {
        StaticVariables::levelNumber = level;
        LevelSelection::CheckLevelUnlockStatus();
    };
}

// The count may pass the world's last level here; isChosenLevelOpen answers false for such a
// number.
void playNextLevel() {
    ++StaticVariables::levelNumber;
    loadScene("LoadingScene");
}

// RETRY and NEXT LEVEL load the same scene; only this action clears menuLoaded, and it does so
// before the load.
void goHome() {
    StaticVariables::menuLoaded = false;
    loadScene("LoadingScene");
}

const TextMap<Button>& buttons() {
    // Built once, at the first tap, and kept until the program ends.
    static const TextMap<Button> table{
        {"PLAY", {onCamera(&MenuCameraMove::PlayClicked), "menu"}},
        {"BIKES", {open("BikeSelection"), "menu"}},
        {"CHARACTER", {open("CharacterSelection"), "menu"}},
        {"SETTINGS", {open("Settings")}},
        {"SETTINGSSOUND", {tell("Settings", "SoundClicked")}},
        {"MORE GAMES", {GameConfigs::ShowMoreGames}},
        {"FACEBOOK", {GameConfigs::Share}},

        {"PLAYOUT", {open("ThemeSelection")}},
        {"NEXT", {onCamera(&WorldThemeSelction::ChangeToNext)}},
        {"BACK", {onCamera(&WorldThemeSelction::ChangeToBack)}},
        {"THEME", {open("LevelSelection"), "levelselection"}},

        {"LEVELBACK", {open("ThemeSelection")}},
        {"NEXT_LEV", {tell("LevelSelction", "NextLevels"), "levelselection"}},
        {"PRE_LEV", {tell("LevelSelction", "PrevLevels")}},
        {"Level1", {chooseLevel(0)}},
        {"Level2", {chooseLevel(1)}},
        {"Level3", {chooseLevel(2)}},
        {"Level4", {chooseLevel(3)}},
        {"Level5", {chooseLevel(4)}},

        {"NEXT_ITEM", {inShowroom(&RotateObjectByUser::NextBike)}},
        {"PREV_ITEM", {inShowroom(&RotateObjectByUser::PrevBike)}},
        {"SELECT", {inShowroom(&RotateObjectByUser::Selected)}},
        {"BUY BOTTON", {inShowroom(&RotateObjectByUser::Buy)}},

        {"PAUSE", {[] { GameManager::_manager->OnPauseClick(); }}},
        {"SOUND", {[] { GameManager::_manager->OnSoundClick(); }}},
        {"RETRY", {open("LoadingScene"), "levelfail"}},
        {"NEXT LEVEL", {playNextLevel, "levelcomplete"}},
        {"HOME", {goHome, "menu"}},
    };
    return table;
}

}  // namespace

void ClickEventManager::CheckGUIClick(std::string_view clickedGUI) {
    const auto found = buttons().find(clickedGUI);
    if (found == buttons().end()) return;
    const Button& button = found->second;
    if (button.placement) GameConfigs::mee->ShowAd(button.placement);
    // Runs as soon as ShowAd returns, whatever came of the advert.
    button.action();
}

}  // namespace game::themed
