/*
 * Sources pass their requests on to the audio service, which keeps the playbacks and reads volume,
 * pitch, loop and range back from the source. Listeners enter themselves in the service's list
 * while enabled, and the last one in it is used.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"

namespace engine {

ENGINE_COMPONENT(SoundSource);
ENGINE_COMPONENT(SoundListener);

void SoundSource::play() {
    // Comes before the check, so play() ends the earlier sound even when the source cannot play or
    // has no clip.
    audio().stop(*this, /*oneShotsToo=*/false);
    if (canPlay()) audio().start({.sound = clip, .source = this, .oneShot = false});
}

void SoundSource::playOneShot(const Sound& sound, float volumeScale) {
    if (canPlay()) audio().start({.sound = sound, .source = this, .volume = volumeScale});
}

void SoundSource::stop() {
    audio().stop(*this, /*oneShotsToo=*/true);
}

bool SoundSource::isPlaying() const {
    return audio().isPlaying(*this);
}

void SoundSource::describe(Schema& schema) {
    schema.field("clip", clip);
    schema.field("volume", volume);
    schema.field("pitch", pitch);
    schema.field("loop", loop);
    schema.field("playOnStart", playOnStart);
    schema.field("range", range);
}

void SoundSource::onEnable() {
    if (playOnStart) play();
}

void SoundListener::onEnable() {
    audio().listeners_.push_back(this);
}

void SoundListener::onDisable() {
    // The list holds plain pointers, so a listener must leave it; the one enabled before it then
    // takes over.
    std::erase(audio().listeners_, this);
}

}  // namespace engine
