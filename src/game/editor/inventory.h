#pragma once

#include "engine/gui/style.h"
#include "game/core/editor_state.h"

namespace game {

/// The palette: a scrolling bar of buttons, each of which makes a piece.
class Inventory : public Component, public InventoryState {
public:
    static constexpr int kButtons = 20;

    static inline Vec2 point{};                  // where the next piece goes
    static inline bool InventoryMoving = false;  // the bar is in use

    static TexturePtr icon(int button);

    GuiStyle bg;
    GuiStyle nextbtnStyle;
    GuiStyle prevbtnStyle;
    Vec2 scrollPosition{};  // pixels
    Ref<Object> tempp;      // the piece made last
    std::string Tempstr;    // the button pressed last: "button7"

    /// Makes a piece under the pointer and selects it. An unknown name makes nothing.
    void creatObject(std::string_view name);
    /// Makes the piece of the button that `Tempstr` names.
    void checkButtonsClick();

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;
    void onInterface() override;

private:
    void drawScrollButtons(float range);
    /// Keeps the camera still while the bar scrolls.
    static void holdCamera();

    std::array<GuiStyle, kButtons> gSty;
};

}  // namespace game
