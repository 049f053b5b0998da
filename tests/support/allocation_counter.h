#pragma once
// Counts allocations: a program that links allocation_counter.cpp replaces the global
// operator new and delete (every non-aligned form) with ones that count and forward to
// malloc and free. On request it also measures the memory held: bytes allocated and not yet
// freed, and the most they reached.

namespace fixtures {

// The number of allocations made through operator new since the program started.
long AllocationCount() noexcept;

// Starts (or restarts) measuring held memory from zero: from now on every allocation adds its
// usable size and every release subtracts it, so blocks made before the start and freed after
// it count below zero. Until the first call nothing is measured and allocation costs only its
// count.
void ResetHeldBytes() noexcept;

// The most bytes held at once since the last ResetHeldBytes, beyond what was held then.
long long PeakHeldBytes() noexcept;

} // namespace fixtures
