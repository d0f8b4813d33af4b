#include "core/kx_str.h"

#include <array>
#include <cstring>

#include "core/kx_mem.h"

namespace {

// Class of character value c (0..255, the unsigned view); the Windows-1252
// upper half with 0x8E and 0x9E counted as punctuation.
constexpr uint8_t ClassOf(int c) {
  if (c <= 0x08 || (c >= 0x0E && c <= 0x1F) || c == 0x7F) return kCharControl;
  if (c >= 0x09 && c <= 0x0D) return kCharSpaceControl;
  if (c == 0x20) return kCharSpace;
  if (c >= '0' && c <= '9') return kCharDigit;
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(kCharSmall | (c <= 'f' ? kCharHex : 0));
  if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(kCharCapital | (c <= 'F' ? kCharHex : 0));
  if (c < 0x80) return kCharPunct;  // the rest of 0x21-0x7E
  if (c == 0x83 || c == 0x9A || c == 0x9C || (c >= 0xDF && c <= 0xF6) || c >= 0xF8) return kCharSmall;
  if (c == 0x8A || c == 0x8C || c == 0x9F || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDE)) {
    return kCharCapital;
  }
  if (c <= 0x82 || (c >= 0x84 && c <= 0x89) || c == 0x8B || (c >= 0x8D && c <= 0x99) || c == 0x9B ||
      c == 0x9D || c == 0x9E || (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7) {
    return kCharPunct;
  }
  return 0;
}

constexpr std::array<uint8_t, 384> MakeClassTable() {
  std::array<uint8_t, 384> t{};
  for (int c = 0; c <= 255; ++c) t[c + 128] = ClassOf(c);
  return t;
}

constexpr std::array<int16_t, 384> MakeCaseTable(int from, int to) {
  std::array<int16_t, 384> t{};
  for (int c = -128; c <= 255; ++c) {
    t[c + 128] = static_cast<int16_t>(c >= from && c < from + 26 ? c - from + to : c);
  }
  return t;
}

constexpr auto kClass = MakeClassTable();
constexpr auto kLower = MakeCaseTable('A', 'a');
constexpr auto kUpper = MakeCaseTable('a', 'A');

static_assert(kClass['a' + 128] == 0x60 && kClass['F' + 128] == 0xA0 && kClass['g' + 128] == 0x40);
static_assert(kClass[0] == 0 && kClass[0x8E + 128] == kCharPunct && kClass[0xE9 + 128] == kCharSmall);

inline int FoldU(const char* p) { return LowerCaseTable[static_cast<unsigned char>(*p) + 128]; }

}  // namespace

extern const std::array<uint8_t, 384> CharClassTable = kClass;
extern const std::array<int16_t, 384> LowerCaseTable = kLower;
extern const std::array<int16_t, 384> UpperCaseTable = kUpper;

int Str_CaseCompare(const char* a, const char* b) {
  if (a == b) return 0;
  // A null text differs from any real text; it is never read.
  if (a == nullptr || b == nullptr) return a == nullptr ? -1 : 1;
  for (;; ++a, ++b) {
    int fa = FoldU(a);
    int fb = FoldU(b);
    if (fa != fb) return fa - fb;
    if (*a == '\0') return 0;
  }
}

int Str_CaseCompareN(const char* a, const char* b, int32_t n) {
  if (a == b || n <= 0) return 0;
  if (a == nullptr || b == nullptr) return a == nullptr ? -1 : 1;
  for (int32_t i = 0; i < n; ++i, ++a, ++b) {
    int fa = FoldU(a);
    int fb = FoldU(b);
    if (fa != fb) return fa - fb;
    if (*a == '\0') return 0;
  }
  return 0;
}

const char* Str_ParseLong(const char* text, int32_t* value) {
  const char* p = text;
  while (Char_IsBlankS(*p)) ++p;
  char sign = *p;
  if (sign == '+' || sign == '-') ++p;
  uint32_t base = 10;
  if (p[0] == '0') {
    if (LowerCaseTable[static_cast<unsigned char>(p[1]) + 128] == 'x') {
      base = 16;
      p += 2;
    } else {
      base = 8;
      p += 1;
    }
  }
  // Unsigned arithmetic: an overlong number wraps instead of overflowing.
  uint32_t v = 0;
  for (;; ++p) {
    uint32_t digit;
    char c = *p;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<uint32_t>(c - 'A' + 10);
    } else {
      break;
    }
    if (digit >= base) break;
    v = v * base + digit;
  }
  if (sign == '-') v = 0u - v;
  if (value != nullptr) *value = static_cast<int32_t>(v);
  return p;
}

char* Str_Dup(const char* text) {
  size_t n = std::strlen(text);
  auto* copy = static_cast<char*>(Mem_Alloc(static_cast<int32_t>(n + 1)));
  if (copy != nullptr) std::memcpy(copy, text, n + 1);
  return copy;
}

char* Str_Cat(char* dest, const char* text) {
  std::strcat(dest, text);
  return dest;
}

int32_t Str_Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

void* Mem_Fill(void* buffer, int32_t value, int32_t length) {
  if (length > 0) std::memset(buffer, value & 0xFF, static_cast<size_t>(length));
  return buffer;
}
