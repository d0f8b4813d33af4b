// kxsay's text step for the French build, whose tables are Latin-1 with the
// Windows-1252 marks in 0x80-0x9F: a text that is valid UTF-8 is rewritten
// into those bytes; any other text (already Latin-1, or broken) is passed on
// unchanged. A character the code page lacks becomes '?'.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kxsay {

// The code points of Windows-1252's bytes 0x80-0x9F (0: unassigned).
inline constexpr uint16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point, or 0 when it has none.
inline unsigned char Windows1252Byte(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (uint32_t i = 0; i < 32; ++i)
    if (kWindows1252High[i] != 0 && kWindows1252High[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return 0;
}

// Decodes one UTF-8 sequence at text[at]; false when it is not well formed
// (overlong forms, surrogates and code points past U+10FFFF included).
inline bool NextCodePoint(std::string_view text, size_t* at, uint32_t* cp) {
  const auto b0 = static_cast<unsigned char>(text[*at]);
  int extra = 0;
  uint32_t value = 0;
  uint32_t least = 0;
  if (b0 < 0x80) {
    *cp = b0;
    ++*at;
    return true;
  }
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, value = b0 & 0x1F, least = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, value = b0 & 0x0F, least = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, value = b0 & 0x07, least = 0x10000;
  } else {
    return false;
  }
  if (*at + static_cast<size_t>(extra) >= text.size()) return false;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(text[*at + static_cast<size_t>(i)]);
    if ((b & 0xC0) != 0x80) return false;
    value = (value << 6) | (b & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  *cp = value;
  *at += static_cast<size_t>(extra) + 1;
  return true;
}

// The text in Windows-1252 bytes when it is valid UTF-8, else unchanged.
inline std::string Utf8ToWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    uint32_t cp = 0;
    if (!NextCodePoint(text, &at, &cp)) return std::string(text);
    const unsigned char b = Windows1252Byte(cp);
    out.push_back(b != 0 || cp == 0 ? static_cast<char>(b) : '?');
  }
  return out;
}

// The UTF-8 form of Windows-1252 text, for printing what the French build
// writes back in its own bytes. The bytes the code page leaves unassigned
// become '?'.
inline std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    uint32_t cp = b;
    if (b >= 0x80 && b < 0xA0) cp = kWindows1252High[b - 0x80] != 0 ? kWindows1252High[b - 0x80] : '?';
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace kxsay
