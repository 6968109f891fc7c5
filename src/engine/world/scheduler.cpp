/*
 * Runs the delayed calls that are due, then the routines. Entries hold weak owners, so the work of
 * a destroyed owner drops out by itself. Cancelling only empties the owner and leaves the erasing
 * to run, since a method may cancel while the list is being walked.
 */
#include "engine/world/scheduler.h"

#include "engine/world/world.h"

namespace engine {

void Scheduler::addCall(Component& owner, std::string_view method, float delay, float interval) {
    calls_.push_back({owner, std::string(method), gameClock().after(delay), interval});
}

void Scheduler::cancelCalls(const Component& owner, std::string_view method) {
    for (Call& call : calls_) {
        if (call.owner.get() == &owner && (method.empty() || call.method == method)) {
            call.owner = nullptr;
        }
    }
}

void Scheduler::startRoutine(Component& owner, Routine routine) {
    // Runs to the first wait at once. A routine that throws counts as done, so it is not kept.
    world().guard(owner, [&] { routine.advance(); });
    if (!routine.isDone()) routines_.push_back({owner, std::move(routine)});
}

void Scheduler::run() {
    // A call that is asked for now waits for the next tick, so one that re-arms itself ends.
    auto call = calls_.begin();
    for (size_t left = calls_.size(); left > 0; --left, ++call) {
        Component* owner = call->owner.get();
        if (!owner || !gameClock().hasReached(call->due)) continue;
        // Counted from the due time, not from now, so lateness does not add up: due at 2.0 with an
        // interval of 0.5 gives 2.5, even if called at 2.01.
        call->due += call->interval;
        if (call->interval <= 0) call->owner = nullptr;
        world().guard(*owner, [&] { owner->call(call->method); });
    }
    calls_.remove_if([](const Call& entry) { return !entry.owner; });

    for (RunningRoutine& entry : routines_) {
        if (entry.owner) world().guard(*entry.owner, [&] { entry.routine.advance(); });
    }
    routines_.remove_if([](const auto& entry) { return !entry.owner || entry.routine.isDone(); });
}

}  // namespace engine
