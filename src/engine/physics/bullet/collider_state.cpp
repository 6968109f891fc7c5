#include "engine/physics/bullet/collider_state.h"

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/convert.h"

namespace engine {
namespace {

// The broad phase never pairs two colliders of kFixed, so still track costs nothing.
constexpr int kFixed = 1;
constexpr int kLively = 2;

}  // namespace

void ColliderState::sync(btCollisionWorld& space, ShapeMaker& shapes, bool bodiesChanged) {
    const Object& object = owner.object();
    const btBroadphaseProxy* entry = proxy.getBroadphaseHandle();
    moved |= layer_ != object.layer();
    layer_ = object.layer();

    if (entry && bodiesChanged) attach();
    if (entry && (scale_ != object.scale() || entry->m_collisionFilterGroup != group())) {
        leave(space);
        entry = nullptr;
    }
    if (entry && poseVersion_ == object.poseVersion()) return;

    poseVersion_ = object.poseVersion();
    if (!entry) reshape(shapes);
    attach();
    proxy.setWorldTransform(toBullet(object.toWorld(center_), object.rotation()));
    if (!entry) {
        space.addCollisionObject(&proxy, group(), group() == kFixed ? kLively : kFixed | kLively);
    }
    space.updateSingleAabb(&proxy);
    moved = true;
}

void ColliderState::follow(btCollisionWorld& space) {
    proxy.setWorldTransform(body->objectPose() * offset_);
    space.updateSingleAabb(&proxy);
    moved = true;
}

void ColliderState::leave(btCollisionWorld& space) {
    if (proxy.getBroadphaseHandle()) space.removeCollisionObject(&proxy);
    if (body) body->release(*this);
    body = nullptr;
}

Bounds ColliderState::bounds(ShapeMaker& shapes) {
    const ColliderShape form = owner.shape();
    const Object& object = owner.object();
    btVector3 low, high;
    shapes.make(form, object.scale())
        .shape->getAabb(toBullet(object.toWorld(form.center), object.rotation()), low, high);
    return {fromBullet(low), fromBullet(high)};
}

bool ColliderState::isDynamic() const {
    return body && !body->owner.kinematic;
}

void ColliderState::reshape(ShapeMaker& shapes) {
    const ColliderShape form = owner.shape();
    scale_ = owner.object().scale();
    center_ = form.center;
    shape_ = shapes.make(form, scale_);
    proxy.setCollisionShape(shape_.shape.get());
    proxy.setCollisionFlags(0);
}

void ColliderState::attach() {
    const RigidBody* above = findBodyAbove(owner.object());
    BodyState* nearest = above ? &above->state() : nullptr;
    if (nearest != body) {
        if (body) body->release(*this);
        body = nearest;
        if (body) body->adopt(*this);
    }
    if (!body) return;

    // Built from local poses: a difference of world poses would be noisy far from the origin.
    Vec3 position = center_;
    Quat rotation = kNoRotation;
    for (const Object* link = &owner.object(); link != &above->object(); link = link->parent()) {
        position = link->localPosition() + link->localRotation() * (link->localScale() * position);
        rotation = link->localRotation() * rotation;
    }
    offset_ = toBullet(position * above->object().scale(), rotation);
}

int ColliderState::group() const {
    return owner.trigger || isDynamic() ? kLively : kFixed;
}

}  // namespace engine
