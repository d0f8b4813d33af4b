// The French phoneme symbol converters: clusters, geminates and diphthongs
// of the SAMPA family with their language exceptions, the x-tasampa nasal
// vowels, the ipa nasal tilde, stress handling and the room check; the
// x-sapi, ipa and SAMPA symbol tables, their order and their reach.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lang_build.h"
#include "markup/phoneme_symbols.h"

namespace {

// Finds a phone code by name, so the tests do not depend on code numbers. The search starts at 1
// because 0 is the failure value, and it returns the lowest matching code. ADD_FAILURE does not
// stop the test; the caller goes on with 0.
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

// One symbol and what a converter must make of it. level is the pending stress, with 1 for
// primary. result is the number of codes written: 0 means the symbol is accepted but has no sound
// to write, and -1 means it is refused. phones is compared only when result is above 0.
struct Case {
  const char* symbol;
  const char* language;
  int32_t level;
  int32_t result;
  const char* phones;
};

using Converter = int32_t (*)(const char*, uint8_t*, int32_t, int32_t, int32_t, const char*, int32_t);

// Writes at index 1 with room for 6 codes, so the converter must respect the position it is given
// and the codes are read back from out + 1. French phones have codes below 100, and a higher code
// fails even if its name looks right.
void Check(Converter convert, int32_t mode, const Case& c) {
  uint8_t out[8] = {};
  const int32_t r = convert(c.symbol, out, mode, c.level, 1, c.language, 6);
  EXPECT_EQ(r, c.result) << '"' << c.symbol << "\" " << (c.language ? c.language : "-") << " level " << c.level;
  if (r > 0) {
    EXPECT_EQ(Names(out + 1, r), c.phones) << c.symbol;
    for (int32_t i = 1; i <= r; ++i) EXPECT_LT(out[i], 100) << c.symbol << ": English phone";
  }
}

// Stress goes to one vowel of a pair. "2Y" at level 1 gives EU1 Y0, with the stress on the first
// vowel, while "iE" gives I0 E1, with it on the second. In "@U" the schwa stays AX0 and U takes
// the stress. A glide takes none: "i:a" gives J A1.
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

// In this mode the converter needs a language. A null pointer and an empty string are both
// refused, even for symbols such as "ttS" that convert with "fra".
TEST(PhonemeSymbolsCfr, NtSampaWithoutLanguageDeclines) {
  uint8_t out[4] = {};
  for (const char* symbol : {"ttS", "J", "rr", "ia"}) {
    EXPECT_EQ(PhonemeSymbols_ToCode(symbol, out, kSampaModeNtSampa, 0, 0, nullptr, 4), -1) << symbol;
    EXPECT_EQ(PhonemeSymbols_ToCode(symbol, out, kSampaModeNtSampa, 0, 0, "", 4), -1) << symbol;
  }
  // A glottal stop in x-tasampa writes nothing; other modes with a language decline.
  EXPECT_EQ(PhonemeSymbols_ToCode("?", out, kSampaModeTaSampa, 0, 0, nullptr, 4), 0);
  // The pairing of mode and function matters: kSampaModeSampa with a language belongs to
  // PhonemeSymbols_ToCodeLang, and this function refuses it.
  EXPECT_EQ(PhonemeSymbols_ToCode("ttS", out, kSampaModeSampa, 0, 0, "fra", 4), -1);
}

// Stress can change the vowel as well as its digit: "e" gives EH0 at level 0 but E1 at level 1.
// Suffixes on doubled consonants do not alter the reading, so "dd`" and "dd_h" both give D D.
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
  // The reverse of the pairing above: this function refuses a missing language and refuses
  // kSampaModeNtSampa.
  EXPECT_EQ(PhonemeSymbols_ToCodeLang("A", out, kSampaModeSampa, 0, 0, nullptr, 4), -1);
  EXPECT_EQ(PhonemeSymbols_ToCodeLang("A", out, kSampaModeNtSampa, 0, 0, "fra", 4), -1);
}

// An unknown symbol that begins with 'e' is refused with -1, yet the E phone is left at the write
// position with the pending stress: E1 at index 2 for level 1, E0 at index 0 for level 0. A caller
// must therefore go by the return value and not by the buffer contents.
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

// Writing starts at index 3, the last byte of the vector, so a second code would land outside it.
// The 0xEE filler shows whether even the first code was written before the room was found too
// small.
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

// The length passed must agree with the symbol: "{~" with length 1 and "{" with length 2 are both
// refused. "a~" is refused too, since this function takes the nasal vowels in their x-tasampa
// spelling only, and the same "{~" is refused in another mode.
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

// The tilde follows its vowel, so the phone before the write position is replaced in place. No
// code is added, hence a return of 0 and a written count of 0. Pairs of vowels share a nasal: A
// and AA become AN, O and AO become ON. The vowel keeps its stress, and a pending level 1 raises
// it, so A0 becomes AN1. IH has no nasal form but still takes the stress, while the consonant B
// stays as it is.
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
    // Starts at 7 so that the 0 checked below must have been stored by the call.
    int32_t written = 7;
    EXPECT_EQ(PhonemeSymbols_IpaVowelToCode(771, out, c.level, 2, &written, 0, nullptr, 0), 0) << c.before;
    EXPECT_EQ(written, 0);
    EXPECT_STREQ(PhoneTable[out[1]], c.after) << c.before << " level " << c.level;
  }
  // At the start of the string: accepted, nothing changes.
  uint8_t first[1] = {0x55};
  int32_t written = 7;
  // At position 0 there is no phone to change, and the byte before the buffer must not be touched.
  // The pending stress does not alter the byte at the position either.
  EXPECT_EQ(PhonemeSymbols_IpaVowelToCode(771, first, 1, 0, &written, 0, nullptr, 1), 0);
  EXPECT_EQ(first[0], 0x55);
  // Any other code point is not a French modifier.
  EXPECT_EQ(PhonemeSymbols_IpaVowelToCode(720, first, 0, 1, &written, 0, nullptr, 1), -1);
  EXPECT_EQ(written, 0);
}

// Covers the table from both sides: the listed names must give their phones, and the walk over the
// rows must count as many phone rows as the list has entries. A phone symbol added to the table
// without an entry here fails the count.
TEST(PhonemeSymbolsCfr, SapiSymbolsByKind) {
  const std::pair<const char*, const char*> phones[] = {
      {"A", "A0"},   {"AA", "AA0"}, {"AN", "AN0"}, {"AO", "AO0"},  {"AX", "AX0"}, {"B", "B"},   {"CH2", "CH"},
      {"D", "D"},    {"DH", "DH"},  {"DZ2", "DZ"}, {"E", "E0"},    {"EH", "EH0"}, {"EN", "EN0"}, {"EU", "EU0"},
      {"F", "F"},    {"G", "G"},    {"H", "HH"},   {"I", "I0"},    {"IH", "IH0"}, {"J", "J"},    {"JH2", "JH"},
      {"K", "K"},    {"L", "L"},    {"M", "M"},    {"N", "N"},     {"NG", "NG"},  {"NJ", "NY"},  {"O", "O0"},
      {"OE", "OE0"}, {"OEN", "UN0"}, {"ON", "ON0"}, {"P", "P"},    {"RH", "RH"},  {"S", "S"},   {"SH", "SH"},
      {"T", "T"},    {"TH", "TH"},  {"TS2", "TS"}, {"U", "U0"},    {"UH", "UH0"}, {"V", "V"},    {"W", "W"},
      {"WJ", "WJ"},  {"Y", "Y0"},   {"YH", "YH0"}, {"Z", "Z"},     {"ZH", "ZH"},
  };
  static_assert(std::size(phones) == 47);
  int32_t kindOne = 0;
  for (const auto& [name, phone] : phones) {
    PhonemeSymbolRecord record{};
    ASSERT_GE(PhonemeSymbols_FindSapi(name, &record), 0) << name;
    EXPECT_EQ(record.kind, kSymbolKindPhone) << name;
    EXPECT_STREQ(PhoneTable[record.phone], phone) << name;
  }
  // Searching for a row's own name must return that row, which fails if the table is out of order
  // or holds a name twice.
  for (int32_t row = 0; row < PhonemeSymbols_SapiRows(); ++row) {
    PhonemeSymbolRecord record{};
    EXPECT_EQ(PhonemeSymbols_FindSapi(PhonemeSymbols_SapiName(row), &record), row);
    if (record.kind == kSymbolKindPhone) ++kindOne;
  }
  EXPECT_EQ(PhonemeSymbols_SapiRows(), 207);
  EXPECT_EQ(kindOne, 47);
  for (const char* name : {"S1", "S2", "lng"}) {
    PhonemeSymbolRecord record{};
    EXPECT_GE(PhonemeSymbols_FindSapi(name, &record), 0);
    EXPECT_EQ(record.kind, kSymbolKindConvert) << name;
  }
  // The row number of "lng" is used directly in the length mark test below, so a row inserted
  // before it changes both places. A null record is allowed when only the row is wanted.
  EXPECT_EQ(PhonemeSymbols_FindSapi("lng", nullptr), 182);
  // The English-only and cluster names are never usable in French.
  for (const char* name : {"CH", "DZ", "JH", "TS", "HH", "R", "AE", "AH", "ER", "OI", "OU", "UU", "syl", "nas"}) {
    // Filled with usable values beforehand, so kSymbolKindNone can only come from the lookup.
    // These names are found, with a row of 0 or more, but are not usable: a caller must test the
    // kind as well as the row.
    PhonemeSymbolRecord record{kSampaMaskSampa, kSymbolKindPhone, 1};
    EXPECT_GE(PhonemeSymbols_FindSapi(name, &record), 0) << name;
    EXPECT_EQ(record.kind, kSymbolKindNone) << name;
  }
  // "AX0" is a phone name; the symbol for it is "AX".
  EXPECT_EQ(PhonemeSymbols_FindSapi("AX0", nullptr), -1);
}

// Like the ipa tilde, the length mark replaces the phone before the write position and adds none,
// so a room of 0 is enough. A0 becomes AL0, or AL1 with a pending level 1, and a vowel already
// stressed stays so. Level 2 adds no stress: ON0 becomes ONL0. IH has no long form but still takes
// the stress, and AL0, already long, does not change.
TEST(PhonemeSymbolsCfr, SapiLengthMark) {
  struct LengthCase {
    const char* before;
    int32_t level;
    const char* after;
  };
  const LengthCase cases[] = {
      {"A0", 0, "AL0"},   {"A0", 1, "AL1"},   {"A1", 0, "AL1"},   {"A1", 1, "AL1"},   {"AA0", 0, "AAL0"},
      {"AN1", 0, "ANL1"}, {"EH0", 0, "EHL0"}, {"EU0", 1, "EUL1"}, {"OE0", 0, "OEL0"}, {"UN0", 0, "UNL0"},
      {"Y1", 0, "YL1"},   {"ON0", 2, "ONL0"}, {"AX0", 0, "AX0"},  {"IH0", 1, "IH1"},  {"AL0", 0, "AL0"},
      {"T", 1, "T"},
  };
  for (const LengthCase& c : cases) {
    uint8_t out[2] = {Code("P"), Code(c.before)};
    EXPECT_EQ(PhonemeSymbols_SapiModifier(182, out, c.level, 2, 0), 0) << c.before;
    EXPECT_STREQ(PhoneTable[out[1]], c.after) << c.before << " level " << c.level;
    EXPECT_EQ(out[0], Code("P"));
  }
  uint8_t first[1] = {0x55};
  // With nothing before the mark it is accepted and ignored, as the tilde is at the start of a
  // string.
  EXPECT_EQ(PhonemeSymbols_SapiModifier(182, first, 1, 0, 1), 0);
  EXPECT_EQ(first[0], 0x55);
  // Only the length mark is a French modifier (S1 and S2 are read as stress).
  const int32_t s1 = PhonemeSymbols_FindSapi("S1", nullptr);
  EXPECT_EQ(PhonemeSymbols_SapiModifier(s1, first, 0, 1, 1), -1);
  // The row just before "lng" is refused, so the test is on that exact row.
  EXPECT_EQ(PhonemeSymbols_SapiModifier(181, first, 0, 1, 1), -1);
}

// Tables searched by halving must be sorted by the comparison that search uses.
TEST(PhonemeSymbolsCfr, TablesAreSortedAndEveryRowIsFound) {
  // A strict comparison rules out duplicates as well as wrong order. strcmp goes by byte value,
  // which places capitals before small letters, so a new name must be inserted in that order and
  // not alphabetically.
  for (int32_t row = 1; row < PhonemeSymbols_SapiRows(); ++row)
    EXPECT_LT(std::strcmp(PhonemeSymbols_SapiName(row - 1), PhonemeSymbols_SapiName(row)), 0) << row;
  for (int32_t row = 0; row < PhonemeSymbols_IpaRows(); ++row) {
    if (row > 0) { EXPECT_LT(PhonemeSymbols_IpaCodePoint(row - 1), PhonemeSymbols_IpaCodePoint(row)); }
    EXPECT_EQ(Ipa_FindCodePoint(PhonemeSymbols_IpaCodePoint(row)), row);
  }
  for (int32_t t = 0; t < kSampaTableCount; ++t) {
    for (int32_t row = 0; row < PhonemeSymbols_SampaRows(t); ++row) {
      const char* symbol = PhonemeSymbols_SampaSymbol(t, row);
      ASSERT_NE(symbol, nullptr);
      // Each SAMPA table holds symbols of a single length, and SampaReading below picks its tables
      // by that length. A symbol in the wrong table would never be looked up there.
      EXPECT_EQ(static_cast<int32_t>(std::strlen(symbol)), kSampaTableSymbolLength[t]) << symbol;
      if (row > 0) {
        const std::string before(PhonemeSymbols_SampaSymbol(t, row - 1));
        EXPECT_LT(before.compare(symbol), 0) << "table " << t << ": " << before << " / " << symbol;
      }
      PhonemeSymbolRecord record{};
      EXPECT_TRUE(PhonemeSymbols_FindSampa(t, symbol, &record)) << symbol;
      // A SAMPA row must be of use to some alphabet, unlike the x-sapi table, which keeps rows of
      // kSymbolKindNone. With a mask of 0 no alphabet could select the row.
      EXPECT_NE(record.kind, kSymbolKindNone) << symbol;
      EXPECT_NE(record.mask, 0) << symbol;
      if (record.kind == kSymbolKindPhone) { EXPECT_LT(record.phone, 100) << symbol; }
    }
  }
  EXPECT_GE(PhonemeSymbols_SampaRows(kSampaConsonants2), 50);  // one halved table at least
}

// These code points give a phone directly from the table. The tilde has the convert kind instead,
// because its result depends on the vowel before it. The refused values include a negative one and
// one above 16 bits.
TEST(PhonemeSymbolsCfr, IpaCodePoints) {
  const std::pair<int32_t, const char*> rows[] = {
      {97, "A0"},  {593, "AA0"}, {596, "AO0"}, {111, "O0"},  {601, "AX0"}, {101, "E0"},  {603, "EH0"},
      {248, "EU0"}, {339, "OE0"}, {105, "I0"},  {618, "IH0"}, {117, "U0"},  {650, "UH0"}, {121, "Y0"},
      {655, "YH0"}, {641, "R"},   {114, "RH"},  {626, "NY"},  {331, "NG"},  {613, "WJ"},  {106, "J"},
      {643, "SH"}, {658, "ZH"},  {679, "CH"},  {676, "JH"},  {678, "TS"},  {675, "DZ"},  {609, "G"},
  };
  for (const auto& [cp, phone] : rows) {
    PhonemeSymbolRecord record{};
    ASSERT_TRUE(PhonemeSymbols_FindIpa(cp, &record)) << cp;
    EXPECT_EQ(record.kind, kSymbolKindPhone) << cp;
    EXPECT_STREQ(PhoneTable[record.phone], phone) << cp;
  }
  PhonemeSymbolRecord record{};
  ASSERT_TRUE(PhonemeSymbols_FindIpa(771, &record));
  EXPECT_EQ(record.kind, kSymbolKindConvert);
  for (int32_t cp : {230, 720, -1, 0x10000}) EXPECT_FALSE(PhonemeSymbols_FindIpa(cp, &record)) << cp;
}

// The stress-0 (or only) form of a French phone: not a stress-1 form, not a
// long vowel, not the inserted schwa the pronunciation stage alone writes.
bool IsBaseShortPhone(const std::string& name) {
  if (name.empty() || name.back() == '1' || name == "AQ0") return false;
  // Drops long vowels such as "AL0" and "ANL0". The size test also protects the subtraction: for
  // the one-letter name "L", size() - 2 would wrap round and compare would throw.
  return !(name.size() >= 3 && name.compare(name.size() - 2, 2, "L0") == 0);
}

// Collects the phones the ipa table gives directly and those the tilde makes from them, so a nasal
// vowel such as AN0 counts as reached through A0 followed by 771. Long and stressed forms are left
// out of the comparison.
TEST(PhonemeSymbolsCfr, EveryShortPhoneHasAnIpaSymbol) {
  std::set<std::string> reached;
  for (int32_t row = 0; row < PhonemeSymbols_IpaRows(); ++row) {
    PhonemeSymbolRecord record{};
    ASSERT_TRUE(PhonemeSymbols_FindIpa(PhonemeSymbols_IpaCodePoint(row), &record));
    // Skips rows that have no phone of their own, such as the tilde.
    if (record.kind != kSymbolKindPhone) continue;
    reached.insert(PhoneTable[record.phone]);
    // Position 1 places the tilde just after this single phone, so the call rewrites out[0] and
    // needs no further room. A phone without a nasal form comes back unchanged and is simply
    // inserted again.
    uint8_t out[1] = {record.phone};
    int32_t written = 0;
    PhonemeSymbols_IpaVowelToCode(771, out, 0, 1, &written, 0, nullptr, 0);
    reached.insert(PhoneTable[out[0]]);
  }
  // Code 0 is not a phone here, codes from 100 up are not French, and unused codes have empty
  // names that IsBaseShortPhone turns away.
  for (int32_t c = 1; c < 100; ++c)
    if (IsBaseShortPhone(PhoneTable[c])) { EXPECT_TRUE(reached.count(PhoneTable[c])) << PhoneTable[c]; }
}

// A SAMPA symbol as the parsers look it up: the tables of its length,
// consonants first, the first row usable under `mask`.
std::string SampaReading(const char* symbol, uint8_t mask) {
  for (int32_t t = 0; t < kSampaTableCount; ++t) {
    if (kSampaTableSymbolLength[t] != static_cast<int32_t>(std::strlen(symbol))) continue;
    PhonemeSymbolRecord record{};
    if (!PhonemeSymbols_FindSampa(t, symbol, &record) || record.kind == kSymbolKindNone) continue;
    // A row the alphabet cannot use does not end the search; another table of the same length may
    // still hold the symbol.
    if ((record.mask & mask) == 0) continue;
    return record.kind == kSymbolKindPhone ? PhoneTable[record.phone] : "convert";
  }
  return "none";
}

// The same symbol can differ by alphabet. "e" is E0 from the table under S, but under s it is left
// to a converter, which gives EH0 without stress. "convert" marks the symbols handled by the
// functions tested above, and the masks agree with them: "TT_j" is open to n only and "dd_h" to s
// only.
TEST(PhonemeSymbolsCfr, SampaSymbolsByAlphabet) {
  struct SampaCase {
    const char* symbol;
    uint8_t mask;
    const char* expected;
  };
  // The capitals are the masks used without a language and the small letters those used with one,
  // so S and s are different alphabets.
  constexpr uint8_t S = kSampaMaskSampa, N = kSampaMaskNtSampa, n = kSampaMaskNtSampaLang,
                    s = kSampaMaskSampaLang;
  const SampaCase cases[] = {
      {"a", S, "A0"},        {"A", N, "AA0"},       {"A", s, "convert"},  {"e", S, "E0"},
      {"e", n, "E0"},        {"e", s, "convert"},   {"E", S, "EH0"},      {"2", S, "EU0"},
      {"9", N, "OE0"},       {"@", S, "AX0"},       {"I", S, "IH0"},      {"I", n, "convert"},
      {"y", s, "Y0"},        {"R", S, "R"},         {"r", S, "RH"},       {"H", N, "WJ"},
      {"J", s, "NY"},        {"N", S, "NG"},        {"S", n, "SH"},       {"W", S, "none"},
      {"W", n, "convert"},   {"a~", S, "AN0"},      {"e~", N, "EN0"},     {"o~", s, "ON0"},
      {"9~", S, "UN0"},      {"a:", S, "AL0"},      {"O:", N, "AOL0"},    {"9~:", S, "UNL0"},
      {"tS", S, "CH"},       {"dz", N, "DZ"},       {"ts", s, "TS"},      {"rr", S, "none"},
      {"rr", n, "convert"},  {"ll", s, "convert"},  {"ttS", S, "none"},   {"ttS", n, "convert"},
      {"TT_j", n, "convert"}, {"TT_j", s, "none"},  {"dd_h", s, "convert"}, {"dd_h", n, "none"},
      {"ttS_h", s, "convert"}, {"ttS_h", n, "none"}, {"x", n, "convert"}, {"x", S, "none"},
  };
  for (const SampaCase& c : cases)
    EXPECT_EQ(SampaReading(c.symbol, c.mask), c.expected) << c.symbol << " mask " << int(c.mask);
}

// Plain SAMPA must name each unstressed phone by a symbol of its own, long and nasal vowels
// included, since "a:" and "a~" are table rows. This is stricter than the ipa test, which leaves
// out long vowels and lets the tilde supply nasals. Stressed forms are skipped because stress is
// applied to the vowel separately.
TEST(PhonemeSymbolsCfr, EveryFrenchPhoneHasASampaSymbol) {
  std::set<std::string> reached;
  for (int32_t t = 0; t < kSampaTableCount; ++t) {
    for (int32_t row = 0; row < PhonemeSymbols_SampaRows(t); ++row) {
      PhonemeSymbolRecord record{};
      PhonemeSymbols_FindSampa(t, PhonemeSymbols_SampaSymbol(t, row), &record);
      // Rows usable only with a language, or only through a converter, do not count as reaching a
      // phone.
      if (record.kind == kSymbolKindPhone && (record.mask & kSampaMaskSampa) != 0)
        reached.insert(PhoneTable[record.phone]);
    }
  }
  for (int32_t c = 1; c < 100; ++c) {
    const std::string name = PhoneTable[c];
    if (!name.empty() && name.back() != '1' && name != "AQ0") { EXPECT_TRUE(reached.count(name)) << name; }
  }
}

}  // namespace
