/*
 * Turns an object's place and a few lens settings into a View, and converts between world and
 * screen points with it. The view is worked out anew on each call, so a moved object or resized
 * screen counts at once. Enabled cameras stand on a list in graphics().
 */
#include "engine/render/camera.h"

#include "engine/base/errors.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

Vec2 screenSize() {
    return {screenWidth(), screenHeight()};
}

}  // namespace

ENGINE_COMPONENT(Camera);

View Camera::view() const {
    const float aspect = screenSize().x / screenSize().y;
    return {object().position(), object().rotation(), fieldOfView, aspect, near, far};
}

Vec3 Camera::worldToScreen(const Vec3& point) const {
    const Vec3 seen = view().fromCenter(point);
    return {(Vec2(seen) + 1.0f) * 0.5f * screenSize(), seen.z};
}

Vec3 Camera::screenToWorld(const Vec3& point) const {
    const View seen = view();
    // Pixels become -1 to 1 across the screen: three quarters of the width gives 0.5.
    const Vec2 fromCenter = Vec2(point) / screenSize() * 2.0f - 1.0f;
    // Depth is measured along the view axis, not along the ray, so points of equal z lie on a
    // plane.
    return seen.position + seen.rotation * (Vec3(fromCenter * seen.halfExtent(), 1) * point.z);
}

Ray Camera::screenRay(const Vec2& point) const {
    return {screenToWorld({point, near}),
            glm::normalize(screenToWorld({point, far}) - object().position())};
}

void Camera::describe(Schema& schema) {
    schema.field("fieldOfView", fieldOfView);
    schema.field("near", near);
    schema.field("far", far);
    schema.field("depth", depth);
}

void Camera::onEnable() {
    graphics().cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(graphics().cameras, this);
}

Camera* findMainCamera() {
    const Object* object = findTagged("MainCamera");
    return object ? object->find<Camera>() : nullptr;
}

Camera& mainCamera() {
    return tagged("MainCamera").get<Camera>();
}

}  // namespace engine
