/*
 * Each press flips mute1, which sets both the listener's volume and the picture; at the start only
 * the picture is brought in line with it.
 */
#include "game/riding/mute.h"

#include "engine/audio/audio.h"
#include "engine/gui/screen_picture.h"

namespace game {

ENGINE_COMPONENT(mute);

void mute::describe(Schema& schema) {
    schema.field("muteTex", muteTex);
    schema.field("unMuteTex", unMuteTex);
}

void mute::onPressed() {
    mute1 = !mute1;
    audio().setListenerVolume(mute1 ? 0 : 1);
    showState();
}

void mute::showState() {
    object().get<ScreenPicture>().texture = mute1 ? muteTex : unMuteTex;
}

}  // namespace game
