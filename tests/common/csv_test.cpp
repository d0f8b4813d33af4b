/*
 * Exercises comma-separated text in both directions, plus the in-place tokenisers for words and
 * lines. CsvParser is created, fed text, read field by field and destroyed, while Csv_Make writes
 * quoted lines that are parsed back to prove the two agree. Csv_IsCsv judges text by the field
 * count of its first line with content. Mode 1 parsing and the tokenisers cut the text where it
 * lies, so the tests give them writable arrays.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/kx_buffer.h"
#include "core/kx_csv.h"

namespace {

// Runs one text through a fresh parser and hands back its return code in rc. The fields are copied
// into strings before CsvParser_Destroy, since they may point into the parser's own storage.
std::vector<std::string> Parse(const std::string& text, int32_t* rc, int32_t mode = 0) {
  CsvParser* p = CsvParser_Create();
  std::vector<char> buf(text.begin(), text.end());
  buf.push_back('\0');
  *rc = CsvParser_Parse(p, buf.data(), mode);
  std::vector<std::string> fields;
  for (int i = 0; i < CsvParser_FieldCount(p); ++i) fields.emplace_back(CsvParser_GetField(p, i));
  CsvParser_Destroy(p);
  return fields;
}

TEST(CsvParser, SplitsFields) {
  struct Case {
    std::string text;
    std::vector<std::string> fields;
  };
  // Blanks before a field and after a closing quote are dropped, while those after an unquoted
  // field are kept. A comma at the very end opens no further field, so "a," has one field, yet
  // empty text still counts as one empty field.
  const Case cases[] = {
      {"a, \"b,c\" ,d", {"a", "b,c", "d"}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"", {""}},
      {"a,", {"a"}},
      {"  lead,trail  ,", {"lead", "trail  "}},
      {"\"open", {"open"}},               // an unclosed quote ends at the terminator
      {"\"a\"\"b", {"a\"b"}},
      {"x\n,y\r\n", {"x\n", "y\r\n"}},  // blanks before a delimiter or the end belong to the field
      {"caf\xE9,\"\xE9\"\"\"", {"caf\xE9", "\xE9\""}},
  };
  for (const Case& c : cases) {
    int32_t rc = 0;
    EXPECT_EQ(Parse(c.text, &rc), c.fields) << c.text;
    EXPECT_EQ(rc, 1) << c.text;
  }
}

TEST(CsvParser, FieldLimitAndErrors) {
  std::string text;
  // Builds 0 to 100, one field more than the parser holds. It reports -4 but keeps the first 100
  // fields readable.
  for (int i = 0; i < 101; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(i);
  }
  int32_t rc = 0;
  auto fields = Parse(text, &rc);
  EXPECT_EQ(rc, -4);
  ASSERT_EQ(fields.size(), 100u);
  EXPECT_EQ(fields[99], "99");
  text.erase(text.rfind(','));  // exactly 100 fields
  EXPECT_EQ(Parse(text, &rc).size(), 100u);
  EXPECT_EQ(rc, 1);

  CsvParser* p = CsvParser_Create();
  char t[] = "a";
  EXPECT_EQ(CsvParser_Parse(nullptr, t, 0), -1);
  EXPECT_EQ(CsvParser_Parse(p, nullptr, 0), -2);
  EXPECT_EQ(CsvParser_FieldCount(nullptr), 0);
  EXPECT_EQ(CsvParser_GetField(nullptr, 0), nullptr);
  // A parser that has not parsed anything has no fields, so even index 0 gives null.
  EXPECT_EQ(CsvParser_GetField(p, 0), nullptr);
  ASSERT_EQ(CsvParser_ParseText(p, t, 0), 1);
  EXPECT_EQ(CsvParser_GetField(p, -1), nullptr);
  EXPECT_EQ(CsvParser_GetField(p, 1), nullptr);
  CsvParser_Destroy(p);
  CsvParser_Destroy(nullptr);
}

TEST(CsvParser, ModeOneSplitsTheCallersText) {
  CsvParser* p = CsvParser_Create();
  char text[] = "ab,cd";
  ASSERT_EQ(CsvParser_Parse(p, text, 1), 1);
  // In mode 1 the comma at index 2 becomes the terminator of "ab", and the second field points at
  // index 3 of the caller's own array. Mode 0, tried next on the same parser, must leave its text
  // as it was.
  EXPECT_EQ(CsvParser_GetField(p, 1), text + 3);
  EXPECT_EQ(text[2], '\0');
  char other[] = "ab,cd";
  ASSERT_EQ(CsvParser_Parse(p, other, 0), 1);
  EXPECT_STREQ(other, "ab,cd");
  CsvParser_Destroy(p);
}

TEST(CsvMake, WritesQuotedLinesThatParseBack) {
  char out[100];
  const char* two[] = {"a", "b\"c"};
  ASSERT_EQ(Csv_Make(const_cast<char**>(two), 2, out, sizeof out), 1);
  EXPECT_STREQ(out, "\"a\",\"b\"\"c\"");

  const char* withEmpty[] = {"a", ""};
  // An empty field makes the whole call fail instead of being written as a pair of quotes.
  EXPECT_EQ(Csv_Make(const_cast<char**>(withEmpty), 2, out, sizeof out), -1);

  const char* ten[] = {"0123456789"};
  // Ten characters, two quotes and the terminator need exactly 13 bytes, so 12 is refused.
  EXPECT_EQ(Csv_Make(const_cast<char**>(ten), 1, out, 13), 1);
  EXPECT_STREQ(out, "\"0123456789\"");
  EXPECT_EQ(Csv_Make(const_cast<char**>(ten), 1, out, 12), -1);
  EXPECT_EQ(Csv_Make(const_cast<char**>(ten), 1, out, 0), -1);
  // With no fields the array is not needed, and one byte is enough for the terminator.
  EXPECT_EQ(Csv_Make(nullptr, 0, out, 1), 1);
  EXPECT_STREQ(out, "");

  // Bytes with the top bit set are plain bytes: one at the end of a field,
  // and one before a quote, which must still be doubled.
  const char* high[] = {"end\xE9", "\xE9\"x", "\xC3"};
  ASSERT_EQ(Csv_Make(const_cast<char**>(high), 3, out, sizeof out), 1);
  int32_t rc = 0;
  EXPECT_EQ(Parse(out, &rc), (std::vector<std::string>{"end\xE9", "\xE9\"x", "\xC3"}));
}

TEST(CsvIsCsv, CountsFieldsOfTheFirstLine) {
  struct Case {
    const char* text;
    int32_t minimum;
    int32_t result;
  };
  // Leading empty lines are skipped, as the third case shows, but counting stops at the end of the
  // first line with content: "a,b" fails a minimum of 3 although the next line has three fields.
  const Case cases[] = {
      {"a,b,c\nd", 3, 1}, {"a,b\nc,d,e", 3, 0}, {"\n\n  x,y", 2, 1}, {"", 1, 0}, {"   \n", 1, 0},
  };
  for (const Case& c : cases) {
    std::vector<char> buf(c.text, c.text + std::strlen(c.text) + 1);
    EXPECT_EQ(Csv_IsCsv(buf.data(), c.minimum, static_cast<int32_t>(std::strlen(c.text))), c.result) << c.text;
  }
  char text[] = "a,b";
  EXPECT_EQ(Csv_IsCsv(text, 2, 1000), 1);  // an overstated length stays inside the text
  EXPECT_EQ(Csv_IsCsv(nullptr, 1, 3), 0);
}

TEST(Tokenisers, TokensAndLines) {
  char text[] = "  one\ttwo \n\n three four\r\nlast";
  // The end pointer stands on the terminating NUL, not past it, so the last token can be closed
  // there.
  char* end = text + sizeof text - 1;
  char* cursor = text;
  std::vector<std::string> tokens;
  while (char* t = Buffer_NextToken(&cursor, end)) tokens.emplace_back(t);
  // The last token is ended by the buffer's NUL.
  EXPECT_EQ(tokens, (std::vector<std::string>{"one", "two", "three", "four", "last"}));

  char lines[] = "\n  first line  \r\n\n second\nthird";
  end = lines + sizeof lines - 1;
  cursor = lines;
  std::vector<std::string> got;
  while (char* l = Buffer_NextLine(&cursor, end)) got.emplace_back(l);
  // Lines lose their leading blanks and the carriage return but keep trailing blanks, and empty
  // lines are skipped.
  EXPECT_EQ(got, (std::vector<std::string>{"first line  ", "second", "third"}));
  EXPECT_EQ(Buffer_NextLine(&cursor, end), nullptr);
  EXPECT_EQ(Buffer_NextLine(nullptr, end), nullptr);
  // A cursor already beyond the end must stop the tokeniser instead of letting it read on.
  char* past = end + 1;
  EXPECT_EQ(Buffer_NextToken(&past, end), nullptr);
}

}  // namespace
