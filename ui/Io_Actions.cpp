// The window's actions in one table: the main menu, the picture's menu, the window's keys and
// the keys the picture handles itself, from which menus, shortcuts and F1 are made.
#include <QKeySequence>

#include "Io.h"
#include "U_Actions.h"
#include "U_DrawnTree.h"
#include "U_TreePicture.h"

TActionTable TF_Baum::MakeActionTable() {
  const char* datei = "MI_Datei";
  const char* neu = "MI_Neu";
  const char* element = "MI_Element";
  const char* ausgabe = "Ausgabe1";
  const char* bild = kPictureMenu;
  const char* durchlauf = "Durchlauf";
  const char* baum = "MenueBaum";
  const char* kopien = "MenueBild";
  const char* groesse = "MenueGroesse";
  const QList<QKeySequence> undo = {QKeySequence::Undo};
  const QList<QKeySequence> redo = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
  const auto on = [this](void (TF_Baum::*handler)()) {
    return [this, handler] { (this->*handler)(); };
  };
  TTreePicture& picture = *PB_Baum;

  TActionTable table = {
      // The main menu, entry by entry as it always was.
      MenuRow(datei, QStringLiteral("&Datei"), kMainMenu),
      MenuRow(neu, QStringLiteral("&Neu"), datei),
      ActionRow("Integer1", QStringLiteral("Integer"), neu, {}, on(&TF_Baum::Integer1Click)),
      ActionRow("String1", QStringLiteral("String"), neu, {}, on(&TF_Baum::String1Click)),
      SeparatorRow("MI_Trenner_Datei1", datei),
      ActionRow("MI_Beenden", QStringLiteral("&Beenden"), datei, {}, on(&TF_Baum::MI_BeendenClick)),
      MenuRow(element, QStringLiteral("&Element"), kMainMenu),
      ActionRow("MI_Einfuegen", QStringLiteral("&Einfügen"), element, {Qt::Key_F4},
                on(&TF_Baum::MI_EinfuegenClick), tr("einen Schlüssel einfügen, mit Vorschlag.")),
      ActionRow("MI_Loeschen", QStringLiteral("&Löschen"), element, {Qt::Key_F3},
                on(&TF_Baum::MI_LoeschenClick), tr("einen Schlüssel löschen.")),
      ActionRow("Suchen1", QStringLiteral("Suchen"), element, {Qt::Key_F5},
                on(&TF_Baum::Suchen1Click), tr("einen Schlüssel suchen.")),
      MenuRow(ausgabe, QStringLiteral("Ausgabe"), kMainMenu),
      ActionRow("Sortiert1", QStringLiteral("Sortiert"), ausgabe, {}, on(&TF_Baum::Sortiert1Click)),

      // The picture's menu: the most used at the top, the rest in a few submenus.
      ActionRow("Rueckgaengig", tr("Rückgängig"), bild, undo, on(&TF_Baum::UndoClick),
                tr("den letzten Befehl zurücknehmen, der den Baum geändert hat.")),
      ActionRow("Wiederholen", tr("Wiederholen"), bild, redo, on(&TF_Baum::RedoClick),
                tr("den zurückgenommenen Befehl wieder ausführen.")),
      SeparatorRow("TrennerBearbeiten", bild),
      ActionRow("MehrereEinfuegen", tr("Mehrere einfügen …"), bild, {}, on(&TF_Baum::InsertMany),
                tr("viele Schlüssel auf einmal einfügen.")),
      ActionRow("Ueben", tr("Üben …"), bild, {QKeySequence(Qt::CTRL | Qt::Key_U)},
                on(&TF_Baum::UebenClick),
                tr("zehn Fragen auf eigenen Bäumen: jeden Schritt vorhersagen, das Programm "
                   "prüft ihn sofort und nennt den Fehler; eine Nummer gibt dieselben Fragen "
                   "wieder.")),
      SeparatorRow("TrennerZeigen", bild),
      ToggleRow(
          "WegZeigen", tr("Weg zeigen"), bild, [&picture] { return picture.IsPathShown(); },
          [&picture](bool shown) { picture.SetPathShown(shown); },
          tr("die Vergleiche jedes Befehls im Bild, nummeriert, das Ergebnis am Fuß.")),
      ToggleRow(
          "SchrittFuerSchritt", tr("Schritt für Schritt"), bild,
          [&picture] { return picture.IsStepwise(); },
          [&picture](bool stepwise) { picture.SetStepwise(stepwise); },
          tr("die Vergleiche einzeln zeigen (Leertaste).")),
      MenuRow(durchlauf, tr("Durchlauf"), bild),
  };
  for (TTraversal order :
       {TTraversal::Preorder, TTraversal::Inorder, TTraversal::Postorder, TTraversal::Levelorder}) {
    const char* name = TraversalName(order);
    table.push_back(ActionRow(name, QString::fromLatin1(name), durchlauf, {},
                              [&picture, order] { picture.ShowTraversal(order); }));
  }
  table.back().help = tr("die Schlüssel in der Reihenfolge eines Durchlaufs.");

  const TActionTable rest = {
      MenuRow(baum, tr("Baum"), bild),
      ActionRow("BaumOeffnen", tr("Baum öffnen …"), baum, {QKeySequence::Open},
                on(&TF_Baum::BaumOeffnenClick), tr("einen Baum aus einer Textdatei öffnen.")),
      ActionRow("BaumSpeichern", tr("Baum speichern …"), baum, {QKeySequence::Save},
                on(&TF_Baum::BaumSpeichernClick), tr("den Baum in eine Textdatei speichern.")),
      SeparatorRow("TrennerWerkzeuge", baum),
      ActionRow("BaumErzeugen", tr("Baum erzeugen …"), baum, {}, on(&TF_Baum::BaumErzeugenClick),
                tr("einen Baum in einem Schritt: zufällig, aufsteigend, absteigend, ausgewogen "
                   "oder dieselben Schlüssel neu gemischt.")),
      ActionRow("Kennzahlen", tr("Kennzahlen"), baum, {QKeySequence(Qt::CTRL | Qt::Key_K)},
                on(&TF_Baum::KennzahlenClick),
                tr("Schlüssel, Ebenen, Blätter und Vergleiche im Mittel, neben einem "
                   "ausgewogenen Baum.")),
      SeparatorRow("TrennerLoeschregel", baum),
      ToggleRow(
          "LoeschenMitNachfolger", tr("Löschen mit Nachfolger"), baum,
          [this] { return IsSuccessorDelete(); },
          [this](bool successor) { SetSuccessorDelete(successor); },
          tr("beim Löschen eines Schlüssels mit zwei Kindern rückt der kleinste Schlüssel "
             "rechts nach, nicht der größte links.")),
      MenuRow(kopien, tr("Bild"), bild),
      ActionRow("BildKopieren", tr("Bild kopieren"), kopien, {},
                [&picture] { picture.Copy(true, false); }),
      ActionRow(
          "AlsTextKopieren", tr("Als Text kopieren"), kopien, {},
          [&picture] { picture.Copy(false, true); },
          tr("den Baum als eingerückte Gliederung kopieren.")),
      ActionRow("BildSpeichern", tr("Bild speichern …"), kopien, {},
                on(&TF_Baum::BildSpeichernClick), tr("das Bild als PNG, SVG oder PDF speichern.")),
      ActionRow("TastbildSpeichern", tr("Tastbild speichern …"), kopien, {},
                on(&TF_Baum::TastbildSpeichernClick),
                tr("den Baum für Schwellpapier als PDF mit Braille, oder als Gliederung in "
                   "Braille.")),
      ActionRow("Drucken", tr("Drucken …"), kopien, {QKeySequence::Print},
                on(&TF_Baum::DruckenClick), tr("das Bild drucken, mit Vorschau.")),
      SeparatorRow("TrennerAlgorithmus", kopien),
      ToggleRow(
          "AlgorithmusZeigen", tr("Algorithmus zeigen"), kopien,
          [this] { return IsAlgorithmShown(); }, [this](bool shown) { SetAlgorithmShown(shown); },
          tr("neben dem Bild den Algorithmus des letzten Befehls, die Zeile des Schritts "
             "markiert.")),
      MenuRow(groesse, tr("Größe"), bild),
      ActionRow(
          "Vergroessern", tr("Größer"), groesse,
          {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          [&picture] { picture.ZoomIn(); },
          tr("die Schlüssel größer zeichnen, bis 400 % (für den Beamer).")),
      ActionRow(
          "Verkleinern", tr("Kleiner"), groesse, {QKeySequence::ZoomOut},
          [&picture] { picture.ZoomOut(); }, tr("die Schlüssel kleiner zeichnen, bis 50 %.")),
      ActionRow(
          "Originalgroesse", tr("Normale Größe"), groesse, {QKeySequence(Qt::CTRL | Qt::Key_0)},
          [&picture] { picture.SetZoom(100); }, tr("die Schlüssel wie zu Beginn zeichnen.")),

      // The window's own keys.
      ActionRow(
          "Kopieren", tr("Bild und Text kopieren"), "", {QKeySequence::Copy},
          [&picture] { picture.Copy(true, true); },
          tr("das Bild und den Baum als Gliederung kopieren.")),
      ActionRow(
          "BildmenueOeffnen", tr("Menü des Bilds"), "", {QKeySequence(Qt::SHIFT | Qt::Key_F10)},
          [&picture] { picture.OpenContextMenu(); },
          tr("das Menü des Bilds öffnen (auch Menütaste, rechte Maustaste).")),
      ActionRow("Hilfe", tr("Hilfe"), "", {QKeySequence::HelpContents}, on(&TF_Baum::HilfeClick),
                tr("diese Übersicht.")),
      // While undo or redo is greyed out, its keys still say that there is nothing to do.
      ActionRow("NichtsRueckgaengig", tr("Rückgängig"), "", undo, on(&TF_Baum::UndoClick)),
      ActionRow("NichtsWiederholen", tr("Wiederholen"), "", redo, on(&TF_Baum::RedoClick)),

      // The keys the picture handles itself.
      KeyRow("TasteFokus", tr("Tab oder ein Klick"),
             tr("das Bild erhält den Tastaturfokus; ein Klick auf einen Schlüssel wählt ihn.")),
      KeyRow("TastenWandern", tr("Pfeil hoch, Pfeil links, Pfeil rechts, Pos1"),
             tr("zum Elternknoten, zum linken, zum rechten Kind, zur Wurzel.")),
      KeyRow("TasteWeg", tr("W"), tr("sagt den Weg von der Wurzel zum gewählten Schlüssel.")),
      KeyRow("TastenSchritte", tr("Leertaste, Esc"),
             tr("bei „Schritt für Schritt“ den nächsten Vergleich, alle übrigen.")),
      KeyRow("TastenZurueck", tr("Rücktaste, Umschalt+Leertaste"),
             tr("bei „Schritt für Schritt“ einen Vergleich zurück.")),
      KeyRow("TasteMausrad", tr("Strg+Mausrad"), tr("die Schlüssel größer oder kleiner.")),

      // The keys of practice.
      KeyRow("UebenWeg", tr("Pfeil links, Pfeil rechts, Eingabetaste"),
             tr("beim Üben von Einfügen und Suchen: ein Schritt abwärts, „hier endet der Weg“; "
                "freie Plätze erhalten den Fokus.")),
      KeyRow("UebenAntwort", tr("Eingabetaste, Entf"),
             tr("beim Üben von Löschen: der Schlüssel, der nachrückt, oder keiner; beim "
                "Durchlauf der nächste Schlüssel; nach einer Frage weiter.")),
      KeyRow("UebenTasten", tr("F, Esc"), tr("beim Üben: die Frage noch einmal, Üben beenden.")),
  };
  table.insert(table.end(), rest.begin(), rest.end());
  return table;
}
