#pragma once

#include "engine/world/object.h"

namespace engine {

/// The object of a black sheet over everything, the interface included. It is made clear at the
/// first call, is opaque at alpha 1, and goes with its scene: fadeTo(fadeLayer(), {.alpha = 1}).
Object& fadeLayer();

}  // namespace engine
