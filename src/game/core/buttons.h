#pragma once

#include <functional>

#include "game/core/screen_piece.h"

// A page answers a press by a table of pictures and what each does:
//
//     press(point, {{"Home", [] { loadScene("Menu"); }},
//                   {"Replay", [this] { replay(); }}});
namespace game {

struct Button {
    ScreenPiece picture;
    std::function<void()> action;
};
using Buttons = std::vector<Button>;

/// Whether a point, in pixels from the bottom left, is on a picture that is shown. A picture that
/// the scene lacks is never hit.
bool isOver(const ScreenPiece& picture, const Vec2& point);

/// Runs the action of every button under the point, in order.
void press(const Vec2& point, const Buttons& buttons);

/// One of the sounds in "ui/". It outlasts the scene.
void playUiSound(const std::string& name);
/// The sound of a button that has no ClickSound.
void playClick();

/// A component that answers presses anywhere on the screen, also while the game is frozen.
class PressHandler : public Component {
public:
    /// `point` is in pixels from the bottom left.
    virtual void clickcontrol(const Vec2& point) = 0;

    void onFrame() override;
};

/// A component that answers presses on its own object's picture, while that is enabled.
class PictureButton : public PressHandler {
public:
    void clickcontrol(const Vec2& point) final;

protected:
    virtual void onPressed() = 0;
};

}  // namespace game
