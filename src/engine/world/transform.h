#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Where an object is. Names without "local" are in world space; local ones are in the parent's.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition() const { return position_; }
    Quat localRotation() const { return rotation_; }
    Vec3 localAngles() const { return toEuler(rotation_); }
    Vec3 localScale() const { return scale_; }
    void setLocalPosition(const Vec3& position);
    void setLocalRotation(const Quat& rotation);
    void setLocalAngles(const Vec3& degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(const Vec3& scale);

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const { return worldPose().rotation; }
    Vec3 angles() const { return toEuler(rotation()); }
    /// Exact unless a turned object hangs under an unevenly scaled one.
    Vec3 scale() const { return worldPose().scale; }
    void setPosition(const Vec3& position);
    void setRotation(const Quat& rotation);
    void setAngles(const Vec3& degrees) { setRotation(fromEuler(degrees)); }
    void setX(float x) { setPosition({x, position().y, position().z}); }
    void setY(float y) { setPosition({position().x, y, position().z}); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// These two work along and about the object's own axes.
    void translate(const Vec3& offset) { setPosition(position() + rotation() * offset); }
    void rotate(const Vec3& degrees) { setLocalRotation(rotation_ * fromEuler(degrees)); }
    void lookAt(const Vec3& point) { setRotation(lookRotation(point - position())); }

    /// From the object's own space to the world.
    const Mat4& matrix() const { return worldPose().matrix; }
    Vec3 toWorld(const Vec3& point) const { return transformPoint(matrix(), point); }
    Vec3 toLocal(const Vec3& point) const;

    /// Changes whenever the object or one above it is moved, turned or scaled.
    uint32_t poseVersion() const { return worldPose().version; }

protected:
    Transform() = default;
    ~Transform() = default;

    /// Keeps the local pose.
    void attachTo(Transform* parent);

private:
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        uint32_t version = 0;
    };

    const WorldPose& worldPose() const {
        if (stale_) refresh();
        return world_;
    }
    void refresh() const;
    void invalidate();

    Vec3 position_{};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    Transform* above_ = nullptr;
    std::vector<Transform*> below_;
    mutable WorldPose world_;
    mutable bool stale_ = true;  // when set, it is set on everything below too
};

}  // namespace engine
