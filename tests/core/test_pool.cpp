#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "TreeTestSupport.h"
#include "U_Pool.h"

namespace {

using test_support::PrintTo;

// One step of a script: allocate an object of a size, or release the object made at a step.
struct Step {
  enum { Allocate, Release } what;
  std::size_t sizeOrStep;
};

struct ArenaCase {
  const char* name;
  std::vector<Step> script;
};

// Random sizes up to twice the largest size class, and random releases of what is live.
std::vector<Step> RandomScript(std::uint32_t seed, std::size_t steps) {
  std::mt19937 random(seed);
  std::vector<Step> script;
  std::vector<std::size_t> live;
  for (std::size_t i = 0; i < steps; ++i) {
    if (!live.empty() && random() % 3 == 0) {
      const std::size_t pick = random() % live.size();
      script.push_back({Step::Release, live[pick]});
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(pick));
    } else {
      live.push_back(script.size());
      script.push_back({Step::Allocate, 1 + random() % (2 * TArena::kLargestPooled)});
    }
  }
  return script;
}

std::vector<Step> AllThenRelease(std::size_t count, std::size_t size) {
  std::vector<Step> script;
  for (std::size_t i = 0; i < count; ++i)
    script.push_back({Step::Allocate, size + i % 3 * 8});
  for (std::size_t i = 0; i < count; ++i)
    script.push_back({Step::Release, count - 1 - i});
  for (std::size_t i = 0; i < count; ++i)  // the freed memory is used again
    script.push_back({Step::Allocate, size + i % 3 * 8});
  return script;
}

const ArenaCase kArenaCases[] = {
    {"OneObject", {{Step::Allocate, 32}, {Step::Release, 0}}},
    {"MixedSizesReleasedInTheMiddle",
     {{Step::Allocate, 16},
      {Step::Allocate, 32},
      {Step::Allocate, 48},
      {Step::Release, 1},
      {Step::Allocate, 32},
      {Step::Allocate, 24},
      {Step::Release, 0},
      {Step::Release, 4}}},
    {"LargerThanTheSizeClasses",
     {{Step::Allocate, TArena::kLargestPooled + 1},
      {Step::Allocate, 16},
      {Step::Allocate, 100000},
      {Step::Release, 0},
      {Step::Allocate, 8}}},
    {"ZeroBytes", {{Step::Allocate, 0}, {Step::Allocate, 0}, {Step::Release, 0}}},
    {"EverythingReleasedAndMadeAgain", AllThenRelease(5000, 32)},
    {"ManyBlocks", AllThenRelease(100000, 48)},
    {"RandomSizesAndReleases", RandomScript(1, 20000)},
    {"RandomSizesAndReleasesAgain", RandomScript(2, 20000)},
};

class Arena : public testing::TestWithParam<ArenaCase> {};

// Every live object keeps the bytes written into it, whatever is made and released around it,
// and pieces are aligned for any object.
TEST_P(Arena, KeepsLiveObjectsIntact) {
  TArena arena;
  struct Live {
    unsigned char* memory = nullptr;
    std::size_t size = 0;
    unsigned char fill = 0;
  };
  const std::vector<Step>& script = GetParam().script;
  std::vector<Live> objects(script.size());  // by the step that made them
  auto check = [](const Live& object) {
    for (std::size_t i = 0; i < object.size; ++i) {
      if (object.memory[i] != object.fill) return false;
    }
    return true;
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    const Step& step = script[i];
    if (step.what == Step::Allocate) {
      auto* memory = static_cast<unsigned char*>(arena.Allocate(step.sizeOrStep));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(memory) % TArena::kGranule, 0u);
      const auto fill = static_cast<unsigned char>(i * 37 + 1);
      std::memset(memory, fill, step.sizeOrStep);
      objects[i] = {memory, step.sizeOrStep, fill};
    } else {
      Live& object = objects[step.sizeOrStep];
      ASSERT_TRUE(check(object)) << "step " << step.sizeOrStep;
      arena.Release(object.memory, object.size);
      object.memory = nullptr;
    }
  }
  std::size_t live = 0;
  for (const Live& object : objects) {
    if (!object.memory) continue;
    ++live;
    EXPECT_TRUE(check(object));
  }
  EXPECT_EQ(arena.LiveObjects(), live);
  for (const Live& object : objects) {
    if (object.memory) arena.Release(object.memory, object.size);
  }
  EXPECT_EQ(arena.LiveObjects(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pool, Arena, testing::ValuesIn(kArenaCases), test_support::CaseName());

// Once nothing is live, the arena cuts from its first block again, in order.
TEST(Pool, StartsAfreshOnceEverythingIsReleased) {
  TArena arena;
  void* first = arena.Allocate(32);
  std::vector<void*> more;
  for (int i = 0; i < 5000; ++i)
    more.push_back(arena.Allocate(48));
  for (void* piece : more)
    arena.Release(piece, 48);
  EXPECT_EQ(arena.Allocate(48), more.back());  // from the free list while something is live
  arena.Release(more.back(), 48);
  arena.Release(first, 32);
  EXPECT_EQ(arena.Allocate(16), first);
  void* second = arena.Allocate(16);
  EXPECT_EQ(static_cast<std::byte*>(second) - static_cast<std::byte*>(first), 16);
  arena.Release(second, 16);
  arena.Release(first, 16);
}

TEST(Pool, KeyAndNodeMadeTogetherLieTogether) {
  TOrderedTree tree;
  tree.Insert(Int(1));
  auto key = Int(2);
  const auto* keyAddress = reinterpret_cast<const std::byte*>(key.get());
  tree.Insert(std::move(key));
  const auto* node = reinterpret_cast<const std::byte*>(TBinTree::GetRight(tree.GetRoot()));
  EXPECT_EQ(node - keyAddress, static_cast<std::ptrdiff_t>(sizeof(TIntegerObjekt)));
}

TEST(Pool, TreesAndListingsGiveBackEveryObject) {
  const std::size_t before = ObjectArena().LiveObjects();
  {
    TOrderedTree tree;
    for (std::int32_t value : {50, 30, 70, 20, 40, 30})
      tree.Insert(Int(value));
    tree.Insert(Str("text"));
    tree.Delete(TIntegerObjekt(30));
    const auto list = tree.SortedList();
    EXPECT_EQ(ObjectArena().LiveObjects(), before + 3 * 5);  // nodes, keys and cells
  }
  EXPECT_EQ(ObjectArena().LiveObjects(), before);
}

// A tree that lives in a static object is released after the other statics, at exit.
TEST(Pool, StaticTreeIsReleasedAtExit) {
  static TOrderedTree tree;
  for (std::int32_t value = 0; value < 100; ++value)
    tree.Insert(Int(value * 7919 % 1000));
  EXPECT_NE(tree.GetRoot(), nullptr);
}

#ifdef BAUMDEMO_ASAN
// The arena poisons what it holds: reading a released key is reported.
TEST(PoolDeathTest, UseAfterReleaseIsReported) {
  EXPECT_DEATH(
      {
        auto key = std::make_unique<TIntegerObjekt>(7);
        volatile const unsigned char* bytes = reinterpret_cast<const unsigned char*>(key.get());
        key.reset();
        const unsigned char read = bytes[sizeof(void*)];
        (void)read;
      },
      "use-after-poison");
}
#endif

}  // namespace
