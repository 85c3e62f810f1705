#pragma once

#include <optional>
#include <string>
#include <vector>

#include "U_Course.h"
#include "U_DrawnTree.h"

// What lies over a drawn picture while the path is shown: the keys of a command's course (or of
// a traversal) numbered in order, the edges the course went down, a frame where it ends, the
// empty place of a key not found or of a deleted leaf, and a line at the foot. Worked out in the
// drawn tree's terms, without Qt, so that any painter can draw them.
struct TPathMark {
  enum class TKind {
    Number,     // `key` numbered `number`, from 1
    Edge,       // the line from `from` (the parent) down to `key`
    EndFrame,   // `key` is where the command ends: found, inserted or moved up
    FreePlace,  // the empty place below `key`, on its left or right
  };
  TKind kind = TKind::Number;
  int key = -1;
  int number = 0;
  int from = -1;
  bool left = false;

  bool operator==(const TPathMark&) const = default;
};

// How large every painter draws the marks, at 100 %: a thin frame around each key compared with,
// a thick one where the command ends, the edges on the path thicker than the tree's lines, the
// footer's margin; at another zoom, scaled and never thinner.
namespace marks {
inline constexpr int kFrameGap = 1;
inline constexpr int kEndFrameWidth = 3;
inline constexpr int kEdgeWidth = 3;
inline constexpr int kFooterMargin = 4;
int Scaled(int pixels, double scale);
}  // namespace marks

struct TPathMarks {
  std::vector<TPathMark> marks;
  // The outcome once every step is shown, else the last step shown; empty before the first.
  std::string footer;
};

// The marks of the first `stepsShown` comparisons of a course over the picture drawn after the
// command. A deleted key's number goes to the key that took its place, if any.
TPathMarks CourseMarks(const TDrawnTree& drawn, const TCourse& course, int stepsShown);

// The first `stepsShown` keys of a traversal, numbered; `order` holds drawn keys' indexes, -1
// for a key that is no longer drawn.
TPathMarks TraversalMarks(const std::vector<int>& order, int stepsShown);

// The course of the last command, or a traversal, and how many of its steps are shown: what the
// picture lays over itself while the path is shown, step by step or all at once.
class TShownPath {
 public:
  void ShowCourse(TCourse course, bool stepwise);
  void ShowTraversal(std::vector<TKeyIdentity> keys, bool stepwise);
  // The keys of the drawn tree in the order of a traversal.
  void ShowTraversal(const TDrawnTree& drawn, TTraversal order, bool stepwise);
  void Clear();
  // The order of the traversal shown, where the path is one.
  std::optional<TTraversal> Traversal() const { return FOrder; }

  bool IsEmpty() const { return !FCourse && FTraversal.empty(); }
  const TCourse* Course() const { return FCourse ? &*FCourse : nullptr; }
  int Steps() const;
  int StepsShown() const { return FStepsShown; }

  // One step on or back: the sentence that says the step now shown; none where there is no
  // further step that way.
  std::optional<std::string> Next();
  std::optional<std::string> Previous();
  void ShowAll() { FStepsShown = Steps(); }

  // The marks of the steps shown over the picture drawn now.
  TPathMarks Marks(const TDrawnTree& drawn) const;

 private:
  std::string StepSentence() const;

  std::optional<TCourse> FCourse;
  std::vector<TKeyIdentity> FTraversal;
  std::optional<TTraversal> FOrder;
  int FStepsShown = 0;
};
