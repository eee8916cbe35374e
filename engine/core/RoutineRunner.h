#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

/// Owns the running routines of a scene and resumes them once per frame.
class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Takes the routine and runs it at once until its first wait; 0 if it ended already.
    RoutineId Start(ObjectHandle owner, Routine routine);
    /// Stops the routine and the chain of routines it awaits.
    void Stop(RoutineId id);
    /// Stops every routine of an owner; costs nothing for an owner without routines.
    void StopAllOf(ObjectHandle owner);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    std::size_t count() const { return entries_.size(); }

    /// Resumes every routine whose wait is over; routines started during the pass wait a frame.
    void Resume();

private:
    struct Entry {
        RoutineId id;
        ObjectHandle owner;
        Routine::Handle handle;
        bool running = false;  // inside resume now: destroyed only after it suspends
        bool stopped = false;
    };
    static bool IsReady(const RoutineWait& wait);
    void Step(Entry& entry);
    void Finish(Entry& entry);
    /// Destroys the coroutine frame and forgets it for its owner.
    void Release(Entry& entry);
    void RemoveFinished();
    Entry* FindEntry(RoutineId id) const;

    std::vector<std::unique_ptr<Entry>> entries_;  // stable addresses while routines start others
    std::unordered_map<std::uint64_t, int> liveByOwner_;  // routines with a frame, per owner
    RoutineId nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace engine
