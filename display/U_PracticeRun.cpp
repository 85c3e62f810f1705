#include "U_PracticeRun.h"

#include <utility>

#include "U_Words.h"

std::string PracticeHint(const TQuestion& question) {
  switch (question.Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      return std::string(Say(words::kHintWay));
    case TQuestionKind::Delete:
      return std::string(Say(question.AsksOldPlace() ? words::kHintOldPlace : words::kHintDelete));
    case TQuestionKind::Traversal:
      return std::string(Say(words::kHintTraversal));
    case TQuestionKind::SearchTreeCheck:
      return std::string(Say(words::kHintSearchTree));
    case TQuestionKind::InsertOrder:
      return std::string(Say(words::kHintInsertOrder));
    case TQuestionKind::MaxComparisons:
      break;
  }
  return std::string(Say(words::kHintMaxComparisons));
}

TPracticeRun::TPracticeRun(std::uint32_t number, TPracticeChoice choice)
    : FSet(number, std::move(choice)) {}

bool TPracticeRun::IsWalk() const {
  const TQuestionKind kind = Current().Kind();
  return kind == TQuestionKind::Insert || kind == TQuestionKind::Search;
}

std::string TPracticeRun::Title() const {
  return Fill(words::kQuestionTitle, {FSet.Label(), std::to_string(FIndex + 1),
                                      std::to_string(FSet.Count()), Current().Text()});
}

std::string TPracticeRun::Hint() const {
  return PracticeHint(Current());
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
  switch (question.Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      return StandingItem(walk);
    case TQuestionKind::Delete: {
      // On the key deleted, and once answered on the one that moves up.
      const auto& up = question.Course().replacement;
      return ItemOfKey(
          (question.Done() || question.AsksOldPlace()) && up ? up->Text() : question.Key(),
          *walk.Drawn());
    }
    case TQuestionKind::SearchTreeCheck:
      if (question.Done() && question.Breaking())
        return ItemOfKey(*question.Breaking(), *walk.Drawn());
      [[fallthrough]];
    case TQuestionKind::Traversal:
    case TQuestionKind::InsertOrder:
    case TQuestionKind::MaxComparisons:
      return question.Answers().empty() ? 0 : walk.FocusedItem();
  }
  return -1;
}

TPracticeRun::TOutcome TPracticeRun::Answered(const TFeedback& feedback) {
  TOutcome outcome;
  outcome.taken = true;
  if (feedback.text.empty()) return outcome;
  FFeedback = feedback.text;
  if (feedback.questionDone) {
    FFeedback += FSet.NotePattern(FIndex);
    // A delete shows the tree it leaves, and its question is its first one again.
    outcome.newTree = outcome.reworded = Current().Kind() == TQuestionKind::Delete;
    FWaitingForNext = true;
    FFeedback += Say(FIndex + 1 < FSet.Count() ? words::kOnWithEnter : words::kToResultWithEnter);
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
        return {.taken = true, .beep = true, .said = std::string(Say(words::kWayGoesDown))};
      return {};
    case TQuestionKind::Delete:
    case TQuestionKind::SearchTreeCheck:
      if (key == TKey::Delete) return Answered(question.Choose(std::nullopt));
      [[fallthrough]];
    case TQuestionKind::Traversal:
    case TQuestionKind::InsertOrder:
    case TQuestionKind::MaxComparisons:
      return enter ? AnswerWithKey(walk.FocusedKey(), *walk.Drawn()) : TOutcome{};
  }
  return {};
}

TPracticeRun::TOutcome TPracticeRun::AnswerWithKey(int item, const TDrawnTree& drawn) {
  if (!drawn.Contains(item)) return {};
  const std::string& key = drawn.Key(item).text;
  TQuestion& question = Question();
  const bool inTurn =
      question.Kind() == TQuestionKind::Traversal || question.Kind() == TQuestionKind::InsertOrder;
  return Answered(inTurn ? question.Give(key) : question.Choose(key));
}

TPracticeRun::TOutcome TPracticeRun::Digit(int value) {
  if (FShowingResult || FWaitingForNext || Current().Kind() != TQuestionKind::MaxComparisons)
    return {};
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
  switch (Current().Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      return WalkTo(item, walk);
    case TQuestionKind::Delete:
    case TQuestionKind::SearchTreeCheck:
    case TQuestionKind::Traversal:
    case TQuestionKind::InsertOrder:
    case TQuestionKind::MaxComparisons:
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
  return QuestionMarks(Current(), drawn, FSet.Choice().keys);
}
