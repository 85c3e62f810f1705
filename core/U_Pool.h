#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define BAUMDEMO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BAUMDEMO_ASAN 1
#endif
#endif
#ifdef BAUMDEMO_ASAN
#include <sanitizer/asan_interface.h>
#endif

// Memory for the many small objects of trees and listings: nodes, keys and list cells. It is cut
// from large blocks in the order it is asked for, so a key and the node made right after it lie
// side by side, and one descent through the tree touches half as many cache lines. Released
// memory goes to a free list of its size and is handed out again from there; blocks go back to
// the system only with the arena. Once every object has been released, the arena starts cutting
// from its first block again, so a tree built after a large one was taken apart is laid out in
// order, not scattered over the free lists. Objects larger than the size classes come from the
// general heap.
//
// Not thread-safe: the program builds and walks its trees on one thread.
//
// Under AddressSanitizer, memory the arena holds but has not handed out is poisoned, so a use
// of a released object is reported as it is for the general heap.
class TArena {
 public:
  // Every piece is a multiple of this, and aligned to it: enough for any object of fundamental
  // alignment.
  static constexpr std::size_t kGranule = alignof(std::max_align_t);
  static constexpr std::size_t kLargestPooled = 256;

  TArena() = default;
  TArena(const TArena&) = delete;
  TArena& operator=(const TArena&) = delete;
  ~TArena();

  void* Allocate(std::size_t size) {
    const std::size_t granules = Granules(size);
    if (granules < FFree.size()) [[likely]] {
      const std::size_t bytes = granules * kGranule;
      if (TFree* head = FFree[granules]) {
        Unpoison(head, bytes);
        FFree[granules] = head->next;
        ++FLive;
        return head;
      }
      if (static_cast<std::size_t>(FEnd - FCursor) >= bytes) {
        std::byte* piece = FCursor;
        FCursor += bytes;
        Unpoison(piece, bytes);
        ++FLive;
        return piece;
      }
    }
    return AllocateSlowly(size);
  }

  void Release(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    const std::size_t granules = Granules(size);
    if (granules >= FFree.size()) [[unlikely]] {
      ReleaseLarge(memory);
      return;
    }
    auto* piece = static_cast<TFree*>(memory);
    piece->next = FFree[granules];
    FFree[granules] = piece;
    Poison(piece, granules * kGranule);
    if (--FLive == 0) StartAfresh();
  }

  // Objects handed out and not yet released.
  std::size_t LiveObjects() const { return FLive; }

 private:
  struct TFree {
    TFree* next;
  };

  static constexpr std::size_t Granules(std::size_t size) {
    return size == 0 ? 1 : (size + kGranule - 1) / kGranule;
  }
  static void Poison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef BAUMDEMO_ASAN
    ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
  }
  static void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef BAUMDEMO_ASAN
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
  }

  void* AllocateSlowly(std::size_t size);
  void ReleaseLarge(void* memory) noexcept;
  // Forgets the free lists and cuts from the first block again; only while nothing is live.
  void StartAfresh() noexcept;

  struct TBlock {
    std::unique_ptr<std::byte[]> memory;
    std::size_t size;
  };

  std::array<TFree*, kLargestPooled / kGranule + 1> FFree{};
  std::byte* FCursor = nullptr;
  std::byte* FEnd = nullptr;
  std::vector<TBlock> FBlocks;
  std::size_t FCurrentBlock = 0;  // the block FCursor cuts from, while there is one
  std::size_t FLive = 0;
};

// The arena of the program's nodes, keys and list cells. It is never destroyed: a tree held by a
// static object may be released after every other static is gone, and its memory still belongs
// to a live arena then. What it holds at exit goes back to the system with the process.
inline TArena& ObjectArena() {
  alignas(TArena) static std::byte storage[sizeof(TArena)];
  static TArena* const arena = ::new (storage) TArena;
  return *arena;
}

#ifndef BAUMDEMO_PLAIN_ALLOCATION
inline void* ObjectAllocate(std::size_t size) {
  return ObjectArena().Allocate(size);
}
inline void ObjectRelease(void* memory, std::size_t size) noexcept {
  ObjectArena().Release(memory, size);
}
#else
// The general heap instead, built only to measure what the arena gains.
inline void* ObjectAllocate(std::size_t size) {
  return ::operator new(size);
}
inline void ObjectRelease(void* memory, std::size_t) noexcept {
  ::operator delete(memory);
}
#endif

// In a class body: the class's objects come from the object arena, each beside the objects made
// just before it. The sized delete gives the arena back the size it handed out.
#define BAUMDEMO_ARENA_ALLOCATED                                         \
  static void* operator new(std::size_t size) {                          \
    return ObjectAllocate(size);                                         \
  }                                                                      \
  static void operator delete(void* memory, std::size_t size) noexcept { \
    ObjectRelease(memory, size);                                         \
  }
