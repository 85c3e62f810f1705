#include "U_Demonstration.h"

#include <memory>
#include <set>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMimeData>
#include <QUndoStack>

#include "U_Dialogs.h"
#include "U_TreeCommands.h"
#include "U_TreeDocument.h"
#include "U_TreeFile.h"
#include "U_TreePicture.h"
#include "U_Zoom.h"

namespace {

QString tr(const char* text) {
  return QCoreApplication::translate("TDemonstration", text);
}

}  // namespace

TActionTable TDemonstration::Rows() {
  const char* bild = kPictureMenu;
  const char* durchlauf = "Durchlauf";
  const char* kopien = "MenueBild";
  const char* groesse = "MenueGroesse";
  const QList<QKeySequence> undo = {QKeySequence::Undo};
  const QList<QKeySequence> redo = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
  TTreePicture& picture = Context().PaintBox();

  TActionTable table = {
      ActionRow(
          "Rueckgaengig", tr("Rückgängig"), bild, undo, [this] { Context().TreeDocument().Undo(); },
          tr("den letzten Befehl zurücknehmen, der den Baum geändert hat.")),
      ActionRow(
          "Wiederholen", tr("Wiederholen"), bild, redo, [this] { Context().TreeDocument().Redo(); },
          tr("den zurückgenommenen Befehl wieder ausführen.")),
      ActionRow(
          "MehrereEinfuegen", tr("Mehrere einfügen …"), bild, {}, [this] { InsertMany(); },
          tr("viele Schlüssel auf einmal einfügen.")),
      ToggleRow(
          "WegZeigen", tr("Weg zeigen"), bild, [&picture] { return picture.IsPathShown(); },
          [&picture](bool shown) { picture.SetPathShown(shown); },
          tr("die Vergleiche jedes Befehls im Bild, nummeriert, das Ergebnis am Fuß.")),
      ToggleRow(
          "SchrittFuerSchritt", tr("Schritt für Schritt"), bild,
          [&picture] { return picture.IsStepwise(); },
          [&picture](bool stepwise) { picture.SetStepwise(stepwise); },
          tr("die Vergleiche einzeln zeigen (Leertaste).")),
  };
  for (TTraversal order :
       {TTraversal::Preorder, TTraversal::Inorder, TTraversal::Postorder, TTraversal::Levelorder}) {
    const char* name = TraversalName(order);
    table.push_back(ActionRow(name, QString::fromLatin1(name), durchlauf, {},
                              [this, order] { ShowTraversal(order); }));
  }
  table.back().help = tr("die Schlüssel in der Reihenfolge eines Durchlaufs.");

  const TActionTable rest = {
      ActionRow("BildKopieren", tr("Bild kopieren"), kopien, {}, [this] { Copy(true, false); }),
      ActionRow(
          "AlsTextKopieren", tr("Als Text kopieren"), kopien, {}, [this] { Copy(false, true); },
          tr("den Baum als eingerückte Gliederung kopieren.")),
      ActionRow(
          "Vergroessern", tr("Größer"), groesse,
          {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          [&picture] { picture.SetZoom(zoom::Step(picture.Zoom(), true)); },
          tr("die Schlüssel größer zeichnen, bis 400 % (für den Beamer).")),
      ActionRow(
          "Verkleinern", tr("Kleiner"), groesse, {QKeySequence::ZoomOut},
          [&picture] { picture.SetZoom(zoom::Step(picture.Zoom(), false)); },
          tr("die Schlüssel kleiner zeichnen, bis 50 %.")),
      ActionRow(
          "Originalgroesse", tr("Normale Größe"), groesse, {QKeySequence(Qt::CTRL | Qt::Key_0)},
          [&picture] { picture.SetZoom(100); }, tr("die Schlüssel wie zu Beginn zeichnen.")),

      // The window's own keys.
      ActionRow(
          "Kopieren", tr("Bild und Text kopieren"), "", {QKeySequence::Copy},
          [this] { Copy(true, true); }, tr("das Bild und den Baum als Gliederung kopieren.")),
      ActionRow(
          "BildmenueOeffnen", tr("Menü des Bilds"), "", {QKeySequence(Qt::SHIFT | Qt::Key_F10)},
          [&picture] { picture.OpenContextMenu(); },
          tr("das Menü des Bilds öffnen (auch Menütaste, rechte Maustaste).")),
      // While undo or redo is greyed out, its keys still say that there is nothing to do.
      ActionRow("NichtsRueckgaengig", tr("Rückgängig"), "", undo,
                [this] { Context().TreeDocument().Undo(); }),
      ActionRow("NichtsWiederholen", tr("Wiederholen"), "", redo,
                [this] { Context().TreeDocument().Redo(); }),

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
  };
  table.insert(table.end(), rest.begin(), rest.end());
  return table;
}

void TDemonstration::ActionsMade() {
  QMainWindow& window = Context().Window();
  FUndo = window.findChild<QAction*>(QStringLiteral("Rueckgaengig"));
  FRedo = window.findChild<QAction*>(QStringLiteral("Wiederholen"));
  FNothingToUndo = window.findChild<QAction*>(QStringLiteral("NichtsRueckgaengig"));
  FNothingToRedo = window.findChild<QAction*>(QStringLiteral("NichtsWiederholen"));
  UpdateUndoActions();
}

void TDemonstration::UpdateUndoActions() {
  if (!FUndo || !FRedo || !FNothingToUndo || !FNothingToRedo) return;
  const bool canUndo = Context().TreeDocument().History().canUndo();
  const bool canRedo = Context().TreeDocument().History().canRedo();
  FUndo->setEnabled(canUndo);
  FNothingToUndo->setEnabled(!canUndo);
  FRedo->setEnabled(canRedo);
  FNothingToRedo->setEnabled(!canRedo);
}

void TDemonstration::UpdateUndoTexts() {
  if (!FUndo || !FRedo) return;
  // Their first letters are their access keys; an ampersand in a key is no access key.
  const auto withAccessKey = [](QString text) {
    return QStringLiteral("&") + text.replace(u'&', QStringLiteral("&&"));
  };
  FUndo->setText(withAccessKey(Context().TreeDocument().UndoText()));
  FRedo->setText(withAccessKey(Context().TreeDocument().RedoText()));
}

void TDemonstration::ShowTraversal(TTraversal order) {
  TTreePicture& picture = Context().PaintBox();
  picture.ShowTraversal(order);
  Context().Dialogs().ShowMessage(picture.Drawn().TraversalText(order));
}

void TDemonstration::Copy(bool image, bool text) {
  TTreePicture& picture = Context().PaintBox();
  if (picture.Drawn().Count() == 0) {
    const QString status = tr("nichts kopiert, kein Baum gezeichnet");
    picture.SetStatus(status);
    picture.Tell(status);
    return;
  }
  picture.SetStatus({});
  auto data = std::make_unique<QMimeData>();
  if (image) data->setImageData(picture.ShownPicture());
  if (text) data->setText(picture.Outline());
  QApplication::clipboard()->setMimeData(data.release());  // the clipboard takes it over
  picture.Tell(image && text ? tr("Bild und Text kopiert")
               : image       ? tr("Bild kopiert")
                             : tr("Text kopiert"));
}

void TDemonstration::InsertMany() {
  const bool numbers = Context().Kind() == TKeyKind::Integer;
  QString text;
  if (!Context().Dialogs().InputLines(
          tr("Mehrere einfügen"),
          numbers ? tr("Geben Sie die Zahlen an, getrennt durch Leerzeichen, Komma, "
                       "Semikolon oder Zeilen:")
                  : tr("Geben Sie die Zeichenketten an, eine je Zeile:"),
          text)) {
    return;
  }
  const QByteArray utf8 = text.toUtf8();
  TKeyList list =
      ParseKeyList(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                   numbers ? TKeyKind::Integer : TKeyKind::String);
  const auto refuse = [this](const QString& why) {
    Context().Dialogs().ShowWarning(tr("Nichts eingefügt: %1.").arg(why));
  };
  if (!list.error.empty()) return refuse(QString::fromStdString(list.error));
  std::vector<const TItem*> order;
  for (const auto& key : list.keys)
    order.push_back(key.get());
  if (const std::int32_t levels =
          LevelsAfterInserting(Context().TreeDocument().Tree().GetRoot(), order);
      levels > kMaxFileLevels) {
    return refuse(tr("der Baum hätte %1 Ebenen; gezeichnet werden höchstens %2")
                      .arg(levels)
                      .arg(kMaxFileLevels));
  }
  // A key counts as there when the tree holds it or it came earlier in the list.
  const auto before = [](const TItem* a, const TItem* b) {
    return DescentStep(*b, *a) == TDescentStep::Left;
  };
  std::set<const TItem*, decltype(before)> listed(before);
  std::size_t present = 0;
  for (const auto& key : list.keys) {
    if (Context().TreeDocument().Tree().Search(*key) || !listed.insert(key.get()).second) ++present;
  }
  const std::size_t inserted = list.keys.size() - present;
  const QString outcome =
      present == 0 ? tr("%1 Schlüssel eingefügt").arg(inserted)
      : present == 1
          ? tr("%1 Schlüssel eingefügt, 1 war schon im Baum").arg(inserted)
          : tr("%1 Schlüssel eingefügt, %2 waren schon im Baum").arg(inserted).arg(present);
  if (inserted == 0) return Context().TreeDocument().Tell(SaidChange(outcome));
  Context().TreeDocument().Apply(
      std::make_unique<TInsertManyCommand>(Context().TreeDocument(), std::move(list.keys)),
      SaidChange(outcome));
}
