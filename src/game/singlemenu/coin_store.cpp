// The coin store. The offers on its panel answer presses themselves.
#include "game/singlemenu/single_menu.h"

namespace game {

using namespace single;

namespace {

constexpr Name kShade = "Store shade";
constexpr Name kInvitation = "Free coins invitation";  // fills the store until the offers come

// One list serves both directions: Freecoinsup passes the heights on screen, and Freecoinsdown
// passes kBelow for both rows.
Slides offersAt(float badges, float cards) {
    return {{"Buylike", {.y = badges}},     {"Buyshare", {.y = badges}},
            {"Buydownload", {.y = badges}}, {"Earnlike", {.y = cards}},
            {"Earnshare", {.y = cards}},    {"Earndownload", {.y = cards}}};
}

}  // namespace

// The home button closes the store first and then calls Storecheck.up, the counterpart of the
// Storecheck.down that ran when the store opened.
Buttons SingleMenu::storeButtons() {
    return {{Storehomebtn,
             [this] {
                 Storedown();
                 (this->*Storecheck.up)();
             }},
            {Freecoinsbtn, Freecoinsup},
            {"Show offers", Freecoinsup}};
}

// Storecheck must be set before this runs, as its down method clears away what the store replaces.
void SingleMenu::Storecheckfunc() {
    isstore = true;
    Upgradebuttonsdown();
    Upgradetitledown();
    (this->*Storecheck.down)();
    Storeup();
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
    // The invitation is parked even if Freecoinsup has already sent it below, since the store can
    // be closed before or after the offers come.
    park({{"Alpha", {.alpha = 0}}, {kShade, {.alpha = 0}}, {kInvitation, {.y = kBelow}}}, timing);
}

void SingleMenu::Freecoinsup() {
    slide({{kInvitation, {.y = kBelow}}}, leave(0.8f, 0.3f));
    // The offers wait 1.25 seconds before they rise, because the cards stop at 0.4, the height the
    // invitation is leaving.
    slide(offersAt(0.3f, 0.4f), {.time = 1, .delay = 1.25f});
}

void SingleMenu::Freecoinsdown() {
    park(offersAt(kBelow, kBelow), leave(0.5f, 0.5f));
}

}  // namespace game
