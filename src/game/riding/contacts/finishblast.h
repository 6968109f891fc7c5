#pragma once

#include "game/core/ride_state.h"

namespace game {

/// The finish line of a campaign level: two volleys of fireworks, then the result screen.
class Finishblast : public Component, public FinishblastState {
public:
    // Their children mark where the rockets of the first and the second volley burst.
    Ref<Object> blastobj;
    Ref<Object> blastobj2;

    static void checklevelcomplete();

    void describe(Schema& schema) override;
    void onStart() override { isfinished = false; }
    void onTriggerEnter(const Contact& contact) override;

private:
    Routine waitforblast();
};

/// A trigger behind a finish line that slows the bike like deep sand, so that it stops in view.
class RunOut : public Component {
public:
    float drag = 2;  // share of the speed lost per second

    void describe(Schema& schema) override { schema.field("drag", drag); }
    void onTriggerEnter(const Contact& contact) override;
};

}  // namespace game
