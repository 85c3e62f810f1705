/*
 * Puts one picture, drawn by the caller's callback, into an SVG file, onto a printer by way of a
 * preview, or into a PDF file. The two paper routes share Print, which maps picture pixels to the
 * page; the SVG needs no scaling, as its view box equals the picture's size.
 */
#include "U_Paper.h"

#include <algorithm>

#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

bool Print(QPrinter& printer, QSize size, const TRender& render) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The whole picture on the page, as large as it fits, centred.
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  // The smaller ratio makes both sides fit: a page of 4000 by 6000 and a picture of 800 by 600
  // give min(5, 10) = 5, so it is drawn 4000 by 3000, starting 1500 down.
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * scale) / 2,
                    (page.height() - size.height() * scale) / 2);
  painter.scale(scale, scale);
  render(painter);
  return painter.end();
}

}  // namespace

extern "C" Q_DECL_EXPORT bool BaumdemoWriteSvg(const QString& path, QSize size,
                                               const QString& title, const TRender& render) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(kScreenDpi);
  svg.setTitle(title);
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  render(painter);
  return painter.end();
}

extern "C" Q_DECL_EXPORT void BaumdemoPrintWithPreview(QWidget* parent, QSize size,
                                                       const TRender& render) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
  QPrintPreviewDialog preview(&printer, parent);
  // The preview may ask for the page more than once. Holding render by reference works because
  // exec returns only when the dialog has closed.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [size, &render](QPrinter* target) { Print(*target, size, render); });
  preview.exec();
}

extern "C" Q_DECL_EXPORT bool BaumdemoPrintToPdf(const QString& path, QSize size,
                                                 const TRender& render) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return Print(printer, size, render);
}
