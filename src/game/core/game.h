#pragma once

// What the header of any component of the game starts from.
#include "engine/world/behaviour.h"

namespace game {

using namespace engine;

}  // namespace game
