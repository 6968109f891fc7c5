#include <regex>
#include <sstream>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "drive/ride_hints.h"
#include "engine/content/scenes.h"
#include "engine/gui/screen_element.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/world/layers.h"
#include "game/core/level_state.h"
#include "game/core/menu_state.h"
#include "game/riding/bike/motorcycle_controller.h"
#include "support/game_test.h"
#include "support/held_keys.h"

namespace {

using namespace game;

/// The bike itself sets off what stops it here, so no lucky start gets it through.
constexpr std::array kLevelsThatNeedTheBrake{2, 4, 6, 8, 9, 10, 11, 12, 13};
constexpr std::array kLevelsWithAFlip{3, 9, 11, 13};
/// Its first slope widens the view on purpose, as the bike rushes down it.
constexpr int kLevelWithARush = 8;

class Level : public GameTest {
protected:
    /// Opens the level and sets out that many seconds after Skip.
    void open(int level, const std::string& start = "0.5") {
        play("load LEVEL" + std::to_string(level) + "\n tap Skip\n wait " + start);
    }

    /// A crash must bring the fail overlay, which stops the game.
    bool endsInACrash(float seconds) {
        const auto isOver = [] { return riderHasCrashed() || FinishblastState::isfinished; };
        driver().waitUntil(isOver, seconds);
        if (!riderHasCrashed()) return false;
        play("wait 5\n expect visible LevelReplay 1\n expect timescale 0");
        return true;
    }

    /// Holds the keys from `start` s into the level's first ride, or into the ride after a fall
    /// and Try again, until the bike falls, finishes or stands still for good.
    void rideHolding(int level, const std::string& start, const std::string& keys,
                     bool afterRetry) {
        play("hold");  // the last ride's keys are let go, as a player's are between the two
        if (afterRetry) {
            open(level, "0");
            play("hold throttle back");  // over onto the rider's back
            if (!endsInACrash(10)) throw std::runtime_error("no fall to try again after");
            play(fmt::format("hold\n tap LevelReplay\n wait {}", start));
        } else {
            open(level, start);
        }
        play("hold " + keys);
        // Nothing in a level pushes a resting bike on to the finish; a lift carries one at a
        // standstill, so rest is judged by where the bike is, not by how it spins or rocks.
        std::optional<Vec3> restingAt;
        float still = 0;  // s within 5 cm of restingAt
        const bool over = driver().waitUntil(
            [&] {
                if (riderHasCrashed() || FinishblastState::isfinished) return true;
                const Object* body = findNamed("body");
                if (!body) return false;  // before the bike is dropped in
                if (!restingAt || glm::distance(*restingAt, body->position()) > 0.05f) {
                    restingAt = body->position();
                    still = 0;
                }
                still += kTickSeconds;
                return still > 10;
            },
            180);
        EXPECT_TRUE(over) << keys << ": still on the way after 3 minutes";
    }
};

// The last of kCampaignLevels levels ends the game, so the levels that ship, and the menu's tiles
// for them (laid out in menu/level_tiles), go on to that one and no further.
TEST_F(Level, TheCampaignIsEveryLevelThatShips) {
    play("load Menu\nwait 1");
    const std::vector<std::string> names = scenes().names();
    const auto ships = [&](int level) {
        return std::ranges::count(names, "LEVEL" + std::to_string(level)) == 1;
    };
    for (int level = 1; level <= kCampaignLevels; ++level) EXPECT_TRUE(ships(level)) << level;
    EXPECT_FALSE(ships(kCampaignLevels + 1));
    play(fmt::format("expect exists Level{} 1", kCampaignLevels));
    play(fmt::format("expect exists Level{} 0", kCampaignLevels + 1));
}

class Campaign : public Level, public testing::WithParamInterface<int> {
protected:
    void open() { Level::open(GetParam()); }
};

TEST_P(Campaign, TheTestRiderBeatsTheTargetTime) {
    open();
    play("ride");
    EXPECT_EQ(sceneName(), GetParam() == kCampaignLevels ? "Gamewin" : "NewLevelComplete");
    EXPECT_GE(LeveltargetState::secondsRidden(), 20);
    EXPECT_LE(LeveltargetState::secondsRidden(), 60);
    EXPECT_LT(LeveltargetState::secondsRidden(), LeveltargetState::Timetoassign);
    if (std::ranges::count(kLevelsWithAFlip, GetParam()) > 0) {
        EXPECT_GT(Motorcycle_Controller::score, 0);
    }
}

/// Where a leap of 1.5 s or more comes down is in the picture for the last 1.2 s of it at least,
/// and of a leap of 2 s or more for the last 1.5 s, so that the rider can line up with it.
TEST_P(Campaign, EveryLongLeapShowsItsLandingInTime) {
    open();
    std::istringstream log(play("ride log"));
    const std::regex jump(R"(^jump .*; ([0-9.]+) s; lands .* in sight ([0-9.]+) s before$)");
    int longLeaps = 0;
    for (std::string line; std::getline(log, line);) {
        if (!line.starts_with("jump")) continue;
        std::smatch seconds;
        if (!std::regex_search(line, seconds, jump)) {
            ADD_FAILURE() << "a leap that this test cannot read: " << line;
            continue;
        }
        const float flight = std::stof(seconds[1]);
        if (flight < 1.5f) continue;
        ++longLeaps;
        EXPECT_GE(std::stof(seconds[2]), flight < 2 ? 1.2f : 1.5f) << line;
    }
    // The test rider leaps for 1.5 s or more somewhere on every level: none read is a log that
    // this test no longer understands, not a level with nothing to check.
    EXPECT_GT(longLeaps, 0) << "no long leap read";
}

/// Whether the display's plates and buttons hide that pixel of the picture.
bool isUnderTheDisplay(const Vec2& pixel) {
    return std::ranges::any_of(
        std::array{"Clockplate", "Targetplate", "Left", "Right", "Brake", "Accel"}, [&](auto name) {
            const Object* plate = findNamed(name);
            const auto* picture = plate ? plate->find<ScreenElement>() : nullptr;
            return picture && picture->hitTest(pixel);
        });
}

/// Whatever the test rider stops to time ahead of him stays in the picture while a rider stands
/// there, over 6 s, a whole swing of the slowest: the wide view of a camera zone is over by then.
/// What carries him, he stands on and need not see.
TEST_P(Campaign, WhatTheRiderWaitsForStaysInThePicture) {
    const drive::RideHints hints =
        drive::findRideHints(driver().options().assetFolders, "LEVEL" + std::to_string(GetParam()));
    int watched = 0;
    for (const drive::Stop& stop : hints.stops) {
        if (stop.watch.empty()) continue;
        SCOPED_TRACE(stop.watch);
        open();
        play(fmt::format("ride to {}\n hold brake", stop.at - 10));
        driver().waitUntil([] { return std::abs(named<RigidBody>("body").velocity().x) < 0.5f; },
                           5);
        if (named(stop.watch).position().x < named("body").position().x + 2) continue;
        ++watched;
        float worst = 0;
        float hidden = 0;  // seconds behind the display
        driver().waitUntil(
            [&] {
                const Vec3 point = named(stop.watch).position();
                const Vec3 seen = mainCamera().view().fromCenter(point);
                worst = std::max({worst, std::abs(seen.x), std::abs(seen.y), seen.z > 0 ? 0 : 9.f});
                if (isUnderTheDisplay(Vec2(mainCamera().worldToScreen(point))))
                    hidden += kTickSeconds;
                return riderHasCrashed();
            },
            6);
        EXPECT_LT(worst, 1) << "the farthest from the middle of the picture, 1 at its edge";
        EXPECT_EQ(hidden, 0);
    }
    if (watched == 0) GTEST_SKIP() << "the test rider waits for nothing ahead of him here";
}

/// Away from every wait the picture has the usual lens, in which the bike reads larger: a wide view
/// is for watching what swings ahead of a stop, and eases back within some 50 m of it.
TEST_P(Campaign, TheWideViewIsKeptForTheWaits) {
    if (GetParam() == kLevelWithARush) GTEST_SKIP();
    const drive::RideHints hints =
        drive::findRideHints(driver().options().assetFolders, "LEVEL" + std::to_string(GetParam()));
    const auto isNearAWait = [&](float x) {
        return std::ranges::any_of(hints.stops, [x](const drive::Stop& stop) {
            return !stop.watch.empty() && std::abs(x - stop.at) < 50;
        });
    };
    open();
    float widest = 0;  // degrees, from bottom to top
    float at = 0;
    float looked = 0;  // s of the ride, away from the waits, in which the lens was read
    driver().afterTick = [&] {
        const Object* body = findNamed("body");
        if (!body) return;  // before the intro is over
        const float x = body->position().x;
        if (isNearAWait(x)) return;
        looked += kTickSeconds;
        if (mainCamera().fieldOfView <= widest) return;
        widest = mainCamera().fieldOfView;
        at = x;
    };
    play("ride");
    driver().afterTick = {};
    EXPECT_GT(looked, 10) << "the bike was not found away from the waits";
    EXPECT_LT(widest, 62) << "at x " << at;
}

TEST_P(Campaign, TheThrottleAloneFinishesTheFirstLevelAndFailsEight) {
    open();
    play("hold throttle");
    if (!endsInACrash(70)) {
        EXPECT_GT(named<RigidBody>("body").velocity().y, -5) << "it falls for ever";
    }
    if (GetParam() == 1 || std::ranges::count(kLevelsThatNeedTheBrake, GetParam()) > 0) {
        EXPECT_EQ(FinishblastState::isfinished, GetParam() == 1);
    }
}

TEST_P(Campaign, RollingBackFromTheStartEndsInACrashOrAStop) {
    open();
    const float start = named("body").position().x;
    for (const char* part : {"body", "front wheel", "rear wheel"}) {
        named<RigidBody>(part).setVelocity({-15, 0, 0});
    }
    if (endsInACrash(12)) return;
    EXPECT_GT(named("body").position().x, start - 40);
    EXPECT_GT(named<RigidBody>("body").velocity().y, -1);
}

INSTANTIATE_TEST_SUITE_P(Levels, Campaign, testing::Range(1, kCampaignLevels + 1),
                         testing::PrintToStringParamName());

/// The levels in which something moves all the time, whatever the bike does.
class Clockwork : public Campaign {};

// However long the player waits before he sets off, on the level's first ride or after Try again,
// the test rider comes through: each of his stops lets him go at a moment of the swing from which
// he gets past, and not part-way through the moments that it waits for, when he would be too late.
TEST_P(Clockwork, CanBePassedWheneverThePlayerArrives) {
    std::vector<float> delays{1.3f, 2.9f, 4.6f};
    for (int tenths = 0; tenths <= 120; tenths += 5) delays.push_back(float(tenths) / 10);
    std::vector<std::string> crashes;
    for (const bool afterRetry : {false, true}) {
        for (const float delay : delays) {
            play("hold");
            if (afterRetry) {
                open();
                play("hold throttle back");  // over onto the rider's back
                if (!endsInACrash(10)) throw std::runtime_error("no fall to try again after");
                play(fmt::format("hold\n tap LevelReplay\n wait {}", delay));
            } else {
                Level::open(GetParam(), fmt::format("{}", delay));
            }
            try {
                play("ride");
            } catch (const std::exception& failure) {
                crashes.push_back(fmt::format("{} {} s: {}",
                                              afterRetry ? "after Try again" : "first", delay,
                                              failure.what()));
            }
        }
    }
    EXPECT_TRUE(crashes.empty()) << fmt::format("{}", fmt::join(crashes, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Levels, Clockwork, testing::Values(4, 5, 7, 9, 10, 13),
                         testing::PrintToStringParamName());

/// From the fourth level on, no set of the four riding keys held down and never let go gets anybody
/// through, however long he waits to press them, on the level's first ride or after Try again (a
/// campaign level starts again from its beginning): a moving obstacle met at one start is missed
/// at another. Each start has a process of its own, as a level entered from the menu starts
/// afresh. From 5.67 s, level 4's lift once carried the bike up as it rode across the lift.
class Skill : public Level, public testing::WithParamInterface<std::tuple<int, const char*>> {
protected:
    /// Whether the bike finished.
    bool finishesHolding(const std::string& keys, bool afterRetry) {
        const auto [level, start] = GetParam();
        rideHolding(level, start, keys, afterRetry);
        return FinishblastState::isfinished;
    }
};

TEST_P(Skill, NoHeldControlsFinishALevel) {
    std::vector<std::string> wins;
    for (const std::string& keys : everyHeldSet()) {
        for (const bool afterRetry : {false, true}) {
            if (finishesHolding(keys, afterRetry)) {
                wins.push_back(keys + (afterRetry ? " after Try again" : ""));
            }
        }
    }
    EXPECT_TRUE(wins.empty()) << fmt::format("{}", fmt::join(wins, "; "));
}

INSTANTIATE_TEST_SUITE_P(Levels, Skill,
                         testing::Combine(testing::Range(4, kCampaignLevels + 1),
                                          testing::Values("0", "0.5", "1.5", "2", "3", "5.67")),
                         [](const auto& info) {
                             std::string start = std::get<1>(info.param);
                             std::ranges::replace(start, '.', '_');
                             return "LEVEL" + std::to_string(std::get<0>(info.param)) + "_after_" +
                                    start + "s";
                         });

/// The picture behind the fail box shows the fallen bike as well as its rider, whom the camera
/// chases: it lies well inside the picture, not far off, seen from about the usual height and with
/// nothing solid in the way. A bike ridden on alone can land far from him: LEVEL10's throttle after
/// Try again drops the rider into the gap at 299 and the bike at its far side, 17 m on, small at
/// the picture's edge, 22.5 m from the eye behind him.
class FallPicture : public Level, public testing::WithParamInterface<int> {
protected:
    /// What is wrong with the picture of the wreck, or nothing.
    static std::vector<std::string> faultsOfThePicture() {
        const Camera& lens = mainCamera();
        const Vec3 eye = lens.object().position();
        const Vec3 bike = named("body").position();
        const Vec3 seen = lens.view().fromCenter(bike);
        const float away = glm::distance(eye, bike);
        std::vector<std::string> faults;
        if (seen.z <= 0 || std::max(std::abs(seen.x), std::abs(seen.y)) > 0.85f) {
            faults.push_back(
                fmt::format("the bike at {:.2f}, {:.2f} from the middle, 1 at the "
                            "edge, {:.1f} m ahead",
                            seen.x, seen.y, seen.z));
        }
        if (away > 23) faults.push_back(fmt::format("the bike {:.1f} m away", away));
        const float above = eye.y - named("hips").position().y;
        if (above > 2.5f) faults.push_back(fmt::format("the eye {:.1f} m above the rider", above));
        const auto isHidden = [&](const char* part) {
            const Vec3 point = named(part).position();
            const float length = glm::distance(eye, point);
            const auto hit = physics().raycast({eye, (point - eye) / length}, length);
            return hit && hit->distance < length - 1 && !isOfTheWreck(*hit->bodyObject);
        };
        if (std::ranges::all_of(std::array{"body", "front wheel", "rear wheel"}, isHidden)) {
            faults.push_back("something solid in the way of the bike");
        }
        return faults;
    }

    static bool isOfTheWreck(const Object& object) {
        return object.layer() == layers().number("Motorcycle") ||
               object.layer() == layers().number("Ragdoll");
    }
};

TEST_P(FallPicture, ShowsTheBikeAfterEveryFallOfHeldControls) {
    int falls = 0;
    for (const std::string& keys : everyHeldSet()) {
        for (const bool afterRetry : {false, true}) {
            rideHolding(GetParam(), "0", keys, afterRetry);
            if (!riderHasCrashed()) continue;
            ++falls;
            play("wait 5\n expect timescale 0");
            EXPECT_THAT(faultsOfThePicture(), testing::IsEmpty())
                << keys << (afterRetry ? " after Try again" : "");
        }
    }
    EXPECT_GT(falls, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FallPicture, testing::Range(1, kCampaignLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
