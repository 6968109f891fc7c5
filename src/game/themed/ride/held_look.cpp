#include <algorithm>

#include "engine/gui/screen_picture.h"
#include "engine/input/input.h"
#include "game/core/game.h"

namespace game::themed {

/// Gives a riding control another texture for as long as a finger or its key holds it.
class HeldLook : public Component {
public:
    TexturePtr texture;

    void describe(Schema& schema) override { schema.field("texture", texture); }

    void onFrame() override {
        auto& picture = object().get<ScreenPicture>();
        const bool held = std::ranges::any_of(input().touches(), [&](const Touch& touch) {
            return touch.held() && picture.hitTest(touch.position);
        });
        if (std::exchange(held_, held) != held) std::swap(picture.texture, texture);
    }

private:
    bool held_ = false;
};
ENGINE_COMPONENT(HeldLook);

}  // namespace game::themed
