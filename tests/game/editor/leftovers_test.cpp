/*
 * Runs the editor's leftover parts: the red patch finder on painted pictures, and the rest in
 * their scenes. The scene tests share the fixture of the editor tests, and set state directly
 * where the pointer alone does not bring it about.
 */
#include "engine/audio/sound_source.h"
#include "engine/platform/recording_services.h"
#include "game/editor/editor_test.h"
#include "game/editor/editortarget.h"
#include "game/editor/leftovers/kd_manipulator.h"
#include "game/editor/leftovers/main_camera.h"

namespace {

using namespace game;

using EditorLeftovers = EditorTest;

constexpr CapturedPicture::Pixel kRed{200, 10, 10};

CapturedPicture blackPicture(int width, int height) {
    return {width, height, std::vector<CapturedPicture::Pixel>(size_t(width) * height)};
}

// Nothing here clips the square, so the caller keeps it within the picture.
void paint(CapturedPicture& picture, int x, int y, int side, CapturedPicture::Pixel color) {
    for (int row = y; row < y + side; ++row) {
        std::fill_n(&picture.pixels[row * picture.width + x], side, color);
    }
}

TEST(KDManipulator, FindsTheLargestRedPatchAndForgetsIt) {
    CapturedPicture picture = blackPicture(64, 48);
    paint(picture, 5, 5, 4, kRed);
    paint(picture, 30, 20, 10, kRed);
    paint(picture, 44, 3, 16, {200, 200, 10});

    KDManipulator finder(64, 48);
    finder.ProcessImage(picture);
    const int patch = finder.BiggestAreaID;
    EXPECT_EQ(finder.GetArea(patch), 100);
    EXPECT_EQ((std::array{finder.GetMinX(patch), finder.GetMaxX(patch), finder.GetMinY(patch),
                          finder.GetMaxY(patch)}),
              (std::array{30, 39, 20, 29}));

    // With the patch of 100 painted out, the 4 x 4 one is the largest red left.
    paint(picture, 30, 20, 10, {});
    finder.ClearData();
    finder.ProcessImage(picture);
    EXPECT_EQ(finder.GetArea(finder.BiggestAreaID), 16);
}

TEST_F(EditorLeftovers, TheTrackerFollowsWhatTheCameraSees) {
    play("wait 0.1");
    // The picture is put in place first and painted there, before the scene loads. Its patch is
    // centred on (80, 60) of 320 x 240, which gives 0.25 across and, with y turned over, 0.75 up.
    // Its 9216 of 76800 pixels are the 0.12.
    paint(recordingServices().cameraPicture.emplace(blackPicture(320, 240)), 32, 12, 96, kRed);
    play("load EditorLeftovers\nwait 0.3\nexpect pos Tracker 0.25 0.75 0.12");
}

TEST_F(EditorLeftovers, TheOlderControlsAnswerThePointer) {
    // Dragging by -100 pixels shifts the display by -0.2. At that rate the next 1190 would take it
    // to -2.58, but it stops at -2. The last press is held on purpose for the step below.
    play(R"(load EditorLeftovers
            drag Dragged 640 410
            expect pos Dragged 0 2 0
            tap 250Mts
            tap 500Mts
            expect texture 250Mts wheel
            expect texture 500Mts coin
            drag 900 600 800 600
            expect pos InventoryDisplay -0.2 0 0
            drag 1200 600 10 600
            expect pos InventoryDisplay -2 0 0
            down 900 100)");
    MainCamera::mee->RightPressed = true;
    // The second wait follows the release, so a camera that kept on moving would leave the range.
    play("wait 1\nup\nwait 1\nexpect pos \"Main Camera\" 6..6.5 * *");
}

TEST_F(EditorLeftovers, TheTextStyleScreenCanCloseIntoTestMode) {
    play("load LevelEditorText\nwait 2");
    Object& screen = *MainView::NewlevelCompletesetup;
    screen.setActive(true);
    play("wait 0.1\nexpect visible Fb 1");
    screen.send("Leveleditreplay");
    play("wait 0.1\nexpect visible Fb 0");
    EXPECT_TRUE(MainView::nowinTestMode);
}

TEST_F(EditorLeftovers, TheDisplayCanTakeOverTheMusic) {
    openEditor();
    // The target's own source starts and the camera's is switched off, so the two do not play
    // together.
    named<Editortarget>("Leveltarget").Changeclip();
    EXPECT_TRUE(named<SoundSource>("Leveltarget").isPlaying());
    EXPECT_FALSE(named<SoundSource>("Camera").enabled());
}

}  // namespace
