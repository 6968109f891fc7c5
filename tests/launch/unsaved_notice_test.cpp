/*
 * Drives the real game to each screen of a table, at several screen sizes and with saving made to
 * fail, and reports whatever visible thing lies behind the notice about unsaved progress. One
 * table row at one size is one run: the row's script gets its button places filled in, a fresh
 * driver plays it, and the world that is left standing is then searched. The search returns a list
 * of descriptions, so an empty list is a pass and a failure names what is hidden. What is opaque
 * in a texture is remembered between runs; the driver and its save folder are made anew for each.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/gui/gui.h"
#include "engine/gui/screen_picture.h"
#include "engine/platform/screen.h"
#include "engine/world/world.h"
#include "support/temporary_folder.h"

// The notice that progress is not being saved stays over every screen of both games, so each
// screen keeps a place for it where it hides nothing.
namespace {

using namespace engine;

/// A screen of one of the games, reached from launch by a script.
struct ScreenToVisit {
    // Handed to the driver as --game.
    const char* game;
    // Handed to the driver as --menu. It decides what the script meets: "await Menu" and "wait 4"
    // stand in two rows and reach two different menus.
    const char* menu;
    // Used just to label a failure.
    const char* name;
    // Lines for the driver. RIDE_PAUSE, EDITOR_PAUSE and TEST_RIDE in them are no object names:
    // withButtons puts coordinates there before the script runs.
    const char* script;
};

// clang-format off
const ScreenToVisit kScreens[]{
    {"main", "pages", "menu", "await Menu\nwait 2"},
    {"main", "pages", "settings", "await Menu\nwait 2\ntap OptionBtn\nwait 1.2"},
    {"main", "pages", "controls", "await Menu\nwait 2\ntap OptionBtn\nwait 1.2\ntap openControls\nwait 1.5"},
    {"main", "pages", "daily challenge", "await Menu\nwait 2\ntap DialyChallengeBtn\nwait 1.2"},
    {"main", "pages", "user levels", "await Menu\nwait 2\ntap UserlvlBtn\nwait 1.2"},
    {"main", "pages", "my levels", "await Menu\nwait 2\ntap UserlvlBtn\nwait 1.2\ntap openCreatedLevels\nwait 1.5"},
    {"main", "pages", "new level", "await Menu\nwait 2\ntap UserlvlBtn\nwait 1.2\ntap openCreatedLevels\nwait 1.5\ntap createlvlbtn\nwait 2"},
    {"main", "pages", "download", "await Menu\nwait 2\ntap UserlvlBtn\nwait 1.2\ntap openDownloads\nwait 1.5"},
    {"main", "pages", "select level", "await Menu\nwait 2\ntap PlaylvlBtn\nwait 1.5"},
    {"main", "pages", "garage", "await Menu\nwait 2\ntap PlaylvlBtn\nwait 1.5\ntap Level1\nwait 1.5"},
    {"main", "pages", "coin store", "await Menu\nwait 2\ntap GetCoins\nwait 1.5"},
    {"main", "pages", "loading", "await Menu\nwait 2\ntap PlaylvlBtn\nwait 1.5\ntap Level1\nwait 1.5\ntap upgradePlay\nawait Loading\nwait 0.5"},
    {"main", "pages", "intro", "await Menu\nload LEVEL1\nwait 2"},
    {"main", "pages", "ride", "await Menu\nload LEVEL1\nwait 1\ntap Skip\nwait 2"},
    {"main", "pages", "pause", "await Menu\nload LEVEL1\nwait 1\ntap Skip\nwait 2\ntap RIDE_PAUSE\nwait 1.5"},
    {"main", "pages", "wipeout", "await Menu\nload LEVEL1\nwait 1\ntap Skip\nwait 1\nhold throttle back\nwait 5"},
    {"main", "pages", "level complete", "await Menu\nload NewLevelComplete\nwait 3"},
    {"main", "pages", "level complete, text", "await Menu\nload NewLevelCompleteText\nwait 3.5"},
    {"main", "pages", "champion", "await Menu\nload Gamewin\nwait 3"},
    {"main", "pages", "champion, text", "await Menu\nload GamewinText\nwait 3.5"},
    {"main", "pages", "editor", "await Menu\nload LevelEditor\nwait 3"},
    {"main", "pages", "editor, paused", "await Menu\nload LevelEditor\nwait 3\ntap EDITOR_PAUSE\nwait 1.5"},
    {"main", "pages", "editor, test ride", "await Menu\nload LevelEditor\nwait 3\ntap TEST_RIDE\nwait 3"},
    {"main", "pages", "editor, text", "await Menu\nload LevelEditorText\nwait 3"},
    {"main", "pages", "tutorial", "await Menu\nload TutorialScene\nwait 3"},
    {"main", "pages", "a player's level", "await Menu\nload LEVEL_USERS\nwait 3"},
    {"main", "pages", "challenge beaten", "await Menu\nload Userlevelcomplete\nwait 3"},
    {"main", "pages", "challenge beaten, text", "await Menu\nload UserlevelcompleteText\nwait 3"},
    {"main", "pages", "test panel", "await Menu\nload TestPanel\nwait 2"},
    {"main", "pages", "store scene", "await Menu\nload store\nwait 2"},
    {"main", "older", "older menu", "await Menu\nwait 4"},
    {"main", "single-first", "single menu, first", "await Menu\nwait 4"},
    {"main", "single", "single menu: user levels", "await Menu\nwait 3"},
    {"main", "single", "single menu: hub", "await Menu\nwait 3\ntap Userlvlback\nwait 3"},
    {"main", "single", "single menu: settings", "await Menu\nwait 3\ntap Userlvlback\nwait 3\ntap Settings\nwait 3"},
    {"main", "single", "single menu: coins", "await Menu\nwait 3\ntap Userlvlback\nwait 3\ntap Coins\nwait 3"},
    {"main", "single", "single menu: levels", "await Menu\nwait 3\ntap Userlvlback\nwait 3\ntap Play\nwait 3"},
    {"main", "single", "single menu: garage", "await Menu\nwait 3\ntap Userlvlback\nwait 3\ntap Play\nwait 3\ntap Level1\nwait 3"},
    {"main", "single", "single menu: my levels", "await Menu\nwait 3\ntap Cratelvl\nwait 3"},
    {"main", "single", "single menu: new level", "await Menu\nwait 3\ntap Cratelvl\nwait 3\ntap Create\nwait 3"},
    {"main", "single", "single menu: download", "await Menu\nwait 3\ntap dwnloadlvl\nwait 3"},
    {"themed", "pages", "Pellwyn: start", "wait 1"},
    {"themed", "pages", "Pellwyn: menu", "await Menu\nwait 3"},
    {"themed", "pages", "Pellwyn: levels", "await Menu\nload LevelSelection\nwait 3"},
    {"themed", "pages", "Pellwyn: bikes", "await Menu\nload BikeSelection\nwait 3"},
    {"themed", "pages", "Pellwyn: riders", "await Menu\nload CharacterSelection\nwait 3"},
    {"themed", "pages", "Pellwyn: worlds", "await Menu\nload ThemeSelection\nwait 3"},
    {"themed", "pages", "Pellwyn: settings", "await Menu\nload Settings\nwait 3"},
    {"themed", "pages", "Pellwyn: loading", "await Menu\nload LoadingScene\nwait 3"},
    {"themed", "pages", "Pellwyn: ride", "await Menu\nload Theme1_Level1\nwait 4"},
    {"themed", "pages", "Pellwyn: pause", "await Menu\nload Theme1_Level1\nwait 4\ntap PAUSE\nwait 2"},
    {"themed", "pages", "Pellwyn: level complete", "await Menu\nload LevelComplete\nwait 3"},
    {"themed", "pages", "Pellwyn: level failed", "await Menu\nload LevelFail\nwait 3"},
};
// clang-format on

bool meet(const Rect& a, const Rect& b) {
    // The comparisons are strict, so areas that share just an edge do not meet: one from 0 to 10
    // and one from 10 to 20 fail at 10 < 10. An area without width can still meet another, which
    // callers have to rule out themselves.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The walk starts at the object itself, so the root counts as below itself and the notice's own
// object is left out along with its children.
bool isBelow(const Object& object, const Object& root) {
    for (const Object* above = &object; above; above = above->parent()) {
        if (above == &root) return true;
    }
    return false;
}

/// The part of a texture that is not see-through, in fractions of its size from the bottom left;
/// empty for one that is see-through all over.
Rect opaquePart(const Texture& texture) {
    // Lives as long as the process, so a texture's pixels are scanned once although the test meets
    // it on many screens and sizes. The name alone is the key, so it has to stand for the same
    // picture throughout.
    static std::map<std::string, Rect> known;
    if (texture.isOpaque()) return {0, 0, 1, 1};
    // The entry is made before the scan. A texture without a visible pixel therefore keeps the
    // default rectangle and is remembered too, instead of being scanned again.
    const auto [found, isNew] = known.try_emplace(texture.name());
    if (!isNew) return found->second;
    const Image image = texture.pixels();
    // The bounds start inside out, so the first visible pixel sets all four, and right stays at -1
    // when there is none.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Four bytes make a pixel and the last is its opacity; fainter than 16 of 255 counts
            // as see-through, so a soft edge or shadow does not widen the part.
            if (image.pixels[4 * (y * image.width + x) + 3] < 16) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right >= 0) {
        const float width = float(image.width), height = float(image.height);
        // Rows are counted from the top but the result from the bottom, hence the 1 minus. The
        // added 1 takes in the last pixel itself. In a 10 x 10 image with columns 2 to 5 and rows
        // 1 to 3 visible, this gives x 0.2, y 0.6, width 0.4 and height 0.3.
        found->second = {float(left) / width, 1 - float(bottom + 1) / height,
                         float(right + 1 - left) / width, float(bottom + 1 - top) / height};
    }
    return found->second;
}

/// What can be seen of a picture or text: a picture stretched over its area shows there only what
/// is not see-through in its texture.
Rect seenArea(const ScreenElement& element) {
    const Rect area = element.screenRect();
    const auto* picture = dynamic_cast<const ScreenPicture*>(&element);
    // The texture's fractions carry over to the screen just for a stretched picture. Texts,
    // pictures without a texture and those with cover set count with their whole area.
    if (!picture || !picture->texture || picture->cover) return area;
    const Rect part = opaquePart(*picture->texture);
    // An area of 200 x 100 at 100, 50 whose texture is opaque in its middle half, from 0.25 to
    // 0.75 across, becomes 100 x 100 at 150, 50.
    return {area.x + part.x * area.width, area.y + part.y * area.height, part.width * area.width,
            part.height * area.height};
}

/// Puts in the places of the buttons that code draws, which go by the screen's size: the pause
/// button of a ride and of the editor, and the editor's test ride button.
std::string withButtons(std::string script, const std::string& size) {
    // Reading stops at the x, so "1280x720" gives 1280 here and the text after the x gives 720.
    const float width = std::stof(size);
    const float height = std::stof(size.substr(size.find('x') + 1));
    // At 1280x720 the place is 1239.5 across; up the screen it is 674.7 for the ride, which
    // divides by 96, and 560 for the editor, which divides by 10.
    const auto pause = [&](float below) {
        return fmt::format("{} {}", width / 1.06f + width / 40,
                           height - width / below - width / 40);
    };
    // The test ride button goes by the width alone: 120 46 at 1280 wide, 150 57.5 at 1600.
    const std::pair<std::string_view, std::string> buttons[]{
        {"RIDE_PAUSE", pause(96)},
        {"EDITOR_PAUSE", pause(10)},
        {"TEST_RIDE", fmt::format("{} {}", width * 120 / 1280, width * 46 / 1280)}};
    for (const auto& [name, place] : buttons) {
        // Just the first mention of a name is replaced, so a script can use each of these buttons
        // once. A script without them comes back unchanged.
        if (const auto at = script.find(name); at != std::string::npos) {
            script.replace(at, name.size(), place);
        }
    }
    return script;
}

/// What the notice's plate and its lines hide of the screen that the script reaches: what can be
/// seen of pictures and texts that it covers or that reach under it, and the interface that code
/// draws there. A backdrop, shade or band across the whole screen behind it is what it stands on.
std::vector<std::string> hiddenBehindTheNotice(const ScreenToVisit& screen,
                                               const std::string& size) {
    // Declared before the driver, so it is destroyed after it and the folder outlives the game
    // that uses it.
    const TemporaryFolder data;
    // Saves into this link are lost, which is what brings up the notice that the search below
    // needs.
    std::filesystem::create_symlink("/dev/null", data.path() + "/progress.db");
    const std::vector<const char*> arguments{"test",       "--game",     screen.game,
                                             "--menu",     screen.menu,  "--size",
                                             size.c_str(), "--data-dir", data.path().c_str()};
    const auto options =
        launch::parseOptions(launch::Program::Driver, int(arguments.size()), arguments.data());
    std::ostringstream printed;
    drive::Driver driver(options.value(), printed);
    std::istringstream lines(withButtons(screen.script, size));
    driver.run(lines);

    // Points into the world's own objects, so it holds just while the driver lives and runs no
    // further script.
    const Object* notice = nullptr;
    for (const auto& object : world().objects()) {
        if (object->name() == "Unsaved notice") notice = object.get();
    }
    // A missing notice is itself a finding; an empty list here would pass a screen that never
    // showed it.
    if (!notice) return {"no notice"};
    const Rect plate = notice->get<ScreenElement>().screenRect();
    const float depth = notice->position().z;

    std::vector<std::string> hidden;
    for (const auto& object : world().objects()) {
        const auto* element = object->find<ScreenElement>();
        if (!element || !element->isShown() || isBelow(*object, *notice)) continue;
        // The whole area is tried first, so that pixels are read just for pictures that reach the
        // plate.
        if (!meet(element->screenRect(), plate)) continue;
        const Rect area = seenArea(*element);
        // A fully see-through picture has no width, yet meet would accept it when its corner lies
        // inside the plate.
        if (area.width <= 0 || !meet(area, plate)) continue;
        const bool across = area.x <= 0 && area.x + area.width >= float(screenWidth());
        // All three conditions are needed: a full-width picture at the notice's depth or in front
        // of it is still reported, and so is a full-width text behind it.
        if (across && object->position().z < depth && !element->isText()) continue;
        hidden.push_back(fmt::format("{} at {}, {} ({} x {})", object->name(), area.x, area.y,
                                     area.width, area.height));
    }
    // Interface drawn by code is no object with an area, so the plate is probed at points 4 apart,
    // starting 2 in from its edges.
    for (float x = plate.x + 2; x < plate.x + plate.width; x += 4) {
        for (float y = plate.y + 2; y < plate.y + plate.height; y += 4) {
            // The plate is measured from the bottom of the screen and the interface from the top,
            // hence the flip.
            if (!gui().covers(flipY(Vec2(x, y)))) continue;
            hidden.push_back(fmt::format("the interface at {}, {}", x, y));
            // One covered point is enough. The break leaves just the inner loop; moving x past the
            // plate ends the outer one.
            x = plate.x + plate.width;
            break;
        }
    }
    // The plate's own place is added just to a list that already fails, since any entry counts as
    // something hidden.
    if (!hidden.empty()) {
        hidden.push_back(fmt::format("under the notice at {}, {} ({} x {})", plate.x, plate.y,
                                     plate.width, plate.height));
    }
    return hidden;
}

// At both ends of the shapes that the screens are laid out for, and in between.
TEST(UnsavedNotice, HidesNothingOnAnyScreenOfEitherGame) {
    for (const char* size : {"1280x720", "1024x768", "1280x800", "1440x720", "1600x720"}) {
        for (const ScreenToVisit& screen : kScreens) {
            // An expectation and not an assertion, so one crowded screen does not keep the rest
            // from being visited.
            EXPECT_THAT(hiddenBehindTheNotice(screen, size), testing::IsEmpty())
                << screen.name << " at " << size;
        }
    }
}

}  // namespace
