#pragma once

#include "game/core/game.h"

namespace game {

/// A wider, lower view over the stretches of track where a rider waits, so that he sees the whole
/// swing of what he waits for; elsewhere the usual view, in which the bike reads larger.
struct WideView {
    float fieldOfView = 76;       // degrees, from bottom to top
    std::optional<float> height;  // metres above the bike; by default the usual height
    std::vector<Vec2> along;      // stretches [from, to] of the bike's x

    void describe(Schema& schema);
};

/// The play camera. Outside the editor it also puts the bike on "Playerpos" and decides whether the
/// intro is flown, so a scene lists it before the intro camera.
class SmoothFollowCs : public Component {
public:
    static constexpr float kUsualAngle = 37;
    static constexpr float kUsualDistance = 5;
    /// Degrees by which the view is turned from square on towards the track ahead.
    static inline float angle = kUsualAngle;

    Ref<Object> player;
    /// Kept in the picture beside the player: the bike, once its rider has been thrown off it.
    Ref<Object> wreck;
    float distance = 1;
    float height = 2;
    float heightDamping = 2;    // 1/s
    float rotationDamping = 3;  // 1/s
    WideView wide;

    void Cam();

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

private:
    /// Eases the lens and the height towards the view wanted where the bike is.
    void widen(float dt);
    /// Backs away from the player, level, until the wreck is well inside the picture too.
    void keepWreckInView();
    /// Comes in towards the fallen player in front of whatever solid stands between them.
    void keepInFrontOfScenery();

    float usualFieldOfView_ = 60;
    float usualHeight_ = 2;
};

}  // namespace game
