#pragma once

#include <functional>
#include <string>

// The drawing surface the tree drawing is written against. Texts are Windows-1252 bytes;
// coordinates are pixels from the top-left corner, x to the right, y downwards.

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  // Draws the text with the top-left corner of its extent at (X, Y), on an opaque box of the
  // background colour.
  virtual void TextOut(int X, int Y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int TextHeight(const std::string& text) const = 0;
  // Sets the pen position without drawing.
  virtual void MoveTo(int X, int Y) = 0;
  // Draws a line from the pen position to (X, Y), which becomes the pen position.
  virtual void LineTo(int X, int Y) = 0;
};

class TPaintBox {
 public:
  using TDrawing = std::function<void(TCanvas& canvas)>;

  virtual ~TPaintBox() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Runs one drawing on the box's canvas, which is ready for the whole of the call; the box shows
  // the result once the drawing has returned.
  virtual void Draw(const TDrawing& drawing) = 0;
  // The canvas for measuring texts outside a drawing.
  virtual const TCanvas& Canvas() const = 0;
  // Erases the whole box to the background colour.
  virtual void Refresh() = 0;
  // Draws and measures the texts larger or smaller from the next drawing on (1 is the usual
  // size): the picture's zoom.
  virtual void SetTextScale(double scale) = 0;
};
