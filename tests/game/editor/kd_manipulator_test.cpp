/*
 * Checks on a painted picture that the finder picks the red patch of most pixels, and that
 * clearing it makes room for a new search.
 */
#include "game/editor/leftovers/kd_manipulator.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

// Pixels lie row by row, and the square must fit inside the picture.
void paint(CapturedPicture& picture, int x, int y, int side, CapturedPicture::Pixel color) {
    for (int row = y; row < y + side; ++row) {
        std::fill_n(&picture.pixels[row * picture.width + x], side, color);
    }
}

TEST(KDManipulator, FindsTheLargestRedPatchAndForgetsIt) {
    CapturedPicture picture{64, 48, std::vector<CapturedPicture::Pixel>(64 * 48)};
    paint(picture, 5, 5, 4, {200, 10, 10});
    paint(picture, 30, 20, 10, {200, 10, 10});
    // This yellow square has 256 pixels against the red one's 100, so size alone would pick it.
    paint(picture, 44, 3, 16, {200, 200, 10});

    KDManipulator finder(64, 48);
    finder.ProcessImage(picture);
    const int patch = finder.BiggestAreaID;
    EXPECT_EQ(finder.GetArea(patch), 100);
    EXPECT_EQ((std::array{finder.GetMinX(patch), finder.GetMaxX(patch), finder.GetMinY(patch),
                          finder.GetMaxY(patch)}),
              (std::array{30, 39, 20, 29}));

    paint(picture, 30, 20, 10, {});
    finder.ClearData();
    finder.ProcessImage(picture);
    EXPECT_EQ(finder.GetArea(finder.BiggestAreaID), 16);
}

}  // namespace
