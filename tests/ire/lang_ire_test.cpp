// Irish English language tables, phone-code predicates and stress rewriters.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_en/phone_codes.h"
#include "lang_build.h"

namespace {

// Phone string from names separated by blanks; "#n" is a raw code.
std::vector<uint8_t> Phones(const std::string& names) {
  // A name the lookup doesn't know comes back as code 0; it is reported here but still pushed, and
  // then ends the string early for any callee. "#107" skips the lookup, which is how boundary
  // codes enter a string. An empty list of names gives just the terminator.
  std::vector<uint8_t> out;
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    int code = name[0] == '#' ? std::stoi(name.substr(1)) : PhoneName_ToCode(name.c_str());
    EXPECT_NE(code, 0) << name;
    out.push_back(static_cast<uint8_t>(code));
  }
  out.push_back(0);
  return out;
}

std::string Names(const uint8_t* phones) {
  std::string out;
  for (; *phones != 0; ++phones) {
    if (!out.empty()) out += ' ';
    // Only codes 1 to 82 go through the table. Higher ones print as "#n", because marker names
    // there repeat ("send" is at both 101 and 107) and would not tell two codes apart. The result
    // can be passed to Phones again.
    if (*phones < kPhoneCount) {
      out += PhoneTable[*phones];
    } else {
      out += '#';
      out += std::to_string(*phones);
    }
  }
  return out;
}

int CodeOf(const char* name) { return PhoneName_ToCode(name); }

TEST(IrishBuild, IdentityAndVoiceTable) {
  EXPECT_STREQ(kLangCode, "ire");
  EXPECT_STREQ(kExportSuffix, "_IRE");
  EXPECT_STREQ(kUserDictRelativeName, "userdict/userdict_ire.csv");
  // Fatal on failure, since row 0 is read next.
  ASSERT_EQ(kSpeakerTableRowCount, 1);
  const SpeakerTableRow& row = SpeakerTableRows[0];
  EXPECT_EQ(row.identifier, 0);
  EXPECT_STREQ(row.languageCode, "ire");
  EXPECT_STREQ(row.speakerFolder, "sorrel");
  EXPECT_STREQ(row.devPath, "d:/ire/db/sorrel/pcm/");
  EXPECT_STREQ(row.speakerName, "sorrel");
}

TEST(IrishBuild, RecordBoundsAreConsistent) {
  // 99 phones and the zero terminator fill the 100 bytes.
  EXPECT_EQ(kPhoneStringBytes, 100);
  EXPECT_EQ(kMaxPhonesPerWord, 99);
  EXPECT_EQ(kSyncPhonesPerWord, 100);
  // Candidate block: a short count and 40 candidates, padded to 4 bytes.
  EXPECT_EQ(kCandidateBlockBytes, (2 + 40 * kWordCandidateBytes + 3) / 4 * 4);
  // Tagger state: short count, 100 words, int node count, 300 nodes, 100 blocks.
  int32_t words = (2 + 100 * kTaggerWordBytes + 3) / 4 * 4;
  // The words part is rounded up so that the int node count after it is aligned. 100 words take a
  // multiple of 4 bytes, so the 2-byte count always costs 4: words is 100 * kTaggerWordBytes + 4.
  // The candidate block works out the same way, to 40 * kWordCandidateBytes + 4. The lone 4 is the
  // node count itself.
  EXPECT_EQ(kTaggerStateBytes, words + 4 + 300 * kMorphNodeBytes + 100 * kCandidateBlockBytes);
}

TEST(IrishPhones, NamesAtCodes) {
  // Code 0 is the string terminator and is included in this count, so real phones run from 1 to
  // 82.
  EXPECT_EQ(kPhoneCount, 83);
  struct Case { int code; const char* name; } cases[] = {
      {0, ""},      {1, "A0"},     {10, "AW0"},   {22, "B"},     {29, "EN0"},  {30, "ER0"},
      {41, "HH"},   {54, "OH0"},   {60, "OW0"},   {72, "UH0"},   {80, "Y"},    {82, "ZH"},
      {83, ""},     {100, ""},     {101, "send"}, {102, "IP"},   {103, "wend"}, {104, "wb0"},
      {105, "qend"}, {106, "IP"},  {107, "send"}, {108, "AP"},
  };
  for (const Case& c : cases) EXPECT_STREQ(PhoneTable[c.code], c.name) << c.code;
  for (int code = 0; code < kPhoneTableSize; ++code) EXPECT_LE(std::strlen(PhoneTable[code]), 4u);
}

TEST(IrishPhones, StressFormsAreConsecutive) {
  // Starts at 1 because the name of code 0 is empty and back() needs a character.
  for (int code = 1; code < kPhoneCount; ++code) {
    std::string name = PhoneTable[code];
    if (name.back() != '1') continue;
    std::string base = name.substr(0, name.size() - 1);
    // The three forms of a vowel lie side by side in the order 0, 1, 2: A0 is code 1, so A1 is 2
    // and A2 is 3. A phone inserted between them breaks this.
    EXPECT_EQ(PhoneTable[code - 1], base + "0");
    EXPECT_EQ(PhoneTable[code + 1], base + "2");
  }
}

TEST(IrishPhones, VowelAndConsonantFlags) {
  int vowels = 0, consonants = 0;
  for (int code = 0; code < kPhoneCodeTableSize; ++code) {
    bool inRange = (code >= 1 && code <= 21) || (code >= 26 && code <= 38) || (code >= 42 && code <= 47) ||
                   (code >= 54 && code <= 65) || (code >= 72 && code <= 77);
    EXPECT_EQ(PhoneVowelFlags[code], inRange ? 1 : 0) << code;
    // Each phone is either a vowel or a consonant; code 0 and the codes from 83 up are neither.
    bool isPhone = code >= 1 && code < kPhoneCount;
    EXPECT_EQ(PhoneConsonantFlags[code], isPhone && !inRange ? 1 : 0) << code;
    vowels += PhoneVowelFlags[code];
    consonants += PhoneConsonantFlags[code];
  }
  // The ranges add up to 21 + 13 + 6 + 12 + 6 = 58, which leaves 24 of the 82 phones. 58 is also
  // 19 vowels in three stress forms plus EN0, which has one form.
  EXPECT_EQ(vowels, 58);
  EXPECT_EQ(consonants, 24);
  EXPECT_EQ(PhoneVowelFlags[29], 1);  // EN0
}

TEST(IrishTables, SymbolsLettersClassesFeatures) {
  struct Case { const char* phone; const char* symbol; } symbols[] = {
      {"A0", "a"}, {"A1", "a\""}, {"AXR0", "3_^"}, {"AXR2", "3_^%"}, {"AW1", "aU\""}, {"EN0", "=n"},
      {"HH", "h"}, {"Y", "j"},    {"UU2", "u:%"},  {"ZH", "Z"},      {"CH", "tS"},
  };
  // Stress is a suffix on the symbol: a double quote for primary, % for secondary, nothing for
  // unstressed.
  for (const Case& c : symbols) EXPECT_STREQ(PhoneSymbolTable[CodeOf(c.phone)], c.symbol) << c.phone;
  EXPECT_STREQ(PhoneSymbolTable[0], "");

  EXPECT_STREQ(LtsLetters[0], "a");
  EXPECT_STREQ(LtsLetters[26], "\xE0");
  EXPECT_STREQ(LtsLetters[43], "\xFA");  // the Irish alphabet has u acute
  EXPECT_STREQ(LtsLetters[46], "-");
  EXPECT_STREQ(LtsLetters[49], "`");

  EXPECT_STREQ(LtsClassNames[0], "");
  EXPECT_STREQ(LtsClassNames[kLtsClassCount - 1], "*");
  int boundaries = 0;
  for (int i = 1; i < kLtsClassCount; ++i) {
    std::string name = LtsClassNames[i];
    // Counted before the skip below, so that the total can show there is exactly one boundary
    // class.
    if (name == "^") ++boundaries;
    if (name == "^" || name == "*") continue;
    // A class is one phone or two joined by an underscore. For a single phone cut is npos, and
    // substr(0, npos) takes the whole name.
    size_t cut = name.find('_');
    EXPECT_NE(CodeOf(name.substr(0, cut).c_str()), 0) << name;
    if (cut != std::string::npos) {
      EXPECT_NE(CodeOf(name.substr(cut + 1).c_str()), 0) << name;
    }
  }
  EXPECT_EQ(boundaries, 1);

  EXPECT_STREQ(FeatureNames[0], "");
  EXPECT_STREQ(FeatureNames[11], "F_FOR_PN");
  EXPECT_STREQ(FeatureNames[kFeatureNameCount - 1], "VB2");
  EXPECT_STREQ(TagNames[13], "UK");
  EXPECT_STREQ(OriginNames[10], "NNO");
}

TEST(IrishPhoneCodes, StressLevelAndVoicing) {
  int primary = 0, secondary = 0, voiced = 0;
  // Runs over all byte values, not just the phones, so the totals also prove that no marker or
  // undefined code adds to them.
  for (int code = 0; code < 256; ++code) {
    int level = PhoneCode_StressLevel(static_cast<unsigned char>(code));
    primary += level == 1;
    secondary += level == 2;
    voiced += PhoneCode_IsVoiced(static_cast<unsigned char>(code));
  }
  // One primary and one secondary form for each of the 19 vowels that take stress; EN0 adds to
  // neither.
  EXPECT_EQ(primary, 19);
  EXPECT_EQ(secondary, 19);
  EXPECT_EQ(voiced, 82 - 8);
  struct Case { int code; int level; int voicedFlag; } cases[] = {
      {CodeOf("A1"), 1, 1},  {CodeOf("UU2"), 2, 1}, {CodeOf("A0"), 0, 1},  {CodeOf("EN0"), 0, 1},
      {CodeOf("F"), 0, 1},   {CodeOf("CH"), 0, 0},  {CodeOf("HH"), 0, 0},  {CodeOf("TH"), 0, 0},
      {0, 0, 0},             {83, 0, 0},            {101, 0, 0},           {103, 0, 0},
      {104, 0, 0},           {106, 0, 0},           {107, 0, 0},           {254, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PhoneCode_StressLevel(static_cast<unsigned char>(c.code)), c.level) << c.code;
    EXPECT_EQ(PhoneCode_IsVoiced(static_cast<unsigned char>(c.code)), c.voicedFlag) << c.code;
  }
}

TEST(IrishPhoneCodes, SmallPredicates) {
  // "^" is the lookup's own name for the boundary code 107. The table's name for that code,
  // "send", is not found and gives 0, as any unknown name does.
  EXPECT_EQ(PhoneName_ToCode("^"), 107);
  EXPECT_EQ(PhoneName_ToCode("ZH"), 82);
  EXPECT_EQ(PhoneName_ToCode("send"), 0);
  EXPECT_EQ(PhoneName_ToCode("AI1"), 0);
  EXPECT_EQ(PhoneName_ToCode(""), 0);
  // The set is not a range: 82 and 89 lie next to members but are outside it. 87, 88 and 90 are
  // above the last phone, hence raw codes instead of names.
  for (int code : {81, 87, 88, 90}) EXPECT_EQ(PhoneCode_InZSet(static_cast<unsigned char>(code)), 1) << code;
  for (int code : {68, 82, 89, 0}) EXPECT_EQ(PhoneCode_InZSet(static_cast<unsigned char>(code)), 0) << code;
  EXPECT_EQ(PhoneCode_IsStressBoundary(106), 1);
  EXPECT_EQ(PhoneCode_IsStressBoundary(107), 1);
  EXPECT_EQ(PhoneCode_IsStressBoundary(104), 0);
  // This is not the inverse of PhoneCode_IsVoiced: F answers 1 to both.
  EXPECT_EQ(PhoneCode_IsVoiceless(static_cast<unsigned char>(CodeOf("F"))), 1);
  EXPECT_EQ(PhoneCode_IsVoiceless(static_cast<unsigned char>(CodeOf("V"))), 0);
  EXPECT_EQ(PhoneCode_IsNonRhoticVowel(static_cast<unsigned char>(CodeOf("AXR1"))), 0);
  EXPECT_EQ(PhoneCode_IsNonRhoticVowel(static_cast<unsigned char>(CodeOf("AX1"))), 1);
  EXPECT_EQ(PhoneCode_IsNonRhoticVowel(static_cast<unsigned char>(CodeOf("R"))), 0);
  EXPECT_EQ(PhoneCode_IsVowel(29), 1);
  EXPECT_EQ(PhoneCode_IsVowel(200), 0);
}

TEST(IrishPhoneStrings, HasStressAndNeedsStressFix) {
  // Either stress level counts, so AW2 alone is enough. The temporary vector lives until the call
  // has returned, which makes passing its data() valid.
  EXPECT_EQ(PhoneStr_HasStress(Phones("AX0 B AW2 T").data()), 1);
  EXPECT_EQ(PhoneStr_HasStress(Phones("AX0 B AW0 T #107").data()), 0);
  EXPECT_EQ(PhoneStr_HasPrimaryStress(Phones("AX0 B AW2 T").data()), 0);
  EXPECT_EQ(PhoneStr_HasSecondaryStress(Phones("AX0 B AW2 T").data()), 1);

  // The two flags go in and out: a stress found in the string sets its flag, and one already set
  // stays set, so a word can be checked piece by piece. Without a primary the answer is 1. A
  // primary alone is enough in "K EH1 T S", but with a #107 in the string, as in "K A1 T #107 S",
  // the answer is 1 until a secondary is there too.
  struct Case { const char* phones; int primaryIn, secondaryIn, answer, primaryOut, secondaryOut; } cases[] = {
      {"AX0 B AW2 T", 0, 0, 1, 0, 1},
      {"K A1 T #107 S", 0, 0, 1, 1, 0},
      {"K EH1 T #107 S AX2", 0, 0, 0, 1, 1},
      {"K EH1 T S", 0, 0, 0, 1, 0},
      {"", 0, 1, 1, 0, 1},
      {"", 1, 1, 0, 1, 1},
      {"AX0 B AW2 T", 1, 0, 0, 1, 1},  // a primary earlier in the word
  };
  for (const Case& c : cases) {
    std::string names = c.phones;
    int primary = c.primaryIn, secondary = c.secondaryIn;
    EXPECT_EQ(PhoneStr_NeedsStressFix(Phones(names).data(), &primary, &secondary), c.answer) << names;
    EXPECT_EQ(primary, c.primaryOut) << names;
    EXPECT_EQ(secondary, c.secondaryOut) << names;
  }
}

TEST(IrishPhoneStrings, AdjustStress) {
  // Mode 0 changes nothing, mode 1 turns the secondary into a primary, mode 2 takes primaries
  // down. The stress in the rest of the word decides how far: in mode 2 "K A1 T AX2" becomes "K A0
  // T AX2" before a rest with OH1, but "K A2 T AX2" before one with OH2.
  struct Case { const char* phones; int mode; const char* rest; const char* expected; } cases[] = {
      {"K A1 T AX2", 0, "#107 B OH2", "K A1 T AX2"},
      {"K A1 T AX2 S", 1, nullptr, "K A1 T AX1 S"},
      {"K A1 T AX2", 1, "#107 B OH2", "K A0 T AX1"},
      {"K A1 T OH1", 1, "#107 B OH1", "K A1 T OH1"},
      {"K A1 T OH1", 2, nullptr, "K A2 T OH2"},
      {"K A1 T AX2", 2, "#107 B OH1", "K A0 T AX2"},
      {"K A1 T AX2", 2, "#107 B OH2", "K A2 T AX2"},
      // The rest's first byte is its boundary and is not read.
      {"K A1 T", 2, "OH1 B", "K A2 T"},
      {"K A1 T", 2, "", "K A2 T"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> phones = Phones(c.phones);
    std::vector<uint8_t> rest;
    if (c.rest != nullptr) rest = Phones(c.rest);
    // Rewrites phones in place. Null means there is no rest; an empty rest is a lone terminator,
    // and both are accepted.
    PhoneStr_AdjustStress(phones.data(), c.mode, c.rest != nullptr ? rest.data() : nullptr);
    EXPECT_EQ(Names(phones.data()), c.expected) << c.phones << " mode " << c.mode;
  }
}

TEST(IrishPhoneStrings, EnsurePrimaryStress) {
  // The first vowel that has a stressed form gets the primary, but only if the string has no
  // stress at all: a lone secondary, as in II2, is left as it is.
  struct Case { const char* phones; const char* expected; } cases[] = {
      {"K AX0 T II0", "K AX1 T II0"},
      {"K AX0 T II2", "K AX0 T II2"},
      {"K AX0 T II1", "K AX0 T II1"},
      {"B EN0 T AX0", "B EN0 T AX1"},  // syllabic n has no stressed form
      {"S T", "S T"},
  };
  for (const Case& c : cases) {
    uint8_t out[kPhoneStringBytes];
    // The filler is no phone code, so a byte the call failed to write would show up as #238.
    std::memset(out, 0xEE, sizeof out);
    Pron_EnsurePrimaryStress(Phones(c.phones).data(), out, "word");
    EXPECT_EQ(Names(out), c.expected) << c.phones;
  }
  uint8_t empty = 0, out[kPhoneStringBytes];
  Pron_EnsurePrimaryStress(&empty, out, nullptr);
  EXPECT_EQ(out[0], 0);

  // Longer input than a phone string holds is cut at the phone limit.
  std::vector<uint8_t> longer(150, static_cast<uint8_t>(CodeOf("AX0")));
  longer.push_back(0);
  // Eight spare bytes behind the string catch a write past its end: phones fill 0 to 98, the
  // terminator is at 99, and byte 100 must keep its filler.
  std::vector<uint8_t> buffer(kPhoneStringBytes + 8, 0xEE);
  Pron_EnsurePrimaryStress(longer.data(), buffer.data(), nullptr);
  EXPECT_EQ(buffer[kMaxPhonesPerWord], 0);
  EXPECT_EQ(buffer[kPhoneStringBytes], 0xEE);
  EXPECT_EQ(buffer[0], CodeOf("AX1"));
  EXPECT_EQ(buffer[1], CodeOf("AX0"));
}

TEST(IrishPhoneStrings, FirstStressRewriters) {
  // The first primary and the first secondary survive; each later stress of either level drops to
  // 0.
  std::vector<uint8_t> p = Phones("A1 B OH2 K II1 AX2 EH0");
  PhoneStr_KeepFirstStresses(p.data());
  EXPECT_EQ(Names(p.data()), "A1 B OH2 K II0 AX0 EH0");

  // These calls build on each other. Once II1 is demoted to II2, the first primary is AX1, which
  // the next call clears; the last call then finds none and answers 0.
  p = Phones("B EH0 K II1 AX1");
  EXPECT_EQ(PhoneStr_DemoteFirstPrimary(p.data()), 1);
  EXPECT_EQ(Names(p.data()), "B EH0 K II2 AX1");
  EXPECT_EQ(PhoneStr_UnstressFirstPrimary(p.data()), 1);
  EXPECT_EQ(Names(p.data()), "B EH0 K II2 AX0");
  EXPECT_EQ(PhoneStr_UnstressFirstPrimary(p.data()), 0);

  // EN0 is passed over, having no stressed form, so the stress lands on II0.
  p = Phones("B EN0 K II0");
  EXPECT_EQ(PhoneStr_StressFirstUnstressed(p.data()), 1);
  EXPECT_EQ(Names(p.data()), "B EN0 K II1");

  p = Phones("B EH0 K");
  // The position counts phones from 0, so 1 is EH0. A consonant, a position past the end or a
  // level above 2 is refused with 0.
  EXPECT_EQ(PhoneStr_SetStressAt(p.data(), 1, 2), 1);
  EXPECT_EQ(Names(p.data()), "B EH2 K");
  EXPECT_EQ(PhoneStr_SetStressAt(p.data(), 0, 1), 0);  // a consonant
  EXPECT_EQ(PhoneStr_SetStressAt(p.data(), 5, 1), 0);  // past the end
  EXPECT_EQ(PhoneStr_SetStressAt(p.data(), 1, 3), 0);
}

TEST(IrishMarks, MarkAndWordHelpers) {
  EXPECT_EQ(Marks_AllCovered("111"), 1);
  EXPECT_EQ(Marks_AllCovered("101"), 0);
  EXPECT_EQ(Marks_AllCovered(""), 0);
  // A single S or P among the marks is enough.
  EXPECT_EQ(Marks_HasSpelledOrGiven("EEAS"), 1);
  EXPECT_EQ(Marks_HasSpelledOrGiven("EPA"), 1);
  EXPECT_EQ(Marks_HasSpelledOrGiven("EEAX"), 0);
  // The search begins after the given position, so 0 can never be a find and serves as "none".
  // Both '-' and 's' stop it. A start beyond the end of the marks also gives 0.
  EXPECT_EQ(Marks_NextStemBoundary("p--s-", 0), 1);
  EXPECT_EQ(Marks_NextStemBoundary("pxxsx", 0), 3);
  EXPECT_EQ(Marks_NextStemBoundary("pxxsx", 3), 0);
  EXPECT_EQ(Marks_NextStemBoundary("ab", 7), 0);

  struct Case { const char* in; const char* out; int stripped; } words[] = {
      {"john's", "john", 1}, {"JOHN'S", "JOHN", 1}, {"cats'", "cats", 1}, {"cats", "cats", 0}, {"", "", 0},
  };
  for (const Case& c : words) {
    // The suffix is cut in place, so the literal is first copied into writable memory.
    char buffer[32];
    std::strcpy(buffer, c.in);
    EXPECT_EQ(Str_StripPossessive(buffer), c.stripped) << c.in;
    EXPECT_STREQ(buffer, c.out);
  }

  struct Group { unsigned char c; const char* group; } groups[] = {
      {0xC5, "a"}, {0xE6, "ae"}, {0xCB, "e"}, {0xED, "i"}, {0xF0, "eth"}, {0xD1, "ny"}, {0xF8, "o"},
      {0xF9, "u"}, {0xFE, "th"}, {0xDF, "b"}, {0x9A, "s"}, {0xC7, "s"}, {0x8E, "z"}, {0xFF, "y"}, {0x9C, "oe"},
  };
  for (const Group& g : groups) {
    int index = Char_AccentGroup(g.c);
    // Fatal, because -1 would index in front of the name table.
    ASSERT_GE(index, 0) << int(g.c);
    EXPECT_STREQ(AccentGroupNames[index], g.group) << int(g.c);
  }
  // Upper and lower case are not treated alike: 0xC5 and 0xD1 have a group, while their small
  // forms 0xE5 and 0xF1 have none.
  for (int c : {0x61, 0xE0, 0xE9, 0xE5, 0xF1, 0xD7}) EXPECT_EQ(Char_AccentGroup(static_cast<unsigned char>(c)), -1) << c;
}

}  // namespace
