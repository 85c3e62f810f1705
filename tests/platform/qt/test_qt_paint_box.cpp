/*
 * Draws a small tree into the Qt paint box and checks the result by the pixels of its picture. The
 * fixture gives each test a fresh box of 400 by 300 and the keys 50, 30 and 70, and the expected
 * coordinates follow from these. Text areas are measured with the box's own canvas, so they adapt
 * to the font in use. Later tests check that the picture survives a repaint and that a refresh or
 * resize clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <QImage>
#include <QPixmap>

#include "U_Baumausgabe.h"
#include "U_Items.h"
#include "U_OrderedTree.h"
#include "U_QtPaintBox.h"

namespace {

// QRect's bottom() and right() are the last row and column inside the area, hence the <= in both
// loops.
int CountPixelsOtherThan(const QImage& image, const QRect& area, QColor colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) != colour) ++count;
    }
  }
  return count;
}

// True if at least one of the nine pixels around the point is exactly black, which allows for a
// line that rounds to the neighbouring pixel.
bool BlackNear(const QImage& image, QPoint point) {
  return CountPixelsOtherThan(image, QRect(point - QPoint(1, 1), QSize(3, 3)), Qt::black) < 9;
}

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double Contrast(QColor a, QColor b) {
  auto luminance = [](QColor colour) {
    auto linear = [](double channel) {
      return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
  // give 1, black and white 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class QtPaintBox : public testing::Test {
 protected:
  void SetUp() override {
    box.resize(400, 300);
    // 50 comes first to be the root with a child on each side; another order could change the
    // number of levels and with it every expected position.
    for (int key : {50, 30, 70})
      tree.Insert(std::make_unique<TIntegerObjekt>(key));
  }

  // x is the middle of the text and y its top edge: a text 16 wide at x 200 starts at 192.
  QRect KeyBox(const std::string& text, int x, int y) {
    const int width = box.Canvas().TextWidth(text);
    return QRect(x - width / 2, y, width, box.Canvas().TextHeight(text));
  }

  TQtPaintBox box;
  TOrderedTree tree;
};

TEST_F(QtPaintBox, DrawsKeysAndLinesWhereTheLayoutPutsThem) {
  DrawTree(tree.GetRoot(), box);
  const QImage picture = box.Picture();
  ASSERT_EQ(picture.size(), QSize(400, 300));
  const QColor background = box.BackgroundColor();

  // Two levels in 300 pixels: rows at 0 and 150, the root at x 200, its children 100 away.
  for (const auto& [text, x, y] : {std::tuple{"50", 200, 0}, {"30", 100, 150}, {"70", 300, 150}}) {
    const QRect area = KeyBox(text, x, y);
    EXPECT_GT(area.width(), 8) << text;
    EXPECT_GT(CountPixelsOtherThan(picture, area, background), 10) << text;
  }

  // Lines from the foot of the root's text to the top of each child's text.
  const int foot = box.Canvas().TextHeight("50");
  for (const QPoint child : {QPoint(100, 150), QPoint(300, 150)}) {
    const QPoint from(200, foot);
    for (double t : {0.25, 0.5, 0.75}) {
      // Samples stay clear of both ends, where the texts are. With a foot of 16, the middle of the
      // line to (100, 150) is (150, 83).
      const QPoint point = from + (child - from) * t;
      EXPECT_TRUE(BlackNear(picture, point)) << point.x() << "," << point.y();
    }
  }
  // Away from keys and lines the background stays.
  EXPECT_EQ(CountPixelsOtherThan(picture, QRect(0, 200, 60, 100), background), 0);
}

// In a dark scheme the lines take the scheme's text colour, as the keys do, and stand out from
// the background.
TEST_F(QtPaintBox, LinesFollowTheColourScheme) {
  QPalette dark = box.palette();
  dark.setColor(QPalette::Button, QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::WindowText, QColor(0xdd, 0xdd, 0xdd));
  // The palette must be in place before the drawing, which takes its colours from it.
  box.setPalette(dark);
  DrawTree(tree.GetRoot(), box);
  const QImage picture = box.Picture();
  const QColor background = box.BackgroundColor();
  const QPoint from(200, box.Canvas().TextHeight("50"));
  for (const QPoint child : {QPoint(100, 150), QPoint(300, 150)}) {
    for (double t : {0.25, 0.5, 0.75}) {
      const QPoint point = from + (child - from) * t;
      // Starts at 1, the lowest possible ratio, and keeps the best of the nine pixels around the
      // point, so rounding or a softened edge does not count against the line.
      double best = 1;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          best = std::max(best, Contrast(picture.pixelColor(point + QPoint(dx, dy)), background));
      // Black lines on this background would reach only about 1.5, while the scheme's text colour
      // gives about 10.
      EXPECT_GE(best, 3.0) << point.x() << "," << point.y();
    }
  }
}

TEST_F(QtPaintBox, ShowsItsBackgroundBeforeTheFirstDrawing) {
  box.show();
  const QImage shown = box.grab().toImage();
  EXPECT_EQ(CountPixelsOtherThan(shown, shown.rect(), box.BackgroundColor()), 0);
  EXPECT_EQ(box.Picture().size(), QSize(400, 300));
}

TEST_F(QtPaintBox, KeepsItsPictureAcrossRepaints) {
  box.show();
  DrawTree(tree.GetRoot(), box);
  const QImage picture = box.Picture();
  // grab() paints the widget anew, as the window system does after a dialog closes over it.
  const QImage repainted = box.grab().toImage().convertToFormat(picture.format());
  // Images of different formats do not compare equal, so the grabbed one was first converted to
  // the picture's format.
  EXPECT_EQ(repainted, picture);
}

TEST_F(QtPaintBox, RefreshLeavesOnlyTheBackground) {
  DrawTree(tree.GetRoot(), box);
  box.Refresh();
  const QImage picture = box.Picture();
  EXPECT_EQ(CountPixelsOtherThan(picture, picture.rect(), box.BackgroundColor()), 0);
}

TEST_F(QtPaintBox, ResizeStartsBlankAndTellsTheOwner) {
  DrawTree(tree.GetRoot(), box);
  int resized = 0;
  QObject::connect(&box, &TQtPaintBox::Resized, [&resized] { ++resized; });
  box.show();
  box.resize(500, 200);
  // Connected before show(), the counter may also catch a resize from showing the box, so only a
  // lower bound is checked.
  EXPECT_GE(resized, 1);
  const QImage picture = box.Picture();
  EXPECT_EQ(picture.size(), QSize(500, 200));
  EXPECT_EQ(CountPixelsOtherThan(picture, picture.rect(), box.BackgroundColor()), 0);
}

}  // namespace
