/*
 * Checks a scene's name, fills in the static state of both games, whichever is running, and then
 * loads the scene. The main game's choices mostly keep what is already set and are only raised to
 * a usable minimum, while the themed game's theme and level follow from the scene's name. The
 * check comes first, so an unknown name throws before any state has changed.
 */
#include "launch/direct_open.h"

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/base/installation.h"
#include "engine/base/text.h"
#include "engine/content/scenes.h"
#include "game/core/level_state.h"
#include "game/core/loading.h"
#include "game/core/menu_state.h"
#include "game/themed/progress.h"
#include "game/userlevels/level_parser.h"
#include "game/widgets/game_configs.h"
#include "server/shipped_content.h"

namespace launch {
namespace {

using namespace game;

/// The number that follows `prefix` in a scene's name, if that is all there is.
std::optional<int> numberAfter(std::string_view prefix, std::string_view scene) {
    // "LEVEL12" gives 12 after "LEVEL", but "LEVEL_USERS" gives nothing, as "_USERS" is not a
    // number.
    return scene.starts_with(prefix) ? parseInt(scene.substr(prefix.size())) : std::nullopt;
}

/// Without a level, "LEVEL_USERS" would be two platforms and a gap.
void chooseStarterLevel() {
    const server::NewLevel starter = server::readStarterLevels(shippedAssetFolder()).at(0);
    LevelParser::levelpath = starter.code;
    LevelParser::parseLevelXMAndLCreateObjs(starter.text);
}

void chooseForMainGame(const std::string& scene) {
    if (scene == "LEVEL_USERS" && LevelParser::levelpath.empty()) chooseStarterLevel();
    // An unset 0 becomes 1, while a choice of 3 stays.
    for (int* choice : {&MenuState::countbike, &MenuState::counthelmet, &MenuState::countjersey,
                        &MenuState::countpack, &MenuState::countpaint, &MenuState::Levelnumber,
                        &MenuState::lvldistance}) {
        *choice = std::max(*choice, 1);
    }
    MenuState::skyboxnumber = std::max(MenuState::skyboxnumber, 0);
    // A number in the name overrides the level chosen before.
    if (const auto level = numberAfter("LEVEL", scene))
        MenuState::Levelnumber = std::max(*level, 1);
    LeveltargetState::isreset = true;
    if (loading::levelname.empty()) loading::levelname = "Menu";
}

void chooseForThemedGame(const std::string& scene) {
    using State = themed::StaticVariables;
    // The start-up may still be about to open the menu.
    if (GameConfigs::mee) GameConfigs::mee->cancelCalls("LoadMenu");
    State::menuLoaded = true;
    themed::forgetCheckPoint();
    for (int theme = 0; theme < themed::kThemeCount; ++theme) {
        // Names count from 1 and the state from 0: "Theme2_Level5" sets theme 1 and level 4, and
        // unlocks entry 4 of that theme.
        const auto level = numberAfter(fmt::format("Theme{}_Level", theme + 1), scene);
        if (!level) continue;
        State::currentTheme = theme;
        State::levelNumber = *level - 1;
        State::unlockedLevels.at(theme).at(*level - 1) = 1;
    }
}

}  // namespace

void requireScene(const std::string& scene) {
    if (scenes().has(scene)) return;
    throw FatalError(
        fmt::format("there is no scene '{}' (known: {})", scene, fmt::join(scenes().names(), " ")));
}

void openDirectly(const std::string& scene) {
    requireScene(scene);
    chooseForMainGame(scene);
    chooseForThemedGame(scene);
    // A pause or slow motion left by the scene before must not carry over into this one.
    setTimeScale(1);
    loadScene(scene);
}

}  // namespace launch
