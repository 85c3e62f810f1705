// libFuzzer target: reads its input as a sequence of inserts, deletes, many inserts, whole trees
// put in place, undos and redos on integer and text keys, runs them through the tree's edits in
// an undo history and through a model of whole states side by side, and stops at the first step
// after which the tree's shape or a key's kind differs from the model's.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "EditModel.h"
#include "FuzzInput.h"

namespace {

using TInput = TFuzzInput;

// Few distinct keys, so that deletes find theirs and trees grow deep enough for every case.
TModelKey ReadKey(TInput& input) {
  const std::uint8_t byte = input.Byte();
  if (byte >= 224) return std::string(1, static_cast<char>('a' + byte % 8));
  return static_cast<std::int32_t>(byte % 48) - 16;
}

std::vector<TModelKey> ReadKeys(TInput& input) {
  std::vector<TModelKey> keys(input.Byte() % 8);
  for (TModelKey& key : keys)
    key = ReadKey(input);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TInput input(data, size);
  TEditRun run;
  while (!input.Empty()) {
    const std::uint8_t choice = input.Byte();
    switch (choice % 8) {
      case 0:
      case 1:
        run.Insert(ReadKey(input));
        break;
      case 2:
        // Either rule for a key with two children, as the choice's high bit says.
        run.Delete(ReadKey(input),
                   choice & 0x80 ? TDeleteRule::Successor : TDeleteRule::Predecessor);
        break;
      case 3:
        run.InsertMany(ReadKeys(input));
        break;
      case 4:
        run.Replace(ReadKeys(input));
        break;
      case 5:
      case 6:
        run.Undo();
        break;
      default:
        run.Redo();
        break;
    }
    if (run.Shape() != run.ModelShape() || !run.HistoriesAgree()) {
      std::fprintf(stderr, "tree %s, model %s\n", run.Shape().c_str(), run.ModelShape().c_str());
      std::abort();
    }
  }
  return 0;
}
