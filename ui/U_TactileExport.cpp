/*
 * Writes a drawn tree for touch, either as PDF pages or as Braille text. ExportTactile picks the
 * form from the suffix and hands the laid-out pages to WritePdf, which has PaintPage draw them one
 * by one, or the outline to WriteText. The layout is in millimetres, and PaintPage turns it into
 * device dots. Both writers answer with a plain bool, and ExportTactile adds the reason.
 */
#include "U_TactileExport.h"

#include <exception>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "U_Quoted.h"
#include "U_Tr.h"
#include "U_Win1252.h"

namespace {

// Fine enough that a dot's 1.4 mm and a cell's 2.5 mm stand exactly where they are laid out.
constexpr int kPdfResolution = 1200;
// In points, not millimetres, so it is used only after PaintPage has dropped its scaling.
constexpr double kFooterPoints = 8;

QPageSize PageSizeOf(TPaperSize paper) {
  return QPageSize(paper.width > kPaperA4.width ? QPageSize::A3 : QPageSize::A4);
}

void PaintPage(QPainter& painter, const TTactilePage& page) {
  using namespace tactile;
  // 1200 / 25.4 is about 47.24 device dots to the millimetre, so a 2.5 mm cell takes about 118.
  const double dotsPerMm = kPdfResolution / 25.4;
  painter.save();
  painter.scale(dotsPerMm, dotsPerMm);
  painter.setRenderHint(QPainter::Antialiasing);
  // Black rises on swell paper; nothing else is drawn.
  painter.setPen(Qt::NoPen);
  // Filled without a pen, since an outline would add half its width to each dot's radius.
  painter.setBrush(Qt::black);
  for (const TTactileCell& cell : page.cells) {
    for (const TTactilePoint& dot : RaisedDots(cell))
      painter.drawEllipse(QPointF(dot.x, dot.y), kDotRadius, kDotRadius);
  }
  // Square ends close the corners where a line turns into the next.
  painter.setPen(QPen(Qt::black, kLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // Markers are outlines: with the brush left on they would come out solid black.
  painter.setBrush(Qt::NoBrush);
  for (const TTactileLine& line : page.lines)
    painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
  for (const TTactileMarker& marker : page.markers) {
    const QPointF centre(marker.centre.x, marker.centre.y);
    if (marker.shape == TTactileMarkerShape::Key) {
      painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
    } else {
      painter.drawRect(QRectF(centre - QPointF(kMarkerRadius, kMarkerRadius),
                              QSizeF(2 * kMarkerRadius, 2 * kMarkerRadius)));
    }
  }
  // Back to device dots for the foot; under the scaling its font would grow about 47 times as
  // well.
  painter.restore();
  // The foot in small print, for the sighted teacher.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(kFooterPoints);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(kMargin * dotsPerMm, page.footerBaseline * dotsPerMm),
                   FromUtf8(page.footer));
}

// Needs at least one page, because the title comes from the first page's foot.
bool WritePdf(const std::vector<TTactilePage>& pages, const QString& path, TPaperSize paper) {
  QPdfWriter pdf(path);
  pdf.setResolution(kPdfResolution);
  // No margins, so the layout's millimetres count from the edge of the sheet.
  pdf.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Landscape, QMarginsF()));
  pdf.setTitle(Tr(words::kTactileTitlePrefix) + FromUtf8(pages.front().footer));
  pdf.setCreator(QStringLiteral("baumdemo"));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The first page is open once the painter has begun, so a new one is asked for only from the
    // second on.
    if (i > 0 && !pdf.newPage()) return false;
    PaintPage(painter, pages[i]);
  }
  return painter.end();
}

bool WriteText(const std::string& utf8, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(utf8.size());
  return file.write(utf8.data(), size) == size && file.commit();
}

}  // namespace

bool ExportTactile(const TDrawnTree& drawn, const QString& path, TPaperSize paper,
                   TBraille& braille, QString& error) {
  const QString type = QFileInfo(path).suffix().toLower();
  const QString name = QuotedFileName(path);
  if (type != u"pdf" && type != u"txt") {
    error = Tr(words::kTactileOnlyPdfTxt).arg(name);
    return false;
  }
  bool written = false;
  try {
    if (type == u"pdf") {
      // An empty tree has no first key, and the layout then gets a null root.
      const TBinTree* root = drawn.Count() > 0 ? drawn.Key(0).node : nullptr;
      // The layout is finished before WritePdf starts, so one that throws leaves an existing file
      // untouched.
      written = WritePdf(LayoutTactile(root, paper, braille), path, paper);
    } else {
      const std::string outline = drawn.Outline(braille_outline::kIndentedLevels);
      written = WriteText(BrailleOutline(outline, braille), path);
    }
  } catch (const std::exception& failure) {
    error = QString::fromUtf8(failure.what());
    return false;
  }
  if (!written) error = Tr(words::kCannotWriteShort).arg(name);
  return written;
}

bool TactilePaperNamed(const QString& name, TPaperSize& paper) {
  if (name.compare(QStringLiteral("A4"), Qt::CaseInsensitive) == 0) {
    paper = kPaperA4;
  } else if (name.compare(QStringLiteral("A3"), Qt::CaseInsensitive) == 0) {
    paper = kPaperA3;
  } else {
    return false;
  }
  return true;
}
