#pragma once
// The pool that property objects and lists are made from: blocks of one size are carved from
// chunks and kept on a free list when released, so that building a tree of n items costs a
// few chunk allocations instead of two allocations per item. Each thread allocates from a
// pool of its own, without a lock; a block may be released on any thread.
//
// Taking a block from, and giving one back to, the thread's own free list is inline, so that
// an operator new or delete of a known size reduces to a few loads and stores; the rest (a
// first block, growth, a last block back, another thread's pool, large blocks) is out of line.

#include <array>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PROPLIST_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define PROPLIST_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define PROPLIST_POISON(p, n) ((void)(p), (void)(n))
#define PROPLIST_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace proplist::detail {

inline constexpr std::size_t PoolGranule = 16;
inline constexpr std::size_t PoolClasses = 32; // blocks up to 512 bytes

struct TFreeBlock {
  TFreeBlock* Next;
};

// A chunk starts with this header; its blocks follow at the next granule.
struct TChunkHeader {
  TChunkHeader* Next;
};

inline constexpr std::size_t FirstChunkBlocks = 32;

struct TSizeClass {
  TFreeBlock* Free = nullptr;
  TChunkHeader* Chunks = nullptr;
  std::size_t NextChunkBlocks = FirstChunkBlocks;
  std::size_t Live = 0;
};

using TPool = std::array<TSizeClass, PoolClasses>;

// The calling thread's pool; null before its first block and after the thread's end.
extern constinit thread_local TPool* OwnPool;

constexpr std::size_t PoolClassOf(std::size_t Size) noexcept { return Size == 0 ? 0 : (Size - 1) / PoolGranule; }

// Everything but the thread's own free list with a block on it, or a block back to it that
// is not its class's last.
void* AllocateInGeneral(std::size_t Size);
void ReleaseInGeneral(void* Block, std::size_t Size) noexcept;

// A block of at least Size bytes aligned for any object of up to 16-byte alignment; raises
// std::bad_alloc when memory runs out.
inline void* PoolAllocate(std::size_t Size) {
  const std::size_t index = PoolClassOf(Size);
  if (TPool* pool = OwnPool; pool && index < PoolClasses) {
    TSizeClass& sizeClass = (*pool)[index];
    if (TFreeBlock* block = sizeClass.Free) {
      PROPLIST_UNPOISON(block, (index + 1) * PoolGranule);
      sizeClass.Free = block->Next;
      ++sizeClass.Live;
      return block;
    }
  }
  return AllocateInGeneral(Size);
}

// Returns a block that PoolAllocate gave for the same Size; null does nothing. A size's chunks
// go back to the system when its last block is released.
inline void PoolRelease(void* Block, std::size_t Size) noexcept {
  const std::size_t index = PoolClassOf(Size);
  if (TPool* pool = OwnPool; pool && Block && index < PoolClasses) {
    TSizeClass& sizeClass = (*pool)[index];
    if (sizeClass.Live > 1) {
      --sizeClass.Live;
      auto* block = static_cast<TFreeBlock*>(Block);
      block->Next = sizeClass.Free;
      sizeClass.Free = block;
      PROPLIST_POISON(block, (index + 1) * PoolGranule);
      return;
    }
  }
  ReleaseInGeneral(Block, Size);
}

} // namespace proplist::detail
