/*
 * Builds sentences by putting texts into numbered patterns.
 */
#include "U_Words.h"

// Inserted texts are not scanned again, so a key "%1" stays as typed. Only one digit counts: "%12"
// is place 1 followed by a 2.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> texts) {
  std::string sentence;
  sentence.reserve(pattern.size() + 16);
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
      const auto number = static_cast<std::size_t>(pattern[at + 1] - '1');
      if (number < texts.size()) {
        sentence += *(texts.begin() + number);
        ++at;
        continue;
      }
    }
    sentence += c;
  }
  return sentence;
}

// Only exactly 1 takes `one`; 0 takes `many`.
std::string Counted(std::int64_t number, std::string_view one, std::string_view many) {
  return std::to_string(number) + ' ' + std::string(number == 1 ? one : many);
}

std::string Quoted(std::string_view text) {
  return Fill("„%1“", {text});
}
