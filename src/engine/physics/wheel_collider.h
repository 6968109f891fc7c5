#pragma once

#include "engine/physics/physics.h"
#include "engine/world/behaviour.h"

namespace engine {

/// A wheel that is only a ray: it feels for the ground below its object, holds up the rigid body
/// above it with a spring and rolls freely along the object's x axis.
class WheelCollider : public Component {
public:
    Vec3 center{};  // of the wheel with the spring pressed home, in the object's space
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float spring = 6000;   // N/m
    float damper = 400;    // N s/m
    float steerAngle = 0;  // degrees

    /// Turns a minute; in the air it keeps the last value.
    float rpm() const { return rpm_; }
    /// What the wheel stands on now.
    std::optional<RayHit> groundHit() const;

    void describe(Schema& schema) override;
    void onPhysicsStep() override;

private:
    float rpm_ = 0;
};

}  // namespace engine
