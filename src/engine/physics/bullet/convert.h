#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

namespace engine {

inline btVector3 toBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
/// Of the two quaternions of an orientation, the one with w >= 0.
inline Quat fromBullet(const btQuaternion& q) {
    const Quat rotation(q.w(), q.x(), q.y(), q.z());
    return rotation.w < 0 ? -rotation : rotation;
}

}  // namespace engine
