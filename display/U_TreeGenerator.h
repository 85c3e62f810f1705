#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "U_Items.h"
#include "U_OrderedTree.h"

// Trees made in one step, to show that the order of the inserts decides the shape.
enum class TTreeShape {
  Random,      // distinct keys in a random order
  Ascending,   // the same keys in ascending order: a chain to the right
  Descending,  // a chain to the left
  Balanced,    // the keys in the order that gives the least height: each middle key first
  Reshuffled,  // the keys of the current tree in a new random order
};

struct TTreeRequest {
  TTreeShape shape = TTreeShape::Random;
  std::int32_t count = 15;  // 1 to kMaxGenerated; the current tree's for Reshuffled
  TKeyKind kind = TKeyKind::Integer;
  std::uint32_t seed = 0;  // the same number, the same tree, on every machine
};

inline constexpr std::int32_t kMaxGenerated = 1000;

// The keys of the request in the order they are inserted. Integers are distinct numbers from 1
// to 99 (up to 99 keys; beyond that up to ten times the count); texts are distinct syllables of
// lower-case letters. For Reshuffled, `current` is the tree whose keys are shuffled.
std::vector<std::unique_ptr<TItem>> GenerateKeys(const TTreeRequest& request,
                                                 const TBinTree* current = nullptr);

// The tree the keys make, inserted in their order.
std::unique_ptr<TOrderedTree> GenerateTree(const TTreeRequest& request,
                                           const TBinTree* current = nullptr);

// "zufällig", "aufsteigend", …
std::string_view ShapeName(TTreeShape shape);

// What making a tree says: "15 Schlüssel zufällig erzeugt: 6 Ebenen. Nummer 4711." The number
// is named for the random shapes, which it decides.
std::string GeneratedOutcome(TTreeShape shape, const TOrderedTree& tree, std::uint32_t number);

// The numbers a teacher can give to have the same random tree again.
inline constexpr std::uint32_t kMaxTreeNumber = 99999;

// The shapes in the order the dialog offers them.
inline constexpr TTreeShape kOfferedShapes[] = {TTreeShape::Random, TTreeShape::Ascending,
                                                TTreeShape::Descending, TTreeShape::Balanced,
                                                TTreeShape::Reshuffled};
// A shape as the dialog offers it: "zufällig", …, "dieselben Schlüssel neu gemischt".
std::string OfferedShapeName(TTreeShape shape);
