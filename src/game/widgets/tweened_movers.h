#pragma once

#include "engine/tween/tween.h"
#include "game/core/game.h"

namespace game {

/// Makes one tween request, `delay` seconds after its start.
class DelayedTween : public Component {
public:
    float time = 0;
    float delay = 0;
    Ease effectType = Ease::easeInQuad;
    Loop loopType = Loop::none;

    void describe(Schema& schema) override;
    void onStart() override { startRoutine(Call()); }

protected:
    /// Adds the target to the timing and makes the request.
    virtual void request(const Tween& timing) = 0;

private:
    Routine Call();
};

/// Turns to an angle about the first chosen axis or, with `rotateAround`, spins for ever.
class RotatingObjects : public DelayedTween {
public:
    bool xDir = false;
    bool yDir = false;
    bool zDir = false;
    float _val = 0;  // the angle to turn to
    /// 50 degrees a second: about its own z axis with `yDir`, or else its x axis with `xDir`.
    bool rotateAround = false;

    void describe(Schema& schema) override;
    void onFrame() override;

private:
    void request(const Tween& timing) override;
};

}  // namespace game
