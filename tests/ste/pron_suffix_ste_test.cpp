// Scottish suffix and clitic rules and the whole-word reading of their
// stems, on the Scottish fixture dictionary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>
#include <string>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_internal.h"
#include "analysis_en/pron_morph.h"
#include "analysis_en/pron_sentence.h"
#include "analysis_en/pron_suffix_steps.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "lang_build.h"
#include "variant_ste/pron_spell_ste.h"
#include "variant_ste/pron_suffix_ste.h"
#include "support/transcribed_phones.h"

namespace {

std::string Names(const uint8_t* phones) {
  std::string out;
  for (int32_t k = 0; k < kPhoneStringBytes && phones[k] != 0; ++k) {
    const uint8_t c = phones[k];
    const std::string name = c == kPhoneCodeSyllableBreak ? "-"
                             : c == kPhoneCodePrimaryMark  ? "#"
                             : c < kPhoneCount              ? PhoneTable[c]
                                                            : "?" + std::to_string(c);
    out += (out.empty() ? "" : " ") + name;
  }
  return out;
}

class SuffixRulesSte : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                     ("kx_suffix_ste_" + std::to_string(::getpid())));
    std::filesystem::remove_all(*dir_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(dir_->string(), "ste", &error)) << error;
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*dir_);
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, (dir_->string() + "/").c_str(), 0, -1, nullptr, nullptr, -1), 0);
  }
  void TearDown() override { KX_FN(KX_UNLOADTTS)(0); }

  struct Result {
    int32_t answer;
    int32_t consumed;
    int32_t count;
    std::string phones;
    std::string marks;
  };
  static Result Run(const char* word, int32_t position = 0, int32_t tag = 6) {
    PronWorkRecord out;
    PronWork_Clear(&out);
    Result r{};
    r.consumed = -1;
    r.count = -1;
    r.answer = Pron_SuffixRules(&out, word, position, &r.consumed, &r.count, tag, nullptr, 0, 0);
    r.phones = Names(out.phones);
    r.marks = out.sourceMarks;
    return r;
  }
  // The Scottish letter names of `letters`, as the speller writes them.
  static std::string Spelled(const char* letters) {
    uint8_t phones[kPronWorkPhoneBytes] = {};
    Pron_SpellLetterNames(phones, letters);
    return Names(phones);
  }
  static std::filesystem::path* dir_;
};
std::filesystem::path* SuffixRulesSte::dir_ = nullptr;

struct Case {
  const char* word;
  const char* phones;  // "" when no rule reads the word
};

TEST_F(SuffixRulesSte, EndingsPickTheirScottishPhonesByTheStemsLastPhone) {
  const Case cases[] = {
      // clitics after a vowel and after a consonant, on a noun
      {"dog'll", "D OH1 G AH0 L"},
      {"tree'll", "T R II1 L"},
      {"cat've", "K A1 T AH0 V"},
      {"tree've", "T R II1 V"},
      {"dog're", "D OH1 G ER0"},
      {"tree're", "T R II1 R"},
      {"dog'd", "D OH1 G AH0 D"},
      {"tree'm", "T R II1 M"},
      {"dog'n", "D OH1 G AH0 N"},
      {"dog'ee", "D OH1 G II0"},
      {"dog'er", "D OH1 G ER0"},
      {"dog'ers", "D OH1 G ER0 Z"},
      // plural and possessive s after each phone group
      {"cats", "K A1 T S"},
      {"cliffs", "K L IH1 F S"},
      {"books", "B YH1 K S"},
      {"cups", "K AH1 P S"},
      {"months", "M AH1 N TH S"},
      {"church's", "CH ER1 CH IH0 Z"},
      {"bridges", "B R IH1 JH IH0 Z"},
      {"bus's", "B AH1 S IH0 Z"},
      {"dish's", "D IH1 SH IH0 Z"},
      {"buzz's", "B AH1 Z IH0 Z"},
      {"garages", "G A1 R AA0 ZH IH0 Z"},
      {"houses", "H AU1 S IH0 Z"},
      {"dogs", "D OH1 G Z"},
      {"trees", "T R II1 Z"},
      // "ed" after each phone group; a doubled consonant read single
      {"watched", "W OH1 CH T"},
      {"laughed", "L A1 F T"},
      {"walked", "W OOH1 K T"},
      {"stopped", "S T OH1 P T"},
      {"kissed", "K IH1 S T"},
      {"wished", "W IH1 SH T"},
      {"frothed", "F R OH1 TH T"},
      {"started", "S T AA1 R T IH0 D"},
      {"needed", "N II1 D IH0 D"},
      {"called", "K OOH1 L D"},
      {"played", "P L EE1 D"},
      // "ship" only from a rest of seven or eight letters
      {"dogship", "D OH1 G SH IH2 P"},
      {"treeship", "T R II1 SH IH2 P"},
      // "liness": the stem with "ly" read whole, else the stem and L II0
      {"friendliness", "F R EH1 N D L II0 N IH0 S"},
      {"homeliness", "H OO1 M L II0 N IH0 S"},
      {"manliness", "M A1 N L II0 N IH0 S"},
      // ... but not from a word of eight letters or fewer
      {"goliness", ""},
      // "in'" is the stem with "ing", its final NG made N
      {"bein'", "B II1 IH0 N"},
      // a stem nothing reads
      {"blicks", ""},
      {"cat", ""},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.word);
    EXPECT_EQ(r.answer, c.phones[0] != '\0' ? 1 : 0) << c.word;
    EXPECT_EQ(r.phones, c.phones) << c.word;
    if (r.answer == 1) {
      EXPECT_EQ(r.consumed, static_cast<int32_t>(std::strlen(c.word))) << c.word;
      EXPECT_EQ(r.count, static_cast<int32_t>(r.marks.size())) << c.word;
      EXPECT_EQ(r.marks, std::string(static_cast<size_t>(r.count), 'E')) << c.word;
    }
  }
}

TEST_F(SuffixRulesSte, CapitalsAndSpelledStemsTakeTheScottishLetterNames) {
  // CDs and BBC's: the capitals spelled, then the s after the last name's vowel.
  const Result cds = Run("CDs");
  EXPECT_EQ(cds.answer, 1);
  EXPECT_EQ(cds.phones, Spelled("cd") + " Z");
  EXPECT_EQ(cds.consumed, 3);
  const Result bbc = Run("BBC's");
  EXPECT_EQ(bbc.answer, 1);
  EXPECT_EQ(bbc.phones.rfind(" S II1 Z"), bbc.phones.size() - 8) << bbc.phones;
  // "PoC" is spelled before its "'s", as "CIA" is not.
  const Result poc = Run("PoC's");
  EXPECT_EQ(poc.answer, 1);
  EXPECT_EQ(poc.phones.substr(0, 6), "P II2 ") << poc.phones;
  EXPECT_EQ(poc.phones.substr(poc.phones.size() - 8), " S II1 Z") << poc.phones;
  EXPECT_EQ(poc.marks, std::string(static_cast<size_t>(poc.count), 'S'));
  EXPECT_EQ(Run("CIA's").answer, 0);
}

TEST_F(SuffixRulesSte, MixedCaseWordsAreReadOneCaseSegmentAtATime) {
  struct SegmentCase {
    const char* word;
    int32_t position;
    int32_t answer;
    int32_t consumed;
    const char* phones;
  };
  const SegmentCase cases[] = {
      {"catsDog", 0, 1, 4, "K A1 T S"},
      {"BrownCat's", 5, 1, 5, "K A1 T S"},
      {"BrownCats", 0, 0, 0, ""},  // "Brown" has no ending
      {"Cat'sHome", 0, 1, 5, "K A1 T S"},
  };
  for (const SegmentCase& c : cases) {
    const Result r = Run(c.word, c.position);
    EXPECT_EQ(r.answer, c.answer) << c.word;
    EXPECT_EQ(r.phones, c.phones) << c.word;
    if (c.answer == 1) {
      EXPECT_EQ(r.consumed, c.consumed) << c.word;
    }
  }
}

TEST_F(SuffixRulesSte, ACaseSegmentCutTellsTheAssemblyTheWordGoesOn) {
  struct CutCase {
    const char* word;
    int32_t position;
    int32_t cut;
  };
  const CutCase cases[] = {
      {"catsDog", 0, 1}, {"Cat'sHome", 0, 1}, {"cats", 0, 0}, {"BrownCat's", 5, 0}, {"BrownCats", 0, 0},
  };
  for (const CutCase& c : cases) {
    PronWorkRecord out;
    PronWork_Clear(&out);
    int32_t consumed = -1, cut = -1;
    Pron_SuffixRules_Ste(&out, c.word, c.position, &consumed, &cut, 6);
    EXPECT_EQ(cut, c.cut) << c.word;
  }
}

// The assembly over a candidate: letters a case segment's ending read are
// not read again from the candidate's phones.
TEST_F(SuffixRulesSte, CandidatePhonesOfLettersASegmentReadAreSkipped) {
  struct AssemblyCase {
    const char* candidate;    // phone names, "|" between morphemes
    const char* letterMarks;  // of "catsdog"
    const char* marks;
    int32_t tag;
    const char* phones;
  };
  const AssemblyCase cases[] = {
      // both morphemes covered: the first one's phones are stepped over
      {"K A1 T S | D OH1 G", "1111111", "s000s00", 6, "K A1 T S # D OH1 G"},
      // only the second covered: nothing to step over
      {"D OH1 G", "0000111", "s000s00", 6, "K A1 T S # D OH1 G"},
      // one morpheme across the cut: its phones were the segment's, its
      // remaining letters have none left
      {"K A1 T S D OH1 G", "1111111", "s000000", 13, "K A1 T S"},
  };
  for (const AssemblyCase& c : cases) {
    PronWorkRecord work;
    PronWork_Clear(&work);
    work.tag = c.tag;
    std::strcpy(work.text, "catsdog");
    std::strcpy(work.marks, c.marks);
    std::strcpy(work.letterMarks, c.letterMarks);
    std::istringstream names(c.candidate);
    std::string name;
    int32_t k = 0;
    while (names >> name)
      work.candidatePhones[k++] = name == "|" ? kPhoneCodeMorphemeSeparator : static_cast<uint8_t>(PhoneName_ToCode(name.c_str()));
    work.candidatePhones[k] = 0;
    EXPECT_EQ(Pron_ByMorphemes(&work, "catsDog", nullptr, 0, 0), 1) << c.candidate;
    EXPECT_EQ(Names(work.phones), c.phones) << c.candidate;
  }
}

TEST(CaseSegment, CutsWhereTheCaseTurns) {
  struct SegCase {
    const char* word;
    const char* segments;  // joined by '|'
  };
  const SegCase cases[] = {
      {"McLeod", "Mc|Leod"},
      {"BBCNews", "BBC|News"},
      {"PoC", "Po|C"},
      {"Cat'sHome", "Cat's|Home"},
      {"cat's", "cat's"},
      // the plural of capitals is taken whole before any cut (see CDs above)
      {"CDs", "C|Ds"},
      {"", ""},
  };
  for (const SegCase& c : cases) {
    std::string joined;
    int32_t position = 0;
    char segment[kWordKeyBytes];
    int32_t guard = 0;
    while (PronText_NextCaseSegment(c.word, &position, segment) > 0 && ++guard < 40)
      joined += (joined.empty() ? "" : "|") + std::string(segment);
    EXPECT_EQ(joined, c.segments) << c.word;
  }
  // A segment never passes the word-key room.
  const std::string longWord(60, 'a');
  int32_t position = 0;
  char segment[kWordKeyBytes];
  EXPECT_EQ(PronText_NextCaseSegment(longWord.c_str(), &position, segment), kWordKeyBytes - 1);
  EXPECT_EQ(position, kWordKeyBytes - 1);
}

TEST_F(SuffixRulesSte, WholeWordAnswersItsSource) {
  struct WholeCase {
    const char* word;
    int32_t answer;
    std::string phones;
  };
  const WholeCase cases[] = {
      {"Leith", 1, "L II1 TH"},       // the lower-cased entry's pronunciation
      {"dog", 1, "D OH1 G"},
      {"BBC", 3, Spelled("bbc")},      // spell mark on the written form: Scottish letter names
      {"blick", 0, ""},
  };
  for (const WholeCase& c : cases) {
    uint8_t phones[kPronWorkPhoneBytes] = {};
    EXPECT_EQ(Pron_WholeWord_Ste(c.word, phones), c.answer) << c.word;
    EXPECT_EQ(Names(phones), c.phones) << c.word;
  }
  // An analysis without a pronunciation: letter-to-sound.
  uint8_t phones[kPronWorkPhoneBytes] = {};
  EXPECT_EQ(Pron_WholeWord_Ste("glenner", phones), 2);
  EXPECT_NE(phones[0], 0);
  EXPECT_EQ(Pron_WholeWord_Ste(nullptr, phones), 0);
  EXPECT_EQ(Pron_WholeWord_Ste("", phones), 0);
}

// Through the transcription call: the phones of the second line.
std::string Transcribed(const char* text) { return TranscribedPhones(text); }

TEST_F(SuffixRulesSte, SentencesReadTheirEndingsTheScottishWay) {
  const Case cases[] = {
      {"the dog'll go.", "DH AX0 D OH1 G AH0 L G OO1"},
      {"the cats walked.", "DH AX0 K A1 T S W OOH1 K T"},
      {"CDs", "S II2 D II1 Z"},
      {"BBC's", "B II2 B II0 S II1 Z"},
      {"PoC's", "P II2 OO0 S II1 Z"},
      {"friendliness", "F R EH1 N D L II0 N IH0 S"},
      {"bein'", "B II1 IH0 N"},
      {"dogship", "D OH1 G SH IH2 P"},
  };
  for (const Case& c : cases) EXPECT_EQ(Transcribed(c.word), c.phones) << c.word;
}

}  // namespace
