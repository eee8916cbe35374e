/*
 * Drives coroutines from start to destruction. Start runs a routine to its first wait, Resume
 * steps those whose wait is over, and the stop methods go through Finish. Frames and list entries
 * die separately: Release destroys the frame at once, while RemoveFinished erases the entry only
 * when passDepth_ is 0, because a pass or a Step may still be using it.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
    StopAll();
}

RoutineId RoutineRunner::Start(ObjectHandle owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle)
        return 0;
    handle.promise().runner = this;
    handle.promise().owner = owner;
    auto entry = std::make_unique<Entry>(Entry{nextId_++, owner, handle});
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    ++liveByOwner_[owner.key()];
    // The reference stays good even if the routine starts others and entries_ grows, as each entry
    // has its own allocation.
    Step(ref);
    return ref.handle ? ref.id : 0;
}

RoutineRunner::Entry* RoutineRunner::FindEntry(RoutineId id) const {
    for (const auto& e : entries_) {
        // Ids start at 1, so 0 finds nothing, and an entry whose frame is gone no longer counts.
        if (e->id == id && e->handle)
            return e.get();
    }
    return nullptr;
}

void RoutineRunner::Release(Entry& entry) {
    if (!entry.handle)
        return;
    entry.handle.destroy();
    entry.handle = {};
    auto it = liveByOwner_.find(entry.owner.key());
    if (it != liveByOwner_.end() && --it->second <= 0)
        liveByOwner_.erase(it);
}

void RoutineRunner::Finish(Entry& entry) {
    // Read before Release, which destroys the promise holding it.
    const RoutineId awaited = entry.handle ? entry.handle.promise().awaiting : 0;
    if (entry.running) {
        entry.stopped = true;  // Step destroys it once the routine suspends
    } else {
        Release(entry);
    }
    if (Entry* child = awaited ? FindEntry(awaited) : nullptr)
        Finish(*child);
}

void RoutineRunner::Stop(RoutineId id) {
    if (Entry* e = FindEntry(id))
        Finish(*e);
    if (passDepth_ == 0)
        RemoveFinished();
}

void RoutineRunner::StopAllOf(ObjectHandle owner) {
    if (!liveByOwner_.contains(owner.key()))
        return;
    for (auto& e : entries_) {
        if (e->owner == owner && e->handle)
            Finish(*e);
    }
    if (passDepth_ == 0)
        RemoveFinished();
}

void RoutineRunner::StopAll() {
    for (auto& e : entries_) {
        if (e->handle)
            Finish(*e);
    }
    if (passDepth_ == 0)
        RemoveFinished();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    const Entry* e = FindEntry(id);
    return e && !e->stopped;
}

bool RoutineRunner::IsReady(const RoutineWait& wait) {
    switch (wait.kind) {
        case RoutineWait::Kind::none:
            return true;
        case RoutineWait::Kind::scaledTime:
            return Time::time() >= wait.until;
        case RoutineWait::Kind::realTime:
            return Time::realtimeSinceStartup() >= wait.until;
        case RoutineWait::Kind::nextFrame:
            return Time::frameCount() > wait.frame;
        case RoutineWait::Kind::until:
            return !wait.ready || wait.ready();
    }
    return true;
}

void RoutineRunner::Step(Entry& entry) {
    // Cleared first so that the routine's next co_await fills in a fresh wait; left empty, it is
    // ready on the next pass.
    entry.handle.promise().wait = RoutineWait{};
    entry.handle.promise().awaiting = 0;
    entry.running = true;
    ++passDepth_;
    entry.handle.resume();
    --passDepth_;
    entry.running = false;
    // A routine stopped from inside its own resume is destroyed here, once it has suspended.
    if (entry.stopped || entry.handle.done())
        Release(entry);
}

void RoutineRunner::Resume() {
    ++passDepth_;
    // Entries added during the pass lie beyond count and wait for the next one. An awaited routine
    // sits behind the one awaiting it, so the outer one notices its end a pass later.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.handle || e.stopped)
            continue;
        // A routine whose owner is gone is ended without being resumed again.
        if (!Object::Resolve(e.owner)) {
            Finish(e);
            continue;
        }
        if (IsReady(e.handle.promise().wait))
            Step(e);
    }
    --passDepth_;
    if (passDepth_ == 0)
        RemoveFinished();
}

void RoutineRunner::RemoveFinished() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->handle; });
}

}  // namespace engine
