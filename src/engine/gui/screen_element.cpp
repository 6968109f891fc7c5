/*
 * Enters elements in the interface's map under a rising number, takes them out by that same
 * number, and converts positions to pixels.
 */
#include "engine/gui/screen_element.h"

#include "engine/gui/gui.h"
#include "engine/platform/screen.h"

namespace engine {

void ScreenElement::onCreate() {
    made_ = gui().elementsMade_++;
    gui().elements_.emplace(made_, this);
}

void ScreenElement::onDestroy() {
    gui().elements_.erase(made_);
}

Vec2 ScreenElement::origin() const {
    return Vec2(object().position()) * Vec2(screenWidth(), screenHeight()) + shift * layoutScale();
}

Vec2 flipY(const Vec2& point) {
    return {point.x, float(screenHeight()) - point.y};
}

Rect flipY(const Rect& rect) {
    // The corner moves to the other edge: on a screen 720 high, y 100 with height 50 becomes 570.
    return {rect.x, float(screenHeight()) - rect.y - rect.height, rect.width, rect.height};
}

}  // namespace engine
