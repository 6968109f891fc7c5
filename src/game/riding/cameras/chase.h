#pragma once

#include "game/core/game.h"

namespace game {

/// Where a chasing camera wants to be, and how fast (1/s) it gets there.
struct Chase {
    float yaw = 0;  // degrees from the target's own
    float distance = 0;
    float height = 0;
    float heightDamping = 0;
    float rotationDamping = 0;
};

/// Moves the eye `dt` seconds towards its place behind the target, and turns it to the target.
inline void chase(Object& eye, const Object& target, const Chase& wanted, float dt = frameTime()) {
    const float yaw =
        blendAngle(eye.angles().y, target.angles().y + wanted.yaw, wanted.rotationDamping * dt);
    Vec3 position = target.position() - turnAbout(kUp, yaw) * kForward * wanted.distance;
    position.y =
        blend(eye.position().y, target.position().y + wanted.height, wanted.heightDamping * dt);
    eye.setPosition(position);
    eye.lookAt(target.position());
}

}  // namespace game
