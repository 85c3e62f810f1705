// The window's action table: the main menu as it always was, the features' rows, and the menus
// they stand in, laid out in one order from which menus, shortcuts and F1 are made.
#include <iterator>
#include <vector>

#include <QKeySequence>

#include "Io.h"
#include "U_Actions.h"
#include "U_Demonstration.h"
#include "U_LessonTools.h"
#include "U_PictureMenu.h"
#include "U_PracticeMode.h"
#include "U_Tr.h"
#include "U_TreeFiles.h"

namespace {

// Every row's place, by name: the main menu, then the picture's menu as every front-end lays it
// out (U_PictureMenu), then the window's own keys. Rows not named here (the keys the picture
// handles itself) come after them, in the order the features give them.
constexpr const char* kMainMenuLayout[] = {
    "MI_Datei",   "MI_Neu",       "Integer1",    "String1", "MI_Trenner_Datei1", "MI_Beenden",
    "MI_Element", "MI_Einfuegen", "MI_Loeschen", "Suchen1", "Ausgabe1",          "Sortiert1"};
constexpr const char* kWindowKeys[] = {"Kopieren", "BildmenueOeffnen", "Hilfe",
                                       "NichtsRueckgaengig", "NichtsWiederholen"};

std::vector<const char*> Layout() {
  std::vector<const char*> layout(std::begin(kMainMenuLayout), std::end(kMainMenuLayout));
  for (const TMenuPlace& place : PictureMenuLayout())
    layout.push_back(place.name);
  layout.insert(layout.end(), std::begin(kWindowKeys), std::end(kWindowKeys));
  return layout;
}

}  // namespace

TActionTable TF_Baum::MakeActionTable() {
  const char* datei = "MI_Datei";
  const char* neu = "MI_Neu";
  const char* element = "MI_Element";
  const char* ausgabe = "Ausgabe1";
  const char* bild = kPictureMenu;
  const auto on = [this](void (TF_Baum::*handler)()) {
    return [this, handler] { (this->*handler)(); };
  };

  TActionTable rows = {
      // The main menu, entry by entry as it always was.
      MenuRow(datei, Tr(words::kMenuFile), kMainMenu),
      MenuRow(neu, Tr(words::kMenuNew), datei),
      ActionRow("Integer1", Tr(words::kMenuInteger), neu, {}, on(&TF_Baum::Integer1Click)),
      ActionRow("String1", Tr(words::kMenuString), neu, {}, on(&TF_Baum::String1Click)),
      SeparatorRow("MI_Trenner_Datei1", datei),
      ActionRow("MI_Beenden", Tr(words::kMenuQuit), datei, {}, on(&TF_Baum::MI_BeendenClick)),
      MenuRow(element, Tr(words::kMenuElement), kMainMenu),
      ActionRow("MI_Einfuegen", Tr(words::kMenuInsert), element, {Qt::Key_F4},
                on(&TF_Baum::MI_EinfuegenClick), Tr(words::kHelpInsert)),
      ActionRow("MI_Loeschen", Tr(words::kMenuDelete), element, {Qt::Key_F3},
                on(&TF_Baum::MI_LoeschenClick), Tr(words::kHelpDelete)),
      ActionRow("Suchen1", Tr(words::kSearch), element, {Qt::Key_F5}, on(&TF_Baum::Suchen1Click),
                Tr(words::kHelpSearch)),
      MenuRow(ausgabe, Tr(words::kMenuOutput), kMainMenu),
      ActionRow("Sortiert1", Tr(words::kMenuSorted), ausgabe, {}, on(&TF_Baum::Sortiert1Click)),

      // The picture's menu and its submenus, which the features fill.
      SeparatorRow("TrennerBearbeiten", bild),
      SeparatorRow("TrennerZeigen", bild),
      MenuRow("Durchlauf", Tr(words::kTraversal), bild),
      MenuRow("MenueBaum", Tr(words::kMenuTree), bild),
      SeparatorRow("TrennerWerkzeuge", "MenueBaum"),
      SeparatorRow("TrennerLoeschregel", "MenueBaum"),
      MenuRow("MenueBild", Tr(words::kMenuPicture), bild),
      SeparatorRow("TrennerAlgorithmus", "MenueBild"),
      MenuRow("MenueGroesse", Tr(words::kMenuSize), bild),
      ActionRow("Hilfe", Tr(words::kHelp), "", {QKeySequence::HelpContents},
                on(&TF_Baum::HilfeClick), Tr(words::kHelpHelp)),
  };
  for (TFeature* feature : std::initializer_list<TFeature*>{FDemonstration.get(), FFiles.get(),
                                                            FLesson.get(), FPractice.get()}) {
    TActionTable featureRows = feature->Rows();
    rows.insert(rows.end(), std::make_move_iterator(featureRows.begin()),
                std::make_move_iterator(featureRows.end()));
  }
  return LaidOut(std::move(rows), Layout());
}
