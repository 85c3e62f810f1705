// The window's tree files: opening, saving, dropping and the file named at start.
#include <set>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTimer>

#include "Io.h"
#include "U_Quoted.h"
#include "U_TactileExport.h"
#include "U_TreeCommands.h"
#include "U_TreeDocument.h"
#include "U_TreeExport.h"
#include "U_TreeFile.h"
#include "U_TreePicture.h"

namespace {

// A long reading shows its progress after this long and can be cancelled.
constexpr int kProgressDelayMs = 500;

// The first local file among the dropped URLs, or an empty text.
QString DroppedFile(const QMimeData* data) {
  // The empty text doubles as "nothing usable", so both drag handlers test only for that and need
  // no null check of their own.
  if (!data) return {};
  // URLs that are not local, such as web links, are skipped. Of several local files only the first
  // counts: a web link followed by two files yields the first file's path.
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

// An empty path means that no file was chosen, and the tree stays untouched. The save commands
// below read the dialogs' answers the same way.
void TF_Baum::BaumOeffnenClick() {
  const QString path = FDialogs->GetOpenFileName(tr("Baum öffnen"));
  if (!path.isEmpty()) OpenTreeFile(path);
}

void TF_Baum::BaumSpeichernClick() {
  const QString path = FDialogs->GetSaveFileName(tr("Baum speichern"));
  if (!path.isEmpty()) SaveTreeFile(path);
}

void TF_Baum::BildSpeichernClick() {
  const QString path = FDialogs->GetPictureFileName(tr("Bild speichern"));
  if (path.isEmpty()) return;
  QString error;
  // The exporter reports failure by its result and gives the reason in error. Success is only told
  // through the picture, while failure opens a box.
  if (ExportPicture(*PB_Baum, path, error)) {
    PB_Baum->Tell(tr("Bild in %1 gespeichert.").arg(QuotedFileName(path)));
  } else {
    FDialogs->ShowWarning(tr("Das Bild wurde nicht gespeichert: %1.").arg(error));
  }
}

void TF_Baum::TastbildSpeichernClick() {
  const QString path = FDialogs->GetTactileFileName(tr("Tastbild speichern"), FLargeTactilePaper);
  if (path.isEmpty()) return;
  QString error;
  // The paper is picked after the dialog has run, so a choice made there in FLargeTactilePaper
  // counts for this very export.
  const TPaperSize paper = FLargeTactilePaper ? kPaperA3 : kPaperA4;
  // The export takes what the picture has drawn, not the document's tree.
  if (ExportTactile(PB_Baum->Drawn(), path, paper, FBraille, error)) {
    PB_Baum->Tell(tr("Tastbild in %1 gespeichert.").arg(QuotedFileName(path)));
  } else {
    FDialogs->ShowWarning(tr("Das Tastbild wurde nicht gespeichert: %1.").arg(error));
  }
}

void TF_Baum::DruckenClick() {
  QString error;
  if (!PrintWithPreview(*PB_Baum, this, error))
    FDialogs->ShowWarning(tr("Nicht gedruckt: %1.").arg(error));
}

// Inserts a whole list or nothing: parsing and the depth check both come before the single Apply,
// so a refused list leaves the tree and its history as they were.
void TF_Baum::InsertMany() {
  // Read once, so that the prompt's wording and the parser's key kind agree.
  const bool numbers = FKind == TKeyKind::Integer;
  QString text;
  if (!FDialogs->InputLines(tr("Mehrere einfügen"),
                            numbers
                                ? tr("Geben Sie die Zahlen an, getrennt durch Leerzeichen, Komma, "
                                     "Semikolon oder Zeilen:")
                                : tr("Geben Sie die Zeichenketten an, eine je Zeile:"),
                            text)) {
    return;
  }
  // Kept in a variable because the parser gets only a view of these bytes, which must outlive the
  // call.
  const QByteArray utf8 = text.toUtf8();
  TKeyList list =
      ParseKeyList(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                   numbers ? TKeyKind::Integer : TKeyKind::String);
  const auto refuse = [this](const QString& why) {
    FDialogs->ShowWarning(tr("Nichts eingefügt: %1.").arg(why));
  };
  if (!list.error.empty()) return refuse(QString::fromStdString(list.error));
  // Borrowed pointers in the order typed; list.keys goes on owning the keys.
  std::vector<const TItem*> order;
  for (const auto& key : list.keys)
    order.push_back(key.get());
  // The depth is worked out before anything is inserted. Exactly kMaxFileLevels levels are still
  // accepted; one more refuses the list.
  if (const std::int32_t levels = LevelsAfterInserting(FTree->Tree().GetRoot(), order);
      levels > kMaxFileLevels) {
    return refuse(tr("der Baum hätte %1 Ebenen; gezeichnet werden höchstens %2")
                      .arg(levels)
                      .arg(kMaxFileLevels));
  }
  // A key counts as there when the tree holds it or it came earlier in the list.
  const auto before = [](const TItem* a, const TItem* b) {
    // A strict order built on the tree's own descent rule. Two keys of which neither goes left of
    // the other are equal to the set, so "already listed" means the same as "already in the tree".
    return DescentStep(*b, *a) == TDescentStep::Left;
  };
  std::set<const TItem*, decltype(before)> listed(before);
  std::size_t present = 0;
  for (const auto& key : list.keys) {
    // With 5 in the tree and the list 5 7 7, the search finds 5, the first 7 enters the set and
    // the second is refused: present is 2 and inserted 1.
    if (FTree->Tree().Search(*key) || !listed.insert(key.get()).second) ++present;
  }
  // Counted before list.keys is moved into the command.
  const std::size_t inserted = list.keys.size() - present;
  const QString outcome =
      present == 0 ? tr("%1 Schlüssel eingefügt").arg(inserted)
      : present == 1
          ? tr("%1 Schlüssel eingefügt, 1 war schon im Baum").arg(inserted)
          : tr("%1 Schlüssel eingefügt, %2 waren schon im Baum").arg(inserted).arg(present);
  // With no new key, the outcome is told without a command, so the history gains no empty step.
  if (inserted == 0) return FTree->Tell(SaidChange(outcome));
  FTree->Apply(std::make_unique<TInsertManyCommand>(*FTree, std::move(list.keys)),
               SaidChange(outcome));
}

// Only remembers the path; event() opens it after the window's first activation.
void TF_Baum::OpenAtStart(const QString& path) {
  FOpenAtStart = path;
}

// The common end of the menu command, a drop and the file named at start. Every failure returns
// before Apply, so the current tree is replaced only by one that was read completely.
void TF_Baum::OpenTreeFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    FDialogs->ShowWarning(tr("Die Datei %1 gibt es nicht.").arg(QuotedFileName(path)));
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    FDialogs->ShowWarning(tr("Die Datei %1 lässt sich nicht lesen: %2.")
                              .arg(QuotedFileName(path), file.errorString()));
    return;
  }
  const QByteArray text = file.readAll();

  QProgressDialog progress(tr("Der Baum aus %1 wird gebaut …").arg(QuotedFileName(path)),
                           tr("Abbrechen"), 0, 1000, this);
  // For a modal dialog setValue also processes events, which is how a click on the cancel button
  // gets through while the reading runs.
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(kProgressDelayMs);
  progress.setValue(0);
  TTreeFileResult read = ReadTreeFile(
      std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
      [&progress](std::size_t done, std::size_t total) {
        // Progress in thousandths: 3 of 4 gives 750. The lower bound of 1 avoids a division by
        // zero when the total is 0.
        progress.setValue(static_cast<int>(1000.0 * static_cast<double>(done) /
                                           static_cast<double>(std::max<std::size_t>(total, 1))));
        return !progress.wasCanceled();
      });
  // Closes the progress dialog before a warning can open.
  progress.reset();
  if (read.cancelled) return;  // the tree stays as it was
  // A missing tree means failure. A file without keys is no failure: it gives a tree and a key
  // count of 0. A badLine of 0 or less means that no line can be named.
  if (!read.tree) {
    const QString error = QString::fromStdString(read.error);
    FDialogs->ShowWarning(
        read.badLine > 0
            ? tr("Die Datei %1 wurde nicht geöffnet, der Baum bleibt, wie er war.\nZeile %2: %3.")
                  .arg(QuotedFileName(path))
                  .arg(read.badLine)
                  .arg(error)
            : tr("Die Datei %1 wurde nicht geöffnet, der Baum bleibt, wie er war.\n%2.")
                  .arg(QuotedFileName(path), error));
    return;
  }

  // Put together before read.tree is moved into the command.
  const QString outcome =
      read.keys == 0 ? tr("Die Datei %1 enthält keinen Schlüssel: der Baum ist jetzt leer.")
                           .arg(QuotedFileName(path))
                     : tr("%1 Schlüssel aus %2 geladen.").arg(read.keys).arg(QuotedFileName(path));
  // The tree it replaces stays in the history, so the picture may go on showing it until the
  // new one is drawn.
  FTree->Apply(std::make_unique<TReplaceTreeCommand>(
                   *FTree, std::move(read.tree),
                   tr("Öffnen von %1").arg(QFileInfo(path).fileName()), FKind, read.lastKind),
               SaidChange(outcome, read.lastKind));
  // An emptied picture could pass for a mistake, so this outcome is shown in a box as well, once
  // the tree has been replaced.
  if (read.keys == 0) FDialogs->ShowWarning(outcome);
}

void TF_Baum::SaveTreeFile(const QString& path) {
  std::string error;
  // The whole text is made in memory first, so a tree that cannot be written never touches the
  // file.
  const std::optional<std::string> text = WriteTreeFile(FTree->Tree().GetRoot(), &error);
  if (!text) {
    FDialogs->ShowWarning(
        tr("Der Baum wurde nicht gespeichert: %1.").arg(QString::fromStdString(error)));
    return;
  }
  // Written aside and put in place at the end, so a failure leaves the old file whole.
  QSaveFile file(path);
  // The order matters: commit runs only after every byte was accepted. A short write skips it, and
  // QSaveFile then discards its temporary file.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text->data(), static_cast<qint64>(text->size())) !=
          static_cast<qint64>(text->size()) ||
      !file.commit()) {
    FDialogs->ShowWarning(tr("Die Datei %1 lässt sich nicht schreiben: %2.")
                              .arg(QuotedFileName(path), file.errorString()));
    return;
  }
  PB_Baum->Tell(tr("Baum in %1 gespeichert.").arg(QuotedFileName(path)));
}

void TF_Baum::dragEnterEvent(QDragEnterEvent* event) {
  // A tree for the demonstration waits until the student has finished practising.
  if (FPractice) return;
  // Without this acceptance Qt delivers no drop, so the refusal during practice holds for
  // dropEvent too.
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TF_Baum::dropEvent(QDropEvent* event) {
  // Taken as a copy now, because the event's data is gone by the time the timer fires.
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop is over, so that no dialog runs inside the drag and drop.
  QTimer::singleShot(0, this, [this, path] { Guarded([this, &path] { OpenTreeFile(path); }); });
}
