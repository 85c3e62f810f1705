#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "U_Course.h"
#include "U_DrawnTree.h"
#include "U_ElementCommands.h"
#include "U_FocusWalk.h"
#include "U_History.h"
#include "U_Language.h"
#include "U_PathMarks.h"
#include "U_PracticeRun.h"
#include "U_SvgPicture.h"
#include "U_Traversal.h"
#include "U_TreeFile.h"
#include "U_TreeSession.h"
#include "U_Zoom.h"

// What a command gives the page to show: every text is UTF-8, in the program's language.
struct TPageReply {
  std::string error;     // an error box's text; the command changed nothing
  std::string warning;   // a warning box's text
  std::string message;   // a message box's text: the key found, the listing, a traversal
  std::string said;      // the sentence the live region says
  std::string file;      // a tree file's text, to save
  bool found = false;    // a search found its key: its box shows, also for the empty text
  bool beep = false;     // the command found nothing to do
  bool ignored = false;  // a key practice leaves to the picture's walk
};

// The program as the page runs it: the tree with its history, the kind of key the commands make,
// the picture with its course and focus, and the options. Every rule and sentence comes from the
// layers below; the page's script only shows what this says and routes the user's input here.
class TPageSession {
 public:
  explicit TPageSession(TTextMetrics metrics);

  // Datei → Neu → Integer or String: the picture blank, the commands make keys of this kind.
  void NewTree(TKeyKind kind);
  TKeyKind Kind() const { return FKind; }

  // The element commands: their dialog, what the insert dialog offers, and the command run on
  // the text typed.
  TElementDialog Dialog(TCommand command) const { return ElementDialog(command, FKind); }
  std::string Suggestion() const;
  // Why a dialog's text cannot be a key: its first character outside Windows-1252, said as the
  // desktop's dialog says it; empty where every character fits.
  static std::string Refusal(const std::string& text);
  TPageReply Run(TCommand command, const std::string& text);
  // The dialog was cancelled: the tree is drawn anew, without a course.
  void Cancelled();
  TPageReply Sorted() const;
  TPageReply InsertMany(const std::string& text);

  TPageReply Undo();
  TPageReply Redo();
  bool CanUndo() const { return FTree.History().CanUndo(); }
  bool CanRedo() const { return FTree.History().CanRedo(); }
  // "Rückgängig: Einfügen von 44", or "Rückgängig" alone where there is nothing to undo.
  std::string UndoText() const { return FTree.History().UndoText(); }
  std::string RedoText() const { return FTree.History().RedoText(); }

  // The picture: its size, its zoom, and the SVG of what it shows now.
  // False where the size is the one it had: nothing to draw anew.
  bool SetSize(int width, int height);
  int Width() const { return FBox.Width(); }
  int Height() const { return FBox.Height(); }
  TPageReply SetZoom(int percent);
  TPageReply Zoom(bool larger) { return SetZoom(zoom::Step(FZoom, larger)); }
  int ZoomPercent() const { return FZoom; }
  std::string Svg();
  // The tree's accessible description: "5 Schlüssel, 3 Ebenen", "leer", or "nicht gezeichnet".
  std::string Description();
  // The keys drawn now.
  int Keys() { return Drawn().Count(); }

  // The focus in the picture, by item (keys, then the free places where they are shown).
  int FocusedItem() { return Walk().FocusedItem(); }
  void Focus(int item) { Walk().Focus(item); }
  int ItemAt(int x, int y);
  TPageReply Move(TFocusWalk::TMove move);
  TPageReply Path();

  // The course and traversals shown over the picture, all at once or step by step.
  TPageReply NextStep();
  TPageReply PreviousStep();
  void AllSteps() { FPath.ShowAll(); }
  TPageReply Traversal(TTraversal order);
  // The algorithm's lines for the course shown, and the line of the step shown (-1 for none).
  std::vector<std::string> AlgorithmLines() const;
  int AlgorithmLine() const;

  // The options.
  void SetPathShown(bool shown) { FPathShown = shown; }
  void SetStepwise(bool stepwise) { FStepwise = stepwise; }
  void SetSuccessorDelete(bool successor) { FSuccessor = successor; }
  void SetFreePlacesShown(bool shown) { FWalk.SetFreePlacesShown(shown); }
  bool PathShown() const { return FPathShown; }
  bool Stepwise() const { return FStepwise; }
  bool SuccessorDelete() const { return FSuccessor; }

  // The lesson's tools: a tree made in one step (shape as the dialog offers them, a number of 0
  // for a new random one) and the measures of this one.
  TPageReply Generate(int shape, int count, std::uint32_t number);
  TPageReply Measures();

  // The name the page offers for a file it saves: "baum.txt", the picture's "baum.svg" and
  // "baum.png", a result's "aufgabe-4711.txt" and its companion "aufgabe-4711.tsv".
  enum class TFile { Tree, Svg, Png, Result, Record };
  std::string FileName(TFile file) const;

  // A new empty tree, one step of the history; the kind of key stays.
  TPageReply NewEmptyTree();

  // The tree file: its text (`file`), or why there is none; a file's text read into a new tree.
  TPageReply Save();
  TPageReply Open(const std::string& fileName, std::string text);
  // The same a part at a time, so that the page can show how far it is and take a cancel: begun,
  // read on while ContinueOpen says so (OpenProgress from 0 to 1), then ended (the tree replaced,
  // or why not) or cancelled (the tree as it was).
  void BeginOpen(const std::string& fileName, std::string text);
  bool ContinueOpen();
  double OpenProgress() const;
  TPageReply EndOpen();
  void CancelOpen() { FOpening.reset(); }
  // "Der Baum aus „baum.txt“ wird gebaut …", while the file is read.
  std::string OpenProgressText() const;
  // The tree as an indented outline, and what copying says.
  std::string Outline();
  TPageReply Copied(bool picture, bool text);

  // Practice: a set's questions on the picture in place of the demonstration's tree, until it
  // ends. `kinds` has a bit for each of kQuestionKinds (none for all, mixed); the delete rule is
  // the option's; a number of 0 makes a new set.
  TPageReply StartPractice(std::uint32_t number, int kinds, bool texts, bool successor);
  // A set named by its number as a link gives it ("4711"); the desktop's message for any other.
  TPageReply StartPracticeNamed(const std::string& number);
  bool Practising() const { return FRun != nullptr; }
  bool ShowingResult() const { return FRun && FRun->IsShowingResult(); }
  std::string QuestionTitle() const { return FRun ? FRun->Title() : std::string(); }
  std::string QuestionHint() const { return FRun ? FRun->Hint() : std::string(); }
  std::string Feedback() const { return FRun ? FRun->Feedback() : std::string(); }
  std::uint32_t SetNumber() const { return FRun ? FRun->Set().Number() : 0; }
  TPageReply PracticeKey(TPracticeRun::TKey key);
  TPageReply PracticeClick(int item);
  // A digit typed, for the number of comparisons.
  TPageReply PracticeDigit(int value);
  // "Weiter üben" on the result page.
  TPageReply FollowUp();
  // The result for a program to count, one line a step (U_PracticeRecord).
  std::vector<std::string> RecordLines() const;
  // The result as handed in, one line a string, dated `date`.
  std::vector<std::string> ResultLines(const std::string& date) const;
  TPageReply EndPractice();

  const TOrderedTree& Tree() const { return FTree.Tree(); }

 private:
  // A new question or the result is on: drawn anew, the focus on where the student stands.
  void ShowQuestion();
  TPageReply Practised(const TPracticeRun::TOutcome& outcome);
  const TDrawnTree& Drawn();
  TFocusWalk& Walk();
  // The tree has changed or is drawn again: the keys drawn anew, the course of a command over
  // them and the focus on the key it ends at.
  void Show(const TCourse* course = nullptr, const std::optional<TCourseKey>& focus = std::nullopt);
  // A change of the tree shown: its boxes, the picture drawn anew with its course and focus.
  TPageReply Shown(const TTreeReply& tree);
  TPageReply Stepped(const std::optional<std::string>& step, bool beepWithout);
  // The keys are drawn anew when next asked for: every index from before is void.
  void Redraw();

  TTreeSession FTree;
  TKeyKind FKind = TKeyKind::Integer;
  TRecordingPaintBox FBox;
  bool FShown = false;  // blank after Neu until the next command
  std::optional<TDrawnTree> FDrawn;
  TFocusWalk FWalk;
  TShownPath FPath;
  int FZoom = zoom::kUsual;
  bool FPathShown = false;
  bool FStepwise = false;
  bool FSuccessor = false;
  std::unique_ptr<TPracticeRun> FRun;
  // A file being read: its name, its text, and the reading of it, which the text outlives.
  struct TOpening {
    TOpening(std::string name, std::string bytes)
        : fileName(std::move(name)), text(std::move(bytes)), reading(text) {}
    std::string fileName;
    std::string text;
    TTreeFileReading reading;
  };
  std::unique_ptr<TOpening> FOpening;
};
