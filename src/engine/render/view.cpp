/*
 * Converts between the world and the picture, and tests boxes against the six planes of a
 * projection.
 */
#include "engine/render/view.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    // A point is inside when -w <= x, y, z <= w in clip space; each plane is one of these
    // conditions, positive inwards.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::touches(const Bounds& bounds) const {
    const Vec4 center(bounds.center(), 1);
    const Vec3 half = bounds.size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // Tests the box's corner farthest along the plane's normal. Only the sign matters, so the
        // planes need no normalizing.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

Vec2 View::halfExtent() const {
    return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 View::fromCenter(const Vec3& point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    // The guard avoids dividing by zero for a point level with the camera.
    return {local.z == 0 ? Vec2() : Vec2(local) / (halfExtent() * local.z), local.z};
}

Mat4 View::toClip() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, near, far) *
           glm::inverse(composeMatrix(position, rotation, Vec3(1)));
}

}  // namespace engine
