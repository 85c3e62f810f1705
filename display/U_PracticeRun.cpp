#include "U_PracticeRun.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "U_Words.h"

std::string PracticeHint(TQuestionKind kind) {
  switch (kind) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      return std::string(Say(words::kHintWay));
    case TQuestionKind::Delete:
      return std::string(Say(words::kHintDelete));
    case TQuestionKind::Traversal:
      break;
  }
  return std::string(Say(words::kHintTraversal));
}

TPracticeRun::TPracticeRun(std::uint32_t number, TPracticeChoice choice)
    : FSet(number, std::move(choice)) {}

bool TPracticeRun::IsWalk() const {
  const TQuestionKind kind = Current().Kind();
  return kind == TQuestionKind::Insert || kind == TQuestionKind::Search;
}

std::string TPracticeRun::Title() const {
  return Fill(words::kQuestionTitle, {std::to_string(FSet.Number()), std::to_string(FIndex + 1),
                                      std::to_string(FSet.Count()), Current().Text()});
}

std::string TPracticeRun::Hint() const {
  return PracticeHint(Current().Kind());
}

std::string TPracticeRun::Spoken() const {
  if (FShowingResult) return FSet.ResultSentence();
  // The set's number first, so that a student who cannot see it can name it.
  const std::string set =
      FIndex == 0 ? Fill(words::kSetNumber, {std::to_string(FSet.Number())}) : std::string();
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
  switch (question.Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      return StandingItem(walk);
    case TQuestionKind::Delete: {
      // On the key deleted, and once answered on the one that moved up.
      const auto& up = question.Course().replacement;
      return ItemOfKey(question.Done() && up ? up->Text() : question.Key(), *walk.Drawn());
    }
    case TQuestionKind::Traversal:
      return question.Given().empty() ? 0 : walk.FocusedItem();
  }
  return -1;
}

TPracticeRun::TOutcome TPracticeRun::Answered(const TFeedback& feedback) {
  TOutcome outcome;
  outcome.taken = true;
  if (feedback.text.empty()) return outcome;
  FFeedback = feedback.text;
  if (feedback.questionDone) {
    FWaitingForNext = true;
    FFeedback += Say(FIndex + 1 < FSet.Count() ? words::kOnWithEnter : words::kToResultWithEnter);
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
  if (key == TKey::SayAgain) return {true, false, Spoken(), false};
  const bool enter = key == TKey::Enter;
  if (FWaitingForNext) {
    if (!enter) return {};  // the answer may be looked at with the arrow keys
    return NextQuestion();
  }
  TQuestion& question = Question();
  switch (question.Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      if (enter) return Answered(question.Stop());
      if (key == TKey::Left || key == TKey::Right) {
        // Below a free place there is nothing: the picture says so.
        if (!question.Standing()) return {};
        return Answered(question.Step(key == TKey::Left));
      }
      if (key == TKey::Up || key == TKey::Home)
        return {true, true, std::string(Say(words::kWayGoesDown)), false};
      return {};
    case TQuestionKind::Delete:
      if (key == TKey::Delete) return Answered(question.Choose(std::nullopt));
      return enter ? AnswerWithKey(walk.FocusedKey(), *walk.Drawn()) : TOutcome{};
    case TQuestionKind::Traversal:
      return enter ? AnswerWithKey(walk.FocusedKey(), *walk.Drawn()) : TOutcome{};
  }
  return {};
}

TPracticeRun::TOutcome TPracticeRun::AnswerWithKey(int item, const TDrawnTree& drawn) {
  if (!drawn.Contains(item)) return {};
  const std::string& key = drawn.Key(item).text;
  TQuestion& question = Question();
  return Answered(question.Kind() == TQuestionKind::Delete ? question.Choose(key)
                                                           : question.Give(key));
}

TPracticeRun::TOutcome TPracticeRun::Click(int item, TFocusWalk& walk) {
  if (FShowingResult) return {};
  if (FWaitingForNext) return NextQuestion();
  if (item < 0) return {};
  switch (Current().Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      return WalkTo(item, walk);
    case TQuestionKind::Delete:
      return AnswerWithKey(item, *walk.Drawn());
    case TQuestionKind::Traversal:
      // The focus stays where the student has clicked.
      if (walk.Drawn()->Contains(item)) walk.Focus(item);
      return AnswerWithKey(item, *walk.Drawn());
  }
  return {};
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
  if (!steps) return {true, true, Fill(words::kWayGoesOn, {walk.ItemName(standing)}), false};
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
  return QuestionMarks(Current(), drawn, FSet.Choice().keys);
}

std::optional<std::uint32_t> SetNumberOf(std::string_view text) {
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
  std::uint32_t number = 0;
  if (!digits || std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
    return std::nullopt;
  if (number < 1 || number > kMaxSetNumber) return std::nullopt;
  return number;
}
