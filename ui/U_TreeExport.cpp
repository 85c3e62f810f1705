#include "U_TreeExport.h"

#include <algorithm>

#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include "U_TreePicture.h"

namespace {

// Vector drawings are laid out in screen pixels, as the picture is.
constexpr int kScreenDpi = 96;

}  // namespace

bool ExportPicture(TTreePicture& picture, const QString& path, QString& error) {
  const QString type = QFileInfo(path).suffix().toLower();
  const QString name = QStringLiteral("„%1“").arg(QFileInfo(path).fileName());
  if (type == u"png") {
    QImageWriter writer(path, "png");
    if (writer.write(picture.ShownPicture())) return true;
    error = QStringLiteral("%1 lässt sich nicht schreiben: %2").arg(name, writer.errorString());
    return false;
  }
  QPainter painter;
  if (type == u"svg") {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(picture.size());
    svg.setViewBox(QRect(QPoint(0, 0), picture.size()));
    svg.setResolution(kScreenDpi);
    svg.setTitle(QStringLiteral("Binärbaum"));
    if (painter.begin(&svg)) {
      picture.Render(painter);
      if (painter.end()) return true;
    }
  } else if (type == u"pdf") {
    QPdfWriter pdf(path);
    pdf.setResolution(kScreenDpi);
    const QSizeF points = QSizeF(picture.size()) * 72.0 / kScreenDpi;
    pdf.setPageLayout(
        QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(QStringLiteral("Binärbaum"));
    if (painter.begin(&pdf)) {
      picture.Render(painter);
      if (painter.end()) return true;
    }
  } else {
    error = QStringLiteral("%1: nur PNG, SVG und PDF lassen sich schreiben").arg(name);
    return false;
  }
  error = QStringLiteral("%1 lässt sich nicht schreiben").arg(name);
  return false;
}

void PrintPicture(TTreePicture& picture, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  // The whole picture on the page, as large as it fits, centred.
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSizeF size = picture.size();
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * scale) / 2,
                    (page.height() - size.height() * scale) / 2);
  painter.scale(scale, scale);
  picture.Render(painter);
  painter.end();
}

void PrintWithPreview(TTreePicture& picture, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
  QPrintPreviewDialog preview(&printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&picture](QPrinter* target) { PrintPicture(picture, *target); });
  preview.exec();
}
