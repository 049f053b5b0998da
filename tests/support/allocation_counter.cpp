/*
 * Routes the replaced operators through Allocate and Release, which share four atomic counters;
 * while Measuring is set, both pass block sizes to Held, which keeps the total and its peak.
 */
#include "support/allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// These are constant-initialized, so allocations made by static constructors in other files
// already find them ready.
std::atomic<long> Allocations{0};
std::atomic<bool> Measuring{false};
std::atomic<long long> HeldBytes{0};
std::atomic<long long> PeakBytes{0};

void Held(long long change) noexcept {
  const long long held = HeldBytes.fetch_add(change, std::memory_order_relaxed) + change;
  long long peak = PeakBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once another thread has stored one at least
  // as high: with held 150, a reload of 200 stops it.
  while (held > peak && !PeakBytes.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
  }
}

void* Allocate(std::size_t size) noexcept {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which operator new would take for exhausted memory.
  void* p = std::malloc(size ? size : 1);
  if (p && Measuring.load(std::memory_order_relaxed)) Held(static_cast<long long>(malloc_usable_size(p)));
  return p;
}

// Out of line, so that the compiler never pairs a free() here with an inlined new.
[[gnu::noinline]] void Release(void* p) noexcept {
  // The size must be read before free. Using the usable size on both sides makes the amounts
  // cancel out.
  if (p && Measuring.load(std::memory_order_relaxed)) Held(-static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}

} // namespace

long fixtures::AllocationCount() noexcept { return Allocations.load(std::memory_order_relaxed); }

void fixtures::ResetHeldBytes() noexcept {
  HeldBytes.store(0, std::memory_order_relaxed);
  PeakBytes.store(0, std::memory_order_relaxed);
  Measuring.store(true, std::memory_order_relaxed);
}

long long fixtures::PeakHeldBytes() noexcept { return PeakBytes.load(std::memory_order_relaxed); }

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
