/*
 * Gives pictures a known inset and checks how the fitting components rewrite it on an odd-sized
 * screen. Both tests wait a moment after adding the component, so that it has run before the inset
 * is read.
 */
#include "game/core/screen_size.h"

#include "engine/world/world.h"
#include "support/game_test.h"

namespace game {
namespace {

class ScreenSize : public GameTest {
protected:
    ScreenSize() : GameTest({"--size", "1921x1081"}) { play("load Empty"); }

    static ScreenPicture& addPicture(const char* name, Object* parent) {
        return world().create(name, parent).add<ScreenPicture>([](ScreenPicture& picture) {
            // Both components are expected to replace the offset of 7 and to enlarge 200 by 100
            // one and a half times, to 300 by 150.
            picture.inset = {7, 7, 200, 100};
        });
    }
    static void expectInset(const ScreenPicture& picture, const Rect& expected) {
        EXPECT_NEAR(picture.inset.x, expected.x, 0.2);
        EXPECT_NEAR(picture.inset.y, expected.y, 0.2);
        EXPECT_NEAR(picture.inset.width, expected.width, 0.2);
        EXPECT_NEAR(picture.inset.height, expected.height, 0.2);
    }
};

TEST_F(ScreenSize, FixItFitCentresPicturesAndFillsTheScreenWithBackdrops) {
    Object& page = world().create("Page");
    const auto& button = addPicture("Button", &page);
    const auto& backdrop = addPicture("Backdrop", &page);
    backdrop.object().setTag("bg");
    page.add<FixItFit>();
    play("wait 0.1");

    expectInset(button, {-150, -75, 300, 150});
    // The "bg" tag makes it fill the screen. Half of 1921 is 960.5, yet -960 is expected: the
    // halves are whole numbers.
    expectInset(backdrop, {-960, -540, 1921, 1081});
}

TEST_F(ScreenSize, FittextSizesItsPictureAndNamesItAfterItsParent) {
    const auto& renamed = addPicture("Fb", &world().create("lvl"));
    const auto& spared = addPicture("Home", &world().create("NewLevelComplete"));
    renamed.object().add<fittext>();
    spared.object().add<fittext>();
    // "Fb" under "lvl" becomes "Fba_lvl", while the picture under "NewLevelComplete" keeps its
    // name.
    play("wait 0.1\n expect exists Fba_lvl 1\n expect exists Home 1");

    expectInset(renamed, {0, 0, 300, 150});
}

}  // namespace
}  // namespace game
