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

TSeededRandom::TSeededRandom(std::uint32_t seed) : FState(seed) {}

std::uint32_t TSeededRandom::Next() {
  // Unsigned arithmetic wraps around by definition.
  FState += 0x9E3779B97F4A7C15U;
  std::uint64_t z = FState;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
  z ^= z >> 31;
  return static_cast<std::uint32_t>(z >> 32);
}

std::uint32_t TSeededRandom::Below(std::uint32_t range) {
  if (range == 0) return 0;
  // The numbers from the largest multiple of range on are drawn again, so that every remainder
  // is equally likely.
  const std::uint64_t span = std::uint64_t{1} << 32;
  const std::uint64_t limit = span - span % range;
  std::uint64_t number = Next();
  while (number >= limit)
    number = Next();
  return static_cast<std::uint32_t>(number % range);
}
