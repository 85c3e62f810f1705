// The marks of a course over the picture drawn after the command, and of a traversal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPaintBox.h"
#include "U_PathMarks.h"
#include "U_Words.h"
#include "core/TreeTestSupport.h"

namespace {

// The marks in one line: "1:50" a number, "50-30" an edge, "[40]" the end frame, "_40" and
// "40_" the free place left and right of 40.
std::string Written(const TDrawnTree& drawn, const std::vector<TPathMark>& marks) {
  // The marks are joined in the order they come, so a comparison with the result checks their
  // order as well as their content. Every kind reads mark.key as an index into drawn, so the marks
  // must belong to that same drawing.
  std::string line;
  for (const TPathMark& mark : marks) {
    if (!line.empty()) line += ' ';
    const std::string key = drawn.Key(mark.key).text;
    switch (mark.kind) {
      case TPathMark::TKind::Number:
        line += std::to_string(mark.number) + ":" + key;
        break;
      case TPathMark::TKind::Edge:
        // mark.from is the upper end and mark.key the lower one: the step from 50 down to 30 reads
        // "50-30".
        line += drawn.Key(mark.from).text + "-" + key;
        break;
      case TPathMark::TKind::EndFrame:
        line += "[" + key + "]";
        break;
      case TPathMark::TKind::FreePlace:
        line += mark.left ? "_" + key : key + "_";
        break;
    }
  }
  return line;
}

struct MarksCase {
  const char* name;
  TCommand command;
  std::int32_t key;
  int stepsShown;  // -1 for all
  std::string marks;
  std::string footer;  // UTF-8
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails,
// instead of the struct's raw bytes.
void PrintTo(const MarksCase& c, std::ostream* out) {
  *out << c.name;
}

class CourseMarksTest : public testing::TestWithParam<MarksCase> {};

TEST_P(CourseMarksTest, NumberFromOneAndMarkWhereTheCommandEnds) {
  const MarksCase& c = GetParam();
  TOrderedTree tree;
  InsertAll(tree, {50, 30, 70, 20, 40});
  const std::unique_ptr<TItem> key = Int(c.key);
  // The course has to be worked out before the tree changes: after the insert, 35 would be found
  // as a present key, and after the delete, 40 could no longer be reached.
  const TCourse course = WorkOutCourse(c.command, tree.GetRoot(), *key);
  if (c.command == TCommand::Insert) tree.Insert(Int(c.key));
  if (c.command == TCommand::Delete) tree.Delete(*key);
  const TRecordingPaintBox box(640, 480);
  // Drawn only after the command, so the marks have to fit a tree that may have gained or lost a
  // key since the course was worked out.
  const TDrawnTree drawn(tree.GetRoot(), box);

  const TPathMarks shown =
      CourseMarks(drawn, course, c.stepsShown < 0 ? course.Comparisons() : c.stepsShown);
  EXPECT_EQ(Written(drawn, shown.marks), c.marks);
  EXPECT_EQ(shown.footer, c.footer);
}

// Each footer counts the course's comparisons, not the marks. Deleting the leaf 40 takes three
// comparisons but leaves two numbers, since 40 is no longer drawn; the mark ends on the free place
// right of 30. Inserting 35 adds the edge 40-35 and a frame but no fourth number, as the new key
// was never compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, CourseMarksTest,
    testing::Values(MarksCase{"SearchFound", TCommand::Search, 40, -1,
                              "1:50 50-30 2:30 30-40 3:40 [40]",
                              "40 gefunden: Ebene 3. 3 Vergleiche."},
                    MarksCase{"SearchMissLeft", TCommand::Search, 35, -1,
                              "1:50 50-30 2:30 30-40 3:40 _40", "35 nicht gefunden. 3 Vergleiche."},
                    MarksCase{"SearchMissRight", TCommand::Search, 45, -1,
                              "1:50 50-30 2:30 30-40 3:40 40_", "45 nicht gefunden. 3 Vergleiche."},
                    MarksCase{"SearchMissRightOfTheRoot", TCommand::Search, 90, -1,
                              "1:50 50-70 2:70 70_", "90 nicht gefunden. 2 Vergleiche."},
                    MarksCase{"Insert", TCommand::Insert, 35, -1,
                              "1:50 50-30 2:30 30-40 3:40 40-35 [35]",
                              "35 eingefügt: Ebene 4, linkes Kind von 40. 3 Vergleiche."},
                    MarksCase{"InsertPresent", TCommand::Insert, 70, -1, "1:50 50-70 2:70 [70]",
                              "70 ist schon im Baum: nichts eingefügt. 2 Vergleiche."},
                    // The deleted key's number goes to the key that took its place.
                    MarksCase{"DeleteTwoChildren", TCommand::Delete, 30, -1, "1:50 50-20 2:20 [20]",
                              "30 gelöscht; 20 rückt an seine Stelle. 2 Vergleiche."},
                    MarksCase{"DeleteLeaf", TCommand::Delete, 40, -1, "1:50 50-30 2:30 30_",
                              "40 gelöscht. 3 Vergleiche."},
                    MarksCase{"FirstStepOnly", TCommand::Search, 40, 1, "1:50",
                              "Schritt 1 von 3: 40 ist kleiner als 50, weiter links"},
                    MarksCase{"NoStepYet", TCommand::Search, 40, 0, "", ""}),
    [](const testing::TestParamInfo<MarksCase>& info) { return std::string(info.param.name); });

TEST(TraversalMarks, NumberTheKeysShownFromOneAndSkipKeysNoLongerDrawn) {
  // The -1 stands for a key that is not drawn. It gets no mark but still uses up its number, so
  // the keys at 0, 3 and 1 are numbered 1, 2 and 4.
  const TPathMarks shown = TraversalMarks({0, 3, -1, 1}, 4);
  // An assertion that ends the test, because the lines below index the marks.
  ASSERT_EQ(shown.marks.size(), 3U);
  EXPECT_EQ(shown.marks[0], (TPathMark{TPathMark::TKind::Number, 0, 1, -1, false}));
  EXPECT_EQ(shown.marks[1], (TPathMark{TPathMark::TKind::Number, 3, 2, -1, false}));
  EXPECT_EQ(shown.marks[2], (TPathMark{TPathMark::TKind::Number, 1, 4, -1, false}));
  EXPECT_TRUE(TraversalMarks({0, 3}, 0).marks.empty());
  EXPECT_TRUE(shown.footer.empty());
}

}  // namespace

namespace {

TEST(ShownPath, StepsOnAndBackSayingEachStep) {
  TOrderedTree tree;
  InsertAll(tree, {50, 30, 70, 20, 40});
  TShownPath path;
  // With true the course starts with no step shown. The key made here is gone after this
  // statement, so the sentences below cannot depend on it still existing.
  path.ShowCourse(WorkOutCourse(TCommand::Search, tree.GetRoot(), *Int(40)), true);
  EXPECT_EQ(path.StepsShown(), 0);
  EXPECT_EQ(path.Previous(), std::nullopt);  // nothing to go back to
  EXPECT_EQ(path.Next(), "Schritt 1 von 3: 40 ist kleiner als 50, weiter links");
  EXPECT_EQ(path.Next(), "Schritt 2 von 3: 40 ist größer als 30, weiter rechts");
  EXPECT_EQ(path.Previous(), "Schritt 1 von 3: 40 ist kleiner als 50, weiter links");
  // Going back from step 1 to step 0 still gives a sentence; only a further step back from 0 gives
  // nullopt.
  EXPECT_EQ(path.Previous(), "Noch kein Schritt gezeigt.");
  path.ShowAll();
  EXPECT_EQ(path.Next(), std::nullopt);
  // ShowAll stands at step 3 of 3, so one step back names step 2.
  EXPECT_EQ(path.Previous(), "Schritt 2 von 3: 40 ist größer als 30, weiter rechts");

  // This replaces the course, and with false both keys count as shown at once.
  path.ShowTraversal({{"50", TKeyKind::Integer}, {"30", TKeyKind::Integer}}, false);
  EXPECT_EQ(path.StepsShown(), 2);
  EXPECT_EQ(path.Previous(), "Schritt 1 von 2: 50");
  const TRecordingPaintBox box(640, 480);
  const TDrawnTree drawn(tree.GetRoot(), box);
  // One step is left after Previous, so 30 has no mark although it is drawn.
  EXPECT_EQ(Written(drawn, path.Marks(drawn).marks), "1:50");
}

}  // namespace
