/*
 * Works the menus, shop, selection pages and result screens by script, and checks both what they
 * show and what they store. Stored progress is read into the static State as scenes load, and
 * purchases and results are written back from there. Tests therefore write to the store or to
 * State first, and then load or await the scene that uses it.
 */
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "game/themed/click_event_manager.h"
#include "game/themed/progress.h"
#include "support/covered_pieces.h"
#include "support/game_test.h"

namespace game::themed {
namespace {

class ThemedScreens : public GameTest {
protected:
    // Each test is a run of its own, which reads the progress it stores.
    ThemedScreens() : GameTest({"--game", "themed"}) { UnlockSetter::setUnlockValues = false; }

    /// As if the button were still in reach.
    static void click(const char* button) { ClickEventManager::CheckGUIClick(button); }

    // Stands in for winning a level: the result screen takes its figures from State, so they are
    // set before it loads. Theme and level count from 0, so finish(0, 4, 30) is world 1's level 5
    // won in 30 seconds.
    void finish(int theme, int level, float time) {
        State::currentTheme = theme;
        State::levelNumber = level;
        State::gameTime = time;
        play("load LevelComplete");
    }
};

TEST_F(ThemedScreens, DamagedProgressKeepsWhatCanBeRead) {
    play(R"(store-text UnlockedBikes x_1__7_0_1_1_1
            store-text UnlockedLevels ?_1_1
            store-text BestTime 31_-4_99999999999_2.5_44_50
            await Menu)");
    // Field by field: the unreadable first one falls back to 1, as the first item is open anyway;
    // 1 is kept; the empty one and the 7 become 0; then 0 and 1 are kept. The row has six places,
    // so the last two fields are dropped.
    EXPECT_EQ(State::unlockedBikes, (ItemRow{1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(State::unlockedLevels, (LevelGrid{{{1, 1, 1, 0, 0}}}));
    // A negative, an oversized and a fractional time each become 0 without shifting those after
    // them, so 44 stays fifth and 50 opens the second row.
    EXPECT_EQ(State::bestTime, (LevelGrid{{{31, 0, 0, 0, 44}, {50}}}));
}

TEST_F(ThemedScreens, ExactlyThePriceBuysAndOneCoinLessDoesNot) {
    // The price is 5000: with 4999 the row is unchanged, and with 5000 the second bike is opened
    // and nothing is left.
    play(R"(store-int TotalCoins 4999
            load BikeSelection
            tap NEXT_ITEM
            wait 1.6
            tap "BUY BOTTON"
            expect stored UnlockedBikes 1_0_0_0_0
            store-int TotalCoins 5000
            tap "BUY BOTTON"
            expect stored UnlockedBikes 1_1_0_0_0_0_
            expect stored TotalCoins 0)");
}

TEST_F(ThemedScreens, PagingPastAnEndDoesNothingAndButtonsReturnToTheirPlaces) {
    play("load ThemeSelection");
    // From the first theme this goes: stays at 0, 1, 2, stays at 2, back to 1.
    for (const char* button : {"BACK", "NEXT", "NEXT", "NEXT", "BACK"}) {
        click(button);
        play("wait 0.55");  // the buttons are still sliding
    }
    EXPECT_EQ(State::currentTheme, 1);
    play(R"(wait 1
            expect pos "Main Camera" * -496.5 *
            expect exists "town view" 1
            expect exists "swamp view" 0
            expect pos NEXT 1 0.5 0
            expect pos BACK 0 0.5 0
            load BikeSelection)");
    click("PREV_ITEM");
    play("wait 2\nexpect exists Item1 1");
}

TEST_F(ThemedScreens, QuickPagingLeavesOnlyTheLastPageOnShow) {
    play("load LevelSelection\nwait 2");
    // On, back and on again ends one page further, with each click made before the last slide is
    // done.
    for (const char* button : {"NEXT_LEV", "PRE_LEV", "NEXT_LEV"}) {
        click(button);
        play("wait 0.15");
    }
    play("wait 2\nexpect pos Level3 * -0.3 *\nexpect pos Signpost * 0.3 *");
}

TEST_F(ThemedScreens, UnlockingAllLevelsShowsOnTheNextPage) {
    play("load Settings");
    named("Settings").send("UnlockAllLevels");
    // The message changes what is stored; State keeps its old grid until the next scene reads it.
    // This entry is the very last level.
    EXPECT_EQ(State::unlockedLevels[2][4], 0);
    play("load LevelSelection");
    EXPECT_EQ(State::unlockedLevels[2][4], 1);
}

TEST_F(ThemedScreens, ResultsKeepTheBestTimeAndOpenTheNextLevel) {
    play("await Menu");
    State::coinCount = 40;
    finish(0, 0, 75);
    play("expect text CoinCount 040\nexpect text TotalCoins 2500040");
    // Slower than 75, so it shows as this run's time while the best stays at 1:15.
    finish(0, 0, 80);
    play("wait 1.5\nexpect text YourTime 1:20\nexpect text BestTime 1:15");
    finish(0, 0, 70);
    finish(0, 4, 30);
    // A level's field is theme * 5 + level, here 14, the last, so its time is stored but there is
    // no next level to open. The win at (0, 4) opened field 5, the next world's first.
    finish(2, 4, 9);
    play(R"(expect visible "NEXT LEVEL" 0
            expect stored BestTime 70_0_0_0_30_0_0_0_0_0_0_0_0_0_9_
            expect stored UnlockedLevels 1_1_0_0_0_1_0_0_0_0_0_0_0_0_0_
            tap PLAYOUT
            await ThemeSelection 0.1)");
}

TEST_F(ThemedScreens, AWorldWithNoOpenLevelSaysSoAndTellsHowToOpenIt) {
    // A locked world can still be entered; only its picture and the hint on its page of levels
    // tell it apart.
    const auto enterWorld = [&](int theme, const char* look, const std::string& hint) {
        play("load ThemeSelection");
        for (int step = 0; step < theme; ++step) click("NEXT"), play("wait 0.6");
        play(
            fmt::format("expect texture THEME {}\ntap THEME\nawait LevelSelection\n"
                        "expect text Hint \"{}\"",
                        look, hint));
    };
    play("await Menu");
    enterWorld(0, "enter", "Win to open the next");
    enterWorld(1, "locked", "Win world 1's level 5 first");
    enterWorld(2, "locked", "Win world 2's level 5 first");
    finish(0, 4, 30);  // the graveyard's last level opens the town's first
    enterWorld(1, "enter", "Win to open the next");
    enterWorld(2, "locked", "Win world 2's level 5 first");
}

TEST_F(ThemedScreens, CoinsStopAtTheMostThatCanBeStored) {
    play("store-int TotalCoins 2147483600");
    // The sum would be 2147483699, which is 52 more than a signed 32-bit number holds, so the
    // total stops at the limit.
    State::coinCount = 99;
    finish(0, 0, 75);
    play("expect stored TotalCoins 2147483647\nexpect text TotalCoins 2147483647");
}

TEST_F(ThemedScreens, AButtonActsWhereTheFingerLifts) {
    // The first press slides off to an empty spot and does nothing. The second starts on RETRY but
    // lifts on THEME, and it is THEME that acts.
    play(R"(load LevelFail
            down RETRY
            expect visible Highlight 1
            move 20 700
            up
            expect visible Highlight 0
            expect scene LevelFail
            down RETRY
            move THEME
            up
            await LevelSelection 0.1)");
}

TEST_F(ThemedScreens, OneTunePlaysAtATimeAcrossScenes) {
    // Sound is switched off here, yet a tune still counts as playing at volume 0, so the checks
    // below can tell which one runs. The volume must also stay at 0 through the later loads.
    play("await Menu\nload Settings\ntap SETTINGSSOUND\nload LoadingScene");
    EXPECT_TRUE(audio().isPlaying(loadSound("themed/music_menu")));
    play("await Theme1_Level1");
    EXPECT_TRUE(audio().isPlaying(loadSound("themed/music_ride")));
    EXPECT_FALSE(audio().isPlaying(loadSound("themed/music_menu")));
    EXPECT_EQ(audio().listenerVolume(), 0);
}

// The note that the link went to the clipboard hides no button of the screen that shares it.
TEST_F(ThemedScreens, TheClipboardNoteCoversNoButton) {
    play("await Menu\nload Settings\nwait 0.5\ntap FACEBOOK\nwait 0.5");
    EXPECT_EQ(piecesUnder("Copied note", {"HOME", "SETTINGSSOUND", "FACEBOOK"}),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace game::themed
