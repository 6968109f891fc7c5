#pragma once

#include "engine/base/node.h"

namespace engine {

/// Anything that is either held or not. Letters name places on a US keyboard, so W, A, S and D stay
/// together under every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Enter, Escape, Backspace, Delete, Tab,
    LeftShift, RightShift, LeftControl, RightControl, MouseRight,
    Joystick0, Joystick1, Joystick2, Joystick3, Joystick4, Joystick5, Joystick6, Joystick7,
};
// clang-format on
inline constexpr size_t kKeyCount = size_t(Key::Joystick7) + 1;

/// By the names above, in any case.
void read(const Node& node, Key& key);

}  // namespace engine
