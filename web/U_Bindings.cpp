// The page's script sees the program through these names: the session with its commands, the
// catalog's phrases and the language, and practice. Every text crosses as UTF-8.

#include <algorithm>
#include <string>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "U_CommandTable.h"
#include "U_Language.h"
#include "U_PageSession.h"
#include "U_PracticeSet.h"
#include "U_SysUtils.h"
#include "U_TreeFile.h"
#include "U_TreeGenerator.h"
#include "U_Words.h"

using emscripten::allow_raw_pointers;
using emscripten::val;

namespace {

// The page measures texts in its own font; the width of a text is asked once per text and zoom.
TPageSession* MakeSession(val measure, int pixels, int height, int ascent) {
  // The lambda holds its own copy of the script's function, so the function stays reachable as
  // long as the metrics do. The text is copied into a std::string because embind hands that type
  // to the script as a JavaScript string, which it does not do for a string_view.
  TTextMetrics metrics{
      [measure](std::string_view text) { return measure(std::string(text)).as<int>(); }, pixels,
      height, ascent};
  // Ownership passes to the script: the session lives until the page calls delete() on its handle.
  return new TPageSession(std::move(metrics));
}

// A phrase of the catalog by its name ("kMenuFile"), in the language chosen; empty for none.
std::string Phrase(const std::string& name) {
  // A plain walk through the catalog, where the first entry of that name wins. The result is a
  // copy in the language of the moment, so texts already fetched do not follow a later change of
  // language.
  for (const TPhrase* phrase : Catalog()) {
    if (name == phrase->name) return std::string(Say(*phrase));
  }
  return {};
}

// "de" or "en" (or a browser's "de-AT", "en-GB"); false, with German kept, for any other.
bool ChooseLanguage(const std::string& tag) {
  // Without a hyphen, find gives npos and substr keeps the whole tag, so "de" passes unchanged and
  // "de-AT" is cut to "de".
  const std::optional<TLanguage> language = LanguageNamed(tag.substr(0, tag.find('-')));
  // An unknown tag sets German even where English was chosen before: "fr" after "en" returns false
  // and leaves German in force.
  SetLanguage(language.value_or(TLanguage::German));
  return language.has_value();
}

// The shapes of a made tree, as its dialog offers them.
std::vector<std::string> OfferedShapes() {
  std::vector<std::string> names;
  // The order is that of kOfferedShapes, and the position in this list is the shapeIndex that
  // TPageSession::Generate uses to index the same array. A list sorted or filtered here would make
  // the page generate another shape than the one picked.
  for (const TTreeShape shape : kOfferedShapes)
    names.push_back(OfferedShapeName(shape));
  return names;
}

// A file the browser could not read: "Die Datei „baum.txt“ lässt sich nicht lesen: …."
std::string CannotRead(const std::string& fileName, const std::string& why) {
  return Fill(words::kCannotRead, {Quoted(fileName), why});
}

// A row of the command table as the page makes its menus and keys from it: its id, its kind (0
// command, 1 option, 2 submenu, 3 line, 4 keys of the picture), the menu it stands in (by its
// name), its own name as a menu, its words and its keys, portable and in words.
struct TPageCommand {
  TCommandId id = TCommandId::File;
  int kind = 0;
  std::string in;
  std::string name;
  std::string caption;
  std::string keys;
  std::string otherKeys;
  std::string keysSaid;
  bool keysTaken = true;  // the page runs it by its keys
  bool move = false;      // a key of the picture's walk
  int touch = 0;          // where the page shows it as a control of its own (TTouch)
};

// Whether the page takes a row's keys: the picture's zoom keys are the browser's own zoom here,
// and its menu alone runs them.
bool PageTakesKeys(const TCommandRow& row) {
  return !StandsIn(row, CommandRow(TCommandId::SizeMenu).name);
}

// The F1 overview of the commands and keys the page offers.
std::string PageHelp(const std::vector<TCommandId>& offered) {
  const auto has = [&offered](const TCommandRow& row) {
    return std::find(offered.begin(), offered.end(), row.id) != offered.end();
  };
  return HelpText({has, PageTakesKeys, &words::kHelpFootPage});
}

// What a practice key's row of the table answers.
TPracticeRun::TKey AnswerFor(TCommandId id) {
  return AnswerOf(id).value_or(TPracticeRun::TKey::SayAgain);
}

// A canvas's numbers as one typed array (a copy), not a vector read number by number: a big
// tree's picture has tens of thousands.
emscripten::val Int32ArrayOf(const std::vector<int>& numbers) {
  return emscripten::val(emscripten::typed_memory_view(numbers.size(), numbers.data()))
      .call<emscripten::val>("slice");
}

// The keys' texts in one string, a line each (no key holds a line break).
std::string JoinedLines(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts)
    joined += text + '\n';
  if (!joined.empty()) joined.pop_back();
  return joined;
}

emscripten::val CanvasUpdateOf(TPageSession& session, bool itemsHeld, bool drawingHeld) {
  const TCanvasChange& change = session.CanvasUpdate({itemsHeld, drawingHeld});
  emscripten::val update = emscripten::val::object();
  update.set("whole", change.whole);
  update.set("clips", Int32ArrayOf(change.clips));
  update.set("lines", Int32ArrayOf(change.lines));
  update.set("boxes", Int32ArrayOf(change.boxes));
  update.set("texts", JoinedLines(change.texts));
  update.set("itemsFrom", change.itemsFrom);
  update.set("itemsRemoved", change.itemsRemoved);
  update.set("items", change.items);
  return update;
}

std::vector<TPageCommand> Commands() {
  std::vector<TPageCommand> commands;
  for (const TCommandRow& row : CommandTable()) {
    commands.push_back({row.id, static_cast<int>(row.kind), row.in, row.name, RowWords(row),
                        std::string(row.keys), std::string(row.otherKeys), KeysInWords(row.keys),
                        PageTakesKeys(row), MoveOf(row.id).has_value(),
                        static_cast<int>(row.touch)});
  }
  return commands;
}

// The kinds of question, as the practice dialog offers them: "Einfügen", "Suchen", …
std::vector<std::string> QuestionKinds() {
  std::vector<std::string> names;
  // The position in this list is the bit that StartPractice tests in its `kinds`: picking the
  // entries at 0 and 2 means passing 1 + 4 = 5.
  for (const TQuestionKind kind : kQuestionKinds)
    names.emplace_back(QuestionKindName(kind));
  return names;
}

}  // namespace

EMSCRIPTEN_BINDINGS(baumdemo) {
  using namespace emscripten;

  enum_<TKeyKind>("KeyKind").value("Integer", TKeyKind::Integer).value("String", TKeyKind::String);
  enum_<TCommand>("Command")
      .value("Insert", TCommand::Insert)
      .value("Delete", TCommand::Delete)
      .value("Search", TCommand::Search);
  enum_<TTraversal>("Traversal")
      .value("Preorder", TTraversal::Preorder)
      .value("Inorder", TTraversal::Inorder)
      .value("Postorder", TTraversal::Postorder)
      .value("Levelorder", TTraversal::Levelorder);

  enum_<TPageSession::TFile>("File")
      .value("Tree", TPageSession::TFile::Tree)
      .value("Svg", TPageSession::TFile::Svg)
      .value("Png", TPageSession::TFile::Png)
      .value("Result", TPageSession::TFile::Result)
      .value("Record", TPageSession::TFile::Record)
      .value("Evaluation", TPageSession::TFile::Evaluation)
      .value("Tactile", TPageSession::TFile::Tactile);
  enum_<TPracticeRun::TKey>("PracticeKey")
      .value("Enter", TPracticeRun::TKey::Enter)
      .value("Left", TPracticeRun::TKey::Left)
      .value("Right", TPracticeRun::TKey::Right)
      .value("Up", TPracticeRun::TKey::Up)
      .value("Home", TPracticeRun::TKey::Home)
      .value("Delete", TPracticeRun::TKey::Delete)
      .value("SayAgain", TPracticeRun::TKey::SayAgain);

  value_object<TPageReply>("Reply")
      .field("error", &TPageReply::error)
      .field("warning", &TPageReply::warning)
      .field("message", &TPageReply::message)
      .field("said", &TPageReply::said)
      .field("file", &TPageReply::file)
      .field("found", &TPageReply::found)
      .field("beep", &TPageReply::beep)
      .field("ignored", &TPageReply::ignored)
      .field("focusMoved", &TPageReply::focusMoved)
      .field("repaint", &TPageReply::repaint);
  value_object<TElementDialog>("Dialog")
      .field("caption", &TElementDialog::caption)
      .field("prompt", &TElementDialog::prompt);
  register_vector<std::string>("Lines");
  register_vector<int>("Numbers");
  // The commands' ids, by the names the table gives them in C++.
  enum_<TCommandId> ids("CommandId");
  for (const TCommandRow& row : CommandTable())
    ids.value(IdName(row.id), row.id);
  value_object<TPageCommand>("Command")
      .field("id", &TPageCommand::id)
      .field("kind", &TPageCommand::kind)
      .field("in", &TPageCommand::in)
      .field("name", &TPageCommand::name)
      .field("caption", &TPageCommand::caption)
      .field("keys", &TPageCommand::keys)
      .field("otherKeys", &TPageCommand::otherKeys)
      .field("keysSaid", &TPageCommand::keysSaid)
      .field("keysTaken", &TPageCommand::keysTaken)
      .field("move", &TPageCommand::move)
      .field("touch", &TPageCommand::touch);
  register_vector<TPageCommand>("Commands");
  register_vector<TCommandId>("CommandIds");

  class_<TPageSession>("Session")
      .constructor(&MakeSession, allow_raw_pointers())
      .function("newTree", &TPageSession::NewTree)
      .function("kind", &TPageSession::Kind)
      .function("dialog", &TPageSession::Dialog)
      .function("suggestion", &TPageSession::Suggestion)
      .class_function("refusal", &TPageSession::Refusal)
      .function("run", &TPageSession::Run)
      .function("cancelled", &TPageSession::Cancelled)
      .function("sorted", &TPageSession::Sorted)
      .function("insertMany", &TPageSession::InsertMany)
      .function("undo", &TPageSession::Undo)
      .function("redo", &TPageSession::Redo)
      .function("enabled", &TPageSession::Enabled)
      .function("canUndo", &TPageSession::CanUndo)
      .function("canRedo", &TPageSession::CanRedo)
      .function("undoText", &TPageSession::UndoText)
      .function("redoText", &TPageSession::RedoText)
      .function("setSize", &TPageSession::SetSize)
      .function("setZoom", &TPageSession::SetZoom)
      .function("zoom", &TPageSession::Zoom)
      .function("zoomPercent", &TPageSession::ZoomPercent)
      .function("svg", &TPageSession::Svg)
      .function("description", &TPageSession::Description)
      .function("onCanvas", &TPageSession::OnCanvas)
      .function("canvasUpdate", &CanvasUpdateOf)
      .function("tactilePrint", &TPageSession::TactilePrint)
      .function("tactilePages", &TPageSession::TactilePages)
      .function("tactileOutline", &TPageSession::TactileOutline)
      .function("pictureWidth", &TPageSession::PictureWidth)
      .function("pictureHeight", &TPageSession::PictureHeight)
      .function("fontPixels", &TPageSession::FontPixels)
      .function("focusedBox", &TPageSession::FocusedBox)
      .function("keys", &TPageSession::Keys)
      .function("focusedItem", &TPageSession::FocusedItem)
      .function("focus", &TPageSession::Focus)
      .function("itemAt", &TPageSession::ItemAt)
      .function("pictureKey", &TPageSession::PictureKey)
      .function("touchShown", &TPageSession::TouchShown)
      .function("touchCaption", &TPageSession::TouchCaption)
      .function("setTapping", &TPageSession::SetTapping)
      .function("takesNumber", &TPageSession::TakesNumber)
      .function("traversal", &TPageSession::Traversal)
      .function("algorithmLines", &TPageSession::AlgorithmLines)
      .function("algorithmLine", &TPageSession::AlgorithmLine)
      .function("setPathShown", &TPageSession::SetPathShown)
      .function("setStepwise", &TPageSession::SetStepwise)
      .function("setSuccessorDelete", &TPageSession::SetSuccessorDelete)
      .function("setFreePlacesShown", &TPageSession::SetFreePlacesShown)
      .function("generate", &TPageSession::Generate)
      .function("measures", &TPageSession::Measures)
      .function("newEmptyTree", &TPageSession::NewEmptyTree)
      .function("save", &TPageSession::Save)
      .function("fileName", &TPageSession::FileName)
      .function("open", &TPageSession::Open)
      .function("beginOpen", &TPageSession::BeginOpen)
      .function("continueOpen", &TPageSession::ContinueOpen)
      .function("openProgress", &TPageSession::OpenProgress)
      .function("openProgressText", &TPageSession::OpenProgressText)
      .function("endOpen", &TPageSession::EndOpen)
      .function("cancelOpen", &TPageSession::CancelOpen)
      .function("outline", &TPageSession::Outline)
      .function("copied", &TPageSession::Copied)
      .function("startPractice", &TPageSession::StartPractice)
      .function("startPracticeNamed", &TPageSession::StartPracticeNamed)
      .function("practising", &TPageSession::Practising)
      .function("showingResult", &TPageSession::ShowingResult)
      .function("questionTitle", &TPageSession::QuestionTitle)
      .function("questionHint", &TPageSession::QuestionHint)
      .function("feedback", &TPageSession::Feedback)
      .function("setNumber", &TPageSession::SetNumber)
      .function("practiceKey", &TPageSession::PracticeKey)
      .function("practiceClick", &TPageSession::PracticeClick)
      .function("practiceDigit", &TPageSession::PracticeDigit)
      .function("followUp", &TPageSession::FollowUp)
      .function("beginEvaluation", &TPageSession::BeginEvaluation)
      .function("addResult", &TPageSession::AddResult)
      .function("evaluationLines", &TPageSession::EvaluationLines)
      .function("evaluationFile", &TPageSession::EvaluationFile)
      .function("evaluationSaved", &TPageSession::EvaluationSaved)
      .function("recordLines", &TPageSession::RecordLines)
      .function("resultLines", &TPageSession::ResultLines)
      .function("endPractice", &TPageSession::EndPractice)
      .class_function("platformReads", &TPageSession::PlatformReads)
      .function("startPackage", &TPageSession::StartPackage)
      .function("inPlatform", &TPageSession::InPlatform)
      .function("packageFiles", &TPageSession::PackageFiles)
      .function("worksheet", &TPageSession::Worksheet)
      .function("platformDue", &TPageSession::PlatformDue)
      .function("platformLeaving", &TPageSession::PlatformLeaving);

  function("phrase", &Phrase);
  function("offeredShapes", &OfferedShapes);
  function("cannotRead", &CannotRead);
  function("today", &TodayText);
  // The limits the page's fields keep to, as the desktop's dialogs do.
  constant("maxInputLength", kMaxInputLength);
  constant("maxGenerated", kMaxGenerated);
  constant("maxTreeNumber", kMaxTreeNumber);
  constant("maxSetNumber", kMaxSetNumber);
  constant("progressDelayMs", kProgressDelayMs);
  function("questionKinds", &QuestionKinds);
  function("commands", &Commands);
  function("helpText", &PageHelp);
  function("answerOf", &AnswerFor);
  constant("mainMenuName", std::string(kMainMenuName));
  constant("pictureMenuName", std::string(kPictureMenuName));
  function("chooseLanguage", &ChooseLanguage);
}
