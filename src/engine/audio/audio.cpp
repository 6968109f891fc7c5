/*
 * Keeps a list of playbacks and moves them along by ticks, so that what counts as playing does not
 * depend on a device. With a speaker, each playback also has a voice in its mixer, which gets new
 * settings every tick. Sounds enter through start() and leave when advance() finds them at their
 * end or stop() removes them. Loudness is worked out afresh from source, listener and listener
 * volume, so a change to these is heard from the next tick on.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_source.h"
#include "engine/audio/speaker.h"

namespace engine {
namespace {

constexpr float kHighestPitch = 8;
/// Leaves room for an impact on top of the music and the engine.
constexpr float kMasterVolume = 0.75f;
/// Copies of a sound that start this close together add up in step: a row of charges, or both
/// wheels and the frame landing at once.
constexpr float kOneEventSeconds = 0.045f;

/// Into [0, high]. What is no number becomes 0, since the mixer would never recover from it.
float heldTo(float value, float high) {
    return value > 0 ? std::min(value, high) : 0;
}

}  // namespace

Audio::Audio(bool useDevice) : speaker_(useDevice ? Speaker::open() : nullptr) {}

// Defined here because deleting the speaker needs its complete type, which the header only
// declares.
Audio::~Audio() = default;

void Audio::advance() {
    for (Playback& playback : playbacks_) {
        const VoiceSettings settings = settingsOf(playback);
        if (speaker_) speaker_->mixer().update(playback.voice, settings);
        // Counted in seconds of the clip, so at pitch 2 a tick counts double. A loop is wrapped to
        // below its length and so escapes the removal that follows.
        playback.played += kTickSeconds * settings.pitch;
        if (settings.loop) playback.played = std::fmod(playback.played, playback.sound->length());
    }
    // The device has a clock of its own: it plays these to their end by itself.
    std::erase_if(playbacks_, [](const Playback& playback) {
        return playback.played >= playback.sound->length();
    });
    if (speaker_) speaker_->mixer().sweep();
}

Sound Audio::findSound(std::string_view path) {
    return clips_.get(path, [&]() -> Sound {
        const std::optional<std::string> file = assets().file("sounds", path);
        // Samples are decoded only when there is a device to play them. The cache does not keep a
        // null, so a missing file is looked for again at the next call.
        return file ? std::make_shared<SoundClip>(*file, speaker_ != nullptr) : nullptr;
    });
}

void Audio::playAtPoint(const Sound& sound, const Vec3& point, float volume, float range) {
    start({.sound = sound, .volume = volume, .point = point, .range = range});
}

bool Audio::isPlaying(const Sound& sound) const {
    return std::ranges::find(playbacks_, sound, &Playback::sound) != playbacks_.end();
}

bool Audio::isPlaying(const SoundSource& source) const {
    return std::ranges::any_of(
        playbacks_, [&](const Playback& playback) { return playback.source.get() == &source; });
}

float Audio::volumeOf(const Sound& sound, float age) const {
    float sum = 0;
    for (const Playback& playback : playbacks_) {
        if (playback.sound == sound && playback.played < age) sum += volumeOf(playback);
    }
    return sum;
}

void Audio::start(Playback playback) {
    if (!playback.sound) return;
    // A sound that is not heard skips this, as its volume would be divided by; a loop keeps its
    // full volume.
    if (const float wanted = volumeOf(playback); wanted > 0 && !settingsOf(playback).loop) {
        // With three copies at 0.6 in one tick, the first stays as it is, the second is scaled by
        // 0.4 / 0.6 to fill the room left, and the third gets 0 but is still listed as playing.
        const float room = 1 - volumeOf(playback.sound, kOneEventSeconds);
        playback.volume *= heldTo(room / wanted, 1);
    }
    if (speaker_) playback.voice = speaker_->mixer().start(playback.sound, settingsOf(playback));
    playbacks_.push_back(std::move(playback));
}

void Audio::stop(const SoundSource& source, bool oneShotsToo) {
    std::erase_if(playbacks_, [&](const Playback& playback) {
        if (playback.source.get() != &source || (playback.oneShot && !oneShotsToo)) return false;
        // The playback is forgotten at once, while its voice fades out in the mixer.
        if (speaker_) speaker_->mixer().stop(playback.voice);
        return true;
    });
}

VoiceSettings Audio::settingsOf(const Playback& playback) const {
    const float volume = heldTo(listenerVolume_, 1) * kMasterVolume * volumeOf(playback);
    const SoundSource* source = playback.source.get();
    if (!source) return {volume};
    // A one-shot ends even if its source loops. At a pitch of 0 or less the clip stands still and
    // goes on counting as playing.
    return {.volume = volume,
            .pitch = heldTo(source->pitch, kHighestPitch),
            .loop = source->loop && !playback.oneShot};
}

float Audio::volumeOf(const Playback& playback) const {
    const SoundSource* source = playback.source.get();
    const float heard = source
                            ? source->volume * fallOff(source->object().position(), source->range)
                            : fallOff(playback.point, playback.range);
    return heldTo(playback.volume * heard, 1);
}

float Audio::fallOff(const Vec3& point, float range) const {
    if (range <= 0) return 1;
    if (listeners_.empty()) return 0;
    const float part = glm::distance(point, listeners_.back()->object().position()) / range;
    // Gives 0.5 at half the range, about 0.84 at a quarter, and 0 from the full range on.
    return 1 - glm::smoothstep(0.0f, 1.0f, part);
}

}  // namespace engine
