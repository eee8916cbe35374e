#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

using RoutineId = std::uint64_t;
class RoutineRunner;

/// What a suspended routine waits for; the runner checks it once per frame after Update.
struct RoutineWait {
    enum class Kind { none, scaledTime, realTime, nextFrame, until };
    Kind kind = Kind::none;
    double until = 0;             // seconds on the clock the kind names
    std::int64_t frame = 0;       // frame the wait began in
    std::function<bool()> ready;  // for `until`
};

/// A waiting sequence: a coroutine member function started with Component::StartCoroutine.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineRunner* runner = nullptr;
        ObjectHandle owner;
        RoutineId awaiting = 0;  // the routine this one waits for; stopping this stops it too

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Gives up ownership of the coroutine frame (the runner takes it).
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Awaiting a routine inside another starts it and resumes the outer one when it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle outer);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Waits for seconds of scaled time (stands still while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits for seconds of real time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the predicate holds; checked once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
