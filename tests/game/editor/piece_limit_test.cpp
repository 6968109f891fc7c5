#include "editor_test.h"
#include "engine/gui/screen_text.h"
#include "game/core/editor_state.h"
#include "game/editor/inventory.h"
#include "game/editor/rt_controller.h"
#include "game/userlevels/device_levels.h"
#include "game/userlevels/level_parser.h"

namespace {

using namespace game;
using levelformat::kMostServedPieces;

class PieceLimitTest : public EditorTest {
protected:
    /// Opens a saved level of `count` pieces, in rows below the course, in the editor.
    void openLevelOf(size_t count) {
        levelformat::Level level{.theme = 0, .length = 1, .pieces = {}};
        for (size_t piece = 0; piece < count; ++piece) {
            level.pieces.push_back(
                {"BoxSmallThin", 20 + float(piece % 40) * 10, -40 - float(piece / 40) * 2, 0});
        }
        play("wait 0.1");
        device::save({"111111", levelformat::writeLevel(level), "Ada", 0, 1});
        prevCreatedState::lvledit = true;
        prevCreatedState::overwriteLevelName = "111111";
        LevelParser::mee->getLevelDataAt("111111", true);
        play("await LevelEditor\nwait 2");
    }

    /// Presses the palette's first button and lets go of what it made.
    void makeOne() {
        tap({100, 668});
        tap({20, 500});
        ASSERT_FALSE(RTController::selectedObject);
    }

    static std::string countShown() {
        return engine::named<engine::ScreenText>("Piece count").text;
    }
};

// The count comes before the limit, and at the limit the palette makes nothing more: not from a
// level that reached it by the palette, nor from one that was saved with more.
TEST_F(PieceLimitTest, ThePaletteStopsAtTheMostPiecesThatAServerTakesAndSaysSo) {
    openLevelOf(10);
    makeOne();
    EXPECT_EQ(Inventory::piecesPlaced(), 11u);
    EXPECT_EQ(countShown(), "");

    struct Case {
        size_t saved;
        size_t made;  // after two presses
        const char* shown;
    };
    const Case cases[] = {
        {kMostServedPieces - 2, kMostServedPieces, "2000 pieces: the level is full"},
        {kMostServedPieces - 1, kMostServedPieces, "2000 pieces: the level is full"},
        {kMostServedPieces, kMostServedPieces, "2000 pieces: the level is full"},
        {2 * kMostServedPieces, 2 * kMostServedPieces, "2000 pieces: the level is full"},
        {Inventory::kCountShownFrom - 1, Inventory::kCountShownFrom + 1, "1801 of 2000 pieces"},
    };
    for (const Case& level : cases) {
        SCOPED_TRACE(level.saved);
        openLevelOf(level.saved);
        makeOne();
        makeOne();
        EXPECT_EQ(Inventory::piecesPlaced(), level.made);
        EXPECT_EQ(countShown(), level.shown);
    }
}

}  // namespace
