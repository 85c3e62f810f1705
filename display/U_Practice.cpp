#include "U_Practice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "U_Baumausgabe.h"
#include "U_KeyWords.h"
#include "U_Words.h"

namespace {

constexpr std::array kAllOrders = {TTraversal::Preorder, TTraversal::Inorder, TTraversal::Postorder,
                                   TTraversal::Levelorder};

std::string NodeText(const TBinTree* node) {
  return CourseKeyOf(TBinTree::GetItem(node)).Text();
}

const TItem* ItemAt(const TBinTree* node) {
  return static_cast<const TItem*>(TBinTree::GetItem(node));
}

// The keys of the tree in one traversal's order.
std::vector<std::string> TraversedKeys(const TBinTree* root, TTraversal order) {
  std::vector<std::string> keys;
  for (const TBinTree* node : TreeNodes(root, order))
    keys.push_back(NodeText(node));
  return keys;
}

const TBinTree* NodeOf(const TBinTree* root, const std::string& text) {
  for (const TBinTree* node : TreeNodes(root, TTraversal::Preorder)) {
    if (NodeText(node) == text) return node;
  }
  return nullptr;
}

// The parent of the key `text`, and whether the key is its left child; none for the root or a
// key not in the tree.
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

int LevelIn(const TBinTree* root, const std::string& text) {
  int level = 1;
  for (auto parent = ParentOf(root, text); parent; parent = ParentOf(root, NodeText(parent->first)))
    ++level;
  return level;
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A copy of a search tree, made by inserting its keys in pre-order, which gives the same shape.
std::unique_ptr<TOrderedTree> CopyOf(const TBinTree* root) {
  auto copy = std::make_unique<TOrderedTree>();
  for (const TBinTree* node : TreeNodes(root, TTraversal::Preorder))
    copy->Insert(CopyKey(*ItemAt(node)));
  return copy;
}

// Where a tree breaks the order: the first key in pre-order that does not lie between the keys
// above it it must lie between, and the one of those it breaks with.
struct TBreak {
  const TBinTree* node;
  const TBinTree* ancestor;
  bool inLeftSubtree;  // of the ancestor
};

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
    const TItem& key = *ItemAt(at.node);
    if (at.low && !key.Greater(*ItemAt(at.low))) return TBreak{at.node, at.low, false};
    if (at.high && !key.Less(*ItemAt(at.high))) return TBreak{at.node, at.high, true};
    pending.push_back({TBinTree::GetRight(at.node), at.node, at.high});
    pending.push_back({TBinTree::GetLeft(at.node), at.low, at.node});
  }
  return std::nullopt;
}

std::string SideText(bool left) {
  return std::string(Say(left ? words::kLeft : words::kRightSide));
}

std::string PlaceText(const TCourse& course) {
  return Fill(course.isLeftChild ? words::kLeftChildOf : words::kRightChildOf,
              {course.parent ? KeyWords(course.parent->Text()) : std::string()});
}

// The reason for the step the way takes at comparison `index`, or at its end.
std::string WayReason(const TCourse& course, int index) {
  const std::string key = KeyWords(course.key.Text());
  if (index >= course.Comparisons()) {
    return Fill(course.command == TCommand::Insert ? words::kInsertHere : words::kMissingHere,
                {key, PlaceText(course)});
  }
  const TComparison& comparison = course.comparisons[static_cast<std::size_t>(index)];
  const std::string stored = KeyWords(comparison.stored.Text());
  switch (comparison.step) {
    case TDescentStep::Found:
      return Fill(words::kStopFound, {key, stored});
    case TDescentStep::Left:
      return Fill(words::kGoLeft, {key, stored});
    case TDescentStep::Right:
      break;
  }
  return Fill(words::kGoRight, {key, stored});
}

std::string DeleteReason(const TCourse& course) {
  const std::string key = KeyWords(course.key.Text());
  const std::string up = course.replacement ? KeyWords(course.replacement->Text()) : std::string();
  switch (course.deleteCase.value_or(TDeleteCase::Leaf)) {
    case TDeleteCase::Leaf:
      return Fill(words::kMovesUpNone, {key});
    case TDeleteCase::OnlyLeftChild:
    case TDeleteCase::OnlyRightChild:
      return Fill(words::kMovesUpChild, {key, up});
    case TDeleteCase::TwoChildren:
      break;
  }
  return Fill(
      course.rule == TDeleteRule::Successor ? words::kMovesUpSmallest : words::kMovesUpGreatest,
      {key, up});
}

std::string Feedback(bool right, const std::string& reason, const std::string& mistake) {
  std::string text = Fill(right ? words::kRight : words::kWrong, {reason});
  if (!mistake.empty()) text += Fill(words::kMistakeSaid, {mistake});
  return text;
}

TDeleteRule OtherRule(TDeleteRule rule) {
  return rule == TDeleteRule::Successor ? TDeleteRule::Predecessor : TDeleteRule::Successor;
}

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

// The levels a tree of `keys` keys has at the fewest.
int BalancedLevels(std::size_t keys) {
  int levels = 0;
  for (std::size_t full = 0; full < keys; full = full * 2 + 1)
    ++levels;
  return levels;
}

}  // namespace

TQuestion::TQuestion(TQuestionKind kind, std::unique_ptr<TOrderedTree> tree,
                     std::unique_ptr<TItem> key, TTraversal order, TDeleteRule rule)
    : FKind(kind), FTree(std::move(tree)), FKeyItem(std::move(key)), FOrder(order) {
  const TCommand command = kind == TQuestionKind::Insert   ? TCommand::Insert
                           : kind == TQuestionKind::Delete ? TCommand::Delete
                                                           : TCommand::Search;
  if (FKeyItem) FCourse = WorkOutCourse(command, FTree->GetRoot(), *FKeyItem, rule);
  FCourse.rule = rule;
  for (TTraversal each : kAllOrders)
    FOrders.push_back(TraversedKeys(FTree->GetRoot(), each));
}

TQuestion::TQuestion(TShownTree shown, TDeleteRule rule)
    : FKind(TQuestionKind::SearchTreeCheck),
      FShown(std::move(shown)),
      FOrder(TTraversal::Preorder) {
  FCourse.rule = rule;
  for (TTraversal each : kAllOrders)
    FOrders.push_back(TraversedKeys(FShown.get(), each));
  if (const auto broken = BreakOf(FShown.get()))
    FBreak = TOrderBreak{NodeText(broken->node), NodeText(broken->ancestor), broken->inLeftSubtree};
}

const TBinTree* TQuestion::Shown() const {
  if (FShown) return FShown.get();
  if (FAfter && FDone) return FAfter->GetRoot();
  return FTree->GetRoot();
}

std::string TQuestion::Text() const {
  switch (FKind) {
    case TQuestionKind::Insert:
      return Fill(words::kAskInsert, {KeyWords(Key())});
    case TQuestionKind::Search:
      return Fill(words::kAskSearch, {KeyWords(Key())});
    case TQuestionKind::Delete:
      if (AsksOldPlace()) return Fill(words::kAskOldPlace, {KeyWords(FCourse.replacement->Text())});
      return Fill(words::kAskDelete, {KeyWords(Key()), Say(Rule() == TDeleteRule::Successor
                                                               ? words::kSmallestRightUp
                                                               : words::kGreatestLeftUp)});
    case TQuestionKind::Traversal:
      return Fill(words::kAskTraversal, {TraversalName(FOrder)});
    case TQuestionKind::SearchTreeCheck:
      return std::string(Say(words::kAskSearchTree));
    case TQuestionKind::InsertOrder:
      return std::string(Say(words::kAskInsertOrder));
    case TQuestionKind::MaxComparisons:
      break;
  }
  return std::string(Say(words::kAskMaxComparisons));
}

bool TQuestion::Right() const {
  return FDone && std::all_of(FAnswers.begin(), FAnswers.end(),
                              [](const TGivenAnswer& answer) { return answer.right; });
}

std::optional<std::string> TQuestion::Standing() const {
  if (FStepsTaken >= FCourse.Comparisons()) return std::nullopt;
  return FCourse.comparisons[static_cast<std::size_t>(FStepsTaken)].stored.Text();
}

std::optional<std::pair<std::string, bool>> TQuestion::FreePlace() const {
  if (FCourse.found || !FCourse.parent) return std::nullopt;
  return std::pair{FCourse.parent->Text(), FCourse.isLeftChild};
}

TFeedback TQuestion::Answer(std::string given, bool right, std::optional<TMistake> mistake,
                            std::string text, bool done) {
  FAnswers.push_back(TGivenAnswer{std::move(given), right, mistake});
  FDone = done;
  TFeedback feedback{right, mistake, std::move(text), done};
  if (done && (FKind == TQuestionKind::Insert || FKind == TQuestionKind::Search))
    FindWalkPattern(feedback);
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
    if (!answer.right && fits(answer.mistake)) answer.mistake = variant;
  }
}

void TQuestion::FindWalkPattern(TFeedback& feedback) {
  // A variant is named where every step fits it, at least two of them are wrong, and the steps do
  // not fit the other variant as well. A step off both (stopping early, going past the key
  // found) rules both out.
  const bool offBoth = std::any_of(FAnswers.begin(), FAnswers.end(), [](const TGivenAnswer& a) {
    return a.mistake == TMistake::StoppedEarly || a.mistake == TMistake::WentPastFound;
  });
  const auto wrong = std::count_if(FWalkSteps.begin(), FWalkSteps.end(),
                                   [](const TWalkStep& s) { return s.given != s.right; });
  if (offBoth || wrong < 2) return;
  const bool swapped = std::all_of(FWalkSteps.begin(), FWalkSteps.end(),
                                   [](const TWalkStep& s) { return s.given != s.right; });
  const bool rootOnly = std::all_of(FWalkSteps.begin(), FWalkSteps.end(),
                                    [](const TWalkStep& s) { return s.given == s.rootSide; });
  if (swapped == rootOnly) return;
  NamePattern(swapped ? TMistake::SidesSwapped : TMistake::RootOnly);
  feedback.mistake = FPattern;
  feedback.text += Fill(words::kPatternSaid,
                        {Say(swapped ? words::kPatternSidesSwapped : words::kPatternRootOnly)});
}

TFeedback TQuestion::Step(bool left) {
  const int at = FStepsTaken;
  const bool atEnd = at >= FCourse.Comparisons();
  if (FDone || atEnd) return {};  // nothing below a free place: not an answer
  const TComparison& comparison = FCourse.comparisons[static_cast<std::size_t>(at)];
  const std::string reason = WayReason(FCourse, at);
  const std::string stored = KeyWords(comparison.stored.Text());
  const bool right = (comparison.step == TDescentStep::Left && left) ||
                     (comparison.step == TDescentStep::Right && !left);
  std::optional<TMistake> mistake;
  std::string said;
  if (!right) {
    if (comparison.step == TDescentStep::Found) {
      mistake = TMistake::WentPastFound;
      said = Fill(words::kSaidWentPastFound, {stored});
    } else if (left) {
      mistake = TMistake::LeftAtSmaller;
      said = Fill(words::kSaidLeftAtSmaller, {stored});
    } else {
      mistake = TMistake::RightAtGreater;
      said = Fill(words::kSaidRightAtGreater, {stored});
    }
  }
  if (comparison.step != TDescentStep::Found) {
    const bool rootSide = FCourse.comparisons.front().step == TDescentStep::Left;
    FWalkSteps.push_back({left, comparison.step == TDescentStep::Left, rootSide});
  }
  // The right step is taken in any case; a key found ends the way.
  const bool done = comparison.step == TDescentStep::Found;
  if (!done) ++FStepsTaken;
  return Answer(SideText(left), right, mistake, Feedback(right, reason, said), done);
}

TFeedback TQuestion::Stop() {
  if (FDone) return {};
  const int at = FStepsTaken;
  const bool atEnd = at >= FCourse.Comparisons();
  const bool right =
      atEnd || FCourse.comparisons[static_cast<std::size_t>(at)].step == TDescentStep::Found;
  const std::string given(Say(words::kHere));
  if (right)
    return Answer(given, true, std::nullopt, Feedback(true, WayReason(FCourse, at), {}), true);
  ++FStepsTaken;
  return Answer(given, false, TMistake::StoppedEarly,
                Feedback(false, WayReason(FCourse, at), std::string(Say(words::kSaidStoppedEarly))),
                false);
}

TFeedback TQuestion::Choose(const std::optional<std::string>& key) {
  if (FDone) return {};
  switch (FKind) {
    case TQuestionKind::Delete:
      return AsksOldPlace() ? ChooseOldPlace(key) : ChooseMovingUp(key);
    case TQuestionKind::SearchTreeCheck:
      return ChooseBreaking(key);
    case TQuestionKind::MaxComparisons:
      if (key) return CountAnswer(LevelIn(Shown(), *key), KeyWords(*key));
      return {};
    default:
      return {};
  }
}

TFeedback TQuestion::ChooseMovingUp(const std::optional<std::string>& key) {
  const std::optional<std::string> up =
      FCourse.replacement ? std::optional(FCourse.replacement->Text()) : std::nullopt;
  const std::string given = key ? KeyWords(*key) : std::string(Say(words::kNone));
  const std::string reason = DeleteReason(FCourse);
  // With two children the key that moved up leaves a place of its own: asked next.
  const bool twoChildren = FCourse.deleteCase == TDeleteCase::TwoChildren;
  if (twoChildren) FDeleteStage = 1;
  if (!twoChildren) FAfter = CopyOf(FTree->GetRoot());
  if (FAfter) FAfter->DeleteNoting(*FKeyItem, Rule());
  const auto answered = [&](bool right, std::optional<TMistake> mistake, const std::string& said) {
    std::string text = Feedback(right, reason, said);
    if (twoChildren) text += " " + Text();
    return Answer(given, right, mistake, std::move(text), !twoChildren);
  };
  if (key == up) return answered(true, std::nullopt, {});

  std::optional<TMistake> mistake = TMistake::Other;
  std::string said;
  switch (FCourse.deleteCase.value_or(TDeleteCase::Leaf)) {
    case TDeleteCase::TwoChildren: {
      if (!key) break;
      // Each rule's walk to the key that moves up begins at the child on its side.
      const TCourse other =
          WorkOutCourse(TCommand::Delete, FTree->GetRoot(), *FKeyItem, OtherRule(Rule()));
      const bool isChild = FCourse.walkToReplacement.front().Text() == *key ||
                           other.walkToReplacement.front().Text() == *key;
      if (other.replacement && other.replacement->Text() == *key) {
        mistake = TMistake::OtherDeleteRule;
        said = Fill(Rule() == TDeleteRule::Successor ? words::kSaidOtherRuleGreatest
                                                     : words::kSaidOtherRuleSmallest,
                    {KeyWords(*key)});
      } else if (isChild) {
        mistake = TMistake::ChildNotReplacement;
        said = Fill(words::kSaidChild, {KeyWords(*key), KeyWords(Key())});
      }
      break;
    }
    case TDeleteCase::OnlyLeftChild:
    case TDeleteCase::OnlyRightChild:
      if (!key) {
        mistake = TMistake::NoneForOneChild;
        said = Fill(words::kSaidNoneForOneChild, {KeyWords(Key()), KeyWords(*up)});
      }
      break;
    case TDeleteCase::Leaf:
      if (const auto parent = ParentOf(FTree->GetRoot(), Key());
          key && parent && NodeText(parent->first) == *key) {
        mistake = TMistake::LeafParent;
        said = Fill(words::kSaidLeafParent, {KeyWords(*key), KeyWords(Key())});
      }
      break;
  }
  return answered(false, mistake, said);
}

TFeedback TQuestion::ChooseOldPlace(const std::optional<std::string>& key) {
  // The key that moved up has at most one child, on the side away from the deleted key's.
  const std::string up = FCourse.replacement->Text();
  const bool successor = Rule() == TDeleteRule::Successor;
  const TBinTree* node = NodeOf(FTree->GetRoot(), up);
  const TBinTree* child = successor ? TBinTree::GetRight(node) : TBinTree::GetLeft(node);
  const std::optional<std::string> right = child ? std::optional(NodeText(child)) : std::nullopt;
  const std::string reason =
      child ? Fill(successor ? words::kOldPlaceRightChild : words::kOldPlaceLeftChild,
                   {KeyWords(up), KeyWords(*right)})
            : Fill(words::kOldPlaceEmpty, {KeyWords(up)});
  FDeleteStage = 2;
  FAfter = CopyOf(FTree->GetRoot());
  FAfter->DeleteNoting(*FKeyItem, Rule());
  const std::string given = key ? KeyWords(*key) : std::string(Say(words::kNothing));
  if (key == right) return Answer(given, true, std::nullopt, Feedback(true, reason, {}), true);
  // The key that moved up has at most one child, so any other key is none of its children;
  // nothing, where it has one, is the slip of a delete of a key with one child.
  if (key) {
    return Answer(given, false, TMistake::NotChildOfMovedUp,
                  Feedback(false, reason, Fill(words::kSaidNotChildOf, {given, KeyWords(up)})),
                  true);
  }
  return Answer(given, false, TMistake::NoneForOneChild,
                Feedback(false, reason, Fill(words::kSaidNoneForOneChild, {KeyWords(up), *right})),
                true);
}

TFeedback TQuestion::ChooseBreaking(const std::optional<std::string>& key) {
  const std::string reason =
      FBreak ? Fill(FBreak->inLeftSubtree ? words::kBreaksInLeft : words::kBreaksInRight,
                    {KeyWords(FBreak->key), KeyWords(FBreak->ancestor)})
             : std::string(Say(words::kIsSearchTree));
  const std::string given = key ? KeyWords(*key) : std::string(Say(words::kIsSearchTreeAnswer));
  if (key == Breaking()) return Answer(given, true, std::nullopt, Feedback(true, reason, {}), true);
  if (!key) {
    const std::string said =
        Fill(FBreak->inLeftSubtree ? words::kSaidParentOnlyLeft : words::kSaidParentOnlyRight,
             {KeyWords(FBreak->key), KeyWords(FBreak->ancestor)});
    return Answer(given, false, TMistake::ParentOnly, Feedback(false, reason, said), true);
  }
  return Answer(given, false, TMistake::OrderedKeyBlamed,
                Feedback(false, reason, Fill(words::kSaidOrderedKey, {KeyWords(*key)})), true);
}

TFeedback TQuestion::Count(int comparisons) {
  if (FDone || FKind != TQuestionKind::MaxComparisons) return {};
  return CountAnswer(comparisons, std::to_string(comparisons));
}

TFeedback TQuestion::CountAnswer(int comparisons, std::string given) {
  const int levels = TreeHeight(Shown());
  const auto keys = Expected().size();
  const int balanced = BalancedLevels(keys);
  const std::string reason = Fill(words::kMostComparisons, {std::to_string(levels)});
  if (comparisons == levels)
    return Answer(std::move(given), true, std::nullopt, Feedback(true, reason, {}), true);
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

TFeedback TQuestion::Give(const std::string& key) {
  if (FDone) return {};
  if (FKind == TQuestionKind::Traversal) return GiveTraversed(key);
  if (FKind == TQuestionKind::InsertOrder) return GiveInserted(key);
  return {};
}

TFeedback TQuestion::GiveTraversed(const std::string& key) {
  const std::vector<std::string>& expected = Expected();
  if (FGiven.size() >= expected.size()) return {};
  const std::size_t at = FGiven.size();
  const std::string& next = expected[at];
  const bool last = at + 1 == expected.size();
  const std::string reason = Fill(
      words::kRuleThen, {Say(OrderRule(FOrder)),
                         Fill(last ? words::kLastInOrder : words::kNthInOrder,
                              {KeyWords(next), std::to_string(at + 1), TraversalName(FOrder)})});
  const std::vector<std::string> before = FGiven;
  FGiven.push_back(next);
  if (key == next)
    return Answer(KeyWords(key), true, std::nullopt, Feedback(true, reason, {}), last);

  std::optional<TMistake> mistake = TMistake::Other;
  std::string said;
  const TBinTree* root = FTree->GetRoot();
  const TBinTree* node = NodeOf(root, key);
  const auto parent = ParentOf(root, key);
  const bool parentGiven = !parent || Contains(before, NodeText(parent->first));
  if (Contains(before, key)) {
    mistake = TMistake::AlreadyGiven;
    said = Fill(words::kSaidAlreadyGiven, {KeyWords(key)});
  } else if (const auto other =
                 std::find_if(kAllOrders.begin(), kAllOrders.end(),
                              [&](TTraversal each) {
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
      for (const TBinTree* below : TreeNodes(node, TTraversal::Preorder)) {
        if (below != node && !Contains(before, NodeText(below))) return true;
      }
      return false;
    };
    switch (FOrder) {
      case TTraversal::Levelorder:
        if (LevelIn(root, key) > LevelIn(root, next)) {
          mistake = TMistake::LevelSkipped;
          said = Fill(words::kSaidLevelSkipped,
                      {KeyWords(key), std::to_string(LevelIn(root, next)), KeyWords(next)});
          break;
        }
        [[fallthrough]];
      case TTraversal::Preorder:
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
        mistake = TMistake::SmallerSkipped;
        said = Fill(words::kSaidSmallerSkipped, {KeyWords(key), KeyWords(next)});
        break;
    }
  }
  return Answer(KeyWords(key), false, mistake, Feedback(false, reason, said), last);
}

TFeedback TQuestion::GiveInserted(const std::string& key) {
  const TBinTree* root = FTree->GetRoot();
  const std::size_t keys = Expected().size();
  if (Contains(FGiven, key)) {
    return Answer(KeyWords(key), false, TMistake::AlreadyGiven,
                  Feedback(false, Fill(words::kSaidAlreadyGiven, {KeyWords(key)}), {}), false);
  }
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
  auto above = ParentOf(root, first);
  for (; above && !Contains(FGiven, NodeText(above->first)); above = ParentOf(root, first))
    first = NodeText(above->first);
  const std::string place = above ? Fill(above->second ? words::kLeftChildOf : words::kRightChildOf,
                                         {KeyWords(NodeText(above->first))})
                                  : std::string(Say(words::kAsRoot));
  const std::string reason = Fill(words::kLiesBelowMissing, {KeyWords(key), KeyWords(first)});
  const std::string said =
      Fill(words::kSaidInsertedBeforeParent, {KeyWords(key), KeyWords(first), place});
  FGiven.push_back(first);
  return Answer(KeyWords(key), false, TMistake::InsertedBeforeParent, Feedback(false, reason, said),
                FGiven.size() == keys);
}

std::vector<const TBinTree*> TreeNodes(const TBinTree* root, TTraversal order) {
  return Traverse(root, static_cast<const TBinTree*>(nullptr), order, [](const TBinTree* node) {
    return std::pair(TBinTree::GetLeft(node), TBinTree::GetRight(node));
  });
}

const TQuestionKindRow& RowOf(TQuestionKind kind) {
  return *std::find_if(std::begin(kQuestionKindTable), std::end(kQuestionKindTable),
                       [kind](const TQuestionKindRow& row) { return row.kind == kind; });
}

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

TPathMarks QuestionMarks(const TQuestion& question, const TDrawnTree& drawn, TKeyKind keys) {
  using TKind = TPathMark::TKind;
  const auto key = [&](const std::string& text) { return drawn.Find(text, keys); };
  TPathMarks marks;
  const auto numbered = [&](const std::vector<std::string>& given) {
    int number = 0;
    for (const std::string& each : given)
      marks.marks.push_back({TKind::Number, key(each), ++number, -1, false});
  };
  switch (question.Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search: {
      int previous = -1;
      const auto& comparisons = question.Course().comparisons;
      const int passed = std::min<int>(question.StepsTaken() + (question.Done() ? 1 : 0),
                                       static_cast<int>(comparisons.size()));
      for (int i = 0; i < passed; ++i) {
        const int at = key(comparisons[static_cast<std::size_t>(i)].stored.Text());
        marks.marks.push_back({TKind::Number, at, i + 1, -1, false});
        if (previous >= 0) marks.marks.push_back({TKind::Edge, at, 0, previous, false});
        previous = at;
      }
      for (const TFreePlace& place : drawn.FreePlaces())
        marks.marks.push_back({TKind::FreePlace, place.key, 0, -1, place.left});
      if (question.Done() && question.Course().found)
        marks.marks.push_back({TKind::EndFrame, previous, 0, -1, false});
      break;
    }
    case TQuestionKind::Delete: {
      // Once done, the tree drawn is the one the delete leaves: the deleted key is gone.
      if (const int deleted = key(question.Key()); deleted >= 0)
        marks.marks.push_back({TKind::EndFrame, deleted, 0, -1, false});
      const auto& up = question.Course().replacement;
      if ((question.Done() || question.AsksOldPlace()) && up && key(up->Text()) >= 0)
        marks.marks.push_back({TKind::Number, key(up->Text()), 1, -1, false});
      break;
    }
    case TQuestionKind::Traversal:
    case TQuestionKind::InsertOrder:
      numbered(question.Given());
      break;
    case TQuestionKind::SearchTreeCheck:
      if (question.Done() && question.Breaking())
        marks.marks.push_back({TKind::EndFrame, key(*question.Breaking()), 0, -1, false});
      break;
    case TQuestionKind::MaxComparisons:
      break;
  }
  return marks;
}

std::optional<std::vector<bool>> StepsDown(const TDrawnTree& drawn, int from, int to,
                                           std::optional<bool> side) {
  // Found from `to` upwards.
  std::vector<bool> steps;
  if (side) steps.push_back(*side);
  int at = to;
  for (; at >= 0 && at != from; at = drawn.Key(at).parent) {
    if (drawn.Key(at).parent >= 0) steps.push_back(drawn.IsLeftChild(at));
  }
  if (at != from || from < 0) return std::nullopt;
  std::reverse(steps.begin(), steps.end());
  return steps;
}
