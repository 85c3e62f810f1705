// Practice on the whole tree (is it a search tree, the order of inserts, the most comparisons),
// whole wrong variants named across steps, follow-up sets with mastery, and a class's results
// counted together.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "LessonTree.h"
#include "U_Baumausgabe.h"
#include "U_CodePage.h"
#include "U_PracticeRecord.h"
#include "U_PracticeRun.h"
#include "U_PracticeSet.h"
#include "core/TreeTestSupport.h"

namespace {

// Builds a question on the shared kLesson tree, so that cases can state their answers against one
// known shape. A missing key goes on as a null item, not as key 0, which would be a key like any
// other.
std::unique_ptr<TQuestion> OnLesson(TQuestionKind kind,
                                    std::optional<std::int32_t> key = std::nullopt,
                                    TDeleteRule rule = TDeleteRule::Predecessor) {
  return NewQuestion(kind, TreeOf(kLesson), key ? Int(*key) : nullptr, TTraversal::Preorder, rule);
}

// A tree node by node, in order or not.
TShownTree Node(std::int32_t key, TShownTree left = nullptr, TShownTree right = nullptr) {
  // The children are linked directly and never compared with the key. Building by inserts could
  // not give these trees: an insert would carry 55 to the right of 50, and the broken order under
  // test would be gone.
  auto node = std::make_unique<TBinTree>(Int(key));
  TBinTree::SetLeft(node.get(), std::move(left));
  TBinTree::SetRight(node.get(), std::move(right));
  return node;
}

// 50 ( 30 ( 20, 40 ( 35, `in45` ) ), 70 ( `in60`, 80 ) ): each parent and child in order.
TShownTree Lesson(std::int32_t in45, std::int32_t in60) {
  // in45 lies left of 50, right of 30 and right of 40, so it must stay between 40 and 50; in60
  // must stay between 50 and 70. With 55 for in45 the pair 40 and 55 looks right and only the root
  // is contradicted; 45 for in60 does the same on the other side.
  return Node(50, Node(30, Node(20), Node(40, Node(35), Node(in45))),
              Node(70, Node(in60), Node(80)));
}

// Each wrong row stands for a different way to miss the broken key. Calling the broken tree a
// search tree counts as ParentOnly, while blaming a key other than the broken one counts as
// OrderedKeyBlamed, even for 50, the ancestor that 55 conflicts with.
TEST(PracticeSearchTreeCheck, TheKeyThatBreaksTheOrderAgainstAnAncestor) {
  struct Case {
    const char* name;
    std::int32_t in45, in60;
    // The key blamed for breaking the order; nullopt is the claim that the tree is a search tree.
    std::optional<std::string> answer;
    bool right;
    std::optional<TMistake> mistake;
    // Looked up as a part of the feedback, so a row may hold just the words that matter to it.
    const char* said;
  };
  const Case cases[] = {
      {"the key that breaks it", 55, 60, "55", true, std::nullopt,
       "Richtig: 55 liegt im linken Teilbaum von 50, ist aber größer: kein Suchbaum."},
      {"only the parent compared", 55, 60, std::nullopt, false, TMistake::ParentOnly,
       "Fehler: 55 liegt im linken Teilbaum von 50: nicht nur mit dem Elternknoten "
       "vergleichen."},
      {"its parent, which is in order", 55, 60, "40", false, TMistake::OrderedKeyBlamed,
       "Fehler: 40 passt zu allen Schlüsseln über ihm."},
      {"the ancestor it breaks with", 55, 60, "50", false, TMistake::OrderedKeyBlamed,
       "Falsch: 55 liegt im linken Teilbaum von 50"},
      {"on the right, less than the root", 45, 45, std::nullopt, false, TMistake::ParentOnly,
       "45 liegt im rechten Teilbaum von 50: nicht nur"},
      {"a search tree", 45, 60, std::nullopt, true, std::nullopt,
       "Richtig: jeder Schlüssel passt zu allen Schlüsseln über ihm: ein Suchbaum."},
      {"a search tree, a key blamed", 45, 60, "35", false, TMistake::OrderedKeyBlamed,
       "Falsch: jeder Schlüssel passt zu allen Schlüsseln über ihm: ein Suchbaum. Fehler: 35 "
       "passt zu allen Schlüsseln über ihm."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new question for each row, since one answer finishes it, right or wrong, as the last check
    // in the loop demands.
    const auto question = NewSearchTreeCheck(Lesson(c.in45, c.in60), TDeleteRule::Predecessor);
    EXPECT_EQ(question->Text(),
              "Ist das ein Suchbaum? Wenn nicht: welcher Schlüssel bricht die Ordnung?");
    const TFeedback feedback = question->Choose(c.answer);
    EXPECT_EQ(feedback.right, c.right);
    EXPECT_EQ(feedback.mistake, c.mistake);
    EXPECT_NE(feedback.text.find(c.said), std::string::npos) << feedback.text;
    EXPECT_TRUE(question->Done());
  }
}

// Every key's allowed range, carried down from its ancestors: the keys outside theirs.
std::vector<std::string> OutOfRange(const TBinTree* node, const TItem* low, const TItem* high) {
  // An independent check of the order, to compare with the question's own Breaking. A null bound
  // means no limit on that side, as at the root. In Lesson(55, 60) the bounds on the way to 55 are
  // none, then below 50, then 30 to 50, then 40 to 50, and 55 fails the upper one.
  if (!node) return {};
  const auto* key = static_cast<const TItem*>(TBinTree::GetItem(node));
  std::vector<std::string> out;
  // Both comparisons are strict, so a key equal to an ancestor's is outside its range too.
  if ((low && !key->Greater(*low)) || (high && !key->Less(*high)))
    out.push_back(CourseKeyOf(key).Text());
  // Each side inherits one bound and takes this key as the other. The node's own key was added
  // before its subtrees, so the result is in pre-order. The bounds point at items inside the tree,
  // so nothing is copied on the way down.
  for (const auto& more : {OutOfRange(TBinTree::GetLeft(node), low, key),
                           OutOfRange(TBinTree::GetRight(node), key, high)})
    out.insert(out.end(), more.begin(), more.end());
  return out;
}

// The weak check that a student makes who looks at parents and children alone. It accepts
// Lesson(55, 60), where OutOfRange reports 55; the generated trees must show just this gap.
bool ParentsAndChildrenInOrder(const TBinTree* node) {
  if (!node) return true;
  const auto* key = static_cast<const TItem*>(TBinTree::GetItem(node));
  // A missing child is passed on as a null node; the checks below rely on its item being null too
  // and then skip the comparison.
  const auto* left = static_cast<const TItem*>(TBinTree::GetItem(TBinTree::GetLeft(node)));
  const auto* right = static_cast<const TItem*>(TBinTree::GetItem(TBinTree::GetRight(node)));
  return (!left || left->Less(*key)) && (!right || right->Greater(*key)) &&
         ParentsAndChildrenInOrder(TBinTree::GetLeft(node)) &&
         ParentsAndChildrenInOrder(TBinTree::GetRight(node));
}

// Runs both order checks over many generated sets: the weak one must hold for every tree, so that
// a broken tree cannot be spotted from a parent and child alone, and the strict one may find one
// key at most, so that the question has a single answer.
TEST(PracticeSearchTreeCheck, MadeTreesBreakTheOrderOnlyAboveTheParentAndAtOneKeyAtMost) {
  int broken = 0;
  for (std::uint32_t number = 1; number <= 100; ++number) {
    for (const TKeyKind keys : {TKeyKind::Integer, TKeyKind::String}) {
      // The choice names one kind, so every question in the set is a search tree check. 100
      // numbers, two kinds of key and ten questions a set give the 2,000 trees that the bounds at
      // the end count on.
      const TPracticeSet set(number, {{TQuestionKind::SearchTreeCheck}, keys});
      for (int i = 0; i < set.Count(); ++i) {
        const TQuestion& question = set.Question(i);
        const std::vector<std::string> out = OutOfRange(question.Shown(), nullptr, nullptr);
        EXPECT_TRUE(ParentsAndChildrenInOrder(question.Shown())) << number;
        // Fatal, unlike its neighbours: the next line takes the front as the only key out of
        // range, which holds just when there is no second.
        ASSERT_LE(out.size(), 1U) << number;
        EXPECT_EQ(question.Breaking(), out.empty() ? std::nullopt : std::optional(out.front()));
        broken += out.empty() ? 0 : 1;
      }
    }
  }
  EXPECT_GT(broken, 1000);  // most of the 2,000, not all
  EXPECT_LT(broken, 2000);
}

// More than one order is right, so the cases do not compare with one fixed sequence. Pre-order,
// level order and right side first all pass on the same tree, because each names a parent before
// its children.
TEST(PracticeInsertOrder, AKeyIsRightOnceItsParentIsIn) {
  struct Case {
    const char* name;
    std::vector<std::string> given;
    // One sign for each given key: + for right, - for wrong. For 50, 35 it is "+-", since 50 is
    // the root, but 35 hangs under 40 and 40 under 30, and neither has been given.
    const char* verdicts;
    std::vector<TMistake> mistakes;
    // Part of the feedback on the last key alone; said is overwritten at every step.
    const char* lastSaid;
  };
  const Case cases[] = {
      {"pre-order",
       {"50", "30", "20", "10", "40", "35", "45", "70", "60", "80"},
       "++++++++++",
       {},
       "Richtig: 80 hängt unter 70, und 70 ist schon eingefügt."},
      {"level order",
       {"50", "30", "70", "20", "40", "60", "80", "10", "35", "45"},
       "++++++++++",
       {},
       "Richtig"},
      {"the right side first",
       {"50", "70", "80", "60", "30", "40", "45", "35", "20", "10"},
       "++++++++++",
       {},
       "Richtig"},
      {"a child before the root",
       {"30"},
       "-",
       {TMistake::InsertedBeforeParent},
       "Falsch: 30 hängt unter 50, und 50 fehlt noch: erst 50. Fehler: 30 vor 50 ergäbe 30 als "
       "Wurzel."},
      {"two levels early",
       {"50", "35"},
       "+-",
       {TMistake::InsertedBeforeParent},
       "Fehler: 35 vor 30 ergäbe 35 als linkes Kind von 50."},
      {"a key given before", {"50", "50"}, "+-", {TMistake::AlreadyGiven}, "50 ist schon genannt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto question = OnLesson(TQuestionKind::InsertOrder);
    EXPECT_EQ(question->Text(), "In welcher Reihenfolge eingefügt? Schlüssel für Schlüssel:");
    std::string verdicts;
    std::vector<TMistake> mistakes;
    std::string said;
    for (const std::string& key : c.given) {
      const TFeedback feedback = question->Give(key);
      verdicts += feedback.right ? '+' : '-';
      // A right answer carries no mistake, so this list can be shorter than the verdicts.
      if (feedback.mistake) mistakes.push_back(*feedback.mistake);
      said = feedback.text;
    }
    EXPECT_EQ(verdicts, c.verdicts);
    EXPECT_EQ(mistakes, c.mistakes);
    EXPECT_NE(said.find(c.lastSaid), std::string::npos) << said;
    // The full orders have ten keys, as many as the tree, and finish the question. The short rows
    // must leave it open, so a wrong or repeated key does not end it.
    EXPECT_EQ(question->Done(), c.given.size() == kLesson.size());
  }
  // After a wrong key, the key missing above it stands in for it: the keys so far build the tree.
  const auto question = OnLesson(TQuestionKind::InsertOrder);
  // 10 hangs under 20, 20 under 30 and 30 under 50. The topmost missing key is put in, not the
  // direct parent: the first try brings in 50, the second 30, and 10 itself is still not among the
  // given keys.
  question->Give("10");
  EXPECT_EQ(question->Given(), std::vector<std::string>{"50"});
  question->Give("10");
  EXPECT_EQ(question->Given(), (std::vector<std::string>{"50", "30"}));
}

// The same number can be right for one tree and wrong for another: 3 is right for the seven keys
// inserted as 40, 20, 60, 10, 30, 50, 70, and the AssumedBalanced mistake for the same keys in a
// chain.
TEST(PracticeMaxComparisons, TheLevelsOfThisTreeNotOfABalancedOne) {
  struct Case {
    std::vector<std::int32_t> keys;
    // A row sets either count or key: the question takes the number itself or a key on the deepest
    // level. In kLesson, 10 is on level 4 and right, 30 on level 2 and wrong.
    std::optional<int> count;
    std::optional<std::string> key;
    bool right;
    std::optional<TMistake> mistake;
    const char* said;
  };
  // Inserted in ascending order, each key becomes the right child of the one before, so seven keys
  // make seven levels. Balanced, they would fit in three, as 1 + 2 + 4 = 7.
  const std::vector<std::int32_t> chain = {10, 20, 30, 40, 50, 60, 70};
  const Case cases[] = {
      {chain, 7, std::nullopt, true, std::nullopt,
       "Richtig: dieser Baum hat 7 Ebenen: eine Suche vergleicht höchstens 7-mal, einmal je "
       "Ebene."},
      {chain, 3, std::nullopt, false, TMistake::AssumedBalanced,
       "Fehler: dieser Baum hat 7 Ebenen; ausgewogen wären es 3."},
      {chain, 5, std::nullopt, false, TMistake::Other, "Falsch: dieser Baum hat 7 Ebenen"},
      {chain, std::nullopt, "70", true, std::nullopt, "Richtig"},
      {kLesson, 10, std::nullopt, false, TMistake::CountedKeys,
       "Fehler: die Suche vergleicht nur einen Schlüssel je Ebene, nicht alle 10."},
      {kLesson, std::nullopt, "10", true, std::nullopt, "dieser Baum hat 4 Ebenen"},
      {kLesson, std::nullopt, "30", false, TMistake::Other, "Falsch"},
      {{40, 20, 60, 10, 30, 50, 70}, 3, std::nullopt, true, std::nullopt, "3 Ebenen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keys.size()) + " keys");
    const auto question = NewQuestion(TQuestionKind::MaxComparisons, TreeOf(c.keys), nullptr,
                                      TTraversal::Preorder, TDeleteRule::Predecessor);
    EXPECT_EQ(question->Text(), "Wie viele Vergleiche braucht die Suche höchstens?");
    // The count decides which way the question is answered; both ways must give the same kind of
    // feedback and finish the question at once.
    const TFeedback feedback = c.count ? question->Count(*c.count) : question->Choose(c.key);
    EXPECT_EQ(feedback.right, c.right);
    EXPECT_EQ(feedback.mistake, c.mistake);
    EXPECT_NE(feedback.text.find(c.said), std::string::npos) << feedback.text;
    EXPECT_TRUE(question->Done());
  }
}

// Steps of a walk: L and R go left and right, S says "the way ends here".
TEST(PracticePatterns, AWholeWrongVariantIsNamedWhereEveryStepFitsItAndOneSlipIsNot) {
  // The steps are judged level by level along the right path, whatever was answered before. For 37
  // that path is L R L R S, so "LLLLS" is wrong just at 30 and 35, and the L at 40 is right
  // although the step before it was not.
  struct Case {
    const char* name;
    TQuestionKind kind;
    std::int32_t key;
    const char* steps;
    // The variant that explains the whole walk, if there is one. When it is set, the wrong answers
    // are counted under it instead of under LeftAtSmaller or RightAtGreater; "RLRLS" for 37 gives
    // SidesSwapped four times, and its final stop is right.
    std::optional<TMistake> pattern;
    std::vector<TMistake> mistakes;  // of the wrong answers, as the result counts them
  };
  const Case cases[] = {
      // 37: left at 50, right at 30, left at 40, right at 35.
      {"every side swapped",
       TQuestionKind::Insert,
       37,
       "RLRLS",
       TMistake::SidesSwapped,
       {TMistake::SidesSwapped, TMistake::SidesSwapped, TMistake::SidesSwapped,
        TMistake::SidesSwapped}},
      {"every step by the root",
       TQuestionKind::Insert,
       37,
       "LLLLS",
       TMistake::RootOnly,
       {TMistake::RootOnly, TMistake::RootOnly}},
      {"a search with every side swapped",
       TQuestionKind::Search,
       45,
       "RLLS",
       TMistake::SidesSwapped,
       {TMistake::SidesSwapped, TMistake::SidesSwapped, TMistake::SidesSwapped}},
      {"one slip", TQuestionKind::Insert, 37, "LLLRS", std::nullopt, {TMistake::LeftAtSmaller}},
      {"two wrong steps of no one variant",
       TQuestionKind::Search,
       55,
       "LRLS",
       std::nullopt,
       {TMistake::LeftAtSmaller, TMistake::RightAtGreater}},
      {"swapped, but stopped early too",
       TQuestionKind::Insert,
       37,
       "RLSRS",
       std::nullopt,
       {TMistake::RightAtGreater, TMistake::LeftAtSmaller, TMistake::StoppedEarly}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto question = OnLesson(c.kind, c.key);
    TFeedback last;
    // Runs until the steps or the question end. An early stop does not finish it: in "RLSRS" the S
    // at 40 is StoppedEarly, and the R and S after it are still judged, at 35 and below it.
    for (const char* step = c.steps; *step && !question->Done(); ++step)
      last = *step == 'S' ? question->Stop() : question->Step(*step == 'L');
    ASSERT_TRUE(question->Done());
    EXPECT_EQ(question->Pattern(), c.pattern);
    std::vector<TMistake> mistakes;
    for (const TGivenAnswer& answer : question->Answers()) {
      // A wrong answer without a named mistake counts as Other, so that no wrong answer drops out
      // of the comparison.
      if (!answer.right) mistakes.push_back(answer.mistake.value_or(TMistake::Other));
    }
    EXPECT_EQ(mistakes, c.mistakes);
    // The pattern belongs in the feedback of the last step, because only then is it known whether
    // every step fits. It must be there exactly when the question names a pattern.
    EXPECT_EQ(last.text.find("Muster:") != std::string::npos, c.pattern.has_value()) << last.text;
  }
  // Once more with the full wording. The four steps are R, L, R, L, each the opposite of the path
  // to 37, and the stop that follows is right but still carries the sentence. The leading space
  // counts, since the pattern is appended to the feedback.
  const auto swapped = OnLesson(TQuestionKind::Insert, 37);
  for (const bool left : {false, true, false, true})
    swapped->Step(left);
  EXPECT_NE(swapped->Stop().text.find(" Muster: Seiten vertauscht: links ist kleiner."),
            std::string::npos);
}

// The other delete rule, every time: named on a set's second such delete where none was right.
TEST(PracticePatterns, TheOtherDeleteRuleEveryTimeAcrossTheSetsDeletes) {
  // Two passes over the same set: one takes the other rule's key at every delete of a node with
  // two children, the other answers one of them right. That single right answer must be enough for
  // no pattern to be named.
  for (const bool oneRight : {false, true}) {
    SCOPED_TRACE(oneRight ? "one right among them" : "every time");
    TPracticeSet set(4711, {{TQuestionKind::Delete}});
    int twoChildren = 0;
    std::string named;
    for (int i = 0; i < set.Count(); ++i) {
      TQuestion& question = set.Question(i);
      // The rule decides just where a node has two children. A leaf or a node with one child is
      // removed the same way under both rules, so such a delete says nothing about which rule the
      // student follows.
      if (question.Course().deleteCase != TDeleteCase::TwoChildren) continue;
      ++twoChildren;
      const bool right = oneRight && twoChildren == 2;
      // Works out the same delete under the successor rule. Its replacement, the smallest key on
      // the right, is the wrong answer given here, while the set itself asks for the largest key
      // on the left.
      const TCourse other = WorkOutCourse(TCommand::Delete, question.Shown(),
                                          *Int(std::stoi(question.Key())), TDeleteRule::Successor);
      question.Choose(right ? question.Course().replacement->Text() : other.replacement->Text());
      // A delete has a second part about the old place of the replacement. None is given here
      // whatever the tree holds; the test is about the replacement.
      question.Choose(std::nullopt);
      // Called after each answered delete, in the set's order, because the pattern can be named
      // only once a second one of its kind has been answered. The texts are joined, so it does not
      // matter at which question the sentence came.
      named += set.NotePattern(i);
    }
    // With at least three such deletes, the right one in the second place has a wrong one before
    // and after it.
    ASSERT_GE(twoChildren, 3);
    if (oneRight) {
      EXPECT_EQ(named, "");
    } else {
      EXPECT_NE(named.find(" Muster: jedes Mal der kleinste Schlüssel rechts, aber hier rückt der "
                           "größte links nach."),
                std::string::npos)
          << named;
      // The first question was answered before the pattern could be known, yet it must carry it
      // afterwards. Whether it has two children depends on the generated set, so the expectation
      // is worked out from its own course.
      EXPECT_EQ(set.Question(0).Pattern(),
                set.Question(0).Course().deleteCase == TDeleteCase::TwoChildren
                    ? std::optional(TMistake::OtherRuleAlways)
                    : std::nullopt);
    }
  }
}

// The number may stand alone and then means the predecessor rule. Spaces around it, brackets, a
// single letter in either case and a German or English word are accepted, but the word must match
// as a whole: "Nachfolgerin" is refused although it begins with "Nachfolger".
TEST(PracticeSetName, TheNumberAndTheRuleAfterIt) {
  // nullopt marks a text that names no set. The limits are tried on both sides: 0 and 100000 are
  // refused, 99999 is taken.
  const std::map<std::string, std::optional<std::pair<std::uint32_t, TDeleteRule>>> cases = {
      {"4711", std::pair(4711U, TDeleteRule::Predecessor)},
      {" 4711 ", std::pair(4711U, TDeleteRule::Predecessor)},
      {"4711N", std::pair(4711U, TDeleteRule::Successor)},
      {"4711 (Nachfolger)", std::pair(4711U, TDeleteRule::Successor)},
      {"4711 successor", std::pair(4711U, TDeleteRule::Successor)},
      {"4711 (Vorgänger)", std::pair(4711U, TDeleteRule::Predecessor)},
      {"99999v", std::pair(99999U, TDeleteRule::Predecessor)},
      {"4711 x", std::nullopt},
      {"4711 Nachfolgerin", std::nullopt},
      {"0", std::nullopt},
      {"100000", std::nullopt},
      {"", std::nullopt},
      {"N", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    const auto name = SetNameOf(text);
    // Fatal, because the checks below read expected through its arrow, which is valid only if both
    // sides agree on having a value.
    ASSERT_EQ(name.has_value(), expected.has_value()) << text;
    if (name) {
      EXPECT_EQ(name->number, expected->first) << text;
      EXPECT_EQ(name->rule, expected->second) << text;
    }
  }
}

// Answers a question right, or (wrong) with a mistake at its first step.
void Answer(TQuestion& question, bool wrong) {
  // Answers until the question is done, reading the right answer anew from the question at each
  // pass. The wrong flag is cleared at the end of the first pass, so the answers after it are
  // right.
  while (!question.Done()) {
    // A new kind needs a case of its own here. Without one the loop would answer nothing, the
    // question would never be done, and the test would hang.
    switch (question.Kind()) {
      case TQuestionKind::Insert:
      case TQuestionKind::Search: {
        const auto& comparisons = question.Course().comparisons;
        const auto at = static_cast<std::size_t>(question.StepsTaken());
        // Past the last comparison the walk has reached the free place, and at Found it has
        // reached the key; both are answered with a stop.
        if (at >= comparisons.size() || comparisons[at].step == TDescentStep::Found) {
          question.Stop();
        } else {
          // Comparing with wrong turns the side round. Where left is right, Step gets true, but
          // true != true gives false, and the walk is answered with right.
          question.Step((comparisons[at].step == TDescentStep::Left) != wrong);
        }
        break;
      }
      case TQuestionKind::Delete:
        // Wrong: none (right only for a leaf). Then the old place as it is.
        question.Choose(wrong || !question.Course().replacement
                            ? std::nullopt
                            : std::optional(question.Course().replacement->Text()));
        // Not every delete asks about the old place, and a question that is done must get no
        // further answer.
        if (question.AsksOldPlace()) question.Choose(OldPlaceTaker(question));
        break;
      case TQuestionKind::Traversal:
        // The number of keys given so far is the index of the next one expected. The wrong answer
        // takes the last key of the traversal when the first is due.
        question.Give(
            question.Expected()[wrong ? question.Expected().size() - 1 : question.Given().size()]);
        break;
      case TQuestionKind::InsertOrder:
        question.Give(question.Expected()[question.Given().size()]);
        break;
      case TQuestionKind::SearchTreeCheck:
        question.Choose(wrong ? std::nullopt : question.Breaking());
        break;
      case TQuestionKind::MaxComparisons:
        // One level too many is wrong for any tree, whatever its shape.
        question.Count(TreeHeight(question.Shown()) + (wrong ? 1 : 0));
        break;
    }
    wrong = false;
  }
}

// The order counts: the test below compares this list with Mastered() element by element.
const std::vector<TQuestionKind> kFirstFour = {TQuestionKind::Insert, TQuestionKind::Search,
                                               TQuestionKind::Delete, TQuestionKind::Traversal};

// A kind with no question gets no entry, so comparing with a map of two kinds also proves that no
// third kind was asked.
std::map<TQuestionKind, int> Mix(const TPracticeSet& set) {
  std::map<TQuestionKind, int> mix;
  for (int i = 0; i < set.Count(); ++i)
    ++mix[set.Question(i).Kind()];
  return mix;
}

TEST(PracticeFollowUp, MoreOfTheKindsThatWentWrongNoneOfThoseMastered) {
  // Set 4711 of the first four kinds: three inserts, three searches, two deletes, two
  // traversals. Every delete answered wrong, the rest right.
  TPracticeSet set(4711, {kFirstFour});
  for (int i = 0; i < set.Count(); ++i)
    Answer(set.Question(i), set.Question(i).Kind() == TQuestionKind::Delete);
  // The three inserts and three searches are all right and make a streak of three each. The
  // traversals are right as well, but there are just two of them, so that kind is not mastered
  // yet.
  EXPECT_EQ(set.Mastered(),
            (std::vector<TQuestionKind>{TQuestionKind::Insert, TQuestionKind::Search}));
  TPracticeSet next = set.FollowUp();
  EXPECT_EQ(next.Label(), "4711 (Vorgänger), weiter 1");
  // The code still lists all four kinds, although just two are asked in this round; the last part
  // is the number of the round. The whole choice has to be kept, since a later round can return to
  // it.
  EXPECT_EQ(next.Code(), "4711.V.Z.1234.1");
  // Deletes weigh 1 + 2 wrong, traversals 1: eight and two.
  EXPECT_EQ(Mix(next), (std::map<TQuestionKind, int>{{TQuestionKind::Delete, 8},
                                                     {TQuestionKind::Traversal, 2}}));
  // The same on every machine: made again from the same answers, the same questions.
  TPracticeSet again = set.FollowUp();
  // Compares the wording and the tree of every question, as two questions could read alike and
  // still show different trees.
  for (int i = 0; i < next.Count(); ++i) {
    EXPECT_EQ(next.Question(i).Text(), again.Question(i).Text());
    EXPECT_EQ(Shape(next.Question(i).Shown()), Shape(again.Question(i).Shown()));
  }

  // Everything right now: the traversals' streak goes on from the set before, the deletes'
  // begins anew; all four are mastered, and the next follow-up gives the whole choice again.
  for (int i = 0; i < next.Count(); ++i)
    Answer(next.Question(i), false);
  // Two traversals from the set before and two from this one make four in a row, past the three
  // needed. Inserts and searches were not asked in this round and must stay mastered.
  EXPECT_EQ(next.Mastered(), kFirstFour);
  const TPracticeSet third = next.FollowUp();
  EXPECT_EQ(Mix(third), (std::map<TQuestionKind, int>{{TQuestionKind::Insert, 3},
                                                      {TQuestionKind::Search, 3},
                                                      {TQuestionKind::Delete, 2},
                                                      {TQuestionKind::Traversal, 2}}));
  EXPECT_EQ(third.Label(), "4711 (Vorgänger), weiter 2");
}

// What counts is the streak at the end, not the total: "++-++" has four right answers but ends
// with two in a row, while "-+++" has three and is enough.
TEST(PracticeFollowUp, MasteryNeedsThreeRightInARow) {
  struct Case {
    const char* answers;  // one kind's questions in turn: + right, - wrong
    bool mastered;
  };
  for (const Case& c : {Case{"+++", true}, Case{"++-", false}, Case{"-+++", true},
                        Case{"++-++", false}, Case{"+-+-+", false}}) {
    SCOPED_TRACE(c.answers);
    // This kind is done after a single answer, so each sign in the row is exactly one question.
    // The questions beyond the row stay unanswered.
    TPracticeSet set(1, {{TQuestionKind::MaxComparisons}});
    const std::string answers = c.answers;
    for (std::size_t i = 0; i < answers.size(); ++i)
      Answer(set.Question(static_cast<int>(i)), answers[i] == '-');
    EXPECT_EQ(!set.Mastered().empty(), c.mastered);
  }
}

// Joins the record lines into the text of a result file, each line closed with a newline, the form
// that TEvaluation::Add reads.
std::string Companion(const TPracticeSet& set) {
  std::string text;
  for (const std::string& line : RecordLines(set))
    text += line + "\n";
  return text;
}

TEST(PracticeRecord, TwoClassesResultsAddUpExactly) {
  // Two students on the same set: one wrong at the even questions, one at every third.
  TPracticeSet first(4711, {});
  // An empty choice stands for every kind, which is why the code checked below lists 1234567.
  TPracticeSet second(4711, {});
  for (int i = 0; i < first.Count(); ++i) {
    Answer(first.Question(i), i % 2 == 0);
    if (i < 9) Answer(second.Question(i), i % 3 == 0);  // the last left unanswered
  }
  const std::vector<std::string> lines = RecordLines(first);
  EXPECT_EQ(lines.front(), "baumdemo-ergebnis\t1");
  EXPECT_EQ(lines[1].rfind("4711.V.Z.1234567.0\t1\t", 0), 0U) << lines[1];

  // Each result is evaluated alone and then both together, so the shared counts can be checked
  // against the sum of the single ones rather than against fixed numbers.
  TEvaluation alone1;
  TEvaluation alone2;
  TEvaluation both;
  EXPECT_EQ(alone1.Add(Companion(first)), std::nullopt);
  EXPECT_EQ(alone2.Add(Companion(second)), std::nullopt);
  EXPECT_EQ(both.Add(Companion(first)), std::nullopt);
  EXPECT_EQ(both.Add(Companion(second)), std::nullopt);
  EXPECT_EQ(both.Files(), 2);
  ASSERT_EQ(both.Questions().size(), 10U);
  for (const auto& [question, count] : both.Questions()) {
    // Both asked, even for the tenth question that the second student left open: an unanswered
    // question counts as asked and not as right.
    EXPECT_EQ(count.asked, 2);
    EXPECT_EQ(count.right,
              alone1.Questions().at(question).right + alone2.Questions().at(question).right);
  }
  // Starts from a copy of the first counts. A mistake that just the second student made is not in
  // it yet, and the map then begins that entry at 0.
  std::map<std::string, int> sum = alone1.Mistakes();
  for (const auto& [id, count] : alone2.Mistakes())
    sum[id] += count;
  EXPECT_EQ(both.Mistakes(), sum);
  // From the second student's tenth question, the one left without an answer.
  EXPECT_EQ(both.Mistakes().at("offen"), 1);
  // Right counts from the sets themselves.
  int right = 0;
  for (const auto& [question, count] : both.Questions())
    right += count.right;
  EXPECT_EQ(right, first.RightCount() + second.RightCount());

  // The title is row 0 and the column heads row 1; ten questions fill rows 2 to 11, so the heads
  // of the mistakes must be row 12. Another kind of row before them would shift this index.
  const std::vector<std::string> table = both.TableLines();
  EXPECT_EQ(table[0], "Auswertung von 2 Ergebnissen");
  EXPECT_EQ(table[1], "Aufgabe\tFrage\tArt\trichtig\tvon");
  EXPECT_EQ(table[2].rfind("4711 (Vorgänger)\t1\t", 0), 0U) << table[2];
  EXPECT_EQ(table[12], "Fehler\tAnzahl");
  EXPECT_NE(std::find(table.begin(), table.end(), "nicht beantwortet\t1"), table.end());
}

// A result file names each kind by its own code and id, never by its place: each is one kind's
// alone, and every kind of the dialog has them.
TEST(PracticeRecord, EachKindHasACodeAndAnIdOfItsOwn) {
  std::set<char> codes;
  std::set<std::string_view> ids;
  for (const TQuestionKind kind : kQuestionKinds) {
    const TQuestionKindRow& row = RowOf(kind);
    // insert reports false in second when the value is already there, so a code or id used twice
    // fails at the later kind.
    EXPECT_TRUE(codes.insert(row.code).second) << row.id;
    EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    // Compares addresses: the lookup has to return the row in the table itself, not an equal copy.
    EXPECT_EQ(RowOfCode(row.code), &row);
    EXPECT_EQ(RowOfId(row.id), &row);
    EXPECT_EQ(KindId(kind), row.id);
  }
  EXPECT_EQ(RowOfCode('8'), nullptr);
  EXPECT_EQ(RowOfId("sortieren"), nullptr);
  // As 1.8.0 wrote them, so that its results read the same.
  const TPracticeSet set(4711, {{TQuestionKind::MaxComparisons, TQuestionKind::Insert}});
  // The kinds are given as MaxComparisons and then Insert, but the code reads 17: its digits do
  // not follow the order of the choice. Changing a kind's code would change what stored results
  // mean.
  EXPECT_EQ(set.Code(), "4711.V.Z.17.0");
}

TEST(PracticeRecord, AFileThatIsNotAResultIsRefusedByLine) {
  // The fields, parted by tabs, are the set's code, the question's number, the id of the kind, a
  // text, 1 or 0 for right or wrong, and the id of the mistake, with - for none.
  const std::string good = "4711.V.Z.1234567.0\t1\tsuchen\tlinks\t1\t-\n";
  struct Case {
    const char* name;
    std::string text;
    std::optional<int> line;
  };
  const Case cases[] = {
      {"a result", "baumdemo-ergebnis\t1\n" + good + good, std::nullopt},
      {"with Windows line ends", "baumdemo-ergebnis\t1\r\n" + good, std::nullopt},
      {"a tree file", "baumdemo\nZahlen\n50\n", 1},
      {"empty", "", 1},
      {"a field missing", "baumdemo-ergebnis\t1\n" + good + "4711.V.Z.1234567.0\t2\tsuchen\t1\t-\n",
       3},
      {"an unknown kind", "baumdemo-ergebnis\t1\n4711.V.Z.1.0\t1\tsortieren\tx\t0\tsonstiger\n", 2},
      {"a set's number with a leading zero",
       "baumdemo-ergebnis\t1\n04711.V.Z.1.0\t1\tsuchen\tx\t1\t-\n", 2},
      {"a set's number too long", "baumdemo-ergebnis\t1\n471100.V.Z.1.0\t1\tsuchen\tx\t1\t-\n", 2},
      {"a rule that is none", "baumdemo-ergebnis\t1\n4711.X.Z.1.0\t1\tsuchen\tx\t1\t-\n", 2},
      {"no kinds", "baumdemo-ergebnis\t1\n4711.V.Z..0\t1\tsuchen\tx\t1\t-\n", 2},
      {"a kind's code that is none", "baumdemo-ergebnis\t1\n4711.V.Z.18.0\t1\tsuchen\tx\t1\t-\n",
       2},
      {"a round too long", "baumdemo-ergebnis\t1\n4711.V.Z.1.00000\t1\tsuchen\tx\t1\t-\n", 2},
      {"a part missing", "baumdemo-ergebnis\t1\n4711.V.Z.1\t1\tsuchen\tx\t1\t-\n", 2},
      {"right with a mistake", "baumdemo-ergebnis\t1\n4711.V.Z.1.0\t1\tsuchen\tx\t1\tsonstiger\n",
       2},
      {"an unknown mistake", "baumdemo-ergebnis\t1\n4711.V.Z.1.0\t1\tsuchen\tx\t0\tverlaufen\n", 2},
      {"question 11", "baumdemo-ergebnis\t1\n4711.V.Z.1.0\t11\tsuchen\tx\t1\t-\n", 2},
      {"a set code of another kind", "baumdemo-ergebnis\t1\n4711\t1\tsuchen\tx\t1\t-\n", 2},
      {"a kind's code that is none", "baumdemo-ergebnis\t1\n4711.V.Z.18.0\t1\tsuchen\tx\t1\t-\n",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh evaluation for each row, so that the counts below come from this file alone.
    TEvaluation evaluation;
    EXPECT_EQ(evaluation.Add(c.text), c.line);
    EXPECT_EQ(evaluation.Files(), c.line ? 0 : 1);
    if (c.line) {
      EXPECT_TRUE(evaluation.Questions().empty());
    }
  }
  // The ending is replaced, or added where there is none. A dot in a folder's name does not count:
  // klasse.7b stays whole.
  EXPECT_EQ(CompanionPath("klasse/ergebnis.txt"), "klasse/ergebnis.tsv");
  EXPECT_EQ(CompanionPath("klasse.7b/ergebnis"), "klasse.7b/ergebnis.tsv");
}

// Every kind says how it is answered in the words of the input the student uses: keys, or taps,
// which name no key; a question done says how to go on in the same words.
TEST(PracticeInput, EveryKindInstructsInTheWordsOfKeysOrTaps) {
  // Names of keys on the keyboard. The hint for keys must mention at least one, the hint for taps
  // none.
  const std::regex keys("Eingabetaste|Entf|Pfeil");
  for (const TQuestionKindRow& row : kQuestionKindTable) {
    SCOPED_TRACE(std::string(row.id));
    // A choice of a single kind makes the run's current question one of that kind, whatever the
    // set's number.
    TPracticeRun run(1, {{row.kind}, TKeyKind::Integer, TDeleteRule::Predecessor});
    const TQuestion& question = run.Current();
    EXPECT_TRUE(std::regex_search(question.Hint(TAnswerInput::Keys), keys));
    EXPECT_FALSE(std::regex_search(question.Hint(TAnswerInput::Taps), keys));
    EXPECT_NE(question.Hint(TAnswerInput::Taps).find("tippen"), std::string::npos);
    EXPECT_EQ(question.TakesNone(),
              row.kind == TQuestionKind::Delete || row.kind == TQuestionKind::SearchTreeCheck);
    // Above, the input was passed to the question itself; from here on the run has to remember it
    // and use it for both the hint and the spoken text.
    run.SetInput(TAnswerInput::Taps);
    EXPECT_EQ(run.Hint(), question.Hint(TAnswerInput::Taps));
    EXPECT_EQ(run.Spoken().find("Eingabetaste"), std::string::npos);
  }
  // Set 13's first question counts comparisons: answered, it goes on by a tap.
  TPracticeRun run(13, {});
  run.SetInput(TAnswerInput::Taps);
  // Fatal, as a digit makes sense only for a question that takes a number. If set 13 ever began
  // with another kind, the test would stop here and not at a puzzling text further down.
  ASSERT_TRUE(run.Current().TakesNumber());
  // One digit is a complete answer, so the same outcome already says how to go on. Whether 9 is
  // right does not matter here.
  const TPracticeRun::TOutcome outcome = run.Digit(9);
  EXPECT_TRUE(outcome.taken);
  EXPECT_NE(outcome.said.find("Weiter: auf das Bild tippen."), std::string::npos) << outcome.said;
}

}  // namespace
