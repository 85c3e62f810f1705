#pragma once

#include <string>
#include <vector>

#include "U_Canvas.h"

// A paint box that writes down every call in order, with fixed text metrics: 7 pixels a
// character wide, 16 high.
class TRecordingPaintBox final : public TPaintBox, private TCanvas {
 public:
  TRecordingPaintBox(int width, int height) : FWidth(width), FHeight(height) {}

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  void Draw(const TDrawing& drawing) override {
    Log.push_back("Draw");
    drawing(*this);
  }
  const TCanvas& Canvas() const override { return *this; }
  void Refresh() override { Log.push_back("Refresh"); }
  // The metrics stay fixed; the call is written down.
  void SetTextScale(double scale) override {
    Log.push_back("SetTextScale " + std::to_string(scale));
  }

  mutable std::vector<std::string> Log;
  // "text@x,y" for each TextOut, in order.
  std::vector<std::string> Texts;
  // "x1,y1-x2,y2" for each LineTo, from the pen position.
  std::vector<std::string> Lines;

 private:
  static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

  void TextOut(int x, int y, const std::string& text) override {
    Log.push_back("TextOut " + At(x, y) + " " + text);
    Texts.push_back(text + "@" + At(x, y));
  }
  int TextWidth(const std::string& text) const override {
    Log.push_back("TextWidth " + text);
    return 7 * static_cast<int>(text.size());
  }
  int TextHeight(const std::string& text) const override {
    Log.push_back("TextHeight " + text);
    return 16;
  }
  void MoveTo(int x, int y) override {
    Log.push_back("MoveTo " + At(x, y));
    FPenX = x;
    FPenY = y;
  }
  void LineTo(int x, int y) override {
    Log.push_back("LineTo " + At(x, y));
    Lines.push_back(At(FPenX, FPenY) + "-" + At(x, y));
    FPenX = x;
    FPenY = y;
  }

  int FWidth;
  int FHeight;
  int FPenX = 0;
  int FPenY = 0;
};
