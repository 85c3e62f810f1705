#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QWidget>

#include "U_Canvas.h"

class TQtPaintBox;

// A canvas that paints into the retained image of a TQtPaintBox. It keeps one QPainter open
// between calls, so a whole drawing costs one begin and one end.
class TQtCanvas final : public TCanvas {
 public:
  explicit TQtCanvas(TQtPaintBox& box);
  ~TQtCanvas() override { Finish(); }

  void TextOut(int X, int Y, const std::string& text) override;
  int TextWidth(const std::string& text) const override { return Measure(text).width; }
  int TextHeight(const std::string&) const override { return FMetrics.height(); }
  void MoveTo(int X, int Y) override { FPenPos = {X, Y}; }
  void LineTo(int X, int Y) override;
  TPoint PenPos() const override { return FPenPos; }

  const QFont& Font() const { return FFont; }
  // Ends the open painter, if any, so the image can be shown, copied or replaced.
  void Finish();

 private:
  struct TMeasuredText {
    QString characters;
    int width;
  };

  // The characters and width of a text. The tree is drawn anew after every command with mostly
  // the same keys, so each text is converted and measured once, not on every drawing.
  const TMeasuredText& Measure(const std::string& text) const;
  QPainter& Painter();
  void UsePen(bool forText);

  TQtPaintBox& FBox;
  QFont FFont;
  QFontMetrics FMetrics;
  TPoint FPenPos;
  std::optional<QPainter> FPainter;
  bool FPenIsForText = false;
  QPen FTextPen;
  QPen FLinePen{Qt::black, 1, Qt::SolidLine};
  QColor FBackgroundColor;
  mutable std::unordered_map<std::string, TMeasuredText> FMeasured;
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
  TCanvas& Canvas() override { return FCanvas; }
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
  friend class TQtCanvas;

  // Matches the image to the widget's size and pixel ratio; a new image starts blank.
  QImage& FittedImage();

  QImage FImage;
  TQtCanvas FCanvas{*this};
};
