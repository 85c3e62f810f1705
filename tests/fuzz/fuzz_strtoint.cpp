// libFuzzer target: any text either converts, and then reads back through IntToStr to the same
// value, or raises EConvertError naming the whole text. Nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "U_SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const std::int32_t value = StrToInt(text);
    if (StrToInt(IntToStr(value)) != value) std::abort();
  } catch (const EConvertError& error) {
    // what() is a C string: a NUL in the text ends the message there.
    const std::string expected = "'" + text + "' is not a valid integer value";
    if (std::string(error.what()) != expected.c_str()) std::abort();
  }
  return 0;
}
