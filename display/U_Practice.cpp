/*
 * Looks up the fixed facts of practice questions and works out ways through their trees. Kinds of
 * question are found in one table by kind, code or id, while the names of mistakes and delete
 * rules are chosen in code and read from the phrases. Nothing here keeps state. Of the two tree
 * helpers, one lists a binary tree's nodes in a traversal's order, the other follows parent
 * indexes upwards in a drawn tree.
 */
#include "U_Practice.h"

#include <algorithm>

#include "U_Words.h"

std::vector<const TBinTree*> TreeNodes(const TBinTree* root, TTraversal order) {
  return Traverse(root, static_cast<const TBinTree*>(nullptr), order, [](const TBinTree* node) {
    return std::pair(TBinTree::GetLeft(node), TBinTree::GetRight(node));
  });
}

// The search's result is dereferenced untested, so a new kind must get its table row together with
// its enum entry.
const TQuestionKindRow& RowOf(TQuestionKind kind) {
  return *std::find_if(std::begin(kQuestionKindTable), std::end(kQuestionKindTable),
                       [kind](const TQuestionKindRow& row) { return row.kind == kind; });
}

// The code is a character, '1' and not the number 1; IsSetCode uses the null result as its test
// for an unknown kind.
const TQuestionKindRow* RowOfCode(char code) {
  for (const TQuestionKindRow& row : kQuestionKindTable) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

const TQuestionKindRow* RowOfId(std::string_view id) {
  for (const TQuestionKindRow& row : kQuestionKindTable) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

std::string_view QuestionKindName(TQuestionKind kind) {
  return Say(*RowOf(kind).name);
}

// Without a default, a compiler that checks enums can point out a mistake that has no case; such a
// value gets the name of Other.
std::string_view MistakeName(TMistake mistake) {
  switch (mistake) {
    case TMistake::RightAtGreater:
      return Say(words::kMistakeRightAtGreater);
    case TMistake::LeftAtSmaller:
      return Say(words::kMistakeLeftAtSmaller);
    case TMistake::StoppedEarly:
      return Say(words::kMistakeStoppedEarly);
    case TMistake::WentPastFound:
      return Say(words::kMistakeWentPastFound);
    case TMistake::OtherDeleteRule:
      return Say(words::kMistakeOtherDeleteRule);
    case TMistake::ChildNotReplacement:
      return Say(words::kMistakeChildNotReplacement);
    case TMistake::OtherTraversal:
      return Say(words::kMistakeOtherTraversal);
    case TMistake::AlreadyGiven:
      return Say(words::kMistakeAlreadyGiven);
    case TMistake::NoneForOneChild:
      return Say(words::kMistakeNoneForOneChild);
    case TMistake::LeafParent:
      return Say(words::kMistakeLeafParent);
    case TMistake::ChildBeforeParent:
      return Say(words::kMistakeChildBeforeParent);
    case TMistake::LevelSkipped:
      return Say(words::kMistakeLevelSkipped);
    case TMistake::ParentBeforeChildren:
      return Say(words::kMistakeParentBeforeChildren);
    case TMistake::SmallerSkipped:
      return Say(words::kMistakeSmallerSkipped);
    case TMistake::ParentOnly:
      return Say(words::kMistakeParentOnly);
    case TMistake::OrderedKeyBlamed:
      return Say(words::kMistakeOrderedKeyBlamed);
    case TMistake::InsertedBeforeParent:
      return Say(words::kMistakeInsertedBeforeParent);
    case TMistake::AssumedBalanced:
      return Say(words::kMistakeAssumedBalanced);
    case TMistake::CountedKeys:
      return Say(words::kMistakeCountedKeys);
    case TMistake::SidesSwapped:
      return Say(words::kMistakeSidesSwapped);
    case TMistake::RootOnly:
      return Say(words::kMistakeRootOnly);
    case TMistake::OtherRuleAlways:
      return Say(words::kMistakeOtherRuleAlways);
    case TMistake::NotChildOfMovedUp:
      return Say(words::kMistakeNotChildOfMovedUp);
    case TMistake::Other:
      break;
  }
  return Say(words::kMistakeOther);
}

std::string_view RuleName(TDeleteRule rule) {
  return Say(rule == TDeleteRule::Successor ? words::kSuccessorName : words::kPredecessorName);
}

std::optional<std::vector<bool>> StepsDown(const TDrawnTree& drawn, int from, int to,
                                           std::optional<bool> side) {
  // Found from `to` upwards.
  std::vector<bool> steps;
  // The list is built from the bottom up, so the last step, onto the free place, goes in first.
  if (side) steps.push_back(*side);
  int at = to;
  // With 50 at the top, 30 on its left and 40 on the right of 30, the climb from 40 to 50 collects
  // {false, true}, reversed below to {true, false}: left, then right.
  for (; at >= 0 && at != from; at = drawn.Key(at).parent) {
    if (drawn.Key(at).parent >= 0) steps.push_back(drawn.IsLeftChild(at));
  }
  // A climb that misses `from` ends at -1, above the root; a `from` of -1 would match that end and
  // so is tested by itself.
  if (at != from || from < 0) return std::nullopt;
  std::reverse(steps.begin(), steps.end());
  return steps;
}
