#include <limits>

#include <fmt/core.h>

#include "drive/seen_bike.h"
#include "game/core/editor_state.h"
#include "game/core/ride_state.h"
#include "game/userlevels/level_parser.h"
#include "support/game_test.h"

namespace {

using namespace game;

/// A saved level: a flat run-in from x = 5 to 30 on the deck at y = -5, then one pipe whose foot
/// meets its end. The rider takes a run-up flat out and lets go, as a player would before a pipe.
struct Pipe {
    std::string name;
    std::string pieces;  // after the run-in, in the level's text
    float runUp;         // x at which the throttle is let go
    float rim;           // x of the upright end that he rides towards, which he must not pass
    float face;          // x from which the curve rises towards that end
    float top;           // y, midway between the axles, that he must reach on it
    float floor;         // y below which he would have fallen through it
    float back;          // x below which he must come back after his farthest point
};

void PrintTo(const Pipe& pipe, std::ostream* out) {
    *out << pipe.name;
}

class PipeTest : public GameTest, public testing::WithParamInterface<Pipe> {};

TEST_P(PipeTest, CarriesTheBikeUpItsCurveAndBack) {
    const Pipe& pipe = GetParam();
    play(
        "load Menu\nstore-text 111111 \"<levels skyno='1_1'>"
        "<el name='BoxBiglThin' xx='17.5' yy='-5' rotz='0' />" +
        pipe.pieces + "</levels>\"");
    prevCreatedState::lvledit = false;
    LevelParser::mee->getLevelDataAt("111111", true);
    play(fmt::format("await LEVEL_USERS\nride to {}\nhold", pipe.runUp));

    constexpr float kNone = std::numeric_limits<float>::lowest();
    float highest = kNone, lowest = -kNone, farthest = kNone, backTo = -kNone;
    for (int tick = 0; tick < 10 * kTicksPerSecond; ++tick) {
        driver().tick();
        ASSERT_FALSE(game::riderHasCrashed()) << "after " << tick << " ticks";
        const std::optional<drive::SeenBike> bike = drive::lookAtBike();
        ASSERT_TRUE(bike);
        const engine::Vec3& at = bike->position;
        if (at.x > pipe.face) highest = std::max(highest, at.y);
        lowest = std::min(lowest, at.y);
        if (at.x > farthest) farthest = backTo = at.x;
        backTo = std::min(backTo, at.x);
    }
    EXPECT_GT(highest, pipe.top);
    EXPECT_GT(lowest, pipe.floor);
    EXPECT_LT(farthest, pipe.rim);
    EXPECT_LT(backTo, pipe.back);
}

// The quarter pipes stand at the end of the run-in and turn the bike back down it. The half pipe's
// near rim meets the run-in, so that the bike drops in slowly, and a deck goes on from its far rim;
// coasting, the bike rocks between its walls.
INSTANTIATE_TEST_SUITE_P(
    Editor, PipeTest,
    testing::Values(Pipe{"One4CircleSmall",
                         "<el name='One4CircleSmall' xx='33.54' yy='-3.54' rotz='0' />", 6, 35, 30,
                         -1, -4.9, 30},
                    Pipe{"One4Circle", "<el name='One4Circle' xx='37.07' yy='-2.07' rotz='0' />",
                         15, 40, 30, 3, -4.9, 30},
                    Pipe{"HalfCircle",
                         "<el name='HalfCircle' xx='37' yy='-12' rotz='0' />"
                         "<el name='BoxBiglThin' xx='56.5' yy='-5' rotz='0' />",
                         1, 44, 37, -10.6, -11.9, 35}),
    [](const auto& pipe) { return pipe.param.name; });

}  // namespace
