#include "U_PageSession.h"

#include <algorithm>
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
#include "U_TreeFile.h"
#include "U_TreeGenerator.h"
#include "U_TreeMeasures.h"
#include "U_Words.h"

TPageSession::TPageSession(TTextMetrics metrics) : FBox(std::move(metrics)) {
  Randomize();
}

void TPageSession::NewTree(TKeyKind kind) {
  FKind = kind;
  FShown = false;
  FPath.Clear();
  Show();
}

std::string TPageSession::Suggestion() const {
  return Utf8FromWin1252(InsertSuggestion(FKind));
}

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

TPageReply TPageSession::Shown(const TTreeReply& tree) {
  TPageReply reply;
  reply.warning = tree.warning;
  if (tree.found) {
    reply.found = true;
    reply.message = Utf8FromWin1252(*tree.found);
  }
  reply.said = tree.said;
  reply.beep = tree.beep;
  if (tree.kind) FKind = *tree.kind;
  if (tree.redraw) {
    FShown = true;
    Show(tree.course ? &*tree.course : nullptr, tree.focus);
  }
  return reply;
}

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
  if (width == FBox.Width() && height == FBox.Height()) return false;
  FBox.SetSize(width, height);
  Redraw();
  return true;
}

void TPageSession::Redraw() {
  FDrawn.reset();
  FWalk.SetDrawn(nullptr);  // told the new drawing when next asked
}

TPageReply TPageSession::SetZoom(int percent) {
  FZoom = zoom::Clamped(percent);
  FBox.SetScale(FZoom);
  Redraw();
  TPageReply reply;
  reply.said = Fill(words::kZoomPercent, {std::to_string(FZoom)});
  return reply;
}

void TPageSession::Show(const TCourse* course, const std::optional<TCourseKey>& focus) {
  FPath.Clear();
  Redraw();
  if (focus) FWalk.Keep(TKeyIdentity{focus->Text(), focus->kind});
  if (course) {
    FPath.ShowCourse(*course, FStepwise);
    // The focus goes where the command ends: the key inserted, present or found, or the one
    // that took a deleted key's place, else its parent.
    if (const std::optional<TCourseKey> key = KeyAfter(*course))
      FWalk.Keep(TKeyIdentity{key->Text(), key->kind});
  }
}

const TDrawnTree& TPageSession::Drawn() {
  if (!FDrawn) {
    const TBinTree* root = FRun     ? (FRun->IsShowingResult() ? nullptr : FRun->Root())
                           : FShown ? FTree.Tree().GetRoot()
                                    : nullptr;
    DrawTree(root, FBox);
    FDrawn.emplace(root, FBox);
  }
  return *FDrawn;
}

TFocusWalk& TPageSession::Walk() {
  if (!FWalk.Drawn()) FWalk.SetDrawn(&Drawn());
  return FWalk;
}

std::string TPageSession::Svg() {
  const TDrawnTree& drawn = Drawn();
  TPathMarks marks;
  if (FRun) {
    marks = FRun->Marks(drawn);
  } else if (FPathShown && !FPath.IsEmpty()) {
    marks = FPath.Marks(drawn);
  }
  return PictureSvg(FBox, drawn, marks, &Walk());
}

std::string TPageSession::Description() {
  return FShown || FRun ? Drawn().Summary() : std::string(Say(words::kNotDrawn));
}

int TPageSession::ItemAt(int x, int y) {
  return ::ItemAt(Walk(), Drawn(), x, y, FBox.Scale(), FBox.Width());
}

TPageReply TPageSession::Move(TFocusWalk::TMove move) {
  TPageReply reply;
  const TFocusWalk::TRefusal refusal = Walk().Move(move);
  if (refusal != TFocusWalk::TRefusal::None) {
    reply.beep = true;
    reply.said = RefusalText(refusal);
  }
  return reply;
}

TPageReply TPageSession::Path() {
  TPageReply reply;
  const std::optional<std::string> path = Walk().PathText();
  reply.beep = !path;
  reply.said = path.value_or(RefusalText(TFocusWalk::TRefusal::NoTree));
  return reply;
}

TPageReply TPageSession::Stepped(const std::optional<std::string>& step, bool beepWithout) {
  TPageReply reply;
  reply.said = step.value_or(std::string());
  // Going back past the first step is a mistake; going on past the last is not.
  reply.beep = !step && beepWithout;
  return reply;
}

TPageReply TPageSession::NextStep() {
  return Stepped(FPath.Next(), false);
}

TPageReply TPageSession::PreviousStep() {
  return Stepped(FPath.Previous(), true);
}

TPageReply TPageSession::Traversal(TTraversal order) {
  FPath.ShowTraversal(Drawn(), order, FStepwise);
  TPageReply reply;
  reply.message = Utf8FromWin1252(Drawn().TraversalText(order));
  return reply;
}

std::vector<std::string> TPageSession::AlgorithmLines() const {
  if (const std::optional<TTraversal> order = FPath.Traversal()) return TraversalLines(*order);
  if (const TCourse* course = FPath.Course())
    return ::AlgorithmLines(course->command, course->rule);
  return {};
}

int TPageSession::AlgorithmLine() const {
  if (const std::optional<TTraversal> order = FPath.Traversal()) return TraversalLine(*order);
  if (const TCourse* course = FPath.Course()) return CourseLine(*course, FPath.StepsShown());
  return -1;
}

TPageReply TPageSession::Generate(int shapeIndex, int count, std::uint32_t number) {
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
      break;
  }
  return set + ".tsv";
}

TPageReply TPageSession::NewEmptyTree() {
  return Shown(FTree.NewEmptyTree(FKind));
}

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

TPageReply TPageSession::Open(const std::string& fileName, std::string text) {
  BeginOpen(fileName, std::move(text));
  while (ContinueOpen()) {
  }
  return EndOpen();
}

void TPageSession::BeginOpen(const std::string& fileName, std::string text) {
  FOpening = std::make_unique<TOpening>(fileName, std::move(text));
}

bool TPageSession::ContinueOpen() {
  return FOpening && FOpening->reading.Continue();
}

double TPageSession::OpenProgress() const {
  if (!FOpening) return 0;
  const std::size_t total = FOpening->reading.Total();
  return total == 0 ? 1
                    : static_cast<double>(FOpening->reading.Done()) / static_cast<double>(total);
}

std::string TPageSession::OpenProgressText() const {
  return FOpening ? Fill(words::kBuildingTree, {Quoted(FOpening->fileName)}) : std::string();
}

TPageReply TPageSession::EndOpen() {
  if (!FOpening) return {};
  const std::unique_ptr<TOpening> opening = std::move(FOpening);
  return Shown(FTree.Opened(opening->reading.Result(), opening->fileName, FKind));
}

std::string TPageSession::Outline() {
  return Drawn().Outline();
}

TPageReply TPageSession::Copied(bool picture, bool text) {
  TPageReply reply;
  if (Drawn().Count() == 0) {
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
  if (number == 0 || number > kMaxSetNumber)
    number = static_cast<std::uint32_t>(Random(kMaxSetNumber)) + 1;
  TPracticeChoice choice;
  for (std::size_t i = 0; i < std::size(kQuestionKinds); ++i) {
    if (kinds & (1 << i)) choice.kinds.push_back(kQuestionKinds[i]);
  }
  choice.keys = texts ? TKeyKind::String : TKeyKind::Integer;
  // The set's own rule, whatever the demonstration deletes with: the number means one rule.
  choice.rule = successor ? TDeleteRule::Successor : TDeleteRule::Predecessor;
  FRun = std::make_unique<TPracticeRun>(number, std::move(choice));
  ShowQuestion();
  TPageReply reply;
  reply.said = FRun->Spoken();
  return reply;
}

TPageReply TPageSession::StartPracticeNamed(const std::string& number) {
  if (const std::optional<TSetName> set = SetNameOf(number))
    return StartPractice(set->number, 0, false, set->rule == TDeleteRule::Successor);
  TPageReply reply;
  reply.error = Say(words::kBadSetNumber);
  return reply;
}

void TPageSession::ShowQuestion() {
  FPath.Clear();
  Redraw();
  FWalk.Forget();
  FWalk.SetFreePlacesShown(!FRun->IsShowingResult() && FRun->IsWalk());
  if (const int item = FRun->FocusItem(Walk()); item >= 0) Walk().Focus(item);
}

TPageReply TPageSession::Practised(const TPracticeRun::TOutcome& outcome) {
  TPageReply reply;
  reply.ignored = !outcome.taken;
  reply.beep = outcome.beep;
  reply.said = outcome.said;
  if (outcome.moved) {
    ShowQuestion();
    return reply;
  }
  if (outcome.newTree) Redraw();
  if (const int item = FRun->FocusItem(Walk()); item >= 0 && outcome.taken) {
    Walk().Focus(item);
  }
  return reply;
}

TPageReply TPageSession::PracticeKey(TPracticeRun::TKey key) {
  if (!FRun) return {};
  return Practised(FRun->Key(key, Walk()));
}

TPageReply TPageSession::PracticeClick(int item) {
  if (!FRun) return {};
  return Practised(FRun->Click(item, Walk()));
}

TPageReply TPageSession::PracticeDigit(int value) {
  if (!FRun) return {};
  return Practised(FRun->Digit(value));
}

TPageReply TPageSession::FollowUp() {
  if (!FRun) return {};
  return Practised(FRun->FollowUp());
}

std::vector<std::string> TPageSession::RecordLines() const {
  return FRun ? ::RecordLines(FRun->Set()) : std::vector<std::string>();
}

std::vector<std::string> TPageSession::ResultLines(const std::string& date) const {
  return FRun ? FRun->ResultLines(date) : std::vector<std::string>();
}

TPageReply TPageSession::EndPractice() {
  TPageReply reply;
  if (!FRun) return reply;
  FRun.reset();
  FWalk.SetFreePlacesShown(false);
  FWalk.Forget();
  Show();
  reply.said = Say(words::kPracticeEnded);
  return reply;
}
