#pragma once

#include "engine/base/math.h"
#include "game/core/game.h"

namespace game::themed {

/// Degrees from level beyond which a lean control turns the bike no further that way: enough to
/// line up a landing, never for a flip.
inline constexpr float kSteepestLean = 60;
/// Degrees from level beyond which the bike stands on its tail or its nose, and the rider on his
/// back or his head: his death.
inline constexpr float kOverturned = 80;
// A lean held at its cap must never kill. It stops the bike within a degree of the cap, but a bike
// standing there still rocks on its back wheel and takes knocks from the ground: leave it room.
static_assert(kSteepestLean + 10 < kOverturned, "a lean held at its cap would kill the rider");

/// Degrees in (-180, 180], positive with the front wheel up. The bike is held in the plane of the
/// track, so its turn about z is all its pitch.
inline float pitchOf(const Object& body) {
    return angleBetween(0, body.angles().z);
}

}  // namespace game::themed
