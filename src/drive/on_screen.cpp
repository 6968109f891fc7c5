#include "drive/on_screen.h"

#include "engine/gui/screen_element.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace drive {

using namespace engine;

Rect screenRect() {
    return {0, 0, screenWidth(), screenHeight()};
}

std::optional<Vec2> pressPoint(const std::string& name) {
    const Object* object = findNamed(name);
    if (!object) return {};
    Vec3 point{-1};
    if (const auto* element = object->find<ScreenElement>()) {
        point = {element->screenRect().center(), 1};
    } else if (const Camera* camera = graphics().drawingCamera()) {
        point = camera->worldToScreen(object->position());
    }
    if (point.z <= 0 || !screenRect().contains(point)) return {};
    return point;
}

bool isVisible(const std::string& name) {
    const Object* object = findNamed(name);
    const auto* element = object ? object->find<ScreenElement>() : nullptr;
    if (!element || !element->isShown()) return false;
    const Rect area = element->screenRect();
    return area.x < screenRect().width && area.x + area.width > 0 && area.y < screenRect().height &&
           area.y + area.height > 0;
}

}  // namespace drive
