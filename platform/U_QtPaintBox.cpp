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

}  // namespace

TQtCanvas::TQtCanvas(QWidget& surface, QImage& image)
    : FSurface(surface), FImage(image), FFont(TreeFont()), FMetrics(FFont) {}

QPainter& TQtCanvas::Painter() {
  if (!FPainter) {
    FPainter.emplace(&FImage);
    FPainter->setFont(FFont);
    FPainter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    FSurface.update();
  }
  return *FPainter;
}

void TQtCanvas::Finish() {
  FPainter.reset();
}

void TQtCanvas::TextOut(int X, int Y, const std::string& text) {
  const QString characters = FromWin1252(text);
  const QPalette& palette = FSurface.palette();
  QPainter& painter = Painter();
  const QRect box(X, Y, FMetrics.horizontalAdvance(characters), FMetrics.height());
  painter.fillRect(box, palette.color(QPalette::Button));
  painter.save();
  painter.setPen(palette.color(QPalette::WindowText));
  painter.drawText(QPoint(X, Y + FMetrics.ascent()), characters);
  painter.restore();
}

int TQtCanvas::TextWidth(const std::string& text) const {
  return FMetrics.horizontalAdvance(FromWin1252(text));
}

int TQtCanvas::TextHeight(const std::string&) const {
  return FMetrics.height();
}

void TQtCanvas::LineTo(int X, int Y) {
  Painter().drawLine(FPenPos.X, FPenPos.Y, X, Y);
  FPenPos = {X, Y};
}

TQtPaintBox::TQtPaintBox(QWidget* parent) : QWidget(parent) {
  setFont(FCanvas.Font());
  setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
}

TCanvas& TQtPaintBox::Canvas() {
  FitImage();
  return FCanvas;
}

void TQtPaintBox::Refresh() {
  FCanvas.Finish();
  FitImage();
  FImage.fill(BackgroundColor());
  update();
}

QImage TQtPaintBox::Picture() {
  FCanvas.Finish();
  FitImage();
  return FImage;
}

void TQtPaintBox::FitImage() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  if (FImage.size() == pixels && FImage.devicePixelRatio() == ratio)
    return;
  FCanvas.Finish();
  FImage = QImage(pixels, QImage::Format_RGB32);
  FImage.setDevicePixelRatio(ratio);
  FImage.fill(BackgroundColor());
}

void TQtPaintBox::paintEvent(QPaintEvent* event) {
  FCanvas.Finish();
  FitImage();
  QPainter painter(this);
  painter.drawImage(event->rect(), FImage,
                    QRectF(event->rect().topLeft() * FImage.devicePixelRatio(),
                           event->rect().size() * FImage.devicePixelRatio()));
}

void TQtPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitImage();
  emit Resized();
}
