#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace engine {

inline constexpr int kTicksPerSecond = 60;
/// The length of a tick and of its physics step, whatever the display's rate.
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

/// Game time. It is made of ticks and never looks at a real clock.
class GameClock : public Service<GameClock> {
public:
    void advance() {
        ++ticks_;
        frameTime_ = scale_ * kTickSeconds;
        now_ += double(scale_) / kTicksPerSecond;
    }

    int64_t ticks() const { return ticks_; }
    double now() const { return now_; }
    float frameTime() const { return frameTime_; }
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }

    double after(float seconds) const { return now_ + seconds; }
    /// Forgives rounding, so that 0.1 s is always six ticks.
    bool hasReached(double time) const { return now_ + 1e-5 >= time; }

private:
    int64_t ticks_ = 0;
    double now_ = 0;
    float frameTime_ = kTickSeconds;
    float scale_ = 1;
};

inline GameClock& gameClock() {
    return GameClock::current();
}

/// Seconds of game time since launch; stands still while the time scale is 0.
inline float gameTime() {
    return float(gameClock().now());
}
/// The game time that this tick covers.
inline float frameTime() {
    return gameClock().frameTime();
}
/// The ticks since launch in seconds, as if the time scale had always been 1: a paused tick counts
/// in full. No real clock: a slow machine's ticks are as long as a fast one's.
inline float unscaledTime() {
    return float(gameClock().ticks()) * kTickSeconds;
}
inline float timeScale() {
    return gameClock().scale();
}
/// Takes effect with the next tick.
inline void setTimeScale(float scale) {
    gameClock().setScale(scale);
}

}  // namespace engine
