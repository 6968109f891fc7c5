#include "game/core/editor_state.h"
#include "game/core/menu_state.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/server_address.h"
#include "support/game_test.h"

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
