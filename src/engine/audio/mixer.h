#pragma once

#include <mutex>

#include "engine/audio/sound_clip.h"

namespace engine {

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Sums the playing sounds into stereo. The game changes voices once a tick while the device's
/// thread mixes; every change glides, since a step would be heard as a click.
class Mixer {
public:
    explicit Mixer(int frameRate);

    /// Gives the number of the new voice.
    int start(Sound sound, const VoiceSettings& settings);
    /// These two do nothing to a voice that has ended.
    void update(int voice, const VoiceSettings& settings);
    void stop(int voice);
    /// Lets go of the sounds of voices that have ended, which mix() has no time for.
    void sweep();

    /// Fills `output` with left and right samples in turn, all within [-1, 1].
    void mix(std::span<float> output);

private:
    struct Voice {
        int number = 0;
        Sound sound;
        VoiceSettings target;
        float volume = 0;
        float pitch = 1;
        double position = 0;  // frames of the clip
        bool stopping = false;
        bool ended = false;
    };

    Voice* find(int number);
    void add(Voice& voice, std::span<float> output) const;

    int frameRate_;
    float glide_;  // the part of the way to a target that one frame covers
    std::mutex mutex_;
    std::vector<Voice> voices_;
    int lastNumber_ = 0;
};

}  // namespace engine
