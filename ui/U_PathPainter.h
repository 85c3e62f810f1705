#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>

#include "U_PathMarks.h"

class QPainter;

// How marks are drawn: their colours, kept at a contrast of at least 3:1 against the background
// they lie on (light and dark schemes alike), and their size, which grows with the zoom so that
// the path can be seen from the back of the room.
struct TMarkStyle {
  QColor mark;         // frames, edges, free places, the numbers' ground
  QColor onMark;       // the numbers on that ground
  QColor text;         // the line at the foot
  QColor background;   // behind that line
  QFont font;          // the numbers' and the foot's: the picture's, which grows with the zoom
  double scale = 1.0;  // the zoom, for the widths of lines and frames
};

// The least contrast a mark keeps against its background, as WCAG asks of graphics.
inline constexpr double kMarkContrast = 3.0;

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The style for a picture with this palette, background and font (the picture's own, at its
// zoom), at `scale` (1 for 100 %).
TMarkStyle MarkStyle(const QPalette& palette, const QColor& background, const QFont& font,
                     double scale);

// A drawn key's text box.
QRect KeyRect(const TDrawnKey& key);

// Where the ring of the free place below `key` on one side stands, with room around it to
// click and to frame, at `scale` (1 for 100 %), in a picture `width` wide.
QRect FreePlaceRect(const TDrawnKey& key, bool left, double scale, int width);

// Draws the marks over a picture of the drawn tree that fills `area`.
void PaintMarks(QPainter& painter, const TDrawnTree& drawn, const TPathMarks& marks,
                const TMarkStyle& style, QSize area);
