#include "engine/physics/bullet/collider_state.h"

#include <bit>

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/broadphase.h"
#include "engine/physics/bullet/convert.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Other still boxes that overlap a still collider's box, past which it is crowded by what it can
/// never meet.
constexpr int kCrowd = 32;

/// What the broad phase adds to every box.
btVector3 skin() {
    return {gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold};
}

bool contains(const btBroadphaseProxy& entry, const btVector3& low, const btVector3& high) {
    return entry.m_aabbMin.x() <= low.x() && entry.m_aabbMin.y() <= low.y() &&
           entry.m_aabbMin.z() <= low.z() && high.x() <= entry.m_aabbMax.x() &&
           high.y() <= entry.m_aabbMax.y() && high.z() <= entry.m_aabbMax.z();
}

}  // namespace

bool ColliderState::sync(btCollisionWorld& space, ShapeMaker& shapes, bool bodiesChanged) {
    const bool crowded = crowded_;
    const bool changed = catchUp(space, shapes, bodiesChanged);
    dynamic_ = isDynamicNow();
    return changed && (crowded || crowded_);
}

bool ColliderState::catchUp(btCollisionWorld& space, ShapeMaker& shapes, bool bodiesChanged) {
    if (!object_) object_ = &owner.object();
    const Object& object = *object_;
    const btBroadphaseProxy* entry = proxy.getBroadphaseHandle();
    moved |= layer_ != object.layer();
    layer_ = object.layer();

    if (entry && bodiesChanged) attach();
    if (entry && (scale_ != object.scale() || group_ != group())) {
        leave(space);
        entry = nullptr;
    }
    if (entry && poseVersion_ == object.poseVersion()) return bodiesChanged;

    poseVersion_ = object.poseVersion();
    if (!entry) reshape(shapes);
    attach();
    proxy.setWorldTransform(toBullet(object.toWorld(center_), object.rotation()));
    if (!entry) {
        group_ = group();
        space.addCollisionObject(&proxy, group_, group_ == kFixed ? kLively : kFixed | kLively);
    }
    place(space);
    moved = true;
    return true;
}

void ColliderState::follow(btCollisionWorld& space) {
    proxy.setWorldTransform(body->objectPose() * offset_);
    place(space);
    moved = true;
}

bool ColliderState::weighCrowd(const Broadphase& broadphase) {
    if (crowded_) return false;
    crowded_ = broadphase.stillAround(*proxy.getBroadphaseHandle(), kCrowd + 1) > kCrowd;
    return crowded_;
}

std::optional<Twins::Likeness> ColliderState::likeness() const {
    if (!crowded_ || dynamic_) return {};
    Twins::Likeness bits{};
    size_t at = 0;
    const auto add = [&](float value) { bits.at(at++) = std::bit_cast<uint32_t>(value); };
    const auto addWhole = [&](uint64_t value) {
        bits.at(at++) = uint32_t(value);
        bits.at(at++) = uint32_t(value >> 32);
    };
    const auto addVector = [&](const btVector3& vector) {
        for (int i = 0; i < 3; ++i) add(float(vector[i]));
    };
    addWhole(uint64_t(form_.kind));
    addWhole(uint64_t(uintptr_t(form_.mesh.get())));
    addWhole(meshVersion_);
    addVector(toBullet(form_.size));
    addVector(toBullet(center_));
    addVector(toBullet(scale_));
    const btTransform& pose = proxy.getWorldTransform();
    for (int row = 0; row < 3; ++row) addVector(pose.getBasis()[row]);
    addVector(pose.getOrigin());
    addWhole(uint64_t(layer_) << 1 | uint64_t(owner.trigger));
    add(owner.friction);
    add(owner.bounce);
    if (body) {
        addWhole(body->isMoving() ? 2 : 1);
        addVector(body->body.getLinearVelocity());
        addVector(body->body.getAngularVelocity());
    }
    return bits;
}

// A collider that nothing pushes, crowded by many such, gets a box that holds it however it turns,
// so that a turning wheel keeps its box, however many lie in one place, and its place in the broad
// phase at once, so that the first tick of the ride does not pay for all of them. The others keep
// the box that fits them: a larger one would change how long their contacts last.
void ColliderState::place(btCollisionWorld& space) {
    if (!crowded_) return space.updateSingleAabb(&proxy);
    btVector3 low, high;
    proxy.getCollisionShape()->getAabb(proxy.getWorldTransform(), low, high);
    if (!contains(*proxy.getBroadphaseHandle(), low - skin(), high + skin())) widen(space);
}

void ColliderState::widen(btCollisionWorld& space) {
    btVector3 center;
    btScalar radius = 0;
    proxy.getCollisionShape()->getBoundingSphere(center, radius);
    center = proxy.getWorldTransform() * center;
    const btVector3 reach = btVector3(radius, radius, radius) + skin();
    space.getBroadphase()->setAabb(proxy.getBroadphaseHandle(), center - reach, center + reach,
                                   space.getDispatcher());
}

void ColliderState::leave(btCollisionWorld& space) {
    if (proxy.getBroadphaseHandle()) space.removeCollisionObject(&proxy);
    crowded_ = false;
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

bool ColliderState::isDynamicNow() const {
    return body && !body->owner.kinematic;
}

void ColliderState::reshape(ShapeMaker& shapes) {
    form_ = owner.shape();
    meshVersion_ = form_.mesh ? form_.mesh->version() : 0;
    scale_ = owner.object().scale();
    center_ = form_.center;
    shape_ = shapes.make(form_, scale_);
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
    return isDynamicNow() ? kLively : kFixed;
}

}  // namespace engine
