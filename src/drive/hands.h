#pragma once

#include "drive/driver.h"
#include "engine/input/key.h"

// What a player's hands can do. It all goes through the queue that a window would feed.
namespace drive {

struct RidingKeys {
    bool throttle = false;
    bool brake = false;
    bool back = false;
    bool forward = false;
};

/// Holds those keys from the next tick on and lets go of the others.
void holdRidingKeys(const RidingKeys& keys);

// Each of these runs the ticks that it takes.
void pointerDown(Driver& driver, const engine::Vec2& point);
void pointerMove(Driver& driver, const engine::Vec2& point);
void pointerUp(Driver& driver);
void tap(Driver& driver, const engine::Vec2& point);
void drag(Driver& driver, const engine::Vec2& from, const engine::Vec2& to, float seconds);
void pressKey(Driver& driver, engine::Key key);
void type(Driver& driver, const std::string& text);

}  // namespace drive
