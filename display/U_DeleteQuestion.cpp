// Delete: which key moves up into the deleted key's place, and what takes the place it leaves.
#include "U_KeyWords.h"
#include "U_QuestionKinds.h"
#include "U_Words.h"

using question::Feedback;
using question::NodeText;

namespace {

// A copy of a search tree, made by inserting its keys in pre-order, which gives the same shape.
std::unique_ptr<TOrderedTree> CopyOf(const TBinTree* root) {
  auto copy = std::make_unique<TOrderedTree>();
  for (const TBinTree* node : TreeNodes(root, TTraversal::Preorder))
    copy->Insert(CopyKey(*question::ItemAt(node)));
  return copy;
}

TDeleteRule OtherRule(TDeleteRule rule) {
  return rule == TDeleteRule::Successor ? TDeleteRule::Predecessor : TDeleteRule::Successor;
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

}  // namespace

TDeleteQuestion::TDeleteQuestion(std::unique_ptr<TOrderedTree> tree, std::unique_ptr<TItem> key,
                                 TDeleteRule rule)
    : TQuestion(TQuestionKind::Delete, std::move(tree), TTraversal::Preorder, rule),
      FKey(std::move(key)) {
  FCourse = WorkOutCourse(TCommand::Delete, FTree->GetRoot(), *FKey, rule);
  FCourse.rule = rule;
}

std::optional<std::string> TDeleteQuestion::OldPlaceKey() const {
  // The key that moved up has at most one child, on the side away from the deleted key's.
  const TBinTree* node = question::NodeOf(FTree->GetRoot(), FCourse.replacement->Text());
  const TBinTree* child =
      Rule() == TDeleteRule::Successor ? TBinTree::GetRight(node) : TBinTree::GetLeft(node);
  return child ? std::optional(NodeText(child)) : std::nullopt;
}

std::string TDeleteQuestion::OldPlaceReason() const {
  const std::string up = KeyWords(FCourse.replacement->Text());
  if (const std::optional<std::string> child = OldPlaceKey()) {
    return Fill(
        Rule() == TDeleteRule::Successor ? words::kOldPlaceRightChild : words::kOldPlaceLeftChild,
        {up, KeyWords(*child)});
  }
  return Fill(words::kOldPlaceEmpty, {up});
}

std::string TDeleteQuestion::ModelAnswer() const {
  // With two children the key that moved up leaves a place of its own, answered too.
  std::string answer = DeleteReason(FCourse);
  if (FCourse.deleteCase == TDeleteCase::TwoChildren) answer += "; " + OldPlaceReason();
  return answer;
}

const TBinTree* TDeleteQuestion::Shown() const {
  if (FAfter && Done()) return FAfter->GetRoot();
  return FTree->GetRoot();
}

std::string TDeleteQuestion::Text() const {
  if (AsksOldPlace()) return Fill(words::kAskOldPlace, {KeyWords(FCourse.replacement->Text())});
  return Fill(words::kAskDelete,
              {KeyWords(Key()), Say(Rule() == TDeleteRule::Successor ? words::kSmallestRightUp
                                                                     : words::kGreatestLeftUp)});
}

const TPhrase& TDeleteQuestion::HintPhrase(TAnswerInput input) const {
  if (input == TAnswerInput::Taps) return AsksOldPlace() ? words::kTapOldPlace : words::kTapDelete;
  return AsksOldPlace() ? words::kHintOldPlace : words::kHintDelete;
}

std::optional<std::string> TDeleteQuestion::NoneWords() const {
  return std::string(Say(AsksOldPlace() ? words::kNothing : words::kNone));
}

std::optional<std::string> TDeleteQuestion::FocusKey() const {
  // On the key deleted, and once answered on the one that moves up.
  const auto& up = FCourse.replacement;
  return (Done() || AsksOldPlace()) && up ? up->Text() : Key();
}

TFeedback TDeleteQuestion::Choose(const std::optional<std::string>& key) {
  if (Done()) return {};
  return AsksOldPlace() ? ChooseOldPlace(key) : ChooseMovingUp(key);
}

TFeedback TDeleteQuestion::ChooseMovingUp(const std::optional<std::string>& key) {
  const std::optional<std::string> up =
      FCourse.replacement ? std::optional(FCourse.replacement->Text()) : std::nullopt;
  const std::string given = key ? KeyWords(*key) : std::string(Say(words::kNone));
  const std::string reason = DeleteReason(FCourse);
  // With two children the key that moved up leaves a place of its own: asked next.
  const bool twoChildren = FCourse.deleteCase == TDeleteCase::TwoChildren;
  if (twoChildren) FStage = 1;
  if (!twoChildren) FAfter = CopyOf(FTree->GetRoot());
  if (FAfter) FAfter->DeleteNoting(*FKey, Rule());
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
          WorkOutCourse(TCommand::Delete, FTree->GetRoot(), *FKey, OtherRule(Rule()));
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
      if (const auto parent = question::ParentOf(FTree->GetRoot(), Key());
          key && parent && NodeText(parent->first) == *key) {
        mistake = TMistake::LeafParent;
        said = Fill(words::kSaidLeafParent, {KeyWords(*key), KeyWords(Key())});
      }
      break;
  }
  return answered(false, mistake, said);
}

TFeedback TDeleteQuestion::ChooseOldPlace(const std::optional<std::string>& key) {
  const std::string up = FCourse.replacement->Text();
  const std::optional<std::string> right = OldPlaceKey();
  const std::string reason = OldPlaceReason();
  FStage = 2;
  FAfter = CopyOf(FTree->GetRoot());
  FAfter->DeleteNoting(*FKey, Rule());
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

TPathMarks TDeleteQuestion::Marks(const TDrawnTree& drawn, TKeyKind keys) const {
  // The deleted key framed (once done, the tree drawn is the one the delete leaves: it is gone)
  // and, once answered, the key that moved up numbered.
  using TKind = TPathMark::TKind;
  TPathMarks marks;
  if (const int deleted = drawn.Find(Key(), keys); deleted >= 0)
    marks.marks.push_back({TKind::EndFrame, deleted, 0, -1, false});
  const auto& up = FCourse.replacement;
  if ((Done() || AsksOldPlace()) && up && drawn.Find(up->Text(), keys) >= 0)
    marks.marks.push_back({TKind::Number, drawn.Find(up->Text(), keys), 1, -1, false});
  return marks;
}
