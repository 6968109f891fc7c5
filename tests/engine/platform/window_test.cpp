/*
 * Tests how a picture is fitted into a window with bars, and how a window point becomes a screen
 * point.
 */
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include "engine/base/errors.h"

namespace engine {
namespace {

TEST(Window, BarsKeepThePicturesShape) {
    // The smaller scale wins: 1920 / 1280 = 1.5 against 1200 / 720 = 1.67, so 120 rows remain, 60
    // for each bar.
    EXPECT_EQ(letterbox({1280, 720}, {1920, 1200}), (Viewport{0, 60, 1920, 1080}));
    EXPECT_EQ(letterbox({1280, 720}, {1000, 360}), (Viewport{180, 0, 640, 360}));
}

TEST(Window, WithNoDisplayOnlyAnOffscreenOneOpens) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        unsetenv(name);
    }
    EXPECT_THROW(Window({}), FatalError);
    const Window window({.width = 320, .height = 200, .offscreen = true});
    EXPECT_EQ(window.viewport(), (Viewport{0, 0, 320, 200}));
    // Screen y counts up from the bottom: 200 - 50 = 150.
    EXPECT_EQ(window.toScreen({10, 50}), Vec2(10, 150));
}

}  // namespace
}  // namespace engine
