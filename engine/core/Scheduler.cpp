#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void Scheduler::Add(ObjectHandle owner, std::string name, float delay, float interval,
                    std::function<void()> fn) {
    entries_.push_back(Entry{owner, std::move(name), Time::time() + std::max(delay, 0.0f), interval,
                             std::move(fn), nextSequence_++});
}

void Scheduler::Cancel(ObjectHandle owner, std::string_view name) {
    for (Entry& e : entries_) {
        if (e.owner == owner && e.name == name)
            e.cancelled = true;
    }
}

void Scheduler::CancelAll(ObjectHandle owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner)
            e.cancelled = true;
    }
}

bool Scheduler::IsPending(ObjectHandle owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && e.name == name;
    });
}

bool Scheduler::HasAny(ObjectHandle owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner; });
}

void Scheduler::Run(double now) {
    if (running_)
        return;
    running_ = true;
    const std::uint64_t passLimit = nextSequence_;
    // Due calls in order of due time, then of scheduling.
    std::vector<std::pair<double, std::uint64_t>> order;
    for (const Entry& e : entries_) {
        if (!e.cancelled && e.sequence < passLimit && e.due <= now) {
            order.emplace_back(e.due, e.sequence);
        }
    }
    std::sort(order.begin(), order.end());
    std::vector<std::uint64_t> due;
    for (const auto& [when, sequence] : order)
        due.push_back(sequence);
    for (std::uint64_t sequence : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [sequence](const Entry& e) { return e.sequence == sequence; });
        if (it == entries_.end() || it->cancelled)
            continue;
        if (!Object::Resolve(it->owner)) {
            it->cancelled = true;
            continue;
        }
        std::function<void()> fn = it->fn;  // the entry may move while fn schedules more
        if (it->interval < 0) {
            it->cancelled = true;
        } else {
            it->due += std::max(it->interval, 1e-6f);
            it->sequence = nextSequence_++;  // a repeat waits for the next pass
        }
        if (fn)
            fn();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
    running_ = false;
}

}  // namespace engine
