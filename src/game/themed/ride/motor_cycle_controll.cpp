/*
 * Turns touches into the motion of the player's bike. While the bike can be controlled,
 * readTouches sets the control flags each frame, and the physics step spends them through the
 * rules of MotorCycle: wake, lean, drive, roll or brake, then test the ground for the next step.
 * Without control the step ends early and leaves the bike to the physics. The engine sounds come
 * from GameManager::_manager, which must be set while the bike runs.
 */
#include "game/themed/ride/motor_cycle_controll.h"

#include "engine/content/templates.h"
#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/ride_state.h"
#include "game/themed/ride/game_manager.h"
#include "game/themed/static_variables.h"

namespace game::themed {
namespace {

constexpr int kFlamesFast = 20;
constexpr int kFlamesSlow = 10;
constexpr float kRollInSpeed = 5;

}  // namespace

ENGINE_COMPONENT(MotorCycleControll);

void MotorCycleControll::describe(Schema& schema) {
    MotorCycle::describe(schema);
    schema.field("_characterPositions", _characterPositions);
    schema.field("_bodyCollider", _bodyCollider);
}

void MotorCycleControll::onStart() {
    findParts();
    input().setMultiTouch(true);
    AutoMaticMove = isControllable = true;
    RiderState::setFallen(false);
    _controllerTexture = named<ControllerTextures>("Controls");
    SetSmokeParticleEffects();
    _bodyCollider->setEnabled(false);
    // GameStart clears AutoMaticMove and stops the body, so it must come after both the assignment
    // above and findParts.
    if (StaticVariables::checkPointCrossed) GameManager::_manager->GameStart();
    _bikeAudio = body->object().get<SoundSource>();
}

void MotorCycleControll::SetSmokeParticleEffects() {
    for (const Object* marker : allTagged("SmokePos")) {
        const Object& exhaust =
            instantiate(_smokeParticeParent, {marker->position(), kNoRotation, &body->object()});
        _fire.emplace_back(exhaust.child("fire").get<Particles>())->maxParticles = kFlamesFast;
    }
}

void MotorCycleControll::onFrame() {
    readVelocity();
    if (isControllable) readTouches();
    _bikeAudio->volume = timeScale() > 0 ? 1 : 0;  // a pause leaves only the music
}

void MotorCycleControll::readTouches() {
    // Cleared and gathered anew each frame, so a lifted finger lets go, and two fingers can hold
    // throttle and lean together.
    accelerate = brake = left = right = false;
    for (const Touch& touch : input().touches()) {
        if (!touch.held()) continue;
        const auto hit = physics().raycast(mainCamera().screenRay(touch.position));
        if (!hit) continue;
        const std::string& area = hit->object->name();
        accelerate |= area == "forward_control";
        brake |= area == "back_control";
        left |= area == "left_control";
        right |= area == "right_control";
    }
}

void MotorCycleControll::onPhysicsStep() {
    showSpeed();
    if (!isControllable) {
        // A bike that crossed the finish on the brake must still roll on to the last trigger.
        lockWheels(false);
        return;
    }
    wakeWheels();
    lean(onGround ? Lean{1, {10, 100}} : Lean{0.5f, {10, 200}});
    // The touches are read afresh after every step, so the brake must become throttle before this.
    if (canNotStop && brake && onGround && vx() <= kCruisingSpeed) {
        accelerate = true;
        brake = false;
    }
    if (accelerate) drive(400);
    if (AutoMaticMove) {
        rollIn();
    } else if (!accelerate) {
        rollFreely();
    }
    // Reared up at rest the ground test finds nothing, yet the back wheel stands on the ground.
    if (brake && (onGround || standsStill())) {
        brakeToRest();
    } else {
        // skid also locks the wheels when rollIn or rollFreely uses it; this frees them within the
        // same step, so only braking keeps them locked through it.
        releaseWheels();
    }
    testGround();
}

void MotorCycleControll::showSpeed() {
    for (const Ref<Particles>& fire : _fire) {
        fire->maxParticles = isFast() ? kFlamesFast : kFlamesSlow;
    }
    const GameManager& manager = *GameManager::_manager;
    const Sound& clip = isFast() ? manager._bikeFast : manager._bikeIdle;
    // Playing in every step would keep restarting the clip, so it starts only on a change, and not
    // during the roll-in.
    if (AutoMaticMove || _bikeAudio->clip == clip) return;
    _bikeAudio->clip = clip;
    _bikeAudio->play();
}

void MotorCycleControll::rollIn() {
    // A bike at 5.2 m/s drops to 4.8, one rolling back at 1 m/s is thrown forwards to 4, and
    // speeds from 0 to 5 are left alone.
    if (vx() > kRollInSpeed) {
        skid(-kBraking);
    } else if (vx() < 0) {
        skid(kRollInSpeed);
    }
}

void MotorCycleControll::onDestroy() {
    RiderState::setFallen(false);
}

void MotorCycleControll::Dead() {
    RiderState::setFallen(true);
    _bodyCollider->setEnabled(true);
    _character->setActive(false);
    const auto blast = [&](RigidBody& part, float impulse) {
        part.addExplosionForce(impulse, body->object().position(), 500, 1, ForceMode::Impulse);
    };
    for (const Ref<Object>& wheel : {rearWheel, frontWheel}) {
        // The joint goes before the blast, or it would hold the wheel to the bike.
        wheel->get<Joint>().destroy();
        blast(wheel->get<RigidBody>(), 100);
    }
    blast(*body, 1000);
}

}  // namespace game::themed
