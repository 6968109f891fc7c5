#pragma once

#include "game/core/level_state.h"
#include "game/riding/bike/motorcycle_controller.h"
#include "support/game_test.h"

namespace game {

/// The main bike at one of the stations of the scene "ProvingGround".
class BikeTest : public GameTest {
protected:
    void startAt(float x, float y = 0) {
        LeveltargetState::skipIt = true;
        play("hold\nload ProvingGround\nwait 0.3");
        named("MainBike").setPosition({x, y, 0});
    }
    /// Runs `look` after each tick.
    void watch(float seconds, const std::function<void()>& look) {
        for (int tick = 0; tick < int(seconds * kTicksPerSecond); ++tick) {
            driver().tick();
            look();
        }
    }
    static Vec3 position() { return named("body").position(); }
    static float speed() { return glm::length(named<RigidBody>("body").velocity()); }
    static float pitch() { return angleBetween(0, named("body").angles().z); }
    static float heightOf(std::string_view name) { return named(name).position().y; }
};

}  // namespace game
