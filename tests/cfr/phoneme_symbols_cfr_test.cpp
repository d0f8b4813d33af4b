// The French phoneme symbol converters: clusters, geminates and diphthongs
// of the SAMPA family with their language exceptions, the x-tasampa nasal
// vowels, the ipa nasal tilde, stress handling and the room check.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lang_build.h"
#include "markup/phoneme_symbols.h"

namespace {

uint8_t Code(const char* name) {
  for (int32_t c = 1; c < kPhoneTableSize; ++c)
    if (std::strcmp(PhoneTable[c], name) == 0) return static_cast<uint8_t>(c);
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

// The names of codes, blank-separated.
std::string Names(const uint8_t* codes, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0) s += ' ';
    s += PhoneTable[codes[i]];
  }
  return s;
}

struct Case {
  const char* symbol;
  const char* language;
  int32_t level;
  int32_t result;
  const char* phones;
};

using Converter = int32_t (*)(const char*, uint8_t*, int32_t, int32_t, int32_t, const char*, int32_t);

void Check(Converter convert, int32_t mode, const Case& c) {
  uint8_t out[8] = {};
  const int32_t r = convert(c.symbol, out, mode, c.level, 1, c.language, 6);
  EXPECT_EQ(r, c.result) << '"' << c.symbol << "\" " << (c.language ? c.language : "-") << " level " << c.level;
  if (r > 0) {
    EXPECT_EQ(Names(out + 1, r), c.phones) << c.symbol;
    for (int32_t i = 1; i <= r; ++i) EXPECT_LT(out[i], 100) << c.symbol << ": English phone";
  }
}

TEST(PhonemeSymbolsCfr, NtSampaWithLanguage) {
  const Case cases[] = {
      {"ttS_j", "fra", 0, 2, "CH CH"},  {"r___r", "fra", 0, 2, "O0 R"},     {"TT_j", "fra", 0, 2, "TH TH"},
      {"xx_j", "fra", 0, 2, "HH HH"},   {"J\\J\\", "fra", 0, 2, "J J"},      {"ddZ", "fra", 0, 2, "JH JH"},
      {"i:a", "fra", 0, 2, "J A0"},     {"i:a", "fra", 1, 2, "J A1"},       {"l:=", "fra", 1, 2, "AX0 L"},
      {"x_j", "fra", 0, 0, ""},         {"JJ", "fra", 0, 2, "NY NY"},       {"LL", "fra", 0, 2, "J J"},
      {"xx", "fra", 0, 0, ""},          {"@U", "fra", 1, 2, "AX0 U1"},      {"2Y", "fra", 1, 2, "EU1 Y0"},
      {"3`", "fra", 0, 2, "AX0 R"},     {"iE", "fra", 1, 2, "I0 E1"},       {"uO", "fra", 1, 2, "U0 AO1"},
      {"Ma", "fra", 1, 2, "W A1"},      {"?\\", "fra", 0, 0, ""},           {"J", "fra", 0, 1, "NY"},
      {"3", "fra", 0, 2, "AX0 R"},      {"X", "fra", 0, 0, ""},             {"?", "fra", 0, 0, ""},
      // Language exceptions: exact for "jj" and "rr", any case for "W" and "I".
      {"rr", "esp", 0, 1, "R"},         {"rr", "spa", 0, 1, "R"},           {"rr", "ita", 0, 2, "R R"},
      {"rr", "SPA", 0, 2, "R R"},       {"jj", "hun", 0, 2, "J J"},         {"jj", "pol", 0, 1, "J"},
      {"W", "spa", 0, 1, "W"},          {"W", "fra", 0, 1, "L"},            {"I", "rus", 0, 1, "AX0"},
      {"I", "RUS", 1, 1, "AX1"},        {"I", "deu", 0, 1, "I0"},
      // Secondary and third-level stress change no French vowel.
      {"ia", "fra", 2, 2, "J A0"},      {"ia", "fra", 3, 2, "J A0"},
      {"qq", "fra", 0, -1, ""},         {"toolong", "fra", 0, -1, ""},
  };
  for (const Case& c : cases) Check(PhonemeSymbols_ToCode, kSampaModeNtSampa, c);
}

TEST(PhonemeSymbolsCfr, NtSampaWithoutLanguageDeclines) {
  uint8_t out[4] = {};
  for (const char* symbol : {"ttS", "J", "rr", "ia"}) {
    EXPECT_EQ(PhonemeSymbols_ToCode(symbol, out, kSampaModeNtSampa, 0, 0, nullptr, 4), -1) << symbol;
    EXPECT_EQ(PhonemeSymbols_ToCode(symbol, out, kSampaModeNtSampa, 0, 0, "", 4), -1) << symbol;
  }
  // A glottal stop in x-tasampa writes nothing; other modes with a language decline.
  EXPECT_EQ(PhonemeSymbols_ToCode("?", out, kSampaModeTaSampa, 0, 0, nullptr, 4), 0);
  EXPECT_EQ(PhonemeSymbols_ToCode("ttS", out, kSampaModeSampa, 0, 0, "fra", 4), -1);
}

TEST(PhonemeSymbolsCfr, SampaWithLanguage) {
  const Case cases[] = {
      {"3", "fra", 0, 2, "AX0 R"},      {"A", "fra", 1, 1, "AA1"},         {"O", "fra", 0, 1, "AO0"},
      {"S", "fra", 0, 1, "SH"},         {"e", "fra", 0, 1, "EH0"},         {"e", "fra", 1, 1, "E1"},
      {"u", "fra", 1, 1, "U1"},         {"55", "fra", 0, 2, "L L"},        {"PP", "fra", 0, 2, "V V"},
      {"??", "fra", 0, 0, ""},          {"9y", "fra", 1, 2, "OE1 Y0"},     {"iu", "fra", 0, 2, "J U0"},
      {"uo", "fra", 1, 2, "W O1"},      {"nj", "fra", 0, 2, "N J"},        {"dd`", "fra", 0, 2, "D D"},
      {"n`=", "fra", 0, 2, "AX0 N"},    {"3_^", "fra", 0, 2, "AX0 R"},     {"X\\X\\", "fra", 0, 2, "HH HH"},
      {"tts\\", "fra", 0, 2, "CH CH"},  {"?\\?\\", "fra", 0, 0, ""},       {"dd_h", "fra", 0, 2, "D D"},
      {"tt`_h", "fra", 0, 2, "T T"},    {"ss_?\\", "fra", 0, 2, "S S"},    {"ddZ_h", "fra", 0, 2, "JH JH"},
      // No language test in this converter; "TT_j" is not one of its symbols.
      {"rr", "spa", 0, 2, "R R"},       {"TT_j", "fra", 0, -1, ""},        {"ttS_j_x", "fra", 0, -1, ""},
  };
  for (const Case& c : cases) Check(PhonemeSymbols_ToCodeLang, kSampaModeSampa, c);
  uint8_t out[4] = {};
  EXPECT_EQ(PhonemeSymbols_ToCodeLang("A", out, kSampaModeSampa, 0, 0, nullptr, 4), -1);
  EXPECT_EQ(PhonemeSymbols_ToCodeLang("A", out, kSampaModeNtSampa, 0, 0, "fra", 4), -1);
}

TEST(PhonemeSymbolsCfr, FailedESymbolLeavesE) {
  uint8_t out[4] = {0, 0, 0, 0};
  EXPECT_EQ(PhonemeSymbols_ToCode("eX", out, kSampaModeNtSampa, 1, 2, "fra", 2), -1);
  EXPECT_EQ(out[2], Code("E1"));
  EXPECT_EQ(PhonemeSymbols_ToCodeLang("eX", out, kSampaModeSampa, 0, 0, "fra", 4), -1);
  EXPECT_EQ(out[0], Code("E0"));
  // Without room nothing is written.
  out[3] = 0;
  EXPECT_EQ(PhonemeSymbols_ToCode("eX", out, kSampaModeNtSampa, 0, 3, "fra", 0), -1);
  EXPECT_EQ(out[3], 0);
}

TEST(PhonemeSymbolsCfr, RoomIsCheckedBeforeWriting) {
  std::vector<uint8_t> out(4, 0xEE);
  // Two codes with room for one: refused, nothing written.
  EXPECT_EQ(PhonemeSymbols_ToCode("ttS", out.data(), kSampaModeNtSampa, 0, 3, "fra", 1), -1);
  EXPECT_EQ(PhonemeSymbols_ToCodeLang("ddZ", out.data(), kSampaModeSampa, 0, 3, "fra", 1), -1);
  EXPECT_EQ(PhonemeSymbols_ToCode("J", out.data(), kSampaModeNtSampa, 0, 3, "fra", 0), -1);
  EXPECT_EQ(out[3], 0xEE);
  uint8_t kind = 0;
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeTaSampa, "{~", 2, out.data(), 0, 3, &kind, 0), -1);
  EXPECT_EQ(out[3], 0xEE);
  // Codes that write nothing need no room.
  EXPECT_EQ(PhonemeSymbols_ToCode("xx", out.data(), kSampaModeNtSampa, 0, 4, "fra", 0), 0);
}

TEST(PhonemeSymbolsCfr, TaSampaNasalVowels) {
  uint8_t out[2] = {};
  uint8_t kind = 0;
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeTaSampa, "{~", 2, out, 0, 0, &kind, 2), 1);
  EXPECT_EQ(out[0], Code("AN0"));
  EXPECT_EQ(kind, kSymbolKindPhone);
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeTaSampa, "2~", 2, out, 0, 1, &kind, 1), 1);
  EXPECT_EQ(out[1], Code("UN0"));
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeTaSampa, "a~", 2, out, 0, 0, &kind, 2), -1);
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeTaSampa, "{~", 1, out, 0, 0, &kind, 2), -1);
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeNtSampa, "{~", 2, out, 0, 0, &kind, 2), -1);
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeTaSampa, "{", 2, out, 0, 0, &kind, 2), -1);
}

TEST(PhonemeSymbolsCfr, IpaTildeNasalisesTheVowelBefore) {
  struct TildeCase {
    const char* before;
    int32_t level;
    const char* after;
  };
  const TildeCase cases[] = {
      {"A0", 0, "AN0"}, {"AA1", 0, "AN1"}, {"O0", 0, "ON0"}, {"AO1", 0, "ON1"}, {"EH0", 0, "EN0"},
      {"E1", 0, "EN1"}, {"OE0", 0, "UN0"}, {"OE1", 0, "UN1"}, {"IH0", 0, "IH0"}, {"A0", 1, "AN1"},
      // A pending primary stress on a vowel already stressed leaves it so.
      {"A1", 1, "AN1"}, {"A0", 2, "AN0"}, {"IH0", 1, "IH1"}, {"B", 1, "B"},
  };
  for (const TildeCase& c : cases) {
    uint8_t out[2] = {Code("P"), Code(c.before)};
    int32_t written = 7;
    EXPECT_EQ(PhonemeSymbols_IpaVowelToCode(771, out, c.level, 2, &written, 0, nullptr, 0), 0) << c.before;
    EXPECT_EQ(written, 0);
    EXPECT_STREQ(PhoneTable[out[1]], c.after) << c.before << " level " << c.level;
  }
  // At the start of the string: accepted, nothing changes.
  uint8_t first[1] = {0x55};
  int32_t written = 7;
  EXPECT_EQ(PhonemeSymbols_IpaVowelToCode(771, first, 1, 0, &written, 0, nullptr, 1), 0);
  EXPECT_EQ(first[0], 0x55);
  // Any other code point is not a French modifier.
  EXPECT_EQ(PhonemeSymbols_IpaVowelToCode(720, first, 0, 1, &written, 0, nullptr, 1), -1);
  EXPECT_EQ(written, 0);
}

}  // namespace
