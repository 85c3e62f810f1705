#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "U_Actions.h"
#include "U_Braille.h"
#include "U_Course.h"
#include "U_Dialogs.h"
#include "U_Items.h"
#include "U_OrderedTree.h"
#include "U_Practice.h"
#include "U_Settings.h"

class QAction;
class TTreePicture;
class TTreeDocument;
struct TTreeChange;

// The main window: the tree, the kind of key the commands make, the menu and the paint box the
// tree is drawn on.
class TAlgorithmPanel;
class TPracticeView;
class TF_Baum final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TF_Baum(QWidget* parent = nullptr);
  ~TF_Baum() override;

  // The dialogs the commands open: the real modal ones, unless a test puts its own in their
  // place. The picture asks through the same.
  TDialogs& Dialogs() { return *FDialogs; }
  void SetDialogs(std::unique_ptr<TDialogs> dialogs);
  // Null once the window has closed.
  const TOrderedTree* Tree() const;
  // The tree with its history; null once the window has closed.
  TTreeDocument* Document() { return FTree.get(); }
  TKeyKind Kind() const { return FKind; }
  TTreePicture& PaintBox() { return *PB_Baum; }
  // Every action of the window, as its menus, keys and F1 are made from.
  const TActionTable& Actions() const { return FActions; }

  // Event handlers, each named after the part and the event that runs it.
  void FormCreate();
  void FormActivate();
  void FormClose();
  void Integer1Click();
  void String1Click();
  void MI_BeendenClick();
  void MI_EinfuegenClick();
  void MI_LoeschenClick();
  void Suchen1Click();
  void Sortiert1Click();

  // Trees in files (the picture's menu, Ctrl+O and Ctrl+S, a file dropped on the window, the
  // command line). Opening replaces the tree only once the whole file has been read correctly.
  void OpenTreeFile(const QString& path);
  void SaveTreeFile(const QString& path);
  // Many keys of the current kind at once, all checked first, inserted in order, one redraw.
  void InsertMany();
  // Opens the file once the window has been activated for the first time.
  void OpenAtStart(const QString& path);
  // Takes back the last change of the tree, or makes the last one taken back again.
  void UndoClick();
  void RedoClick();
  // The picture's menu: the tree's files, the picture out of the window, F1.
  void BaumOeffnenClick();
  void BaumSpeichernClick();
  void BildSpeichernClick();
  void TastbildSpeichernClick();
  void DruckenClick();
  void HilfeClick();
  // Tools for the lesson: a tree made in one step, the other textbooks' delete, the tree's
  // measures, the algorithm beside the picture.
  void BaumErzeugenClick();
  void KennzahlenClick();
  bool IsSuccessorDelete() { return FSettings.SuccessorDelete(); }
  void SetSuccessorDelete(bool successor) { FSettings.SetSuccessorDelete(successor); }
  bool IsAlgorithmShown() { return FSettings.AlgorithmShown(); }
  void SetAlgorithmShown(bool shown);
  // The panel beside the picture; null until it is first shown.
  TAlgorithmPanel* AlgorithmPanel() { return FAlgorithm; }

  // Practice: a set of questions on trees of its own in the picture's place, until the student
  // leaves it; the demonstration (tree, picture, history) waits as it was. The number 0 draws a
  // new set.
  void UebenClick();
  void StartPractice(std::uint32_t number, const TPracticeChoice& choice);
  void EndPractice();
  // The practice shown, or null.
  TPracticeView* Practice() { return FPractice; }
  // Starts a set once the window has been activated for the first time.
  void PracticeAtStart(std::uint32_t number);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  using TTreeOperation = std::function<void(std::unique_ptr<TItem> key, TCourse course)>;

  // Runs a handler; an error that escapes it ends the command and is shown in the error box. No
  // exception ever reaches Qt's event loop (should the error box itself fail, the program ends).
  void Guarded(const std::function<void()>& handler) noexcept;

  // The course that insert, delete and search share: ask for a key of the current kind, apply
  // the operation to it, and draw the tree anew.
  void RunElementCommand(const QString& caption, const QString& integerPrompt,
                         std::string initialInput, TCommand command,
                         const TTreeOperation& operation);
  std::unique_ptr<TItem> MakeKey(const std::string& text) const;
  std::string InsertSuggestion() const;
  // Draws the tree anew; after a command the picture is told the command's course.
  void Redraw(const TCourse* course = nullptr);
  // The tree has changed (a command, an undo, a redo): drawn anew, the focus on the key
  // concerned, the outcome said.
  void TreeChanged(const TTreeChange& change);
  TActionTable MakeActionTable();
  // The undo and redo items, named after the commands they take back and make again.
  void UpdateUndoActions();
  void UpdateUndoTexts();
  void Blank();
  // Once the window manager has given the window its frame, makes the restored window's outer
  // size the one it was designed with.
  void FitRestoredFrame();

  // Puts the picture back in the window and lets the demonstration's commands work again.
  void RestoreDemonstration();

  TDeleteRule DeleteRule() {
    return FSettings.SuccessorDelete() ? TDeleteRule::Successor : TDeleteRule::Predecessor;
  }

  TTreePicture* PB_Baum = nullptr;
  TAlgorithmPanel* FAlgorithm = nullptr;
  // The window's remembered options (the picture keeps its own).
  TSettings FSettings;
  std::unique_ptr<TDialogs> FDialogs = std::make_unique<TPlatformDialogs>();
  // What has been written in Braille, kept for the next tactile picture.
  TBraille FBraille;
  bool FLargeTactilePaper = false;
  // The last answers of the dialog for a tree made in one step.
  TGenerateAnswer FGenerateAnswer;
  TPracticeAnswer FPracticeAnswer;
  TPracticeView* FPractice = nullptr;
  // The demonstration's commands greyed while the student practises.
  std::vector<QPointer<QAction>> FPaused;
  std::optional<std::uint32_t> FPracticeAtStart;
  TActionTable FActions;
  // The tree holder, with the history of its changes.
  std::unique_ptr<TTreeDocument> FTree;
  QAction* FUndo = nullptr;
  QAction* FRedo = nullptr;
  QAction* FNothingToUndo = nullptr;
  QAction* FNothingToRedo = nullptr;
  TKeyKind FKind = TKeyKind::Integer;
  bool FActivated = false;
  bool FRestoredFrameFitted = false;
  QString FOpenAtStart;
};
