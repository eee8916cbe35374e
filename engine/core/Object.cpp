/*
 * Keeps a table of live engine objects so that a handle can be checked after its object is gone.
 * The constructor claims a slot and stamps it with a new generation, the destructor empties the
 * slot for reuse, and Resolve compares generations.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// All engine work is on the main thread, so the table needs no lock.
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero handle is null
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = TheRegistry();
    std::uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    Slot& slot = r.slots[index];
    slot.generation += 1;
    // Generation 0 means a null handle, so the counter skips it when it wraps.
    if (slot.generation == 0)
        slot.generation = 1;
    slot.object = this;
    handle_ = ObjectHandle{index, slot.generation};
    r.live += 1;
}

Object::~Object() {
    Registry& r = TheRegistry();
    Slot& slot = r.slots[handle_.index];
    slot.object = nullptr;
    // The slot keeps its generation; the next object raises it, so old handles to slot 5,
    // generation 1 fail once generation 2 lives there.
    r.freeSlots.push_back(handle_.index);
    r.live -= 1;
}

Object* Object::Resolve(ObjectHandle handle) {
    if (handle.generation == 0)
        return nullptr;
    Registry& r = TheRegistry();
    if (handle.index >= r.slots.size())
        return nullptr;
    const Slot& slot = r.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() {
    return TheRegistry().live;
}

}  // namespace engine
