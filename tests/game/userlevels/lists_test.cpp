#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "engine/input/input.h"
#include "engine/platform/store.h"
#include "game/userlevels/device_levels.h"
#include "game/userlevels/level_strips.h"
#include "game/userlevels/level_tiles.h"
#include "game/userlevels/top_list.h"
#include "game/userlevels/top_list_scroller.h"
#include "support/game_test.h"

namespace {

using namespace game;

class ListsTest : public GameTest {
protected:
    /// Launches with that list of played codes saved, and opens the played levels' tiles.
    void openPlayedLevels(const std::string& saved) {
        play(fmt::format(R"(store-text ulevelss {}
            await Menu
            wait 2
            tap UserlvlBtn
            wait 1.5
            tap openDownloads
            wait 1.5)",
                         saved));
    }
};

TEST(TopListPage, ForgivesOddRowsButNotOddPages) {
    for (const char* text : {"", "<html>", "[]", "{}", R"({"alldata": 3})"}) {
        EXPECT_FALSE(readTopListPage(text)) << text;
    }
    const auto rows = readTopListPage(R"({"alldata": [
        {"uname": "Ada", "levelname": "123456", "played": "7", "stars": "2"},
        {"uname": 5, "stars": "many"}, null]})");
    ASSERT_EQ(rows.value().size(), 3u);
    EXPECT_EQ(rows->at(0).stars, 2);
    EXPECT_EQ(rows->at(1).stars, 5);
    EXPECT_EQ(rows->at(1).uname + rows->at(1).played, "");
}

// Another server may send any text: a name keeps to the rule of names, so that no control
// character breaks it over lines, and what is no count of plays is not shown as one.
TEST(TopListPage, HoldsEachRowToWhatARowCanMean) {
    const std::pair<std::string, std::string> names[] = {
        {R"("Ada")", "Ada"},
        {R"("a\nb\tc\u0000d")", "abcd"},
        {'"' + std::string(41, 'W') + '"', std::string(40, 'W')}};
    for (const auto& [name, kept] : names) {
        const auto rows = readTopListPage(fmt::format(R"({{"alldata": [{{"uname": {}}}]}})", name));
        EXPECT_EQ(rows.value().at(0).uname, kept) << name;
    }
    const std::pair<const char*, const char*> counts[] = {{"7", "7"},
                                                          {"0", "0"},
                                                          {"2147483647", "2147483647"},
                                                          {"2147483648", ""},
                                                          {"-5", ""},
                                                          {"+5", ""},
                                                          {"1e308", ""},
                                                          {"nan", ""},
                                                          {" 7", ""},
                                                          {"", ""}};
    for (const auto& [count, kept] : counts) {
        const auto rows =
            readTopListPage(fmt::format(R"({{"alldata": [{{"played": "{}"}}]}})", count));
        EXPECT_EQ(rows.value().at(0).played, kept) << count;
    }
}

// This game's server takes names of up to 40 characters; another may send any.
TEST_F(ListsTest, ACreatorsNameOfAnyLengthEndsBeforeThePlaysAtItsSize) {
    play("await Menu\nwait 2\ntap UserlvlBtn\nwait 1.5");
    Tile& tile = SliderControlVertical::mee->iconArray.front()->get<Tile>();
    const float size = tile.playerName->screenRect().height;
    for (const size_t length : {40, 41, 400}) {
        SCOPED_TRACE(length);
        tile.TimeMsg({.uname = std::string(length, 'W'), .levelname = "123456"});
        play("wait 0.1");
        EXPECT_LT(tile.playerName->screenRect().x + tile.playerName->screenRect().width,
                  tile.playedCount->screenRect().x);
        EXPECT_EQ(tile.playerName->screenRect().height, size);
    }
}

TEST_F(ListsTest, TheTopListIsReplacedByEachFetchAndCannotBeScrolledOutOfView) {
    play("await Menu\nwait 1\nload Menu\nwait 2\ntap UserlvlBtn\nwait 1.5");
    EXPECT_EQ(DorrikJsonListParser::AllUserLevelsList.size(), 7u);  // the daily level, and six
    EXPECT_EQ(SliderControlVertical::mee->iconArray.size(), 6u);
    play(R"(expect text DataErrorText ""
            drag 640 140 640 700
            drag 640 140 640 700
            expect pos Button6 * 0.4..0.5 *)");
}

TEST_F(ListsTest, OwnLevelsScrollToTheLastAndOfferWhatTheirStateAllows) {
    play(R"(store-text createulevels 111111_222222_333333_444444_555555_666666_314152
            store-text 314152ispublished true
            await Menu
            wait 2
            tap UserlvlBtn
            wait 1.5
            tap openCreatedLevels
            wait 1.5
            expect pos Button0 0.12 0.45 *
            drag 700 600 600 600
            expect pos Button0 0.12 * *
            drag 700 400 600 400
            expect pos Button0 0.02 * *
            down 700 400)");
    input().post(FingerEvent{FingerEvent::Action::Up, {660, 400}});  // a fling
    play("wait 2\nexpect pos Button6 0.87 * *");
    const auto& tiles = SlidercreatelvlControlHorizontal::mee->iconArray;
    EXPECT_TRUE(tiles.front()->child("Edit level").active());
    EXPECT_FALSE(tiles.back()->child("Edit level").active());
    play("tap \"Play level\"\nawait LEVEL_USERS\nexpect stored ulevelss 314152");
}

TEST_F(ListsTest, APlayedTileWhoseLevelCouldNotBeHadCanBePressedAgain) {
    openPlayedLevels("777777_314152");
    const Vec2 button = SliderControlHorizontal::mee->iconArray.front()
                            ->child("Play again")
                            .get<ScreenPicture>()
                            .screenRect()
                            .center();
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        play(fmt::format("tap {} {}\nwait 1", button.x, button.y));
        play("expect visible invalidCodePopup 1\ntap codeerrorokbtn\nwait 1");
        play("expect visible invalidCodePopup 0\nexpect scene Menu");
    }
}

// A damaged or hand-edited save may hold anything in its lists of codes: what no server could be
// asked for gets no tile, and a code is only ever the whole of an entry.
TEST_F(ListsTest, ASavedListOfCodesGivesTilesOnlyToWhatCouldBeCodes) {
    openPlayedLevels(R"("_1234567__a\tb_é_314152_2")");
    std::vector<std::string> shown;
    for (const auto& tile : SliderControlHorizontal::mee->iconArray) {
        shown.push_back(tile->get<prevDonloaded>().levelName);
    }
    EXPECT_THAT(shown, testing::ElementsAre("1234567", "314152", "2"));

    EXPECT_FALSE(device::kPlayed.contains("123456"));
    EXPECT_TRUE(device::kPlayed.add("123456"));
    EXPECT_FALSE(device::kPlayed.add("314152"));
    store().setText("ulevelss", "7");
    EXPECT_TRUE(device::kPlayed.add("123456"));
    EXPECT_EQ(store().getText("ulevelss"), "7_123456");
}

// A code from another server, or a hand-edited save, can be of any length: on the tiles of both
// lists it stays within its tile, at a size that can still be read, where it shrank to a hairline
// on one tile and ran over its neighbours on the other.
TEST_F(ListsTest, ACodeOfAnyLengthStaysReadableWithinItsTile) {
    const std::string longCode(50, '7');
    play(fmt::format("store-text ulevelss {0}_314152\nstore-text createulevels {0}_314152",
                     longCode));
    const auto codeOf = [](const Object& tile) {
        return tile.child("Code").get<ScreenText>().screenRect();
    };
    for (const char* list : {"openDownloads", "openCreatedLevels"}) {
        SCOPED_TRACE(list);
        play(fmt::format("load Menu\nwait 2\ntap UserlvlBtn\nwait 1.5\ntap {}\nwait 1.5", list));
        const auto& tiles = list == std::string_view("openDownloads")
                                ? SliderControlHorizontal::mee->iconArray
                                : SlidercreatelvlControlHorizontal::mee->iconArray;
        ASSERT_EQ(tiles.size(), 2u);
        const Rect frame = tiles.front()->child("Frame").get<ScreenPicture>().screenRect();
        const Rect code = codeOf(*tiles.front());
        EXPECT_GE(code.x, frame.x);
        EXPECT_LE(code.x + code.width, frame.x + frame.width);
        EXPECT_GE(code.height, 0.75f * codeOf(*tiles.back()).height);
    }
}

}  // namespace
