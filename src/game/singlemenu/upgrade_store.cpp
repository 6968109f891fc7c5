// The five carousels of items, and the way from them into the chosen level.
#include "game/menu/menu.h"
#include "game/singlemenu/single_menu.h"

namespace game {

using namespace single;

// raise and lower find a row with kCarousels.at(kind), so the rows must stay in the order of Kind.
// The strip names and tab pictures follow no single pattern, so a new carousel needs its own row,
// its own flag and its own method to bring it up.
const std::array<SingleMenu::Carousel, 5> SingleMenu::kCarousels{{
    {Bikebtn, "Bikeupgrade", "bikes", CameraViews::Bike, &SingleMenu::isbike, &SingleMenu::Bikesup},
    {Helmetbtn, "Helmetupgrade", "helmets", CameraViews::Helmet, &SingleMenu::ishelmet,
     &SingleMenu::Helmetup},
    {Jacketbtn, "Jacketupgrade", "jackets", CameraViews::Jacket, &SingleMenu::isjersey,
     &SingleMenu::Jerseyup},
    {Packbtn, "Packupgrade", "packs", CameraViews::Pack, &SingleMenu::ispack, &SingleMenu::Packup},
    {Paintbtn, "Paintupgrade", "pants", CameraViews::Paint, &SingleMenu::ispaint,
     &SingleMenu::Paintup},
}};

Buttons SingleMenu::upgradeButtons() {
    Buttons buttons;
    for (const Carousel& carousel : kCarousels) {
        // The captured reference points into the static table, not at a loop variable that ends,
        // so it still holds when the tap comes.
        const auto open = [this, &carousel] {
            change(carousel.up);
            callLater("Resetbutton", 1.5f);
        };
        buttons.push_back({carousel.tab, open});
    }
    buttons.push_back({Gotoplaybtn, rideChosenLevel});
    buttons.push_back({Upgradehomebtn, [this] { leaveUpgradeStore(); }});
    return buttons;
}

void SingleMenu::Upgradeup() {
    // Leaves the three methods that bring this screen up, take it down and list its buttons, so
    // that code holding Storecheck can return here without knowing which screen it is.
    Storecheck = {&SingleMenu::Upgradeup, &SingleMenu::Upgradedown, &SingleMenu::upgradeButtons};
    for (const Carousel& each : kCarousels) slide(each.tab, {.y = 0.848f, .delay = 1.25f});
    topRowIn({Upgradetitlebtn, Upgradehomebtn}, {.time = 1, .delay = 1});
    views_.endTour();
    // Back from the coin store, it opens on the carousel that was left.
    carousel_ ? (this->*carousel_->up)() : Bikesup();
}

// Lowers all five carousels without asking which one is up. Neither Bikesdown nor lower clears
// carousel_, which is how Upgradeup can find the one to reopen.
void SingleMenu::Upgradedown() {
    Bikesdown();
    Helmetdown();
    Paintdown();
    Jerseydown();
    Packdown();
}

void SingleMenu::Bikesup() {
    raise(Bikes);
    slide("Bikedetails", {.y = 0.55f, .time = 1, .delay = 1});
}

// The details panel belongs to the bikes alone, so it is moved here and in Bikesup and not in the
// shared raise and lower.
void SingleMenu::Bikesdown() {
    lower(Bikes);
    park({{"Bikedetails", {.y = kBelow}}}, leave(0.2f, 0.5f));
}

void SingleMenu::raise(Kind kind) {
    // This comes first, because the flag, the view, the tab pictures and the strip below are all
    // read through carousel_.
    carousel_ = &kCarousels.at(kind);
    this->*carousel_->isUp = true;
    views_.camview = carousel_->view;
    for (const Carousel& each : kCarousels) {
        const std::string face = std::string("menu/tab_") + each.face;
        // With the helmets chosen, their tab loads "menu/tab_helmets_chosen" and the bikes' tab
        // goes back to "menu/tab_bikes". Setting every tab each time means the one chosen before
        // needs no separate reset.
        named<ScreenPicture>(each.tab).texture =
            loadTexture(&each == carousel_ ? face + "_chosen" : face);
    }

    slide({{carousel_->strip, {.x = 0, .y = 0}}, {Nextbtn, {.y = 0}}, {Previousbtn, {.y = 0}}},
          {.time = 1, .delay = 0.5f});
    lightPageArrows();
    slide({{"Buy", {.y = 0.3f}}, {"Cost", {.y = 0.435f}}, {Gotoplaybtn, {.y = 0.3f, .time = 0.5f}}},
          {.time = 1, .delay = 1});
    Freecoinsdown();
}

void SingleMenu::lower(Kind kind) {
    const Carousel& carousel = kCarousels.at(kind);
    this->*carousel.isUp = false;
    // The count goes back to 0 together with the strip's x below; if only one of them were reset,
    // the count and the strip would disagree when a carousel next comes up.
    levelcount = 0;
    park({{carousel.strip, {.y = kBelow, .delay = 0.2f}},
          {carousel.strip, {.x = 0}},  // its first page
          {Previousbtn, {.y = kBelow, .delay = 0.2f}},
          {Nextbtn, {.y = kBelow, .delay = 0.2f}},
          {"Cost", {.y = kAbove}},
          {"Buy", {.y = kAbove}},
          {Gotoplaybtn, {.y = -1.25f, .time = 0.5f}}},
         leave(0.2f, 0.5f));
}

// Clearing carousel_ makes the next Upgradeup begin with the bikes, unlike a return through
// Storecheck, which finds it still set. The view that raise chose is replaced as well, before the
// levels come up.
void SingleMenu::leaveUpgradeStore() {
    Shop::Resetbutton();
    carousel_ = nullptr;
    views_.camview = CameraViews::Home;
    topRowOut({Upgradetitlebtn, Upgradehomebtn}, leave(0.5f, 0.5f));
    Upgradebuttonsdown();
    change(&SingleMenu::Levelsup);
}

void SingleMenu::Upgradebuttonsdown() {
    park(toHeight(kAbove, {Helmetbtn, Jacketbtn, Bikebtn, Packbtn, Paintbtn}), leave(0.5f, 0.5f));
}

void SingleMenu::Upgradetitledown() {
    topRowOut({Upgradetitlebtn, Upgradehomebtn}, leave(0.5f, 0.25f));
}

}  // namespace game
