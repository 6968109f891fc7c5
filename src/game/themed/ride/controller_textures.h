#pragma once

#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "game/core/game.h"

namespace game::themed {

/// The looks of a level's on-screen controls and counters.
class ControllerTextures : public Component {
public:
    Ref<ScreenPicture> targetAccel;
    Ref<ScreenPicture> targetBreak;
    Ref<ScreenPicture> targetSound;
    TexturePtr _accelDown;
    TexturePtr _accelUp;
    TexturePtr _breakDown;
    TexturePtr _breakUp;
    TexturePtr _soundDown;  // shown while the sound is off
    TexturePtr _soundUp;
    Ref<ScreenText> _coinText;
    Ref<ScreenText> _timeText;

    void SoundOn() const { switchSound(true); }
    void SoundOff() const { switchSound(false); }

    void describe(Schema& schema) override;
    void onStart() override;

private:
    void SetFontSize() const;
    void switchSound(bool on) const;
    void showSound() const;
};

}  // namespace game::themed
