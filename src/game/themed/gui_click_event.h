#pragma once

#include "engine/audio/sound_source.h"
#include "engine/gui/screen_picture.h"
#include "game/core/game.h"

namespace game::themed {

/// Takes the taps of one scene: lights the picture under a finger, and when the finger lifts hands
/// that picture's name to ClickEventManager. Pictures tagged "BG" or "Blood" are never hit, and
/// those tagged "DontSelect" are not lit. It knows only the pictures that are active when it is
/// enabled, so a panel must begin active and be hidden by a start step.
class GUIClickEvent : public Component {
public:
    Ref<ScreenPicture> _selectedTexture;  // the light
    Ref<SoundSource> _audioSource;        // the click
    /// A picture with no size of its own is stretched from a page of this size to the screen.
    float GUIPageWidth = 1280;
    float GUIPageHeight = 800;

    // Both take pixels from the bottom left.
    void SetSelectedTexture(const Vec2& point);
    /// The name of the first picture there; empty for none.
    std::string CheckClick(const Vec2& point) const;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override { _textures.clear(); }
    void onStart() override;
    void onFrame() override;

private:
    void unlight() const;

    std::vector<Ref<ScreenPicture>> _textures;
};

}  // namespace game::themed
