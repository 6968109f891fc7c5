// The five carousels of items, and the way from them into the chosen level.
#include "game/core/loading.h"
#include "game/core/menu_state.h"
#include "game/singlemenu/single_menu.h"

namespace game {

using namespace single;

struct single::Carousel {
    Name tab;
    Name strip;
    const char* face;  // the tab's picture
    CameraViews::View view;
};

namespace {

constexpr Carousel kBikes{Bikebtn, "Bikeupgrade", "bikes", CameraViews::Bike};
constexpr Carousel kHelmets{Helmetbtn, "Helmetupgrade", "helmets", CameraViews::Helmet};
constexpr Carousel kJerseys{Jacketbtn, "Jacketupgrade", "jackets", CameraViews::Jacket};
constexpr Carousel kPacks{Packbtn, "Packupgrade", "packs", CameraViews::Pack};
constexpr Carousel kTrousers{Paintbtn, "Paintupgrade", "pants", CameraViews::Paint};
constexpr std::array kCarousels{kBikes, kHelmets, kJerseys, kPacks, kTrousers};

}  // namespace

Buttons SingleMenu::upgradeButtons() {
    const auto ride = [] { loading::open("LEVEL" + std::to_string(MenuState::Levelnumber)); };
    const auto tab = [this](Step up) {
        return [this, up] {
            carouselUp_ = up;
            Upgradedown();
            (this->*up)();
            callLater("Resetbutton", 1.5f);
        };
    };
    const auto goBack = [this] { change(&SingleMenu::leaveUpgradeStore, &SingleMenu::Levelsup); };
    return {{Bikebtn, tab(&SingleMenu::Bikesup)},
            {Helmetbtn, tab(&SingleMenu::Helmetup)},
            {Jacketbtn, tab(&SingleMenu::Jerseyup)},
            {Packbtn, tab(&SingleMenu::Packup)},
            {Paintbtn, tab(&SingleMenu::Paintup)},
            {Gotoplaybtn, ride},
            {Upgradehomebtn, goBack}};
}

void SingleMenu::Upgradeup() {
    Storecheck = {&SingleMenu::Upgradeup, &SingleMenu::Upgradedown};
    for (const Carousel& each : kCarousels) slide(each.tab, {.y = 0.848f, .delay = 1.25f});
    topRowIn({Upgradetitlebtn, Upgradehomebtn}, {.time = 1, .delay = 1});
    views_.endTour();
    (this->*carouselUp_)();
}

void SingleMenu::Bikesup() {
    raise(kBikes);
    slide("Bikedetails", {.y = 0.55f, .time = 1, .delay = 1});
}

void SingleMenu::Helmetup() {
    raise(kHelmets);
}

void SingleMenu::Jerseyup() {
    raise(kJerseys);
}

void SingleMenu::Packup() {
    raise(kPacks);
}

void SingleMenu::Paintup() {
    raise(kTrousers);
}

void SingleMenu::raise(const Carousel& carousel) {
    strip_ = {.name = carousel.strip, .pages = 3, .turnTime = 1};
    views_.camview = carousel.view;
    for (const Carousel& each : kCarousels) {
        const std::string face = std::string("menu/tab_") + each.face;
        named<ScreenPicture>(each.tab).texture =
            loadTexture(each.view == carousel.view ? face + "_chosen" : face);
    }

    slide({{carousel.strip, {.x = 0, .y = 0}}, {Nextbtn, {.y = 0}}, {Previousbtn, {.y = 0}}},
          {.time = 1, .delay = 0.5f});
    slide({{"Buy", {.y = 0.3f}}, {"Cost", {.y = 0.435f}}, {Gotoplaybtn, {.y = 0.3f, .time = 0.5f}}},
          {.time = 1, .delay = 1});
    Freecoinsdown();
}

void SingleMenu::Upgradedown() {
    strip_ = {};
    levelcount = 0;
    Slides rows{{Previousbtn, {.y = kBelow, .delay = 0.2f}},
                {Nextbtn, {.y = kBelow, .delay = 0.2f}},
                {"Bikedetails", {.y = kBelow}},
                {"Cost", {.y = kAbove}},
                {"Buy", {.y = kAbove}},
                {Gotoplaybtn, {.y = -1.25f, .time = 0.5f}}};
    for (const Carousel& each : kCarousels) {
        rows.push_back({each.strip, {.y = kBelow, .delay = 0.2f}});
        rows.push_back({each.strip, {.x = 0}});  // its first page
    }
    // A rise that is still waiting would start after these, and undo them.
    for (const Slide& row : rows) stopTweens(row.piece.get());
    slide(rows, leave(0.2f, 0.5f));
}

void SingleMenu::leaveUpgradeStore() {
    Shop::Resetbutton();
    Upgradedown();
    carouselUp_ = &SingleMenu::Bikesup;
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
