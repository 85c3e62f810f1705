// A set as a learning package: the line the page carries, the manifest, and what the platform is
// given as a student answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "U_Language.h"
#include "U_LearningPackage.h"
#include "U_PracticeRecord.h"

namespace {

// An empty list of kinds stands for all seven: with {} the line comes out with 1234567 as its
// third part.
TLearningPackage Package(std::uint32_t number, std::vector<TQuestionKind> kinds, TKeyKind keys,
                         TDeleteRule rule, int mastery) {
  return {number, {std::move(kinds), keys, rule}, mastery};
}

// Takes the first pair whose name matches. "(none)" stands for an element that was not given, so a
// test can also check that something is left out.
std::string ValueOf(const TPlatformValues& values, const std::string& element) {
  const auto found = std::find_if(values.begin(), values.end(),
                                  [&](const auto& value) { return value.first == element; });
  return found == values.end() ? "(none)" : found->second;
}

// The line is the set's code, a space and the mastery. In the code, the parts between the dots are
// the number, the rule (V predecessor, N successor), the keys (Z integers, T texts) and a digit
// for each kind of question.
TEST(LearningPackage, ItsLineNamesTheSetAndTheMasteryAndReadsBack) {
  SetLanguage(TLanguage::German);
  const TLearningPackage packages[] = {
      Package(4711, {}, TKeyKind::Integer, TDeleteRule::Predecessor, 6),
      Package(1, {TQuestionKind::Delete}, TKeyKind::String, TDeleteRule::Successor, 0),
      Package(99999, {TQuestionKind::Insert, TQuestionKind::MaxComparisons}, TKeyKind::Integer,
              TDeleteRule::Predecessor, 10),
  };
  EXPECT_EQ(PackageLine(packages[0]), "4711.V.Z.1234567 6");
  for (const TLearningPackage& package : packages) {
    const std::string line = PackageLine(package);
    SCOPED_TRACE(line);
    const std::optional<TLearningPackage> read = PackageOfLine(line);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->number, package.number);
    EXPECT_EQ(read->mastery, package.mastery);
    // Compared by code, not by choice: an empty list of kinds and one naming all seven write the
    // same line, so the code is what has to survive the way back.
    EXPECT_EQ(TPracticeSet(read->number, read->choice).Code(),
              TPracticeSet(package.number, package.choice).Code());
  }
  // Refused here: a missing mastery or one outside 0 to 10, anything after it, an unknown letter
  // for the rule, a number outside 1 to 99999, a part too many, and kinds that are missing,
  // unknown (9), repeated (11) or out of order (21).
  for (const char* bad :
       {"", "4711.V.Z.1234567", "4711.V.Z.1234567 11", "4711.V.Z.1234567 -1",
        "4711.V.Z.1234567 6 6", "4711.X.Z.1234567 6", "0.V.Z.1234567 6", "100000.V.Z.1 6",
        "4711.V.Z.1234567.0 6", "4711.V.Z.9 6", "4711.V.Z. 6", "4711.V.Z.11 6", "4711.V.Z.21 6"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(PackageOfLine(bad));
  }
}

TEST(LearningPackage, ThePageCarriesTheLineInItsPlace) {
  const TLearningPackage package = Package(4711, {}, TKeyKind::Integer, TDeleteRule::Successor, 8);
  const std::string page =
      R"(<head><meta name="baumdemo-lernpaket" content=""><title>x</title></head>)";
  const std::optional<std::string> filled = PageOfPackage(page, package);
  ASSERT_TRUE(filled);
  EXPECT_EQ(
      *filled,
      R"(<head><meta name="baumdemo-lernpaket" content="4711.N.Z.1234567 8"><title>x</title></head>)");
  // A package's page made into another package carries the new line alone.
  const TLearningPackage other = Package(12, {}, TKeyKind::String, TDeleteRule::Predecessor, 5);
  // The old line is replaced, not added to, and the rest of the page stays as it was. So a page
  // taken from a package serves as a template just as an unfilled one does.
  EXPECT_EQ(
      PageOfPackage(*filled, other),
      R"(<head><meta name="baumdemo-lernpaket" content="12.V.T.1234567 5"><title>x</title></head>)");
  // Without the meta element there is no place for the line, and no page comes back.
  EXPECT_FALSE(PageOfPackage("<html><head></head></html>", package));
  // The element is there, but the quote that ends its content is missing, so the end of the place
  // cannot be found.
  EXPECT_FALSE(PageOfPackage(R"(<meta name="baumdemo-lernpaket" content=")", package));
}

TEST(LearningPackage, TheManifestNamesThePageAsItsOneItemInBothLanguages) {
  const TLearningPackage package = Package(4711, {TQuestionKind::Insert, TQuestionKind::Search},
                                           TKeyKind::String, TDeleteRule::Predecessor, 7);
  for (const auto& [language, title] :
       {std::pair(TLanguage::German, "Aufgabe 4711 (Vorgänger), Einfügen und Suchen, Texte"),
        std::pair(TLanguage::English, "Set 4711 (predecessor), Insert and Search, texts")}) {
    SetLanguage(language);
    EXPECT_EQ(PackageTitle(package), title);
    const std::string manifest = PackageManifest(package);
    EXPECT_NE(manifest.find(std::string("<title>") + title + "</title>"), std::string::npos);
    EXPECT_NE(manifest.find("<adlcp:masteryscore>7</adlcp:masteryscore>"), std::string::npos);
    EXPECT_NE(manifest.find(R"(adlcp:scormtype="sco" href="baumdemo.html")"), std::string::npos);
    EXPECT_NE(manifest.find(R"(<schemaversion>1.2</schemaversion>)"), std::string::npos);
  }
  // The language is shared by the whole program, so it is set back for the tests that run after
  // this one.
  SetLanguage(TLanguage::German);
}

TEST(LearningPackage, EveryStepOfAQuestionDoneIsAnInteraction) {
  SetLanguage(TLanguage::German);
  TPracticeSet set(4711, {{TQuestionKind::Insert, TQuestionKind::MaxComparisons}});
  // Question 1 answered "here" at every key: wrong until the way ends.
  int first = -1;
  for (int i = 0; i < set.Count() && first < 0; ++i)
    if (set.Question(i).Kind() == TQuestionKind::Insert) first = i;
  // Stops the test here if the set has no insert question, since -1 must not reach Question().
  ASSERT_GE(first, 0);
  TQuestion& insert = set.Question(first);
  while (!insert.Done())
    insert.Stop();
  const std::vector<TGivenAnswer>& answers = insert.Answers();
  // At least one wrong stop and the right one at the end, so both results are looked at below.
  ASSERT_GE(answers.size(), 2U);
  // The 3 is the number of the first interaction to write. With two answers, 3 and 4 are filled,
  // and 2 and 5 must stay free.
  const TPlatformValues values = InteractionValues(set, first, 3);
  // Questions and steps count from 1 in the ids but from 0 in the code: the first step of question
  // index 0 is "frage1-schritt1-einfuegen".
  const std::string q = std::to_string(first + 1);
  for (std::size_t step = 0; step < answers.size(); ++step) {
    const std::string n = "cmi.interactions." + std::to_string(3 + step) + ".";
    EXPECT_EQ(ValueOf(values, n + "id"),
              "frage" + q + "-schritt" + std::to_string(step + 1) + "-einfuegen");
    EXPECT_EQ(ValueOf(values, n + "type"), "fill-in");
    EXPECT_EQ(ValueOf(values, n + "student_response"), answers[step].given);
    // Every step carries the model answer of the whole question, not one of its own.
    EXPECT_EQ(ValueOf(values, n + "correct_responses.0.pattern"), insert.ModelAnswer());
    EXPECT_EQ(ValueOf(values, n + "result"), answers[step].right ? "correct" : "wrong");
    // Only a wrong step names an objective: the mistake made, or Other where none was recognised.
    EXPECT_EQ(ValueOf(values, n + "objectives.0.id"),
              answers[step].right
                  ? "(none)"
                  : std::string(MistakeId(answers[step].mistake.value_or(TMistake::Other))));
  }
  EXPECT_EQ(ValueOf(values, "cmi.interactions.2.id"), "(none)");
  EXPECT_EQ(ValueOf(values, "cmi.interactions." + std::to_string(3 + answers.size()) + ".id"),
            "(none)");

  for (int i = 0; i < set.Count(); ++i) {
    TQuestion& question = set.Question(i);
    if (question.Kind() != TQuestionKind::MaxComparisons) continue;
    // A counted answer goes out as a number in digits, whether or not 4 is right.
    question.Count(4);
    const TPlatformValues counted = InteractionValues(set, i, 0);
    EXPECT_EQ(ValueOf(counted, "cmi.interactions.0.type"), "numeric");
    EXPECT_EQ(ValueOf(counted, "cmi.interactions.0.student_response"), "4");
    break;
  }
}

TEST(LearningPackage, TheScoreIsTheCountRightAndPassesAtTheMastery) {
  TPracticeSet set(4711, {{TQuestionKind::Insert}});
  for (int i = 0; i < 7; ++i) {
    TQuestion& question = set.Question(i);
    // Down the right way: the question says where it goes.
    while (!question.Done()) {
      const std::optional<std::string> standing = question.Standing();
      // Ends at the first step that is not right, so a question may stay unfinished; the number
      // right depends on the trees drawn.
      if (!standing || !question.Step(true).right) break;
    }
  }
  const int right = set.RightCount();
  // The mastery itself is enough: with 3 right, a mastery of 3 passes and one of 4 fails.
  for (const int mastery : {right, right + 1}) {
    const TPlatformValues score = ScoreValues(set, mastery, "L R S >");
    EXPECT_EQ(ValueOf(score, "cmi.core.score.raw"), std::to_string(right));
    EXPECT_EQ(ValueOf(score, "cmi.core.score.min"), "0");
    EXPECT_EQ(ValueOf(score, "cmi.core.score.max"), "10");
    EXPECT_EQ(ValueOf(score, "cmi.core.lesson_status"), mastery == right ? "passed" : "failed");
    EXPECT_EQ(ValueOf(score, "cmi.core.exit"), "");
    // Kept, to show the result again when the student looks at the attempt once more.
    EXPECT_EQ(ValueOf(score, "cmi.suspend_data"), "L R S >");
  }
  // The index 4 is the fifth question, hence "frage5". The exit "suspend" tells the platform that
  // the attempt is to be resumed, and the saved answers go with it.
  const TPlatformValues suspended = SuspendValues(4, "L R S >");
  EXPECT_EQ(ValueOf(suspended, "cmi.core.lesson_location"), "frage5");
  EXPECT_EQ(ValueOf(suspended, "cmi.suspend_data"), "L R S >");
  EXPECT_EQ(ValueOf(suspended, "cmi.core.exit"), "suspend");
}

}  // namespace
