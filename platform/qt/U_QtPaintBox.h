#pragma once

#include <string>
#include <unordered_map>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QPen>
#include <QRect>
#include <QString>
#include <QWidget>

#include "U_Canvas.h"

class QPainter;

// The canvas of a TQtPaintBox. It measures at any time; it paints only during a drawing, through
// the painter that the box opens for it.
class TQtCanvas final : public TCanvas {
 public:
  TQtCanvas();

  void TextOut(int X, int Y, const std::string& text) override;
  int TextWidth(const std::string& text) const override { return Measure(text).width; }
  int TextHeight(const std::string&) const override { return FMetrics.height(); }
  void MoveTo(int X, int Y) override;
  void LineTo(int X, int Y) override;

  const QFont& Font() const { return FFont; }
  // The text's size: its pixel height times `scale` (1 is the usual 13 pixels).
  void SetScale(double scale);

  // Paints through `painter` until End: texts in the palette's window-text colour on boxes of
  // `background`, lines in the window-text colour too, so they show in any colour scheme.
  void Begin(QPainter& painter, const QPalette& palette, const QColor& background);
  void End();

 private:
  struct TMeasuredText {
    QString characters;
    int width;
  };

  // The characters and width of a text. The tree is drawn anew after every command with mostly
  // the same keys, so each text is converted and measured once, not on every drawing.
  const TMeasuredText& Measure(const std::string& text) const;

  QFont FFont;
  QFontMetrics FMetrics;
  QPainter* FPainter = nullptr;
  QColor FBackground;
  QPoint FPenPos;
  mutable std::unordered_map<std::string, TMeasuredText> FMeasured;
  std::size_t FMeasuredCapacity;
  std::size_t FTextsDrawn = 0;
};

// A paint box of a given size on a painter that another device has opened (an SVG, a PDF, a
// printer page): the same drawing, through the same canvas, onto any device. Refresh fills the
// box with the background.
class TQtPainterBox final : public TPaintBox {
 public:
  TQtPainterBox(QPainter& painter, QSize size, double textScale, const QPalette& palette,
                QColor background);

  int Width() const override { return FSize.width(); }
  int Height() const override { return FSize.height(); }
  void Draw(const TDrawing& drawing) override;
  const TCanvas& Canvas() const override { return FCanvas; }
  void Refresh() override;
  void SetTextScale(double scale) override { FCanvas.SetScale(scale); }

 private:
  QPainter& FPainter;
  QSize FSize;
  QPalette FPalette;
  QColor FBackground;
  TQtCanvas FCanvas;
};

// A paint box that keeps its picture: a drawing paints into an image of the widget's size, and
// painting the widget only copies that image. So a dialog closed over it, or the window uncovered
// or restored, shows the last picture again. Until the first drawing, and after a change of size,
// there is no image and the box shows its background; Resized tells the owner so it can draw
// anew. A subclass may paint over the picture, never into it, after this class's paintEvent.
class TQtPaintBox : public QWidget, public TPaintBox {
  Q_OBJECT

 public:
  explicit TQtPaintBox(QWidget* parent = nullptr);

  int Width() const override { return width(); }
  int Height() const override { return height(); }
  void Draw(const TDrawing& drawing) override;
  const TCanvas& Canvas() const override { return FCanvas; }
  void Refresh() override;

  void SetTextScale(double scale) override;

  QColor BackgroundColor() const { return palette().color(QPalette::Button); }
  // The current picture, complete, at the device's pixel ratio.
  QImage Picture() const;

 signals:
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize PixelSize() const;
  // Whether an image of the widget's size holds the picture; else the box shows its background.
  bool HasPicture() const;
  // The image to draw into, made blank when there is none of the widget's size yet.
  QImage& FittedImage();

  QImage FImage;
  TQtCanvas FCanvas;
};
