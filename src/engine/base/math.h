#pragma once

#include <algorithm>
#include <cmath>

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

// Space: x right, y up, z into the screen; metres. Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;  // of length 1

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

/// The point a fraction of the way from one value to another; the fraction is held to [0, 1].
template <class T>
T blend(const T& from, const T& to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}
Quat blend(const Quat& from, const Quat& to, float fraction);
/// As blend, along the shorter way round the circle.
float blendAngle(float from, float to, float fraction);

/// The same direction in [0, 360).
float wrapAngle(float degrees);
/// The shorter turn from one direction to another, in (-180, 180].
float angleBetween(float from, float to);

/// A step of at most `distance` that lands exactly on the target when it is in reach.
Vec3 moveTowards(const Vec3& from, const Vec3& to, float distance);

Quat turnAbout(const Vec3& axis, float degrees);
/// Euler angles turn about z, then x, then y.
Quat fromEuler(const Vec3& degrees);
/// Each angle lies in [0, 360).
Vec3 toEuler(const Quat& rotation);
/// The rotation whose z axis points along `direction` and whose y axis is nearest to `up`.
Quat lookRotation(const Vec3& direction, const Vec3& up = kUp);

/// Scales, then turns, then moves.
Mat4 composeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);
inline Vec3 transformPoint(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1);
}

}  // namespace engine
