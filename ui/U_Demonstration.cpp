#include "U_Demonstration.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMimeData>

#include "U_WindowDialogs.h"
#include "U_ElementCommands.h"
#include "U_Tr.h"
#include "U_TreeDocument.h"
#include "U_TreePicture.h"
#include "U_Zoom.h"

namespace {}  // namespace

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
          "Rueckgaengig", Tr(words::kUndo), bild, undo, [this] { Context().TreeDocument().Undo(); },
          Tr(words::kHelpUndo)),
      ActionRow(
          "Wiederholen", Tr(words::kRedo), bild, redo, [this] { Context().TreeDocument().Redo(); },
          Tr(words::kHelpRedo)),
      ActionRow(
          "MehrereEinfuegen", Tr(words::kInsertManyItem), bild, {}, [this] { InsertMany(); },
          Tr(words::kHelpInsertMany)),
      ToggleRow(
          "WegZeigen", Tr(words::kShowPath), bild, [&picture] { return picture.IsPathShown(); },
          [&picture](bool shown) { picture.SetPathShown(shown); }, Tr(words::kHelpShowPath)),
      ToggleRow(
          "SchrittFuerSchritt", Tr(words::kStepByStep), bild,
          [&picture] { return picture.IsStepwise(); },
          [&picture](bool stepwise) { picture.SetStepwise(stepwise); }, Tr(words::kHelpStepByStep)),
  };
  // The actions' names stay the same in every language; their texts are the language's.
  for (const auto& traversal :
       {std::pair{TTraversal::Preorder, "Preorder"}, std::pair{TTraversal::Inorder, "Inorder"},
        std::pair{TTraversal::Postorder, "Postorder"},
        std::pair{TTraversal::Levelorder, "Levelorder"}}) {
    const TTraversal order = traversal.first;
    table.push_back(ActionRow(traversal.second, FromUtf8(TraversalName(order)), durchlauf, {},
                              [this, order] { ShowTraversal(order); }));
  }
  table.back().help = Tr(words::kHelpTraversal);

  const TActionTable rest = {
      ActionRow("BildKopieren", Tr(words::kCopyPicture), kopien, {}, [this] { Copy(true, false); }),
      ActionRow(
          "AlsTextKopieren", Tr(words::kCopyAsText), kopien, {}, [this] { Copy(false, true); },
          Tr(words::kHelpCopyAsText)),
      ActionRow(
          "Vergroessern", Tr(words::kZoomIn), groesse,
          {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          [&picture] { picture.SetZoom(zoom::Step(picture.Zoom(), true)); },
          Tr(words::kHelpZoomIn)),
      ActionRow(
          "Verkleinern", Tr(words::kZoomOut), groesse, {QKeySequence::ZoomOut},
          [&picture] { picture.SetZoom(zoom::Step(picture.Zoom(), false)); },
          Tr(words::kHelpZoomOut)),
      ActionRow(
          "Originalgroesse", Tr(words::kZoomNormal), groesse, {QKeySequence(Qt::CTRL | Qt::Key_0)},
          [&picture] { picture.SetZoom(100); }, Tr(words::kHelpZoomNormal)),

      // The window's own keys.
      ActionRow(
          "Kopieren", Tr(words::kCopyBoth), "", {QKeySequence::Copy}, [this] { Copy(true, true); },
          Tr(words::kHelpCopyBoth)),
      ActionRow(
          "BildmenueOeffnen", Tr(words::kPictureMenu), "", {QKeySequence(Qt::SHIFT | Qt::Key_F10)},
          [&picture] { picture.OpenContextMenu(); }, Tr(words::kHelpPictureMenu)),
      // While undo or redo is greyed out, its keys still say that there is nothing to do.
      ActionRow("NichtsRueckgaengig", Tr(words::kUndo), "", undo,
                [this] { Context().TreeDocument().Undo(); }),
      ActionRow("NichtsWiederholen", Tr(words::kRedo), "", redo,
                [this] { Context().TreeDocument().Redo(); }),

      // The keys the picture handles itself.
      KeyRow("TasteFokus", Tr(words::kKeysFocus), Tr(words::kHelpFocus)),
      KeyRow("TastenWandern", Tr(words::kKeysWalk), Tr(words::kHelpWalk)),
      KeyRow("TasteWeg", Tr(words::kKeyWay), Tr(words::kHelpWay)),
      KeyRow("TastenSchritte", Tr(words::kKeysSteps), Tr(words::kHelpSteps)),
      KeyRow("TastenZurueck", Tr(words::kKeysStepBack), Tr(words::kHelpStepBack)),
      KeyRow("TasteMausrad", Tr(words::kKeysWheel), Tr(words::kHelpWheel)),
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
  const bool canUndo = Context().TreeDocument().CanUndo();
  const bool canRedo = Context().TreeDocument().CanRedo();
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
    const QString status = Tr(words::kNothingCopied);
    picture.SetStatus(status);
    picture.Tell(status);
    return;
  }
  picture.SetStatus({});
  auto data = std::make_unique<QMimeData>();
  if (image) data->setImageData(picture.ShownPicture());
  if (text) data->setText(picture.Outline());
  QApplication::clipboard()->setMimeData(data.release());  // the clipboard takes it over
  picture.Tell(image && text ? Tr(words::kCopiedBoth)
               : image       ? Tr(words::kCopiedPicture)
                             : Tr(words::kCopiedText));
}

void TDemonstration::InsertMany() {
  const bool numbers = Context().Kind() == TKeyKind::Integer;
  QString text;
  if (!Context().Dialogs().InputLines(
          Tr(words::kInsertMany), numbers ? Tr(words::kPromptNumbers) : Tr(words::kPromptStrings),
          text)) {
    return;
  }
  const QByteArray utf8 = text.toUtf8();
  TManyKeys many =
      PrepareManyKeys(Context().TreeDocument().Tree(),
                      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                      numbers ? TKeyKind::Integer : TKeyKind::String);
  if (!many.refusal.empty()) return Context().Dialogs().ShowWarning(FromUtf8(many.refusal));
  const QString outcome = FromUtf8(many.outcome);
  if (many.inserted == 0) return Context().TreeDocument().Tell(SaidChange(outcome));
  Context().TreeDocument().InsertMany(std::move(many.keys), SaidChange(outcome));
}
