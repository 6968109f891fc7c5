/*
 * Plays the splash's sound, fades the title in and asks for the menu after four seconds.
 */
#include "game/core/premenu.h"

#include "engine/audio/sound_source.h"
#include "engine/content/scenes.h"
#include "engine/platform/window.h"
#include "game/core/slides.h"

namespace game {

ENGINE_COMPONENT(Premenu);

void Premenu::describe(Schema& schema) {
    schema.method("Menu", [this] { Menu(); });
}

void Premenu::onStart() {
    object().get<SoundSource>().play();
    setKeepAwake(true);
    slide("Title", {.alpha = 1, .time = 0.5f, .delay = 1.5f, .ease = Ease::easeInExpo});
    callLater("Menu", 4);
}

void Premenu::Menu() {
    // Tested when the call arrives, so clearing it at any time during the wait still holds the
    // menu back.
    if (runWithOutStop) loadScene("Menu");
}

}  // namespace game
