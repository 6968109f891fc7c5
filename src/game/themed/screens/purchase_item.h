#pragma once

#include "engine/audio/sound_clip.h"
#include "game/core/game.h"
#include "game/themed/static_variables.h"

namespace game::themed {

/// The bikes or the riders, as a showroom sees them.
struct Stock {
    ItemRow& owned;
    const ItemRow& prices;
    int& chosen;

    static Stock of(bool bike);
};

/// A showroom's till.
class PurchaseItem : public Component {
public:
    Sound sound;  // of a sale

    /// With too few coins nothing happens. Buying does not choose the item.
    void BuyItem(int itemNumber, bool bike) const;

    void describe(Schema& schema) override { schema.field("sound", sound); }
};

}  // namespace game::themed
