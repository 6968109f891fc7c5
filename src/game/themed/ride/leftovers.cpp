#include "engine/input/input.h"
#include "engine/world/layers.h"
#include "game/themed/ride/motor_cycle.h"

namespace game::themed {

/// A bike for trying out a track by keyboard or joystick, with no level around it. It leans only
/// under throttle, but much harder than the player's.
class TestMotorCycle : public MotorCycle {
public:
    static inline bool isControllable = true;

    void onStart() override {
        const int own = layers().number("Motorcycle");
        layers().setMeet(own, own, false);
        findParts();
        isControllable = true;
    }

    void onFrame() override {
        readVelocity();
        if (!isControllable) return;
        follow(right, Key::Right);
        follow(left, Key::Left);
        follow(accelerate, Key::Up);
        follow(brake, Key::Down);
        accelerate |= input().keyHeld(Key::Joystick2);
        brake |= input().keyHeld(Key::Joystick1);
    }

    void onPhysicsStep() override {
        if (!isControllable) return;
        wakeWheels();
        if (accelerate) {
            drive(1600);
            lean(onGround ? Lean{2, {10, 400}} : Lean{4, {20, 700}});
        } else {
            rollFreely();
        }
        if (brake && onGround) {
            brakeToRest();
        } else {
            releaseWheels();
        }
        testGround();
    }

private:
    static void follow(bool& flag, Key key) {
        if (input().keyPressed(key)) flag = true;
        if (input().keyReleased(key)) flag = false;
    }
};
ENGINE_COMPONENT(TestMotorCycle);

}  // namespace game::themed
