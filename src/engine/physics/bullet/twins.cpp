/*
 * Links each collider to the first in the list with an equal likeness, and does nothing until
 * unsettle() has been called since the last pass.
 */
#include "engine/physics/bullet/twins.h"

#include "engine/physics/bullet/collider_state.h"

namespace engine {

void Twins::regroup(const std::vector<ColliderState*>& colliders) {
    if (settled_) return;
    settled_ = true;
    oldest_.clear();
    for (ColliderState* collider : colliders) {
        collider->twinOf = nullptr;
        const std::optional<Likeness> likeness = collider->likeness();
        if (!likeness) continue;
        const auto [oldest, isFirst] = oldest_.try_emplace(*likeness, collider);
        // The first of a likeness keeps a null twinOf, so links never chain: of like ids 3, 5 and
        // 9, both 5 and 9 point at 3.
        if (!isFirst) collider->twinOf = oldest->second;
    }
}

}  // namespace engine
