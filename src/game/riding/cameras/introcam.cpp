/*
 * Flies the intro camera from waypoint to waypoint and then gives the picture and the controls to
 * the ride. IntroFlight fills the waypoints when it is created and afterwards sets the speed and
 * radius that fly() works with. A skip is kept in isskiped, which is shared rather than held by
 * one Introcam, so an intro that starts with it set hands over at once.
 */
#include "game/riding/cameras/introcam.h"

#include "engine/gui/screen_picture.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/path.h"
#include "engine/world/world.h"
#include "game/riding/touch_controls.h"

namespace game {
namespace {

constexpr int kFlightWaypoints = 60;

// Runs twice when the intro is already skipped at the start, from onStart() and again from the
// first onFrame(), so each step here must bear repeating.
void handOver() {
    mainCamera().setEnabled(true);
    tagged("Cam2").get<Camera>().setEnabled(false);
    showControls(true);
    named<ScreenPicture>("Skip").setEnabled(false);
    Introcam::nowstart = true;
}

}  // namespace

ENGINE_COMPONENT(Introcam);
ENGINE_COMPONENT(IntroFlight);

void Introcam::describe(Schema& schema) {
    schema.field("waypoints", waypoints);
    schema.field("waypointRadius", waypointRadius);
    schema.field("loop", loop);
    schema.field("speed", speed);
    schema.method("Createplayer", Createplayer);
}

void Introcam::onStart() {
    if (isskiped) {
        handOver();
    } else {
        showControls(false);
        callLater("Createplayer", 0.1f);
        named<ScreenPicture>("Skip").setEnabled(true);
        nowstart = false;
    }
    // Clears the request so that it counts once. It is read after the branch above, so this intro
    // is still set up and then ended by its first onFrame().
    if (std::exchange(LeveltargetState::skipIt, false)) isskiped = true;
}

void Introcam::onFrame() {
    if (isskiped || !fly()) {
        handOver();
        LeveltargetState::ResetTimer();
        // Createplayer() may still be waiting out its 0.1 s, and would switch the main camera off
        // again after the handover.
        cancelCalls();
        destroy();
    } else if (input().pointerPressed()) {
        clickcontrol(input().pointer());
    }
}

void Introcam::Createplayer() {
    mainCamera().setEnabled(false);
}

void Introcam::clickcontrol(const Vec2& pointer) {
    if (named<ScreenPicture>("Skip").hitTest(pointer)) isskiped = true;
}

bool Introcam::fly() {
    if (waypoints.empty()) return false;
    const auto target = [&] { return waypoints[targetwaypoint]->position(); };
    if (glm::distance(object().position(), target()) <= waypointRadius) {
        targetwaypoint = (targetwaypoint + 1) % waypoints.size();
        // Wrapping round to 0 means that the last waypoint was reached.
        if (targetwaypoint == 0 && !loop) return false;
    }
    object().setPosition(moveTowards(object().position(), target(), speed * frameTime()));
    // Standing on waypoint 0 ends even a looping flight. A flight that sets out from there must
    // therefore move in its first frame.
    return glm::distance(object().position(), waypoints[0]->position()) > 1e-5f;
}

void IntroFlight::describe(Schema& schema) {
    schema.field("start", start);
    schema.field("points", points);
    schema.field("end", end);
    schema.field("duration", duration);
}

void IntroFlight::onCreate() {
    intro_ = object().get<Introcam>();
    points.insert(points.begin(), start->position());
    points.push_back(end->position());
    object().setPosition(points.front());
    Vec3 last = points.front();
    // Both ends count, so this makes 61 waypoints. The first adds nothing to the length, as last
    // starts out on it.
    for (int i = 0; i <= kFlightWaypoints; ++i) {
        Object& waypoint = world().create("Intro waypoint");
        waypoint.setPosition(pointOnCurve(points, float(i) / kFlightWaypoints));
        length_ += glm::distance(std::exchange(last, waypoint.position()), waypoint.position());
        intro_->waypoints.emplace_back(waypoint);
    }
}

void IntroFlight::onFrame() {
    if (!intro_) return destroy();
    // As if it sped up and slowed down evenly over the first and last third of its time.
    const float cruise = 1.5f * length_ / duration;
    // For 120 m in 6 s, cruise is 30 m/s and this is 15 m/s²: 30 m to speed up, 60 m at cruise and
    // 30 m to slow down. At 7.5 m from an end the speed is 15 m/s.
    const float acceleration = 3 * cruise / duration;
    const float toNearerEnd = std::min(glm::distance(object().position(), points.front()),
                                       glm::distance(object().position(), points.back()));
    // At either end the root is 0. Without the lower bound the camera would never leave the start,
    // and fly() would take that for the end of the path.
    intro_->speed =
        std::clamp(std::sqrt(2 * acceleration * toNearerEnd), std::min(1.0f, cruise), cruise);
    // Reaching a waypoint exactly would cut that frame's step short.
    intro_->waypointRadius = intro_->speed * frameTime();
}

}  // namespace game
