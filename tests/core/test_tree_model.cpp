// Random operations on the tree, checked after every step against std::set as the oracle.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "TreeTestSupport.h"

namespace {

// The casts are unchecked, so each item must be of the class that belongs to Key. RunModel keeps
// to this by filling a tree with items from MakeKey of a single Key type.
template <typename Key>
Key KeyValue(const TItem* item) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return static_cast<const TStringObjekt*>(item)->GetText();
  } else {
    return static_cast<const TIntegerObjekt*>(item)->GetValue();
  }
}

// The branch not taken is discarded at compile time, so Int is never instantiated with a text.
// Each call makes a new item, which lets RunModel tell a stored key from an equal one by its
// address.
template <typename Key>
std::unique_ptr<TItem> MakeKey(const Key& value) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return Str(value);
  } else {
    return Int(value);
  }
}

// Every key lies strictly between the bounds its ancestors set; returns the node count.
template <typename Key>
std::size_t CheckSearchTree(const TBinTree* node, const Key* low, const Key* high) {
  // A null bound means that side is open, as at the root.
  if (!node) return 0;
  const Key value = KeyValue<Key>(static_cast<const TItem*>(TBinTree::GetItem(node)));
  if (low) {
    EXPECT_LT(*low, value);
  }
  if (high) {
    EXPECT_LT(value, *high);
  }
  // The bounds point at locals of the callers, which live until the recursion returns. Below 50,
  // the left child 30 gets the upper bound 50, and its right child must then lie between 30 and
  // 50. A 60 there would pass a comparison with its parent alone but fails here.
  return 1 + CheckSearchTree<Key>(TBinTree::GetLeft(node), low, &value) +
         CheckSearchTree<Key>(TBinTree::GetRight(node), &value, high);
}

template <typename Key>
void CheckAgainstOracle(const TOrderedTree& tree, const std::set<Key>& oracle) {
  EXPECT_EQ(CheckSearchTree<Key>(tree.GetRoot(), nullptr, nullptr), oracle.size());
  std::unique_ptr<TLinList> list = tree.SortedList();
  if (oracle.empty()) {
    EXPECT_EQ(list, nullptr);
    return;
  }
  // This returns from the helper, not from the test, so RunModel looks for failures itself after
  // each call.
  ASSERT_NE(list, nullptr);
  std::vector<Key> listed;
  for (const TItem* item : ReadAll(*list))
    listed.push_back(KeyValue<Key>(item));
  // The set is sorted and free of duplicates, so equality also rules out a lost, repeated or
  // misplaced key in the list.
  EXPECT_EQ(listed, std::vector<Key>(oracle.begin(), oracle.end()));
}

template <typename Key, typename Generate>
void RunModel(std::uint32_t seed, int steps, Generate generate) {
  std::mt19937 random(seed);
  TOrderedTree tree;
  std::set<Key> oracle;
  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const Key value = generate(random);
    std::unique_ptr<TItem> key = MakeKey(value);
    switch (random() % 3) {
      case 0: {
        // The address is noted before ownership moves into the tree. It is later compared but not
        // read, since a duplicate need not survive the insert.
        const TItem* raw = key.get();
        tree.Insert(std::move(key));
        const bool inserted = oracle.insert(value).second;
        // Search must return the very object just inserted if the key was new. For a duplicate it
        // must return the older one, so the addresses differ.
        EXPECT_EQ(tree.Search(*MakeKey(value)) == raw, inserted);
        break;
      }
      case 1:
        tree.Delete(*key);
        oracle.erase(value);
        EXPECT_EQ(tree.Search(*key), nullptr);
        break;
      default: {
        const TItem* found = tree.Search(*key);
        // The result is the tree's own item, never the one used to ask.
        EXPECT_NE(found, key.get());
        EXPECT_EQ(found != nullptr, oracle.count(value) == 1);
        if (found) {
          EXPECT_EQ(KeyValue<Key>(found), value);
        }
        break;
      }
    }
    CheckAgainstOracle(tree, oracle);
    // Once tree and set disagree, later steps would just repeat the failure.
    if (testing::Test::HasFailure()) return;
  }
}

TEST(TreeModel, IntegerKeysMatchStdSet) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A narrow range makes duplicates and deletes of present keys frequent; the ends of the
    // 32-bit range are mixed in.
    RunModel<std::int32_t>(seed, 3000, [](std::mt19937& random) -> std::int32_t {
      // A quarter of the draws are the two extreme values, where a comparison by subtraction would
      // overflow. The others lie between -200 and 199.
      switch (random() % 8) {
        case 0:
          return INT32_MIN;
        case 1:
          return INT32_MAX;
        default:
          return static_cast<std::int32_t>(random() % 400) - 200;
      }
    });
  }
}

TEST(TreeModel, TextKeysMatchStdSet) {
  for (std::uint32_t seed : {4u, 5u, 6u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Short texts over a small alphabet that includes NUL and bytes above 127.
    RunModel<std::string>(seed, 3000, [](std::mt19937& random) {
      // The braces add no terminating NUL, so sizeof is exactly the 8 characters listed. Lengths
      // run from 0 to 3, which makes the empty text a key as well and allows 585 different texts.
      static const char kAlphabet[] = {'\0', ' ', 'A', 'a', 'b', '\x80', '\xE4', '\xFF'};
      std::string text(random() % 4, '\0');
      for (char& c : text)
        c = kAlphabet[random() % sizeof kAlphabet];
      return text;
    });
  }
}

}  // namespace
