#pragma once

#include "game/core/level_state.h"

namespace game {

/// The flight along the track before the ride, on the camera tagged "Cam2". It ends on waypoint 0,
/// when a path that does not loop runs out, or when it is skipped.
class Introcam : public Component, public IntrocamState {
public:
    std::vector<Ref<Object>> waypoints;
    float waypointRadius = 1;  // within this a waypoint counts as reached
    bool loop = false;
    float speed = 2;  // m/s
    size_t targetwaypoint = 0;

    static void Createplayer();
    static void clickcontrol(const Vec2& pointer);

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

private:
    /// False when the path has ended.
    bool fly();
};

/// Lays out the waypoints of the Introcam beside it on a curve, and paces the flight so that it
/// sets out and arrives gently.
class IntroFlight : public Component {
public:
    Ref<Object> start;
    std::vector<Vec3> points;  // passed on the way
    Ref<Object> end;
    float duration = 6;  // seconds, roughly

    void describe(Schema& schema) override;
    void onCreate() override;
    void onFrame() override;

private:
    Ref<Introcam> intro_;
    float length_ = 0;
};

}  // namespace game
