#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/bullet/shapes.h"
#include "engine/physics/bullet/twins.h"

namespace engine {

class BodyState;
class Broadphase;

/// A running collider as the simulation sees it. Each has a collision object of its own, even when
/// it shares a body with others, so that layers, triggers and contacts are told apart by collider.
class ColliderState {
public:
    /// Broad phase groups. Two colliders of kFixed never pair, so track costs nothing, however
    /// much of it lies in one place. Only a collider of a dynamic body is kLively: what nothing
    /// pushes can meet nothing else that nothing pushes, triggers included.
    static constexpr int kFixed = 1;
    static constexpr int kLively = 2;

    explicit ColliderState(Collider& owner) : owner(owner) { proxy.setUserPointer(this); }

    static ColliderState& of(const btCollisionObject& proxy) {
        return *static_cast<ColliderState*>(proxy.getUserPointer());
    }

    /// Catches up with its object. `bodiesChanged`: some body has come or gone since the last call.
    /// Whether it changed in a way that its twins must be weighed again: see Twins.
    bool sync(btCollisionWorld& space, ShapeMaker& shapes, bool bodiesChanged);
    /// Goes with its body during a step.
    void follow(btCollisionWorld& space);
    /// Once a step, after every collider has caught up, for each still one that came or moved:
    /// whether it is newly crowded (see place()). Its box is widened by crowd(), once every one has
    /// been weighed, so that the order in which they are weighed changes nothing.
    bool weighCrowd(const Broadphase& broadphase);
    void crowd(btCollisionWorld& space) { widen(space); }
    /// All that makes its contacts, when it may have twins: see Twins.
    std::optional<Twins::Likeness> likeness() const;
    bool mayHaveTwins() const { return crowded_; }
    void leave(btCollisionWorld& space);

    Bounds bounds(ShapeMaker& shapes);
    const btCollisionShape& shape() const { return *shape_.shape; }
    float innerRadius() const { return shape_.innerRadius; }
    /// Where the shape lies, seen from the body's object.
    const btTransform& offset() const { return offset_; }
    /// As it was when it last caught up, which holds through a step: asked of every pair in every
    /// sub-step, it must not look through the body.
    bool isDynamic() const { return dynamic_; }
    /// Its object's, as it was when it last caught up.
    int layer() const { return layer_; }

    Collider& owner;
    btCollisionObject proxy;
    BodyState* body = nullptr;
    uint64_t id = 0;    // rises with each collider that is switched on
    bool moved = true;  // since its contacts were last looked for
    /// The oldest of its twins, which meets for it, while Twins are settled.
    ColliderState* twinOf = nullptr;

private:
    bool catchUp(btCollisionWorld& space, ShapeMaker& shapes, bool bodiesChanged);
    bool isDynamicNow() const;
    /// Gives the broad phase its box after a move.
    void place(btCollisionWorld& space);
    /// A box that holds it however it turns about its middle.
    void widen(btCollisionWorld& space);
    void reshape(ShapeMaker& shapes);
    void attach();
    int group() const;

    ScaledShape shape_;
    ColliderShape form_;
    uint64_t meshVersion_ = 0;
    Vec3 center_{};
    Vec3 scale_{};
    btTransform offset_ = btTransform::getIdentity();
    uint32_t poseVersion_ = 0;
    int layer_ = 0;
    int group_ = 0;                   // its broad phase group, as it entered
    const Object* object_ = nullptr;  // its owner's, once it has first caught up
    bool crowded_ = false;            // see place()
    bool dynamic_ = false;
};

}  // namespace engine
