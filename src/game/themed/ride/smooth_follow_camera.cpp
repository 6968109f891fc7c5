#include "game/themed/ride/smooth_follow_camera.h"

#include "game/themed/ride/game_manager.h"

namespace game::themed {
namespace {

constexpr float kZoomSpeed = 2;   // m/s
constexpr float kDriftSpeed = 2;  // m/s
// m from its target within which the drift stops. A bike that rolls in untouched keeps it over
// 9 m away; one held back on the brake would have it sweep on through the rider.
constexpr float kNearestDrift = 6;

}  // namespace

ENGINE_COMPONENT(SmoothFollowCamera);

void SmoothFollowCamera::describe(Schema& schema) {
    schema.field("speed", speed);
    schema.field("endTarget", endTarget);
    schema.field("smooth", smooth);
    schema.field("height", height);
    schema.field("distance", distance);
    schema.field("rotateAroundPlayer", rotateAroundPlayer);
    schema.method("EndLevel", [this] { EndLevel(); });
}

void SmoothFollowCamera::onFrame() {
    followSpeed();
    if (lookAtTarget) {
        place();
    } else if (!dontLook) {
        // Its right in the world is taken along its own axes, which bends the drift into a curve.
        if (glm::distance(object().position(), target->position()) > kNearestDrift) {
            object().translate(object().right() * kDriftSpeed * frameTime());
        }
        object().lookAt(target->position());
    }
    if (rotateAroundPlayer) RotateCameraAroundPlayer();
    EndLevel();
}

void SmoothFollowCamera::followSpeed() {
    const GameManager& manager = *GameManager::_manager;
    distance += (manager._motorCycle->isFast() ? kZoomSpeed : -kZoomSpeed) * frameTime();
    distance = std::max(std::min(distance, manager.MaxCamDis), manager.MinCamDis);
}

void SmoothFollowCamera::place() {
    const float yaw = smoothYaw(targetAngle - target->angles().y);
    const Vec3 offset(0, distance - height, -distance);
    object().setPosition(target->position() + turnAbout(kUp, yaw) * offset);
    object().lookAt(target->position());
}

/// One frame of a critically damped spring.
float SmoothFollowCamera::smoothYaw(float wanted) {
    const float rate = 2 / smooth;
    const float error = angleBetween(wanted, object().angles().y);
    const float drift = (yVelocity + rate * error) * frameTime();
    const float decay = std::exp(-rate * frameTime());
    yVelocity = (yVelocity - rate * drift) * decay;
    return wanted + (error + drift) * decay;
}

void SmoothFollowCamera::RotateCameraAroundPlayer() {
    if (targetAngle > kChaseAngle) {
        targetAngle -= frameTime() * speed;
        place();
    } else {
        rotateAroundPlayer = false;
        targetAngle = kChaseAngle;
        lookAtTarget = true;
    }
}

void SmoothFollowCamera::EndLevel() {
    if (endLevel && targetAngle < kEndAngle) targetAngle += frameTime() * speed;
}

}  // namespace game::themed
