/*
 * Turns pointer and finger movement into smoothValue, the position to show, and currentValue, the
 * page aimed at. Each physics step maps the input to local pixels and, while a drag lasts, moves
 * smoothValue directly; a release chooses the page, and steps without a drag let a spring carry
 * smoothValue there. Setup turns the pixel distances into factors, so it has to run after they are
 * set and again when they change.
 */
#include "game/widgets/swipe_control.h"

#include <numeric>

#include <glm/matrix.hpp>

#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace game {
namespace {

constexpr float kOverdrag = 0.12f;        // pages that a drag may pull past either end
constexpr float smoothDragOffset = 0.2f;  // a release that aims no farther keeps the page
constexpr float kTapRadius = 5;           // local pixels
constexpr float kSmoothTime = 0.3f;       // seconds

/// One step of a critically damped spring that never overshoots.
float smoothDamp(float value, float target, float& velocity, float maxSpeed, float step) {
    const float w = 2 / kSmoothTime;
    const float k = w * step;
    // Stands in for e to the power -k. A step of 0.02 seconds gives k = 0.133 and a decay of
    // 0.875.
    const float decay = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
    // Limiting the gap limits the speed: at 20 pages per second, anything beyond 6 pages pulls no
    // harder than 6 would.
    const float gap = std::clamp(value - target, -maxSpeed * kSmoothTime, maxSpeed * kSmoothTime);
    const float push = (velocity + w * gap) * step;
    velocity = (velocity - w * push) * decay;
    const float next = (value - gap) + (gap + push) * decay;
    // True while the step has not reached the far side of the target. From 2 towards 3, a result
    // of 2.4 is kept, while 3.01 becomes exactly 3 and the spring stops.
    if ((target > value) != (next > target)) return next;
    velocity = 0;
    return target;
}

}  // namespace

ENGINE_COMPONENT(SwipeControlXY);

void SwipeControlXY::describe(Schema& schema) {
    schema.field("controlEnabled", controlEnabled);
    schema.field("skipAutoSetup", skipAutoSetup);
    schema.field("allowInput", allowInput);
    schema.field("clickEdgeToSwitch", clickEdgeToSwitch);
    schema.field("pxDistBetweenValues", pxDistBetweenValues);
    schema.field("startValue", startValue);
    schema.field("currentValue", currentValue);
    schema.field("maxValue", maxValue);
    schema.field("maxSpeed", maxSpeed);
    schema.field("activeArea", activeArea);
    schema.field("leftEdgeRectForClickSwitch", leftEdgeRectForClickSwitch);
    schema.field("rightEdgeRectForClickSwitch", rightEdgeRectForClickSwitch);
    schema.field("debug", debug);
    schema.method("Setup", [this] { Setup(); });
}

void SwipeControlXY::Setup() {
    for (int axis = 0; axis < 2; ++axis) {
        partFactor[axis] = pxDistBetweenValues[axis] == 0 ? 0 : 1 / pxDistBetweenValues[axis];
        // Taken from currentValue before that is overwritten below, so a control with currentValue
        // 3 and startValue 0 first shows page 3 and then glides to 0.
        smoothValue[axis] = std::nearbyint(currentValue[axis]);
    }
    currentValue = startValue;
    // Edge areas that are already set stay as they are, also when the active area changes later.
    if (leftEdgeRectForClickSwitch == Rect()) CalculateEdgeRectsFromActiveArea();
    // locate inverts the matrix, which an all-zero one does not allow.
    if (matrix == Mat4(0)) matrix = Mat4(1);
}

void SwipeControlXY::CalculateEdgeRectsFromActiveArea(const Rect& myRect) {
    const float half = myRect.width / 2;
    SetEdgeRects({myRect.x, myRect.y, half, myRect.height},
                 {myRect.x + half, myRect.y, half, myRect.height});
}

void SwipeControlXY::SetEdgeRects(const Rect& leftRect, const Rect& rightRect) {
    leftEdgeRectForClickSwitch = leftRect;
    rightEdgeRectForClickSwitch = rightRect;
}

Vec2 SwipeControlXY::GetAvgValue(const History& arr) {
    return std::accumulate(arr.begin(), arr.end(), Vec2()) / float(arr.size());
}

void SwipeControlXY::onStart() {
    if (clickEdgeToSwitch && !allowInput) {
        logWarning(
            "You have enabled clickEdgeToSwitch, but it will not work because allowInput is "
            "disabled!");
    }
    if (pxDistBetweenValues == Vec2()) {
        logWarning("pxDistBetweenValues is zero - you won't be able to swipe with this setting...");
    }
    // Distances set during this delay still count.
    if (!skipAutoSetup) callLater("Setup", 0.2f);
}

void SwipeControlXY::onPhysicsStep() {
    if (!controlEnabled) return;
    touched = false;
    if (allowInput) {
        followPointer();
        for (const Touch& touch : input().touches()) followTouch(touch);
    }
    if (!touched) glide();
    // Also renewed in steps with a drag, so the first glide after a release covers one step and
    // not the whole drag.
    unscaledStamp = unscaledTime();
}

void SwipeControlXY::followPointer() {
    const bool began = input().pointerPressed();
    // The release has to pass as well, since the page is chosen in that step, when the pointer is
    // no longer held.
    if (!input().pointerHeld() && !input().pointerReleased()) return;
    locate(input().pointer());
    canClickable = false;
    if (began && activeArea.contains(tPos)) {
        mouseStartArea = true;
        mStartPos = tPos;
    }
    if (!mouseStartArea) return;

    drag(began);
    if (input().pointerReleased()) {
        // Asks for a release at exactly the pressed point, which is stricter than the page turn
        // below, where a movement of under 5 local pixels still counts as a tap.
        canClickable = tPos == mStartPos;
        glm::distance(tPos, mStartPos) < kTapRadius ? turnPageAtEdge() : aimAhead();
        mouseStartArea = false;
    }
    // Comes after aimAhead, which compares the new value with earlier ones only. Pushed first, the
    // value would be part of its own average and the movement would come out smaller.
    pushHistory();
}

void SwipeControlXY::followTouch(const Touch& touch) {
    // Finger 0 is the pointer. Followed twice, its release would take back a tap's page turn.
    if (touch.fingerId <= 0 || touch.fingerId >= int(fingerStartArea.size())) return;
    bool& inArea = fingerStartArea[size_t(touch.fingerId)];
    const bool began = touch.phase == TouchPhase::Began;
    locate(touch.position);
    if (began && activeArea.contains(tPos)) inArea = true;
    if (!inArea) return;

    drag(began);
    if (touch.phase == TouchPhase::Ended) aimAhead();
    pushHistory();
    // Cleared when the finger lifts, so that a later touch with the same id has to begin inside
    // the area again.
    inArea = touch.held();
}

void SwipeControlXY::locate(const Vec2& screenPoint) {
    pos = flipY(screenPoint);
    tPos = transformPoint(glm::inverse(matrix), {pos, 0});
}

void SwipeControlXY::drag(bool began) {
    touched = true;
    if (began) {
        // Keeps value and finger together. At 200 pixels a page, a press at x = 100 on page 2
        // stores 2.5; moving to x = 40 then gives 2.5 - 0.2 = 2.3, so a drag to the left goes
        // forward.
        smoothStartPos = smoothValue + partFactor * tPos;
        // Without this the first averages would still hold values from the previous drag.
        FillArrayWithValue(history_, smoothValue);
    }
    smoothValue =
        glm::clamp(smoothStartPos - partFactor * tPos, Vec2(-kOverdrag), maxValue + kOverdrag);
}

void SwipeControlXY::pushHistory() {
    std::shift_right(history_.begin(), history_.end(), 1);
    history_.front() = smoothValue;
}

void SwipeControlXY::turnPageAtEdge() {
    if (!clickEdgeToSwitch) return;
    if (leftEdgeRectForClickSwitch.contains(tPos)) {
        currentValue.x = std::max(currentValue.x - 1, 0.0f);
    } else if (rightEdgeRectForClickSwitch.contains(tPos)) {
        currentValue.x = std::min(currentValue.x + 1, maxValue.x);
    }
}

/// Aims at the page that the last movement would reach if it were made once more.
void SwipeControlXY::aimAhead() {
    // For a steady drag from 0 by 0.1 a step, the value 0.5 meets an average of 0.2. The movement
    // is 0.3 and the aim 0.8, which rounds to page 1.
    const Vec2 movement = smoothValue - GetAvgValue(history_);
    const Vec2 ahead = smoothValue + movement;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(currentValue[axis] - ahead[axis]) <= smoothDragOffset) continue;
        currentValue[axis] = glm::clamp(std::nearbyint(ahead[axis]), 0.0f, maxValue[axis]);
        // Lets the spring start out in the direction of the drag.
        velocity_[axis] = movement[axis];
    }
}

void SwipeControlXY::glide() {
    for (int axis = 0; axis < 2; ++axis) {
        smoothValue[axis] = smoothDamp(smoothValue[axis], currentValue[axis], velocity_[axis],
                                       maxSpeed[axis], unscaledTime() - unscaledStamp);
    }
}

void SwipeControlXY::onInterface() {
    if (!debug) return;
    const GuiScope scope;
    if (!input().touches().empty()) {
        const Vec2 finger = flipY(input().touches().front().position);
        // Placed in interface pixels, so it is drawn before the matrix is set; the box below is in
        // local pixels and needs it.
        gui().label({finger.x + 15, finger.y - 60, 200, 100},
                    fmt::format("pos : ({}, {})\ntPos: ({}, {})", pos.x, pos.y, tPos.x, tPos.y));
    }
    gui().matrix = matrix;
    gui().box(activeArea, "");
}

}  // namespace game
