/*
 * Builds the waits of routines as conditions on the game clock, with until as their common base.
 */
#include "engine/world/routine.h"

#include "engine/world/time.h"

namespace engine {

Wait seconds(float duration) {
    return until([due = gameClock().after(duration)] { return gameClock().hasReached(due); });
}

Wait nextFrame() {
    return until([] { return true; });
}

Wait until(std::function<bool()> condition) {
    // The tick of the call is noted, so even seconds(0) holds until a later tick.
    return {[tick = gameClock().ticks(), condition = std::move(condition)] {
        return gameClock().ticks() > tick && condition();
    }};
}

}  // namespace engine
