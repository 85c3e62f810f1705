/*
 * Draws text and lines into an image that the paint box keeps, and paints the widget by copying
 * from it. The canvas opens its painter at the first drawing call and leaves it open; the box
 * calls Finish before it fills, shows, hands out or replaces the image. Opening the painter also
 * schedules the repaint, and as paintEvent closes it, the next drawing schedules another.
 */
#include "U_QtPaintBox.h"

#include <QPaintEvent>
#include <QResizeEvent>

#include "U_Win1252.h"

namespace {

QFont TreeFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  return font;
}

// Enough for every key of any tree a class will look at; beyond it the cache starts afresh.
constexpr std::size_t kMaxMeasuredTexts = 1 << 16;

}  // namespace

// The box is still under construction here, so its reference is only stored.
TQtCanvas::TQtCanvas(TQtPaintBox& box) : FBox(box), FFont(TreeFont()), FMetrics(FFont) {}

const TQtCanvas::TMeasuredText& TQtCanvas::Measure(const std::string& text) const {
  if (const auto found = FMeasured.find(text); found != FMeasured.end()) return found->second;
  // This ends the references handed out earlier; a caller must be done with one before it measures
  // another text.
  if (FMeasured.size() >= kMaxMeasuredTexts) FMeasured.clear();
  QString characters = FromWin1252(text);
  const int width = FMetrics.horizontalAdvance(characters);
  return FMeasured.emplace(text, TMeasuredText{std::move(characters), width}).first->second;
}

QPainter& TQtCanvas::Painter() {
  if (!FPainter) {
    FPainter.emplace(&FBox.FittedImage());
    FPainter->setFont(FFont);
    FPainter->setPen(FLinePen);
    // Must agree with the pen just set, because UsePen skips the change when the flag already
    // matches.
    FPenIsForText = false;
    FTextPen = QPen(FBox.palette().color(QPalette::WindowText));
    FBackgroundColor = FBox.BackgroundColor();
    FBox.update();
  }
  return *FPainter;
}

// Needs an open painter, so the drawing methods call Painter() first.
void TQtCanvas::UsePen(bool forText) {
  if (FPenIsForText == forText) return;
  FPainter->setPen(forText ? FTextPen : FLinePen);
  FPenIsForText = forText;
}

void TQtCanvas::Finish() {
  FPainter.reset();
}

void TQtCanvas::TextOut(int X, int Y, const std::string& text) {
  const TMeasuredText& measured = Measure(text);
  QPainter& painter = Painter();
  // The opaque box hides whatever was drawn there before.
  painter.fillRect(QRect(X, Y, measured.width, FMetrics.height()), FBackgroundColor);
  UsePen(true);
  // Y is the top of the text, but drawText expects the baseline.
  painter.drawText(QPoint(X, Y + FMetrics.ascent()), measured.characters);
}

void TQtCanvas::LineTo(int X, int Y) {
  QPainter& painter = Painter();
  UsePen(false);
  painter.drawLine(FPenPos.X, FPenPos.Y, X, Y);
  FPenPos = {X, Y};
}

TQtPaintBox::TQtPaintBox(QWidget* parent) : QWidget(parent) {
  setFont(FCanvas.Font());
  setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
}

void TQtPaintBox::Refresh() {
  FCanvas.Finish();
  FittedImage().fill(BackgroundColor());
  update();
}

QImage TQtPaintBox::Picture() {
  FCanvas.Finish();
  return FittedImage();
}

QImage& TQtPaintBox::FittedImage() {
  const qreal ratio = devicePixelRatioF();
  // In device pixels: a widget of 200 x 100 at ratio 1.5 gets an image of 300 x 150, while drawing
  // keeps to widget coordinates.
  const QSize pixels = size() * ratio;
  if (FImage.size() != pixels || FImage.devicePixelRatio() != ratio) {
    // The painter must end before the image it paints on is replaced.
    FCanvas.Finish();
    FImage = QImage(pixels, QImage::Format_RGB32);
    FImage.setDevicePixelRatio(ratio);
    FImage.fill(BackgroundColor());
  }
  return FImage;
}

void TQtPaintBox::paintEvent(QPaintEvent* event) {
  FCanvas.Finish();
  const QImage& image = FittedImage();
  const qreal ratio = image.devicePixelRatio();
  QPainter painter(this);
  // The target is in widget units, the source in image pixels: at ratio 2, the corner (10, 20) is
  // read from (20, 40).
  painter.drawImage(event->rect(), image,
                    QRectF(event->rect().topLeft() * ratio, event->rect().size() * ratio));
}

void TQtPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Before the signal, because a painter still open would go on drawing into the image of the old
  // size.
  FittedImage();
  emit Resized();
}
