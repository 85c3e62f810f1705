// What every kind of question shares: the answers kept, the feedback's sentence, the keys of its
// tree found by text; and the one place that makes a question of a kind.
#include <algorithm>

#include "U_KeyWords.h"
#include "U_QuestionKinds.h"
#include "U_Words.h"

namespace question {

std::string NodeText(const TBinTree* node) {
  return CourseKeyOf(TBinTree::GetItem(node)).Text();
}

// The cast is unchecked: it relies on every node of the tree holding a TItem.
const TItem* ItemAt(const TBinTree* node) {
  return static_cast<const TItem*>(TBinTree::GetItem(node));
}

// Compares by text in pre-order, so of two nodes that read the same the first in that order is
// found; null where none matches.
const TBinTree* NodeOf(const TBinTree* root, const std::string& text) {
  for (const TBinTree* node : TreeNodes(root, TTraversal::Preorder)) {
    if (NodeText(node) == text) return node;
  }
  return nullptr;
}

// Looks down from each node at its two children instead of following links upwards; the bool is
// true for a left child.
std::optional<std::pair<const TBinTree*, bool>> ParentOf(const TBinTree* root,
                                                         const std::string& text) {
  for (const TBinTree* node : TreeNodes(root, TTraversal::Preorder)) {
    for (const bool left : {true, false}) {
      const TBinTree* child = left ? TBinTree::GetLeft(node) : TBinTree::GetRight(node);
      if (child && NodeText(child) == text) return std::pair(node, left);
    }
  }
  return std::nullopt;
}

// Climbs from the key to the root by asking for the parent again and again, the root being level
// 1. With 50 at the root, 30 under it and 40 under 30, the key 40 passes 30 and 50 and gives 3. A
// key not in the tree also gives 1, so callers must know that it is there. The climb goes by text
// and relies on no two keys reading the same.
int LevelIn(const TBinTree* root, const std::string& text) {
  int level = 1;
  for (auto parent = ParentOf(root, text); parent; parent = ParentOf(root, NodeText(parent->first)))
    ++level;
  return level;
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Feedback(bool right, const std::string& reason, const std::string& mistake) {
  std::string text = Fill(right ? words::kRight : words::kWrong, {reason});
  // Appended without a separator, so any space between the sentences has to come from the phrase
  // itself.
  if (!mistake.empty()) text += Fill(words::kMistakeSaid, {mistake});
  return text;
}

std::string KeysInWords(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys)
    text += (text.empty() ? "" : ", ") + KeyWords(key);
  return text;
}

void NumberKeys(TPathMarks& marks, const std::vector<std::string>& given, const TDrawnTree& drawn,
                TKeyKind keys) {
  int number = 0;
  // Counted up before use, so the first key given is marked 1.
  for (const std::string& each : given)
    marks.marks.push_back({TPathMark::TKind::Number, drawn.Find(each, keys), ++number, -1, false});
}

}  // namespace question

namespace {

// A search tree as a shown one, node by node.
TShownTree ShownCopy(const TBinTree* node) {
  if (!node) return nullptr;
  // The keys are copied too: NewQuestion lets its tree go when it returns, while the shown tree
  // lives on in the question.
  auto copy = std::make_unique<TBinTree>(CopyKey(*question::ItemAt(node)));
  TBinTree::SetLeft(copy.get(), ShownCopy(TBinTree::GetLeft(node)));
  TBinTree::SetRight(copy.get(), ShownCopy(TBinTree::GetRight(node)));
  return copy;
}

}  // namespace

TQuestion::TQuestion(TQuestionKind kind, std::unique_ptr<TOrderedTree> tree, TTraversal order,
                     TDeleteRule rule)
    : FTree(std::move(tree)), FOrder(order), FKind(kind) {
  FCourse.rule = rule;
  // Tests the member, as the parameter has been moved from. Without a tree the orders stay empty
  // until ReadOrders is called with a root.
  if (FTree) ReadOrders(FTree->GetRoot());
}

void TQuestion::ReadOrders(const TBinTree* root) {
  FOrders.clear();
  for (const TTraversal each : kAllOrders) {
    std::vector<std::string>& keys = FOrders.emplace_back();
    for (const TBinTree* node : TreeNodes(root, each))
      keys.push_back(question::NodeText(node));
  }
}

bool TQuestion::Right() const {
  // FDone is needed as well: all_of is true for an empty list, so an unanswered question would
  // otherwise count as right.
  return FDone && std::all_of(FAnswers.begin(), FAnswers.end(),
                              [](const TGivenAnswer& answer) { return answer.right; });
}

TFeedback TQuestion::Answer(std::string given, bool right, std::optional<TMistake> mistake,
                            std::string text, bool done) {
  FAnswers.push_back(TGivenAnswer{std::move(given), right, mistake});
  FDone = done;
  TFeedback feedback{
      .right = right, .mistake = mistake, .text = std::move(text), .questionDone = done};
  // Comes after the answer is kept and FDone is set, so that Finished sees the whole question; it
  // may still change the feedback before it is returned.
  if (done) Finished(feedback);
  return feedback;
}

void TQuestion::NamePattern(TMistake variant) {
  FPattern = variant;
  // The answers the variant explains: the turns of a walk, or the other rule's key.
  const auto fits = [variant](std::optional<TMistake> mistake) {
    if (variant == TMistake::OtherRuleAlways) return mistake == TMistake::OtherDeleteRule;
    return mistake == TMistake::RightAtGreater || mistake == TMistake::LeftAtSmaller;
  };
  for (TGivenAnswer& answer : FAnswers) {
    // Right answers and mistakes the variant does not explain keep what they had.
    if (!answer.right && fits(answer.mistake)) answer.mistake = variant;
  }
}

std::unique_ptr<TQuestion> NewQuestion(TQuestionKind kind, std::unique_ptr<TOrderedTree> tree,
                                       std::unique_ptr<TItem> key, TTraversal order,
                                       TDeleteRule rule) {
  switch (kind) {
    case TQuestionKind::Insert:
      return std::make_unique<TInsertQuestion>(std::move(tree), std::move(key), rule);
    case TQuestionKind::Search:
      return std::make_unique<TSearchQuestion>(std::move(tree), std::move(key), rule);
    case TQuestionKind::Delete:
      return std::make_unique<TDeleteQuestion>(std::move(tree), std::move(key), rule);
    case TQuestionKind::Traversal:
      return std::make_unique<TTraversalQuestion>(std::move(tree), order, rule);
    case TQuestionKind::SearchTreeCheck:
      return NewSearchTreeCheck(ShownCopy(tree->GetRoot()), rule);
    case TQuestionKind::InsertOrder:
      return std::make_unique<TInsertOrderQuestion>(std::move(tree), rule);
    case TQuestionKind::MaxComparisons:
      break;
  }
  // Stands after the switch so that every path returns a question; a kind without a case of its
  // own would end up here too.
  return std::make_unique<TMaxComparisonsQuestion>(std::move(tree), rule);
}

// Takes a shown tree, not an ordered one, so the tree may break the search order.
std::unique_ptr<TQuestion> NewSearchTreeCheck(TShownTree shown, TDeleteRule rule) {
  return std::make_unique<TSearchTreeCheckQuestion>(std::move(shown), rule);
}
