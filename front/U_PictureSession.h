#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "U_Canvas.h"
#include "U_CommandTable.h"
#include "U_Course.h"
#include "U_DrawnTree.h"
#include "U_FocusWalk.h"
#include "U_PathMarks.h"
#include "U_PracticeRun.h"
#include "U_Traversal.h"
#include "U_Zoom.h"

// The options a picture follows: the size of its keys, the last command's course over it, and
// that course one comparison at a time.
struct TPictureOptions {
  int zoom = zoom::kUsual;
  bool pathShown = false;
  bool stepwise = false;
  bool operator==(const TPictureOptions&) const = default;
};

// What the picture's input gave its face to do.
struct TPictureReply {
  // Said to assistive technology (UTF-8).
  std::string said;
  bool beep = false;
  // Practice took the key or the click as an answer; where not, the picture's own keys go on.
  bool taken = false;
  // The focus is on another item: the face shows it and tells assistive technology.
  bool focusMoved = false;
  // The marks over the picture are others now: it is painted anew.
  bool marksChanged = false;
  // A step on or back was taken: the face may add the algorithm's line to what is said.
  bool stepped = false;
  // Practice: another question, or the result, is on.
  bool question = false;
  // Practice: the question's words have changed.
  bool reworded = false;
};

// What a picture shows and how it answers, as both faces show it: the tree drawn on the face's
// paint box, the focus walk over its keys, the last command's course or a traversal with its
// steps, the options, and a practice set's questions in place of the tree. The face paints, routes
// the user's keys and clicks here and says what comes back.
//
// The keys are drawn when a face asks (Draw, or anything that needs their places), so a face that
// shows many changes at once draws once.
class TPictureSession {
 public:
  using TMove = TFocusWalk::TMove;

  explicit TPictureSession(TPaintBox& box) : FBox(box) {}
  TPictureSession(const TPictureSession&) = delete;
  TPictureSession& operator=(const TPictureSession&) = delete;

  const TPictureOptions& Options() const { return FOptions; }
  // New options: a new zoom draws the keys anew.
  void SetOptions(const TPictureOptions& options);
  // The zoom kept within its steps, and what is said of it: "Zoom 120 %".
  std::string SetZoom(int percent);

  // Shows the tree under `root` (null for the empty tree), or, without a value, a blank picture.
  // After a command, its course over it: the focus goes to the key the command ends at. Without
  // a course, to `focus` where given. The tree stays unchanged until another is shown.
  void Show(std::optional<const TBinTree*> root, const TCourse* course = nullptr,
            const std::optional<TCourseKey>& focus = std::nullopt);
  void Blank() { Show(std::nullopt); }
  bool IsShown() const { return FRoot.has_value() || Practising(); }
  // The tree drawn now: the one shown, or practice's question; null for a blank picture.
  const TBinTree* ShownRoot() const;
  // The box has a new size: the keys are drawn anew.
  void Resized() { Redraw(); }
  // Draws the keys where they are not drawn as they are now; false where nothing was drawn.
  bool Draw();
  // Changes with every drawing: a key's index means another key after it.
  unsigned Generation() const { return FGeneration; }

  const TDrawnTree& Drawn();
  TFocusWalk& Walk();
  double Scale() const { return FOptions.zoom / 100.0; }
  // The item under a point of the box, or -1; a free place's square reaches at least `reach`
  // pixels from its centre.
  int ItemAt(int x, int y, int reach = 0);
  bool FreePlacesShown() const { return FWalk.IsFreePlacesShown(); }
  // "5 Schlüssel, 3 Ebenen", "leer", or "nicht gezeichnet" for a blank picture.
  std::string Description();
  // The free places below the keys as items of their own, after the keys.
  void SetFreePlacesShown(bool shown);

  // A picture key's command (its row in the command table): a move, a step, the path.
  TPictureReply Key(TCommandId id);
  TPictureReply Move(TMove move);
  TPictureReply Focus(int item);
  // "Weg: 50, 30, 40" for the key with the focus.
  TPictureReply SayPath();
  TPictureReply NextStep();
  TPictureReply PreviousStep();
  TPictureReply AllSteps();
  // Numbers the keys in the order of a traversal, all at once or step by step.
  TPictureReply ShowTraversal(TTraversal order);
  const TShownPath& ShownPath() const { return FPath; }
  // The algorithm's lines for the course or traversal shown, and the line of the step shown (-1
  // for none).
  std::vector<std::string> AlgorithmLines() const;
  int AlgorithmLine() const;

  // Whether anything lies over the picture now, and what: practice's marks, else the path's where
  // it is shown.
  bool HasMarks() const;
  TPathMarks Marks();

  // How the student answers from now on, with keys or taps: practice's instructions follow.
  void SetAnswerInput(TAnswerInput input);
  // Practice: a set's questions in place of the tree, until it ends.
  // With a run's answer log, the set is taken up again where it was left; a log that does not fit
  // the set is let go, and the set begins at its first question.
  TPictureReply StartPractice(std::uint32_t number, TPracticeChoice choice,
                              std::string_view log = {});
  const TPracticeRun* Practice() const { return FRun.get(); }
  bool Practising() const { return FRun != nullptr; }
  TPictureReply PracticeKey(TPracticeRun::TKey key);
  TPictureReply PracticeClick(int item);
  // A digit typed, for the number of comparisons.
  TPictureReply PracticeDigit(int value);
  // The follow-up set from the result's mistakes.
  TPictureReply FollowUp();
  // Practice ends: the picture is blank until a tree is shown again.
  void EndPractice();

 private:
  void Redraw();
  TPictureReply Stepped(const std::optional<std::string>& step, bool beepWithout);
  // A new question or the result is on: drawn anew, the focus where the student stands.
  void ShowQuestion();
  TPictureReply Practised(const TPracticeRun::TOutcome& outcome);

  TPaintBox& FBox;
  TPictureOptions FOptions;
  TAnswerInput FInput = TAnswerInput::Keys;
  double FDrawnScale = 1;
  std::optional<const TBinTree*> FRoot;
  // The set practised: its trees outlive the keys drawn of them.
  std::unique_ptr<TPracticeRun> FRun;
  bool FDrawnOnBox = false;
  std::optional<TDrawnTree> FDrawn;
  unsigned FGeneration = 0;
  TFocusWalk FWalk;
  TShownPath FPath;
};
