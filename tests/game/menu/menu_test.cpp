/*
 * Taps through the menu's pages and compares what they show with the menu's static state and the
 * store. Most tests store values or set the date before the menu loads, because the page is to be
 * built from them. The waits between taps give the pages time to slide in.
 */
#include "game/menu/menu.h"

#include <fmt/core.h>

#include "engine/gui/gui.h"
#include "engine/gui/screen_picture.h"
#include "engine/render/texture.h"
#include "game/core/daily_rule.h"
#include "game/core/menu_pages.h"
#include "support/game_test.h"

namespace game {
namespace {

using PageMenu = GameTest;

/// The left edge of the coin count, and the right one of the medallion on its plate, in pixels.
std::pair<float, float> coinCountAndMedallion() {
    constexpr float kMedallionEnd = 300.0f / 549;  // of the plate picture's width
    // The plate is told from other pictures by its texture pointer, so this load must give the one
    // that the menu draws with.
    const engine::TexturePtr plate = engine::loadTexture("menu/coin_button");
    std::optional<float> medallion;
    std::optional<float> count;
    // The items are gone through in the order they were painted. The first one after the plate
    // that is not a picture is taken for the count.
    for (const engine::Canvas::Item& item : engine::gui().paint().items()) {
        if (const auto* picture = std::get_if<engine::Canvas::Picture>(&item.content)) {
            if (picture->texture == plate)
                medallion = item.area.x + item.area.width * kMedallionEnd;
        } else if (medallion && !count) {
            count = item.area.x;  // the text drawn over the plate
        }
    }
    // The zeros returned on a miss would satisfy the callers' comparison, so it is this check that
    // fails the test.
    EXPECT_TRUE(medallion && count) << "no coin count in view";
    return {count.value_or(0), medallion.value_or(0)};
}

// The most coins that can be stored still leave the medallion whole, on both pages that show them.
TEST_F(PageMenu, TheCoinCountAtItsCeilingKeepsClearOfItsMedallion) {
    // The largest signed 32-bit number, ten digits wide, is stored before the menu reads it.
    play("store-int Cash 2147483647\nawait Menu\nwait 2");
    const auto [onMain, mainMedallion] = coinCountAndMedallion();
    EXPECT_GE(onMain, mainMedallion);
    play("tap PlaylvlBtn\nwait 2\ntap Level1\nwait 2");
    const auto [inGarage, garageMedallion] = coinCountAndMedallion();
    EXPECT_GE(inGarage, garageMedallion);
}

// The coin button's "+ GET" end stays at its place and shows while the coin button does, also as
// the main page slides back in from the settings.
TEST_F(PageMenu, TheGetBadgeArrivesWithItsCoinButton) {
    const auto badge = [] { return &engine::named<engine::ScreenPicture>("GetCoins"); };
    play("await Menu\nwait 3");
    ASSERT_TRUE(badge()->isShown());
    // Taken once the page has come to rest, as the place to hold the badge to during the slide.
    const engine::Rect rest = badge()->screenRect();
    play("tap OptionBtn\nwait 2");
    EXPECT_FALSE(badge()->isShown());
    play("tap backOptions");
    // Badge and button are compared on every tick, since a badge that came early or drifted would
    // look right again at the end.
    for (int tick = 0; tick < 120; ++tick) {
        driver().tick();
        const bool bar = Menu_TesselState::morecoinposs != Menu_TesselState::kCoinsHidden;
        ASSERT_EQ(badge()->isShown(), bar) << tick;
        if (bar) {
            ASSERT_EQ(badge()->screenRect(), rest) << tick;
        }
    }
    // Without this the loop would also pass if the button had stayed hidden throughout.
    EXPECT_TRUE(badge()->isShown());
}

TEST_F(PageMenu, DailyGateOpensAfterADay) {
    struct Case {
        const char* won;
        const char* now;
        std::string text;
        // Saves from before the year was kept go by the last time that the day and month came
        // round, and those from before the month was kept compare days of the month.
        enum { Whole, NoYear, NoMonth } save = Whole;
    };
    play("load Menu\nexpect text DailyChallangeTimer Proceed");
    // The texts go by the hours of the clock, without the minutes. Won at 14:05 and seen at 18:30
    // the same day, 24 - 4 = 20 hours are left, shown as 19; at 09:40 the next day 14 - 9 = 5 are
    // shown as 4. At 14:00 the gate is open, five minutes short of a full day. From 28 February to
    // 1 March is one day in 2027 but two in 2028, hence the different answers.
    for (const Case& day :
         {Case{"2026-03-10T14:05", "2026-03-10T18:30", "Wait 19 Hr's"},
          Case{"2026-03-10T14:05", "2026-03-11T09:40", "Wait 4 Hr's"},
          Case{"2026-03-10T14:05", "2026-03-11T12:30", "Opens in under 2 hours"},
          Case{"2026-03-10T14:05", "2026-03-11T14:00", "Proceed"},
          Case{"2026-03-10T14:05", "2026-03-12T01:00", "Proceed"},
          Case{"2026-03-03T00:20", "2026-03-03T20:00", "Wait 3 Hr's"},
          Case{"2026-03-31T20:00", "2026-04-01T10:00", "Wait 9 Hr's"},
          Case{"2026-03-31T20:00", "2026-04-02T10:00", "Proceed"},
          Case{"2026-03-05T20:00", "2026-04-05T09:00", "Proceed"},
          Case{"2026-03-20T15:00", "2026-04-19T14:00", "Proceed"},
          Case{"2026-12-31T20:00", "2027-01-01T10:00", "Wait 9 Hr's"},
          Case{"2026-12-31T20:00", "2027-01-01T20:00", "Proceed"},
          Case{"2026-12-20T15:00", "2027-01-05T09:00", "Proceed"},
          Case{"2028-02-28T15:00", "2028-03-01T09:00", "Proceed"},
          Case{"2027-02-28T15:00", "2027-03-01T09:00", "Wait 5 Hr's"},
          Case{"2030-05-10T14:05", "2031-05-10T20:00", "Proceed"},
          Case{"2030-05-10T14:05", "2031-05-10T20:00", "Wait 17 Hr's", Case::NoYear},
          Case{"2028-02-29T08:00", "2029-03-01T09:00", "Proceed"},
          Case{"2028-02-29T08:00", "2029-03-01T09:00", "Proceed", Case::NoYear},
          Case{"2028-02-29T20:00", "2029-03-01T10:00", "Proceed", Case::NoYear},
          Case{"2028-02-29T20:00", "2028-03-01T10:00", "Wait 9 Hr's"},
          Case{"2028-02-29T20:00", "2028-03-01T10:00", "Wait 9 Hr's", Case::NoYear},
          Case{"2031-05-10T14:05", "2030-05-12T09:00", "Proceed"},  // clock put back
          Case{"2026-03-20T15:00", "2026-04-19T09:00", "Wait 5 Hr's", Case::NoMonth},
          Case{"2026-03-05T20:00", "2026-04-05T09:00", "Wait 10 Hr's", Case::NoMonth}}) {
        SCOPED_TRACE(day.now);
        play(fmt::format("date {}", day.won));
        // Marks the win at the date just set, so the order of these two matters.
        daily::mark();
        // Older saves are imitated by zeroing keys after the mark: one for NoYear, both for
        // NoMonth.
        if (day.save != Case::Whole) play("store-int dailyYear 0");
        if (day.save == Case::NoMonth) play("store-int dailyMinute 0");
        EXPECT_EQ(play(fmt::format("date {}\nload Menu\nprint text DailyChallangeTimer", day.now)),
                  day.text + "\n");
        play("wait 1.5\ntap DialyChallengeBtn");
        // A closed gate leaves the main page active, while an open one leads away from it.
        EXPECT_EQ(Menu_TesselState::InMenuActive, day.text != "Proceed");
    }
}

TEST_F(PageMenu, DailyPlayBeforeTheLevelNameAsksForItAgain) {
    // Offline, the level's name cannot arrive, so the play button has to bring up the error and
    // leave daily mode off.
    play("network off\nload Menu\nwait 2\ntap DialyChallengeBtn\nwait 1");
    play("tap DialychallengePlaylvlBtn\nwait 1\nexpect scene Menu\nexpect visible errorPopup 1");
    EXPECT_FALSE(Menu::Isdialymode);

    play("network on\ntap neterrorokbtn\nwait 1\ntap DialychallengePlaylvlBtn\nawait LEVEL_USERS");
    EXPECT_TRUE(Menu::Isdialymode);
}

TEST_F(PageMenu, APackBringsItsBikeOnceItIsOwned) {
    play("store-int Cash 26000\nload Menu\nwait 2\ntap PlaylvlBtn\nwait 1.3\ntap Level2\nwait 1.2");
    // Looking at a pack already shows its bike and jacket, but the chosen pack stays 1 until it is
    // bought.
    play("tap choosePack\nwait 1\ntap Pack3\nexpect texture Jacket jersy3");
    EXPECT_EQ(Menu::bikenumber, 3);
    EXPECT_EQ(Menu::countpack, 1);

    // Buying selects the pack and not yet its bike; that takes another tap on the pack, now owned.
    play("tap Buy");
    EXPECT_EQ(Menu::countpack, 3);
    EXPECT_EQ(Menu::countbike, 1);
    play("tap Pack3");
    EXPECT_EQ(Menu::countbike, 3);
    EXPECT_EQ(Menu::Levelnumber, 2);

    // Loading the menu again sets pack and bike back to 1, while the unlocked levels stay in the
    // store.
    play("load Menu\nexpect stored LevelsUnlocked 14");
    EXPECT_EQ(Menu::countpack, 1);
    EXPECT_EQ(Menu::countbike, 1);
}

}  // namespace
}  // namespace game
