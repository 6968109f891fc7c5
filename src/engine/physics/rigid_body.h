#pragma once

#include "engine/world/behaviour.h"

namespace engine {

class BodyState;

enum class ForceMode {
    Force,    // newtons, throughout the next physics step
    Impulse,  // newton seconds, at its start
};

/// A choice of the world's axes, written as letters: "z", "xy".
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;
};
void read(const Node& node, Axes& axes);

/// Lets an object be moved by forces, with the colliders on it and below it as its shape. A body
/// further down takes the colliders below itself and moves on its own.
///
/// Setting the object's pose teleports a dynamic body. A kinematic body goes where its object is
/// put, at the velocity that this takes, and so carries what stands on it.
/// The fields may be changed at any time.
class RigidBody final : public Component {
public:
    float mass = 1;             // kg
    float drag = 0;             // share of the velocity lost per second
    float angularDrag = 0.05f;  // likewise
    float spinFriction = 0;     // rad/s lost per second at any rate: brings a wheel to a full stop
    /// In the object's space; by default the middle of the colliders.
    std::optional<Vec3> centerOfMass;
    /// kg m² about the object's axes; by default that of evenly filled colliders.
    std::optional<Vec3> inertia;
    bool kinematic = false;
    bool useGravity = true;
    Axes freezePosition;
    Axes freezeRotation;
    /// Stops all turning, whatever freezeRotation says.
    bool lockRotation = false;
    float maxAngularVelocity = 50;  // rad/s

    RigidBody();
    ~RigidBody() override;

    /// Of the centre of mass, in m/s.
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    /// About the world's axes, in rad/s.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& velocity);
    Vec3 velocityAt(const Vec3& point) const;

    // These take effect in the next physics step, and wake the body.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Along the object's own axes.
    void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAt(const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius`. The push seems to come from
    /// `upward` metres below the centre, which lifts the body.
    void addExplosionForce(float force, const Vec3& center, float radius, float upward = 0,
                           ForceMode mode = ForceMode::Force);

    /// For a mover that stops its kinematic body at once: the object goes on to where the body has
    /// got to and stays. The body runs a tick ahead of an object that moves along (see
    /// body_state.cpp), so a mover that merely stopped would leave the picture that far short of
    /// what the body met. Does nothing to a dynamic body.
    void halt();

    /// A body that has lain still for a second is left alone until something disturbs it.
    bool isSleeping() const;
    void wake();

    void removeConstraints() { freezePosition = freezeRotation = {}; }

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;

    /// For the rest of this folder.
    BodyState& state() const { return *state_; }

private:
    std::unique_ptr<BodyState> state_;
};

/// The nearest running body on or above an object, or null.
RigidBody* findBodyAbove(const Object& object);

}  // namespace engine
