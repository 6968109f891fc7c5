/*
 * Drains SDL's event queue and posts each event that matters to input() in the engine's own terms.
 * The first pump also opens the devices; after that each event goes through one switch, which
 * hands the longer cases to a helper. The left mouse button and touches both become FingerEvents
 * in the coordinates of window.toScreen(), while the keyboard, the right mouse button and joystick
 * buttons share KeyEvent. The table of touching fingers outlives a pump, so a finger's events must
 * be handled in the order they came.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

using Action = FingerEvent::Action;

std::optional<Key> keyAt(SDL_Scancode code) {
    // SDL numbers the letters in a row from A, as Key does from 0: SDL_SCANCODE_D is 3 past A, and
    // Key(3) is D.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(code - SDL_SCANCODE_A);
    static constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_RCTRL, Key::RightControl},
    };
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    return std::nullopt;
}

void postKey(const SDL_KeyboardEvent& event, Window& window) {
    const bool down = event.state == SDL_PRESSED;
    const auto key = keyAt(event.keysym.scancode);
    // SDL sends no text for Backspace, so it is posted here as "\b". This stands before the test
    // for repeats so that holding the key keeps erasing.
    if (down && key == Key::Backspace) input().post(TextEvent{"\b"});
    // A held key would otherwise flip full screen over and over and post a press for each repeat.
    if (event.repeat) return;
    if (down && event.keysym.scancode == SDL_SCANCODE_F11) window.toggleFullscreen();
    if (key) input().post(KeyEvent{*key, down});
}

void postMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT) input().post(KeyEvent{Key::MouseRight, down});
    if (event.button != SDL_BUTTON_LEFT) return;
    input().post(
        FingerEvent{down ? Action::Down : Action::Up, window.toScreen(Vec2(event.x, event.y))});
}

/// SDL's finger ids are arbitrary; ours are the lowest not in use.
void postFinger(Action action, const SDL_TouchFingerEvent& event, const Window& window) {
    static std::array<std::optional<SDL_FingerID>, 10> fingers;
    // A new finger looks for an empty slot, any other event for the slot that holds its id. With
    // slots 0 and 1 taken, lifting the first frees 0 for the next finger, and the second stays 1.
    const auto wanted = action == Action::Down ? std::nullopt : std::optional(event.fingerId);
    const auto slot = std::ranges::find(fingers, wanted);
    // An eleventh finger finds no slot, and as its id is never stored, its moves and its lift end
    // here too.
    if (slot == fingers.end()) return;
    *slot = action == Action::Up ? std::nullopt : std::optional(event.fingerId);
    // SDL gives touches as fractions of the window, from 0 to 1, but the mouse in window units;
    // scaling brings both to the same measure.
    const Vec2 position = window.toScreen(Vec2(event.x, event.y) * window.size());
    input().post(FingerEvent{action, position, int(slot - fingers.begin())});
}

void postJoystickButton(const SDL_JoyButtonEvent& event) {
    const int key = int(Key::Joystick0) + event.button;
    // Buttons past the eighth are dropped. The device isn't looked at, so all joysticks press the
    // same eight keys.
    if (key <= int(Key::Joystick7)) input().post(KeyEvent{Key(key), event.state == SDL_PRESSED});
}

void postStick(const SDL_JoyAxisEvent& event) {
    constexpr float kDeadZone = 0.2f;
    float value = float(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // A stick at 6000 of 32767 gives 0.18 and counts as centred; beyond the dead zone the value is
    // passed on unscaled, so it starts at 0.2.
    if (std::abs(value) < kDeadZone) value = 0;
    if (event.axis == 0) input().post(StickEvent{InputAxis::Horizontal, value});
    // SDL's vertical axis grows downwards; negated, pushing the stick up is positive.
    if (event.axis == 1) input().post(StickEvent{InputAxis::Vertical, -value});
}

/// SDL closes them when it quits. Joysticks announce themselves by events.
void openDevices() {
    // Without these hints SDL would also report a touch as a mouse, and a click as a touch, so one
    // press would be posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) SDL_SensorOpen(i);
    }
}

void translate(const SDL_Event& event, Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return postKey(event.key, window);
        case SDL_TEXTINPUT: return input().post(TextEvent{event.text.text});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return postMouseButton(event.button, window);
        case SDL_MOUSEMOTION:
            return input().post(
                FingerEvent{Action::Move, window.toScreen(Vec2(event.motion.x, event.motion.y))});
        case SDL_MOUSEWHEEL: return input().post(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN: return postFinger(Action::Down, event.tfinger, window);
        case SDL_FINGERMOTION: return postFinger(Action::Move, event.tfinger, window);
        case SDL_FINGERUP: return postFinger(Action::Up, event.tfinger, window);
        // SDL sends button and axis events only for joysticks that are open.
        case SDL_JOYDEVICEADDED: SDL_JoystickOpen(event.jdevice.which); return;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: return postJoystickButton(event.jbutton);
        case SDL_JOYAXISMOTION: return postStick(event.jaxis);
        case SDL_SENSORUPDATE: {
            const float* force = event.sensor.data;
            // At rest SDL's accelerometer reads one g upwards, away from the ground. Dividing by
            // minus g gives the pull itself in units of g: a device flat on its back reads about
            // (0, 0, 9.8) and posts (0, 0, -1).
            return input().post(
                TiltEvent{Vec3(force[0], force[1], force[2]) / -SDL_STANDARD_GRAVITY});
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().post(FocusLostEvent{});
            return;
        default: return;
    }
}

}  // namespace

bool pumpSdlEvents(Window& window) {
    // A static initialiser runs once, so the devices are opened by the first call alone, before it
    // polls.
    [[maybe_unused]] static const bool opened = (openDevices(), true);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        translate(event, window);
    }
    return true;
}

}  // namespace engine
