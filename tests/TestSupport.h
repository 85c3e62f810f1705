#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Helpers for table-driven tests whose cases carry a `name`. A test file brings PrintTo into the
// namespace of its case type (`using test_support::PrintTo;`), so failures and listings show the
// case's name instead of its bytes, and names its instantiations with CaseName.
namespace test_support {

template <typename TCase>
requires requires(const TCase& c) {
  std::string(c.name);
}
void PrintTo(const TCase& c, std::ostream* out) {
  *out << c.name;
}

struct CaseName {
  template <typename TCase>
  std::string operator()(const testing::TestParamInfo<TCase>& info) const {
    return info.param.name;
  }
};

}  // namespace test_support
