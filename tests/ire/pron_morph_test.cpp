// The suffix and clitic rules and the runs of the morpheme assembly, on the
// fixture dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_morph.h"
#include "analysis_en/pron_sentence.h"
#include "core/kx_hashdict.h"
#include "kxdb/fixture_words.h"
#include "lang_build.h"
#include "support/tagger_fixture.h"

namespace {

std::string Names(const uint8_t* phones) {
  std::string out;
  for (; *phones != 0; ++phones) {
    if (!out.empty()) out += ' ';
    out += *phones == kPhoneCodeSecondaryMark ? std::string("^")
           : *phones < kPhoneCount            ? std::string(PhoneTable[*phones])
                                              : "?" + std::to_string(*phones);
  }
  return out;
}

class PronMorphTest : public TaggerFixture {
 protected:
  PronMorphTest() : TaggerFixture("kx_morph_") {}
};

struct SuffixCase {
  const char* word;
  int32_t position;
  int32_t tag;
  int32_t answer;
  const char* phones;
};

TEST_F(PronMorphTest, EndingsReadTheStemWholeAndPickTheirAllomorph) {
  const SuffixCase cases[] = {
      {"cats", 0, 13, 1, "K A1 T S"},
      {"dogs", 0, 13, 1, "D OH1 G Z"},
      {"houses", 0, 13, 1, "HH AW1 S IH0 Z"},
      {"wanted", 0, 13, 1, "W OH1 N T IH0 D"},
      {"walked", 0, 13, 1, "W OO1 K T"},
      {"cat's", 0, 13, 1, "K A1 T S"},
      {"dog'll", 0, 13, 1, "D OH1 G AH0 L"},
      {"go'll", 0, 13, 1, "G OW1 L"},
      {"cat've", 0, 13, 1, "K A1 T AH0 V"},
      {"go're", 0, 13, 1, "G OW1 R"},
      {"dog'd", 0, 13, 1, "D OH1 G AH0 D"},
      {"goin'", 0, 13, 1, "G OW1 IH0 N"},
      {"dogship", 0, 13, 1, "D OH1 G SH IH2 P"},
      // capitals before a plural s read as their possessive
      {"BBCs", 0, 13, 1, "B II2 ^ B II0 ^ S II1 Z"},
      // a single-letter stem is spelled
      {"xs", 0, 13, 1, "EH1 K S IH0 Z"},
      // from a later position only the rest is read
      {"xcats", 1, 13, 1, "K A1 T S"},
      // a stem no reader knows gives nothing
      {"blicks", 0, 6, 0, ""},
      // ... but a stem of consonants only is spelled
      {"zzqs", 0, 6, 1, "Z II2 ^ Z II0 ^ K Y UU1 Z"},
      {"cat", 0, 6, 0, ""},
  };
  for (const SuffixCase& c : cases) {
    PronWorkRecord out;
    std::memset(&out, 0, sizeof(out));
    int32_t consumed = -1;
    int32_t count = -1;
    EXPECT_EQ(Pron_SuffixRules(&out, c.word, c.position, &consumed, &count, c.tag, nullptr, 0, 0), c.answer)
        << c.word;
    EXPECT_EQ(Names(out.phones), c.phones) << c.word;
    if (c.answer == 1) {
      EXPECT_EQ(consumed, static_cast<int32_t>(std::strlen(c.word)) - c.position) << c.word;
      EXPECT_EQ(count, static_cast<int32_t>(std::strlen(reinterpret_cast<char*>(out.phones)))) << c.word;
    }
  }
}

TEST_F(PronMorphTest, RunsEndAtCoveredLettersAndStemBoundaries) {
  char morph[kWordKeyBytes];
  char written[kWordKeyBytes];
  int32_t kind = -1;
  // a covered letter ends the run, and makes it letter-to-sound
  EXPECT_EQ(Pron_CollectMorpheme("blickcat", "00000111", 0, "s0000s00", morph, "Blickcat", written, &kind, 6), 5);
  EXPECT_STREQ(morph, "blick");
  EXPECT_STREQ(written, "Blick");
  EXPECT_EQ(kind, 2);
  // a run starting on a covered letter is empty
  EXPECT_EQ(Pron_CollectMorpheme("blickcat", "00000111", 5, "s0000s00", morph, "blickcat", written, &kind, 6), 0);
  // without marks a hyphen ends it
  EXPECT_EQ(Pron_CollectMorpheme("zob-zib", "", 0, "", morph, "zob-zib", written, &kind, 6), 3);
  EXPECT_EQ(kind, 0);
  // an unknown word's closing "er" is a run of its own
  EXPECT_EQ(Pron_CollectMorpheme("blicker", "", 0, "", morph, "blicker", written, &kind, 13), 5);
  EXPECT_EQ(Pron_CollectMorpheme("blicker", "", 5, "", morph, "blicker", written, &kind, 13), 2);
  EXPECT_STREQ(morph, "er");
  // ... but not for a known tag
  EXPECT_EQ(Pron_CollectMorpheme("blicker", "", 0, "", morph, "blicker", written, &kind, 6), 7);
}

TEST_F(PronMorphTest, CoveredMorphemesCopyTheirPhonesWithStemBoundaries) {
  PronWorkRecord work;
  std::memset(&work, 0, sizeof(work));
  std::strcpy(work.text, "catdog");
  std::strcpy(work.marks, "s00s00");
  std::strcpy(work.letterMarks, "111111");
  const char* names[] = {"K", "A1", "T"};
  int n = 0;
  for (const char* name : names) work.candidatePhones[n++] = static_cast<uint8_t>(PhoneName_ToCode(name));
  work.candidatePhones[n++] = kPhoneCodeMorphemeSeparator;
  for (const char* name : {"D", "OH1", "G"}) work.candidatePhones[n++] = static_cast<uint8_t>(PhoneName_ToCode(name));
  work.tag = 6;
  ASSERT_EQ(Pron_ByMorphemes(&work, "catdog", nullptr, 0, 1), 1);
  EXPECT_EQ(Names(work.phones), "K A1 T ^ D OH1 G");
  EXPECT_STREQ(work.sourceMarks, "EEEAEEE");

  // A full phone string leaves no room for a further piece.
  std::memset(&work, 0, sizeof(work));
  std::strcpy(work.text, "cat");
  std::memset(work.phones, PhoneName_ToCode("B"), kMaxPhonesPerWord);
  EXPECT_EQ(Pron_ByMorphemes(&work, "cat", nullptr, 0, 1), -1);
}

TEST(PronMorph, FixedSuffixes) {
  uint8_t phones[kPhoneStringBytes];
  EXPECT_EQ(Pron_FixedSuffixPhones("er", phones), 1);
  EXPECT_EQ(Names(phones), "AX0 R");
  EXPECT_EQ(Pron_FixedSuffixPhones(":en", phones), 1);
  EXPECT_EQ(Names(phones), "AX0 N");
  EXPECT_EQ(Pron_FixedSuffixPhones("ers", phones), 0);
  EXPECT_EQ(phones[0], 0);
}

}  // namespace
