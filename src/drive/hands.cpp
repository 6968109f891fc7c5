#include "drive/hands.h"

#include "engine/input/input.h"
#include "engine/world/time.h"

namespace drive {
namespace {

using namespace engine;

void postAndTick(Driver& driver, InputEvent event) {
    driver.settle();
    input().post(std::move(event));
    driver.tick();
}

}  // namespace

void holdRidingKeys(const RidingKeys& keys) {
    input().post(KeyEvent{Key::Up, keys.throttle});
    input().post(KeyEvent{Key::Down, keys.brake});
    input().post(KeyEvent{Key::Left, keys.back});
    input().post(KeyEvent{Key::Right, keys.forward});
}

void pointerDown(Driver& driver, const Vec2& point) {
    postAndTick(driver, FingerEvent{FingerEvent::Action::Down, point});
}

void pointerMove(Driver& driver, const Vec2& point) {
    postAndTick(driver, FingerEvent{FingerEvent::Action::Move, point});
}

void pointerUp(Driver& driver) {
    postAndTick(driver, FingerEvent{FingerEvent::Action::Up, input().pointer()});
}

void tap(Driver& driver, const Vec2& point) {
    pointerDown(driver, point);
    pointerUp(driver);
}

void drag(Driver& driver, const Vec2& from, const Vec2& to, float seconds) {
    pointerDown(driver, from);
    const int steps = std::max(1, int(seconds * kTicksPerSecond));
    for (int step = 1; step <= steps; ++step) {
        pointerMove(driver, blend(from, to, float(step) / float(steps)));
    }
    driver.tick();  // comes to rest, so that nothing is flung
    pointerUp(driver);
}

void pressKey(Driver& driver, Key key) {
    postAndTick(driver, KeyEvent{key, true});
    postAndTick(driver, KeyEvent{key, false});
}

void type(Driver& driver, const std::string& text) {
    postAndTick(driver, TextEvent{text});
}

}  // namespace drive
