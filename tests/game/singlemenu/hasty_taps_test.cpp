// Whatever a player taps, however fast, a menu comes to rest on exactly one whole screen.
#include <random>

#include <fmt/ranges.h>

#include "engine/content/scenes.h"
#include "engine/gui/screen_picture.h"
#include "engine/platform/screen.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;

// Describes a menu by the names of its buttons. No two screens may have the same list, since the
// test counts how many lists equal what it sees and wants exactly one.
struct MenuLayout {
    const char* menu;
    std::vector<Names> screens;  // the buttons of each, all of which come and go with it
    Names others;                // buttons that several screens share, or that may be paged away
    Names neverTapped;           // they leave the scene
};

const MenuLayout kPages{"pages",
                        {{"PlaylvlBtn", "OptionBtn", "UserlvlBtn", "DialyChallengeBtn", "GetCoins"},
                         {"backOptions", "openControls"},
                         {"backSettingsPage"},
                         {"dailypopupclose", "DialychallengePlaylvlBtn"},
                         {"backStorePage"},
                         {"backUserLevels", "openCreatedLevels", "openDownloads"},
                         {"Downloadlvlback"},
                         {"Createlvlback", "createlvlbtn"},
                         {"backSelTheme"},
                         {"backSelLevel", "Level1"},
                         {"backUpgradePage", "upgradePlay", "Buy", "chooseBike"}},
                        {"chooseHelmet", "nextUpgradeBike"},
                        {"DialychallengePlaylvlBtn", "upgradePlay"}};

// Buttons in the second list, such as Coins or Next, are tapped like the rest, but whether they
// show has no say in whether a screen is whole.
const MenuLayout kSingle{"single",
                         {{"Play", "userlevels", "Settings"},
                          {"Settingsback", "Sound"},
                          {"Userlvlback", "Cratelvl", "dwnloadlvl", "SelectLVL"},
                          {"creatlvl2back", "Create"},
                          {"creatlvlback", "Theme1"},
                          {"downlvlback", "Lvlcodebox"},
                          {"Levelshome", "Leveltitle"},
                          {"Upgradehome", "Helmet", "Pack", "Buy", "Gotoplay"},
                          {"Storehome", "Freecoins"}},
                         {"Coins", "Next", "Previous", "Level1"},
                         {"Gotoplay"}};

// The other two menus lay out the same screens, and open on another.
MenuLayout withMenu(MenuLayout layout, const char* menu) {
    // The layout came in by value, so the original keeps its own name.
    layout.menu = menu;
    return layout;
}
// These copies must stay below their originals, because globals in one file are initialised from
// top to bottom.
const MenuLayout kOlder = withMenu(kPages, "older");
const MenuLayout kSingleFirst = withMenu(kSingle, "single-first");

class HastyTaps : public GameTest, public testing::WithParamInterface<const MenuLayout*> {
protected:
    // The menu is picked by an argument at start-up. GoogleTest sets the parameter before it
    // constructs the fixture, so it can be read this early.
    HastyTaps() : GameTest({"--menu", GetParam()->menu}) {}

    static Vec2 middleOf(const std::string& name) {
        return named<ScreenPicture>(name).screenRect().center();
    }
    // Keeps the names whose picture is shown and has its middle on the screen, so a button that
    // has slid out counts as gone. The order is kept, which the comparison with whole screens
    // needs.
    static Names inReach(Names names) {
        const Rect screen{0, 0, screenWidth(), screenHeight()};
        std::erase_if(names, [&](const auto& name) {
            return !named<ScreenPicture>(name).isShown() || !screen.contains(middleOf(name));
        });
        return names;
    }

    /// Taps a button that is in reach, one time in three twice over, and tells what it did.
    std::string tapAnything() {
        const MenuLayout& layout = *GetParam();
        Names names = layout.others;
        for (const Names& screen : layout.screens) {
            names.insert(names.end(), screen.begin(), screen.end());
        }
        // Only this list of candidates loses them. Gotoplay, for one, must still show for its
        // screen to count as whole.
        for (const std::string& name : layout.neverTapped) std::erase(names, name);
        names = inReach(names);
        // In the middle of a slide there may be no button in reach, and the remainder below would
        // then divide by zero.
        if (names.empty()) return "nothing";

        const std::string name = names[random_() % names.size()];
        // The spot is worked out once, so a second tap lands there even if the button has moved
        // on, and may hit whatever has taken its place.
        const std::string tap = fmt::format("tap {} {}", middleOf(name).x, middleOf(name).y);
        play(tap);
        if (random_() % 3 != 0) return name;
        const float gap = pause(0.3f);
        play(tap);
        return fmt::format("{} twice in {:.2f} s", name, gap);
    }

    // Waits for one of twenty even steps up to the longest time, never zero: 0.3 gives 0.015 to
    // 0.3 s. The time is returned for the failure message.
    float pause(float longest) {
        const float time = longest * float(1 + random_() % 20) / 20;
        play(fmt::format("wait {}", time));
        return time;
    }

    // The fixed seed gives each test the same series of numbers on every run, so a failure can be
    // repeated.
    std::mt19937 random_{1};
};

TEST_P(HastyTaps, LeaveOneWholeScreenThatAnswers) {
    const std::vector<Names>& screens = GetParam()->screens;
    Names lastShown;
    int roundsThere = 0;
    for (int round = 0; round < 500; ++round) {
        // Otherwise a round goes on from the screen where the last one ended, so the taps reach
        // deep into the menu.
        if (round == 0 || sceneName() != "Menu") play("load Menu\nwait 3");
        std::string taps;
        // A tap may lead out of the menu, and the next one would then look for buttons of a scene
        // that is gone.
        for (int tap = 0; tap < 4 && sceneName() == "Menu"; ++tap) {
            taps += tapAnything();
            taps += fmt::format(", {:.2f} s, ", pause(random_() % 2 == 0 ? 0.6f : 2.2f));
        }
        // Slides must have ended before the check, which would otherwise see two screens at once.
        play("wait 3");
        if (sceneName() != "Menu") continue;  // a button that leads out flew by under the pointer

        Names shown;
        for (const Names& screen : screens) {
            std::ranges::copy(inReach(screen), std::back_inserter(shown));
        }
        // A button left over from another screen makes the list longer and a missing one makes it
        // shorter. Either way it equals no screen and the count is 0.
        ASSERT_EQ(std::ranges::count(screens, shown), 1) << fmt::format("{}left {}", taps, shown);
        // exchange stores the new list and hands back the previous one. The count grows while the
        // same screen comes up again, and the 30th repeat in a row fails: the taps no longer lead
        // away from it.
        roundsThere = shown == std::exchange(lastShown, shown) ? roundsThere + 1 : 0;
        ASSERT_LT(roundsThere, 30) << "no way out of " << shown.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, HastyTaps,
                         testing::Values(&kPages, &kOlder, &kSingle, &kSingleFirst),
                         [](const auto& info) {
                             // GoogleTest allows no hyphen in a name, so single-first becomes
                             // single_first.
                             std::string name = info.param->menu;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
