/*
 * Moves the controls' parent ten units aside and back, or shows and hides its children where they
 * are.
 */
#include "game/riding/touch_controls.h"

#include "game/core/screen_size.h"

namespace game {

void moveControlsOnScreen() {
    named("Controls").setPosition({0, 0, 0});
}

void moveControlsOffScreen() {
    named("Controls").setPosition({10, 0, 0});
}

void showControls(bool shown) {
    showChildren(named("Controls"), shown);
}

}  // namespace game
