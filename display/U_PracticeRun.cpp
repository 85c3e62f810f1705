#include "U_PracticeRun.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "U_Course.h"
#include "U_Traversal.h"
#include "U_Words.h"

namespace {

// The keys of the tree under `root`, in order: a log names a key by its place among them, so that
// it holds neither a text key's characters nor anything of the language.
std::vector<std::string> KeysInOrder(const TBinTree* root) {
  std::vector<std::string> keys;
  for (const TBinTree* node : Traverse(
           root, static_cast<const TBinTree*>(nullptr), TTraversal::Inorder, [](const TBinTree* n) {
             return std::pair(TBinTree::GetLeft(n), TBinTree::GetRight(n));
           }))
    keys.push_back(CourseKeyOf(TBinTree::GetItem(node)).Text());
  return keys;
}

std::optional<int> NumberAfter(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [rest, error] = std::from_chars(word.data() + 1, end, value);
  if (word.size() < 2 || error != std::errc() || rest != end || value < 0) return std::nullopt;
  return value;
}

}  // namespace

TPracticeRun::TPracticeRun(std::uint32_t number, TPracticeChoice choice)
    : FSet(number, std::move(choice)) {}

bool TPracticeRun::IsWalk() const {
  return Current().IsWalk();
}

std::string TPracticeRun::Title() const {
  return Fill(words::kQuestionTitle, {FSet.Label(), std::to_string(FIndex + 1),
                                      std::to_string(FSet.Count()), Current().Text()});
}

std::string TPracticeRun::Hint() const {
  return Current().Hint(FInput);
}

std::string TPracticeRun::Spoken() const {
  if (FShowingResult) return FSet.ResultSentence();
  // The set's number first, so that a student who cannot see it can name it.
  const std::string set = FIndex == 0 ? Fill(words::kSetNumber, {FSet.Label()}) : std::string();
  return set + Fill(words::kQuestionSaid, {std::to_string(FIndex + 1), std::to_string(FSet.Count()),
                                           Current().Text(), Hint()});
}

int TPracticeRun::ItemOfKey(const std::string& text, const TDrawnTree& drawn) const {
  return drawn.Find(text, FSet.Choice().keys);
}

// The walk must have a drawing, as it is dereferenced at once; FocusItem checks for one first.
int TPracticeRun::StandingItem(TFocusWalk& walk) const {
  const TDrawnTree& drawn = *walk.Drawn();
  const TQuestion& question = Current();
  if (const std::optional<std::string> key = question.Standing()) return ItemOfKey(*key, drawn);
  // A free place is known by the key above it and the side, since it has no key of its own.
  if (const auto place = question.FreePlace())
    return walk.ItemOf(TFreePlace{ItemOfKey(place->first, drawn), place->second});
  // Found: the way ends at the last key compared with.
  const auto& comparisons = question.Course().comparisons;
  // Without a comparison there is no last key, and item 0 stands in.
  return comparisons.empty() ? 0 : ItemOfKey(comparisons.back().stored.Text(), drawn);
}

int TPracticeRun::FocusItem(TFocusWalk& walk) const {
  if (FShowingResult || !walk.Drawn()) return -1;
  const TQuestion& question = Current();
  if (question.IsWalk()) return StandingItem(walk);
  if (const std::optional<std::string> key = question.FocusKey())
    return ItemOfKey(*key, *walk.Drawn());
  return question.Answers().empty() ? 0 : walk.FocusedItem();
}

TPracticeRun::TOutcome TPracticeRun::Answered(const TFeedback& feedback) {
  TOutcome outcome;
  outcome.taken = true;
  if (feedback.text.empty()) return outcome;
  FFeedback = feedback.text;
  if (feedback.questionDone) {
    FFeedback += FSet.NotePattern(FIndex);
    // A delete shows the tree it leaves, and its question is its first one again.
    outcome.newTree = outcome.reworded = Current().ShowsWhatItLeaves();
    FWaitingForNext = true;
    const bool taps = FInput == TAnswerInput::Taps;
    const bool last = FIndex + 1 == FSet.Count();
    FFeedback += Say(taps ? (last ? words::kToResultWithTap : words::kOnWithTap)
                          : (last ? words::kToResultWithEnter : words::kOnWithEnter));
  } else if (Current().AsksOldPlace()) {
    // The second step of a delete: its question and its marks are new.
    outcome.reworded = true;
  }
  outcome.said = FFeedback;
  return outcome;
}

TPracticeRun::TOutcome TPracticeRun::NextQuestion() {
  FLog += FLog.empty() ? ">" : " >";
  FWaitingForNext = false;
  FFeedback.clear();
  if (FIndex + 1 < FSet.Count()) {
    ++FIndex;
  } else {
    FShowingResult = true;
  }
  TOutcome outcome;
  outcome.taken = true;
  outcome.moved = true;
  outcome.said = Spoken();
  return outcome;
}

TPracticeRun::TOutcome TPracticeRun::Key(TKey key, TFocusWalk& walk) {
  if (FShowingResult) return {};
  if (key == TKey::SayAgain) return {.taken = true, .said = Spoken()};
  const bool enter = key == TKey::Enter;
  if (FWaitingForNext) {
    if (!enter) return {};  // the answer may be looked at with the arrow keys
    return NextQuestion();
  }
  TQuestion& question = Question();
  if (question.IsWalk()) {
    if (enter) return Answered(Stop());
    if (key == TKey::Left || key == TKey::Right) {
      // Below a free place there is nothing: the picture says so.
      if (!question.Standing()) return {};
      return Answered(Step(key == TKey::Left));
    }
    if (key == TKey::Up || key == TKey::Home)
      return {.taken = true, .beep = true, .said = std::string(Say(words::kWayGoesDown))};
    return {};
  }
  if (key == TKey::Delete && question.TakesNone()) return Answered(ChooseNone());
  return enter ? AnswerWithKey(walk.FocusedKey(), *walk.Drawn()) : TOutcome{};
}

TPracticeRun::TOutcome TPracticeRun::AnswerWithKey(int item, const TDrawnTree& drawn) {
  if (!drawn.Contains(item)) return {};
  return Answered(AnswerWith(drawn.Key(item).text));
}

TPracticeRun::TOutcome TPracticeRun::Digit(int value) {
  if (FShowingResult || FWaitingForNext || !Current().TakesNumber()) return {};
  return Answered(Count(value));
}

TPracticeRun::TOutcome TPracticeRun::FollowUp() {
  if (!FShowingResult) return {};
  FSet = FSet.FollowUp();
  FLog.clear();  // the log is of the set on now
  FIndex = 0;
  FShowingResult = false;
  FWaitingForNext = false;
  FFeedback.clear();
  TOutcome outcome;
  outcome.taken = true;
  outcome.moved = true;
  outcome.said = Spoken();
  return outcome;
}

TPracticeRun::TOutcome TPracticeRun::Click(int item, TFocusWalk& walk) {
  if (FShowingResult) return {};
  if (FWaitingForNext) return NextQuestion();
  // An item of a picture drawn before is none of this one's.
  if (item < 0 || item >= walk.ItemCount()) return {};
  if (Current().IsWalk()) return WalkTo(item, walk);
  // The focus stays where the student has clicked.
  if (walk.Drawn()->Contains(item)) walk.Focus(item);
  return AnswerWithKey(item, *walk.Drawn());
}

TPracticeRun::TOutcome TPracticeRun::WalkTo(int item, TFocusWalk& walk) {
  TQuestion& question = Question();
  // The steps from where the student stands down to the item.
  const int standing = StandingItem(walk);
  if (item == standing) return Answered(Stop());
  const std::optional<TFreePlace> place = walk.FreePlaceOf(item);
  const std::optional<std::vector<bool>> steps =
      StepsDown(*walk.Drawn(), standing, place ? place->key : item,
                place ? std::optional(place->left) : std::nullopt);
  if (!steps)
    return {
        .taken = true, .beep = true, .said = Fill(words::kWayGoesOn, {walk.ItemName(standing)})};
  TFeedback feedback;
  for (const bool left : *steps) {
    feedback = Step(left);
    if (!feedback.right || question.Done()) break;
  }
  if (feedback.text.empty() || (feedback.right && !question.Done())) feedback = Stop();
  return Answered(feedback);
}

TPathMarks TPracticeRun::Marks(const TDrawnTree& drawn) const {
  if (FShowingResult) return {};
  return Current().Marks(drawn, FSet.Choice().keys);
}

TFeedback TPracticeRun::Logged(std::string word, TFeedback feedback) {
  // An answer the question does not take changes nothing, and is no answer to give again.
  if (!feedback.text.empty()) FLog += (FLog.empty() ? "" : " ") + word;
  return feedback;
}

TFeedback TPracticeRun::Step(bool left) {
  return Logged(left ? "L" : "R", Question().Step(left));
}

TFeedback TPracticeRun::Stop() {
  return Logged("S", Question().Stop());
}

TFeedback TPracticeRun::ChooseNone() {
  return Logged("N", Question().Choose(std::nullopt));
}

TFeedback TPracticeRun::AnswerWith(const std::string& key) {
  const std::vector<std::string> keys = KeysInOrder(Current().Shown());
  const auto place = std::find(keys.begin(), keys.end(), key);
  if (place == keys.end()) return {};
  return Logged("K" + std::to_string(place - keys.begin()), Question().AnswerWith(key));
}

TFeedback TPracticeRun::Count(int comparisons) {
  return Logged("C" + std::to_string(comparisons), Question().Count(comparisons));
}

bool TPracticeRun::Replay(std::string_view log) {
  // Word by word (no stream: the page's program would carry iostreams for it).
  while (!log.empty()) {
    const std::size_t end = std::min(log.find(' '), log.size());
    const std::string_view word = log.substr(0, end);
    log.remove_prefix(std::min(end + 1, log.size()));
    if (word.empty()) continue;
    if (FShowingResult) return false;
    if (word == ">") {
      if (!FWaitingForNext) return false;
      NextQuestion();
      continue;
    }
    if (FWaitingForNext) return false;
    TQuestion& question = Question();
    TFeedback feedback;
    const std::optional<int> number = NumberAfter(word);
    if (word == "L" || word == "R") {
      if (question.IsWalk() && question.Standing()) feedback = Step(word == "L");
    } else if (word == "S") {
      if (question.IsWalk()) feedback = Stop();
    } else if (word == "N") {
      if (question.TakesNone()) feedback = ChooseNone();
    } else if (word.front() == 'K' && number && !question.IsWalk()) {
      const std::vector<std::string> keys = KeysInOrder(question.Shown());
      if (*number < static_cast<int>(keys.size()))
        feedback = AnswerWith(keys[static_cast<std::size_t>(*number)]);
    } else if (word.front() == 'C' && number && question.TakesNumber()) {
      feedback = Count(*number);
    }
    if (feedback.text.empty()) return false;
    Answered(feedback);
  }
  return true;
}
