#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "U_Actions.h"
#include "U_CommandTable.h"
#include "U_Course.h"
#include "U_Feature.h"
#include "U_Items.h"
#include "U_OrderedTree.h"
#include "U_PracticeSet.h"
#include "U_WindowDialogs.h"

class TDemonstration;
class TLessonTools;
class TPracticeMode;
class TSettings;
class TTreeDocument;
class TTreeFiles;
class TTreePicture;
struct TTreeChange;

// The main window: the tree, the kind of key the commands make, the menu and the paint box the
// tree is drawn on. It composes the program's features (the demonstration's further commands,
// the files, the lesson's tools, practice), each an object with its own state and rows of the
// action table, and gives them what they may use.
class TF_Baum final : public QMainWindow, private TFeatureContext {
  Q_OBJECT

 public:
  explicit TF_Baum(QWidget* parent = nullptr);
  ~TF_Baum() override;

  // The dialogs the commands open: the real modal ones, unless a test puts its own in their
  // place.
  TDialogs& Dialogs() override { return *FDialogs; }
  void SetDialogs(std::unique_ptr<TDialogs> dialogs) { FDialogs = std::move(dialogs); }
  // Null once the window has closed.
  const TOrderedTree* Tree() const;
  // The tree with its history; null once the window has closed.
  TTreeDocument* Document() { return FTree.get(); }
  TKeyKind Kind() const override { return FKind; }
  TTreePicture& PaintBox() override { return *PB_Baum; }
  // Every action of the window, as its menus, keys and F1 are made from.
  const TActionTable& Actions() const { return FActions; }
  // The features.
  TDemonstration& Demonstration() { return *FDemonstration; }
  TTreeFiles& Files() { return *FFiles; }
  TLessonTools& Lesson() { return *FLesson; }
  TPracticeMode& Practising() { return *FPractice; }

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
  void HilfeClick();

  // Opens the file, or starts a set, once the window has been activated for the first time.
  void OpenAtStart(const QString& path) { FOpenAtStart = path; }
  // A number of 0 draws a new set.
  void PracticeAtStart(TSetName name) { FPracticeAtStart = name; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // What the features may use.
  QMainWindow& Window() override { return *this; }
  TTreeDocument& TreeDocument() override { return *FTree; }
  TSettings& Settings() override { return *FSettings; }
  // Runs a handler; an error that escapes it ends the command and is shown in the error box. No
  // exception ever reaches Qt's event loop (should the error box itself fail, the program ends).
  void Guarded(const std::function<void()>& handler) noexcept override;
  void PauseDemonstration(bool paused) override;
  // Each command enabled as the command table says for now: while practising, or by the history.
  void UpdateEnabled();

  // The course that insert, delete and search share: ask for a key of the current kind, run the
  // command on it in the tree's session, and show its boxes and the tree drawn anew.
  void RunElementCommand(TCommand command, std::string initialInput);
  // The tree has changed (a command, an undo, a redo): drawn anew, the focus on the key
  // concerned, the outcome said.
  void TreeChanged(const TTreeChange& change);
  // The window's own rows and the features', in the order of the menus.
  TActionTable MakeActionTable();
  // Once the window manager has given the window its frame, makes the restored window's outer
  // size the one it was designed with.
  void FitRestoredFrame();

  TTreePicture* PB_Baum = nullptr;
  TSettings* FSettings = nullptr;  // a child, shared by every feature
  std::unique_ptr<TDialogs> FDialogs = std::make_unique<TDialogs>();
  // The tree holder, with the history of its changes.
  std::unique_ptr<TTreeDocument> FTree;
  TKeyKind FKind = TKeyKind::Integer;
  std::unique_ptr<TDemonstration> FDemonstration;
  std::unique_ptr<TTreeFiles> FFiles;
  std::unique_ptr<TLessonTools> FLesson;
  std::unique_ptr<TPracticeMode> FPractice;
  TActionTable FActions;
  // The actions of the command table's rows, as the window made them.
  std::vector<std::pair<QPointer<QAction>, const TCommandRow*>> FCommandActions;
  bool FPaused = false;  // the student practises
  bool FActivated = false;
  bool FRestoredFrameFitted = false;
  QString FOpenAtStart;
  std::optional<TSetName> FPracticeAtStart;
};
