// Scottish phoneme symbols: the converters of multi-code symbols by language,
// the x-sapi modifiers over the Scottish placeholders, the ipa vowels with
// the mark after them, and the tables as the shared parsers read them.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "lang_build.h"
#include "markup/phoneme_input.h"
#include "markup/phoneme_symbols.h"

namespace {

// Outcome compares both tags byte for byte with the converter's output, so a change in how the tag
// is written there turns each accepted tag into "bad head" or "bad span".
constexpr char kHead[] = "<say-as type=phoneme>";
constexpr char kEnd[] = "</say-as>";

// Turns a phone name into its code by searching PhoneTable from 1, because 0 ends a code string
// and can't be a phone. The word and syllable marks "#" and "-" have their own constants and are
// answered before the search. An unknown name records a failure but doesn't stop the test, which
// goes on with code 0.
uint8_t Code(const std::string& name) {
  if (name == "#") return kPhoneCodeNameHash;
  if (name == "-") return kPhoneCodeNameDash;
  for (int32_t c = 1; c < kPhoneCount; ++c) {
    if (name == PhoneTable[c]) return static_cast<uint8_t>(c);
  }
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

// The reverse of Code, for comparing and printing. A code that is 0 or outside PhoneTable is never
// used as an index: it comes out as its number, such as "<0>", so a stray byte shows up in the
// failure text.
std::string Names(const uint8_t* codes, int32_t count) {
  std::string out;
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t c = codes[i];
    if (!out.empty()) out += ' ';
    if (c == kPhoneCodeNameHash) {
      out += '#';
    } else if (c == kPhoneCodeNameDash) {
      out += '-';
    } else if (c > 0 && c < kPhoneCount) {
      out += PhoneTable[c];
    } else {
      out += "<" + std::to_string(c) + ">";
    }
  }
  return out;
}

// The cast to unsigned bytes matters because codes above 127 would be negative where char is
// signed. The length comes from the string, so a zero byte inside is shown and doesn't end the
// list.
std::string Names(const std::string& codes) {
  return Names(reinterpret_cast<const uint8_t*>(codes.data()), static_cast<int32_t>(codes.size()));
}

// The codes of a phoneme tag's spans joined by " | ", "refused" when the word
// came back as plain text, or what went wrong.
std::string Outcome(const char* alphabet, const char* lang, const std::string& ph) {
  // The buffer has one byte more than the 1536 the converter is told about. The fill is not zero,
  // so the text read back ends only where a zero was written.
  std::vector<char> out(1537, '\x55');
  const int32_t result = PhonemeAlphabet_Convert("zork", out.data(), 1536, ph.c_str(), alphabet, lang);
  const std::string text(out.data());
  if (result != 1) return "result " + std::to_string(result);
  // A rejected phoneme string still gives result 1. The sign of it is that the word itself comes
  // back without a tag.
  if (text == "zork") return "refused";
  std::string all;
  size_t at = 0;
  // Each pass takes one span: head tag, the 0xFF that opens the codes, the codes, end tag. The
  // next pass starts right after the end tag, so text between two spans is reported as "bad head".
  while (at < text.size()) {
    if (text.compare(at, std::strlen(kHead), kHead) != 0) return "bad head";
    at = text.find('\xFF', at);
    // If no 0xFF was found, this search starts at npos and gives npos too, so both positions can
    // be checked together on the next line.
    const size_t end = text.find(kEnd, at);
    if (at == std::string::npos || end == std::string::npos) return "bad span";
    if (!all.empty()) all += " | ";
    all += Names(text.substr(at + 1, end - at - 1));
    at = end + std::strlen(kEnd);
  }
  return all;
}

// Selects the function under test: Plain calls PhonemeSymbols_ToCode and Lang calls
// PhonemeSymbols_ToCodeLang, with the same arguments.
enum class Form { Plain, Lang };

struct ConvertCase {
  Form form;
  const char* symbol;
  // The stress wanted for the vowel. "A" at levels 0, 1 and 2 gives A0, A1 and A2, while level 3
  // gives A0 again.
  int32_t level;
  const char* language;  // nullptr: none
  // A positive result is the number of codes written. With 0 or -1 nothing may be written, and
  // phones is not compared.
  int32_t result;
  const char* phones;    // what is written when the result is 1 or 2
};

// Every converter answer: the codes written, or the result when it is not 1 or 2.
std::string Convert(const ConvertCase& c, int32_t room = 8) {
  // Filled with a marker byte so that a write shows wherever it lands. The converter is told to
  // start at position 1, which leaves out[0] to catch writes before it.
  uint8_t out[16];
  std::memset(out, 0xEE, sizeof out);
  out[0] = Code("B");  // a phone before the output position stays
  const int32_t result =
      c.form == Form::Plain
          ? PhonemeSymbols_ToCode(c.symbol, out, kSampaModeSampa, c.level, 1, c.language, room)
          : PhonemeSymbols_ToCodeLang(c.symbol, out, kSampaModeSampa, c.level, 1, c.language, room);
  if (out[0] != Code("B")) return "overwrote the phone before";
  // The result is returned as text so that a refusal and a list of phones can be compared in the
  // same way. Before that, the first output byte must still hold the marker: a converter may not
  // write a code and then refuse.
  if (result <= 0) {
    if (out[1] != 0xEE) return "wrote on " + std::to_string(result);
    return std::to_string(result);
  }
  // The byte after the reported codes must still be the marker. With result 2 the codes lie in
  // out[1] and out[2], and out[3] is checked.
  if (out[1 + result] != 0xEE) return "wrote past its count";
  return Names(out + 1, result);
}

TEST(PhonemeSymbolsSte, ConvertersByLanguage) {
  const Form P = Form::Plain;
  const Form L = Form::Lang;
  // The answer can depend on the symbol, the language and the converter together. "rs" is R S
  // without a language but the single code SH for "swe"; "bb_x" gives -1 from the plain converter
  // and B B from the language one. In a pair the level goes to one vowel: "ei" at level 1 is EH1
  // IH0, but "yi" is J IH1, since J takes no stress.
  const ConvertCase cases[] = {
      // Single symbols and their language forms.
      {P, "A", 0, nullptr, 1, "A0"},
      {P, "A", 1, nullptr, 1, "A1"},
      {P, "A", 2, nullptr, 1, "A2"},
      {P, "A", 3, nullptr, 1, "A0"},
      {P, "A", 0, "bre", 1, "AA0"},
      {P, "A", 1, "bre", 1, "AA1"},
      {P, "A", 2, "BRE", 1, "AA2"},
      {P, "A", 1, "eng", 1, "A1"},
      {P, "O", 1, "bre", 1, "OO1"},
      {P, "O", 1, nullptr, 1, "OH1"},
      {P, "i", 0, "bre", 1, "II0"},
      {P, "i", 0, nullptr, 1, "IH0"},
      {P, "I", 2, nullptr, 1, "IH2"},
      {P, "C", 0, nullptr, 1, "CH"},
      {P, "C", 0, "swe", 1, "S"},
      {P, "W", 0, nullptr, 1, "W"},
      {P, "W", 0, "por", 1, "L"},
      {P, "u", 0, nullptr, 1, "YH0"},
      {P, "u", 1, "", 1, "YH1"},
      {P, "a", 0, nullptr, -1, ""},
      {P, "?", 1, nullptr, 0, ""},
      {L, "?", 0, "swe", 0, ""},
      // r clusters.
      {P, "rs", 0, nullptr, 2, "R S"},
      {P, "rs", 0, "swe", 1, "SH"},
      {P, "rr", 0, nullptr, 2, "R R"},
      {P, "rr", 0, "spa", 1, "R"},
      {P, "rr", 0, "esp", 1, "R"},
      {P, "rr", 0, "swe", 2, "R R"},
      {P, "rd", 0, "nor", 1, "D"},
      {P, "rl", 0, "swe", 1, "L"},
      {P, "rn", 0, "pol", 2, "R N"},
      {P, "rt", 0, nullptr, 2, "R T"},
      {L, "rs", 0, "swe", 1, "SH"},
      // Palatals with Polish.
      {P, "n_j", 0, "pol", 1, "J"},
      {P, "n_j", 0, nullptr, 1, "N"},
      {P, "s_j", 0, "pol", 1, "SH"},
      {P, "s_j", 0, "swe", 1, "S"},
      // Vowel pairs: the first takes the stress unless told otherwise.
      {P, "ei", 0, nullptr, 2, "EH0 IH0"},
      {P, "ei", 1, nullptr, 2, "EH1 IH0"},
      {P, "OU", 2, nullptr, 2, "OH2 YH0"},
      {P, "{}", 1, nullptr, 2, "EH1 YH0"},
      {P, "iy", 0, nullptr, 2, "IH0 J"},
      {P, "Ma", 1, nullptr, 2, "YH1 A0"},
      {P, "yi", 1, nullptr, 2, "J IH1"},
      {P, "y2", 1, nullptr, 2, "IH1 AX0"},
      {P, "i:a", 1, nullptr, 2, "II1 A0"},
      {P, "9~:", 2, nullptr, 2, "AX2 NG"},
      {P, "A~", 2, nullptr, 2, "A2 NG"},
      {P, "Y~", 0, nullptr, 2, "YH0 NG"},
      {P, "j~", 1, nullptr, 2, "J NG"},
      {P, "a~", 0, nullptr, -1, ""},
      // Syllabic consonants: an unstressed schwa and the consonant; the
      // build's own syllabic n.
      {P, "m=", 1, nullptr, 2, "AX0 M"},
      {P, "=m", 0, nullptr, 2, "AX0 M"},
      {P, "n=", 1, nullptr, 1, "EN"},
      {P, "r:=", 0, nullptr, 2, "AX0 R"},
      {P, "rn=", 0, nullptr, 2, "AX0 N"},
      {P, "=l", 0, nullptr, -1, ""},
      // Geminates and clusters.
      {P, "jj", 0, nullptr, 1, "J"},
      {P, "xx", 0, nullptr, 2, "X X"},
      {P, "hh", 0, nullptr, 2, "H H"},
      {P, "JJ", 0, nullptr, 2, "J J"},
      {P, "NN", 0, nullptr, 2, "NG NG"},
      {P, "ddZ", 0, nullptr, 2, "JH JH"},
      {P, "tts", 0, nullptr, 2, "CH CH"},
      {P, "tts\\", 0, nullptr, 2, "CH CH"},
      {P, "J\\J\\", 0, nullptr, 2, "J J"},
      {P, "X\\X\\", 0, nullptr, 2, "X X"},
      {P, "?\\?\\", 0, nullptr, 0, ""},
      {P, "SS_j", 0, nullptr, 2, "SH SH"},
      {P, "ddZ_h", 0, nullptr, 2, "D DH"},
      {P, "tts_j", 0, nullptr, 2, "CH CH"},
      {P, "DD_?\\", 0, nullptr, 2, "DH DH"},
      {P, "ts", 0, nullptr, -1, ""},
      {P, "bb_x", 0, nullptr, -1, ""},
      // The language converter's own set.
      {L, "1@", 1, "swe", 2, "IH1 AX0"},
      {P, "1@", 1, nullptr, -1, ""},
      {P, "Eu", 1, nullptr, 2, "EH1 YH0"},
      {L, "Eu", 1, "swe", -1, ""},
      {L, "EU", 1, "swe", 2, "EH1 YH0"},
      {L, "IU", 0, "swe", -1, ""},
      {L, "Ui", 0, "swe", -1, ""},
      {L, "e@", 0, "swe", -1, ""},
      {L, "u@", 0, "swe", -1, ""},
      {L, "yi", 0, "swe", -1, ""},
      {L, "y2", 0, "swe", -1, ""},
      {L, "?\\?\\", 0, "swe", -1, ""},
      {L, "bb_x", 0, "swe", 2, "B B"},
      {L, "ZZ_h", 0, "swe", 2, "ZH ZH"},
      {L, "vv_j", 0, "swe", 2, "V V"},
      {L, "ll_x", 0, "swe", -1, ""},
      {L, "ll_j", 0, "swe", 2, "L L"},
      {L, "A", 1, "bre", 1, "AA1"},
      {L, "n_j", 0, "pol", 1, "J"},
  };
  for (const ConvertCase& c : cases) {
    // Built the same way as the return value of Convert, so rows with result 0 or -1 compare the
    // number as text.
    const std::string expected = c.result > 0 ? std::string(c.phones) : std::to_string(c.result);
    EXPECT_EQ(Convert(c), expected) << (c.form == Form::Plain ? "ToCode " : "ToCodeLang ") << c.symbol << " level "
                                << c.level << " language " << (c.language ? c.language : "(none)");
  }
}

TEST(PhonemeSymbolsSte, ConvertersKeepToTheirRoomAndIgnoreTheAlphabet) {
  const ConvertCase bb = {Form::Plain, "bb", 0, nullptr, 2, "B B"};
  // Room counts codes from the output position, not from the start of the buffer: with position 1
  // and room 2, both codes of "bb" fit. With room 1 the pair is refused whole, and Convert would
  // report it if the first B had been written.
  EXPECT_EQ(Convert(bb, 2), "B B");
  EXPECT_EQ(Convert(bb, 1), "-1");
  // Convert doesn't read the result and phones of a case, so the row may promise 2 while this call
  // expects -1.
  EXPECT_EQ(Convert({Form::Lang, "bb_x", 0, "swe", 2, ""}, 1), "-1");
  uint8_t out[4] = {};
  // The mode must make no difference to the converters. The same pair gives two codes in each of
  // the three.
  for (int32_t mode : {kSampaModeSampa, kSampaModeNtSampa, kSampaModeTaSampa}) {
    EXPECT_EQ(PhonemeSymbols_ToCode("ei", out, mode, 0, 0, nullptr, 4), 2) << mode;
    EXPECT_EQ(PhonemeSymbols_ToCodeLang("ei", out, mode, 0, 0, "swe", 4), 2) << mode;
  }
  EXPECT_EQ(PhonemeSymbols_ToCode(nullptr, out, 0, 0, 0, nullptr, 4), -1);
  EXPECT_EQ(PhonemeSymbols_ToCode("ei", nullptr, 0, 0, 0, nullptr, 4), -1);
  uint8_t kind = 0;
  // This build has no vowel variants: the call refuses even symbols the converters accept, such as
  // "A" and "e@", and kind is still 0 afterwards.
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeNtSampa, "A", 1, out, 0, 0, &kind, 4), -1);
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeNtSampa, "e@", 2, out, 1, 0, &kind, 4), -1);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(PhonemeSymbols_StressVariantsOn(), -1);
}

// PhonemeSymbols_SapiModifier takes a row number, not a name, so this looks the row up and drops
// the record.
int32_t SapiRow(const char* name) {
  PhonemeSymbolRecord record{};
  return PhonemeSymbols_FindSapi(name, &record);
}

TEST(PhonemeSymbolsSte, SapiModifiersOnTheCodeBefore) {
  // The modifiers sit where the x-sapi list puts them.
  EXPECT_EQ(SapiRow("lng"), 182);
  // These numbers move when a row is added or removed ahead of them in the list, so such a change
  // has to be made here as well.
  EXPECT_EQ(SapiRow("nsy"), 190);
  EXPECT_EQ(SapiRow("syl"), 199);
  EXPECT_EQ(SapiRow("YX"), 152);
  // The placeholders run in threes, one for each stress level: 101, 102 and 103 become AA0, AA1
  // and AA2 under "lng" at level 0. A level of 1 or 2 replaces the stress in the code, so 110 at
  // level 2 becomes EE2. Each modifier takes only its own group: 104 to 106 become AU with "YX"
  // but are refused by "lng".
  struct Case {
    const char* modifier;
    int32_t before;  // the code before
    int32_t level;
    int32_t result;
    const char* after;  // the code before once changed
  };
  const auto n = [](const char* name) { return static_cast<int32_t>(Code(name)); };
  const Case cases[] = {
      {"lng", 101, 0, 0, "AA0"},  {"lng", 101, 1, 0, "AA1"},  {"lng", 102, 0, 0, "AA1"},
      {"lng", 103, 0, 0, "AA2"},  {"lng", 104, 0, -1, ""},    {"lng", 106, 1, -1, ""},
      {"lng", 107, 0, 0, "OOH0"}, {"lng", 109, 0, 0, "OOH2"}, {"lng", 110, 2, 0, "EE2"},
      {"lng", 113, 0, 0, "II0"},  {"lng", 115, 0, 0, "II2"},  {"lng", 116, 1, 0, "OO1"},
      {"lng", 118, 0, 0, "OO2"},  {"lng", 119, 0, -1, ""},    {"lng", 101, 3, -1, ""},
      {"YX", 104, 0, 0, "AU0"},   {"YX", 105, 0, 0, "AU1"},   {"YX", 106, 0, 0, "AU2"},
      {"YX", 104, 2, 0, "AU2"},   {"YX", 101, 0, -1, ""},
      {"syl", n("N"), 0, 0, "EN"}, {"syl", n("M"), 0, -1, ""},
      {"nsy", n("ER0"), 0, 0, "AXR0"}, {"nsy", n("ER1"), 0, 0, "AXR1"}, {"nsy", n("ER2"), 2, 0, "AXR2"},
      {"nsy", n("AX0"), 0, -1, ""},
      // Names that modify in the Irish build are phones here.
      {"UH", n("EH0"), 0, -1, ""},
  };
  for (const Case& c : cases) {
    // The code to change sits at position 0 and the call is given position 1, so the modifier
    // works on the code just before the output position.
    uint8_t out[4] = {static_cast<uint8_t>(c.before), 0, 0, 0};
    const int32_t result = PhonemeSymbols_SapiModifier(SapiRow(c.modifier), out, c.level, 1, 3);
    EXPECT_EQ(result, c.result) << c.modifier << " after " << c.before;
    // Here 0 means success, because a modifier rewrites a code and adds none. On -1 the code must
    // be left as it was.
    if (c.result == 0) {
      EXPECT_EQ(Names(out, 1), c.after) << c.modifier << " after " << c.before;
    } else {
      EXPECT_EQ(out[0], c.before) << c.modifier << " after " << c.before;
    }
    // The next byte stays 0 in both outcomes, so the string never grows through a modifier.
    EXPECT_EQ(out[1], 0);
  }
  // Position 0 leaves no code to modify, although the buffer does hold 101. A row of -1 is refused
  // as well.
  uint8_t out[2] = {101, 0};
  EXPECT_EQ(PhonemeSymbols_SapiModifier(SapiRow("lng"), out, 0, 0, 2), -1);  // nothing before
  EXPECT_EQ(PhonemeSymbols_SapiModifier(-1, out, 0, 1, 2), -1);
}

TEST(PhonemeSymbolsSte, IpaVowelsWithTheCodePointAfter) {
  // One code point with the one after it, where 0 means none follows. 97 before 618 gives AI0 and
  // uses both; 97 before 650 gives A0 and leaves 650 to be read on its own. Some have no phone
  // alone: 105 needs 720 after it to become II0, and otherwise the answer is -1.
  struct Case {
    int32_t codePoint;
    int32_t next;
    int32_t result;
    const char* phone;
    bool usesNext;
  };
  const Case cases[] = {
      {97, 618, 1, "AI0", true},  {97, 0, 1, "A0", false},    {97, 650, 1, "A0", false},
      {101, 720, 1, "EE0", true}, {101, 618, -1, "", false},  {105, 720, 1, "II0", true},
      {105, 0, -1, "", false},    {110, 809, 1, "EN", true},  {110, 720, 1, "N", false},
      {111, 720, 1, "OO0", true}, {111, 650, -1, "", false},  {592, 649, 1, "AU0", true},
      {592, 0, -1, "", false},    {593, 720, 1, "AA0", true}, {593, 0, -1, "", false},
      {596, 720, 1, "OOH0", true}, {596, 618, 1, "OY0", true}, {596, 0, -1, "", false},
      {604, 815, 1, "AXR0", true}, {604, 720, 1, "ER0", true}, {604, 0, -1, "", false},
  };
  for (const Case& c : cases) {
    uint8_t out[4] = {Code("B"), 0, 0, 0};
    // Starting from 7 shows that the call sets the count itself, to 0 when it refuses. The index
    // starts at 5 so that a step to 6 marks the following code point as used.
    int32_t written = 7;
    int32_t index = 5;
    const int32_t result = PhonemeSymbols_IpaVowelToCode(c.codePoint, out, 0, 1, &written, c.next, &index, 3);
    EXPECT_EQ(result, c.result) << c.codePoint << " " << c.next;
    EXPECT_EQ(written, c.result == 1 ? 1 : 0) << c.codePoint;
    // The caller's index moves on only when the second code point was taken. If it moved in other
    // cases a symbol would be lost, and if it stayed here the mark would be read twice.
    EXPECT_EQ(index, c.usesNext ? 6 : 5) << c.codePoint << " " << c.next;
    if (c.result == 1) {
      EXPECT_EQ(Names(out + 1, 1), c.phone) << c.codePoint;
    }
    EXPECT_EQ(out[0], Code("B"));
  }

  // A mark puts the pending level on the vowel before; after anything else
  // it changes nothing. Either way nothing is written.
  struct Mark {
    // Levels 1 and 2 set the stress digit, so AX0 becomes AX1 or AX2. Level 3 is not a stress: it
    // turns AX0 into another phone, AXR0, and leaves EE0 alone. The consonants B and EN stay the
    // same at level 1.
    const char* before;
    int32_t codePoint;
    int32_t level;
    const char* after;
  };
  const Mark marks[] = {
      {"AX0", 720, 1, "AX1"}, {"AX0", 720, 2, "AX2"}, {"AX0", 815, 3, "AXR0"},
      {"EE0", 809, 0, "EE0"}, {"EE0", 815, 3, "EE0"}, {"B", 720, 1, "B"}, {"EN", 720, 1, "EN"},
  };
  for (const Mark& m : marks) {
    uint8_t out[3] = {Code(m.before), 0, 0};
    int32_t written = 7;
    // Result 0 with a count of 0 separates a mark that was dealt with from a refusal, which is -1.
    // No code point follows, so the index may be null.
    EXPECT_EQ(PhonemeSymbols_IpaVowelToCode(m.codePoint, out, m.level, 1, &written, 0, nullptr, 2), 0);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(Names(out, 1), m.after) << m.before << " " << m.codePoint;
    EXPECT_EQ(out[1], 0);
  }
  uint8_t none[2] = {};
  EXPECT_EQ(PhonemeSymbols_IpaVowelToCode(97, none, 0, 0, nullptr, 0, nullptr, 0), -1);  // no room
}

// Phoneme tags end to end through the shared parsers and the Scottish tables.
TEST(PhonemeSymbolsSte, PhonemeTagsGiveScottishCodes) {
  // A stress mark waits for the next vowel: in "H AX S1 L O lng" it passes over L and lands on O,
  // and "lng" then makes that OO1. It is used up by one vowel, so "S1 AI AU EI" gives AI1 AU0 EE0.
  // "AA" is refused alone but accepted with "lng", since by itself it is only a placeholder. The
  // language works differently by alphabet: "rs" with "swe" is SH in x-ntsampa and R S in x-sampa.
  struct Case {
    const char* alphabet;
    const char* lang;
    const char* ph;
    const char* expected;
  };
  const Case cases[] = {
      {"x-sapi", "", "H AX S1 L O lng", "H AX0 L OO1"},
      {"x-sapi", "", "S1 AA lng", "AA1"},
      {"x-sapi", "", "S2 AO lng", "OOH2"},
      {"x-sapi", "", "E lng", "EE0"},
      {"x-sapi", "", "S1 I lng", "II1"},
      {"x-sapi", "", "AA", "refused"},
      {"x-sapi", "", "S1 ER nsy", "AXR1"},
      {"x-sapi", "", "N syl", "EN"},
      {"x-sapi", "", "J UH", "J YH0"},
      {"x-sapi", "", "L OH X", "refused"},
      {"x-sapi", "", "L Q X", "L OH0 X"},
      {"x-sapi", "", "S1 AI AU EI", "AI1 AU0 EE0"},
      {"ipa", "", "104;712;97;618", "H AI1"},
      {"ipa", "", "712;592;649", "AU1"},
      {"ipa", "", "108;596;120", "refused"},
      {"ipa", "", "108;594;120", "L OH0 X"},
      {"ipa", "", "106;649;720", "J YH0"},
      {"ipa", "", "712;110;809", "EN"},
      {"ipa", "", "601;96;720", "AXR0"},
      {"x-sampa", "", "h@'loU", "H AX0 L OO1"},
      {"x-sampa", "", "'eI", "EE1"},
      {"x-sampa", "", "\"u", "refused"},
      {"x-sampa", "", "'I", "IH1"},
      {"x-ntsampa", "", "x", "X"},
      {"x-ntsampa", "", "A", "refused"},
      {"x-ntsampa", "", "e@", "EH0 AX0"},
      {"x-ntsampa", "", "'I@", "IH1 AX0"},
      {"x-ntsampa", "eng", "'ei", "EH1 IH0"},
      {"x-ntsampa", "pol", "n_j", "J"},
      {"x-ntsampa", "eng", "n_j", "N"},
      {"x-ntsampa", "swe", "'A", "A1"},
      {"x-sampa", "bre", "'A", "AA1"},
      {"x-ntsampa", "swe", "rs", "SH"},
      {"x-sampa", "swe", "rs", "R S"},
      {"x-sampa", "spa", "'A rr", "A1 # R"},
      {"x-sampa", "eng", "m=", "AX0 M"},
      {"x-sampa", "", "n=", "EN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Outcome(c.alphabet, c.lang, c.ph), c.expected) << c.alphabet << " [" << c.lang << "] " << c.ph;
  }
}

TEST(PhonemeSymbolsSte, StringsHoldOneScottishWord) {
  // ipa: 64 code points pass, the 65th fails.
  std::string ipa;
  // The separator goes before each number but the first, so the list has no empty item at its end.
  for (int i = 0; i < 64; ++i) ipa += i ? ";98" : "98";
  uint8_t out[kPhoneStringBytes + 64];
  EXPECT_EQ(PhonemeInput_ParseIpa(out, ipa.c_str(), 200), 1);
  // Each 98 gives one code and no code is 0, so the string length is the number of codes.
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(out)), 64u);
  EXPECT_EQ(PhonemeInput_ParseIpa(out, (ipa + ";98").c_str(), 200), 0);

  // A SAMPA string is cut into chunks of at most 64 codes at a blank.
  std::string sampa;
  // Thirty words are too many for one chunk. With two codes for "ba" and one for each blank they
  // make 30 * 2 + 29 = 89 codes.
  for (int i = 0; i < 30; ++i) sampa += i ? " ba" : "ba";
  const std::string spans = Outcome("x-sampa", "", sampa);
  // Without a separator the substr below would take the whole text, or a word such as "refused",
  // and the counts would mean nothing; so the test stops here.
  ASSERT_NE(spans.find(" | "), std::string::npos) << spans;
  const std::string first = spans.substr(0, spans.find(" | "));
  // Names puts one blank between codes, so counting words counts codes, with "#" among them.
  std::istringstream words(first);
  int32_t codes = 0;
  std::string name;
  while (words >> name) ++codes;
  EXPECT_LE(codes, 64);
  // The lower limit shows that the chunk is filled and not cut early: 21 words make 21 * 2 + 20 =
  // 62 codes, and a 22nd would make 65.
  EXPECT_GE(codes, 60);
}

// Every phone a table row names is in the Scottish inventory: a name the
// build lacked would leave its row unusable, which only these rows are.
TEST(PhonemeSymbolsSte, TableRowsAllResolve) {
  // Counts rows that are in a table but have no usable kind. The total is checked after the loops,
  // so one more or one fewer such row fails the test.
  int32_t unusable = 0;
  for (int32_t t = 0; t < kSampaTableCount; ++t) {
    for (int32_t r = 0; r < PhonemeSymbols_SampaRows(t); ++r) {
      const char* symbol = PhonemeSymbols_SampaSymbol(t, r);
      PhonemeSymbolRecord record{};
      // Each symbol is looked up by its text, so the loop also shows that the search can find
      // every row listed.
      ASSERT_TRUE(PhonemeSymbols_FindSampa(t, symbol, &record)) << symbol;
      if (record.kind == kSymbolKindNone) {
        ++unusable;
        continue;
      }
      // Only rows of this kind name a phone directly, so the range check is kept to them.
      if (record.kind == kSymbolKindPhone) {
        EXPECT_GT(record.phone, 0) << symbol;
        EXPECT_LT(record.phone, kPhoneCount) << symbol;
      }
    }
  }
  // dz_j, rt_h, r\` , t_v, e^ and o^ are never usable.
  EXPECT_EQ(unusable, 6);

  for (int32_t r = 0; r < PhonemeSymbols_IpaRows(); ++r) {
    PhonemeSymbolRecord record{};
    ASSERT_TRUE(PhonemeSymbols_FindIpa(PhonemeSymbols_IpaCodePoint(r), &record));
    EXPECT_NE(record.kind, kSymbolKindNone) << PhonemeSymbols_IpaCodePoint(r);
    // Code points must rise strictly, which rules out duplicates as well as disorder. The first
    // row has nothing before it to compare with.
    if (r > 0) {
      EXPECT_LT(PhonemeSymbols_IpaCodePoint(r - 1), PhonemeSymbols_IpaCodePoint(r));
    }
  }

  struct Sapi {
    const char* name;
    uint8_t kind;
    int32_t phone;  // a phone name's code or a placeholder
  };
  // Names that need "lng" give the first code of their group of three, such as 107 for "AO" and
  // 116 for "O"; the others give the unstressed phone itself. "HH" is in the list but unusable,
  // which is not the same as being absent: the lookup must still return a row.
  const Sapi sapi[] = {
      {"AA", kSymbolKindPhone, 101}, {"AO", kSymbolKindPhone, 107}, {"E", kSymbolKindPhone, 110},
      {"I", kSymbolKindPhone, 113},  {"O", kSymbolKindPhone, 116},  {"ER", kSymbolKindPhone, Code("ER0")},
      {"H", kSymbolKindPhone, Code("H")}, {"J", kSymbolKindPhone, Code("J")}, {"X", kSymbolKindPhone, Code("X")},
      {"UH", kSymbolKindPhone, Code("YH0")}, {"U", kSymbolKindPhone, Code("YH0")},
      {"AU", kSymbolKindPhone, Code("AU0")}, {"EI", kSymbolKindPhone, Code("EE0")},
      {"YX", kSymbolKindConvert, 0}, {"lng", kSymbolKindConvert, 0}, {"HH", kSymbolKindNone, 0},
  };
  for (const Sapi& s : sapi) {
    PhonemeSymbolRecord record{};
    ASSERT_GE(PhonemeSymbols_FindSapi(s.name, &record), 0) << s.name;
    EXPECT_EQ(record.kind, s.kind) << s.name;
    // For the other kinds the phone in the table above is only a filler 0 and isn't compared.
    if (s.kind == kSymbolKindPhone) {
      EXPECT_EQ(record.phone, s.phone) << s.name;
    }
  }
  // Both ends are included: 101 to 118 is 18 codes, six groups of three stress levels.
  EXPECT_EQ(PhonemeSymbols_Params().placeholderFirst, 101);
  EXPECT_EQ(PhonemeSymbols_Params().placeholderLast, 118);
  // A placeholder counts wherever it stands, here after an ordinary phone. The string has to end
  // in 0.
  const uint8_t placeholder[] = {Code("B"), 104, 0};
  EXPECT_EQ(PhoneStr_HasPlaceholder(placeholder), 1);
}

}  // namespace
