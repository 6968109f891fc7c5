#pragma once

#include "engine/gui/screen_picture.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "game/core/ride_state.h"

namespace game {

/// The ridden bike: reads the four controls, drives, scores flips and throws off a crashed rider.
/// The forces are in bike_forces.cpp.
class Motorcycle_Controller : public Component, public Motorcycle_ControllerState {
public:
    bool stuntmode = false;  // no hip forces from the forward lean and the throttle in the air
    bool is2D = false;       // a crashed bike stays in the plane of the track
    Ref<RigidBody> body;
    Ref<RigidBody> frontFork;
    Ref<RigidBody> frontWheel;
    Ref<RigidBody> rearFork;
    Ref<RigidBody> rearWheel;
    // The wheels' spin limits, rad/s, which the bike's template gives. The rear wheel's sets the
    // top speed.
    float speed = 0;
    int frontTireSpeed = 0;
    Ref<RigidBody> hips;
    Ref<Object> leftHand;
    Ref<Object> rightHand;
    Ref<Object> leftFoot;
    Ref<Object> rightFoot;
    Ref<Particles> dirt;
    float ongroundRotationSpeed = 1.1f;  // rad/s, leaning back
    float righttiltvalue = -4.5f;        // rad/s, leaning forward with the nose high

    // The controls held in this frame.
    bool accelerate = false;
    bool brake = false;
    bool left = false;   // lean back
    bool right = false;  // lean forward
    bool inAir = false;  // there is nothing at all under the rear wheel

    /// On the level, flat out: the rear wheel's spin limit times its radius, m/s.
    float topSpeed() const;

    void Lookcam();
    void Reloadlevel();

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onDestroy() override;

private:
    void readTouches();
    void scoreFlips();
    void payFlip(int points);
    void fall();
    Routine reloadlevel(float wait);

    /// Reads onGround and inAir from what lies under the rear wheel, after the step's forces.
    void senseGround();
    void limitAirSpeed();
    void applyThrottle();
    void applyBrake();
    void leanBack();
    void leanForward();
    void addVelocity(const Vec3& change);
    /// What lies under a wheel, up to `gap` metres below its tyre.
    std::optional<RayHit> probeBelow(const RigidBody& wheel, float gap) const;

    // Nothing starts these two.
    Routine makeDelay();
    Routine delayToBrake();
    bool isrealsed = false;

    Ref<ScreenPicture> throttleTexture;
    Ref<ScreenPicture> brakeTexture;
    Ref<ScreenPicture> leftTexture;
    Ref<ScreenPicture> rightTexture;
    bool flip = false;  // armed: the bike has been upside down
};

}  // namespace game
