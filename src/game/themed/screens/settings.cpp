/*
 * Switches the sound on and off and keeps the button's picture in step with
 * StaticVariables::soundPlaying, both at the start and after each click.
 */
#include "engine/gui/screen_picture.h"
#include "game/themed/music.h"
#include "game/themed/progress.h"

namespace game::themed {

/// The settings screen.
class Settings : public Component {
public:
    Ref<ScreenPicture> _targetTexture;  // the sound button
    TexturePtr _soundON, _soundOFF;

    void SoundClicked() {
        setSoundOn(!StaticVariables::soundPlaying);
        // Has to follow setSoundOn, since the picture is chosen from the shared flag and not from
        // an argument.
        showSound();
    }

    void describe(Schema& schema) override {
        schema.field("_targetTexture", _targetTexture);
        schema.field("_soundON", _soundON);
        schema.field("_soundOFF", _soundOFF);
        schema.method("SoundClicked", [this] { SoundClicked(); });
        // Needs nothing from this object, so the function is registered directly.
        schema.method("UnlockAllLevels", storeAllLevelsOpen);
    }
    void onStart() override { showSound(); }

private:
    void showSound() const {
        _targetTexture->texture = StaticVariables::soundPlaying ? _soundON : _soundOFF;
    }
};

ENGINE_COMPONENT(Settings);

}  // namespace game::themed
