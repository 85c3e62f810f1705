// Insert and search: the way down from the root, one step at a time, each checked at once.
#include <algorithm>

#include "U_KeyWords.h"
#include "U_QuestionKinds.h"
#include "U_Words.h"

using question::Feedback;

namespace {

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

}  // namespace

TWalkQuestion::TWalkQuestion(TQuestionKind kind, TCommand command,
                             std::unique_ptr<TOrderedTree> tree, std::unique_ptr<TItem> key,
                             TDeleteRule rule)
    : TQuestion(kind, std::move(tree), TTraversal::Preorder, rule), FKey(std::move(key)) {
  FCourse = WorkOutCourse(command, FTree->GetRoot(), *FKey, rule);
  FCourse.rule = rule;
}

std::string TInsertQuestion::Text() const {
  return Fill(words::kAskInsert, {KeyWords(Key())});
}

std::string TSearchQuestion::Text() const {
  return Fill(words::kAskSearch, {KeyWords(Key())});
}

std::string TWalkQuestion::ModelAnswer() const {
  // The keys compared with, and where the way ends: at the key found, or at its free place.
  std::vector<std::string> way;
  int end = FCourse.Comparisons();
  for (int i = 0; i < FCourse.Comparisons(); ++i) {
    const TComparison& comparison = FCourse.comparisons[static_cast<std::size_t>(i)];
    way.push_back(comparison.stored.Text());
    if (comparison.step == TDescentStep::Found) end = i;
  }
  return Fill(words::kSolutionWay, {question::KeysInWords(way), WayReason(FCourse, end)});
}

const TPhrase& TWalkQuestion::HintPhrase(TAnswerInput input) const {
  return input == TAnswerInput::Taps ? words::kTapWay : words::kHintWay;
}

std::optional<std::string> TWalkQuestion::Standing() const {
  if (FStepsTaken >= FCourse.Comparisons()) return std::nullopt;
  return FCourse.comparisons[static_cast<std::size_t>(FStepsTaken)].stored.Text();
}

std::optional<std::pair<std::string, bool>> TWalkQuestion::FreePlace() const {
  if (FCourse.found || !FCourse.parent) return std::nullopt;
  return std::pair{FCourse.parent->Text(), FCourse.isLeftChild};
}

void TWalkQuestion::Finished(TFeedback& feedback) {
  // A variant is named where every step fits it, at least two of them are wrong, and the steps do
  // not fit the other variant as well. A step off both (stopping early, going past the key
  // found) rules both out.
  const bool offBoth = std::any_of(Answers().begin(), Answers().end(), [](const TGivenAnswer& a) {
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
  feedback.mistake = Pattern();
  feedback.text += Fill(words::kPatternSaid,
                        {Say(swapped ? words::kPatternSidesSwapped : words::kPatternRootOnly)});
}

TFeedback TWalkQuestion::Step(bool left) {
  const int at = FStepsTaken;
  const bool atEnd = at >= FCourse.Comparisons();
  if (Done() || atEnd) return {};  // nothing below a free place: not an answer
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

TFeedback TWalkQuestion::Stop() {
  if (Done()) return {};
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

TPathMarks TWalkQuestion::Marks(const TDrawnTree& drawn, TKeyKind keys) const {
  // The keys passed, numbered, with the edges gone down, and every free place as a ring; the end
  // framed once found.
  using TKind = TPathMark::TKind;
  TPathMarks marks;
  int previous = -1;
  const auto& comparisons = FCourse.comparisons;
  const int passed =
      std::min<int>(FStepsTaken + (Done() ? 1 : 0), static_cast<int>(comparisons.size()));
  for (int i = 0; i < passed; ++i) {
    const int at = drawn.Find(comparisons[static_cast<std::size_t>(i)].stored.Text(), keys);
    marks.marks.push_back({TKind::Number, at, i + 1, -1, false});
    if (previous >= 0) marks.marks.push_back({TKind::Edge, at, 0, previous, false});
    previous = at;
  }
  for (const TFreePlace& place : drawn.FreePlaces())
    marks.marks.push_back({TKind::FreePlace, place.key, 0, -1, place.left});
  if (Done() && FCourse.found) marks.marks.push_back({TKind::EndFrame, previous, 0, -1, false});
  return marks;
}
