#pragma once

#include "engine/physics/rigid_body.h"
#include "game/core/game.h"

namespace game::themed {

/// The parts and the rules that Pellwyn Ride's bike shares with its test bike. It sits on the root
/// of a bike, above "body", "front wheel" and "rear wheel". The rules that change a speed do so by
/// a fixed amount in each physics step.
class MotorCycle : public Component {
public:
    /// There was ground under the rear wheel at the end of the last physics step.
    static inline bool onGround = false;

    Ref<RigidBody> body;
    Ref<Object> frontWheel;
    Ref<Object> rearWheel;
    float speed = 160;       // rad/s, the most for the rear wheel
    int frontTireSpeed = 0;  // likewise for the front wheel
    float bikeVelocity = 0;  // m/s of the rear wheel along x

    void describe(Schema& schema) override;

protected:
    static constexpr float kBraking = 0.4f;  // m/s a step

    /// What a lean control does, for leaning back; leaning forward is its opposite.
    struct Lean {
        float spin;  // rad/s
        Vec2 force;  // N along the body's axes
    };

    void findParts();
    void readVelocity() { bikeVelocity = rearWheel->get<RigidBody>().velocity().x; }
    float vx() const { return body->velocity().x; }
    /// Slower than walking with a wheel on the ground. A bike reared up on its back wheel or
    /// tipped onto its front one counts too, which the ground test along its own down axis misses.
    bool standsStill() const;

    void wakeWheels();
    void lean(const Lean& lean);
    /// `airDownforce` is in newtons.
    void drive(float airDownforce);
    void rollFreely();
    void brakeToRest();
    /// Changes the speed along x at once, and locks the wheels.
    void skid(float change);
    void lockWheels(bool locked);
    void releaseWheels();
    void testGround();

    bool onWheels_ = false;  // ground straight below a wheel at the end of the last step

    bool accelerate = false;
    bool brake = false;
    bool left = false;
    bool right = false;
};

}  // namespace game::themed
