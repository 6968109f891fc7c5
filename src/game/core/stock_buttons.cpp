// Behaviour that a scene can give to any screen picture.
#include "engine/audio/audio.h"
#include "engine/platform/services.h"
#include "engine/platform/settings.h"
#include "game/core/buttons.h"

namespace game {
namespace {

/// Clicks when pressed. The sound outlasts the scene, which the press may well end.
class ClickSound : public PictureButton {
public:
    void describe(Schema& schema) override { schema.field("clip", clip_); }

private:
    void onPressed() override { audio().playAtPoint(clip_, {}); }

    Sound clip_ = loadSound("ui/click");
};

/// Opens the developer's page.
class MoreGamesButton : public PictureButton {
    void onPressed() override { services().openPage(setting("developer-link")); }
};

}  // namespace

ENGINE_COMPONENT(ClickSound);
ENGINE_COMPONENT(MoreGamesButton);

}  // namespace game
