/*
 * Works out angles, rotations and matrices on top of glm. The angle helpers build on one another:
 * wrapAngle() brings an angle into one circle, angleBetween() makes a signed turn of it, and
 * blendAngle() adds part of that turn to the start. toEuler() undoes the order of turns in
 * fromEuler(), so the two must change together.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat blend(const Quat& from, const Quat& to, float fraction) {
    return glm::slerp(from, to, std::clamp(fraction, 0.0f, 1.0f));
}

float blendAngle(float from, float to, float fraction) {
    // From 350 to 10 the turn is 20, so halfway gives 360: the result is not wrapped.
    return blend(from, from + angleBetween(from, to), fraction);
}

float wrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;  // a tiny negative angle rounds up to 360
}

float angleBetween(float from, float to) {
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float distance) {
    const float gap = glm::distance(from, to);
    // The test for a zero gap matters when `distance` is negative, which would otherwise divide by
    // zero.
    return gap <= distance || gap == 0 ? to : from + (to - from) * (distance / gap);
}

Quat turnAbout(const Vec3& axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat fromEuler(const Vec3& degrees) {
    return turnAbout(kUp, degrees.y) * turnAbout(kRight, degrees.x) *
           turnAbout(kForward, degrees.z);
}

Vec3 toEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Never negative, so x lies between -90 and 90 before wrapping, and a steeper x comes back as
    // other angles for the same rotation.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {  // looking straight up or down, y and z turn about the same axis
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding noise just below zero must not read as 359.9999.
    const auto angle = [](float r) { return std::abs(r) < 1e-6f ? 0 : wrapAngle(glm::degrees(r)); };
    return {angle(radians.x), angle(radians.y), angle(radians.z)};
}

Quat lookRotation(const Vec3& direction, const Vec3& up) {
    if (glm::length(direction) < 1e-6f) return kNoRotation;
    const Vec3 z = glm::normalize(direction);
    const Vec3 side = glm::cross(up, z);
    // When `up` and the direction are both vertical there is no side to normalize, and kRight is
    // square to them.
    const Vec3 x = glm::length(side) > 1e-6f ? glm::normalize(side) : kRight;
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 composeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation scales along the object's own axes, before the turn.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace engine
