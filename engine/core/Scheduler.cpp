#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void Scheduler::Add(ObjectHandle owner, std::string name, float delay, float interval,
                    std::function<void()> fn) {
    const double now = unscaled_ ? Time::unscaledTime() : Time::time();
    entries_.push_back(Entry{owner, std::move(name), now + std::max(delay, 0.0f), interval,
                             std::move(fn), nextSequence_++});
    ++pendingByOwner_[owner.key()];
}

void Scheduler::Drop(Entry& entry) {
    if (entry.cancelled)
        return;
    entry.cancelled = true;
    auto it = pendingByOwner_.find(entry.owner.key());
    if (it != pendingByOwner_.end() && --it->second <= 0)
        pendingByOwner_.erase(it);
}

void Scheduler::Cancel(ObjectHandle owner, std::string_view name) {
    if (!pendingByOwner_.contains(owner.key()))
        return;
    for (Entry& e : entries_) {
        if (e.owner == owner && e.name == name)
            Drop(e);
    }
}

void Scheduler::CancelAll(ObjectHandle owner) {
    if (!pendingByOwner_.contains(owner.key()))
        return;
    for (Entry& e : entries_) {
        if (e.owner == owner)
            Drop(e);
    }
}

bool Scheduler::IsPending(ObjectHandle owner, std::string_view name) const {
    if (!pendingByOwner_.contains(owner.key()))
        return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && e.name == name;
    });
}

bool Scheduler::HasAny(ObjectHandle owner) const {
    return pendingByOwner_.contains(owner.key());
}

void Scheduler::Run(double now) {
    if (running_)
        return;
    running_ = true;
    // Due calls in order of due time, then of scheduling. Entries are only appended while the
    // pass runs (removal waits for its end), so the indices stay valid; calls added meanwhile are
    // not in the list and wait for the next pass.
    struct Due {
        double when;
        std::uint64_t sequence;
        std::size_t index;
        bool operator<(const Due& o) const {
            return when != o.when ? when < o.when : sequence < o.sequence;
        }
    };
    std::vector<Due> due;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.cancelled && e.due <= now)
            due.push_back({e.due, e.sequence, i});
    }
    std::sort(due.begin(), due.end());
    for (const Due& d : due) {
        Entry* it = &entries_[d.index];
        if (it->cancelled)
            continue;
        if (!Object::Resolve(it->owner)) {
            Drop(*it);
            continue;
        }
        std::function<void()> fn = it->fn;  // fn may append entries, which can move this one
        if (it->interval < 0) {
            Drop(*it);
        } else {
            it->due += std::max(it->interval, 1e-6f);
            it->sequence = nextSequence_++;  // a repeat ranks behind calls scheduled before it
        }
        if (fn)
            fn();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
    running_ = false;
}

}  // namespace engine
