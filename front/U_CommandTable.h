#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "U_FocusWalk.h"
#include "U_Language.h"
#include "U_PracticeRun.h"

// Every command of the program once, for every face: its id, the object name the window gives
// its action, the menu it stands in, its words, its F1 line and its keys. The window's actions,
// menus and F1, and the page's menus and keys are made from it; what a command does is each
// face's own, found by the id.

// Each command's id, listed once: the enum, and the name the page's script knows it by.
// clang-format off
#define BAUMDEMO_COMMAND_IDS(X)                                                                 \
  /* The main menu, as it always was. */                                                      \
  X(File) X(New) X(Integer) X(String) X(FileSeparator) X(Quit) X(Element) X(Insert) X(Delete)   \
  X(Search) X(Output) X(Sorted)                                                                 \
  /* The picture's menu and its submenus. */                                                  \
  X(Undo) X(Redo) X(EditSeparator) X(InsertMany) X(Practice) X(ShowSeparator) X(ShowPath)       \
  X(StepByStep) X(Traversal) X(Preorder) X(Inorder) X(Postorder) X(Levelorder) X(TreeMenu)      \
  X(NewEmptyTree) X(OpenTree) X(SaveTree) X(ToolsSeparator) X(Generate) X(Measures)            \
  X(Evaluate) X(RuleSeparator) X(SuccessorDelete) X(PictureSubmenu) X(CopyPicture)              \
  X(CopyAsText) X(SavePicture) X(SaveTactile) X(Print) X(AlgorithmSeparator) X(ShowAlgorithm)   \
  X(LanguageSeparator) X(OtherLanguage) X(SizeMenu) X(ZoomIn) X(ZoomOut) X(ZoomNormal)         \
  /* The window's own keys, in no menu. */                                                    \
  X(Copy) X(OpenPictureMenu) X(Help) X(Handbook) X(NothingToUndo) X(NothingToRedo) X(EndPractice)\
  /* The keys the picture handles itself, for F1. */                                          \
  X(KeyFocus) X(KeysWalk) X(KeyWay) X(KeysSteps) X(KeysStepBack) X(KeyWheel) X(PracticeWay)     \
  X(PracticeChoose) X(PracticeOther)                                                            \
  /* The picture's keys, each with what it does. */                                           \
  X(MoveParent) X(MoveLeft) X(MoveRight) X(MoveRoot) X(NextStep) X(PreviousStep) X(AllSteps)    \
  X(SayPath)                                                                                    \
  /* Practice's keys, each an answer. */                                                      \
  X(AnswerEnter) X(AnswerLeft) X(AnswerRight) X(AnswerUp) X(AnswerHome) X(AnswerNone)           \
  X(AskAgain)
// clang-format on

enum class TCommandId {
#define BAUMDEMO_COMMAND_ID(name) name,
  BAUMDEMO_COMMAND_IDS(BAUMDEMO_COMMAND_ID)
#undef BAUMDEMO_COMMAND_ID
};

// "Undo" for TCommandId::Undo.
const char* IdName(TCommandId id);

// When a command can be run: outside practice (most), always, only while practising, or outside
// practice where the history allows it.
enum class TEnabled {
  Demonstration,
  Always,
  Practising,
  CanUndo,
  NothingToUndo,
  CanRedo,
  NothingToRedo
};

// Where the page shows a command as a control of its own, for a finger (and any pointer): beside
// the picture at all times, with the steps of "Schritt für Schritt", or with practice's questions.
enum class TTouch { None, Picture, Steps, Practice };

// What a command's being enabled depends on.
struct TCommandState {
  bool practising = false;
  bool canUndo = false;
  bool canRedo = false;
};

struct TCommandRow {
  enum class TKind {
    Command,      // runs
    Option,       // on or off
    Submenu,      // a menu that the rows naming it as `in` fill
    Separator,    // a line in its menu
    Key,          // keys the picture handles itself: for F1 only
    PictureKey,   // a key of the picture's walk and steps
    PracticeKey,  // a key that answers in practice
  };
  TCommandId id;
  // The window's object name for it ("MI_Einfuegen"); the page's tests find it by its words.
  const char* name;
  TKind kind;
  // The menu it stands in: kMainMenuName, kPictureMenuName or a submenu's name; empty for a
  // command reached by its keys alone.
  const char* in;
  // Its words; none for a line and for the entries that name themselves (the traversals).
  const TPhrase* caption;
  // Its line in F1; none for a command F1 leaves out.
  const TPhrase* help;
  // The keys that run it, as a manual writes them ("Ctrl+Z"), the first the one its menu shows;
  // empty for none.
  std::string_view keys;
  std::string_view otherKeys;
  // For a Key row: the keys in words, as F1 names them.
  const TPhrase* keyWords;
  TEnabled enabled = TEnabled::Demonstration;
  TTouch touch = TTouch::None;
};

inline constexpr const char* kMainMenuName = "MM_Baum";
inline constexpr const char* kPictureMenuName = "Bildmenue";

std::span<const TCommandRow> CommandTable();
const TCommandRow& CommandRow(TCommandId id);
// The row of an object name; none for a name no row has.
const TCommandRow* CommandNamed(std::string_view name);
// The row of this kind that these keys run ("Up", "Shift+Space", as a manual writes them); none
// where no row of the kind takes them.
const TCommandRow* KeysRow(std::string_view keys, TCommandRow::TKind kind);
// What a key row does where the layers below name it: a move of the picture's walk, an answer in
// practice; none for a row that is not one.
std::optional<TFocusWalk::TMove> MoveOf(TCommandId id);
std::optional<TPracticeRun::TKey> AnswerOf(TCommandId id);
// Whether the row's command can be run now.
bool IsEnabled(const TCommandRow& row, const TCommandState& state);
// Whether the row stands in the menu `menu`, directly or in one of its submenus.
bool StandsIn(const TCommandRow& row, std::string_view menu);

// What the row is called where it stands: its words, or a traversal's name; empty for a line.
std::string RowWords(const TCommandRow& row);

// What a face offers of the table, for its F1: the rows it has, those whose keys it takes, and
// the lines at the foot.
struct THelpFace {
  std::function<bool(const TCommandRow&)> offered;
  std::function<bool(const TCommandRow&)> keysTaken;
  const TPhrase* foot;
};
// The F1 overview of a face, made from the table: a line for each row with an F1 line that the
// face offers, its keys first ("Strg+Z, „Rückgängig“ (Menü des Bilds): …").
std::string HelpText(const THelpFace& face);

// Keys as a manual names them ("Ctrl+Z", "Ctrl++") in the words of the program's language, as
// on a German keyboard: "Strg+Z", "Strg+Plus".
std::string KeysInWords(std::string_view keys);
