// A package's set in a learning platform: what the platform is given as a student answers, as
// the student leaves in the middle and comes back, and when an attempt is looked at again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "../display/RecordingPaintBox.h"
#include "RandomAnswers.h"
#include "U_Language.h"
#include "U_LearningPackage.h"
#include "U_PracticeRecord.h"

namespace {

std::string ValueOf(const TPlatformValues& values, const std::string& element) {
  std::string found = "(none)";
  for (const auto& [name, value] : values)
    if (name == element) found = value;  // the last one set counts
  return found;
}

// A platform's data model, as far as a test reads it.
struct TPlatform {
  // Every pair ever given, in the order given and with repeats kept. Overwriting by name here
  // would hide an interaction sent twice.
  TPlatformValues set;
  void Take(const TPlatformValues& values) { set.insert(set.end(), values.begin(), values.end()); }
  std::vector<std::string> Interactions() const {
    std::vector<std::string> given;
    for (const auto& [name, value] : set)
      if (name.rfind("cmi.interactions.", 0) == 0) given.push_back(name + "=" + value);
    return given;
  }
  // Counts interactions, not elements: each name is cut at the dot after its number, so
  // "cmi.interactions.12.id" and its sisters all become "cmi.interactions.12" and the set holds
  // them once. sizeof counts the terminating zero, hence the - 1: the search starts on the
  // number's first digit, past the prefix's own dots.
  int InteractionCount() const {
    std::set<std::string> numbers;
    for (const auto& [name, value] : set)
      if (name.rfind("cmi.interactions.", 0) == 0)
        numbers.insert(name.substr(0, name.find('.', sizeof("cmi.interactions.") - 1)));
    return static_cast<int>(numbers.size());
  }
  // What the page reads at its start, in the order it reads it.
  std::vector<std::string> Read(const std::string& entry) const {
    // The order is fixed, since the record's constructor takes the values by position. The sixth,
    // the mastery score, stays empty, so the number passed beside the list holds.
    return {"Muster, Erika",
            entry,
            ValueOf(set, "cmi.core.lesson_status"),
            "normal",
            ValueOf(set, "cmi.suspend_data"),
            "",
            std::to_string(InteractionCount())};
  }
};

// The second box is for a session that takes a set up again while an earlier one still stands on
// the first.
class PlatformRecord : public ::testing::Test {
 protected:
  void SetUp() override { SetLanguage(TLanguage::German); }
  // The page after every answer: what is due goes to the platform.
  void Answer(TPictureSession& picture, TPlatformRecord& record, TPlatform& platform,
              std::mt19937& chance, int actions) {
    // One action a round, so that what is due is asked for after each; the answer that brings on
    // the result still has its values taken before the loop ends.
    for (int i = 0; i < actions && !picture.Practice()->IsShowingResult(); ++i) {
      // With clicks alone an action draws one number and does not depend on the focus, which a
      // resumed session does not get back. Equal generators therefore give equal answers in one
      // sitting or two.
      AnswerAtRandom(picture, chance, 1, true);
      platform.Take(record.Due(*picture.Practice()));
    }
  }
  TRecordingPaintBox box{600, 400};
  TRecordingPaintBox otherBox{600, 400};
};

TEST_F(PlatformRecord, EveryQuestionDoneIsGivenOnceThenTheScore) {
  std::mt19937 chance(11);
  TPictureSession picture{box};
  TPlatformRecord record({"Muster, Erika", "ab-initio", "not attempted", "normal", "", "", "0"}, 6);
  EXPECT_EQ(record.Student(), "Muster, Erika");
  EXPECT_FALSE(record.Scored());
  // The order matters: the record's log feeds the practice, Begin then needs the run that came of
  // it, and only after that is Due asked.
  picture.StartPractice(4711, {}, record.ResumeLog());
  record.Begin(*picture.Practice());
  TPlatform platform;
  // At once: the set is under way.
  platform.Take(record.Due(*picture.Practice()));
  EXPECT_EQ(ValueOf(platform.set, "cmi.core.lesson_status"), "incomplete");
  EXPECT_EQ(ValueOf(platform.set, "cmi.core.lesson_location"), "frage1");
  // With no answer in between, a second call has nothing left to give.
  EXPECT_TRUE(record.Due(*picture.Practice()).empty());
  // 2000 is only a bound that lets the loop end; the assertion after it catches a set not finished
  // by then.
  Answer(picture, record, platform, chance, 2000);
  ASSERT_TRUE(picture.Practice()->IsShowingResult());

  const TPracticeSet& set = picture.Practice()->Set();
  // Each answer within a question is one interaction, so the expected count is the sum over all
  // questions.
  int steps = 0;
  for (int i = 0; i < set.Count(); ++i)
    steps += static_cast<int>(set.Question(i).Answers().size());
  EXPECT_EQ(platform.InteractionCount(), steps);
  // Interactions count from 0, questions and steps in the id from 1: Question(9) with three
  // answers ends in "frage10-schritt3-" and its kind.
  EXPECT_EQ(ValueOf(platform.set, "cmi.interactions." + std::to_string(steps - 1) + ".id"),
            "frage10-schritt" + std::to_string(set.Question(9).Answers().size()) + "-" +
                std::string(KindId(set.Question(9).Kind())));
  EXPECT_EQ(ValueOf(platform.set, "cmi.core.score.raw"), std::to_string(set.RightCount()));
  EXPECT_EQ(ValueOf(platform.set, "cmi.core.lesson_status"),
            set.RightCount() >= 6 ? "passed" : "failed");
  EXPECT_EQ(ValueOf(platform.set, "cmi.core.exit"), "");
  EXPECT_TRUE(record.Scored());
  // "Weiter üben" practises on; the platform keeps the set's score alone.
  picture.FollowUp();
  Answer(picture, record, platform, chance, 50);
  EXPECT_EQ(platform.InteractionCount(), steps);
  // 754.5 seconds are 12 minutes and 34.5 seconds. Once the score is given, leaving sends the time
  // alone, with no exit or suspend data that would reopen the set.
  const TPlatformValues leaving = record.Leaving(picture.Practice(), 754.5);
  EXPECT_EQ(leaving, (TPlatformValues{{"cmi.core.session_time", "0000:12:34.50"}}));
}

TEST_F(PlatformRecord, ASetLeftInTheMiddleGoesOnWhereItWasAndGivesWhatOneSittingWould) {
  // 0 leaves before the first answer, when only the opening values have been given.
  for (const int leaveAfter : {0, 7, 40, 90}) {
    SCOPED_TRACE(leaveAfter);
    std::mt19937 chance(23);
    // Copied before the first draw. Both sittings below draw from this one copy by reference, so
    // the second goes on in the sequence where the first stopped.
    std::mt19937 same = chance;

    // One sitting.
    TPictureSession whole{box};
    TPlatformRecord wholeRecord({}, 6);
    whole.StartPractice(4711, {});
    wholeRecord.Begin(*whole.Practice());
    TPlatform once;
    once.Take(wholeRecord.Due(*whole.Practice()));
    Answer(whole, wholeRecord, once, chance, 2000);

    // Two: the tab closed after some answers, the package opened again.
    TPlatform twice;
    {
      // This session and its record end with the block; what the second sitting knows of the first
      // comes from the values in `twice`.
      TPictureSession first{box};
      TPlatformRecord record({}, 6);
      first.StartPractice(4711, {});
      record.Begin(*first.Practice());
      twice.Take(record.Due(*first.Practice()));
      Answer(first, record, twice, same, leaveAfter);
      twice.Take(record.Leaving(first.Practice(), 300));
      EXPECT_EQ(ValueOf(twice.set, "cmi.core.exit"), "suspend");
    }
    TPictureSession again{otherBox};
    // Read only after Leaving's values were taken, so the latest suspend data is what the new
    // record resumes from.
    TPlatformRecord record(twice.Read("resume"), 6);
    again.StartPractice(4711, {}, record.ResumeLog());
    record.Begin(*again.Practice());
    twice.Take(record.Due(*again.Practice()));
    Answer(again, record, twice, same, 2000);

    // Names, values and order must all agree: numbering has to go on after the first sitting's
    // last interaction, and none may be given again.
    EXPECT_EQ(twice.Interactions(), once.Interactions());
    EXPECT_EQ(ValueOf(twice.set, "cmi.core.score.raw"), ValueOf(once.set, "cmi.core.score.raw"));
    EXPECT_EQ(ValueOf(twice.set, "cmi.core.lesson_status"),
              ValueOf(once.set, "cmi.core.lesson_status"));
  }
}

TEST_F(PlatformRecord, AnAttemptScoredBeforeShowsItsResultAndGivesNothing) {
  std::mt19937 chance(5);
  TPictureSession first{box};
  TPlatformRecord done({}, 6);
  first.StartPractice(4711, {});
  done.Begin(*first.Practice());
  TPlatform platform;
  Answer(first, done, platform, chance, 2000);
  // Either a status of passed or failed, or the mode "review", makes the attempt a scored one. The
  // entry is empty each time, so the log is restored here without "resume".
  for (const auto& [entry, status, mode] :
       {std::tuple("", "passed", "normal"), std::tuple("", "failed", "normal"),
        std::tuple("", "incomplete", "review")}) {
    SCOPED_TRACE(std::string(status) + mode);
    TPlatformRecord again(
        {"", entry, status, mode, ValueOf(platform.set, "cmi.suspend_data"), "", "99"}, 6);
    EXPECT_TRUE(again.Scored());
    TPictureSession looked{otherBox};
    looked.StartPractice(4711, {}, again.ResumeLog());
    again.Begin(*looked.Practice());
    EXPECT_TRUE(looked.Practice()->IsShowingResult());
    EXPECT_TRUE(again.Due(*looked.Practice()).empty());
    EXPECT_TRUE(again.Leaving(looked.Practice(), 60).empty());
  }
  // A new attempt (not resumed) begins the set afresh, whatever the suspend data says.
  TPlatformRecord fresh({"", "", "incomplete", "normal", "L R", "", "0"}, 6);
  // Same empty entry as in the cases above, but neither scored nor in review, so the log "L R" is
  // dropped.
  EXPECT_EQ(fresh.ResumeLog(), "");
}

TEST(PlatformTimespan, HoursMinutesSecondsAndHundredths) {
  // Rounding to hundredths comes before the split: 3599.996 becomes a full hour, not 59 minutes
  // and 60 seconds. Negative time counts as zero, and 1e12 stops at the largest span.
  for (const auto& [seconds, text] :
       {std::pair(0.0, "0000:00:00.00"), std::pair(61.5, "0000:01:01.50"),
        std::pair(3599.996, "0001:00:00.00"), std::pair(-5.0, "0000:00:00.00"),
        std::pair(1e12, "9998:59:59.99")}) {
    EXPECT_EQ(PlatformTimespan(seconds), text) << seconds;
  }
}

TEST_F(PlatformRecord, ThePlatformsMasteryScoreCountsWhereItIsOne) {
  // "0" is a real mastery score and must not pass for a missing one. Empty text, "x", "-1" and
  // "11", more than the set's ten questions, fall back to the 6 passed in.
  for (const auto& [given, mastery] : {std::pair("", 6), std::pair("8", 8), std::pair("0", 0),
                                       std::pair("11", 6), std::pair("x", 6), std::pair("-1", 6)}) {
    SCOPED_TRACE(given);
    EXPECT_EQ(TPlatformRecord({"", "", "", "", "", given, ""}, 6).Mastery(), mastery);
  }
}

}  // namespace
