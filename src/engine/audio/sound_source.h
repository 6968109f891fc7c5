#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/world/behaviour.h"

namespace engine {

/// Plays sounds from its object, and falls silent when it is disabled or destroyed. Volume, pitch,
/// loop and range may change at any time and are followed smoothly. The time scale has no effect.
class SoundSource : public Component {
public:
    Sound clip;
    float volume = 1;
    float pitch = 1;  // 2 is an octave higher and twice as fast
    bool loop = false;
    bool playOnStart = false;  // and again whenever it is switched back on
    float range = 0;           // metres from the listener at which it has faded out; 0: never

    /// Plays `clip` from its beginning, in place of what play() started before.
    void play();
    /// Plays a sound once, on top of whatever else is playing. Null plays nothing.
    void playOneShot(const Sound& sound, float volumeScale = 1);
    /// Stops one-shots too.
    void stop();
    /// One-shots count. It follows ticks, so it is the same with and without a sound device.
    bool isPlaying() const;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override { stop(); }

private:
    bool canPlay() const { return enabled() && object().active(); }
};

/// Marks the object from which the distance of sounds with a range is measured. The one enabled
/// last counts. With none, those sounds are not heard.
class SoundListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
