#pragma once

#include "game/core/ride_state.h"

namespace game {

/// What the bike passes through: camera zones, save points, hints and the ends of levels.
class triggercheck : public Component, public triggercheckState {
public:
    static inline bool istriggered = false;  // the camera swings to the side
    static inline bool islongview = false;   // the camera backs far away
    static inline bool isground = false;

    void Gotolevel1();

    void describe(Schema& schema) override;
    void onStart() override;
    void onTriggerEnter(const Contact& contact) override;
    void onCollisionStay(const Contact& contact) override;
    void onCollisionExit(const Contact& contact) override;

private:
    void endHelpLevel();
    static Routine waitactivetrigger(float duration);
    static Routine waitforlongcam();
};

}  // namespace game
