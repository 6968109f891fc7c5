#pragma once

#include <optional>

#include "engine/tween/ease.h"
#include "engine/world/object.h"

// Timed changes of an object:  moveTo(page, {.y = 0.3f, .time = 0.6f, .delay = 0.2f});
//
// When its delay is over, a tween stops the running one of its kind on that object. A request equal
// to one that runs or waits is dropped, so asking every frame piles nothing up. With no time and no
// delay it acts at once. Tweens stand still while their object is inactive, and end with it.
namespace engine {

class Path;

enum class Loop { none, loop, pingPong };
enum class Axis { x, y, z };
void read(const Node& node, Loop& loop);
void read(const Node& node, Axis& axis);

struct Tween {
    // What is not named is left alone.
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> z{};
    std::optional<float> alpha{};
    float time = 1;   // seconds
    float delay = 0;  // seconds
    Ease ease = kDefaultEase;
    Loop loop = Loop::none;
    bool local = false;  // moveTo and rotateTo: in the parent's space, not the world's
    bool ignoreTimeScale = false;
    std::string onComplete{};        // sent by name at the end of each run
    Ref<Object> onCompleteTarget{};  // by default the tweened object

    /// The same request for an axis chosen at run time: Tween{.time = 2}.along(axis, 80).
    Tween along(Axis axis, float value) const;
    /// The same request for all three axes.
    Tween to(const Vec3& values) const;
    bool operator==(const Tween&) const = default;
};

void moveTo(Object& object, const Tween& tween);
/// Along the object's own axes, on top of whatever else moves it.
void moveBy(Object& object, const Tween& tween);
void moveAlong(Object& object, const Path& path, const Tween& tween);
/// Changes the object's local scale, or that of its Scaled component if it has one.
void scaleTo(Object& object, const Tween& tween);
/// Each angle goes the shorter way round, unless its target is a full turn or more.
void rotateTo(Object& object, const Tween& tween);
/// Degrees about the object's own axes.
void rotateBy(Object& object, const Tween& tween);
/// Random turns of up to the given degrees either way, dying away.
void shakeRotation(Object& object, const Tween& tween);
/// Fades act on the Tinted components of the object and of the active objects below it.
void fadeTo(Object& object, const Tween& tween);
/// Jumps to the alpha at once, delay or not, and fades back.
void fadeFrom(Object& object, const Tween& tween);

/// Running and waiting ones; their callbacks are not sent.
void stopTweens(const Object& object);

/// A component that scale tweens act on in place of its object.
class Scaled {
public:
    Vec3 scale{};

protected:
    ~Scaled() = default;
};

}  // namespace engine
