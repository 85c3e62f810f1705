#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "U_Course.h"
#include "U_Language.h"
#include "U_TreeSession.h"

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

// The window's face of the tree's session (TTreeSession, which the page runs too): the window
// runs its commands there, and each reply is told to the window once through Changed, also one
// that changed nothing; an undo or a redo with nothing to do through Refused.
class TTreeDocument final : public QObject {
  Q_OBJECT

 public:
  explicit TTreeDocument(QObject* parent = nullptr);

  const TOrderedTree& Tree() const { return FSession.Tree(); }
  // Where the commands run; Show tells the window what one of them gave.
  TTreeSession& Session() { return FSession; }

  // The picture drawn anew with the reply's course, focus and sentence, and the history's new
  // state; a reply with nothing to do beeps and says why. Its boxes are the window's to show.
  void Show(const TTreeReply& reply);
  // Takes back or makes again the last step and says so, or says that there is none.
  void Undo() { Show(FSession.Undo()); }
  void Redo() { Show(FSession.Redo()); }

  bool CanUndo() const { return FSession.History().CanUndo(); }
  bool CanRedo() const { return FSession.History().CanRedo(); }
  // The menu texts for undo and redo, naming the step ("Rückgängig: Löschen von 30").
  QString UndoText() const;
  QString RedoText() const;
  int Steps() const { return static_cast<int>(FSession.History().Steps()); }
  // Forgets every step; the tree stays.
  void ClearHistory();

 signals:
  void Changed(const TTreeChange& change);
  // An undo or a redo with nothing to take back or make again, and why.
  void Refused(const QString& why);
  // What can be undone or redone has changed.
  void HistoryChanged();

 private:
  TTreeSession FSession;
};
