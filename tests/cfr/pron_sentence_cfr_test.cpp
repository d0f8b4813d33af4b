// The French sentence builder and its helpers: letters and marks kept
// aligned, syllable breaks within the word's room, stress of given phones,
// function words, the chosen candidate, the dictionary readings and the order
// of the sources over whole sentences.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "fr_pron_support.h"

namespace {

using frpron::Bytes;
using frpron::Codes;
using frpron::Field;
using frpron::Names;
using frpron::P;
using frpron::PTagged;
using frpron::Value;

// Fills the phones and marks of a work record directly. Codes ends its bytes with a zero, so n is
// the number of phones without it, and both arrays end at the same index. Given marks need at
// least n characters; without them each phone gets E.
void SetPhones(PronWork* work, const std::string& names, const char* marks = nullptr) {
  const Bytes codes = Codes(names);
  std::memcpy(work->phones, codes.data(), codes.size());
  const size_t n = codes.size() - 1;
  for (size_t k = 0; k < n; ++k) work->sourceMarks[k] = marks != nullptr ? marks[k] : 'E';
  work->sourceMarks[n] = '\0';
}

// Joins the copies with single spaces and leaves none at the ends, so the result can go into Codes
// and also be compared with what Names returns.
std::string Repeat(const std::string& names, int32_t times) {
  std::string s;
  for (int32_t i = 0; i < times; ++i) s += (i > 0 ? " " : "") + names;
  return s;
}

// A character that is dropped takes its boundary mark and coverage mark with it. In "a1b" the
// digit goes, so "s0x" becomes "sx" and "101" becomes "11". A hyphen or apostrophe at the end is
// dropped too, while the apostrophe inside "aujourd'hui" stays with its marks.
TEST(FrPronWork, LoadLettersKeepsMarksAligned) {
  struct Case {
    const char* text;
    const char* marks;
    const char* coverage;
    const char* letters;
    const char* marksOut;
    const char* coverageOut;
  } cases[] = {
      {"Amis-", "s000-", "11110", "amis", "s000", "1111"},
      {"l'", "s0", "11", "l", "s", "1"},
      {"a1b", "s0x", "101", "ab", "sx", "11"},
      {"aujourd'hui", "s0000000000", "11111111111", "aujourd'hui", "s0000000000", "11111111111"},
      {"\xc9T\xe9", "s00", "111", "\xc9t\xe9", "s00", "111"},  // the builder folds accented capitals
  };
  for (const Case& c : cases) {
    PronWork work{};
    // The marks must be in place before the letters are loaded, because the call shortens them in
    // step with the text.
    std::strcpy(work.boundaryMarks, c.marks);
    std::strcpy(work.coverage, c.coverage);
    EXPECT_EQ(PronWork_LoadLetters(&work, c.text), 1);
    EXPECT_STREQ(work.letters, c.letters) << c.text;
    EXPECT_STREQ(work.boundaryMarks, c.marksOut) << c.text;
    EXPECT_STREQ(work.coverage, c.coverageOut) << c.text;
  }
  PronWork work{};
  // Loading an empty text leaves the letters already in the record as they were.
  std::strcpy(work.letters, "kept");
  PronWork_LoadLetters(&work, "");
  EXPECT_STREQ(work.letters, "kept");
}

TEST(FrPronWork, AppendsStopAtTheWordsRoom) {
  PronWork work{};
  // 97 phones leave room for exactly two more: the first append reaches 99 and returns 1, the next
  // returns 0 and changes neither phones nor marks.
  SetPhones(&work, Repeat("T", 97));
  EXPECT_EQ(PronWork_AppendPhones(&work, Codes("A0 B").data(), 'A'), 1);
  EXPECT_EQ(PronWork_PhoneCount(&work), 99);
  EXPECT_EQ(PronWork_AppendPhones(&work, Codes("A0").data(), 'A'), 0);
  EXPECT_EQ(PronWork_PhoneCount(&work), 99);
  EXPECT_EQ(std::strlen(work.sourceMarks), 99u);
  EXPECT_EQ(work.sourceMarks[98], 'A');
}

// A break goes before the last consonant between two vowels, or directly between vowels that
// touch, and copies the mark of the phone before it: "abcd" becomes "abbcd". Consonants before the
// first vowel get no break, an existing <i> starts the count afresh, and the English phones in the
// table stay undivided.
TEST(FrPronWork, SyllableBreaks) {
  struct Case {
    const char* in;
    const char* marks;
    const char* out;
    const char* marksOut;
  } cases[] = {
      {"B A0 T A0", "abcd", "B A0 <g> T A0", "abbcd"},
      {"A0 A0", "ab", "A0 <g> A0", "aab"},
      {"A0 R T A0", "abcd", "A0 R <g> T A0", "abbcd"},
      {"R T A0", "abc", "R T A0", "abc"},
      {"A0 <i> R T A0", "abcde", "A0 <i> R T A0", "abcde"},
      {"b ey1 b iy1", "abcd", "b ey1 b iy1", "abcd"},
      {"M A0 Z ON0", "EEEE", "M A0 <g> Z ON0", "EEEEE"},
  };
  for (const Case& c : cases) {
    PronWork work{};
    SetPhones(&work, c.in, c.marks);
    EXPECT_EQ(FrPron_MarkSyllableBreaks(&work), 1);
    EXPECT_EQ(Names(work.phones), c.out) << c.in;
    EXPECT_STREQ(work.sourceMarks, c.marksOut) << c.in;
  }
  // 98 codes take their one break and make 99; with 99 codes the break
  // still goes in and the word ends at 99 codes.
  PronWork work{};
  SetPhones(&work, Repeat("S", 95) + " A0 T A0");
  FrPron_MarkSyllableBreaks(&work);
  EXPECT_EQ(Names(work.phones), Repeat("S", 95) + " A0 <g> T A0");
  // 96 + 3 codes already fill the word, so the inserted break pushes the final A0 off the end.
  SetPhones(&work, Repeat("S", 96) + " A0 T A0");
  FrPron_MarkSyllableBreaks(&work);
  EXPECT_EQ(Names(work.phones), Repeat("S", 96) + " A0 <g> T");
  EXPECT_EQ(std::strlen(work.sourceMarks), 99u);
  // 99 codes with a break due after each A0: the word is full after 33 groups of three codes, and
  // the remaining syllables are lost.
  SetPhones(&work, Repeat("T A0", 49) + " T");
  FrPron_MarkSyllableBreaks(&work);
  EXPECT_EQ(Names(work.phones), Repeat("T A0 <g>", 33));
}

// The last French vowel turns from 0 to 1, as O0 does in "B A0 T O0", unless a primary stress is
// already there, as in "A1 T A0". "J A0" is an exception that stays unstressed although "T O0 S",
// also with one vowel, is changed. English phones pass through as they are.
TEST(FrPronWork, PrimaryStressOfGivenPhones) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"B A0 T O0", "B A0 T O1"}, {"A1 T A0", "A1 T A0"}, {"J A0", "J A0"},
      {"b ey0", "b ey0"},         {"T O0 S", "T O1 S"},   {"", ""},
  };
  for (const Case& c : cases) {
    uint8_t out[kPhoneStringBytes];
    Pron_EnsurePrimaryStress_Cfr(Codes(c.in).data(), out);
    EXPECT_EQ(Names(out), c.out) << c.in;
  }
}

// The tag matters for "un", which is refused with tag 7 but accepted with 6, 3 and 0; "une" is
// accepted even with 7. Capitals make no difference.
TEST(FrPronWork, FunctionWords) {
  EXPECT_EQ(FunctionWords_Contains_Cfr("un", 7), 0);
  EXPECT_EQ(FunctionWords_Contains_Cfr("un", 6), 1);
  EXPECT_EQ(FunctionWords_Contains_Cfr("Un", 3), 1);
  EXPECT_EQ(FunctionWords_Contains_Cfr("UN", 0), 1);
  EXPECT_EQ(FunctionWords_Contains_Cfr("une", 7), 1);
  // The literal is split because a hex escape takes in every hex digit that follows, and "a" is
  // one.
  EXPECT_EQ(FunctionWords_Contains_Cfr("\xe7" "a", 10), 1);
  EXPECT_EQ(FunctionWords_Contains_Cfr("\xe9t\xe9", 11), 1);
  EXPECT_EQ(FunctionWords_Contains_Cfr("chat", 6), 0);
}

// Candidate blocks for a sentence, cleared.
struct Blocks {
  // The trailing () zeroes the blocks, so each count starts at 0 and text fields not filled by a
  // test are empty strings.
  std::unique_ptr<CandidateBlock[]> blocks{new CandidateBlock[kTaggerWordCount]()};
  // Appends a candidate to the word's block and returns a reference into it, so that the test can
  // fill in marks and phones afterwards.
  WordCandidate& Add(int32_t word, int16_t tag, int16_t selected = 0) {
    CandidateBlock& b = blocks[word];
    WordCandidate& c = b.candidates[b.count++];
    c.tag = tag;
    c.selected = selected;
    return c;
  }
};

// Each block tests one rule of the choice. A selected value of -1 rejects a candidate, the higher
// of 0 and 1 wins, and among equals the earlier one does. Block 0 therefore gives its third
// candidate, tag 11, and not the fourth, tag 2; block 1 gives 9, because 1 beats 0.
TEST(FrPronWork, ChosenCandidate) {
  Blocks b;
  b.Add(0, 6, -1);
  b.Add(0, 1, -1);
  WordCandidate& third = b.Add(0, 11);
  std::strcpy(third.marks, "s00");
  std::strcpy(third.letterMarks, "111");
  third.fFlag = 1;
  third.cost = 777;
  // Three bytes: two phone codes and the closing zero.
  std::memcpy(third.phones, Codes("SH A0").data(), 3);
  b.Add(0, 2);
  b.Add(1, 6);
  b.Add(1, 9, 1);
  // With two candidates and both rejected there is no choice, and the tag is 0.
  b.Add(2, 6, -1);
  b.Add(2, 9, -1);
  b.Add(3, 6, -1);  // the only candidate counts even when rejected
  WordCandidate& compound = b.Add(4, 18);
  // The compound tag replaces the candidate's own, so the result is 6 and not 18.
  compound.compoundTag = 6;

  FeatureBits features{};
  char marks[kMarkTextBytes], coverage[kMarkTextBytes];
  uint8_t flag = 0, phones[kPhoneStringBytes];
  EXPECT_EQ(CandidateBlock_GetSelected_Cfr(&b.blocks[0], &features, marks, &flag, phones, coverage), 11);
  EXPECT_STREQ(marks, "s00");
  EXPECT_STREQ(coverage, "111");
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(Names(phones), "SH A0");
  int32_t ruleWord = 0;
  EXPECT_EQ(CandidateBlock_GetSelectedMarks_Cfr(&b.blocks[0], &ruleWord, marks), 11);
  // This variant returns the candidate's cost through its second argument.
  EXPECT_EQ(ruleWord, 777);
  EXPECT_EQ(CandidateBlock_GetSelected_Cfr(&b.blocks[1], nullptr, nullptr, nullptr, nullptr, nullptr), 9);
  EXPECT_EQ(CandidateBlock_GetSelected_Cfr(&b.blocks[2], nullptr, marks, &flag, phones, coverage), 0);
  // The buffers still hold "s00" and "SH A0" from block 0, so this shows that a failed choice
  // clears them.
  EXPECT_STREQ(marks, "");
  EXPECT_EQ(phones[0], 0);
  EXPECT_EQ(CandidateBlock_GetSelected_Cfr(&b.blocks[3], nullptr, nullptr, nullptr, nullptr, nullptr), 6);
  EXPECT_EQ(CandidateBlock_GetSelected_Cfr(&b.blocks[4], nullptr, nullptr, nullptr, nullptr, nullptr), 6);
  EXPECT_EQ(CandidateBlock_GetSelected_Cfr(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

class FrBuilderTest : public frpron::DictFixture {
 protected:
  // Sized once and never grown, so the references returned by Word stay valid while more words are
  // added.
  std::vector<TaggerWord> words_ = std::vector<TaggerWord>(kTaggerWordCount);
  Blocks blocks_;
  int32_t count_ = 0;

  // Takes the next free slot, so a word's index is the order of the Word calls. Candidates for it
  // must be added to the block of the same index.
  TaggerWord& Word(const char* text, int32_t tokenClass = kFrClassWord) {
    TaggerWord& w = words_[count_++];
    std::memset(&w, 0, sizeof w);
    // The copy stops one byte short, which keeps the zero from memset as the terminator.
    std::strncpy(w.text, text, kWordKeyBytes - 1);
    w.tokenClass = tokenClass;
    return w;
  }
  int32_t Build() { return Pron_BuildSentence_Cfr(blocks_.blocks.get(), words_.data(), count_); }
  std::string PhonesOf(int32_t i) { return Names(words_[i].phones); }
  std::string MarksOf(int32_t i) { return words_[i].sourceMarks; }
};

// Nothing is published here, so the words get their phones from spelling, letters, given phones or
// candidates. "ami" is present to put a vowel after "l"; "t" has no word after it and takes its
// letter name.
TEST_F(FrBuilderTest, SourcesWithoutDictionary) {
  Word("BBC");
  Word("l");
  Word("ami");
  TaggerWord& given = Word("abc", kFrClassGivenPhones);
  std::memcpy(given.phones, Codes("K A0").data(), 3);
  std::strcpy(given.sourceMarks, "uu");
  Word("chat-");
  WordCandidate& chat = blocks_.Add(4, 6);
  std::strcpy(chat.marks, "s0000");
  // Only the hyphen is uncovered. With it gone, the candidate covers all four letters and supplies
  // the whole reading.
  std::strcpy(chat.letterMarks, "11110");
  std::memcpy(chat.phones, Codes("SH A0").data(), 3);
  Word("maison");
  WordCandidate& maison = blocks_.Add(5, 6);
  std::strcpy(maison.marks, "s00000");
  std::strcpy(maison.letterMarks, "111111");
  std::memcpy(maison.phones, Codes("M EH0 Z ON0").data(), 5);
  Word("t");
  ASSERT_EQ(Build(), 1);

  EXPECT_EQ(PhonesOf(0), "B E0 <i> B E0 <i> S E0");
  EXPECT_EQ(MarksOf(0), "SSSSSSSS");
  EXPECT_EQ(PhonesOf(1), "L");  // before a vowel
  EXPECT_EQ(MarksOf(1), "A");
  EXPECT_EQ(PhonesOf(3), "K A0");  // given phones stay
  EXPECT_EQ(MarksOf(3), "uu");
  EXPECT_EQ(PhonesOf(4), "SH A0");  // the final '-' and its coverage mark go
  EXPECT_EQ(MarksOf(4), "EE");
  EXPECT_EQ(words_[4].tag, 6);
  EXPECT_EQ(PhonesOf(5), "M EH0 <g> Z ON0");
  // The break takes the E of EH0, so four candidate phones end up with five marks.
  EXPECT_EQ(MarksOf(5), "EEEEE");
  EXPECT_EQ(PhonesOf(6), "T E0");  // the last word is spelled
}

// Same word, different tags: "un" loses the flag with tag 7 and keeps it with 3. "chat" has the
// same tag as "UN" but is no function word.
TEST_F(FrBuilderTest, FunctionWordFlagFollowsTheTag) {
  Word("un");
  blocks_.Add(0, 7);
  Word("un");
  blocks_.Add(1, 3);
  Word("UN");
  blocks_.Add(2, 6);
  Word("chat");
  blocks_.Add(3, 6);
  ASSERT_EQ(Build(), 1);
  EXPECT_EQ(words_[0].functionWord, 0);
  EXPECT_EQ(words_[1].functionWord, 1);
  EXPECT_EQ(words_[2].functionWord, 1);
  EXPECT_EQ(words_[3].functionWord, 0);
  EXPECT_EQ(words_[0].tag, 7);
}

TEST_F(FrBuilderTest, LongCandidateIsCutAtTheWordsRoom) {
  Word("anticonstitutionnellement");
  WordCandidate& c = blocks_.Add(0, 2);
  std::strcpy(c.marks, "s000000000000000000000000");
  std::strcpy(c.letterMarks, "1111111111111111111111111");
  // 99 codes fill the word before a single syllable break is added. Phones and marks must still be
  // cut at the same length.
  const Bytes codes = Codes(Repeat("T A0", 49) + " T");
  std::memcpy(c.phones, codes.data(), codes.size());
  ASSERT_EQ(Build(), 1);
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(words_[0].phones)), 99u);
  EXPECT_EQ(std::strlen(words_[0].sourceMarks), 99u);
}

TEST_F(FrBuilderTest, DictionaryReadings) {
  Publish({{"chat", Value({P("SH A0")})},
           {"BBC", Value({Field('S', "*")})},
           {"paul", Value({P("P AO0 L"), PTagged("p ao1 l", 12)})},
           {"tv", Value({Field('S', "")})},
           {"pme", Value({P("P E0 EH0 M AX0"), Field('S', "")})}});
  Word("chat");
  Word("BBC");
  Word("paul's");
  Word("tv");
  Word("pme");
  ASSERT_EQ(Build(), 1);
  EXPECT_EQ(PhonesOf(0), "SH A0");
  EXPECT_EQ(MarksOf(0), "EE");
  EXPECT_EQ(PhonesOf(1), "b iy1 <i> b iy1 <i> s iy1");  // spelled with the English names
  EXPECT_EQ(MarksOf(1), "PPPPPPPP");
  EXPECT_EQ(PhonesOf(2), "P AO0 L");  // the "'s" of a French reading is silent
  EXPECT_EQ(MarksOf(2), "EEE");
  EXPECT_EQ(PhonesOf(3), "T E0 <i> V E0");
  // The phones come from the P field, but the S field makes them count as spelled: the marks are
  // S, not E, on the breaks too.
  EXPECT_EQ(PhonesOf(4), "P E0 <g> EH0 <g> M AX0");  // the entry's own spelled reading
  EXPECT_EQ(MarksOf(4), "SSSSSSS");
}

// Both words get the same fully covering candidate, "B A0", which matches neither entry, so the
// phones show which source won. "wall" has an R field and a reading tagged 12, and its dictionary
// reading replaces the candidate; "mur" has neither.
TEST_F(FrBuilderTest, EnglishWordTakesTheDictionaryOverItsCandidate) {
  Publish({{"wall", Value({P("W A0 L"), PTagged("w ao1 l", 12), Field('R', "\x01")})},
           {"mur", Value({P("M Y0 R")})}});
  for (const char* text : {"wall", "mur"}) {
    Word(text);
    // Word has already advanced count_, so the new word's block is one below it.
    WordCandidate& c = blocks_.Add(count_ - 1, 6);
    // One mark per letter; the zero after the last one comes from the cleared block.
    std::memset(c.marks, '0', std::strlen(text));
    c.marks[0] = 's';
    std::memset(c.letterMarks, '1', std::strlen(text));
    std::memcpy(c.phones, Codes("B A0").data(), 3);
  }
  ASSERT_EQ(Build(), 1);
  EXPECT_EQ(PhonesOf(0), "w ao1 l");
  EXPECT_EQ(MarksOf(0), "XXX");
  EXPECT_EQ(PhonesOf(1), "B A0");  // a French word keeps its covered candidate
  EXPECT_EQ(MarksOf(1), "EE");
}

TEST_F(FrBuilderTest, WordFacts) {
  Publish({{"BBC", Value({Field('S', "*")})},
           {"CNN", Value({Field('S', "")})},
           {"wall", Value({Field('L', "x"), P("w ao1 l"), Bytes{'O', 1, 0x82, 0x01}, Field('R', "\x01")})},
           {"paul", Value({P("P AO0 L"), Bytes{'O', 1}})}});
  struct Case {
    const char* word;
    const char* written;
    int origin, rByte, number, analyses;
  } cases[] = {
      {"bbc", "BBC", 1, 0, 0, 0},      {"cnn", "CNN", 0, 0, 0, 0},      {"wall", "Wall", 1, 1, 257, 1},
      {"paul's", "Paul's", 1, 0, 0, 0}, {"absent", "absent", 9, 9, 9, 9},
  };
  for (const Case& c : cases) {
    // 9 is a value no entry yields. A word that is found overwrites it, with 0 for facts its entry
    // lacks, while "absent" leaves all four outputs untouched.
    uint8_t origin = 9, rByte = 9, analyses = 9;
    int32_t number = 9;
    FrDict_WordInfo(c.word, &origin, &rByte, &number, &analyses, c.written);
    EXPECT_EQ(origin, c.origin) << c.word;
    EXPECT_EQ(rByte, c.rByte) << c.word;
    EXPECT_EQ(number, c.number) << c.word;
    EXPECT_EQ(analyses, c.analyses) << c.word;
  }
  FrDict_WordInfo("wall", nullptr, nullptr, nullptr, nullptr, "wall");  // outputs are optional
}

// In mode 0 the "'s" is silent. In modes 1 and 3 it is read and marked F: z after "paul", but ih0
// z after "jones", whose reading already ends in z. The English flag picks the reading tagged 12;
// without it, mode 1 still adds z to the French one.
TEST_F(FrBuilderTest, PossessiveOfAnEnglishWord) {
  Publish({{"paul", Value({P("P AO0 L"), PTagged("p ao1 l", 12)})}, {"jones", Value({PTagged("jh ow1 n z", 12)})}});
  struct Case {
    const char* word;
    uint8_t mode, english;
    const char* phones;
    const char* marks;
  } cases[] = {
      {"paul's", 0, 0, "P AO0 L", "EEE"},
      {"paul's", 1, 0, "P AO0 L z", "XXXF"},
      {"paul's", 1, 1, "p ao1 l z", "XXXF"},
      {"jones's", 3, 1, "jh ow1 n z ih0 z", "XXXXFF"},
      {"jones's", 0, 0, "", ""},  // an English reading is not taken for a French word
  };
  for (const Case& c : cases) {
    PronWork work{};
    PronWork_LoadLetters(&work, c.word);
    work.languageMode = c.mode;
    work.englishFlag = c.english;
    // Starts at -1 so that the check for 0 proves the call wrote it, even in the last case, where
    // no reading is found.
    int32_t spellHint = -1;
    // The expected result follows from the table: 0 where the phones column is empty, otherwise 1.
    EXPECT_EQ(Pron_FromDictionary_Cfr(&work, c.word, 0, &spellHint, nullptr, c.word), c.phones[0] != '\0' ? 1 : 0)
        << c.word << " mode " << int(c.mode);
    EXPECT_EQ(Names(work.phones), c.phones) << c.word << " mode " << int(c.mode);
    EXPECT_STREQ(work.sourceMarks, c.marks) << c.word << " mode " << int(c.mode);
    EXPECT_EQ(spellHint, 0);
  }
}

}  // namespace
