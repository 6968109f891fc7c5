/*
 * Plays numbered clips through the single sound source of its object, so the one-shot, the loop
 * and the stop all act on the same source.
 */
#include "game/editor/leveleditorsound.h"

#include "engine/audio/sound_source.h"

namespace game {

ENGINE_COMPONENT(Leveleditorsound);

void Leveleditorsound::describe(Schema& schema) {
    schema.field("Sounds", Sounds);
    schema.method<int>("Checksound", [this](int n) { Checksound(n); });
    schema.method<int>("Checksoundloop", [this](int n) { Checksoundloop(n); });
    // The name must match the one that Checksound gives to callLater.
    schema.method("Stopsound", [this] { Stopsound(); });
}

void Leveleditorsound::Checksound(int n) {
    auto& source = object().get<SoundSource>();
    // A number outside the list throws.
    source.clip = Sounds.at(n);
    // A source already playing starts no second sound; only its clip is replaced.
    if (!source.isPlaying()) source.playOneShot(source.clip);
    source.loop = false;
    callLater("Stopsound", 0.5f);
}

void Leveleditorsound::Checksoundloop(int n) {
    auto& source = object().get<SoundSource>();
    source.clip = Sounds.at(n);
    if (!source.isPlaying()) source.play();
    source.loop = true;
}

void Leveleditorsound::Stopsound() {
    object().get<SoundSource>().stop();
}

}  // namespace game
