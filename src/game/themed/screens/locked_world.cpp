#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "game/core/game.h"
#include "game/themed/progress.h"

namespace game::themed {

/// Shows on its object's picture or text whether every level of the chosen world is still locked:
/// the picture takes `lockedLook`, the text says how to open the world, in `howToOpen` by world.
/// Both go back to what the scene gave them when the chosen world has an open level.
class LockedWorld : public Component {
public:
    TexturePtr lockedLook;
    std::vector<std::string> howToOpen;

    void describe(Schema& schema) override {
        schema.field("lockedLook", lockedLook);
        schema.field("howToOpen", howToOpen);
    }

    void onStart() override {
        if (auto* picture = object().find<ScreenPicture>()) openLook_ = picture->texture;
        if (auto* text = object().find<ScreenText>()) openText_ = text->text;
        onFrame();
    }

    /// Every frame, for the theme screen changes the world under it.
    void onFrame() override {
        const int theme = State::currentTheme;
        const bool locked = isWorldLocked(theme);
        if (auto* picture = object().find<ScreenPicture>(); picture && lockedLook) {
            picture->texture = locked ? lockedLook : openLook_;
        }
        if (auto* text = object().find<ScreenText>(); text && size_t(theme) < howToOpen.size()) {
            text->text = locked ? howToOpen[size_t(theme)] : openText_;
        }
    }

private:
    TexturePtr openLook_;
    std::string openText_;
};

ENGINE_COMPONENT(LockedWorld);

}  // namespace game::themed
