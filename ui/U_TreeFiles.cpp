#include "U_TreeFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QProgressDialog>
#include <QSaveFile>
#include <QUrl>

#include "U_Dialogs.h"
#include "U_Quoted.h"
#include "U_TactileExport.h"
#include "U_TreeCommands.h"
#include "U_TreeDocument.h"
#include "U_TreeExport.h"
#include "U_TreeFile.h"
#include "U_TreePicture.h"

namespace {

QString tr(const char* text) {
  return QCoreApplication::translate("TTreeFiles", text);
}

// A long reading shows its progress after this long and can be cancelled.
constexpr int kProgressDelayMs = 500;

}  // namespace

TActionTable TTreeFiles::Rows() {
  const auto on = [this](void (TTreeFiles::*handler)()) {
    return [this, handler] { (this->*handler)(); };
  };
  const char* baum = "MenueBaum";
  const char* bild = "MenueBild";
  return {
      ActionRow("BaumOeffnen", tr("Baum öffnen …"), baum, {QKeySequence::Open},
                on(&TTreeFiles::OpenClick), tr("einen Baum aus einer Textdatei öffnen.")),
      ActionRow("BaumSpeichern", tr("Baum speichern …"), baum, {QKeySequence::Save},
                on(&TTreeFiles::SaveClick), tr("den Baum in eine Textdatei speichern.")),
      ActionRow("BildSpeichern", tr("Bild speichern …"), bild, {},
                on(&TTreeFiles::SavePictureClick), tr("das Bild als PNG, SVG oder PDF speichern.")),
      ActionRow("TastbildSpeichern", tr("Tastbild speichern …"), bild, {},
                on(&TTreeFiles::SaveTactileClick),
                tr("den Baum für Schwellpapier als PDF mit Braille, oder als Gliederung in "
                   "Braille.")),
      ActionRow("Drucken", tr("Drucken …"), bild, {QKeySequence::Print},
                on(&TTreeFiles::PrintClick), tr("das Bild drucken, mit Vorschau.")),
  };
}

void TTreeFiles::OpenClick() {
  const QString path = Context().Dialogs().GetOpenFileName(tr("Baum öffnen"));
  if (!path.isEmpty()) OpenTreeFile(path);
}

void TTreeFiles::SaveClick() {
  const QString path = Context().Dialogs().GetSaveFileName(tr("Baum speichern"));
  if (!path.isEmpty()) SaveTreeFile(path);
}

void TTreeFiles::SavePictureClick() {
  const QString path = Context().Dialogs().GetPictureFileName(tr("Bild speichern"));
  if (path.isEmpty()) return;
  QString error;
  if (ExportPicture(Context().PaintBox(), path, error)) {
    Context().PaintBox().Tell(tr("Bild in %1 gespeichert.").arg(QuotedFileName(path)));
  } else {
    Context().Dialogs().ShowWarning(tr("Das Bild wurde nicht gespeichert: %1.").arg(error));
  }
}

void TTreeFiles::SaveTactileClick() {
  const QString path =
      Context().Dialogs().GetTactileFileName(tr("Tastbild speichern"), FLargeTactilePaper);
  if (path.isEmpty()) return;
  QString error;
  const TPaperSize paper = FLargeTactilePaper ? kPaperA3 : kPaperA4;
  if (ExportTactile(Context().PaintBox().Drawn(), path, paper, FBraille, error)) {
    Context().PaintBox().Tell(tr("Tastbild in %1 gespeichert.").arg(QuotedFileName(path)));
  } else {
    Context().Dialogs().ShowWarning(tr("Das Tastbild wurde nicht gespeichert: %1.").arg(error));
  }
}

void TTreeFiles::PrintClick() {
  QString error;
  if (!PrintWithPreview(Context().PaintBox(), &Context().Window(), error))
    Context().Dialogs().ShowWarning(tr("Nicht gedruckt: %1.").arg(error));
}

void TTreeFiles::OpenTreeFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    Context().Dialogs().ShowWarning(tr("Die Datei %1 gibt es nicht.").arg(QuotedFileName(path)));
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    Context().Dialogs().ShowWarning(tr("Die Datei %1 lässt sich nicht lesen: %2.")
                                        .arg(QuotedFileName(path), file.errorString()));
    return;
  }
  const QByteArray text = file.readAll();

  QProgressDialog progress(tr("Der Baum aus %1 wird gebaut …").arg(QuotedFileName(path)),
                           tr("Abbrechen"), 0, 1000, &Context().Window());
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(kProgressDelayMs);
  progress.setValue(0);
  TTreeFileResult read = ReadTreeFile(
      std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
      [&progress](std::size_t done, std::size_t total) {
        progress.setValue(static_cast<int>(1000.0 * static_cast<double>(done) /
                                           static_cast<double>(std::max<std::size_t>(total, 1))));
        return !progress.wasCanceled();
      });
  progress.reset();
  if (read.cancelled) return;  // the tree stays as it was
  if (!read.tree) {
    const QString error = QString::fromStdString(read.error);
    Context().Dialogs().ShowWarning(
        read.badLine > 0
            ? tr("Die Datei %1 wurde nicht geöffnet, der Baum bleibt, wie er war.\nZeile %2: %3.")
                  .arg(QuotedFileName(path))
                  .arg(read.badLine)
                  .arg(error)
            : tr("Die Datei %1 wurde nicht geöffnet, der Baum bleibt, wie er war.\n%2.")
                  .arg(QuotedFileName(path), error));
    return;
  }

  const QString outcome =
      read.keys == 0 ? tr("Die Datei %1 enthält keinen Schlüssel: der Baum ist jetzt leer.")
                           .arg(QuotedFileName(path))
                     : tr("%1 Schlüssel aus %2 geladen.").arg(read.keys).arg(QuotedFileName(path));
  // The tree it replaces stays in the history, so the picture may go on showing it until the
  // new one is drawn.
  Context().TreeDocument().Apply(
      std::make_unique<TReplaceTreeCommand>(Context().TreeDocument(), std::move(read.tree),
                                            tr("Öffnen von %1").arg(QFileInfo(path).fileName()),
                                            Context().Kind(), read.lastKind),
      SaidChange(outcome, read.lastKind));
  if (read.keys == 0) Context().Dialogs().ShowWarning(outcome);
}

void TTreeFiles::SaveTreeFile(const QString& path) {
  std::string error;
  const std::optional<std::string> text =
      WriteTreeFile(Context().TreeDocument().Tree().GetRoot(), &error);
  if (!text) {
    Context().Dialogs().ShowWarning(
        tr("Der Baum wurde nicht gespeichert: %1.").arg(QString::fromStdString(error)));
    return;
  }
  // Written aside and put in place at the end, so a failure leaves the old file whole.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text->data(), static_cast<qint64>(text->size())) !=
          static_cast<qint64>(text->size()) ||
      !file.commit()) {
    Context().Dialogs().ShowWarning(tr("Die Datei %1 lässt sich nicht schreiben: %2.")
                                        .arg(QuotedFileName(path), file.errorString()));
    return;
  }
  Context().PaintBox().Tell(tr("Baum in %1 gespeichert.").arg(QuotedFileName(path)));
}

QString TTreeFiles::DroppedFile(const QMimeData* data) {
  if (!data) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}
