#include "engine/base/log.h"
#include "engine/content/scenes.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "game/core/buttons.h"

namespace game {
namespace {

/// A developer's panel. Only "Go Store" leads anywhere.
class Menu1_addSetup : public Component {
public:
    void describe(Schema& schema) override { schema.field("style", style_); }
    void onCreate() override { logDebug("this"); }

    void onInterface() override {
        const GuiScope scope;
        const float fit = std::min(1.0f, float(screenHeight()) / kLowestEdge);
        gui().matrix[0][0] = gui().matrix[1][1] = fit;
        if (button("Go Store", {400, 470, 200, 100})) loadScene("store");
        if (button("Whatsapp", {200, 600, 200, 100})) logDebug("whatsapp share");
        if (button("Twitter", {10, 600, 150, 100})) logDebug("twitter share");
        if (button("FB Messenger", {10, 700, 150, 100})) logDebug("messenger share");
        if (button("PromoCode", {100, 470, 200, 100})) logDebug("promo code");
        button("FB Share", {100, 200, 200, 100});
    }

private:
    static constexpr float kLowestEdge = 800;  // pixels; a lower screen shrinks the panel

    bool button(std::string_view caption, const Rect& area) const {
        return gui().button(area, caption, style_);
    }

    GuiStyle style_;
};

/// The way back from the panel and from its store.
class BackToMenu : public PictureButton {
    void onPressed() override { loadScene("Menu"); }
};

}  // namespace

ENGINE_COMPONENT(Menu1_addSetup);
ENGINE_COMPONENT(BackToMenu);

}  // namespace game
