/*
 * Plays a half-second clip through a source or at a point and steps the audio by ticks, asking
 * what still plays and how loud. Each test runs with a working sound driver and with a missing
 * one, so the timing has to hold without a device.
 */
#include "engine/audio/sound_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// The parameter is SDL's sound driver: one that works, and one that is not there.
class SoundSourceTest : public testing::TestWithParam<const char*> {
protected:
    // Called in the initializer of sounds, so that the variable is set before Audio is made.
    static bool chooseDriver() { return setenv("SDL_AUDIODRIVER", GetParam(), 1) == 0; }

    /// Gives up at 100.
    int ticksUntilSilent() {
        int ticks = 0;
        for (; source.isPlaying() && ticks < 100; ++ticks) audio().advance();
        return ticks;
    }

    // The order matters: the clip is loaded once the files and the audio are there, and the source
    // needs the world.
    Assets files{{"tests/engine/audio/assets"}};
    Audio sounds{chooseDriver()};
    World objects;
    Sound tone = loadSound("Tone");  // half a second
    SoundSource& source = objects.create("Horn").add<SoundSource>();
};

INSTANTIATE_TEST_SUITE_P(Driver, SoundSourceTest, testing::Values("dummy", "missing"),
                         [](const auto& test) { return test.param; });

TEST_P(SoundSourceTest, PlaysForAsManyTicksAsTheClipIsLong) {
    source.clip = tone;
    source.play();
    // Half a second is 30 ticks at 60 a second; at pitch 2 it is 15.
    EXPECT_NEAR(ticksUntilSilent(), 30, 1);
    source.pitch = 2;
    source.loop = true;
    // A one-shot takes the source's pitch but not its loop, so it ends.
    source.playOneShot(tone);
    EXPECT_NEAR(ticksUntilSilent(), 15, 1);
    source.play();
    EXPECT_EQ(ticksUntilSilent(), 100);
    source.loop = false;
    // With the loop off, the run under way plays out, which is at most one length of 15 ticks.
    EXPECT_LE(ticksUntilSilent(), 16);
}

TEST_P(SoundSourceTest, ASceneChangeEndsSourcesButNotSoundsAtAPoint) {
    source.playOneShot(tone);
    objects.beginScene("Next");
    EXPECT_FALSE(audio().isPlaying(tone));
    audio().playAtPoint(tone, {});
    objects.beginScene("Last");
    EXPECT_TRUE(audio().isPlaying(tone));
}

TEST_P(SoundSourceTest, CopiesThatStartTogetherAreNoLouderThanOne) {
    source.playOneShot(tone, 0.6f);
    audio().advance();
    for (int copy = 0; copy < 4; ++copy) audio().playAtPoint(tone, {}, 0.6f);
    // Five copies at 0.6 would add up to 3, but those that start close together share a limit of
    // 1. The copy started six ticks later adds its own 1, which makes 2.
    EXPECT_FLOAT_EQ(audio().volumeOf(tone, 1), 1);
    for (int tick = 0; tick < 6; ++tick) audio().advance();
    audio().playAtPoint(tone, {});
    EXPECT_FLOAT_EQ(audio().volumeOf(tone, 1), 2);
}

TEST_P(SoundSourceTest, ASoundWithARangeIsHeardOnlyNearAListener) {
    source.clip = tone;
    source.range = 30;
    source.play();
    EXPECT_EQ(audio().volumeOf(tone, 1), 0);
    Object& ear = objects.create("Ear").add<SoundListener>().object();
    // The volume follows the ear without a tick between: 1 - 15 / 30 = 0.5, and nothing at 31,
    // beyond the range.
    for (const auto [x, volume] : {std::array{0.0f, 1.0f}, {15, 0.5f}, {-31, 0}}) {
        ear.setX(x);
        EXPECT_FLOAT_EQ(audio().volumeOf(tone, 1), volume) << x;
    }
}

}  // namespace
}  // namespace engine
