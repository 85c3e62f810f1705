/*
 * Turns a command's course or a traversal into numbers, edges, an end mark and a footer over a
 * drawn tree. TShownPath holds one of the two and a count of steps shown; Next and Previous move
 * the count, and Marks passes it on to CourseMarks or TraversalMarks. Keys are kept by text and
 * kind and looked up in the picture at each call, so the marks still fit after a redraw has
 * changed the indexes.
 */
#include "U_PathMarks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "U_KeyWords.h"
#include "U_Words.h"

namespace {

using TKind = TPathMark::TKind;

int Find(const TDrawnTree& drawn, const TCourseKey& key) {
  return drawn.Find(key.Text(), key.kind);
}

// Where the command ends: the key found, inserted or moved up; none for a key not there and a
// deleted leaf, whose empty place is marked instead.
std::optional<TCourseKey> EndKey(const TCourse& course) {
  if (course.command == TCommand::Delete) return course.replacement;
  if (course.found || course.command == TCommand::Insert) return course.key;
  return std::nullopt;
}

// Draws the edge where the two keys are parent and child in the present picture. After a deletion
// the course can name neighbours that are no longer joined, and these get no line.
void AddEdge(const TDrawnTree& drawn, std::vector<TPathMark>& marks, int from, int to) {
  if (from >= 0 && to >= 0 && drawn.Key(to).parent == from)
    marks.push_back({TKind::Edge, to, 0, from, false});
}

}  // namespace

TPathMarks CourseMarks(const TDrawnTree& drawn, const TCourse& course, int stepsShown) {
  TPathMarks shown;
  stepsShown = std::clamp(stepsShown, 0, course.Comparisons());
  const int replacement = course.replacement ? Find(drawn, *course.replacement) : -1;
  int previous = -1;
  for (int step = 0; step < stepsShown; ++step) {
    int index = Find(drawn, course.comparisons[static_cast<std::size_t>(step)].stored);
    if (index < 0) index = replacement;
    // A comparison with no key to carry its number is passed over, but the count goes on: after a
    // gap at step 2 the next number is 3.
    if (index < 0) continue;
    AddEdge(drawn, shown.marks, previous, index);
    shown.marks.push_back({TKind::Number, index, step + 1, -1, false});
    previous = index;
  }
  if (stepsShown < course.Comparisons()) {
    // Part of the way is shown, so the end marks and the outcome are held back. With 2 of 3 steps
    // shown, the footer is the text of the comparison at index 1.
    if (stepsShown > 0) shown.footer = StepText(course, stepsShown - 1);
    return shown;
  }
  const std::optional<TCourseKey> end = EndKey(course);
  const int endIndex = end ? Find(drawn, *end) : -1;
  if (endIndex >= 0) {
    // A key found was the last one compared and has its edge already; an inserted key was not
    // compared and still needs one.
    if (endIndex != previous) AddEdge(drawn, shown.marks, previous, endIndex);
    shown.marks.push_back({TKind::EndFrame, endIndex, 0, -1, false});
  } else if (course.parent) {
    const int parent = Find(drawn, *course.parent);
    if (parent >= 0) shown.marks.push_back({TKind::FreePlace, parent, 0, -1, course.isLeftChild});
  }
  shown.footer = Outcome(course);
  return shown;
}

TPathMarks TraversalMarks(const std::vector<int>& order, int stepsShown) {
  TPathMarks shown;
  stepsShown = std::clamp(stepsShown, 0, static_cast<int>(order.size()));
  for (int step = 0; step < stepsShown; ++step) {
    const int index = order[static_cast<std::size_t>(step)];
    // Missing keys leave a gap in the numbers: the order 4, -1, 2 gives 1 to key 4 and 3 to key 2.
    if (index >= 0) shown.marks.push_back({TKind::Number, index, step + 1, -1, false});
  }
  return shown;
}

void TShownPath::ShowCourse(TCourse course, bool stepwise) {
  FTraversal.clear();
  FOrder.reset();
  FCourse = std::move(course);
  // Steps() reads FCourse, so the course must be in place before this line.
  FStepsShown = stepwise ? 0 : Steps();
}

void TShownPath::ShowTraversal(std::vector<TKeyIdentity> keys, bool stepwise) {
  FCourse.reset();
  FOrder.reset();
  FTraversal = std::move(keys);
  FStepsShown = stepwise ? 0 : Steps();
}

void TShownPath::ShowTraversal(const TDrawnTree& drawn, TTraversal order, bool stepwise) {
  std::vector<TKeyIdentity> keys;
  for (int index : drawn.Traverse(order))
    keys.push_back(TKeyIdentity{drawn.Key(index).text, drawn.Kind(index)});
  ShowTraversal(std::move(keys), stepwise);
  // Set last, because the call above resets FOrder.
  FOrder = order;
}

void TShownPath::Clear() {
  FCourse.reset();
  FOrder.reset();
  FTraversal.clear();
  FStepsShown = 0;
}

int TShownPath::Steps() const {
  return FCourse ? FCourse->Comparisons() : static_cast<int>(FTraversal.size());
}

std::optional<std::string> TShownPath::Next() {
  if (FStepsShown >= Steps()) return std::nullopt;
  ++FStepsShown;
  return StepSentence();
}

std::optional<std::string> TShownPath::Previous() {
  if (FStepsShown <= 0 || IsEmpty()) return std::nullopt;
  --FStepsShown;
  return StepSentence();
}

std::string TShownPath::StepSentence() const {
  if (FStepsShown == 0) return std::string(Say(words::kNoStepShown));
  if (FCourse) return StepText(*FCourse, FStepsShown - 1);
  return Fill(words::kTraversalStep,
              {std::to_string(FStepsShown), std::to_string(Steps()),
               KeyWords(FTraversal[static_cast<std::size_t>(FStepsShown - 1)].text)});
}

TPathMarks TShownPath::Marks(const TDrawnTree& drawn) const {
  if (FCourse) return CourseMarks(drawn, *FCourse, FStepsShown);
  std::vector<int> order;
  order.reserve(FTraversal.size());
  for (const TKeyIdentity& key : FTraversal)
    order.push_back(drawn.Find(key.text, key.kind));
  return TraversalMarks(order, FStepsShown);
}

int marks::Scaled(int pixels, double scale) {
  // At scale 2 a width of 3 becomes 6; at 0.5 it would round to 2 and stays 3.
  return std::max(pixels, static_cast<int>(std::lround(pixels * scale)));
}
