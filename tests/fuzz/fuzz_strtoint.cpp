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
    if (std::string(error.what()) != "'" + text + "' is not a valid integer value") std::abort();
  }
  return 0;
}
