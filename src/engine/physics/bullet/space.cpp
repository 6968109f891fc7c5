#include "engine/physics/bullet/space.h"

#include <algorithm>

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/convert.h"

namespace engine {
namespace {

ColliderState& colliderOf(const btBroadphaseProxy& entry) {
    return ColliderState::of(*static_cast<btCollisionObject*>(entry.m_clientObject));
}

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;  // more come from the heap
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

/// Of two hits at one distance it keeps the older collider, whichever Bullet finds first.
struct NearestHit : btCollisionWorld::RayResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
        const ColliderState& hit = ColliderState::of(*result.m_collisionObject);
        const float at = result.m_hitFraction;
        const bool nearer = !collider || std::pair(at, hit.id) < std::pair(fraction, collider->id);
        if (at > 0 && nearer) {
            collider = &hit;
            fraction = at;
            normal = inWorld ? result.m_hitNormalLocal
                             : hit.proxy.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        }
        return 1;
    }

    const ColliderState* collider = nullptr;
    float fraction = 1;
    btVector3 normal{0, 0, 0};
};

bool isNearer(const Space::EnteredBox& a, const Space::EnteredBox& b) {
    return std::pair(a.at, a.collider->id) < std::pair(b.at, b.collider->id);
}

/// The kMostMet nearest boxes that a ray enters of the colliders that count, as a heap with the
/// farthest on top. Whether a collider counts is asked only of a box that would be kept, so that a
/// pile of pieces costs little more than the look at their boxes.
struct Entered : btBroadphaseRayCallback {
    using Box = Space::EnteredBox;

    Entered(const btVector3& from, const btVector3& to, const Space::ColliderTest& counts,
            std::vector<Box>& boxes)
        : from(from), counts(counts), boxes(boxes) {
        boxes.clear();
        // As Bullet's own ray test sets them up.
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* entry) override {
        const btVector3 bounds[2] = {entry->m_aabbMin, entry->m_aabbMax};
        btScalar at = 0;  // metres along the ray, below 0 when it starts inside
        if (!btRayAabb2(from, m_rayDirectionInverse, m_signs, bounds, at, 0, m_lambda_max)) {
            return true;
        }
        const Box box{at, &colliderOf(*entry)};
        const bool full = boxes.size() == Crowds::kMostMet;
        if ((full && !isNearer(box, boxes.front())) || !counts(*box.collider)) return true;
        if (full) {
            std::ranges::pop_heap(boxes, isNearer);
            boxes.back() = box;
        } else {
            boxes.push_back(box);
        }
        std::ranges::push_heap(boxes, isNearer);
        return true;
    }

    const btVector3 from;
    const Space::ColliderTest& counts;
    std::vector<Box>& boxes;
};

}  // namespace

Space::Space() : configuration_(smallPools()) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&crowding_);
    dispatcher_.setDispatcherFlags(0);  // contact points form at one distance, whatever the size
    // The general algorithm gives a wheel on a long box a normal that wavers.
    boxSphere_.m_swapped = true;
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                            &sphereBox_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                            &boxSphere_);
}

void Space::add(ColliderState& collider) {
    collider.id = ++lastId_;
    colliders_.push_back(&collider);
}

void Space::remove(ColliderState& collider) {
    std::erase(colliders_, &collider);
    crowds_.leave(collider);
    collider.leave(world_);
}

void Space::sync() {
    for (ColliderState* collider : colliders_) collider->sync(world_, shapes_, bodiesChanged_);
    for (ColliderState* collider : colliders_) collider->weighCrowd(world_);
    bodiesChanged_ = false;
}

const std::vector<btPersistentManifold*>& Space::findContacts(const PairTest& mayTouch,
                                                              const PairTest& settled) {
    world_.computeOverlappingPairs();
    btOverlappingPairCache& cache = *broadphase_.getOverlappingPairCache();
    btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    const auto pairAt = [&](int i) -> std::pair<ColliderState&, ColliderState&> {
        return {colliderOf(*pairs[i].m_pProxy0), colliderOf(*pairs[i].m_pProxy1)};
    };
    meeting_.clear();
    for (int i = 0; i < pairs.size(); ++i) {
        const auto [a, b] = pairAt(i);
        if (!mayTouch(a, b)) {
            cache.cleanOverlappingPair(pairs[i], &dispatcher_);
            continue;
        }
        crowds_.count(a, b);
        meeting_.push_back(i);
    }
    crowds_.review();
    if (crowds_.any()) {
        for (const int i : meeting_) {
            const auto [a, b] = pairAt(i);
            crowds_.offer(a, b);
        }
    }
    for (const int i : meeting_) {
        const auto [a, b] = pairAt(i);
        a.met = b.met = 0;
        if (!crowds_.meets(a, b)) {
            dropped_.emplace_back(pairs[i].m_pProxy0, pairs[i].m_pProxy1);
        } else if ((a.moved || b.moved || !pairs[i].m_algorithm) && !settled(a, b)) {
            btCollisionDispatcher::defaultNearCallback(pairs[i], dispatcher_,
                                                       world_.getDispatchInfo());
        }
    }
    for (const auto& [a, b] : dropped_) cache.removeOverlappingPair(a, b, &dispatcher_);
    dropped_.clear();
    // Done for every collider, not just those in a pair: one in none has no points to keep.
    for (ColliderState* collider : colliders_) {
        collider->moved = false;
        if (collider->entering) crowds_.entered(*collider);
    }
    crowds_.forget();

    // Bullet's own order depends on addresses, and the solver's result on the order.
    sorting_.clear();
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        sorting_.push_back({{ColliderState::of(*manifold->getBody0()).id,
                             ColliderState::of(*manifold->getBody1()).id},
                            manifold});
    }
    std::ranges::sort(sorting_, {}, &Sorted::first);
    contacts_.clear();
    for (const Sorted& sorted : sorting_) contacts_.push_back(sorted.second);
    return contacts_;
}

void Space::forEachNeighbour(const ColliderState& collider,
                             const std::function<void(ColliderState&)>& visit) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        if (manifold.getBody0() == &collider.proxy) visit(ColliderState::of(*manifold.getBody1()));
        if (manifold.getBody1() == &collider.proxy) visit(ColliderState::of(*manifold.getBody0()));
    }
}

std::optional<RayHit> Space::raycast(const Ray& ray, float length, const ColliderTest& counts,
                                     const ColliderState* among) {
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.at(length));
    Entered entered(from, to, counts, entered_);
    if (among) {
        const btBroadphaseProxy* own = among->proxy.getBroadphaseHandle();
        const btBroadphasePairArray& pairs =
            broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            if (pairs[i].m_pProxy0 == own) entered.process(pairs[i].m_pProxy1);
            if (pairs[i].m_pProxy1 == own) entered.process(pairs[i].m_pProxy0);
        }
    } else {
        broadphase_.rayTest(from, to, entered);
    }
    // Nearest first. What a box holds lies in it, so a box entered beyond the nearest hit holds no
    // nearer one (the slack is for rounding). At most kMostMet boxes are weighed, as many as a
    // collider meets, so that a ray through thousands of pieces stacked in one spot costs what one
    // through a few does; no ray in either game enters half as many.
    constexpr float kSlack = 0.001f;
    std::ranges::sort_heap(entered_, isNearer);
    const btTransform start(btMatrix3x3::getIdentity(), from);
    const btTransform end(btMatrix3x3::getIdentity(), to);
    NearestHit nearest;
    for (const EnteredBox& box : entered_) {
        if (nearest.collider && box.at > nearest.fraction * length + kSlack) break;
        btCollisionObject& proxy = box.collider->proxy;
        btCollisionWorld::rayTestSingle(start, end, &proxy, proxy.getCollisionShape(),
                                        proxy.getWorldTransform(), nearest);
    }
    if (!nearest.collider) return {};
    Collider& collider = nearest.collider->owner;
    const BodyState* body = nearest.collider->body;
    const float distance = nearest.fraction * length;
    return RayHit{.collider = &collider,
                  .object = &collider.object(),
                  .bodyObject = body ? &body->owner.object() : &collider.object(),
                  .point = ray.at(distance),
                  .normal = glm::normalize(fromBullet(nearest.normal)),
                  .distance = distance};
}

}  // namespace engine
