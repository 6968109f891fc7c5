#pragma once

#include "engine/content/templates.h"
#include "game/core/game.h"

// What the track pieces have in common.
namespace game {

/// The layer of the bike's bodies.
inline constexpr int kBikeLayer = 8;

inline bool isBike(const Contact& contact) {
    return contact.other.layer() == kBikeLayer;
}
inline bool isRearWheel(const Contact& contact) {
    return contact.other.tag() == "Rearwheel";
}
inline bool isFrontWheel(const Contact& contact) {
    return contact.other.tag() == "Frontwheel";
}
inline bool isPlayer(const Contact& contact) {
    return contact.other.tag() == "Player";
}
/// His crash box, or a limb once he has fallen.
bool isRider(const Contact& contact);
/// Throws the rider off his bike, as whatever reaches his crash box does, unless he is down already
/// or the ride is over. Whether it did.
bool throwOff(const Object& by);
/// Gives the part of the rider that `striker` struck the striker's velocity, as soon as his fall
/// has made a rag doll of him: a blow from above or ahead knocks him off the bike.
void strike(Component& striker, const Contact& contact);

/// A missing parent is a Fault.
Object& parentOf(const Object& object);

/// Switches a trigger's collider off, so that it fires once.
void spendTrigger(const Object& object);

/// Lets a kinematic body fall under its own weight.
void release(const Object& object);

/// A copy of an effect that goes after `lifetime` seconds.
void showEffect(const Template& effect, const Placement& placement, float lifetime);

/// For Component::startRoutine. Each call keeps its own time; none cancels another.
Routine after(float delay, std::function<void()> action);

/// Where an object stood, so that it can be put back.
struct Pose {
    Vec3 position{};
    Quat rotation = kNoRotation;

    static Pose of(const Object& object) { return {object.position(), object.rotation()}; }
    void applyTo(Object& object) const {
        object.setPosition(position);
        object.setRotation(rotation);
    }
};

}  // namespace game
