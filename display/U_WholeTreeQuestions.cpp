// The questions on the tree as a whole: is it a search tree at all, and how many comparisons can
// a search in it take.
#include "U_Baumausgabe.h"
#include "U_KeyWords.h"
#include "U_QuestionKinds.h"
#include "U_Words.h"

using question::Feedback;
using question::NodeText;

namespace {

// Where a tree breaks the order: the first key in pre-order that does not lie between the keys
// above it it must lie between, and the one of those it breaks with.
struct TBreak {
  const TBinTree* node;
  const TBinTree* ancestor;
  bool inLeftSubtree;  // of the ancestor
};

// Walks the tree in pre-order with its own stack, so a deep chain costs no call stack, and hands
// each node the nearest ancestors that bound it. With 50 at the root, 30 to its left and 60 to the
// right of 30, the 60 arrives with low 30 and high 50: it passes against its parent but fails
// against 50, giving 60, 50 and true. The result points into the tree and is valid only as long as
// the tree is.
std::optional<TBreak> BreakOf(const TBinTree* root) {
  struct TPending {
    const TBinTree* node;
    const TBinTree* low;   // the key it must be greater than, if any
    const TBinTree* high;  // the key it must be less than, if any
  };
  std::vector<TPending> pending = {{root, nullptr, nullptr}};
  while (!pending.empty()) {
    const TPending at = pending.back();
    pending.pop_back();
    if (!at.node) continue;
    const TItem& key = *question::ItemAt(at.node);
    // Both tests are strict, so a key equal to one of its bounds counts as a break too.
    if (at.low && !key.Greater(*question::ItemAt(at.low))) return TBreak{at.node, at.low, false};
    if (at.high && !key.Less(*question::ItemAt(at.high))) return TBreak{at.node, at.high, true};
    // The right child goes on the stack first so that the left one is popped first; swapping the
    // two pushes would change which break is reported as the first. Missing children are pushed as
    // well and dropped when popped.
    pending.push_back({TBinTree::GetRight(at.node), at.node, at.high});
    pending.push_back({TBinTree::GetLeft(at.node), at.low, at.node});
  }
  return std::nullopt;
}

// The levels a tree of `keys` keys has at the fewest.
int BalancedLevels(std::size_t keys) {
  int levels = 0;
  // `full` runs through 0, 1, 3, 7, the most keys that fit in that many levels. For 5 keys the
  // loop stops at 7 after 3 levels; for no keys it gives 0.
  for (std::size_t full = 0; full < keys; full = full * 2 + 1)
    ++levels;
  return levels;
}

}  // namespace

// The base class gets no ordered tree, since the tree shown here may break the order; it is kept
// in FShown instead.
TSearchTreeCheckQuestion::TSearchTreeCheckQuestion(TShownTree shown, TDeleteRule rule)
    : TQuestion(TQuestionKind::SearchTreeCheck, nullptr, TTraversal::Preorder, rule),
      FShown(std::move(shown)) {
  ReadOrders(FShown.get());
  // FBreak stays empty for a proper search tree, and the other methods tell the two cases apart by
  // that.
  if (const auto broken = BreakOf(FShown.get()))
    FBreak = TOrderBreak{NodeText(broken->node), NodeText(broken->ancestor), broken->inLeftSubtree};
}

std::string TSearchTreeCheckQuestion::Text() const {
  return std::string(Say(words::kAskSearchTree));
}

const TPhrase& TSearchTreeCheckQuestion::HintPhrase(TAnswerInput input) const {
  return input == TAnswerInput::Taps ? words::kTapSearchTree : words::kHintSearchTree;
}

std::optional<std::string> TSearchTreeCheckQuestion::NoneWords() const {
  return std::string(Say(words::kIsSearchTreeAnswer));
}

// Gives nothing until the question is answered, as the key would give the answer away.
std::optional<std::string> TSearchTreeCheckQuestion::FocusKey() const {
  if (Done()) return Breaking();
  return std::nullopt;
}

std::string TSearchTreeCheckQuestion::Reason() const {
  return FBreak ? Fill(FBreak->inLeftSubtree ? words::kBreaksInLeft : words::kBreaksInRight,
                       {KeyWords(FBreak->key), KeyWords(FBreak->ancestor)})
                : std::string(Say(words::kIsSearchTree));
}

TFeedback TSearchTreeCheckQuestion::Choose(const std::optional<std::string>& key) {
  if (Done()) return {};
  const std::string reason = Reason();
  const std::string given = key ? KeyWords(*key) : std::string(Say(words::kIsSearchTreeAnswer));
  // Two empty optionals compare equal, so this also accepts "is a search tree" for a tree without
  // a break.
  if (key == Breaking()) return Answer(given, true, std::nullopt, Feedback(true, reason, {}), true);
  // An empty answer gets this far only if the tree has a break, which is why FBreak can be read
  // here without a test.
  if (!key) {
    const std::string said =
        Fill(FBreak->inLeftSubtree ? words::kSaidParentOnlyLeft : words::kSaidParentOnlyRight,
             {KeyWords(FBreak->key), KeyWords(FBreak->ancestor)});
    return Answer(given, false, TMistake::ParentOnly, Feedback(false, reason, said), true);
  }
  // Also reached when a key is blamed in a tree that has no break, and for a later break than the
  // first in pre-order.
  return Answer(given, false, TMistake::OrderedKeyBlamed,
                Feedback(false, reason, Fill(words::kSaidOrderedKey, {KeyWords(*key)})), true);
}

TPathMarks TSearchTreeCheckQuestion::Marks(const TDrawnTree& drawn, TKeyKind keys) const {
  // The answer framed, once given.
  TPathMarks marks;
  if (Done() && Breaking())
    marks.marks.push_back(
        {TPathMark::TKind::EndFrame, drawn.Find(*Breaking(), keys), 0, -1, false});
  return marks;
}

TMaxComparisonsQuestion::TMaxComparisonsQuestion(std::unique_ptr<TOrderedTree> tree,
                                                 TDeleteRule rule)
    : TQuestion(TQuestionKind::MaxComparisons, std::move(tree), TTraversal::Preorder, rule) {}

std::string TMaxComparisonsQuestion::Text() const {
  return std::string(Say(words::kAskMaxComparisons));
}

const TPhrase& TMaxComparisonsQuestion::HintPhrase(TAnswerInput input) const {
  return input == TAnswerInput::Taps ? words::kTapMaxComparisons : words::kHintMaxComparisons;
}

std::string TMaxComparisonsQuestion::ModelAnswer() const {
  return Fill(words::kMostComparisons, {std::to_string(TreeHeight(Shown()))});
}

// A chosen key stands for the number of its level, as a search makes one comparison on each level
// down to it.
TFeedback TMaxComparisonsQuestion::Choose(const std::optional<std::string>& key) {
  if (Done() || !key) return {};
  return CountAnswer(question::LevelIn(Shown(), *key), KeyWords(*key));
}

TFeedback TMaxComparisonsQuestion::Count(int comparisons) {
  if (Done()) return {};
  return CountAnswer(comparisons, std::to_string(comparisons));
}

// Typed and tapped answers are both judged here. For 5 keys on 4 levels, 4 is right, 3 is taken as
// the height of a balanced tree and 5 as the number of keys.
TFeedback TMaxComparisonsQuestion::CountAnswer(int comparisons, std::string given) {
  const int levels = TreeHeight(Shown());
  const auto keys = Expected().size();
  const int balanced = BalancedLevels(keys);
  const std::string reason = Fill(words::kMostComparisons, {std::to_string(levels)});
  // Tested before the mistakes because the numbers can coincide: in a chain of 3 keys, 3 is both
  // the height and the number of keys, and must count as right.
  if (comparisons == levels)
    return Answer(std::move(given), true, std::nullopt, Feedback(true, reason, {}), true);
  // A number that fits neither known mistake keeps Other and adds no remark to the reason.
  TMistake mistake = TMistake::Other;
  std::string said;
  if (comparisons == balanced) {
    mistake = TMistake::AssumedBalanced;
    said = Fill(words::kSaidAssumedBalanced, {std::to_string(levels), std::to_string(balanced)});
  } else if (comparisons == static_cast<int>(keys)) {
    mistake = TMistake::CountedKeys;
    said = Fill(words::kSaidCountedKeys, {std::to_string(keys)});
  }
  return Answer(std::move(given), false, mistake, Feedback(false, reason, said), true);
}
