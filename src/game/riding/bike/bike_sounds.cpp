/*
 * Mixes the engine's sound from two recordings each frame, following a rev value that eases
 * towards what throttle, speed and airtime ask for. The skid is worked out afresh from the rear
 * wheel's lock and the bike's speed. Apart from this, collisions set off a thud and dust that grow
 * with the impact.
 */
#include "game/riding/bike/bike_sounds.h"

#include "engine/audio/audio.h"

namespace game {
namespace {

constexpr int kGears = 3;
constexpr float kHighOverIdle = 3;  // firing rate of the one recording over the other's
constexpr float kSoftLanding = 3;   // m/s
constexpr float kHardLanding = 10;

}  // namespace

ENGINE_COMPONENT(BikeSounds);
ENGINE_COMPONENT(Touchdown);

void BikeSounds::describe(Schema& schema) {
    schema.field("bike", bike);
    schema.field("idle", idle);
    schema.field("high", high);
    schema.field("skid", skid);
    schema.field("crash", crash);
}

void BikeSounds::onLateFrame() {
    const bool crashed = riderHasCrashed();
    // The exchange runs only once a crash is seen, so the sound plays a single time.
    if (crashed && !std::exchange(crashHeard_, true))
        audio().playAtPoint(crash, object().position());

    // By the tick, not by game time: the engine must fade while the game is paused.
    const bool running = !crashed && timeScale() > 0;
    // An idling engine aims for 0.6 and one flat out for 1. revs_ still holds the last frame's
    // value here.
    loudness_ = blend(loudness_, running ? 0.6f + 0.4f * revs_ : 0.0f, 6 * kTickSeconds);
    revs_ = blend(revs_, crashed ? 0 : wantedRevs(), 7 * kTickSeconds);

    const float firingRate = blend(1.0f, 4.2f, revs_);
    // Up to 0.1 only the low recording sounds, from 0.45 only the high one. The square roots keep
    // the summed power even: halfway, at 0.275, each plays at about 0.71 of the loudness.
    const float share = glm::smoothstep(0.1f, 0.45f, revs_);
    idle->pitch = firingRate;
    idle->volume = loudness_ * std::sqrt(1 - share);
    // At full revs the rate is 4.2, which plays this recording at only 1.4 times its own pitch.
    high->pitch = firingRate / kHighOverIdle;
    high->volume = loudness_ * std::sqrt(share);

    const bool skidding = running && bike->rearWheel->lockRotation && !bike->inAir;
    skid->volume = skidding ? std::min(glm::length(bike->body->velocity()) / 8, 1.0f) : 0;
}

float BikeSounds::wantedRevs() const {
    // The cap stays below 1 because at exactly 1 the fmod below would wrap to 0, and the revs
    // would drop at top speed as if a gear had changed. At half pace on the ground, the throttle
    // gives 0.3 + 0.125 + 0.175 = 0.6.
    const float pace = std::min(glm::length(bike->body->velocity()) / bike->topSpeed(), 0.999f);
    if (!bike->accelerate || !Motorcycle_Controller::isControllable) return 0.35f * pace;
    if (bike->inAir) return 1;
    const float throughGear = std::fmod(pace * kGears, 1.0f);
    return 0.3f + 0.25f * pace + 0.35f * throughGear;
}

void Touchdown::describe(Schema& schema) {
    schema.field("thud", thud);
    schema.field("dust", dust);
}

void Touchdown::onCollisionEnter(const Contact& contact) {
    if (contact.impactSpeed < kSoftLanding) return;
    // An impact at 5 m/s gives half the volume and 5 particles; from 10 m/s on, both are at their
    // full value.
    const float force = std::min(contact.impactSpeed / kHardLanding, 1.0f);
    audio().playAtPoint(thud, contact.point, force);
    dust->object().setPosition(contact.point);
    dust->emit(int(10 * force));
}

}  // namespace game
