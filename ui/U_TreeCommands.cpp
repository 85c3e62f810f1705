/*
 * Carries out changes of the document's tree as commands that can be undone. Each starts with its
 * input, be it a key, a probe, a list or a tree; Do turns that into an edit held in FEdit, from
 * which Undone and Redone then work. Those two read FEdit without a check, so they need a Do that
 * made an edit. Both return the key the focus should go to, or nothing.
 */
#include "U_TreeCommands.h"

#include <QCoreApplication>

#include "U_Course.h"
#include "U_Tr.h"
#include "U_TreeDocument.h"
#include "U_Win1252.h"

namespace {

QString KeyName(const TItem& key) {
  return FromWin1252(KeyText(&key));
}

// The key the focus goes to after `command` with `key` through the tree as it stands now.
std::optional<TCourseKey> FocusAfter(TCommand command, const TOrderedTree& tree, const TItem& key,
                                     TDeleteRule rule = TDeleteRule::Predecessor) {
  return KeyAfter(WorkOutCourse(command, tree.GetRoot(), key, rule));
}

}  // namespace

TInsertCommand::TInsertCommand(TTreeDocument& document, std::unique_ptr<TItem> key)
    : TTreeCommand(document), FKey(std::move(key)) {}

QString TInsertCommand::Name() const {
  // Do moves FKey into the edit, so from then on the name is taken from there.
  return Tr(words::kInsertingKey).arg(FEdit ? KeyName(FEdit->Key()) : KeyName(*FKey));
}

bool TInsertCommand::Do() {
  FEdit = TInsertEdit::Do(Document().EditedTree(), std::move(FKey));
  return FEdit.has_value();
}

std::optional<TCourseKey> TInsertCommand::Undone() {
  // The key leaves as a leaf: the focus goes to its parent.
  const std::optional<TCourseKey> focus =
      FocusAfter(TCommand::Delete, Document().Tree(), FEdit->Key());
  // Only now, as the focus had to be worked out while the key was still in the tree.
  FEdit->Undo(Document().EditedTree());
  return focus;
}

std::optional<TCourseKey> TInsertCommand::Redone() {
  FEdit->Redo(Document().EditedTree());
  return CourseKeyOf(&FEdit->Key());
}

TDeleteCommand::TDeleteCommand(TTreeDocument& document, std::unique_ptr<TItem> probe,
                               TDeleteRule rule)
    : TTreeCommand(document), FProbe(std::move(probe)), FRule(rule) {}

QString TDeleteCommand::Name() const {
  return Tr(words::kDeletingKey).arg(FEdit ? KeyName(FEdit->Key()) : KeyName(*FProbe));
}

bool TDeleteCommand::Do() {
  FEdit = TDeleteEdit::Do(Document().EditedTree(), *FProbe, FRule);
  // The probe is needed for this one search; afterwards Name and Redone take the key from the
  // edit.
  FProbe.reset();
  return FEdit.has_value();
}

std::optional<TCourseKey> TDeleteCommand::Undone() {
  FEdit->Undo(Document().EditedTree());
  return CourseKeyOf(&FEdit->Key());
}

// The course is worked out before the key goes, with the rule the edit was made with. With 50 over
// 30 and 70, deleting 50 brings the focus to 30 under Predecessor and to 70 under the other rule.
std::optional<TCourseKey> TDeleteCommand::Redone() {
  // The key that takes the deleted one's place, else its parent.
  const std::optional<TCourseKey> focus =
      FocusAfter(TCommand::Delete, Document().Tree(), FEdit->Key(), FRule);
  FEdit->Redo(Document().EditedTree());
  return focus;
}

TInsertManyCommand::TInsertManyCommand(TTreeDocument& document,
                                       std::vector<std::unique_ptr<TItem>> keys)
    : TTreeCommand(document), FKeys(std::move(keys)) {}

QString TInsertManyCommand::Name() const {
  // After Do the edit's own list counts, not the number of keys handed in.
  const std::size_t count = FEdit ? FEdit->Inserted().size() : FKeys.size();
  return count == 1 ? Tr(words::kInsertingOneKey) : Tr(words::kInsertingKeys).arg(count);
}

bool TInsertManyCommand::Do() {
  FEdit = TInsertManyEdit::Do(Document().EditedTree(), std::move(FKeys));
  FKeys.clear();
  return FEdit.has_value();
}

std::optional<TCourseKey> TInsertManyCommand::Undone() {
  FEdit->Undo(Document().EditedTree());
  return std::nullopt;
}

std::optional<TCourseKey> TInsertManyCommand::Redone() {
  FEdit->Redo(Document().EditedTree());
  // The last key inserted gets the focus; back() needs a list that is not empty.
  return CourseKeyOf(FEdit->Inserted().back().get());
}

TReplaceTreeCommand::TReplaceTreeCommand(TTreeDocument& document,
                                         std::unique_ptr<TOrderedTree> tree, QString name,
                                         TKeyKind kindBefore, TKeyKind kindAfter)
    : TTreeCommand(document),
      FTree(std::move(tree)),
      FName(std::move(name)),
      FKindBefore(kindBefore),
      FKindAfter(kindAfter) {}

bool TReplaceTreeCommand::Do() {
  // Works on the holder, not on the tree in it, because the whole tree object is exchanged.
  FEdit = TReplaceEdit::Do(Document().TreeHolder(), std::move(FTree));
  return true;
}

// No key is named for the focus, as another tree takes the place of this one; KindAfterUndo
// supplies the kind of key that goes with it.
std::optional<TCourseKey> TReplaceTreeCommand::Undone() {
  FEdit->Undo(Document().TreeHolder());
  return std::nullopt;
}

std::optional<TCourseKey> TReplaceTreeCommand::Redone() {
  FEdit->Redo(Document().TreeHolder());
  return std::nullopt;
}
