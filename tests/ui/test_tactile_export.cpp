// The tactile picture as paper gets it: the PDF rendered by poppler and measured in its pixels,
// the item in the picture's menu, and --tastbild.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PdfTools.h"
#include "U_Baumausgabe.h"
#include "U_TactileExport.h"
#include "U_TreePicture.h"
#include "WindowFixture.h"

namespace {

using namespace tactile;

constexpr int kRasterDpi = 300;
constexpr double kPixelsPerMm = kRasterDpi / 25.4;

// The page rendered in grey by poppler.
QImage Rendered(const QString& pdf, int page) {
  const QString stem = pdf + QStringLiteral("-raster");
  QProcess render;
  render.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(kRasterDpi),
                QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
  EXPECT_TRUE(render.waitForFinished(60000));
  return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// A connected patch of ink.
struct TBlob {
  double x = 0;  // its centre, mm
  double y = 0;
  double width = 0;  // mm
  double height = 0;
  std::vector<QPoint> pixels;
};

// The patches of ink of the image, above `bottom` (mm).
std::vector<TBlob> Blobs(const QImage& image, double bottom) {
  const int width = image.width();
  const int height = std::min(image.height(), static_cast<int>(bottom * kPixelsPerMm));
  std::vector<char> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  const auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  std::vector<TBlob> blobs;
  for (int y0 = 0; y0 < height; ++y0) {
    for (int x0 = 0; x0 < width; ++x0) {
      const auto at = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x0);
      if (seen[at] || !ink(x0, y0)) continue;
      seen[at] = 1;
      TBlob blob;
      std::vector<QPoint> pending{{x0, y0}};
      int left = x0, right = x0, top = y0, lowest = y0;
      double sumX = 0, sumY = 0;
      while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        blob.pixels.push_back(p);
        sumX += p.x();
        sumY += p.y();
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        lowest = std::max(lowest, p.y());
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + step;
          if (q.x() < 0 || q.y() < 0 || q.x() >= width || q.y() >= height) continue;
          const auto index = static_cast<std::size_t>(q.y()) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(q.x());
          if (seen[index] || !ink(q.x(), q.y())) continue;
          seen[index] = 1;
          pending.push_back(q);
        }
      }
      const auto count = static_cast<double>(blob.pixels.size());
      blob.x = (sumX / count + 0.5) / kPixelsPerMm;
      blob.y = (sumY / count + 0.5) / kPixelsPerMm;
      blob.width = (right - left + 1) / kPixelsPerMm;
      blob.height = (lowest - top + 1) / kPixelsPerMm;
      blobs.push_back(std::move(blob));
    }
  }
  return blobs;
}

bool IsDot(const TBlob& blob) {
  return blob.width < 2 * kDotDiameter && blob.height < 2 * kDotDiameter;
}

// Fifteen keys on five levels, as a user would insert them.
const char* const kFifteen[] = {"50", "30", "70", "20", "40", "60", "80", "10",
                                "35", "45", "65", "90", "5",  "38", "85"};

class TactileExport : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (const char* key : kFifteen)
      Insert(key);
  }
  TAnsweredDialogs& Dialogs() { return dynamic_cast<TAnsweredDialogs&>(window->Dialogs()); }
  QTemporaryDir folder;
};

// The dots of the PDF stand where the layout puts them, 2.5 mm apart within a cell, and no line
// or circle comes closer than 3 mm to a dot.
TEST_F(TactileExport, ThePdfKeepsTheBrailleSizeAndTheClearances) {
  const QString pdf = folder.filePath(QStringLiteral("tastbild.pdf"));
  fileToChoose = pdf;
  Trigger("TastbildSpeichern");
  ASSERT_TRUE(warnings.empty()) << warnings.front().toStdString();
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size:")).contains(QStringLiteral("(A4)")));

  TBraille braille;
  const std::vector<TTactilePage> pages =
      LayoutTactile(window->PaintBox().Drawn().Key(0).node, kPaperA4, braille);
  ASSERT_EQ(pages.size(), 1U);
  const QImage image = Rendered(pdf, 1);
  ASSERT_FALSE(image.isNull());
  EXPECT_NEAR(image.width() / kPixelsPerMm, kPaperA4.width, 0.5);
  // Above the line of print at the foot.
  const std::vector<TBlob> blobs = Blobs(image, pages[0].footerBaseline - 4);

  // Every dot of the layout is a round dot of ink at its place.
  const auto dotAt = [&](TTactilePoint point) -> const TBlob* {
    const TBlob* nearest = nullptr;
    for (const TBlob& blob : blobs) {
      if (std::hypot(blob.x - point.x, blob.y - point.y) < kDotDiameter &&
          (!nearest || std::hypot(blob.x - point.x, blob.y - point.y) <
                           std::hypot(nearest->x - point.x, nearest->y - point.y)))
        nearest = &blob;
    }
    return nearest;
  };
  std::size_t dots = 0;
  int pairs = 0;
  for (const TTactileCell& cell : pages[0].cells) {
    std::vector<const TBlob*> found;
    for (const TTactilePoint& dot : RaisedDots(cell)) {
      const TBlob* blob = dotAt(dot);
      ASSERT_NE(blob, nullptr);
      EXPECT_TRUE(IsDot(*blob));
      EXPECT_NEAR(blob->width, kDotDiameter, 0.15);
      EXPECT_NEAR(blob->x, dot.x, 0.1);
      EXPECT_NEAR(blob->y, dot.y, 0.1);
      found.push_back(blob);
      ++dots;
    }
    // Neighbouring dots of a cell, measured from centre to centre.
    for (std::size_t i = 0; i < found.size(); ++i) {
      for (std::size_t j = i + 1; j < found.size(); ++j) {
        const double apart = std::hypot(found[i]->x - found[j]->x, found[i]->y - found[j]->y);
        if (apart > kDotSpacing * 1.2) continue;
        EXPECT_NEAR(apart, kDotSpacing, 0.1);
        ++pairs;
      }
    }
  }
  EXPECT_EQ(std::count_if(blobs.begin(), blobs.end(), IsDot), static_cast<long>(dots));
  EXPECT_GT(pairs, 20);

  // Lines and circles are the rest of the ink: none within 3 mm of a dot.
  double closest = 1000;
  for (const TBlob& line : blobs) {
    if (IsDot(line)) continue;
    for (const TBlob& dot : blobs) {
      if (!IsDot(dot)) continue;
      const double reach = kDotRadius + kClearance + 1;
      if (std::abs(line.x - dot.x) > line.width / 2 + reach ||
          std::abs(line.y - dot.y) > line.height / 2 + reach)
        continue;
      for (const QPoint p : line.pixels) {
        const double x = (p.x() + 0.5) / kPixelsPerMm;
        const double y = (p.y() + 0.5) / kPixelsPerMm;
        closest = std::min(closest, std::hypot(x - dot.x, y - dot.y) - dot.width / 2);
      }
    }
  }
  // A pixel's width of tolerance for where the edges of ink fall.
  EXPECT_GE(closest, kClearance - 1 / kPixelsPerMm);
  EXPECT_LT(closest, kClearance + 3);  // the layout packs keys tight; the measure finds lines
}

// The dialog's choice of paper and of the outline; a type it does not write is refused.
TEST_F(TactileExport, TheMenuWritesA3AndTheOutlineAndRefusesOtherTypes) {
  const QString pdf = folder.filePath(QStringLiteral("gross.pdf"));
  Dialogs().LargePaperAnswer = true;
  fileToChoose = pdf;
  Trigger("TastbildSpeichern");
  EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size:")).contains(QStringLiteral("(A3)")));

  const QString text = folder.filePath(QStringLiteral("gliederung.txt"));
  fileToChoose = text;
  Trigger("TastbildSpeichern");
  QFile outline(text);
  ASSERT_TRUE(outline.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(outline.readAll()).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), 15);
  // "Wurzel: 50": the capital sign, w, u, r, z, e, l, the colon, a blank, the number sign, e, j.
  EXPECT_EQ(lines.front(), QStringLiteral("⠨⠺⠥⠗⠵⠑⠇⠒⠀⠼⠑⠚"));
  EXPECT_TRUE(warnings.empty());

  fileToChoose = folder.filePath(QStringLiteral("bild.png"));
  Trigger("TastbildSpeichern");
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_TRUE(warnings.front().contains(QStringLiteral("nur PDF (Tastbild) und TXT")))
      << warnings.front().toStdString();
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("bild.png"))));
}

// --tastbild writes without a window and a display; a paper it does not know is refused.
TEST(CommandLineTactile, WritesWithoutADisplayAndRefusesAnUnknownPaper) {
  QTemporaryDir folder;
  const QString tree = folder.filePath(QStringLiteral("baum.txt"));
  QFile file(tree);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (const char* key : kFifteen)
    file.write(QByteArray(key) + '\n');
  file.close();
  const auto run = [&](const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay(folder.path()));
    program.start(QStringLiteral(BAUMDEMO_EXECUTABLE), arguments);
    EXPECT_TRUE(program.waitForFinished(30000));
    return std::pair(program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError()));
  };
  const QString pdf = folder.filePath(QStringLiteral("tastbild.pdf"));
  const auto [written, writtenSaid] = run(
      {QStringLiteral("--tastbild"), pdf, QStringLiteral("--papier"), QStringLiteral("a3"), tree});
  EXPECT_EQ(written, 0) << writtenSaid.toStdString();
  EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size:")).contains(QStringLiteral("(A3)")));
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Binärbaum, 15 Schlüssel, 5 Ebenen")));

  const auto [refused, refusedSaid] = run(
      {QStringLiteral("--tastbild"), pdf, QStringLiteral("--papier"), QStringLiteral("A5"), tree});
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(refusedSaid.contains(QStringLiteral("baumdemo: Das Papier muss A4 oder A3 sein.")))
      << refusedSaid.toStdString();
  const auto [missing, missingSaid] =
      run({QStringLiteral("--tastbild"), pdf, folder.filePath(QStringLiteral("fehlt.txt"))});
  EXPECT_EQ(missing, 1);
  EXPECT_TRUE(missingSaid.contains(QStringLiteral("lässt sich nicht lesen")))
      << missingSaid.toStdString();
}

}  // namespace
