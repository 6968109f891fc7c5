/*
 * Stores local poses and derives world poses on demand. The setters end in invalidate, which marks
 * the branch stale, and the next read of a world value runs refresh, up the chain as far as
 * needed. World positions and rotations are converted to the parent's space before they are
 * stored.
 */
#include "engine/world/transform.h"

namespace engine {

void Transform::setLocalPosition(const Vec3& position) {
    position_ = position;
    invalidate();
}

void Transform::setLocalRotation(const Quat& rotation) {
    rotation_ = glm::normalize(rotation);
    invalidate();
}

void Transform::setLocalScale(const Vec3& scale) {
    scale_ = scale;
    invalidate();
}

void Transform::setPosition(const Vec3& position) {
    setLocalPosition(above_ ? above_->toLocal(position) : position);
}

void Transform::setRotation(const Quat& rotation) {
    setLocalRotation(above_ ? glm::conjugate(above_->rotation()) * rotation : rotation);
}

Vec3 Transform::toLocal(const Vec3& point) const {
    const Vec3 inParent = above_ ? above_->toLocal(point) : point;
    // Undoes position, rotation and scale in that order: at position 1 with scale 2 and no turn, 5
    // becomes 2.
    Vec3 local = glm::conjugate(rotation_) * (inParent - position_);
    for (int axis = 0; axis < 3; ++axis) {
        if (scale_[axis] != 0) local[axis] /= scale_[axis];
    }
    return local;
}

void Transform::attachTo(Transform* parent) {
    if (above_) std::erase(above_->below_, this);
    above_ = parent;
    if (above_) above_->below_.push_back(this);
    invalidate();
}

void Transform::refresh() const {
    // The version rises with a refresh, not with a change: two moves without a read between them
    // count once.
    world_ = {composeMatrix(position_, rotation_, scale_), rotation_, scale_, world_.version + 1};
    if (above_) {
        const WorldPose& parent = above_->worldPose();
        world_.matrix = parent.matrix * world_.matrix;
        world_.rotation = parent.rotation * rotation_;
        world_.scale = parent.scale * scale_;
    }
    stale_ = false;
}

void Transform::invalidate() {
    // Whatever is below a stale transform is stale already, because refresh brings the parents up
    // to date before it clears its own flag.
    if (stale_) return;
    stale_ = true;
    for (Transform* child : below_) child->invalidate();
}

}  // namespace engine
