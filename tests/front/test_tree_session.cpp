// The tree's session both faces run their commands in: what each command changes, keeps as a
// step, says and asks a face to show.
#include <gtest/gtest.h>

#include <string>

#include "U_Language.h"
#include "U_SysUtils.h"
#include "U_TreeSession.h"

namespace {

// One row of the command test: what to run, then the reply's text and flags as they must come
// back.
struct Step {
  const char* what;
  // A plain function pointer, so the lambdas in the table can capture nothing and get the session
  // as their argument.
  TTreeReply (*run)(TTreeSession&);
  const char* said;
  bool kept;
  bool redraw;
  bool beep;
};

// Lets EConvertError through for text that is no integer; the delete rule is passed only because
// Element asks for one.
TTreeReply Insert(TTreeSession& session, const char* text) {
  return session.Element(TCommand::Insert, text, TKeyKind::Integer, TDeleteRule::Predecessor);
}

TEST(TreeSession, EachCommandKeepsItsStepAndSaysItsOutcome) {
  SetLanguage(TLanguage::German);
  // The rows build on each other and cannot be reordered. The second "50" meets the first, and "7"
  // is compared with 50 alone, hence one comparison each. Both change nothing and keep no step,
  // yet ask for a redraw. "30 70" is a single step, so one undo takes back both keys and leaves
  // 50, which gives the new empty tree something to clear.
  const Step steps[] = {
      {"undo of nothing", [](TTreeSession& s) { return s.Undo(); }, "Nichts rückgängig zu machen.",
       false, false, true},
      {"insert", [](TTreeSession& s) { return Insert(s, "50"); }, "50 eingefügt als Wurzel.", true,
       true, false},
      {"insert again", [](TTreeSession& s) { return Insert(s, "50"); },
       "50 ist schon im Baum: nichts eingefügt. 1 Vergleich.", false, true, false},
      {"delete a missing key",
       [](TTreeSession& s) {
         return s.Element(TCommand::Delete, "7", TKeyKind::Integer, TDeleteRule::Predecessor);
       },
       "7 nicht im Baum: nichts gelöscht. 1 Vergleich.", false, true, false},
      {"many keys", [](TTreeSession& s) { return s.InsertMany("30 70", TKeyKind::Integer); },
       "2 Schlüssel eingefügt.", true, true, false},
      {"undo", [](TTreeSession& s) { return s.Undo(); }, "Rückgängig: 2 Schlüssel einfügen.", true,
       true, false},
      {"a new empty tree", [](TTreeSession& s) { return s.NewEmptyTree(TKeyKind::Integer); },
       "Der Baum ist jetzt leer.", true, true, false},
      {"and again", [](TTreeSession& s) { return s.NewEmptyTree(TKeyKind::Integer); },
       "Der Baum ist schon leer.", false, false, true},
      {"nothing to reshuffle",
       [](TTreeSession& s) { return s.Generate(TTreeShape::Reshuffled, 15, 1, TKeyKind::Integer); },
       "Der Baum ist leer: nichts neu zu mischen.", false, false, true},
  };
  // One session for all rows; a fresh one for each would leave nothing to undo, clear or find
  // twice.
  TTreeSession session;
  for (const Step& step : steps) {
    const TTreeReply reply = step.run(session);
    EXPECT_EQ(reply.said, step.said) << step.what;
    EXPECT_EQ(reply.kept, step.kept) << step.what;
    EXPECT_EQ(reply.redraw, step.redraw) << step.what;
    EXPECT_EQ(reply.beep, step.beep) << step.what;
  }
}

TEST(TreeSession, ASearchFindsTheKeyAsTheTreeHoldsItAndABadNumberChangesNothing) {
  TTreeSession session;
  Insert(session, "7");
  // "007" is read as the number 7, and the reply holds the tree's own text for it, not the text
  // typed.
  const TTreeReply found =
      session.Element(TCommand::Search, "007", TKeyKind::Integer, TDeleteRule::Predecessor);
  // Stops the test here, since reading an empty optional in the next check would be undefined.
  ASSERT_TRUE(found.found.has_value());
  EXPECT_EQ(*found.found, "7");
  ASSERT_TRUE(found.course.has_value());
  EXPECT_FALSE(found.kept);
  EXPECT_THROW(Insert(session, "x7y"), EConvertError);
  // Only the insert of "7" counts: the search kept no step, and the text that failed to convert
  // threw before one was kept.
  EXPECT_EQ(session.History().Steps(), 1u);
  // The empty text found is a key found.
  session.Element(TCommand::Insert, "", TKeyKind::String, TDeleteRule::Predecessor);
  const TTreeReply empty =
      session.Element(TCommand::Search, "", TKeyKind::String, TDeleteRule::Predecessor);
  // The optional itself says whether a key was found; its text could not, as "" is a key here.
  ASSERT_TRUE(empty.found.has_value());
  EXPECT_EQ(*empty.found, "");
}

TEST(TreeSession, AFileReadReplacesTheTreeAndSetsTheKindOrSaysWhyNot) {
  TTreeSession session;
  // "zwei" is no integer, so the whole file is refused, the valid 1 included.
  const TTreeReply refused = session.Opened(ReadTreeFile("1\nzwei\n"), "b.txt", TKeyKind::Integer);
  EXPECT_FALSE(refused.warning.empty());
  EXPECT_FALSE(refused.kept);
  // The line "#Texte" overrides the integer kind passed in and is not counted as a key, which
  // leaves two.
  const TTreeReply read =
      session.Opened(ReadTreeFile("#Texte\na\nb\n"), "b.txt", TKeyKind::Integer);
  EXPECT_EQ(read.said, "2 Schlüssel aus „b.txt“ geladen.");
  EXPECT_EQ(read.kind, TKeyKind::String);
  EXPECT_TRUE(read.warning.empty());
  EXPECT_EQ(session.History().UndoText(), "Rückgängig: Öffnen von b.txt");
  // An empty file is not refused: it replaces the two keys with an empty tree, and the warning
  // repeats what is said.
  const TTreeReply none = session.Opened(ReadTreeFile(""), "leer.txt", TKeyKind::String);
  EXPECT_EQ(none.warning, none.said);  // a box too: the tree is empty now
  EXPECT_EQ(session.Tree().GetRoot(), nullptr);
}

}  // namespace
