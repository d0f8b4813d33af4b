// Scottish English language tables and the shared phone-code helpers over them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_en/phone_codes.h"
#include "lang_build.h"

namespace {

// Compares the Scottish tables with fixed codes and with each other, then runs the shared phone
// helpers on them. Most expectations are written as phone names: names are turned into
// zero-terminated code strings for the tables and helpers, and results are turned back into names
// for comparison. The tests only read the tables and share no changing state, so they can run in
// any order. A name that is not in the phone table gives code 0.
int CodeOf(const char* name) { return PhoneName_ToCode(name); }

// Phone string from names separated by blanks; "|" is the multiword separator.
std::vector<uint8_t> Phones(const std::string& names) {
  std::vector<uint8_t> out;
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    int code = name == "|" ? kPhoneCodeMultiwordSeparator : CodeOf(name.c_str());
    // A failure here does not stop the loop: the unknown name is stored as 0, which would end the
    // string early for anything that reads up to the terminator.
    EXPECT_NE(code, 0) << name;
    out.push_back(static_cast<uint8_t>(code));
  }
  // The terminator is part of the vector's size, so a memcmp over size() also checks that the
  // table row ends where expected.
  out.push_back(0);
  return out;
}

// Stops at the zero byte. Codes from kPhoneCount up have no phone name and print as a number, so
// 253 becomes "#253".
std::string Names(const uint8_t* phones) {
  std::string out;
  for (; *phones != 0; ++phones) {
    if (!out.empty()) out += ' ';
    if (*phones < kPhoneCount) {
      out += PhoneTable[*phones];
    } else {
      out += '#';
      out += std::to_string(*phones);
    }
  }
  return out;
}

TEST(ScottishBuild, IdentityAndVoiceTable) {
  EXPECT_STREQ(kLangCode, "ste");
  EXPECT_STREQ(kExportSuffix, "_STE");
  EXPECT_STREQ(kBreakTreeFormat, "%sdict-ste/stebi.tree3");
  EXPECT_STREQ(kUserDictRelativeName, "userdict/userdict_ste.csv");
  ASSERT_EQ(kSpeakerTableRowCount, 1);
  const SpeakerTableRow& row = SpeakerTableRows[0];
  EXPECT_EQ(row.identifier, 0);
  EXPECT_STREQ(row.languageCode, "ste");
  EXPECT_STREQ(row.speakerFolder, "heath");
  EXPECT_STREQ(row.speakerName, "heath");
}

// Record sizes are rounded up to a multiple of 4. For 40 candidates of C bytes, 2 + 40 * C always
// leaves remainder 2, so the block takes 40 * C + 4 bytes, two of them padding. A phone string has
// 64 phones and one terminator, hence 65.
TEST(ScottishBuild, RecordBoundsAreConsistent) {
  EXPECT_EQ(kPhoneStringBytes, 65);
  EXPECT_EQ(kMaxPhonesPerWord, 64);
  EXPECT_EQ(kSyncPhonesPerWord, 65);
  EXPECT_EQ(kCandidateBlockBytes, (2 + 40 * kWordCandidateBytes + 3) / 4 * 4);
  int32_t words = (2 + 100 * kTaggerWordBytes + 3) / 4 * 4;
  // The state is the padded word array, four more bytes, 300 morpheme nodes and one candidate
  // block for each of the 100 words. A change to any record size has to keep this sum.
  EXPECT_EQ(kTaggerStateBytes, words + 4 + 300 * kMorphNodeBytes + 100 * kCandidateBlockBytes);
  EXPECT_EQ(static_cast<int>(sizeof(MultiwordRow::phones)), 65);
}

TEST(ScottishPhones, NamesAndSymbolsAtCodes) {
  EXPECT_EQ(kPhoneCount, 78);
  struct Case { int code; const char* name; const char* symbol; } cases[] = {
      {0, "", ""},        {1, "A0", "a"},      {10, "AI0", "aI"},   {14, "AU1", "aY\""}, {19, "AXR0", "3^"},
      {26, "EE0", "e:"},  {32, "EN", "=n"},    {38, "H", "h"},      {45, "J", "j"},      {46, "JH", "dZ"},
      {60, "OOH2", "O:%"}, {72, "X", "x"},     {74, "YH1", "Y\""},  {77, "ZH", "Z"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(PhoneTable[c.code], c.name) << c.code;
    EXPECT_STREQ(PhoneSymbolTable[c.code], c.symbol) << c.code;
  }
  // Codes 78 to 89 lie between the last phone and the first unit and have empty names.
  for (int code = 78; code < 90; ++code) EXPECT_STREQ(PhoneTable[code], "") << code;
  // "send" stands at both 90 and 96, so a unit's name alone does not identify its code.
  const char* units[] = {"send", "IP", "wend", "wb0", "qend", "wl", "send", "AP"};
  for (int i = 0; i < 8; ++i) EXPECT_STREQ(PhoneTable[90 + i], units[i]);
}

TEST(ScottishPhones, InventoryAgainstIrish) {
  for (const char* name : {"AI0", "AU2", "EE1", "EN", "H", "J", "OOH0", "X", "YH2"})
    EXPECT_NE(CodeOf(name), 0) << name;
  // These names must be absent, which shows as code 0. EN exists only without a stress digit, so
  // EN0 is refused although EN is accepted above.
  for (const char* name : {"AW0", "AY1", "EN0", "EU2", "EY0", "HH", "OW1", "UH0", "UU2", "Y"})
    EXPECT_EQ(CodeOf(name), 0) << name;
}

TEST(ScottishPhones, VowelAndConsonantFlagsFollowNames) {
  int vowels = 0, consonants = 0;
  for (int code = 0; code < kPhoneCodeTableSize; ++code) {
    bool isPhone = code >= 1 && code < kPhoneCount;
    std::string name = isPhone ? PhoneTable[code] : "";
    // A phone is a vowel if its name ends in a stress digit, or if it is EN, which has none. The
    // isPhone test comes first because back() must not be called on an empty name.
    bool vowel = isPhone && (std::isdigit(static_cast<unsigned char>(name.back())) || name == "EN");
    EXPECT_EQ(PhoneVowelFlags[code], vowel ? 1 : 0) << code;
    EXPECT_EQ(PhoneConsonantFlags[code], isPhone && !vowel ? 1 : 0) << code;
    vowels += PhoneVowelFlags[code];
    consonants += PhoneConsonantFlags[code];
  }
  // 52 vowels and 25 consonants make 77, every code from 1 to 77, so no phone is left without a
  // flag.
  EXPECT_EQ(vowels, 52);
  EXPECT_EQ(consonants, 25);
}

// A class number is an index into this list: first the phones under their own codes, then "#" and
// "*", then pairs joined by an underscore from 80 to 133. "Z_AX0" and "*" each occur twice, so a
// name cannot be turned back into a unique class.
TEST(ScottishTables, LetterToSoundClassesAndLetters) {
  for (int code = 0; code < kPhoneCount; ++code) EXPECT_STREQ(LtsClassNames[code], PhoneTable[code]);
  EXPECT_STREQ(LtsClassNames[78], "#");
  EXPECT_STREQ(LtsClassNames[79], "*");
  EXPECT_STREQ(LtsClassNames[80], "AI1_AX0");
  EXPECT_STREQ(LtsClassNames[121], "Z_AX0");
  EXPECT_STREQ(LtsClassNames[132], "Z_AX0");
  EXPECT_STREQ(LtsClassNames[133], "Z_J");
  EXPECT_STREQ(LtsClassNames[134], "*");
  for (int i = 80; i < 134; ++i) {
    std::string name = LtsClassNames[i];
    size_t cut = name.find('_');
    // Must stop the test, because with no underscore cut + 1 would wrap to 0 and the second half
    // would be the whole name.
    ASSERT_NE(cut, std::string::npos) << name;
    EXPECT_NE(CodeOf(name.substr(0, cut).c_str()), 0) << name;
    EXPECT_NE(CodeOf(name.substr(cut + 1).c_str()), 0) << name;
  }

  EXPECT_EQ(kLtsLetterCount, 49);
  EXPECT_STREQ(LtsLetters[25], "z");
  EXPECT_STREQ(LtsLetters[43], "\xFB");
  EXPECT_STREQ(LtsLetters[44], "\xFC");
  EXPECT_STREQ(LtsLetters[45], "-");
  EXPECT_STREQ(LtsLetters[48], "`");
  // Byte 0xFA has no letter of its own; the accent table folds it to "u" before letters are looked
  // up by that spelling.
  for (int i = 0; i < kLtsLetterCount; ++i) EXPECT_STRNE(LtsLetters[i], "\xFA") << i;
}

TEST(ScottishTables, FeatureNamesInByteOrder) {
  EXPECT_STREQ(FeatureNames[0], "");
  EXPECT_STREQ(FeatureNames[28], "F_FOR_PN");
  EXPECT_STREQ(FeatureNames[34], "GEN_PN");
  EXPECT_STREQ(FeatureNames[75], "VB2");
  // Strict order also rules out duplicates. Feature numbers are positions in this list, so a name
  // inserted in the middle shifts all later ones: VB2 would move from 75 to 76.
  for (int i = 2; i < kFeatureNameCount; ++i)
    EXPECT_LT(std::strcmp(FeatureNames[i - 1], FeatureNames[i]), 0) << FeatureNames[i];
}

TEST(ScottishTables, AccentFolding) {
  struct Case { unsigned char byte; const char* folded; } cases[] = {
      {0xFF, "b"}, {0xDF, "b"}, {0xD8, "u"},    {0xF8, "u"},    {0xD7, ""},     {0xF7, ""},  {0xC0, "\xE0"},
      {0xE0, "\xE0"}, {0xDA, "u"}, {0xFA, "u"}, {0xC5, "a"},    {0xE6, "e"},    {0xF1, "\xF1"}, {0xFE, "t"},
      {0x8A, "s"}, {0x9C, "e"}, {0x9F, "y"},    {0x80, ""},     {0xA9, ""},     {0x9D, ""},
  };
  // The table starts at byte 0x80, so 0xE0 is found at index 0x60. An empty result means the byte
  // folds to nothing.
  for (const Case& c : cases) EXPECT_STREQ(AccentFoldTable[c.byte - 0x80], c.folded) << int(c.byte);
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char* folded = AccentFoldTable[b - 0x80];
    ASSERT_LE(std::strlen(folded), 1u) << b;
    // A capital folds like its small letter 0x20 higher: 0xDA and 0xFA both give "u". The range
    // stops before 0xDF, which has its own row above.
    if (b >= 0xC0 && b < 0xDF) {
      EXPECT_STREQ(folded, AccentFoldTable[b + 0x20 - 0x80]) << b;
    }
    // Plain ASCII and empty results need no further check. The cast matters where char is signed:
    // 0xE0 would be negative there and be skipped too.
    if (static_cast<unsigned char>(folded[0]) < 0x80) continue;
    bool inAlphabet = false;
    for (int i = 0; i < kLtsLetterCount; ++i) inAlphabet |= std::strcmp(LtsLetters[i], folded) == 0;
    // A result that stays above ASCII must be one of the letters that have a letter-to-sound tree.
    EXPECT_TRUE(inAlphabet) << b;
  }
}

TEST(ScottishTables, MultiwordRows) {
  // Equal neighbours are allowed because "saint_martin" has two rows.
  for (int i = 1; i < kMultiwordCount; ++i)
    EXPECT_LE(std::strcmp(MultiwordList[i - 1].text, MultiwordList[i].text), 0) << MultiwordList[i].text;
  int saintMartin = -1;
  for (int i = 0; i < kMultiwordCount; ++i) {
    const MultiwordRow& row = MultiwordList[i];
    // Together the two loops make phoneCount exactly the string length: no zero before it, nothing
    // but zeros after it.
    for (int b = row.phoneCount; b < kPhoneStringBytes; ++b) ASSERT_EQ(row.phones[b], 0) << row.text;
    for (int b = 0; b < row.phoneCount; ++b) ASSERT_NE(row.phones[b], 0) << row.text;
    // Keeps the first of the two rows; the second is expected directly after it.
    if (saintMartin < 0 && std::strcmp(row.text, "saint_martin") == 0) saintMartin = i;
  }
  ASSERT_GE(saintMartin, 0);
  EXPECT_STREQ(MultiwordList[saintMartin + 1].text, "saint_martin");

  // The count includes the word separators. Row 0 has five, two and two phones plus two
  // separators, giving 11. The two "saint_martin" rows differ only in the ending, EN against AX0
  // N, hence 10 and 11.
  struct Case { int row; const char* phones; int count; char classLetter; } cases[] = {
      {0, "EE0 G W IH2 L | D AX0 | F OO1", 11, 'N'},
      {4, "OO0 | R EH0 V W AA1 R", 8, 'R'},
      {saintMartin, "S EE2 N T | M AA1 R T EN", 10, 0},
      {saintMartin + 1, "S EE2 N T | M AA1 R T AX0 N", 11, 0},
      {kMultiwordCount - 1, "W EH2 AXR0 | A0 N | T EH1", 9, 0},
  };
  for (const Case& c : cases) {
    const MultiwordRow& row = MultiwordList[c.row];
    std::vector<uint8_t> expected = Phones(c.phones);
    EXPECT_EQ(row.phoneCount, c.count) << row.text;
    EXPECT_EQ(std::memcmp(row.phones, expected.data(), expected.size()), 0) << row.text;
    EXPECT_EQ(row.classLetter, c.classLetter) << row.text;
  }
  EXPECT_STREQ(MultiwordList[0].text, "aiguille_du_fou");
  EXPECT_STREQ(MultiwordList[4].text, "au_revoir");
  EXPECT_STREQ(MultiwordList[kMultiwordCount - 1].text, "wear_and_tear");
  const uint8_t* ross = nullptr;
  for (int i = 0; i < kMultiwordCount; ++i)
    if (std::strcmp(MultiwordList[i].text, "ross_and_cromarty") == 0) ross = MultiwordList[i].phones;
  ASSERT_NE(ross, nullptr);
  std::vector<uint8_t> expected = Phones("R A0 S | N D | K R OH1 M ER0 T II0");
  EXPECT_EQ(std::memcmp(ross, expected.data(), expected.size()), 0);
}

TEST(ScottishPhoneCodes, SharedHelpersUseScottishCodes) {
  EXPECT_EQ(PhoneCode_StressLevel(32), 0);  // EN
  EXPECT_EQ(PhoneCode_StressLevel(74), 1);  // YH1
  EXPECT_EQ(PhoneCode_StressLevel(60), 2);  // OOH2
  EXPECT_EQ(PhoneCode_StressLevel(252), 0);
  EXPECT_EQ(PhoneCode_IsVoiced(38), 0);  // H
  EXPECT_EQ(PhoneCode_IsVoiced(72), 0);  // X
  EXPECT_EQ(PhoneCode_IsVoiced(45), 1);  // J
  EXPECT_EQ(PhoneCode_IsVoiced(90), 0);  // silence unit
  EXPECT_EQ(PhoneName_ToCode("^"), 253);
  EXPECT_EQ(PhoneCode_IsStressBoundary(252), 1);
  EXPECT_EQ(PhoneCode_IsStressBoundary(253), 1);
  EXPECT_EQ(PhoneCode_IsStressBoundary(107), 0);
  EXPECT_EQ(PhoneCode_IsNonRhoticVowel(20), 0);  // AXR1
  EXPECT_EQ(PhoneCode_IsNonRhoticVowel(32), 1);  // EN

  uint8_t out[kPhoneStringBytes];
  // No phone here has primary stress. EN is a vowel but has no stressed form, so the stress goes
  // to YH0.
  Pron_EnsurePrimaryStress(Phones("H EN T YH0 K").data(), out, nullptr);
  EXPECT_EQ(Names(out), "H EN T YH1 K");

  // Needs a named vector because the stress is changed in place: AU2 rises to AU1 while AI1 stays.
  std::vector<uint8_t> p = Phones("K AI1 T AU2");
  PhoneStr_AdjustStress(p.data(), 1, nullptr);
  EXPECT_EQ(Names(p.data()), "K AI1 T AU1");
}

TEST(ScottishPhoneCodes, WordOf64PhonesIsKeptWhole) {
  for (int length : {64, 65, 80}) {
    std::vector<uint8_t> in(length, static_cast<uint8_t>(CodeOf("AX0")));
    in.push_back(0);
    // Filling with a non-zero byte makes strlen depend on a terminator the helper really wrote,
    // and shows any write past the 65 bytes: index 65 must still be 0xEE. Inputs of 65 and 80
    // phones are cut to 64.
    std::vector<uint8_t> out(kPhoneStringBytes + 4, 0xEE);
    Pron_EnsurePrimaryStress(in.data(), out.data(), nullptr);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(out.data())), 64u) << length;
    EXPECT_EQ(out[kPhoneStringBytes], 0xEE);
  }
}

// The stressless phone of a name: the name without its stress digit.
std::string BaseName(const std::string& name) {
  // Names without a digit, such as EN or the empty name, come back unchanged.
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) return name.substr(0, name.size() - 1);
  return name;
}

TEST(ScottishPhoneProperties, IdentityMergesStressForms) {
  struct Case { const char* names; int identity; } cases[] = {
      {"A0 A1 A2", 1},   {"AI0 AI1 AI2", 4}, {"AXR0 AXR1 AXR2", 7}, {"EN", 14},  {"H", 18},
      {"J", 21},         {"OOH0 OOH1 OOH2", 30}, {"X", 40},        {"YH0 YH1 YH2", 41}, {"ZH", 43},
  };
  for (const Case& c : cases)
    for (uint8_t code : Phones(c.names))
      if (code != 0) {
        EXPECT_EQ(PhoneIdentity[code], c.identity) << PhoneTable[code];
      }

  // Two phones share an identity exactly when their names differ only in the
  // stress digit; the identities 1-43 are all used and stay below the count.
  std::vector<std::string> baseOf(kPhoneIdentityCount);
  for (int code = 1; code < kPhoneCount; ++code) {
    int identity = PhoneIdentity[code];
    // Fatal, because the identity is used as an index into baseOf just below.
    ASSERT_GE(identity, 1) << code;
    ASSERT_LT(identity, kPhoneIdentityCount) << code;
    std::string base = BaseName(PhoneTable[code]);
    // The first phone with an identity sets its base name and later ones must agree: A0 stores
    // "A", then A1 and A2 match it.
    if (baseOf[identity].empty()) baseOf[identity] = base;
    EXPECT_EQ(baseOf[identity], base) << PhoneTable[code];
  }
  for (int identity = 1; identity < kPhoneIdentityCount; ++identity) {
    EXPECT_FALSE(baseOf[identity].empty()) << identity;
    if (identity > 1) {
      // Strictly rising base names mean no two identities share one, so stress forms of one phone
      // cannot be split between identities.
      EXPECT_LT(baseOf[identity - 1], baseOf[identity]);
    }
  }
  for (int code = kPhoneCount; code < kPhoneCodeTableSize; ++code) EXPECT_EQ(PhoneIdentity[code], 0) << code;
  EXPECT_EQ(PhoneIdentity[0], 0);
}

TEST(ScottishPhoneProperties, StressLevelIsTheDigitAndVowelFlagFollowsFlags) {
  struct Case { const char* names; int levels[3]; } cases[] = {
      {"AA0 AA1 AA2", {0, 1, 2}}, {"OY0 OY1 OY2", {0, 1, 2}}, {"YH0 YH1 YH2", {0, 1, 2}},
      {"EN K R", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> codes = Phones(c.names);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PhoneStressLevel[codes[i]], c.levels[i]) << PhoneTable[codes[i]];
  }
  for (int code = 0; code < kPhoneCodeTableSize; ++code) {
    std::string name = code < kPhoneCount ? PhoneTable[code] : "";
    // The name differs from its base only when it ends in a digit, so back() is never called on
    // the empty names of codes without a phone.
    int digit = name != BaseName(name) ? name.back() - '0' : 0;
    EXPECT_EQ(PhoneStressLevel[code], digit) << code;
    EXPECT_EQ(PhoneVowelFlag[code], PhoneVowelFlags[code]) << code;
  }
}

TEST(ScottishPhoneProperties, DurationClassPicksTheTree) {
  // The classes do not follow the vowel flag alone: EN counts with the short vowels, and AX has
  // class 3 to itself.
  struct Case { const char* names; int durationClass; } cases[] = {
      {"A0 AH1 AXR2 EH0 EN IH1 OH2 YH0", 0}, {"AA1 EE0 ER2 II1 OO0 OOH2", 1}, {"AI0 AU1 OY2", 2},
      {"AX0 AX1 AX2", 3}, {"B D G K P T", 4}, {"DH F H S SH TH V X Z ZH", 5}, {"CH JH", 6},
      {"L M N NG", 7},    {"J R W", 8},
  };
  for (const Case& c : cases)
    for (uint8_t code : Phones(c.names))
      if (code != 0) {
        EXPECT_EQ(PhoneDurationClass[code], c.durationClass) << PhoneTable[code];
      }
  // No code is left without a tree; the pause and boundary units take the
  // short vowel tree.
  for (int code = 0; code < kPhoneCodeTableSize; ++code) EXPECT_LT(PhoneDurationClass[code], kDurationTreeCount) << code;
  for (int code = kPauseUnitFirst; code <= kPauseUnitLast; ++code) EXPECT_EQ(PhoneDurationClass[code], 0) << code;
  // A class is not itself a file index; it goes through the slot table first. AX1 has class 3 and
  // L class 7, and each must reach its own tree file.
  EXPECT_STREQ(DurationTreeFiles[kDurationTreeSlotByClass[PhoneDurationClass[CodeOf("AX1")]]], "%sduration/vsch.tree2");
  EXPECT_STREQ(DurationTreeFiles[kDurationTreeSlotByClass[PhoneDurationClass[CodeOf("L")]]], "%sduration/cnas.tree2");
}

TEST(ScottishPhoneProperties, BroadClassOfUnitContexts) {
  struct Case { const char* names; int broadClass; } cases[] = {
      {"A1 EN YH2 OOH0", 1}, {"H J L M N NG R W", 2}, {"B D DH G V Z ZH", 3}, {"CH F JH K P S SH T TH X", 4},
  };
  for (const Case& c : cases)
    for (uint8_t code : Phones(c.names))
      if (code != 0) {
        EXPECT_EQ(PhoneBroadClass[code], c.broadClass) << PhoneTable[code];
      }
  // Class 1 and the vowel flag must agree in both directions, so a phone added to one table has to
  // be added to the other.
  for (int code = 1; code < kPhoneCount; ++code)
    EXPECT_EQ(PhoneBroadClass[code] == 1, PhoneVowelFlag[code] == 1) << code;
  // Units 90, 91 and 93-97 are pauses and boundaries; 92 and the codes of no
  // phone have no class.
  for (int code = kPhoneCount; code < kPhoneCodeTableSize; ++code) {
    bool pause = code >= kPauseUnitFirst && code <= kPauseUnitLast && code != 92;
    EXPECT_EQ(PhoneBroadClass[code], pause ? 5 : 0) << code;
  }
  EXPECT_EQ(PhoneBroadClass[0], 0);
}

}  // namespace
