#pragma once
// The pool that property objects and lists are made from: blocks of one size are carved from
// chunks and kept on a free list when released, so that building a tree of n items costs a
// few chunk allocations instead of two allocations per item. Each thread allocates from a
// pool of its own, without a lock; a block may be released on any thread.

#include <cstddef>

namespace proplist::detail {

// A block of at least Size bytes aligned for any object of up to 16-byte alignment; raises
// std::bad_alloc when memory runs out.
void* PoolAllocate(std::size_t Size);
// Returns a block that PoolAllocate gave for the same Size; null does nothing. A size's chunks
// go back to the system when its last block is released.
void PoolRelease(void* Block, std::size_t Size) noexcept;

} // namespace proplist::detail
