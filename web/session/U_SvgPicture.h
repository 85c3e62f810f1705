#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "U_Canvas.h"
#include "U_DrawnTree.h"
#include "U_FocusWalk.h"
#include "U_PathMarks.h"

// How the page's font measures a text (UTF-8) in pixels, at the usual size.
struct TTextMetrics {
  std::function<int(std::string_view text)> width;
  int pixels = 13;  // the font's size
  int height = 15;  // a line's
  int ascent = 12;
};

// A paint box that keeps what is drawn on it, for the page to show as SVG: the tree drawing's
// lines and texts, measured in the page's own font.
class TRecordingPaintBox final : public TPaintBox, private TCanvas {
 public:
  struct TText {
    int x = 0, y = 0;
    std::string text;  // Windows-1252, as drawn
  };
  struct TLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };

  explicit TRecordingPaintBox(TTextMetrics metrics) : FMetrics(std::move(metrics)) {}

  void SetSize(int width, int height);
  double Scale() const { return FScale; }
  const TTextMetrics& Metrics() const { return FMetrics; }

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  void Draw(const TDrawing& drawing) override;
  const TCanvas& Canvas() const override { return *this; }
  void Refresh() override;
  void SetTextScale(double scale) override;

  const std::vector<TText>& Texts() const { return FTexts; }
  const std::vector<TLine>& Lines() const { return FLines; }

 private:
  void TextOut(int X, int Y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;
  void MoveTo(int X, int Y) override;
  void LineTo(int X, int Y) override;

  TTextMetrics FMetrics;
  double FScale = 1;
  int FWidth = 0;
  int FHeight = 0;
  int FPenX = 0;
  int FPenY = 0;
  std::vector<TText> FTexts;
  std::vector<TLine> FLines;
  // A tree drawn again and again measures each text once.
  mutable std::unordered_map<std::string, int> FWidths;
};

// The recorded picture as an SVG document: the tree's lines in the text colour, each key on its
// box (in drawing order, so that the n-th text is the n-th key of `drawn`), the path's marks over
// them and the footer line. Where `walk` is given, the keys are the items of an ARIA tree (with
// ids "item-N") with the names and descriptions a screen reader hears on the desktop; the free
// places follow where it shows them.
std::string PictureSvg(const TRecordingPaintBox& box, const TDrawnTree& drawn,
                       const TPathMarks& marks, const TFocusWalk* walk);

// An item of the picture's ARIA tree, as a screen reader hears it on the desktop: its role,
// level, name and description as attributes (the SVG's keys and a canvas's plain items alike).
std::string ItemAttributes(const TFocusWalk& walk, int item, int level);
