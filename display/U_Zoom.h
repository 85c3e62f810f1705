#pragma once

#include <array>

// The sizes the picture's keys are drawn at, in percent of their usual size (for a projector),
// and the steps between them that Ctrl+Plus, Ctrl+Minus and Ctrl+wheel take.
namespace zoom {

inline constexpr std::array<int, 14> kSteps = {50,  67,  75,  80,  90,  100, 110,
                                               125, 150, 175, 200, 250, 300, 400};
inline constexpr int kUsual = 100;

// Kept within the steps' range.
int Clamped(int percent);
// The next larger or smaller step from `percent`; the end of the range stays where it is.
int Step(int percent, bool larger);

}  // namespace zoom
