#pragma once

#include <array>

#include "engine/base/math.h"

namespace engine {

/// The part of space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// May hold for a box that lies just outside a corner; never fails for one that shows.
    bool touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

/// Where a picture is taken from.
struct View {
    Vec3 position{};
    Quat rotation = kNoRotation;
    float fieldOfView = 60;  // from bottom to top
    float aspect = 1;        // width over height
    float near = 0.3f;
    float far = 1000;

    Vec3 right() const { return rotation * kRight; }
    Vec3 up() const { return rotation * kUp; }
    Vec3 forward() const { return rotation * kForward; }
    /// Half the width and height of what is seen one metre ahead.
    Vec2 halfExtent() const;
    /// Where a point falls in the picture, from -1 to 1 across and up it, and how far ahead it is.
    Vec3 fromCenter(const Vec3& point) const;
    /// From the world to OpenGL's clip space.
    Mat4 toClip() const;
};

}  // namespace engine
