#pragma once

#include <algorithm>
#include <chrono>

#include "engine/world/time.h"

namespace engine {

/// Turns real time into ticks.
class TickPacer {
public:
    using Seconds = std::chrono::duration<double>;

    /// Beyond this a slow machine plays in slow motion, rather than falling ever further behind.
    static constexpr int kMostTicksPerPicture = 4;

    /// How many ticks to run, now that this much more time has passed.
    int ticksDue(Seconds elapsed) {
        owed_ = std::min(owed_ + elapsed.count() * kTicksPerSecond, double(kMostTicksPerPicture));
        // A picture that comes a little early or late still gets exactly one tick. Otherwise a
        // 60 Hz display's jitter would give some pictures none and others two, which shows.
        const int ticks = owed_ < 1 - kSlack ? 0 : std::max(1, int(owed_ - kSlack));
        owed_ -= ticks;
        return ticks;
    }

    Seconds untilNextTick() const { return Seconds(std::max(0.0, 1 - owed_) / kTicksPerSecond); }

private:
    static constexpr double kSlack = 0.25;

    double owed_ = 1;  // in ticks
};

}  // namespace engine
