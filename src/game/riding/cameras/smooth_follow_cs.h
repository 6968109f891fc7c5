#pragma once

#include "game/core/game.h"

namespace game {

/// The play camera. Outside the editor it also puts the bike on "Playerpos" and decides whether the
/// intro is flown, so a scene lists it before the intro camera.
class SmoothFollowCs : public Component {
public:
    static constexpr float kUsualAngle = 37;
    static constexpr float kUsualDistance = 5;
    /// Degrees by which the view is turned from square on towards the track ahead.
    static inline float angle = kUsualAngle;

    Ref<Object> player;
    float distance = 1;
    float height = 2;
    float heightDamping = 2;    // 1/s
    float rotationDamping = 3;  // 1/s

    void Cam();

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;
};

}  // namespace game
