#pragma once

#include "engine/base/math.h"

namespace engine {

class Object;

/// One side's view of two colliders that touch.
struct Contact {
    Object& other;      // holds the other collider: its name and tag say what was touched
    Object& otherBody;  // holds that collider's rigid body; the same as `other` when it has none
    // These are zero for triggers and for contacts that end.
    Vec3 point{};
    Vec3 normal{};          // points away from the other collider
    float impactSpeed = 0;  // m/s along the normal, just before they met
};

}  // namespace engine
