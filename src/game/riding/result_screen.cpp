/*
 * Turns a ride into a bonus, a total and coins, and holds back taps for a while. The bonus depends
 * on whether the ridden seconds keep within a limit; award adds the level and flip scores and
 * pays. Taps reach the buttons only while nowclick is set, which takeTapsAfter clears and the
 * delayed Now sets again.
 */
#include "game/riding/result_screen.h"

#include "engine/platform/store.h"
#include "game/core/game_enum.h"
#include "game/core/level_state.h"
#include "game/core/menu_state.h"
#include "game/core/ride_state.h"

namespace game {

int ResultScreen::bonusByTargetTime() {
    const bool inTime = LeveltargetState::secondsRidden() <= LeveltargetState::Timetoassign;
    return inTime ? kFastBonus : kSlowBonus;
}

int ResultScreen::bonusByTrackLength() {
    constexpr std::array kSlowestRewarded{39, 109, 233};  // seconds

    const int length = MenuState::lvldistance;
    if (length < 1 || length > std::ssize(kSlowestRewarded)) return 0;
    // Length 2 allows 109 seconds: a ride of 109 earns 3000, and one of 110 earns 1000.
    const bool inTime = LeveltargetState::secondsRidden() <= kSlowestRewarded[length - 1];
    return inTime ? kFastBonus : kSlowBonus;
}

void ResultScreen::describe(Schema& schema) {
    schema.method("Now", [this] { Now(); });
    schema.method("adddelay", [this] { adddelay(); });
}

void ResultScreen::clickcontrol(const Vec2& point) {
    if (nowclick) press(point, buttons());
}

int ResultScreen::levelScore() const {
    return LeveltargetState::Scoretoassign;
}

int ResultScreen::flipScore() {
    return 10 * Motorcycle_ControllerState::score;
}

void ResultScreen::award(int bonus) {
    timebonus = bonus;
    // Needs timebonus set first, as totalScore reads it. A total of 3530 pays 1765 coins; an odd
    // total is rounded down.
    store().addInt(gameEnum::Earnedcash, totalScore() / 2);
    cashtoassign = store().getInt(gameEnum::Earnedcash);
    triggercheckState::savepos = {};
    LeveltargetState::isreset = true;
}

void ResultScreen::unlockNextLevel() {
    const int open = store().getInt(gameEnum::LevelsUnlocked);
    // With 5 levels open, finishing level 5 makes it 6, and replaying level 3 changes nothing.
    if (MenuState::Levelnumber >= open) store().setInt(gameEnum::LevelsUnlocked, open + 1);
}

void ResultScreen::takeTapsAfter(float delay) {
    nowclick = false;
    callLater("Now", delay);
}

}  // namespace game
