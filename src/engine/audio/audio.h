#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "engine/world/ref.h"

namespace engine {

class SoundListener;
class SoundSource;
class Speaker;
struct VoiceSettings;

/// Keeps track of what is playing, tick by tick, and passes it on to the sound device.
class Audio : public Service<Audio> {
public:
    /// When a device is wanted and there is none, it says so and the game plays on in silence.
    explicit Audio(bool useDevice = false);
    ~Audio();

    /// Once a tick, paused or not.
    void advance();
    /// Forgets the clips that nothing uses any more.
    void dropUnused() { clips_.dropUnused(); }
    /// Null when there is no such resource.
    Sound findSound(std::string_view path);

    /// Scales every sound; lasts across scenes.
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume) { listenerVolume_ = volume; }

    /// Plays a sound once, to its end, whatever becomes of the scene. Null plays nothing. The point
    /// matters only with a range; see SoundSource.
    void playAtPoint(const Sound& sound, const Vec3& point, float volume = 1, float range = 0);

    /// Whether anything is playing that sound.
    bool isPlaying(const Sound& sound) const;
    /// The sum over its copies that are less than `age` seconds in, before the listener volume.
    /// Copies that start together are held to 1 in all.
    float volumeOf(const Sound& sound, float age) const;

private:
    friend class SoundListener;
    friend class SoundSource;

    struct Playback {
        Sound sound;
        Ref<SoundSource> source;  // none for a sound at a point
        bool oneShot = true;
        float volume = 1;
        Vec3 point{};
        float range = 0;
        float played = 0;  // seconds of the clip
        int voice = 0;     // its number in the mixer
    };

    void start(Playback playback);
    void stop(const SoundSource& source, bool oneShotsToo);
    bool isPlaying(const SoundSource& source) const;
    VoiceSettings settingsOf(const Playback& playback) const;
    float volumeOf(const Playback& playback) const;
    float fallOff(const Vec3& point, float range) const;

    ResourceCache<SoundClip> clips_;
    std::vector<Playback> playbacks_;
    std::vector<const SoundListener*> listeners_;
    float listenerVolume_ = 1;
    std::unique_ptr<Speaker> speaker_;  // null without a device
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace engine
