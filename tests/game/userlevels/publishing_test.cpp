/*
 * Takes a home-made level from a draft on the device to a published one, and checks the screens,
 * the device's store and the server along the way. Where a test starts with finishDraft, the
 * ride's completion screen is open when it returns, and the script goes on from there with the
 * buttons a player would tap. The draft's text stays in `text`, so that it can be compared with
 * what the server and the device hold afterwards. The screen comes in two styles, LevelEditor and
 * LevelEditorText, whose buttons go by different names.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/content/scenes.h"
#include "engine/gui/gui.h"
#include "engine/platform/store.h"
#include "engine/world/world.h"
#include "game/core/editor_state.h"
#include "game/core/ride_state.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/server_address.h"
#include "levelformat/level_code.h"
#include "support/covered_pieces.h"
#include "support/game_test.h"

namespace {

using namespace game;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kTakenCode = "314152";  // a starter level's

/// Whether the interface draws a text that begins so; its letters come without blanks.
bool drawsText(std::u32string_view start) {
    for (const engine::Canvas::Item& item : engine::gui().paint().items()) {
        const auto* text = std::get_if<engine::Canvas::Text>(&item.content);
        if (!text) continue;
        // A text item holds separate letters, so they are joined again before the comparison. A
        // caller passes words run together, as in "TotalScore".
        std::u32string letters;
        for (const auto& letter : text->letters) letters += letter.code;
        if (letters.starts_with(start)) return true;
    }
    return false;
}

class PublishingTest : public GameTest {
protected:
    /// Opens a saved, unpublished level, a straight track, and rides it to its completion screen.
    /// `pieces` beyond the track's ten lie in rows far below it.
    void finishDraft(const std::string& code, const std::string& scene = "LevelEditor",
                     int flips = 0, size_t pieces = 10) {
        levelformat::Level level{.theme = 2, .length = 1, .pieces = {}};
        // Ten planks, 25 apart, with x from 17 to 242. The default of `pieces` is ten too, so the
        // loop below then adds nothing.
        for (int x = 17; x < 250; x += 25) level.pieces.push_back({"BoxBiglThin", float(x), -5, 0});
        // Rows of 40, ten apart, each row two units below the last. Extra piece 0 lies at (20,
        // -60), piece 39 at (410, -60) and piece 40 at (20, -62).
        for (size_t more = 0; level.pieces.size() < pieces; ++more) {
            level.pieces.push_back(
                {"BoxSmallThin", 20 + float(more % 40) * 10, -60 - float(more / 40) * 2, 0});
        }
        text = levelformat::writeLevel(level);
        play("wait 0.1");
        // The draft has to be in the store before getLevelDataAt asks for the device's own copy
        // under that code.
        device::save({code, text, "Ada", level.theme, level.length});
        prevCreatedState::lvledit = true;
        prevCreatedState::overwriteLevelName = code;
        LevelParser::mee->getLevelDataAt(code, true);
        // The level is opened in LevelEditor first, whichever style is asked for, and only then is
        // the scene to be tested loaded over it.
        play("await LevelEditor\nload " + scene + "\nwait 2");
        testRide(flips);
    }

    void testRide(int flips = 0) {
        play("tap 120 46\nride");
        if (flips > 0) Motorcycle_ControllerState::score = flips;  // before the screen counts them
        play("wait 5");
    }

    // Asks for the level's file and lets one tick pass for the reply. For a code the server does
    // not hold, the result is whatever body came with that reply, so a caller looks for "<levels"
    // in it and not for an empty text.
    std::string textOnServer(const std::string& code) {
        const WebRequest request = http().get(serverAddress("xmls/" + code + ".xml"));
        driver().tick();
        return request.reply().body;
    }

    std::string text;
};

// The draft bears a code under which the server already has another level. Publishing must leave
// that one untouched, send the draft under a newly drawn code, and carry the device's copy with
// its creator over to it.
TEST_F(PublishingTest, ATakenCodeIsGivenUpAndTheSavedCopyMoves) {
    finishDraft(kTakenCode);
    const std::string starter = textOnServer(kTakenCode);
    play("tap Fba_lvl\nwait 2");

    const std::string code = named<ScreenText>("lvlcode").text;
    EXPECT_TRUE(levelformat::isLevelCode(code));
    EXPECT_EQ(textOnServer(code), text);
    EXPECT_EQ(textOnServer(kTakenCode), starter);
    // Both lists equal the new code alone, which shows that the old one was taken out and not just
    // joined by another.
    EXPECT_EQ(store().getText("createulevels"), code);
    EXPECT_EQ(store().getText("ulevelss"), code);
    EXPECT_EQ(device::textOf(code), text);
    EXPECT_EQ(device::creatorOf(code), "Ada");
    EXPECT_TRUE(device::isPublished(code));
    EXPECT_THAT(play("tap Sharea_lvl\nprint service"), HasSubstr("My Level code: " + code));
}

// Its CREATE LEVEL comes with the code of the level just published, in either style.
TEST_F(PublishingTest, CreateLevelOnThePublishScreenLeadsToTheNewLevelForm) {
    struct Case {
        const char* scene;
        const char* publish;
        const char* create;
    };
    for (const Case& each : {Case{"LevelEditor", "Fba_lvl", "craeteNewa_lvl"},
                             Case{"LevelEditorText", "Fb", "Createnew"}}) {
        SCOPED_TRACE(each.scene);
        finishDraft("111111", each.scene);
        play(fmt::format("tap {}\nwait 2\ntap {}\nawait Menu\nwait 2", each.publish, each.create));
        play("expect visible desertTheme 1\nexpect visible enterNameSrart 1");
    }
}

// The note that the code went to the clipboard hides no button of either publish screen.
TEST_F(PublishingTest, TheClipboardNoteCoversNoButton) {
    struct Case {
        const char* scene;
        const char* publish;
        const char* share;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"LevelEditor",
         "Fba_lvl",
         "Sharea_lvl",
         {"Sharea_lvl", "craeteNewa_lvl", "Homea_lvl", "Replaya_lvl", "Nexta_lvl"}},
        {"LevelEditorText", "Fb", "Share", {"Share", "Createnew", "Home", "Replay", "Next"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        finishDraft("111111", each.scene);
        play(fmt::format("tap {}\nwait 2.5\ntap {}\nwait 0.5", each.publish, each.share));
        // Half a second after the share the note is still up, so an empty list means that it lies
        // clear of the buttons, not that it has gone.
        EXPECT_EQ(piecesUnder("Copied note", each.buttons), std::vector<std::string>{});
    }
}

TEST_F(PublishingTest, ANewCodeIsNeverOneThatTheDeviceHolds) {
    play("load Menu");
    // A copy of the world's generator, so drawing from it tells which codes come next without
    // using them up. The first is then stored as held, and randomIDGenerator, which will draw it
    // first, has to pass over it.
    engine::Random ahead = engine::world().random();
    const std::string held = levelformat::drawLevelCode(ahead);
    const std::string next = levelformat::drawLevelCode(ahead);
    // Were the two draws equal, the check below could not tell a skipped code from a repeated one.
    ASSERT_NE(held, next);
    store().setText("ulevelss", held);
    EXPECT_EQ(LevelParser::randomIDGenerator(), next);
}

TEST_F(PublishingTest, TheScoreStaysAwayFromTheMomentOfThePublish) {
    finishDraft("111111");
    // Without this, the absence checked below would also hold on a screen that had not drawn the
    // score at all.
    ASSERT_TRUE(drawsText(U"TotalScore"));
    play("tap Fba_lvl");
    // Looks after every single tick, since a score that flashed up for one frame would slip past a
    // check made at the end.
    for (int tick = 0; tick < 90; ++tick) {
        driver().tick();
        ASSERT_FALSE(drawsText(U"TotalScore")) << tick;
    }
    play("expect text lvlcode 111111");
}

// The first tap on Selecta_lvl withdraws the consent, and the publish button then does nothing.
// Replay and a second ride bring the screen back with the consent given again. Each ride earns
// 2000, hence Cash 2000 and then 4000.
TEST_F(PublishingTest, RefusedTermsBlockItUntilTheScreenReopens) {
    finishDraft("111111");
    play(R"(expect stored Cash 2000
            tap Selecta_lvl
            expect texture Selecta_lvl deselect
            tap Fba_lvl
            wait 1
            expect stored 111111ispublished false
            tap Replaya_lvl
            wait 2
            expect visible Backdrop 0)");
    testRide();
    EXPECT_EQ(named<ScreenPicture>("Fba_lvl").color.a, 1);
    play(R"(expect stored Cash 4000
            expect texture Selecta_lvl select
            tap Fba_lvl
            wait 1
            expect stored 111111ispublished true)");
}

TEST_F(PublishingTest, AFailedRegistrationIsTriedAgainUnderTheSameCode) {
    finishDraft("111111");
    // The network goes away between press and release, so the popup also shows that nothing was
    // sent on the press alone. The failed code waits in lastlevel with an underscore before it.
    play(R"(down Fba_lvl
            network off
            up
            wait 1
            expect stored lastlevel _111111
            expect pos errorPopup * 0.35 *
            expect visible Fba_lvl 0
            network on
            tap neterrorokbtn
            wait 1
            tap Fba_lvl
            wait 1
            expect text lvlcode 111111)");
}

// Both failures use the same popup and differ in its texture. The name is one the server turns
// down while it can be reached; the second try, with the network off, must change the picture to
// network_error.
TEST_F(PublishingTest, ARefusedRegistrationSaysSoAndNotThatTheServerIsAway) {
    finishDraft("111111");
    NewLvlCompleteUsercreatingState::NameString =
        std::string(41, 'A');  // more than the server takes
    play(R"(tap Fba_lvl
            wait 1
            expect stored lastlevel _111111
            expect pos errorPopup * 0.35 *
            expect texture errorPopup not_published
            expect stored 111111ispublished false
            tap neterrorokbtn
            wait 1
            network off
            tap Fba_lvl
            wait 1
            expect texture errorPopup network_error)");
}

// The editor keeps a level within what a server takes, but one saved before it did may pass it:
// it is not sent, and the player learns which limit it passed.
TEST_F(PublishingTest, ALevelOfMorePiecesThanAServerTakesIsRefusedWithTheLimitNamed) {
    // Tested on both sides of the limit: one piece more than kMost is refused, and exactly kMost
    // goes through.
    constexpr size_t kMost = levelformat::kMostServedPieces;
    finishDraft("111111", "LevelEditor", 0, kMost + 1);
    play(R"(tap Fba_lvl
            wait 1
            expect pos errorPopup * 0.27 *
            expect texture errorPopup too_many_pieces
            expect stored 111111ispublished false
            tap neterrorokbtn)");
    EXPECT_THAT(textOnServer("111111"), Not(HasSubstr("<levels")));

    finishDraft("222222", "LevelEditor", 0, kMost);
    play(R"(tap Fba_lvl
            wait 1
            expect stored 222222ispublished true)");
}

TEST_F(PublishingTest, LeavingWithoutPublishingKeepsTheLevel) {
    finishDraft("111111");
    // Puts something else in place of the saved text, so the test passes only if leaving by
    // Homea_lvl writes the level again.
    store().setText("111111", "an older state");
    play("tap Homea_lvl\nawait Menu");
    EXPECT_EQ(device::textOf("111111"), text);
}

TEST_F(PublishingTest, RepliesThatOutliveTheEditorAreStillRecorded) {
    // Publishes from the editor, leaves before an answer can come, and returns the code listed
    // last on the device, which is the one just created.
    const auto publishAndLeave = [&](const std::string& network) {
        play("load LevelEditor\nnetwork " + network);
        NewLvlCompleteUsercreatingState::NameString = "Ada";
        LevelParser::mee->saveToServer(false);
        loadScene("Menu");
        // loadScene only asks for the change. Opening the scene here, before another tick runs,
        // means the editor has gone by the time the reply or the failure arrives.
        scenes().openRequested();  // ahead of any reply
        play("wait 1");
        return device::kCreated.codes().back();
    };
    const std::string published = publishAndLeave("on");
    EXPECT_TRUE(device::isPublished(published));
    EXPECT_EQ(device::creatorOf(published), "Ada");
    EXPECT_EQ(device::themeOf(published), 0);  // the menu has none chosen

    // With no network the level still gets its own code and stays on the device, only not marked
    // as published.
    const std::string kept = publishAndLeave("off");
    EXPECT_NE(kept, published);
    EXPECT_FALSE(device::isPublished(kept));
    EXPECT_FALSE(prevCreatedState::lvledit);
}

// Four flips bring 40 points, so the total is 1000 + 40 + 3000 = 4040, and half of it, 2020, goes
// to Cash. The publish then fails once, and the retry must end with the code the draft had.
TEST_F(PublishingTest, TheTextStyleScreenFailsRetriesAndSucceedsLikeTheOther) {
    finishDraft("111111", "LevelEditorText", 4);
    play(R"(expect text Scorelevel 1000
            expect text Flipsscore 40
            expect text Timebonus 3000
            expect text Totallevelscore 4040
            expect text Cash 2020
            network off
            tap Fb
            wait 1
            tap neterrorokbtn
            network on
            wait 3
            expect visible Next 1
            tap Fb
            wait 3
            expect text lvlcode 111111
            expect visible Share 1
            tap Replay
            wait 1
            expect visible lvlcode 0)");
    testRide();
    play("expect visible Fba_lvl 1");
}

}  // namespace
