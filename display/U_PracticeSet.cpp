#include "U_PracticeSet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <utility>

#include "U_Random.h"
#include "U_TreeGenerator.h"
#include "U_Words.h"

namespace {

// The kinds a set was made of before the questions on the whole tree came: a choice of these
// alone keeps the questions its number has always given.
constexpr std::array kFirstKinds = {TQuestionKind::Insert, TQuestionKind::Search,
                                    TQuestionKind::Delete, TQuestionKind::Traversal};
// The keys a question's tree is drawn from; those left over are asked for where a key must be
// missing.
constexpr std::int32_t kCandidates = 40;

const TItem* ItemAt(const TBinTree* node) {
  return static_cast<const TItem*>(TBinTree::GetItem(node));
}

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

std::vector<const TItem*> TreeKeys(const TBinTree* root) {
  std::vector<const TItem*> keys;
  for (const TBinTree* node : TreeNodes(root, TTraversal::Preorder))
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
  const std::vector<const TBinTree*> nodes = TreeNodes(tree.GetRoot(), TTraversal::Preorder);
  for (int children : {wanted, 2, 1, 0}) {
    std::vector<const TItem*> keys;
    for (const TBinTree* node : nodes) {
      if (Children(node) == children) keys.push_back(ItemAt(node));
    }
    if (!keys.empty()) return CopyKey(*keys[random.Below(static_cast<std::uint32_t>(keys.size()))]);
  }
  return nullptr;
}

// A copy of the tree, node by node, with the key of `changed` replaced by `key`.
TShownTree CopyReplacing(const TBinTree* node, const TBinTree* changed, const TItem& key) {
  if (!node) return nullptr;
  auto copy = std::make_unique<TBinTree>(CopyKey(node == changed ? key : *ItemAt(node)));
  TBinTree::SetLeft(copy.get(), CopyReplacing(TBinTree::GetLeft(node), changed, key));
  TBinTree::SetRight(copy.get(), CopyReplacing(TBinTree::GetRight(node), changed, key));
  return copy;
}

// The tree of "Ist das ein Suchbaum?": mostly the search tree with one leaf's key replaced by a
// key that is in order with its parent but not with an ancestor further up, so that checking
// the parent alone does not see it.
TShownTree CheckedTree(TSeededRandom& random, const TOrderedTree& tree,
                       const std::vector<const TItem*>& spare) {
  const TBinTree* root = tree.GetRoot();
  std::vector<std::pair<const TBinTree*, const TItem*>> breaks;
  for (const TBinTree* leaf : TreeNodes(root, TTraversal::Preorder)) {
    if (Children(leaf) != 0 || leaf == root) continue;
    // The bounds from the ancestors, and the parent's side.
    const TItem* low = nullptr;
    const TItem* high = nullptr;
    const TBinTree* parent = nullptr;
    for (const TBinTree* at = root; at != leaf;) {
      parent = at;
      const bool left = ItemAt(leaf)->Less(*ItemAt(at));
      (left ? high : low) = ItemAt(at);
      at = left ? TBinTree::GetLeft(at) : TBinTree::GetRight(at);
    }
    const bool leftChild = TBinTree::GetLeft(parent) == leaf;
    for (const TItem* key : spare) {
      // In order with the parent, out of order with the bound on the far side.
      const bool breaksLow = leftChild && low && key->Less(*low);
      const bool breaksHigh = !leftChild && high && key->Greater(*high);
      if (breaksLow || breaksHigh) breaks.emplace_back(leaf, key);
    }
  }
  if (random.Below(4) == 0 || breaks.empty()) return CopyReplacing(root, nullptr, *ItemAt(root));
  const auto& [leaf, key] = breaks[random.Below(static_cast<std::uint32_t>(breaks.size()))];
  return CopyReplacing(root, leaf, *key);
}

// The keys in the order that builds a tree as low as can be.
void BalancedOrder(const std::vector<const TItem*>& sorted, std::size_t from, std::size_t to,
                   std::vector<const TItem*>& order) {
  if (from >= to) return;
  const std::size_t middle = from + (to - from) / 2;
  order.push_back(sorted[middle]);
  BalancedOrder(sorted, from, middle, order);
  BalancedOrder(sorted, middle + 1, to, order);
}

// The tree for counting comparisons: a chain, a balanced tree, or the small tree as it is.
std::unique_ptr<TOrderedTree> ComparisonsTree(TSeededRandom& random,
                                              std::unique_ptr<TOrderedTree> tree) {
  std::vector<const TItem*> sorted;
  for (const TBinTree* node : TreeNodes(tree->GetRoot(), TTraversal::Inorder))
    sorted.push_back(ItemAt(node));
  std::vector<const TItem*> order;
  switch (random.Below(3)) {
    case 0: {
      const std::size_t keys = std::min<std::size_t>(
          sorted.size(),
          kFewestChainLevels + random.Below(kMostChainLevels - kFewestChainLevels + 1));
      sorted.resize(keys);
      // Ascending, descending, or in turn from both ends (a zigzag).
      const std::uint32_t way = random.Below(3);
      for (std::size_t low = 0, high = keys; low < high;) {
        const bool fromLow = way == 0 || (way == 2 && (order.size() % 2 == 0));
        order.push_back(fromLow ? sorted[low++] : sorted[--high]);
      }
      break;
    }
    case 1:
      sorted.resize(std::min<std::size_t>(sorted.size(), 7));
      BalancedOrder(sorted, 0, sorted.size(), order);
      break;
    default:
      return tree;
  }
  auto made = std::make_unique<TOrderedTree>();
  for (const TItem* key : order)
    made->Insert(CopyKey(*key));
  return made;
}

std::unique_ptr<TQuestion> MakeQuestion(TSeededRandom& random, TQuestionKind kind,
                                        const TPracticeChoice& choice) {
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
    case TQuestionKind::SearchTreeCheck:
      return NewSearchTreeCheck(CheckedTree(random, *tree, Pointers(candidates)), choice.rule);
    case TQuestionKind::InsertOrder:
      break;
    case TQuestionKind::MaxComparisons:
      tree = ComparisonsTree(random, std::move(tree));
      break;
  }
  return NewQuestion(kind, std::move(tree), std::move(key), order, choice.rule);
}

bool OnlyFirstKinds(const std::vector<TQuestionKind>& kinds) {
  return std::all_of(kinds.begin(), kinds.end(), [](TQuestionKind kind) {
    return std::find(kFirstKinds.begin(), kFirstKinds.end(), kind) != kFirstKinds.end();
  });
}

// The kinds in the dialog's order; all of them for none.
std::vector<TQuestionKind> ChosenKinds(const std::vector<TQuestionKind>& chosen) {
  std::vector<TQuestionKind> kinds;
  for (TQuestionKind kind : kQuestionKinds) {
    if (std::find(chosen.begin(), chosen.end(), kind) != chosen.end()) kinds.push_back(kind);
  }
  if (kinds.empty()) kinds.assign(std::begin(kQuestionKinds), std::end(kQuestionKinds));
  return kinds;
}

std::uint32_t FollowUpSeed(std::uint32_t number, int round) {
  // Far from every set's own number, and different for every round.
  return number * 2654435761u + static_cast<std::uint32_t>(round) * 40503u;
}

}  // namespace

TPracticeSet::TPracticeSet(std::uint32_t number, TPracticeChoice choice)
    : FNumber(number), FChoice(std::move(choice)) {
  FChoice.kinds = ChosenKinds(FChoice.kinds);
  const std::vector<TQuestionKind>& kinds = FChoice.kinds;
  TSeededRandom random(number);
  // Each kind as often as the others, give or take one, in a drawn order. The first kinds alone
  // give their spare places to the first of them, as they always have; with the others, the
  // spare places are drawn.
  std::vector<TQuestionKind> sequence;
  const std::size_t whole = kQuestionsPerSet - kQuestionsPerSet % kinds.size();
  for (std::size_t i = 0; i < (OnlyFirstKinds(kinds) ? kQuestionsPerSet : whole); ++i)
    sequence.push_back(kinds[i % kinds.size()]);
  if (sequence.size() < kQuestionsPerSet) {
    std::vector<TQuestionKind> spare = kinds;
    random.Shuffle(spare);
    spare.resize(kQuestionsPerSet - sequence.size());
    sequence.insert(sequence.end(), spare.begin(), spare.end());
  }
  random.Shuffle(sequence);
  FQuestions.reserve(sequence.size());
  for (TQuestionKind kind : sequence)
    FQuestions.push_back(MakeQuestion(random, kind, FChoice));
}

TPracticeSet::TPracticeSet(std::uint32_t number, TPracticeChoice choice, int round,
                           const std::vector<TQuestionKind>& sequence, TStreaks streaks)
    : FNumber(number),
      FChoice(std::move(choice)),
      FRound(round),
      FStreaksBefore(std::move(streaks)) {
  TSeededRandom random(FollowUpSeed(number, round));
  std::vector<TQuestionKind> shuffled = sequence;
  random.Shuffle(shuffled);
  FQuestions.reserve(shuffled.size());
  for (TQuestionKind kind : shuffled)
    FQuestions.push_back(MakeQuestion(random, kind, FChoice));
}

int TPracticeSet::RightCount() const {
  return static_cast<int>(std::count_if(FQuestions.begin(), FQuestions.end(),
                                        [](const auto& q) { return q->Right(); }));
}

std::string TPracticeSet::Label() const {
  const std::string label =
      Fill(words::kSetLabel, {std::to_string(FNumber), RuleName(FChoice.rule)});
  if (FRound == 0) return label;
  return Fill(words::kSetLabelRound, {label, std::to_string(FRound)});
}

std::string TPracticeSet::Code() const {
  std::string kinds;
  for (TQuestionKind kind : FChoice.kinds)
    kinds += RowOf(kind).code;
  return std::to_string(FNumber) + (FChoice.rule == TDeleteRule::Successor ? ".N." : ".V.") +
         (FChoice.keys == TKeyKind::String ? "T." : "Z.") + kinds + "." + std::to_string(FRound);
}

std::string TPracticeSet::NotePattern(int index) {
  // The other delete rule, every time: two deletes or more where the rule matters, each answered
  // with the other rule's key, and none with the rule's own.
  const TQuestion& done = Question(index);
  if (done.Kind() != TQuestionKind::Delete || !done.Done()) return {};
  std::vector<int> other;
  for (int i = 0; i < Count(); ++i) {
    const TQuestion& question = Question(i);
    if (question.Kind() != TQuestionKind::Delete || !question.Done() ||
        question.Course().deleteCase != TDeleteCase::TwoChildren)
      continue;
    const TGivenAnswer& first = question.Answers().front();
    if (first.right) return {};
    if (first.mistake == TMistake::OtherDeleteRule || first.mistake == TMistake::OtherRuleAlways)
      other.push_back(i);
  }
  if (other.size() < 2 || std::find(other.begin(), other.end(), index) == other.end()) return {};
  for (int i : other)
    Question(i).NamePattern(TMistake::OtherRuleAlways);
  return Fill(words::kPatternSaid,
              {Say(FChoice.rule == TDeleteRule::Successor ? words::kPatternPredecessorAlways
                                                          : words::kPatternSuccessorAlways)});
}

TStreaks TPracticeSet::Streaks() const {
  TStreaks streaks = FStreaksBefore;
  for (const auto& question : FQuestions) {
    if (!question->Done()) continue;
    int& streak = streaks[question->Kind()];
    streak = question->Right() ? streak + 1 : 0;
  }
  return streaks;
}

std::vector<TQuestionKind> TPracticeSet::Mastered() const {
  std::vector<TQuestionKind> mastered;
  const TStreaks streaks = Streaks();
  for (TQuestionKind kind : FChoice.kinds) {
    if (auto found = streaks.find(kind); found != streaks.end() && found->second >= kMasteredInARow)
      mastered.push_back(kind);
  }
  return mastered;
}

TPracticeSet TPracticeSet::FollowUp() const {
  const std::vector<TQuestionKind> mastered = Mastered();
  std::vector<TQuestionKind> kinds;
  for (TQuestionKind kind : FChoice.kinds) {
    if (std::find(mastered.begin(), mastered.end(), kind) == mastered.end()) kinds.push_back(kind);
  }
  // All mastered: the whole choice once more.
  if (kinds.empty()) kinds = FChoice.kinds;
  // Each kind weighs one, and one more for every question of it that went wrong; the places go
  // by weight, the ones left over to the largest remainders, the earlier kind first.
  std::vector<int> weights;
  for (TQuestionKind kind : kinds) {
    weights.push_back(1 + static_cast<int>(std::count_if(
                              FQuestions.begin(), FQuestions.end(), [kind](const auto& q) {
                                return q->Kind() == kind && q->Done() && !q->Right();
                              })));
  }
  int total = 0;
  for (int weight : weights)
    total += weight;
  std::vector<int> places(kinds.size());
  std::vector<std::pair<int, std::size_t>> remainders;
  int given = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    places[i] = kQuestionsPerSet * weights[i] / total;
    given += places[i];
    remainders.emplace_back(-(kQuestionsPerSet * weights[i] % total), i);
  }
  std::sort(remainders.begin(), remainders.end());
  for (std::size_t i = 0; given < kQuestionsPerSet; ++i, ++given)
    ++places[remainders[i % remainders.size()].second];
  std::vector<TQuestionKind> sequence;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    sequence.insert(sequence.end(), static_cast<std::size_t>(places[i]), kinds[i]);
  return TPracticeSet(FNumber, FChoice, FRound + 1, sequence, Streaks());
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

std::string KindsText(const std::vector<TQuestionKind>& kinds) {
  std::string text;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string_view name = QuestionKindName(kinds[i]);
    if (i == 0) {
      text = name;
    } else if (i + 1 == kinds.size()) {
      text = Fill(words::kChoiceLastAnd, {text, name});
    } else {
      text.append(", ").append(name);
    }
  }
  return text;
}

}  // namespace

std::string TPracticeSet::ResultSentence() const {
  return Fill(words::kResult, {Label(), std::to_string(RightCount()), std::to_string(Count())}) +
         ". " + MistakesText(*this);
}

std::vector<std::string> TPracticeSet::ResultLines(std::string_view date) const {
  const std::string_view rule =
      Say(FChoice.rule == TDeleteRule::Successor ? words::kSuccessorRule : words::kPredecessorRule);
  std::vector<std::string> lines = {
      Fill(words::kResult, {Label(), std::to_string(RightCount()), std::to_string(Count())}),
      MistakesText(*this),
      Fill(words::kResultChoice, {ChoiceText(FChoice), rule}),
      Fill(words::kResultDate, {date}),
  };
  if (const auto mastered = Mastered(); !mastered.empty())
    lines.push_back(
        Fill(words::kResultMastered, {std::to_string(kMasteredInARow), KindsText(mastered)}));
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

std::string ChoiceText(const TPracticeChoice& choice) {
  const bool mixed = choice.kinds.empty() || choice.kinds.size() == std::size(kQuestionKinds);
  const std::string kinds = mixed ? std::string(Say(words::kChoiceMixed)) : KindsText(choice.kinds);
  return Fill(choice.keys == TKeyKind::String ? words::kChoiceTexts : words::kChoiceIntegers,
              {kinds});
}

std::uint32_t SetNumberOrNew(std::uint32_t number) {
  if (number >= 1 && number <= kMaxSetNumber) return number;
  return static_cast<std::uint32_t>(Random(kMaxSetNumber)) + 1;
}

std::optional<TSetName> SetNameOf(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  const std::size_t digits = static_cast<std::size_t>(
      std::find_if(text.begin(), text.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) == 0; }) -
      text.begin());
  TSetName name;
  if (digits == 0 ||
      std::from_chars(text.data(), text.data() + digits, name.number).ec != std::errc() ||
      name.number < 1 || name.number > kMaxSetNumber)
    return std::nullopt;
  // The rule after the number, in brackets or not, as a word of either language or its start.
  std::string rule;
  for (char c : text.substr(digits)) {
    if (!blank(c) && c != '(' && c != ')')
      rule += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (rule.empty()) return name;
  const auto starts = [&rule](std::string_view word) { return word.starts_with(rule); };
  if (starts("nachfolger") || starts("successor")) {
    name.rule = TDeleteRule::Successor;
    return name;
  }
  if (starts("vorgänger") || starts("vorganger") || starts("predecessor")) return name;
  return std::nullopt;
}
