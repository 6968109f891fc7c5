#pragma once

#include <optional>
#include <string>

#include "engine/base/rect.h"

namespace drive {

engine::Rect screenRect();

/// Where a player would press an object: the middle of its picture or, if it has none, the place
/// where the camera shows it. Nothing when it is inactive or that point is off screen.
std::optional<engine::Vec2> pressPoint(const std::string& name);

/// Whether any of an object's picture or text can be seen.
bool isVisible(const std::string& name);

}  // namespace drive
