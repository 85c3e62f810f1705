/*
 * Turns a recorded tree drawing into SVG text. The paint box runs a drawing routine against itself
 * and stores texts and pen lines in place of pixels; a writer then reads those lists with the
 * drawn tree, the path marks and the optional walk, and appends markup to one string. Texts and
 * drawn keys are matched by index alone, so both must come from the same drawing. The text scale
 * has to be set before drawing, because both the widths the drawing asks for and the sizes written
 * later depend on it.
 */
#include "U_SvgPicture.h"

#include <algorithm>
#include <cmath>

#include "U_CodePage.h"
#include "U_Words.h"
#include "U_XmlText.h"

namespace {

using namespace marks;

std::string Number(int value) {
  return std::to_string(value);
}

// The middle of the pixel `value`: a one-pixel line there covers that pixel alone.
std::string PixelCentre(int value) {
  // Pixel 3 gives "3.5". Below zero the digits count the other way: pixel -5 spans -5 to -4, so it
  // gives "-4.5", where appending ".5" to -5 would land in pixel -6.
  return value >= 0 ? std::to_string(value) + ".5" : "-" + std::to_string(-value - 1) + ".5";
}

}  // namespace

std::string ItemAttributes(const TFocusWalk& walk, int item, int level) {
  // The leading space lets the result be appended straight behind a tag's other attributes.
  std::string attributes = " role=\"treeitem\" aria-level=\"" + Number(level) + "\" aria-label=\"" +
                           XmlEscaped(walk.ItemName(item)) + "\"";
  const std::string description = walk.ItemDescription(item);
  if (!description.empty()) attributes += " aria-description=\"" + XmlEscaped(description) + "\"";
  return attributes;
}

void TRecordingPaintBox::SetSize(int width, int height) {
  // Negative sizes become 0, since SVG allows no negative width or height.
  FWidth = std::max(0, width);
  FHeight = std::max(0, height);
}

void TRecordingPaintBox::SetTextScale(double scale) {
  if (scale == FScale) return;
  FScale = scale;
  // The stored widths already include the scale, so a new scale makes them stale.
  FWidths.clear();
}

// Replaces the previous record: without the Refresh, a second drawing would be added to the first
// and the text indices would no longer match the keys.
void TRecordingPaintBox::Draw(const TDrawing& drawing) {
  Refresh();
  drawing(*this);
}

// Empties the texts and lines only; pen position, size, scale and measured widths stay.
void TRecordingPaintBox::Refresh() {
  FTexts.clear();
  FLines.clear();
}

void TRecordingPaintBox::TextOut(int X, int Y, const std::string& text) {
  FTexts.push_back({X, Y, text});
}

int TRecordingPaintBox::TextWidth(const std::string& text) const {
  // One lookup both finds a known text and reserves a place for a new one. Without a measuring
  // function the width stays 0.
  const auto [place, added] = FWidths.try_emplace(text, 0);
  if (added && FMetrics.width) {
    // Rounded once, after scaling: 41 pixels at scale 1.5 are 61.5 and become 62.
    place->second = static_cast<int>(std::lround(FMetrics.width(Utf8FromWin1252(text)) * FScale));
  }
  return place->second;
}

// Ignores the text: every text is one line high, 15 at scale 1 and 23 (from 22.5) at 1.5.
int TRecordingPaintBox::TextHeight(const std::string&) const {
  return static_cast<int>(std::lround(FMetrics.height * FScale));
}

void TRecordingPaintBox::MoveTo(int X, int Y) {
  FPenX = X;
  FPenY = Y;
}

// Leaves the pen at the line's end, so successive calls chain: from (0,0), LineTo(0,5) and
// LineTo(9,5) record 0,0 to 0,5 and 0,5 to 9,5.
void TRecordingPaintBox::LineTo(int X, int Y) {
  FLines.push_back({FPenX, FPenY, X, Y});
  FPenX = X;
  FPenY = Y;
}

namespace {

// Builds one picture in FSvg. Good for a single Write, which moves the buffer out.
class TSvgWriter {
 public:
  TSvgWriter(const TRecordingPaintBox& box, const TDrawnTree& drawn)
      : FBox(box), FDrawn(drawn), FScale(box.Scale()) {}

  std::string Write(const TPathMarks& marks, const TFocusWalk* walk) {
    const std::string width = Number(FBox.Width());
    const std::string height = Number(FBox.Height());
    // A very small scale can round this to 0, so at least 1 is written below.
    const int fontSize = static_cast<int>(std::lround(FBox.Metrics().pixels * FScale));
    FSvg += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"picture\" width=\"" + width +
            "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
            "\" font-family=\"Arial, 'Liberation Sans', sans-serif\" font-size=\"" +
            Number(std::max(1, fontSize)) + "px\">";
    FSvg += "<rect class=\"paper\" fill=\"#ffffff\" width=\"" + width + "\" height=\"" + height +
            "\"/>";
    // SVG paints in document order: the keys' white boxes must cover the lines, and the marks must
    // lie over both.
    Lines();
    Keys(walk);
    if (walk) FreePlaces(*walk);
    Marks(marks);
    FSvg += "</svg>";
    // A member is not moved on return by itself; without the move the whole text would be copied.
    return std::move(FSvg);
  }

 private:
  void Lines() {
    if (FBox.Lines().empty()) return;
    FSvg +=
        "<path class=\"lines\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" "
        "shape-rendering=\"crispEdges\" aria-hidden=\"true\" d=\"";
    // All lines share one path, each with its own M: a line from (2,3) to (2,8) adds "M2.5 3.5L2.5
    // 8.5".
    for (const auto& line : FBox.Lines()) {
      // Half a pixel in, so that a one-pixel line covers the pixels the desktop's does.
      FSvg += "M" + PixelCentre(line.x1) + " " + PixelCentre(line.y1) + "L" + PixelCentre(line.x2) +
              " " + PixelCentre(line.y2);
    }
    FSvg += "\"/>";
  }

  void Keys(const TFocusWalk* walk) {
    // A recorded y is the text's top, while SVG places text by its baseline: with an ascent of 12,
    // a text at y 40 is written at 52.
    const int ascent = static_cast<int>(std::lround(FBox.Metrics().ascent * FScale));
    const auto& texts = FBox.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const int index = static_cast<int>(i);
      const auto& text = texts[i];
      // A text without a drawn key is still written, but with a 0 by 0 box and no tree item
      // attributes.
      const bool known = FDrawn.Contains(index);
      const int width = known ? FDrawn.Key(index).width : 0;
      const int height = known ? FDrawn.Key(index).height : 0;
      // The keys are items of the page's walk where there is one; a drawing alone (a worksheet's)
      // has no ids, which would stand twice in the page.
      FSvg += "<g class=\"key\"";
      if (walk) FSvg += " id=\"item-" + Number(index) + "\"";
      // Drawn levels are shifted by one because ARIA levels start at 1.
      if (walk && known) Item(*walk, index, FDrawn.Key(index).level + 1);
      FSvg += "><rect class=\"box\" fill=\"#ffffff\" x=\"" + Number(text.x) + "\" y=\"" +
              Number(text.y) + "\" width=\"" + Number(width) + "\" height=\"" + Number(height) +
              "\"/><text fill=\"#000000\" xml:space=\"preserve\" x=\"" + Number(text.x) +
              "\" y=\"" + Number(text.y + ascent) + "\">" + XmlEscaped(Utf8FromWin1252(text.text)) +
              "</text></g>";
    }
  }

  void Item(const TFocusWalk& walk, int item, int level) {
    FSvg += ItemAttributes(walk, item, level);
  }

  void FreePlaces(const TFocusWalk& walk) {
    if (!walk.IsFreePlacesShown()) return;
    const std::vector<TFreePlace>& places = walk.FreePlaces();
    for (std::size_t i = 0; i < places.size(); ++i) {
      const TFreePlace& place = places[i];
      // A skipped place still uses up its number, so the ids of later places stay in step with the
      // walk's list.
      if (!FDrawn.Contains(place.key)) continue;
      // Free places are numbered after the keys: with 7 keys, the place at index 2 is item 9.
      const int item = FDrawn.Count() + static_cast<int>(i);
      const TPlaceGeometry shape =
          FreePlaceGeometry(FDrawn.Key(place.key), place.left, FScale, FBox.Width());
      FSvg += "<g class=\"place\" id=\"item-" + Number(item) + "\"";
      // One level below its key, which is written with level + 1.
      Item(walk, item, FDrawn.Key(place.key).level + 2);
      FSvg +=
          "><path class=\"stub\" fill=\"none\" stroke=\"#808080\" stroke-dasharray=\"3 3\" d=\"M" +
          Number(shape.footX) + " " + Number(shape.footY) + "L" + Number(shape.centreX) + " " +
          Number(shape.centreY) +
          "\"/><circle class=\"ring\" fill=\"none\" stroke=\"#808080\" cx=\"" +
          Number(shape.centreX) + "\" cy=\"" + Number(shape.centreY) + "\" r=\"" +
          Number(shape.radius) + "\"/></g>";
    }
  }

  // SVG centres a stroke on the outline, so callers pass the middle of the stroke, not its outer
  // edge.
  void Rect(const char* cls, int x, int y, int width, int height, int stroke) {
    FSvg += "<rect class=\"" + std::string(cls) +
            "\" fill=\"none\" stroke=\"#0b5cad\" stroke-width=\"" + Number(stroke) + "\" x=\"" +
            Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) + "\" height=\"" +
            Number(height) + "\"/>";
  }

  void Marks(const TPathMarks& marks) {
    if (marks.marks.empty() && marks.footer.empty()) return;
    FSvg += "<g class=\"marks\" aria-hidden=\"true\">";
    const int lineHeight = static_cast<int>(std::lround(FBox.Metrics().height * FScale));
    const int ascent = static_cast<int>(std::lround(FBox.Metrics().ascent * FScale));
    for (const TPathMark& mark : marks.marks) {
      // Marks for keys that this drawing does not contain are left out.
      if (!FDrawn.Contains(mark.key)) continue;
      const TDrawnKey& key = FDrawn.Key(mark.key);
      switch (mark.kind) {
        case TPathMark::TKind::Number: {
          const int gap = Scaled(kFrameGap, FScale);
          // With a scaled gap of 3, a key at x 100 and 40 wide gets a frame at x 96, 47 wide.
          Rect("frame", key.x - gap - 1, key.y - gap - 1, key.width + 2 * gap + 1,
               key.height + 2 * gap + 1, Scaled(1, FScale));
          // The number left of the key on the mark colour, so the order reads without telling
          // colours apart.
          const std::string text = Number(mark.number);
          // At least as wide as high, so short numbers get a square: at line height 15, a text 7
          // wide gives 15, one 20 wide gives 24.
          const int side = std::max(lineHeight, FBox.Canvas().TextWidth(text) + 4);
          // Centred on the key's height, but kept from rising above the picture's top edge.
          const int top = std::max(0, key.y + key.height / 2 - lineHeight / 2);
          const int left = key.x - gap - 2 - side;
          FSvg += "<rect class=\"badge\" fill=\"#0b5cad\" x=\"" + Number(left) + "\" y=\"" +
                  Number(top) + "\" width=\"" + Number(side) + "\" height=\"" + Number(lineHeight) +
                  "\"/><text class=\"on-badge\" fill=\"#ffffff\" "
                  "text-anchor=\"middle\" x=\"" +
                  Number(left + side / 2) + "\" y=\"" + Number(top + ascent) + "\">" + text +
                  "</text>";
          break;
        }
        case TPathMark::TKind::Edge: {
          // An edge needs both ends; it runs from the middle of the parent's bottom to the middle
          // of the key's top.
          if (!FDrawn.Contains(mark.from)) break;
          const TDrawnKey& parent = FDrawn.Key(mark.from);
          FSvg +=
              "<path class=\"edge\" fill=\"none\" stroke=\"#0b5cad\" stroke-linecap=\"round\" "
              "stroke-width=\"" +
              Number(Scaled(kEdgeWidth, FScale)) + "\" d=\"M" +
              Number(parent.x + parent.width / 2) + " " + Number(parent.y + parent.height) + "L" +
              Number(key.x + key.width / 2) + " " + Number(key.y) + "\"/>";
          break;
        }
        case TPathMark::TKind::EndFrame: {
          const int width = Scaled(kEndFrameWidth, FScale);
          const int outset = Scaled(kFrameGap, FScale) + width;
          // Moves the outline to the middle of the stroke, so the gap stays clear inside it. With
          // width 4 and gap 3 the outset is 7: a key from 100 to 140 gets x 95 and width 50, and
          // the stroke covers 93 to 97 and 143 to 147.
          Rect("end", key.x - outset + width / 2, key.y - outset + width / 2,
               key.width + 2 * outset - width, key.height + 2 * outset - width, width);
          break;
        }
        case TPathMark::TKind::FreePlace: {
          // The same geometry as in FreePlaces, so the mark falls exactly on the grey ring.
          const TPlaceGeometry place = FreePlaceGeometry(key, mark.left, FScale, FBox.Width());
          const std::string stroke = Number(Scaled(2, FScale));
          FSvg +=
              "<path class=\"edge\" fill=\"none\" stroke=\"#0b5cad\" stroke-dasharray=\"4 3\" "
              "stroke-width=\"" +
              stroke + "\" d=\"M" + Number(place.footX) + " " + Number(place.footY) + "L" +
              Number(place.centreX) + " " + Number(place.centreY) +
              "\"/><circle class=\"ring\" fill=\"none\" "
              "stroke=\"#0b5cad\" stroke-width=\"" +
              stroke + "\" cx=\"" + Number(place.centreX) + "\" cy=\"" + Number(place.centreY) +
              "\" r=\"" + Number(place.radius) + "\"/>";
          break;
        }
      }
    }
    if (!marks.footer.empty()) {
      // Measured up from the bottom edge; the ascent then turns this top into a baseline. Unlike
      // the key texts, the footer is not converted from Windows-1252.
      const int top = FBox.Height() - lineHeight - kFooterMargin;
      FSvg += "<text class=\"footer\" fill=\"#000000\" x=\"" + Number(kFooterMargin) + "\" y=\"" +
              Number(top + ascent) + "\">" + XmlEscaped(marks.footer) + "</text>";
    }
    FSvg += "</g>";
  }

  // References only: the box and the tree must outlive the writer.
  const TRecordingPaintBox& FBox;
  const TDrawnTree& FDrawn;
  double FScale;
  std::string FSvg;
};

}  // namespace

std::string PictureSvg(const TRecordingPaintBox& box, const TDrawnTree& drawn,
                       const TPathMarks& marks, const TFocusWalk* walk) {
  // A null walk gives a picture without ids, tree item attributes or free places.
  return TSvgWriter(box, drawn).Write(marks, walk);
}
