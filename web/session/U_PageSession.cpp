/*
 * Turns the page's requests into calls on the tree, the picture and the practice run, and their
 * outcomes into replies of UTF-8 texts and flags. Commands on the tree come back through Shown,
 * which hands a changed tree on to Show; input to the picture or to practice comes back through
 * Said. Svg and OnCanvas call Fit first, so that the picture's width is settled before the drawn
 * tree is read. CanvasUpdate does not, and so draws at the width already in force. A platform
 * record can outlast the package's set, so FPackageOn tells whether the set now on is the one it
 * scores.
 */
#include "U_PageSession.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <utility>

#include "U_Algorithm.h"
#include "U_Baumausgabe.h"
#include "U_CodePage.h"
#include "U_KeyWords.h"
#include "U_PracticeRecord.h"
#include "U_PracticeSet.h"
#include "U_Random.h"
#include "U_SysUtils.h"
#include "U_TactileSvg.h"
#include "U_TreeFile.h"
#include "U_TreeGenerator.h"
#include "U_TreeMeasures.h"
#include "U_Words.h"

TPageSession::TPageSession(TTextMetrics metrics) : FBox(std::move(metrics)) {
  Randomize();
}

// The tree and its history stay as they are. Only the picture goes blank, because Show passes no
// root while FShown is false; the next reply that asks for a redraw, or a cancelled dialog, sets
// it again.
void TPageSession::NewTree(TKeyKind kind) {
  FKind = kind;
  FShown = false;
  Show();
}

std::string TPageSession::Suggestion() const {
  return Utf8FromWin1252(InsertSuggestion(FKind));
}

// Works on whole characters, not bytes, so the message quotes the refused character intact: "aβγ"
// is refused for β alone. An empty text passes.
std::string TPageSession::Refusal(const std::string& text) {
  for (const char32_t character : CharactersOfUtf8(text)) {
    if (!Win1252Code(character)) {
      return Fill(words::kNotInWindows1252, {Utf8OfCharacters(std::u32string(1, character))});
    }
  }
  return {};
}

TPageReply TPageSession::Run(TCommand command, const std::string& text) {
  TPageReply reply;
  // Only what the dialog lets through: as many characters as it takes, each one a key can hold.
  reply.error = Refusal(text);
  if (!reply.error.empty()) return reply;
  // The check above ran on the full text, so a character that cannot be held refuses the command
  // even past the length limit. The cut counts characters, not bytes: "ü" is one here, though two
  // bytes in UTF-8.
  std::u32string characters = CharactersOfUtf8(text);
  if (characters.size() > static_cast<std::size_t>(kMaxInputLength))
    characters.resize(kMaxInputLength);
  const TDeleteRule rule = FSuccessor ? TDeleteRule::Successor : TDeleteRule::Predecessor;
  try {
    return Shown(FTree.Element(command, Win1252(Utf8OfCharacters(characters)), FKind, rule));
  } catch (const std::exception& error) {
    // A text that is no whole number ends the command here, before the redraw.
    reply.error = Utf8FromWin1252(ExceptionMessage(error.what()));
    return reply;
  }
}

// The message is set only where the reply holds a found key, and the flag goes with it, since the
// key's text may itself be empty. Without a redraw the picture is left alone, so one blanked by
// NewTree stays blank.
TPageReply TPageSession::Shown(const TTreeReply& tree) {
  TPageReply reply;
  reply.warning = tree.warning;
  if (tree.found) {
    reply.found = true;
    reply.message = Utf8FromWin1252(*tree.found);
  }
  reply.said = tree.said;
  reply.beep = tree.beep;
  // A reply may bring its own kind of key; later commands then make keys of that kind.
  if (tree.kind) FKind = *tree.kind;
  if (tree.redraw) {
    FShown = true;
    Show(tree.course ? &*tree.course : nullptr, tree.focus);
  }
  return reply;
}

TPageReply TPageSession::Said(const TPictureReply& picture) {
  TPageReply reply;
  reply.said = picture.said;
  reply.beep = picture.beep;
  reply.ignored = !picture.taken;
  reply.focusMoved = picture.focusMoved;
  reply.repaint = picture.marksChanged;
  return reply;
}

// Setting FShown matters after NewTree: cancelling the first dialog brings the tree back into the
// blank picture.
void TPageSession::Cancelled() {
  FShown = true;
  Show();
}

TPageReply TPageSession::Sorted() const {
  TPageReply reply;
  reply.message = Utf8FromWin1252(SortedText(FTree.Tree()));
  return reply;
}

TPageReply TPageSession::InsertMany(const std::string& text) {
  return Shown(FTree.InsertMany(text, FKind));
}

TPageReply TPageSession::Undo() {
  return Shown(FTree.Undo());
}

TPageReply TPageSession::Redo() {
  return Shown(FTree.Redo());
}

bool TPageSession::SetSize(int width, int height) {
  // The width is compared with the view's, not the box's, because Fit may have widened the box.
  // With a view of 360 and a box fitted to 900, a second call with 360 is no change. Fit leaves
  // the height alone, so the box's own serves.
  if (width == FViewWidth && height == FBox.Height()) return false;
  FViewWidth = width;
  FBox.SetSize(width, height);
  FPicture.Resized();
  return true;
}

// Chooses the picture's width for the drawing to come: what the keys need, more where a finger
// needs it, and never less than the view. The height stays.
void TPageSession::Fit() {
  // Neighbours at least this far apart, within four views: that keeps a lesson's tree apart on a
  // phone. A tree that four views would not keep apart (a big tree's deep levels) is drawn in the
  // view, as the desktop draws it, not spread over a picture too wide to find one's way in.
  constexpr std::int32_t kGap = 8;
  constexpr std::int32_t kViews = 4;
  // Only a drawing to come is laid out anew: its tree, zoom, size or free places changed.
  if (FPicture.Generation() == FFittedGeneration) return;
  // A view 400 wide allows a picture up to 1600 wide.
  const int most = kViews * FViewWidth;
  // The scale has to be in force before the keys are measured on the canvas, or their widths would
  // be those of another zoom.
  FBox.SetTextScale(FPicture.Scale());
  const TBinTree* root = FPicture.ShownRoot();
  int width = WidthKeepingKeysApart(root, FBox.Canvas(), kGap, most);
  if (width > most) width = FViewWidth;
  // With the free places shown to a finger, those of the deepest keys stand a finger's width
  // apart: their stubs lean fully aside where the spread below a key is this wide. A mouse or the
  // keyboard finds them in the view as drawn.
  constexpr double kPlaceSpread = 20;
  if (FTapping && FPicture.FreePlacesShown() && root) {
    const std::int32_t deepest = TreeHeight(root) - 1;
    // The spread doubles with each level. At scale 1, three levels give deepest = 2 and 20 * 2^4 =
    // 320; six levels give 20 * 2^7 = 2560, too much for a view of 400, so the width stays as it
    // was. The comparison is made in double, before the cast, so a very deep tree cannot overflow
    // the int. An empty tree has no deepest level and is left out above.
    const double spread = std::ldexp(kPlaceSpread * FPicture.Scale(), std::min(deepest, 28) + 2);
    if (spread <= most) width = std::max(width, static_cast<int>(spread));
  }
  width = std::max(FViewWidth, width);
  if (width != FBox.Width()) {
    FBox.SetSize(width, FBox.Height());
    FPicture.Resized();
  }
  // Read after Resized, so that a generation advanced by this very fit does not make the next call
  // lay out the same drawing again.
  FFittedGeneration = FPicture.Generation();
}

TPageReply TPageSession::SetZoom(int percent) {
  TPageReply reply;
  reply.said = FPicture.SetZoom(percent);
  return reply;
}

void TPageSession::Show(const TCourse* course, const std::optional<TCourseKey>& focus) {
  // No value means nothing is drawn; a null root inside the optional means an empty tree is drawn.
  // The two must stay distinct.
  FPicture.Show(FShown ? std::optional(FTree.Tree().GetRoot()) : std::nullopt, course, focus);
}

// Copies the options, changes one and sets them all, so the zoom and the stepwise setting survive.
void TPageSession::SetPathShown(bool shown) {
  TPictureOptions options = FPicture.Options();
  options.pathShown = shown;
  FPicture.SetOptions(options);
}

void TPageSession::SetStepwise(bool stepwise) {
  TPictureOptions options = FPicture.Options();
  options.stepwise = stepwise;
  FPicture.SetOptions(options);
}

std::string TPageSession::Svg() {
  // Has to come before the drawn tree is fetched, since it may resize the box that tree is laid
  // out in.
  Fit();
  const TDrawnTree& drawn = FPicture.Drawn();
  return PictureSvg(FBox, drawn, FPicture.Marks(), &FPicture.Walk());
}

// Marks or shown free places keep even a big tree an SVG. Otherwise 499 keys give an SVG and 500 a
// canvas.
bool TPageSession::OnCanvas() {
  Fit();
  return !FPicture.HasMarks() && !FPicture.FreePlacesShown() &&
         FPicture.Drawn().Count() >= kCanvasKeys;
}

// The change is worked out against the drawing given last time, so each result has to reach the
// page, or the next one starts from a state the page does not have. The returned reference is to a
// member that the next call overwrites.
const TCanvasChange& TPageSession::CanvasUpdate(TCanvasHeld held) {
  const TDrawnTree& drawn = FPicture.Drawn();
  const TFocusWalk& walk = FPicture.Walk();
  TCanvasDrawing drawing = CanvasDrawing(FBox, drawn);
  FCanvasChange = CanvasChange(
      FCanvasShown, drawing,
      [&](int item) { return ItemAttributes(walk, item, drawn.Key(item).level + 1); }, held);
  // Replaced only after the comparison, which still needs the old drawing.
  FCanvasShown = std::move(drawing);
  return FCanvasChange;
}

int TPageSession::FontPixels() const {
  // Rounds to the nearest pixel and never below 1: 13 pixels at scale 1.5 make 19.5, so 20.
  return std::max(1, static_cast<int>(std::lround(FBox.Metrics().pixels * FBox.Scale())));
}

std::vector<int> TPageSession::FocusedBox() {
  const TDrawnTree& drawn = FPicture.Drawn();
  const int item = FPicture.Walk().FocusedItem();
  // The focus may be on no drawn key at all; Key is asked only for an item the drawing contains.
  if (!drawn.Contains(item)) return {};
  const auto& key = drawn.Key(item);
  return {key.x, key.y, key.width, key.height};
}

TPageReply TPageSession::Traversal(TTraversal order) {
  FPicture.ShowTraversal(order);
  TPageReply reply;
  // The listing comes from the drawn tree, not from FTree, so it matches what is on view.
  reply.message = Utf8FromWin1252(FPicture.Drawn().TraversalText(order));
  return reply;
}

TPageReply TPageSession::Generate(int shapeIndex, int count, std::uint32_t number) {
  // An index outside the offered shapes takes the nearest one: -1 gives the first, one too many
  // the last.
  const TTreeShape shape =
      kOfferedShapes[std::clamp(shapeIndex, 0, static_cast<int>(std::size(kOfferedShapes)) - 1)];
  return Shown(FTree.Generate(shape, count, number, FKind));
}

TPageReply TPageSession::Measures() {
  TPageReply reply;
  reply.message = MeasuresText(MeasureTree(FTree.Tree().GetRoot()));
  reply.said = reply.message;
  return reply;
}

std::string TPageSession::FileName(TFile file) const {
  // SetNumber is 0 while no practice is on; only the names for Result and Record use it.
  const std::string set = "aufgabe-" + std::to_string(SetNumber());
  switch (file) {
    case TFile::Tree:
      return "baum.txt";
    case TFile::Svg:
      return "baum.svg";
    case TFile::Png:
      return "baum.png";
    case TFile::Result:
      return set + ".txt";
    case TFile::Record:
      return set + ".tsv";
    case TFile::Tactile:
      return "tastbild.txt";
    case TFile::Evaluation:
      break;
  }
  return "auswertung.txt";
}

TPageReply TPageSession::NewEmptyTree() {
  return Shown(FTree.NewEmptyTree(FKind));
}

// The reply holds either the file's text or a warning, not both.
TPageReply TPageSession::Save() {
  TPageReply reply;
  std::string error;
  if (std::optional<std::string> written = WriteTreeFile(FTree.Tree().GetRoot(), &error)) {
    reply.file = std::move(*written);
  } else {
    reply.warning = Fill(words::kTreeNotSaved, {error});
  }
  return reply;
}

// Runs the stepwise reading to its end in one go, so both ways of opening a file share the same
// code.
TPageReply TPageSession::Open(const std::string& fileName, std::string text) {
  BeginOpen(fileName, std::move(text));
  while (ContinueOpen()) {
  }
  return EndOpen();
}

// Replaces a reading still under way. The opening lives on the heap, so its text keeps its address
// while the reading works on it, even when EndOpen takes the pointer over.
void TPageSession::BeginOpen(const std::string& fileName, std::string text) {
  FOpening = std::make_unique<TOpening>(fileName, std::move(text));
}

bool TPageSession::ContinueOpen() {
  // False both when the reading is finished and when none was begun, so a loop on it ends either
  // way.
  return FOpening && FOpening->reading.Continue();
}

double TPageSession::OpenProgress() const {
  if (!FOpening) return 0;
  const std::size_t total = FOpening->reading.Total();
  // An empty file counts as fully read, which also avoids dividing by zero; 500 of 2000 gives
  // 0.25.
  return total == 0 ? 1
                    : static_cast<double>(FOpening->reading.Done()) / static_cast<double>(total);
}

std::string TPageSession::OpenProgressText() const {
  return FOpening ? Fill(words::kBuildingTree, {Quoted(FOpening->fileName)}) : std::string();
}

TPageReply TPageSession::EndOpen() {
  if (!FOpening) return {};
  // Taken out of the member first, so no reading is left open whatever follows, while the name and
  // text last until the tree has been replaced. A second call finds nothing and returns an empty
  // reply.
  const std::unique_ptr<TOpening> opening = std::move(FOpening);
  return Shown(FTree.Opened(opening->reading.Result(), opening->fileName, FKind));
}

std::string TPageSession::Outline() {
  return FPicture.Drawn().Outline();
}

TPageReply TPageSession::TactilePrint(bool largePaper) {
  TPageReply reply;
  // Pages of an earlier print go first, and a failure midway clears those already made: the list
  // holds a whole print or nothing.
  FTactilePages.clear();
  const TDrawnTree& drawn = FPicture.Drawn();
  const TPaperSize paper = largePaper ? kPaperA3 : kPaperA4;
  try {
    // Key 0 supplies the node the layout starts from; it exists only where something is drawn,
    // otherwise the layout gets null.
    for (const TTactilePage& page :
         LayoutTactile(drawn.Count() > 0 ? drawn.Key(0).node : nullptr, paper, FBraille))
      FTactilePages.push_back(TactilePageSvg(page, paper));
  } catch (const std::exception& failure) {
    FTactilePages.clear();
    reply.warning = Fill(words::kTactileNotSaved, {failure.what()});
  }
  return reply;
}

TPageReply TPageSession::TactileOutline() {
  TPageReply reply;
  try {
    reply.file =
        BrailleOutline(FPicture.Drawn().Outline(braille_outline::kIndentedLevels), FBraille);
    reply.said = Fill(words::kTactileSaved, {Quoted(FileName(TFile::Tactile))});
  } catch (const std::exception& failure) {
    // A failure after the file was filled must not leave it beside the warning.
    reply.file.clear();
    reply.warning = Fill(words::kTactileNotSaved, {failure.what()});
  }
  return reply;
}

// Copies nothing itself; it only picks the sentence for what the page reports as copied.
TPageReply TPageSession::Copied(bool picture, bool text) {
  TPageReply reply;
  if (FPicture.Drawn().Count() == 0) {
    reply.said = Say(words::kNothingCopied);
    return reply;
  }
  reply.said = picture && text ? Say(words::kCopiedBoth)
               : picture       ? Say(words::kCopiedPicture)
                               : Say(words::kCopiedText);
  return reply;
}

TPageReply TPageSession::StartPractice(std::uint32_t number, int kinds, bool texts,
                                       bool successor) {
  number = SetNumberOrNew(number);
  TPracticeChoice choice = ChoiceOf(kinds, texts, successor);
  // A set of the student's own in a package's page is not the package's: the platform keeps
  // where the package's set stood.
  FPackageOn = false;
  return Said(FPicture.StartPractice(number, std::move(choice)));
}

TPracticeChoice TPageSession::ChoiceOf(int kinds, bool texts, bool successor) {
  TPracticeChoice choice;
  for (std::size_t i = 0; i < std::size(kQuestionKinds); ++i) {
    // Bit i stands for entry i of the table: kinds = 5 (binary 101) chooses entries 0 and 2. With
    // 0 the list stays empty, which stands for all kinds.
    if (kinds & (1 << i)) choice.kinds.push_back(kQuestionKinds[i]);
  }
  choice.keys = texts ? TKeyKind::String : TKeyKind::Integer;
  // The set's own rule, whatever the demonstration deletes with: the number means one rule.
  choice.rule = successor ? TDeleteRule::Successor : TDeleteRule::Predecessor;
  return choice;
}

std::vector<std::string> TPageSession::PackageFiles(const std::string& page, std::uint32_t number,
                                                    int kinds, bool texts, bool successor,
                                                    int mastery) const {
  // Settled once at the start, so the package and the zip's name carry the same number even when a
  // new one is made.
  number = SetNumberOrNew(number);
  const TLearningPackage package{number, ChoiceOf(kinds, texts, successor),
                                 std::clamp(mastery, 0, kQuestionsPerSet)};
  std::optional<std::string> filled = PageOfPackage(page, package);
  if (!filled) return {};
  const std::string zip = "aufgabe-" + std::to_string(number) + ".zip";
  return {zip,
          Fill(words::kPackageSaved, {Quoted(zip)}),
          std::string(kPackageManifest),
          PackageManifest(package),
          std::string(kPackagePage),
          std::move(*filled)};
}

// Builds its own set and a new box for each question, so a running practice and the picture are
// untouched. Three headings come first, then three strings a question: the third question's text,
// drawing and answer are at indexes 9, 10 and 11.
std::vector<std::string> TPageSession::Worksheet(std::uint32_t number, int kinds, bool texts,
                                                 bool successor) const {
  number = SetNumberOrNew(number);
  const TPracticeSet set(number, ChoiceOf(kinds, texts, successor));
  std::vector<std::string> lines = {Fill(words::kWorksheetTitle, {set.Label()}),
                                    Fill(words::kSolutionTitle, {set.Label()}),
                                    std::string(Say(words::kWorksheetAnswer))};
  for (int i = 0; i < set.Count(); ++i) {
    const TQuestion& question = set.Question(i);
    lines.push_back(std::to_string(i + 1) + ". " + question.Text());
    // Drawn as the desktop's worksheet draws it, in the page's font.
    TRecordingPaintBox box(FBox.Metrics());
    box.SetSize(kWorksheetTreeWidth, kWorksheetTreeHeight);
    DrawTree(question.Shown(), box);
    lines.push_back(PictureSvg(box, TDrawnTree(question.Shown(), box), {}, nullptr));
    lines.push_back(question.ModelAnswer());
  }
  return lines;
}

TPageReply TPageSession::StartPracticeNamed(const std::string& number) {
  if (const std::optional<TSetName> set = SetNameOf(number))
    return StartPractice(set->number, 0, false, set->rule == TDeleteRule::Successor);
  TPageReply reply;
  reply.error = Say(words::kBadSetNumber);
  return reply;
}

bool TPageSession::TouchShown(TCommandId id) const {
  const TCommandRow& row = CommandRow(id);
  const bool asking = Practising() && !ShowingResult();
  switch (row.touch) {
    case TTouch::None:
      return false;
    case TTouch::Picture:
      return true;
    case TTouch::Steps:
      return !Practising() && Stepwise();
    case TTouch::Practice:
      break;
  }
  // `asking` is tested first, so the current question is looked at only while one is being asked.
  return asking && (id != TCommandId::AnswerNone || Practice()->Current().TakesNone());
}

std::string TPageSession::TouchCaption(TCommandId id) const {
  if (id == TCommandId::AnswerNone && Practising() && !ShowingResult()) {
    if (const std::optional<std::string> none = Practice()->Current().NoneWords())
      return Fill(words::kNoneAnswerItem, {*none});
  }
  return RowWords(CommandRow(id));
}

bool TPageSession::TakesNumber() const {
  return Practising() && !ShowingResult() && Practice()->Current().TakesNumber();
}

std::string TPageSession::AddResult(const std::string& fileName, const std::string& bytes) {
  // The file is added to a copy, so one refused partway through leaves the results counted so far
  // unchanged.
  TEvaluation one = FEvaluation;
  if (const std::optional<int> line = one.Add(bytes))
    return Fill(words::kNotAResult, {Quoted(fileName), std::to_string(*line)});
  FEvaluation = std::move(one);
  return {};
}

std::string TPageSession::EvaluationFile() const {
  std::string text;
  for (const std::string& line : FEvaluation.TableLines())
    text += line + '\n';
  return text;
}

std::vector<std::string> TPageSession::RecordLines() const {
  // The leading :: is needed: without it the name would find this method, not the free function.
  return Practice() ? ::RecordLines(Practice()->Set()) : std::vector<std::string>();
}

std::vector<std::string> TPageSession::ResultLines(const std::string& date) const {
  if (!Practice()) return {};
  std::vector<std::string> lines = Practice()->ResultLines(date);
  if (!FPlatform) return lines;
  // The student as the platform names them, under the heading; and where the score went.
  if (!FPlatform->Student().empty() && !lines.empty())
    lines.insert(lines.begin() + 1, Fill(words::kResultStudent, {FPlatform->Student()}));
  if (FPackageOn && FPlatform->Scored() && Practice()->Set().Round() == 0)
    lines.emplace_back(Say(words::kResultInPlatform));
  // By now the student's line stands second, under the heading; an empty result gets none, as
  // there is no place after its first line. The closing line about the platform appears only for
  // the package's own set in round 0.
  return lines;
}

TPageReply TPageSession::StartPackage(const std::string& line,
                                      const std::vector<std::string>& read) {
  // Read before anything changes, so a bad line leaves the running set and the platform record as
  // they were.
  const std::optional<TLearningPackage> package = PackageOfLine(line);
  if (!package) {
    TPageReply reply;
    reply.error = Fill(words::kNotAPackage, {line});
    return reply;
  }
  // The order counts: the record must exist to supply the log the set resumes from, and the set
  // must be running before the record can begin on it.
  FPlatform.emplace(read, package->mastery);
  const TPageReply reply =
      Said(FPicture.StartPractice(package->number, package->choice, FPlatform->ResumeLog()));
  FPlatform->Begin(*Practice());
  FPackageOn = true;
  return reply;
}

namespace {

// Flattens the pairs in their order: pair i has its name at 2i and its value at 2i + 1, so three
// pairs make six strings.
std::vector<std::string> InTurns(const TPlatformValues& values) {
  std::vector<std::string> turns;
  for (const auto& [element, value] : values) {
    turns.push_back(element);
    turns.push_back(value);
  }
  return turns;
}

}  // namespace

std::vector<std::string> TPageSession::PlatformDue() {
  if (!FPlatform || !FPackageOn) return {};
  // Practice() can be dereferenced because FPackageOn is set only once the package's set is
  // running and cleared when practice ends.
  return InTurns(FPlatform->Due(*Practice()));
}

std::vector<std::string> TPageSession::PlatformLeaving(double seconds) const {
  if (!FPlatform) return {};
  // A set of the student's own, or none: where the package's set stood is the platform's already.
  return InTurns(FPlatform->Leaving(FPackageOn ? Practice() : nullptr, seconds));
}

TPageReply TPageSession::EndPractice() {
  TPageReply reply;
  if (!Practising()) return reply;
  // The platform record itself stays, so PlatformLeaving still answers after practice has ended.
  FPackageOn = false;
  FPicture.EndPractice();
  // Brings the demonstration's tree back in place of the questions, or a blank picture if it was
  // blank before.
  Show();
  reply.said = Say(words::kPracticeEnded);
  return reply;
}
