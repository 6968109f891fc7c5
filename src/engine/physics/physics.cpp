/*
 * Passes ticks and ray queries on to the one simulation it owns.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet/simulation.h"

namespace engine {

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

void Physics::step() {
    simulation_->step();
}

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance, Triggers triggers) {
    Space& space = simulation_->space();
    space.sync();
    // A longer maxDistance is cut to kEndless. The filter accepts solid colliders always, and
    // triggers only when the caller asks for Triggers::Hit.
    return space.raycast(ray, std::min(maxDistance, kEndless), [&](const ColliderState& collider) {
        return triggers == Triggers::Hit || !collider.owner.trigger;
    });
}

int Physics::solverIterations() const {
    return Simulation::kSolverIterations;
}

}  // namespace engine
