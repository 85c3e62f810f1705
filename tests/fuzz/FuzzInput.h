#pragma once

#include <cstddef>
#include <cstdint>

// A fuzzer's input read a byte at a time; past its end every byte is 0.
class TFuzzInput {
 public:
  TFuzzInput(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
  bool Empty() const { return FPosition >= FSize; }
  std::uint8_t Byte() { return Empty() ? 0 : FData[FPosition++]; }

 private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FPosition = 0;
};
