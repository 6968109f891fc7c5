#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/collider.h"
#include "engine/physics/pair_slots.h"

namespace engine {

class ColliderState;

/// Remembers which colliders touch, and turns that into the enter, stay and exit steps.
class Touches {
public:
    /// Call in each sub-step for each pair that is close, before the solver changes velocities;
    /// `standIn`, a twin of one of the two, takes its place (see Twins).
    void note(const btPersistentManifold& manifold, const ColliderState* standIn = nullptr);
    /// Before the pairs of a sub-step are noted: each may be a touch of its own. A bike that
    /// drops into a pile of thousands of pieces starts as many touches at once; room made in one go
    /// is written once.
    void expect(size_t pairs);
    /// Room for that many touches in all, made now: see Space::pairRoom().
    void reserve(size_t touches);
    /// A trigger noted in this tick: what later sub-steps find of it changes nothing.
    bool isTriggerNoted(const ColliderState& a, const ColliderState& b) const;
    /// A collider leaves the simulation: its contacts end at the next report without a word, even
    /// if it has come back by then, as a new collider with an id of its own.
    void forget(uint64_t id) { gone_.push_back(id); }
    /// Once a tick.
    void report();

private:
    struct Touch {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        Vec3 point{};
        Vec3 normal{};  // from b towards a
        float impactSpeed = 0;
        bool entered = false;
        int ticksApart = 0;
    };
    using Key = PairSlots::Key;  // the colliders' ids, the smaller first
    struct Entry {
        Key key;  // {0, 0} while the slot is free
        Touch touch;
        uint32_t after = kNone;  // the slot that was noted next, last time
    };
    using Placed = std::pair<Key, uint32_t>;  // a touch's key and slot
    using Step = void (Component::*)(const Contact&);
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr uint32_t kChunk = 1024;     // entries made at once, which never move
    static constexpr size_t kCountedFrom = 256;  // new touches, sorted by counting if close

    static void tell(const Touch& touch, Step step);
    Entry& entry(uint32_t slot) { return chunks_[slot / kChunk][slot % kChunk]; }
    const Entry& entry(uint32_t slot) const { return chunks_[slot / kChunk][slot % kChunk]; }
    auto keyOf() const {
        return [this](uint32_t slot) -> const Key& { return entry(slot).key; };
    }
    /// Its slot, made if need be. The pairs come in much the same order in every sub-step, so the
    /// slot noted after the last one is tried first.
    uint32_t slotOf(const Key& key, bool& isNew);
    /// In the order of their keys: they come as a few runs that are, one a pile's, or as many
    /// touches of a few colliders with each of a pile's pieces in the order that the broad phase
    /// found them.
    void sortFresh();
    /// For many new touches of colliders whose smaller ids lie close together, that is of a pile:
    /// by the smaller id first.
    void sortByCounting(uint64_t lowest, size_t span);

    // A bike in a pile of thousands of pieces has tens of thousands of touches, each looked up in
    // every sub-step and many made in one: so they stay in their slots, and only their order is
    // kept sorted.
    std::vector<std::unique_ptr<Entry[]>> chunks_;
    uint32_t made_ = 0;  // slots
    std::vector<uint32_t> free_;
    PairSlots slots_;
    std::vector<Placed> order_;     // by key, as of the last report()
    std::vector<Placed> fresh_;     // made since
    std::vector<size_t> runs_;      // where each run of fresh_ begins, and its end, while sorted
    std::vector<Placed> merged_;    // while they are merged
    uint32_t last_ = kNone;         // the slot last noted
    std::vector<uint64_t> gone_;    // ids forgotten since the last report
    std::vector<uint64_t> ending_;  // of them, sorted, while a report ends their contacts
};

}  // namespace engine
