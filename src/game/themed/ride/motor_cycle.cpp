#include "game/themed/ride/motor_cycle.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/themed/ride/pitch.h"

namespace game::themed {
namespace {

constexpr float kTopSpeed = 18.5f;
constexpr float kGroundDownforce = 800;            // N
constexpr float kTorque = -249.99998474121094f;    // N m on each wheel
constexpr float kWalkingPace = 2;                  // m/s; below it the bike creeps to rest
constexpr float kRollingLoss = 0.1f;               // m/s a step, in the air too
constexpr float kCreepLoss = 0.5f * kTickSeconds;  // m/s a step: a slope of 3 degrees outdoes it

}  // namespace

void MotorCycle::describe(Schema& schema) {
    schema.field("speed", speed);
    schema.field("frontTireSpeed", frontTireSpeed);
}

void MotorCycle::findParts() {
    frontWheel = object().child("front wheel");
    rearWheel = object().child("rear wheel");
    body = object().child("body").get<RigidBody>();
    frontWheel->get<RigidBody>().maxAngularVelocity = float(frontTireSpeed);
    rearWheel->get<RigidBody>().maxAngularVelocity = speed;
}

void MotorCycle::wakeWheels() {
    if (auto& rear = rearWheel->get<RigidBody>(); rear.isSleeping()) {
        logDebug("Wake rear up");
        rear.wake();
    } else if (auto& front = frontWheel->get<RigidBody>(); front.isSleeping()) {
        logDebug("Wake front up");
        front.wake();
    }
}

bool MotorCycle::standsStill() const {
    return onWheels_ && std::abs(vx()) < kWalkingPace;
}

void MotorCycle::lean(const Lean& lean) {
    const float pitch = pitchOf(body->object());
    const Vec3 axis = body->object().forward();
    // The push acts in the bike's own axes, so at the cap most of it points along the track. On
    // the move that hardly tells; a bike at rest would be driven by it, backwards, for ever.
    Vec3 push = body->object().rotation() * Vec3(lean.force, 0);
    if (standsStill()) push.x = 0;
    const auto turn = [&](float way) {
        if (pitch * way <= kSteepestLean) {
            body->setAngularVelocity(axis * lean.spin * way);
            body->addForce(push * way);
            return;
        }
        // Held past the cap, the control also takes away the spin that turns the bike on that
        // way: what the lean gave it, and what the throttle gives a bike that it pulls from a
        // standstill on its back wheel, would carry it onto its tail. At rest its own weight would
        // go on tipping it a little each step until the rider lay on his back, so there the
        // control turns it back to the cap.
        const float wanted =
            standsStill() ? -std::min(lean.spin, glm::radians(pitch * way - kSteepestLean) * 4) : 0;
        const Vec3 spin = body->angularVelocity();
        const float onwards = glm::dot(spin, axis) * way;
        if (onwards > wanted) body->setAngularVelocity(spin + axis * (wanted - onwards) * way);
    };
    if (right) turn(-1);
    if (left) turn(1);
}

void MotorCycle::drive(float airDownforce) {
    if (vx() > kTopSpeed) body->setVelocity(body->velocity() - kRight * 0.5f);
    body->addRelativeForce({10, onGround ? -kGroundDownforce : -airDownforce, 0});
    for (const Ref<Object>& wheel : {frontWheel, rearWheel}) {
        wheel->get<RigidBody>().addTorque({0, 0, kTickSeconds * kTorque}, ForceMode::Impulse);
    }
}

void MotorCycle::rollFreely() {
    if (vx() > kWalkingPace) {
        body->kinematic = false;
        skid(-kRollingLoss);
    }
    if (vx() < -kWalkingPace) skid(kRollingLoss);
    // Below walking pace on the ground the bike comes to rest, where it would creep on for ever.
    // The wheels stay free, so it still rolls down a slope.
    if (standsStill()) {
        body->setVelocity(body->velocity() - kRight * std::clamp(vx(), -kCreepLoss, kCreepLoss));
    }
}

void MotorCycle::brakeToRest() {
    // Within a step of rest it stops dead: a whole step would set it going the other way, and
    // nothing else would stop the creep that a lean held at rest gives it.
    if (std::abs(vx()) < kBraking) {
        skid(-vx());
    } else {
        skid(vx() > 0 ? -kBraking : kBraking);
    }
}

void MotorCycle::skid(float change) {
    body->setVelocity(body->velocity() + kRight * change);
    lockWheels(true);
}

void MotorCycle::releaseWheels() {
    lockWheels(false);
    frontWheel->get<RigidBody>().kinematic = false;
}

void MotorCycle::lockWheels(bool locked) {
    rearWheel->get<RigidBody>().lockRotation = locked;
    frontWheel->get<RigidBody>().lockRotation = locked;
}

void MotorCycle::testGround() {
    const float reach = rearWheel->get<Collider>().bounds().size().y / 2 + 0.2f;
    onGround = physics().raycast({rearWheel->position(), -body->object().up()}, reach).has_value();
    onWheels_ = false;
    for (const Ref<Object>& wheel : {rearWheel, frontWheel}) {
        onWheels_ = onWheels_ || physics().raycast({wheel->position(), -kUp}, reach).has_value();
    }
}

}  // namespace game::themed
