// Components that the menus' scenes lay their pictures out with.
#include "engine/gui/screen_element.h"
#include "engine/platform/screen.h"
#include "game/core/screen_size.h"
#include "game/menu/items.h"

namespace game {
namespace {

/// Draws its picture or text higher by a share of the screen's height. Pieces that slide to
/// different heights can so line up on a screen of any shape.
class Raised : public Component {
public:
    void describe(Schema& schema) override { schema.field("by", by_); }
    void onCreate() override {
        const float authoredHeight = kAuthoredWidth * float(screenHeight()) / float(screenWidth());
        object().get<ScreenElement>().shift.y += by_ * authoredHeight;
    }

private:
    float by_ = 0;
};

/// Shows its picture while its item is the one being tried on.
class PreviewMark : public Component {
public:
    void describe(Schema& schema) override {
        schema.field("button", button_);
        schema.field("number", number_);
    }
    void onLateFrame() override {
        for (const ItemKind& kind : itemKinds()) {
            if (kind.button != button_) continue;
            object().get<ScreenElement>().setEnabled(kind.previewed == number_);
        }
    }

private:
    std::string button_;  // as in ItemKind
    int number_ = 1;
};

}  // namespace

ENGINE_COMPONENT(Raised);
ENGINE_COMPONENT(PreviewMark);

}  // namespace game
