#include <chrono>
#include <ctime>
#include <filesystem>
#include <ostream>

#include <fmt/core.h>

#include "drive/commands.h"
#include "drive/test_rider.h"
#include "engine/content/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/riding/bike/motorcycle_controller.h"
#include "game/riding/cameras/introcam.h"

namespace drive {
namespace {

using namespace game;

constexpr float kLongestIntro = 60;  // seconds
constexpr float kLongestStall = 12;
constexpr float kLongestWait = 90;

bool isIntroFlying() {
    const Object* eye = findTagged("Cam2");
    return eye && eye->find<Introcam>();
}

/// Prints a line for each jump, with how long before touchdown the landing was in the picture
/// without a break.
class JumpLog {
public:
    void note(const SeenBike& bike, std::ostream& out) {
        if (bike.isAirborne()) {
            if (ticks_++ == 0) {
                takeOff_ = bike;
                views_.clear();
            }
            top_ = ticks_ == 1 ? bike.position.y : std::max(top_, bike.position.y);
            if (const Camera* camera = graphics().drawingCamera()) views_.push_back(camera->view());
            return;
        }
        const float seconds = float(std::exchange(ticks_, 0)) * kTickSeconds;
        if (seconds < 0.3f) return;
        out << fmt::format(
            "jump ({:.1f}, {:.1f}) at {:.1f} m/s, {:.0f} deg; top {:.1f}; {:.2f} s; lands "
            "({:.1f}, {:.1f}) at {:.0f} deg on {:.0f} deg, in sight {:.2f} s before\n",
            takeOff_.position.x, takeOff_.position.y, glm::length(takeOff_.velocity),
            glm::degrees(std::atan2(takeOff_.velocity.y, takeOff_.velocity.x)), top_, seconds,
            bike.position.x, bike.position.y, bike.pitch,
            bike.underRear.value_or(bike.underFront.value_or(0)), secondsInSight(bike.position));
    }

private:
    float secondsInSight(const Vec3& spot) const {
        const auto shows = [&](const View& view) {
            const Vec3 seen = view.fromCenter(spot);
            return seen.z > view.near && std::abs(seen.x) <= 1 && std::abs(seen.y) <= 1;
        };
        const auto sinceLost = std::find_if_not(views_.rbegin(), views_.rend(), shows);
        return float(sinceLost - views_.rbegin()) * kTickSeconds;
    }

    SeenBike takeOff_;
    float top_ = 0;
    int ticks_ = 0;
    std::vector<View> views_;  // the picture's, for each tick of the flight
};

struct RidePlan {
    float to = kEndless;  // the x at which the ride stops short
    bool log = false;
    std::function<void()> tick;
};

/// Lets loading scenes and the intro pass, and gives the name of the level.
std::string awaitBike(Driver& driver) {
    const auto isReady = [&] { return driver.isSettled() && !isIntroFlying() && lookAtBike(); };
    if (!driver.waitUntil(isReady, kLongestIntro)) throw ScriptError("there is no bike to ride");
    return sceneName();
}

void rideLevel(Driver& driver, const RidePlan& plan) {
    const std::string level = awaitBike(driver);
    if (BodyTriggerCsState::Islevelcompleted) throw ScriptError("the ride is already over");
    TestRider rider(findRideHints(driver.options().assetFolders, level));
    rider.skipStopsBefore(lookAtBike()->position.x);
    JumpLog jumps;
    const float startTime = unscaledTime();
    float ridingTime = 0;
    while (sceneName() == level && !BodyTriggerCsState::Islevelcompleted) {
        const std::optional<SeenBike> bike = lookAtBike();
        if (!bike) throw ScriptError("the bike is gone");
        const auto fail = [&](std::string_view what) {
            holdRidingKeys({});
            throw ScriptError(fmt::format("{} at ({:.1f}, {:.1f}), pitched {:.0f} degrees", what,
                                          bike->position.x, bike->position.y, bike->pitch));
        };
        if (game::riderHasCrashed()) fail("crashed");
        if (rider.stuckFor() > kLongestStall) fail("stuck");
        if (rider.waitedFor() > kLongestWait) fail("waited in vain");
        if (bike->position.x >= plan.to) return;  // with the keys still held
        if (plan.log) jumps.note(*bike, driver.out());
        if (!FinishblastState::isfinished) ridingTime = unscaledTime() - startTime;
        holdRidingKeys(rider.decide(*bike));
        plan.tick();
    }
    holdRidingKeys({});
    driver.settle();
    if (plan.log) {
        driver.out() << fmt::format("finished in {:.1f} s with {} flip points\n", ridingTime,
                                    Motorcycle_Controller::score);
    }
}

/// Saves a picture every so many seconds of the ride, named by its order and the bike's x.
class Photographer {
public:
    Photographer(Driver& driver, std::string folder, float seconds)
        : driver_(driver),
          folder_(std::move(folder)),
          stride_(std::max(int(std::lround(seconds / kTickSeconds)), 1)) {
        std::filesystem::create_directories(folder_);
    }

    void tick() {
        driver_.tick();
        if (ticks_++ % stride_ != 0) return;
        const std::optional<SeenBike> bike = lookAtBike();
        Display& display = driver_.session().display();
        display.draw();
        display.savePicture(fmt::format("{}/{:03}_x{:.0f}.png", folder_.string(), ticks_ / stride_,
                                        bike ? bike->position.x : 0.0f));
    }

private:
    Driver& driver_;
    std::filesystem::path folder_;
    int stride_;
    int ticks_ = 0;
};

void ride(Driver& driver, Words& words) {
    RidePlan plan{.tick = [&] { driver.tick(); }};
    if (words.accept("to")) plan.to = words.number();
    plan.log = words.accept("log");
    std::optional<Photographer> photographer;
    if (words.accept("shots")) {
        const std::string folder = words.text();
        photographer.emplace(driver, folder, words.number());
        plan.tick = [&] { photographer->tick(); };
    }
    rideLevel(driver, plan);
}

template <class Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

/// Processor time so far, which other programs disturb far less than they do the wall clock.
double busyMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

void bench(Driver& driver, Words& words) {
    const size_t stride = words.accept("every") ? size_t(std::max(words.number(), 1.0f)) : 1;
    const std::string level = awaitBike(driver);
    const double loadTime = driver.loadMilliseconds();
    Display& display = driver.session().display();
    std::vector<double> ticks, frames, mainThread, allThreads;
    RenderStats most;
    const auto tickAndDraw = [&] {
        const double tickTime = millisecondsOf([&] { driver.tick(); });
        if (sceneName() != level || driver.session().isSceneFresh()) return;
        ticks.push_back(tickTime);
        if ((ticks.size() - 1) % stride != 0) return;
        const double mainBefore = busyMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double allBefore = busyMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        frames.push_back(tickTime + millisecondsOf([&] {
                             display.draw();
                             display.renderer().finish();
                         }));
        mainThread.push_back(busyMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore);
        allThreads.push_back(busyMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allBefore);
        most.triangles = std::max(most.triangles, display.renderer().stats().triangles);
        most.drawCalls = std::max(most.drawCalls, display.renderer().stats().drawCalls);
    };
    rideLevel(driver, {.tick = tickAndDraw});
    driver.out() << fmt::format(
        R"({{"frame_ms_median": {:.2f}, "frame_ms_p99": {:.2f}, "tick_ms_median": {:.3f}, )"
        R"("triangles_max": {}, "draw_calls_max": {}, "load_ms": {:.1f}, )"
        R"("main_thread_ms_median": {:.2f}, "all_threads_ms_median": {:.1f}}})"
        "\n",
        percentile(frames, 50), percentile(frames, 99), percentile(ticks, 50), most.triangles,
        most.drawCalls, loadTime, percentile(mainThread, 50), percentile(allThreads, 50));
}

}  // namespace

void addRideCommands(CommandTable& commands) {
    commands["ride"] = ride;
    commands["bench"] = bench;
}

}  // namespace drive
