/*
 * Sells a showroom's item: Stock picks the bikes' or the riders' rows, and BuyItem takes the price
 * from the purse and records the ownership.
 */
#include "game/themed/screens/purchase_item.h"

#include "engine/audio/audio.h"
#include "game/themed/progress.h"

namespace game::themed {

ENGINE_COMPONENT(PurchaseItem);

// The members are references into State, so a write through a Stock changes the game's own rows.
Stock Stock::of(bool bike) {
    if (bike) return {State::unlockedBikes, State::bikesCost, State::bikeNumber};
    return {State::unlockedCharacters, State::charCost, State::characterNumber};
}

void PurchaseItem::BuyItem(int itemNumber, bool bike) const {
    const Stock stock = Stock::of(bike);
    const int price = stock.prices.at(itemNumber);
    // A purse that just matches the price is enough: 5000 coins buy an item at 5000 and leave 0.
    if (price > totalCoins()) return;
    storeTotalCoins(totalCoins() - price);
    stock.owned.at(itemNumber) = 1;
    storeOwnership();
    audio().playAtPoint(sound, {});
}

}  // namespace game::themed
