#pragma once

#include "game/menu/items.h"

// Dresses the bike and rider that stand behind the menu.
namespace game::garage {

/// For a new bike, the old one sinks through the podium and springs back repainted.
void showPreviewed(const ItemKind& kind);
void showEquipped(const ItemKind& kind);

}  // namespace game::garage
