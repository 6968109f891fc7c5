#include "drive/commands.h"
#include "drive/hands.h"
#include "drive/on_screen.h"
#include "engine/input/input.h"

namespace drive {
namespace {

using namespace engine;

/// "X Y", or the name of an object.
Vec2 takePlace(Driver& driver, Words& words) {
    if (words.nextIsNumber()) return words.point();
    driver.settle();
    const std::optional<Vec2> point = pressPoint(words.text());
    if (!point) throw ScriptError("no such object is on screen");
    return *point;
}

void tapPlace(Driver& driver, Words& words) {
    const Vec2 point = takePlace(driver, words);
    if (!screenRect().contains(point)) throw ScriptError("that point is off screen");
    tap(driver, point);
}

void dragBetween(Driver& driver, Words& words) {
    const Vec2 from = takePlace(driver, words);
    const Vec2 to = takePlace(driver, words);
    drag(driver, from, to, words.empty() ? 0.3f : words.number());
}

void hold(Driver& /*driver*/, Words& words) {
    RidingKeys keys;
    while (!words.empty()) {
        if (words.accept("throttle")) {
            keys.throttle = true;
        } else if (words.accept("brake")) {
            keys.brake = true;
        } else if (words.accept("back")) {
            keys.back = true;
        } else if (words.accept("forward")) {
            keys.forward = true;
        } else {
            throw ScriptError("expected throttle, brake, back or forward");
        }
    }
    holdRidingKeys(keys);
}

void press(Driver& driver, Words& words) {
    Key key{};
    read(Node{.kind = Node::Kind::Text, .text = words.text(), .file = "key"}, key);
    pressKey(driver, key);
}

}  // namespace

void addInputCommands(CommandTable& commands) {
    commands["tap"] = tapPlace;
    commands["drag"] = dragBetween;
    commands["hold"] = hold;
    commands["press"] = press;
    commands["down"] = [](Driver& d, Words& words) { pointerDown(d, takePlace(d, words)); };
    commands["move"] = [](Driver& d, Words& words) { pointerMove(d, takePlace(d, words)); };
    commands["up"] = [](Driver& driver, Words&) { pointerUp(driver); };
    commands["type"] = [](Driver& driver, Words& words) { type(driver, words.rest()); };
    commands["erase"] = [](Driver& driver, Words& words) {
        type(driver, std::string(size_t(std::max(0, words.whole())), '\b'));
    };
    commands["wheel"] = [](Driver& driver, Words& words) {
        input().post(WheelEvent{words.number()});
        driver.tick();
    };
}

}  // namespace drive
