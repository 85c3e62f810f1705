#include "U_QtPaintBox.h"

#include <algorithm>
#include <cmath>

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "U_Win1252.h"

namespace {

constexpr int kTextPixels = 13;

QFont TreeFont(double scale = 1) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(kTextPixels * scale))));
  return font;
}

// The measured texts are kept for twice as many texts as the last drawing showed, and for at
// least this many: a tree drawn again and again finds all its texts, whatever its size, and the
// cache starts afresh only when the texts change faster than the drawings.
constexpr std::size_t kMinMeasuredTexts = 1 << 16;

}  // namespace

TQtCanvas::TQtCanvas() : FFont(TreeFont()), FMetrics(FFont), FMeasuredCapacity(kMinMeasuredTexts) {}

void TQtCanvas::SetScale(double scale) {
  FFont = TreeFont(scale);
  FMetrics = QFontMetrics(FFont);
  FMeasured.clear();  // measured in the old size
}

const TQtCanvas::TMeasuredText& TQtCanvas::Measure(const std::string& text) const {
  if (const auto found = FMeasured.find(text); found != FMeasured.end()) return found->second;
  if (FMeasured.size() >= FMeasuredCapacity) FMeasured.clear();
  QString characters = FromWin1252(text);
  const int width = FMetrics.horizontalAdvance(characters);
  return FMeasured.emplace(text, TMeasuredText{std::move(characters), width}).first->second;
}

void TQtCanvas::Begin(QPainter& painter, const QPalette& palette, const QColor& background) {
  FPainter = &painter;
  FTextsDrawn = 0;
  FBackground = background;
  painter.setFont(FFont);
  painter.setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::SolidLine));
}

void TQtCanvas::End() {
  FPainter = nullptr;
  FMeasuredCapacity = std::max(kMinMeasuredTexts, 2 * FTextsDrawn);
}

void TQtCanvas::TextOut(int X, int Y, const std::string& text) {
  if (!FPainter) return;
  ++FTextsDrawn;
  const TMeasuredText& measured = Measure(text);
  // The opaque box hides whatever was drawn there before.
  FPainter->fillRect(QRect(X, Y, measured.width, FMetrics.height()), FBackground);
  FPainter->drawText(QPoint(X, Y + FMetrics.ascent()), measured.characters);
}

void TQtCanvas::MoveTo(int X, int Y) {
  FPenPos = {X, Y};
}

void TQtCanvas::LineTo(int X, int Y) {
  if (FPainter) FPainter->drawLine(FPenPos, QPoint(X, Y));
  FPenPos = {X, Y};
}

TQtPainterBox::TQtPainterBox(QPainter& painter, QSize size, double textScale,
                             const QPalette& palette, QColor background)
    : FPainter(painter), FSize(size), FPalette(palette), FBackground(background) {
  FCanvas.SetScale(textScale);
}

void TQtPainterBox::Draw(const TDrawing& drawing) {
  FPainter.save();
  FCanvas.Begin(FPainter, FPalette, FBackground);
  struct TEnd {
    QPainter& painter;
    TQtCanvas& canvas;
    ~TEnd() {
      canvas.End();
      painter.restore();
    }
  } end{FPainter, FCanvas};
  drawing(FCanvas);
}

void TQtPainterBox::Refresh() {
  FPainter.fillRect(QRect(QPoint(0, 0), FSize), FBackground);
}

TQtPaintBox::TQtPaintBox(QWidget* parent) : QWidget(parent) {
  setFont(FCanvas.Font());
  setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted, from the image or plain
}

QSize TQtPaintBox::PixelSize() const {
  return size() * devicePixelRatioF();
}

bool TQtPaintBox::HasPicture() const {
  return !FImage.isNull() && FImage.size() == PixelSize();
}

QImage& TQtPaintBox::FittedImage() {
  const qreal ratio = devicePixelRatioF();
  if (FImage.size() != PixelSize() || FImage.devicePixelRatio() != ratio) {
    FImage = QImage(PixelSize(), QImage::Format_RGB32);
    FImage.setDevicePixelRatio(ratio);
    FImage.fill(BackgroundColor());
  }
  return FImage;
}

void TQtPaintBox::Draw(const TDrawing& drawing) {
  {
    QPainter painter(&FittedImage());
    FCanvas.Begin(painter, palette(), BackgroundColor());
    // Ends the canvas's use of the painter however the drawing leaves.
    struct TEnd {
      TQtCanvas& canvas;
      ~TEnd() { canvas.End(); }
    } end{FCanvas};
    drawing(FCanvas);
  }
  update();
}

void TQtPaintBox::SetTextScale(double scale) {
  FCanvas.SetScale(scale);
  setFont(FCanvas.Font());
}

void TQtPaintBox::Refresh() {
  // Without an image the box shows its background already.
  if (!FImage.isNull()) FImage.fill(BackgroundColor());
  update();
}

QImage TQtPaintBox::Picture() const {
  if (HasPicture()) return FImage;
  QImage blank(PixelSize(), QImage::Format_RGB32);
  blank.setDevicePixelRatio(devicePixelRatioF());
  blank.fill(BackgroundColor());
  return blank;
}

void TQtPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  if (!HasPicture()) {
    painter.fillRect(area, BackgroundColor());
  } else {
    const qreal ratio = FImage.devicePixelRatio();
    painter.drawImage(area, FImage, QRectF(area.topLeft() * ratio, area.size() * ratio));
  }
}

void TQtPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FImage = QImage();  // the old picture no longer fits; the owner draws anew
  emit Resized();
}
