#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "U_CanvasPicture.h"
#include "U_Course.h"
#include "U_ElementCommands.h"
#include "U_History.h"
#include "U_Language.h"
#include "U_LearningPackage.h"
#include "U_PictureSession.h"
#include "U_PracticeRecord.h"
#include "U_PracticeRun.h"
#include "U_SvgPicture.h"
#include "U_TactileLayout.h"
#include "U_Traversal.h"
#include "U_TreeFile.h"
#include "U_TreeSession.h"
#include "U_Zoom.h"

// What a command gives the page to show: every text is UTF-8, in the program's language.
struct TPageReply {
  std::string error;        // an error box's text; the command changed nothing
  std::string warning;      // a warning box's text
  std::string message;      // a message box's text: the key found, the listing, a traversal
  std::string said;         // the sentence the live region says
  std::string file;         // a tree file's text, to save
  bool found = false;       // a search found its key: its box shows, also for the empty text
  bool beep = false;        // the command found nothing to do
  bool ignored = false;     // a key practice leaves to the picture's walk
  bool focusMoved = false;  // the focus is on another item of the picture
  bool repaint = false;     // the marks over the picture are others: it is shown anew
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
  // Whether a command of the table can be run now.
  bool Enabled(TCommandId id) const {
    return IsEnabled(CommandRow(id), {Practising(), CanUndo(), CanRedo()});
  }
  bool CanUndo() const { return FTree.History().CanUndo(); }
  bool CanRedo() const { return FTree.History().CanRedo(); }
  // "Rückgängig: Einfügen von 44", or "Rückgängig" alone where there is nothing to undo.
  std::string UndoText() const { return FTree.History().UndoText(); }
  std::string RedoText() const { return FTree.History().RedoText(); }

  // The picture: the size it is seen at, its zoom, and the SVG of what it shows now. It is drawn
  // at least as wide as its keys need to stand apart (a phone is narrower than most trees): the
  // page lets it pan. False where the size is the one it had: nothing to draw anew.
  bool SetSize(int width, int height);
  int Width() const { return FBox.Width(); }
  int Height() const { return FBox.Height(); }
  TPageReply SetZoom(int percent);
  TPageReply Zoom(bool larger) { return SetZoom(zoom::Step(ZoomPercent(), larger)); }
  int ZoomPercent() const { return FPicture.Options().zoom; }
  std::string Svg();
  // The tree's accessible description: "5 Schlüssel, 3 Ebenen", "leer", or "nicht gezeichnet".
  std::string Description() { return FPicture.Description(); }
  // A big tree with nothing over it is drawn on a canvas, under plain items of its ARIA tree: its
  // SVG would take the page too long (from this many keys).
  static constexpr int kCanvasKeys = 500;
  bool OnCanvas();
  // What the canvas draws anew and which of its items change since the drawing it was last
  // given, of which the page holds the items and the canvas as drawn, or not.
  const TCanvasChange& CanvasUpdate(TCanvasHeld held);
  int PictureWidth() const { return FBox.Width(); }
  int PictureHeight() const { return FBox.Height(); }
  // The keys' size in pixels at the zoom in force.
  int FontPixels() const;
  // The focused key's box (x, y, width, height), empty for none: its frame over the canvas.
  std::vector<int> FocusedBox();
  // The keys drawn now.
  int Keys() { return FPicture.Drawn().Count(); }

  // The focus in the picture, by item (keys, then the free places where they are shown).
  int FocusedItem() { return FPicture.Walk().FocusedItem(); }
  void Focus(int item) { FPicture.Focus(item); }
  // A free place's target is 24 pixels square at least, larger than its ring, for a finger.
  int ItemAt(int x, int y) { return FPicture.ItemAt(x, y, 12); }
  // A key of the picture, by its row in the command table: a move, a step, the path.
  TPageReply PictureKey(TCommandId id) { return Said(FPicture.Key(id)); }

  // The course and traversals shown over the picture, all at once or step by step.
  TPageReply Traversal(TTraversal order);
  // The algorithm's lines for the course shown, and the line of the step shown (-1 for none).
  std::vector<std::string> AlgorithmLines() const { return FPicture.AlgorithmLines(); }
  int AlgorithmLine() const { return FPicture.AlgorithmLine(); }

  // The options.
  void SetPathShown(bool shown);
  void SetStepwise(bool stepwise);
  void SetSuccessorDelete(bool successor) { FSuccessor = successor; }
  void SetFreePlacesShown(bool shown) { FPicture.SetFreePlacesShown(shown); }
  bool PathShown() const { return FPicture.Options().pathShown; }
  bool Stepwise() const { return FPicture.Options().stepwise; }
  bool SuccessorDelete() const { return FSuccessor; }

  // The lesson's tools: a tree made in one step (shape as the dialog offers them, a number of 0
  // for a new random one) and the measures of this one.
  TPageReply Generate(int shape, int count, std::uint32_t number);
  TPageReply Measures();

  // The name the page offers for a file it saves: "baum.txt", the picture's "baum.svg" and
  // "baum.png", a result's "aufgabe-4711.txt" and its companion "aufgabe-4711.tsv".
  enum class TFile { Tree, Svg, Png, Result, Record, Evaluation, Tactile };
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

  // The tactile picture of the tree shown, as the desktop's "Tastbild speichern" writes it: its
  // pages for swell paper (A4 or, large, A3, landscape) as SVG documents in millimetres to print,
  // or its outline in Braille as a text file (the reply's `file`). A warning instead where
  // liblouis cannot translate.
  TPageReply TactilePrint(bool largePaper);
  const std::vector<std::string>& TactilePages() const { return FTactilePages; }
  TPageReply TactileOutline();

  // Practice: a set's questions on the picture in place of the demonstration's tree, until it
  // ends. `kinds` has a bit for each of kQuestionKinds (none for all, mixed); the delete rule is
  // the option's; a number of 0 makes a new set.
  TPageReply StartPractice(std::uint32_t number, int kinds, bool texts, bool successor);
  // A set named by its number as a link gives it ("4711"); the desktop's message for any other.
  TPageReply StartPracticeNamed(const std::string& number);
  bool Practising() const { return FPicture.Practising(); }
  bool ShowingResult() const { return Practice() && Practice()->IsShowingResult(); }
  std::string QuestionTitle() const { return Practice() ? Practice()->Title() : std::string(); }
  std::string QuestionHint() const { return Practice() ? Practice()->Hint() : std::string(); }
  std::string Feedback() const { return Practice() ? Practice()->Feedback() : std::string(); }
  std::uint32_t SetNumber() const { return Practice() ? Practice()->Set().Number() : 0; }
  TPageReply PracticeKey(TPracticeRun::TKey key) { return Said(FPicture.PracticeKey(key)); }
  TPageReply PracticeClick(int item) { return Said(FPicture.PracticeClick(item)); }
  // A digit typed, for the number of comparisons.
  TPageReply PracticeDigit(int value) { return Said(FPicture.PracticeDigit(value)); }
  // The controls the page shows for a finger (the command table's touch rows): whether one shows
  // now, and its words ("Antwort: keiner" in a delete question); a number to choose for the most
  // comparisons.
  bool TouchShown(TCommandId id) const;
  std::string TouchCaption(TCommandId id) const;
  bool TakesNumber() const;
  // The student taps (true) or uses the keyboard: practice's instructions in the words of it.
  // A finger also needs the free places further apart: the next drawing lays them out so.
  void SetTapping(bool taps) {
    FPicture.SetAnswerInput(taps ? TAnswerInput::Taps : TAnswerInput::Keys);
    FTapping = taps;
    FFittedGeneration = ~0U;
  }
  // "Weiter üben" on the result page.
  TPageReply FollowUp() { return Said(FPicture.FollowUp()); }
  // A class's results (their .tsv companions) read together, file by file: empty where a file
  // is one, else the desktop's refusal naming it and its line, and nothing of it is counted; then
  // the table (a heading, the columns, a row a question, the mistakes), to show and to save.
  void BeginEvaluation() { FEvaluation = TEvaluation(); }
  std::string AddResult(const std::string& fileName, const std::string& bytes);
  std::vector<std::string> EvaluationLines() const { return FEvaluation.TableLines(); }
  // The table as the file the desktop writes ("auswertung.txt"), and what saving it says.
  std::string EvaluationFile() const;
  std::string EvaluationSaved() const {
    return Fill(words::kEvaluationSaved, {Quoted(FileName(TFile::Evaluation))});
  }
  // A learning package's page in a learning platform: its line (the page's meta element), and
  // the values of the platform's elements PlatformReads() names, in order. The set starts, or
  // goes on where the student left it; an error for a line that is none.
  static std::vector<std::string> PlatformReads() { return TPlatformRecord::Reads(); }
  TPageReply StartPackage(const std::string& line, const std::vector<std::string>& read);
  bool InPlatform() const { return FPlatform.has_value(); }
  // The set the practice dialog chooses (a number of 0 makes a new one) as a learning package,
  // passed with `mastery` right answers, its page made from `page` (this page's own file): the
  // zip's name, what saving it says, then each file's name and text in turns; empty where `page`
  // is no page of this program.
  std::vector<std::string> PackageFiles(const std::string& page, std::uint32_t number, int kinds,
                                        bool texts, bool successor, int mastery) const;
  // What the platform is to be given after an answer, and when the page is left after `seconds`
  // open: an element's name, then its value, in turns; empty where nothing is due.
  std::vector<std::string> PlatformDue();
  std::vector<std::string> PlatformLeaving(double seconds) const;
  // The same set as a worksheet to print: its title, the solution's title, the answer's label,
  // then for each question its text ("1. …"), its tree as an SVG drawing and its model answer.
  std::vector<std::string> Worksheet(std::uint32_t number, int kinds, bool texts,
                                     bool successor) const;
  // The result for a program to count, one line a step (U_PracticeRecord).
  std::vector<std::string> RecordLines() const;
  // The result as handed in, one line a string, dated `date`.
  std::vector<std::string> ResultLines(const std::string& date) const;
  TPageReply EndPractice();

  const TOrderedTree& Tree() const { return FTree.Tree(); }

 private:
  const TPracticeRun* Practice() const { return FPicture.Practice(); }
  // The tree has changed or is drawn again, with the course of a command over it and the focus
  // on the key it ends at.
  void Show(const TCourse* course = nullptr, const std::optional<TCourseKey>& focus = std::nullopt);
  // A change of the tree shown: its boxes, the picture drawn anew with its course and focus.
  TPageReply Shown(const TTreeReply& tree);
  // What the picture's input says: said, with a beep or not, or left to the page's own keys.
  static TPageReply Said(const TPictureReply& picture);
  // The practice dialog's choice: a bit for each of kQuestionKinds (none for all, mixed).
  static TPracticeChoice ChoiceOf(int kinds, bool texts, bool successor);

  TTreeSession FTree;
  TKeyKind FKind = TKeyKind::Integer;
  // Lays the picture out as wide as the view, or as its keys need.
  void Fit();

  TRecordingPaintBox FBox;
  TPictureSession FPicture{FBox};
  int FViewWidth = 0;
  bool FTapping = false;
  // The drawing Fit last laid out; another (a new tree, zoom, size) is laid out anew.
  unsigned FFittedGeneration = ~0U;
  bool FShown = false;  // blank after Neu until the next command
  bool FSuccessor = false;
  TBraille FBraille;
  std::vector<std::string> FTactilePages;
  // The drawing the canvas was last given, and what changed then.
  TCanvasDrawing FCanvasShown;
  TCanvasChange FCanvasChange;
  TEvaluation FEvaluation;
  std::optional<TPlatformRecord> FPlatform;
  // The set on is the package's (not one the student chose after it, nor none).
  bool FPackageOn = false;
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
