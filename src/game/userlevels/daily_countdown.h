#pragma once

#include "game/core/game.h"

namespace game {

/// Counts about a day of game time down from the last completed daily challenge. It is not saved.
class DailyCountdown {
public:
    static inline bool startime = false;        // it is running
    static inline bool dialychallenge = false;  // asks for it to start from the top

    float sec = 0;
    int min = 0;
    int hou = 0;
    std::string timedis;  // hours:minutes:seconds

    void countDown(float elapsed);
};

}  // namespace game
