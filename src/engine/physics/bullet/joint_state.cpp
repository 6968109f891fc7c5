/*
 * Turns an authored joint into a six-axis Bullet constraint, built when a step first needs it.
 * build() takes the pose of that moment as the joint's rest pose and stores both frames relative
 * to the objects' origins; beginStep() shifts them to the centres of mass before each step.
 * release() drops the constraint, so a later beginStep() builds it anew from the pose found then.
 */
#include "engine/physics/bullet/joint_state.h"

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/convert.h"

namespace engine {
namespace {

/// `unit` turns the authored numbers into Bullet's.
void allow(btGeneric6DofSpring2Constraint& constraint, int axis, const Freedom& freedom,
           float unit) {
    // A negative unit swaps the two ends, hence the min and max below: -30 and 45 degrees become
    // 0.52 and -0.79 radians, which unsorted would free the axis.
    const Vec2 limits = freedom.limits * unit;
    // Bullet reads a lower limit above the upper one as none.
    constraint.setLimit(axis, freedom.free ? 1 : std::min(limits.x, limits.y),
                        freedom.free ? -1 : std::max(limits.x, limits.y));
    if (freedom.spring == 0 && freedom.damper == 0) return;
    constraint.enableSpring(axis, true);
    constraint.setStiffness(axis, freedom.spring);
    constraint.setDamping(axis, freedom.damper);
    constraint.setEquilibriumPoint(axis, freedom.target * unit);
}

btTransform fromCenterOfMass(const btTransform& frame, const BodyState* body) {
    return body ? btTransform(frame.getBasis(), frame.getOrigin() - body->centerOfMass()) : frame;
}

}  // namespace

bool JointState::beginStep() {
    if (!constraint_) build();
    // build() leaves no constraint when it finds no body, so the next step tries again.
    if (!constraint_ || !body_ || !body_->running()) return false;
    if (!toWorld_ && (!connected_ || !connected_->running())) return false;
    constraint_->setFrames(fromCenterOfMass(connectedFrame_, connectedBody()),
                           fromCenterOfMass(frame_, body()));
    return true;
}

void JointState::release() {
    if (body_) body_->wake();
    if (connected_) connected_->wake();
    constraint_.reset();
}

void JointState::wakeIfTiedTo(const RigidBody& other) const {
    if (body_ && connected_.get() == &other) body_->wake();
}

BodyState* JointState::body() const {
    return &body_->state();
}

BodyState* JointState::connectedBody() const {
    return toWorld_ ? nullptr : &connected_->state();
}

void JointState::build() {
    const Object& object = owner_.object();
    body_ = object.find<RigidBody>();
    if (!body_) return;
    connected_ = owner_.connectedBody;
    // Settled once here, so that a connected body lost later makes beginStep() return false
    // instead of tying the joint to the world.
    toWorld_ = !connected_;

    const JointLayout layout = owner_.layout();
    frame_ = toBullet(owner_.anchor * object.scale(), layout.axes);
    // In world space for now; with a connected body it is re-expressed from that body's object
    // below.
    connectedFrame_ = toBullet(object.position(), object.rotation()) * frame_;
    if (connected_) {
        const Object& other = connected_->object();
        connectedFrame_ =
            toBullet(other.position(), other.rotation()).inverseTimes(connectedFrame_);
    }

    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(
        toWorld_ ? btTypedConstraint::getFixedBody() : connectedBody()->body, body()->body,
        connectedFrame_, frame_);
    for (int axis = 0; axis < 3; ++axis) {
        allow(*constraint_, axis, layout.slide[axis], 1);
        allow(*constraint_, 3 + axis, layout.turn[axis], -glm::radians(1.0f));  // counts clockwise
    }
}

}  // namespace engine
