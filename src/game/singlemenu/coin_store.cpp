// The coin store. The offers on its panel answer presses themselves.
#include "game/singlemenu/single_menu.h"

namespace game {

using namespace single;

namespace {

constexpr Name kShade = "Store shade";
constexpr Name kInvitation = "Free coins invitation";  // fills the store until the offers come

void slideOffers(float badges, float cards, const Motion& timing) {
    slideTo(badges, {"Buylike", "Buyshare", "Buydownload"}, timing);
    slideTo(cards, {"Earnlike", "Earnshare", "Earndownload"}, timing);
}

}  // namespace

Buttons SingleMenu::storeButtons() {
    if (canOpenStore()) return {{Coinsbtn, [this] { Storecheckfunc(); }}};
    if (!isstore) return {};
    return {{Storehomebtn, [this] { change(&SingleMenu::Storedown, Storecheck.up); }},
            {Freecoinsbtn, Freecoinsup},
            {"Show offers", Freecoinsup}};
}

void SingleMenu::Storecheckfunc() {
    isstore = true;
    Upgradebuttonsdown();
    Upgradetitledown();
    change(Storecheck.down, &SingleMenu::Storeup);
}

void SingleMenu::Storeup() {
    const Motion timing{.time = 1, .delay = 1.25f};
    slide({{"Alpha", {.alpha = 0.2f}}, {kShade, {.alpha = 0.35f}}}, leave(0.5f, 0.5f));
    topRowIn({"Upgradestore", Storehomebtn}, timing);
    slide({{Freecoinsbtn, {.y = 0.835f}}, {kInvitation, {.y = 0.4f}}}, timing);
}

void SingleMenu::Storedown() {
    isstore = false;
    Storebuttonsdown();
    const Motion timing = leave(0.5f, 0.5f);
    topRowOut({Freecoinsbtn, "Upgradestore", Storehomebtn}, timing);
    slide({{"Alpha", {.alpha = 0}}, {kShade, {.alpha = 0}}, {kInvitation, {.y = kBelow}}}, timing);
}

void SingleMenu::Freecoinsup() {
    slideTo(kBelow, {kInvitation}, leave(0.8f, 0.3f));
    slideOffers(0.3f, 0.4f, {.time = 1, .delay = 1.25f});
}

void SingleMenu::Freecoinsdown() {
    // Offers that are still waiting to rise would do so over the next screen.
    for (const Object* offer : named("Freecoinsgroup").children()) stopTweens(*offer);
    slideOffers(kBelow, kBelow, leave(0.5f, 0.5f));
}

}  // namespace game
