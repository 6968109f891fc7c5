/*
 * Carries out what the track pieces share: telling what was touched, throwing the rider off,
 * passing on a blow and acting after a delay. The fall is kept in static state, so a crash counts
 * once, whichever piece caused it.
 */
#include "game/track/piece.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/layers.h"
#include "game/core/level_state.h"
#include "game/core/ride_state.h"

namespace game {

Object& parentOf(const Object& object) {
    return *Ref<Object>(object.parent());
}

bool isRider(const Contact& contact) {
    const int layer = contact.other.layer();
    return layer == layers().number("CrashTrigger") || layer == layers().number("Ragdoll");
}

bool throwOff(const Object& by) {
    bool& struck = Motorcycle_ControllerState::struck;
    if (struck || BodyTriggerCsState::EditorlevelComplete) return false;
    struck = true;
    ++LeveltargetState::count;
    logDebug("Now Crash :: {}", by.name());
    return true;
}

void strike(Component& striker, const Contact& contact) {
    const Vec3 blow = striker.object().get<RigidBody>().velocity();
    // Not the body that held the part when it was struck: that may have been the bike's.
    const Ref<Object> struck = &contact.other;
    // Both values are captured by copy, since strike has returned by the time this runs.
    striker.startRoutine(after(kTickSeconds, [blow, struck] {
        // Climbs from the struck part to the nearest enabled body; if there is none, nothing is
        // pushed.
        for (const Object* part = struck.get(); part; part = part->parent()) {
            if (auto* body = part->find<RigidBody>(); body && body->enabled()) {
                return body->setVelocity(blow);
            }
        }
    }));
}

void spendTrigger(const Object& object) {
    object.get<Collider>().setEnabled(false);
}

void release(const Object& object) {
    auto& body = object.get<RigidBody>();
    body.useGravity = true;
    body.kinematic = false;
}

void showEffect(const Template& effect, const Placement& placement, float lifetime) {
    instantiate(effect, placement).destroy(lifetime);
}

// The action is taken by value: the coroutine outlives the call, and a reference to a temporary
// would dangle after the wait.
Routine after(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

}  // namespace game
