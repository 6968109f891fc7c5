#include <map>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/content/scenes.h"
#include "engine/gui/screen_element.h"
#include "engine/platform/screen.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

/// A moment of a game to look at: a script run from launch.
struct Stop {
    const char* game;
    const char* menu;
    std::string script;
};

/// The game launched in a window of that size.
class Launched {
public:
    Launched(const char* game, const std::string& size, const char* menu = "pages") {
        const std::vector<const char*> arguments{"test",       "--game", game, "--size",
                                                 size.c_str(), "--menu", menu};
        const auto options =
            launch::parseOptions(launch::Program::Driver, int(arguments.size()), arguments.data());
        driver_.emplace(options.value(), printed_);
    }

    void play(const std::string& script) {
        std::istringstream lines(script);
        driver_->run(lines);
    }

private:
    std::ostringstream printed_;
    std::optional<drive::Driver> driver_;
};

std::vector<std::string> scenesOf(const char* game) {
    const Launched launched(game, "1280x720");
    return scenes().names();
}

bool isInSight(const ScreenElement& element) {
    const Rect area = element.screenRect();
    return element.isShown() && area.x < float(screenWidth()) && area.x + area.width > 0 &&
           area.y < float(screenHeight()) && area.y + area.height > 0;
}

/// Whether each screen element is in sight at that stop, by name; the second of a name is
/// "name 2", in the order made.
std::map<std::string, bool> elementsAt(const std::string& size, const Stop& stop) {
    Launched launched(stop.game, size, stop.menu);
    launched.play(stop.script);
    std::map<std::string, bool> elements;
    std::map<std::string, int> counts;
    for (const auto& object : world().objects()) {
        const auto* element = object->find<ScreenElement>();
        if (!element) continue;
        const int count = ++counts[object->name()];
        const std::string name =
            count == 1 ? object->name() : fmt::format("{} {}", object->name(), count);
        elements[name] = isInSight(*element);
    }
    return elements;
}

// The shapes that the screens are laid out for, at both ends and in between, and windows of other
// shapes, whose pictures keep to those.
const std::vector<std::string> kShapes{"1600x720",  "1280x800", "960x720",
                                       "2560x1080", "720x1280", "3840x1080"};

/// What is out of sight at 1280 x 720 stays out of sight at every shape, and is there to be looked
/// at, so that a name that changes with the shape cannot pass unseen.
void expectHiddenAtEveryShape(const Stop& stop, const std::string& where) {
    std::vector<std::string> hidden;
    for (const auto& [name, seen] : elementsAt("1280x720", stop)) {
        if (!seen) hidden.push_back(name);
    }
    for (const std::string& shape : kShapes) {
        const std::map<std::string, bool> elements = elementsAt(shape, stop);
        std::vector<std::string> peeking, missing;
        for (const std::string& name : hidden) {
            const auto found = elements.find(name);
            if (found == elements.end()) {
                missing.push_back(name);
            } else if (found->second) {
                peeking.push_back(name);
            }
        }
        EXPECT_THAT(peeking, testing::IsEmpty()) << where << " at " << shape;
        EXPECT_THAT(missing, testing::IsEmpty()) << where << " at " << shape;
    }
}

TEST(EveryShape, NotLaidOutForGetsAPictureOfTheNearestShapeBetweenBars) {
    const struct {
        const char* window;
        glm::ivec2 picture;
    } cases[]{{"1280x720", {1280, 720}},   {"1600x720", {1600, 720}},   {"1024x768", {1024, 768}},
              {"2560x1080", {2400, 1080}}, {"3840x1080", {2400, 1080}}, {"720x1280", {720, 540}},
              {"1280x1024", {1280, 960}},  {"1000x1000", {1000, 750}}};
    for (const auto& [window, picture] : cases) {
        for (const char* game : {"main", "themed"}) {
            const Launched launched(game, window);
            EXPECT_EQ(glm::ivec2(screenWidth(), screenHeight()), picture) << window;
        }
    }
}

TEST(EveryShape, KeepsWhatEveryMainGameSceneHidesOutOfSight) {
    for (const std::string& scene : scenesOf("main")) {
        expectHiddenAtEveryShape({"main", "pages", "load " + scene + "\nwait 4"}, scene);
    }
}

TEST(EveryShape, KeepsWhatEveryPellwynSceneHidesOutOfSight) {
    for (const std::string& scene : scenesOf("themed")) {
        expectHiddenAtEveryShape({"themed", "pages", "load " + scene + "\nwait 4"}, scene);
    }
}

// Pages and popups that have come and gone again are parked where their "down" put them, which
// is not always where the scene has them.
TEST(EveryShape, KeepsPagesOutOfSightWhereTheyAreParkedAfterUse) {
    const std::vector<Stop> stops{
        {"main", "pages", "tap OptionBtn\nwait 1.2\ntap openControls\nwait 1.5"},
        {"main", "pages",
         "tap OptionBtn\nwait 1.2\ntap openControls\nwait 1.5\ntap backSettingsPage\nwait 1\n"
         "tap backOptions\nwait 1.5"},
        {"main", "pages", "tap DialyChallengeBtn\nwait 1.2\ntap dailypopupclose\nwait 1.5"},
        {"main", "pages", "tap PlaylvlBtn\nwait 1.5\ntap Level1\nwait 2"},
        {"main", "pages",
         "tap PlaylvlBtn\nwait 1.5\ntap Level1\nwait 2\ntap backUpgradePage\nwait 1.5\n"
         "tap backSelLevel\nwait 1.5"},
        {"main", "pages", "tap GetCoins\nwait 2"},
        {"main", "pages",
         "tap UserlvlBtn\nwait 1.2\ntap openCreatedLevels\nwait 1.5\n"
         "tap createlvlbtn\nwait 2"},
        {"main", "pages", "tap UserlvlBtn\nwait 1.2\ntap openDownloads\nwait 1.5"},
        {"main", "pages", "tap UserlvlBtn\nwait 1.2\ntap backUserLevels\nwait 1.5"},
        {"main", "older", "wait 4"},
        {"main", "single", "tap Userlvlback\nwait 3\ntap Settings\nwait 3"},
        {"main", "single", "tap Userlvlback\nwait 3\ntap Coins\nwait 3\ntap Storehome\nwait 3"},
        {"main", "single", "tap Userlvlback\nwait 3\ntap Play\nwait 3\ntap Level1\nwait 3"},
        {"main", "single", "tap Cratelvl\nwait 3\ntap Create\nwait 3"},
        {"main", "single-first", "wait 4"},
        {"themed", "pages", "load LevelSelection\nwait 2\ntap NEXT_LEV\nwait 2"},
    };
    for (Stop stop : stops) {
        const std::string where = fmt::format("{} menu: {}", stop.menu, stop.script);
        stop.script = "await Menu\nwait 3\n" + stop.script;
        expectHiddenAtEveryShape(stop, where);
    }
}

}  // namespace
