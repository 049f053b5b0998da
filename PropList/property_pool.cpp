// Size classes of 16 bytes up to 512 bytes; larger blocks go to the global allocator. Each
// class grows by chunks that double in size (32 blocks first), threads its free blocks into a
// list, and frees all its chunks when its last block comes back, unless they are few (up to
// 224 blocks: a tree of some hundred items), so that large trees hold memory only while
// they exist. Under AddressSanitizer a free block is poisoned, so that a use after
// release is still reported.
#include "PropList/property_pool.h"

#include <array>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PROPLIST_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define PROPLIST_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define PROPLIST_POISON(p, n) ((void)(p), (void)(n))
#define PROPLIST_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace proplist::detail {
namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t Classes = 32; // blocks up to 512 bytes
constexpr std::size_t FirstChunkBlocks = 32;
constexpr std::size_t LargestChunkBlocks = 4096;
// A size class whose chunks hold fewer blocks than this in all keeps them when its last block
// comes back, so that making and freeing small trees in turn does not allocate each time.
constexpr std::size_t KeptChunkBlocks = 256;

struct FreeBlock {
  FreeBlock* Next;
};

// A chunk starts with this header; its blocks follow at the next granule.
struct ChunkHeader {
  ChunkHeader* Next;
};
constexpr std::size_t HeaderSize = (sizeof(ChunkHeader) + Granule - 1) / Granule * Granule;

struct SizeClass {
  FreeBlock* Free = nullptr;
  ChunkHeader* Chunks = nullptr;
  std::size_t NextChunkBlocks = FirstChunkBlocks;
  std::size_t Live = 0;
};

// Never destroyed: objects released during static destruction still find it.
std::array<SizeClass, Classes>& SizeClasses() {
  static auto* classes = new std::array<SizeClass, Classes>();
  return *classes;
}

std::size_t ClassOf(std::size_t size) noexcept { return size == 0 ? 0 : (size - 1) / Granule; }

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

void* PoolAllocate(std::size_t Size) {
  const std::size_t index = ClassOf(Size);
  if (index >= Classes) return ::operator new(Size);
  SizeClass& sizeClass = SizeClasses()[index];
  const std::size_t blockSize = (index + 1) * Granule;
  if (!sizeClass.Free) Grow(sizeClass, blockSize);
  FreeBlock* block = sizeClass.Free;
  PROPLIST_UNPOISON(block, blockSize);
  sizeClass.Free = block->Next;
  ++sizeClass.Live;
  return block;
}

void PoolRelease(void* Block, std::size_t Size) noexcept {
  if (!Block) return;
  const std::size_t index = ClassOf(Size);
  if (index >= Classes) {
    ::operator delete(Block);
    return;
  }
  SizeClass& sizeClass = SizeClasses()[index];
  if (--sizeClass.Live == 0 && sizeClass.NextChunkBlocks > KeptChunkBlocks) {
    ReleaseChunks(sizeClass);
    return;
  }
  auto* block = static_cast<FreeBlock*>(Block);
  block->Next = sizeClass.Free;
  sizeClass.Free = block;
  PROPLIST_POISON(block, (index + 1) * Granule);
}

} // namespace proplist::detail
