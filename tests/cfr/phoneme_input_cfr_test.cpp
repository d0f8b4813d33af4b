// Phoneme markup in the French build: each alphabet's symbols come out as
// French phone codes (stress, length and nasal marks included); a symbol
// French does not use keeps the enclosed word as text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lang_build.h"
#include "markup/phoneme_input.h"

namespace {

// The phone names of a converted span, or the text itself when no span came
// back (the word kept as text).
std::string SpanPhones(const std::string& text) {
  const size_t mark = text.find('\xFF');
  const size_t end = text.find("</say-as>");
  if (text.rfind("<say-as", 0) != 0 || mark == std::string::npos || end == std::string::npos || end < mark) {
    return text;
  }
  std::string names;
  for (size_t i = mark + 1; i < end; ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (!names.empty()) names += ' ';
    const bool named = code < kPhoneTableSize && PhoneTable[code][0] != '\0';
    names += named ? std::string(PhoneTable[code]) : "<" + std::to_string(code) + ">";
  }
  return names;
}

TEST(PhonemeInputCfr, EveryAlphabetGivesFrenchCodes) {
  struct Case {
    const char* alphabet;
    const char* lang;
    const char* ph;
    const char* expected;
  };
  const Case cases[] = {
      {"x-sapi", "", "B AX", "B AX0"},
      {"x-sapi", "", "A S1 lng", "AL1"},
      {"x-sapi", "", "B lng AO", "B AO0"},
      {"x-sapi", "", "OEN S2 NJ", "UN0 NY"},
      {"x-sapi", "", "R", "mot"},
      {"ipa", "", "98;97", "B A0"},
      // Primary stress reaches a vowel that has a stressed form; a secondary
      // one has no French form to reach.
      {"x-sapi", "", "B S1 A", "B A1"},
      {"x-sapi", "", "B S2 A", "B A0"},
      {"ipa", "", "98;712;97", "B A1"},
      {"ipa", "", "98;111;771", "B ON0"},
      {"ipa", "", "593;771", "AN0"},
      {"ipa", "", "716;97", "A0"},
      {"ipa", "", "641;339;626", "R OE0 NY"},
      {"ipa", "", "230", "mot"},
      {"", "", "98", "B"},
      {"x-sampa", "", "bonZuR", "B O0 N ZH U0 R"},
      {"x-sampa", "", "bo~ZuR", "B ON0 ZH U0 R"},
      {"x-sampa", "", "pa:t", "P AL0 T"},
      {"x-sampa", "", "I", "IH0"},
      {"x-ntsampa", "", "bonZuR", "B O0 N ZH U0 R"},
      {"x-sampa", "fra", "bonZuR", "B O0 N ZH U0 R"},
      {"x-sampa", "fra", "e", "EH0"},
      {"x-sampa", "fra", "'e", "E1"},
      {"x-ntsampa", "pol", "b'", "B"},
      {"x-ntsampa", "rus", "I", "AX0"},
      {"x-ntsampa", "deu", "I", "I0"},
      {"x-ntsampa", "esp", "rr", "R"},
      {"x-ntsampa", "ita", "rr", "R R"},
      {"x-ntsampa", "fra", "ttS", "CH CH"},
      // A string of '-' only gives no codes and leaves nothing to speak.
      {"x-sampa", "", "-", ""},
  };
  for (const Case& c : cases) {
    std::vector<char> out(1536, '\x55');
    EXPECT_EQ(PhonemeAlphabet_Convert("mot", out.data(), static_cast<int32_t>(out.size()), c.ph, c.alphabet, c.lang),
              1)
        << c.alphabet;
    EXPECT_EQ(SpanPhones(out.data()), c.expected) << c.alphabet << " " << c.lang << " \"" << c.ph << "\"";
  }
}

}  // namespace
