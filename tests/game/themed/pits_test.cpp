#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/terrain/ground.h"
#include "engine/terrain/landscape.h"
#include "engine/terrain/scatter.h"
#include "engine/world/world.h"
#include "game/themed/progress.h"
#include "game/themed/ride_fixture.h"

// The gaps in the track of Pellwyn Ride's levels, and the pits below them.
namespace game::themed {
namespace {

/// Where no track runs, from x `from` to `to`; `rim` is the lower of its two edges.
struct Gap {
    float from;
    float to;
    float rim;
};

/// The gaps between the level's stretches of ground, as its scene lays them out.
std::vector<Gap> gapsInTheTrack() {
    std::vector<std::pair<Vec2, Vec2>> stretches;  // the ends of each
    for (const auto& object : world().objects()) {
        const Ground* ground = object->find<Ground>();
        if (!ground || !object->active()) continue;
        const Vec2 origin(object->position());
        stretches.emplace_back(origin + ground->profile.stations().front().position,
                               origin + ground->profile.stations().back().position);
    }
    std::ranges::sort(stretches, {}, [](const auto& stretch) { return stretch.first.x; });
    std::vector<Gap> gaps;
    Vec2 end = stretches.front().second;
    for (const auto& [first, last] : stretches) {
        if (first.x > end.x + 0.3f) gaps.push_back({end.x, first.x, std::min(end.y, first.y)});
        if (last.x > end.x) end = last;
    }
    return gaps;
}

/// The footprint, seen from above, of each bed of spikes that lines the floor.
std::vector<Bounds> bedsOnTheFloor() {
    const float floor = named("Floor").position().y;
    std::vector<Bounds> beds;
    for (const auto& object : world().objects()) {
        if (object->name() != "Spikes" || object->position().y > floor + 1) continue;
        beds.push_back(object->get<Collider>().bounds());
    }
    return beds;
}

bool isOver(const Bounds& box, Vec3 point, float margin) {
    return point.x > box.min.x - margin && point.x < box.max.x + margin &&
           point.z > box.min.z - margin && point.z < box.max.z + margin;
}

class EveryGap : public RideFixture, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { play("load " + GetParam() + "\nwait 0.1"); }

    /// The graveyard and the town dig their pits into grass or cobbles; the swamp's are all ooze.
    bool isDug() const { return !GetParam().starts_with("Theme3"); }
};

// Each gap is met flat out, and in a wheelie: whatever the bike does there, it is over or it falls,
// and in the graveyard and the town a fall to the floor ends on spikes, not on bare grass or
// cobbles.
TEST_P(EveryGap, IsClearedOrCatchesTheBike) {
    const std::vector<Gap> gaps = gapsInTheTrack();
    const bool spiked = isDug();
    const float floor = named("Floor").position().y;
    for (const Gap& gap : gaps) {
        for (const char* keys : {"throttle", "throttle back"}) {
            SCOPED_TRACE(fmt::format("{} into the gap from x {} to {}", keys, gap.from, gap.to));
            forgetCheckPoint();
            play(
                fmt::format("hold\nload {}\nride to {}\nhold {}", GetParam(), gap.from - 25, keys));
            float stalled = 0;
            driver().waitUntil(
                [&] {
                    const Vec3 at = position();
                    const bool over = at.x > gap.from && at.x < gap.to && at.y < gap.rim;
                    stalled = over && std::abs(speed()) < 0.5f ? stalled + kTickSeconds : 0;
                    EXPECT_LT(stalled, 1) << "hung at x " << at.x;
                    return riderHasCrashed() || at.x > gap.to + 15 || stalled >= 1;
                },
                12);
            // Down on the floor of the pit, rather than against its far face or over it.
            const Vec3 end = position();
            if (!spiked || !riderHasCrashed() || end.y > floor + 2.5f) continue;
            EXPECT_TRUE(std::ranges::any_of(bedsOnTheFloor(),
                                            [&](const auto& bed) {
                                                return end.x > bed.min.x - 0.5f &&
                                                       end.x < bed.max.x + 0.5f;
                                            }))
                << "down on the bare floor at x " << end.x;
        }
    }
}

// Wherever the bike could come down against the far face of a pit, something there says it fell.
TEST_P(EveryGap, HasAFallLineAtItsFarFace) {
    if (!isDug()) GTEST_SKIP() << "the swamp's gaps are bridged by bones, caps and gators";
    // Restless Stones' two lifts sink into their pit and rise again, and a rider may go with them.
    const float ridden = GetParam() == "Theme1_Level4" ? 124 : -1;
    std::vector<float> faces;
    for (const auto& object : world().objects()) {
        if (object->name() == "Fall line") faces.push_back(object->get<Collider>().bounds().max.x);
    }
    for (const Gap& gap : gapsInTheTrack()) {
        if (gap.from == ridden) continue;
        EXPECT_TRUE(
            std::ranges::any_of(faces, [&](float x) { return std::abs(x - gap.to) < 0.5f; }))
            << "none at x " << gap.to;
    }
}

// A wheel that sinks against the far face of a gap has missed the jump, though the bike could hang
// on there by its front wheel: put there at rest, a metre down inside the line, the rider is down
// at once, long before he could reach the floor or anything else could fell him.
TEST_P(EveryGap, FellsABikeThatSinksAgainstItsFarFace) {
    std::vector<Bounds> lines;
    for (const auto& object : world().objects()) {
        if (object->name() == "Fall line") lines.push_back(object->get<Collider>().bounds());
    }
    if (isDug()) {
        EXPECT_FALSE(lines.empty());
    }
    for (const Bounds& line : lines) {
        SCOPED_TRACE(fmt::format("the line at x {:.1f}", line.max.x));
        play("load " + GetParam() + "\nwait 0.5");
        const Vec3 wheel = named("front wheel").position();
        const Vec3 shift = Vec3(line.max.x - 0.5f, line.max.y - 1, 0) - Vec3(wheel.x, wheel.y, 0);
        for (Object* part : bike().object().children()) {
            part->setPosition(part->position() + shift);
            if (auto* body = part->find<RigidBody>()) body->setVelocity({});
        }
        play("wait 0.2");
        EXPECT_TRUE(riderHasCrashed()) << "alive at x " << position().x << ", y " << position().y;
    }
}

// The plate of a bed is half a metre thick, its middle at the bed's origin. It neither floats
// above the land of the floor nor sinks into it past the last 0.1 m of its top.
TEST_P(EveryGap, HasItsSpikesOnTheFloor) {
    if (!isDug()) GTEST_SKIP() << "the swamp's pits are ooze, with no spikes on their floor";
    const Object& floor = named("Floor");
    const Landscape& land = floor.get<Landscape>();
    int beds = 0;
    for (const auto& object : world().objects()) {
        if (object->name() != "Spikes" || object->position().y > floor.position().y + 1) continue;
        ++beds;
        const Bounds bed = object->get<Collider>().bounds();
        const float base = object->position().y;
        float lowest = 1e9f;
        float highest = -1e9f;
        for (float x = bed.min.x; x <= bed.max.x; x += 0.25f) {
            for (float z = bed.min.z; z <= bed.max.z; z += 0.25f) {
                const Vec3 at = Vec3(x, 0, z) - floor.position();
                const float height = floor.position().y + land.heightAt(at.x, at.z);
                lowest = std::min(lowest, height);
                highest = std::max(highest, height);
            }
        }
        SCOPED_TRACE(fmt::format("the bed from x {:.1f} to {:.1f}", bed.min.x, bed.max.x));
        EXPECT_GE(lowest, base - 0.25f) << "floats";
        EXPECT_LE(highest, base + 0.15f) << "sinks";
    }
    EXPECT_GT(beds, 0) << "no bed of spikes on the floor";
}

// What stands about on the floor, wrecks, barrels, rubble, graves, keeps out of the pits.
TEST_P(EveryGap, HasNoSceneryInItsPit) {
    if (!isDug()) GTEST_SKIP() << "the swamp's pits are ooze, on which things float";
    const float floor = named("Floor").position().y;
    std::vector<Bounds> pits = bedsOnTheFloor();
    for (const Gap& gap : gapsInTheTrack()) {
        pits.push_back({{gap.from, floor, -5}, {gap.to, floor, 5}});
    }
    std::vector<float> inside;
    int byTheTrack = 0;  // props on the floor as near the track as the pits reach
    for (Scatter* scatter : named("Floor").findAllBelow<Scatter>()) {
        for (const Prop& prop : scatter->propsAlong(-20, named("Finish").position().x)) {
            if (prop.position.y > floor + 1) continue;  // bats and ghosts
            byTheTrack += std::abs(prop.position.z) < 5.3f ? 1 : 0;
            const auto holds = [&](const Bounds& pit) { return isOver(pit, prop.position, 0.3f); };
            if (std::ranges::any_of(pits, holds)) inside.push_back(prop.position.x);
        }
    }
    EXPECT_GT(byTheTrack, 0) << "nothing stands by the track, so nothing here was looked at";
    EXPECT_TRUE(inside.empty()) << "at x " << fmt::format("{:.1f}", fmt::join(inside, " "));
}

INSTANTIATE_TEST_SUITE_P(PellwynRide, EveryGap, testing::ValuesIn(levelNames()),
                         [](const auto& level) { return level.param; });

using FallLineTest = RideFixture;

// A fall line wider than its gap would reach under the near edge, and one with no room between the
// floor and a metre below the rim would be flat or upside down: each is its scene's fault, and
// fells no one. One with room is switched on.
TEST_F(FallLineTest, NeedsItsWidthOfTheGapAndRoomBelowItsRim) {
    EXPECT_ANY_THROW(play("load FallLines\nwait 0.1"));
    EXPECT_EQ(world().faultCount(), 3);
    std::vector<bool> switchedOn;
    for (const auto& object : world().objects()) {
        if (object->name() == "Fall line") switchedOn.push_back(object->get<Collider>().enabled());
    }
    EXPECT_THAT(switchedOn, testing::ElementsAre(true, false, false, false));
}

}  // namespace
}  // namespace game::themed
