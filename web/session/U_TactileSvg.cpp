/*
 * Writes one laid-out tactile page as SVG: filled Braille dots first, then stroked lines and
 * marker outlines, then the footer text. Positions come from the layout and are written unchanged;
 * every number passes through one formatter that keeps the text short.
 */
#include "U_TactileSvg.h"

#include <cmath>
#include <cstdio>

#include "U_XmlText.h"

namespace {

// Hundredths of a millimetre are finer than swell paper shows.
std::string Mm(double value) {
  char text[32];
  // Values that would round to zero are set to 0 first; -0.003 would otherwise come out as "-0".
  std::snprintf(text, sizeof text, "%.2f", std::abs(value) < 0.005 ? 0.0 : value);
  std::string number(text);
  // Two decimals are always present, so trimming stops at the point: "210.00" becomes "210", not
  // "21", and "12.50" becomes "12.5".
  while (number.back() == '0')
    number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number;
}

// The foot's print, as the desktop's: 8 points of Liberation Sans.
constexpr double kFooterMm = 8 * 25.4 / 72;

}  // namespace

std::string TactilePageSvg(const TTactilePage& page, TPaperSize paper) {
  using namespace tactile;
  // The viewBox repeats the size in millimetres, so one user unit is one millimetre.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Mm(paper.width) +
                    "mm\" height=\"" + Mm(paper.height) + "mm\" viewBox=\"0 0 " + Mm(paper.width) +
                    " " + Mm(paper.height) + "\">";
  svg += "<g fill=\"#000000\">";
  for (const TTactileCell& cell : page.cells) {
    for (const TTactilePoint& dot : RaisedDots(cell))
      svg += "<circle cx=\"" + Mm(dot.x) + "\" cy=\"" + Mm(dot.y) + "\" r=\"" + Mm(kDotRadius) +
             "\"/>";
  }
  svg += "</g>";
  // Square ends close the corners where a line turns into the next.
  svg += "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"" + Mm(kLineWidth) +
         "\" stroke-linecap=\"square\" stroke-linejoin=\"miter\">";
  if (!page.lines.empty()) {
    svg += "<path d=\"";
    for (const TTactileLine& line : page.lines)
      svg +=
          "M" + Mm(line.from.x) + " " + Mm(line.from.y) + "L" + Mm(line.to.x) + " " + Mm(line.to.y);
    svg += "\"/>";
  }
  for (const TTactileMarker& marker : page.markers) {
    if (marker.shape == TTactileMarkerShape::Key) {
      svg += "<circle cx=\"" + Mm(marker.centre.x) + "\" cy=\"" + Mm(marker.centre.y) + "\" r=\"" +
             Mm(kMarkerRadius) + "\"/>";
    } else {
      // The square is as wide as the circle's diameter, so both shapes take the same room.
      svg += "<rect x=\"" + Mm(marker.centre.x - kMarkerRadius) + "\" y=\"" +
             Mm(marker.centre.y - kMarkerRadius) + "\" width=\"" + Mm(2 * kMarkerRadius) +
             "\" height=\"" + Mm(2 * kMarkerRadius) + "\"/>";
    }
  }
  svg += "</g>";
  svg += "<text x=\"" + Mm(kMargin) + "\" y=\"" + Mm(page.footerBaseline) +
         "\" fill=\"#000000\" font-family=\"'Liberation Sans', Arial, sans-serif\" font-size=\"" +
         Mm(kFooterMm) + "\">" + XmlEscaped(page.footer) + "</text></svg>";
  return svg;
}
