#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <optional>

#include "engine/base/service.h"
#include "engine/input/events.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};  // pixels from the bottom left
    Vec2 delta{};     // since the last tick

    /// False in a touch's last tick.
    bool held() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// Stands in for a finger. Its touch is never the pointer.
class TouchSource {
public:
    /// Where it is pressing now, if anywhere.
    virtual std::optional<Vec2> touchPoint() const = 0;

protected:
    ~TouchSource() = default;
};

/// What the player is doing. It changes only between ticks; "pressed" and "released" hold for one.
class Input : public Service<Input> {
public:
    /// Pixels from the bottom left. The pointer is the mouse or the first finger, and also touch 0.
    Vec2 pointer() const { return pointer_; }
    bool pointerPressed() const;
    bool pointerHeld() const;
    bool pointerReleased() const;
    float wheel() const { return wheel_; }

    /// Fingers in the order of their ids, then stand-ins.
    const std::vector<Touch>& touches() const { return touches_; }
    /// While off, only finger 0 can begin a touch. Stand-ins always can.
    void setMultiTouch(bool on) { multiTouch_ = on; }

    bool keyPressed(Key key) const { return keyHeld(key) && changedKeys_[size_t(key)]; }
    bool keyHeld(Key key) const { return heldKeys_[size_t(key)]; }
    bool keyReleased(Key key) const { return !keyHeld(key) && changedKeys_[size_t(key)]; }
    /// A button of config/buttons.yaml; an unknown name is never held.
    bool buttonHeld(std::string_view name) const;
    /// -1 to 1, from the arrow keys or else the joystick.
    float axis(InputAxis axis) const;
    /// In g, along the screen's axes; zero with no accelerometer.
    Vec3 acceleration() const { return acceleration_; }
    /// This tick's typing; see TextEvent.
    const std::string& typed() const { return typed_; }

    void post(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Takes in the posted events. One that would hide a press or release of this tick waits for
    /// the next, with all behind it, so even the shortest tap is seen whole and where it landed.
    void beginTick();

    void addTouchSource(const TouchSource& source);
    void removeTouchSource(const TouchSource& source);

private:
    struct StandIn {
        const TouchSource* source;  // null once removed
        int fingerId;
    };
    static constexpr int kFirstStandInId = 100;

    // Each gives false when the event must wait.
    bool take(const FingerEvent& event);
    bool take(const KeyEvent& event);
    bool take(const TextEvent& event);
    bool take(const WheelEvent& event);
    bool take(const StickEvent& event);
    bool take(const TiltEvent& event);
    bool take(const FocusLostEvent& event);

    void followStandIns();
    void beginTouch(int fingerId, const Vec2& position);
    Touch* findTouch(int fingerId);
    const Touch* pointerTouch() const;

    std::deque<InputEvent> queue_;
    Vec2 pointer_{};
    std::vector<Touch> touches_;
    std::vector<StandIn> standIns_;
    int nextStandInId_ = kFirstStandInId;
    bool multiTouch_ = true;
    std::bitset<kKeyCount> heldKeys_;
    std::bitset<kKeyCount> changedKeys_;
    std::string typed_;
    float wheel_ = 0;
    std::array<float, 2> stick_{};
    Vec3 acceleration_{};
};

inline Input& input() {
    return Input::current();
}

}  // namespace engine
