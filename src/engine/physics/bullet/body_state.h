#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigid_body.h"

namespace engine {

class ColliderState;

/// What is asked of a body between two steps.
struct Push {
    Vec3 linear{};
    Vec3 angular{};
};

/// A rigid body as the simulation sees it. Bullet's body has no shape and sits at the centre of
/// mass; the colliders follow it.
class BodyState {
public:
    explicit BodyState(RigidBody& owner);

    void adopt(ColliderState& collider);
    void release(ColliderState& collider);

    const std::vector<ColliderState*>& colliders() const { return colliders_; }

    /// Held for the next step. A kinematic body ignores it.
    void push(ForceMode mode, const Push& push);

    /// Takes over the owner's fields, pose and impulses.
    void beginStep();
    /// The two halves of a sub-step, before and after the solver.
    void accelerate(float seconds);
    void advance(float seconds);
    /// Hands the pose to the object. Bodies above this one must have done so already.
    void endStep();

    bool isKinematic() const { return kinematic_; }
    bool isSleeping() const { return restTime_ >= kTimeToSleep; }
    bool isMoving() const { return kinematic_ ? travelling_ : !isSleeping(); }
    void wake() { restTime_ = 0; }
    /// Kinematic: puts the object where the body is and forgets the lead.
    void halt();
    /// Bodies that touch or are joined fall asleep together and wake each other.
    static void shareRest(BodyState* a, BodyState* b);

    btTransform objectPose() const;
    /// In the object's unscaled space.
    const btVector3& centerOfMass() const { return centerOfMass_; }
    Vec3 worldCenterOfMass() const;

    RigidBody& owner;
    btRigidBody body;

private:
    static constexpr float kTimeToSleep = 1;

    void weigh();
    void applyConstraints();
    void teleport();
    void followObject();
    void forgetLead();
    btTransform aim() const;
    void aimAtObject();
    btTransform poseFromObject() const;

    std::vector<ColliderState*> colliders_;
    Push force_;
    Push impulse_;
    btVector3 centerOfMass_{0, 0, 0};
    btVector3 inertia_{1, 1, 1};
    float weighedMass_ = 0;  // the mass that the two above were worked out for; 0 when out of date
    float restTime_ = 0;
    uint32_t poseVersion_ = 0;  // of the object when it last agreed with the body; 0 before that
    bool kinematic_ = false;
    bool travelling_ = false;  // kinematic, and on its way to its object's pose
    // Kinematic: where its object was put for the last step, and how far ahead of it the body
    // runs, so that what it carries is where the mover puts it next, not a tick behind.
    btTransform aimedPose_ = btTransform::getIdentity();
    btVector3 lead_{0, 0, 0};    // m
    bool wasDisplaced_ = false;  // the object was moved for the last step as well
    bool weightless_ = false;
};

}  // namespace engine
