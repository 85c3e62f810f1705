#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// One pseudo-random generator for the program.

// Seeds the generator from the time of day (milliseconds since midnight, UTC).
void Randomize();
// The next number from 0 to range - 1; 0 when range is not positive.
std::int32_t Random(std::int32_t range);

// A generator that gives the same numbers from the same seed on every machine and in every
// version: SplitMix64 (Steele, Lea and Flood, 2014), fixed here to the letter, with a mapping of
// its numbers of our own (the standard library's distributions differ between libraries). It
// starts at once from its seed, where a Mersenne Twister first fills 2.5 KB of state, which is
// most of what making a small tree costs.
class TSeededRandom {
 public:
  explicit TSeededRandom(std::uint32_t seed);
  // The next number from 0 to range - 1, every one equally likely; 0 when range is 0.
  std::uint32_t Below(std::uint32_t range);
  // The elements in a new order, each order equally likely (Fisher and Yates).
  template <typename TElement>
  void Shuffle(std::vector<TElement>& elements) {
    for (std::size_t i = elements.size(); i > 1; --i) {
      const std::size_t j = Below(static_cast<std::uint32_t>(i));
      std::swap(elements[i - 1], elements[j]);
    }
  }

 private:
  std::uint32_t Next();

  std::uint64_t FState;
};
