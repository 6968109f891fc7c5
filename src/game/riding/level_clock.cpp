/*
 * Works out the ride's time in each interface pass, stores it in LeveltargetState and draws it,
 * with text and position scaled to the screen's width.
 */
#include "game/riding/level_clock.h"

#include <fmt/core.h>

#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "game/core/level_state.h"

namespace game {
namespace {

constexpr float countDownSeconds = 0;  // so what is left is minus the time taken
constexpr Color kYellow{1, 0.92f, 0.016f};

}  // namespace

LevelClock::LevelClock() {
    myStyle.font = loadFont("calibrib");
    myStyle.textColor = kYellow;
    myStyle.fontSize = screenWidth() / 30;
}

void LevelClock::show() const {
    using Level = LeveltargetState;
    Level::restSeconds = countDownSeconds - (gameTime() - Level::startTime);
    // The value is negative, so rounding up drops the unfinished second: 75.4 seconds ridden give
    // -75.4, then -75.
    Level::roundedRestSeconds = int(std::ceil(Level::restSeconds));

    const int displayMinutes = Level::secondsRidden() / 60;
    const int displaySeconds = Level::secondsRidden() % 60;
    const int width = screenWidth();
    gui().label({width / 1.18, width / 48, width / 3.5, width / 3.5},
                fmt::format("{:02}:{:02}", displayMinutes, displaySeconds), myStyle);
}

}  // namespace game
