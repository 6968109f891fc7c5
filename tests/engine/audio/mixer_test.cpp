/*
 * Mixes a known tone in stretches and judges the samples that come out: the cycles give the pitch,
 * the peak gives the volume, and the largest step between neighbours betrays a click.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kRate = 44100;

class MixerTest : public testing::Test {
protected:
    // Waits until the whole clip is decoded, or what is mixed would depend on timing.
    MixerTest() {
        while (tone->samples().size() < tone->frameCount()) std::this_thread::yield();
    }

    /// Mixes on, and gives the right channel of that stretch.
    std::vector<float> listen(float seconds) {
        std::vector<float> stereo(2 * size_t(seconds * kRate));
        mixer.mix(stereo);
        std::vector<float> right;
        for (size_t i = 1; i < stereo.size(); i += 2) {
            // last carries over from call to call, so a jump between two stretches counts too.
            largestStep = std::max(largestStep, std::abs(stereo[i] - last));
            right.push_back(last = stereo[i]);
        }
        return right;
    }

    static float peak(const std::vector<float>& wave) { return std::ranges::max(wave); }
    static int cycles(const std::vector<float>& wave) {
        // Counts rises through 0.2, which waves that peak at 0.3 and at 0.5 both cross once a
        // cycle.
        int count = 0;
        for (size_t i = 1; i < wave.size(); ++i) count += wave[i - 1] < 0.2f && wave[i] >= 0.2f;
        return count;
    }

    /// Half a second of 100 Hz at half of full scale, mono, 22,050 frames a second.
    Sound tone = std::make_shared<SoundClip>("tests/engine/audio/assets/sounds/tone.ogg", true);
    Mixer mixer{kRate};
    float last = 0;
    float largestStep = 0;
};

TEST_F(MixerTest, LoopsAndChangesPitchAndVolumeWithoutAClick) {
    const int voice = mixer.start(tone, {.loop = true});
    EXPECT_NEAR(cycles(listen(1.2025f)), 120, 1);  // ends on a crest, where a jump would be largest
    mixer.update(voice, {.volume = 0.6f, .pitch = 2, .loop = true});
    // This stretch, in which the change may still be gliding, is heard for its steps alone.
    listen(0.1f);
    const std::vector<float> higher = listen(1);
    EXPECT_NEAR(cycles(higher), 200, 1);
    EXPECT_NEAR(peak(higher), 0.3f, 0.02f);
    mixer.stop(voice);
    listen(0.2f);
    EXPECT_EQ(peak(listen(0.1f)), 0);
    // The tone itself moves by about 0.5 * 2 pi * 100 / 44100 = 0.007 a frame, while a cut at its
    // crest would step by 0.5.
    EXPECT_LT(largestStep, 0.03f);
}

TEST_F(MixerTest, ManySoundsAtOnceStayInRangeAndEnd) {
    for (int count = 0; count < 3; ++count) mixer.start(tone, {});
    // Three peaks of 0.5 add up to 1.5, which has to be held below full scale.
    EXPECT_NEAR(peak(listen(0.51f)), 0.99f, 0.01f);
    EXPECT_EQ(peak(listen(0.1f)), 0);
    mixer.sweep();
    EXPECT_EQ(tone.use_count(), 1);
}

}  // namespace
}  // namespace engine
