// Word post-rules, cross-word rules and the possessive s on phone strings.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_post.h"
#include "analysis_en/pron_sentence.h"
#include "lang_build.h"

namespace {

// "B AH1 S ^ Z" to codes ("^" 107, "#" 106, "-" 104).
std::basic_string<uint8_t> P(const std::string& names) {
  std::basic_string<uint8_t> out;
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    if (name == "#") {
      out.push_back(kPhoneCodePrimaryMark);
    } else if (name == "-") {
      out.push_back(kPhoneCodeSyllableBreak);
    } else {
      int code = PhoneName_ToCode(name.c_str());
      EXPECT_NE(code, 0) << name;
      out.push_back(static_cast<uint8_t>(code));
    }
  }
  return out;
}

std::string Names(const uint8_t* phones) {
  std::string out;
  for (; *phones != 0; ++phones) {
    if (!out.empty()) out += ' ';
    if (*phones == kPhoneCodeSecondaryMark)
      out += '^';
    else if (*phones == kPhoneCodePrimaryMark)
      out += '#';
    else if (*phones == kPhoneCodeSyllableBreak)
      out += '-';
    else if (*phones < kPhoneCount)
      out += PhoneTable[*phones];
    else
      out += "?" + std::to_string(*phones);
  }
  return out;
}

void Set(uint8_t* buffer, const std::string& names) {
  auto codes = P(names);
  std::memset(buffer, 0, kPhoneStringBytes);
  std::memcpy(buffer, codes.data(), codes.size());
}

struct PostCase {
  const char* in;
  const char* word;
  const char* boundaryMarks;
  const char* sourceMarks;
  int32_t tag;
  int32_t tokenClass;
  const char* out;
};

TEST(PronPostRules, EndingsAndStressFollowTheWordsMarks) {
  const PostCase cases[] = {
      // -s and -ed allomorphs on assembled words
      {"B AH1 S S", "busses", "s00000", "AAAA", 6, 0, "B AH1 S IH0 Z"},
      {"K IH1 S D", "kissed", "s00000", "AAAA", 11, 0, "K IH1 S T"},
      {"W AA1 N T D", "wanted", "s00000", "AAAAA", 11, 0, "W AA1 N T IH0 D"},
      {"N II1 D D", "needed", "s00000", "AAAA", 11, 0, "N II1 D IH0 D"},
      {"W AA1 N T AX0 AX0 D", "wanted", "s00000", "AAAAAAA", 11, 0, "W AA1 N T AX0 D"},
      // the possessive: Z after a voiced phone, S after F (F is voiceless here)
      {"D OH1 G S", "dog's", "s0000", "EEEE", 6, 0, "D OH1 G Z"},
      {"K L IH1 F S", "cliff's", "s000000", "EEEEE", 6, 0, "K L IH1 F S"},
      {"K L IH1 F S", "cliffs", "s00000", "EEEEE", 6, 0, "K L IH1 F S"},
      {"K A1 T S", "cat's", "s0000", "EEEE", 6, 0, "K A1 T S"},
      // dictionary readings: a chosen candidate's marks keep the endings on
      {"B AH1 S S", "busses", "s00000", "EEEE", 6, 0, "B AH1 S IH0 Z"},
      // ... a whole dictionary reading without marks is left alone
      {"B AH1 S S", "busses", "", "EEEE", 6, 0, "B AH1 S S"},
      // spelled words and given phones get no post-rules
      {"B II1 S S", "bs", "s0", "SSSA", 6, 0, "B II1 S S"},
      {"B AH1 S S", "busses", "s00000", "PPPP", 6, 0, "B AH1 S S"},
      // number words: a part gives up its primary to a stressed later part
      {"T W EH1 N T II0 ^ W AH1 N", "twentyone", "s00000s00", "EEEEEEEEEE", 7, 0, "T W EH2 N T II0 ^ W AH1 N"},
      {"T W EH1 N T II0 ^ W AH1 N", "twentyone", "", "AAAAAAAAAA", 7, 0, "T W EH2 N T II0 - W AH1 N"},
      {"T W EH1 N T II0 # W AH1 N", "twentyone", "", "AAAAAAAAAA", 7, 0, "T W EH2 N T II0 # W AH1 N"},
      {"W AH1 N ^ T W EH2 N T II0", "onetwenty", "s00s00000", "EEEEEEEEEE", 7, 22, "W AH2 N ^ T W EH0 N T II0"},
      {"T W EH1 N T II0 ^ W AH1 N", "twentyone", "s00000s00", "EEEEEEEEEE", 7, 22, "T W EH2 N T II0 ^ W AH2 N"},
      // assembled words: a secondary without a primary becomes primary
      {"AX0 B AW2 T", "abowt", "s0000", "AAAA", 13, 0, "AX0 B AW1 T"},
      // a 107 with primaries and no secondary: the later part yields
      {"P A1 S ^ IH1 B AX0 L", "passible", "s0000s00", "AAAAAAAA", 1, 0, "P A1 S ^ IH2 B AX0 L"},
      // ... and an "able" part loses its primary
      {"P A1 S ^ AX1 B AX0 L", "passable", "s0000s00", "AAAAAAAA", 1, 0, "P A1 S ^ AX0 B AX0 L"},
      // a 107 that stands for no stem boundary is not a cut: the word is one
      // part, and mode 1 leaves primaries alone
      {"P A1 S ^ IH1 B AX0 L", "passible", "s0000000", "AAAAAAAA", 1, 0, "P A1 S ^ IH1 B AX0 L"},
  };
  for (const PostCase& c : cases) {
    uint8_t phones[kPhoneStringBytes];
    Set(phones, c.in);
    Pron_PostRules(phones, c.word, c.boundaryMarks, c.sourceMarks, c.tag, c.tokenClass);
    EXPECT_EQ(Names(phones), c.out) << c.in << " / " << c.word << " / " << c.boundaryMarks;
  }
}

TEST(PronPostRules, GrowingRulesStopBelowTheStringLimit) {
  // 99 phones ending in S S: no room for the IH0 of IH0 Z.
  uint8_t phones[kPhoneStringBytes] = {};
  std::string names;
  for (int i = 0; i < 97; ++i) names += "B ";
  Set(phones, names + "S S");
  Pron_PostRules(phones, "bss", "s00", "AAA", 6, 0);
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(phones)), 99u);
  EXPECT_EQ(phones[98], PhoneName_ToCode("S"));
  // 98 phones take it and fill the field.
  Set(phones, names.substr(2) + "S S");
  Pron_PostRules(phones, "bss", "s00", "AAA", 6, 0);
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(phones)), 99u);
  EXPECT_EQ(Names(phones).substr(Names(phones).size() - 5), "IH0 Z");
}

struct CrossCase {
  const char* textA;
  const char* phonesA;
  const char* textB;
  const char* phonesB;
  const char* marksB;
  const char* textC;  // null: no word after
  const char* phonesC;
  const char* outA;
  const char* outB;
};

TEST(PronCrossWordRules, NeighboursAdjustEachOther) {
  const CrossCase cases[] = {
      {"the", "DH AX0", "apple", "A1 P AX0 L", "EEEE", nullptr, nullptr, "DH II0", "A1 P AX0 L"},
      {"The", "DH AX1", "egg", "EH1 G", "EE", nullptr, nullptr, "DH II1", "EH1 G"},
      {"the", "DH AX0", "cat", "K A1 T", "EEE", nullptr, nullptr, "DH AX0", "K A1 T"},
      {"a", "AX0", "apple", "A1 P AX0 L", "EEEE", nullptr, nullptr, "AX0", "A1 P AX0 L"},
      // a teen takes its stress first before a stressed vowel
      {"the", "DH AX0", "fifteen", "F IH2 F T II1 N", "EEEEEE", "apples", "A1 P AX0 L Z", "DH AX0", "F IH1 F T II0 N"},
      {"the", "DH AX0", "fifteen", "F IH2 F T II1 N", "EEEEEE", "cats", "K A1 T S", "DH AX0", "F IH2 F T II1 N"},
      {"the", "DH AX0", "fifteen", "F IH2 F T II1 N", "EEEEEE", nullptr, nullptr, "DH AX0", "F IH2 F T II1 N"},
      // "to" before a consonant, not before a vowel
      {"went", "W EH1 N T", "to", "T UU1", "EE", "go", "G OW1", "W EH1 N T", "T AX1"},
      {"went", "W EH1 N T", "into", "IH1 N T UU0", "EEEE", "town", "T AW1 N", "W EH1 N T", "IH1 N T AX0"},
      {"went", "W EH1 N T", "to", "T UU1", "EE", "eat", "II1 T", "W EH1 N T", "T UU1"},
      {"went", "W EH1 N T", "to", "T UU1", "EE", nullptr, nullptr, "W EH1 N T", "T UU1"},
      // the plural of a spelled word
      {"two", "T UU1", "CDs", "S II2 ^ D II1 S", "SSSSSA", nullptr, nullptr, "T UU1", "S II2 ^ D II1 Z"},
      {"two", "T UU1", "bus", "B AH1 S", "EEE", nullptr, nullptr, "T UU1", "B AH1 S"},
      // a possessive before a voiced phone is Z; F is voiceless here
      {"Pat's", "P A1 T S", "dog", "D OH1 G", "EEE", nullptr, nullptr, "P A1 T Z", "D OH1 G"},
      {"Pat's", "P A1 T S", "food", "F UU1 D", "EEE", nullptr, nullptr, "P A1 T S", "F UU1 D"},
      {"Pat's", "P A1 T S", "cat", "K A1 T", "EEE", nullptr, nullptr, "P A1 T S", "K A1 T"},
  };
  for (const CrossCase& c : cases) {
    TaggerWord words[3] = {};
    std::strcpy(words[0].text, c.textA);
    Set(words[0].phones, c.phonesA);
    std::strcpy(words[1].text, c.textB);
    Set(words[1].phones, c.phonesB);
    std::strcpy(words[1].sourceMarks, c.marksB);
    int32_t count = 2;
    if (c.textC != nullptr) {
      std::strcpy(words[2].text, c.textC);
      Set(words[2].phones, c.phonesC);
      count = 3;
    }
    Pron_CrossWordRules(words[0].phones, words[1].phones, words[0].text, words[1].text, 0, words, 0, nullptr,
                        count);
    EXPECT_EQ(Names(words[0].phones), c.outA) << c.textA << " " << c.textB;
    EXPECT_EQ(Names(words[1].phones), c.outB) << c.textA << " " << c.textB;
  }
}

TEST(PronCrossWordRules, PunctuationBetweenWordsBlocksThem) {
  // Given phones (class 24) skip the word rules, so only the cross-word step
  // runs: "the" before "apple" turns to II0 unless a comma stands between.
  for (int32_t breakCode : {0, 1}) {
    TaggerWord words[2] = {};
    std::strcpy(words[0].text, "the");
    Set(words[0].phones, "DH AX0");
    std::strcpy(words[0].sourceMarks, "FF");
    words[0].tokenClass = 24;
    words[0].breakCode = breakCode;
    std::strcpy(words[1].text, "apple");
    Set(words[1].phones, "A1 P AX0 L");
    std::strcpy(words[1].sourceMarks, "FFFF");
    words[1].tokenClass = 24;
    ASSERT_EQ(Pron_BuildSentence(nullptr, words, 2), 1);
    EXPECT_EQ(Names(words[0].phones), breakCode == 0 ? "DH II0" : "DH AX0");
  }
  // A second word of given phones marked 'P' is left alone.
  TaggerWord words[2] = {};
  std::strcpy(words[0].text, "the");
  Set(words[0].phones, "DH AX0");
  words[0].tokenClass = 24;
  std::strcpy(words[1].text, "apple");
  Set(words[1].phones, "A1 P AX0 L");
  std::strcpy(words[1].sourceMarks, "PPPP");
  words[1].tokenClass = 24;
  ASSERT_EQ(Pron_BuildSentence(nullptr, words, 2), 1);
  EXPECT_EQ(Names(words[0].phones), "DH AX0");
}

struct PossessiveCase {
  const char* in;
  const char* marks;
  const char* out;
  const char* outMarks;
};

TEST(PronPossessiveS, EndingFollowsTheLastPhone) {
  const PossessiveCase cases[] = {
      {"K L IH1 F", "EEEE", "K L IH1 F S", "EEEEE"},
      {"K A1 T", "EEE", "K A1 T S", "EEEE"},
      {"B UH1 K", "XXX", "B UH1 K S", "XXXX"},
      {"M AW1 TH", "EEE", "M AW1 TH S", "EEEE"},
      {"CH ER1 CH", "EEE", "CH ER1 CH IH0 Z", "EEEEE"},
      {"R OW1 Z", "EEA", "R OW1 Z IH0 Z", "EEAAA"},
      {"D OH1 G", "EEE", "D OH1 G Z", "EEEE"},
      {"B II1 ^ B II0 ^ S II1", "SSSSSSSS", "B II1 ^ B II0 ^ S II1 Z", "SSSSSSSSS"},
  };
  for (const PossessiveCase& c : cases) {
    uint8_t phones[kPhoneStringBytes];
    Set(phones, c.in);
    char marks[kPhoneStringBytes] = {};
    std::strcpy(marks, c.marks);
    PhoneStr_AppendPossessiveS(phones, marks);
    EXPECT_EQ(Names(phones), c.out) << c.in;
    EXPECT_STREQ(marks, c.outMarks) << c.in;
  }
}

TEST(PronPossessiveS, LongAndEmptyStringsStayWithinTheirField) {
  uint8_t phones[kPhoneStringBytes] = {};
  char marks[kPhoneStringBytes] = {};
  PhoneStr_AppendPossessiveS(phones, marks);
  EXPECT_EQ(phones[0], 0);

  // 98 phones ending in a sibilant get Z alone; 99 get nothing.
  std::string names;
  for (int i = 0; i < 97; ++i) names += "B ";
  Set(phones, names + "S");
  std::memset(marks, 'E', 98);
  marks[98] = '\0';
  PhoneStr_AppendPossessiveS(phones, marks);
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(phones)), 99u);
  EXPECT_EQ(phones[98], PhoneName_ToCode("Z"));
  EXPECT_EQ(std::strlen(marks), 99u);
  PhoneStr_AppendPossessiveS(phones, marks);
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(phones)), 99u);
  EXPECT_EQ(phones[99], 0);
}

}  // namespace
