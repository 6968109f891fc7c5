/*
 * Keeps one music source through all scenes and changes its clip by message. SceneMusic asks for
 * its clip through changeMusic, which finds the source by name and sends "ChangeSound" to it.
 * Switching sound off only sets the listener's volume to 0, so the source itself is not stopped.
 */
#include "game/themed/music.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "game/themed/static_variables.h"

namespace game::themed {
namespace {

constexpr const char* kSource = "AudioSource";

}  // namespace

ENGINE_COMPONENT(DontDestroySoundSource);
ENGINE_COMPONENT(SceneMusic);

void changeMusic(const Sound& clip) {
    if (Object* source = findNamed(kSource)) source->send("ChangeSound", clip);
}

void applyVolume() {
    audio().setListenerVolume(float(StaticVariables::volume));
}

void setSoundOn(bool on) {
    StaticVariables::soundPlaying = on;
    StaticVariables::volume = on ? 1 : 0;
    applyVolume();
}

void DontDestroySoundSource::describe(Schema& schema) {
    schema.method<Sound>("ChangeSound", [this](const Sound& clip) { ChangeSound(clip); });
}

void DontDestroySoundSource::onStart() {
    applyVolume();
    object().keepAcrossScenes();
    const std::vector<Object*> _audioSources = allTagged(kSource);
    // Starts at 1 to spare the first in the list. When a scene brings a source of its own, this
    // step removes the newcomer.
    for (size_t i = 1; i < _audioSources.size(); ++i) _audioSources[i]->destroy();
}

void DontDestroySoundSource::ChangeSound(const Sound& _audio) {
    auto& source = object().get<SoundSource>();
    source.volume = 1;
    source.clip = _audio;
    source.play();
}

void SceneMusic::onStart() {
    if (!audio().isPlaying(clip)) changeMusic(clip);
}

}  // namespace game::themed
