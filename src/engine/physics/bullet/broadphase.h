#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

/// Bullet's tree broad phase, but with the boxes of colliders that nothing pushes in a tree of
/// their own. Such a collider can meet only lively ones, so its box is weighed against the lively
/// trees alone, and never against the other still boxes: a level that lays thousands of pieces in
/// one place opens as quickly as one that spreads them out.
class Broadphase : public btDbvtBroadphase {
public:
    /// A proxy of `stillGroup` pairs with no other of that group.
    explicit Broadphase(int stillGroup) : stillGroup_(stillGroup) {}

    btBroadphaseProxy* createProxy(const btVector3& low, const btVector3& high, int shapeType,
                                   void* object, int group, int mask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& low = {0, 0, 0}, const btVector3& high = {0, 0, 0}) override;
    void aabbTest(const btVector3& low, const btVector3& high,
                  btBroadphaseAabbCallback& callback) override;
    void getBroadphaseAabb(btVector3& low, btVector3& high) const override;

    /// How many other still boxes overlap this still one, counted up to `most`.
    int stillAround(const btBroadphaseProxy& proxy, int most) const;
    /// The still proxies that came or whose box changed since the last call, each once.
    void takeMoved(std::vector<btBroadphaseProxy*>& into);
    /// Room for that many pairs in all, made now, so that they can come without the pair cache
    /// growing (and its memory being first written) in the tick that they do.
    void reservePairs(int pairs);

private:
    struct Still;

    void pairWithLively(btDbvtProxy& proxy);
    /// `paired`: a box that the proxy had, whose overlaps are paired already.
    void pairWithStill(btDbvtProxy& proxy, const btDbvtVolume* paired = nullptr);
    void noteMoved(Still& proxy);
    /// Widens a leaf where it lies, and the branches above it as far as they must.
    static void grow(btDbvtNode& leaf, const btDbvtVolume& volume);

    static constexpr int kBuildAfter = 64;  // new leaves, at the least, between two builds
    static constexpr int kBottomUp = 3;  // at most, joined by trying every pair: it costs n cubed

    const int stillGroup_;
    btDbvt still_;
    int sinceBuilt_ = 0;  // leaves put in still_ since it was last built from the top
    std::vector<btBroadphaseProxy*> moved_;
    mutable std::vector<const btDbvtNode*> around_;  // while stillAround() counts
};

}  // namespace engine
