#include <fmt/core.h>

#include "drive/seen_bike.h"
#include "engine/base/installation.h"
#include "game/core/editor_state.h"
#include "game/core/ride_state.h"
#include "game/userlevels/level_parser.h"
#include "levelformat/level.h"
#include "server/shipped_content.h"
#include "support/game_test.h"

namespace {

using namespace game;

using PileTest = GameTest;

/// Island Hopping with a stack of long planks at 45 degrees across its run-up, all in one place,
/// written before or after the track: the older colliders in the scene are the first written.
std::string withPlanks(int planks, bool aheadOfTrack) {
    for (const server::NewLevel& starter :
         server::readStarterLevels(engine::shippedAssetFolder())) {
        if (starter.code != "163845") continue;
        levelformat::Level level = levelformat::readLevel(starter.text).value();
        const levelformat::Piece plank{"BoxBiglThin", 8, -1, 45};
        level.pieces.insert(aheadOfTrack ? level.pieces.begin() : level.pieces.end(), planks,
                            plank);
        return levelformat::writeLevel(level);
    }
    ADD_FAILURE() << "no starter level 163845";
    return {};
}

// However many planks lie in the stack, and whichever the level lists first, the bike under
// throttle rides up onto them as onto one plank, and never through them and the track beneath.
TEST_F(PileTest, TheBikeRidesUpAStackOfPlanksAsUpOne) {
    for (const int planks : {1, 15, 16, 17, 20, 30}) {
        for (const bool aheadOfTrack : {true, false}) {
            SCOPED_TRACE(fmt::format("{} planks, {}", planks, aheadOfTrack ? "ahead" : "after"));
            play("load Menu\nstore-text 111111 \"" + withPlanks(planks, aheadOfTrack) + '"');
            prevCreatedState::lvledit = false;
            LevelParser::mee->getLevelDataAt("111111", true);
            play("await LEVEL_USERS\nride to -3\nhold throttle");
            float highest = -100;
            for (int tick = 0; tick < 4 * kTicksPerSecond; ++tick) {
                driver().tick();
                const std::optional<drive::SeenBike> bike = drive::lookAtBike();
                ASSERT_TRUE(bike);
                highest = std::max(highest, bike->position.y);
            }
            EXPECT_FALSE(riderHasCrashed());
            EXPECT_GT(highest, 6);
            play("hold");
        }
    }
}

}  // namespace
