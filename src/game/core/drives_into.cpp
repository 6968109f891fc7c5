/*
 * Decides from the speed of the body above an object whether a contact is one that it drives into.
 */
#include "game/core/drives_into.h"

#include "engine/physics/rigid_body.h"

namespace game {

using namespace engine;

bool drivesInto(const Object& self, const Contact& contact, float mostUpward) {
    const RigidBody* body = findBodyAbove(self);
    if (!body) return false;
    if (glm::length(contact.normal) == 0) {  // a trigger's
        constexpr float kStill = 0.01f;      // m/s, and rad/s
        return glm::length(body->velocity()) > kStill ||
               glm::length(body->angularVelocity()) > kStill;
    }
    const Vec3 into = -contact.normal;
    // With 0.7, a push at 0.8 upward is refused and a level one, at 0, goes on to the speed test.
    if (into.y > mostUpward) return false;
    constexpr float kDriving = 0.3f;  // m/s
    return glm::dot(body->velocityAt(contact.point), into) > kDriving;
}

}  // namespace game
