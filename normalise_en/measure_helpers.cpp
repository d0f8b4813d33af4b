#include "normalise_en/measure_helpers.h"

#include <cstring>

int32_t Measure_SuperscriptPower(const char* text, char* out, int32_t outSize, int32_t* consumed) {
  if (text == nullptr || out == nullptr || consumed == nullptr) return 0;
  const auto u = [text](int i) { return static_cast<unsigned char>(text[i]); };
  const char* words = nullptr;
  int32_t bytes = 0;
  if (u(0) == 0xB2) {
    words = "squared ";
    bytes = 1;
  } else if (u(0) == 0xB3) {
    words = "cubed ";
    bytes = 1;
  } else if (u(0) == 0x8F && u(1) == 0x9D && u(2) >= 0x94 && u(2) <= 0x99) {
    words = "";
    bytes = 3;
  } else {
    return 0;
  }
  const size_t n = std::strlen(words);
  if (outSize < 1 || n + 1 > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, words, n + 1);
  *consumed += bytes;
  return 1;
}
