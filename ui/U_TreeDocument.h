#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "U_Course.h"
#include "U_History.h"
#include "U_Items.h"
#include "U_Language.h"
#include "U_OrderedTree.h"

// What the window shows and says after the tree has changed: the picture drawn anew, the course
// over it where a command has one, the focus on the key concerned, the outcome said.
struct TTreeChange {
  // An element command's course, the first time it runs; the picture says its outcome.
  std::optional<TCourse> course;
  // The key the focus goes to where no course names it.
  std::optional<TCourseKey> focus;
  // What is said where there is no course.
  QString outcome;
  // The kind of key the commands make from now on, where the change sets it (opening a file).
  std::optional<TKeyKind> kind;
};

// An element command's change: its course says what happened.
inline TTreeChange CourseChange(TCourse course) {
  return {std::move(course), std::nullopt, QString(), std::nullopt};
}
// A change that says its own sentence, and may set the kind of key.
inline TTreeChange SaidChange(QString outcome, std::optional<TKeyKind> kind = std::nullopt) {
  return {std::nullopt, std::nullopt, std::move(outcome), kind};
}

// The window's tree and its history (TTreeHistory), and the window's face of it: every change
// of the tree is one step made here, undo and redo take the steps back and make them again, and
// each change, also one that turned out to change nothing, is told to the window once through
// Changed. Undo and redo are said from here, and only here.
class TTreeDocument final : public QObject {
  Q_OBJECT

 public:
  explicit TTreeDocument(QObject* parent = nullptr);

  const TOrderedTree& Tree() const { return FHistory.Tree(); }

  // Each makes its change and keeps it as a step; `change` is what the window shows and says
  // afterwards. A change that turns out to change nothing is told but not kept, and what could
  // be redone stays.
  void Insert(std::unique_ptr<TItem> key, TTreeChange change);
  void Delete(const TItem& probe, TDeleteRule rule, TTreeChange change);
  void InsertMany(std::vector<std::unique_ptr<TItem>> keys, TTreeChange change);
  // A whole tree in place of this one; `name` is what the menu calls the step.
  void Replace(std::unique_ptr<TOrderedTree> tree, const QString& name, TKeyKind kindBefore,
               TKeyKind kindAfter, TTreeChange change);
  // The outcome of a command that changed nothing, shown and said as every other.
  void Tell(TTreeChange change) { emit Changed(change); }
  // Takes back or makes again the last step and says so, or says that there is none.
  void Undo();
  void Redo();

  bool CanUndo() const { return FHistory.CanUndo(); }
  bool CanRedo() const { return FHistory.CanRedo(); }
  // The menu texts for undo and redo, naming the step ("Rückgängig: Löschen von 30").
  QString UndoText() const;
  QString RedoText() const;
  int Steps() const { return static_cast<int>(FHistory.Steps()); }
  // Forgets every step; the tree stays.
  void ClearHistory();

 signals:
  void Changed(const TTreeChange& change);
  // An undo or a redo with nothing to take back or make again, and why.
  void Refused(const QString& why);
  // What can be undone or redone has changed.
  void HistoryChanged();

 private:
  // Tells the window the change, and the history's new state, where it was kept.
  void Made(bool kept, TTreeChange change);
  // Says an undo or a redo, or, without a move, that there was none to make.
  void Moved(const std::optional<THistoryMove>& move, const std::string& said);

  TTreeHistory FHistory;
};
