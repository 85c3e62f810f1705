/*
 * Carries out the commands that bring trees and pictures into and out of files. Those that need a
 * path ask a dialog and do nothing when it comes back empty; success is told through the picture,
 * failure shown as a warning. A tree read from a file goes to the document's session, whose reply
 * the document then shows, while pictures go to the export functions. OpenTreeFile and
 * SaveTreeFile take a path directly, so they also serve callers that have one without a dialog.
 */
#include "U_TreeFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QProgressDialog>
#include <QSaveFile>
#include <QUrl>

#include "U_Quoted.h"
#include "U_TactileExport.h"
#include "U_Tr.h"
#include "U_TreeDocument.h"
#include "U_TreeExport.h"
#include "U_TreeFile.h"
#include "U_TreePicture.h"
#include "U_WindowDialogs.h"

TActionTable TTreeFiles::Rows() {
  // Binds a handler to this object as a plain callable; the rows must not be called once the
  // object is gone.
  const auto on = [this](void (TTreeFiles::*handler)()) {
    return [this, handler] { (this->*handler)(); };
  };
  return {
      ActionRow("NeuerLeererBaum", on(&TTreeFiles::NewEmptyClick)),
      ActionRow("BaumOeffnen", on(&TTreeFiles::OpenClick)),
      ActionRow("BaumSpeichern", on(&TTreeFiles::SaveClick)),
      ActionRow("BildSpeichern", on(&TTreeFiles::SavePictureClick)),
      ActionRow("TastbildSpeichern", on(&TTreeFiles::SaveTactileClick)),
      ActionRow("Drucken", on(&TTreeFiles::PrintClick)),
  };
}

void TTreeFiles::NewEmptyClick() {
  TTreeDocument& document = Context().TreeDocument();
  document.Show(document.Session().NewEmptyTree(Context().Kind()));
}

void TTreeFiles::OpenClick() {
  const QString path = Context().Dialogs().GetOpenFileName(Tr(words::kOpenTree));
  if (!path.isEmpty()) OpenTreeFile(path);
}

void TTreeFiles::SaveClick() {
  const QString path = Context().Dialogs().GetSaveFileName(Tr(words::kSaveTree));
  if (!path.isEmpty()) SaveTreeFile(path);
}

void TTreeFiles::SavePictureClick() {
  const QString path = Context().Dialogs().GetPictureFileName(Tr(words::kSavePicture));
  if (path.isEmpty()) return;
  QString error;
  if (ExportPicture(Context().PaintBox(), path, error)) {
    Context().PaintBox().Tell(Tr(words::kPictureSaved).arg(QuotedFileName(path)));
  } else {
    Context().Dialogs().ShowWarning(Tr(words::kPictureNotSaved).arg(error));
  }
}

void TTreeFiles::SaveTactileClick() {
  const QString path =
      Context().Dialogs().GetTactileFileName(Tr(words::kSaveTactile), FLargeTactilePaper);
  if (path.isEmpty()) return;
  QString error;
  // The dialog is handed the flag too, so the paper is chosen only after it has returned.
  const TPaperSize paper = FLargeTactilePaper ? kPaperA3 : kPaperA4;
  if (ExportTactile(Context().PaintBox().Drawn(), path, paper, FBraille, error)) {
    Context().PaintBox().Tell(Tr(words::kTactileSaved).arg(QuotedFileName(path)));
  } else {
    Context().Dialogs().ShowWarning(Tr(words::kTactileNotSaved).arg(error));
  }
}

void TTreeFiles::PrintClick() {
  QString error;
  if (!PrintWithPreview(Context().PaintBox(), &Context().Window(), error))
    Context().Dialogs().ShowWarning(Tr(words::kNotPrinted).arg(error));
}

void TTreeFiles::OpenTreeFile(const QString& path) {
  QFile file(path);
  // Asked before opening, so that a missing file gets its own sentence instead of the general
  // reading error.
  if (!file.exists()) {
    Context().Dialogs().ShowWarning(Tr(words::kNoSuchFile).arg(QuotedFileName(path)));
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    Context().Dialogs().ShowWarning(
        Tr(words::kCannotRead).arg(QuotedFileName(path), file.errorString()));
    return;
  }
  // Owns the bytes that the view below points into, so it must live until ReadTreeFile returns.
  const QByteArray text = file.readAll();

  QProgressDialog progress(Tr(words::kBuildingTree).arg(QuotedFileName(path)), Tr(words::kCancel),
                           0, 1000, &Context().Window());
  // A modal progress dialog handles events inside setValue. That lets Cancel work during the
  // reading, and the modality keeps other commands from starting meanwhile.
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(kProgressDelayMs);
  progress.setValue(0);
  TTreeFileResult read = ReadTreeFile(
      std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
      [&progress](std::size_t done, std::size_t total) {
        // Progress counts in thousandths: 3 of 12 gives 250. The maximum with 1 avoids a division
        // by zero for an empty file.
        progress.setValue(static_cast<int>(1000.0 * static_cast<double>(done) /
                                           static_cast<double>(std::max<std::size_t>(total, 1))));
        return !progress.wasCanceled();
      });
  // Hides the dialog before any outcome is shown. Whether the reading was cancelled is taken from
  // the result, not from the dialog.
  progress.reset();
  if (read.cancelled) return;  // the tree stays as it was
  const std::string fileName = QFileInfo(path).fileName().toStdString();
  TTreeDocument& document = Context().TreeDocument();
  // The result is moved away here, so it must not be read afterwards; what the user has to be told
  // comes back in the reply.
  const TTreeReply reply = document.Session().Opened(std::move(read), fileName, Context().Kind());
  // The tree it replaces stays in the history, so the picture may go on showing it until the
  // new one is drawn.
  document.Show(reply);
  // Comes after Show, so the window has taken in the reply before a dialog opens over it.
  if (!reply.warning.empty()) Context().Dialogs().ShowWarning(FromUtf8(reply.warning));
}

void TTreeFiles::SaveTreeFile(const QString& path) {
  std::string error;
  // The whole text is made before the file is touched, so a tree that cannot be written out never
  // reaches the disk.
  const std::optional<std::string> text =
      WriteTreeFile(Context().TreeDocument().Tree().GetRoot(), &error);
  if (!text) {
    Context().Dialogs().ShowWarning(Tr(words::kTreeNotSaved).arg(QString::fromStdString(error)));
    return;
  }
  // Written aside and put in place at the end, so a failure leaves the old file whole.
  QSaveFile file(path);
  // The count is compared because a write may take fewer bytes than it was given. The order
  // matters: commit runs only after a full write, and without it QSaveFile discards what was
  // written.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text->data(), static_cast<qint64>(text->size())) !=
          static_cast<qint64>(text->size()) ||
      !file.commit()) {
    Context().Dialogs().ShowWarning(
        Tr(words::kCannotWrite).arg(QuotedFileName(path), file.errorString()));
    return;
  }
  Context().PaintBox().Tell(Tr(words::kTreeSaved).arg(QuotedFileName(path)));
}

QString TTreeFiles::DroppedFile(const QMimeData* data) {
  if (!data) return {};
  // The first local file wins; web addresses before it are skipped and further files ignored.
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}
