#pragma once

#include <functional>
#include <list>

#include "engine/base/service.h"
#include "engine/tween/tween.h"

namespace engine {

/// Keeps the time of all tweens. Requests are made through the functions of tween.h.
class Tweens : public Service<Tweens> {
public:
    enum class Kind { MoveTo, MoveBy, Path, Scale, RotateTo, RotateBy, Shake, FadeTo, FadeFrom };
    /// Puts the object at a share of the way, which some eases take beyond [0, 1].
    using Motion = std::function<void(float)>;
    /// Runs when the delay is over, and notes where the object starts from.
    using Plan = std::function<Motion(Object&, const Tween&)>;

    /// False when it was dropped for an equal request.
    bool request(Object& object, Kind kind, const Tween& tween, Plan plan);
    void stop(const Object& object);
    void advance();

private:
    struct Entry {
        Ref<Object> object;
        Kind kind;
        Tween tween;
        Plan plan;
        Motion motion{};     // empty while it waits
        double elapsed = 0;  // of the delay, then of the present run
        bool backwards = false;
        bool over = false;
    };

    void begin(Entry& entry);
    static void play(Entry& entry);

    std::list<Entry> entries_;  // callbacks add to it while it is walked
};

inline Tweens& tweens() {
    return Tweens::current();
}

}  // namespace engine
