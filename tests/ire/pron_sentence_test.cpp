// Word pronunciation on the fixture dictionary and trees: the order of the
// sources, their source marks, and the built-in tables.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_sentence.h"
#include "analysis_en/tagger.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "kxdb/fixture_words.h"
#include "lang_build.h"
#include "support/tagger_fixture.h"

namespace {

// Phone codes end at the first zero. The boundary mark is tested before the table lookup so that
// it prints as "^", and a code at or above kPhoneCount becomes "?" plus its number, which keeps
// the lookup in range and makes a stray code visible in a failed comparison.
std::string Names(const uint8_t* phones) {
  std::string out;
  for (; *phones != 0; ++phones) {
    if (!out.empty()) out += ' ';
    if (*phones == kPhoneCodeSecondaryMark)
      out += '^';
    else if (*phones < kPhoneCount)
      out += PhoneTable[*phones];
    else
      out += "?" + std::to_string(*phones);
  }
  return out;
}

class PronSentenceTest : public TaggerFixture {
 protected:
  PronSentenceTest() : TaggerFixture("kx_pron_") {}
};

// A row holds one token and its expected result. The marks have one character per phone code,
// boundaries included: "B II2 ^ B II0 ^ S II1" is eight codes, so its marks are eight characters
// long.
struct WordCase {
  const char* text;
  int32_t tokenClass;
  const char* phones;
  const char* marks;
};

// Words without candidates (as after a failed lattice) go through the
// builder's own sources.
TEST_F(PronSentenceTest, EachWordTakesTheFirstSourceThatAnswers) {
  // The mark letter tells which source answered: 'E' for the dictionary, 'S' for spelling, 'A' for
  // the assembly from stem and suffix. The token class can overrule the dictionary: "cat" reads K
  // A1 T with class 0 but is spelled letter by letter with class 23.
  const WordCase cases[] = {
      // the dictionary, as written and folded
      {"cat", 0, "K A1 T", "EEE"},
      {"Cat", 0, "K A1 T", "EEE"},
      {"HELLO", 0, "HH AX0 L OW1", "EEEE"},
      {"x-ray", 0, "EH1 K S R EY2", "EEEEE"},
      // the spell mark of the entry as written, and the spelling classes
      {"BBC", 0, "B II2 ^ B II0 ^ S II1", "SSSSSSSS"},
      {"cat", 23, "S II2 ^ EY0 ^ T II1", "SSSSSSS"},
      {"A", 29, "EY1", "S"},
      // possessives: the stem and the s ending; spelled stems keep 'S'
      {"cat's", 0, "K A1 T S", "EEEE"},
      {"dog's", 0, "D OH1 G Z", "EEEE"},
      {"x-ray's", 0, "EH1 K S R EY2 Z", "EEEEEE"},
      {"BBC's", 0, "B II2 ^ B II0 ^ S II1 Z", "SSSSSSSSS"},
      {"ABA's", 0, "EY2 ^ B II0 ^ EY1 Z", "SSSSSSS"},
      // a clitic read by the dictionary
      {"he'll", 0, "HH II1 L", "EEE"},
      // suffix allomorphs of the assembly
      {"cats", 0, "K A1 T S", "AAAA"},
      {"dogs", 0, "D OH1 G Z", "AAAA"},
      {"wanted", 0, "W OH1 N T IH0 D", "AAAAAA"},
      {"walked", 0, "W OO1 K T", "AAAA"},
      {"goin'", 0, "G OW1 IH0 N", "AAAA"},
      // tokens read as words
      {"nato", 0, "N EY1 T OW0", "EEEE"},
  };
  for (const WordCase& c : cases) {
    // A zeroed record for each row keeps phones, marks and break codes of the row before out of
    // the result.
    TaggerWord words[1] = {};
    std::strcpy(words[0].text, c.text);
    words[0].tokenClass = c.tokenClass;
    // A failed build ends the whole test here, because the phones and marks would mean nothing;
    // the two comparisons after it only report, so the other rows still run.
    ASSERT_EQ(Pron_BuildSentence(nullptr, words, 1), 1) << c.text;
    EXPECT_EQ(Names(words[0].phones), c.phones) << c.text;
    EXPECT_STREQ(words[0].sourceMarks, c.marks) << c.text;
  }
}

TEST_F(PronSentenceTest, ShortUnknownWordsGoToLetterToSoundLongerOnesAreAssembled) {
  // The fixture trees give each letter one class, so the phones follow the
  // letters; what tells the two paths apart is the mark and the stem step.
  TaggerWord two[1] = {};
  std::strcpy(two[0].text, "zo");
  ASSERT_EQ(Pron_BuildSentence(nullptr, two, 1), 1);
  EXPECT_NE(two[0].phones[0], 0);
  // The expected string takes its length from the marks themselves, so the number of phones the
  // trees give stays open and only the letter of each mark is tested.
  EXPECT_EQ(std::string(two[0].sourceMarks), std::string(std::strlen(two[0].sourceMarks), 'A'));

  TaggerWord three[1] = {};
  std::strcpy(three[0].text, "zob");
  ASSERT_EQ(Pron_BuildSentence(nullptr, three, 1), 1);
  EXPECT_NE(three[0].phones[0], 0);
  EXPECT_EQ(std::string(three[0].sourceMarks), std::string(std::strlen(three[0].sourceMarks), 'A'));
}

TEST_F(PronSentenceTest, ACoveredSingleMorphemeCandidateComesBeforeTheDictionary) {
  // Zeroing the block also supplies the end of the phone string: only three codes are written
  // further down, and the fourth byte stays 0.
  CandidateBlock block = {};
  block.count = 1;
  // A reference into the block, so the later change of the letter marks reaches the second build
  // without setting the candidate up again.
  WordCandidate& c = block.candidates[0];
  c.tag = kTagN;
  std::strcpy(c.marks, "s00");
  // One character per letter of "cat"; '1' means the candidate's phones cover that letter.
  // Coverage of all three lets the candidate answer.
  std::strcpy(c.letterMarks, "111");
  c.phones[0] = static_cast<uint8_t>(PhoneName_ToCode("K"));
  // AA1 differs on purpose from the A1 of the dictionary entry, so the vowel alone shows which
  // source was used.
  c.phones[1] = static_cast<uint8_t>(PhoneName_ToCode("AA1"));
  c.phones[2] = static_cast<uint8_t>(PhoneName_ToCode("T"));
  TaggerWord words[1] = {};
  std::strcpy(words[0].text, "cat");
  ASSERT_EQ(Pron_BuildSentence(&block, words, 1), 1);
  EXPECT_EQ(Names(words[0].phones), "K AA1 T");
  // A candidate's phones carry the same 'E' as a dictionary reading, so the marks cannot tell
  // these two sources apart; the phones, the tag and the boundary marks do.
  EXPECT_STREQ(words[0].sourceMarks, "EEE");
  EXPECT_EQ(words[0].tag, kTagN);
  EXPECT_STREQ(words[0].boundaryMarks, "s00");

  // Not every letter covered: the dictionary answers.
  std::strcpy(c.letterMarks, "110");
  // The record still holds K AA1 T from the first build. Getting A1 now shows that a word of class
  // 0 is built afresh and does not keep its old phones.
  ASSERT_EQ(Pron_BuildSentence(&block, words, 1), 1);
  EXPECT_EQ(Names(words[0].phones), "K A1 T");
}

// The reading of "the" depends on what follows: before "apple" it is DH II0, but with a break
// after it the same neighbour no longer counts and it falls back to DH AX0.
TEST_F(PronSentenceTest, NeighboursInASentenceAndTheFunctionWordFlag) {
  const char* texts[] = {"The", "apple", "to", "go", "the", "apple"};
  TaggerWord words[6] = {};
  for (int i = 0; i < 6; ++i) std::strcpy(words[i].text, texts[i]);
  words[4].breakCode = 1;  // a comma after the second "the"
  ASSERT_EQ(Pron_BuildSentence(nullptr, words, 6), 1);
  EXPECT_EQ(Names(words[0].phones), "DH II0");
  EXPECT_EQ(Names(words[2].phones), "T AX1");
  EXPECT_EQ(Names(words[4].phones), "DH AX0");
  EXPECT_EQ(words[0].functionWord, 1);
  EXPECT_EQ(words[1].functionWord, 0);
  EXPECT_EQ(words[2].functionWord, 1);
}

TEST_F(PronSentenceTest, EmptyAndGivenWordsAreLeftAlone) {
  // With a count of zero the word pointer is not needed, and a null one still gives success.
  EXPECT_EQ(Pron_BuildSentence(nullptr, nullptr, 0), 1);
  TaggerWord words[2] = {};
  // A negative count is treated as an empty sentence and answers 1, not an error.
  EXPECT_EQ(Pron_BuildSentence(nullptr, words, -3), 1);
  // Class 24 together with phones already present marks a given reading. "cat" would otherwise
  // become K A1 T, so the surviving M proves that the builder passed over the word.
  words[0].tokenClass = 24;
  std::strcpy(words[0].text, "cat");
  words[0].phones[0] = static_cast<uint8_t>(PhoneName_ToCode("M"));
  ASSERT_EQ(Pron_BuildSentence(nullptr, words, 2), 1);
  EXPECT_EQ(Names(words[0].phones), "M");
  // The second word has no text; it gets no phones and does not make the sentence fail.
  EXPECT_EQ(words[1].phones[0], 0);
}

TEST(PronTables, FunctionWordsAndSpellAsWordsAreSortedForHalving) {
  // Strictly ascending order also rules out duplicates, whereas the next list may hold equal
  // neighbours and is tested with "less or equal".
  for (int32_t i = 1; i < kFunctionWordCount; ++i)
    EXPECT_LT(Str_CaseCompare(FunctionWords[i - 1], FunctionWords[i]), 0) << FunctionWords[i];
  for (int32_t i = 1; i < kSpellAsWordCount; ++i)
    EXPECT_LE(Str_CaseCompare(SpellAsWordList[i - 1], SpellAsWordList[i]), 0) << SpellAsWordList[i];
  for (const char* w : {"a", "The", "SHOULDN'T", "your", "her's", "coulda"}) EXPECT_EQ(FunctionWords_Contains(w), 1) << w;
  // Near misses: a longer word, a missing apostrophe and a trailing blank must all fail, so the
  // lookup ignores case but nothing else.
  for (const char* w : {"", "cat", "yours", "shouldnt", "the "}) EXPECT_EQ(FunctionWords_Contains(w), 0) << w;
}

TEST(PronTables, EverySpellAsWordRowIsAValidReadingWithOnePrimaryStress) {
  for (int32_t i = 0; i < kSpellAsWordCount; ++i) {
    const SpellAsWordPron& row = SpellAsWordPronTable[i];
    // The reading table runs parallel to the word list. A new token has to go into both at the
    // same place, or an index would lead to the reading of another word.
    EXPECT_STREQ(row.text, SpellAsWordList[i]);
    ASSERT_GT(row.phoneCount, 0) << row.text;
    // The count must stay below the array size because one byte is kept for the closing zero,
    // which is checked after the loop.
    ASSERT_LT(row.phoneCount, kSpellAsWordPhoneBytes) << row.text;
    int primaries = 0;
    for (int32_t k = 0; k < row.phoneCount; ++k) {
      ASSERT_GT(row.phones[k], 0) << row.text;
      // The range is asserted first since the next line uses the code as an index into PhoneTable.
      ASSERT_LT(row.phones[k], kPhoneCount) << row.text;
      ASSERT_NE(PhoneTable[row.phones[k]][0], '\0') << row.text;
      if (PhoneCode_StressLevel(row.phones[k]) == 1) ++primaries;
    }
    EXPECT_EQ(row.phones[row.phoneCount], 0) << row.text;
    EXPECT_EQ(primaries, 1) << row.text;
  }
  // The readings the engine's design fixes.
  const std::pair<const char*, const char*> given[] = {
      {"2d", "T UU1 D II2"},         {"aka", "EY2 K EY0 EY1"},       {"fifo", "F AY1 F OW0"},
      {"hmm", "AH1 M"},              {"ms", "M IH1 Z"},              {"NATO", "N EY1 T OW0"},
      {"qwerty", "K W ER1 T II0"},   {"tele2", "T EH2 L AX0 T UU1"},
  };
  for (const auto& [word, phones] : given) {
    const SpellAsWordPron* row = SpellAsWord_Find(word);
    // A missing row has to stop the test, as the next line reads through the pointer.
    ASSERT_NE(row, nullptr) << word;
    EXPECT_EQ(Names(row->phones), phones) << word;
  }
  EXPECT_EQ(SpellAsWord_Find("bbc"), nullptr);
  EXPECT_EQ(SpellAsWord_Find(""), nullptr);
}

}  // namespace
