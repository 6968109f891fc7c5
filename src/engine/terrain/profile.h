#pragma once

#include <vector>

#include "engine/base/read.h"

namespace engine {

/// A written point of a profile, and how the curve gets there from the point before.
struct ProfilePoint {
    enum class Segment {
        Straight,
        Smooth,  // meets its neighbours without a kink; level on crests and in dips
        Arc,     // part of a circle that sets out the way the curve was heading
    };

    Vec2 position{};
    Segment segment = Segment::Straight;
};

/// A place on a profile.
struct Station {
    Vec2 position{};
    Vec2 direction{1, 0};  // of length 1; at a corner, halfway between its two sides
    float distance = 0;    // along the curve

    Vec2 normal() const { return {-direction.y, direction.x}; }
};

/// The side view of a stretch of track. The riding surface is on the left of the way it runs.
class Profile {
public:
    Profile() = default;
    /// Takes two points or more, no two neighbours alike.
    explicit Profile(const std::vector<ProfilePoint>& points);

    /// Every written point, and enough between them that a wheel feels no facets.
    const std::vector<Station>& stations() const { return stations_; }
    float length() const { return stations_.back().distance; }
    /// The distance is held to the curve's ends.
    Station at(float distance) const;
    /// The height of the curve's lowest point between two values of x, which must overlap it.
    float lowestBetween(float fromX, float toX) const;

private:
    std::vector<Station> stations_;
};

/// A list of [x, y], [x, y, smooth] and [x, y, arc].
void read(const Node& node, Profile& profile);

}  // namespace engine
