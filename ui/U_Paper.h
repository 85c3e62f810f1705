#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QByteArray>

#include <QSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QWidget;

// The picture on SVG and on paper, and zip archives, in a module of its own that the program
// loads only when it is first asked for: Qt SVG, Qt Print Support and libzip (with the
// libraries it brings) are large, and a start that loaded them every time would be slower for
// everybody.
//
// `render` draws the picture, `size` large, onto the painter it is given.
using TRender = std::function<void(QPainter& painter)>;

// Pages drawn one after another onto a paged device (a printer), in screen pixels: `painter` is
// scaled so that an A4 page is 794 × 1123 of them, and a new page is begun on `device`.
using TPaintPages = std::function<bool(QPagedPaintDevice& device, QPainter& painter)>;

// Vector drawings are laid out in screen pixels, as the picture is.
inline constexpr int kScreenDpi = 96;

extern "C" {
// Writes an SVG drawing with its title; false where the file cannot be written.
bool BaumdemoWriteSvg(const QString& path, QSize size, const QString& title, const TRender& render);
// Prints on one page, scaled to fit it, through the print dialog with a preview.
void BaumdemoPrintWithPreview(QWidget* parent, QSize size, const TRender& render);
// Prints on one page into a PDF file, as a printer would (for tests and scripts).
bool BaumdemoPrintToPdf(const QString& path, QSize size, const TRender& render);
// Prints A4 pages upright through the print dialog with a preview; into a PDF file as a printer
// would (for tests and scripts). `title` names the document.
void BaumdemoPrintPagesWithPreview(QWidget* parent, const QString& title, const TPaintPages& paint);
bool BaumdemoPrintPagesToPdf(const QString& path, const QString& title, const TPaintPages& paint);
// Writes a zip archive of the files named, compressed; an archive there before is replaced only
// once the new one is whole. False, with why in `error`, where it cannot be written.
bool BaumdemoWriteZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& files,
                      QString& error);
}
