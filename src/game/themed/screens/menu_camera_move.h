#pragma once

#include "engine/audio/sound_clip.h"
#include "game/core/game.h"

namespace game::themed {

/// The menu, on its camera: a flight along the path "CamPath", then the title and buttons come in.
/// Any touch cuts the flight short at the path's third node.
class MenuCameraMove : public Component {
public:
    Ref<Object> _target;  // what the camera looks at
    Ref<Object> _title, _title3D, _play, _setting, _moreGames, _character, _bikes;
    Ref<Object> _soundEffects;  // switched on for five seconds in every six
    Sound _menuSound;

    void PlayClicked();

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

private:
    void OnCompleteTween();
    void After();
    void After1();
};

}  // namespace game::themed
