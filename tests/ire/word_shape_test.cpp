// The word-shape questions of the English recognisers: hyphen and
// apostrophe splits, mixed case, the er-suffix apostrophe, the final
// apostrophe, possessives after numbers, a hyphen before a capital, the
// initial Th and the pronounceable-letters test with its cluster lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/kx_str.h"
#include "ire/norm_fixture.h"
#include "normalise/norm_context.h"
#include "normalise_en/word_shape.h"

namespace {

// The position is the byte index of the hyphen asked about, and 1 means the word splits there. In
// "mother-in-law" position 6 is the first hyphen, and the answer 0 keeps the word whole.
TEST(WordShape, HyphensSplitAWordUnlessItIsAFixedCompound) {
  struct Case {
    const char* word;
    int32_t position;
    int32_t split;
  };
  // Case matters for some entries: "e-mail" and "re-run" stay whole while "E-mail" and "Re-run"
  // split, yet "MOTHER-IN-LAW" is still kept. "OS-XP" splits although "OS-X" does not, so a match
  // on the leading part is not enough. A null word counts as a split.
  const Case cases[] = {
      {"mother-in-law", 6, 0}, {"MOTHER-IN-LAW", 6, 0}, {"Saint-Germain-en-Laye", 5, 0},
      {"E-mail", 1, 1},        {"e-mail", 1, 0},        {"Wi-Fi", 2, 0},
      {"Coca-Cola", 4, 0},     {"d\xE9j\xE0-vu", 4, 0}, {"re-run", 2, 0},
      {"OS-X", 2, 0},          {"OS-XP", 2, 1},         {"well-known", 4, 1},
      {"Re-run", 2, 1},        {"Kinross-shire", 7, 0}, {nullptr, 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Word_IsNotHyphenCompound(c.word, c.position), c.split) << c.word;
}

TEST(WordShape, APluralPossessiveApostropheBeforeACapitalEndsThePart) {
  struct Case {
    const char* word;
    int32_t position;
    int32_t ends;
  };
  // The literal "parents\x92" "Day" is written in two pieces because D is a hex digit and would
  // otherwise be read as part of the escape. Position 7 is the mark after the s. A lower-case
  // letter after it, no letter at all, or a position one byte early gives 0.
  const Case cases[] = {
      {"parents'Day", 7, 1}, {"parents\x92" "Day", 7, 1}, {"parents`Day", 7, 1}, {"parent'sDay", 6, 0},
      {"parents'day", 7, 0}, {"'sDay", 0, 0},               {"dogs'", 4, 0},       {"parents'Day", 6, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Word_IsPluralPossessiveAt(c.word, c.position), c.ends) << c.word;
}

TEST(WordShape, KnownMixedCaseWordsStayWhole) {
  struct Case {
    const char* word;
    int32_t position;
    int32_t whole;
  };
  // The position is where the inner capital stands, such as the D at 2 in "McDonald"; asking at 3
  // gives 0. "PoC" keeps its answer with 's added but loses it with a bare s.
  const Case cases[] = {
      {"McDonald", 2, 1}, {"PhDs", 2, 1},   {"iPhone", 1, 1},   {"iPad", 1, 1}, {"PoC", 2, 1},
      {"PoC's", 2, 1},    {"PoCs", 2, 0},   {"abCd", 2, 0},     {"McDonald", 3, 0},
      {"tamBriar", 3, 1}, {"eBay", 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Word_IsKnownMixedCase(c.word, c.position), c.whole) << c.word;
  // A word whose folded form is 30 bytes or longer is never kept by a rule.
  const std::string longer = "Mc" + std::string(28, 'x');
  EXPECT_EQ(Word_IsKnownMixedCase(longer.c_str(), 2), 0);
  const std::string fits = "Mc" + std::string(27, 'x');
  // Two letters plus 27 make 29 bytes, the longest length that still passes. The byte at position
  // 2 is a lower-case x here, so the answer does not depend on a capital there.
  EXPECT_EQ(Word_IsKnownMixedCase(fits.c_str(), 2), 1);
}

TEST(WordShape, CapitalsBeforeErTakeAnApostrophe) {
  struct Case {
    const char* word;
    const char* after;
  };
  // The table holds bare pointers into these strings, so they must be named locals that outlive
  // it. The 28-byte word grows to 29 with its apostrophe, while the 29-byte word is left as it
  // was.
  const std::string word28 = std::string(26, 'A') + "er";
  const std::string word29 = std::string(27, 'A') + "er";
  const std::string word28After = std::string(26, 'A') + "'er";
  const Case cases[] = {
      {"ABCer", "ABC'er"}, {"ABCers", "ABC'ers"}, {"ABCER", "ABCER"}, {"Aber", "Aber"},
      {"Xers", "Xers"},    {"XYer", "XY'er"},     {"er", "er"},       {"Ber", "Ber"},
      {word28.c_str(), word28After.c_str()},      {word29.c_str(), word29.c_str()},
  };
  for (const Case& c : cases) {
    // The call edits the word in place, so each case gets a fresh writable copy.
    char buffer[kWordKeyBytes + 2];
    std::strcpy(buffer, c.word);
    Word_ErSuffixApostrophe(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.after) << c.word;
  }
  // Five letters and the terminator fill all 6 bytes, and "ABC'er" would need 7. The word must
  // then come back unchanged, not cut short.
  char tight[6] = "ABCer";  // no room for the apostrophe
  Word_ErSuffixApostrophe(tight, sizeof tight);
  EXPECT_STREQ(tight, "ABCer");
}

TEST(WordShape, AFinalApostropheClosesAQuotationOnlyAfterAQuoteMark) {
  NormFixture empty;
  EXPECT_EQ(Word_IsApostropheEnd(empty.context, "rock'"), 1);
  NormFixture plain;
  plain.Fill(2);
  EXPECT_EQ(Word_IsApostropheEnd(plain.context, "rock'"), 1);
  // Once a quote break code is present, the ending decides: s' or in' in either case still gives
  // 1, and other endings give 0. "n'" lacks the i, and in "in'x'" the in' is not at the end.
  NormFixture quoted;
  quoted.Fill(3);
  quoted.Token(0).breakCode = kBreakCodeQuote;
  for (const char* word : {"dogs'", "DOGS'", "runnin'", "s'"}) {
    EXPECT_EQ(Word_IsApostropheEnd(quoted.context, word), 1) << word;
  }
  for (const char* word : {"rock'", "n'", "in'x'"}) EXPECT_EQ(Word_IsApostropheEnd(quoted.context, word), 0) << word;
}

TEST(WordShape, APossessiveAfterANumberIsWrittenWithItsApostrophe) {
  struct Case {
    const char* text;
    int32_t taken;
  };
  const Case cases[] = {{"'s", 2}, {"'s.", 2}, {"'s\x9D\x8F", 2}, {"'st", 0}, {"s ", 1}, {"s", 1},
                        {"so", 0}, {"'S", 0},  {"S", 0},          {"", 0},    {"x", 0}};
  for (const Case& c : cases) {
    // The "-" is a marker that shows whether the call wrote anything. The return value counts
    // bytes taken from the text, not bytes written: "s " takes 1 but still yields "'s".
    char out[4] = "-";
    EXPECT_EQ(Word_MatchPossessive(out, sizeof out, c.text), c.taken) << c.text;
    EXPECT_STREQ(out, c.taken > 0 ? "'s" : "-") << c.text;
  }
  // "'s" needs 3 bytes with its terminator, so a 2-byte buffer gives 0 and stays untouched.
  char small[2] = "-";
  EXPECT_EQ(Word_MatchPossessive(small, sizeof small, "'s"), 0);
  EXPECT_STREQ(small, "-");
}

TEST(WordShape, AHyphenBeforeACapitalAfterACapitalisedToken) {
  NormFixture f;
  // This check must come before the token is added, since the answer depends on what the context
  // already holds.
  EXPECT_EQ(Word_IsHyphenBeforeCapital("-Paul", "Paul", f.context), 0);  // no token
  NormTokens_AddOne(f.context, "Jean", 0, 4, kTokenWord);
  EXPECT_EQ(Word_IsHyphenBeforeCapital("-Paul", "Paul", f.context), 1);
  EXPECT_EQ(Word_IsHyphenBeforeCapital("-paul", "paul", f.context), 0);
  EXPECT_EQ(Word_IsHyphenBeforeCapital("Paul", "Paul", f.context), 0);
  // A new fixture for each preceding word keeps the earlier tokens out of the answer.
  NormFixture g;
  NormTokens_AddOne(g.context, "NATO", 0, 4, kTokenWord);
  EXPECT_EQ(Word_IsHyphenBeforeCapital("-Paul", "Paul", g.context), 0);  // capitals throughout
  NormFixture h;
  NormTokens_AddOne(h.context, "jean", 0, 4, kTokenWord);
  EXPECT_EQ(Word_IsHyphenBeforeCapital("-Paul", "Paul", h.context), 0);
}

TEST(WordShape, PossessiveSAndTheInitialTh) {
  // Capital S is accepted here, unlike in Word_MatchPossessive, and the whole string must match,
  // so "ss" gives 0.
  for (const char* word : {"'s", "s", "'S", "S"}) EXPECT_EQ(Word_IsPossessiveS(word), 1) << word;
  for (const char* word : {"'st", "ss", "", "x"}) EXPECT_EQ(Word_IsPossessiveS(word), 0) << word;
  for (const char* word : {"Th", "Th.", "Th-"}) EXPECT_EQ(Word_IsThAbbrev(word), 1) << word;
  for (const char* word : {"The", "th", "TH", "T"}) EXPECT_EQ(Word_IsThAbbrev(word), 0) << word;
  EXPECT_EQ(Word_IsThAbbrev(nullptr), 0);
}

TEST(WordShape, PronounceableLettersAreReadAsWords) {
  struct Case {
    const char* letters;
    int32_t word;
  };
  // "strap" and "str" open alike, but only the first has a vowel; "lamb" and "ibm" differ in the
  // consonants after theirs. "sky" passes with y as its only vowel letter. "WWW" gives 1 and "co"
  // gives 0, although "zzz" and "ok" go the other way.
  const Case cases[] = {
      {"", 1},      {"x", 1},     {"CO", 0},     {"co", 0},    {"WWW", 1},  {"sky", 1},   {"xml", 0},
      {"bbc", 0},   {"ibm", 0},   {"lamb", 1},   {"jazz", 1},  {"nasa", 1}, {"strap", 1}, {"str", 0},
      {"ok", 1},    {"abc", 0},   {"abba", 1},   {"elm", 1},   {"\xE9t\xE9", 1}, {"mcdonald", 1},
      {"zzz", 0},   {"fizz", 1},  {"MCQ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Word_IsPronounceable(c.letters), c.word) << c.letters;
}

TEST(WordShape, TheWordListsAreFullAndOrdered) {
  for (int32_t i = 0; i < kHyphenCompoundCount; ++i) {
    // ASSERT leaves the test at a null entry, so strchr and the comparison below never receive
    // one.
    ASSERT_NE(HyphenCompoundList[i], nullptr);
    EXPECT_NE(std::strchr(HyphenCompoundList[i], '-'), nullptr) << HyphenCompoundList[i];
    if (i > 0) {
      // The comparison is strict, so a repeated entry fails as well as one out of order.
      EXPECT_LT(Str_CaseCompare(HyphenCompoundList[i - 1], HyphenCompoundList[i]), 0) << i;
    }
  }
  for (int32_t i = 0; i < kOnsetClusterCount; ++i) {
    ASSERT_NE(OnsetClusterList[i], nullptr);
    EXPECT_GE(std::strlen(OnsetClusterList[i]), 2u);
    if (i > 0) {
      EXPECT_LT(std::strcmp(OnsetClusterList[i - 1], OnsetClusterList[i]), 0) << i;
    }
  }
  for (int32_t i = 0; i < kCodaClusterCount; ++i) {
    ASSERT_NE(CodaClusterList[i], nullptr);
    const size_t n = std::strlen(CodaClusterList[i]);
    // Single consonants do not belong in this list; its shortest entry has two letters.
    EXPECT_TRUE(n >= 2 && n <= 5) << CodaClusterList[i];
    if (i > 0) {
      EXPECT_LT(std::strcmp(CodaClusterList[i - 1], CodaClusterList[i]), 0) << i;
    }
  }
}

}  // namespace
