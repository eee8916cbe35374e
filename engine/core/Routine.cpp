/*
 * Connects co_await to the runner: each await_suspend writes a RoutineWait into the promise of the
 * suspending routine, and the runner reads it on later passes to decide when to resume.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace engine {

// Logs and swallows the exception, so the routine counts as ended and one awaiting it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

void Routine::await_suspend(Handle outer) {
    RoutineRunner* runner = outer.promise().runner;
    ObjectHandle owner = outer.promise().owner;
    // Start runs the child up to its first wait. If it ends there the id is 0, which is never
    // running, so the outer routine is ready at its next check.
    const RoutineId child = runner->Start(owner, std::move(*this));
    outer.promise().awaiting = child;
    outer.promise().wait = RoutineWait{RoutineWait::Kind::until, 0, 0,
                                       [runner, child] { return !runner->IsRunning(child); }};
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::scaledTime, Time::time() + seconds, 0, {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait =
        RoutineWait{RoutineWait::Kind::realTime, Time::realtimeSinceStartup() + seconds, 0, {}};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::nextFrame, 0, Time::frameCount(), {}};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::until, 0, 0, predicate};
}

}  // namespace engine
