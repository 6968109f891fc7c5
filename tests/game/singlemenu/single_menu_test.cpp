/*
 * Drives one of the menus by taps and checks what is then shown, stored or set: the daily level,
 * the pages of levels, the coin store, the form for a new level and the camera tour. SetUp fixes
 * the date and lets the menu come to rest before each test. visit waits after every tap until its
 * slides are over, while the tests of hasty taps put several into one script with no wait between
 * them.
 */
#include "engine/gui/screen_picture.h"
#include "engine/render/camera.h"
#include "game/core/buttons.h"
#include "game/core/menu_state.h"
#include "support/covered_pieces.h"
#include "support/game_test.h"

namespace game {
namespace {

class SingleMenuTest : public GameTest {
protected:
    SingleMenuTest() : GameTest({"--menu", "single"}) {}

    // The daily tests depend on this date: a daily level started now stores day 10 and hour 14.
    void SetUp() override { play("date 2030-05-10T14:05\nawait Menu\nwait 3"); }

    /// Taps each in turn, and lets its slides end.
    void visit(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) play("tap " + button + "\nwait 3.2");
    }
    void expectShown(std::initializer_list<std::string> pieces, bool shown = true) {
        for (const std::string& piece : pieces) {
            // play returns what the script printed, with the line's end, so the comparison
            // includes it.
            EXPECT_EQ(play("print visible " + piece), shown ? "1\n" : "0\n") << piece;
        }
    }
};

// The note that a code went to the clipboard hides none of the buttons of My levels.
TEST_F(SingleMenuTest, TheClipboardNoteCoversNoButtonOfMyLevels) {
    // The menu is already open when these entries are written, so it is loaded again to start with
    // them.
    play("store-text createulevels 314152\nstore-text 314152ispublished true\nload Menu\nwait 3");
    play("tap Cratelvl\nwait 3\ntap \"Share level\"\nwait 0.5");
    EXPECT_EQ(piecesUnder("Copied note", {"Create", "creatlvl2back", "Share level", "Play level",
                                          "Get coins", "Coins"}),
              std::vector<std::string>{});
}

TEST_F(SingleMenuTest, RefusedDailyTapLeavesNoDailyMode) {
    // Day 10 is the current date, so the daily level was already used at 9, and at 14:05 the tap
    // is refused.
    play("store-int dailyDay 10\nstore-int dailyTime 9\ntap Dailylvl\nwait 3\nexpect scene Menu");
    play("expect text CountDowntimer Wait..");
    EXPECT_FALSE(MenuState::Isdialymode);
}

TEST_F(SingleMenuTest, DailyTapThatCannotStartUsesNothingUp) {
    play("network off\ntap Dailylvl\nwait 1\nexpect visible errorPopup 1\nexpect scene Menu");
    // The day may be stored only once the level really starts, or a tap without a network would
    // use up the day's try.
    EXPECT_EQ(play("print stored dailyDay"), "0\n");
    EXPECT_FALSE(MenuState::Isdialymode);

    play("network on\ntap neterrorokbtn\nwait 1\nexpect visible errorPopup 0");
    play("expect visible invalidCodePopup 0\ntap Dailylvl\nawait LEVEL_USERS");
    play("expect stored dailyDay 10\nexpect stored dailyTime 14");
    EXPECT_TRUE(MenuState::Isdialymode);
}

TEST_F(SingleMenuTest, LevelsComeBackOnTheirFirstPageAndPageOnFromThere) {
    // With three levels to a page, Level13 opens the fifth, four steps from the first. Previous at
    // the start and the fifth Next must therefore change nothing.
    visit({"SelectLVL", "Previous", "Next", "Next", "Next", "Next", "Next"});
    expectShown({"Level13"});
    visit({"Levelshome", "Play", "Next"});
    expectShown({"Level4", "Level6"});
}

TEST_F(SingleMenuTest, CoinStoreTakesThePlaceOfAScreenAndGivesOnlyThatBack) {
    visit({"Coins"});
    expectShown({"SelectLVL", "Userlvlback"}, false);
    // This time the store is opened over the helmets, and closing it must bring back those and not
    // the bikes.
    visit({"Storehome", "SelectLVL", "Level1", "Helmet", "Next", "Coins", "Storehome"});
    expectShown({"Helmet1", "Coins", "Upgradehome"});
    expectShown({"Bike1", "Bikedetails", "Storehome"}, false);
}

TEST_F(SingleMenuTest, HastyTapsLeaveOneScreen) {
    // The second tap comes while the first one's slide is running and must be ignored. The back
    // button used next belongs to the screen that the first tap opened.
    play("tap Cratelvl\ntap SelectLVL\nwait 3");
    expectShown({"Level1"}, false);
    visit({"creatlvl2back", "SelectLVL", "Level1"});
    play("tap Helmet\ntap Jacket\ntap Next\nwait 3");
    // The later tap on Jacket wins, and Next then turns the jackets' page and not the helmets'.
    expectShown({"Jacket4", "Buy"});
    expectShown({"Helmet1", "Bike1"}, false);
    play("tap Pack\ntap Upgradehome\nwait 3");
    expectShown({"Pack1", "Buy", "Gotoplay"}, false);
}

TEST_F(SingleMenuTest, ClosingTheFormTakesItsFieldAndItsQuestionAlong) {
    visit({"Cratelvl"});
    // Before the field is due, the back button is still above the screen and out of a tap's reach.
    play("tap Create\nwait 1.8");
    const Rect back = named<ScreenPicture>("creatlvlback").screenRect();
    // The press goes straight to the handler, at a point 10 inside the button's corner.
    named<PressHandler>("Main Camera").clickcontrol({back.x + 10, back.y + 10});
    play("wait 3");
    expectShown({"Create"});
    // The form is closed, so this text must go nowhere. A field left open would take it, and the
    // name stored below would not be just Ada.
    play("type Lost");
    visit({"Create", "Theme1", "Distance3"});
    // Characters that a level server refuses in a name never reach it: a delete, a next line.
    play("type Ada\x7f\xc2\x85\ntap CreateStarts\nexpect stored myuname Ada");
    visit({"creatlvlback"});
    expectShown({"areyousure", "yes", "createAlpha"}, false);
}

TEST_F(SingleMenuTest, CameraTourGivesTheViewBack) {
    visit({"Userlvlback"});
    // By now, 3.2 s after the tap, the tour's own cameras have taken over. They must be gone when
    // the main camera is back.
    EXPECT_FALSE(mainCamera().enabled());
    play("wait 6\nexpect exists Cam1 0\nexpect exists Cam2 0");
    EXPECT_TRUE(mainCamera().enabled());
}

}  // namespace
}  // namespace game
