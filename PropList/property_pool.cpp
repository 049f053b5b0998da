// Size classes of 16 bytes up to 512 bytes; larger blocks go to the global allocator. Each
// class grows by chunks that double in size (32 blocks first), threads its free blocks into a
// list, and frees all its chunks when its last block comes back, unless they are few (up to
// 224 blocks: a tree of some hundred items), so that large trees hold memory only while
// they exist. Under AddressSanitizer a free block is poisoned, so that a use after
// release is still reported.
//
// Each thread has a pool of its own, so that no lock is taken. A block released on another
// thread than the one that made it joins the releasing thread's free list; a pool can then no
// longer tell from its count that all its blocks came back, so once a second pool exists no
// pool gives chunks back any more. A thread's pool outlives the thread and goes to the next
// thread that needs one; a release after its thread's end goes to one shared pool, under a lock.
#include "PropList/property_pool.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace proplist::detail {

constinit thread_local TPool* OwnPool = nullptr;

namespace {

constexpr std::size_t Granule = PoolGranule;
constexpr std::size_t Classes = PoolClasses;
constexpr std::size_t LargestChunkBlocks = 4096;
// A size class whose chunks hold fewer blocks than this in all keeps them when its last block
// comes back, so that making and freeing small trees in turn does not allocate each time.
constexpr std::size_t KeptChunkBlocks = 256;

using FreeBlock = TFreeBlock;
using ChunkHeader = TChunkHeader;
using SizeClass = TSizeClass;
constexpr std::size_t HeaderSize = (sizeof(ChunkHeader) + Granule - 1) / Granule * Granule;

// Set once a second pool exists: from then on chunks stay until the process ends.
std::atomic<bool> KeepChunks{false};

// The pools of ended threads, waiting for a new thread, and the count of pools made. Never
// destroyed: objects released during static destruction still find them.
struct TPools {
  std::mutex Lock;
  std::vector<TPool*> Idle;
  std::size_t Made = 0;
  TPool Late; // for releases after a thread's end, under Lock
};
TPools& Pools() {
  static auto* pools = new TPools();
  return *pools;
}

thread_local bool ThreadEnded = false;

// Hands the thread's pool on when the thread ends.
struct TPoolOwnership {
  ~TPoolOwnership() {
    TPools& pools = Pools();
    const std::lock_guard lock(pools.Lock);
    pools.Idle.push_back(OwnPool);
    OwnPool = nullptr;
    ThreadEnded = true;
  }
};

// The calling thread's pool, taken on first use; null after the thread's end.
TPool* ThreadPool() {
  if (OwnPool || ThreadEnded) return OwnPool;
  TPools& pools = Pools();
  {
    const std::lock_guard lock(pools.Lock);
    pools.Idle.reserve(pools.Made + 1);
    if (!pools.Idle.empty()) {
      OwnPool = pools.Idle.back();
      pools.Idle.pop_back();
    } else {
      OwnPool = new TPool();
      if (++pools.Made > 1) KeepChunks.store(true, std::memory_order_relaxed);
    }
  }
  thread_local TPoolOwnership ownership;
  return OwnPool;
}

constexpr std::size_t ClassOf(std::size_t size) noexcept { return PoolClassOf(size); }

void Grow(SizeClass& sizeClass, std::size_t blockSize) {
  const std::size_t blocks = sizeClass.NextChunkBlocks;
  auto* raw = static_cast<unsigned char*>(::operator new(HeaderSize + blocks * blockSize));
  auto* chunk = reinterpret_cast<ChunkHeader*>(raw);
  chunk->Next = sizeClass.Chunks;
  sizeClass.Chunks = chunk;
  if (sizeClass.NextChunkBlocks < LargestChunkBlocks) sizeClass.NextChunkBlocks *= 2;
  for (std::size_t i = blocks; i-- > 0;) {
    auto* block = reinterpret_cast<FreeBlock*>(raw + HeaderSize + i * blockSize);
    block->Next = sizeClass.Free;
    sizeClass.Free = block;
    PROPLIST_POISON(block, blockSize);
  }
}

void ReleaseChunks(SizeClass& sizeClass) noexcept {
  for (ChunkHeader* chunk = sizeClass.Chunks; chunk;) {
    ChunkHeader* next = chunk->Next;
    ::operator delete(static_cast<void*>(chunk));
    chunk = next;
  }
  sizeClass = SizeClass();
}

} // namespace

namespace {

void* Allocate(TPool& pool, std::size_t index) {
  SizeClass& sizeClass = pool[index];
  const std::size_t blockSize = (index + 1) * Granule;
  if (!sizeClass.Free) Grow(sizeClass, blockSize);
  FreeBlock* block = sizeClass.Free;
  PROPLIST_UNPOISON(block, blockSize);
  sizeClass.Free = block->Next;
  ++sizeClass.Live;
  return block;
}

void Release(TPool& pool, std::size_t index, void* Block) noexcept {
  SizeClass& sizeClass = pool[index];
  if (--sizeClass.Live == 0 && sizeClass.NextChunkBlocks > KeptChunkBlocks &&
      !KeepChunks.load(std::memory_order_relaxed)) {
    ReleaseChunks(sizeClass);
    return;
  }
  auto* block = static_cast<FreeBlock*>(Block);
  block->Next = sizeClass.Free;
  sizeClass.Free = block;
  PROPLIST_POISON(block, (index + 1) * Granule);
}

} // namespace

[[gnu::noinline]] void* AllocateInGeneral(std::size_t Size) {
  const std::size_t index = ClassOf(Size);
  if (index >= Classes) return ::operator new(Size);
  if (TPool* pool = ThreadPool()) return Allocate(*pool, index);
  TPools& pools = Pools();
  const std::lock_guard lock(pools.Lock);
  KeepChunks.store(true, std::memory_order_relaxed);
  return Allocate(pools.Late, index);
}

[[gnu::noinline]] void ReleaseInGeneral(void* Block, std::size_t Size) noexcept {
  if (!Block) return;
  const std::size_t index = ClassOf(Size);
  if (index >= Classes) {
    ::operator delete(Block);
    return;
  }
  if (TPool* pool = OwnPool) return Release(*pool, index, Block);
  if (!ThreadEnded) {
    // A thread that releases a block before it made any: it takes a pool now, or shares.
    try {
      if (TPool* pool = ThreadPool()) return Release(*pool, index, Block);
    } catch (...) {
    }
  }
  TPools& pools = Pools();
  const std::lock_guard lock(pools.Lock);
  KeepChunks.store(true, std::memory_order_relaxed);
  Release(pools.Late, index, Block);
}

} // namespace proplist::detail
