#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "U_Course.h"
#include "U_History.h"
#include "U_Items.h"
#include "U_TreeFile.h"
#include "U_TreeGenerator.h"

// What a command that changes the tree, or finds it already as asked, gives a face to show: its
// boxes, the course to show over the picture, where the focus goes and what is said.
struct TTreeReply {
  // A warning box before anything else: the command was refused, or its outcome needs one.
  std::string warning;
  // A search's key found, as the tree holds it (Windows-1252): its box comes, also for the empty
  // text, before the picture is drawn again.
  std::optional<std::string> found;
  // An element command's course: the picture shows it and says its outcome.
  std::optional<TCourse> course;
  // Where no course names it: the key the focus goes to.
  std::optional<TCourseKey> focus;
  // The kind of key the commands make from now on, where the change sets it.
  std::optional<TKeyKind> kind;
  // What is said (UTF-8): the course's outcome, or the change's own sentence.
  std::string said;
  // Nothing was there to do: a beep beside the sentence.
  bool beep = false;
  // The tree changed, as a step of the history.
  bool kept = false;
  // The picture is drawn anew (with the course where there is one).
  bool redraw = false;
};

// The tree and the history of its changes as both faces change them: each command's change made
// and told the same way, whether the window or the page asks. The kind of key and the delete
// rule stay the face's, given with each command.
class TTreeSession {
 public:
  const TTreeHistory& History() const { return FHistory; }
  const TOrderedTree& Tree() const { return FHistory.Tree(); }

  // Insert, delete or search with the text of the dialog (Windows-1252), as the kind of key
  // makes a key of it; a text that is no whole number, with integer keys, raises EConvertError
  // with the message the error box shows, and changes nothing.
  TTreeReply Element(TCommand command, const std::string& text, TKeyKind kind, TDeleteRule rule);
  // Many keys typed or pasted at once (UTF-8): all of them, or with the first bad one named, none.
  TTreeReply InsertMany(std::string_view text, TKeyKind kind);
  TTreeReply Undo();
  TTreeReply Redo();
  // Every key gone, in one step; the kind stays.
  TTreeReply NewEmptyTree(TKeyKind kind);
  // A tree made in one step from a number (0 for a new one, said so that it can be made again).
  TTreeReply Generate(TTreeShape shape, int count, std::uint32_t number, TKeyKind kind);
  // A file read, in place of this tree, or why not.
  TTreeReply Opened(TTreeFileResult read, std::string_view fileName, TKeyKind kind);
  // A whole tree in place of this one, as one step named `name`, saying `said`.
  TTreeReply Replace(std::unique_ptr<TOrderedTree> tree, std::string name, TKeyKind before,
                     TKeyKind after, std::string said);
  // Forgets every step; the tree stays.
  void ClearHistory() { FHistory.Clear(); }

 private:
  TTreeReply Moved(const std::optional<THistoryMove>& move, std::string said);

  TTreeHistory FHistory;
};
