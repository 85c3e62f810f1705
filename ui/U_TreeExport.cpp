/*
 * Brings the picture to a file or a page by drawing it again on another device. PNG stores the
 * shown image and PDF is painted here, while SVG and printing run functions that PaperFunction
 * looks up by name; where it gives none, the call ends with false.
 */
#include "U_TreeExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "U_Paper.h"
#include "U_PaperModule.h"
#include "U_Quoted.h"
#include "U_Tr.h"
#include "U_TreePicture.h"

namespace {

// The returned function holds the picture by reference and reads its zoom only when called, so the
// picture must outlive it.
TRender RenderOf(TTreePicture& picture) {
  return [&picture](QPainter& painter) { picture.Render(painter, picture.Zoom() / 100.0); };
}

}  // namespace

bool ExportPicture(TTreePicture& picture, const QString& path, QString& error) {
  const QString type = QFileInfo(path).suffix().toLower();
  const QString name = QuotedFileName(path);
  if (type == u"png") {
    QImageWriter writer(path, "png");
    if (writer.write(picture.ShownPicture())) return true;
    error = Tr(words::kCannotWriteWhy).arg(name, writer.errorString());
    return false;
  }
  if (type == u"svg") {
    auto* write = PaperFunction<decltype(BaumdemoWriteSvg)>("BaumdemoWriteSvg", error);
    if (!write) return false;
    if (write(path, picture.size(), Tr(words::kBinaryTree), RenderOf(picture))) return true;
  } else if (type == u"pdf") {
    QPdfWriter pdf(path);
    pdf.setResolution(kScreenDpi);
    // Points are 1/72 inch: if kScreenDpi were 96, a width of 960 pixels would give 720 points.
    // The writer has the same resolution, so the page fits the widget's drawing exactly.
    const QSizeF points = QSizeF(picture.size()) * 72.0 / kScreenDpi;
    pdf.setPageLayout(
        QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(Tr(words::kBinaryTree));
    QPainter painter;
    if (painter.begin(&pdf)) {
      picture.Render(painter, picture.Zoom() / 100.0);
      if (painter.end()) return true;
    }
  } else {
    error = Tr(words::kOnlyPngSvgPdf).arg(name);
    return false;
  }
  // Reached only by an SVG or PDF whose writing failed; the other failures have left by now.
  error = Tr(words::kCannotWriteShort).arg(name);
  return false;
}

bool PrintWithPreview(TTreePicture& picture, QWidget* parent, QString& error) {
  auto* print =
      PaperFunction<decltype(BaumdemoPrintWithPreview)>("BaumdemoPrintWithPreview", error);
  if (!print) return false;
  // True means that the print function was found and run, not that a page was printed.
  print(parent, picture.size(), RenderOf(picture));
  return true;
}

bool PrintToPdf(TTreePicture& picture, const QString& path, QString& error) {
  auto* print = PaperFunction<decltype(BaumdemoPrintToPdf)>("BaumdemoPrintToPdf", error);
  if (!print) return false;
  if (print(path, picture.size(), RenderOf(picture))) return true;
  error = Tr(words::kCannotPrint).arg(QuotedFileName(path));
  return false;
}
