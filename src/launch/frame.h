#pragma once

#include "engine/base/math.h"

namespace launch {

/// The screens of both games are laid out for pictures from 4:3 to 20:9, width to height. Their
/// sizes follow the picture's width alone, so on a picture wider than that the screens' pieces
/// crowd each other and their parked ones come into sight, and on a narrower one they shrink.
inline constexpr float kNarrowestShape = 4.0f / 3;
inline constexpr float kWidestShape = 20.0f / 9;

/// The game's picture in a window of that size in pixels: the whole window when it has one of those
/// shapes, or else the largest picture of the nearest shape within it, shown between black bars.
glm::ivec2 framedPicture(glm::ivec2 window);

}  // namespace launch
