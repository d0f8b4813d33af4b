// Text and phone-string utilities: case copies, counts and suffix tests over
// Latin-1 text, phone names and symbols, the phrase search of sorted lists,
// and how much of a word fits into one spelled phone string.
#include "analysis_en/pron_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis_en/phone_codes.h"
#include "lang_build.h"
#include "normalise/analysis_seam.h"

namespace {

// Builds a zero-terminated code string from blank-separated names, with "#" for the primary mark
// and "-" for the syllable break. The secondary mark and the word separator have no spelling here,
// so test rows that need them list the codes directly.
std::vector<uint8_t> Codes(const std::string& names) {
  std::vector<uint8_t> out;
  size_t pos = 0;
  while (pos < names.size()) {
    size_t end = names.find(' ', pos);
    // The last name has no blank after it. Its end becomes the text length, and the step past it
    // then ends the loop.
    if (end == std::string::npos) end = names.size();
    const std::string name = names.substr(pos, end - pos);
    int code = 0;
    if (name == "#") {
      code = kPhoneCodePrimaryMark;
    } else if (name == "-") {
      code = kPhoneCodeSyllableBreak;
    } else {
      code = PhoneName_ToCode(name.c_str());
    }
    // An unknown name gives code 0, which would also end the phone string early and hide the names
    // after it.
    EXPECT_NE(code, 0) << name;
    out.push_back(static_cast<uint8_t>(code));
    pos = end + 1;
  }
  out.push_back(0);
  return out;
}

TEST(PronText, CaseCopiesFoldLatin1AndLeaveTheDestinationAloneForEmptyText) {
  char dest[8] = "keep";
  // Empty or null text returns null and writes nothing, not even a terminator, so a caller must
  // not take the destination as emptied.
  EXPECT_EQ(Str_ToLowerCopy(dest, ""), nullptr);
  EXPECT_STREQ(dest, "keep");
  EXPECT_EQ(Str_ToLowerCopy(dest, nullptr, 8), nullptr);
  // The engine's case tables fold ASCII letters only.
  EXPECT_EQ(Str_ToLowerCopy(dest, "\xC9TAT"), dest);
  EXPECT_STREQ(dest, "\xC9tat");
  EXPECT_EQ(Str_ToUpperCopy(dest, "caf\xE9"), dest);
  EXPECT_STREQ(dest, "CAF\xE9");
  // A text longer than the destination is cut and terminated.
  EXPECT_EQ(Str_ToLowerCopy(dest, "ABCDEFGHIJ"), dest);
  // Ten letters go into an eight-byte array: seven are kept and the last byte holds the
  // terminator.
  EXPECT_STREQ(dest, "abcdefg");
}

TEST(PronText, CapitalTestsCountOnlyCapitalLetters) {
  EXPECT_EQ(Str_IsAllUpper("BBC"), 1);
  EXPECT_EQ(Str_IsAllUpper("\xC9T\xC9"), 1);
  // One small letter, digit or apostrophe is enough to fail; É passes, so capitals outside ASCII
  // are recognised here.
  EXPECT_EQ(Str_IsAllUpper("BBC's"), 0);
  EXPECT_EQ(Str_IsAllUpper("MP3"), 0);
  EXPECT_EQ(Str_IsAllUpper(""), 0);
  // "UK" has no third letter, so the prefix test fails instead of accepting the shorter text.
  EXPECT_EQ(Str_HasCapitalPrefix("UK", 3), 0);
  EXPECT_EQ(Str_HasCapitalPrefix("UK", 2), 1);
  // A prefix of length 0 holds for any case of letters, but the empty text fails even then.
  EXPECT_EQ(Str_HasCapitalPrefix("uk", 0), 1);
  EXPECT_EQ(Str_HasCapitalPrefix("", 0), 0);
  EXPECT_EQ(Str_HasCapitalPrefix("Ukraine", 2), 0);
}

TEST(PronText, ReverseRangeRefusesPositionsOutsideTheText) {
  char text[] = "abcdef";
  // Both positions are inclusive: bytes 1 to 4, "bcde", become "edcb".
  EXPECT_EQ(Str_ReverseRange(text, 1, 4), 1);
  EXPECT_STREQ(text, "aedcbf");
  EXPECT_EQ(Str_ReverseRange(text, -1, 2), 0);
  // Position 6 is the terminator of the six-letter text. Swapping it to the front would empty the
  // string, so the call is refused and the text stays as it was.
  EXPECT_EQ(Str_ReverseRange(text, 0, 6), 0);
  EXPECT_STREQ(text, "aedcbf");
}

TEST(PronText, CountsOfVowelsBytesAndLines) {
  // The y counts as a vowel, which gives "rhythm" its one.
  EXPECT_EQ(Str_CountVowels("rhythm"), 1);
  EXPECT_EQ(Str_CountVowels("na\xEFve \xC6sir"), 5);  // ï and Æ count
  EXPECT_EQ(Str_CountVowels("\xF7\xD7"), 0);          // ÷ and × do not
  EXPECT_EQ(Str_CountVowels(nullptr), 0);
  EXPECT_EQ(Str_CountChar("a.b.c", '.'), 2);
  EXPECT_EQ(Str_CountLines("one\ntwo"), 2);
  // A closing line feed does not open another line, and a last line without one still counts, so
  // both texts have two.
  EXPECT_EQ(Str_CountLines("one\ntwo\n"), 2);
  EXPECT_EQ(Str_CountLines(""), 0);
}

TEST(PronText, FillAtStaysInsideTheBuffer) {
  char text[8] = "abcdefg";
  // Writes three stars from position 2 and ends the text after them, at position 5, so the old "f"
  // is lost.
  Str_FillAt(text, 2, 3, '*', 8);
  EXPECT_STREQ(text, "ab***");
  // With a count of 0 only the terminator is written, which cuts the text at position 1.
  Str_FillAt(text, 1, 0, '*', 8);
  EXPECT_STREQ(text, "a");
  // The count is clamped to the buffer: bytes 4 to 6 take the dash and byte 7 is kept for the
  // terminator.
  Str_FillAt(text, 4, 100, '-', 8);
  // Compared by length because byte 1 is already zero; a plain string comparison would stop there
  // and not see the dashes.
  EXPECT_EQ(std::string(text, 7), std::string("a\0**---", 7));
  EXPECT_EQ(text[7], '\0');
}

TEST(PronText, EndsWithIgnoresCaseOnlyInModeI) {
  EXPECT_EQ(Str_EndsWithEx("walking", "ING", -1, 'I'), 1);
  EXPECT_EQ(Str_EndsWithEx("walking", "ING", -1, 'E'), 0);
  EXPECT_EQ(Str_EndsWithEx("walking", "ing", -1, 'E'), 1);
  EXPECT_EQ(Str_EndsWithEx("walking", "alk", 4, 'E'), 1);  // the first four bytes
  // A length of 0 leaves no text to end in anything, while -1 stands for the whole text.
  EXPECT_EQ(Str_EndsWithEx("walking", "ing", 0, 'I'), 0);
  // An empty suffix on empty text is no match.
  EXPECT_EQ(Str_EndsWithEx("", "", -1, 'I'), 0);
  EXPECT_EQ(Str_EndsWithEx("ing", "walking", -1, 'I'), 0);
}

TEST(PronText, LongestSuffixPrefersTheLongerEntryThenTheFirst) {
  const char* const list[] = {"s", "es", "ness", "ess", "NESS"};
  // "s", "ess" and "ness" all fit; the longest wins, at index 2. In mode 'I' the equally long
  // "NESS" fits too, but the earlier entry is kept.
  EXPECT_EQ(List_FindLongestSuffix(list, "kindness", 5, -1, 'E'), 2);
  EXPECT_EQ(List_FindLongestSuffix(list, "KINDNESS", 5, -1, 'I'), 2);
  EXPECT_EQ(List_FindLongestSuffix(list, "KINDNESS", 5, -1, 'E'), 4);
  // Only the first eight bytes, "kindness", are looked at, so the final "es" of the full word
  // plays no part.
  EXPECT_EQ(List_FindLongestSuffix(list, "kindnesses", 5, 8, 'E'), 2);
  EXPECT_EQ(List_FindLongestSuffix(list, "cat", 5, -1, 'E'), -1);
  EXPECT_EQ(List_FindLongestSuffix(list, "", 5, -1, 'E'), -1);
}

TEST(PronText, TagNamesAndNumbers) {
  EXPECT_EQ(PosTag_IndexOf("N"), 6);
  EXPECT_EQ(PosTag_IndexOf("XXX"), 19);
  // An unknown name gives 0, which is also the index of "UNKNOWN", so the result alone does not
  // tell the two apart.
  EXPECT_EQ(PosTag_IndexOf("UNKNOWN"), 0);
  EXPECT_EQ(PosTag_IndexOf("n"), 0);  // exact
  EXPECT_STREQ(PosTag_NameOf(11), "V");
  // One past the last tag, "XXX" at 19, already gives "UNKNOWN".
  EXPECT_STREQ(PosTag_NameOf(20), "UNKNOWN");
}

TEST(PronText, PhoneNamesShowTheBoundaryCodes) {
  struct Case {
    std::vector<uint8_t> phones;
    const char* names;
  };
  // The primary mark and the word separator both print as "#", so the names alone cannot tell them
  // apart.
  const Case cases[] = {
      {Codes("B II1 T"), "B II1 T"},
      {{22, kPhoneCodeSecondaryMark, 46, kPhoneCodePrimaryMark, 70, kPhoneCodeSyllableBreak, 13,
        kPhoneCodeWordSeparator, 81, 0},
       "B ^ II1 # T - AX0 # Z"},
      {{254, 22, 0}, "B"},  // a code without a name is left out
      {{0}, ""},
  };
  for (const Case& c : cases) {
    char out[64];
    PhoneStr_ToNames(out, sizeof out, c.phones.data());
    EXPECT_STREQ(out, c.names);
  }
  // Six bytes hold "D AH1" and the terminator. The next name does not fit and is dropped whole.
  char small[6];
  PhoneStr_ToNames(small, sizeof small, Codes("D AH1 B AX0 L").data());
  EXPECT_STREQ(small, "D AH1");
}

TEST(PronText, PhoneSymbolsPutTheStressMarkInFrontOfTheSyllable) {
  struct Case {
    std::vector<uint8_t> phones;
    const char* symbols;
  };
  // The stress belongs to the vowel, but its sign moves to the start of the syllable: B II1 T has
  // the quote before b. The boundary signs differ from those of the phone names: here "-" is the
  // secondary mark and "." the syllable break, whereas the names show the break as "-".
  const Case cases[] = {
      {Codes("B II1 T"), "\"b i: t"},
      {{22, 46, kPhoneCodeSecondaryMark, 70, 13, 0}, "\"b i: - t @"},
      {{41, 15, kPhoneCodeSyllableBreak, 50, 61, 0}, "%h @ . \"l oU"},
      {{29, 0}, "=n"},
  };
  for (const Case& c : cases) {
    char out[64];
    PhoneStr_ToSymbols(out, sizeof out, c.phones.data());
    EXPECT_STREQ(out, c.symbols);
  }
}

TEST(PronText, SortedPhraseSearchMatchesTheLongestRunOfWords) {
  // The list must be sorted for the search. It mixes prefixes of each other, such as "new", "new
  // york" and "newark", to show that matching goes by whole words and not by letters.
  const char* const list[] = {"a",        "blue moon", "new",   "new york",     "new york city",
                              "new-age",  "newark",    "old",   "once in a blue moon", "zebra"};
  const int32_t count = 10;
  struct Case {
    std::vector<const char*> words;
    int32_t ignoreCase;
    int32_t index;
    int32_t matched;
  };
  // Word lists end with an empty string or a null. "new york state" falls back to "new york",
  // index 3 with two words, but "once in a red" has no shorter entry to fall back to and gives -1.
  const Case cases[] = {
      {{"new", "york", "city", ""}, 0, 4, 3},
      {{"new", "york", "state", ""}, 0, 3, 2},
      {{"new", "jersey", ""}, 0, 2, 1},
      {{"new", nullptr}, 0, 2, 1},
      {{"newark", ""}, 0, 6, 1},
      {{"NEW", "York", ""}, 1, 3, 2},
      {{"NEW", "York", ""}, 0, -1, 0},
      {{"ne", ""}, 0, -1, 0},
      {{"once", "in", "a", "blue", "moon", ""}, 0, 8, 5},
      {{"once", "in", "a", "red", ""}, 0, -1, 0},
      {{"zebra", ""}, 0, 9, 1},
      {{"", ""}, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] != nullptr ? c.words[0] : "(null)");
    // Starts as a value no search returns, so a miss has to write 0 itself.
    int32_t matched = -7;
    EXPECT_EQ(List_FindSortedPhrase(c.words.data(), list, count, c.ignoreCase, &matched), c.index);
    EXPECT_EQ(matched, c.matched);
  }
  const char* const words[] = {"new", ""};
  // An empty list is a plain miss, and the count of matched words may be left out with null.
  EXPECT_EQ(List_FindSortedPhrase(words, list, 0, 0, nullptr), -1);
}

TEST(PronText, FittingLengthStopsBeforeTheLetterThatWouldOverflow) {
  struct Case {
    std::string word;
    int32_t fits;
  };
  // Letters are joined by boundaries, so n letters of p phones take n x p + n - 1 codes. For ß, 33
  // letters make 66 + 32 = 98, and the next would bring 101. Twenty-four H's of three phones take
  // 72 + 23 = 95; a 25th reaches 99 with more to come, which is refused as for the a's.
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"a.b-c", 5},               // other bytes count but add nothing
      {std::string(12, 'w'), 12},  // 12 x 7 phones and 11 boundaries: 95
      {std::string(40, 'w'), 12},  // the 13th w would reach 103
      {std::string(50, 'a'), 50},  // the 50th a brings 99 and is the last letter
      {std::string(60, 'a'), 49},  // 99 with more to come: no room for a boundary
      {std::string(60, '\xF6'), 49},  // ö is one phone, as a is
      {std::string(40, '\xDF'), 33},  // ß spells as b: two phones
      {std::string(35, 'H'), 24},     // capitals measure as small letters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Spell_FittingLength(c.word.c_str()), c.fits);
  }
  EXPECT_EQ(Spell_FittingLength(nullptr), 0);
}

}  // namespace
