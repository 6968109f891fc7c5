#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace engine {

class Collider;
class Object;
class Simulation;

inline constexpr Vec3 kGravity{0, -9.81f, 0};
/// The length of a ray that has no limit: farther than any scene reaches.
inline constexpr float kEndless = 5000;

struct RayHit {
    Collider* collider = nullptr;
    Object* object = nullptr;      // holds the collider: its tag says what was hit
    Object* bodyObject = nullptr;  // holds its rigid body; the same as `object` when it has none
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

enum class Triggers { Ignore, Hit };

/// Moves the rigid bodies and tells components what touches what.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// Advances by one tick, then reports the contacts in the order of their colliders' age.
    void step();

    /// The nearest collider along the ray, where the objects stand now, paused or not. A collider
    /// that the ray starts inside is not hit.
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance = kEndless,
                                  Triggers triggers = Triggers::Ignore);

    /// How often the solver goes over the contacts in each sub-step.
    int solverIterations() const;

    /// For the components of this folder.
    Simulation& simulation() { return *simulation_; }

private:
    std::unique_ptr<Simulation> simulation_;
};

inline Physics& physics() {
    return Physics::current();
}

}  // namespace engine
