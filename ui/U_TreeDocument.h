#pragma once

#include <memory>
#include <optional>
#include <utility>

#include <QObject>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>

#include "U_Course.h"
#include "U_Items.h"
#include "U_OrderedTree.h"

class TTreeCommand;
class TTreeDocument;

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

// The window's tree and its history. Every change of the tree is one command pushed here
// (Apply); undo and redo run the commands back and forth, and each change, also one that turned
// out to change nothing, is told to the window once through Changed.
class TTreeDocument final : public QObject {
  Q_OBJECT

 public:
  explicit TTreeDocument(QObject* parent = nullptr);

  const TOrderedTree& Tree() const { return *FTree; }
  QUndoStack& History() { return FHistory; }

  // Runs the command and keeps it in the history; `change` is what the window shows and says
  // afterwards. A command that turns out to change nothing is dropped, but a command known to
  // change nothing goes to Tell instead: pushing it would drop what could be redone.
  void Apply(std::unique_ptr<TTreeCommand> command, TTreeChange change);
  // The outcome of a command that changed nothing, shown and said as every other.
  void Tell(TTreeChange change) { emit Changed(change); }
  // Takes back or makes again the last command, or says that there is none.
  void Undo();
  void Redo();

  // The menu texts for undo and redo, naming the command ("Rückgängig: Löschen von 30").
  QString UndoText() const;
  QString RedoText() const;

  // For the commands.
  TOrderedTree& EditedTree() { return *FTree; }
  std::unique_ptr<TOrderedTree>& TreeHolder() { return FTree; }

 signals:
  void Changed(const TTreeChange& change);
  // An undo or a redo with nothing to take back or make again, and why.
  void Refused(const QString& why);

 private:
  const TTreeCommand* Command(int index) const;

  std::unique_ptr<TOrderedTree> FTree = std::make_unique<TOrderedTree>();
  // Declared after the tree, so that it and the trees its commands keep go first.
  QUndoStack FHistory;
};

// One change of the document's tree, as its history keeps it. The first redo makes the change;
// a command that changed nothing marks itself obsolete, and the history drops it. Later undos and
// redos take the change back and make it again, and tell the document what to show and say.
//
// The menu names the command from its key, worked out when asked for, so a step of the history
// keeps no text.
class TTreeCommand : public QUndoCommand {
 public:
  explicit TTreeCommand(TTreeDocument& document) : FDocument(document) {}
  // "Einfügen von 44", "Löschen von 30", "12 Schlüssel einfügen", "Öffnen von baum.txt".
  virtual QString Name() const = 0;

  void undo() final;
  void redo() final;

 protected:
  TTreeDocument& Document() const { return FDocument; }
  // The first redo; false where it changed nothing.
  virtual bool Do() = 0;
  // Take back and make again; each returns the key the focus goes to, if any.
  virtual std::optional<TCourseKey> Undone() = 0;
  virtual std::optional<TCourseKey> Redone() = 0;
  // The kind of key the commands make after an undo or a redo, where this command sets it.
  virtual std::optional<TKeyKind> KindAfterUndo() const { return std::nullopt; }
  virtual std::optional<TKeyKind> KindAfterRedo() const { return std::nullopt; }

 private:
  TTreeDocument& FDocument;
  bool FDone = false;
};
