/*
 * Makes one test of each starter level in the assets folder: it is fetched by its code and ridden
 * until the game counts it as completed.
 */
#include <filesystem>

#include "game/core/ride_state.h"
#include "game/userlevels/level_parser.h"
#include "support/game_test.h"

namespace {

using namespace game;

std::vector<std::string> starterCodes() {
    std::vector<std::string> codes;
    // The path is relative, so the tests must run from the folder that holds "assets".
    for (const auto& file : std::filesystem::directory_iterator("assets/starters")) {
        if (file.path().extension() == ".xml") codes.push_back(file.path().stem());
    }
    // A directory is listed in no set order; sorting keeps the order of the tests steady.
    std::ranges::sort(codes);
    return codes;
}

class StarterTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(StarterTest, ComesFromTheServerAndIsRiddenToItsEnd) {
    play("wait 0.1");
    LevelParser::mee->getLevelDataAt(GetParam(), false);
    play("await LEVEL_USERS\nride");
    EXPECT_TRUE(BodyTriggerCsState::Islevelcompleted);
}

INSTANTIATE_TEST_SUITE_P(Shipped, StarterTest, testing::ValuesIn(starterCodes()),
                         [](const auto& code) { return code.param; });

}  // namespace
