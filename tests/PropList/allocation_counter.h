#pragma once
// Counts allocations: a program that links allocation_counter.cpp replaces the global
// operator new and delete (every non-aligned form) with ones that count and forward to
// malloc and free.

namespace fixtures {

// The number of allocations made through operator new since the program started.
long AllocationCount() noexcept;

} // namespace fixtures
