/*
 * Turns a practice set into the line, page and manifest of a package, and turns a running set into
 * the element and value pairs a SCORM 1.2 platform keeps. The package line is both written and
 * parsed here, and the page carries it in a meta element. TPlatformRecord is built from the values
 * read at the start; Begin then counts the questions replayed from the log, Due hands over what is
 * new after an answer, and Leaving adds the time. Begin has to run before the first Due, or
 * replayed questions would be handed over a second time under new interaction numbers.
 */
#include "U_LearningPackage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "U_PracticeRecord.h"
#include "U_PracticeRun.h"
#include "U_Words.h"
#include "U_XmlText.h"

namespace {

// Where the page keeps a package's line: its markup has the element with an empty content.
constexpr std::string_view kLineStart = R"(<meta name="baumdemo-lernpaket" content=")";

// The data model's texts (CMIString255) hold 255 characters at most: cut at a character's start.
std::string Cut255(const std::string& text) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. A text of 255
  // two-byte letters (510 bytes) therefore stays whole, and a longer one is cut before the first
  // byte of its 256th character.
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && ++characters > 255) return text.substr(0, i);
  }
  return text;
}

// A whole number from 0 to `most`, or none. The entire text must be digits: "12 " fails because
// parsing stops before its end, and a value too large for an int fails through the error code. The
// minus sign is refused separately because from_chars accepts it, so "-0" would otherwise pass as
// 0.
std::optional<int> Number(std::string_view text, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.front() == '-' || error != std::errc() ||
      end != text.data() + text.size() || value > most)
    return std::nullopt;
  return value;
}

// The round is the last part of a set's code, so cutting at the last dot turns
// "4711.V.Z.1234567.0" into "4711.V.Z.1234567".
std::string CodeWithoutRound(const TLearningPackage& package) {
  const std::string code = TPracticeSet(package.number, package.choice).Code();
  return code.substr(0, code.rfind('.'));
}

}  // namespace

std::string PackageLine(const TLearningPackage& package) {
  return CodeWithoutRound(package) + " " + std::to_string(package.mastery);
}

std::optional<TLearningPackage> PackageOfLine(std::string_view line) {
  // number.rule.keys.kinds mastery
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  // IsSetCode judges a complete code, so a round is put back on; its dot also ends the loop over
  // the kinds below.
  const std::string code = std::string(line.substr(0, blank)) + ".0";
  // This check has to come before the parsing: the lines below dereference the results of Number
  // and RowOfCode without testing them.
  if (!IsSetCode(code)) return std::nullopt;
  const std::optional<int> mastery = Number(line.substr(blank + 1), kQuestionsPerSet);
  if (!mastery) return std::nullopt;
  TLearningPackage package;
  // The letters stand at fixed distances from the first dot. In "4711.V.Z.1234567.0" that dot is
  // at 4, the rule at 5, the key kind at 7, and the kinds run from 9 up to the next dot.
  const std::size_t first = code.find('.');
  package.number = static_cast<std::uint32_t>(
      *Number(std::string_view(code).substr(0, first), static_cast<int>(kMaxSetNumber)));
  package.choice.rule = code[first + 1] == 'N' ? TDeleteRule::Successor : TDeleteRule::Predecessor;
  package.choice.keys = code[first + 3] == 'T' ? TKeyKind::String : TKeyKind::Integer;
  for (std::size_t i = first + 5; code[i] != '.'; ++i)
    package.choice.kinds.push_back(RowOfCode(code[i])->kind);
  package.mastery = *mastery;
  // The code a set of this choice writes, and no other spelling of it.
  if (CodeWithoutRound(package) != line.substr(0, blank)) return std::nullopt;
  return package;
}

std::optional<std::string> PageOfPackage(std::string_view page, const TLearningPackage& package) {
  const std::size_t start = page.find(kLineStart);
  if (start == std::string_view::npos) return std::nullopt;
  // From here to the closing quote is the old content, empty or an earlier package's line. It is
  // dropped as a whole, so a page can be filled again and again.
  const std::size_t from = start + kLineStart.size();
  const std::size_t to = page.find('"', from);
  if (to == std::string_view::npos) return std::nullopt;
  std::string filled(page.substr(0, from));
  filled += PackageLine(package);
  filled += page.substr(to);
  return filled;
}

std::string PackageTitle(const TLearningPackage& package) {
  const TPracticeSet set(package.number, package.choice);
  return Fill(words::kPackageTitle, {set.Label(), ChoiceText(package.choice)});
}

std::string PackageManifest(const TLearningPackage& package) {
  // Escaped once here, since the title goes into two elements and the page name into two
  // attributes.
  const std::string title = XmlEscaped(PackageTitle(package));
  const std::string page = XmlEscaped(kPackagePage);
  // The identifiers have to agree with each other: the default attribute names the organization,
  // and the item's identifierref names the resource. The mastery score written here is what the
  // platform hands back as cmi.student_data.mastery_score.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="baumdemo-)" +
         CodeWithoutRound(package) + R"(" version="1.0"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="baumdemo">
    <organization identifier="baumdemo">
      <title>)" +
         title + R"(</title>
      <item identifier="aufgabe" identifierref="seite" isvisible="true">
        <title>)" +
         title + R"(</title>
        <adlcp:masteryscore>)" +
         std::to_string(package.mastery) + R"(</adlcp:masteryscore>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="seite" type="webcontent" adlcp:scormtype="sco" href=")" +
         page + R"(">
      <file href=")" +
         page + R"("/>
    </resource>
  </resources>
</manifest>
)";
}

TPlatformValues InteractionValues(const TPracticeSet& set, int index, int first) {
  const TQuestion& question = set.Question(index);
  const std::string kind(KindId(question.Kind()));
  const std::string model = Cut255(question.ModelAnswer());
  TPlatformValues values;
  int step = 0;
  for (const TGivenAnswer& answer : question.Answers()) {
    // Interactions form an array that grows at its end, so the numbers run on without a gap. With
    // `first` 3, a question answered in two steps fills the entries 3 and 4, while the steps in
    // its ids count from 1.
    const std::string n = "cmi.interactions." + std::to_string(first + step) + ".";
    ++step;
    values.emplace_back(n + "id", "frage" + std::to_string(index + 1) + "-schritt" +
                                      std::to_string(step) + "-" + kind);
    values.emplace_back(n + "type", question.TakesNumber() ? "numeric" : "fill-in");
    values.emplace_back(n + "student_response", Cut255(answer.given));
    values.emplace_back(n + "correct_responses.0.pattern", model);
    values.emplace_back(n + "result", answer.right ? "correct" : "wrong");
    // The mistake, where one is named, as the objective the step missed.
    if (!answer.right)
      values.emplace_back(n + "objectives.0.id",
                          std::string(MistakeId(answer.mistake.value_or(TMistake::Other))));
  }
  return values;
}

TPlatformValues ScoreValues(const TPracticeSet& set, int mastery, const std::string& answerLog) {
  const int right = set.RightCount();
  // Reaching the mastery score is enough: with 6, six right answers pass and five fail. The
  // location is emptied because there is no question to return to, and the empty exit marks a
  // normal end rather than a suspended attempt.
  return {{"cmi.core.score.min", "0"},
          {"cmi.core.score.max", std::to_string(set.Count())},
          {"cmi.core.score.raw", std::to_string(right)},
          {"cmi.core.lesson_status", right >= mastery ? "passed" : "failed"},
          {"cmi.core.lesson_location", ""},
          {"cmi.suspend_data", answerLog},
          {"cmi.core.exit", ""}};
}

TPlatformValues SuspendValues(int index, const std::string& answerLog) {
  // The exit value "suspend" makes the platform report the entry "resume" at the next start, which
  // is what the constructor looks for before it takes the log. The location counts from 1, so
  // index 3 is "frage4".
  return {{"cmi.core.lesson_status", "incomplete"},
          {"cmi.core.lesson_location", "frage" + std::to_string(index + 1)},
          {"cmi.suspend_data", answerLog},
          {"cmi.core.exit", "suspend"}};
}

namespace {

// These are positions in the list of Reads(), so the two must keep the same order and change
// together.
enum TRead { kStudent, kEntry, kStatus, kMode, kSuspendData, kMasteryScore, kInteractionCount };

}  // namespace

const std::vector<std::string>& TPlatformRecord::Reads() {
  static const std::vector<std::string> reads = {
      "cmi.core.student_name",  "cmi.core.entry",   "cmi.core.lesson_status",
      "cmi.core.lesson_mode",   "cmi.suspend_data", "cmi.student_data.mastery_score",
      "cmi.interactions._count"};
  return reads;
}

TPlatformRecord::TPlatformRecord(const std::vector<std::string>& read, int packageMastery)
    : FMastery(packageMastery) {
  const auto value = [&read](TRead which) {
    const auto index = static_cast<std::size_t>(which);
    return index < read.size() ? read[index] : std::string();
  };
  FStudent = value(kStudent);
  const std::string status = value(kStatus);
  // A set scored before, or looked at again in review: its result is shown, nothing is given.
  FScored = FReview = status == "passed" || status == "failed" || status == "completed" ||
                      value(kMode) == "review" || value(kMode) == "browse";
  // A fresh attempt gets no log even if the platform hands over suspend data; only a resumed or
  // already scored one is replayed.
  if (FScored || value(kEntry) == "resume") FResumeLog = value(kSuspendData);
  // The platform's mastery score is the manifest's, unless the teacher changed it there.
  if (const std::optional<int> mastery = Number(value(kMasteryScore), kQuestionsPerSet))
    FMastery = *mastery;
  // A count that is missing or unreadable becomes 0, so numbering then starts with the first
  // entry.
  FInteractions = Number(value(kInteractionCount), 1 << 20).value_or(0);
}

void TPlatformRecord::Begin(const TPracticeRun& run) {
  const TPracticeSet& set = run.Set();
  FQuestionsGiven = 0;
  // Stops at the first question not done. With three questions replayed as done, the next Due
  // starts at the fourth.
  while (FQuestionsGiven < set.Count() && set.Question(FQuestionsGiven).Done())
    ++FQuestionsGiven;
}

TPlatformValues TPlatformRecord::Due(const TPracticeRun& run) {
  if (FScored) return {};
  const TPracticeSet& set = run.Set();
  TPlatformValues values;
  for (; FQuestionsGiven < set.Count() && set.Question(FQuestionsGiven).Done(); ++FQuestionsGiven) {
    const TPlatformValues steps = InteractionValues(set, FQuestionsGiven, FInteractions);
    // Advanced only after the values are made, since they are numbered from the old count: a
    // question of two steps moves it from 5 to 7.
    FInteractions += static_cast<int>(set.Question(FQuestionsGiven).Answers().size());
    values.insert(values.end(), steps.begin(), steps.end());
  }
  // An answer that leaves its question open yields nothing, except on the first call, which tells
  // the platform that the set is under way.
  if (values.empty() && FStarted) return {};
  FStarted = true;
  // A set scored is looked at again on its result page: the step on to it is in its log.
  const std::string& log = run.AnswerLog();
  const TPlatformValues where =
      FQuestionsGiven == set.Count()
          ? ScoreValues(set, FMastery, run.IsShowingResult() ? log : log + " >")
          : SuspendValues(run.Index(), log);
  // Set only after the score is built. From then on Due returns nothing and Leaving no longer
  // writes "incomplete" over the result.
  FScored = FQuestionsGiven == set.Count();
  values.insert(values.end(), where.begin(), where.end());
  return values;
}

TPlatformValues TPlatformRecord::Leaving(const TPracticeRun* run, double seconds) const {
  // FReview, not FScored, is tested here: a set scored during this visit still reports its time,
  // while one that was already scored at the start reports nothing at all.
  if (FReview) return {};
  TPlatformValues values;
  if (!FScored && run) values = SuspendValues(run->Index(), run->AnswerLog());
  values.emplace_back("cmi.core.session_time", PlatformTimespan(seconds));
  return values;
}

std::string PlatformTimespan(double seconds) {
  // Hundredths, whole: 3599.996 s is 1:00:00.00, not 0:59:60.00.
  const auto hundredths = static_cast<unsigned long long>(
      std::llround(std::clamp(seconds, 0.0, 9999 * 3600.0 - 0.01) * 100));
  // For 725.5 seconds there are 72550 hundredths and 725 whole seconds, giving "0000:12:05.50".
  // The clamp above turns negative times into zero and stops at 9998:59:59.99, so the hours fit
  // their four digits.
  const unsigned long long whole = hundredths / 100;
  char text[48];
  std::snprintf(text, sizeof text, "%04llu:%02llu:%02llu.%02llu", whole / 3600, whole / 60 % 60,
                whole % 60, hundredths % 100);
  return text;
}
