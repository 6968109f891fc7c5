/*
 * Moves, turns or swings the components' own objects, mostly by tweens. DelayedTween's routine
 * waits, then hands a Tween without a target to the subclass's `request`, which adds the axis and
 * the value. RopeJarAnimScript goes without that class: each of its legs names the method that
 * starts the next, so the motion runs on without a loop type.
 */
#include "game/widgets/tweened_movers.h"

namespace game {

void DelayedTween::describe(Schema& schema) {
    schema.field("time", time);
    schema.field("delay", delay);
    schema.field("effectType", effectType);
    schema.field("loopType", loopType);
}

Routine DelayedTween::Call() {
    // The other fields are read only after the wait, so a change made during it still counts.
    co_await seconds(delay);
    request({.time = time, .ease = effectType, .loop = loopType});
}

class MovingObjects : public DelayedTween {
public:
    bool xDir = false;  // otherwise along y
    bool UI = false;    // `distance` is the target itself, not the way to it
    float distance = 0;

    void describe(Schema& schema) override {
        schema.field("xDir", xDir);
        schema.field("UI", UI);
        schema.field("distance", distance);
        DelayedTween::describe(schema);
    }

private:
    void request(const Tween& timing) override {
        // Read when the request is made, so the way counts from where the object is by then: from
        // 3, a `distance` of 5 leads to 8, or with `UI` to 5.
        const float _val = xDir ? object().position().x : object().position().y;
        moveTo(object(), timing.along(xDir ? Axis::x : Axis::y, UI ? distance : _val + distance));
    }
};
ENGINE_COMPONENT(MovingObjects);

void RotatingObjects::describe(Schema& schema) {
    schema.field("xDir", xDir);
    schema.field("yDir", yDir);
    schema.field("zDir", zDir);
    schema.field("_val", _val);
    schema.field("rotateAround", rotateAround);
    DelayedTween::describe(schema);
}

void RotatingObjects::onFrame() {
    if (!rotateAround || !(xDir || yDir)) return;
    object().rotate((yDir ? kForward : kRight) * (50 * frameTime()));
}

void RotatingObjects::request(const Tween& timing) {
    // The spin of onFrame and a tween would both write the rotation, so `rotateAround` rules the
    // tween out.
    if (rotateAround || !(xDir || yDir || zDir)) return;
    rotateTo(object(), timing.along(xDir ? Axis::x : yDir ? Axis::y : Axis::z, _val));
}
ENGINE_COMPONENT(RotatingObjects);

class RopeJarAnimScript : public Component {
public:
    float time = 1;  // seconds per half swing
    Axis axis = Axis::z;
    bool ismoveto = false;
    Axis moveaxis = Axis::x;
    float movefrom = 0;  // in the world, as is `moveto`
    float moveto = 0;
    float movetime = 0;  // seconds per leg

    void describe(Schema& schema) override {
        schema.field("time", time);
        schema.field("axis", axis);
        schema.field("ismoveto", ismoveto);
        schema.field("moveaxis", moveaxis);
        schema.field("movefrom", movefrom);
        schema.field("moveto", moveto);
        schema.field("movetime", movetime);
        // The `next` strings have to match these names, as they are all that links one leg to the
        // following one.
        schema.method("onComp1", [this] { swing(kSwing, "onComp2"); });
        schema.method("onComp2", [this] { swing(-kSwing, "onComp1"); });
        schema.method("onComp3", [this] { shuttle(movefrom, "onComp4"); });
        schema.method("onComp4", [this] { shuttle(moveto, "onComp3"); });
    }
    // A swing first goes to -80 from where the object hangs, then onComp1 and onComp2 take it to
    // 80 and back in turn.
    void onStart() override { ismoveto ? shuttle(movefrom, "onComp3") : swing(-kSwing, "onComp1"); }

private:
    static constexpr float kSwing = 80;

    static Tween leg(float duration, const char* next) {
        return {.time = duration, .ease = Ease::easeInOutQuad, .onComplete = next};
    }
    void swing(float angle, const char* next) {
        rotateTo(object(), leg(time, next).along(axis, angle));
    }
    void shuttle(float coordinate, const char* next) {
        moveTo(object(), leg(movetime, next).along(moveaxis, coordinate));
    }
};
ENGINE_COMPONENT(RopeJarAnimScript);

}  // namespace game
