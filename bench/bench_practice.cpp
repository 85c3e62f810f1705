// Practice against the goal a student feels: making a set of ten questions, and checking one
// answer, each well under a millisecond of CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "ClassResults.h"
#include "Paired.h"
#include "U_PracticeRecord.h"
#include "U_PracticeSet.h"

namespace {

TPracticeChoice Choice(const benchmark::State& state) {
  return {{}, state.range(0) == 0 ? TKeyKind::Integer : TKeyKind::String, TDeleteRule::Predecessor};
}

// A new set for each number, as a class drawing sets one after another.
void MakeSet(benchmark::State& state) {
  const TPracticeChoice choice = Choice(state);
  std::uint32_t number = 0;
  double total = 0;
  for (auto _ : state) {
    number = number % kMaxSetNumber + 1;
    const double time = CpuTimed([&] { benchmark::DoNotOptimize(TPracticeSet(number, choice)); });
    total += time;
    state.SetIterationTime(time / 1e9);
  }
  state.counters["cpu_ms"] = total / static_cast<double>(state.iterations()) / 1e6;
}

// Every answer of a set, the first of each question wrong (so that the mistakes are looked
// for), the rest right; the time is an answer's, on average.
void CheckAnswer(benchmark::State& state) {
  const TPracticeChoice choice = Choice(state);
  std::uint32_t number = 0;
  double total = 0;
  std::int64_t answers = 0;
  for (auto _ : state) {
    number = number % kMaxSetNumber + 1;
    TPracticeSet set(number, choice);
    int given = 0;
    const double time = CpuTimed([&] {
      for (int i = 0; i < set.Count(); ++i) {
        TQuestion& question = set.Question(i);
        switch (question.Kind()) {
          case TQuestionKind::Insert:
          case TQuestionKind::Search:
            for (bool wrong = true; !question.Done(); wrong = false, ++given) {
              const auto& comparisons = question.Course().comparisons;
              const auto at = static_cast<std::size_t>(question.StepsTaken());
              if (at >= comparisons.size()) {
                benchmark::DoNotOptimize(question.Stop());
              } else {
                const bool left = comparisons[at].step == TDescentStep::Left;
                benchmark::DoNotOptimize(question.Step(wrong ? !left : left));
              }
            }
            break;
          case TQuestionKind::Delete:
            // The other rule's key, where there is one, is looked up for a wrong answer.
            while (!question.Done()) {
              benchmark::DoNotOptimize(question.Choose(question.Key()));
              ++given;
            }
            break;
          case TQuestionKind::SearchTreeCheck:
            // "Is a search tree": the break is named where there is one.
            benchmark::DoNotOptimize(question.Choose(std::nullopt));
            ++given;
            break;
          case TQuestionKind::MaxComparisons:
            benchmark::DoNotOptimize(question.Count(3));
            ++given;
            break;
          case TQuestionKind::InsertOrder:
            // The last key first (a wrong one, below keys still missing), then in pre-order.
            benchmark::DoNotOptimize(question.Give(question.Expected().back()));
            ++given;
            for (const std::string& key : question.Expected()) {
              if (question.Done()) break;
              if (std::find(question.Given().begin(), question.Given().end(), key) !=
                  question.Given().end())
                continue;
              benchmark::DoNotOptimize(question.Give(key));
              ++given;
            }
            break;
          case TQuestionKind::Traversal:
            for (bool wrong = true; !question.Done(); wrong = false, ++given) {
              const std::string& next = question.Expected()[question.Given().size()];
              benchmark::DoNotOptimize(question.Give(wrong ? question.Expected().back() : next));
            }
            break;
        }
      }
    });
    answers += given;
    total += time;
    state.SetIterationTime(time / given / 1e9);
  }
  state.counters["cpu_ms"] = total / static_cast<double>(answers) / 1e6;
}

// A class's results read and counted together: 30 companions of sets answered with mistakes.
void EvaluateClass(benchmark::State& state) {
  const std::vector<std::string> files = ClassResults();
  double total = 0;
  for (auto _ : state) {
    const double time = CpuTimed([&] {
      TEvaluation evaluation;
      for (const std::string& file : files)
        benchmark::DoNotOptimize(evaluation.Add(file));
      benchmark::DoNotOptimize(evaluation.TableLines());
    });
    total += time;
    state.SetIterationTime(time / 1e9);
  }
  state.counters["cpu_ms"] = total / static_cast<double>(state.iterations()) / 1e6;
}

}  // namespace

BENCHMARK(EvaluateClass)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(MakeSet)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
// A fixed number of sets: each is made anew, outside the time measured.
BENCHMARK(CheckAnswer)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
