// The physics step of Motorcycle_Controller. Every level is built around these numbers. Forces are
// newtons along the world's axes, and those on the hips along the hips' own.

#include "engine/physics/collider.h"
#include "game/riding/bike/motorcycle_controller.h"

namespace game {
namespace {

/// Negative rolls the wheel forward.
void driveWheel(RigidBody& wheel, float torque) {
    wheel.addTorque({0, 0, torque * kTickSeconds}, ForceMode::Impulse);
}

/// The hip forces grow in whole steps with the solver's iterations.
float iterationsOver(int divisor) {
    const int quotient = physics().solverIterations() / divisor;
    return float(quotient);
}

}  // namespace

void Motorcycle_Controller::onPhysicsStep() {
    if (!isControllable) {
        senseGround();  // a salute watches a fallen rider's wheels too
        return dirt->stop();
    }
    if (rearWheel->isSleeping()) {
        rearWheel->wake();
    } else if (frontWheel->isSleeping()) {
        frontWheel->wake();
    }

    if (!onGround) limitAirSpeed();
    applyThrottle();
    applyBrake();
    if (left) {
        leanBack();
    } else if (right) {
        leanForward();
    }
    senseGround();
}

void Motorcycle_Controller::senseGround() {
    const std::optional<RayHit> hit = probeBelow(*rearWheel, 0.2f);
    onGround = hit && hit->object->tag() == "Ground";
    inAir = !hit;
}

void Motorcycle_Controller::limitAirSpeed() {
    if (body->velocity().x > 18.5f) addVelocity({-0.5f, 0, 0});
    if (body->velocity().y < -10) addVelocity({0, 0.25f, 0});
}

void Motorcycle_Controller::applyThrottle() {
    if (!accelerate) {
        dirt->stop();
        hips->addRelativeForce({0, 50, -10 * iterationsOver(6)});
        return;
    }
    rearWheel->lockRotation = false;
    if (onGround) {
        body->addForce({230, 0, 0});
        driveWheel(*rearWheel, -120);
        if (!dirt->isPlaying()) dirt->play();
        dirt->object().setPosition(rearWheel->object().position() + Vec3(-0.3f, 0, 0.2f));
        return;
    }
    body->addForce({10, -100, 0});
    dirt->stop();
    driveWheel(*rearWheel, right ? -360 : -124.99999f);
    driveWheel(*frontWheel, right ? -333.3333f : -66.66666f);
    if (!right && !stuntmode) hips->addRelativeForce({0, 80, 10 * iterationsOver(6)});
}

void Motorcycle_Controller::applyBrake() {
    if (!brake) {
        frontWheel->lockRotation = rearWheel->lockRotation = false;
        frontWheel->kinematic = false;
        return;
    }
    const float forward = body->velocity().x;
    if (forward >= 0 && forward <= 3) return;
    // Rolling back, it is brought to a stop, not sent forward: from a creep of a few centimetres a
    // second, a whole 0.4 m/s would set a bike that stands braking rolling off.
    addVelocity({forward > 0 ? -0.4f : std::min(0.4f, -forward), 0, 0});
    frontWheel->lockRotation = rearWheel->lockRotation = true;
}

void Motorcycle_Controller::leanBack() {
    hips->addRelativeForce({0, 100, -300 * iterationsOver(6)});
    const float forward = body->velocity().x;
    const bool slow = forward < 10;
    if (accelerate && inAir) {
        body->addForce({slow ? 50 : -100, 100, 0});
        body->setAngularVelocity({0, 0, slow ? 3 : ongroundRotationSpeed});
    } else if (accelerate) {
        body->addForce(slow ? Vec3(300, 0, 0) : Vec3(-200, 100, 0));
        body->setAngularVelocity({0, 0, ongroundRotationSpeed});
    } else if (inAir) {
        body->addForce({10, 100, 0});
        body->setAngularVelocity({0, 0, 2});
    } else if (forward < -0.1f) {
        // It slows a bike that rolls back, and at most stops it: on a slope the whole push
        // overshoots the stop, and a bike held so would climb for as long as the lean is held.
        const float toStop = body->mass * -forward / kTickSeconds;
        body->addForce(Vec3(2300, -500, 0) * std::min(1.0f, toStop / 2300));
    }
}

void Motorcycle_Controller::leanForward() {
    if (!stuntmode) {
        const float push = 15 * float(physics().solverIterations()) / 1.5f;
        hips->addRelativeForce({0, 280 * iterationsOver(10), push});
    }
    if (accelerate) {
        const bool noseHigh = body->object().rotation().z > 0.3f;  // from 35 to 180 degrees
        body->setAngularVelocity({0, 0, noseHigh ? righttiltvalue : -1});
        body->addForce({noseHigh ? 10 : 50, 0, 0});
    } else if (!inAir && probeBelow(*frontWheel, 2) && body->velocity().x > 0) {
        // It slows a bike that rolls on, and at most stops it: at a standstill the whole push
        // would set it rolling backwards for as long as the lean is held.
        const float toStop = body->mass * body->velocity().x / kTickSeconds;
        body->addForce(Vec3(-800, 100, 0) * std::min(1.0f, toStop / 800));
    }
}

void Motorcycle_Controller::addVelocity(const Vec3& change) {
    body->setVelocity(body->velocity() + change);
}

std::optional<RayHit> Motorcycle_Controller::probeBelow(const RigidBody& wheel, float gap) const {
    const float radius = wheel.object().get<Collider>().bounds().size().y / 2;
    return physics().raycast({wheel.object().position(), -body->object().up()}, radius + gap);
}

}  // namespace game
