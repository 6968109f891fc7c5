#pragma once

#include "drive/hands.h"
#include "drive/ride_hints.h"
#include "drive/seen_bike.h"

namespace drive {

/// Chooses the riding keys for each tick from where the bike is: flat out on the ground, lined up
/// with the landing in the air, and otherwise as the hints say.
class TestRider {
public:
    explicit TestRider(RideHints hints) : hints_(std::move(hints)) {}

    /// For a ride that begins on the way.
    void skipStopsBefore(float x);
    RidingKeys decide(const SeenBike& bike);
    /// Seconds since the bike last got further, not counting the time at a stop.
    float stuckFor() const { return stuckFor_; }
    /// Seconds at the present stop.
    float waitedFor() const { return waitedFor_.value_or(0); }

private:
    /// True while the next stop holds the bike.
    bool isStopping(const SeenBike& bike);
    bool isWayClear(const Stop& stop);
    /// `lastPose` is the object's x, y, z and angle a tick ago, and becomes its present one.
    static bool isWhereWanted(const Watch& wanted, std::optional<engine::Vec4>& lastPose);
    RidingKeys onGround(const SeenBike& bike, const Stretch& hint) const;
    RidingKeys inAir(const SeenBike& bike) const;

    RideHints hints_;
    size_t nextStop_ = 0;
    std::optional<float> waitedFor_;
    std::vector<std::optional<engine::Vec4>> watchedPoses_;  // of each watch of the stop
    float turnOwed_ = 0;  // what to add to the pitch to end a flip level; 0 in plain flight
    float lastPitch_ = 0;
    float turned_ = 0;  // the pitch, counted on past half a turn during a flight
    float furthest_ = -engine::kEndless;
    float stuckFor_ = 0;
};

}  // namespace drive
