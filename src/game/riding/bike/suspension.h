#pragma once

#include "game/core/game.h"

namespace game {

/// Keeps a fork on the wheel that the physics moves. It sits on the fork, a child of the bike's
/// body; when the fork is blown away, the wheel comes off.
class Suspension : public Component {
public:
    Ref<Object> wheel;
    bool swings = false;  // turns about its origin, like a swing arm; otherwise it slides

    void describe(Schema& schema) override;
    void onCreate() override;
    void onLateFrame() override;
    void onDisable() override;

private:
    /// In the body's space.
    Vec3 axle() const { return object().parent()->toLocal(wheel->position()); }
    float angleToAxle() const;

    float restAngle_ = 0;
};

}  // namespace game
