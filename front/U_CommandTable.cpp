/*
 * Keeps the program's commands in one constant table and answers questions about them by id,
 * object name or key text. Rows point to their menu by its name, so the lookup by name is also how
 * StandsIn and Where climb from an entry through its submenus to a top menu. The F1 text is built
 * by walking the table in order and joining each row's keys, words, place and help line. The
 * functions keep no state: whether a command can run comes in through TCommandState, and what a
 * face offers through THelpFace.
 */
#include "U_CommandTable.h"

#include <algorithm>

#include "U_DrawnTree.h"
#include "U_Words.h"

namespace {

using TKind = TCommandRow::TKind;
using TId = TCommandId;
// No row has either of these two names, so CommandNamed gives null for them, and that ends the
// climbs in StandsIn and Where. A submenu given one of these names, or a chain of `in` names
// leading back to itself, would break that. Since rows name their menu by text, renaming a submenu
// means changing `in` in every row that stands in it.
constexpr const char* kMain = kMainMenuName;
constexpr const char* kPicture = kPictureMenuName;

// The window's order: the main menu, the picture's menu with its submenus, the window's own
// keys, the picture's keys. Each menu lists its entries top to bottom.
constexpr TCommandRow kTable[] = {
    {TId::File, "MI_Datei", TKind::Submenu, kMain, &words::kMenuFile, nullptr, "", "", nullptr},
    {TId::New, "MI_Neu", TKind::Submenu, "MI_Datei", &words::kMenuNew, nullptr, "", "", nullptr},
    {TId::Integer, "Integer1", TKind::Command, "MI_Neu", &words::kMenuInteger, nullptr, "", "",
     nullptr},
    {TId::String, "String1", TKind::Command, "MI_Neu", &words::kMenuString, nullptr, "", "",
     nullptr},
    {TId::FileSeparator, "MI_Trenner_Datei1", TKind::Separator, "MI_Datei", nullptr, nullptr, "",
     "", nullptr},
    {TId::Quit, "MI_Beenden", TKind::Command, "MI_Datei", &words::kMenuQuit, nullptr, "", "",
     nullptr, TEnabled::Always},
    {TId::Element, "MI_Element", TKind::Submenu, kMain, &words::kMenuElement, nullptr, "", "",
     nullptr},
    {TId::Insert, "MI_Einfuegen", TKind::Command, "MI_Element", &words::kMenuInsert,
     &words::kHelpInsert, "F4", "", nullptr},
    {TId::Delete, "MI_Loeschen", TKind::Command, "MI_Element", &words::kMenuDelete,
     &words::kHelpDelete, "F3", "", nullptr},
    {TId::Search, "Suchen1", TKind::Command, "MI_Element", &words::kSearch, &words::kHelpSearch,
     "F5", "", nullptr},
    {TId::Output, "Ausgabe1", TKind::Submenu, kMain, &words::kMenuOutput, nullptr, "", "", nullptr},
    {TId::Sorted, "Sortiert1", TKind::Command, "Ausgabe1", &words::kMenuSorted, nullptr, "", "",
     nullptr},

    {TId::Undo, "Rueckgaengig", TKind::Command, kPicture, &words::kUndo, &words::kHelpUndo,
     "Ctrl+Z", "", nullptr, TEnabled::CanUndo},
    {TId::Redo, "Wiederholen", TKind::Command, kPicture, &words::kRedo, &words::kHelpRedo, "Ctrl+Y",
     "Ctrl+Shift+Z", nullptr, TEnabled::CanRedo},
    {TId::EditSeparator, "TrennerBearbeiten", TKind::Separator, kPicture, nullptr, nullptr, "", "",
     nullptr},
    {TId::InsertMany, "MehrereEinfuegen", TKind::Command, kPicture, &words::kInsertManyItem,
     &words::kHelpInsertMany, "", "", nullptr},
    {TId::Practice, "Ueben", TKind::Command, kPicture, &words::kPracticeItem, &words::kHelpPractice,
     "Ctrl+U", "", nullptr},
    {TId::ShowSeparator, "TrennerZeigen", TKind::Separator, kPicture, nullptr, nullptr, "", "",
     nullptr},
    {TId::ShowPath, "WegZeigen", TKind::Option, kPicture, &words::kShowPath, &words::kHelpShowPath,
     "", "", nullptr},
    {TId::StepByStep, "SchrittFuerSchritt", TKind::Option, kPicture, &words::kStepByStep,
     &words::kHelpStepByStep, "", "", nullptr},
    {TId::Traversal, "Durchlauf", TKind::Submenu, kPicture, &words::kTraversal, nullptr, "", "",
     nullptr},
    {TId::Preorder, "Preorder", TKind::Command, "Durchlauf", nullptr, nullptr, "", "", nullptr},
    {TId::Inorder, "Inorder", TKind::Command, "Durchlauf", nullptr, nullptr, "", "", nullptr},
    {TId::Postorder, "Postorder", TKind::Command, "Durchlauf", nullptr, nullptr, "", "", nullptr},
    {TId::Levelorder, "Levelorder", TKind::Command, "Durchlauf", nullptr, &words::kHelpTraversal,
     "", "", nullptr},
    {TId::TreeMenu, "MenueBaum", TKind::Submenu, kPicture, &words::kMenuTree, nullptr, "", "",
     nullptr},
    {TId::NewEmptyTree, "NeuerLeererBaum", TKind::Command, "MenueBaum", &words::kNewEmptyTree,
     &words::kHelpNewEmptyTree, "", "", nullptr},
    {TId::OpenTree, "BaumOeffnen", TKind::Command, "MenueBaum", &words::kOpenTreeItem,
     &words::kHelpOpenTree, "Ctrl+O", "", nullptr},
    {TId::SaveTree, "BaumSpeichern", TKind::Command, "MenueBaum", &words::kSaveTreeItem,
     &words::kHelpSaveTree, "Ctrl+S", "", nullptr},
    {TId::ToolsSeparator, "TrennerWerkzeuge", TKind::Separator, "MenueBaum", nullptr, nullptr, "",
     "", nullptr},
    {TId::Generate, "BaumErzeugen", TKind::Command, "MenueBaum", &words::kGenerateItem,
     &words::kHelpGenerate, "", "", nullptr},
    {TId::Measures, "Kennzahlen", TKind::Command, "MenueBaum", &words::kMeasuresItem,
     &words::kHelpMeasures, "Ctrl+K", "", nullptr},
    {TId::Evaluate, "Auswerten", TKind::Command, "MenueBaum", &words::kEvaluateItem,
     &words::kHelpEvaluate, "", "", nullptr},
    {TId::RuleSeparator, "TrennerLoeschregel", TKind::Separator, "MenueBaum", nullptr, nullptr, "",
     "", nullptr},
    {TId::SuccessorDelete, "LoeschenMitNachfolger", TKind::Option, "MenueBaum",
     &words::kSuccessorRule, &words::kHelpSuccessorRule, "", "", nullptr},
    {TId::PictureSubmenu, "MenueBild", TKind::Submenu, kPicture, &words::kMenuPicture, nullptr, "",
     "", nullptr},
    {TId::CopyPicture, "BildKopieren", TKind::Command, "MenueBild", &words::kCopyPicture, nullptr,
     "", "", nullptr},
    {TId::CopyAsText, "AlsTextKopieren", TKind::Command, "MenueBild", &words::kCopyAsText,
     &words::kHelpCopyAsText, "", "", nullptr},
    {TId::SavePicture, "BildSpeichern", TKind::Command, "MenueBild", &words::kSavePictureItem,
     &words::kHelpSavePicture, "", "", nullptr},
    {TId::SaveTactile, "TastbildSpeichern", TKind::Command, "MenueBild", &words::kSaveTactileItem,
     &words::kHelpSaveTactile, "", "", nullptr},
    {TId::Print, "Drucken", TKind::Command, "MenueBild", &words::kPrintItem, &words::kHelpPrint,
     "Ctrl+P", "", nullptr},
    {TId::AlgorithmSeparator, "TrennerAlgorithmus", TKind::Separator, "MenueBild", nullptr, nullptr,
     "", "", nullptr},
    {TId::ShowAlgorithm, "AlgorithmusZeigen", TKind::Option, "MenueBild", &words::kShowAlgorithm,
     &words::kHelpShowAlgorithm, "", "", nullptr},
    // The other language, named in its own words, so that whoever cannot read this one finds it.
    {TId::LanguageSeparator, "TrennerSprache", TKind::Separator, "MenueBild", nullptr, nullptr, "",
     "", nullptr},
    {TId::OtherLanguage, "AndereSprache", TKind::Command, "MenueBild", &words::kOtherLanguage,
     &words::kHelpOtherLanguage, "", "", nullptr, TEnabled::Always},
    {TId::SizeMenu, "MenueGroesse", TKind::Submenu, kPicture, &words::kMenuSize, nullptr, "", "",
     nullptr},
    {TId::ZoomIn, "Vergroessern", TKind::Command, "MenueGroesse", &words::kZoomIn,
     &words::kHelpZoomIn, "Ctrl++", "Ctrl+=", nullptr},
    {TId::ZoomOut, "Verkleinern", TKind::Command, "MenueGroesse", &words::kZoomOut,
     &words::kHelpZoomOut, "Ctrl+-", "", nullptr},
    {TId::ZoomNormal, "Originalgroesse", TKind::Command, "MenueGroesse", &words::kZoomNormal,
     &words::kHelpZoomNormal, "Ctrl+0", "", nullptr},

    {TId::Copy, "Kopieren", TKind::Command, "", &words::kCopyBoth, &words::kHelpCopyBoth, "Ctrl+C",
     "", nullptr},
    {TId::OpenPictureMenu, "BildmenueOeffnen", TKind::Command, "", &words::kPictureMenu,
     &words::kHelpPictureMenu, "Shift+F10", "", nullptr, TEnabled::Demonstration, TTouch::Picture},
    {TId::Help, "Hilfe", TKind::Command, "", &words::kHelp, &words::kHelpHelp, "F1", "", nullptr,
     TEnabled::Always},
    {TId::Handbook, "Handbuch", TKind::Command, "", &words::kHandbookItem, &words::kHelpHandbook,
     "Shift+F1", "", nullptr, TEnabled::Always},
    // While undo or redo is greyed out, its keys still say that there is nothing to do.
    {TId::NothingToUndo, "NichtsRueckgaengig", TKind::Command, "", &words::kUndo, nullptr, "Ctrl+Z",
     "", nullptr, TEnabled::NothingToUndo},
    {TId::NothingToRedo, "NichtsWiederholen", TKind::Command, "", &words::kRedo, nullptr, "Ctrl+Y",
     "Ctrl+Shift+Z", nullptr, TEnabled::NothingToRedo},
    // Practice ends by its own Esc and menu item; this row is its control on the page.
    {TId::EndPractice, "UebenBeenden", TKind::Command, "", &words::kEndPracticeItem, nullptr, "",
     "", nullptr, TEnabled::Practising, TTouch::Practice},

    {TId::KeyFocus, "TasteFokus", TKind::Key, "", nullptr, &words::kHelpFocus, "", "",
     &words::kKeysFocus},
    {TId::KeysWalk, "TastenWandern", TKind::Key, "", nullptr, &words::kHelpWalk, "", "",
     &words::kKeysWalk},
    {TId::KeyWay, "TasteWeg", TKind::Key, "", nullptr, &words::kHelpWay, "", "", &words::kKeyWay},
    {TId::KeysSteps, "TastenSchritte", TKind::Key, "", nullptr, &words::kHelpSteps, "", "",
     &words::kKeysSteps},
    {TId::KeysStepBack, "TastenZurueck", TKind::Key, "", nullptr, &words::kHelpStepBack, "", "",
     &words::kKeysStepBack},
    {TId::KeyWheel, "TasteMausrad", TKind::Key, "", nullptr, &words::kHelpWheel, "", "",
     &words::kKeysWheel},
    {TId::PracticeWay, "UebenWeg", TKind::Key, "", nullptr, &words::kHelpPracticeWay, "", "",
     &words::kKeysPracticeWay},
    {TId::PracticeChoose, "UebenAntwort", TKind::Key, "", nullptr, &words::kHelpPracticeChoose, "",
     "", &words::kKeysPracticeChoose},
    {TId::PracticeOther, "UebenTasten", TKind::Key, "", nullptr, &words::kHelpPracticeOther, "", "",
     &words::kKeysPracticeOther},

    // What the picture's keys do, one key a row (F1 names them in the rows above).
    {TId::MoveParent, "ZumElternknoten", TKind::PictureKey, "", nullptr, nullptr, "Up", "",
     nullptr},
    {TId::MoveLeft, "ZumLinkenKind", TKind::PictureKey, "", nullptr, nullptr, "Left", "", nullptr},
    {TId::MoveRight, "ZumRechtenKind", TKind::PictureKey, "", nullptr, nullptr, "Right", "",
     nullptr},
    {TId::MoveRoot, "ZurWurzel", TKind::PictureKey, "", nullptr, nullptr, "Home", "", nullptr},
    {TId::NextStep, "NaechsterSchritt", TKind::PictureKey, "", &words::kStepOnItem, nullptr,
     "Space", "", nullptr, TEnabled::Demonstration, TTouch::Steps},
    {TId::PreviousStep, "VorigerSchritt", TKind::PictureKey, "", &words::kStepBackItem, nullptr,
     "Backspace", "Shift+Space", nullptr, TEnabled::Demonstration, TTouch::Steps},
    {TId::AllSteps, "AlleSchritte", TKind::PictureKey, "", &words::kAllStepsItem, nullptr, "Esc",
     "", nullptr, TEnabled::Demonstration, TTouch::Steps},
    {TId::SayPath, "WegSagen", TKind::PictureKey, "", nullptr, nullptr, "W", "", nullptr},
    // Practice's answers by key; a digit answers how many comparisons.
    {TId::AnswerEnter, "AntwortHier", TKind::PracticeKey, "", nullptr, nullptr, "Return", "Enter",
     nullptr},
    {TId::AnswerLeft, "AntwortLinks", TKind::PracticeKey, "", nullptr, nullptr, "Left", "",
     nullptr},
    {TId::AnswerRight, "AntwortRechts", TKind::PracticeKey, "", nullptr, nullptr, "Right", "",
     nullptr},
    {TId::AnswerUp, "AntwortHoch", TKind::PracticeKey, "", nullptr, nullptr, "Up", "", nullptr},
    {TId::AnswerHome, "AntwortWurzel", TKind::PracticeKey, "", nullptr, nullptr, "Home", "",
     nullptr},
    {TId::AnswerNone, "AntwortKeiner", TKind::PracticeKey, "", nullptr, nullptr, "Del", "", nullptr,
     TEnabled::Practising, TTouch::Practice},
    {TId::AskAgain, "FrageNochEinmal", TKind::PracticeKey, "", &words::kAskAgainItem, nullptr, "F",
     "", nullptr, TEnabled::Practising, TTouch::Practice},
};

}  // namespace

// The result is a string literal, so it stays valid for the whole run.
const char* IdName(TCommandId id) {
  switch (id) {
// The id list is expanded a second time here, now as one case for each id, with #name turning the
// identifier into its text. The enum is expanded from the same list, so an id added there gets its
// name without a change here.
#define BAUMDEMO_COMMAND_ID(name) \
  case TCommandId::name:          \
    return #name;
    BAUMDEMO_COMMAND_IDS(BAUMDEMO_COMMAND_ID)
#undef BAUMDEMO_COMMAND_ID
  }
  // Reached only by a value outside the list, such as a number cast to the enum. Without a default
  // above, a compiler can still warn about an id that has no case.
  return "";
}

// The span looks at the constant array itself, so it and pointers to its rows stay valid for the
// whole run. Its order is the order of the table, which HelpText keeps for its lines.
std::span<const TCommandRow> CommandTable() {
  return kTable;
}

const TCommandRow& CommandRow(TCommandId id) {
  // The result of the search is dereferenced unchecked, so each id must have a row in kTable. An
  // id added to the list without a row would read past the end of the table here.
  return *std::find_if(std::begin(kTable), std::end(kTable),
                       [id](const TCommandRow& row) { return row.id == id; });
}

// Names are compared whole and with their case. An empty name finds nothing, as no row's name is
// empty, so a climb from a row outside the menus ends at once.
const TCommandRow* CommandNamed(std::string_view name) {
  const auto row = std::find_if(std::begin(kTable), std::end(kTable),
                                [name](const TCommandRow& each) { return each.name == name; });
  return row == std::end(kTable) ? nullptr : &*row;
}

// The kind is needed because keys repeat: "Left" is MoveLeft as a PictureKey and AnswerLeft as a
// PracticeKey. Within a kind the first row in the table wins, whatever its state: "Ctrl+Z" as a
// Command gives Undo, and NothingToUndo, further down with the same keys, is not reached from
// here.
const TCommandRow* KeysRow(std::string_view keys, TCommandRow::TKind kind) {
  const auto row = std::find_if(std::begin(kTable), std::end(kTable), [&](const TCommandRow& each) {
    // Many rows have empty `keys` or `otherKeys`; without the check for empty keys, an empty text
    // would match the first such row of the kind. The spelling must be the table's, so
    // "Shift+Ctrl+Z" does not find "Ctrl+Shift+Z".
    return each.kind == kind && !keys.empty() && (each.keys == keys || each.otherKeys == keys);
  });
  return row == std::end(kTable) ? nullptr : &*row;
}

// No value does not mean that the id is no picture key: NextStep, PreviousStep, AllSteps and
// SayPath are PictureKey rows too, but they do not move the focus, so a caller has to handle them
// by id.
std::optional<TFocusWalk::TMove> MoveOf(TCommandId id) {
  switch (id) {
    case TCommandId::MoveParent:
      return TFocusWalk::TMove::Parent;
    case TCommandId::MoveLeft:
      return TFocusWalk::TMove::LeftChild;
    case TCommandId::MoveRight:
      return TFocusWalk::TMove::RightChild;
    case TCommandId::MoveRoot:
      return TFocusWalk::TMove::Root;
    default:
      return std::nullopt;
  }
}

// Covers the PracticeKey rows. The names differ in two places: AnswerNone, on the "Del" key,
// becomes Delete, and AskAgain becomes SayAgain.
std::optional<TPracticeRun::TKey> AnswerOf(TCommandId id) {
  switch (id) {
    case TCommandId::AnswerEnter:
      return TPracticeRun::TKey::Enter;
    case TCommandId::AnswerLeft:
      return TPracticeRun::TKey::Left;
    case TCommandId::AnswerRight:
      return TPracticeRun::TKey::Right;
    case TCommandId::AnswerUp:
      return TPracticeRun::TKey::Up;
    case TCommandId::AnswerHome:
      return TPracticeRun::TKey::Home;
    case TCommandId::AnswerNone:
      return TPracticeRun::TKey::Delete;
    case TCommandId::AskAgain:
      return TPracticeRun::TKey::SayAgain;
    default:
      return std::nullopt;
  }
}

// The order of the tests is the rule: Always and Practising are settled first, then practice shuts
// out all the rest, and only then does the history count. With practising and canUndo both true,
// Quit and EndPractice are enabled but Undo is not.
bool IsEnabled(const TCommandRow& row, const TCommandState& state) {
  if (row.enabled == TEnabled::Always) return true;
  if (row.enabled == TEnabled::Practising) return state.practising;
  if (state.practising) return false;
  // Outside practice exactly one of Undo and NothingToUndo is enabled, and likewise one of Redo
  // and NothingToRedo, so the keys each pair shares have one enabled row at a time. During
  // practice neither of a pair is.
  switch (row.enabled) {
    case TEnabled::CanUndo:
      return state.canUndo;
    case TEnabled::NothingToUndo:
      return !state.canUndo;
    case TEnabled::CanRedo:
      return state.canRedo;
    case TEnabled::NothingToRedo:
      return !state.canRedo;
    // Always and Practising have already returned above; they are listed so that the switch names
    // every value and a compiler can point out a new one. Demonstration leaves the switch and is
    // enabled, as practice is ruled out by now.
    case TEnabled::Demonstration:
    case TEnabled::Always:
    case TEnabled::Practising:
      break;
  }
  return true;
}

// Climbs from the row to the menu it stands in, then to that menu's own row, until the name fits
// or no row has it. For Integer and "MI_Datei", "MI_Neu" does not fit, but the row New stands in
// "MI_Datei", so the answer is true. A submenu does not count as standing in itself.
bool StandsIn(const TCommandRow& row, std::string_view menu) {
  for (const TCommandRow* at = &row; at;) {
    if (at->in == menu) return true;
    at = CommandNamed(at->in);
  }
  return false;
}

// The words are asked for at each call, as the table holds pointers to phrases and not finished
// text. They may still carry "&" marks, which Plain takes out for F1.
std::string RowWords(const TCommandRow& row) {
  if (row.caption) return std::string(Say(*row.caption));
  switch (row.id) {
    case TCommandId::Preorder:
      return std::string(TraversalName(TTraversal::Preorder));
    case TCommandId::Inorder:
      return std::string(TraversalName(TTraversal::Inorder));
    case TCommandId::Postorder:
      return std::string(TraversalName(TTraversal::Postorder));
    case TCommandId::Levelorder:
      return std::string(TraversalName(TTraversal::Levelorder));
    // Besides the separators, key rows without a caption, such as MoveParent, end here with an
    // empty text.
    default:
      return {};
  }
}

namespace {

// A menu's words without their access-key marks.
std::string Plain(std::string text) {
  // std::remove only moves the kept characters forward and returns the new end; erase then cuts
  // off what is left behind it. Every "&" goes, including both of a doubled one.
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  return text;
}

// Where a row stands: "Menü des Bilds", "Menü des Bilds → Baum", "Menü Element".
std::string Where(const TCommandRow& row) {
  // The path is built from the inside out, each outer menu being put in front. For Integer it is
  // first the words of New, then those of File, an arrow and those of New.
  std::string path;
  // Declared outside the loop because its last value is needed after it: the name that no row has,
  // which tells the picture's menu from the main menu.
  const char* in = row.in;
  for (const TCommandRow* menu = CommandNamed(in); menu; menu = CommandNamed(in)) {
    path = Plain(RowWords(*menu)) + (path.empty() ? "" : " → " + path);
    in = menu->in;
  }
  // The view makes this a comparison of text; two plain char pointers would be compared by
  // address. An entry directly in the picture's menu, such as Undo, has an empty path and gets the
  // menu's words alone, without an arrow.
  if (std::string_view(in) == kPictureMenuName)
    return std::string(Say(words::kPictureMenu)) + (path.empty() ? "" : " → " + path);
  return Fill(words::kMenuNamed, {path});
}

}  // namespace

// Both functions of the face must be set, since calling an empty std::function throws, and `foot`
// must not be null, as it is dereferenced in any case.
std::string HelpText(const THelpFace& face) {
  std::string text = std::string(Say(words::kHelpTitle)) + "\n\n";
  for (const TCommandRow& row : CommandTable()) {
    // Rows without a help line are passed over before the face is asked. Of the four traversals
    // only Levelorder has a help line, so one line stands for all of them.
    if (!row.help || !face.offered(row)) continue;
    std::string keys;
    // Keys given in words come first and are shown without asking keysTaken. For other rows the
    // face decides, and if it does not take the keys, both `keys` and `otherKeys` are left out.
    if (row.keyWords) {
      keys = Say(*row.keyWords);
    } else if (face.keysTaken(row)) {
      keys = KeysInWords(row.keys);
      if (!row.otherKeys.empty()) keys += ", " + KeysInWords(row.otherKeys);
    }
    std::string lead = keys;
    // A row in no menu is introduced by its keys alone; Where is not asked, as it would have no
    // menu to name. Other rows get their words and place, after the keys if there are any.
    if (*row.in != '\0') {
      const std::string item = Fill(words::kHelpItem, {Plain(RowWords(row)), Where(row)});
      lead = keys.empty() ? item : keys + ", " + item;
    }
    text += lead + ": " + std::string(Say(*row.help)) + "\n";
  }
  return text + "\n" + std::string(Say(*face.foot));
}

// Splits the text at the plus signs, translates each part and joins the parts again. "Ctrl++"
// gives the parts "Ctrl" and "+", so the second plus becomes a word and is not mistaken for a
// joint.
std::string KeysInWords(std::string_view keys) {
  std::string named;
  while (!keys.empty()) {
    // A part ends at the next "+", unless the part is the key "+" itself.
    const std::size_t end = keys.size() > 1 ? keys.find('+', 1) : std::string_view::npos;
    const std::string_view part = keys.substr(0, end);
    // The last part has no plus after it, so everything is removed. Adding 1 to npos would wrap
    // round to 0, remove nothing and keep the loop running for ever.
    keys.remove_prefix(end == std::string_view::npos ? keys.size() : end + 1);
    if (!named.empty()) named += '+';
    if (part == "Ctrl") {
      named += Say(words::kKeyCtrl);
    } else if (part == "Shift") {
      named += Say(words::kKeyShift);
    } else if (part == "Alt") {
      named += Say(words::kKeyAlt);
    } else if (part == "+") {
      named += Say(words::kKeyPlus);
    } else if (part == "-") {
      named += Say(words::kKeyMinus);
    } else {
      // Letters, digits and named keys such as "F4", "Space" or "=" go in as the table writes
      // them, in either language.
      named += part;
    }
  }
  return named;
}
