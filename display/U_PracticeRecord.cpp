/*
 * Writes a practice set's answers as tab-separated lines and counts such lines up again over
 * several files. RecordLines gives each answer a line of six fields under a header, and
 * TEvaluation::Add accepts only text of that form, so the two must change together. The ids in the
 * lines come from fixed tables and do not follow the program's language; TableLines puts in the
 * words a person reads. Add is called once per file and adds to counts kept in the object, which
 * TableLines then reads.
 */
#include "U_PracticeRecord.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "U_Words.h"

namespace {

// These ids stand in saved results and are matched exactly when read, so changing one makes Add
// refuse earlier files. A new mistake needs a row and a larger array size; a size larger than the
// rows would leave an empty id, which Known would then accept.
constexpr std::array<std::pair<TMistake, std::string_view>, 24> kMistakeIds = {{
    {TMistake::RightAtGreater, "rechts-bei-groesserem"},
    {TMistake::LeftAtSmaller, "links-bei-kleinerem"},
    {TMistake::StoppedEarly, "zu-frueh-gestoppt"},
    {TMistake::WentPastFound, "am-gefundenen-vorbei"},
    {TMistake::OtherDeleteRule, "andere-loeschregel"},
    {TMistake::ChildNotReplacement, "kind-statt-nachfolger"},
    {TMistake::OtherTraversal, "anderer-durchlauf"},
    {TMistake::AlreadyGiven, "doppelt-genannt"},
    {TMistake::NoneForOneChild, "keiner-bei-einem-kind"},
    {TMistake::LeafParent, "elternknoten-eines-blatts"},
    {TMistake::ChildBeforeParent, "kind-vor-elternknoten"},
    {TMistake::LevelSkipped, "ebene-uebersprungen"},
    {TMistake::ParentBeforeChildren, "knoten-vor-teilbaeumen"},
    {TMistake::SmallerSkipped, "kleineren-uebersprungen"},
    {TMistake::ParentOnly, "nur-elternknoten-verglichen"},
    {TMistake::OrderedKeyBlamed, "geordneten-genannt"},
    {TMistake::InsertedBeforeParent, "vor-elternknoten-eingefuegt"},
    {TMistake::AssumedBalanced, "fuer-ausgewogen-gehalten"},
    {TMistake::CountedKeys, "alle-schluessel-gezaehlt"},
    {TMistake::SidesSwapped, "muster-seiten-vertauscht"},
    {TMistake::RootOnly, "muster-nur-wurzel"},
    {TMistake::OtherRuleAlways, "muster-andere-loeschregel"},
    {TMistake::NotChildOfMovedUp, "kein-kind-des-nachgerueckten"},
    {TMistake::Other, "sonstiger"},
}};

// Keeps an answer within its one field: a raw tab would add a field and a raw newline would split
// the line, and Add refuses both. The backslash is doubled so that a typed "\t" stays distinct
// from an escaped tab.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\\') {
      escaped += "\\\\";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// The parts of a line between its separators.
std::vector<std::string_view> Fields(std::string_view line, char separator = '\t') {
  // There is one part more than there are separators, empty ones included: an empty line gives one
  // empty part. The parts are views into `line`, which must outlive them.
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(separator, start);
    fields.push_back(line.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// The whole text must be a number that fits an int: "12x", an empty text and an overflow give
// none. "-3" is accepted, so the caller checks the range.
std::optional<int> Number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

template <typename TTable>
bool Known(const TTable& table, std::string_view id) {
  return std::any_of(table.begin(), table.end(),
                     [id](const auto& row) { return row.second == id; });
}

bool Digits(std::string_view text, std::size_t most) {
  // The test for empty text is needed because all_of holds for no characters at all.
  return !text.empty() && text.size() <= most &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "4711.V.Z.1234567.0" → "4711 (Vorgänger)", "… , weiter 1".
std::string SetLabelOf(const std::string& code) {
  // Indexes the parts unchecked, so `code` must have passed IsSetCode, as Add makes sure before it
  // counts a set.
  const std::vector<std::string_view> parts = Fields(code, '.');
  const std::string label = Fill(
      words::kSetLabel,
      {parts[0], RuleName(parts[1] == "N" ? TDeleteRule::Successor : TDeleteRule::Predecessor)});
  if (parts[4] == "0") return label;
  return Fill(words::kSetLabelRound, {label, parts[4]});
}

}  // namespace

// A set's code as TPracticeSet::Code writes it: "4711.V.Z.1234567.0", its number (1 to 99999), rule
// (V or N), keys (Z or T), the codes of its kinds of question and its round (0 to 9999). Checked
// field by field: a regular expression's library would add a quarter to the page's program.
bool IsSetCode(std::string_view code) {
  const std::vector<std::string_view> parts = Fields(code, '.');
  // Exactly five parts, tested first because the lines below index them.
  if (parts.size() != 5) return false;
  const auto one = [](std::string_view part, std::string_view letters) {
    return part.size() == 1 && letters.find(part.front()) != std::string_view::npos;
  };
  const std::string_view kinds = parts[3];
  // Digits comes first so that front() is never called on an empty part. "04711.V.Z.1.0" fails on
  // its leading zero, "4711.V.Z.18.0" because no kind has the code 8.
  return Digits(parts[0], 5) && parts[0].front() != '0' && one(parts[1], "VN") &&
         one(parts[2], "ZT") && !kinds.empty() &&
         std::all_of(kinds.begin(), kinds.end(), [](char kind) { return RowOfCode(kind); }) &&
         Digits(parts[4], 4);
}

std::string_view KindId(TQuestionKind kind) {
  return RowOf(kind).id;
}

std::string_view MistakeId(TMistake mistake) {
  for (const auto& [each, id] : kMistakeIds) {
    if (each == mistake) return id;
  }
  return {};
}

std::vector<std::string> RecordLines(const TPracticeSet& set) {
  std::vector<std::string> lines = {std::string(kRecordHeader)};
  const std::string code = set.Code();
  for (int i = 0; i < set.Count(); ++i) {
    const TQuestion& question = set.Question(i);
    const std::string start =
        code + "\t" + std::to_string(i + 1) + "\t" + std::string(KindId(question.Kind())) + "\t";
    // A question has as many lines as it was given answers, all with the same first three fields,
    // by which Add puts them together again.
    for (const TGivenAnswer& answer : question.Answers()) {
      // A wrong answer that matched no known mistake is written with the id of Other, since Add
      // refuses a wrong line without an id.
      const std::string_view mistake =
          answer.right ? "-" : MistakeId(answer.mistake.value_or(TMistake::Other));
      lines.push_back(start + Escaped(answer.given) + "\t" + (answer.right ? "1" : "0") + "\t" +
                      std::string(mistake));
    }
    // The given answer is left empty here, which still makes six fields. A question broken off
    // halfway has this line after its answers, and so counts as not right.
    if (!question.Done()) lines.push_back(start + "\t0\t" + std::string(kUnanswered));
  }
  return lines;
}

std::string CompanionPath(std::string_view resultPath) {
  std::string path(resultPath);
  const auto dot = path.rfind('.');
  const auto slash = path.find_last_of("/\\");
  // Only a dot after the last slash starts an extension: "a/set.txt" becomes "a/set.tsv", while
  // "v1.2/set" keeps its folder and becomes "v1.2/set.tsv".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
  return path + ".tsv";
}

std::optional<int> TEvaluation::Add(std::string_view text) {
  struct TStep {
    std::string set;
    int question;
    std::string kind;
    bool right;
    std::string mistake;
  };
  // All lines are read into this list before anything is counted, so a refused file leaves the
  // totals unchanged. The result is the number of the first line refused, from 1, or none on
  // success.
  std::vector<TStep> steps;
  int number = 0;
  bool headerSeen = false;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // Takes files with Windows line ends too; the "\r" would otherwise stay in the last field and
    // spoil its comparison.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!headerSeen) {
      if (line != kRecordHeader) return number;
      headerSeen = true;
      continue;
    }
    // An empty line is let through only at the very end; elsewhere it has one field and is refused
    // below.
    if (line.empty() && start >= text.size()) break;
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 6) return number;
    const std::string set(fields[0]);
    const std::optional<int> question = Number(fields[1]);
    const bool right = fields[4] == "1";
    // The two fields must agree: a right answer has "-", a wrong one a known id or the mark for
    // unanswered.
    const bool mistakeKnown =
        right ? fields[5] == "-" : fields[5] == kUnanswered || Known(kMistakeIds, fields[5]);
    if (!IsSetCode(set) || !question || *question < 1 || *question > kQuestionsPerSet ||
        !RowOfId(fields[2]) || (fields[4] != "0" && !right) || !mistakeKnown)
      return number;
    steps.push_back({set, *question, std::string(fields[2]), right, std::string(fields[5])});
  }
  // Reached without a header only when the text is empty, as the first line read is either the
  // header or refused.
  if (!headerSeen) return 1;

  ++FFiles;
  // A question is right where it was answered and every step of it was.
  std::map<std::pair<std::string, int>, std::pair<std::string, bool>> questions;
  for (const TStep& step : steps) {
    auto [at, added] = questions.try_emplace({step.set, step.question}, step.kind, true);
    // One wrong step makes the question wrong for good: steps right, wrong, right count as one
    // question asked, none right and one mistake.
    at->second.second = at->second.second && step.right;
    if (!step.right) ++FMistakes[step.mistake];
  }
  // Counts each question once per file, however many lines it had; the same question in two files
  // gives 2 asked.
  for (const auto& [question, kindRight] : questions) {
    TQuestionCount& count = FQuestions[question];
    count.kind = kindRight.first;
    ++count.asked;
    if (kindRight.second) ++count.right;
  }
  return std::nullopt;
}

std::vector<std::string> TEvaluation::TableLines() const {
  std::vector<std::string> lines = {Fill(words::kEvaluationHeading, {std::to_string(FFiles)}),
                                    std::string(Say(words::kEvaluationQuestionColumns))};
  for (const auto& [question, count] : FQuestions) {
    const TQuestionKindRow* row = RowOfId(count.kind);
    const std::string_view kind = row ? Say(*row->name) : std::string_view();
    lines.push_back(SetLabelOf(question.first) + "\t" + std::to_string(question.second) + "\t" +
                    std::string(kind) + "\t" + std::to_string(count.right) + "\t" +
                    std::to_string(count.asked));
  }
  lines.push_back(std::string(Say(words::kEvaluationMistakeColumns)));
  for (const auto& [id, count] : FMistakes) {
    // Stands for the unanswered mark, the one entry Add counts that has no row in kMistakeIds; any
    // other id finds its name in the loop.
    std::string_view name = Say(words::kResultUnanswered);
    for (const auto& [each, eachId] : kMistakeIds) {
      if (eachId == id) name = MistakeName(each);
    }
    lines.push_back(std::string(name) + "\t" + std::to_string(count));
  }
  return lines;
}
