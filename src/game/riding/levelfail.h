#pragma once

#include "game/core/game.h"

namespace game {

/// The overlay after a crash. It opens when it is first enabled; the heads-up display answers its
/// buttons.
class Levelfail : public Component {
public:
    /// Opens the level's overlay in place of its controls, clock and pause button. The bike rolls
    /// on while the pause panel slides in; after a crash behind it, this waits for openIfDue.
    static void open();
    static void openIfDue();

    void pause() { setTimeScale(0); }
    /// Comes while the overlay slides in, and does nothing.
    void adddelay() {}

    void describe(Schema& schema) override;
    void onStart() override;

private:
    bool due_ = false;
};

}  // namespace game
