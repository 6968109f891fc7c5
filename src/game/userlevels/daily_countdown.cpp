/*
 * Restarts the clock on request, then counts it down by the elapsed time.
 */
#include "game/userlevels/daily_countdown.h"

#include <fmt/core.h>

namespace game {

void DailyCountdown::countDown(float elapsed) {
    if (std::exchange(dialychallenge, false)) {
        sec = 60;
        min = 59;
        hou = 23;
    }
    if (startime) {
        sec -= elapsed;
        if (std::floor(sec) == 0 && min != 0) {
            sec = 60;
            --min;
        }
        if (min == 0) {
            hou = std::max(hou - 1, 0);
            if (hou > 0) min = 60;
        }
        timedis = fmt::format("{}:{}:{}", hou, min, int(std::floor(sec)));
    }
    // Once min stays at 0 the seconds are not refilled, so they run out and end the count here.
    startime = sec > 0;
}

}  // namespace game
