// The campaign's levels, and the two arrows that the carousels use as well.
#include "game/core/menu_state.h"
#include "game/singlemenu/single_menu.h"

namespace game {

using namespace single;

namespace {

constexpr Name kStrip = "Levelsdrag";

std::string buttonOf(int level) {
    return "Level" + std::to_string(level);
}

void slideLevels(float y, const Motion& timing) {
    for (int level = 1; level <= kCampaignLevels; ++level) slideTo(y, {buttonOf(level)}, timing);
    slideTo(y, {"Level backs"}, timing);
}

}  // namespace

Buttons SingleMenu::levelButtons() {
    Buttons buttons{{Previousbtn, [this] { turnPage(-1); }},
                    {Nextbtn, [this] { turnPage(1); }},
                    {Levelshomebtn, changeTo(&SingleMenu::Menuup)}};
    for (int level = 1; level <= kCampaignLevels; ++level) {
        const auto choose = [this, level] {
            MenuState::Levelnumber = level;
            change(&SingleMenu::Levelsdown, &SingleMenu::Upgradeup);
        };
        if (isLevelOpen(level)) buttons.push_back({buttonOf(level), choose});
    }
    return buttons;
}

void SingleMenu::Levelsup() {
    Storecheck = {&SingleMenu::Levelsup, &SingleMenu::Levelsdown};
    strip_ = {.name = kStrip, .pages = 5, .turnTime = 0.5f};
    for (int level = 1; level <= kCampaignLevels; ++level) {
        named<ScreenPicture>(buttonOf(level) + "Lock").setEnabled(!isLevelOpen(level));
    }
    slideLevels(0, kArrive);
    topRowIn({"Leveltitle", Levelshomebtn}, kArrive);
    slide({{Nextbtn, {.y = 0}}, {Previousbtn, {.y = 0}}, {"Level shade", {.alpha = 0.5f}}},
          kArrive);
    slideTo(kAbove, {Freecoinsbtn}, leave(0.5f, 0.5f));
    Freecoinsdown();
}

void SingleMenu::Levelsdown() {
    strip_ = {};
    levelcount = 0;
    slideLevels(kBelow, leave(0.5f, 0.2f));
    slideTo(kAbove, {"Leveltitle", "Earnedcash", Levelshomebtn}, leave(0.1f, 0.1f));
    slideTo(kBelow, {Nextbtn, Previousbtn}, leave(0.2f, 0.2f));
    slide({{Coinsbtn, {.y = kAbove}},
           {"Selectplay", {.y = kBelow}},
           {"Level shade", {.alpha = 0, .time = 0.3f}},
           {kStrip, {.x = 0, .time = 0.01f}}},
          leave(0.75f, 0.5f));
}

void SingleMenu::turnPage(int step) {
    if (levelcount + step < 0 || levelcount + step >= strip_.pages) return;
    levelcount += step;
    // This move stops that of a carousel which is still rising, so it finishes the rise too.
    slide(strip_.name, {.x = float(-levelcount), .y = 0, .time = strip_.turnTime, .delay = 0.5f});
}

}  // namespace game
