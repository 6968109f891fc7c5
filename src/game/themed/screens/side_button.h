#pragma once

#include "engine/gui/screen_picture.h"
#include "game/core/game.h"

namespace game::themed {

/// A button that waits a screen's width off its own side while there is nothing to page to.
class SideButton {
public:
    /// Remembers where the scene has put it; `side` is -1 for the left and 1 for the right.
    void attach(const ScreenPicture& picture, float side) {
        object_ = picture.object();
        home_ = object_->position().x;
        side_ = side;
    }

    /// Both ends of the slide are fixed, so turning back half way loses nothing.
    void show(bool shown, Ease ease = Ease::linear) {
        if (std::exchange(shown_, shown) == shown) return;
        moveTo(*object_, {.x = shown ? home_ : home_ + side_, .ease = ease});
    }

private:
    Ref<Object> object_;
    float home_ = 0;
    float side_ = 0;
    bool shown_ = true;
};

}  // namespace game::themed
