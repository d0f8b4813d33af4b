/*
 * Checks the character tables and the string and memory helpers against expected results. The
 * table tests cover negative as well as unsigned indices, because the fold tables start at -128.
 * The string tests concentrate on the edges: null and identical pointers, length limits, partly
 * numeric text and zero counts. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/kx_mem.h"
#include "core/kx_str.h"

namespace {

TEST(CharTables, ClassesOfBothViews) {
  struct Case {
    int c;
    uint8_t cls;
  };
  const Case cases[] = {
      {0x00, kCharControl}, {0x09, kCharSpaceControl}, {0x0D, kCharSpaceControl}, {0x0E, kCharControl},
      {0x20, kCharSpace},   {'!', kCharPunct},          {'5', kCharDigit},         {'a', 0x60},
      {'f', 0x60},          {'g', 0x40},                {'A', 0xA0},               {'Z', 0x80},
      {0x7F, kCharControl}, {0x80, kCharPunct},          {0x83, kCharSmall},        {0x8A, kCharCapital},
      {0x8E, kCharPunct},   {0x9E, kCharPunct},          {0x9F, kCharCapital},      {0x81, kCharPunct},
      {0xA0, kCharPunct},   {0xC9, kCharCapital},        {0xD7, kCharPunct},        {0xDF, kCharSmall},
      {0xE9, kCharSmall},   {0xF7, kCharPunct},          {0xFF, kCharSmall},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Char_ClassU(static_cast<unsigned char>(c.c)), c.cls) << std::hex << c.c;
  }
  // Read as signed, the upper half has no class.
  for (int c = 0x80; c <= 0xFF; ++c) EXPECT_EQ(Char_ClassS(static_cast<char>(c)), 0);
  EXPECT_EQ(Char_ClassS('a'), 0x60);
}

TEST(CharTables, CaseFoldsOnlyAsciiLetters) {
  // Both tables are indexed by c + 128, so a char works whether it is signed or unsigned: byte
  // 0xE9 is entry 105 when read as -23 and entry 361 when read as 233, and each entry returns its
  // own value unfolded.
  for (int c = -128; c <= 255; ++c) {
    int lower = (c >= 'A' && c <= 'Z') ? c + 32 : c;
    int upper = (c >= 'a' && c <= 'z') ? c - 32 : c;
    EXPECT_EQ(LowerCaseTable[c + 128], lower);
    EXPECT_EQ(UpperCaseTable[c + 128], upper);
  }
}

TEST(Strings, CaseCompare) {
  EXPECT_EQ(Str_CaseCompare("KXML_VOICE", "kxml_voice"), 0);
  // Bytes above 0x7F are not folded, so 0xC9 against 0xE9 gives the plain difference 201 - 233 =
  // -32.
  EXPECT_EQ(Str_CaseCompare("caf\xC9", "caf\xE9"), -32);
  EXPECT_LT(Str_CaseCompare("abc", "abd"), 0);
  EXPECT_GT(Str_CaseCompare("abcd", "abc"), 0);
  const char* nowhere = reinterpret_cast<const char*>(16);  // never read
  EXPECT_EQ(Str_CaseCompare(nowhere, nowhere), 0);
  EXPECT_NE(Str_CaseCompare(nullptr, "text"), 0);
  EXPECT_NE(Str_CaseCompare("text", nullptr), 0);
  EXPECT_EQ(Str_CaseCompareN(nowhere, nowhere, 5), 0);
  EXPECT_EQ(Str_CaseCompareN("abc", "xyz", 0), 0);
  EXPECT_EQ(Str_CaseCompareN("abXd", "ABYd", 2), 0);
  EXPECT_NE(Str_CaseCompareN("abXd", "ABYd", 3), 0);
  EXPECT_EQ(Str_CaseCompareN("ab", "AB", 10), 0);
  EXPECT_NE(Str_CaseCompareN(nullptr, "a", 1), 0);
}

TEST(Strings, ParseLong) {
  struct Case {
    const char* text;
    int32_t value;
    int consumed;
  };
  const Case cases[] = {
      {" -0x1F", -31, 6}, {"017", 15, 3},  {"0", 0, 1},         {"12ab", 12, 2},   {"+42 ", 42, 3},
      {"-", 0, 1},        {"0x", 0, 2},    {"0XaB", 171, 4},    {"08", 0, 1},      {"\t7", 7, 2},
      {"4294967297", 1, 10},  // wraps in 32 bits without undefined behaviour
      {"-2147483648", INT32_MIN, 11},
  };
  for (const Case& c : cases) {
    // The preset -999 shows that a zero result was really stored, as for "08", where the leading 0
    // selects octal and parsing stops before the 8.
    int32_t v = -999;
    const char* end = Str_ParseLong(c.text, &v);
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(end - c.text, c.consumed) << c.text;
  }
}

TEST(Strings, DupCatLengthFill) {
  char* d = Str_Dup("hello");
  EXPECT_STREQ(d, "hello");
  Mem_Free(d);
  char buf[16] = "ab";
  EXPECT_EQ(Str_Cat(buf, "cd"), buf);
  EXPECT_STREQ(buf, "abcd");
  EXPECT_EQ(Str_Length(buf), 4);
  // The fill value is cut to one byte: 0x141 stores 0x41, which is 'A'.
  EXPECT_EQ(Mem_Fill(buf, 0x141, 2), buf);
  EXPECT_EQ(std::string(buf, 4), "AAcd");
  Mem_Fill(buf, 'z', 0);
  EXPECT_EQ(buf[0], 'A');
}

}  // namespace
