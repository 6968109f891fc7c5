#pragma once

#include "game/core/game.h"

namespace game::themed {

/// Pellwyn Ride's camera. It drifts while the bike rolls in, then chases it from further back the
/// faster it goes, and at the finish swings round to look after it.
class SmoothFollowCamera : public Component {
public:
    float speed = 0;  // degrees a second, of the swings
    Ref<Object> target;
    Ref<Object> endTarget;  // stands in for the target once the bike has finished
    float smooth = 0.3f;    // seconds by which the yaw lags
    float height = 3;       // the camera stands `distance` less this above the target
    float distance = 5;
    bool lookAtTarget = false;  // chasing
    bool endLevel = false;
    bool rotateAroundPlayer = false;
    bool dontLook = false;  // when not chasing, it stands still

    void describe(Schema& schema) override;
    void onStart() override { targetAngle = kChaseAngle; }
    void onFrame() override;

private:
    static constexpr float kChaseAngle = 40;
    static constexpr float kEndAngle = 90;

    void followSpeed();
    void place();
    float smoothYaw(float wanted);
    void RotateCameraAroundPlayer();
    void EndLevel();

    float targetAngle = 360;  // 0 looks across the track and 90 along it
    float yVelocity = 0;      // degrees a second
};

}  // namespace game::themed
