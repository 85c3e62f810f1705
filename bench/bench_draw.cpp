// DrawTree onto the real paint box against a floor: the very same painting, recorded once and
// replayed straight to a QPainter on an image of the same size, each drawing paired with a replay.
// And the tactile picture's layout against the screen's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "Paired.h"
#include "U_Baumausgabe.h"
#include "U_Items.h"
#include "U_OrderedTree.h"
#include "U_QtPaintBox.h"
#include "U_TactileLayout.h"
#include "U_Win1252.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::unique_ptr<TOrderedTree> RandomTree(std::size_t count) {
  std::mt19937 random(3);
  std::set<int> seen;
  auto tree = std::make_unique<TOrderedTree>();
  while (seen.size() < count) {
    const int key = static_cast<int>(random() % 10000000);
    if (seen.insert(key).second) tree->Insert(std::make_unique<TIntegerObjekt>(key));
  }
  return tree;
}

struct TTextCall {
  QRect box;
  QPoint baseline;
  QString text;
};
struct TLineCall {
  QPoint from;
  QPoint to;
};
using TCall = std::variant<TTextCall, TLineCall>;

// Writes down what a drawing paints, in the terms a QPainter takes, with the real metrics.
class TRecorder final : public TPaintBox, private TCanvas {
 public:
  explicit TRecorder(const QFont& font) : FMetrics(font) {}

  int Width() const override { return kWidth; }
  int Height() const override { return kHeight; }
  void Draw(const TDrawing& drawing) override { drawing(*this); }
  const TCanvas& Canvas() const override { return *this; }
  void Refresh() override { Calls.clear(); }
  // Measured at the usual size only.
  void SetTextScale(double) override {}

  std::vector<TCall> Calls;

 private:
  void TextOut(int x, int y, const std::string& text) override {
    const QString characters = FromWin1252(text);
    Calls.push_back(
        TTextCall{QRect(x, y, FMetrics.horizontalAdvance(characters), FMetrics.height()),
                  QPoint(x, y + FMetrics.ascent()), characters});
  }
  int TextWidth(const std::string& text) const override {
    return FMetrics.horizontalAdvance(FromWin1252(text));
  }
  int TextHeight(const std::string&) const override { return FMetrics.height(); }
  void MoveTo(int x, int y) override { FPen = {x, y}; }
  void LineTo(int x, int y) override {
    Calls.push_back(TLineCall{FPen, QPoint(x, y)});
    FPen = {x, y};
  }

  QFontMetrics FMetrics;
  QPoint FPen;
};

// DrawTree on the real paint box, paired with the replay of the same calls on a bare QPainter.
void DrawTreeAgainstReplay(benchmark::State& state) {
  const auto tree = RandomTree(static_cast<std::size_t>(state.range(0)));
  TQtPaintBox box;
  box.resize(kWidth, kHeight);
  DrawTree(tree->GetRoot(), box);  // the texts measured once, as after the first command

  TRecorder recorder(box.font());
  DrawTree(tree->GetRoot(), recorder);
  const QColor background = box.BackgroundColor();
  const QColor text = box.palette().color(QPalette::WindowText);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);

  RunPaired(
      state, [&] { return CpuTimed([&] { DrawTree(tree->GetRoot(), box); }); },
      [&] {
        return CpuTimed([&] {
          image.fill(background);
          QPainter painter(&image);
          painter.setFont(box.font());
          painter.setPen(QPen(text, 1, Qt::SolidLine));  // texts and lines share the pen
          for (const TCall& call : recorder.Calls) {
            if (const auto* line = std::get_if<TLineCall>(&call)) {
              painter.drawLine(line->from, line->to);
            } else {
              const auto& out = std::get<TTextCall>(call);
              painter.fillRect(out.box, background);
              painter.drawText(out.baseline, out.text);
            }
          }
        });
      });
  state.counters["ours_ns_per_key"] =
      state.counters["ours_ns"] / static_cast<double>(state.range(0));
}

BENCHMARK(DrawTreeAgainstReplay)
    ->Arg(15)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The tactile picture's layout against the screen's of the same tree, each with its texts known
// from before (the Braille translated, the widths measured), as for a tree printed again.
void TactileAgainstScreenLayout(benchmark::State& state) {
  const auto tree = RandomTree(static_cast<std::size_t>(state.range(0)));
  TQtPaintBox box;
  box.resize(kWidth, kHeight);
  TBraille braille;
  benchmark::DoNotOptimize(LayoutTree(tree->GetRoot(), box));
  benchmark::DoNotOptimize(LayoutTactile(tree->GetRoot(), kPaperA4, braille));
  RunPaired(
      state,
      [&] {
        return CpuTimed(
            [&] { benchmark::DoNotOptimize(LayoutTactile(tree->GetRoot(), kPaperA4, braille)); });
      },
      [&] {
        return CpuTimed([&] { benchmark::DoNotOptimize(LayoutTree(tree->GetRoot(), box)); });
      });
}

// The same the first time: liblouis translates every key, the screen measures every text.
void FirstTactileAgainstScreenLayout(benchmark::State& state) {
  const auto tree = RandomTree(static_cast<std::size_t>(state.range(0)));
  RunPaired(
      state,
      [&] {
        TBraille braille;
        return CpuTimed(
            [&] { benchmark::DoNotOptimize(LayoutTactile(tree->GetRoot(), kPaperA4, braille)); });
      },
      [&] {
        TQtPaintBox box;
        box.resize(kWidth, kHeight);
        return CpuTimed([&] { benchmark::DoNotOptimize(LayoutTree(tree->GetRoot(), box)); });
      });
}

BENCHMARK(TactileAgainstScreenLayout)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstTactileAgainstScreenLayout)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
