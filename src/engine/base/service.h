#pragma once

#include <cassert>

namespace engine {

/// Base of the engine's subsystems. There is one of each at a time, owned by the Engine or by a
/// test, and components reach it through a free function such as world() or store().
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        assert(current_ && "this subsystem has not been made");
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        assert(!current_ && "this subsystem has been made twice");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
