#pragma once

#include <cstdint>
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
    /// A trigger noted in this tick: what later sub-steps find of it changes nothing.
    bool isTriggerNoted(const ColliderState& a, const ColliderState& b) const;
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
        uint32_t after;  // the slot that was noted next, last time
    };
    using Step = void (Component::*)(const Contact&);
    static constexpr uint32_t kNone = UINT32_MAX;

    static void tell(const Touch& touch, Step step);
    /// Its slot, made if need be. The pairs come in much the same order in every sub-step, so the
    /// slot noted after the last one is tried first.
    uint32_t slotOf(const Key& key, bool& isNew);

    // A pile of thousands of pieces around a bike has tens of thousands of touches, each looked
    // up in every sub-step: so they stay in their slots, and only their order is kept sorted.
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    PairSlots slots_;
    std::vector<uint32_t> order_;  // by key, as of the last report()
    std::vector<uint32_t> fresh_;  // made since
    uint32_t last_ = kNone;        // the slot last noted
};

}  // namespace engine
