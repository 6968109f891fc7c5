#include "engine/gui/screen_element.h"

#include "engine/gui/gui.h"
#include "engine/platform/screen.h"

namespace engine {

void ScreenElement::onCreate() {
    gui().elements_.push_back(this);
}

void ScreenElement::onDestroy() {
    std::erase(gui().elements_, this);
}

Vec2 ScreenElement::origin() const {
    return Vec2(object().position()) * Vec2(screenWidth(), screenHeight()) + shift * layoutScale();
}

Vec2 flipY(const Vec2& point) {
    return {point.x, float(screenHeight()) - point.y};
}

Rect flipY(const Rect& rect) {
    return {rect.x, float(screenHeight()) - rect.y - rect.height, rect.width, rect.height};
}

}  // namespace engine
