/*
 * Joins joint components to the physics simulation, which gets a joint's state on enabling and
 * loses it on disabling. Each kind states its freedoms through layout(): a hinge derives them from
 * its few fields, a configurable joint hands over those it stores.
 */
#include "engine/physics/joint.h"

#include "engine/physics/bullet/simulation.h"

namespace engine {

ENGINE_COMPONENT(HingeJoint);
ENGINE_COMPONENT(ConfigurableJoint);

void Freedom::describe(Schema& schema) {
    schema.field("limits", limits);
    schema.field("free", free);
    schema.field("spring", spring);
    schema.field("damper", damper);
    schema.field("target", target);
}

Joint::Joint() : state_(std::make_unique<JointState>(*this)) {}

Joint::~Joint() = default;

void Joint::describe(Schema& schema) {
    schema.field("connectedBody", connectedBody);
    schema.field("anchor", anchor);
}

void Joint::onEnable() {
    physics().simulation().add(*state_);
}

void Joint::onDisable() {
    physics().simulation().remove(*state_);
}

JointLayout HingeJoint::layout() const {
    const Vec3 along = glm::normalize(axis);
    // An axis within about 26 degrees of vertical lies too close to kUp to fix the roll about it,
    // so kRight takes over.
    JointLayout layout{.axes = lookRotation(along, std::abs(along.y) < 0.9f ? kUp : kRight)};
    // Only this turn is opened; all else keeps the locked default. Without limits the turn is free
    // and (0, 0) merely fills the field.
    layout.turn[2] = {limits.value_or(Vec2(0)), !limits, spring, damper};
    return layout;
}

void HingeJoint::describe(Schema& schema) {
    Joint::describe(schema);
    schema.field("axis", axis);
    schema.field("limits", limits);
    schema.field("spring", spring);
    schema.field("damper", damper);
}

void ConfigurableJoint::describe(Schema& schema) {
    Joint::describe(schema);
    schema.field("axes", motion.axes);
    schema.field("slideX", motion.slide[0]);
    schema.field("slideY", motion.slide[1]);
    schema.field("slideZ", motion.slide[2]);
    schema.field("turnX", motion.turn[0]);
    schema.field("turnY", motion.turn[1]);
    schema.field("turnZ", motion.turn[2]);
}

}  // namespace engine
