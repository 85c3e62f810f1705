/*
 * Draws path marks over a tree that has already been laid out, in colours adjusted to the
 * background. MarkStyle turns a palette into a TMarkStyle, comparing colours by ContrastRatio;
 * PaintMarks then draws the marks in list order, later ones over earlier ones, and the foot line
 * last. The ring of a free place and the rectangle around it both come from FreePlaceGeometry, so
 * they agree when given the same scale and width. The painter gets its state back at the end.
 */
#include "U_PathPainter.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>

#include "U_Baumausgabe.h"
#include "U_FocusWalk.h"
#include "U_Tr.h"
#include "U_Win1252.h"

namespace {

using namespace marks;

// Relative luminance, from 0 for black to 1 for white: each channel is made linear first, then
// weighted, green the most.
double Luminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
         0.0722 * channel(rgb.blueF());
}

// The colour, moved towards black or white (whichever the background is further from) until it
// stands out from the background by the contrast asked for.
QColor WithContrast(QColor colour, const QColor& background, double contrast) {
  // Each step goes a fifth of the way to the target: over a white background the target is black,
  // and a channel of 1.0 becomes 0.8, 0.64, 0.512. After ten steps about 0.11 of it is left; if
  // the contrast is still too low, the target itself is used.
  const QColor target = Luminance(background) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
  for (int step = 0; step < 10 && ContrastRatio(colour, background) < contrast; ++step) {
    colour = QColor::fromRgbF(static_cast<float>(0.8 * colour.redF() + 0.2 * target.redF()),
                              static_cast<float>(0.8 * colour.greenF() + 0.2 * target.greenF()),
                              static_cast<float>(0.8 * colour.blueF() + 0.2 * target.blueF()));
  }
  return ContrastRatio(colour, background) < contrast ? target : colour;
}

}  // namespace

QRect KeyRect(const TDrawnKey& key) {
  return QRect(key.x, key.y, key.width, key.height);
}

QRect FreePlaceRect(const TDrawnKey& key, bool left, double scale, int width) {
  const TPlaceGeometry place = FreePlaceGeometry(key, left, scale, width);
  // The extra 1 gives the rectangle a middle pixel: with half = 8 it is 17 wide and centred
  // exactly on the place.
  return QRect(place.centreX - place.half, place.centreY - place.half, 2 * place.half + 1,
               2 * place.half + 1);
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  // The 0.05 keeps the divisor above zero even for black, and taking max and min makes the order
  // of the arguments irrelevant: black and white give 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TMarkStyle MarkStyle(const QPalette& palette, const QColor& background, const QFont& font,
                     double scale) {
  TMarkStyle style;
  style.scale = scale;
  style.background = background;
  style.mark = WithContrast(palette.color(QPalette::Highlight), background, kMarkContrast);
  const QColor onMark = palette.color(QPalette::HighlightedText);
  // Measured against the adjusted mark colour, so style.mark must be set before this. The
  // palette's own text colour is kept where it reads well enough; otherwise white or black is
  // taken, whichever contrasts more.
  style.onMark = ContrastRatio(onMark, style.mark) >= kMarkContrast ? onMark
                 : ContrastRatio(Qt::white, style.mark) > ContrastRatio(Qt::black, style.mark)
                     ? QColor(Qt::white)
                     : QColor(Qt::black);
  style.text = palette.color(QPalette::WindowText);
  style.font = font;
  return style;
}

void PaintMarks(QPainter& painter, const TDrawnTree& drawn, const TPathMarks& marks,
                const TMarkStyle& style, QSize area) {
  painter.save();
  painter.setFont(style.font);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  const QFontMetrics metrics(style.font);
  const double scale = style.scale;
  for (const TPathMark& mark : marks.marks) {
    // The lookups of mark.key below rely on this test; a mark whose key is not drawn is passed
    // over.
    if (!drawn.Contains(mark.key)) continue;
    const QRect key = KeyRect(drawn.Key(mark.key));
    switch (mark.kind) {
      case TPathMark::TKind::Number: {
        const int gap = Scaled(kFrameGap, scale);
        painter.setPen(QPen(style.mark, Scaled(1, scale)));
        // An outline reaches one pixel beyond its rectangle at the right and bottom, so the left
        // and top go out by one more. With gap 3, a key covering pixels 10 to 29 gets lines at 6
        // and 33, three clear pixels on either side.
        painter.drawRect(key.adjusted(-gap - 1, -gap - 1, gap, gap));
        // The number left of the key, on the mark colour, so the order reads without telling
        // colours apart.
        const QString text = QString::number(mark.number);
        const int side = std::max(metrics.height(), metrics.horizontalAdvance(text) + 4);
        // Level with the key, and within the picture where the key stands at its top.
        const int top = std::max(0, key.center().y() - metrics.height() / 2);
        const QRect badge(key.left() - gap - 2 - side, top, side, metrics.height());
        painter.fillRect(badge, style.mark);
        painter.setPen(style.onMark);
        painter.drawText(badge, Qt::AlignCenter, text);
        break;
      }
      case TPathMark::TKind::Edge: {
        // An edge needs both ends drawn. The break leaves only the switch, and the loop goes on to
        // the next mark.
        if (!drawn.Contains(mark.from)) break;
        const TDrawnKey& parent = drawn.Key(mark.from);
        const TDrawnKey& child = drawn.Key(mark.key);
        // Over the tree's own line: from the foot of the parent's key to the top of the child's.
        painter.setPen(QPen(style.mark, Scaled(kEdgeWidth, scale), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPoint(parent.x + parent.width / 2, parent.y + parent.height),
                         QPoint(child.x + child.width / 2, child.y));
        break;
      }
      case TPathMark::TKind::EndFrame: {
        const int width = Scaled(kEndFrameWidth, scale);
        const int outset = Scaled(kFrameGap, scale) + width;
        painter.setPen(QPen(style.mark, width));
        painter.drawRect(key.adjusted(-outset, -outset, outset - 1, outset - 1));
        break;
      }
      case TPathMark::TKind::FreePlace: {
        // A dashed stub from the parent's foot to the side of the empty place, ending in a ring.
        const TPlaceGeometry place =
            FreePlaceGeometry(drawn.Key(mark.key), mark.left, scale, area.width());
        const QPoint end(place.centreX, place.centreY);
        painter.setPen(QPen(style.mark, Scaled(2, scale), Qt::DashLine));
        painter.drawLine(QPoint(place.footX, place.footY), end);
        // Set again without dashes, so that only the stub is dashed.
        painter.setPen(QPen(style.mark, Scaled(2, scale)));
        painter.drawEllipse(end, place.radius, place.radius);
        break;
      }
    }
  }
  if (!marks.footer.empty()) {
    const QString text = FromUtf8(marks.footer);
    // Only as wide as the text, so that the ground painted behind it hides no more of the picture
    // than it must.
    const QRect line(kFooterMargin, area.height() - metrics.height() - kFooterMargin,
                     metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(line, style.background);
    painter.setPen(style.text);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  painter.restore();
}
