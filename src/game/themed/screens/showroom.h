#pragma once

#include "engine/content/templates.h"
#include "engine/gui/screen_text.h"
#include "game/themed/screens/purchase_item.h"
#include "game/themed/screens/side_button.h"

namespace game::themed {

/// A showroom, on its stand, beside a PurchaseItem. The stand's first child is the turntable: it
/// holds the items, follows the finger, and shows its front at a yaw of 180.
class RotateObjectByUser : public Component {
public:
    static inline Ref<RotateObjectByUser> _rotatingObj;  // that of the open scene

    bool bike = false;  // or riders
    std::vector<Ref<Object>> _items, _names, _powerBars;
    Ref<ScreenPicture> _next, _prev, _buyItem, _select, _selectSymbol;
    Ref<Object> _lockSymbol;
    Ref<ScreenText> _itemCost, _coinText;
    Template _particleEffect;  // hides the swap

    void NextBike() { spin(1); }
    void PrevBike() { spin(-1); }
    void Selected();
    void Buy();

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override { _rotatingObj = nullptr; }
    void onStart() override;
    void onFrame() override;

private:
    // A change of item: two turns of the stand with the swap between them, then the settling.
    void spin(int step);
    void swap(int step);
    void settle();
    void CompletedRotation();

    void showItem() const;
    void CheckUnlockStatus() const;
    int lastItem() const { return int(_items.size()) - 1; }

    int itemNumber = 0;
    Ref<PurchaseItem> _purchase;
    Ref<Object> _parentToRotateByUser;
    Quat startRot = kNoRotation;
    Quat _temp = kNoRotation;  // where the finger has dragged the turntable to
    SideButton next_, previous_;
    // Both are false while the item changes.
    bool canPress = true;
    bool canRotate = true;
};

}  // namespace game::themed
