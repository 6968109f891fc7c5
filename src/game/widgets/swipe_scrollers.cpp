#include "engine/gui/screen_picture.h"
#include "engine/input/input.h"
#include "game/core/game.h"

namespace game {
namespace {

/// Aims an object to the left or right after a swipe, and eases it there.
class SwipeScroller : public Component {
public:
    float speed = 0.05f;  // share of the way to `val` per second
    float change;         // how far a swipe aims
    float val = 0;        // the x aimed at

    explicit SwipeScroller(float defaultChange) : change(defaultChange) {}

    void describe(Schema& schema) override {
        schema.field("speed", speed);
        schema.field("change", change);
        schema.field("val", val);
    }

protected:
    void notePress() {
        if (input().pointerPressed()) firstPressPos = input().pointer();
    }

    /// A swipe of no length, or more than 30 degrees off level, changes nothing.
    void aimFrom(const Object& reference) {
        const Vec2 currentSwipe = input().pointer() - firstPressPos;
        if (std::abs(currentSwipe.y) >= 0.5f * glm::length(currentSwipe)) return;
        val = reference.position().x + std::copysign(change, currentSwipe.x);
    }

    static void ease(Object& moved, float x, float rate) {
        moved.setX(blend(moved.position().x, x, frameTime() * rate));
    }

private:
    Vec2 firstPressPos{};
};

}  // namespace

/// Moves its own object, between x = -20 and 0.
class swipeDetection : public SwipeScroller {
public:
    swipeDetection() : SwipeScroller(50) {}

    void onFrame() override {
        notePress();
        if (input().pointerReleased()) aimFrom(object());
        const float x = object().position().x;
        const float bounded = std::clamp(x, -20.0f, 0.0f);
        x == bounded ? ease(object(), val, speed) : object().setX(bounded);
    }
};
ENGINE_COMPONENT(swipeDetection);

/// Moves `targ` while the pointer is held anywhere but on the picture named `ObjtoHave`.
class swipeHorizontal : public SwipeScroller {
public:
    Ref<Object> targ;
    std::string ObjtoHave;
    float maxLimit = 0;
    float minLimit = 0;

    swipeHorizontal() : SwipeScroller(20) {}

    void describe(Schema& schema) override {
        schema.field("targ", targ);
        schema.field("ObjtoHave", ObjtoHave);
        schema.field("maxLimit", maxLimit);
        schema.field("minLimit", minLimit);
        schema.method("swipingisOut", [this] { swipingisOn = false; });
        SwipeScroller::describe(schema);
    }

    void onFrame() override {
        notePress();
        if (input().pointerHeld()) {
            swipingisOn = !named<ScreenPicture>(ObjtoHave).hitTest(input().pointer());
        }
        if (input().pointerReleased()) {
            swipingisOn = false;
            aimFrom(object());
        }
        if (!swipingisOn) return;

        aimFrom(*targ);
        if (targ->position().x >= maxLimit) {
            ease(*targ, maxLimit - 0.05f, 0.5f);
        } else if (targ->position().x <= minLimit) {
            swipingisOn = false;
            targ->setX(minLimit + 0.05f);
        } else {
            ease(*targ, val, speed);
        }
    }

private:
    bool swipingisOn = false;
};
ENGINE_COMPONENT(swipeHorizontal);

}  // namespace game
