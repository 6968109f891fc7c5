// The campaign's levels, and the two arrows that the carousels use as well.
#include "game/core/menu_state.h"
#include "game/singlemenu/single_menu.h"

namespace game {

using namespace single;

namespace {

// Shows the campaign's levels, takes the choice of one to the upgrade store, and pages whichever
// strip is up. The flag islevels and those of the carousels say which strip the arrows move, and
// all of them share the one page number levelcount.
constexpr Name kStrip = "Levelsdrag";

std::string buttonOf(int level) {
    return "Level" + std::to_string(level);
}

Slides levelsAt(float y) {
    std::vector<ScreenPiece> pieces{"Level backs", "Level dots"};
    for (int level = 1; level <= kCampaignLevels; ++level) pieces.emplace_back(buttonOf(level));
    return toHeight(y, pieces);
}

}  // namespace

Buttons SingleMenu::levelButtons() {
    Buttons buttons{{Levelshomebtn, changeTo(&SingleMenu::Menuup)}};
    for (int level = 1; level <= kCampaignLevels; ++level) {
        const auto choose = [this, level] {
            MenuState::Levelnumber = level;
            change(&SingleMenu::Upgradeup);
        };
        // Locked levels get no entry, so pressing one does nothing. An open level stores its
        // number before the upgrade store comes in.
        if (isLevelOpen(level)) buttons.push_back({buttonOf(level), choose});
    }
    return buttons;
}

void SingleMenu::Levelsup() {
    Storecheck = {&SingleMenu::Levelsup, &SingleMenu::Levelsdown, &SingleMenu::levelButtons};
    // This must be set before lightPageArrows below, which takes it to mean five pages instead of
    // three.
    islevels = true;
    for (int level = 1; level <= kCampaignLevels; ++level) {
        named<ScreenPicture>(buttonOf(level) + "Lock").setEnabled(!isLevelOpen(level));
    }
    slide(levelsAt(0), kArrive);
    topRowIn({"Leveltitle", Levelshomebtn}, kArrive);
    slide({{Nextbtn, {.y = 0}}, {Previousbtn, {.y = 0}}, {"Level shade", {.alpha = 0.5f}}},
          kArrive);
    lightPageArrows();
    park(toHeight(kAbove, {Freecoinsbtn}), leave(0.5f, 0.5f));
    Freecoinsdown();
}

void SingleMenu::Levelsdown() {
    islevels = false;
    // The page number and the strip's x go back to 0 together, here and in the kStrip row below,
    // since turnPage derives one from the other.
    levelcount = 0;
    park(levelsAt(kBelow), leave(0.5f, 0.2f));
    park(toHeight(kAbove, {"Leveltitle", "Earnedcash", Levelshomebtn}), leave(0.1f, 0.1f));
    park(toHeight(kBelow, {Nextbtn, Previousbtn}), leave(0.2f, 0.2f));
    park({{Coinsbtn, {.y = kAbove}},
          {"Selectplay", {.y = kBelow}},
          {"Level shade", {.alpha = 0, .time = 0.3f}},
          {kStrip, {.x = 0, .time = 0.01f}}},
         leave(0.75f, 0.5f));
}

void SingleMenu::turnPage(int step) {
    const auto turn = [&](Name strip, int pages, float time) {
        // A step past either end is dropped: on page 4 of 5 a step of 1 gives 5 and returns, while
        // on page 1 it moves the strip to x = -2.
        if (levelcount + step < 0 || levelcount + step >= pages) return;
        levelcount += step;
        // This move stops that of a carousel which is still rising, so it finishes the rise too.
        slide(strip, {.x = float(-levelcount), .y = 0, .time = time, .delay = 0.5f});
    };
    if (islevels) turn(kStrip, 5, 0.5f);
    for (const Carousel& carousel : kCarousels) {
        if (this->*carousel.isUp) turn(carousel.strip, 3, 1);
    }
    lightPageArrows();
}

void SingleMenu::lightPageArrows() const {
    // The page counts must match those in turnPage, or an arrow would look dim while it still
    // works.
    lightArrows(Previousbtn, Nextbtn, levelcount, islevels ? 5 : 3);
}

}  // namespace game
