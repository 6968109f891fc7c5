/*
 * Pushes the view and a piece against the largest coordinate of a level text, then opens a stored
 * level whose pieces lie beyond it. Both tests follow a level through the store: tapping pause
 * writes it, and the text is read back under the level's code.
 */
#include "editor_test.h"
#include "engine/platform/store.h"
#include "game/core/editor_state.h"
#include "game/userlevels/level_parser.h"

namespace {

using namespace game;
using levelformat::kLargestNumber;

// Neither the view nor a piece in hand passes what a level text holds, so what the editor saves
// opens in it again.
TEST_F(EditorTest, PiecesStayWhereALevelTextReachesAndTheLevelReopens) {
    openEditor();
    named("Camera").setPosition({kLargestNumber - 30, kLargestNumber - 30, view().z});
    // The pointer is dragged left and down, so the view goes right and up, towards both limits at
    // once.
    for (int fling = 0; fling < 3; ++fling) play("down 1000 500\nmove 100 100\nup\nwait 1");
    EXPECT_EQ(view().x, kLargestNumber);
    EXPECT_EQ(view().y, kLargestNumber);

    Object& ramp = make(5);
    // The view's middle is at the limit, so a point near the right edge of the screen asks for an
    // x beyond it. The start is worked out anew for each push, as the ramp has moved.
    for (int push = 0; push < 3; ++push) drag(onScreen(ramp.position()), {1275, 300});
    tap(kSky);
    const float x = ramp.position().x;
    EXPECT_LE(x, kLargestNumber);
    EXPECT_GT(x, kLargestNumber - 20);
    EXPECT_LE(ramp.position().y, kLargestNumber);
    tap(kPause);

    // One key holds the code, and the code is itself the key of the level's text.
    const std::string code = store().getText("createulevels");
    ASSERT_TRUE(levelformat::readLevel(store().getText(code)));
    prevCreatedState::lvledit = true;
    LevelParser::mee->getLevelDataAt(code, true);
    play("await LevelEditor\nwait 2\nexpect exists \"Left out note\" 0");
    ASSERT_EQ(MainView::allobjs.size(), 1u);
    EXPECT_NEAR(MainView::allobjs.front()->position().x, x, 0.01f);
}

// An editor that let them stray saved such levels: they open, without the stray pieces, and the
// player is told.
TEST_F(EditorTest, AKeptLevelWithPiecesOutOfReachOpensWithoutThemAndSaysSo) {
    // One ramp strays by its x and the bomb by its y, which makes the two pieces that the note
    // counts.
    play(R"(store-text createulevels 111111
            store-text 111111 "<levels skyno='0_1'><el name='Ramp' xx='12.5' yy='-3' rotz='0' /><el name='Ramp' xx='102592.2' yy='-5' rotz='0' /><el name='bomb' xx='20' yy='-200000' rotz='0' /></levels>"
            store-int 111111lvldistance 1
            store-text 111111ispublished false
            await Menu
            wait 2
            tap UserlvlBtn
            wait 1.5
            tap openCreatedLevels
            wait 1.5
            tap "Edit level"
            await LevelEditor
            wait 2.5
            expect visible "Left out note" 1
            expect text Count "2 pieces of this level lay out of reach, and were left out."
            wait 4
            expect exists "Left out note" 0)");
    ASSERT_EQ(MainView::allobjs.size(), 1u);
    EXPECT_EQ(MainView::allobjs.front()->position().x, 12.5f);
    tap(kPause);
    // The pause saves what was opened, so the stray pieces leave the store too.
    EXPECT_EQ(store().getText("111111"),
              "<levels skyno='0_1'><el name='Ramp' xx='12.5' yy='-3' rotz='0' /></levels>");
}

}  // namespace
