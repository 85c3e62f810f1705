#include "U_Pool.h"

#include <algorithm>
#include <new>

namespace {

// Blocks start small, so a program with a few keys takes little, and double up to this size.
constexpr std::size_t kFirstBlock = 16 * 1024;
constexpr std::size_t kLargestBlock = 1024 * 1024;

}  // namespace

TArena::~TArena() {
  // The blocks go back whole; under AddressSanitizer they must be readable again first.
  for (const TBlock& block : FBlocks)
    Unpoison(block.memory.get(), block.size);
}

void* TArena::AllocateSlowly(std::size_t size) {
  const std::size_t granules = Granules(size);
  if (granules >= FFree.size()) {
    ++FLive;
    return ::operator new(size);
  }
  // The rest of the current block is too small for this piece; it stays unused. The next block
  // is one kept from before, or a new one twice the size of the last.
  if (!FBlocks.empty() && FCursor != nullptr) ++FCurrentBlock;
  if (FCurrentBlock == FBlocks.size()) {
    const std::size_t previous = FBlocks.empty() ? 0 : FBlocks.back().size;
    const std::size_t blockSize = std::clamp(previous * 2, kFirstBlock, kLargestBlock);
    // Arrays of std::byte are aligned for any object of fundamental alignment. Left
    // uninitialised, as make_unique_for_overwrite would (which emscripten's library lacks).
    FBlocks.push_back({std::unique_ptr<std::byte[]>(new std::byte[blockSize]), blockSize});
    Poison(FBlocks.back().memory.get(), blockSize);
  }
  FCursor = FBlocks[FCurrentBlock].memory.get();
  FEnd = FCursor + FBlocks[FCurrentBlock].size;
  return Allocate(size);
}

void TArena::ReleaseLarge(void* memory) noexcept {
  ::operator delete(memory);
  if (--FLive == 0) StartAfresh();
}

void TArena::StartAfresh() noexcept {
  FFree.fill(nullptr);
  for (const TBlock& block : FBlocks)
    Poison(block.memory.get(), block.size);
  FCurrentBlock = 0;
  FCursor = FBlocks.empty() ? nullptr : FBlocks.front().memory.get();
  FEnd = FBlocks.empty() ? nullptr : FCursor + FBlocks.front().size;
}
