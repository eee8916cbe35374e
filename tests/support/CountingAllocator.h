#pragma once
// Include in one file of a program only: it replaces the global new and delete of that program.
#include <atomic>
#include <cstdlib>
#include <new>

// Counts heap allocations while armed, to show a frame with nothing changed allocates nothing.
// Every plain form of new and delete is replaced, so each pair meets the same heap.
namespace {
std::atomic<bool> countAllocations{false};
std::atomic<int> allocations{0};

void* Allocate(std::size_t size) noexcept {
    if (countAllocations.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(std::size_t size) {
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
}  // namespace

// Out of line, so the compiler does not pair inlined malloc/free with new/delete and warn.
__attribute__((noinline)) void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
__attribute__((noinline)) void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
__attribute__((noinline)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
__attribute__((noinline)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

