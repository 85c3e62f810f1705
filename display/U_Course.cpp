/*
 * Follows one command's key down the ordered tree, records the way as plain values, and turns that
 * record into sentences. WorkOutCourse notes a comparison at each node it passes; when a delete
 * finds its key, WorkOutRemoval adds which key will move up. KeyAfter, Outcome and StepText read
 * only the finished record and do not go back to the tree, so the record has to be made before the
 * command runs.
 */
#include "U_Course.h"

#include <typeinfo>

#include "U_Items.h"
#include "U_KeyWords.h"
#include "U_Words.h"

namespace {

TCourseKey CourseKeyAt(const TBinTree* node) {
  return CourseKeyOf(TBinTree::GetItem(node));
}

// The cast is unchecked and the item is dereferenced: each node on the way must hold a TItem.
const TItem& StoredKey(const TBinTree* node) {
  return static_cast<const TItem&>(*TBinTree::GetItem(node));
}

// What a delete does at the node that holds its key.
void WorkOutRemoval(const TBinTree* node, TCourse& course) {
  const TBinTree* left = TBinTree::GetLeft(node);
  const TBinTree* right = TBinTree::GetRight(node);
  // A node without children lands here too, as only the right side has been tested; the left link
  // then tells a leaf from a single child. A leaf leaves the replacement empty, which KeyAfter and
  // Outcome take to mean that no key moved up.
  if (TBinTree::IsEmpty(right)) {
    course.deleteCase = left ? TDeleteCase::OnlyLeftChild : TDeleteCase::Leaf;
    if (left) course.replacement = CourseKeyAt(left);
  } else if (TBinTree::IsEmpty(left)) {
    course.deleteCase = TDeleteCase::OnlyRightChild;
    course.replacement = CourseKeyAt(right);
  } else {
    course.deleteCase = TDeleteCase::TwoChildren;
    const bool greatest = course.rule == TDeleteRule::Predecessor;
    const TBinTree* moved = greatest ? left : right;
    course.walkToReplacement.push_back(CourseKeyAt(moved));
    // Goes on until the link in that direction is empty. Deleting 50, whose left child 30 has the
    // right child 40, by the predecessor rule notes 30 and 40 and ends with 40; if 30 has no right
    // child, the walk is 30 alone.
    while (const TBinTree* next = greatest ? TBinTree::GetRight(moved) : TBinTree::GetLeft(moved)) {
      moved = next;
      course.walkToReplacement.push_back(CourseKeyAt(moved));
    }
    course.replacement = CourseKeyAt(moved);
  }
}

}  // namespace

TCourse WorkOutCourse(TCommand command, const TBinTree* root, const TItem& key, TDeleteRule rule) {
  TCourse course;
  course.command = command;
  course.rule = rule;
  course.key = CourseKeyOf(&key);
  // Room for the path of a tree of a million random keys without growing.
  course.comparisons.reserve(48);
  // Trails the node by one step, so after the loop it is the node above the key found or above the
  // empty place. It stays null if the root matches or the tree is empty.
  const TBinTree* parent = nullptr;
  bool isLeftChild = false;
  const TBinTree* node = root;
  while (!TBinTree::IsEmpty(node)) {
    const TDescentStep step = DescentStep(StoredKey(node), key);
    course.comparisons.push_back({CourseKeyAt(node), step});
    if (step == TDescentStep::Found) {
      course.found = true;
      break;
    }
    parent = node;
    isLeftChild = step == TDescentStep::Left;
    node = isLeftChild ? TBinTree::GetLeft(node) : TBinTree::GetRight(node);
  }
  // A key found is itself the last one compared, while a new key's place lies one level below it.
  // After 50, 30 and 40, a match on 40 is on level 3 and a free place under 40 on level 4; the
  // empty tree gives level 1.
  course.level = course.Comparisons() + (course.found ? 0 : 1);
  if (parent) {
    course.parent = CourseKeyAt(parent);
    course.isLeftChild = isLeftChild;
  }
  if (course.found) {
    course.key = course.comparisons.back().stored;  // the key as it is stored
    // The break left the loop before the node moved on, so it still points at the key to be
    // deleted.
    if (command == TCommand::Delete) WorkOutRemoval(node, course);
  }
  return course;
}

std::optional<TCourseKey> KeyAfter(const TCourse& course) {
  switch (course.command) {
    case TCommand::Insert:
      return course.key;
    case TCommand::Search:
      if (course.found) return course.key;
      return std::nullopt;
    case TCommand::Delete:
      if (course.replacement) return course.replacement;
      // The parent is also recorded for a key that is not there, so found has to be tested before
      // it is used.
      if (course.found) return course.parent;
      return std::nullopt;
  }
  return std::nullopt;
}

std::string ComparisonCount(int count) {
  return Counted(count, words::kOneComparison, words::kComparisons);
}

std::string Outcome(const TCourse& course) {
  const std::string key = KeyWords(course.key.Text());
  const std::string count = ComparisonCount(course.Comparisons());
  switch (course.command) {
    case TCommand::Insert:
      if (course.found) return Fill(words::kAlreadyThere, {key, count});
      // No parent and no match means that no node was met, so the tree was empty. The sentence
      // below dereferences the parent and depends on this return.
      if (!course.parent) return Fill(words::kInsertedAsRoot, {key});
      return Fill(course.isLeftChild ? words::kInsertedLeft : words::kInsertedRight,
                  {key, std::to_string(course.level), KeyWords(course.parent->Text()), count});
    case TCommand::Search:
      if (!course.found) return Fill(words::kNotFound, {key, count});
      return Fill(words::kFound, {key, std::to_string(course.level), count});
    case TCommand::Delete:
      if (!course.found) return Fill(words::kNotDeleted, {key, count});
      if (course.replacement)
        return Fill(words::kDeletedMovedUp, {key, KeyWords(course.replacement->Text()), count});
      return Fill(words::kDeleted, {key, count});
  }
  return {};
}

std::string StepText(const TCourse& course, int index) {
  // The index counts from 0, the sentence from 1; an index outside the course gives an empty text.
  if (index < 0 || index >= course.Comparisons()) return {};
  const TComparison& comparison = course.comparisons[static_cast<std::size_t>(index)];
  const TPhrase& pattern = comparison.step == TDescentStep::Found  ? words::kStepEqual
                           : comparison.step == TDescentStep::Left ? words::kStepLess
                                                                   : words::kStepGreater;
  return Fill(pattern, {std::to_string(index + 1), std::to_string(course.Comparisons()),
                        KeyWords(course.key.Text()), KeyWords(comparison.stored.Text())});
}

TCourseKey CourseKeyOf(const TObject* item) {
  // The two plain kinds, met at every node on the way, by one look at the class.
  if (item && typeid(*item) == typeid(TIntegerObjekt))
    return {TKeyKind::Integer, static_cast<const TIntegerObjekt*>(item)->GetValue(), {}};
  if (item && typeid(*item) == typeid(TStringObjekt))
    return {TKeyKind::String, std::nullopt, static_cast<const TStringObjekt*>(item)->GetText()};
  // Reached by null and by classes other than the two exact ones, derived classes included, since
  // typeid compares the exact class. Whatever has an integer value is noted as a number, so that
  // it compares equal to the same number noted above.
  if (const std::optional<std::int32_t> number = IntegerValue(item))
    return {TKeyKind::Integer, number, {}};
  return {KindOf(item), std::nullopt, KeyText(item)};
}
