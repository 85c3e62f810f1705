#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "U_Canvas.h"

// A canvas that paints into the retained image of a TQtPaintBox. It keeps one QPainter open
// between calls, so a whole drawing costs one begin and one end.
class TQtCanvas final : public TCanvas {
 public:
  TQtCanvas(QWidget& surface, QImage& image);
  ~TQtCanvas() override { Finish(); }

  void TextOut(int X, int Y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;
  void MoveTo(int X, int Y) override { FPenPos = {X, Y}; }
  void LineTo(int X, int Y) override;
  TPoint PenPos() const override { return FPenPos; }

  const QFont& Font() const { return FFont; }
  // Ends the open painter, if any, so the image can be shown, copied or replaced.
  void Finish();

 private:
  QPainter& Painter();

  QWidget& FSurface;
  QImage& FImage;
  QFont FFont;
  QFontMetrics FMetrics;
  TPoint FPenPos;
  std::optional<QPainter> FPainter;
};

// A paint box that keeps its picture: everything is drawn into an image of the widget's size,
// and painting the widget only copies that image. So a dialog closed over it, or the window
// uncovered or restored, shows the last picture again. After a change of size the image starts
// blank, and Resized tells the owner so it can draw anew.
class TQtPaintBox final : public QWidget, public TPaintBox {
  Q_OBJECT

 public:
  explicit TQtPaintBox(QWidget* parent = nullptr);

  int Width() const override { return width(); }
  int Height() const override { return height(); }
  TCanvas& Canvas() override;
  void Refresh() override;

  QColor BackgroundColor() const { return palette().color(QPalette::Button); }
  // The current picture, complete.
  QImage Picture();

 signals:
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Matches the image to the widget's size and pixel ratio; a new image starts blank.
  void FitImage();

  QImage FImage;
  TQtCanvas FCanvas{*this, FImage};
};
