#pragma once

#include "game/core/ride_state.h"

namespace game {

/// The trigger around the rider's head and chest. What it touches ends the ride: well, at a finish,
/// or else with a crash.
class BodyTriggerCs : public Component, public BodyTriggerCsState {
public:
    // What follows the end of a test ride, of the daily challenge and of any other user level.
    void Levelcomplete();
    void Dailymodecompleted();
    void Downloadedlevel();
    /// The button of the tutorial's closing popup.
    void clickcontrol(const Vec2& pointer);

    void describe(Schema& schema) override;
    void onStart() override { Islevelcompleted = false; }
    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;

private:
    void reachEnd();

    bool endReached_ = false;
};

}  // namespace game
