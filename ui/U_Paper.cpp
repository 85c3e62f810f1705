/*
 * Paints pictures and pages to a printer, PDF or SVG, and writes zip archives with libzip. The
 * exported functions have C linkage so that they can be looked up by their plain names, as the
 * learning package does with BaumdemoWriteZip. Each print function sets up a QPrinter and leaves
 * the painting to Print, for one picture fitted to the page, or to PrintPages, for content that
 * makes its own pages; preview and PDF share these two.
 */
#include "U_Paper.h"

#include <algorithm>

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <zip.h>

namespace {

bool Print(QPrinter& printer, QSize size, const TRender& render) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The whole picture on the page, as large as it fits, centred.
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  // The smaller ratio makes both sides fit. A 400 by 300 picture on a 2000 by 3000 page has ratios
  // 5 and 10, so it is drawn at 5 and moved down by 750. `size` must not be empty, as it is the
  // divisor.
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * scale) / 2,
                    (page.height() - size.height() * scale) / 2);
  // Scaling follows the translation, so the offsets above count in page pixels and not in picture
  // units.
  painter.scale(scale, scale);
  render(painter);
  return painter.end();
}

// A4 upright, the painter in screen pixels whatever the printer's resolution.
bool PrintPages(QPrinter& printer, const QString& title, const TPaintPages& paint) {
  // The page is set up before the painter begins, since these settings can't all change during a
  // print job.
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
  printer.setDocName(title);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // At ten times kScreenDpi the scale is 10, so a line painted at 50 lands on device pixel 500.
  const double scale = printer.resolution() / static_cast<double>(kScreenDpi);
  painter.scale(scale, scale);
  const bool painted = paint(printer, painter);
  // end() stands first so that it is called even when `paint` returned false.
  return painter.end() && painted;
}

}  // namespace

extern "C" Q_DECL_EXPORT void BaumdemoPrintPagesWithPreview(QWidget* parent, const QString& title,
                                                            const TPaintPages& paint) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent);
  // The preview asks for a repaint whenever its settings change, so `paint` has to bear being
  // called several times. Capturing by reference works because exec() returns only when the dialog
  // has closed.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&title, &paint](QPrinter* target) { PrintPages(*target, title, paint); });
  preview.exec();
}

extern "C" Q_DECL_EXPORT bool BaumdemoPrintPagesToPdf(const QString& path, const QString& title,
                                                      const TPaintPages& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return PrintPages(printer, title, paint);
}

extern "C" Q_DECL_EXPORT bool BaumdemoWriteSvg(const QString& path, QSize size,
                                               const QString& title, const TRender& render) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(size);
  // The view box equals the size, so one painter unit is one pixel of the drawing.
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
  // A square picture counts as upright.
  printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
  QPrintPreviewDialog preview(&printer, parent);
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

extern "C" Q_DECL_EXPORT bool BaumdemoWriteZip(
    const QString& path, const std::vector<std::pair<QString, QByteArray>>& files, QString& error) {
  int code = 0;
  // libzip writes into a file of its own beside the path and moves it there at the close.
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t why;
    zip_error_init_with_code(&why, code);
    error = QString::fromLocal8Bit(zip_error_strerror(&why));
    zip_error_fini(&why);
    return false;
  }
  // Entries are only registered here; their contents are read when the archive is closed.
  for (const auto& [name, bytes] : files) {
    // The archive reads the bytes at the close, from the caller's buffers, which outlive it.
    zip_source_t* source =
        zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
    // A successful add takes the source over, so it is freed here only on failure. A name that
    // occurs twice fails too, as overwriting isn't asked for.
    if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip_source_free(source);
      error = QString::fromLocal8Bit(zip_strerror(archive));
      // The error text is taken first, because discarding frees the archive it belongs to.
      zip_discard(archive);
      return false;
    }
  }
  // A failed close leaves the archive open, so it still has to be discarded.
  if (zip_close(archive) < 0) {
    error = QString::fromLocal8Bit(zip_strerror(archive));
    zip_discard(archive);
    return false;
  }
  return true;
}
