#pragma once

#include "engine/world/contact.h"
#include "engine/world/object.h"

namespace game {

/// Whether the thing that `self` belongs to, moving by itself, runs into what it touches in
/// `contact`: a trigger needs only be on its way; a solid must push at 0.3 m/s or more of its own,
/// and not from below, since what lifts the bike carries it, and a bike that rides on to a girder's
/// end as the girder comes down to the track rolls up on to it. `mostUpward` is the largest upward
/// share of the push, -1 to 1, that counts: below 0, only a push down on to it does.
bool drivesInto(const engine::Object& self, const engine::Contact& contact,
                float mostUpward = 0.7f);

}  // namespace game
