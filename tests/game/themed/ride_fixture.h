#pragma once

#include <fmt/core.h>

#include "engine/content/scenes.h"
#include "game/core/ride_state.h"
#include "game/themed/ride/game_manager.h"
#include "game/themed/ride/pitch.h"
#include "game/themed/static_variables.h"
#include "support/game_test.h"

namespace game::themed {

class RideFixture : public GameTest {
protected:
    RideFixture() : GameTest({"--game", "themed"}) {}

    static MotorCycleControll& bike() { return *GameManager::_manager->_motorCycle; }
    static Vec3 position() { return bike().body->object().position(); }
    static float speed() { return bike().body->velocity().x; }
    static float pitch() { return pitchOf(bike().body->object()); }

    /// Ticks until the level is left or `seconds` have passed, and returns the longest time in
    /// seconds that the rider lived with the bike past upright, on his back or on his head.
    float secondsAliveOverturned(float seconds) {
        const std::string level = sceneName();
        float longest = 0;
        float current = 0;
        driver().waitUntil(
            [&] {
                if (sceneName() != level) return true;
                const bool over = !riderHasCrashed() && std::abs(pitch()) > 90;
                current = over ? current + kTickSeconds : 0;
                longest = std::max(longest, current);
                return false;
            },
            seconds);
        return longest;
    }

    /// Puts the bike in the air beside the track.
    void fallOff() {
        for (Object* part : bike().object().children()) {
            part->setPosition(part->position() + kForward * 15.0f);
        }
        play("hold\nawait LevelFail 6");
    }
};

}  // namespace game::themed
