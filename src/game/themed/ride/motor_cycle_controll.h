#pragma once

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/themed/ride/controller_textures.h"
#include "game/themed/ride/motor_cycle.h"

namespace game::themed {

/// The player's bike in Pellwyn Ride, driven by touches on four areas in front of the camera.
class MotorCycleControll : public MotorCycle {
public:
    bool isControllable = true;
    bool canNotStop = false;     // the brake gives way to the throttle at cruising speed
    bool AutoMaticMove = false;  // rolling in, before the start trigger

    std::vector<Ref<Object>> _characterPositions;  // a seat for each rider
    Ref<Object> _character;
    Ref<Collider> _bodyCollider;  // only the wreck has one
    Ref<ControllerTextures> _controllerTexture;

    /// Above cruising speed: the engine howls and the camera backs away.
    bool isFast() const { return bikeVelocity > kCruisingSpeed; }
    /// Blows the bike apart.
    void Dead();

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onDestroy() override;

private:
    static constexpr float kCruisingSpeed = 10;
    static constexpr const char* _smokeParticeParent = "PellwynRideParticle/SmokeEffectParent";

    void SetSmokeParticleEffects();
    void readTouches();
    void showSpeed();
    void rollIn();

    std::vector<Ref<Particles>> _fire;
    Ref<SoundSource> _bikeAudio;
};

}  // namespace game::themed
