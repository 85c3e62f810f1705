/*
 * Holds the picture's menu as one constant table and turns key names into the words of the
 * program's language. A front-end reads the table as a span and builds its own menu from it; no
 * state is kept here. A submenu's row comes before the rows that stand in it, so one pass from top
 * to bottom finds each parent already there. Captions are pointers to phrases and null where the
 * entry has none, so a reader must test them before looking up the words.
 */
#include "U_PictureMenu.h"

#include "U_Words.h"

namespace {

using TKind = TMenuPlace::TKind;
// Rows with this value stand in the picture's menu itself; a row inside a submenu gives that
// submenu's name instead, which must match the submenu's own row letter for letter.
constexpr const char* kTop = kPictureMenuName;

// The most used at the top, the rest in a few submenus.
constexpr TMenuPlace kLayout[] = {
    {"Rueckgaengig", TKind::Command, kTop, nullptr, "Ctrl+Z"},
    {"Wiederholen", TKind::Command, kTop, nullptr, "Ctrl+Y"},
    {"TrennerBearbeiten", TKind::Separator, kTop, nullptr, ""},
    {"MehrereEinfuegen", TKind::Command, kTop, &words::kInsertManyItem, ""},
    {"Ueben", TKind::Command, kTop, &words::kPracticeItem, "Ctrl+U"},
    {"TrennerZeigen", TKind::Separator, kTop, nullptr, ""},
    {"WegZeigen", TKind::Option, kTop, &words::kShowPath, ""},
    {"SchrittFuerSchritt", TKind::Option, kTop, &words::kStepByStep, ""},
    {"Durchlauf", TKind::Submenu, kTop, &words::kTraversal, ""},
    {"Preorder", TKind::Command, "Durchlauf", nullptr, ""},
    {"Inorder", TKind::Command, "Durchlauf", nullptr, ""},
    {"Postorder", TKind::Command, "Durchlauf", nullptr, ""},
    {"Levelorder", TKind::Command, "Durchlauf", nullptr, ""},
    {"MenueBaum", TKind::Submenu, kTop, &words::kMenuTree, ""},
    {"NeuerLeererBaum", TKind::Command, "MenueBaum", &words::kNewEmptyTree, ""},
    {"BaumOeffnen", TKind::Command, "MenueBaum", &words::kOpenTreeItem, "Ctrl+O"},
    {"BaumSpeichern", TKind::Command, "MenueBaum", &words::kSaveTreeItem, "Ctrl+S"},
    {"TrennerWerkzeuge", TKind::Separator, "MenueBaum", nullptr, ""},
    {"BaumErzeugen", TKind::Command, "MenueBaum", &words::kGenerateItem, ""},
    {"Kennzahlen", TKind::Command, "MenueBaum", &words::kMeasuresItem, "Ctrl+K"},
    {"Auswerten", TKind::Command, "MenueBaum", &words::kEvaluateItem, ""},
    {"TrennerLoeschregel", TKind::Separator, "MenueBaum", nullptr, ""},
    {"LoeschenMitNachfolger", TKind::Option, "MenueBaum", &words::kSuccessorRule, ""},
    {"MenueBild", TKind::Submenu, kTop, &words::kMenuPicture, ""},
    {"BildKopieren", TKind::Command, "MenueBild", &words::kCopyPicture, ""},
    {"AlsTextKopieren", TKind::Command, "MenueBild", &words::kCopyAsText, ""},
    {"BildSpeichern", TKind::Command, "MenueBild", &words::kSavePictureItem, ""},
    {"TastbildSpeichern", TKind::Command, "MenueBild", &words::kSaveTactileItem, ""},
    {"Drucken", TKind::Command, "MenueBild", &words::kPrintItem, "Ctrl+P"},
    {"TrennerAlgorithmus", TKind::Separator, "MenueBild", nullptr, ""},
    {"AlgorithmusZeigen", TKind::Option, "MenueBild", &words::kShowAlgorithm, ""},
    {"MenueGroesse", TKind::Submenu, kTop, &words::kMenuSize, ""},
    {"Vergroessern", TKind::Command, "MenueGroesse", &words::kZoomIn, "Ctrl++"},
    {"Verkleinern", TKind::Command, "MenueGroesse", &words::kZoomOut, "Ctrl+-"},
    {"Originalgroesse", TKind::Command, "MenueGroesse", &words::kZoomNormal, "Ctrl+0"},
};

}  // namespace

// The span points into a constant table that lives as long as the program, so a caller may keep
// it.
std::span<const TMenuPlace> PictureMenuLayout() {
  return kLayout;
}

std::string KeysInWords(std::string_view keys) {
  std::string named;
  // Each pass takes one key off the front: "Ctrl++" gives "Ctrl" and leaves "+", which is then a
  // key and no separator.
  while (!keys.empty()) {
    // A part ends at the next "+", unless the part is the key "+" itself.
    const std::size_t end = keys.size() > 1 ? keys.find('+', 1) : std::string_view::npos;
    const std::string_view part = keys.substr(0, end);
    // At the last part `end` is npos, and npos + 1 would wrap to 0: nothing would be removed and
    // the loop would never end.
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
      // Keys without a phrase here, such as "Z" or "0", stay as given.
      named += part;
    }
  }
  return named;
}
