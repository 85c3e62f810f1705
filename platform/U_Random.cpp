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
