/*
 * Each tick, decide() turns what is known of the bike into riding keys, in a fixed order: a stop
 * that is due, then keys held by a hint, then the reckoning for air or ground. It must run once a
 * tick, since it adds kTickSeconds to the stuck and waiting times and takes turns and movements as
 * differences from the tick before. The pitch and the flip noted on the ground are what the flight
 * after it steers by. Stops are taken in order through nextStop_, which only moves forward.
 */
#include "drive/test_rider.h"

#include "drive/script.h"
#include "engine/world/behaviour.h"

namespace drive {
namespace {

using namespace engine;

constexpr float kReaction = 0.05f;     // seconds from a key to its force
constexpr float kCloseEnough = 7;      // degrees
constexpr float kWheelieLimit = 22;    // degrees above the slope
constexpr float kShortestFlip = 1.2f;  // seconds of flight; less is a mere hop

constexpr RidingKeys kThrottle{.throttle = true};
constexpr RidingKeys kBrake{.brake = true};
// Leaning forward turns the main bike only under throttle.
constexpr RidingKeys kNoseDown{.throttle = true, .forward = true};

// A name that is unknown or repeated leaves fewer keys set than there are names, and throws. An
// empty list means no keys at all.
RidingKeys keysNamed(const std::vector<std::string>& names) {
    const auto has = [&](const char* key) { return std::ranges::count(names, key) > 0; };
    const RidingKeys keys{has("throttle"), has("brake"), has("back"), has("forward")};
    if (size_t(keys.throttle + keys.brake + keys.back + keys.forward) != names.size()) {
        throw ScriptError("a hint holds a key that is not throttle, brake, back or forward");
    }
    return keys;
}

bool isWithin(const std::optional<Vec2>& range, float value) {
    return !range || (value >= range->x && value <= range->y);
}

/// `change` is of x, y, z and the angle.
bool isMoving(const std::string& way, const Vec4& change) {
    if (way.empty()) return true;
    if (way == "left" || way == "right") return way == "left" ? change.x < 0 : change.x > 0;
    if (way == "down" || way == "up") return way == "down" ? change.y < 0 : change.y > 0;
    if (way == "away") return change.z > 0;
    // The difference of two wrapped angles is wrapped again: a step from 179 to -179 leaves -358,
    // which becomes 2 and so is anticlockwise.
    if (way == "clockwise") return angleBetween(0, change.w) < 0;
    if (way == "anticlockwise") return angleBetween(0, change.w) > 0;
    throw ScriptError("a hint waits for something moving '" + way + "'");
}

}  // namespace

// A stop up to 1 m behind `x` is kept: from 50, one at 49.5 still counts and one at 48 is passed
// over.
void TestRider::skipStopsBefore(float x) {
    while (nextStop_ < hints_.stops.size() && hints_.stops[nextStop_].at < x - 1) ++nextStop_;
}

RidingKeys TestRider::decide(const SeenBike& bike) {
    const Stretch hint = hints_.at(bike.position.x);
    // Adding up small differences lets turned_ pass 180 in flight, which the wrapped pitch cannot.
    turned_ += angleBetween(std::exchange(lastPitch_, bike.pitch), bike.pitch);
    if (!bike.isAirborne()) {
        turned_ = bike.pitch;
        // Set only on the ground, so the flip asked for at take-off holds for the whole flight,
        // whatever hints the bike passes over.
        turnOwed_ = hint.flip == Flip::Back ? 360 : hint.flip == Flip::Front ? -360 : 0;
    }
    stuckFor_ += kTickSeconds;
    if (bike.position.x > furthest_ + 0.5f) {
        furthest_ = bike.position.x;
        stuckFor_ = 0;
    }

    if (isStopping(bike)) {
        stuckFor_ = 0;
        return kBrake;
    }
    if (hint.hold) return keysNamed(*hint.hold);
    return bike.isAirborne() ? inAir(bike) : onGround(bike, hint);
}

bool TestRider::isStopping(const SeenBike& bike) {
    if (nextStop_ == hints_.stops.size()) return false;
    const Stop& stop = hints_.stops[nextStop_];
    if (!waitedFor_) {
        // The brake locks the wheels only from 3 m/s, so he rides up to the stop and brakes late.
        const float speed = std::max(bike.velocity.x, 0.0f);
        // At 10 m/s with a braking of 5 this is 10 * (0.05 + 1), so he brakes 10.5 m before the
        // stop.
        if (bike.position.x + speed * (kReaction + speed / (2 * bike.handling.braking)) < stop.at)
            return false;
        if (bike.isAirborne()) return false;
        waitedFor_ = 0;
    }
    *waitedFor_ += kTickSeconds;
    // Asked before the time is looked at, so that the poses stay up to date during the wait, which
    // lasts a second at least.
    const bool clear = isWayClear(stop);
    if (!clear || *waitedFor_ < std::max(stop.seconds, 1.0f)) return true;
    ++nextStop_;
    waitedFor_.reset();
    watchedPoses_.clear();
    return false;
}

bool TestRider::isWayClear(const Stop& stop) {
    if (stop.watch.empty()) return true;
    watchedPoses_.resize(1 + stop.also.size());
    // Every watch is read in every tick, so that each knows which way its object is going.
    bool clear = isWhereWanted(stop, watchedPoses_[0]);
    for (size_t i = 0; i < stop.also.size(); ++i) {
        clear = isWhereWanted(stop.also[i], watchedPoses_[i + 1]) && clear;
    }
    return clear;
}

bool TestRider::isWhereWanted(const Watch& wanted, std::optional<Vec4>& lastPose) {
    const Object& watched = named(wanted.watch);
    const Vec4 pose(watched.position(), angleBetween(0, watched.angles().z));
    // In a stop's first tick there is no earlier pose, so the change is zero and a wanted
    // direction is not met yet.
    const Vec4 change = pose - std::exchange(lastPose, pose).value_or(pose);
    return isWithin(wanted.x, pose.x) && isWithin(wanted.y, pose.y) && isWithin(wanted.z, pose.z) &&
           isWithin(wanted.angle, pose.w) && isMoving(wanted.moving, change);
}

RidingKeys TestRider::onGround(const SeenBike& bike, const Stretch& hint) const {
    const float speed = glm::length(bike.velocity);
    if (hint.speed && bike.velocity.x > 0 && speed > *hint.speed) {
        // With a hint of 10 he coasts at 10.5 and brakes at 11.5, which keeps him from switching
        // between throttle and brake.
        return speed > *hint.speed + 1 ? kBrake : RidingKeys{};
    }
    // Without ground under the front wheel there must be some under the rear one, as this is not
    // called in the air.
    if (!bike.underFront && angleBetween(*bike.underRear, bike.pitch) > kWheelieLimit) {
        return kNoseDown;
    }
    // Something is in the way: lift the front wheel over it.
    if (stuckFor_ > 1.5f && std::fmod(stuckFor_, 2.0f) > 1.5f)
        return {.throttle = true, .back = true};
    return kThrottle;
}

RidingKeys TestRider::inAir(const SeenBike& bike) const {
    const SeenBike::Landing landing = bike.foreseeLanding();
    // A flip starts only with enough flight ahead, but once past 90 degrees it is carried on
    // however near the ground is.
    const bool flipping =
        turnOwed_ != 0 && (landing.seconds > kShortestFlip || std::abs(turned_) > 90);
    // The pitch expected at landing; the present spin counts for no longer than spinFades.
    const float ending = turned_ + bike.spin * std::min(landing.seconds, bike.handling.spinFades);
    // A flip's error is not wrapped, or a whole turn still owed would look like none: with 360
    // owed, a level landing and an ending of 300, 60 are still to go.
    const float error =
        flipping ? landing.slope + turnOwed_ - ending : angleBetween(ending, landing.slope);
    if (error < -kCloseEnough) return kNoseDown;
    if (error > kCloseEnough)
        return {.throttle = bike.velocity.x < bike.handling.coastsAbove, .back = true};
    return kThrottle;
}

}  // namespace drive
