#include "U_Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

void Randomize() {
  using namespace std::chrono;
  const auto sinceMidnight = system_clock::now().time_since_epoch() % days(1);
  Generator().seed(static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count()));
}

std::int32_t Random(std::int32_t range) {
  if (range <= 0) return 0;
  return std::uniform_int_distribution<std::int32_t>(0, range - 1)(Generator());
}

TSeededRandom::TSeededRandom(std::uint32_t seed) : FEngine(seed) {}

std::uint32_t TSeededRandom::Below(std::uint32_t range) {
  if (range == 0) return 0;
  // The numbers from the largest multiple of range on are drawn again, so that every remainder
  // is equally likely.
  const std::uint64_t span = std::uint64_t{1} << 32;
  const std::uint64_t limit = span - span % range;
  std::uint64_t number = FEngine();
  while (number >= limit)
    number = FEngine();
  return static_cast<std::uint32_t>(number % range);
}
