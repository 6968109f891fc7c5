#include "game/track/piece.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

Object& parentOf(const Object& object) {
    return *Ref<Object>(object.parent());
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
