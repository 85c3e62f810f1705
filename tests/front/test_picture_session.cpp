// The picture's session both faces show: when it draws, where the focus goes, what the picture's
// keys say, the course step by step, the zoom, and practice on the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../display/RecordingPaintBox.h"
#include "RandomAnswers.h"
#include "U_Algorithm.h"
#include "U_ElementCommands.h"
#include "U_Items.h"
#include "U_Language.h"
#include "U_OrderedTree.h"
#include "U_PictureSession.h"

namespace {

class PictureSession : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLanguage(TLanguage::German);
    for (const int key : {50, 30, 70, 20, 40})
      tree.Insert(std::make_unique<TIntegerObjekt>(key));
  }
  // Inserts `key` and shows the tree with the insert's course, as a face does after a command.
  void ShowInsert(int key) {
    const TIntegerObjekt item(key);
    const TCourse course = WorkOutCourse(TCommand::Insert, tree.GetRoot(), item);
    tree.Insert(std::make_unique<TIntegerObjekt>(key));
    picture.Show(tree.GetRoot(), &course);
  }
  int Draws() const {
    return static_cast<int>(std::count(box.Log.begin(), box.Log.end(), "Refresh"));
  }
  std::string Focused() {
    const int key = picture.Walk().FocusedKey();
    return key < 0 ? std::string() : picture.Drawn().Key(key).text;
  }

  TOrderedTree tree;
  TRecordingPaintBox box{600, 400};
  TPictureSession picture{box};
};

TEST_F(PictureSession, DrawsOnceWhenAskedAndAgainOnlyForANewSizeOrZoom) {
  EXPECT_EQ(picture.Description(), "nicht gezeichnet");
  picture.Show(tree.GetRoot());
  picture.Show(tree.GetRoot());
  EXPECT_EQ(Draws(), 0);  // nothing is drawn until a face asks
  EXPECT_TRUE(picture.Draw());
  EXPECT_FALSE(picture.Draw());
  EXPECT_EQ(picture.Description(), "5 Schlüssel, 3 Ebenen");
  EXPECT_EQ(Draws(), 1);

  const unsigned generation = picture.Generation();
  picture.Resized();
  EXPECT_NE(picture.Generation(), generation);  // every index from before is void
  EXPECT_TRUE(picture.Draw());

  EXPECT_EQ(picture.SetZoom(1000), "Zoom 400 %");
  picture.Draw();
  EXPECT_NE(std::find(box.Log.begin(), box.Log.end(), "SetTextScale 4.000000"), box.Log.end());
  EXPECT_EQ(Draws(), 3);
  picture.SetOptions(picture.Options());  // the same zoom draws nothing anew
  EXPECT_FALSE(picture.Draw());
}

TEST_F(PictureSession, TheFocusFollowsTheCommandAndThePictureKeysWalkAndSayTheWay) {
  ShowInsert(35);
  EXPECT_EQ(Focused(), "35");
  EXPECT_EQ(picture.Key(TCommandId::SayPath).said, "Weg: 50, 30, 40, 35");

  const TPictureReply up = picture.Key(TCommandId::MoveParent);
  EXPECT_TRUE(up.focusMoved);
  EXPECT_EQ(Focused(), "40");
  const TPictureReply refused = picture.Key(TCommandId::MoveRight);
  EXPECT_TRUE(refused.beep);
  EXPECT_FALSE(refused.focusMoved);
  EXPECT_FALSE(refused.said.empty());
  EXPECT_EQ(Focused(), "40");

  // The focus stays on its key across a new drawing.
  picture.Resized();
  EXPECT_EQ(Focused(), "40");
  picture.Key(TCommandId::MoveRoot);
  EXPECT_TRUE(picture.Key(TCommandId::MoveParent).beep);
  EXPECT_EQ(Focused(), "50");
}

TEST_F(PictureSession, TheCourseIsShownStepByStepOnlyWhereThePathIsShown) {
  ShowInsert(35);
  EXPECT_FALSE(picture.HasMarks());  // the path is off by default
  picture.SetOptions({.pathShown = true, .stepwise = true});
  ShowInsert(45);  // 50, 30, 40
  EXPECT_TRUE(picture.HasMarks());
  EXPECT_TRUE(picture.Marks().marks.empty());

  const TPictureReply first = picture.Key(TCommandId::NextStep);
  EXPECT_TRUE(first.stepped);
  EXPECT_EQ(first.said.substr(0, 17), "Schritt 1 von 3: ");
  EXPECT_EQ(picture.Marks().marks.size(), 1u);
  EXPECT_EQ(picture.AlgorithmLine(), CourseLine(*picture.ShownPath().Course(), 1));

  EXPECT_FALSE(picture.Key(TCommandId::PreviousStep).beep);
  const TPictureReply beforeFirst = picture.Key(TCommandId::PreviousStep);
  EXPECT_TRUE(beforeFirst.beep);
  EXPECT_FALSE(beforeFirst.stepped);

  EXPECT_TRUE(picture.Key(TCommandId::AllSteps).marksChanged);
  EXPECT_EQ(picture.ShownPath().StepsShown(), 3);
  const TPictureReply pastLast = picture.Key(TCommandId::NextStep);
  EXPECT_FALSE(pastLast.beep);  // going on past the last step is no mistake
  EXPECT_FALSE(pastLast.stepped);

  picture.ShowTraversal(TTraversal::Inorder);
  EXPECT_EQ(picture.ShownPath().Traversal(), TTraversal::Inorder);
  EXPECT_FALSE(picture.AlgorithmLines().empty());
}

TEST_F(PictureSession, PracticeShowsItsQuestionsInPlaceOfTheTreeUntilItEnds) {
  picture.Show(tree.GetRoot());
  TPracticeChoice inserts;
  inserts.kinds = {TQuestionKind::Insert};
  const TPracticeRun same(4711, inserts);
  const TPictureReply started = picture.StartPractice(4711, inserts);
  EXPECT_TRUE(started.question);
  EXPECT_EQ(started.said, same.Spoken());
  ASSERT_TRUE(picture.Practising());
  EXPECT_EQ(picture.ShownRoot(), picture.Practice()->Root());
  EXPECT_TRUE(picture.HasMarks());
  // An insert's question walks down onto the free places: they are items after the keys.
  ASSERT_TRUE(picture.Practice()->IsWalk());
  EXPECT_GT(picture.Walk().ItemCount(), picture.Drawn().Count());

  // A key that is no answer is left to the picture; an answer is said with its feedback.
  EXPECT_FALSE(picture.PracticeDigit(3).taken);
  const TPictureReply answered = picture.PracticeKey(TPracticeRun::TKey::Enter);
  EXPECT_TRUE(answered.taken);
  EXPECT_EQ(answered.said, picture.Practice()->Feedback());

  picture.EndPractice();
  EXPECT_FALSE(picture.Practising());
  EXPECT_FALSE(picture.HasMarks());
  EXPECT_EQ(picture.Description(), "nicht gezeichnet");
  EXPECT_EQ(picture.Walk().ItemCount(), 0);
}

TEST_F(PictureSession, APracticeSetLeftAnywhereIsTakenUpAgainFromItsLog) {
  std::mt19937 chance(2027);
  for (std::uint32_t number = 1; number <= 40; ++number) {
    SCOPED_TRACE(number);
    TPracticeChoice choice;
    choice.keys = number % 2 ? TKeyKind::Integer : TKeyKind::String;
    choice.rule = number % 3 ? TDeleteRule::Predecessor : TDeleteRule::Successor;
    picture.StartPractice(number, choice);
    AnswerAtRandom(picture, chance, static_cast<int>(chance() % 250));
    const TPracticeRun& left = *picture.Practice();
    const std::string log = left.AnswerLog();
    const std::vector<std::string> result = left.ResultLines("2027-01-02");

    TRecordingPaintBox otherBox{600, 400};
    TPictureSession again{otherBox};
    again.StartPractice(number, choice, log);
    const TPracticeRun& resumed = *again.Practice();
    EXPECT_EQ(resumed.Index(), left.Index());
    EXPECT_EQ(resumed.IsShowingResult(), left.IsShowingResult());
    EXPECT_EQ(resumed.Feedback(), left.Feedback());
    EXPECT_EQ(resumed.AnswerLog(), log);
    EXPECT_EQ(resumed.ResultLines("2027-01-02"), result);
    // Taken up again, it goes on as the first would have (where the focus stood is no answer).
    std::mt19937 same = chance;
    AnswerAtRandom(picture, chance, 30, true);
    AnswerAtRandom(again, same, 30, true);
    EXPECT_EQ(again.Practice()->AnswerLog(), picture.Practice()->AnswerLog());
  }
}

TEST_F(PictureSession, ALogNotOfTheSetBeginsItAfresh) {
  TPracticeChoice choice;
  for (const char* log : {"K99", "S S", "> L", "C3", "Kx", "K-1", "L L L L L L L L L L L L", "?"}) {
    SCOPED_TRACE(log);
    picture.StartPractice(4711, choice, log);
    EXPECT_EQ(picture.Practice()->Index(), 0);
    EXPECT_EQ(picture.Practice()->AnswerLog(), "");
    EXPECT_TRUE(picture.Practice()->Current().Answers().empty());
  }
}

}  // namespace
