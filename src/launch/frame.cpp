/*
 * Clamps the window's shape to the allowed range and shortens only the side that is too long.
 */
#include "launch/frame.h"

#include <algorithm>
#include <cmath>

namespace launch {

glm::ivec2 framedPicture(glm::ivec2 window) {
    const float shape = float(window.x) / float(window.y);
    const float framed = std::clamp(shape, kNarrowestShape, kWidestShape);
    // A 2000x720 window gets 1600x720.
    if (framed < shape) return {int(std::lround(float(window.y) * framed)), window.y};
    if (framed > shape) return {window.x, int(std::lround(float(window.x) / framed))};
    return window;
}

}  // namespace launch
