// String and number runtime over the engine's own character tables.
#pragma once
#include <array>
#include <cstdint>

// Class bits of CharClassTable.
enum : uint8_t {
  kCharControl = 0x01,
  kCharSpaceControl = 0x02,
  kCharSpace = 0x04,
  kCharPunct = 0x08,
  kCharDigit = 0x10,
  kCharHex = 0x20,
  kCharSmall = 0x40,
  kCharCapital = 0x80,
  kCharBlank = kCharSpaceControl | kCharSpace,
};

// 384 entries each, for character values -128..255 at index value + 128.
extern const std::array<uint8_t, 384> CharClassTable;
extern const std::array<int16_t, 384> LowerCaseTable;
extern const std::array<int16_t, 384> UpperCaseTable;

// Class of a byte read unsigned (Windows-1252 classes for 0x80-0xFF).
inline uint8_t Char_ClassU(unsigned char c) { return CharClassTable[c + 128]; }
// Class of a byte read as a signed character (no class for 0x80-0xFF).
inline uint8_t Char_ClassS(char c) { return CharClassTable[static_cast<signed char>(c) + 128]; }
inline int Char_IsBlankS(char c) { return (Char_ClassS(c) & kCharBlank) != 0; }
inline int Char_ToLowerU(unsigned char c) { return LowerCaseTable[c + 128]; }
inline int Char_ToUpperU(unsigned char c) { return UpperCaseTable[c + 128]; }

int Str_CaseCompare(const char* a, const char* b);
int Str_CaseCompareN(const char* a, const char* b, int32_t n);
const char* Str_ParseLong(const char* text, int32_t* value);
char* Str_Dup(const char* text);
char* Str_Cat(char* dest, const char* text);
int32_t Str_Length(const char* text);
void* Mem_Fill(void* buffer, int32_t value, int32_t length);
