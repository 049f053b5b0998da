/*
 * Counts the calls of the replaced allocation operators, so that a test can read the count before
 * and after a stretch of code and subtract.
 */
#include "PropList/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> Allocations{0};

void* Allocate(std::size_t size) noexcept {
  // Relaxed order is enough because no other data depends on the counter. A request is counted
  // even when malloc then fails.
  Allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer a request for zero bytes with null, which the callers would take for
  // failure, so one byte is asked for.
  return std::malloc(size ? size : 1);
}

// Out of line, so that the compiler never pairs a free() here with an inlined new.
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

} // namespace

long fixtures::AllocationCount() noexcept { return Allocations.load(std::memory_order_relaxed); }

// The throwing forms turn a null result into bad_alloc, while the nothrow forms below pass it on.
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
