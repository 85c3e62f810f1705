// Practice without Qt: numbered sets, each kind of question checked step by step, the mistakes
// the checks name, and the result a student hands in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "LessonTree.h"
#include "RecordingPaintBox.h"
#include "U_Baumausgabe.h"
#include "U_CodePage.h"
#include "U_PracticeSet.h"
#include "U_Words.h"
#include "core/TreeTestSupport.h"

namespace {

// The walk tests ask only for Insert and Search through this helper, so the traversal and the
// delete rule are fixed here and no caller looks at them.
std::unique_ptr<TQuestion> Walk(TQuestionKind kind, std::int32_t key) {
  return NewQuestion(kind, TreeOf(kLesson), Int(key), TTraversal::Preorder,
                     TDeleteRule::Predecessor);
}

// One line for a question as the test writes it out: its kind, its tree and what it asks. A
// delete question states its rule; written without it, the lines stay those the sets were first
// written out with.
std::string Written(const TQuestion& question) {
  // Works on a copy of the text. "95 wird gelöscht (größter Schlüssel links rückt nach): welcher
  // ..." becomes "95 wird gelöscht: welcher ...". The space before the bracket belongs to the
  // phrase, so the colon closes up to the verb. A question that states no rule passes through
  // unchanged.
  std::string text = question.Text();
  for (const char* rule :
       {" (größter Schlüssel links rückt nach)", " (kleinster Schlüssel rechts rückt nach)"}) {
    // Both find and size count bytes, so the umlauts in the phrases, two bytes each in UTF-8, are
    // cut out whole.
    if (const auto at = text.find(rule); at != std::string::npos)
      text.erase(at, std::string_view(rule).size());
  }
  // The shape is turned into UTF-8 before it is joined on, so that the whole line is in one
  // encoding and can be compared with the literals below.
  return std::string(QuestionKindName(question.Kind())) + " " +
         Utf8FromWin1252(Shape(question.Shown())) + " " + text;
}

// The four kinds there were first: a choice of these keeps the questions of its number.
const std::vector<TQuestionKind> kFirstFour = {TQuestionKind::Insert, TQuestionKind::Search,
                                               TQuestionKind::Delete, TQuestionKind::Traversal};

// Builds a fresh set each time and writes its questions in set order. Comparing two of these lists
// therefore finds a changed order as well as a changed tree, key or wording.
std::vector<std::string> WrittenSet(std::uint32_t number, TPracticeChoice choice) {
  const TPracticeSet set(number, std::move(choice));
  std::vector<std::string> lines;
  for (int i = 0; i < set.Count(); ++i)
    lines.push_back(Written(set.Question(i)));
  return lines;
}

// Pins whole sets line by line, then varies one part of the choice at a time: the kinds, the key
// type, the delete rule and the number. Kinds and number must change the set; the rule must not,
// once Written has cut its phrase out.
TEST(PracticeSet, TheSameNumberGivesTheSameSetOnEveryMachine) {
  // Written out once: a change here changes the sets a class has been given.
  const std::vector<std::string> mixed = {
      "Durchlauf 9(2(1,3(-,5(-,8))),99(93(15(-,19),95(94,97)),-)) Levelorder: welcher Schlüssel "
      "kommt als Nächstes?",
      "Einfügen 98(16(7(5,14),53(44(35,49),67(59,73))),-) Wo wird 66 eingefügt?",
      "Suchen 14(2(-,12(11(9,-),-)),88(30(28(27,-),76(71,83)),92)) Welchen Weg nimmt die Suche "
      "nach 71?",
      "Suchen 98(78(67(44(43,58),71(70,74)),93(91(79,-),96)),-) Welchen Weg nimmt die Suche nach "
      "67?",
      "Suchen 25(13(9(5,-),22),63(44(39,58(53,-)),91(71(-,81),-))) Welchen Weg nimmt die Suche "
      "nach 71?",
      "Löschen 13(11(7,-),71(49(28(19,37),67(53,-)),72(-,95(83,98)))) 95 wird gelöscht: welcher "
      "Schlüssel rückt an seine Stelle?",
      "Durchlauf 73(70(66(54,-),-),99(78,-)) Preorder: welcher Schlüssel kommt als Nächstes?",
      "Einfügen 21(10,65(62(43,-),68)) Wo wird 99 eingefügt?",
      "Einfügen 59(14(11,22(-,45(36,-))),62(-,98)) Wo wird 47 eingefügt?",
      "Löschen 86(66(55(33(26,48),56(-,64)),79(78(68,-),80)),88(-,98(94,-))) 88 wird gelöscht: "
      "welcher Schlüssel rückt an seine Stelle?",
  };
  // Mixed meant these four once; it means all seven kinds now.
  EXPECT_EQ(WrittenSet(4711, {kFirstFour}), mixed);
  // An empty list of kinds stands for all of them, so the same number draws other questions than
  // it does with the four.
  EXPECT_NE(WrittenSet(4711, {}), mixed);
  // Text keys, compared as words. The lines hold each case of a delete: dom is a leaf, pef has one
  // child and sug has two.
  const std::vector<std::string> deletesOfTexts = {
      "Löschen mut(dar(bid(-,bip),ken(gog(fof,-),mep)),woz(sug(rur,wob(tip,-)),zim(zik,-))) sug "
      "wird gelöscht: welcher Schlüssel rückt an seine Stelle?",
      "Löschen rup(nun(gap(bus(-,dom),-),ram(pal,-)),sas(-,tow(-,wab))) dom wird gelöscht: welcher "
      "Schlüssel rückt an seine Stelle?",
      "Löschen tib(reg(but(bid,lab(kul,neb)),sal(ruz,tam)),wir(-,wop)) neb wird gelöscht: welcher "
      "Schlüssel rückt an seine Stelle?",
      "Löschen fil(dif,zin(nes(kot(kib,nad),suk(sel,weg)),-)) dif wird gelöscht: welcher Schlüssel "
      "rückt an seine Stelle?",
      "Löschen fad(der,nuz(feb(-,kom(got,lon)),ril(-,sis(riw,tes)))) riw wird gelöscht: welcher "
      "Schlüssel rückt an seine Stelle?",
      "Löschen few(-,kin(kik,wek(pod,wip(wim,-)))) kik wird gelöscht: welcher Schlüssel rückt an "
      "seine Stelle?",
      "Löschen buz(bap,ziw(nid(mez(gis,mim),tet(puk,zet)),zud)) buz wird gelöscht: welcher "
      "Schlüssel rückt an seine Stelle?",
      "Löschen wig(riw(lod(gew,mus),rot(-,sot(sim,-))),-) lod wird gelöscht: welcher Schlüssel "
      "rückt an seine Stelle?",
      "Löschen lub(kep(dez(-,fip(duz,-)),lof),tin(tar,wur(tow(-,wat),zaf(-,zor)))) kep wird "
      "gelöscht: welcher Schlüssel rückt an seine Stelle?",
      "Löschen lus(kok(dol,lap),pef(-,zip(wob(sik,-),zut))) pef wird gelöscht: welcher Schlüssel "
      "rückt an seine Stelle?",
  };
  // The inner braces are the list of kinds, the outer ones the choice, which goes on with the key
  // type.
  EXPECT_EQ(WrittenSet(1, {{TQuestionKind::Delete}, TKeyKind::String}), deletesOfTexts);
  // The delete rule decides the answers and is said in the question, but the trees and keys are
  // the same.
  EXPECT_EQ(WrittenSet(4711, {kFirstFour, TKeyKind::Integer, TDeleteRule::Successor}), mixed);
  // The next number must give another set. Without this check, a generator that ignored its number
  // would pass the comparisons above.
  EXPECT_NE(WrittenSet(4712, {kFirstFour}), mixed);
}

// Goes through 300 numbers with two choices each. Bounds are checked for each question and the
// spread of kinds for each set, while the tallies of answers and levels run over all sets, since
// one set of ten need not show every variety.
TEST(PracticeSet, EveryQuestionFitsItsKindAndItsBounds) {
  const std::vector<TQuestionKind> walks = {TQuestionKind::Search, TQuestionKind::Insert};
  std::map<bool, int> checks;  // search tree checks, by whether the tree breaks the order
  std::map<int, int> levels;   // trees to count comparisons on, by their levels
  for (std::uint32_t number = 1; number <= 300; ++number) {
    // The default choice mixes all kinds and is the one that feeds the two tallies above. The
    // second holds walks alone, so it tests text keys and an even split between two kinds.
    for (const TPracticeChoice& choice :
         {TPracticeChoice{}, TPracticeChoice{walks, TKeyKind::String}}) {
      const TPracticeSet set(number, choice);
      // Stops the test on a wrong count, because the share of each kind is worked out further down
      // from kQuestionsPerSet.
      ASSERT_EQ(set.Count(), kQuestionsPerSet);
      std::map<TQuestionKind, int> kinds;
      for (int i = 0; i < set.Count(); ++i) {
        const TQuestion& question = set.Question(i);
        ++kinds[question.Kind()];
        const TBinTree* root = question.Shown();
        // Expected() is read here as the keys of the question's tree, whatever its kind, so its
        // size is the number of keys.
        const auto keys = question.Expected().size();
        // Questions about the greatest number of comparisons may show a chain, so they have their
        // own least number of keys and their own greatest height. The greatest number of keys is
        // the same for all kinds.
        const bool chain = question.Kind() == TQuestionKind::MaxComparisons;
        EXPECT_GE(keys, static_cast<std::size_t>(chain ? kFewestChainLevels : kFewestPracticeKeys))
            << number;
        EXPECT_LE(keys, static_cast<std::size_t>(kMostPracticeKeys)) << number;
        EXPECT_LE(TreeHeight(root), chain ? kMostChainLevels : kMostPracticeLevels) << number;
        switch (question.Kind()) {
          case TQuestionKind::Insert:
            // The key to insert must not be in the tree yet: its way down has to end at a free
            // place, not at an equal key.
            EXPECT_FALSE(question.Course().found) << number;
            break;
          case TQuestionKind::Delete:
            // A key can be deleted only where the way down finds it.
            EXPECT_TRUE(question.Course().found) << number;
            break;
          case TQuestionKind::SearchTreeCheck:
            // The bool is the map's key: true counts trees with a key that breaks the order, false
            // those in order.
            ++checks[question.Breaking().has_value()];
            break;
          case TQuestionKind::MaxComparisons:
            ++levels[TreeHeight(root)];
            break;
          // These kinds have no check of their own. They are listed by name, as there is no
          // default branch to take them.
          case TQuestionKind::Search:
          case TQuestionKind::Traversal:
          case TQuestionKind::InsertOrder:
            break;
        }
      }
      // Each kind chosen as often as the others, give or take one.
      const std::size_t chosen =
          choice.kinds.empty() ? std::size(kQuestionKinds) : choice.kinds.size();
      // Every chosen kind must come up at least once, which the loop below can't show, since a
      // kind that never came up has no entry in the map. With ten questions and seven kinds, 10 /
      // 7 gives 1, and the loop alone would let a count of 0 pass. Together the two checks allow
      // one or two of each kind, and with two kinds four to six.
      EXPECT_EQ(kinds.size(), chosen) << number;
      for (const auto& [kind, count] : kinds)
        EXPECT_LE(std::abs(count - kQuestionsPerSet / static_cast<int>(chosen)), 1) << number;
    }
  }
  // Both answers come up, and low trees, chains and the ones between.
  EXPECT_GT(checks[true], checks[false]);
  // Trees in order are the rarer answer but must come up too, or "a key breaks the order" would be
  // right every time.
  EXPECT_GT(checks[false], 0);
  // Reading a height that never came up adds it to the map with 0, so the check fails instead of
  // throwing.
  EXPECT_GT(levels[3], 0);
  EXPECT_GT(levels[4] + levels[5], 0);
  EXPECT_GT(levels[7] + levels[8] + levels[9], 0);
}

// A walk answered step by step: L and R go left and right, S says "the way ends here".
struct WalkCase {
  const char* name;
  TQuestionKind kind;
  std::int32_t key;
  const char* answers;
  const char* verdicts;  // + right, - wrong, one a step
  // One entry for each minus in verdicts, in the order the mistakes are made.
  std::vector<TMistake> mistakes;
  // Whether the question has ended after the last of the answers; a case may stop part of the way
  // down.
  bool done;
};

// After a wrong answer the question itself takes the right step, so the next answer is judged from
// the right place. With 37 and "RRLRS" the first R is wrong at 50, the walk goes to 30 all the
// same, and R, L, R, S are then right at 30, 40, 35 and the free place. The mistakes are named
// after the key stood at: left at 50 when looking for 55 is LeftAtSmaller.
TEST(PracticeWalk, EveryStepIsCheckedAndAWrongOneNamed) {
  // 50 ( 30 ( 20 ( 10, - ), 40 ( 35, 45 ) ), 70 ( 60, 80 ) )
  const WalkCase cases[] = {
      {"insert, all right", TQuestionKind::Insert, 37, "LRLRS", "+++++", {}, true},
      {"right at a greater key",
       TQuestionKind::Insert,
       37,
       "RRLRS",
       "-++++",
       {TMistake::RightAtGreater},
       true},
      {"left at a smaller key",
       TQuestionKind::Insert,
       37,
       "LLLRS",
       "+-+++",
       {TMistake::LeftAtSmaller},
       true},
      {"stopping at a key: the way goes on from the right step",
       TQuestionKind::Insert,
       37,
       "LSLRS",
       "+-+++",
       {TMistake::StoppedEarly},
       true},
      {"search found", TQuestionKind::Search, 45, "LRRS", "++++", {}, true},
      {"going on past the key found ends the question",
       TQuestionKind::Search,
       45,
       "LRRL",
       "+++-",
       {TMistake::WentPastFound},
       true},
      {"search not found ends at a free place",
       TQuestionKind::Search,
       55,
       "RLLS",
       "++++",
       {},
       true},
      {"two wrong steps count twice",
       TQuestionKind::Search,
       55,
       "LRLS",
       "--++",
       {TMistake::LeftAtSmaller, TMistake::RightAtGreater},
       true},
      {"not done before the end", TQuestionKind::Insert, 37, "LR", "++", {}, false},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new question for each case, because every answer moves the walk on.
    const auto question = Walk(c.kind, c.key);
    std::string verdicts;
    std::vector<TMistake> mistakes;
    for (const char* answer = c.answers; *answer; ++answer) {
      // Step takes true for left. Any letter other than S and L counts as right.
      const TFeedback feedback = *answer == 'S' ? question->Stop() : question->Step(*answer == 'L');
      verdicts += feedback.right ? '+' : '-';
      // Searching backwards from position 0 can match only at the start, so this asks whether the
      // text begins with the verdict.
      EXPECT_EQ(feedback.text.rfind(feedback.right ? "Richtig: " : "Falsch: ", 0), 0U);
      // A mistake is named exactly when the answer is wrong, never with a right one.
      EXPECT_EQ(feedback.mistake.has_value(), !feedback.right);
      if (feedback.mistake) mistakes.push_back(*feedback.mistake);
    }
    EXPECT_EQ(verdicts, c.verdicts);
    EXPECT_EQ(mistakes, c.mistakes);
    EXPECT_EQ(question->Done(), c.done);
    // Right() needs both an end and no mistake: the case that stops after "LR" has no mistake and
    // still isn't right.
    EXPECT_EQ(question->Right(), c.done && mistakes.empty());
  }
}

// Follows one insert with two mistakes to its end, then the two ends a search can have. The texts
// are compared whole, so both the reason and the name of the mistake are pinned.
TEST(PracticeWalk, SaysTheReasonInTheWordsOfTheLesson) {
  const auto insert = Walk(TQuestionKind::Insert, 37);
  EXPECT_EQ(insert->Text(), "Wo wird 37 eingefügt?");
  EXPECT_EQ(insert->Standing(), "50");
  EXPECT_EQ(insert->Step(true).text, "Richtig: 37 ist kleiner als 50, also links.");
  EXPECT_EQ(insert->Step(true).text,
            "Falsch: 37 ist größer als 30, also rechts. Fehler: links abgebogen, obwohl 30 "
            "kleiner ist.");
  EXPECT_EQ(insert->Standing(), "40");  // the right step was taken
  insert->Step(true);
  // The step before led from 40 to 35. 35 has no children, but stopping there is still wrong: for
  // an insert the way ends at the free place below, and the question now moves there by itself.
  EXPECT_EQ(insert->Stop().text,
            "Falsch: 37 ist größer als 35, also rechts. Fehler: stehen geblieben, obwohl der "
            "Weg weitergeht.");
  // At a free place there is no key to stand on. FreePlace() names the parent instead, with false
  // for its right side.
  EXPECT_EQ(insert->Standing(), std::nullopt);
  EXPECT_EQ(insert->FreePlace(), (std::pair<std::string, bool>{"35", false}));
  // Nothing lies below a free place: a step there is no answer.
  EXPECT_EQ(insert->Step(true).text, "");
  // The step before got no feedback and left the walk where it was, so stopping is still open and
  // is now right.
  const TFeedback end = insert->Stop();
  EXPECT_EQ(end.text, "Richtig: 37 wird hier eingefügt, als rechtes Kind von 35.");
  EXPECT_TRUE(end.questionDone);
  // Left, left (wrong), left, stop (wrong) and the last stop. The step below the free place, which
  // got an empty text, is not among them.
  EXPECT_EQ(insert->Answers().size(), 5U);

  // 55 goes right at 50 and left at 70 and 60, and ends at the free place to the left of 60. In a
  // search that is the right end for a key the tree does not hold.
  const auto missing = Walk(TQuestionKind::Search, 55);
  for (const char step : std::string("RLL"))
    missing->Step(step == 'L');
  EXPECT_EQ(missing->Stop().text,
            "Richtig: 55 ist nicht im Baum: hier wäre sein Platz, linkes Kind von 60.");
  // Left, right, right leads from 50 to 45, the key looked for. From there stopping is the one
  // right answer, so a step either way is a mistake.
  const auto found = Walk(TQuestionKind::Search, 45);
  for (const char step : std::string("LRR"))
    found->Step(step == 'L');
  EXPECT_EQ(found->Step(false).text,
            "Falsch: 45 ist gleich 45: gefunden. Fehler: weitergegangen, obwohl 45 schon "
            "gefunden ist.");
}

struct DeleteCase {
  const char* name;
  std::int32_t key;
  TDeleteRule rule;
  // No value is an answer too: it says that no key moves up.
  std::optional<std::string> answer;
  bool right;
  std::optional<TMistake> mistake;
};

// In the lesson's tree 50 has two children, with 45 the greatest on its left and 60 the smallest
// on its right. 30 has two children as well, but its replacement 20 is also its child. 20 has the
// one child 10, and 10 is a leaf. Each case gives one answer to the first part of the question.
TEST(PracticeDelete, TheKeyThatMovesUpAndTheMistakesAroundIt) {
  const auto kPre = TDeleteRule::Predecessor;
  const auto kSucc = TDeleteRule::Successor;
  const DeleteCase cases[] = {
      {"greatest on the left", 50, kPre, "45", true, std::nullopt},
      {"the other textbooks' key", 50, kPre, "60", false, TMistake::OtherDeleteRule},
      {"a child", 50, kPre, "30", false, TMistake::ChildNotReplacement},
      {"the other child", 50, kPre, "70", false, TMistake::ChildNotReplacement},
      {"none although one moves up", 50, kPre, std::nullopt, false, TMistake::Other},
      {"successor rule: smallest on the right", 50, kSucc, "60", true, std::nullopt},
      {"successor rule: the greatest on the left is the other rule's", 50, kSucc, "45", false,
       TMistake::OtherDeleteRule},
      {"a child that is the one moving up", 30, kPre, "20", true, std::nullopt},
      {"one child moves up", 20, kPre, "10", true, std::nullopt},
      {"one child, none given", 20, kPre, std::nullopt, false, TMistake::NoneForOneChild},
      {"a leaf: none", 10, kPre, std::nullopt, true, std::nullopt},
      {"a leaf: its parent does not move", 10, kPre, "20", false, TMistake::LeafParent},
      {"a leaf: another key", 10, kPre, "80", false, TMistake::Other},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto question = NewQuestion(TQuestionKind::Delete, TreeOf(kLesson), Int(c.key),
                                      TTraversal::Preorder, c.rule);
    const TFeedback feedback = question->Choose(c.answer);
    EXPECT_EQ(feedback.right, c.right);
    EXPECT_EQ(feedback.mistake, c.mistake);
    // Where the key that moved up had a place of its own, that place is asked next.
    const bool twoChildren = question->Course().deleteCase == TDeleteCase::TwoChildren;
    // Holds for wrong answers too: after "30" for 50 the question still goes on to the old place,
    // with the right key 45 taken as moved up.
    EXPECT_EQ(feedback.questionDone, !twoChildren);
    EXPECT_EQ(question->AsksOldPlace(), twoChildren);
  }
  const auto question =
      NewQuestion(TQuestionKind::Delete, TreeOf(kLesson), Int(50), TTraversal::Preorder, kPre);
  EXPECT_EQ(question->Text(),
            "50 wird gelöscht (größter Schlüssel links rückt nach): welcher Schlüssel rückt an "
            "seine Stelle?");
  // A wrong first answer gets its correction and the next question in one text. The next question
  // is about 45, the key that does move up, not about the 60 that was given.
  EXPECT_EQ(question->Choose("60").text,
            "Falsch: 50 hat zwei Kinder: der größte Schlüssel links, 45, rückt an seine Stelle. "
            "Fehler: 60 ist der kleinste Schlüssel rechts, das wäre die andere Löschregel. 45 "
            "rückt nach oben: was kommt an seine alte Stelle?");
}

// The delete goes to its end: what takes the old place of the key that moved up, and then the
// tree the delete leaves.
TEST(PracticeDelete, TheOldPlaceOfTheKeyThatMovedUpAndTheTreeLeft) {
  struct OldPlaceCase {
    std::int32_t key;
    TDeleteRule rule;
    // The right answer to the first part. Every case gives it, so that the second part is what is
    // tested.
    const char* up;
    std::optional<std::string> answer;
    bool right;
    std::optional<TMistake> mistake;
    // A part of the feedback, not the whole text.
    const char* reason;
    // The tree after the delete; it is the same whether the second answer was right or wrong.
    const char* after;
  };
  const auto kPre = TDeleteRule::Predecessor;
  const auto kSucc = TDeleteRule::Successor;
  const auto kNotChild = TMistake::NotChildOfMovedUp;
  // In the first case 45 replaces 50 and leaves 40 with 35 alone. When 30 is deleted, 20 moves up,
  // and its left child 10 takes the place it had, which gives 20(10,40(35,45)). When 60 moves up
  // by the other rule, 70 keeps only 80.
  const OldPlaceCase cases[] = {
      {50, kPre, "45", std::nullopt, true, std::nullopt,
       "45 hatte kein Kind an dieser Seite: seine alte Stelle bleibt leer",
       "45(30(20(10,-),40(35,-)),70(60,80))"},
      {50, kPre, "45", "35", false, kNotChild,
       "seine alte Stelle bleibt leer. Fehler: 35 ist kein Kind von 45",
       "45(30(20(10,-),40(35,-)),70(60,80))"},
      {30, kPre, "20", "10", true, std::nullopt,
       "an die alte Stelle von 20 rückt sein linkes Kind 10", "50(20(10,40(35,45)),70(60,80))"},
      {30, kPre, "20", std::nullopt, false, TMistake::NoneForOneChild,
       "sein linkes Kind 10. Fehler: 20 hat ein Kind, und 10 rückt nach",
       "50(20(10,40(35,45)),70(60,80))"},
      {30, kPre, "20", "40", false, kNotChild, "40 ist kein Kind von 20",
       "50(20(10,40(35,45)),70(60,80))"},
      {50, kSucc, "60", std::nullopt, true, std::nullopt, "seine alte Stelle bleibt leer",
       "60(30(20(10,-),40(35,45)),70(-,80))"},
      {40, kSucc, "45", std::nullopt, true, std::nullopt, "seine alte Stelle bleibt leer",
       "50(30(20(10,-),45(35,-)),70(60,80))"},
  };
  for (const OldPlaceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " " + c.up);
    const auto question = NewQuestion(TQuestionKind::Delete, TreeOf(kLesson), Int(c.key),
                                      TTraversal::Preorder, c.rule);
    // Taken before any answer, so that the tree shown between the two answers can be compared with
    // it.
    const std::string before = Utf8FromWin1252(Shape(question->Shown()));
    EXPECT_TRUE(question->Choose(std::string(c.up)).right);
    EXPECT_EQ(question->Text(),
              std::string(c.up) + " rückt nach oben: was kommt an seine alte Stelle?");
    EXPECT_EQ(Utf8FromWin1252(Shape(question->Shown())), before);  // not yet deleted
    const TFeedback feedback = question->Choose(c.answer);
    EXPECT_EQ(feedback.right, c.right);
    EXPECT_EQ(feedback.mistake, c.mistake);
    EXPECT_NE(feedback.text.find(c.reason), std::string::npos) << feedback.text;
    // The second answer ends the question even when it is wrong; there is no second try.
    EXPECT_TRUE(feedback.questionDone);
    EXPECT_EQ(question->Right(), c.right);
    EXPECT_EQ(Utf8FromWin1252(Shape(question->Shown())), c.after);
  }
  // A leaf or a key with one child is deleted at once.
  const auto leaf =
      NewQuestion(TQuestionKind::Delete, TreeOf(kLesson), Int(20), TTraversal::Preorder, kPre);
  // 20 has one child, so a single answer ends the question, and the tree shown next already has 10
  // in its place.
  EXPECT_TRUE(leaf->Choose(std::string("10")).questionDone);
  EXPECT_EQ(Utf8FromWin1252(Shape(leaf->Shown())), "50(30(10,40(35,45)),70(60,80))");
}

// 30 and 70 are leaves: each rule's key is also a child of 50, and the other rule is what the
// answer shows, not merely "a child that does not move up".
TEST(PracticeDelete, TheOtherRulesKeyIsNamedAsSuchAlsoWhereItIsAChild) {
  for (const auto& [rule, right, other, words] :
       {std::tuple(TDeleteRule::Predecessor, "30", "70",
                   "70 ist der kleinste Schlüssel rechts, das wäre die andere Löschregel"),
        std::tuple(TDeleteRule::Successor, "70", "30",
                   "30 ist der größte Schlüssel links, das wäre die andere Löschregel")}) {
    const auto question = NewQuestion(TQuestionKind::Delete, TreeOf({50, 30, 70}), Int(50),
                                      TTraversal::Preorder, rule);
    // In this tree of three keys the other rule's key fits two mistakes at once, a child that does
    // not move up and the other rule. The second one must win.
    const TFeedback feedback = question->Choose(other);
    EXPECT_EQ(feedback.mistake, TMistake::OtherDeleteRule) << right;
    EXPECT_NE(feedback.text.find(words), std::string::npos) << feedback.text;
    // A second question is needed for the right answer: the first has used up its first part and
    // now asks about the old place.
    const auto again = NewQuestion(TQuestionKind::Delete, TreeOf({50, 30, 70}), Int(50),
                                   TTraversal::Preorder, rule);
    EXPECT_TRUE(again->Choose(std::string(right)).right) << right;
  }
}

// The rule a set is made with reaches every delete question and its feedback.
TEST(PracticeDelete, ASuccessorSetAsksAndAnswersByTheSuccessorRule) {
  // The answers are checked on the questions a set draws, not on ones built by hand, so the rule
  // has to come through from the choice.
  const TPracticeSet set(4711,
                         {{TQuestionKind::Delete}, TKeyKind::Integer, TDeleteRule::Successor});
  int twoChildren = 0;
  for (int i = 0; i < set.Count(); ++i) {
    const TQuestion& asked = set.Question(i);
    EXPECT_EQ(asked.Rule(), TDeleteRule::Successor);
    const TCourse& course = asked.Course();
    // The rule decides the replacement only where there are two children. A leaf or a key with one
    // child gives the same answer by either rule.
    if (course.deleteCase != TDeleteCase::TwoChildren) continue;
    ++twoChildren;
    // The set above is const and can't be answered. A second set with the same number and choice
    // asks the same questions, so question i of the copy can take the answer read from the first.
    TPracticeSet copy(4711, {{TQuestionKind::Delete}, TKeyKind::Integer, TDeleteRule::Successor});
    const TFeedback feedback = copy.Question(i).Choose(course.replacement->Text());
    EXPECT_TRUE(feedback.right);
    EXPECT_NE(asked.Text().find("(kleinster Schlüssel rechts rückt nach)"), std::string::npos);
    EXPECT_NE(feedback.text.find("der kleinste Schlüssel rechts"), std::string::npos)
        << feedback.text;
  }
  // Without a delete of a key with two children the loop would check nothing but the rule, and the
  // test would pass all the same.
  EXPECT_GT(twoChildren, 0);
}

// A click answers the whole way down to where it lands; what lies over the picture follows it.
TEST(PracticeWalk, StepsDownToAClickAndTheMarksOfTheWayGone) {
  const auto question = Walk(TQuestionKind::Insert, 37);
  TRecordingPaintBox box{800, 600};
  const TDrawnTree drawn(question->Shown(), box);
  // Finds a drawn key by its text, so the checks below can name places in the picture by their
  // keys.
  const auto at = [&](int key) { return drawn.Find(std::to_string(key), TKeyKind::Integer); };
  using Steps = std::vector<bool>;
  // From 50 the way to 35 goes left, right, left. The last argument adds one more step, here to
  // the left, for a click on the free place below 35.
  EXPECT_EQ(StepsDown(drawn, at(50), at(35), true), (Steps{true, false, true, true}));
  EXPECT_EQ(StepsDown(drawn, at(30), at(45)), (Steps{false, false}));
  // A click on the key stood at gives a way with no steps. That differs from no value, which says
  // that the place can't be reached from here by going down.
  EXPECT_EQ(StepsDown(drawn, at(50), at(50)), Steps{});
  EXPECT_EQ(StepsDown(drawn, at(30), at(60)), std::nullopt);  // not below 30
  EXPECT_EQ(StepsDown(drawn, at(40), at(30)), std::nullopt);  // above, not below

  for (const bool left : {true, false, true})
    question->Step(left);
  using TKind = TPathMark::TKind;
  std::vector<TPathMark> numbers;
  // Marks of free places are left out, so the comparison covers just the numbers and the edges.
  for (const TPathMark& mark : question->Marks(drawn, TKeyKind::Integer).marks) {
    if (mark.kind != TKind::FreePlace) numbers.push_back(mark);
  }
  // Three steps give the numbers 1 to 3 at 50, 30 and 40, the keys where the answers were given.
  // Each edge is marked at its lower end and names the upper one: 30 from 50, then 40 from 30.
  EXPECT_EQ(numbers, (std::vector<TPathMark>{{TKind::Number, at(50), 1, -1, false},
                                             {TKind::Number, at(30), 2, -1, false},
                                             {TKind::Edge, at(30), 0, at(50), false},
                                             {TKind::Number, at(40), 3, -1, false},
                                             {TKind::Edge, at(40), 0, at(30), false}}));
}

struct TraversalCase {
  const char* name;
  TTraversal order;
  // The keys in the order they are given, not the order that would be right.
  std::vector<std::string> given;
  const char* verdicts;
  std::vector<TMistake> mistakes;
};

// A wrong key is replaced by the one that was due, so each answer moves on by one place. "10"
// first in pre-order is wrong, 50 is put in, and "30" is then right as the second. Another order
// is named only if the keys before fit it too: 10 is also pre-order's fourth key, but after 50,
// 30, 70 it counts as a skipped level.
TEST(PracticeTraversal, EveryKeyIsCheckedAndAnotherOrderNamed) {
  // Pre-order 50 30 20 10 40 35 45 70 60 80, in-order 10 20 30 35 40 45 50 60 70 80,
  // post-order 10 20 35 45 40 30 60 80 70 50, level order 50 30 70 20 40 60 80 10 35 45.
  const TraversalCase cases[] = {
      {"all right",
       TTraversal::Preorder,
       {"50", "30", "20", "10", "40", "35", "45", "70", "60", "80"},
       "++++++++++",
       {}},
      {"in-order for pre-order",
       TTraversal::Preorder,
       {"10", "30"},
       "-+",
       {TMistake::OtherTraversal}},
      {"level order for pre-order",
       TTraversal::Preorder,
       {"50", "30", "70"},
       "++-",
       {TMistake::OtherTraversal}},
      {"pre-order for level order",
       TTraversal::Levelorder,
       {"50", "30", "20"},
       "++-",
       {TMistake::OtherTraversal}},
      {"a key given before", TTraversal::Preorder, {"50", "50"}, "+-", {TMistake::AlreadyGiven}},
      // 60 is in-order's 8th key too, but in-order does not begin 50 30 20: 70's child before
      // 70.
      {"a child before its parent, not another order",
       TTraversal::Preorder,
       {"50", "30", "20", "10", "40", "35", "45", "60"},
       "+++++++-",
       {TMistake::ChildBeforeParent}},
      {"a level skipped",
       TTraversal::Levelorder,
       {"50", "30", "70", "10"},
       "+++-",
       {TMistake::LevelSkipped}},
      {"a key before the keys below it",
       TTraversal::Postorder,
       {"20"},
       "-",
       {TMistake::ParentBeforeChildren}},
      {"a smaller key skipped", TTraversal::Inorder, {"80"}, "-", {TMistake::SmallerSkipped}},
      {"a key of no order there",
       TTraversal::Postorder,
       {"10", "20", "80"},
       "++-",
       {TMistake::Other}},
  };
  for (const TraversalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A traversal asks about no single key, hence the null pointer.
    const auto question = NewQuestion(TQuestionKind::Traversal, TreeOf(kLesson), nullptr, c.order,
                                      TDeleteRule::Predecessor);
    std::string verdicts;
    std::vector<TMistake> mistakes;
    for (const std::string& key : c.given) {
      const TFeedback feedback = question->Give(key);
      verdicts += feedback.right ? '+' : '-';
      if (feedback.mistake) mistakes.push_back(*feedback.mistake);
    }
    EXPECT_EQ(verdicts, c.verdicts);
    EXPECT_EQ(mistakes, c.mistakes);
    // The right keys stand in the order so far, the wrong ones replaced.
    EXPECT_EQ(question->Given(), std::vector<std::string>(question->Expected().begin(),
                                                          question->Expected().begin() +
                                                              static_cast<long>(c.given.size())));
    // Only the case that gives all ten keys reaches the end.
    EXPECT_EQ(question->Done(), c.given.size() == question->Expected().size());
  }
  const auto question = NewQuestion(TQuestionKind::Traversal, TreeOf(kLesson), nullptr,
                                    TTraversal::Preorder, TDeleteRule::Predecessor);
  EXPECT_EQ(question->Text(), "Preorder: welcher Schlüssel kommt als Nächstes?");
  // Every answer gives its order's rule as the reason.
  EXPECT_EQ(question->Give("10").text,
            "Falsch: Preorder nennt jeden Schlüssel vor seinem linken, dann seinem rechten "
            "Teilbaum: 50 ist der 1. Schlüssel in Preorder. Fehler: 10 käme hier in Inorder.");
  EXPECT_EQ(question->Give("30").text,
            "Richtig: Preorder nennt jeden Schlüssel vor seinem linken, dann seinem rechten "
            "Teilbaum: 30 ist der 2. Schlüssel in Preorder.");
  for (const char* key : {"20", "10", "40", "35", "45"})
    question->Give(key);
  // Seven places are filled by now, the first of them by the correction to 50. The eighth is 70,
  // and 60 comes below it. 60 is eighth in in-order as well, so the text must be free of that
  // name.
  const std::string childFirst = question->Give("60").text;
  EXPECT_EQ(childFirst.find("Inorder"), std::string::npos) << childFirst;
  EXPECT_NE(childFirst.find("Fehler: 60 kommt in Preorder erst nach seinem Elternknoten 70."),
            std::string::npos)
      << childFirst;

  const auto levels = NewQuestion(TQuestionKind::Traversal, TreeOf(kLesson), nullptr,
                                  TTraversal::Levelorder, TDeleteRule::Predecessor);
  levels->Give("50");
  // 20 is also the second key of in-order, but that order does not begin with 50, so the skipped
  // level is what gets named.
  EXPECT_EQ(levels->Give("20").text,
            "Falsch: Levelorder geht jede Ebene von links nach rechts: 30 ist der 2. Schlüssel "
            "in Levelorder. Fehler: 20 liegt tiefer, aber Ebene 2 ist noch nicht fertig: erst "
            "30.");
  levels->Give("70");
  EXPECT_EQ(levels->Give("10").text,
            "Falsch: Levelorder geht jede Ebene von links nach rechts: 20 ist der 4. Schlüssel "
            "in Levelorder. Fehler: 10 liegt tiefer, aber Ebene 3 ist noch nicht fertig: erst "
            "20.");
}

// Answers the question as it should be answered.
void AnswerRight(TQuestion& question) {
  // Uses the answers the question itself holds. A traversal may be under way already, as it goes
  // on from the next key due. The walks replay their course from the root, so they need a question
  // without answers.
  switch (question.Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      // A key that is found has one more comparison than steps: 45 goes left, right, right, and
      // the fourth comparison finds it. That one is left out here and answered by Stop(), which
      // also ends the way at a free place.
      for (const TComparison& comparison : question.Course().comparisons) {
        if (comparison.step != TDescentStep::Found)
          question.Step(comparison.step == TDescentStep::Left);
      }
      question.Stop();
      break;
    case TQuestionKind::Delete:
      // A leaf has no replacement, and no value is then the right answer.
      question.Choose(question.Course().replacement
                          ? std::optional(question.Course().replacement->Text())
                          : std::nullopt);
      // Asked only after the first answer, because the question about the old place opens with it.
      if (question.AsksOldPlace()) question.Choose(OldPlaceTaker(question));
      break;
    case TQuestionKind::Traversal:
      while (!question.Done())
        question.Give(question.Expected()[question.Given().size()]);
      break;
    case TQuestionKind::InsertOrder:
      // Pre-order gives every parent before its children.
      for (const std::string& key : question.Expected())
        question.Give(key);
      break;
    case TQuestionKind::SearchTreeCheck:
      // No value here says that no key breaks the order.
      question.Choose(question.Breaking());
      break;
    case TQuestionKind::MaxComparisons:
      // Each comparison goes down one level, so the longest search takes as many as the tree has
      // levels. In the lesson's tree of four levels, 10 is compared with 50, 30, 20 and 10.
      question.Count(TreeHeight(question.Shown()));
      break;
  }
}

TEST(PracticeResult, CountsRightQuestionsAndMistakesByKind) {
  TPracticeSet set(4711, {kFirstFour});
  // The first question, a level order, has the pre-order's third key third, then the root
  // again; the last is left unanswered; the rest are answered right.
  TQuestion& first = set.Question(0);
  // The level order is 9, 2, 99, 1, 3 and so on. 1 is wrong where 99 is due and fits pre-order,
  // which begins 9, 2, 1. The second 9 is wrong where 1 is due. Both places are filled with the
  // right keys, so AnswerRight goes on from 3.
  first.Give("9");
  first.Give("2");
  first.Give("1");
  first.Give("9");
  AnswerRight(first);
  // Starts after the first question and stops before the last, which gives eight right ones out of
  // ten.
  for (int i = 1; i + 1 < set.Count(); ++i) {
    AnswerRight(set.Question(i));
    EXPECT_TRUE(set.Question(i).Right()) << i;
  }
  EXPECT_EQ(set.RightCount(), 8);
  std::vector<std::string> lines;
  for (const std::string& line : set.ResultLines("16.12.2026"))
    lines.push_back(line);
  // Stops the test if there are too few lines, since the checks below read up to the seventh.
  ASSERT_GE(lines.size(), 7U);
  EXPECT_EQ(lines[0], "Aufgabe 4711 (Vorgänger): 8 von 10 richtig");
  EXPECT_EQ(lines[1],
            "Fehler: 1 × Reihenfolge eines anderen Durchlaufs; 1 × Schlüssel doppelt genannt.");
  EXPECT_EQ(lines[2],
            "Fragen: Einfügen, Suchen, Löschen und Durchlauf, Zahlen; Löschen mit Vorgänger");
  EXPECT_EQ(lines[3], "Datum: 16.12.2026");
  // Three inserts and three searches right in a row; the traversals and deletes not yet.
  EXPECT_EQ(lines[4], "Gemeistert (3 richtig in Folge): Einfügen und Suchen");
  EXPECT_EQ(lines[5], "1. Levelorder: welcher Schlüssel kommt als Nächstes? – falsch");
  EXPECT_EQ(lines[6],
            "   Antworten: 9, 2, 1 (falsch: Reihenfolge eines anderen Durchlaufs), 9 (falsch: "
            "Schlüssel doppelt genannt), 3, 93, 5, 15, 95, 8, 19, 94, 97");
  // The unanswered question is still listed, but named as such and not as wrong. It lowers the
  // number of right ones without adding a mistake.
  EXPECT_EQ(lines.back(), "10. " + set.Question(9).Text() + " – nicht beantwortet");
  // The first two result lines joined into one sentence.
  EXPECT_EQ(set.ResultSentence(),
            "Aufgabe 4711 (Vorgänger): 8 von 10 richtig. Fehler: 1 × Reihenfolge eines anderen "
            "Durchlaufs; "
            "1 × Schlüssel doppelt genannt.");
}

TEST(PracticeAnswers, AnyAnswersEndEveryQuestionAndAreCountedOnce) {
  // Random answers, right or wrong, on many sets: each question ends after at most one answer
  // a step of its way (a wrong step is replaced by the right one), and the result counts every
  // wrong answer once.
  std::mt19937 random(2024);
  // The remainders by 2 and by 3 run through all six pairs of key type and delete rule: 1 is
  // numbers with the predecessor, 3 numbers with the successor, 6 texts with the successor.
  for (std::uint32_t number = 1; number <= 200; ++number) {
    TPracticeSet set(number, {{},
                              number % 2 ? TKeyKind::Integer : TKeyKind::String,
                              number % 3 ? TDeleteRule::Predecessor : TDeleteRule::Successor});
    int wrong = 0;
    for (int i = 0; i < set.Count(); ++i) {
      TQuestion& question = set.Question(i);
      const std::vector<std::string>& keys = question.Expected();
      const bool inTurn = question.Kind() == TQuestionKind::Traversal ||
                          question.Kind() == TQuestionKind::InsertOrder;
      // A traversal or an insert order takes one answer for each key. A walk takes one for each
      // comparison and one for the end, and a delete at most two. The bound keeps a question that
      // never ends from holding up the test: the loop gives up, and the check of Done() reports
      // it.
      const std::size_t bound =
          inTurn ? keys.size() : static_cast<std::size_t>(question.Course().Comparisons()) + 2;
      std::size_t answers = 0;
      while (!question.Done() && answers <= bound) {
        // The engine's plain output and a remainder are the same on every standard library, which
        // the library's distributions don't promise. With the fixed seed a failure can be
        // repeated.
        const auto pick = random() % 4;
        TFeedback feedback;
        switch (question.Kind()) {
          case TQuestionKind::Insert:
          case TQuestionKind::Search:
            // One pick in four stops, one goes left and two go right. At a free place a step
            // changes nothing and is not counted, so the loop runs on until a stop is picked.
            feedback = pick == 0 ? question.Stop() : question.Step(pick == 1);
            break;
          case TQuestionKind::Delete:
          case TQuestionKind::SearchTreeCheck:
            feedback = question.Choose(pick == 0 ? std::nullopt
                                                 : std::optional(keys[random() % keys.size()]));
            break;
          case TQuestionKind::MaxComparisons:
            feedback = pick == 0 ? question.Count(static_cast<int>(random() % 10))
                                 : question.Choose(keys[random() % keys.size()]);
            break;
          case TQuestionKind::Traversal:
            // Keys may be repeated here: one given before is a wrong answer and still fills the
            // next place.
            feedback = question.Give(keys[random() % keys.size()]);
            break;
          case TQuestionKind::InsertOrder: {
            // A key not given yet: each answer, right or wrong, puts one more key in.
            std::vector<std::string> left;
            // The remainder below needs at least one key left, which holds as long as the question
            // is done once all its keys are in.
            for (const std::string& key : keys) {
              if (std::find(question.Given().begin(), question.Given().end(), key) ==
                  question.Given().end())
                left.push_back(key);
            }
            feedback = question.Give(left[random() % left.size()]);
            break;
          }
        }
        // A step below a free place is no answer; every other one is.
        if (!feedback.text.empty()) ++answers;
        if (!feedback.text.empty() && !feedback.right) ++wrong;
      }
      EXPECT_TRUE(question.Done()) << number << " " << i;
      // The question's own record must agree with the count made here, so an answer that was noted
      // twice or dropped shows up.
      EXPECT_EQ(question.Answers().size(), answers) << number << " " << i;
    }
    // Counted again once the whole set is answered, from what the questions recorded. A wrong
    // answer must still stand there once, even though the right step or key took its place.
    int counted = 0;
    for (int i = 0; i < set.Count(); ++i) {
      for (const TGivenAnswer& answer : set.Question(i).Answers())
        counted += answer.right ? 0 : 1;
    }
    EXPECT_EQ(counted, wrong) << number;
  }
}

}  // namespace
