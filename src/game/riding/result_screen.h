#pragma once

#include "game/core/buttons.h"
#include "game/core/slides.h"

namespace game {

/// The root of the family of result screens: how a ride is scored and paid, and how taps are
/// taken. BoxResultScreen and TextResultScreen add the two ways of showing it.
class ResultScreen : public PressHandler {
public:
    static constexpr int kFastBonus = 3000;
    static constexpr int kSlowBonus = 1000;

    bool nowclick = false;  // taps are taken
    int timebonus = 0;
    int cashtoassign = 0;  // the player's coins after the award

    /// The bonus of a campaign level, by its target time.
    static int bonusByTargetTime();
    /// The bonus of a user-built level, by its length; 0 when it has no length class.
    static int bonusByTrackLength();

    void Now() { nowclick = true; }
    /// Comes once the screen has settled, and does nothing.
    void adddelay() {}
    void clickcontrol(const Vec2& point) override;
    void describe(Schema& schema) override;

protected:
    /// In the order in which they are tested.
    virtual Buttons buttons() = 0;
    /// By default that of the level just ridden.
    virtual int levelScore() const;
    static int flipScore();
    int totalScore() const { return timebonus + levelScore() + flipScore(); }

    /// Fixes the bonus, pays half the total in coins and lets the next ride start fresh.
    void award(int bonus);
    /// Opens one more level when the one just ridden was the last open one.
    static void unlockNextLevel();
    void takeTapsAfter(float delay);
};

}  // namespace game
