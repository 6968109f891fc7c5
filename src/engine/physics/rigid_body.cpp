/*
 * Passes what game code asks of a body on to its BodyState, which holds the Bullet body and is
 * known to the simulation between onEnable() and onDisable(). Velocities are read from and written
 * to the Bullet body at once. Forces and torques go through push() with their mode. A push away
 * from the centre of mass is split into a linear and an angular part first.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/simulation.h"

namespace engine {

ENGINE_COMPONENT(RigidBody);

void read(const Node& node, Axes& axes) {
    // The order of the letters does not matter and repeats are harmless: "zx" sets x and z. An
    // empty text sets no axis.
    const std::string& letters = node.asText();
    if (letters.find_first_not_of("xyz") != std::string::npos) node.fail("expected axes, like xy");
    const auto has = [&](char axis) { return letters.find(axis) != std::string::npos; };
    axes = {has('x'), has('y'), has('z')};
}

RigidBody* findBodyAbove(const Object& object) {
    for (const Object* link = &object; link; link = link->parent()) {
        RigidBody* body = link->find<RigidBody>();
        // A body that is not running is passed over and the search goes on upwards.
        if (body && body->running()) return body;
    }
    return nullptr;
}

RigidBody::RigidBody() : state_(std::make_unique<BodyState>(*this)) {}

RigidBody::~RigidBody() = default;

Vec3 RigidBody::velocity() const {
    return fromBullet(state_->body.getLinearVelocity());
}

void RigidBody::setVelocity(const Vec3& velocity) {
    state_->body.setLinearVelocity(toBullet(velocity));
    // Bullet does not rouse a sleeping body when its velocity changes.
    wake();
}

Vec3 RigidBody::angularVelocity() const {
    return fromBullet(state_->body.getAngularVelocity());
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
    state_->body.setAngularVelocity(toBullet(velocity));
    wake();
}

Vec3 RigidBody::velocityAt(const Vec3& point) const {
    // Turning at 2 rad/s about y, a point 3 m along x from the centre of mass gains (0, 0, -6)
    // m/s.
    return velocity() + glm::cross(angularVelocity(), point - state_->worldCenterOfMass());
}

void RigidBody::addForce(const Vec3& force, ForceMode mode) {
    state_->push(mode, {.linear = force});
}

void RigidBody::addRelativeForce(const Vec3& force, ForceMode mode) {
    addForce(object().rotation() * force, mode);
}

void RigidBody::addForceAt(const Vec3& force, const Vec3& point, ForceMode mode) {
    state_->push(mode, {force, glm::cross(point - state_->worldCenterOfMass(), force)});
}

void RigidBody::addTorque(const Vec3& torque, ForceMode mode) {
    state_->push(mode, {.angular = torque});
}

void RigidBody::addExplosionForce(float force, const Vec3& center, float radius, float upward,
                                  ForceMode mode) {
    const Vec3 offset = object().position() - center;
    const float share = 1 - glm::length(offset) / radius;
    // Written as a negation so that the NaN of a zero radius at the very centre is turned away
    // too.
    if (!(share > 0)) return;
    const Vec3 away = offset + kUp * upward;
    // `upward` changes the direction and not the strength. A zero vector cannot be normalised, so
    // that case pushes straight up.
    addForce((away == Vec3(0) ? kUp : glm::normalize(away)) * force * share, mode);
}

void RigidBody::halt() {
    state_->halt();
}

bool RigidBody::isSleeping() const {
    return state_->isSleeping();
}

void RigidBody::wake() {
    state_->wake();
}

void RigidBody::describe(Schema& schema) {
    schema.field("mass", mass);
    schema.field("drag", drag);
    schema.field("angularDrag", angularDrag);
    schema.field("spinFriction", spinFriction);
    schema.field("centerOfMass", centerOfMass);
    schema.field("inertia", inertia);
    schema.field("kinematic", kinematic);
    schema.field("useGravity", useGravity);
    schema.field("freezePosition", freezePosition);
    schema.field("freezeRotation", freezeRotation);
    schema.field("lockRotation", lockRotation);
    schema.field("maxAngularVelocity", maxAngularVelocity);
}

void RigidBody::onEnable() {
    physics().simulation().add(*state_);
}

void RigidBody::onDisable() {
    physics().simulation().remove(*state_);
}

}  // namespace engine
