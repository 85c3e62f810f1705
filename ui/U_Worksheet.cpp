/*
 * Lays a practice set out on pages and sends them to a PDF file or to the print functions that
 * PaperFunction looks up by name. All three public functions end in PaintWorksheet, so the pages
 * have one layout. It writes through a TSheet, which keeps the height reached on the page and
 * moves it down with each text, tree or block of lines.
 */
#include "U_Worksheet.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>

#include "U_Baumausgabe.h"
#include "U_Paper.h"
#include "U_PaperModule.h"
#include "U_QtPaintBox.h"
#include "U_Quoted.h"
#include "U_Tr.h"

namespace {

// In screen pixels (96 to the inch) on an A4 page of 794 × 1123, as the picture is laid out.
constexpr int kMargin = 56;
constexpr int kAnswerRoom = 90;

// FY is the top of the free room, in screen pixels. Only Text looks whether its content still
// fits; Tree and the ruled lines just move FY on, so the questions on a page and the tree height
// must be chosen to fit together.
class TSheet {
 public:
  TSheet(QPagedPaintDevice& device, QPainter& painter) : FDevice(device), FPainter(painter) {}

  // The page in screen pixels, whatever the device's resolution.
  int Width() const { return FDevice.width() * kScreenDpi / FDevice.logicalDpiX() - 2 * kMargin; }
  // Converts device dots to screen pixels: 6000 dots at 600 to the inch are 960 pixels at 96, less
  // the margin of 56 gives 904.
  int Bottom() const { return FDevice.height() * kScreenDpi / FDevice.logicalDpiY() - kMargin; }
  void NewPage() {
    FDevice.newPage();
    FY = kMargin;
  }
  // Text in `font`, wrapped to the width, below what stands on the page.
  void Text(const QString& text, const QFont& font, int after = 8) {
    FPainter.setFont(font);
    const QRect room(kMargin, FY, Width(), Bottom() - FY);
    const QRect used = FPainter.boundingRect(room, Qt::TextWordWrap, text);
    // Text that would cross the bottom margin moves whole to a new page. The test for FY ends the
    // recursion: at the top of a page the text is drawn even if it is too tall.
    if (used.bottom() > Bottom() && FY > kMargin) {
      NewPage();
      return Text(text, font, after);
    }
    FPainter.drawText(room, Qt::TextWordWrap, text);
    FY += used.height() + after;
  }
  // The tree as the window draws it, its keys at their usual size.
  void Tree(const TBinTree* root) {
    FPainter.save();
    FPainter.translate(kMargin, FY);
    TQtPainterBox box(FPainter, QSize(Width(), kWorksheetTreeHeight), 1.0, QPalette(), Qt::white);
    DrawTree(root, box);
    FPainter.restore();
    FY += kWorksheetTreeHeight + 8;
  }
  // The label takes the font of the last Text call, so the order of calls decides how it looks.
  void Lines(const QString& label) {
    Text(label, FPainter.font(), 0);
    FPainter.setPen(QPen(Qt::gray, 1));
    // With 90 pixels of room this rules three lines, 28, 56 and 84 below the label.
    for (int y = FY + 28; y < FY + kAnswerRoom; y += 28)
      FPainter.drawLine(kMargin, y, kMargin + Width(), y);
    FPainter.setPen(Qt::black);
    FY += kAnswerRoom;
  }

 private:
  QPagedPaintDevice& FDevice;
  QPainter& FPainter;
  int FY = kMargin;
};

// The worksheet's pages, then the solution's, on `device` through `painter` in screen pixels.
bool PaintWorksheet(QPagedPaintDevice& device, QPainter& painter, const TPracticeSet& set) {
  const QString label = FromUtf8(set.Label());
  QFont heading = painter.font();
  heading.setPixelSize(20);
  heading.setBold(true);
  QFont body = painter.font();
  body.setPixelSize(14);
  TSheet sheet(device, painter);

  sheet.Text(Tr(words::kWorksheetTitle).arg(label), heading, 16);
  for (int i = 0; i < set.Count(); ++i) {
    // The heading is already on the first page, so no break comes before question 0; with two
    // questions a page, breaks would come before indexes 2, 4 and so on.
    if (i > 0 && i % kWorksheetQuestionsAPage == 0) sheet.NewPage();
    const TQuestion& question = set.Question(i);
    sheet.Text(QStringLiteral("%1. %2").arg(i + 1).arg(FromUtf8(question.Text())), body);
    sheet.Tree(question.Shown());
    sheet.Lines(Tr(words::kWorksheetAnswer));
  }
  // The solution on pages of its own, so that the sheets can be handed out without it.
  sheet.NewPage();
  sheet.Text(Tr(words::kSolutionTitle).arg(label), heading, 16);
  for (int i = 0; i < set.Count(); ++i) {
    const TQuestion& question = set.Question(i);
    sheet.Text(QStringLiteral("%1. %2").arg(i + 1).arg(FromUtf8(question.Text())), body, 2);
    sheet.Text(FromUtf8(question.ModelAnswer()), body, 12);
  }
  return true;
}

QString Title(const TPracticeSet& set) {
  return Tr(words::kWorksheetTitle).arg(FromUtf8(set.Label()));
}

}  // namespace

bool WriteWorksheet(const QString& path, const TPracticeSet& set, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = Tr(words::kCannotWrite).arg(Quoted(path), file.errorString());
    return false;
  }
  QPdfWriter writer(&file);
  writer.setPageSize(QPageSize(QPageSize::A4));
  // No margins on the writer, since TSheet keeps its own; otherwise both would be taken off.
  writer.setPageMargins(QMarginsF());
  // At this resolution one painter unit is one screen pixel, so the painter needs no scaling.
  writer.setResolution(kScreenDpi);
  writer.setTitle(Title(set));
  writer.setCreator(QStringLiteral("baumdemo"));
  QPainter painter(&writer);
  PaintWorksheet(writer, painter, set);
  // The PDF is completed only when the painter ends, so the file's error is asked for after that.
  if (!painter.end() || file.error() != QFileDevice::NoError) {
    error = Tr(words::kCannotWrite).arg(Quoted(path), file.errorString());
    return false;
  }
  return true;
}

// True means that the print function was found and called, not that anything was printed.
bool PrintWorksheetWithPreview(QWidget* parent, const TPracticeSet& set, QString& error) {
  auto* print = PaperFunction<decltype(BaumdemoPrintPagesWithPreview)>(
      "BaumdemoPrintPagesWithPreview", error);
  if (!print) return false;
  print(parent, Title(set), [&set](QPagedPaintDevice& device, QPainter& painter) {
    return PaintWorksheet(device, painter, set);
  });
  return true;
}

bool PrintWorksheetToPdf(const QString& path, const TPracticeSet& set, QString& error) {
  auto* print = PaperFunction<decltype(BaumdemoPrintPagesToPdf)>("BaumdemoPrintPagesToPdf", error);
  if (!print) return false;
  // The set is held by reference, so the painting must be done before print returns.
  if (print(path, Title(set), [&set](QPagedPaintDevice& device, QPainter& painter) {
        return PaintWorksheet(device, painter, set);
      }))
    return true;
  error = Tr(words::kCannotPrint).arg(QuotedFileName(path));
  return false;
}
