#pragma once

#include "engine/physics/physics.h"

namespace drive {

/// Where the two games' bikes differ, as far as riding them goes.
struct Handling {
    float gravity;       // m/s², in flight under throttle
    float fallingSpeed;  // about the most that it reaches
    float spinFades;     // seconds' worth of its spin that the bike turns on for
    float braking;       // m/s²
    float coastsAbove;   // m/s from which it leans back better without throttle
};

/// What a rider can tell about the bike of either game, whose parts are named "body", "front wheel"
/// and "rear wheel". Angles are degrees in (-180, 180], positive with the nose up.
struct SeenBike {
    struct Landing {
        float seconds = 0;
        float slope = 0;
    };

    Handling handling{};
    engine::Vec3 position{};  // midway between the axles
    engine::Vec3 velocity{};
    float pitch = 0;
    float spin = 0;  // degrees a second
    /// The slope of the ground that each wheel touches.
    std::optional<float> underFront;
    std::optional<float> underRear;

    bool isAirborne() const { return !underFront && !underRear; }
    /// Where the present flight ends; a level slope when that is nowhere in sight.
    Landing foreseeLanding() const;
};

/// Nothing when there is no bike.
std::optional<SeenBike> lookAtBike();

}  // namespace drive
