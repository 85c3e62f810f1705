/*
 * Carries out the commands on the tree through one history and describes each outcome in a
 * TTreeReply. Changes to a whole tree (emptying, generating, opening a file) meet in Replace, undo
 * and redo in Moved. Commands that are refused or have nothing to do return before the history
 * changes, with a warning or a beep. Sentences are worked out before the objects they describe are
 * moved away.
 */
#include "U_TreeSession.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "U_ElementCommands.h"
#include "U_Random.h"
#include "U_Words.h"

TTreeReply TTreeSession::Element(TCommand command, const std::string& text, TKeyKind kind,
                                 TDeleteRule rule) {
  std::unique_ptr<TItem> key = MakeKey(kind, text);
  // Read from the tree as it stands before the command changes it.
  TCourse course = WorkOutCourse(command, FHistory.Tree().GetRoot(), *key, rule);
  TTreeReply reply;
  reply.redraw = true;
  // The assignment fills the warning and tests it in one go. A refused insertion returns with
  // redraw set, but without a course or a sentence.
  if (reply.warning = InsertRefusal(course); !reply.warning.empty()) return reply;
  switch (command) {
    case TCommand::Insert:
      // A key already there changes nothing: no step, and what could be redone stays.
      if (!course.found) reply.kept = FHistory.Insert(std::move(key));
      break;
    case TCommand::Delete:
      if (course.found) reply.kept = FHistory.Delete(*key, rule);
      break;
    case TCommand::Search:
      if (const TItem* stored = FHistory.Tree().Search(*key)) reply.found = KeyText(stored);
      break;
  }
  // Has to stay before the next line, which moves the course into the reply.
  reply.said = Outcome(course);
  reply.course = std::move(course);
  return reply;
}

TTreeReply TTreeSession::InsertMany(std::string_view text, TKeyKind kind) {
  TTreeReply reply;
  TManyKeys many = PrepareManyKeys(FHistory.Tree(), text, kind);
  // The refusal is known before the history is touched, which makes the insertion all or nothing.
  if (!many.refusal.empty()) {
    reply.warning = std::move(many.refusal);
    return reply;
  }
  // With no key inserted the history gets no step, yet the outcome is still said and the picture
  // drawn anew.
  if (many.inserted > 0) reply.kept = FHistory.InsertMany(std::move(many.keys));
  reply.redraw = true;
  reply.said = std::move(many.outcome);
  return reply;
}

TTreeReply TTreeSession::Undo() {
  const std::optional<THistoryMove> move = FHistory.Undo();
  return Moved(move, UndoneSentence(move));
}

TTreeReply TTreeSession::Redo() {
  const std::optional<THistoryMove> move = FHistory.Redo();
  return Moved(move, RedoneSentence(move));
}

TTreeReply TTreeSession::Moved(const std::optional<THistoryMove>& move, std::string said) {
  TTreeReply reply;
  reply.said = std::move(said);
  // Without a move there was nothing to undo or redo: the sentence goes out with a beep, and kept
  // and redraw stay false.
  if (!move) {
    reply.beep = true;
    return reply;
  }
  reply.focus = move->focus;
  reply.kind = move->kind;
  reply.kept = true;
  reply.redraw = true;
  return reply;
}

TTreeReply TTreeSession::Replace(std::unique_ptr<TOrderedTree> tree, std::string name,
                                 TKeyKind before, TKeyKind after, std::string said) {
  // The two kinds can differ when a file is opened, where `after` is the file's lastKind; emptying
  // and generating pass the same kind twice.
  FHistory.Replace(std::move(tree), std::move(name), before, after);
  TTreeReply reply;
  reply.kind = after;
  reply.kept = true;
  reply.redraw = true;
  reply.said = std::move(said);
  return reply;
}

TTreeReply TTreeSession::NewEmptyTree(TKeyKind kind) {
  if (!FHistory.Tree().GetRoot()) {
    TTreeReply reply;
    reply.beep = true;
    reply.said = Say(words::kAlreadyEmpty);
    return reply;
  }
  return Replace(std::make_unique<TOrderedTree>(), std::string(Say(words::kNewEmptyTree)), kind,
                 kind, std::string(Say(words::kTreeEmptied)));
}

TTreeReply TTreeSession::Generate(TTreeShape shape, int count, std::uint32_t number,
                                  TKeyKind kind) {
  const TBinTree* current = FHistory.Tree().GetRoot();
  // Only this shape insists on a current tree; for the others `current` may be null and is passed
  // on as it is.
  if (shape == TTreeShape::Reshuffled && !current) {
    TTreeReply reply;
    reply.beep = true;
    reply.said = Say(words::kNothingToReshuffle);
    return reply;
  }
  // Random gives 0 to kMaxTreeNumber - 1, so adding 1 gives 1 to kMaxTreeNumber and never the 0
  // that asks for a new number.
  if (number == 0 || number > kMaxTreeNumber)
    number = static_cast<std::uint32_t>(Random(kMaxTreeNumber)) + 1;
  // A count of 0 or -5 becomes 1, and one above kMaxGenerated becomes kMaxGenerated. The current
  // tree is still in place here, as Replace comes last.
  std::unique_ptr<TOrderedTree> tree =
      GenerateTree({shape, std::clamp(count, 1, kMaxGenerated), kind, number}, current);
  std::string said = GeneratedOutcome(shape, *tree, number);
  return Replace(std::move(tree), std::string(Say(words::kGenerate)), kind, kind, std::move(said));
}

TTreeReply TTreeSession::Opened(TTreeFileResult read, std::string_view fileName, TKeyKind kind) {
  if (!read.tree) {
    TTreeReply reply;
    reply.warning = NotOpenedMessage(read, fileName);
    return reply;
  }
  std::string said = OpenedOutcome(read, fileName);
  // A file without a key empties the tree: a box says so too.
  std::string warning = read.keys == 0 ? said : std::string();
  // Replace builds a fresh reply and takes `said` with it, so the warning was copied beforehand
  // and is added afterwards.
  TTreeReply reply = Replace(std::move(read.tree), Fill(words::kOpeningFile, {fileName}), kind,
                             read.lastKind, std::move(said));
  reply.warning = std::move(warning);
  return reply;
}
