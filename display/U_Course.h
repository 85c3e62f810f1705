#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "U_Items.h"
#include "U_OrderedTree.h"

// The course of one command through the tree, worked out from the tree before the command
// changes it, with exactly the questions the tree itself asks at each node (Equal, then Greater,
// of the stored key): the keys compared with, in order, the way taken at each, and where the
// command ends. It holds texts, not nodes, so it stays valid after the command has changed the
// tree. Keys are Windows-1252, as the tree holds them; sentences are UTF-8.

enum class TCommand { Insert, Search, Delete };

// A key as the course names it: its kind (both kinds may share a tree) and its text. An integer
// key keeps its value, and its decimal text is made only when it is asked for, so that noting
// the keys on the way costs little more than passing them.
struct TCourseKey {
  TKeyKind kind = TKeyKind::Integer;
  std::optional<std::int32_t> number;  // an integer key's value
  std::string text;                    // the text of a key of any other kind

  std::string Text() const { return number ? std::to_string(*number) : text; }
  bool operator==(const TCourseKey&) const = default;
};

// One comparison on the way down: the stored key, and whether it equals the key of the command
// (Found), is greater (on to the left) or smaller (on to the right).
struct TComparison {
  TCourseKey stored;
  TDescentStep step;
};

struct TCourse {
  TCommand command = TCommand::Search;
  // The key of the command, as the tree would show it (the input "007" gives "7").
  TCourseKey key;
  std::vector<TComparison> comparisons;
  // Whether an equal key is in the tree: the last comparison found it.
  bool found = false;
  // The level (1 for the root) of the key found, or of the new key's place.
  int level = 0;
  // The parent of that key or place, if it has one, and the side the key or place is on.
  std::optional<TCourseKey> parent;
  bool isLeftChild = false;
  // A delete of a key that is there: its case, the rule for two children, the walk to the key
  // that moves up (two children only: from the left child along right links to the greatest
  // key, or from the right child along left links to the smallest), and the key that takes its
  // place, if any.
  std::optional<TDeleteCase> deleteCase;
  TDeleteRule rule = TDeleteRule::Predecessor;
  std::vector<TCourseKey> walkToReplacement;
  std::optional<TCourseKey> replacement;

  int Comparisons() const { return static_cast<int>(comparisons.size()); }
};

// The course of `command` with `key` through the tree under `root`, as it stands before the
// command. Reads the tree in a loop, so a chain of any length is walked in constant stack.
// A delete follows `rule`.
TCourse WorkOutCourse(TCommand command, const TBinTree* root, const TItem& key,
                      TDeleteRule rule = TDeleteRule::Predecessor);

// A key as a course names it: its kind, and its value or text.
TCourseKey CourseKeyOf(const TObject* item);

// The key that the focus goes to after the command: the inserted or present key, the key found,
// or after a delete the key that took the deleted one's place, else its parent; none where the
// course names none (a key not found, the root of what is left after a delete of the root).
std::optional<TCourseKey> KeyAfter(const TCourse& course);

// The outcome in one short sentence: "35 eingefügt: Ebene 4, linkes Kind von 40.
// 3 Vergleiche.", "99 nicht gefunden. 3 Vergleiche.", ...
std::string Outcome(const TCourse& course);

// One comparison in words, numbered: "Schritt 2 von 3: 35 ist größer als 30, weiter rechts".
std::string StepText(const TCourse& course, int index);

// "1 Vergleich", "3 Vergleiche".
std::string ComparisonCount(int count);
