/*
 * Turns a press on an item into a preview and, if the item is not owned, into an offer that a
 * press on the buy button completes. Between the two presses the offer is held in Upgradename,
 * checkstatusnumber and costupgrade, while the coins live in the store and the previewed and
 * equipped numbers belong to each ItemKind. After a purchase, the coin text and the dimming are
 * rebuilt from that stored state.
 */
#include "game/menu/shop.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "game/core/buttons.h"
#include "game/core/game_enum.h"
#include "game/core/menu_pages.h"
#include "game/core/menu_state.h"
#include "game/core/slides.h"
#include "game/menu/garage.h"

namespace game {
namespace {

std::string numbered(const char* name, int number) {
    return name + std::to_string(number);
}

void showOffer(const std::string& cost, const char* button) {
    named<ScreenText>("Cost").text = cost;
    named<ScreenPicture>("Buy").texture = loadTexture(button);
}

// The picture on the button is part of the offer's state. Resetbutton is static and cannot clear
// the members, so it withdraws an offer by changing the picture; a button without a texture is not
// armed either.
bool isBuyArmed() {
    const TexturePtr& shown = named<ScreenPicture>("Buy").texture;
    return shown && shown->isNamed("BUY");
}

}  // namespace

void Shop::open() const {
    for (const char* text : {"Cost", "Earnedcash"}) {
        named<ScreenText>(text).fontSize = screenWidth() / 30;
    }
    Resetbutton();
    Checkearnedcash();
    Checklocks();
}

void Shop::Resetbutton() {
    showOffer("", "Available");
}

void Shop::Checkearnedcash() {
    Menu_TesselState::coinsformenu = std::to_string(store().getInt(gameEnum::Earnedcash));
    named<ScreenText>("Earnedcash").text = Menu_TesselState::coinsformenu;
}

void Shop::Checklocks() const {
    const auto fade = [](const std::string& button, float alpha) {
        slide(button, {.alpha = alpha, .time = 0.5f, .delay = 0.5f});
    };
    // Open levels and owned items are faded too, up to 1, so running this again after a purchase
    // lights the new item.
    for (int level = 1; level <= kCampaignLevels; ++level) {
        fade(numbered("Level", level), isLevelOpen(level) ? 1 : dimming_.level);
    }
    for (const ItemKind& kind : itemKinds()) {
        for (int number = 1; number <= kItemsOfAKind; ++number) {
            fade(numbered(kind.button, number), kind.isOwned(number) ? 1 : dimming_.item);
        }
    }
}

void Shop::clickcontrol(const Vec2& point) {
    for (int number = 1; number <= kItemsOfAKind; ++number) {
        for (const ItemKind& kind : itemKinds()) {
            if (isOver(numbered(kind.button, number), point)) choose(kind, number);
        }
    }
    // Item 1 is never for sale.
    if (isOver("Buy", point) && checkstatusnumber > 1 && !ispurchased && isBuyArmed()) {
        Checkstatus(checkstatusnumber, costupgrade, Upgradename);
    }
}

void Shop::choose(const ItemKind& kind, int number) {
    const bool isPack = kind.name == "Pack";  // a pack comes with its bike
    // Upgradename is a view, so the text behind it must live on until the purchase.
    Upgradename = kind.name;
    // Without this, the buy button would stay dead after the first purchase.
    ispurchased = false;
    kind.previewed = number;
    if (isPack) MenuState::bikenumber = number;
    garage::showPreviewed(kind);

    if (kind.isOwned(number)) {
        // The press that previews an owned item also equips it. An older offer may linger in the
        // members, but Resetbutton disarms the button.
        kind.equipped = number;
        if (isPack) MenuState::countbike = number;
        Resetbutton();
    } else {
        checkstatusnumber = number;
        costupgrade = kind.prices.at(number);
        showOffer(std::to_string(costupgrade), "Buy");
    }
}

void Shop::Checkstatus(int Upgradenumber, int upgradecost, std::string_view nameofupgrade) {
    const ItemKind& kind = itemKind(nameofupgrade);
    const int coins = store().getInt(gameEnum::Earnedcash);
    // Having exactly enough passes: 500 coins buy an item at 500 and leave 0. With 499 nothing is
    // taken and the offer stands, so a later press tries again.
    if (coins < upgradecost) {
        named<ScreenText>("Cost").text = "NO CASH";
        playUiSound("denied");
        return;
    }
    store().setInt(gameEnum::Earnedcash, coins - upgradecost);
    kind.grant(Upgradenumber);
    kind.equipped = Upgradenumber;
    ispurchased = true;
    // Either this or ispurchased is enough to keep another press on the button from charging
    // twice.
    checkstatusnumber = 0;
    logDebug("In {}", nameofupgrade);

    garage::showEquipped(kind);
    playUiSound("purchase");
    // These refreshes read the store and the ownership, so they must follow the payment and the
    // grant.
    Checkearnedcash();
    Resetbutton();
    Checklocks();
}

}  // namespace game
