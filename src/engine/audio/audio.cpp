#include "engine/audio/audio.h"

#include "engine/audio/sound_source.h"
#include "engine/audio/speaker.h"

namespace engine {
namespace {

constexpr float kHighestPitch = 8;

/// Into [0, high]. What is no number becomes 0, since the mixer would never recover from it.
float heldTo(float value, float high) {
    return value > 0 ? std::min(value, high) : 0;
}

}  // namespace

Audio::Audio(bool useDevice) : speaker_(useDevice ? Speaker::open() : nullptr) {}

Audio::~Audio() = default;

void Audio::advance() {
    for (Playback& playback : playbacks_) {
        const VoiceSettings settings = settingsOf(playback);
        if (speaker_) speaker_->mixer().update(playback.voice, settings);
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

void Audio::start(Playback playback) {
    if (!playback.sound) return;
    if (speaker_) playback.voice = speaker_->mixer().start(playback.sound, settingsOf(playback));
    playbacks_.push_back(std::move(playback));
}

void Audio::stop(const SoundSource& source, bool oneShotsToo) {
    std::erase_if(playbacks_, [&](const Playback& playback) {
        if (playback.source.get() != &source || (playback.oneShot && !oneShotsToo)) return false;
        if (speaker_) speaker_->mixer().stop(playback.voice);
        return true;
    });
}

VoiceSettings Audio::settingsOf(const Playback& playback) const {
    const float volume = listenerVolume_ * playback.volume;
    const SoundSource* source = playback.source.get();
    if (!source) return {heldTo(volume * fallOff(playback.point, playback.range), 1)};
    const float heard = source->volume * fallOff(source->object().position(), source->range);
    return {.volume = heldTo(volume * heard, 1),
            .pitch = heldTo(source->pitch, kHighestPitch),
            .loop = source->loop && !playback.oneShot};
}

float Audio::fallOff(const Vec3& point, float range) const {
    if (range <= 0 || listeners_.empty()) return 1;
    const float part = glm::distance(point, listeners_.back()->object().position()) / range;
    return 1 - glm::smoothstep(0.0f, 1.0f, part);
}

}  // namespace engine
