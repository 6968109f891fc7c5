#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// What a routine can co_await. It is asked once a tick, starting with the next one.
struct Wait {
    std::function<bool()> isOver;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().isWaitOver = isOver;
    }
    void await_resume() const {}
};

/// Game time, so a pause holds it.
Wait seconds(float duration);
Wait nextFrame();
Wait until(std::function<bool()> condition);

/// Work that spans ticks, written as a coroutine and handed to Component::startRoutine:
///
///     Routine Lamp::blink(float time) { on(); co_await seconds(time); off(); }
///
/// Take arguments by value: the caller is long gone when the routine wakes.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> isWaitOver;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool isDone() const { return handle_.done(); }
    /// Runs to the next wait, if the present one is over.
    void advance() {
        const auto& isWaitOver = handle_.promise().isWaitOver;
        if (!isWaitOver || isWaitOver()) handle_.resume();
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
