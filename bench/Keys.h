#pragma once

// Keys and trees for the benchmarks: random distinct keys of either kind, with fixed seeds.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "U_Items.h"
#include "U_OrderedTree.h"

namespace bench {

inline std::int32_t RandomKey(std::mt19937& random, std::int32_t*) {
  return static_cast<std::int32_t>(random());
}

inline std::string RandomKey(std::mt19937& random, std::string*) {
  std::string key(8, 'a');
  for (char& c : key)
    c = static_cast<char>('a' + random() % 26);
  return key;
}

// `count` distinct random keys of one kind: 32-bit integers or texts of 8 lower-case letters.
template <typename Key>
std::vector<Key> Distinct(std::size_t count, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::set<Key> seen;
  std::vector<Key> keys;
  keys.reserve(count);
  while (keys.size() < count) {
    Key key = RandomKey(random, static_cast<Key*>(nullptr));
    if (seen.insert(key).second) keys.push_back(std::move(key));
  }
  return keys;
}

template <typename Key>
std::vector<Key> Keys(std::size_t count) {
  return Distinct<Key>(count, 1);
}

// Keys with the same distribution as the stored ones, none of them stored.
template <typename Key>
std::vector<Key> Absent(const std::vector<Key>& present, std::uint32_t seed) {
  const std::set<Key> stored(present.begin(), present.end());
  std::vector<Key> keys;
  for (Key& key : Distinct<Key>(present.size() * 2, seed)) {
    if (!stored.count(key) && keys.size() < present.size()) keys.push_back(std::move(key));
  }
  return keys;
}

inline std::unique_ptr<TItem> MakeKey(std::int32_t value) {
  return std::make_unique<TIntegerObjekt>(value);
}
inline std::unique_ptr<TItem> MakeKey(const std::string& text) {
  return std::make_unique<TStringObjekt>(text);
}
template <typename Key>
std::vector<std::unique_ptr<TItem>> Probes(const std::vector<Key>& keys) {
  std::vector<std::unique_ptr<TItem>> probes;
  probes.reserve(keys.size());
  for (const Key& key : keys)
    probes.push_back(MakeKey(key));
  return probes;
}

template <typename Key>
std::vector<Key> Shuffled(std::vector<Key> keys) {
  std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
  return keys;
}

template <typename Key>
std::unique_ptr<TOrderedTree> TreeOf(const std::vector<Key>& keys) {
  auto tree = std::make_unique<TOrderedTree>();
  for (const Key& key : keys)
    tree->Insert(MakeKey(key));
  return tree;
}

}  // namespace bench
