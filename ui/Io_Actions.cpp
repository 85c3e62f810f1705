// The window's action table: what each command of the command table runs in the window, from the
// window itself and its features.
#include <iterator>
#include <vector>

#include "Io.h"
#include "U_Actions.h"
#include "U_Demonstration.h"
#include "U_Handbook.h"
#include "U_LessonTools.h"
#include "U_PracticeMode.h"
#include "U_Settings.h"
#include "U_Tr.h"
#include "U_TreeFiles.h"

TActionTable TF_Baum::MakeActionTable() {
  const auto on = [this](void (TF_Baum::*handler)()) {
    return [this, handler] { (this->*handler)(); };
  };
  // The main menu's commands, as they always were; menus, lines and keys are the table's.
  TActionTable rows = {
      ActionRow("Integer1", on(&TF_Baum::Integer1Click)),
      ActionRow("String1", on(&TF_Baum::String1Click)),
      ActionRow("MI_Beenden", on(&TF_Baum::MI_BeendenClick)),
      ActionRow("MI_Einfuegen", on(&TF_Baum::MI_EinfuegenClick)),
      ActionRow("MI_Loeschen", on(&TF_Baum::MI_LoeschenClick)),
      ActionRow("Suchen1", on(&TF_Baum::Suchen1Click)),
      ActionRow("Sortiert1", on(&TF_Baum::Sortiert1Click)),
      ActionRow("Hilfe", on(&TF_Baum::HilfeClick)),
      ActionRow("Handbuch", [this] { ShowHandbook(*this); }),
      // The window's texts are made once, at its start: the other language is the next start's.
      ActionRow("AndereSprache",
                [this] {
                  FSettings->RememberLanguage(
                      QString::fromLatin1(LanguageCode(OtherLanguage(Language())).data()));
                  FDialogs->ShowInformation(Tr(words::kLanguageAtNextStart));
                }),
  };
  for (TFeature* feature : std::initializer_list<TFeature*>{FDemonstration.get(), FFiles.get(),
                                                            FLesson.get(), FPractice.get()}) {
    TActionTable featureRows = feature->Rows();
    rows.insert(rows.end(), std::make_move_iterator(featureRows.begin()),
                std::make_move_iterator(featureRows.end()));
  }
  return FromCommandTable(rows);
}
