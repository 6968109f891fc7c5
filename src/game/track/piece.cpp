#include "game/track/piece.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/layers.h"

namespace game {

Object& parentOf(const Object& object) {
    return *Ref<Object>(object.parent());
}

bool isRider(const Contact& contact) {
    const int layer = contact.other.layer();
    return layer == layers().number("CrashTrigger") || layer == layers().number("Ragdoll");
}

void strike(Component& striker, const Contact& contact) {
    const Vec3 blow = striker.object().get<RigidBody>().velocity();
    const Ref<Object> struck = &contact.otherBody;
    striker.startRoutine(after(0, [blow, struck] {
        if (auto* body = struck ? struck->find<RigidBody>() : nullptr) body->setVelocity(blow);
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

Routine after(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

}  // namespace game
