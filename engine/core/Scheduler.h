#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Timed calls by name, owned by a component, on scaled time (or unscaled, for calls that must
/// go on during a pause).
class Scheduler {
public:
    Scheduler() = default;
    explicit Scheduler(bool unscaled) : unscaled_(unscaled) {}

    /// Calls fn at `delay` seconds from now, then every `interval` seconds if interval >= 0.
    void Add(ObjectHandle owner, std::string name, float delay, float interval,
             std::function<void()> fn);
    void Cancel(ObjectHandle owner, std::string_view name);
    /// Cancels every call of an owner; costs nothing for an owner without calls.
    void CancelAll(ObjectHandle owner);
    bool IsPending(ObjectHandle owner, std::string_view name) const;
    bool HasAny(ObjectHandle owner) const;
    /// Calls held, cancelled ones included until the next pass drops them.
    std::size_t count() const { return entries_.size(); }

    /// Runs every call that is due at `now` on this scheduler's clock; calls added while running
    /// wait for the next pass.
    void Run(double now);

private:
    struct Entry {
        ObjectHandle owner;
        std::string name;
        double due;
        float interval;  // < 0: once
        std::function<void()> fn;
        std::uint64_t sequence;
        bool cancelled = false;
    };

    /// Marks the call cancelled and forgets it for its owner.
    void Drop(Entry& entry);

    std::vector<Entry> entries_;
    std::unordered_map<std::uint64_t, int> pendingByOwner_;  // calls not cancelled, per owner
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
    bool unscaled_ = false;
};

}  // namespace engine
