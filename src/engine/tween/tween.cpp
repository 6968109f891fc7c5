/*
 * Turns requests for timed changes into plans for Tweens, which runs a plan when its delay is over
 * and then calls the resulting motion with a share of the way at each step. Start values are read
 * in the plan, so a delayed tween starts from wherever the object is by then; fadeFrom instead
 * reads them at the request. Some motions refer to the tween they were planned with, which works
 * because Tweens keeps that tween and its motion in one list entry that does not move.
 */
#include "engine/tween/tween.h"

#include "engine/tween/path.h"
#include "engine/tween/tweens.h"
#include "engine/world/tinted.h"
#include "engine/world/world.h"

namespace engine {
namespace {

using Kind = Tweens::Kind;
using Motion = Tweens::Motion;

/// The named values, and those of `others` for the axes that are not named.
Vec3 valuesOf(const Tween& tween, const Vec3& others = {}) {
    return {tween.x.value_or(others.x), tween.y.value_or(others.y), tween.z.value_or(others.z)};
}

/// `present`, with each named axis a share of the way from `start` to its target.
Vec3 between(const Vec3& start, const Tween& tween, float share, Vec3 present) {
    // An unnamed axis keeps what `present` holds. planMoveTo passes the current position, so other
    // movers may still change that axis, while planScale passes its start and so holds it still.
    if (tween.x) present.x = std::lerp(start.x, *tween.x, share);
    if (tween.y) present.y = std::lerp(start.y, *tween.y, share);
    if (tween.z) present.z = std::lerp(start.z, *tween.z, share);
    return present;
}

Motion planMoveTo(Object& object, const Tween& tween) {
    const auto get = tween.local ? &Object::localPosition : &Object::position;
    const auto set = tween.local ? &Object::setLocalPosition : &Object::setPosition;
    return [&object, &tween, get, set, start = (object.*get)()](float share) {
        (object.*set)(between(start, tween, share, (object.*get)()));
    };
}

Motion planMoveBy(Object& object, const Tween& tween) {
    // `done` is the share already applied, so each step adds just the difference and other
    // movement is kept. With x = 10, shares of 0.25 and then 0.75 move it by 2.5 and then 5. When
    // a loop starts again the share drops, and the negative difference takes the object back.
    return [&object, offset = valuesOf(tween), done = 0.0f](float share) mutable {
        object.translate(offset * (share - done));
        done = share;
    };
}

Motion planScale(Object& object, const Tween& tween) {
    if (const Scaled* scaled = object.find<Scaled>()) {
        return [&object, &tween, start = scaled->scale](float share) {
            // Looked up at each step, since the component may have gone after planning; then
            // nothing is scaled.
            if (auto* own = object.find<Scaled>()) own->scale = between(start, tween, share, start);
        };
    }
    return [&object, &tween, start = object.localScale()](float share) {
        object.setLocalScale(between(start, tween, share, start));
    };
}

Motion planRotateTo(Object& object, const Tween& tween) {
    const Vec3 start = tween.local ? object.localAngles() : object.angles();
    const Vec3 target = valuesOf(tween, start);
    Vec3 turn = target - start;
    for (int axis = 0; axis < 3; ++axis) {
        // From 350 to 10 the turn is 20 and not -340, but from 0 to 720 it keeps both full turns.
        // An unnamed axis has its start as target, so its turn is 0.
        if (std::abs(target[axis]) < 360) turn[axis] = angleBetween(start[axis], target[axis]);
    }
    const auto set = tween.local ? &Object::setLocalAngles : &Object::setAngles;
    return [&object, set, start, turn](float share) { (object.*set)(start + turn * share); };
}

Motion planRotateBy(Object& object, const Tween& tween) {
    return [&object, start = object.localRotation(), turn = valuesOf(tween)](float share) {
        object.setLocalRotation(start * fromEuler(turn * share));
    };
}

Motion planShake(Object& object, const Tween& tween) {
    return [&object, start = object.localRotation(), reach = valuesOf(tween)](float share) {
        // At share 1 the reach is 0, so the object ends in exactly the rotation it started from.
        Vec3 turn = reach * (1 - share);
        for (int axis = 0; axis < 3; ++axis) turn[axis] *= world().random().real(-1, 1);
        object.setLocalRotation(start * fromEuler(turn));
    };
}

/// Takes each Tinted from its present alpha to the tween's, or the other way when `returning`.
Motion fadeOf(const Object& object, const Tween& tween, bool returning) {
    struct Faded {
        // Tells whether the raw pointer beside it may still be used.
        Ref<Component> component;
        Tinted* tinted;
        float alpha;
    };
    std::vector<Faded> all;
    for (Component* component : object.findAllBelow<Component>()) {
        auto* tinted = dynamic_cast<Tinted*>(component);
        if (tinted) all.push_back({component, tinted, tinted->tint().a});
    }
    return [all, target = tween.alpha, returning](float share) {
        for (const auto& [component, tinted, own] : all) {
            if (!component) continue;
            // With an own alpha of 0.8, a target of 0 and a share of 0.25 this gives 0.6, or 0.2
            // when returning. With no target named, the alpha stays at its own.
            const float alpha = std::lerp(own, target.value_or(own), returning ? 1 - share : share);
            tinted->setTint(tinted->tint().withAlpha(alpha));
        }
    };
}

}  // namespace

void read(const Node& node, Loop& loop) {
    readChoice(node, loop,
               {{"none", Loop::none}, {"loop", Loop::loop}, {"pingPong", Loop::pingPong}});
}

void read(const Node& node, Axis& axis) {
    readChoice(node, axis, {{"x", Axis::x}, {"y", Axis::y}, {"z", Axis::z}});
}

Tween Tween::along(Axis axis, float value) const {
    Tween tween = *this;
    (axis == Axis::x ? tween.x : axis == Axis::y ? tween.y : tween.z) = value;
    return tween;
}

Tween Tween::to(const Vec3& values) const {
    return along(Axis::x, values.x).along(Axis::y, values.y).along(Axis::z, values.z);
}

void moveTo(Object& object, const Tween& tween) {
    tweens().request(object, Kind::MoveTo, tween, planMoveTo);
}

void moveBy(Object& object, const Tween& tween) {
    tweens().request(object, Kind::MoveBy, tween, planMoveBy);
}

void moveAlong(Object& object, const Path& path, const Tween& tween) {
    // The nodes are copied, since the path may be gone by the time a delay ends.
    const auto plan = [nodes = path.nodes](Object& mover, const Tween&) -> Motion {
        return [&mover, nodes](float share) { mover.setPosition(pointOnCurve(nodes, share)); };
    };
    if (!path.nodes.empty()) tweens().request(object, Kind::Path, tween, plan);
}

void scaleTo(Object& object, const Tween& tween) {
    tweens().request(object, Kind::Scale, tween, planScale);
}

void rotateTo(Object& object, const Tween& tween) {
    tweens().request(object, Kind::RotateTo, tween, planRotateTo);
}

void rotateBy(Object& object, const Tween& tween) {
    tweens().request(object, Kind::RotateBy, tween, planRotateBy);
}

void shakeRotation(Object& object, const Tween& tween) {
    Tween steady = tween;
    steady.ease = Ease::linear;
    tweens().request(object, Kind::Shake, steady, planShake);
}

void fadeTo(Object& object, const Tween& tween) {
    tweens().request(object, Kind::FadeTo, tween,
                     [](Object& faded, const Tween& fade) { return fadeOf(faded, fade, false); });
}

void fadeFrom(Object& object, const Tween& tween) {
    // The alphas must be read before the jump below; a plan made after the delay would take the
    // jumped ones for the object's own.
    const Motion fade = fadeOf(object, tween, true);
    const auto plan = [fade](Object&, const Tween&) { return fade; };
    // With neither, the request has already played to its end, and fade(0) would undo that by
    // setting the tween's alpha.
    const bool takesTime = tween.time > 0 || tween.delay > 0;
    if (tweens().request(object, Kind::FadeFrom, tween, plan) && takesTime) fade(0);
}

void stopTweens(const Object& object) {
    tweens().stop(object);
}

}  // namespace engine
