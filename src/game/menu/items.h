#pragma once

#include <array>

#include "game/core/game.h"

namespace game {

inline constexpr int kItemsOfAKind = 9;

/// One shelf of the shop. Its items are numbered from 1.
struct ItemKind {
    std::string_view name;
    const char* button;  // followed by the item's number
    const char* ownershipKey;
    std::array<int, kItemsOfAKind + 1> prices;  // by number
    int& previewed;
    int& equipped;

    /// Character n - 1 is '1' when item n is owned; never shorter than there are items.
    std::string ownership() const;
    bool isOwned(int number) const { return ownership()[number - 1] == '1'; }
    void grant(int number) const;
};

/// In the order in which their buttons are tested.
const std::array<ItemKind, 5>& itemKinds();
/// "Bike", "Helmet", "Jersey", "Pack" or "Trouser"; any other name is a Fault.
const ItemKind& itemKind(std::string_view name);

bool isLevelOpen(int level);
/// Stores the default of every progress key that is missing.
void Checkgameenums();

}  // namespace game
