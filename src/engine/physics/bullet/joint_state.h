#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/joint.h"

namespace engine {

class BodyState;

/// A running joint as the simulation sees it.
class JointState {
public:
    explicit JointState(Joint& owner) : owner_(owner) {}

    /// Readies the constraint for a step. False while a body is missing or switched off.
    bool beginStep();
    /// Wakes the bodies and forgets the pose, as the joint lets go.
    void release();
    /// For a body that is about to go: what hung from it must not sleep on in mid-air.
    void wakeIfTiedTo(const RigidBody& other) const;

    btTypedConstraint& constraint() { return *constraint_; }
    BodyState* body() const;
    /// Null for the world.
    BodyState* connectedBody() const;

private:
    void build();

    Joint& owner_;
    Ref<RigidBody> body_;
    Ref<RigidBody> connected_;
    bool toWorld_ = false;
    // The joint's frame, seen from either body's object.
    btTransform frame_;
    btTransform connectedFrame_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace engine
