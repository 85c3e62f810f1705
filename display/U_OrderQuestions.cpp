// The questions on an order of the keys: a traversal's, and an order of inserts that builds the
// tree.
#include <algorithm>

#include "U_KeyWords.h"
#include "U_QuestionKinds.h"
#include "U_Words.h"

using question::Contains;
using question::Feedback;
using question::LevelIn;
using question::NodeOf;
using question::NodeText;
using question::ParentOf;

namespace {

// Level order leaves the switch for the last return, so each path returns a phrase. Without a
// default label, a compiler can warn when an order is added but not handled here.
const TPhrase& OrderRule(TTraversal order) {
  switch (order) {
    case TTraversal::Preorder:
      return words::kPreorderRule;
    case TTraversal::Inorder:
      return words::kInorderRule;
    case TTraversal::Postorder:
      return words::kPostorderRule;
    case TTraversal::Levelorder:
      break;
  }
  return words::kLevelorderRule;
}

}  // namespace

TTraversalQuestion::TTraversalQuestion(std::unique_ptr<TOrderedTree> tree, TTraversal order,
                                       TDeleteRule rule)
    : TQuestion(TQuestionKind::Traversal, std::move(tree), order, rule) {}

std::string TTraversalQuestion::Text() const {
  return Fill(words::kAskTraversal, {TraversalName(FOrder)});
}

std::string TTraversalQuestion::ModelAnswer() const {
  return Fill(words::kRuleThen, {TraversalName(FOrder), question::KeysInWords(Expected())});
}

const TPhrase& TTraversalQuestion::HintPhrase(TAnswerInput input) const {
  return input == TAnswerInput::Taps ? words::kTapTraversal : words::kHintTraversal;
}

// Takes one key and judges it against the next one expected. The expected key is recorded even
// after a wrong answer, so the given keys stay a beginning of the order and each answer moves one
// place on. If 50, 30, 40 is expected and 40 follows 50, then 30 is recorded and 40 is due next.
TFeedback TTraversalQuestion::Give(const std::string& key) {
  if (Done()) return {};
  const std::vector<std::string>& expected = Expected();
  if (FGiven.size() >= expected.size()) return {};
  const std::size_t at = FGiven.size();
  const std::string& next = expected[at];
  const bool last = at + 1 == expected.size();
  const std::string reason = Fill(
      words::kRuleThen, {Say(OrderRule(FOrder)),
                         Fill(last ? words::kLastInOrder : words::kNthInOrder,
                              {KeyWords(next), std::to_string(at + 1), TraversalName(FOrder)})});
  // Copied before the expected key is added, because the diagnosis below needs the state the
  // student saw. If a child is given while its parent is the key due, the parent would otherwise
  // count as given and the mistake would be missed.
  const std::vector<std::string> before = FGiven;
  FGiven.push_back(next);
  if (key == next)
    return Answer(KeyWords(key), true, std::nullopt, Feedback(true, reason, {}), last);

  // The tests run from the most specific mistake to the most general. A key that is not in the
  // tree, or that fits none of the cases, stays Other with nothing said.
  std::optional<TMistake> mistake = TMistake::Other;
  std::string said;
  const TBinTree* root = FTree->GetRoot();
  const TBinTree* node = NodeOf(root, key);
  const auto parent = ParentOf(root, key);
  // A root has no parent to wait for, so it counts as satisfied.
  const bool parentGiven = !parent || Contains(before, NodeText(parent->first));
  if (Contains(before, key)) {
    mistake = TMistake::AlreadyGiven;
    said = Fill(words::kSaidAlreadyGiven, {KeyWords(key)});
  } else if (const auto other =
                 std::find_if(kAllOrders.begin(), kAllOrders.end(),
                              [&](TTraversal each) {
                                // The size test comes first because it also keeps std::equal
                                // within the order. With 50 above 30 and 70, and 40 below 30,
                                // preorder is 50, 30, 40, 70. Giving 70 after 50 and 30 matches
                                // level order instead. At the very first key the prefix is empty,
                                // so that key alone decides.
                                const auto& order = FOrders[static_cast<std::size_t>(each)];
                                // The keys so far and this one begin that order.
                                return each != FOrder && at < order.size() && order[at] == key &&
                                       std::equal(before.begin(), before.end(), order.begin());
                              });
             other != kAllOrders.end()) {
    mistake = TMistake::OtherTraversal;
    said = Fill(words::kSaidOtherTraversal, {KeyWords(key), TraversalName(*other)});
  } else if (node) {
    // What happened, in the order's own terms.
    const auto missingBelow = [&] {
      // Looks through the whole subtree, not just the children; the node itself is left out, as it
      // is the one being judged.
      for (const TBinTree* below : TreeNodes(node, TTraversal::Preorder)) {
        if (below != node && !Contains(before, NodeText(below))) return true;
      }
      return false;
    };
    switch (FOrder) {
      case TTraversal::Levelorder:
        // Keys on higher levels than the expected one have all been given, so a key still open is
        // on the same level or deeper. Only a deeper one skips a level; the same level goes on to
        // the parent test.
        if (LevelIn(root, key) > LevelIn(root, next)) {
          mistake = TMistake::LevelSkipped;
          said = Fill(words::kSaidLevelSkipped,
                      {KeyWords(key), std::to_string(LevelIn(root, next)), KeyWords(next)});
          break;
        }
        [[fallthrough]];
      case TTraversal::Preorder:
        // The parent can be dereferenced here, because a missing parent counts as given.
        if (!parentGiven) {
          mistake = TMistake::ChildBeforeParent;
          said = Fill(words::kSaidChildBeforeParent,
                      {KeyWords(key), TraversalName(FOrder), KeyWords(NodeText(parent->first))});
        }
        break;
      case TTraversal::Postorder:
        if (missingBelow()) {
          mistake = TMistake::ParentBeforeChildren;
          said = Fill(words::kSaidParentBeforeChildren, {KeyWords(key)});
        }
        break;
      case TTraversal::Inorder:
        // No test is needed: the key is in the tree, not yet given and not the one due, so in
        // ascending order it comes later and something smaller was passed over.
        mistake = TMistake::SmallerSkipped;
        said = Fill(words::kSaidSmallerSkipped, {KeyWords(key), KeyWords(next)});
        break;
    }
  }
  // The question ends with the last place in the order, whether that answer was right or wrong.
  return Answer(KeyWords(key), false, mistake, Feedback(false, reason, said), last);
}

TPathMarks TTraversalQuestion::Marks(const TDrawnTree& drawn, TKeyKind keys) const {
  TPathMarks marks;
  question::NumberKeys(marks, Given(), drawn, keys);
  return marks;
}

TInsertOrderQuestion::TInsertOrderQuestion(std::unique_ptr<TOrderedTree> tree, TDeleteRule rule)
    : TQuestion(TQuestionKind::InsertOrder, std::move(tree), TTraversal::Preorder, rule) {}

std::string TInsertOrderQuestion::Text() const {
  return std::string(Say(words::kAskInsertOrder));
}

std::string TInsertOrderQuestion::ModelAnswer() const {
  // Many orders build the tree; the one that goes down from each key before the next is one.
  return Fill(words::kSolutionInsertOrder,
              {question::KeysInWords(FOrders[static_cast<std::size_t>(TTraversal::Preorder)])});
}

const TPhrase& TInsertOrderQuestion::HintPhrase(TAnswerInput input) const {
  return input == TAnswerInput::Taps ? words::kTapInsertOrder : words::kHintInsertOrder;
}

// Accepts any order in which each parent comes before its children, so checking the direct parent
// is enough: the given keys always hang together from the root. Expected() serves only for the
// number of keys.
TFeedback TInsertOrderQuestion::Give(const std::string& key) {
  if (Done()) return {};
  const TBinTree* root = FTree->GetRoot();
  const std::size_t keys = Expected().size();
  // Unlike in a traversal, a repeated key is a wrong answer that takes up no place: nothing is
  // recorded and the question stays open.
  if (Contains(FGiven, key)) {
    return Answer(KeyWords(key), false, TMistake::AlreadyGiven,
                  Feedback(false, Fill(words::kSaidAlreadyGiven, {KeyWords(key)}), {}), false);
  }
  // A key that is not in the tree is not judged at all; the empty feedback leaves the given keys
  // as they were.
  if (!NodeOf(root, key)) return {};
  const auto parent = ParentOf(root, key);
  if (!parent || Contains(FGiven, NodeText(parent->first))) {
    const std::string reason =
        parent ? Fill(words::kHangsUnderGiven, {KeyWords(key), KeyWords(NodeText(parent->first))})
               : Fill(words::kRootFirst, {KeyWords(key)});
    FGiven.push_back(key);
    return Answer(KeyWords(key), true, std::nullopt, Feedback(true, reason, {}),
                  FGiven.size() == keys);
  }
  // The key given too early hangs below keys still missing; the highest of them is taken, and
  // the key would have gone where that one belongs.
  std::string first = NodeText(parent->first);
  // Climbs until the key above is given or the root is reached. In the chain 50, 30, 40, 35 with
  // only 50 given, the key 35 starts at 40 and moves to 30, whose parent 50 is given. So 30 is the
  // highest missing key, and its place is below 50.
  auto above = ParentOf(root, first);
  for (; above && !Contains(FGiven, NodeText(above->first)); above = ParentOf(root, first))
    first = NodeText(above->first);
  // The second part of the pair is true for a left child. Where nothing has been given yet, the
  // climb ends at the root, which has no key above it.
  const std::string place = above ? Fill(above->second ? words::kLeftChildOf : words::kRightChildOf,
                                         {KeyWords(NodeText(above->first))})
                                  : std::string(Say(words::kAsRoot));
  const std::string reason = Fill(words::kLiesBelowMissing, {KeyWords(key), KeyWords(first)});
  const std::string said =
      Fill(words::kSaidInsertedBeforeParent, {KeyWords(key), KeyWords(first), place});
  // The missing ancestor is recorded in place of the key, which keeps the given keys connected to
  // the root. The key itself stays open and can be given again later.
  FGiven.push_back(first);
  return Answer(KeyWords(key), false, TMistake::InsertedBeforeParent, Feedback(false, reason, said),
                FGiven.size() == keys);
}

TPathMarks TInsertOrderQuestion::Marks(const TDrawnTree& drawn, TKeyKind keys) const {
  TPathMarks marks;
  question::NumberKeys(marks, Given(), drawn, keys);
  return marks;
}
