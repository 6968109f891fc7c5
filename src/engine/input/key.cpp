/*
 * Looks a node's text up in a table of names, where the index of the match is the value of the
 * Key.
 */
#include "engine/input/key.h"

#include <array>

#include "engine/base/text.h"

namespace engine {

void read(const Node& node, Key& key) {
    // clang-format off
    static constexpr auto kNames = std::to_array<std::string_view>({
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
        "Up", "Down", "Left", "Right", "Space", "Enter", "Escape", "Backspace", "Delete", "Tab",
        "LeftShift", "RightShift", "LeftControl", "RightControl", "MouseRight",
        "Joystick0", "Joystick1", "Joystick2", "Joystick3",
        "Joystick4", "Joystick5", "Joystick6", "Joystick7"});
    // clang-format on
    static_assert(kNames.size() == kKeyCount);
    for (size_t i = 0; i < kKeyCount; ++i) {
        if (!equalIgnoringCase(kNames[i], node.asText())) continue;
        // The cast relies on the table and the enum sharing one order: "Up" is at 26, after the
        // letters 0 to 25, and Key::Up is 26. The static_assert compares only their lengths.
        key = Key(i);
        return;
    }
    node.fail("there is no key '" + node.text + "'");
}

}  // namespace engine
