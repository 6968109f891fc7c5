/*
 * Moves a component through its life and reaches its methods by name. updateState compares the
 * state the component should be in with the one it is in, and runs the hooks that are due. Calls
 * by name go through describe(), and timed work is handed to the world's scheduler.
 */
#include "engine/world/component.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/world/world.h"

namespace engine {

void throwEmptyRef() {
    throw Fault("a reference is empty, or its target is gone");
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateState();
}

void Component::destroy() {
    world().doom(*this);
}

void Component::callLater(std::string_view method, float delay) {
    callRepeatedly(method, delay, 0);
}

void Component::callRepeatedly(std::string_view method, float delay, float interval) {
    // This only searches describe() for the name, so a wrong one fails here and not later, when
    // the call is due.
    Schema search(method, nullptr);
    describe(search);
    if (!search.foundMethod()) throw Fault(fmt::format("no method '{}' to call", method));
    world().scheduler().addCall(*this, method, delay, interval);
}

void Component::cancelCalls(std::string_view method) {
    world().scheduler().cancelCalls(*this, method);
}

void Component::startRoutine(Routine routine) {
    world().scheduler().startRoutine(*this, std::move(routine));
}

bool Component::call(std::string_view method, const std::any& argument) {
    Schema caller(method, &argument);
    describe(caller);
    return caller.foundMethod();
}

void Component::updateState() {
    if (loading_) return;
    if (!created_ && !dying_ && object_->active()) {
        // Set before the hook runs, as running_ is below, so a hook that calls setEnabled() and so
        // comes back here does not set itself off again.
        created_ = true;
        world().guard(*this, [this] { onCreate(); });
    }
    const bool shouldRun = created_ && enabled_ && !dying_ && object_->active();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    ++world().hierarchyVersion_;
    if (running_ && !started_) world().awaitStart(*this);
    world().guard(*this, [this] { running_ ? onEnable() : onDisable(); });
}

}  // namespace engine
