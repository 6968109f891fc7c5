// The five carousels of items, and the way from them into the chosen level.
#include "game/core/loading.h"
#include "game/core/menu_state.h"
#include "game/singlemenu/single_menu.h"

namespace game {

using namespace single;

struct SingleMenu::Carousel {
    Name tab;
    Name strip;
    const char* face;  // the tab's picture
    CameraViews::View view;
};

const std::array<SingleMenu::Carousel, 5> SingleMenu::kCarousels{{
    {Bikebtn, "Bikeupgrade", "menu/tab_bikes", CameraViews::Bike},
    {Helmetbtn, "Helmetupgrade", "menu/tab_helmets", CameraViews::Helmet},
    {Jacketbtn, "Jacketupgrade", "menu/tab_jackets", CameraViews::Jacket},
    {Packbtn, "Packupgrade", "menu/tab_packs", CameraViews::Pack},
    {Paintbtn, "Paintupgrade", "menu/tab_pants", CameraViews::Paint},
}};

Buttons SingleMenu::upgradeButtons() {
    const auto ride = [] { loading::open("LEVEL" + std::to_string(MenuState::Levelnumber)); };
    Buttons buttons{{Gotoplaybtn, ride},
                    {Upgradehomebtn,
                     [this] { change(&SingleMenu::leaveUpgradeStore, &SingleMenu::Levelsup); }}};
    for (const Carousel& carousel : kCarousels) {
        const auto choose = [this, &carousel] {
            Upgradedown();
            raise(carousel);
            callLater("Resetbutton", 1.5f);
        };
        buttons.push_back({carousel.tab, choose});
    }
    return buttons;
}

void SingleMenu::Upgradeup() {
    Storecheck = {&SingleMenu::Upgradeup, &SingleMenu::Upgradedown};
    for (const Carousel& each : kCarousels) slide(each.tab, {.y = 0.848f, .delay = 1.25f});
    topRowIn({Upgradetitlebtn, Upgradehomebtn}, {.time = 1, .delay = 1});
    views_.endTour();
    raise(carousel_ ? *carousel_ : kCarousels.front());
}

void SingleMenu::raise(const Carousel& carousel) {
    carousel_ = &carousel;
    strip_ = {.name = carousel.strip, .pages = 3, .turnTime = 1};
    views_.camview = carousel.view;
    for (const Carousel& each : kCarousels) {
        named<ScreenPicture>(each.tab).texture =
            loadTexture(std::string(each.face) + (&each == &carousel ? "_chosen" : ""));
    }

    slide({{carousel.strip, {.x = 0, .y = 0}}, {Nextbtn, {.y = 0}}, {Previousbtn, {.y = 0}}},
          {.time = 1, .delay = 0.5f});
    const Motion later{.time = 1, .delay = 1};
    slide({{"Buy", {.y = 0.3f}}, {"Cost", {.y = 0.435f}}, {Gotoplaybtn, {.y = 0.3f, .time = 0.5f}}},
          later);
    if (carousel.view == CameraViews::Bike) slideTo(0.55f, {"Bikedetails"}, later);
    Freecoinsdown();
}

void SingleMenu::Upgradedown() {
    strip_ = {};
    levelcount = 0;
    const Slides rows{{carousel_->strip, {.y = kBelow, .delay = 0.2f}},
                      {carousel_->strip, {.x = 0}},
                      {Previousbtn, {.y = kBelow, .delay = 0.2f}},
                      {Nextbtn, {.y = kBelow, .delay = 0.2f}},
                      {"Bikedetails", {.y = kBelow}},
                      {"Cost", {.y = kAbove}},
                      {"Buy", {.y = kAbove}},
                      {Gotoplaybtn, {.y = -1.25f, .time = 0.5f}}};
    // A rise that is still waiting would start after these, and undo them.
    for (const Slide& row : rows) stopTweens(row.piece.get());
    slide(rows, leave(0.2f, 0.5f));
}

void SingleMenu::leaveUpgradeStore() {
    Shop::Resetbutton();
    Upgradedown();
    carousel_ = nullptr;
    views_.camview = CameraViews::Home;
    topRowOut({Upgradetitlebtn, Upgradehomebtn}, leave(0.5f, 0.5f));
    Upgradebuttonsdown();
}

void SingleMenu::Upgradebuttonsdown() {
    for (const Carousel& each : kCarousels) slideTo(kAbove, {each.tab}, leave(0.5f, 0.5f));
}

void SingleMenu::Upgradetitledown() {
    topRowOut({Upgradetitlebtn, Upgradehomebtn}, leave(0.5f, 0.25f));
}

}  // namespace game
