#pragma once

#include "engine/base/math.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    /// Takes any mix of number types, since layouts mix whole and real divisions.
    constexpr Rect(auto x, auto y, auto width, auto height)
        : x(float(x)), y(float(y)), width(float(width)), height(float(height)) {}

    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// The near edges are inside, the far ones outside.
    bool contains(const Vec2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
