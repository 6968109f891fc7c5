/*
 * Drives the two versions of the main menu, which share their entry reset, the slide to the
 * upgrade page and the start of a ride. A press on a level stores its number in
 * MenuState::Levelnumber, from which rideChosenLevel() later builds the scene's name. Both menus
 * then hand the same press to their shop.
 */
#include "game/menu/menu.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/platform/store.h"
#include "game/core/editor_state.h"
#include "game/core/game_enum.h"
#include "game/core/level_state.h"
#include "game/core/loading.h"
#include "game/core/menu_pages.h"
#include "game/core/ride_state.h"
#include "game/core/slides.h"

namespace game {
namespace {

constexpr int kEveryLevelOpen = kCampaignLevels + 1;

bool isOverLevel(int level, const Vec2& point) {
    return isOver("Level" + std::to_string(level), point);
}

// The ease and the delay are what differ between the menus: the bike's details settle after 0.05 +
// 0.5 seconds in Menu and after 0.75 + 0.5 in Menu_OLD.
void chooseLevel(int level, Ease ease, float detailsDelay) {
    Menu_TesselState::levelSelectionDown();
    Menu_TesselState::upgradePageUp();
    MenuState::Levelnumber = level;
    // Their way out may be waiting to start, and would start last.
    for (const char* piece : {"Buy", "Cost", "Bikedetails", "upgradePlay"})
        stopTweens(named(piece));
    slide({{"Buy", {.y = 0.4f}},
           {"Cost", {.y = 0.46f}},
           {"Bikedetails", {.y = 0.65f, .delay = detailsDelay}}},
          {.time = 0.5f, .ease = ease});
    slide("upgradePlay", {.y = 0.3746055f, .time = 0.8f, .delay = 0.05f});
}

}  // namespace

ENGINE_COMPONENT(Menu);
ENGINE_COMPONENT(Menu_OLD);

// These flags and numbers are static and survive a change of scene, so without the reset the menu
// would start with the last ride's values.
void enterMenu(const Object& menu) {
    MainViewState::nowinTestMode = false;
    prevCreatedState::lvledit = false;
    BodyTriggerCsState::EditorlevelComplete = false;
    BodyTriggerCsState::Islevelcompleted = false;

    MenuState::Isdialymode = false;
    MenuState::skyboxnumber = -1;
    MenuState::lvldistance = 0;
    MenuState::Levelnumber = 1;
    for (const ItemKind& kind : itemKinds()) kind.previewed = kind.equipped = 1;

    menu.get<SoundSource>().play();
}

void rideChosenLevel() {
    loading::open("LEVEL" + std::to_string(MenuState::Levelnumber));
}

void Menu::onStart() {
    enterMenu(object());
    LeveltargetState::isreset = true;
    triggercheckState::savepos = {};
    InCrateLvl = InDownloadLvl = false;  // Iscreatenew is the pages' to answer

    // The saved count must be read before it is overwritten below, and after enterMenu(), which
    // sets Levelnumber to 1. A count above kEveryLevelOpen leaves it at 1.
    const int unlocked = store().getInt(gameEnum::LevelsUnlocked);
    if (unlocked <= kEveryLevelOpen) Levelnumber = unlocked;
    store().setInt(gameEnum::LevelsUnlocked, kEveryLevelOpen);
    Checkgameenums();
    // Opened after Checkgameenums(), so that the progress keys already hold their defaults.
    shop_.open();
}

void Menu::clickcontrol(const Vec2& point) {
    for (int level = 1; level <= kCampaignLevels; ++level) {
        if (isOverLevel(level, point) && isLevelOpen(level)) {
            chooseLevel(level, Ease::easeOutExpo, 0.05f);
        }
    }
    shop_.clickcontrol(point);
}

// Does its setup in onCreate(), where Menu uses onStart(), and leaves Levelnumber at the 1 that
// enterMenu() gives.
void Menu_OLD::onCreate() {
    enterMenu(object());
    Checkgameenums();
    shop_.open();
}

void Menu_OLD::clickcontrol(const Vec2& point) {
    for (int level = 1; level <= kCampaignLevels; ++level) {
        if (!isOverLevel(level, point)) continue;
        logDebug("this is level btn{}", level);
        chooseLevel(level, Ease::easeInExpo, 0.75f);
    }
    shop_.clickcontrol(point);
}

}  // namespace game
