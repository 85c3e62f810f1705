/*
 * Supplies the handlers for undo, redo, inserting many keys, zoom, copying and the traversals,
 * each reaching the document, picture and dialogs through the feature context. Rows is asked for
 * the table first; ActionsMade can find the undo and redo items only once the window's actions
 * exist, and UpdateUndoTexts does nothing until then.
 */
#include "U_Demonstration.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMimeData>

#include "U_ElementCommands.h"
#include "U_Tr.h"
#include "U_TreeDocument.h"
#include "U_TreePicture.h"
#include "U_WindowDialogs.h"
#include "U_Zoom.h"

namespace {}  // namespace

TActionTable TDemonstration::Rows() {
  // The lambdas below keep this reference, so the picture has to outlive the actions that run
  // them.
  TTreePicture& picture = Context().PaintBox();
  const auto undo = [this] { Context().TreeDocument().Undo(); };
  const auto redo = [this] { Context().TreeDocument().Redo(); };
  // The names are the link to the command table; a row whose name differs from the command's gets
  // lost in the merge. Undo and redo each stand under two names with the same handler.
  TActionTable table = {
      ActionRow("Rueckgaengig", undo),
      ActionRow("Wiederholen", redo),
      ActionRow("MehrereEinfuegen", [this] { InsertMany(); }),
      ToggleRow(
          "WegZeigen", [&picture] { return picture.IsPathShown(); },
          [&picture](bool shown) { picture.SetPathShown(shown); }),
      ToggleRow(
          "SchrittFuerSchritt", [&picture] { return picture.IsStepwise(); },
          [&picture](bool stepwise) { picture.SetStepwise(stepwise); }),
      ActionRow("BildKopieren", [this] { Copy(true, false); }),
      ActionRow("AlsTextKopieren", [this] { Copy(false, true); }),
      ActionRow("Vergroessern", [&picture] { picture.SetZoom(zoom::Step(picture.Zoom(), true)); }),
      ActionRow("Verkleinern", [&picture] { picture.SetZoom(zoom::Step(picture.Zoom(), false)); }),
      ActionRow("Originalgroesse", [&picture] { picture.SetZoom(100); }),
      ActionRow("Kopieren", [this] { Copy(true, true); }),
      ActionRow("BildmenueOeffnen", [&picture] { picture.OpenContextMenu(); }),
      ActionRow("NichtsRueckgaengig", undo),
      ActionRow("NichtsWiederholen", redo),
  };
  // The actions' names stay the same in every language; their texts are the language's.
  for (const auto& [order, name] :
       {std::pair{TTraversal::Preorder, "Preorder"}, std::pair{TTraversal::Inorder, "Inorder"},
        std::pair{TTraversal::Postorder, "Postorder"},
        std::pair{TTraversal::Levelorder, "Levelorder"}}) {
    // `order = order` makes a copy of its own, since a structured binding can't be captured by its
    // plain name before C++20.
    TActionRow row = ActionRow(name, [this, order = order] { ShowTraversal(order); });
    row.text = FromUtf8(TraversalName(order));
    table.push_back(std::move(row));
  }
  return table;
}

// The pointers are QPointers, so they fall back to null if the actions are destroyed.
void TDemonstration::ActionsMade() {
  QMainWindow& window = Context().Window();
  FUndo = window.findChild<QAction*>(QStringLiteral("Rueckgaengig"));
  FRedo = window.findChild<QAction*>(QStringLiteral("Wiederholen"));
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

// The picture is switched to the traversal first, so it already shows the order when the message
// box opens.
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
  // Clears the status an earlier copy with nothing drawn may have left.
  picture.SetStatus({});
  // Held by a unique_ptr until the clipboard takes it, so an exception while the picture or
  // outline is made leaks nothing.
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
  // The string_view below doesn't own its bytes, so the UTF-8 text needs a name that lives through
  // the call.
  const QByteArray utf8 = text.toUtf8();
  TTreeDocument& document = Context().TreeDocument();
  const TTreeReply reply = document.Session().InsertMany(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), Context().Kind());
  // With a warning the reply isn't shown in the document; the user sees the warning alone.
  if (!reply.warning.empty()) return Context().Dialogs().ShowWarning(FromUtf8(reply.warning));
  document.Show(reply);
}
