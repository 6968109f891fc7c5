#pragma once

#include <fmt/core.h>

#include "game/themed/ride/game_manager.h"
#include "game/themed/static_variables.h"
#include "support/game_test.h"

namespace game::themed {

class RideFixture : public GameTest {
protected:
    RideFixture() : GameTest({"--game", "themed"}) {}

    static MotorCycleControll& bike() { return *GameManager::_manager->_motorCycle; }
    static Vec3 position() { return bike().body->object().position(); }
    static float speed() { return bike().body->velocity().x; }

    /// Puts the bike in the air beside the track.
    void fallOff() {
        for (Object* part : bike().object().children()) {
            part->setPosition(part->position() + kForward * 15.0f);
        }
        play("hold\nawait LevelFail 6");
    }
};

}  // namespace game::themed
