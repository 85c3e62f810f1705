#include "U_PracticeRun.h"

#include <utility>

#include "U_Words.h"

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

int TPracticeRun::StandingItem(TFocusWalk& walk) const {
  const TDrawnTree& drawn = *walk.Drawn();
  const TQuestion& question = Current();
  if (const std::optional<std::string> key = question.Standing()) return ItemOfKey(*key, drawn);
  if (const auto place = question.FreePlace())
    return walk.ItemOf(TFreePlace{ItemOfKey(place->first, drawn), place->second});
  // Found: the way ends at the last key compared with.
  const auto& comparisons = question.Course().comparisons;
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
    if (enter) return Answered(question.Stop());
    if (key == TKey::Left || key == TKey::Right) {
      // Below a free place there is nothing: the picture says so.
      if (!question.Standing()) return {};
      return Answered(question.Step(key == TKey::Left));
    }
    if (key == TKey::Up || key == TKey::Home)
      return {.taken = true, .beep = true, .said = std::string(Say(words::kWayGoesDown))};
    return {};
  }
  if (key == TKey::Delete && question.TakesNone()) return Answered(question.Choose(std::nullopt));
  return enter ? AnswerWithKey(walk.FocusedKey(), *walk.Drawn()) : TOutcome{};
}

TPracticeRun::TOutcome TPracticeRun::AnswerWithKey(int item, const TDrawnTree& drawn) {
  if (!drawn.Contains(item)) return {};
  return Answered(Question().AnswerWith(drawn.Key(item).text));
}

TPracticeRun::TOutcome TPracticeRun::Digit(int value) {
  if (FShowingResult || FWaitingForNext || !Current().TakesNumber()) return {};
  return Answered(Question().Count(value));
}

TPracticeRun::TOutcome TPracticeRun::FollowUp() {
  if (!FShowingResult) return {};
  FSet = FSet.FollowUp();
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
  if (item < 0) return {};
  if (Current().IsWalk()) return WalkTo(item, walk);
  // The focus stays where the student has clicked.
  if (walk.Drawn()->Contains(item)) walk.Focus(item);
  return AnswerWithKey(item, *walk.Drawn());
}

TPracticeRun::TOutcome TPracticeRun::WalkTo(int item, TFocusWalk& walk) {
  TQuestion& question = Question();
  // The steps from where the student stands down to the item.
  const int standing = StandingItem(walk);
  if (item == standing) return Answered(question.Stop());
  const std::optional<TFreePlace> place = walk.FreePlaceOf(item);
  const std::optional<std::vector<bool>> steps =
      StepsDown(*walk.Drawn(), standing, place ? place->key : item,
                place ? std::optional(place->left) : std::nullopt);
  if (!steps)
    return {
        .taken = true, .beep = true, .said = Fill(words::kWayGoesOn, {walk.ItemName(standing)})};
  TFeedback feedback;
  for (const bool left : *steps) {
    feedback = question.Step(left);
    if (!feedback.right || question.Done()) break;
  }
  if (feedback.text.empty() || (feedback.right && !question.Done())) feedback = question.Stop();
  return Answered(feedback);
}

TPathMarks TPracticeRun::Marks(const TDrawnTree& drawn) const {
  if (FShowingResult) return {};
  return Current().Marks(drawn, FSet.Choice().keys);
}
