// French spelling: the spell-or-say decision, French and English letter
// names with their separators and limits, one-letter words before the next
// word, and the calls the token adders make.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analysis_fr/pron_cfr.h"
#include "fr_pron_support.h"

namespace {

using frpron::Codes;
using frpron::Names;

// Result of one spelling call: phone names joined by spaces, and a mark string with one character
// per phone code, the breaks inside angle brackets included.
struct Spelled {
  std::string phones;
  std::string marks;
};

// The buffers start unset, so the call must end both strings itself. The word is passed beside the
// lowercase letters because it keeps the capitals: "abcs" with "ABCs" ends in a bare S marked A,
// not in a letter name.
Spelled French(const char* letters, const char* word) {
  uint8_t phones[kPhoneStringBytes];
  char marks[kPhoneStringBytes];
  EXPECT_EQ(Pron_SpellLetters_Cfr(phones, letters, marks, word), 1);
  return {Names(phones), marks};
}

Spelled English(const char* letters) {
  uint8_t phones[kPhoneStringBytes];
  char marks[kPhoneStringBytes];
  EXPECT_EQ(Pron_SpellLetterNames_Cfr(phones, letters, marks), 1);
  return {Names(phones), marks};
}

TEST(FrSpell, ShouldSpell) {
  struct Case {
    const char* token;
    int32_t tag;
    int32_t spelled;
  } cases[] = {
      {"l", 0, 1},      {"A", 0, 1},      {"ABCs", 0, 0},   {"ABC's", 0, 0},  {"TVs", 0, 0},
      {"Dna", 0, 1},    {"U.S.A", 0, 1},  {"BBC", 11, 1},   {"TV", 6, 1},     {"pdg", 6, 1},
      {"c-est", 6, 0},  {"NASA", 6, 0},   {"NASA", 13, 0},  {"AAMI", 6, 1},   {"chat", 6, 0},
      {"CQFDa", 6, 1},  {"STYX", 13, 0},  {"GDANSK", 13, 1}, {"GDANSK", 6, 0}, {"ALT", 13, 0},
      {"ABDK", 13, 1},  {"OSLO", 13, 0},  {"", 0, 0},
  };
  // Both sides are reduced to truth values, so any nonzero return counts as spelled; the untagged
  // calls below are held to exactly 1 and 0. The tag can decide alone: "GDANSK" is spelled under
  // 13 but not under 6.
  for (const Case& c : cases)
    EXPECT_EQ(Pron_ShouldSpell_Cfr(c.token, c.tag) != 0, c.spelled != 0) << c.token << " tag " << c.tag;
  // The token adders ask without a tag.
  EXPECT_EQ(Pron_ShouldSpell("BBC"), 1);
  EXPECT_EQ(Pron_ShouldSpell("maison"), 0);
}

// Letter names are parted by <i>, and the two words inside the name of "w" by <g>. Dots, slashes,
// hyphens and digits add neither phones nor a second break, so "a..b" reads like "a/b".
TEST(FrSpell, FrenchLetterNames) {
  struct Case {
    const char* letters;
    const char* word;
    const char* phones;
    const char* marks;
  } cases[] = {
      {"abcs", "ABCs", "AA0 <i> B E0 <i> S E0 S", "SSSSSSSA"},
      {"abc's", "ABC's", "AA0 <i> B E0 <i> S E0 S", "SSSSSSSA"},
      {"u.s.a", "u.s.a", "Y0 <i> EH0 S <i> AA0", "SSSSSS"},
      {"a..b", "a..b", "AA0 <i> B E0", "SSSS"},
      {"a.1", "a.1", "AA0", "S"},
      {"w", "w", "D U0 <g> B L AX0 <g> V E0", "SSSSSSSSS"},
      {"\xe4\xe5\xf6", "\xe4\xe5\xf6", "AA0 <i> AA0 <i> O0", "SSSSS"},
      {"\xe9\xe7", "\xe9\xe7", "AX0 <i> S E0", "SSSS"},
      {"a/b", "a/b", "AA0 <i> B E0", "SSSS"},
      {"a-", "a-", "AA0", "S"},
  };
  for (const Case& c : cases) {
    const Spelled s = French(c.letters, c.word);
    EXPECT_EQ(s.phones, c.phones) << c.word;
    EXPECT_EQ(s.marks, c.marks) << c.word;
  }
  // A word of many long names stops at the word's room.
  uint8_t phones[kPhoneStringBytes];
  // One "w" takes 9 codes, so thirteen with 12 breaks would need 129. The output has to be cut,
  // with phones and marks ending at the same length.
  char marks[kPhoneStringBytes];
  Pron_SpellLetters_Cfr(phones, "wwwwwwwwwwwww", marks, "wwwwwwwwwwwww");
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(phones)), static_cast<size_t>(kMaxPhonesPerWord));
  EXPECT_EQ(std::strlen(marks), static_cast<size_t>(kMaxPhonesPerWord));
  EXPECT_EQ(Spell_FittingLength("wwwwwwwwwwwww"), 10);  // 10 names and 9 breaks make 99
  EXPECT_EQ(Spell_FittingLength("BBC"), 3);
}

// Unlike the French names, a slash or an accented letter ends the reading: "a/b" gives only the
// first name, while "a.b" gives both. Empty input still returns 1, with empty strings.
TEST(FrSpell, EnglishLetterNames) {
  struct Case {
    const char* letters;
    const char* phones;
  } cases[] = {
      {"ab9", "ey1 <i> b iy1"}, {"a.b", "ey1 <i> b iy1"}, {"a/b", "ey1"},
      {"w", "d ah1 b ah0 l uw0"}, {"a\xe9", "ey1"}, {"", ""},
  };
  for (const Case& c : cases) {
    const Spelled s = English(c.letters);
    EXPECT_EQ(s.phones, c.phones) << c.letters;
    // The expected string takes its length from the marks themselves, so this checks that they are
    // all P, not how many there are.
    EXPECT_EQ(s.marks, std::string(s.marks.size(), 'P')) << c.letters;
  }
}

// A lowercase "l" or "d" before a vowel, accented or capital included, becomes a bare consonant
// marked A. Before "chat", or as capital "L", the letter is named, marked S, and the flag turns to
// '1'.
TEST(FrSpell, OneLetterBeforeWord) {
  struct Case {
    const char* word;
    const char* next;
    const char* phones;
    const char* marks;
    char spelledFlag;
  } cases[] = {
      {"l", "ami", "L", "A", '0'},     {"l", "\xe9t\xe9", "L", "A", '0'}, {"d", "Avril", "D", "A", '0'},
      {"h", "eure", "D", "A", '0'},    {"e", "chat", "I0", "A", '0'},     {"l", "chat", "EH0 L", "SS", '1'},
      {"j", "ai", "ZH I0", "SS", '1'}, {"L", "ami", "EH0 L", "SS", '1'},         {"s", "1", "EH0 S", "SS", '1'},
  };
  for (const Case& c : cases) {
    uint8_t phones[kPhoneStringBytes];
    char marks[kPhoneStringBytes];
    // Reset for each case, so a '1' can only come from the call.
    char flag = '0';
    ASSERT_EQ(FrPron_LetterBeforeWord(c.word, phones, marks, c.next, &flag), 1) << c.word;
    EXPECT_EQ(Names(phones), c.phones) << c.word << " " << c.next;
    EXPECT_STREQ(marks, c.marks) << c.word << " " << c.next;
    EXPECT_EQ(flag, c.spelledFlag) << c.word << " " << c.next;
  }
  uint8_t phones[kPhoneStringBytes];
  char marks[kPhoneStringBytes];
  // A word longer than one letter is refused, here with no flag passed.
  EXPECT_EQ(FrPron_LetterBeforeWord("le", phones, marks, "ami", nullptr), -1);
}

}  // namespace
