/*
 * Voices are resampled, scaled and summed into stereo frames, and the sum is then bent to stay
 * within full scale. Callers only set targets and flags; add() moves each voice towards them frame
 * by frame and marks it as ended, and sweep() removes it later. One mutex guards the list, so the
 * device's thread waits while a voice is being changed, and the other way round.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.012f;
constexpr float kInaudible = 1e-4f;
constexpr float kFullScale = 32768;

/// Leaves all but the loudest samples alone, and bends those towards 1 where they would clip.
float limited(float sample) {
    // The curve leaves the knee with a slope of 1, so there is no kink: 0.75 stays, 1 becomes
    // about 0.94, and 2 comes just short of 1.
    constexpr float kKnee = 0.75f;
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

/// Arrives in the end, which keeps a fade out of the slow numbers next to zero.
void glide(float& value, float target, float fraction) {
    value = std::abs(target - value) < kInaudible ? target : value + (target - value) * fraction;
}

}  // namespace

// At 44100 frames a second glide_ is about 1/529 a frame. A fade from 1 covers some 63 % in 12 ms
// and reaches zero after about 110 ms.
Mixer::Mixer(int frameRate)
    : frameRate_(frameRate), glide_(1 / (kGlideSeconds * float(frameRate))) {}

// A voice begins at its full volume and pitch, without a glide, which keeps the attack of the
// sound. Numbers start at 1, so 0 is no voice.
int Mixer::start(Sound sound, const VoiceSettings& settings) {
    const std::lock_guard lock(mutex_);
    voices_.push_back({++lastNumber_, std::move(sound), settings, settings.volume, settings.pitch});
    return lastNumber_;
}

void Mixer::update(int voice, const VoiceSettings& settings) {
    const std::lock_guard lock(mutex_);
    if (Voice* found = find(voice)) found->target = settings;
}

void Mixer::stop(int voice) {
    const std::lock_guard lock(mutex_);
    if (Voice* found = find(voice)) found->stopping = true;
}

void Mixer::sweep() {
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
}

// Call it with the mutex held, and don't keep the pointer: adding or sweeping voices moves them.
Mixer::Voice* Mixer::find(int number) {
    const auto found = std::ranges::find(voices_, number, &Voice::number);
    return found == voices_.end() ? nullptr : &*found;
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) add(voice, output);
    std::ranges::transform(output, output.begin(), limited);
}

void Mixer::add(Voice& voice, std::span<float> output) const {
    const SoundClip& clip = *voice.sound;
    const std::span<const int16_t> samples = clip.samples();
    const size_t channels = clip.channels();
    const auto length = double(clip.frameCount());
    const double framesPerStep = double(clip.frameRate()) / frameRate_;
    // The last frame blends into the first in a loop, and into itself otherwise.
    const size_t afterLast = voice.target.loop ? 0 : clip.frameCount() - 1;

    for (size_t i = 0; i + 1 < output.size() && !voice.ended; i += 2) {
        const auto frame = size_t(voice.position);
        const size_t next = frame + 1 < clip.frameCount() ? frame + 1 : afterLast;
        // The position is left as it is, so the voice goes on from here in a later call, once the
        // samples are there.
        if (std::max(frame, next) >= samples.size() / channels) return;  // waits for the decoder

        glide(voice.volume, voice.stopping ? 0 : voice.target.volume, glide_);
        glide(voice.pitch, voice.target.pitch, glide_);
        const auto between = float(voice.position - double(frame));
        for (size_t side = 0; side < 2; ++side) {
            // A mono clip has only channel 0, which goes to both sides.
            const size_t channel = std::min(side, channels - 1);
            const float from = samples[frame * channels + channel];
            const float to = samples[next * channels + channel];
            output[i + side] += (from + (to - from) * between) * voice.volume / kFullScale;
        }

        voice.position += framesPerStep * voice.pitch;
        if (voice.target.loop && voice.position >= length) {
            // The remainder is taken because a short clip at a high pitch may pass its end by more
            // than one length.
            voice.position = std::fmod(voice.position, length);
        }
        // Comparing with exactly 0 works because glide() sets the target itself once it is close.
        voice.ended = voice.position >= length || (voice.stopping && voice.volume == 0);
    }
}

}  // namespace engine
