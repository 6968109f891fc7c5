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

std::optional<int> ResultScreen::bonusByTrackLength() {
    // The minutes and the seconds of the clock must each be under their own limit.
    struct Limit {
        int minutes;
        int seconds;
    };
    constexpr std::array<Limit, 3> kLimits{{{1, 40}, {2, 50}, {4, 54}}};

    const int length = MenuState::lvldistance;
    if (length < 1 || length > std::ssize(kLimits)) return std::nullopt;
    const Limit& limit = kLimits[length - 1];
    const int ridden = LeveltargetState::secondsRidden();
    return ridden / 60 < limit.minutes && ridden % 60 < limit.seconds ? kFastBonus : kSlowBonus;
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
    cashtoassign = store().getInt(gameEnum::Earnedcash) + totalScore() / 2;
    store().setInt(gameEnum::Earnedcash, cashtoassign);
    triggercheckState::savepos = {};
    LeveltargetState::isreset = true;
}

void ResultScreen::unlockNextLevel() {
    const int open = store().getInt(gameEnum::LevelsUnlocked);
    if (MenuState::Levelnumber >= open) store().setInt(gameEnum::LevelsUnlocked, open + 1);
}

void ResultScreen::takeTapsAfter(float delay) {
    nowclick = false;
    callLater("Now", delay);
}

}  // namespace game
