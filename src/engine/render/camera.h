#pragma once

#include "engine/render/view.h"
#include "engine/world/behaviour.h"

namespace engine {

/// Looks along its object's z axis. Of the running cameras, the one of highest depth draws.
/// Screen points are pixels from the bottom left; their z is metres ahead of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60;  // from bottom to top
    float near = 0.3f;
    float far = 1000;
    float depth = 0;

    View view() const;
    Vec3 worldToScreen(const Vec3& point) const;
    Vec3 screenToWorld(const Vec3& point) const;
    /// Starts on the near plane.
    Ray screenRay(const Vec2& point) const;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;
};

/// The camera, enabled or not, of the first active object tagged "MainCamera", or null.
Camera* findMainCamera();
/// A missing one is a Fault.
Camera& mainCamera();

}  // namespace engine
