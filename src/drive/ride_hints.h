#pragma once

#include "engine/base/schema.h"

namespace drive {

enum class Flip { None, Back, Front };
void read(const engine::Node& node, Flip& flip);

/// How to ride from one x to another.
struct Stretch {
    float from = 0;
    float to = 0;
    std::optional<float> speed;  // m/s, at most
    Flip flip = Flip::None;      // off each jump that starts here
    /// Keys held in place of the rider's own choice.
    std::optional<std::vector<std::string>> hold;

    void describe(engine::Schema& schema);
};

/// Where an object is wanted before the test rider sets off from a stop.
struct Watch {
    std::string watch;  // its name
    // Ranges for its position and its angle about z, in (-180, 180].
    std::optional<engine::Vec2> x;
    std::optional<engine::Vec2> y;
    std::optional<engine::Vec2> z;
    std::optional<engine::Vec2> angle;
    std::string moving;  // also wanted of it: left, right, up, down, away, clockwise, anticlockwise

    void describe(engine::Schema& schema);
};

/// A place to stand still until an object, and each of those `also` watched, is where it is wanted
/// at the same moment: two hazards passed in one run that swing out of step need both.
struct Stop : Watch {
    float at = 0;
    float seconds = 0;  // at least
    std::vector<Watch> also;

    void describe(engine::Schema& schema);
};

/// What the test rider knows of a level beyond what he sees; docs/riding.md.
struct RideHints {
    std::vector<Stretch> stretches;
    std::vector<Stop> stops;  // in the order in which he comes to them

    /// All the stretches at an x as one; later ones win.
    Stretch at(float x) const;
    void describe(engine::Schema& schema);
};

/// Reads rides/SCENE.yaml beside each of the asset folders, and tests/rides/SCENE.yaml beside the
/// shipped one. A level needs none.
RideHints findRideHints(const std::vector<std::string>& assetFolders, const std::string& scene);

}  // namespace drive
