// The recognisers' shared text tests and string helpers: classes of
// characters, the predicates' main and edge cases, and the size limits of
// every helper that writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "normalise/norm_text.h"

namespace {

// Checks the text helpers by tables of inputs and expected answers. Check runs one predicate over
// a list of PredicateCase rows, while the helpers that edit or copy text work on local arrays,
// often sized so that the result just fits or just fails to. Failing calls are followed by a look
// at the buffer where its state is part of the rule: appends and replacements leave the text as it
// was, and the filtering copies leave an empty string.
struct PredicateCase {
  const char* text;
  int32_t expected;
};

// N is deduced from the braced list at each call, so a row can be added without a count. A null
// text is passed on to the predicate as it is, and only the failure label replaces it.
template <typename F, size_t N>
void Check(const char* name, F predicate, const PredicateCase (&cases)[N]) {
  for (const PredicateCase& c : cases) {
    EXPECT_EQ(predicate(c.text), c.expected) << name << "(\"" << (c.text ? c.text : "null") << "\")";
  }
}

TEST(NormChars, FoldTypographicMarksAndKnowBlanksAndDashes) {
  struct Fold {
    unsigned char in;
    char out;
  };
  const Fold folds[] = {{0x60, '\''}, {0x82, '\''}, {0x91, '\''}, {0x92, '\''}, {0x84, '"'}, {0x93, '"'},
                        {0x94, '"'},  {0xAB, '"'},  {0xBB, '"'},  {0x8B, '<'},  {0x9B, '>'}, {0x96, '-'},
                        {0x97, '-'},  {0xAD, '-'},  {0xE9, '\xE9'}, {'a', 'a'}, {'!', '!'},  {0x85, '\x85'}};
  for (const Fold& f : folds) EXPECT_EQ(NormChar_FoldTypographic(static_cast<char>(f.in)), f.out) << int(f.in);
  // Every byte value is tried, so a character added to either class by mistake shows up, including
  // those above 0x7F that are negative where char is signed.
  for (int c = 0; c < 256; ++c) {
    const bool blank = c == ' ' || c == 0xA0 || c == '\t' || c == '\n' || c == '\r';
    EXPECT_EQ(NormChar_IsBlank(static_cast<char>(c)), blank ? 1 : 0) << c;
    // 0xAD is folded to '-' above but does not count as a dash here.
    const bool dash = c == '-' || c == 0x96 || c == 0x97;
    EXPECT_EQ(NormChar_IsDash(static_cast<char>(c)), dash ? 1 : 0) << c;
  }
}

TEST(NormTextTests, LetterDigitAndWordPredicates) {
  Check("IsAllLetters", NormStr_IsAllLetters,
        {{"word", 1}, {"caf\xE9", 1}, {"\x8A\x9A", 1}, {"", 0}, {"ab1", 0}, {"a b", 0}, {"\xD7", 0}, {nullptr, 0}});
  // At least one letter is required, so "&&" fails, and accented letters are refused although
  // IsAllLetters takes them.
  Check("IsLettersAndSymbols", NormStr_IsLettersAndSymbols,
        {{"AT&T", 1}, {"a-b", 1}, {"a\x93", 1}, {"&&", 0}, {"", 0}, {"a1", 0}, {"caf\xE9", 0}, {"a b", 0}});
  Check("IsWordChars", NormStr_IsWordChars,
        {{"e.g.", 1}, {"rock'n'roll", 1}, {"B-52", 1}, {"\xE9t\xE9", 1}, {"", 0}, {"a b", 0}, {"a/b", 0}});
  Check("IsAllDigits", NormStr_IsAllDigits, {{"0123", 1}, {"", 0}, {"12a", 0}, {"1.5", 0}, {nullptr, 0}});
  Check("IsAllZeros", NormStr_IsAllZeros, {{"0", 1}, {"000", 1}, {"", 0}, {"010", 0}, {"0.0", 0}});
  // A single capital is enough, but the text must not begin with a dot, and one lower-case letter
  // or digit rules it out.
  Check("IsAcronymLike", NormStr_IsAcronymLike,
        {{"NASA", 1}, {"U.S.", 1}, {"AT&T", 1}, {"R_D", 1}, {"O'B", 1}, {"A-Z", 1}, {"A", 1},
         {"Nasa", 0}, {"nASA", 0}, {".US", 0}, {"US1", 0}, {"", 0}});
  // Both marks must occur, so a run of one kind fails.
  Check("IsQuestionExclamation", NormStr_IsQuestionExclamation,
        {{"?!?", 1}, {"!?", 1}, {"??", 0}, {"!!", 0}, {"?!.", 0}, {"", 0}});
  // The text must be exactly one byte long. 0xB1 is accepted here although NormChar_IsDash refuses
  // it.
  Check("IsDashWord", NormStr_IsDashWord,
        {{"-", 1}, {"\x96", 1}, {"\x97", 1}, {"\xB1", 1}, {"--", 0}, {"\xAD", 0}, {"", 0}});
  Check("HasForeignMark", Phones_HasForeignMark, {{"EEF", 1}, {"P", 1}, {"AX", 1}, {"EAS", 0}, {"", 0}});
}

TEST(NormTextTests, StartsWithDigitsAndHasNoNulCountTheirBytes) {
  EXPECT_EQ(NormStr_StartsWithDigits("12345-6789", 5), 1);
  EXPECT_EQ(NormStr_StartsWithDigits("1234-6789", 5), 0);
  EXPECT_EQ(NormStr_StartsWithDigits("123", 5), 0);  // the text ends first
  EXPECT_EQ(NormStr_StartsWithDigits("x", 0), 1);    // below 1: not empty
  EXPECT_EQ(NormStr_StartsWithDigits("", 0), 0);
  EXPECT_EQ(NormStr_HasNoNul("abc", 3), 1);
  // The fourth byte is the terminator itself, so asking for four bytes fails.
  EXPECT_EQ(NormStr_HasNoNul("abc", 4), 0);
  EXPECT_EQ(NormStr_HasNoNul("", 0), 1);
  EXPECT_EQ(NormStr_HasNoNul(nullptr, 1), 0);
}

TEST(NormTextHelpers, TrimBlanksAndSingleCharacters) {
  struct TrimCase {
    char* (*trim)(char*);
    const char* in;
    const char* out;
  };
  const TrimCase cases[] = {
      {NormStr_TrimLeft, " \t\xA0word ", "word "}, {NormStr_TrimRight, " word\r\n\xA0", " word"},
      {NormStr_Trim, "\n word \t", "word"},        {NormStr_Trim, "   ", ""},
      {NormStr_TrimRight, "", ""},                 {NormStr_Trim, "a b", "a b"},
  };
  for (const TrimCase& c : cases) {
    char text[32];
    // The trims take a writable char*, so the literal is copied first and the result is read
    // through the returned pointer.
    std::strcpy(text, c.in);
    EXPECT_STREQ(c.trim(text), c.out) << c.in;
  }
  char text[32] = "--a-b--";
  EXPECT_STREQ(NormStr_TrimLeftChar(text, '-'), "a-b--");
  // This passes text again, not the pointer returned above, and expects no leading dashes. The
  // left trim must therefore move the remaining text to the front of the array.
  EXPECT_STREQ(NormStr_TrimRightChar(text, '-'), "a-b");
  std::strcpy(text, "..x..");
  EXPECT_STREQ(NormStr_TrimChar(text, '.'), "x");
  std::strcpy(text, "....");
  EXPECT_STREQ(NormStr_TrimChar(text, '.'), "");
  EXPECT_EQ(NormStr_Trim(nullptr), nullptr);
}

TEST(NormTextHelpers, FindCharLooksAtNPlusOneBytesAndStopsAtTheEnd) {
  EXPECT_EQ(NormStr_FindCharN("abc:d", ':', 3), 3);
  EXPECT_EQ(NormStr_FindCharN("abc:d", ':', 2), -1);
  EXPECT_EQ(NormStr_FindCharN("ab", ':', 10), -1);
  // The terminator can itself be searched for and is found at its index, 2, however large the
  // limit is.
  EXPECT_EQ(NormStr_FindCharN("ab", '\0', 10), 2);
  EXPECT_EQ(NormStr_FindCharN(":", ':', 0), 0);
  EXPECT_EQ(NormStr_FindCharN(nullptr, ':', 3), -1);
}

TEST(NormTextHelpers, AppendsKeepWithinTheirBuffer) {
  char text[8] = "";
  EXPECT_EQ(NormStr_Append(text, sizeof text, "abc"), 1);  // copies into an empty text
  EXPECT_EQ(NormStr_Append(text, sizeof text, "defg"), 1);
  EXPECT_STREQ(text, "abcdefg");
  EXPECT_EQ(NormStr_Append(text, sizeof text, "h"), 0);  // 8 bytes and the NUL would not fit
  EXPECT_EQ(NormStr_AppendChar(text, sizeof text, 'h'), 0);
  EXPECT_STREQ(text, "abcdefg");
  char four[4] = "ab";
  EXPECT_EQ(NormStr_AppendChar(four, sizeof four, 'c'), 1);
  EXPECT_STREQ(four, "abc");
  // No NUL lies within the given size, so even appending nothing is refused.
  char unterminated[3] = {'a', 'b', 'c'};
  EXPECT_EQ(NormStr_Append(unterminated, sizeof unterminated, ""), 0);
  EXPECT_EQ(NormStr_Append(four, 0, ""), 0);
}

TEST(NormTextHelpers, CutLastWordDropsTrailingBlanksAndTheWord) {
  struct CutCase {
    const char* in;
    const char* out;
  };
  // The trailing blanks go first, then the word, then one blank before it. "five thousand " loses
  // its last blank, "thousand" and the separator; "a  b" has two separators and so keeps one of
  // them.
  const CutCase cases[] = {{"five thousand ", "five"}, {"one two three", "one two"}, {"word", ""},
                           {"a  b", "a "},            {"", ""},                    {"   ", ""}};
  for (const CutCase& c : cases) {
    char text[32];
    std::strcpy(text, c.in);
    EXPECT_STREQ(NormStr_CutLastWord(text), c.out) << c.in;
  }
}

TEST(NormTextHelpers, CopiesThatFilterCharactersReportOverflow) {
  // Six bytes hold five characters and the NUL, so five digits fit below and six give -1.
  char out[6];
  EXPECT_EQ(NormStr_RemoveChars("U.S.A.", out, sizeof out, "."), 3);
  EXPECT_STREQ(out, "USA");
  EXPECT_EQ(NormStr_RemoveChars("abcdef", out, sizeof out, "."), -1);
  EXPECT_STREQ(out, "");
  // A null set of characters removes nothing.
  EXPECT_EQ(NormStr_RemoveChars("abc", out, sizeof out, nullptr), 3);
  EXPECT_EQ(NormStr_KeepDigits(out, sizeof out, "1,234.5"), 5);
  EXPECT_STREQ(out, "12345");
  EXPECT_EQ(NormStr_KeepDigits(out, sizeof out, "123456"), -1);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(NormStr_KeepDigits(out, sizeof out, "abc"), 0);
  EXPECT_EQ(NormStr_KeepDigits(nullptr, 4, "1"), -1);
  EXPECT_EQ(NormStr_LastChar("abc"), 'c');
  EXPECT_EQ(NormStr_LastChar(""), '\0');
}

TEST(NormTextHelpers, MarkerPairsAreSkippedWithTheirBlanks) {
  // The result is a byte count: two for the pair and two for the blanks. Below, two pairs and a
  // tab give 5.
  EXPECT_EQ(NormStr_SkipMarkers("\x9D\x8F  word"), 4);
  EXPECT_EQ(NormStr_SkipMarkers("\x9D\x8F\x9D\x8F\tword"), 5);
  // The text must begin with the pair; a blank in front of it stops the skip at 0.
  EXPECT_EQ(NormStr_SkipMarkers(" \x9D\x8F"), 0);
  // MarkerPair_Is accepts this pair too, but it is not skipped here.
  EXPECT_EQ(NormStr_SkipMarkers("\x9D\x8D word"), 0);
  EXPECT_EQ(NormStr_SkipMarkers("\x9D"), 0);
  EXPECT_EQ(NormStr_SkipMarkers(""), 0);
}

TEST(NormTextHelpers, CopyNextWordTakesTheWordAfterBlanksAndMarkers) {
  struct WordCase {
    const char* text;
    int32_t offset;
    const char* word;
  };
  // This is 41 characters long, and only the 20 before the hyphen are expected back. The 40
  // letters below have no hyphen to stop at and are cut to kMaxNextWord.
  const std::string longWord = std::string(20, 'a') + "-" + std::string(20, 'b');
  const std::string longest(40, 'c');
  const std::string cut(kMaxNextWord, 'c');
  const WordCase cases[] = {
      {"  word.", -1, "word"},
      {"  word.", 2, "word"},
      {"  word.", 1, ""},  // the blanks must end at the offset
      {"\x9D\x8F next one", -1, "next"},
      {"it's,", -1, "it's"},
      {"end\x9D\x8Fmore", -1, "end"},
      {"one\x8F\x9D\x14", -1, "one"},
      {"   ", -1, ""},
      {"...", -1, ""},
      {longWord.c_str(), -1, "aaaaaaaaaaaaaaaaaaaa"},
      {longest.c_str(), -1, cut.c_str()},
  };
  for (const WordCase& c : cases) {
    // The old content shows that a call which finds no word still writes an empty string.
    char buffer[40] = "stale";
    const int32_t n = NormStr_CopyNextWord(c.text, buffer, sizeof buffer, c.offset);
    EXPECT_STREQ(buffer, c.word) << c.text;
    EXPECT_EQ(n, static_cast<int32_t>(std::strlen(c.word))) << c.text;
  }
  char small[4];
  EXPECT_EQ(NormStr_CopyNextWord(" words", small, sizeof small, -1), 3);
  EXPECT_STREQ(small, "wor");
}

TEST(NormTextHelpers, ReplaceAllAddsABlankAndChecksTheRoom) {
  struct ReplaceCase {
    const char* text;
    const char* old;
    const char* word;
    int32_t count;
    const char* out;
  };
  // Each match becomes the word and one blank, so "a&b&c" turns into "a" + "and " + "b" + "and " +
  // "c". Matches do not overlap: "aaaa" holds "aa" twice, not three times. An empty search string
  // replaces nothing.
  const ReplaceCase cases[] = {
      {"a&b&c", "&", "and", 2, "aand band c"},
      {"x--y--", "--", "-", 2, "x- y- "},
      {"aaaa", "aa", "b", 2, "b b "},
      {"none", "&", "and", 0, "none"},
      {"a&b", "", "and", 0, "a&b"},
      {"&", "&", "", 1, " "},
      {"&&&&", "&", "and", 4, "and and and and "},
  };
  for (const ReplaceCase& c : cases) {
    char text[32];
    std::strcpy(text, c.text);
    EXPECT_EQ(NormStr_ReplaceAll(text, sizeof text, c.old, c.word), c.count) << c.text;
    EXPECT_STREQ(text, c.out) << c.text;
  }
  char tight[8] = "a&b&c";
  // The result would need 11 characters and the NUL, more than 8 bytes. The text must stay whole,
  // with not even the first match replaced.
  EXPECT_EQ(NormStr_ReplaceAll(tight, sizeof tight, "&", "and"), -1);
  EXPECT_STREQ(tight, "a&b&c");
}

}  // namespace
