// Scottish sentence pronunciation: the context readings of "a", "Ms", WHO
// and IS, syllable breaks, the cross-word rules, the post-rules, the
// multiword list, letter-to-sound classes, and whole sentences through the
// transcription call on the Scottish fixture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_internal.h"
#include "analysis_en/lts_trees.h"
#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_post.h"
#include "analysis_en/pron_sentence.h"
#include "analysis_en/tagger.h"
#include "core/kx_str.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "lang_build.h"
#include "normalise/analysis_seam.h"
#include "variant_ste/pron_sentence_ste.h"
#include "support/transcribed_phones.h"

namespace {

// Turns space-separated phone names into codes, with "-", "#" and "^" standing for the syllable
// break, primary and secondary marks. "K A1 T # S" gives five codes, as a mark counts like a
// phone. No ending zero is added; SetPhones supplies it by clearing its buffer first.
std::vector<uint8_t> Codes(const std::string& names) {
  std::vector<uint8_t> out;
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    if (name == "-") out.push_back(kPhoneCodeSyllableBreak);
    else if (name == "#") out.push_back(kPhoneCodePrimaryMark);
    else if (name == "^") out.push_back(kPhoneCodeSecondaryMark);
    else {
      const int code = PhoneName_ToCode(name.c_str());
      // An expectation, not an assertion, because a fatal gtest assertion can't be used in a
      // function that returns a value. A misspelt name fails the test but still adds one code, so
      // later positions don't shift.
      EXPECT_GT(code, 0) << name;
      out.push_back(static_cast<uint8_t>(code));
    }
  }
  return out;
}

// The reverse of Codes, for comparing results as readable text. It stops at the first zero or at
// the buffer's size, so a string that lost its ending zero is not read past its end.
std::string Names(const uint8_t* phones) {
  std::string out;
  for (int32_t k = 0; k < kPhoneStringBytes && phones[k] != 0; ++k) {
    const uint8_t c = phones[k];
    // The marks are tested before the table lookup, and the range check guards the index into
    // PhoneTable. A code outside both prints as "?" and its number, which shows up in a failed
    // comparison.
    const std::string name = c == kPhoneCodeSyllableBreak ? "-"
                             : c == kPhoneCodePrimaryMark  ? "#"
                             : c == kPhoneCodeSecondaryMark ? "^"
                             : c < kPhoneCount              ? PhoneTable[c]
                                                            : "?" + std::to_string(c);
    out += (out.empty() ? "" : " ") + name;
  }
  return out;
}

// dest must be a whole buffer of kPhoneStringBytes. Clearing it first supplies the ending zero, so
// names must hold fewer codes than that; the copy itself checks no length.
void SetPhones(uint8_t* dest, const std::string& names) {
  const std::vector<uint8_t> codes = Codes(names);
  std::memset(dest, 0, kPhoneStringBytes);
  std::memcpy(dest, codes.data(), codes.size());
}

// One word of a test sentence. breakCode is the break after the word: the cases use 0 for none, 1
// for a comma and 5 for a parenthesis.
struct Word {
  const char* text;
  int tag;
  int breakCode;
};

// Fields that Word doesn't carry, such as features and wordMark, keep their initial values; tests
// that need them set them on the returned words. Text too long for the record is cut by snprintf.
std::vector<TaggerWord> Sentence(std::initializer_list<Word> list) {
  std::vector<TaggerWord> words;
  for (const Word& w : list) {
    TaggerWord t{};
    std::snprintf(t.text, sizeof t.text, "%s", w.text);
    t.tag = static_cast<uint8_t>(w.tag);
    t.breakCode = w.breakCode;
    words.push_back(t);
  }
  return words;
}

// The rules' reading of word `index`: its phone names, or "" when the rules
// leave the word to the other sources.
std::string RuleReading(std::vector<TaggerWord>& words, int32_t index) {
  PronWorkRecord work;
  PronWork_Clear(&work);
  PronText_Fold(work.text, words[static_cast<size_t>(index)].text);
  // The rules get the folded text in the work record as well as the words as written, since
  // several cases turn on capitals alone. A return other than 1 means that no rule applied.
  if (Pron_FunctionWordRules(words.data(), index, static_cast<int32_t>(words.size()), &work, nullptr) != 1)
    return "";
  return Names(work.phones);
}

// Tag numbers as the rules compare them, so they must stay equal to the tagger's. A few cases
// write other tags as plain numbers.
constexpr int V = 11, N = 6, C = 4, AT = 3;

TEST(FunctionWordRulesSte, LetterAOrArticleByContext) {
  struct Case {
    std::vector<TaggerWord> words;
    int32_t index;
    const char* expect;
    const char* why;
  };
  // Many cases are near pairs that differ in one thing. "grade A students" and "grade a students"
  // differ only in the capital; "Go a, Dog" and "Go a, Said" only in the word after the comma.
  // Changing one side of a pair loses what the other proves.
  const Case cases[] = {
      {Sentence({{"a", AT, 0}}), 0, "EE1", "the only word"},
      {Sentence({{"plan", N, 0}, {"a", AT, 0}}), 1, "EE1", "the last word"},
      {Sentence({{"the", AT, 0}, {"a", AT, 0}, {"cat", N, 0}}), 1, "EE1", "after the"},
      {Sentence({{"an", AT, 0}, {"a", AT, 0}, {"cat", N, 0}}), 1, "EE1", "after an"},
      {Sentence({{"a", AT, 0}, {"is", V, 0}, {"fine", 1, 0}}), 0, "EE1", "before is"},
      {Sentence({{"a", AT, 0}, {"and", C, 0}, {"b", N, 0}}), 0, "EE1", "before a conjunction"},
      {Sentence({{"a", AT, 0}, {"we're", V, 0}}), 0, "EE1", "before 're"},
      {Sentence({{"grade", N, 0}, {"A", AT, 0}, {"students", N, 0}}), 1, "EE1", "capital between small words"},
      {Sentence({{"grade", N, 0}, {"a", AT, 0}, {"students", N, 0}}), 1, "", "small a between small words"},
      {Sentence({{"Class", N, 0}, {"A", AT, 0}, {"Report", N, 0}}), 1, "EE1", "after Class"},
      {Sentence({{"TRIPLE", N, 0}, {"A", AT, 0}, {"Rating", N, 0}}), 1, "EE1", "after Triple in any case"},
      {Sentence({{"Plan", N, 0}, {"A", AT, 0}, {"Today", N, 0}}), 1, "EE1", "after plan"},
      {Sentence({{"Then", 2, 0}, {"A", AT, 0}, {"Man", N, 0}}), 1, "", "capital A between capitals"},
      {Sentence({{"A", AT, 0}, {"B", N, 0}, {"c", N, 0}}), 0, "EE1", "first before a single capital"},
      {Sentence({{"A", AT, 0}, {"Man", N, 0}, {"c", N, 0}}), 0, "", "first before a word"},
      {Sentence({{"saw", V, 0}, {"A", AT, 0}, {"said", V, 0}}), 1, "EE1", "capital A before a verb"},
      {Sentence({{"A", AT, 5}, {"said", V, 0}}), 0, "EE1", "first, parenthesis after, before a verb"},
      {Sentence({{"go", V, 1}, {"a", AT, 1}, {"Dog", N, 0}}), 1, "EE1", "between two commas"},
      {Sentence({{"Go", V, 0}, {"a", AT, 1}, {"Dog", N, 0}}), 1, "EE1", "a comma after, a noun next"},
      {Sentence({{"Go", V, 0}, {"a", AT, 1}, {"Said", V, 0}}), 1, "", "a comma after, a verb next"},
  };
  for (const Case& c : cases) {
    // The table is const and RuleReading takes a non-const reference, so each case runs on its own
    // copy.
    std::vector<TaggerWord> words = c.words;
    EXPECT_EQ(RuleReading(words, c.index), c.expect) << c.why;
  }
}

TEST(FunctionWordRulesSte, PersonNameBeforeCapitalA) {
  // Without a name feature this has the same shape as "Then A Man", a capital A between capitals,
  // and the rules give no reading. The steps below change only the features of the first word.
  std::vector<TaggerWord> words = Sentence({{"Mary", N, 0}, {"A", AT, 0}, {"Brown", N, 0}});
  EXPECT_EQ(RuleReading(words, 1), "");
  uint32_t bit = 0;
  // The feature code is split into the field that holds it and its bit there; both are needed to
  // set it on the word.
  const int32_t field = FeatureCode_Field(kFeatPN, &bit);
  FeatureBits_SetField(&words[0].features, field, bit);
  EXPECT_EQ(RuleReading(words, 1), "EE1");
  FeatureBits_SetField(&words[0].features, field, bit | 1u);  // PN with CN: not a name alone
  EXPECT_EQ(RuleReading(words, 1), "");
}

TEST(FunctionWordRulesSte, MsWhoAndIs) {
  struct Case {
    std::vector<TaggerWord> words;
    int32_t index;
    const char* expect;
  };
  // WHO is spelled before a noun or at the end but left alone before a verb. IS is spelled only
  // where a lower-case "the" stands before it and another word follows: "THE IS report", "the IS"
  // and "IS report" each lack one condition.
  const Case cases[] = {
      {Sentence({{"Ms", N, 0}, {"Brown", N, 0}}), 0, "M IH1 Z"},
      {Sentence({{"ms", N, 0}}), 0, ""},
      {Sentence({{"WHO", N, 0}, {"said", V, 0}}), 0, ""},
      {Sentence({{"WHO", N, 0}, {"report", N, 0}}), 0, "D AH2 B AX0 L J YH0 # EE0 CH # OO1"},
      {Sentence({{"WHO", N, 0}}), 0, "D AH2 B AX0 L J YH0 # EE0 CH # OO1"},
      {Sentence({{"the", AT, 0}, {"IS", N, 0}, {"report", N, 0}}), 1, "AI2 # EH1 S"},
      {Sentence({{"THE", AT, 0}, {"IS", N, 0}, {"report", N, 0}}), 1, ""},
      {Sentence({{"the", AT, 0}, {"IS", N, 0}}), 1, ""},
      {Sentence({{"IS", N, 0}, {"report", N, 0}}), 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<TaggerWord> words = c.words;
    EXPECT_EQ(RuleReading(words, c.index), c.expect) << words[static_cast<size_t>(c.index)].text;
  }
}

TEST(SyllableBreaksSte, BreaksBetweenVowels) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A break needs a vowel on each side, so "S T AX0 P" gets none. One consonant goes with the next
  // vowel, except NG, which stays with the one before. S T and P L move together, while N D is
  // split. A "#" already parts its neighbours, so no break is added across it.
  const Case cases[] = {
      {"AX0 B AX0", "AX0 - B AX0"},
      {"AX0 NG AX0", "AX0 NG - AX0"},
      {"AX0 S T AX0", "AX0 - S T AX0"},
      {"AX0 N D AX0", "AX0 N - D AX0"},
      {"AX0 P L AX0", "AX0 - P L AX0"},
      {"II1 AX0", "II1 - AX0"},
      {"S T AX0 P", "S T AX0 P"},
      {"B R AU1 N", "B R AU1 N"},
      {"K A1 T # S T OH1 N", "K A1 T # S T OH1 N"},
      {"AX0 EN AX0", "AX0 - EN AX0"},
  };
  for (const Case& c : cases) {
    PronWorkRecord work;
    PronWork_Clear(&work);
    SetPhones(work.phones, c.in);
    const int32_t n = static_cast<int32_t>(Codes(c.in).size());
    // Each phone gets its own letter, so a mark that fails to move with its phone can be seen.
    // "AX0 B AX0" starts with marks "abc"; after the break goes in at index 1, that index must
    // hold "a" too.
    for (int32_t k = 0; k < n; ++k) work.sourceMarks[k] = static_cast<char>('a' + k);
    EXPECT_EQ(Pron_MarkSyllableBreaks(&work), 1);
    EXPECT_EQ(Names(work.phones), c.out) << c.in;
    // A break carries the mark of the phone before it.
    for (int32_t k = 0; work.phones[k] != 0; ++k)
      if (work.phones[k] == kPhoneCodeSyllableBreak) {
        EXPECT_EQ(work.sourceMarks[k], work.sourceMarks[k - 1]);
      }
    // Codes and marks are parallel strings: each inserted break must lengthen both by one, or
    // later marks would belong to the wrong phones.
    EXPECT_EQ(std::strlen(work.sourceMarks), std::strlen(reinterpret_cast<const char*>(work.phones)));
  }
}

TEST(SyllableBreaksSte, NeverPast64Codes) {
  // 32 syllables "B AX0": each break would bring the string past 64 codes.
  PronWorkRecord work;
  PronWork_Clear(&work);
  std::string names;
  // Two codes for each of 32 syllables fill all 64 places. A break in each of the 31 gaps would
  // make 95.
  for (int k = 0; k < 32; ++k) names += "B AX0 ";
  SetPhones(work.phones, names);
  Pron_MarkSyllableBreaks(&work);
  const int32_t n = static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(work.phones)));
  EXPECT_LE(n, kMaxPhonesPerWord);
  // Where the string is cut to the limit, it must not end in a break that has no syllable after
  // it.
  EXPECT_NE(work.phones[n - 1], kPhoneCodeSyllableBreak);
  // The first 17 characters cover two breaks, so the limit isn't kept by simply adding none:
  // phones give way to breaks.
  EXPECT_EQ(Names(work.phones).substr(0, 17), "B AX0 - B AX0 - B");
}

TEST(CrossWordRulesSte, EndOfWordChangesByTheNextWord) {
  struct Case {
    const char* text;
    const char* phones;
    const char* next;
    const char* expect;
  };
  // The new vowel keeps the old stress digit: "DH AX2" becomes "DH II2" before a vowel, and "T
  // YH2" becomes "T AX2" before a consonant. The final D of "and" and "around" goes only before
  // DH, so "and" before "D OH1 G" stays whole.
  const Case cases[] = {
      {"the", "DH AX0", "AA1 R T", "DH II0"},
      {"The", "DH AX1", "OO1", "DH II1"},
      {"the", "DH AX2", "OO1", "DH II2"},
      {"the", "DH AX0", "K A1 T", "DH AX0"},
      {"to", "T YH1", "G OO1", "T AX1"},
      {"into", "IH1 N T YH0", "G OO1", "IH1 N T AX0"},
      {"to", "T YH2", "G OO1", "T AX2"},
      {"to", "T YH1", "OO1", "T YH1"},
      {"and", "A1 N D", "DH AX0", "A1 N"},
      {"around", "AX0 R AU1 N D", "DH AX0", "AX0 R AU1 N"},
      {"and", "A1 N D", "D OH1 G", "A1 N D"},
  };
  for (const Case& c : cases) {
    uint8_t a[kPhoneStringBytes], b[kPhoneStringBytes];
    SetPhones(a, c.phones);
    SetPhones(b, c.next);
    // Only the first word's phones are compared afterwards; the next word serves as context.
    Pron_CrossWordRules(a, b, c.text, "", 0, nullptr, 0, nullptr, 2);
    EXPECT_EQ(Names(a), c.expect) << c.text << " before " << c.next;
  }
}

TEST(PostRulesSte, FinalSAndStress) {
  struct Case {
    const char* word;
    const char* phones;
    const char* sourceMarks;
    const char* boundary;
    int tag;
    const char* expect;
  };
  // Source marks run one per code, with "#" counted: "S II2 # D II1 S" has six codes and takes
  // "SSSSSA". The boundary string for "catstone" has eight characters for its eight letters; with
  // it "^" survives, without it "^" turns into "-". In "xyz" the first primary stays, the first
  // primary of each later segment drops to secondary, and other stresses drop to 0.
  const Case cases[] = {
      // The voiced s after a vowel.
      {"Leo's", "L II1 OO0 S", "EEEE", "", 6, "L II1 OO0 Z"},
      {"car's", "K AA1 AXR0 S", "EEEE", "", 6, "K AA1 AXR0 S"},
      {"CDs", "S II2 # D II1 S", "SSSSSA", "", 6, "S II2 # D II1 Z"},
      {"cats", "K A1 T S", "EEEA", "", 6, "K A1 T S"},
      // Without marks only the first primary stays.
      {"word", "K A1 T OH1 N AX1", "", "", 6, "K A1 T OH0 N AX0"},
      // Across marks: a later primary becomes secondary after one was seen.
      {"catstone", "K A1 T ^ S T OH1 N", "", "s0000000", 6, "K A1 T ^ S T OH2 N"},
      {"catstone", "K A1 T ^ S T OH1 N", "", "", 6, "K A1 T - S T OH2 N"},
      {"UK", "J YH2 # K EE1", "", "", 6, "J YH2 # K EE1"},
      {"xyz", "AA1 EE2 # OH1 # II1 YH1", "", "", 6, "AA1 EE0 # OH2 # II2 YH0"},
      // Numbers: the first segment's primary becomes secondary before more stress.
      {"twentyone", "T W EH1 N T II0 # W AH1 N", "", "", 7, "T W EH2 N T II0 # W AH1 N"},
  };
  for (const Case& c : cases) {
    uint8_t phones[kPhoneStringBytes];
    SetPhones(phones, c.phones);
    // The boundary goes before the source marks here, the reverse of their order in Case. Both are
    // plain strings, so the compiler would not notice a swap.
    Pron_PostRules(phones, c.word, c.boundary, c.sourceMarks, c.tag, 0);
    EXPECT_EQ(Names(phones), c.expect) << c.word;
  }
}

TEST(MultiwordSte, RowsGiveTheRunItsPhones) {
  std::vector<TaggerWord> words = Sentence({{"aiguille", N, 0}, {"du", 9, 0}, {"fou", 1, 0}, {"and", C, 0},
                                            {"au", 9, 0}, {"revoir", N, 0}, {"saint", N, 0}, {"martin", N, 0}});
  // A mark of 1 joins a word to the next one, and the first word with 0 closes the run. Marks 1,
  // 1, 0 therefore make "aiguille du fou" one run of three words, while "and" stays outside any
  // run.
  words[0].wordMark = 1;
  words[1].wordMark = 1;
  words[4].wordMark = 1;
  words[6].wordMark = 1;
  ASSERT_EQ(Pron_BuildSentence(nullptr, words.data(), static_cast<int32_t>(words.size())), 1);
  EXPECT_EQ(Names(words[0].phones), "EE0 G W IH2 L");
  EXPECT_EQ(Names(words[1].phones), "D AX0");
  EXPECT_EQ(Names(words[2].phones), "F OO1");
  EXPECT_EQ(Names(words[4].phones), "OO0");
  EXPECT_EQ(Names(words[5].phones), "R EH0 V W AA1 R");
  // Two rows of the same text: the later one stands.
  EXPECT_EQ(Names(words[6].phones), "S EE2 N T");
  EXPECT_EQ(Names(words[7].phones), "M AA1 R T AX0 N");
}

// The phones the builder gives the words with the phrase marks `marks` (one
// per word), as names joined by " | ".
std::string BuiltWith(std::initializer_list<Word> list, std::initializer_list<int> marks) {
  std::vector<TaggerWord> words = Sentence(list);
  // Marks past the last word are ignored, and words without a mark keep their initial one, so the
  // two lists may differ in length.
  size_t k = 0;
  for (int m : marks)
    if (k < words.size()) words[k++].wordMark = static_cast<uint8_t>(m);
  if (Pron_BuildSentence(nullptr, words.data(), static_cast<int32_t>(words.size())) != 1) return "failed";
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) out += (i == 0 ? "" : " | ") + Names(words[i].phones);
  return out;
}

TEST(MultiwordSte, RunsWithoutARowKeepTheirOwnPhones) {
  // No row "wear_and"; a run longer than a row's text is never looked up; a
  // run the sentence's end leaves open is never closed.
  struct Case {
    // Case has to stay a plain aggregate. Initialised this way, the arrays behind the lists live
    // as long as the table; copied through a constructor, the lists would point at arrays already
    // gone.
    std::initializer_list<Word> words;
    std::initializer_list<int> marks;
  };
  // The second run joins to "aiguille_aiguille_aiguille_aiguille_fou", 39 characters with its four
  // underscores. In the third, both words carry a 1, so no word closes the run.
  const Case cases[] = {
      {{{"wear", V, 0}, {"and", C, 0}, {"dog", N, 0}}, {1, 0, 0}},
      {{{"aiguille", N, 0}, {"aiguille", N, 0}, {"aiguille", N, 0}, {"aiguille", N, 0}, {"fou", N, 0}},
       {1, 1, 1, 1, 0}},
      {{{"shot", N, 0}, {"put", V, 0}}, {1, 1}},
  };
  for (const Case& c : cases) {
    std::initializer_list<int> none = {0, 0, 0, 0, 0};
    // The comparison is with the same words unmarked, so the test doesn't depend on what phones
    // those words have.
    EXPECT_EQ(BuiltWith(c.words, c.marks), BuiltWith(c.words, none));
  }
  // A closed run whose row has no phones empties its first word only.
  const std::string own = BuiltWith({{"shot", N, 0}, {"put", V, 0}}, {0, 0});
  // The expected text keeps the separator and the second word's own phones: if the unmarked
  // reading were "X | Y", this wants " | Y".
  EXPECT_EQ(BuiltWith({{"shot", N, 0}, {"put", V, 0}}, {1, 0}), " | " + own.substr(own.find(" | ") + 3));
}

TEST(LetterToSoundSte, EveryTwoPhoneClassResolves) {
  for (int32_t k = 0; k < kLtsClassCount; ++k) {
    const std::string name = LtsClassNames[k];
    const size_t join = name.find('_');
    if (join == std::string::npos) {
      // These classes name no phone: "*" is silent and "#" becomes a mark, as the one-leaf tree
      // tests show.
      if (name.empty() || name == "*" || name == "#") continue;
      // A one-phone class must have the same number as its phone's code, so inserting or moving a
      // class name without its phone breaks the match.
      EXPECT_EQ(PhoneName_ToCode(name.c_str()), k) << name;
      continue;
    }
    for (const std::string& half : {name.substr(0, join), name.substr(join + 1)})
      EXPECT_GT(PhoneName_ToCode(half.c_str()), 0) << name << ": " << half;
  }
}

// Letter-to-sound over trees of one leaf each: every letter gets the class
// its tree is given, so the class-to-phone steps show on their own.
class OneClassTreesSte : public ::testing::Test {
 protected:
  // The trees are global, so they are saved here and put back in TearDown; otherwise later tests
  // would read with these stubs. The stub trees point into leaves_, which goes away with the
  // fixture, so the restore can't be skipped.
  void SetUp() override {
    std::memcpy(saved_, LtsTrees, sizeof saved_);
    std::memset(LtsTrees, 0, sizeof saved_);
    for (int32_t k = 0; k < kLtsLetterCount; ++k) {
      leaves_[k] = 0;
      LtsTrees[k].leafValues = &leaves_[k];
      LtsTrees[k].valuesPerLeaf = 1;
    }
  }
  void TearDown() override { std::memcpy(LtsTrees, saved_, sizeof saved_); }
  // Gives a letter's tree the first class of that name. A later call for the same letter replaces
  // the earlier one. An unknown name fails the test but returns only from here, with the leaf
  // unchanged.
  void Give(char letter, const char* className) {
    int32_t cls = -1;
    for (int32_t k = 0; k < kLtsClassCount && cls < 0; ++k)
      if (std::strcmp(LtsClassNames[k], className) == 0) cls = k;
    ASSERT_GE(cls, 0) << className;
    leaves_[Lts_LetterIndex(static_cast<unsigned char>(letter))] = static_cast<int16_t>(cls);
  }
  static std::string Read(const std::string& word) {
    uint8_t phones[kPhoneStringBytes] = {};
    Pron_LetterToSound(word.c_str(), phones);
    return Names(phones);
  }
  DecisionTree saved_[kLtsLetterCount];
  int16_t leaves_[kLtsLetterCount];
};

TEST_F(OneClassTreesSte, ClassesBecomePhones) {
  // The classes cover the ways out of the class step: one phone, two phones from "K_W", a
  // secondary mark from "#", and nothing from "*".
  Give('b', "B");
  Give('a', "A1");
  Give('q', "K_W");
  Give('x', "#");
  Give('h', "*");
  EXPECT_EQ(Read("qa"), "K W A1");
  EXPECT_EQ(Read("bxb"), "B ^ B");
  EXPECT_EQ(Read("bhb"), "B B");
  EXPECT_EQ(Read("b\xE5"), "B A1");  // å reads with the tree of a
  EXPECT_EQ(Read("b9b"), "B B");     // no tree: no class
  // Only the last 64 letters get classes.
  std::string sixtyFour;
  for (int k = 0; k < 64; ++k) sixtyFour += k == 0 ? "B" : " B";
  // Seventy equal letters check how many are kept, not which ones.
  EXPECT_EQ(Read(std::string(70, 'b')), sixtyFour);
}

TEST_F(OneClassTreesSte, SilentClassesThatStillSound) {
  Give('g', "*");
  Give('n', "N");
  Give('e', "EH1");
  // Here é has a leaf of its own, apart from that of e, and a phone code serves directly as the
  // class number. The silent g then sounds as JH before é but stays silent before the e of "gen".
  leaves_[Lts_LetterIndex(0xE9)] = static_cast<int16_t>(PhoneName_ToCode("EE1"));  // é
  EXPECT_EQ(Read("g\xE9n"), "JH EE1 N");
  EXPECT_EQ(Read("gen"), "EH1 N");
  Give('b', "B");
  Give('a', "A1");
  Give('c', "SH");
  Give('h', "*");
  Give('\'', "*");
  Give('s', "Z");
  // The h and the apostrophe are silent, so the s follows SH directly and IH0 goes between them.
  // After the B of "bab's" nothing is added. The last case repeats this with class S, which keeps
  // its sound.
  EXPECT_EQ(Read("bach's"), "B A1 SH IH0 Z");
  EXPECT_EQ(Read("bab's"), "B A1 B Z");
  Give('s', "S");
  EXPECT_EQ(Read("bach's"), "B A1 SH IH0 S");
}

// Whole sentences on the Scottish fixture: the phones of the transcription,
// the writer's marks between syllables and words left out.
class SentenceTranscriptionSte : public ::testing::Test {
 protected:
  // The database is written once for the suite. The process id in the directory name keeps
  // parallel runs apart, and anything left under that name is removed before writing.
  static void SetUpTestSuite() {
    dir_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                     ("kx_pron_sentence_ste_" + std::to_string(::getpid())));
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
    // Each test loads the engine anew from the suite's directory, passed with a closing slash, and
    // TearDown unloads it. A result of 0 means the load worked.
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, (dir_->string() + "/").c_str(), 0, -1, nullptr, nullptr, -1), 0);
  }
  void TearDown() override { KX_FN(KX_UNLOADTTS)(0); }

  static std::string Phones(const char* text) { return TranscribedPhones(text); }
  static std::filesystem::path* dir_;
};
std::filesystem::path* SentenceTranscriptionSte::dir_ = nullptr;

TEST_F(SentenceTranscriptionSte, SentencesGiveScottishPhones) {
  struct Case {
    const char* text;
    const char* phones;
  };
  // "the art" and "the loch" show the cross-word vowel change through the full call, "and the dog"
  // the dropped D, and "a cat" against "a" the context reading of a lone letter.
  const Case cases[] = {
      {"Ms Brown said.", "M IH1 Z B R AU1 N S EH1 D"},
      {"the art.", "DH II0 AA1 R T"},
      {"to go.", "T AX1 G OO1"},
      {"and the dog.", "A1 N DH AX0 D OH1 G"},
      {"a cat.", "AX0 K A1 T"},
      {"a.", "EE1"},
      {"the loch.", "DH AX0 L OH1 X"},
  };
  for (const Case& c : cases) EXPECT_EQ(Phones(c.text), c.phones) << c.text;
}

TEST_F(SentenceTranscriptionSte, WordsByContextAndByMorphemes) {
  struct Case {
    const char* text;
    const char* phones;
  };
  // In "the IS report" two steps meet: IS is first read as letters, and since that reading begins
  // with the vowel AI2, "the" becomes DH II0. WHO before "said" gets no rule reading and comes out
  // as the ordinary word.
  const Case cases[] = {
      // The context readings.
      {"grade A students.", "G R EE1 D EE1 S T YH1 D AX0 N T S"},
      {"Class A report.", "K L A1 S EE1 R IH0 P OO1 R T"},
      {"WHO report.", "D AH2 B AX0 L J YH0 EE0 CH OO1 R IH0 P OO1 R T"},
      {"WHO said.", "H YH1 S EH1 D"},
      {"the IS report.", "DH II0 AI2 EH1 S R IH0 P OO1 R T"},
      // Endings by the stem's last phone.
      {"cats.", "K A1 T S"},
      {"dogs.", "D OH1 G Z"},
      {"walked.", "W OOH1 K T"},
      {"started.", "S T AA1 R T IH0 D"},
      {"played.", "P L EE1 D"},
      {"cat's.", "K A1 T S"},
      // A spelled plural: the final s after the letter's vowel is voiced.
      {"CDs.", "S II2 D II1 Z"},
      // The capitalised entry has no pronunciation: the lower-case one's.
      {"Leith.", "L II1 TH"},
  };
  for (const Case& c : cases) EXPECT_EQ(Phones(c.text), c.phones) << c.text;
}

TEST_F(SentenceTranscriptionSte, LetterToSoundKeepsTheLast64Letters) {
  // With the closing "a" the word has 81 letters, 17 more than are kept. The exact phones are left
  // open; only the length limit and the range of each code are checked.
  std::string word(80, 'b');
  word += "a";
  uint8_t phones[kPhoneStringBytes] = {};
  Pron_LetterToSound(word.c_str(), phones);
  EXPECT_LE(std::strlen(reinterpret_cast<const char*>(phones)), static_cast<size_t>(kMaxPhonesPerWord));
  for (int32_t k = 0; phones[k] != 0; ++k) EXPECT_LT(phones[k], kPhoneCount);
}

}  // namespace
