#pragma once

#include <cstdint>

// One pseudo-random generator for the program.

// Seeds the generator from the time of day (milliseconds since midnight, UTC).
void Randomize();
// The next number from 0 to range - 1; 0 when range is not positive.
std::int32_t Random(std::int32_t range);
