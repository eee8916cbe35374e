#pragma once

#include <cstdint>

namespace engine {

/// Identity of an engine object: a slot and the generation it was created in.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation
    bool operator==(const ObjectHandle&) const = default;
    /// Slot and generation as one number, for hashed lookups by owner.
    std::uint64_t key() const { return (static_cast<std::uint64_t>(index) << 32) | generation; }
};

/// Base of everything a `Ref` can point at; registers itself so handles can tell when it is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The handle `Ref`s keep.
    ObjectHandle handle() const { return handle_; }
    /// The live object of a handle, or null once it was destroyed.
    static Object* Resolve(ObjectHandle handle);
    /// Number of live objects (for leak checks in tests).
    static std::size_t LiveCount();

private:
    ObjectHandle handle_;
};

}  // namespace engine
