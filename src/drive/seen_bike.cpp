#include "drive/seen_bike.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/themed/ride/game_manager.h"

namespace drive {
namespace {

using namespace engine;
using game::themed::GameManager;

constexpr float kSteepestLanding = 60;  // anything steeper is a wall

constexpr Handling kMainBike{
    .gravity = 9.81f, .fallingSpeed = 10.5f, .spinFades = 0.5f, .braking = 29, .coastsAbove = 10};
constexpr Handling kThemedBike{
    .gravity = 12.8f, .fallingSpeed = 60, .spinFades = 0.15f, .braking = 32, .coastsAbove = 60};

float slopeOf(const RayHit& hit) {
    return glm::degrees(std::atan2(-hit.normal.x, hit.normal.y));
}

/// Looks through the bike and its rider.
std::optional<RayHit> findTrack(Ray ray, float length) {
    const Object* bike = named("body").parent();
    while (const std::optional<RayHit> hit = physics().raycast(ray, length)) {
        if (hit->bodyObject->parent() != bike) return hit;
        const float skipped = hit->distance + 0.05f;
        if (skipped >= length) break;
        ray.origin = ray.at(skipped);
        length -= skipped;
    }
    return {};
}

std::optional<float> slopeUnder(const Object& wheel, const Object& body) {
    const float reach = wheel.get<Collider>().bounds().size().y / 2 + 0.12f;
    for (const Vec3& down : {-body.up(), -kUp}) {
        if (const auto hit = findTrack({wheel.position(), down}, reach)) return slopeOf(*hit);
    }
    return {};
}

}  // namespace

SeenBike::Landing SeenBike::foreseeLanding() const {
    constexpr float kStep = 0.1f;
    Vec3 point = position - kUp * 0.3f;
    Vec3 flight = velocity;
    float seconds = 0;
    for (; seconds < 8; seconds += kStep) {
        flight.y = std::max(flight.y - handling.gravity * kStep, -handling.fallingSpeed);
        const float speed = std::max(glm::length(flight), 0.01f);
        if (const auto hit = findTrack({point, flight / speed}, speed * kStep)) {
            const float slope = slopeOf(*hit);
            return {seconds + hit->distance / speed,
                    std::abs(slope) < kSteepestLanding ? slope : 0};
        }
        point += flight * kStep;
    }
    return {seconds, 0};
}

std::optional<SeenBike> lookAtBike() {
    const Object* body = findNamed("body");
    const Object* front = findNamed("front wheel");
    const Object* rear = findNamed("rear wheel");
    if (!body || !front || !rear) return {};
    const RigidBody& mass = body->get<RigidBody>();
    return SeenBike{.handling = GameManager::_manager ? kThemedBike : kMainBike,
                    .position = (front->position() + rear->position()) / 2.0f,
                    .velocity = mass.velocity(),
                    .pitch = angleBetween(0, body->angles().z),
                    .spin = glm::degrees(mass.angularVelocity().z),
                    .underFront = slopeUnder(*front, *body),
                    .underRear = slopeUnder(*rear, *body)};
}

}  // namespace drive
