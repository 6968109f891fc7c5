/*
 * Holds the shop's price lists and the player's saved progress. Each kind ties its prices and
 * store key to the MenuState fields for the previewed and equipped item, so menus can treat all
 * kinds alike. Ownership is saved as a string of '0' and '1', which is repaired on reading and
 * written back by grant().
 */
#include "game/menu/items.h"

#include "engine/base/errors.h"
#include "engine/platform/store.h"
#include "game/core/game_enum.h"
#include "game/core/menu_state.h"

namespace game {
namespace {

using Prices = decltype(ItemKind::prices);
// Items are numbered from 1, so entry 0 is padding that lets the number serve as the index: helmet
// 2 costs helmetcost[2], which is 200.
constexpr Prices helmetcost{0, 500, 200, 400, 600, 1000, 1200, 1500, 2200, 2800};
constexpr Prices jacketcost{0, 500, 300, 500, 800, 1200, 1500, 1800, 3000, 4000};
constexpr Prices trousercost = jacketcost;
constexpr Prices bikecost{0, 500, 15000, 25000, 40000, 50000, 100000, 120000, 180000, 200000};
constexpr Prices packcost{0, 1000, 15600, 26000, 41600, 53000, 104000, 124000, 186000, 208000};

}  // namespace

// The last two members are references into MenuState, so writing kind.previewed changes the menu's
// own state, even through a const ItemKind. The table is built once, at the first call.
const std::array<ItemKind, 5>& itemKinds() {
    using Key = gameEnum;
    using Now = MenuState;
    static const std::array<ItemKind, 5> kinds{{
        {"Bike", "Bike", Key::Bikesunlocked, bikecost, Now::bikenumber, Now::countbike},
        {"Helmet", "Helmet", Key::Helmetsunlocked, helmetcost, Now::helmetcount, Now::counthelmet},
        {"Jersey", "Jacket", Key::Jerseyunlocked, jacketcost, Now::jerseycount, Now::countjersey},
        {"Pack", "Pack", Key::Packsunlocked, packcost, Now::packcount, Now::countpack},
        {"Trouser", "Paint", Key::Trouserunlocked, trousercost, Now::paintcount, Now::countpaint},
    }};
    return kinds;
}

const ItemKind& itemKind(std::string_view name) {
    for (const ItemKind& kind : itemKinds()) {
        if (kind.name == name) return kind;
    }
    throw Fault("the shop sells no " + std::string(name));
}

std::string ItemKind::ownership() const {
    std::string owned = store().getText(ownershipKey);
    // A short or empty text is filled up with '0', so "11" becomes "110000000". This keeps the
    // index in isOwned() within the string for items 1 to 9.
    if (owned.size() < kItemsOfAKind) owned.resize(kItemsOfAKind, '0');
    owned[0] = '1';  // item 1 costs nothing and is never for sale, whatever a damaged save says
    return owned;
}

void ItemKind::grant(int number) const {
    std::string owned = ownership();
    // Item 3 sets character 2. A number of 0 or one past the end makes at() throw before anything
    // is stored.
    owned.at(number - 1) = '1';
    store().setText(ownershipKey, owned);
}

bool isLevelOpen(int level) {
    return level <= store().getInt(gameEnum::LevelsUnlocked);
}

void Checkgameenums() {
    // No play stores a debt or a level before the first, so a save that holds one was damaged.
    for (const char* count : {gameEnum::Score, gameEnum::Earnedcash}) {
        if (!store().has(count) || store().getInt(count) < 0) store().setInt(count, 0);
    }
    if (store().getInt(gameEnum::LevelsUnlocked) < 1) store().setInt(gameEnum::LevelsUnlocked, 1);
    for (const ItemKind& kind : itemKinds()) {
        // Writes "100000000" when the key holds no text yet, so a new player owns item 1 of the
        // kind.
        if (!store().has(kind.ownershipKey)) kind.grant(1);
    }
    for (const char* offer : {gameEnum::Likeus, gameEnum::Share, gameEnum::Download}) {
        if (!store().has(offer)) store().setText(offer, "false");
    }
}

}  // namespace game
