#pragma once

#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "game/menu/items.h"

namespace game {

/// Previewing, pricing and buying items, for every menu. It works on the scene's item and level
/// buttons, "Buy", "Cost", "Earnedcash", "Bikedetails" and the garage.
class Shop {
public:
    /// The alphas of locked levels and of items that are not owned.
    struct Dimming {
        float level = 0.3f;
        float item = 0.3f;
    };

    explicit Shop(Dimming dimming) : dimming_(dimming) {}

    /// At menu entry: sizes and fills the texts, and dims what is locked.
    void open() const;
    /// Answers a press on an item or on the buy button.
    void clickcontrol(const Vec2& point);

    void Checklocks() const;
    /// Buys and equips an item, or shows "NO CASH".
    void Checkstatus(int Upgradenumber, int upgradecost, std::string_view nameofupgrade);
    /// Takes the item on offer off the buy button.
    static void Resetbutton();
    /// Shows the stored coins.
    static void Checkearnedcash();

private:
    void choose(const ItemKind& kind, int number);

    Dimming dimming_;
    // The item on offer, for as long as the buy button shows "Buy".
    std::string_view Upgradename;
    int checkstatusnumber = 0;
    int costupgrade = 0;
    bool ispurchased = false;  // since the last press on an item
};

}  // namespace game
