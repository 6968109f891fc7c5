/*
 * Keeps the pictures of the pedals and the sound button in step with their state, and sizes the
 * two counters. The pedals change by messages sent to the names given in describe. The sound
 * button is drawn from StaticVariables, both at the start and after each switch.
 */
#include "game/themed/ride/controller_textures.h"

#include "engine/platform/screen.h"
#include "game/themed/music.h"
#include "game/themed/static_variables.h"

namespace game::themed {

ENGINE_COMPONENT(ControllerTextures);

void ControllerTextures::describe(Schema& schema) {
    schema.field("targetAccel", targetAccel);
    schema.field("targetBreak", targetBreak);
    schema.field("targetSound", targetSound);
    schema.field("_accelDown", _accelDown);
    schema.field("_accelUp", _accelUp);
    schema.field("_breakDown", _breakDown);
    schema.field("_breakUp", _breakUp);
    schema.field("_soundDown", _soundDown);
    schema.field("_soundUp", _soundUp);
    schema.field("_coinText", _coinText);
    schema.field("_timeText", _timeText);
    schema.method("AccelUp", [this] { targetAccel->texture = _accelUp; });
    schema.method("AccelDown", [this] { targetAccel->texture = _accelDown; });
    schema.method("BreakUp", [this] { targetBreak->texture = _breakUp; });
    schema.method("BreakDown", [this] { targetBreak->texture = _breakDown; });
}

void ControllerTextures::onStart() {
    SetFontSize();
    // GUIClickEvent does not light pictures with this tag. The pedals show a press by their own
    // textures instead.
    targetAccel->object().setTag("DontSelect");
    targetBreak->object().setTag("DontSelect");
    // The sound may have been switched off in an earlier scene, so the button cannot assume that
    // it is on.
    showSound();
}

void ControllerTextures::SetFontSize() const {
    // The text grows with the screen: a width of 1280 gives size 20.
    _coinText->fontSize = _timeText->fontSize = screenWidth() / 64;
}

void ControllerTextures::switchSound(bool on) const {
    // Must come before showSound, which reads the state that this sets.
    setSoundOn(on);
    showSound();
}

void ControllerTextures::showSound() const {
    targetSound->texture = StaticVariables::soundPlaying ? _soundUp : _soundDown;
}

}  // namespace game::themed
