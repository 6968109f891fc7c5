/*
 * Checks that a bike standing next to something that moves by itself never has it sunk into a
 * wheel or the frame while the rider stays up. A table lists the moving things by level, object
 * names and x, and one parameterised test runs for each entry. For an entry, the test works out a
 * row of stopping places, loads the level afresh for each, rides close, gathers the thing's
 * colliders and measures after every tick how deep the bike's parts lie in them. Overlap counts
 * only while the level is open and the rider has not crashed, so being knocked down passes and
 * unfelt overlap fails.
 */
#include <fmt/ranges.h>

#include "engine/content/scenes.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/layers.h"
#include "engine/world/world.h"
#include "game/core/ride_state.h"
#include "support/depth_in.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using game::riderHasCrashed;

/// What moves by itself in a level of either game and would hurt the rider, and the x over the
/// track about which a bike stands by it.
struct Mover {
    // The scene to load, which is also compared with the open scene to tell whether the ride is
    // still on. Its prefix decides which game is started.
    const char* level;
    // Names are matched whole, so "Ball" does not take in "Ball chain" and both must be listed.
    // The first one also labels the test and the message when nothing is found, so the list may
    // not be empty.
    std::vector<const char*> names;  // the objects of these names within 8 m of `at`
    // The middle both of the row of stands and of the stretch of track searched for the objects.
    float at;
    // Its trigger reaches out past its solid, to meet the rider where the wheel meets the solid.
    bool reaches = false;
    // What carries the bike: its length along the track about `at`, m, all of which he stands on.
    float span = 0;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Mover. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Mover& mover, std::ostream* out) {
    *out << mover.level << " " << mover.names.front() << " at " << mover.at;
}

// The same names may come back in a level at another x, as a case of their own. Two entries must
// differ in level, first name or whole metres of `at`, since the test's name is made of these
// three.
const Mover kMovers[] = {
    {"LEVEL5", {"First ball"}, 116},
    {"LEVEL5", {"Blade"}, 320},
    {"LEVEL5", {"Crane girder"}, 352},
    {"LEVEL5", {"Second ball"}, 404},
    {"LEVEL5", {"Third ball"}, 450},
    {"LEVEL6", {"Carts"}, 320},
    {"LEVEL6", {"Carts"}, 376},
    {"LEVEL7", {"First press"}, 132},
    {"LEVEL7", {"Hammers"}, 236},
    {"LEVEL7", {"Stamp 0"}, 342},
    {"LEVEL7", {"Stamp 1"}, 366},
    {"LEVEL7", {"Stamp 2"}, 390},
    {"LEVEL8", {"Icicle0", "Icicle1", "Icicle2", "Icicle3", "Icicle4"}, 146},
    {"LEVEL8", {"Icicle0", "Icicle1", "Icicle2", "Icicle3", "Icicle4"}, 310},
    {"LEVEL8", {"Icicle0", "Icicle1", "Icicle2", "Icicle3", "Icicle4"}, 506},
    {"LEVEL10", {"First girder"}, 130},
    {"LEVEL10", {"Girder 0"}, 290},
    {"LEVEL10", {"Girder 1"}, 306},
    {"LEVEL10", {"Girder 2"}, 322},
    {"LEVEL10", {"Ball", "Ball chain"}, 510},
    {"LEVEL12", {"Icicle0", "Icicle1", "Icicle2", "Icicle3", "Icicle4"}, 178},
    {"LEVEL12", {"Icicle0", "Icicle1", "Icicle2", "Icicle3", "Icicle4"}, 436},
    {"LEVEL13", {"Ball", "Ball chain"}, 212},
    {"LEVEL13", {"Stamp"}, 238},
    {"LEVEL13", {"Hammers"}, 332},
    {"LEVEL8", {"Snowball"}, 276},
    {"LEVEL8", {"Snowball"}, 462},
    {"LEVEL12", {"Snowball"}, 314},
    {"LEVEL12", {"Snowball"}, 408},
    // What carries the bike, stood on from end to end.
    {"LEVEL2", {"Cage"}, 272, false, 20},
    {"LEVEL4", {"Raft"}, 123, false, 12},
    {"LEVEL4", {"Raft"}, 136, false, 12},
    {"LEVEL4", {"Lift"}, 205.4f, false, 18.4f},
    {"LEVEL4", {"Ferry"}, 307.8f, false, 19.2f},
    {"LEVEL4", {"Raft"}, 418.1f, false, 24.2f},
    {"LEVEL6", {"Boards"}, 62, false, 24},
    {"LEVEL6", {"Boards"}, 460, false, 40},
    {"LEVEL7", {"Roller"}, 80, false, 10},
    {"LEVEL7", {"Roller"}, 270, false, 10},
    {"LEVEL7", {"Roller"}, 290, false, 10},
    {"LEVEL8", {"Floe"}, 172.1f, false, 20},
    {"LEVEL8", {"Floe"}, 199.2f, false, 34},
    {"LEVEL9", {"Cap"}, 50.1f, false, 10},
    {"LEVEL9", {"Plank"}, 138, false, 16},
    {"LEVEL9", {"Petals"}, 208, false, 24},
    {"LEVEL9", {"Cap"}, 250.1f, false, 10},
    {"LEVEL9", {"Plank"}, 338, false, 16},
    {"LEVEL9", {"Plank"}, 386.1f, false, 16},
    {"LEVEL9", {"Raft"}, 458.2f, false, 12},
    {"LEVEL9", {"Petals"}, 523.5f, false, 24},
    {"LEVEL9", {"Cap"}, 570.1f, false, 10},
    {"LEVEL9", {"Cap"}, 650.1f, false, 10},
    {"LEVEL10", {"First bridge"}, 57.6f, false, 16},
    {"LEVEL10", {"Slow bridge"}, 241.6f, false, 16},
    {"LEVEL10", {"Hoist"}, 400, false, 16},
    {"LEVEL10", {"Ramp bridge"}, 551.6f, false, 16},
    {"LEVEL11", {"Slab"}, 128.1f, true, 8},
    {"LEVEL11", {"Slab"}, 430.1f, true, 8},
    {"LEVEL12", {"Floe"}, 332.1f, false, 20},
    {"LEVEL13", {"Bridge"}, 369.6f, false, 16},
    {"LEVEL13", {"Cage"}, 476, false, 20},
    {"Theme1_Level1", {"Bars"}, 192, true},
    {"Theme1_Level2", {"Saw"}, 324},
    {"Theme1_Level3", {"Blade"}, 50},
    {"Theme1_Level3", {"Blade2"}, 136},
    {"Theme1_Level3", {"Blade3"}, 149},
    {"Theme1_Level3", {"Trunk"}, 240},
    {"Theme1_Level3", {"Blade4"}, 308},
    {"Theme1_Level3", {"Blade5"}, 317},
    {"Theme1_Level3", {"Blade6"}, 326},
    {"Theme1_Level3", {"Blade7"}, 335},
    {"Theme1_Level4", {"Bars"}, 228, true},
    {"Theme1_Level5", {"Weight"}, 44},
    {"Theme1_Level5", {"Weight2"}, 104},
    {"Theme1_Level5", {"Weight3"}, 108},
    {"Theme1_Level5", {"Weight4"}, 112},
    {"Theme1_Level5", {"Saw"}, 192},
    {"Theme1_Level5", {"Bars"}, 300, true},
    {"Theme1_Level5", {"Bars"}, 390, true},
    {"Theme1_Level5", {"Bars"}, 426, true},
    {"Theme1_Level5", {"Saw"}, 465, false, 10},
    {"Theme1_Level5", {"LastBars"}, 531, true},
    {"Theme2_Level1", {"Tram"}, 104},
    {"Theme2_Level1", {"Tram2"}, 216},
    {"Theme2_Level1", {"Tram3"}, 232},
    {"Theme2_Level2", {"Ball"}, 52},
    {"Theme2_Level2", {"Ball2"}, 116},
    {"Theme2_Level2", {"Ball3"}, 189},
    {"Theme2_Level2", {"Ball4"}, 348},
    {"Theme2_Level2", {"Ball5"}, 355},
    {"Theme2_Level3", {"Jet"}, 124},
    {"Theme2_Level3", {"Jet2"}, 242},
    {"Theme2_Level3", {"Jet3"}, 253},
    {"Theme2_Level3", {"Jet4"}, 284},
    {"Theme2_Level3", {"Jet5"}, 289},
    {"Theme2_Level3", {"Jet6"}, 294},
    {"Theme2_Level3", {"Jet"}, 413.5f, false, 9},
    {"Theme2_Level4", {"Locomotive"}, 60},
    {"Theme2_Level4", {"Engine2"}, 168},
    {"Theme2_Level4", {"Engine3"}, 288},
    {"Theme2_Level5", {"Mallet", "Second", "Third"}, 50},
    {"Theme2_Level5", {"Mallet2", "Second", "Third"}, 184},
    {"Theme2_Level5", {"Mallet3", "Second", "Third"}, 195},
    {"Theme2_Level5", {"Mallet4", "Second", "Third"}, 286},
    {"Theme2_Level5", {"Mallet5", "Second", "Third"}, 293},
    {"Theme2_Level5", {"Mallet6", "Second", "Third"}, 300},
    {"Theme2_Level5", {"Saw"}, 495, false, 10},
    {"Theme3_Level1", {"Toad"}, 112},
    {"Theme3_Level1", {"Toad2"}, 236},
    {"Theme3_Level1", {"Toad3"}, 249},
    {"Theme3_Level1", {"Toad"}, 388.5f, false, 5},
    {"Theme3_Level2", {"Toad"}, 248},
    {"Theme3_Level3", {"Jet"}, 118},
    {"Theme3_Level3", {"Bars"}, 196, true},
    {"Theme3_Level3", {"Jet2"}, 234},
    {"Theme3_Level3", {"Jet3"}, 239},
    {"Theme3_Level3", {"Jet4"}, 250},
    {"Theme3_Level3", {"Bars"}, 335.5f, true},
    {"Theme3_Level3", {"Bars"}, 367.5f, true},
    {"Theme3_Level3", {"Jet"}, 418, false, 12},
    {"Theme3_Level4", {"Tip", "Bite"}, 90.3f},
    {"Theme3_Level4", {"Tip2", "Bite"}, 181.3f},
    {"Theme3_Level4", {"Tip3", "Bite"}, 240.3f},
    {"Theme3_Level4", {"Tip4", "Bite"}, 286.3f},
    {"Theme3_Level4", {"Tip5", "Bite"}, 292.3f},
    {"Theme3_Level4", {"Tip6", "Bite"}, 298.3f},
    {"Theme3_Level4", {"Tip7", "Bite"}, 304.3f},
    {"Theme3_Level5", {"Arm"}, 56},
    {"Theme3_Level5", {"Lurker"}, 99},
    {"Theme3_Level5", {"Arm2"}, 142},
    {"Theme3_Level5", {"Arm3"}, 153},
    {"Theme3_Level5", {"Lurker"}, 197, false, 6},
    {"Theme3_Level5", {"Arm4"}, 292},
    {"Theme3_Level5", {"Arm5"}, 299},
    {"Theme3_Level5", {"Arm6"}, 306},
    {"Theme3_Level5", {"Arm7"}, 313},
    {"Theme3_Level5", {"Lurker"}, 405},
    {"Theme3_Level5", {"Lurker"}, 447},
    {"Theme3_Level5", {"Lurker"}, 507, false, 10},
    {"Theme1_Level3", {"Deck1", "Deck2"}, 228, false, 12},
    {"Theme1_Level4", {"Bridge1", "Bridge2", "Bridge3"}, 53, false, 18},
    {"Theme1_Level4", {"Slab1", "Slab2"}, 130.75f, false, 12.5f},
    {"Theme1_Level4", {"Lift"}, 177.1f, false, 6},
    {"Theme1_Level4", {"Slab"}, 278.2f, false, 44.8f},
    {"Theme1_Level4", {"Slab"}, 356, false, 24},
    {"Theme2_Level1", {"Deck1", "Deck2"}, 442, false, 12},
    {"Theme2_Level2", {"Slab"}, 257.5f, false, 27},
    {"Theme2_Level2", {"Deck1", "Deck2"}, 390, false, 12},
    {"Theme2_Level3", {"Deck1", "Deck2"}, 458, false, 12},
    {"Theme2_Level4", {"Deck1", "Deck2", "Deck3"}, 525, false, 18},
    {"Theme2_Level5", {"Deck1", "Deck2"}, 538, false, 12},
    {"Theme3_Level1", {"Toadstool"}, 53, false, 25},
    {"Theme3_Level1", {"Toadstool"}, 161.5f, false, 57},
    {"Theme3_Level1", {"Toadstool"}, 312, false, 78},
    {"Theme3_Level1", {"Toadstool"}, 389, false, 12},
    {"Theme3_Level1", {"Deck1", "Deck2", "Deck3"}, 429, false, 18},
    {"Theme3_Level2", {"Snout"}, 63.25f, false, 6.5f},
    {"Theme3_Level2", {"Snout2"}, 149.25f, false, 6.5f},
    {"Theme3_Level2", {"Snout3"}, 289.25f, false, 6.5f},
    {"Theme3_Level2", {"Snout4"}, 332.25f, false, 6.5f},
    {"Theme3_Level2", {"Snout5"}, 375.25f, false, 6.5f},
    {"Theme3_Level2", {"Deck1", "Deck2"}, 430, false, 12},
    {"Theme3_Level4", {"Vertebra"}, 45, false, 36},
    {"Theme3_Level4", {"Vertebra"}, 203.5f, false, 42},
    {"Theme3_Level4", {"Deck1", "Deck2"}, 322, false, 12},
    {"Theme3_Level4", {"Vertebra"}, 349.5f, false, 42},
    {"Theme3_Level5", {"Deck1", "Deck2"}, 330, false, 12},
    {"Theme3_Level5", {"Slab"}, 359.8f, false, 31.6f},
};

/// Where the bike stands by it, by the x of its frame: from 1.6 m short to 1.6 m past, 0.8 m
/// apart, and on both ends of what carries it, so that each wheel in turn stops over an end.
std::vector<float> standsBy(const Mover& mover) {
    constexpr float kStep = 0.8f;
    // With no span both ends fall on `at`, so a mover at 116 gets stands at about 114.4, 115.2,
    // 116, 116.8 and 117.6.
    const float nearEnd = mover.at - mover.span / 2, farEnd = mover.at + mover.span / 2;
    std::vector<float> stands;
    // For a span of 10 at 80 the ends are 75 and 85, and this gives 73.4, 74.2 and so on up to
    // 84.6.
    for (float stand = nearEnd - 2 * kStep; stand < farEnd; stand += kStep) stands.push_back(stand);
    // The far end is added by itself because the steps from the near side need not land on it:
    // after 84.6 come 85, 85.8 and 86.6.
    for (int step = 0; step <= 2; ++step) stands.push_back(farEnd + step * kStep);
    return stands;
}

/// Deeper than this, a part is seen to be inside it, m.
constexpr float kVisible = 0.08f;
/// Ticks for which it may be: the blow takes a moment to throw him.
constexpr int kGlance = 3;

class StandingBy : public GameTest, public testing::WithParamInterface<Mover> {
protected:
    // The game is chosen by its command line before the fixture's own part exists, which works
    // because isThemed() is static and reads only the test's parameter.
    StandingBy()
        : GameTest(isThemed() ? std::vector<const char*>{"--game", "themed"}
                              : std::vector<const char*>{}) {}

    static bool isThemed() { return !std::string_view(GetParam().level).starts_with("LEVEL"); }

    void open() {
        // The bare "hold" lets go of the brake, which the stand before left held. Loading anew
        // gives each stand the level from its start, whatever the last ride did to it.
        play(fmt::format("hold\nload {}{}", GetParam().level, isThemed() ? "" : "\ntap Skip"));
    }

    /// The colliders that are the shape of what the player sees move.
    static std::vector<const Collider*> shapeOf(const Mover& mover) {
        std::vector<const Collider*> shape;
        // Colliders on this layer are left out below even if they are solid, so a bike deep in one
        // is no fault.
        const int harmless = layers().number("Harmless");
        for (const auto& object : world().objects()) {
            // The objects are picked by where they are at the time of the call. The reach grows
            // with the span: for the cage at 272 with a span of 20 it is 18 m either way, from 254
            // to 290.
            if (std::ranges::count(mover.names, object->name()) == 0 ||
                std::abs(object->position().x - mover.at) > mover.span / 2 + 8) {
                continue;
            }
            const std::vector<Collider*> colliders = object->findAllBelow<Collider>();
            // True for a collider larger than some solid of the same object by over 0.05 m along
            // every axis. Beside a solid 2 m each way, one of 2.1 m each way passes, but one of
            // 2.1 by 2.1 by 2.04 does not. Only sizes are compared, not where the two lie.
            const auto holds = [&](const Collider& reach) {
                return std::ranges::any_of(colliders, [&](const Collider* solid) {
                    const ColliderShape inner = solid->shape();
                    return !solid->trigger &&
                           glm::all(glm::greaterThan(reach.shape().size, inner.size + Vec3(0.05f)));
                });
            };
            for (const Collider* collider : colliders) {
                if (collider->object().layer() == harmless) continue;
                // A trigger that is wider than its solid is meant to be entered before anything is
                // seen to touch, so depth in it proves nothing. A trigger with no smaller solid
                // stays in, as it may be all the shape the thing has.
                if (collider->trigger && (mover.reaches || holds(*collider))) continue;
                shape.push_back(collider);
            }
        }
        return shape;
    }
};

// A bike that stands or creeps under or beside something that moves by itself, with its front
// wheel, its frame or its rear wheel in the way, is struck by it, knocked aside or its rider
// falls: nothing passes through the tyre or the frame in the picture while he rides on. Each
// stand is a ride of its own: to 6 m short, braked, then on by short pushes of the throttle, and
// six seconds there.
TEST_P(StandingBy, NothingPassesThroughTheBikeUnfelt) {
    const Mover& mover = GetParam();
    const char* const parts[] = {"front wheel", "rear wheel", "body"};
    // Faults are gathered over all the stands, so one bad place does not hide the others.
    std::vector<std::string> faults;
    for (const float stand : standsBy(mover)) {
        open();
        // A stand at 114.4 is approached to 108.4 and braked there, which leaves the last metres
        // to the short pushes below.
        play(fmt::format("ride to {}\nhold brake\nwait 1.5", stand - 6));
        // Gathered again for each stand, since the level has been loaded again and earlier
        // pointers belong to objects of the previous load.
        const std::vector<const Collider*> shape = shapeOf(mover);
        // With no colliders the checks below would have nothing to measure and the case would
        // pass, so a wrong name or x has to stop the test here.
        ASSERT_FALSE(shape.empty()) << "no " << mover.names.front() << " near x " << mover.at;
        // Counted for each part and collider apart, so that brief touches by several colliders do
        // not add up to one long one. A new pair starts at 0.
        std::map<std::pair<const char*, const Collider*>, int> ticksIn;
        std::string fault;
        // Until he falls: in Pellwyn Ride his bike then goes, and the level with it.
        const auto rides = [&] { return sceneName() == mover.level && !riderHasCrashed(); };
        const auto look = [&] {
            // The ride is checked first, before the parts are looked up by name or the collider
            // pointers are used, as both depend on the level still being open. After a fault the
            // remaining ticks are skipped, so a stand reports one at most.
            if (!rides() || !fault.empty()) return;
            for (const char* part : parts) {
                for (const Collider* collider : shape) {
                    const float depth =
                        collider->object().active() ? depthIn(named(part), *collider) : 0;
                    int& ticks = ticksIn[{part, collider}];
                    // Only ticks in a row count: one tick at 0.08 m or less, or with the
                    // collider's object inactive, starts again from 0. The fourth tick in a row is
                    // the first that makes a fault.
                    ticks = depth > kVisible ? ticks + 1 : 0;
                    if (ticks > kGlance) {
                        fault = fmt::format("{} {:.2f} m into the {} at x {:.1f}, standing by {}",
                                            collider->object().name(), depth, part,
                                            named("body").position().x, stand);
                    }
                }
            }
        };
        // Set only now, so the ride up to the braking point is not judged, while the creep and the
        // wait are.
        driver().afterTick = look;
        // Forty pushes of half a second allow about 20 s of creeping. If the mover blocks him
        // short of the stand, he waits where he has got to.
        for (int push = 0; push < 40 && rides(); ++push) {
            if (named("body").position().x >= stand) break;
            play("hold throttle\nwait 0.1\nhold brake\nwait 0.4");
        }
        // The brake is still held from the last push or from the approach, so he stays put while
        // the mover comes round.
        if (rides()) play("wait 6");
        // The callback refers to variables of this pass of the loop, so it must be gone before
        // they are, and before the next level load ticks the game.
        driver().afterTick = nullptr;
        if (!fault.empty()) faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(BothGames, StandingBy, testing::ValuesIn(kMovers),
                         [](const testing::TestParamInfo<Mover>& info) {
                             // The x is cut to whole metres, as a point may not stand in a test's
                             // name: the lift at 205.4 becomes LEVEL4_Lift_205.
                             std::string name =
                                 fmt::format("{}_{}_{}", info.param.level, info.param.names.front(),
                                             int(info.param.at));
                             // GoogleTest takes only letters, digits and underscores here, so
                             // "First ball" at 116 becomes LEVEL5_First_ball_116.
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
