/*
 * Casts a ray down from the wheel's centre in each physics step and turns the distance to the
 * ground into a spring force on the body above. Without a body or ground the step changes nothing.
 */
#include "engine/physics/wheel_collider.h"

#include <numbers>

#include "engine/physics/rigid_body.h"

namespace engine {

ENGINE_COMPONENT(WheelCollider);

std::optional<RayHit> WheelCollider::groundHit() const {
    return physics().raycast({object().toWorld(center), -object().up()},
                             suspensionDistance + radius);
}

void WheelCollider::describe(Schema& schema) {
    schema.field("radius", radius);
    schema.field("center", center);
    schema.field("suspensionDistance", suspensionDistance);
    schema.field("spring", spring);
    schema.field("damper", damper);
    schema.field("steerAngle", steerAngle);
}

void WheelCollider::onPhysicsStep() {
    RigidBody* body = findBodyAbove(object());
    const std::optional<RayHit> ground = groundHit();
    if (!body || !ground) return;
    const Vec3 velocity = body->velocityAt(ground->point);
    // With the default sizes the ray is 0.8 m long, so ground at 0.7 m presses the spring by 0.1 m
    // and lifts with 600 N at rest.
    const float pressed = suspensionDistance + radius - ground->distance;
    const float lift = spring * pressed - damper * glm::dot(velocity, object().up());
    // The damper may outweigh the spring while the body rises, but the wheel must not pull it
    // down.
    body->addForceAt(object().up() * std::max(lift, 0.0f), ground->point);
    rpm_ = glm::dot(velocity, object().right()) / (2 * std::numbers::pi_v<float> * radius) * 60;
}

}  // namespace engine
