#pragma once

#include "engine/render/texture.h"
#include "game/core/buttons.h"
#include "game/core/level_state.h"

namespace game {

/// Makes its screen picture the switch for all sound.
class mute : public PictureButton, public muteState {
public:
    TexturePtr muteTex;
    TexturePtr unMuteTex;

    void describe(Schema& schema) override;
    void onStart() override { showState(); }

private:
    void onPressed() override;
    void showState();
};

}  // namespace game
