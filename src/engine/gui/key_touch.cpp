/*
 * Gives a touch in the middle of its object's picture while one of the keys is held, and none once
 * the keys are up, the picture is disabled or its middle is off the screen.
 */
#include "engine/gui/key_touch.h"

#include "engine/gui/screen_picture.h"
#include "engine/platform/screen.h"

namespace engine {

ENGINE_COMPONENT(KeyTouch);

std::optional<Vec2> KeyTouch::touchPoint() const {
    if (std::ranges::none_of(keys, [](Key key) { return input().keyHeld(key); })) return {};
    const auto* picture = object().find<ScreenPicture>();
    if (!picture || !picture->enabled()) return {};
    const Vec2 middle = picture->screenRect().center();
    if (!Rect(0, 0, screenWidth(), screenHeight()).contains(middle)) return {};
    return middle;
}

}  // namespace engine
