#include "engine/physics/bullet/broadphase.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

btDbvtProxy& proxyOf(const btDbvtNode& leaf) {
    return *static_cast<btDbvtProxy*>(leaf.data);
}

/// Pairs every leaf that it is given with one proxy, as Bullet's own tree walk does. A leaf that
/// overlaps `paired`, a box that the proxy had, already has its pair: every leaf that overlaps a
/// proxy's box is paired with it whenever that box changes, and a pair goes only once their boxes
/// part. Such a leaf is counted all the same, since the count decides how many pairs Bullet looks
/// over for ones to drop.
struct Pairing : btDbvt::ICollide {
    Pairing(btDbvtBroadphase& broadphase, btDbvtProxy& proxy, const btDbvtVolume* paired = nullptr)
        : broadphase(broadphase), proxy(proxy), paired(paired) {}

    void Process(const btDbvtNode* leaf) override {
        if (!paired || !Intersect(leaf->volume, *paired)) {
            broadphase.m_paircache->addOverlappingPair(&proxyOf(*leaf), &proxy);
        }
        ++broadphase.m_newpairs;
    }

    btDbvtBroadphase& broadphase;
    btDbvtProxy& proxy;
    const btDbvtVolume* paired;
};

/// Hands each leaf that it is given to a ray's or a box's callback.
template <typename Callback>
struct Handing : btDbvt::ICollide {
    explicit Handing(Callback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override { callback.process(&proxyOf(*leaf)); }
    Callback& callback;
};

}  // namespace

struct Broadphase::Still : btDbvtProxy {
    using btDbvtProxy::btDbvtProxy;
    bool moved = false;  // listed in moved_
};

btBroadphaseProxy* Broadphase::createProxy(const btVector3& low, const btVector3& high,
                                           int shapeType, void* object, int group, int mask,
                                           btDispatcher* dispatcher) {
    if (group != stillGroup_) {
        auto& proxy = *static_cast<btDbvtProxy*>(
            btDbvtBroadphase::createProxy(low, high, shapeType, object, group, mask, dispatcher));
        pairWithStill(proxy);
        return &proxy;
    }
    // Numbered from the same count as the lively ones: a pair is ordered by these numbers, and
    // with it which of the two is first in its contacts.
    auto* proxy = new Still(low, high, object, group, mask);
    proxy->m_uniqueId = ++m_gid;
    proxy->stage = STAGECOUNT + 1;  // in none of Bullet's stages
    proxy->leaf = still_.insert(btDbvtVolume::FromMM(low, high), proxy);
    // A leaf goes down the branch nearest to it, so leaves put in one by one in one spot, or in a
    // row, make a chain, which each new one walks: built again from the top now and then, the
    // tree stays shallow, and a level of thousands of pieces goes in at a few steps a piece.
    if (++sinceBuilt_ >= std::max(kBuildAfter, still_.m_leaves / 8)) {
        still_.optimizeTopDown(kBottomUp);
        sinceBuilt_ = 0;
    }
    pairWithLively(*proxy);
    noteMoved(*proxy);
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (proxy->m_collisionFilterGroup != stillGroup_) {
        return btDbvtBroadphase::destroyProxy(proxy, dispatcher);
    }
    auto* still = static_cast<Still*>(proxy);
    still_.remove(still->leaf);
    if (still->moved) std::erase(moved_, proxy);
    m_paircache->removeOverlappingPairsContainingProxy(still, dispatcher);
    delete still;
    m_needcleanup = true;
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
                         btDispatcher* dispatcher) {
    auto& entry = *static_cast<btDbvtProxy*>(proxy);
    if (proxy->m_collisionFilterGroup != stillGroup_) {
        // Bullet weighs a lively box again only when it leaves the room that its leaf gave it. A
        // bike in a pile of thousands overlaps them all: only the ones that it reaches anew are
        // looked up among the pairs.
        const btDbvtVolume before = entry.leaf->volume;
        btDbvtBroadphase::setAabb(proxy, low, high, dispatcher);
        if (!before.Contain(entry.leaf->volume)) pairWithStill(entry, &before);
        return;
    }
    entry.m_aabbMin = low;
    entry.m_aabbMax = high;
    btDbvtVolume volume = btDbvtVolume::FromMM(low, high);
    btDbvtNode& leaf = *entry.leaf;
    if (!NotEqual(volume, leaf.volume)) return;
    const bool grows = !leaf.volume.Contain(volume);
    // A box that only grows, as each does when the skin is added just after it came, or when it
    // is widened, keeps its place in the tree.
    if (volume.Contain(leaf.volume)) {
        grow(leaf, volume);
    } else {
        still_.update(&leaf, volume);
    }
    if (grows) pairWithLively(entry);
    m_needcleanup = true;  // Bullet drops the pairs whose boxes no longer meet
    noteMoved(static_cast<Still&>(entry));
}

void Broadphase::rayTest(const btVector3& from, const btVector3& to,
                         btBroadphaseRayCallback& callback, const btVector3& low,
                         const btVector3& high) {
    btDbvtBroadphase::rayTest(from, to, callback, low, high);
    Handing tester(callback);
    still_.rayTestInternal(still_.m_root, from, to, callback.m_rayDirectionInverse,
                           callback.m_signs, callback.m_lambda_max, low, high, m_rayTestStacks[0],
                           tester);
}

void Broadphase::aabbTest(const btVector3& low, const btVector3& high,
                          btBroadphaseAabbCallback& callback) {
    btDbvtBroadphase::aabbTest(low, high, callback);
    Handing tester(callback);
    still_.collideTV(still_.m_root, btDbvtVolume::FromMM(low, high), tester);
}

void Broadphase::getBroadphaseAabb(btVector3& low, btVector3& high) const {
    btDbvtBroadphase::getBroadphaseAabb(low, high);
    if (!still_.m_root) return;
    low.setMin(still_.m_root->volume.Mins());
    high.setMax(still_.m_root->volume.Maxs());
}

int Broadphase::stillAround(const btBroadphaseProxy& proxy, int most) const {
    const btDbvtNode& self = *static_cast<const btDbvtProxy&>(proxy).leaf;
    int count = 0;
    around_.clear();
    if (still_.m_root) around_.push_back(still_.m_root);
    while (!around_.empty() && count < most) {
        const btDbvtNode& node = *around_.back();
        around_.pop_back();
        if (!Intersect(node.volume, self.volume)) continue;
        if (node.isleaf()) {
            count += &node != &self;
            continue;
        }
        // Leaves first: boxes put in one spot one by one make a chain of a leaf and a branch at
        // each level, whose every leaf would otherwise be stacked before the first is counted.
        const bool leafFirst = node.childs[0]->isleaf();
        around_.push_back(node.childs[leafFirst ? 1 : 0]);
        around_.push_back(node.childs[leafFirst ? 0 : 1]);
    }
    return count;
}

void Broadphase::takeMoved(std::vector<btBroadphaseProxy*>& into) {
    into.clear();
    into.swap(moved_);
    for (btBroadphaseProxy* proxy : into) static_cast<Still*>(proxy)->moved = false;
}

void Broadphase::reservePairs(int pairs) {
    btBroadphasePairArray& array = m_paircache->getOverlappingPairArray();
    if (array.capacity() >= pairs) return;
    // The pair cache grows its hash table only as a pair comes that does not fit, and has no other
    // way to reserve. So pairs of stand-ins come and go, numbered as the next proxies will be,
    // which no proxy is yet: its hash is made for small numbers. They go last first, so no pair
    // moves in the array, whose order is the order that pairs are met and dropped in.
    const int toAdd = pairs - array.size();
    int side = 2;
    while (side * (side - 1) / 2 < toAdd) ++side;
    std::vector<btBroadphaseProxy> standIns(static_cast<size_t>(side));
    for (size_t i = 0; i < standIns.size(); ++i) {
        standIns[i].m_uniqueId = m_gid + 1 + int(i);
        standIns[i].m_collisionFilterGroup = -1;
        standIns[i].m_collisionFilterMask = -1;
    }
    std::vector<std::pair<int, int>> added;
    added.reserve(size_t(toAdd));
    for (int i = 0; i < side && int(added.size()) < toAdd; ++i) {
        for (int j = i + 1; j < side && int(added.size()) < toAdd; ++j) {
            m_paircache->addOverlappingPair(&standIns[size_t(i)], &standIns[size_t(j)]);
            added.emplace_back(i, j);
        }
    }
    for (auto pair = added.rbegin(); pair != added.rend(); ++pair) {
        m_paircache->removeOverlappingPair(&standIns[size_t(pair->first)],
                                           &standIns[size_t(pair->second)], nullptr);
    }
}

void Broadphase::grow(btDbvtNode& leaf, const btDbvtVolume& volume) {
    leaf.volume = volume;
    for (btDbvtNode* node = leaf.parent; node; node = node->parent) {
        btDbvtVolume merged;
        Merge(node->childs[0]->volume, node->childs[1]->volume, merged);
        if (!NotEqual(merged, node->volume)) return;
        node->volume = merged;
    }
}

void Broadphase::pairWithLively(btDbvtProxy& proxy) {
    Pairing pairing(*this, proxy);
    for (btDbvt& set : m_sets) set.collideTV(set.m_root, proxy.leaf->volume, pairing);
}

void Broadphase::pairWithStill(btDbvtProxy& proxy, const btDbvtVolume* paired) {
    Pairing pairing(*this, proxy, paired);
    still_.collideTV(still_.m_root, proxy.leaf->volume, pairing);
}

void Broadphase::noteMoved(Still& proxy) {
    if (std::exchange(proxy.moved, true)) return;
    moved_.push_back(&proxy);
}

}  // namespace engine
