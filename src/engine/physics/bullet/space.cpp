#include "engine/physics/bullet/space.h"

#include <algorithm>

#include "engine/base/heap.h"
#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/convert.h"

namespace engine {
namespace {

/// The colliders of a bike and its rider (the frame's, the wheels', the limbs'), each of which
/// pairs with every piece of a pile that it rides into.
constexpr size_t kRiderColliders = 20;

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

/// For a heap with the nearest box on top; of two at one distance, the older collider's.
bool isFarther(const Space::EnteredBox& a, const Space::EnteredBox& b) {
    return std::pair(a.at, a.collider->id) > std::pair(b.at, b.collider->id);
}

/// Every box that a ray enters of a collider that `weighs`.
struct Entered : btBroadphaseRayCallback {
    using Box = Space::EnteredBox;
    using Test = std::function<bool(const ColliderState&)>;

    Entered(const btVector3& from, const btVector3& to, const Test& weighs, std::vector<Box>& boxes)
        : from(from), weighs(weighs), boxes(boxes) {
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
        ColliderState& collider = colliderOf(*entry);
        if (weighs(collider)) boxes.push_back({at, &collider});
        return true;
    }

    const btVector3 from;
    const Test& weighs;
    std::vector<Box>& boxes;
};

}  // namespace

Space::Space() : configuration_(smallPools()) {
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
    if (collider.moved) marked_.push_back(&collider);
}

void Space::remove(ColliderState& collider) {
    std::erase(colliders_, &collider);
    if (collider.moved) std::erase(marked_, &collider);
    if (collider.mayHaveTwins() || collider.twinOf) twins_.unsettle();
    collider.leave(world_);
}

void Space::sync() {
    for (ColliderState* collider : colliders_) {
        const bool marked = collider->moved;
        if (collider->sync(world_, shapes_, bodiesChanged_)) twins_.unsettle();
        if (!marked && collider->moved) marked_.push_back(collider);
    }
    broadphase_.takeMoved(weighing_);
    crowding_.clear();
    for (const btBroadphaseProxy* entry : weighing_) {
        ColliderState& collider = colliderOf(*entry);
        if (collider.weighCrowd(broadphase_)) crowding_.push_back(&collider);
    }
    for (ColliderState* collider : crowding_) collider->crowd(world_);
    if (!crowding_.empty()) {
        twins_.unsettle();
        makeRoomForCrowds();
    }
    twins_.regroup(colliders_);
    bodiesChanged_ = false;
}

// A bike and rider that come into a pile of 2,000 pieces make 40,000 pairs in one tick, and as
// many touches: room for them is made as the pile comes, in the loading of a level that holds one.
// Else that tick, the intro's first, grows the tables and waits for 11 MB of fresh memory, page by
// page.
void Space::makeRoomForCrowds() {
    size_t crowded = 0;
    for (const ColliderState* collider : colliders_) crowded += collider->mayHaveTwins();
    const size_t pairs = size_t(broadphase_.getOverlappingPairCache()->getNumOverlappingPairs()) +
                         crowded * kRiderColliders;
    if (pairs <= pairRoom_) return;
    pairRoom_ = pairs;
    broadphase_.reservePairs(int(pairs));
    reserveWritten(twinned_, pairs);
    reserveWritten(echoes_, pairs);
}

const std::vector<btPersistentManifold*>& Space::findContacts(const PairTest& mayTouch,
                                                              const PairTest& settled) {
    world_.computeOverlappingPairs();
    btOverlappingPairCache& cache = *broadphase_.getOverlappingPairCache();
    btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    const auto meet = [&](int i) {
        const ColliderState& a = colliderOf(*pairs[i].m_pProxy0);
        const ColliderState& b = colliderOf(*pairs[i].m_pProxy1);
        if ((a.moved || b.moved || !pairs[i].m_algorithm) && !settled(a, b)) {
            // Bullet keeps a contact point until it drifts sideways or apart along its normal. A
            // body deep inside a trigger, which nothing pushes out, leaves it along the other way:
            // the point would hold it in until the broad phase dropped the pair, a pair or so a
            // search, or for good inside a crowded collider's wider box. So a trigger's pair holds
            // only what this search finds.
            if ((a.owner.trigger || b.owner.trigger) && pairs[i].m_algorithm) {
                stale_.resize(0);
                pairs[i].m_algorithm->getAllContactManifolds(stale_);
                for (int m = 0; m < stale_.size(); ++m) stale_[m]->clearManifold();
            }
            btCollisionDispatcher::defaultNearCallback(pairs[i], dispatcher_,
                                                       world_.getDispatchInfo());
        }
    };
    twinned_.clear();
    for (int i = 0; i < pairs.size(); ++i) {
        const ColliderState& a = colliderOf(*pairs[i].m_pProxy0);
        const ColliderState& b = colliderOf(*pairs[i].m_pProxy1);
        if (!mayTouch(a, b)) {
            if (pairs[i].m_algorithm) cache.cleanOverlappingPair(pairs[i], &dispatcher_);
        } else if (a.twinOf || b.twinOf) {
            twinned_.push_back(i);
        } else {
            meet(i);
        }
    }
    // A twin's pair is left to the oldest twin when that one meets the same collider, which it
    // does unless their boxes differ or a joint keeps it apart. The twins of a pile come one after
    // another with the collider that they meet, and nothing in this loop changes what the oldest's
    // pair holds: so it is looked up once for a run of them.
    echoes_.clear();
    const ColliderState* lastOldest = nullptr;
    const ColliderState* lastOther = nullptr;
    bool leftToOldest = false;
    for (const int i : twinned_) {
        ColliderState& a = colliderOf(*pairs[i].m_pProxy0);
        ColliderState& b = colliderOf(*pairs[i].m_pProxy1);
        ColliderState& twin = a.twinOf ? a : b;
        ColliderState& other = a.twinOf ? b : a;
        if (twin.twinOf != lastOldest || &other != lastOther) {
            lastOldest = twin.twinOf;
            lastOther = &other;
            const btBroadphasePair* oldest = cache.findPair(
                twin.twinOf->proxy.getBroadphaseHandle(), other.proxy.getBroadphaseHandle());
            leftToOldest = oldest && mayTouch(*twin.twinOf, other);
            manifolds_.resize(0);
            if (leftToOldest && oldest->m_algorithm) {
                oldest->m_algorithm->getAllContactManifolds(manifolds_);
            }
        }
        if (!leftToOldest) {
            meet(i);
            continue;
        }
        if (pairs[i].m_algorithm) cache.cleanOverlappingPair(pairs[i], &dispatcher_);
        for (int m = 0; m < manifolds_.size(); ++m) {
            if (manifolds_[m]->getNumContacts() > 0) echoes_.push_back({manifolds_[m], &twin});
        }
    }
    // Every pair has now been met since its colliders moved. One in no pair loses its mark too,
    // which changes nothing: a pair that it joins is new, and is met for that.
    for (ColliderState* collider : marked_) collider->moved = false;
    marked_.clear();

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

std::optional<RayHit> Space::raycast(const Ray& ray, float length, const ColliderTest& counts) {
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.at(length));
    // The oldest twin lies in the same place, and of hits at one distance the older counts: so a
    // twin is passed over when its oldest counts, and a ray into a pile of like pieces heaps one.
    const ColliderState* oldest = nullptr;
    bool oldestCounts = false;
    const Entered::Test weighs = [&](const ColliderState& collider) {
        const ColliderState* twinOf = twins_.settled() ? collider.twinOf : nullptr;
        if (twinOf && twinOf != oldest) {
            oldest = twinOf;
            oldestCounts = counts(*twinOf);
        }
        return !(twinOf && oldestCounts) && counts(collider);
    };
    Entered entered(from, to, weighs, entered_);
    broadphase_.rayTest(from, to, entered);
    // Nearest first. What a box holds lies in it, so once the nearest hit lies before the next box,
    // no box left holds a nearer one (the slack is for rounding). Only what is weighed is taken off
    // the heap: a ray down into a pile of thousands of pieces weighs those above its first hit.
    constexpr float kSlack = 0.001f;
    std::ranges::make_heap(entered_, isFarther);
    const btTransform start(btMatrix3x3::getIdentity(), from);
    const btTransform end(btMatrix3x3::getIdentity(), to);
    NearestHit nearest;
    while (!entered_.empty()) {
        std::ranges::pop_heap(entered_, isFarther);
        const EnteredBox box = entered_.back();
        entered_.pop_back();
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
