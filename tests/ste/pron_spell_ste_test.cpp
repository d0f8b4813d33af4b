// Scottish spelling: the letter names, the token speller's stress pattern,
// accent folding and plural s, the letters-only speller, the spell-or-say
// decision, the cut of a long spelled token, and the stress helpers a
// user-dictionary pronunciation goes through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_spell.h"
#include "backend/sentence.h"
#include "core/kx_str.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "lang_build.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "variant_ste/pron_spell_ste.h"
#include "support/transcribed_phones.h"

namespace {

uint8_t CodeOf(const std::string& name) {
  if (name == "#") return kPhoneCodePrimaryMark;
  if (name == "-") return kPhoneCodeSyllableBreak;
  for (int32_t c = 1; c < kPhoneCount; ++c) {
    if (name == PhoneTable[c]) return static_cast<uint8_t>(c);
  }
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

// "K AX0 T" as a zero-ended code string.
std::vector<uint8_t> Codes(const std::string& names) {
  std::istringstream in(names);
  std::vector<uint8_t> out;
  std::string name;
  while (in >> name) out.push_back(CodeOf(name));
  out.push_back(0);
  return out;
}

// Phone names, "#" for 252 and "-" for 250.
std::string Names(const uint8_t* codes) {
  std::string out;
  for (; *codes != 0; ++codes) {
    if (!out.empty()) out += ' ';
    const uint8_t c = *codes;
    if (c == kPhoneCodePrimaryMark) {
      out += '#';
    } else if (c == kPhoneCodeSyllableBreak) {
      out += '-';
    } else if (c < kPhoneCount) {
      out += PhoneTable[c];
    } else {
      out += "<" + std::to_string(c) + ">";
    }
  }
  return out;
}

std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(Char_ToLowerU(static_cast<unsigned char>(c)));
  return out;
}

struct Spelled {
  std::string names;
  std::string marks;
  size_t codes = 0;
};

// The token speller as the sentence builder calls it: the letters lower-cased
// and the token as written.
Spelled Spell(const std::string& word) {
  uint8_t phones[kPhoneStringBytes + 8];
  char marks[kPhoneStringBytes + 8];
  std::memset(phones, 0xEE, sizeof phones);
  std::memset(marks, 0x7F, sizeof marks);
  EXPECT_EQ(Pron_SpellLetters(phones, Lower(word).c_str(), marks, word.c_str()), 1);
  EXPECT_EQ(phones[kPhoneStringBytes], 0xEE) << word;
  const size_t codes = std::strlen(reinterpret_cast<const char*>(phones));
  EXPECT_EQ(std::strlen(marks), codes) << word;
  return {Names(phones), marks, codes};
}

TEST(SpellLettersSte, LetterNamesResolveToScottishPhones) {
  const char* const names[26] = {
      "EE1",   "B II1", "S II1", "D II1",  "II1",   "EH1 F", "JH II1", "EE1 CH",
      "AI1",   "JH EE1", "K EE1", "EH1 L", "EH1 M", "EH1 N", "OO1",    "P II1",
      "K J YH1", "AA1 R", "EH1 S", "T II1", "J YH1", "V II1", "D AH1 - B AX0 - L J YH0",
      "EH1 K S", "W AI1", "Z EH1 D",
  };
  for (int32_t row = 0; row < 26; ++row) {
    uint8_t codes[kLetterNameMaxCodesSte + 1] = {};
    const int32_t n = LetterName_Codes(row, codes);
    EXPECT_EQ(n, LetterNameTable_Ste[row].count);
    EXPECT_EQ(Names(codes), names[row]) << static_cast<char>('a' + row);
  }
  // The accented rows, each by its letter; every letter name has one primary stress.
  const struct {
    unsigned char letter;
    const char* names;
  } accented[] = {{0xE0, "AA1"}, {0xE4, "AA1"}, {0xE7, "S II1"}, {0xE9, "EH1"}, {0xEF, "II1"},
                  {0xF1, "EH1 N"}, {0xF6, "OH1"}, {0xFC, "YH1"}, {0xC9, "EH1"}};
  for (const auto& a : accented) {
    uint8_t codes[kLetterNameMaxCodesSte + 1] = {};
    LetterName_Codes(Spell_LetterRow(a.letter), codes);
    EXPECT_EQ(Names(codes), a.names) << static_cast<int>(a.letter);
  }
  for (int32_t row = 0; row < kLetterNameRowCountSte; ++row) {
    int32_t primary = 0;
    for (int32_t k = 0; k < LetterNameTable_Ste[row].count; ++k)
      primary += PhoneCode_StressLevel(LetterNameTable_Ste[row].codes[k]) == 1;
    EXPECT_EQ(primary, 1) << row;
  }
  EXPECT_EQ(Spell_LetterRow('W'), 22);
  EXPECT_EQ(Spell_LetterRow(0xFC), 44);
  EXPECT_EQ(Spell_LetterRow(0xE5), -1);  // å is read as a, through the folding
  EXPECT_EQ(Spell_LetterRow('-'), -1);
  uint8_t codes[kLetterNameMaxCodesSte] = {};
  EXPECT_EQ(LetterName_Codes(-1, codes), 0);
  EXPECT_EQ(LetterName_Codes(kLetterNameRowCountSte, codes), 0);
}

TEST(SpellLettersSte, TokensSpelledWithTheirStressAndMarks) {
  struct Case {
    const char* word;
    const char* names;
    const char* marks;
  };
  const Case cases[] = {
      // 252 joins the names; the first letter's stress steps down, the last keeps its own.
      {"UK", "J YH2 # K EE1", "SSSSS"},
      {"U.K.", "J YH2 # K EE1", "SSSSS"},
      {"U.K", "J YH2 # K EE1", "SSSSS"},
      {"a", "EE1", "S"},
      {"w", "D AH1 - B AX0 - L J YH0", "SSSSSSSSS"},
      {"WWW", "D AH2 - B AX0 - L J YH0 # D AH0 - B AX0 - L J YH0 # D AH1 - B AX0 - L J YH0",
       "SSSSSSSSSSSSSSSSSSSSSSSSSSSSS"},
      {"BBC", "B II2 # B II0 # S II1", "SSSSSSSS"},
      // A plural or possessive of capitals: the s comes from the rules.
      {"CDs", "S II2 # D II1 S", "SSSSSA"},
      {"BBC's", "B II2 # B II0 # S II1 S", "SSSSSSSSA"},
      {"U.K.'s", "J YH2 # K EE1 S", "SSSSSA"},
      {"s", "EH1 S", "SS"},
      // Separators between letters, and what ends a spelling.
      {"AB-CD", "EE2 # B II0 # S II0 # D II1", "SSSSSSSSSS"},
      {"A/B", "EE2 # B II1", "SSSS"},
      {"A+B", "EE1", "S"},
      {"-AB", "EE2 # B II1", "SSSS"},
      {"A-", "EE1", "S"},
      // Accented letters fold first: a deleted sign joins its neighbours.
      {"\xC9\xC0", "EH2 # AA1", "SSS"},
      {"\xD8", "J YH1", "SS"},
      {"\xDF", "B II1", "SS"},
      {"a\xD7" "b", "EE2 # B II1", "SSSS"},
      {"\xE5", "EE1", "S"},
      {"Q", "K J YH1", "SSS"},
  };
  for (const Case& c : cases) {
    const Spelled s = Spell(c.word);
    EXPECT_EQ(s.names, c.names) << c.word;
    EXPECT_EQ(s.marks, c.marks) << c.word;
  }
}

TEST(SpellLettersSte, SpellingsHoldAtMost64Codes) {
  for (const std::string& word : {std::string(29, 'a'), std::string(29, 'w'), std::string(25, 'b') + "s"}) {
    const Spelled s = Spell(word);
    EXPECT_LE(s.codes, 64u) << word;
  }
  EXPECT_EQ(Spell(std::string(29, 'w')).codes, 64u);
  // 29 letters of one code each and 28 joins: 57.
  EXPECT_EQ(Spell(std::string(29, 'a')).codes, 57u);

  uint8_t phones[kPhoneStringBytes];
  char marks[kPhoneStringBytes];
  EXPECT_EQ(Pron_SpellLetters(nullptr, "a", marks, "a"), -1);
  EXPECT_EQ(Pron_SpellLetters(phones, "", marks, ""), 1);
  EXPECT_EQ(phones[0], 0);
}

TEST(SpellLettersSte, LettersOnlySpeller) {
  struct Case {
    const char* word;
    const char* names;
  };
  const Case cases[] = {
      {"uk", "J YH2 # K EE1"},
      {"u.k", "J YH2 # K EE1"},
      {"UKu", "J YH1"},
      {"ab1cd", "EE2 # B II1"},
      {"\xE9t", "T II1"},
      {"w", "D AH1 - B AX0 - L J YH0"},
      {"", ""},
  };
  for (const Case& c : cases) {
    uint8_t phones[kPhoneStringBytes];
    std::memset(phones, 0xEE, sizeof phones);
    EXPECT_EQ(Pron_SpellLetterNames(phones, c.word), 1);
    EXPECT_EQ(Names(phones), c.names) << c.word;
  }
  uint8_t phones[kPhoneStringBytes];
  std::memset(phones, 0xEE, sizeof phones);
  Pron_SpellLetterNames(phones, std::string(20, 'w').c_str());
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(phones)), 63u);
}

// A spelled "UK" as the sentence loader reads it: 252 is also the primary
// stress of the phone before, so the U carries the word's stress.
TEST(SpellLettersSte, SpelledUkLoadsWithStressOnTheU) {
  uint8_t phones[kPhoneStringBytes];
  char marks[kPhoneStringBytes];
  ASSERT_EQ(Pron_SpellLetters(phones, "uk", marks, "UK"), 1);
  auto sentence = std::make_unique<SentenceRecord>();
  auto table = std::make_unique<NormTokenTable>();
  NormContext context{};
  context.tokens = table.get();
  std::memcpy(table->tokens[0].phones, phones, std::strlen(reinterpret_cast<const char*>(phones)) + 1);
  table->count = 1;
  sentence->wordCount = 1;
  ASSERT_EQ(Sentence_LoadPhones(sentence.get(), &context), 1);
  const SentenceWord& w = sentence->words[0];
  ASSERT_EQ(w.phoneCount, 4);
  std::vector<uint8_t> loaded(w.phones, w.phones + w.phoneCount);
  loaded.push_back(0);
  EXPECT_EQ(Names(loaded.data()), "J YH2 K EE1");
  EXPECT_EQ(std::string(w.stressMarks, w.phoneCount), "0100");
}

TEST(ShouldSpellSte, SpellOrSay) {
  struct Case {
    const char* word;
    int32_t spell;
  };
  const Case cases[] = {
      // Any one character is spelled.
      {"A", 1}, {"a", 1}, {"\xE9", 1}, {"7", 1}, {"%", 1},
      // "X's" and the "'er" endings are read, even where the letters alone would be spelled.
      {"A's", 0}, {"XX'er", 0}, {"XX'ers", 0}, {"XXer", 1}, {"'er", 0},
      // Capitals with dots are spelled; the dotted small initialism and "-tv" are not special here.
      {"U.K.", 1}, {"OO.AA", 1}, {"U.S.A", 1}, {"a.b", 0}, {"-tv", 0}, {"..", 0},
      {"Mr", 1},
      // The shared letter-pattern steps.
      {"CDs", 1}, {"nth", 1}, {"BBC", 1}, {"EU", 1}, {"CO", 1}, {"AD", 1},
      {"house", 0}, {"HOUSE", 0}, {"hello", 0}, {"well-known", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Pron_ShouldSpell(c.word), c.spell) << c.word;
  EXPECT_EQ(Pron_ShouldSpell(nullptr), 0);
}

// How many leading characters of a token spell within 64 codes.
TEST(FittingLengthSte, CutsWhereTheNamesReach64Codes) {
  struct Case {
    std::string word;
    int32_t fits;
  };
  const std::string b21(21, 'b');  // 21 names of two codes and 20 joins: 62 codes
  const Case cases[] = {
      {"UK", 2},
      // 40 letters of one code: 32 names and 31 joins are 63, a 33rd passes 64.
      {std::string(40, 'a'), 32},
      {std::string(40, 'b'), 21},
      {std::string(7, 'w'), 6},
      // A letter that brings the total to exactly 64 goes to the next piece,
      // unless it is the token's last.
      {b21 + "aa", 21},
      {b21 + "a", 22},
      // Non-letters add nothing; folded letters count as spelled.
      {"a.b", 3},
      {std::string(40, '\xFF'), 21},
      {std::string(40, '\xD7'), 40},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Spell_FittingLength(c.word.c_str()), c.fits) << c.word;
  EXPECT_EQ(Spell_FittingLength(nullptr), 0);
}

// The token adder cuts a 40-letter spelled token into pieces that spell whole.
TEST(FittingLengthSte, SpelledTokenOfFortyLettersIsCutIntoFittingPieces) {
  const std::string token = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN";
  ASSERT_EQ(token.size(), 40u);
  auto table = std::make_unique<NormTokenTable>();
  NormContext context{};
  context.tokens = table.get();
  std::vector<char> text(token.begin(), token.end());
  text.push_back('\0');
  ASSERT_EQ(NormTokens_Add(&context, text.data(), 0, 40, kTokenSpelled), 1);
  ASSERT_GE(table->count, 2);
  std::string joined;
  for (int32_t i = 0; i < table->count; ++i) {
    const std::string piece = table->tokens[i].text;
    joined += piece;
    const Spelled s = Spell(piece);
    EXPECT_LE(s.codes, 64u) << piece;
    // Every letter of the piece is spelled: names and joins, nothing cut.
    size_t expected = piece.size() - 1;
    for (char c : piece) expected += static_cast<size_t>(LetterNameTable_Ste[Spell_LetterRow(c)].count);
    EXPECT_EQ(s.codes, expected) << piece;
    if (i + 1 < table->count) {
      const std::string longer = piece + table->tokens[i + 1].text[0];
      EXPECT_EQ(Spell_FittingLength(longer.c_str()), static_cast<int32_t>(piece.size())) << longer;
    }
  }
  EXPECT_EQ(joined, token);
}

TEST(StressHelpersSte, UserDictionaryPronunciationsGetAPrimaryStress) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"K AX0 T", "K AX1 T"},
      {"K EH2 T AX0", "K EH2 T AX0"},
      {"S T AX0 YH0", "S T AX1 YH0"},
      {"EN T OOH0", "EN T OOH1"},
      {"S T", "S T"},
      {"", ""},
  };
  for (const Case& c : cases) {
    uint8_t out[kPhoneStringBytes];
    std::memset(out, 0xEE, sizeof out);
    Pron_EnsurePrimaryStress(Codes(c.in).data(), out, "word");
    EXPECT_EQ(Names(out), c.out) << c.in;
  }

  // Stress levels of every Scottish code: the 17 vowels by their digit, 0 for
  // everything else.
  const char* const vowels[] = {"A",  "AA", "AH", "AI", "AU", "AX", "AXR", "EE", "EH",
                                "ER", "IH", "II", "OH", "OO", "OOH", "OY", "YH"};
  int32_t stressed = 0;
  for (const char* v : vowels) {
    for (int level = 0; level < 3; ++level) {
      const uint8_t code = CodeOf(std::string(v) + static_cast<char>('0' + level));
      EXPECT_EQ(PhoneCode_StressLevel(code), level) << v << level;
    }
  }
  for (int32_t code = 0; code < 256; ++code) stressed += PhoneCode_StressLevel(static_cast<unsigned char>(code)) != 0;
  EXPECT_EQ(stressed, 34);
  EXPECT_EQ(PhoneCode_StressLevel(CodeOf("EN")), 0);
  EXPECT_EQ(PhoneCode_StressLevel(kPhoneCodeSyllableBreak), 0);
  EXPECT_EQ(PhoneCode_StressLevel(0), 0);
}

// Spelled tokens through the exported transcription call on the fixture
// database: the phones of the transcription's second line, the writer's
// marks between syllables and words left out.
class SpelledTranscriptionSte : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                     ("kx_spelled_ste_" + std::to_string(::getpid())));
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

  static std::string Phones(const char* text) { return TranscribedPhones(text); }
  static std::filesystem::path* dir_;
};
std::filesystem::path* SpelledTranscriptionSte::dir_ = nullptr;

TEST_F(SpelledTranscriptionSte, LettersGiveScottishNames) {
  EXPECT_EQ(Phones("W"), "D AH1 B AX0 L J YH0");
  EXPECT_EQ(Phones("UK"), "J YH2 K EE1");
  EXPECT_EQ(Phones("U.K."), "J YH2 K EE1");
  EXPECT_EQ(Phones("Q"), "K J YH1");
}

}  // namespace
