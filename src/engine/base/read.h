#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/node.h"
#include "engine/base/rect.h"

// Turns written values into typed ones. A type becomes authorable by an overload of read(), or by
// a describe(Schema&) member (see schema.h). A value that does not fit fails with file and line.
namespace engine {

void read(const Node& node, bool& value);
void read(const Node& node, int& value);
void read(const Node& node, float& value);
void read(const Node& node, std::string& value);
/// [x, y] or one number for both.
void read(const Node& node, Vec2& value);
/// [x, y, z], [x, y] with z = 0, or one number for all three.
void read(const Node& node, Vec3& value);
void read(const Node& node, Vec4& value);
/// Euler angles as [x, y, z], or one number for a turn about z.
void read(const Node& node, Quat& value);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
void read(const Node& node, Color& value);
/// [x, y, width, height].
void read(const Node& node, Rect& value);
/// Keeps the value as it was written, to be read later.
inline void read(const Node& node, Node& value) {
    value = node;
}

template <class T>
void read(const Node& node, std::optional<T>& value) {
    read(node, value.emplace());
}

template <class T>
void read(const Node& node, std::vector<T>& values) {
    values.clear();
    for (const Node& item : node.asList()) read(item, values.emplace_back());
}

template <class T>
T readAs(const Node& node) {
    T value{};
    read(node, value);
    return value;
}

/// For the read() of an enumeration.
template <class T>
void readChoice(const Node& node, T& value,
                std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& [name, choice] : choices) {
        if (name == node.asText()) {
            value = choice;
            return;
        }
        names.append(" ").append(name);
    }
    node.fail("expected one of:" + names);
}

}  // namespace engine
