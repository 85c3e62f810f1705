/*
 * Runs changes on a tree and records them in a line of steps, with FDone as the border between the
 * steps in effect and those that can be made again. A change acts on the tree first and is then
 * handed to Keep; Undo and Redo move FDone by one and let std::visit pick the code for that kind
 * of edit. The edits work on the tree as it stands, so the steps must be moved one by one and in
 * order.
 */
#include "U_History.h"

#include <utility>

#include "U_KeyWords.h"
#include "U_Words.h"

namespace {

template <class... TVisitors>
struct TOverloaded : TVisitors... {
  using TVisitors::operator()...;
};
// Said outright for the compilers that do not yet deduce an aggregate's arguments.
template <class... TVisitors>
TOverloaded(TVisitors...) -> TOverloaded<TVisitors...>;

std::string KeyName(const TItem& key) {
  return KeyWords(KeyText(&key));
}

// The key the focus goes to after deleting `key` from the tree as it stands: the one that takes
// its place, else its parent.
std::optional<TCourseKey> FocusAfterDelete(const TOrderedTree& tree, const TItem& key,
                                           TDeleteRule rule) {
  // Needs `key` still in the tree: the course is worked out from the present root, and its outcome
  // tells the focus where to go.
  return KeyAfter(WorkOutCourse(TCommand::Delete, tree.GetRoot(), key, rule));
}

}  // namespace

bool TTreeHistory::Insert(std::unique_ptr<TItem> key) {
  // A refused key returns before Keep, which would otherwise throw away the steps that can still
  // be made again.
  std::optional<TInsertEdit> edit = TInsertEdit::Do(*FTree, std::move(key));
  if (!edit) return false;
  Keep(std::move(*edit));
  return true;
}

bool TTreeHistory::Delete(const TItem& probe, TDeleteRule rule) {
  std::optional<TDeleteEdit> edit = TDeleteEdit::Do(*FTree, probe, rule);
  if (!edit) return false;
  Keep(std::move(*edit));
  return true;
}

bool TTreeHistory::InsertMany(std::vector<std::unique_ptr<TItem>> keys) {
  std::optional<TInsertManyEdit> edit = TInsertManyEdit::Do(*FTree, std::move(keys));
  if (!edit) return false;
  Keep(std::move(*edit));
  return true;
}

void TTreeHistory::Replace(std::unique_ptr<TOrderedTree> tree, std::string name,
                           TKeyKind kindBefore, TKeyKind kindAfter) {
  // Passes FTree itself, not the tree it points to, because the whole tree is exchanged. A
  // reference got from Tree() before should not be used after this.
  Keep(std::make_unique<TReplaceStep>(TReplaceStep{TReplaceEdit::Do(FTree, std::move(tree)),
                                                   std::move(name), kindBefore, kindAfter}));
}

void TTreeHistory::Keep(TStep step) {
  // With five steps and FDone at 3, the steps at 3 and 4 go, the new one takes index 3 and FDone
  // becomes 4.
  FSteps.erase(FSteps.begin() + static_cast<std::ptrdiff_t>(FDone), FSteps.end());
  FSteps.push_back(std::move(step));
  FDone = FSteps.size();
}

void TTreeHistory::Clear() {
  FSteps.clear();
  FDone = 0;
}

std::optional<THistoryMove> TTreeHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  // FDone is lowered first: from 3 it goes to 2, the index of the newest step made, which is then
  // the next one to redo.
  TStep& step = FSteps[--FDone];
  THistoryMove move{Name(step), std::nullopt, std::nullopt};
  std::visit(TOverloaded{
                 [&](const TInsertEdit& edit) {
                   // The key leaves as a leaf: the focus goes to its parent.
                   move.focus = FocusAfterDelete(*FTree, edit.Key(), TDeleteRule::Predecessor);
                   // Has to follow the line above, which looks for the key in the tree that this
                   // call takes it from.
                   edit.Undo(*FTree);
                 },
                 [&](const TDeleteEdit& edit) {
                   edit.Undo(*FTree);
                   move.focus = CourseKeyOf(&edit.Key());
                 },
                 [&](const TInsertManyEdit& edit) { edit.Undo(*FTree); },
                 [&](std::unique_ptr<TReplaceStep>& replace) {
                   // The kind goes back together with the tree, so that new keys match the keys of
                   // the tree now in place.
                   replace->edit.Undo(FTree);
                   move.kind = replace->kindBefore;
                 },
             },
             step);
  return move;
}

std::optional<THistoryMove> TTreeHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  TStep& step = FSteps[FDone++];
  THistoryMove move{Name(step), std::nullopt, std::nullopt};
  std::visit(TOverloaded{
                 [&](const TInsertEdit& edit) {
                   edit.Redo(*FTree);
                   move.focus = CourseKeyOf(&edit.Key());
                 },
                 [&](const TDeleteEdit& edit) {
                   // Worked out before the key leaves, and by the rule kept in the edit, so that
                   // the focus lands on the key this very deletion moves up.
                   move.focus = FocusAfterDelete(*FTree, edit.Key(), edit.Removal().rule);
                   edit.Redo(*FTree);
                 },
                 [&](const TInsertManyEdit& edit) {
                   edit.Redo(*FTree);
                   // back() relies on at least one inserted key; InsertMany keeps no step where
                   // nothing changed.
                   move.focus = CourseKeyOf(edit.Inserted().back().get());
                 },
                 [&](std::unique_ptr<TReplaceStep>& replace) {
                   replace->edit.Redo(FTree);
                   move.kind = replace->kindAfter;
                 },
             },
             step);
  return move;
}

std::string TTreeHistory::UndoName() const {
  // The test also guards the index: FDone is unsigned, and 0 - 1 would wrap round.
  return CanUndo() ? Name(FSteps[FDone - 1]) : std::string();
}

std::string TTreeHistory::RedoName() const {
  return CanRedo() ? Name(FSteps[FDone]) : std::string();
}

std::string TTreeHistory::UndoText() const {
  return CanUndo() ? Fill(words::kUndoNamed, {UndoName()}) : std::string(Say(words::kUndo));
}

std::string TTreeHistory::RedoText() const {
  return CanRedo() ? Fill(words::kRedoNamed, {RedoName()}) : std::string(Say(words::kRedo));
}

std::string UndoneSentence(const std::optional<THistoryMove>& move) {
  return move ? Fill(words::kUndone, {move->name}) : std::string(Say(words::kNothingToUndo));
}

std::string RedoneSentence(const std::optional<THistoryMove>& move) {
  return move ? Fill(words::kRedone, {move->name}) : std::string(Say(words::kNothingToRedo));
}

std::string TTreeHistory::Name(const TStep& step) {
  return std::visit(
      TOverloaded{
          [](const TInsertEdit& edit) { return Fill(words::kInsertingKey, {KeyName(edit.Key())}); },
          [](const TDeleteEdit& edit) { return Fill(words::kDeletingKey, {KeyName(edit.Key())}); },
          [](const TInsertManyEdit& edit) {
            return Counted(static_cast<std::int64_t>(edit.Inserted().size()),
                           words::kInsertingOneKey, words::kInsertingKeys);
          },
          [](const std::unique_ptr<TReplaceStep>& replace) { return replace->name; },
      },
      step);
}
