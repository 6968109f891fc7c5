#pragma once

#include <map>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/collider.h"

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
    using Step = void (Component::*)(const Contact&);

    static void tell(const Touch& touch, Step step);

    std::map<std::pair<uint64_t, uint64_t>, Touch> touches_;  // by the colliders' ids
};

}  // namespace engine
