#pragma once

#include "game/core/game.h"

namespace game {

/// An arm or a leg of the rider. It sits on the hand or foot, the third bone of its chain, and
/// keeps that where it was on the bike by bending the two bones above.
class Limb : public Component {
public:
    Ref<Object> bike;

    void holdOn();

    void describe(Schema& schema) override { schema.field("bike", bike); }
    void onCreate() override;

private:
    Object& lower() const { return *object().parent(); }
    Object& upper() const { return *lower().parent(); }

    // In the bike's space.
    Vec3 holdPosition_{};
    Quat holdRotation_ = kNoRotation;
    // Local, as modelled.
    Quat upperRest_ = kNoRotation;
    Quat lowerRest_ = kNoRotation;
};

}  // namespace game
