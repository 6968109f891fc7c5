#pragma once

#include <list>

#include "engine/world/component.h"

namespace engine {

/// The delayed calls and routines of all components, run in the order in which they were asked for.
class Scheduler {
public:
    /// An interval of 0 calls once.
    void addCall(Component& owner, std::string_view method, float delay, float interval);
    /// An empty name cancels all of the owner's calls.
    void cancelCalls(const Component& owner, std::string_view method);
    void startRoutine(Component& owner, Routine routine);

    void run();

private:
    struct Call {
        Ref<Component> owner;  // emptied when the call is spent or cancelled
        std::string method;
        double due;
        float interval;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
    };

    // Lists, because entries are added while others run.
    std::list<Call> calls_;
    std::list<RunningRoutine> routines_;
};

}  // namespace engine
