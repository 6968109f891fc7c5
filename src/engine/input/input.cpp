#include "engine/input/input.h"

#include "engine/base/assets.h"
#include "engine/base/read.h"

namespace engine {
namespace {

bool beganOrEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Began || !touch.held();
}

void moveTouch(Touch& touch, const Vec2& position) {
    // A touch that has not moved keeps its phase.
    if (position == touch.position) return;
    touch.delta += position - touch.position;
    touch.position = position;
    touch.phase = TouchPhase::Moved;
}

}  // namespace

bool Input::pointerPressed() const {
    return pointerTouch() && pointerTouch()->phase == TouchPhase::Began;
}

bool Input::pointerHeld() const {
    return pointerTouch() && pointerTouch()->held();
}

bool Input::pointerReleased() const {
    return pointerTouch() && !pointerTouch()->held();
}

bool Input::buttonHeld(std::string_view name) const {
    const Node* buttons = assets().data("config", "buttons");
    const Node* key = buttons ? buttons->find(name) : nullptr;
    return key && keyHeld(readAs<Key>(*key));
}

float Input::axis(InputAxis axis) const {
    // Opposite keys held together cancel out to 0, and then the stick decides.
    const int keys = axis == InputAxis::Horizontal ? keyHeld(Key::Right) - keyHeld(Key::Left)
                                                   : keyHeld(Key::Up) - keyHeld(Key::Down);
    return keys != 0 ? float(keys) : stick_[size_t(axis)];
}

void Input::beginTick() {
    // Must come before the phases are reset, or an ended touch would turn Stationary and live on.
    std::erase_if(touches_, [](const Touch& touch) { return !touch.held(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    changedKeys_.reset();
    typed_.clear();
    wheel_ = 0;

    const auto taken = [this](const auto& event) { return take(event); };
    while (!queue_.empty() && std::visit(taken, queue_.front())) queue_.pop_front();
    // After the events, because a source may look at the keys, as KeyTouch does.
    followStandIns();
}

void Input::addTouchSource(const TouchSource& source) {
    standIns_.push_back({&source, nextStandInId_++});
}

void Input::removeTouchSource(const TouchSource& source) {
    for (StandIn& standIn : standIns_) {
        // Only marked here: the entry has to last until followStandIns() has ended its touch, and
        // is erased there.
        if (standIn.source == &source) standIn.source = nullptr;
    }
}

bool Input::take(const FingerEvent& event) {
    using Action = FingerEvent::Action;
    if (Touch* touch = findTouch(event.finger)) {
        // When a press and its release are posted together, the release waits here and ends the
        // touch in the next tick. A new press waits likewise while the old touch is in its last
        // tick.
        if (beganOrEnded(*touch)) return false;
        moveTouch(*touch, event.position);
        // Set after the move, so that the release keeps its phase and still has its delta.
        if (event.action == Action::Up) touch->phase = TouchPhase::Ended;
    } else if (event.action == Action::Down && (multiTouch_ || event.finger == 0)) {
        beginTouch(event.finger, event.position);
    }
    // Reached only by an event that is taken, so the pointer does not run ahead of its touch. It
    // follows moves without a press too.
    if (event.finger == 0) pointer_ = event.position;
    return true;
}

bool Input::take(const KeyEvent& event) {
    const auto index = size_t(event.key);
    // A repeated press of a held key changes nothing and need not wait.
    if (heldKeys_[index] == event.down) return true;
    if (changedKeys_[index]) return false;
    heldKeys_[index] = event.down;
    changedKeys_[index] = true;
    return true;
}

bool Input::take(const TextEvent& event) {
    typed_ += event.text;
    return true;
}

bool Input::take(const WheelEvent& event) {
    wheel_ += event.notches;
    return true;
}

bool Input::take(const StickEvent& event) {
    stick_[size_t(event.axis)] = event.value;
    return true;
}

bool Input::take(const TiltEvent& event) {
    acceleration_ = event.acceleration;
    return true;
}

bool Input::take(const FocusLostEvent& /*event*/) {
    // Waits for a tick without changes, so that a press just made is still seen before it is let
    // go.
    if (changedKeys_.any() || std::ranges::any_of(touches_, beganOrEnded)) return false;
    // With the held keys then cleared, each of them reads as released in this tick.
    changedKeys_ = heldKeys_;
    heldKeys_.reset();
    stick_ = {};
    for (Touch& touch : touches_) touch.phase = TouchPhase::Cancelled;
    return true;
}

void Input::followStandIns() {
    for (const StandIn& standIn : standIns_) {
        const auto point = standIn.source ? standIn.source->touchPoint() : std::nullopt;
        Touch* touch = findTouch(standIn.fingerId);
        if (point && touch) moveTouch(*touch, *point);
        if (point && !touch) beginTouch(standIn.fingerId, *point);
        if (!point && touch) touch->phase = TouchPhase::Ended;
    }
    std::erase_if(standIns_, [](const StandIn& standIn) { return !standIn.source; });
}

void Input::beginTouch(int fingerId, const Vec2& position) {
    const auto place = std::ranges::lower_bound(touches_, fingerId, {}, &Touch::fingerId);
    touches_.insert(place, {.fingerId = fingerId, .position = position});
}

Touch* Input::findTouch(int fingerId) {
    const auto found = std::ranges::find(touches_, fingerId, &Touch::fingerId);
    return found == touches_.end() ? nullptr : &*found;
}

const Touch* Input::pointerTouch() const {
    return !touches_.empty() && touches_[0].fingerId == 0 ? touches_.data() : nullptr;
}

}  // namespace engine
