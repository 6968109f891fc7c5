#pragma once

#include "game/core/buttons.h"
#include "game/core/menu_state.h"
#include "game/menu/shop.h"

namespace game {

/// What every menu does on entry: clears what the editor and the last ride left behind, goes back
/// to level 1 and the first items, and plays the music of `menu`.
void enterMenu(const Object& menu);

/// Through the loading scene.
void rideChosenLevel();

/// Runs the page menu's level buttons and its shop.
class Menu : public PressHandler, public MenuState {
public:
    void onStart() override;
    void clickcontrol(const Vec2& point) override;

private:
    Shop shop_{{.level = 0.15f, .item = 0.2f}};
};

/// The older menu. It leaves the count of open levels alone, and a dimmed level opens all the same.
class Menu_OLD : public PressHandler {
public:
    void onCreate() override;
    void clickcontrol(const Vec2& point) override;

private:
    Shop shop_{{.level = 0.3f, .item = 0.3f}};
};

}  // namespace game
