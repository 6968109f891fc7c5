#include <fmt/core.h>

#include "engine/base/installation.h"
#include "game/core/editor_state.h"
#include "game/core/menu_state.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/server_address.h"
#include "levelformat/level.h"
#include "server/level_store.h"
#include "server/shipped_content.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

using namespace game;

using LoadingTest = GameTest;

TEST_F(LoadingTest, WhatIsNoLevelBringsThePopupAndLeavesNoModeBehind) {
    struct Case {
        std::string code;
        bool local;
        bool asksServer;
    };
    play(
        "load Menu\nstore-text 222222 \"<levels skyno='1_1'><el name='MainBike' xx='0' yy='0' "
        "rotz='0' /></levels>\"");
    for (const auto& [code, local, asksServer] :
         {Case{"222222", true, false}, Case{"333333", true, false}, Case{"NO SUCH", false, true},
          Case{"../currentversion.php?", false, false}, Case{"", false, false}}) {
        SCOPED_TRACE(code);
        play("wait 1");
        prevCreatedState::lvledit = MenuState::Isdialymode = true;
        LevelParser::mee->getLevelDataAt(code, local);
        EXPECT_EQ(http().busy(), asksServer);
        play("wait 1\nexpect scene Menu\nexpect visible loadingscreen 0\ntap codeerrorokbtn");
        EXPECT_FALSE(prevCreatedState::lvledit);
        EXPECT_FALSE(MenuState::Isdialymode);
    }
}

TEST_F(LoadingTest, ASavedLevelComesBackAsItWasEvenWithoutANetwork) {
    const std::string text =
        "<levels skyno='3_2'><el name='Ramp' xx='12.5' yy='-50' rotz='270' />"
        "<el name='bomb' xx='1.234568' yy='0' rotz='0' /></levels>";
    play("load Menu\nnetwork off\nstore-text 111111 \"" + text + '"');
    prevCreatedState::lvledit = true;
    LevelParser::mee->getLevelDataAt("111111", true);
    play("await LevelEditor\nwait 1\ntap neterrorokbtn\nexpect stored ulevelss 111111");
    EXPECT_EQ(LevelParser::getallobj_str(), text);

    prevCreatedState::lvledit = false;
    play(R"(load LEVEL_USERS
            expect pos LevelComplete_End 500 * *
            expect pos Crash * -200..-80 *
            expect stored ulevelss 111111)");
}

struct WithDataFolder {
    TemporaryFolder data;
};

/// Levels that the server could not have taken from any device, put straight into its store. The
/// folder goes after the game, which saves into it as it ends.
class ServedLevelTest : public WithDataFolder, public GameTest {
protected:
    ServedLevelTest() { arguments = {"--data-dir", data.path().c_str()}; }

    void serve(const std::string& code, const std::string& text) const {
        server::LevelStore levels(data.path() + "/levels");
        ASSERT_TRUE(levels.upload(code, text, 0));
        ASSERT_TRUE(levels.registerLevel(code, "Tester", 0));
    }

    /// The first shipped level with small cones added high over it, out of the rider's way, to
    /// make up `count` pieces.
    static std::string withConesUpTo(size_t count, const std::string& padding = {}) {
        const std::string starter = server::readStarterLevels(shippedAssetFolder()).at(0).text;
        levelformat::Level level = levelformat::readLevel(starter).value();
        for (int cone = 0; level.pieces.size() < count; ++cone) {
            level.pieces.push_back({"SmallCone", float(cone % 100) * 5, 60.0f + float(cone / 100)});
        }
        std::string text = levelformat::writeLevel(level);
        return text.insert(text.find("<el"), padding);
    }
};

// A server that keeps larger limits, or none for its own starters, may give such a level: the
// player is told which limit it passes, and the next refusal for a broken text says so again.
TEST_F(ServedLevelTest, ALevelBeyondWhatTheServerTakesIsRefusedBeforeTheSceneChanges) {
    serve("111111", withConesUpTo(2000));
    serve("222222", withConesUpTo(2001));
    serve("333333", withConesUpTo(0, "<!--" + std::string(256 * 1024, '-') + "-->"));
    serve("444444", withConesUpTo(4000));
    serve("555555", "<levels skyno='9_1'/>");
    play("await Menu\nwait 1");
    for (const auto& [code, face] : {std::pair{"222222", "too_many_to_open"},
                                     {"555555", "invalid_code"},
                                     {"333333", "too_large_to_open"},
                                     {"444444", "too_many_to_open"},
                                     {"555555", "invalid_code"}}) {
        SCOPED_TRACE(code);
        LevelParser::mee->getLevelDataAt(code, false);
        play(
            fmt::format("wait 1\nexpect scene Menu\nexpect visible invalidCodePopup 1\n"
                        "expect texture invalidCodePopup {}\ntap codeerrorokbtn",
                        face));
    }
    LevelParser::mee->getLevelDataAt("111111", false);
    play("await LEVEL_USERS\nride");
    EXPECT_EQ(LevelParser::allnodes.size(), 2000u);
}

// Pieces that can meet nothing but the bike, of a kind in one spot over the run-up, up to 2,000.
// Each tick took seconds once: the ride is timed by the benchmark, and here it has to end at all.
TEST_F(ServedLevelTest, TwoThousandPiecesStackedInOneSpotPlay) {
    const std::string kinds[] = {"Dynamite", "bomb", "Booster", "SavePoint", "CircleRotater"};
    const std::string starter = server::readStarterLevels(shippedAssetFolder()).at(0).text;
    for (int kind = 0; kind < 5; ++kind) {
        levelformat::Level level = levelformat::readLevel(starter).value();
        level.pieces.resize(2000, {kinds[kind], 10, 20, 0});  // as many as the server takes
        serve(fmt::format("{}", 111111 * (kind + 1)), levelformat::writeLevel(level));
    }
    play("await Menu\nwait 1");
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kinds[kind]);
        LevelParser::mee->getLevelDataAt(fmt::format("{}", 111111 * (kind + 1)), false);
        play(
            "await LEVEL_USERS\nhold throttle\nwait 10\nexpect crashed 0\nexpect pos body "
            "20..2000 * *\nhold\nload Menu\nawait Menu\nwait 1");
    }
}

TEST(DailyCountdownTest, RunsForMostOfADayOnceAskedTo) {
    DailyCountdown countdown;
    DailyCountdown::dialychallenge = true;
    countdown.countDown(kTickSeconds);
    countdown.countDown(kTickSeconds);
    EXPECT_EQ(countdown.timedis, "23:59:59");
    int seconds = 0;
    for (; DailyCountdown::startime && seconds < 100'000; ++seconds) {
        for (int tick = 0; tick < kTicksPerSecond; ++tick) countdown.countDown(kTickSeconds);
    }
    EXPECT_NEAR(seconds, 81'400, 100);
}

}  // namespace
