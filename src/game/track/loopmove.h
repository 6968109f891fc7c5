#pragma once

#include "game/core/game.h"

namespace game {

/// Moves its object from waypoint to waypoint in straight lines.
class Loopmove : public Component {
public:
    /// Some mover has been heading for its third waypoint since the last one started.
    static inline bool isend = false;

    std::vector<Ref<Object>> waypoints;
    float waypointRadius = 1;  // a waypoint counts as reached from this far
    bool loop = false;         // otherwise it switches itself off after the last waypoint
    float speed = 2;           // m/s

    void describe(Schema& schema) override;
    void onStart() override { isend = false; }
    void onFrame() override;
    void onCollisionStay(const Contact& contact) override;
    void onCollisionExit(const Contact& contact) override;

private:
    size_t targetwaypoint = 0;
};

}  // namespace game
