// Undo and redo against the command itself, the history's memory, and a command's redraw
// through the window's one way of changing the tree against the way it was drawn before (the
// tree changed in place, then drawn and told its course), each measurement paired with its
// baseline (Paired.h).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QCoreApplication>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Io.h"
#include "Keys.h"
#include "Paired.h"
#include "U_AlgorithmPanel.h"
#include "U_Baumausgabe.h"
#include "U_Course.h"
#include "U_Items.h"
#include "U_LessonTools.h"
#include "U_Random.h"
#include "U_SysUtils.h"
#include "U_TreeDocument.h"
#include "U_TreeGenerator.h"
#include "U_TreePicture.h"

namespace {

using namespace bench;

constexpr std::size_t kTreeKeys = 100000;
constexpr std::size_t kCommands = 1000;

std::size_t BytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// A tree in the document's place, as one step.
void Load(TTreeDocument& document, std::unique_ptr<TOrderedTree> tree) {
  document.Show(
      document.Session().Replace(std::move(tree), {}, TKeyKind::Integer, TKeyKind::Integer, {}));
}

// A document holding a tree of the keys, with an empty history.
std::unique_ptr<TTreeDocument> DocumentOf(const std::vector<std::int32_t>& keys) {
  auto document = std::make_unique<TTreeDocument>();
  Load(*document, TreeOf(keys));
  document->ClearHistory();
  return document;
}

// An element command as the window runs it: its course worked out, then the change made.
void Command(TTreeDocument& document, TCommand command, std::int32_t value) {
  document.Show(document.Session().Element(command, IntToStr(value), TKeyKind::Integer,
                                           TDeleteRule::Predecessor));
}

// Undo (kUndo) or redo of kCommands inserts (kInsert) or deletes into a tree of 100,000 keys,
// against the commands themselves.
template <bool kInsert, bool kUndo>
void UndoRedo(benchmark::State& state) {
  const auto keys = Keys<std::int32_t>(kTreeKeys);
  const std::vector<std::int32_t> changed = kInsert ? Absent(keys, 99) : Shuffled(keys);
  const std::vector<std::int32_t> some(changed.begin(), changed.begin() + kCommands);
  const TCommand command = kInsert ? TCommand::Insert : TCommand::Delete;
  const auto commands = [&](TTreeDocument& document) {
    for (std::int32_t value : some)
      Command(document, command, value);
  };
  RunPaired(
      state,
      [&] {
        const auto document = DocumentOf(keys);
        commands(*document);
        if (!kUndo) {
          for (std::size_t i = 0; i < kCommands; ++i)
            document->Undo();
        }
        return CpuTimed([&] {
          for (std::size_t i = 0; i < kCommands; ++i)
            kUndo ? document->Undo() : document->Redo();
        });
      },
      [&] {
        const auto document = DocumentOf(keys);
        return CpuTimed([&] { commands(*document); });
      });
}

// What a history of 10,000 inserts costs beyond the tree they build: the heap of a document
// after the commands, less that of the same document once its history is forgotten, and the copy
// of its key each step keeps, which comes from the object arena (that keeps its blocks when a key
// goes, so the heap does not see it go). Against a second tree built beside the document, as this
// was measured before, the difference also held where the arena's next block happened to fall:
// some 70 bytes a step at 10,000 keys, 8 at 100,000.
void HistoryMemory(benchmark::State& state) {
  const auto keys = Keys<std::int32_t>(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    TTreeDocument document;
    for (std::int32_t value : keys)
      Command(document, TCommand::Insert, value);
    const std::size_t withHistory = BytesInUse();
    document.ClearHistory();
    const std::size_t historyBytes = withHistory - BytesInUse();
    state.counters["bytes_per_step"] =
        static_cast<double>(historyBytes) / static_cast<double>(keys.size()) +
        static_cast<double>(sizeof(TIntegerObjekt));
    state.counters["key_bytes"] = static_cast<double>(sizeof(TIntegerObjekt));
  }
}

// Dialogs that answer every question for a key with the number `value` holds at the time.
class TAnswer final : public TDialogs {
 public:
  explicit TAnswer(std::int32_t& value) : FValue(value) {}
  bool InputQuery(const QString&, const QString&, std::string& value) override {
    value = std::to_string(FValue);
    return true;
  }
  bool InputLines(const QString&, const QString&, QString&) override { return false; }
  void ShowMessage(const std::string&) override {}
  void ShowInformation(const QString&) override {}
  void ShowWarning(const QString&) override {}
  void ShowException(const std::exception&) override {}
  QString GetOpenFileName(const QString&) override { return {}; }
  QString GetSaveFileName(const QString&) override { return {}; }
  QString GetPictureFileName(const QString&) override { return {}; }
  QString GetTactileFileName(const QString&, bool&) override { return {}; }
  bool AskTreeToGenerate(const QStringList&, int, std::uint32_t, TGenerateAnswer&) override {
    return false;
  }
  bool AskPractice(const QStringList&, std::uint32_t, TPracticeAnswer&) override { return false; }
  QString GetTextFileName(const QString&) override { return {}; }
  QStringList GetResultFileNames(const QString&) override { return {}; }
  bool ShowTable(const QString&, const QStringList&) override { return false; }

 private:
  std::int32_t& FValue;
};

// A command's redraw: an insert through the window (its dialog answered at once), against the
// same insert made in place on a tree of the same keys, drawn and told its course on the
// window's picture, as the window did before every change went through its history.
void CommandRedraw(benchmark::State& state) {
  const auto keys = Keys<std::int32_t>(static_cast<std::size_t>(state.range(0)));
  const std::vector<std::int32_t> extra = Absent(keys, 99);
  TF_Baum window;
  window.resize(1280, 800);
  window.show();
  std::int32_t next = 0;
  window.SetDialogs(std::make_unique<TAnswer>(next));
  Load(*window.Document(), TreeOf(keys));
  QCoreApplication::processEvents();
  // Before, the window drew its tree on the same picture.
  TTreePicture& before = window.PaintBox();
  const auto tree = TreeOf(keys);
  TAnswer dialog(next);
  std::size_t turn = 0;
  RunPaired(
      state,
      [&] {
        next = extra[turn++ % extra.size()];
        const double time = CpuTimed([&] { window.MI_EinfuegenClick(); });
        window.Document()->Undo();
        QCoreApplication::processEvents();
        return time;
      },
      [&] {
        next = extra[turn % extra.size()];
        const double time = CpuTimed([&] {
          // The dialog offered a random number, as it always did.
          std::string text = IntToStr(Random(1000));
          dialog.InputQuery({}, {}, text);
          std::unique_ptr<TItem> key = MakeKey(std::stoi(text));
          const TCourse course = WorkOutCourse(TCommand::Insert, tree->GetRoot(), *key);
          tree->Insert(std::move(key));
          before.ShowTree(tree->GetRoot(), &course);
        });
        before.Blank();  // before the tree changes
        tree->Delete(*MakeKey(next));
        QCoreApplication::processEvents();
        return time;
      });
}

// What a person feels on a generated tree of 1,000 keys: an insert, a delete (both from the
// dialog confirmed) and an undo (from the key pressed), each until the picture, and the panel
// beside it where it is shown, have been painted anew; with the path and the panel off (0) or
// on (1).
enum class TFrameCommand { Insert, Delete, Undo };
template <TFrameCommand kCommand>
void CommandToPaint(benchmark::State& state) {
  const bool on = state.range(0) != 0;
  TF_Baum window;
  window.resize(1280, 800);
  window.show();
  std::int32_t next = 0;
  window.SetDialogs(std::make_unique<TAnswer>(next));
  window.PaintBox().SetPathShown(on);
  window.PaintBox().SetStepwise(false);
  window.Lesson().SetAlgorithmShown(on);
  Load(*window.Document(), GenerateTree({TTreeShape::Random, 1000, TKeyKind::Integer, 4711}));
  QCoreApplication::processEvents();
  const auto paint = [&] {
    window.PaintBox().repaint();
    if (TAlgorithmPanel* panel = window.Lesson().AlgorithmPanel()) panel->repaint();
  };
  // The keys were drawn from 1 to 10,000; none above is in the tree.
  std::int32_t turn = 0;
  double total = 0;
  for (auto _ : state) {
    next = 20000 + turn++;
    double time = 0;
    if constexpr (kCommand == TFrameCommand::Insert) {
      time = CpuTimed([&] {
        window.MI_EinfuegenClick();
        paint();
      });
      window.Document()->Undo();
    } else if constexpr (kCommand == TFrameCommand::Delete) {
      // The root: a key with two children, whose delete changes the most.
      next = static_cast<const TIntegerObjekt&>(*TBinTree::GetItem(window.Tree()->GetRoot()))
                 .GetValue();
      time = CpuTimed([&] {
        window.MI_LoeschenClick();
        paint();
      });
      window.Document()->Undo();
    } else {
      window.MI_EinfuegenClick();
      QCoreApplication::processEvents();
      time = CpuTimed([&] {
        window.Document()->Undo();
        paint();
      });
    }
    QCoreApplication::processEvents();
    total += time;
    state.SetIterationTime(time / 1e9);
  }
  state.counters["cpu_ms"] = total / static_cast<double>(state.iterations()) / 1e6;
  window.Lesson().SetAlgorithmShown(false);
  window.PaintBox().SetPathShown(false);
}

}  // namespace

BENCHMARK(HistoryMemory)->Arg(10000)->Arg(100000)->Iterations(1);
BENCHMARK(UndoRedo<true, true>)->Name("UndoInsert")->UseManualTime()->Iterations(3);
BENCHMARK(UndoRedo<true, false>)->Name("RedoInsert")->UseManualTime()->Iterations(3);
BENCHMARK(UndoRedo<false, true>)->Name("UndoDelete")->UseManualTime()->Iterations(3);
BENCHMARK(UndoRedo<false, false>)->Name("RedoDelete")->UseManualTime()->Iterations(3);
BENCHMARK(CommandRedraw)->Arg(15)->Arg(1000)->Arg(10000)->UseManualTime()->Iterations(50);
BENCHMARK(CommandToPaint<TFrameCommand::Insert>)
    ->Name("InsertToPaint")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(50);
BENCHMARK(CommandToPaint<TFrameCommand::Delete>)
    ->Name("DeleteToPaint")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(50);
BENCHMARK(CommandToPaint<TFrameCommand::Undo>)
    ->Name("UndoToPaint")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(50);

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("baumdemo-bench"));
  QCoreApplication::setApplicationName(QStringLiteral("baumdemo-bench"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
