/*
 * Limits a zoom percentage to the range of a sorted step list and moves it along.
 */
#include "U_Zoom.h"

#include <algorithm>
#include <iterator>

namespace zoom {

int Clamped(int percent) {
  return std::clamp(percent, kSteps.front(), kSteps.back());
}

int Step(int percent, bool larger) {
  if (larger) {
    // Strictly larger: 100 and 105 both go to 110.
    const auto* next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    return next == kSteps.end() ? kSteps.back() : *next;
  }
  const auto* next = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
  return next == kSteps.begin() ? kSteps.front() : *std::prev(next);
}

}  // namespace zoom
