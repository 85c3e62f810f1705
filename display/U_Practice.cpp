#include "U_Practice.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <utility>

#include "U_KeyWords.h"
#include "U_Random.h"
#include "U_TreeGenerator.h"
#include "U_Words.h"

namespace {

constexpr std::array kAllKinds = {TQuestionKind::Insert, TQuestionKind::Search,
                                  TQuestionKind::Delete, TQuestionKind::Traversal};
constexpr std::array kAllOrders = {TTraversal::Preorder, TTraversal::Inorder, TTraversal::Postorder,
                                   TTraversal::Levelorder};
// The keys a question's tree is drawn from; those left over are asked for where a key must be
// missing.
constexpr std::int32_t kCandidates = 40;

std::string NodeText(const TBinTree* node) {
  return CourseKeyOf(TBinTree::GetItem(node)).Text();
}

// The keys of the tree in one traversal's order.
std::vector<std::string> Traversed(const TBinTree* root, TTraversal order) {
  std::vector<std::string> keys;
  for (const TBinTree* node :
       Traverse(root, static_cast<const TBinTree*>(nullptr), order, [](const TBinTree* node) {
         return std::pair(TBinTree::GetLeft(node), TBinTree::GetRight(node));
       }))
    keys.push_back(NodeText(node));
  return keys;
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
    FOrders.push_back(Traversed(FTree->GetRoot(), each));
}

std::string TQuestion::Text() const {
  switch (FKind) {
    case TQuestionKind::Insert:
      return Fill(words::kAskInsert, {KeyWords(Key())});
    case TQuestionKind::Search:
      return Fill(words::kAskSearch, {KeyWords(Key())});
    case TQuestionKind::Delete:
      return Fill(words::kAskDelete, {KeyWords(Key())});
    case TQuestionKind::Traversal:
      break;
  }
  return Fill(words::kAskTraversal, {TraversalName(FOrder)});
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
  return TFeedback{right, mistake, std::move(text), done};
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
  const std::optional<std::string> up =
      FCourse.replacement ? std::optional(FCourse.replacement->Text()) : std::nullopt;
  const std::string given = key ? KeyWords(*key) : std::string(Say(words::kNone));
  const std::string reason = DeleteReason(FCourse);
  if (key == up) return Answer(given, true, std::nullopt, Feedback(true, reason, {}), true);

  std::optional<TMistake> mistake;
  std::string said;
  if (key && FCourse.deleteCase == TDeleteCase::TwoChildren) {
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
  }
  return Answer(given, false, mistake.value_or(TMistake::Other), Feedback(false, reason, said),
                true);
}

TFeedback TQuestion::Give(const std::string& key) {
  const std::vector<std::string>& expected = Expected();
  if (FDone || FGiven.size() >= expected.size()) return {};
  const std::size_t at = FGiven.size();
  const std::string& next = expected[at];
  const bool last = at + 1 == expected.size();
  const std::string reason = Fill(last ? words::kLastInOrder : words::kNthInOrder,
                                  {KeyWords(next), std::to_string(at + 1), TraversalName(FOrder)});
  FGiven.push_back(next);
  if (key == next)
    return Answer(KeyWords(key), true, std::nullopt, Feedback(true, reason, {}), last);

  std::optional<TMistake> mistake = TMistake::Other;
  std::string said;
  if (std::find(FGiven.begin(), FGiven.end() - 1, key) != FGiven.end() - 1) {
    mistake = TMistake::AlreadyGiven;
    said = Fill(words::kSaidAlreadyGiven, {KeyWords(key)});
  } else {
    for (TTraversal other : kAllOrders) {
      const std::vector<std::string>& order = FOrders[static_cast<std::size_t>(other)];
      if (other != FOrder && at < order.size() && order[at] == key) {
        mistake = TMistake::OtherTraversal;
        said = Fill(words::kSaidOtherTraversal, {KeyWords(key), TraversalName(other)});
        break;
      }
    }
  }
  return Answer(KeyWords(key), false, mistake, Feedback(false, reason, said), last);
}

namespace {

// The tree of a question: keys from `candidates` in their order, each one whose place would lie
// deeper than the levels allowed left out, until `count` are in. The keys not used stay in
// `candidates`.
std::unique_ptr<TOrderedTree> SmallTree(std::vector<std::unique_ptr<TItem>>& candidates,
                                        int count) {
  auto tree = std::make_unique<TOrderedTree>();
  std::vector<std::unique_ptr<TItem>> left;
  int inserted = 0;
  for (std::unique_ptr<TItem>& key : candidates) {
    if (inserted < count &&
        WorkOutCourse(TCommand::Insert, tree->GetRoot(), *key).level <= kMostPracticeLevels) {
      tree->Insert(std::move(key));
      ++inserted;
    } else {
      left.push_back(std::move(key));
    }
  }
  candidates = std::move(left);
  return tree;
}

int LevelOf(const TOrderedTree& tree, const TItem& key) {
  return WorkOutCourse(TCommand::Search, tree.GetRoot(), key).level;
}

// One of the keys, drawn; where some lie at least three levels deep, one of those, so that the
// way has steps to predict.
std::unique_ptr<TItem> DrawDeep(TSeededRandom& random, const TOrderedTree& tree,
                                std::vector<const TItem*> keys) {
  std::vector<const TItem*> deep;
  for (const TItem* key : keys) {
    if (LevelOf(tree, *key) >= 3) deep.push_back(key);
  }
  const std::vector<const TItem*>& from = deep.empty() ? keys : deep;
  return CopyKey(*from[random.Below(static_cast<std::uint32_t>(from.size()))]);
}

// The nodes in pre-order, left before right.
std::vector<const TBinTree*> TreeNodes(const TBinTree* root) {
  std::vector<const TBinTree*> nodes;
  const std::function<void(const TBinTree*)> visit = [&](const TBinTree* at) {
    if (!at) return;
    nodes.push_back(at);
    visit(TBinTree::GetLeft(at));
    visit(TBinTree::GetRight(at));
  };
  visit(root);
  return nodes;
}

const TItem* ItemAt(const TBinTree* node) {
  return static_cast<const TItem*>(TBinTree::GetItem(node));
}

std::vector<const TItem*> TreeKeys(const TBinTree* root) {
  std::vector<const TItem*> keys;
  for (const TBinTree* node : TreeNodes(root))
    keys.push_back(ItemAt(node));
  return keys;
}

std::vector<const TItem*> Pointers(const std::vector<std::unique_ptr<TItem>>& keys) {
  std::vector<const TItem*> pointers;
  for (const auto& key : keys)
    pointers.push_back(key.get());
  return pointers;
}

int Children(const TBinTree* node) {
  return (TBinTree::GetLeft(node) ? 1 : 0) + (TBinTree::GetRight(node) ? 1 : 0);
}

// The key to delete: mostly one with two children, where the rule matters, else one with one
// child or a leaf.
std::unique_ptr<TItem> DrawToDelete(TSeededRandom& random, const TOrderedTree& tree) {
  const std::uint32_t draw = random.Below(4);
  const int wanted = draw < 2 ? 2 : draw == 2 ? 1 : 0;
  const std::vector<const TBinTree*> nodes = TreeNodes(tree.GetRoot());
  for (int children : {wanted, 2, 1, 0}) {
    std::vector<const TItem*> keys;
    for (const TBinTree* node : nodes) {
      if (Children(node) == children) keys.push_back(ItemAt(node));
    }
    if (!keys.empty()) return CopyKey(*keys[random.Below(static_cast<std::uint32_t>(keys.size()))]);
  }
  return nullptr;
}

TQuestion MakeQuestion(TSeededRandom& random, TQuestionKind kind, const TPracticeChoice& choice) {
  TTreeRequest request;
  request.count = kCandidates;
  request.kind = choice.keys;
  request.seed = random.Below(std::numeric_limits<std::uint32_t>::max());
  std::vector<std::unique_ptr<TItem>> candidates = GenerateKeys(request);
  const int count = kFewestPracticeKeys +
                    static_cast<int>(random.Below(kMostPracticeKeys - kFewestPracticeKeys + 1));
  std::unique_ptr<TOrderedTree> tree = SmallTree(candidates, count);

  std::unique_ptr<TItem> key;
  TTraversal order = TTraversal::Preorder;
  switch (kind) {
    case TQuestionKind::Insert:
      key = DrawDeep(random, *tree, Pointers(candidates));
      break;
    case TQuestionKind::Search:
      key = DrawDeep(random, *tree,
                     random.Below(3) < 2 ? TreeKeys(tree->GetRoot()) : Pointers(candidates));
      break;
    case TQuestionKind::Delete:
      key = DrawToDelete(random, *tree);
      break;
    case TQuestionKind::Traversal:
      order = kAllOrders[random.Below(kAllOrders.size())];
      break;
  }
  return TQuestion(kind, std::move(tree), std::move(key), order, choice.rule);
}

}  // namespace

TPracticeSet::TPracticeSet(std::uint32_t number, TPracticeChoice choice)
    : FNumber(number), FChoice(std::move(choice)) {
  std::vector<TQuestionKind> kinds;
  for (TQuestionKind kind : kAllKinds) {
    if (std::find(FChoice.kinds.begin(), FChoice.kinds.end(), kind) != FChoice.kinds.end())
      kinds.push_back(kind);
  }
  if (kinds.empty()) kinds.assign(kAllKinds.begin(), kAllKinds.end());
  FChoice.kinds = kinds;

  TSeededRandom random(number);
  // Each kind as often as the others, give or take one, in a drawn order.
  std::vector<TQuestionKind> sequence;
  for (int i = 0; i < kQuestionsPerSet; ++i)
    sequence.push_back(kinds[static_cast<std::size_t>(i) % kinds.size()]);
  random.Shuffle(sequence);
  FQuestions.reserve(sequence.size());
  for (TQuestionKind kind : sequence)
    FQuestions.push_back(MakeQuestion(random, kind, FChoice));
}

int TPracticeSet::RightCount() const {
  return static_cast<int>(std::count_if(FQuestions.begin(), FQuestions.end(),
                                        [](const TQuestion& q) { return q.Right(); }));
}

namespace {

// The mistakes of the set, counted by kind, in the order of their kinds.
std::vector<std::pair<TMistake, int>> MistakesByKind(const TPracticeSet& set) {
  std::map<TMistake, int> counted;
  for (int i = 0; i < set.Count(); ++i) {
    for (const TGivenAnswer& answer : set.Question(i).Answers()) {
      if (!answer.right) ++counted[answer.mistake.value_or(TMistake::Other)];
    }
  }
  return {counted.begin(), counted.end()};
}

std::string MistakesText(const TPracticeSet& set) {
  const auto mistakes = MistakesByKind(set);
  if (mistakes.empty()) return std::string(Say(words::kResultNoMistakes));
  std::string list;
  for (const auto& [mistake, count] : mistakes) {
    if (!list.empty()) list += "; ";
    list += Fill(words::kResultTimes, {std::to_string(count), MistakeName(mistake)});
  }
  return Fill(words::kResultMistakes, {list}) + ".";
}

std::string AnswersText(const TQuestion& question) {
  std::string text;
  for (const TGivenAnswer& answer : question.Answers()) {
    if (!text.empty()) text += ", ";
    text += answer.given;
    if (!answer.right) {
      text.append(" (").append(Say(words::kResultWrong));
      if (answer.mistake && *answer.mistake != TMistake::Other)
        text.append(": ").append(MistakeName(*answer.mistake));
      text += ")";
    }
  }
  return text;
}

}  // namespace

std::string TPracticeSet::ResultSentence() const {
  return Fill(words::kResult,
              {std::to_string(FNumber), std::to_string(RightCount()), std::to_string(Count())}) +
         ". " + MistakesText(*this);
}

std::vector<std::string> TPracticeSet::ResultLines(std::string_view date) const {
  const std::string_view rule =
      Say(FChoice.rule == TDeleteRule::Successor ? words::kSuccessorRule : words::kPredecessorRule);
  std::vector<std::string> lines = {
      Fill(words::kResult,
           {std::to_string(FNumber), std::to_string(RightCount()), std::to_string(Count())}),
      MistakesText(*this),
      Fill(words::kResultChoice, {ChoiceText(FChoice), rule}),
      Fill(words::kResultDate, {date}),
  };
  for (int i = 0; i < Count(); ++i) {
    const TQuestion& question = Question(i);
    const std::string_view verdict = Say(!question.Done()   ? words::kResultUnanswered
                                         : question.Right() ? words::kResultRight
                                                            : words::kResultWrong);
    lines.push_back(
        Fill(words::kResultQuestion, {std::to_string(i + 1), question.Text(), verdict}));
    if (!question.Answers().empty())
      lines.push_back(Fill(words::kResultAnswers, {AnswersText(question)}));
  }
  return lines;
}

std::string_view QuestionKindName(TQuestionKind kind) {
  switch (kind) {
    case TQuestionKind::Insert:
      return Say(words::kInsert);
    case TQuestionKind::Search:
      return Say(words::kSearch);
    case TQuestionKind::Delete:
      return Say(words::kDelete);
    case TQuestionKind::Traversal:
      break;
  }
  return Say(words::kTraversal);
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
    case TMistake::Other:
      break;
  }
  return Say(words::kMistakeOther);
}

std::string ChoiceText(const TPracticeChoice& choice) {
  std::string kinds;
  const bool mixed = choice.kinds.empty() || choice.kinds.size() == kAllKinds.size();
  if (mixed) {
    kinds = Say(words::kChoiceMixed);
  } else {
    for (std::size_t i = 0; i < choice.kinds.size(); ++i) {
      const std::string_view name = QuestionKindName(choice.kinds[i]);
      if (i == 0) {
        kinds = name;
      } else if (i + 1 == choice.kinds.size()) {
        kinds = Fill(words::kChoiceLastAnd, {kinds, name});
      } else {
        kinds.append(", ").append(name);
      }
    }
  }
  return Fill(choice.keys == TKeyKind::String ? words::kChoiceTexts : words::kChoiceIntegers,
              {kinds});
}

TPathMarks QuestionMarks(const TQuestion& question, const TDrawnTree& drawn, TKeyKind keys) {
  using TKind = TPathMark::TKind;
  const auto key = [&](const std::string& text) { return drawn.Find(text, keys); };
  TPathMarks marks;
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
      marks.marks.push_back({TKind::EndFrame, key(question.Key()), 0, -1, false});
      const auto& up = question.Course().replacement;
      if (question.Done() && up)
        marks.marks.push_back({TKind::Number, key(up->Text()), 1, -1, false});
      break;
    }
    case TQuestionKind::Traversal: {
      int number = 0;
      for (const std::string& given : question.Given())
        marks.marks.push_back({TKind::Number, key(given), ++number, -1, false});
      break;
    }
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
