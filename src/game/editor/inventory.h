#pragma once

#include "engine/gui/screen_text.h"
#include "engine/gui/style.h"
#include "game/core/editor_state.h"
#include "levelformat/level.h"

namespace game {

/// The palette: a scrolling bar of buttons, each of which makes a piece.
class Inventory : public Component, public InventoryState {
public:
    static constexpr int kButtons = 20;

    static inline Vec2 point{};                  // where the next piece goes
    static inline bool InventoryMoving = false;  // the bar is in use

    static TexturePtr icon(int button);

    /// Shown as a level comes near the most pieces that a level server takes.
    static constexpr size_t kCountShownFrom = levelformat::kMostServedPieces * 9 / 10;

    Ref<ScreenText> pieceCount;
    GuiStyle bg;
    GuiStyle nextbtnStyle;
    GuiStyle prevbtnStyle;
    Vec2 scrollPosition{};  // pixels
    Ref<Object> tempp;      // the piece made last
    std::string Tempstr;    // the button pressed last: "button7"

    /// Makes a piece under the pointer and selects it. An unknown name makes nothing, and neither
    /// does any once the level holds as many pieces as a level server takes.
    void creatObject(std::string_view name);
    static size_t piecesPlaced();
    /// Makes the piece of the button that `Tempstr` names.
    void checkButtonsClick();

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;
    void onInterface() override;

private:
    void drawScrollButtons(float range);
    void showPieceCount() const;
    /// Keeps the camera still while the bar scrolls.
    static void holdCamera();

    std::array<GuiStyle, kButtons> gSty;
};

}  // namespace game
