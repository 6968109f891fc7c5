#pragma once

#include <functional>

#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/physics/bullet/broadphase.h"
#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/physics.h"

namespace engine {

/// All running colliders, and the questions about where they are.
class Space {
public:
    using ColliderTest = std::function<bool(const ColliderState&)>;
    using PairTest = std::function<bool(const ColliderState&, const ColliderState&)>;

    Space();

    void add(ColliderState& collider);
    void remove(ColliderState& collider);
    void bodiesChanged() { bodiesChanged_ = true; }
    /// Brings every collider to where its object is.
    void sync();
    /// Pairs that there is room for without anything growing: see makeRoomForCrowds().
    size_t pairRoom() const { return pairRoom_; }
    void follow(ColliderState& collider) {
        if (!collider.moved) marked_.push_back(&collider);
        collider.follow(world_);
    }
    Bounds bounds(ColliderState& collider) { return collider.bounds(shapes_); }

    /// The contact points of the pairs that `mayTouch`, in the order of the colliders' ids. Pairs
    /// of which neither has moved, or that are `settled`, keep their points and cost next to
    /// nothing.
    const std::vector<btPersistentManifold*>& findContacts(const PairTest& mayTouch,
                                                           const PairTest& settled);
    /// For each pair of findContacts() that a twin leaves to the oldest of them (see Twins), the
    /// contact points that it hears: those of the oldest, for which it stands in.
    struct Echo {
        btPersistentManifold* manifold;
        const ColliderState* twin;
    };
    const std::vector<Echo>& echoes() const { return echoes_; }
    /// Calls `visit` for each collider that has contact points with this one.
    void forEachNeighbour(const ColliderState& collider,
                          const std::function<void(ColliderState&)>& visit);
    /// The nearest hit of a collider that `counts`.
    std::optional<RayHit> raycast(const Ray& ray, float length, const ColliderTest& counts);

    btDispatcher& dispatcher() { return dispatcher_; }

    /// A box that a ray enters, and how far along it does, in metres.
    struct EnteredBox {
        float at;
        ColliderState* collider;
    };

private:
    void makeRoomForCrowds();

    btDefaultCollisionConfiguration configuration_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere_;
    btCollisionDispatcher dispatcher_{&configuration_};
    Broadphase broadphase_{ColliderState::kFixed};
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    ShapeMaker shapes_;
    std::vector<ColliderState*> colliders_;
    Twins twins_;
    std::vector<btBroadphaseProxy*> weighing_;  // still boxes that came or moved, while weighed
    std::vector<ColliderState*> crowding_;      // of them, those newly crowded
    std::vector<int> twinned_;                  // pairs of a twin, while contacts are found
    btManifoldArray manifolds_;                 // of a pair, while its echoes are found
    btManifoldArray stale_;                     // of a trigger's pair, while its points are dropped
    std::vector<Echo> echoes_;
    std::vector<ColliderState*> marked_;  // those and only those whose `moved` is set
    std::vector<EnteredBox> entered_;     // while a ray is cast
    using Sorted = std::pair<std::pair<uint64_t, uint64_t>, btPersistentManifold*>;
    std::vector<Sorted> sorting_;  // the contacts with their colliders' ids, while being sorted
    std::vector<btPersistentManifold*> contacts_;
    uint64_t lastId_ = 0;
    size_t pairRoom_ = 0;
    bool bodiesChanged_ = false;
};

}  // namespace engine
