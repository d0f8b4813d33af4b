// Spelling: the letter-name table, the speller's acronym stress and plural
// S, the pronounceability test, the context readings of short tokens, and
// the spell marks of the fixture dictionary.
#include "analysis_en/pron_spell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_sentence.h"
#include "analysis_en/pron_text.h"
#include "analysis_en/tagger.h"
#include "analysis_en/tagger_data.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "kxdb/fixture_words.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace {

std::string Names(const uint8_t* phones) {
  char out[512];
  PhoneStr_ToNames(out, sizeof out, phones);
  return out;
}

// Each byte goes through unsigned char first; accented letters lie above 0x7F and would be
// negative where char is signed.
std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(Char_ToLowerU(static_cast<unsigned char>(c)));
  return out;
}

struct Spelled {
  std::string names;
  std::string marks;
};

// Runs the speller on one word, handing it the lower-case copy and the word as written. EXPECT is
// used because ASSERT cannot return from a function that yields a value.
Spelled Spell(const std::string& word) {
  uint8_t phones[kPhoneStringBytes];
  char marks[kPhoneStringBytes];
  // Both buffers start as nonzero junk, so a missing terminator shows up as extra phones or marks
  // and cannot pass by luck.
  std::memset(phones, 0xEE, sizeof phones);
  std::memset(marks, 0x7F, sizeof marks);
  EXPECT_EQ(Pron_SpellLetters(phones, Lower(word).c_str(), marks, word.c_str()), 1);
  // Phones and marks must stay in step: every code, the boundaries between letters included, has
  // exactly one mark.
  EXPECT_EQ(std::strlen(marks), std::strlen(reinterpret_cast<char*>(phones)));
  return {Names(phones), marks};
}

TEST(LetterNames, RowsFollowTheLetterToSoundAlphabetAndResolveToPhones) {
  // The letter names are indexed by letter-to-sound row, so adding a letter to that alphabet
  // requires a name row as well.
  ASSERT_EQ(kLetterNameRowCount, kLtsLetterCount);
  for (int32_t row = 0; row < kLetterNameRowCount; ++row) {
    SCOPED_TRACE(row);
    uint8_t codes[kLetterNameMaxPhones];
    const int32_t n = LetterName_Codes(row, codes);
    const std::string names = LetterNameTable[row].phones;
    // Names are separated by single blanks, so the number of phones is the blanks plus one: a name
    // of seven phones has six. An empty row counts as zero.
    const int32_t listed = names.empty() ? 0 : static_cast<int32_t>(std::count(names.begin(), names.end(), ' ')) + 1;
    EXPECT_EQ(LetterNameTable[row].count, listed);
    EXPECT_EQ(n, listed);  // every name is an Irish phone
    int primary = 0;
    for (int32_t k = 0; k < n; ++k) primary += PhoneCode_StressLevel(codes[k]) == 1;
    // A row without a name has no stress to carry, hence the expected 0 there.
    EXPECT_EQ(primary, n > 0 ? 1 : 0);  // each name carries one primary stress
  }
  uint8_t codes[kLetterNameMaxPhones];
  // Rows on both sides of the table give no codes. The value -1 matters in practice:
  // Spell_LetterRow returns it for a byte that is no letter.
  EXPECT_EQ(LetterName_Codes(-1, codes), 0);
  EXPECT_EQ(LetterName_Codes(kLetterNameRowCount, codes), 0);
}

TEST(LetterNames, AccentedLettersTakeTheRowsOfTheirBaseLetters) {
  struct Case {
    // Unsigned, because the cases include bytes above 0x7F.
    unsigned char c;
    int32_t row;
  };
  // Rows 0 to 25 are a to z, and 26 to 28 belong to å, ä and ö. Other accented letters go to a
  // plain row: é (0xE9) to 4, the row of e. Some choices go by looks or sound, such as ß to the
  // row of b and ç to that of s. Digits, punctuation and × have no row and give -1.
  const Case cases[] = {
      {'a', 0},   {'Z', 25},  {0xE0, 0},  {0xC3, 0},  {0xE5, 26}, {0xE4, 27}, {0xF6, 28}, {0xD6, 28},
      {0xE6, 4},  {0x9C, 4},  {0x8C, 4},  {0xE9, 4},  {0xED, 8},  {0xF0, 3},  {0xF1, 13}, {0xF5, 14},
      {0xF8, 14}, {0xFC, 20}, {0xFD, 24}, {0xFF, 24}, {0x9F, 24}, {0xDF, 1},  {0xFE, 1},  {0xE7, 18},
      {0x8A, 18}, {0x9A, 18}, {0x8E, 25}, {0x9E, 25}, {'3', -1},  {'.', -1},  {0xD7, -1}, {0xBF, -1},
  };
  // The cast to int prints the byte as a number in a failure message instead of as a raw
  // character.
  for (const Case& c : cases) EXPECT_EQ(Spell_LetterRow(c.c), c.row) << static_cast<int>(c.c);
}

TEST(LetterClusters, ListsAreSortedForHalvingAndHoldTheirCounts) {
  struct List {
    const char* const* entries;
    int32_t count;
  };
  for (const List& l : {List{OnsetClusterList, kOnsetClusterCount},
                        List{CodaClusterList, kCodaClusterCount}}) {
    // A search by halving misses entries when the order is broken, so a cluster has to be inserted
    // at its sorted place and not appended.
    for (int32_t i = 1; i < l.count; ++i) EXPECT_LT(Str_CaseCompare(l.entries[i - 1], l.entries[i]), 0) << l.entries[i];
  }
  // The tokens read as words are searched by halving too (one entry twice).
  for (int32_t i = 1; i < kSpellAsWordCount; ++i)
    EXPECT_LE(Str_CaseCompare(SpellAsWordList[i - 1], SpellAsWordList[i]), 0) << SpellAsWordList[i];
  // The sizes and the last entries are pinned together; adding or removing a cluster means
  // changing these numbers too.
  EXPECT_EQ(kOnsetClusterCount, 88);
  EXPECT_EQ(kCodaClusterCount, 174);
  EXPECT_STREQ(OnsetClusterList[kOnsetClusterCount - 1], "zw");
  EXPECT_STREQ(CodaClusterList[kCodaClusterCount - 1], "xts");
}

TEST(SpellLetters, AcronymsStressTheirLastLetterAndJoinLettersByBoundaries) {
  struct Case {
    const char* word;
    const char* names;
    const char* marks;
  };
  // The first letter takes secondary stress, the middle ones none and the last one primary: BBC
  // gives II2, II0, II1. A plural or possessive s follows without a boundary and has the mark 'A'.
  // Three w's make 3 x 7 phones plus 2 boundaries, 23 marks. Full stops, hyphens and slashes are
  // passed over, whereas a digit or a blank ends the spelling.
  const Case cases[] = {
      {"BBC", "B II2 ^ B II0 ^ S II1", "SSSSSSSS"},
      {"BBC's", "B II2 ^ B II0 ^ S II1 S", "SSSSSSSSA"},
      {"CDs", "S II2 ^ D II1 S", "SSSSSA"},
      {"U.S.", "Y UU2 ^ EH1 S", "SSSSS"},
      {"IBM", "AY2 ^ B II0 ^ EH1 M", "SSSSSSS"},
      {"w", "D AH1 B AX0 L Y UU2", "SSSSSSS"},
      {"www", "D AH2 B AX0 L Y UU2 ^ D AH0 B AX0 L Y UU0 ^ D AH1 B AX0 L Y UU2", "SSSSSSSSSSSSSSSSSSSSSSS"},
      {"A4", "EY1", "S"},              // the digit ends the spelling
      {"AB-C", "EY2 ^ B II0 ^ S II1", "SSSSSSS"},
      {"A/B", "EY2 ^ B II1", "SSSS"},
      {"A B", "EY1", "S"},             // a blank ends it
      {"'s", "S", "A"},
      {"s", "EH1 S", "SS"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const Spelled s = Spell(c.word);
    EXPECT_EQ(s.names, c.names);
    EXPECT_EQ(s.marks, c.marks);
  }
}

TEST(SpellLetters, AccentedLettersSpellAsTheirBaseLetters) {
  struct Case {
    const char* word;
    const char* names;
  };
  // The readings follow the row mapping: á becomes EY1 like a, but ä has its own row and gives
  // AA1. The last case is split over two letters to show that such a letter also takes part in the
  // stress pattern, here AA2 before a stressed z.
  const Case cases[] = {
      {"\xE9", "II1"},        {"\xC9", "II1"},  // é É
      {"\xE5", "AA1"},        {"\xE4", "AA1"},  {"\xF6", "AA1"},  // å ä ö keep their own rows
      {"\xF3", "OW1"},        {"\xE1", "EY1"},  // ó á as o and a
      {"\xE7", "EH1 S"},      {"\xF1", "EH1 N"}, {"\xDF", "B II1"}, {"\xE6", "II1"},
      {"\xED", "AY1"},        {"\x8A", "EH1 S"},  // Š
      {"\xF6z", "AA2 ^ Z II1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Spell(c.word).names, c.names) << c.word;
}

TEST(SpellLetters, AppendingStopsAtTheWordLimit) {
  // Forty w's would need 40 x 7 phones and 39 boundaries, 319 codes. The speller must cut at the
  // word limit, still terminate both strings and keep them equally long, which the helper checks.
  const Spelled s = Spell(std::string(40, 'W'));
  EXPECT_EQ(s.marks.size(), static_cast<size_t>(kMaxPhonesPerWord));
  EXPECT_EQ(s.marks, std::string(kMaxPhonesPerWord, 'S'));
}

TEST(ShouldSpell, AcronymsAreSpelledAndPronounceableWordsRead) {
  // Small differences decide here: "tv" is spelled in either case, "A" and "A." are spelled while
  // "A's" is not, and a string of vowels such as "AEIOU" is spelled although it has no hard
  // cluster.
  const char* const spelled[] = {"BBC", "FBI", "IBM", "KFC", "HTML", "JPEG", "NHS", "DVD", "RSVP",
                                 "SMS", "TV",  "tv",  "MR",  "Dr",   "St",   "WWW", "ZZ",  "QWERTY",
                                 "STRENGTHS", "tsk", "A.", "AEIOU", "EU", "AD", "CO", "b", "A",
                                 "U.S.", "a-b", "-tv", "Dr.", "AAB", "schtrpfa", "IOUAE", "aeiouz"};
  // These answer 0 from this function alone. The dictionary's spell marks, tested at the end of
  // the file, are a separate source, so a 0 for "MRI" does not settle how the token is finally
  // read.
  const char* const read[] = {"NASA", "NATO", "SCOT", "SCUBA", "MRI", "CIA", "USA", "UK", "XYZ",
                              "MASK", "TEST", "DOG", "Xbox", "MP3", "3D", "O'", "e-mail", "x-ray",
                              "I'd", "A's", "hello", "\xE9", "Scot", "SPY", "ANT", "OX", "STRAW"};
  for (const char* w : spelled) EXPECT_EQ(Pron_ShouldSpell(w), 1) << w;
  for (const char* w : read) EXPECT_EQ(Pron_ShouldSpell(w), 0) << w;
  EXPECT_EQ(Pron_ShouldSpell(""), 0);
  // Null is accepted and answers like the empty text.
  EXPECT_EQ(Pron_ShouldSpell(nullptr), 0);
}

// ---- Context readings ----------------------------------------------------------

struct Sentence {
  std::vector<TaggerWord> words;
  explicit Sentence(std::initializer_list<const char*> texts) {
    for (const char* t : texts) {
      TaggerWord w{};
      // The record is zeroed and at most its size minus one byte is copied, so a longer text is
      // cut and still terminated.
      std::strncpy(w.text, t, sizeof w.text - 1);
      words.push_back(w);
    }
  }
};

struct Reading {
  int32_t answer;
  std::string names;
  std::string marks;
  std::string candidate;
  std::string letters;
};

// The work record starts zeroed in each call. Empty names, marks and letter marks in the result
// therefore mean that the function wrote nothing there.
Reading InContext(Sentence& s, int32_t index) {
  PronWorkRecord work{};
  Reading r;
  r.answer = Pron_LetterInContext(s.words.data(), index, static_cast<int32_t>(s.words.size()), &work);
  r.names = Names(work.phones);
  r.marks = work.sourceMarks;
  r.candidate = Names(work.candidatePhones);
  r.letters = work.letterMarks;
  return r;
}

TEST(LetterInContext, LoneCapitalAIsTheLetterAfterListWordsAndBesideSpelledWords) {
  struct Case {
    std::initializer_list<const char*> words;
    int32_t index;
    int32_t answer;
  };
  // The pairs differ in one condition each. "B and A" is a letter because its partner is a single
  // capital, while "go and A" is not; "the" counts only when "A" is at least the third word.
  const Case cases[] = {
      {{"Press", "the", "A"}, 2, 1},      {{"the", "A"}, 1, 0},  // only from the third word
      {{"see", "vitamin", "A"}, 2, 1},    {{"in", "CLASS", "A"}, 2, 1},
      {{"B", "and", "A"}, 2, 1},          {{"go", "and", "A"}, 2, 0},
      {{"A", "or", "C"}, 0, 1},           {{"A", "or", "so"}, 0, 0},
      {{"bottom", "of", "A"}, 2, 1},      {{"Press", "the", "a"}, 2, 0},  // the article stays
      {{"A", "Smith"}, 0, 0},
  };
  for (const Case& c : cases) {
    Sentence s(c.words);
    SCOPED_TRACE(std::string(s.words[0].text) + " ... index " + std::to_string(c.index));
    const Reading r = InContext(s, c.index);
    EXPECT_EQ(r.answer, c.answer);
    if (c.answer == 1) {
      EXPECT_EQ(r.names, "EY1");
      EXPECT_EQ(r.marks, "S");
    } else {
      // When the rule does not apply, the phones stay empty and the word is left to other sources.
      EXPECT_EQ(r.names, "");
    }
  }
  for (int mode = 0; mode < 2; ++mode) {  // class 22, or the hyphen-piece word mark
    Sentence s({"A", "Smith"});
    // In the table above, "A Smith" without this class answers 0, so the class or the word mark is
    // what opens the rule.
    if (mode == 0) s.words[0].tokenClass = 22;
    if (mode == 1) s.words[0].wordMark = 3;
    EXPECT_EQ(InContext(s, 0).answer, 1) << mode;
    // The class or mark stays set and only the next word loses its capital; that alone turns the
    // answer to 0.
    std::strcpy(s.words[1].text, "smith");
    EXPECT_EQ(InContext(s, 0).answer, 0) << mode;
  }
}

TEST(LetterInContext, TwoLetterAcronymsAreSpelledInTheirContexts) {
  struct Case {
    std::initializer_list<const char*> words;
    int32_t index;
    const char* names;  // "" when the rule does not apply
  };
  // Each acronym has its own condition. "UN" needs a word before it, "OS" is spelled even alone
  // but not in small letters, and "MA" needs a capitalised word after it or the feature set below.
  const Case cases[] = {
      {{"the", "UN"}, 1, "Y UU2 ^ EH1 N"}, {{"a", "UQ"}, 1, "Y UU2 ^ K Y UU1"},
      {{"UN"}, 0, ""},                    {{"OS"}, 0, "OW2 ^ EH1 S"},
      {{"MA", "Smith"}, 0, "EH2 M ^ EY1"}, {{"MA", "smith"}, 0, ""},
      {{"os"}, 0, ""},
  };
  for (const Case& c : cases) {
    Sentence s(c.words);
    SCOPED_TRACE(s.words[static_cast<size_t>(c.index)].text);
    const Reading r = InContext(s, c.index);
    EXPECT_EQ(r.answer, c.names[0] != '\0' ? 1 : 0);
    EXPECT_EQ(r.names, c.names);
  }
  Sentence cit({"MA"});
  uint32_t bit = 0;
  const int32_t field = FeatureCode_Field(231, &bit);  // CIT
  // A field of 0 or less would mean that the feature code was not resolved, and the setter must
  // not be called with it.
  ASSERT_GT(field, 0);
  FeatureBits_SetField(&cit.words[0].features, field, bit);
  // "MA" stands alone here, so the feature has to bring about the reading that otherwise needs a
  // capitalised neighbour.
  EXPECT_EQ(InContext(cit, 0).names, "EH2 M ^ EY1");
}

TEST(LetterInContext, FixedReadingsFillPhonesCandidatePhonesAndLetterMarks) {
  struct Case {
    std::initializer_list<const char*> words;
    int32_t index;
    int32_t tokenClass;
    const char* names;
  };
  const Case cases[] = {
      {{"Ms", "Byrne"}, 0, 14, "M IH1 Z"}, {{"ah", "ee"}, 1, 0, "II1"},
      {{"sigh", "ee"}, 1, 0, "II1"},       {{"Xi", "Mei"}, 0, 0, "SH II1"},
      {{"nato"}, 0, 0, "N EY1 T OW0"},     {{"NATO"}, 0, 0, "N EY1 T OW0"},
      {{"qwerty"}, 0, 0, "K W ER1 T II0"},
  };
  for (const Case& c : cases) {
    Sentence s(c.words);
    s.words[static_cast<size_t>(c.index)].tokenClass = c.tokenClass;
    const std::string text = s.words[static_cast<size_t>(c.index)].text;
    SCOPED_TRACE(text);
    const Reading r = InContext(s, c.index);
    EXPECT_EQ(r.answer, 1);
    EXPECT_EQ(r.names, c.names);
    // The same reading goes into both phone fields of the work record, so later steps can use it
    // as a candidate as well.
    EXPECT_EQ(r.candidate, c.names);
    // One 'E' per phone, counted as blanks plus one: "N EY1 T OW0" has three blanks and needs four
    // marks.
    EXPECT_EQ(r.marks, std::string(std::count(r.names.begin(), r.names.end(), ' ') + 1, 'E'));
    // Every letter is marked as covered, "1111" for "nato". In the sentence builder a candidate
    // needs this full coverage to come before the dictionary.
    EXPECT_EQ(r.letters, std::string(text.size(), '1'));
  }
  // The same words without their context: "ee" needs "ah" or "sigh" before it ("oh" will not do),
  // and "Xi" alone is no name.
  const Case none[] = {
      {{"ee"}, 0, 0, ""},  {{"oh", "ee"}, 1, 0, ""},
      {{"Xi"}, 0, 0, ""},   {{"hello"}, 0, 0, ""},
  };
  for (const Case& c : none) {
    Sentence s(c.words);
    s.words[static_cast<size_t>(c.index)].tokenClass = c.tokenClass;
    SCOPED_TRACE(s.words[static_cast<size_t>(c.index)].text);
    const Reading r = InContext(s, c.index);
    EXPECT_EQ(r.answer, 0);
    EXPECT_EQ(r.names, "");
    EXPECT_EQ(r.letters, "");
  }
  Sentence s({"nato"});
  PronWorkRecord work{};
  // An index equal to the word count, a negative index and a null word list answer 0.
  EXPECT_EQ(Pron_LetterInContext(s.words.data(), 1, 1, &work), 0);
  EXPECT_EQ(Pron_LetterInContext(s.words.data(), -1, 1, &work), 0);
  EXPECT_EQ(Pron_LetterInContext(nullptr, 0, 1, &work), 0);
}

// A small letter before a capital is necessary but not enough: "McDonald" and "MacBook" have one
// and still answer 0. In "ABCs" the small letter comes after the capitals, which does not count.
TEST(MixedCase, SmallLetterBeforeACapitalInsideTheWord) {
  EXPECT_EQ(Str_IsMixedCase("iPod"), 1);
  EXPECT_EQ(Str_IsMixedCase("YouTube's"), 1);
  EXPECT_EQ(Str_IsMixedCase("McDonald"), 0);
  EXPECT_EQ(Str_IsMixedCase("MacBook"), 0);
  EXPECT_EQ(Str_IsMixedCase("BBC's"), 0);
  EXPECT_EQ(Str_IsMixedCase("ABCs"), 0);
  EXPECT_EQ(Str_IsMixedCase("hello"), 0);
}

class SpellWordTest : public ContainerFixture {
 protected:
  SpellWordTest() : ContainerFixture("kx_spellword_") {}
};

TEST_F(SpellWordTest, DictionarySpellMarksAndTheStar) {
  std::vector<kxdb::ContainerEntry> files;
  std::string error;
  ASSERT_TRUE(kxdb::FixtureTaggerFiles("data-common/dict-ire/", kLangCode, {}, &files, &error)) << error;
  PackAndLoad(files);
  char tagger[kPathBytes];
  ASSERT_TRUE(TaggerFolder_Build(tagger, (folder_ + "data-common/").c_str()));
  TaggerData data;
  ASSERT_EQ(Language_Tagger_Init(&data, tagger), 1);
  struct Case {
    const char* word;
    int32_t spell;
    int32_t star;
  };
  // The spell mark belongs to the entry as written, so "BBC" has it and "bbc" does not. The star
  // is a second flag, set here for "DVD" alone; a word that is not found gives 0 for both.
  const Case cases[] = {{"BBC", 1, 0}, {"DVD", 1, 1}, {"NASA", 0, 0}, {"bbc", 0, 0}, {"QQQ", 0, 0}, {"", 0, 0}};
  for (const Case& c : cases) {
    // Reset for each word, so that the star of "DVD" cannot carry over to the words after it.
    int32_t star = 0;
    EXPECT_EQ(TextAnalDic_IsSpellWord(c.word, &star), c.spell) << c.word;
    EXPECT_EQ(star, c.star) << c.word;
  }
  // Reached once the data is initialised, because the loop uses EXPECT only; an ASSERT inside it
  // could leave the function before this release.
  Language_Tagger_Done(&data);
}

}  // namespace
