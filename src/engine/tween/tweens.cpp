/*
 * Takes tweens from waiting through running to over. A request adds an entry, advance adds to its
 * time, begin turns its plan into a motion, and play moves the object and decides whether another
 * run follows. Entries are just marked as over and are erased at the start of advance, because
 * callbacks may stop or request tweens during the walk.
 */
#include "engine/tween/tweens.h"

#include "engine/world/time.h"

namespace engine {
namespace {

/// Forgives rounding, so that 0.1 s is always six ticks.
bool hasPassed(double elapsed, float seconds) {
    return elapsed + 1e-5 >= seconds;
}

}  // namespace

bool Tweens::request(Object& object, Kind kind, const Tween& tween, Plan plan) {
    for (const Entry& entry : entries_) {
        const bool rival = !entry.over && entry.kind == kind && entry.object.get() == &object;
        if (rival && entry.tween == tween) return false;
    }
    Entry& entry = entries_.emplace_back(Entry{object, kind, tween, std::move(plan)});
    if (tween.delay > 0) return true;
    begin(entry);
    if (tween.time <= 0) play(entry);
    return true;
}

void Tweens::stop(const Object& object) {
    for (Entry& entry : entries_) {
        if (entry.object.get() == &object) entry.over = true;
    }
}

void Tweens::advance() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.over || !entry.object; });
    // Requests made by callbacks take their first step in the next tick.
    auto next = entries_.begin();
    for (size_t count = entries_.size(); count > 0; --count) {
        Entry& entry = *next++;
        const float step = entry.tween.ignoreTimeScale ? kTickSeconds : frameTime();
        if (entry.over || step == 0 || !entry.object->active()) continue;
        entry.elapsed += step;
        if (!entry.motion) {
            if (!hasPassed(entry.elapsed, entry.tween.delay)) continue;
            // The surplus counts towards the run: at 60 ticks a second, a delay of 0.04 s is over
            // after three ticks, or 0.05 s, and the run starts 0.01 s in.
            entry.elapsed -= entry.tween.delay;
            begin(entry);
        }
        play(entry);
    }
}

void Tweens::begin(Entry& entry) {
    for (Entry& other : entries_) {
        // Waiting entries have no motion and are spared, as is `entry` itself, which gets its
        // motion only below.
        if (other.motion && other.kind == entry.kind && other.object == entry.object) {
            other.over = true;
        }
    }
    entry.motion = entry.plan(*entry.object, entry.tween);
}

void Tweens::play(Entry& entry) {
    const Tween& tween = entry.tween;
    const bool ended = hasPassed(entry.elapsed, tween.time);
    const float share = ended ? 1 : eased(tween.ease, float(entry.elapsed / tween.time));
    entry.motion(entry.backwards ? 1 - share : share);
    if (!ended) return;

    entry.elapsed -= tween.time;
    entry.backwards = tween.loop == Loop::pingPong && !entry.backwards;
    // Set before the message is sent, so a callback that asks for the same tween again is not
    // refused as a duplicate. Without time, even a loop ends after one run.
    entry.over = tween.loop == Loop::none || tween.time <= 0;
    if (tween.onComplete.empty()) return;
    (tween.onCompleteTarget ? tween.onCompleteTarget : entry.object)->send(tween.onComplete);
}

}  // namespace engine
