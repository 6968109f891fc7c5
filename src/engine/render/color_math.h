#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

inline Vec4 toVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

inline Color toColor(const Vec4& channels) {
    return {channels.r, channels.g, channels.b, channels.a};
}

inline Color mix(const Color& from, const Color& to, float fraction) {
    return toColor(blend(toVec4(from), toVec4(to), fraction));
}

inline Color operator*(const Color& a, const Color& b) {
    return toColor(toVec4(a) * toVec4(b));
}

/// The amount of light that a colour stands for. Like the shaders, it takes the display's curve for
/// a square, which is near enough and cheap to undo.
inline Vec3 toLight(const Color& color) {
    return toVec4(color * color);
}

}  // namespace engine
