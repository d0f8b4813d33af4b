// Canadian French phone inventory, class tables, code maps and record bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lang_build.h"

namespace {

// Code of a phone name (the first code when two share it), -1 when absent.
int Code(const char* name) {
  // The search starts at 1, so the empty name at code 0 is not considered. "send" stands at both
  // 102 and 107, and 102 is returned.
  for (int code = 1; code < kPhoneTableSize; ++code)
    if (std::strcmp(PhoneTable[code], name) == 0) return code;
  // Callers use the result as a table index without testing it, so a name put in a case list must
  // exist in the phone table, in the same letter case.
  return -1;
}

// The range runs from "aa0" at 121 to "tc" at 200, both ends included.
bool IsEnglish(int code) { return code >= 121 && code <= 200; }

TEST(FrenchBuild, IdentityAndVoiceTable) {
  EXPECT_STREQ(kLangCode, "cfr");
  EXPECT_STREQ(kExportSuffix, "_CFR");
  EXPECT_STREQ(kBreakTreeFormat, "%sdict-cfr/cfrbi.tree2");
  EXPECT_STREQ(kUserDictRelativeName, "userdict/userdict_cfr.csv");
  // An ASSERT, because both rows are read below and a shorter table must stop the test first.
  ASSERT_EQ(kSpeakerTableRowCount, 2);
  EXPECT_EQ(SpeakerTableRows[0].identifier, 0);
  EXPECT_STREQ(SpeakerTableRows[0].speakerFolder, "linnet");
  EXPECT_STREQ(SpeakerTableRows[0].devPath, "d:/cfr/db/fennel/pcm_nor/16k/");
  EXPECT_STREQ(SpeakerTableRows[0].speakerName, "Linnet");
  // Only the low byte is compared here, so higher bits of this row's identifier may be set; row 0
  // is compared whole.
  EXPECT_EQ(SpeakerTableRows[1].identifier & 0xFF, 1);
  EXPECT_STREQ(SpeakerTableRows[1].speakerFolder, "plover");
  EXPECT_STREQ(SpeakerTableRows[1].speakerName, "Plover");
}

TEST(FrenchBuild, RecordBounds) {
  EXPECT_EQ(kPhoneStringBytes, 100);
  EXPECT_EQ(kSyncPhonesPerWord, 100);
  EXPECT_EQ(kNormTokenTableBytes, 100 * kNormTokenBytes);
  // Adding 3, then dividing and multiplying by 4, rounds the size up to a multiple of 4. With
  // 288-byte candidates, 2 + 40 * 288 = 11522 becomes 11524, which agrees with the total for 100
  // blocks on the next line.
  EXPECT_EQ(kCandidateBlockBytes, (2 + 40 * kWordCandidateBytes + 3) / 4 * 4);
  EXPECT_EQ(100 * kCandidateBlockBytes, 1152400);
  // The word part is rounded up on its own before the 4 bytes, the nodes and the candidate blocks
  // are added, so rounding the whole sum instead could give another size.
  int32_t words = (2 + 100 * kTaggerWordBytes + 3) / 4 * 4;
  EXPECT_EQ(kTaggerStateBytes, words + 4 + 300 * kMorphNodeBytes + 100 * kCandidateBlockBytes);
  EXPECT_EQ(kUnitContextKeyBytes, 10);
}

TEST(FrenchPhones, NamesAtCodes) {
  // The list takes both ends of each run and the empty codes between runs, so a phone inserted or
  // removed shifts a later name and fails. "send" is listed twice because two codes carry it.
  struct Case { int code; const char* name; } cases[] = {
      {0, ""},      {1, "A0"},    {20, "AX1"},  {21, "B"},    {25, "DZ"},   {41, "EUL1"}, {44, "HH"},
      {58, "NY"},   {70, "ONL1"}, {78, "TS"},   {88, "UNL1"}, {91, "WJ"},   {97, "YL1"},  {99, "ZH"},
      {100, ""},    {101, ""},    {102, "send"}, {103, "IP"}, {104, "wend"}, {105, "wb0"}, {106, "qend"},
      {107, "send"}, {108, ""},   {110, ""},    {111, "TX"},  {112, "TD"},  {113, "DN"},  {114, ""},
      {120, ""},    {121, "aa0"}, {138, "ay2"}, {142, "dh"},  {151, "ey2"}, {154, "hh"},  {166, "ng"},
      {178, "th"},  {184, "uw2"}, {189, "zh"},  {190, "kv"},  {196, "t1"},  {200, "tc"},
  };
  for (const Case& c : cases) EXPECT_STREQ(PhoneTable[c.code], c.name) << c.code;
  // Strictly less, so that the terminating zero also fits in the name's field.
  for (int code = 0; code < kPhoneTableSize; ++code)
    EXPECT_LT(std::strlen(PhoneTable[code]), static_cast<size_t>(kPhoneNameBytes)) << code;
}

TEST(FrenchPhones, BaseNames) {
  // French base names fill 0 to 63 and English ones 100 to 138, with empty entries between them.
  EXPECT_STREQ(PhoneBaseNameTable[0], "A");
  EXPECT_STREQ(PhoneBaseNameTable[63], "ZH");
  EXPECT_STREQ(PhoneBaseNameTable[100], "aa");
  EXPECT_STREQ(PhoneBaseNameTable[138], "zh");
  for (int i = 64; i < 100; ++i) EXPECT_STREQ(PhoneBaseNameTable[i], "") << i;
  // Every phone's name without its stress digit is a base name.
  for (int code = 1; code <= 200; ++code) {
    // Skips the boundary units and the TX, TD and DN variants below 121, and the English variants
    // from 190 up, such as "kv" and "tc".
    if ((code >= 100 && code <= 120) || code >= 190) continue;
    std::string base = PhoneTable[code];
    if (base.empty()) continue;
    // Only vowels lose their last character: "AX1" becomes "AX", while "ZH" is looked up whole.
    if (PhoneVowelFlag[code]) base.pop_back();
    bool found = false;
    for (int i = 0; i < kPhoneBaseNameCount; ++i) found |= base == PhoneBaseNameTable[i];
    EXPECT_TRUE(found) << base;
  }
}

TEST(FrenchClasses, VowelStressAndBroadClass) {
  int vowels = 0;
  for (int code = 0; code < kPhoneCodeTableSize; ++code) {
    // Codes past the phone table get an empty name, so the checks below expect zero flags there
    // instead of reading beyond the names.
    const char* name = code < kPhoneTableSize ? PhoneTable[code] : "";
    size_t len = std::strlen(name);
    bool digit = len > 0 && name[len - 1] >= '0' && name[len - 1] <= '2' && code != 196;  // t1 is a consonant
    // "wb0" at 105 ends in a digit without being a vowel, hence the excluded range.
    bool vowel = digit && !(code >= 102 && code <= 107);
    EXPECT_EQ(PhoneVowelFlag[code], vowel ? 1 : 0) << name;
    EXPECT_EQ(PhoneVowelFlags[code], PhoneVowelFlag[code]) << name;
    // Checked in both directions: a vowel must have class 1, and nothing else may have it.
    EXPECT_EQ(PhoneBroadClass[code] == 1, vowel) << name;
    int stress = vowel ? name[len - 1] - '0' : 0;
    // Level 2 exists for English only: "ay2" gives 2, but a French name ending in 2 would be
    // expected to give 0.
    if (stress == 2 && !IsEnglish(code)) stress = 0;
    EXPECT_EQ(PhoneStressLevel[code], stress) << name;
    vowels += vowel;
  }
  // The loop takes its expectations from the names, so a name and its flags changed together would
  // pass it. The fixed total of 115 catches that.
  EXPECT_EQ(vowels, 70 + 45);
  for (int code = 102; code <= 107; ++code) EXPECT_EQ(PhoneBroadClass[code], 5);
  // "jh" and "JH" are separate phones with different classes; the lookup is case-sensitive.
  EXPECT_EQ(PhoneBroadClass[Code("jh")], 4);
  EXPECT_EQ(PhoneBroadClass[Code("JH")], 3);
  EXPECT_EQ(PhoneBroadClass[Code("TX")], 2);
  for (int code = 201; code < kPhoneCodeTableSize; ++code) EXPECT_EQ(PhoneBroadClass[code], 0);
}

TEST(FrenchClasses, GlideLiquidClusterFlags) {
  for (int code = 0; code < kPhoneCodeTableSize; ++code) {
    // English codes and the tail above 200 must have all three flags clear; French codes are
    // sampled by name below.
    if (IsEnglish(code) || code > 200) {
      EXPECT_EQ(PhoneClusterFlag[code], 0) << code;
      EXPECT_EQ(PhoneGlideFlag[code], 0) << code;
      EXPECT_EQ(PhoneLiquidFlag[code], 0) << code;
    }
  }
  for (const char* n : {"J", "W", "WJ"}) EXPECT_EQ(PhoneGlideFlag[Code(n)], 1) << n;
  for (const char* n : {"L", "RH"}) EXPECT_EQ(PhoneLiquidFlag[Code(n)], 1) << n;
  // WJ is both a glide and a cluster phone, whereas the liquids L and RH stay out of the cluster
  // flag.
  for (const char* n : {"B", "TS", "WJ", "HH", "ZH"}) EXPECT_EQ(PhoneClusterFlag[Code(n)], 1) << n;
  for (const char* n : {"L", "M", "N", "NG", "NY", "RH", "TX", "A0"}) EXPECT_EQ(PhoneClusterFlag[Code(n)], 0) << n;
  // Unlike the three flags above, this one is also set for English phones.
  for (const char* n : {"B", "NY", "TX", "DN", "dv", "y", "A0", "uw2"}) EXPECT_EQ(PhoneFeatureFlag[Code(n)], 1) << n;
  for (const char* n : {"P", "CH", "K", "dj", "kv", "tc", "jh"}) EXPECT_EQ(PhoneFeatureFlag[Code(n)], 0) << n;
}

TEST(FrenchClasses, DurationClass) {
  // The class is an index into the tree list further down: TX has 3, which selects "cplos".
  struct Case { const char* name; int cls; } cases[] = {
      {"A0", 0},  {"YH1", 0}, {"ae2", 0}, {"AAL1", 1}, {"UNL0", 1}, {"iy2", 1}, {"AQ0", 2}, {"AX1", 2},
      {"er1", 2}, {"TX", 3},  {"tc", 3},  {"NY", 4},   {"ng", 4},   {"RH", 5},  {"ZH", 6},  {"hh", 6},
      {"DZ", 7},  {"jh", 7},  {"WJ", 8},  {"y", 8},
  };
  for (const Case& c : cases) EXPECT_EQ(PhoneDurationClass[Code(c.name)], c.cls) << c.name;
  for (int code : {0, 100, 101, 102, 103, 104, 105, 106, 107, 108, 110, 114, 120})
    EXPECT_EQ(PhoneDurationClass[code], kDurationClassNone) << code;
  // Past code 200 the table holds 0, which is also the class of "vshort", so a 0 does not prove
  // that the code is a phone.
  for (int code : {201, 202, 203}) EXPECT_EQ(PhoneDurationClass[code], 0) << code;
  for (int code = 1; code <= 200; ++code) {
    if (PhoneTable[code][0] == '\0' || (code >= 102 && code <= 107)) continue;
    // Guarantees that each named phone's class can index the tree names and files.
    EXPECT_LT(PhoneDurationClass[code], kDurationTreeCount) << PhoneTable[code];
  }
  // The order matters, since a phone's duration class picks its tree by position.
  const char* trees[] = {"vshort", "vlong", "vsch", "cplos", "cnas", "ctril", "cfri", "caff", "capp"};
  for (int i = 0; i < kDurationTreeCount; ++i) {
    EXPECT_STREQ(DurationTreeNames[i], trees[i]);
    EXPECT_EQ(std::string(DurationTreeFiles[i]), std::string("%sduration/") + trees[i] + ".tree2");
  }
}

TEST(FrenchMaps, UnstressedCodeIdentityAndOutputCode) {
  // French vowels go to their 0 form, some merging with another vowel (AA1 to A0). English folds 2
  // into 1 but keeps 0 and 1, and variants such as TD or "kv" go to their plain consonant.
  struct Case { const char* name; const char* unstressed; } cases[] = {
      {"AA1", "A0"}, {"AA0", "A0"}, {"A1", "A0"},   {"AAL1", "AAL0"}, {"EL1", "E0"}, {"IH1", "I0"},
      {"UH1", "U0"}, {"YH0", "Y0"}, {"ONL1", "ONL0"}, {"aa2", "aa1"}, {"aa0", "aa0"}, {"ow1", "ow1"},
      {"TD", "T"},   {"DN", "D"},   {"kv", "k"},    {"pv", "p"},      {"tq", "t"},   {"dj", "d"},
      {"TX", "TX"},  {"B", "B"},
  };
  for (const Case& c : cases) EXPECT_EQ(PhoneUnstressedCode[Code(c.name)], Code(c.unstressed)) << c.name;
  // Literal codes here, because comparing names alone would not notice both sides moving together.
  EXPECT_EQ(PhoneUnstressedCode[Code("AA1")], 1);
  EXPECT_EQ(PhoneUnstressedCode[Code("aa2")], 122);
  EXPECT_EQ(PhoneUnstressedCode[Code("TD")], 76);
  for (int code : {108, 109, 110, 114, 120, 201, 203, 255}) {
    EXPECT_EQ(PhoneUnstressedCode[code], 0) << code;
    EXPECT_EQ(PhoneOutputCode[code], 0) << code;
  }
  for (int code : {1, 50, 100, 102, 111, 200}) EXPECT_EQ(PhoneOutputCode[code], code);

  // The expected id is the base name's index plus one: "A" at index 0 gives 1 and "zh" at 138
  // gives 139. That leaves 0 for codes without a phone.
  struct Id { const char* name; int id; } ids[] = {
      {"A1", 1},  {"EL0", 16}, {"E1", 16},  {"IH0", 27}, {"IL1", 29}, {"TX", 49}, {"TD", 49},  {"T", 49},
      {"DN", 13}, {"UH1", 52}, {"YH0", 60}, {"ZH", 64},  {"aa2", 101}, {"dj", 109}, {"kv", 120}, {"tc", 131},
      {"zh", 139},
  };
  for (const Id& c : ids) EXPECT_EQ(PhoneIdentity[Code(c.name)], c.id) << c.name;
  for (int code : {0, 100, 102, 107, 110, 120, 201}) EXPECT_EQ(PhoneIdentity[code], 0) << code;
}

TEST(FrenchMaps, ContextClasses) {
  // The first group agrees in all four maps; the second shows where they part. "oy2" gives AO0 in
  // the right maps and E0 in the left ones, and G becomes K only in the right context map.
  struct Case { const char* name; const char* ctxRight; const char* keyRight; const char* ctxLeft; const char* keyLeft; } cases[] = {
      // Common to all four maps.
      {"A1", "A0", "A0", "A0", "A0"},       {"AAL0", "A0", "A0", "A0", "A0"},   {"AO1", "AO0", "AO0", "AO0", "AO0"},
      {"AQ0", "AX0", "AX0", "AX0", "AX0"},  {"EL1", "E0", "E0", "E0", "E0"},    {"IL0", "I0", "I0", "I0", "I0"},
      {"JH", "ZH", "ZH", "ZH", "ZH"},       {"DN", "N", "N", "N", "N"},         {"aa2", "A0", "A0", "A0", "A0"},
      {"ah0", "AX0", "AX0", "AX0", "AX0"},  {"ah1", "A0", "A0", "A0", "A0"},    {"ih2", "E0", "E0", "E0", "E0"},
      {"tq", "T", "T", "T", "T"},           {"dn", "N", "N", "N", "N"},         {"uw1", "U0", "U0", "U0", "U0"},
      {"RH", "RH", "RH", "RH", "RH"},       {"B", "B", "B", "B", "B"},
      // Per-map rows.
      {"ANL1", "AO0", "AO0", "AN0", "AN0"}, {"ON0", "AO0", "ON0", "AN0", "AN0"}, {"EN1", "E0", "EH0", "AN0", "EN0"},
      {"UNL0", "OE0", "OE0", "AN0", "EN0"}, {"EHL1", "E0", "EH0", "EH0", "EH0"}, {"EU0", "EU0", "EU0", "U0", "U0"},
      {"OL1", "O0", "O0", "U0", "O0"},      {"OEL0", "OE0", "OE0", "EH0", "OE0"}, {"CH", "S", "S", "SH", "SH"},
      {"TS", "T", "T", "Z", "Z"},           {"G", "K", "G", "G", "G"},           {"V", "V", "V", "B", "V"},
      {"J", "J", "J", "I0", "J"},           {"WJ", "Y0", "Y0", "Y0", "WJ"},      {"TX", "T", "TX", "T", "TX"},
      {"TD", "T", "T", "D", "D"},           {"er0", "AX0", "AX0", "R", "R"},     {"oy2", "AO0", "AO0", "E0", "E0"},
      {"pv", "F", "P", "P", "P"},           {"s", "S", "S", "Z", "S"},           {"y", "J", "J", "I0", "J"},
  };
  for (const Case& c : cases) {
    int code = Code(c.name);
    // A misspelled class name gives -1, which no byte in these maps can equal, so the check fails.
    EXPECT_EQ(ContextKeyRightClass[code], Code(c.ctxRight)) << c.name;
    EXPECT_EQ(ClassKeyRightClass[code], Code(c.keyRight)) << c.name;
    EXPECT_EQ(ContextKeyLeftClass[code], Code(c.ctxLeft)) << c.name;
    EXPECT_EQ(ClassKeyLeftClass[code], Code(c.keyLeft)) << c.name;
  }
  for (const uint8_t* map : {ContextKeyRightClass, ClassKeyRightClass, ContextKeyLeftClass, ClassKeyLeftClass}) {
    EXPECT_EQ(map[0], 0);
    // The boundary codes fold into two classes, 102 and 104.
    for (int code : {102, 103, 106, 107}) EXPECT_EQ(map[code], 102) << code;
    for (int code : {100, 101, 104, 105}) EXPECT_EQ(map[code], 104) << code;
    for (int code : {108, 110, 114, 120, 201, 203, 255}) EXPECT_EQ(map[code], 0) << code;
    // Every phone maps to a French phone or to a boundary unit.
    for (int code = 1; code <= 200; ++code) {
      if (PhoneTable[code][0] == '\0') continue;
      // TX sits at 111, outside both ranges, and the class key maps keep it as itself, so it needs
      // its own clause.
      EXPECT_TRUE(map[code] < 100 || (map[code] >= 102 && map[code] <= 107) || map[code] == Code("TX")) << code;
    }
  }
}

}  // namespace
