#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/key.h"

// What a window, a script or a test feeds to Input::post.
namespace engine {

/// Finger 0 is the pointer: the mouse, or the first finger on a touch screen.
struct FingerEvent {
    enum class Action { Down, Move, Up };

    Action action = Action::Move;
    Vec2 position{};  // pixels from the bottom left
    int finger = 0;
};

struct KeyEvent {
    Key key = Key::Space;
    bool down = true;
};

/// UTF-8; '\b' rubs out a character.
struct TextEvent {
    std::string text;
};

/// Notches, positive away from the player.
struct WheelEvent {
    float notches = 0;
};

enum class InputAxis { Horizontal, Vertical };

struct StickEvent {
    InputAxis axis = InputAxis::Horizontal;
    float value = 0;  // -1 to 1, positive right and up
};

struct TiltEvent {
    Vec3 acceleration{};
};

/// The window lost the focus, so releases would go unseen: lets go of everything.
struct FocusLostEvent {};

using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent, WheelEvent, StickEvent, TiltEvent,
                                FocusLostEvent>;

}  // namespace engine
