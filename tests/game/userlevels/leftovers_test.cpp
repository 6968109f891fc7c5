/*
 * Checks text conversion and address rules without a game fixture, then drives the older level
 * lists, timers and respawn through scripted play. The scripted tests seed the store or load a
 * scene first, then call the `mee` objects directly and look at the result in the running scene.
 */
#include "game/userlevels/leftovers.h"

#include "engine/base/errors.h"
#include "game/userlevels/crashsetup.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/server_address.h"
#include "game/userlevels/top_list.h"
#include "support/game_test.h"

namespace {

using namespace game;

using UserLevelLeftovers = GameTest;

TEST(UserLevelTexts, RowsSurviveBase64AndAddressesAreChecked) {
    using Parser = DorrikJsonListParser;
    for (const char* name : {"", "A", "Zoë"}) {
        // The ë takes two bytes in UTF-8, so this also covers names longer in bytes than in
        // characters.
        EXPECT_EQ(Parser::StrToObject(Parser::ObjectToStr({.uname = name})).uname, name);
    }
    EXPECT_THROW(Parser::StrToObject(""), Fault);
    EXPECT_ANY_THROW(Parser::StrToObject("no row"));

    EXPECT_TRUE(emailValidator::IsValidEmail("a.b@mail.example.org"));
    for (const char* text : {"", "a@b", "a@b.xyz", "a b@c.de"}) {
        EXPECT_FALSE(emailValidator::IsValidEmail(text)) << text;
    }
}

TEST_F(UserLevelLeftovers, TheTimersRunAndTheOlderListsFill) {
    // After 1.5 s in the scene the countdown reads almost 24 hours, not the 8 h 20 min left from
    // 15:40 to midnight.
    play(R"(date 2030-03-05T15:40
            store-text createulevels 111111_22_333333
            store-text ulevels 444444
            store-int 444444skyboxnumber 1
            await Menu
            wait 1
            load EditorLeftovers
            wait 1.5
            expect stored dailyDay 5
            expect text CountDowntimer 23:59:58
            expect exists Button98 1)");
    downloadlevelsscroll::mee->setDownloadedItems();
    play("expect texture \"Scenery view\" ice");
    createlevelsscroll::mee->setCreatedItems();
    play("wait 0.1\nexpect pos tile2 0.2 0.01 1\nexpect exists tile3 0");

    EXPECT_EQ(LevelParser::GetHtmlFromUri(termsAddress()).size(), 80u);
    // A page that cannot be had comes back as empty text, not as an exception.
    EXPECT_EQ(LevelParser::GetHtmlFromUri(serverAddress("nothing")), "");
}

TEST_F(UserLevelLeftovers, TheOlderRespawnStartsABikeAtTheMarker) {
    play("load LEVEL_USERS\nwait 4");
    // The respawn is a routine run by the game's ticks, hence the short wait before the bike is
    // looked for.
    Crashsetup::mee->startRoutine(Crashsetup::mee->resetBikea());
    play("wait 0.12\nexpect pos modified_Quv5_3_orgnew(Clone) -4 -4.95 0");
}

}  // namespace
