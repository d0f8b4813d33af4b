// Phoneme markup: the four alphabets parsed into phone codes and written as
// phoneme spans, the chunking of long SAMPA strings, the x-sapi placeholders,
// the symbol tables' order and the span bytes the normaliser will read.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "lang_build.h"
#include "markup/phoneme_input.h"
#include "markup/phoneme_symbols.h"

namespace {

constexpr char kHead[] = "<say-as type=phoneme>";
constexpr char kEnd[] = "</say-as>";

uint8_t Code(const std::string& name) {
  if (name == "#") return kPhoneCodeNameHash;
  if (name == "-") return kPhoneCodeNameDash;
  if (name == "_.") return 202;
  if (name == "_?") return 203;
  if (name == "_!") return 204;
  if (name == "_,") return 205;
  for (int32_t c = 1; c < kPhoneCount; ++c) {
    if (name == PhoneTable[c]) return static_cast<uint8_t>(c);
  }
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

// "HH AX0 # L" as code bytes.
std::string Codes(const std::string& names) {
  std::istringstream in(names);
  std::string out, name;
  while (in >> name) out.push_back(static_cast<char>(Code(name)));
  return out;
}

std::string Names(const std::string& codes) {
  std::string out;
  for (unsigned char c : codes) {
    if (!out.empty()) out += ' ';
    if (c == kPhoneCodeNameHash) {
      out += '#';
    } else if (c == kPhoneCodeNameDash) {
      out += '-';
    } else if (c >= 202 && c <= 205) {
      out += c == 202 ? "_." : c == 203 ? "_?" : c == 204 ? "_!" : "_,";
    } else if (c < kPhoneTableSize && PhoneTable[c][0] != '\0') {
      out += PhoneTable[c];
    } else {
      out += "<" + std::to_string(c) + ">";
    }
  }
  return out;
}

// One span split into its fields.
struct Span {
  std::string language;
  std::string word;
  std::string codes;
};

// Splits the output into phoneme spans; false when it is not a run of
// well-formed spans.
bool SplitSpans(const std::string& text, std::vector<Span>* spans) {
  size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, std::strlen(kHead), kHead) != 0) return false;
    at += std::strlen(kHead);
    Span span;
    if (at < text.size() && text[at] == '\x0E') {
      const size_t close = text.find('\x0E', at + 1);
      if (close == std::string::npos) return false;
      span.language = text.substr(at + 1, close - at - 1);
      at = close + 1;
    }
    const size_t mark = text.find('\xFF', at);
    if (mark == std::string::npos) return false;
    span.word = text.substr(at, mark - at);
    const size_t end = text.find(kEnd, mark + 1);
    if (end == std::string::npos) return false;
    span.codes = text.substr(mark + 1, end - mark - 1);
    at = end + std::strlen(kEnd);
    spans->push_back(span);
  }
  return !spans->empty();
}

struct Converted {
  int32_t result;
  std::string out;
};

Converted Convert(const char* alphabet, const char* lang, const std::string& ph, const char* word = "zork",
                  int32_t outSize = 1536) {
  std::vector<char> out(static_cast<size_t>(outSize) + 1, '\x55');
  const int32_t result = PhonemeAlphabet_Convert(word, out.data(), outSize, ph.c_str(), alphabet, lang);
  return {result, std::string(out.data())};
}

// The codes of every span joined by " | ", or "refused" when the word came
// back as plain text, or "bad" for anything else.
std::string Outcome(const char* alphabet, const char* lang, const std::string& ph) {
  const Converted c = Convert(alphabet, lang, ph);
  if (c.result != 1) return "result " + std::to_string(c.result);
  if (c.out == "zork") return "refused";
  if (c.out.empty()) return "empty";
  std::vector<Span> spans;
  if (!SplitSpans(c.out, &spans)) return "bad";
  std::string all;
  for (const Span& s : spans) {
    if (s.word != "zork") return "bad word";
    if (!all.empty()) all += " | ";
    all += Names(s.codes);
  }
  return all;
}

struct PhonemeCase {
  const char* alphabet;
  const char* lang;
  const char* ph;
  const char* expected;  // phone names, "refused" or "empty"
};

// Alphabet, language and phoneme string against the codes they give.
TEST(PhonemeInputTest, AlphabetsGiveTheirCodes) {
  const PhonemeCase cases[] = {
      // x-sapi: placeholders completed by modifiers, stress marks, word breaks.
      {"x-sapi", "", "H AX S1 L O UH", "HH AX0 L OW0"},
      {"x-sapi", "", "S1 AA lng", "AA1"},
      {"x-sapi", "", "S2 I lng", "II2"},
      {"x-sapi", "", "S1 AO lng", "OO1"},
      {"x-sapi", "", "U lng", "UU0"},
      {"x-sapi", "", "EH UH", "EU0"},
      {"x-sapi", "", "S1 EH UH", "EU1"},
      {"x-sapi", "", "UH", "UH0"},
      {"x-sapi", "", "S2 UH", "UH2"},
      {"x-sapi", "", "ER nsy", "AXR0"},
      {"x-sapi", "", "lng S1 AA lng", "AA1"},
      {"x-sapi", "", "S1 T2 AA lng", "refused"},
      {"x-sapi", "", "S1 T1 AX", "AX1"},
      {"x-sapi", "", "T1 AX", "refused"},
      {"x-sapi", "", "H AX _& L", "HH AX0 # L"},
      {"x-sapi", "", "_& H AX", "HH AX0"},
      {"x-sapi", "", "H AX _&", "HH AX0"},
      {"x-sapi", "", "H _& _s AX", "HH # AX0"},
      {"x-sapi", "", "AX . AX _. H _?", "AX0 - AX0 _. HH _?"},
      {"x-sapi", "", "  H\tAX  ", "HH AX0"},
      {"x-sapi", "", "h", "refused"},
      {"x-sapi", "", "HH", "refused"},
      {"x-sapi", "", "lng", "refused"},
      {"x-sapi", "", "AX syl", "refused"},
      {"x-sapi", "", "ABCDEFGHIJK", "refused"},
      // "syl" turns N into EN0 in place, whatever the pending level.
      {"x-sapi", "", "N syl", "EN0"},
      {"x-sapi", "", "S1 N syl AX", "EN0 AX0"},
      // ipa: decimal code points, boundaries, stress marks waiting for a vowel.
      {"ipa", "", "104;601;108;712;111;650", "HH AX0 L OW1"},
      {"ipa", "", "601;720", "AX0"},
      {"ipa", "", "101", "refused"},
      {"ipa", "", "98;32;32;98", "B # B"},
      {"ipa", "", "98;46;98", "B - B"},
      {"ipa", "", "98;32", "B"},
      {"ipa", "", "32;35;98", "B"},
      {"ipa", "", "32;35", "refused"},
      {"ipa", "", "97;618", "AY0"},
      {"ipa", "", "97;650", "AW0"},
      {"ipa", "", "97", "A0"},
      {"ipa", "", "716;97", "A2"},
      {"ipa", "", "110;809", "EN0"},
      {"ipa", "", "110", "N"},
      {"ipa", "", "603", "EH0"},
      {"ipa", "", "604;720", "ER0"},
      {"ipa", "", "604;815", "AXR0"},
      {"ipa", "", "601;96;720", "AXR0"},
      {"ipa", "", "596;618", "OY0"},
      {"ipa", "", ";;98;;", "B"},
      {"ipa", "", " 98 ; 97 ", "B A0"},
      {"ipa", "", "9 8", "refused"},
      {"ipa", "", "1000", "refused"},
      {"ipa", "", "98;x", "refused"},
      {"ipa", "", "113", "refused"},
      // A syllabic n has no stress variants: the level is not added to EN0.
      {"ipa", "", "712;110;809", "EN0"},
      {"", "", "98", "B"},
      // x-sampa and x-ntsampa without a language.
      {"x-sampa", "", "h@'loU", "HH AX0 L OW1"},
      {"x-ntsampa", "", "h@'loU", "HH AX0 L OW1 UH0"},
      {"x-sampa", "", "A", "refused"},
      {"x-sampa", "", "A:", "AA0"},
      {"x-ntsampa", "", "A", "AA0"},
      {"x-ntsampa", "", "A:", "refused"},
      {"x-sampa", "", "e@", "refused"},
      {"x-ntsampa", "", "e@", "EH0 - AX0"},
      {"x-ntsampa", "", "%e@", "EH2 - AX0"},
      {"x-ntsampa", "", "'@U", "AX0 - UH1"},
      {"x-sampa", "", "'@U", "AX1 UH0"},
      {"x-sampa", "", "a  b", "A0 # B"},
      {"x-sampa", "", " a b ", "A0 # B"},
      {"x-sampa", "", "a|b", "A0 - B"},
      {"x-sampa", "", "a||b", "A0 - B"},
      {"x-sampa", "", "a$b", "refused"},
      {"x-sampa", "", "a-b", "A0 B"},
      {"x-sampa", "", "''a", "A0"},
      {"x-sampa", "", "*'a%e", "refused"},
      {"x-sampa", "", "*'a%E", "A1 EH2"},
      {"x-sampa", "", "'a'", "A1"},
      {"x-sampa", "", "''", "empty"},
      {"x-sampa", "", "3_^", "ER0"},
      {"x-sampa", "", "ddZ", "D JH"},
      {"x-sampa", "", "'n=", "EN0"},
      {"X-SAMPA", "", "tS", "CH"},
      {"x-ntsampa", "", "=m", "AX0 M"},
      {"x-ntsampa", "", "'OI", "OY1"},
      {"x-ntsampa", "", "a~", "refused"},
      {"x-sampa", "", "-", "empty"},
      // x-ntsampa with a language: rewrites, language rules, tone marks.
      {"x-ntsampa", "ces", "a_u", "AW0"},
      {"x-ntsampa", "CES", "a_u", "AW0"},
      {"x-ntsampa", "pol", "a_u", "refused"},
      {"x-ntsampa", "pol", "n'", "N Y"},
      {"x-ntsampa", "pol", "b'a", "B A0"},
      {"x-ntsampa", "pol", "s'", "SH"},
      {"x-ntsampa", "xx", "a~", "A0 NG"},
      {"x-ntsampa", "xx", "'a~", "A1 NG"},
      {"x-ntsampa", "xx", "a_1", "A0"},
      {"x-ntsampa", "xx", "a'_1a", "A0 A0"},
      {"x-ntsampa", "xx", "a'a", "A0 A1"},
      {"x-ntsampa", "xx", "a_6", "refused"},
      {"x-ntsampa", "xx", "tts", "T S"},
      // x-sampa with a language.
      {"x-sampa", "xx", "'A:", "AA1"},
      {"x-sampa", "xx", "tts", "T S"},
      {"x-sampa", "xx", "'tts", "refused"},
      {"x-sampa", "xx", "JJ", "N Y N Y"},
      {"x-sampa", "xx", "?a", "A0"},
      {"x-sampa", "xx", "e@", "EH0 AX0"},
      {"x-sampa", "xx", "a_H", "A0"},
      {"x-sampa", "xx", "a%_Ha", "A0 A0"},
      {"x-sampa", "xx", "a_X", "refused"},
      {"x-sampa", "xx", "a_1", "refused"},
      {"x-sampa", "xx", "rd", "R D"},
      // Other alphabets keep the word.
      {"x-tasampa", "", "a", "refused"},
      {"klingon", "", "a", "refused"},
  };
  for (const PhonemeCase& c : cases) {
    EXPECT_EQ(Outcome(c.alphabet, c.lang, c.ph), c.expected)
        << c.alphabet << " [" << c.lang << "] \"" << c.ph << "\"";
  }
}

// The converters of multi-code symbols on their own.
TEST(PhonemeInputTest, ConvertersFollowModeAndLevel) {
  uint8_t out[8] = {};
  EXPECT_EQ(PhonemeSymbols_ToCode("a~", out, kSampaModeNtSampa, 0, 0, nullptr, 8), -1);
  ASSERT_EQ(PhonemeSymbols_ToCode("a~", out, kSampaModeNtSampa, 1, 0, "xx", 8), 2);
  EXPECT_EQ(Names(std::string(out, out + 2)), "A1 NG");
  for (const char* symbol : {"a~", "e@", "J", "dz"}) {
    EXPECT_EQ(PhonemeSymbols_ToCode(symbol, out, kSampaModeNtSampa, 3, 0, "xx", 8), -1) << symbol;
    EXPECT_EQ(PhonemeSymbols_ToCode(symbol, out, kSampaModeSampa, 0, 0, "xx", 8), -1) << symbol;
  }
  EXPECT_EQ(PhonemeSymbols_ToCodeLang("tts", out, kSampaModeSampa, 1, 0, "xx", 8), -1);
  EXPECT_EQ(PhonemeSymbols_ToCodeLang("?", out, kSampaModeSampa, 0, 0, "xx", 8), 0);
  EXPECT_EQ(PhonemeSymbols_ToCodeLang("LL", out, kSampaModeSampa, 0, 0, "xx", 3), -1);  // no room
  uint8_t kind = 0;
  ASSERT_EQ(PhonemeSymbols_VowelVariant(kSampaModeNtSampa, "A", 1, out, 2, 0, &kind, 8), 1);
  EXPECT_EQ(Names(std::string(out, out + 1)), "AA2");
  EXPECT_EQ(kind, kSymbolKindPhone);
  ASSERT_EQ(PhonemeSymbols_VowelVariant(kSampaModeNtSampa, "A", 1, out, 3, 0, &kind, 8), 1);
  EXPECT_EQ(Names(std::string(out, out + 1)), "AA0");
  ASSERT_EQ(PhonemeSymbols_VowelVariant(kSampaModeNtSampa, "e@", 2, out, 1, 0, &kind, 8), 3);
  EXPECT_EQ(Names(std::string(out, out + 3)), "EH1 - AX0");
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeSampa, "A", 1, out, 0, 0, &kind, 8), -1);
  EXPECT_EQ(PhonemeSymbols_VowelVariant(kSampaModeNtSampa, "e", 2, out, 0, 0, &kind, 8), -1);
}

// The span carries its word, the language field and the codes exactly as the
// normaliser's span reader expects them.
TEST(PhonemeInputTest, SpanBytes) {
  Converted c = Convert("x-sampa", "", "h@'loU");
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.out, std::string(kHead) + "zork\xFF" + Codes("HH AX0 L OW1") + kEnd);

  // Two words make one word of eight phones with a word break after OW1.
  c = Convert("x-sampa", "", "h@'loU w3:ld");
  EXPECT_EQ(c.out, std::string(kHead) + "zork\xFF" + Codes("HH AX0 L OW1 # W ER0 L D") + kEnd);
  EXPECT_EQ(c.out.find(kHead, 1), std::string::npos);

  c = Convert("x-sampa", "pol", "a");
  EXPECT_EQ(c.out, std::string(kHead) + "\x0Epol\x0E" "zork\xFF" + Codes("A0") + kEnd);
  c = Convert("x-ntsampa", "ces", "a_u");
  EXPECT_EQ(c.out, std::string(kHead) + "\x0E" "ces\x0E" "zork\xFF" + Codes("AW0") + kEnd);
  // The other alphabets carry no language field.
  c = Convert("ipa", "pol", "98");
  EXPECT_EQ(c.out, std::string(kHead) + "zork\xFF" + Codes("B") + kEnd);

  const std::string word29(29, 'w');
  c = Convert("x-sapi", "", "B", word29.c_str());
  EXPECT_EQ(c.out, std::string(kHead) + word29 + "\xFF" + Codes("B") + kEnd);
  const std::string word30(30, 'w');
  c = Convert("x-sapi", "", "B", word30.c_str());
  EXPECT_EQ(c.out, std::string(kHead) + "text\xFF" + Codes("B") + kEnd);
  c = Convert("x-sapi", "", "B", "");
  EXPECT_EQ(c.out, std::string(kHead) + "\xFF" + Codes("B") + kEnd);

  // A refused string gives the word back; a string of '-' gives nothing.
  c = Convert("x-sampa", "", "qqq");
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.out, "zork");
  c = Convert("x-sampa", "", "- -");
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.out, "");
}

std::string Repeat(const std::string& item, int32_t times, const std::string& between) {
  std::string out;
  for (int32_t i = 0; i < times; ++i) out += (i ? between : "") + item;
  return out;
}

// Long SAMPA strings are cut into spans of at most one word's phones at the
// last blank or '|' before the bound.
TEST(PhonemeInputTest, LongSampaStringsAreChunked) {
  Converted c = Convert("x-sampa", "", Repeat("ba", 40, " "));
  std::vector<Span> spans;
  ASSERT_TRUE(SplitSpans(c.out, &spans)) << c.out;
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].codes, Codes(Repeat("B A0", 33, " # ") + " #"));
  EXPECT_EQ(spans[1].codes, Codes(Repeat("B A0", 7, " # ")));
  EXPECT_EQ(spans[1].word, "zork");

  // The same chunk boundary through the parser: it reads up to the blank.
  uint8_t chunk[kSampaChunkBytes];
  const std::string forty = Repeat("ba", 40, " ");
  EXPECT_EQ(PhonemeInput_ParseSampa(chunk, forty.c_str(), 0, kSampaModeSampa), 33 * 3 - 1);
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(chunk)), 99u);

  // Without a blank the string cannot be cut.
  EXPECT_EQ(Outcome("x-sampa", "", std::string(99, 'b')), "refused");
  EXPECT_EQ(Outcome("x-sampa", "", std::string(98, 'b')), Repeat("B", 98, " "));

  // A symbol of four codes arriving at 98 codes: the chunk ends at the cut
  // before it and the symbol starts the next span.
  const std::string four = Repeat("ba", 32, " ") + " baJJ";
  spans.clear();
  c = Convert("x-sampa", "xx", four);
  ASSERT_TRUE(SplitSpans(c.out, &spans)) << c.out;
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].codes.size(), 96u);
  EXPECT_EQ(spans[0].language, "xx");
  EXPECT_EQ(spans[1].codes, Codes("B A0 N Y N Y"));

  // Boundaries alone never carry a chunk past the bound.
  const std::string marks = Repeat("ba", 30, " ") + Repeat(" |", 40, "") + " ba";
  spans.clear();
  c = Convert("x-sampa", "", marks);
  ASSERT_TRUE(SplitSpans(c.out, &spans)) << c.out;
  for (const Span& s : spans) EXPECT_LE(s.codes.size(), static_cast<size_t>(kMaxPhonesPerWord));
}

TEST(PhonemeInputTest, IpaItemBound) {
  EXPECT_EQ(Outcome("ipa", "", Repeat("98", kMaxPhonesPerWord, ";")), Repeat("B", kMaxPhonesPerWord, " "));
  EXPECT_EQ(Outcome("ipa", "", Repeat("98", kMaxPhonesPerWord + 1, ";")), "refused");
}

// An x-sapi vowel placeholder must be completed by its modifier.
TEST(PhonemeInputTest, PlaceholdersMustBeCompleted) {
  for (const char* ph : {"AA", "ER", "I", "AO", "O", "U", "S1 O", "H AA L", "O lng", "AA nsy"}) {
    EXPECT_EQ(Outcome("x-sapi", "", ph), "refused") << ph;
  }
  EXPECT_EQ(Outcome("x-sapi", "", "O UH"), "OW0");
  const uint8_t first[] = {Code("B"), 110, 0};
  const uint8_t last[] = {127, 0};
  const uint8_t none[] = {Code("B"), kPhoneCodeNameHash, 128, 109, 0};
  EXPECT_EQ(PhoneStr_HasPlaceholder(first), 1);
  EXPECT_EQ(PhoneStr_HasPlaceholder(last), 1);
  EXPECT_EQ(PhoneStr_HasPlaceholder(none), 0);
}

int CompareBytes(const char* a, const char* b, size_t n) {
  return std::memcmp(a, b, n);  // memcmp compares bytes unsigned
}

// Tables searched by halving are stored in the order of their comparison,
// and every row is found again by its own search.
TEST(PhonemeInputTest, BisectedTablesAreSorted) {
  int32_t usableSampa = 0, usableNtSampa = 0;
  for (int32_t t = 0; t < kSampaTableCount; ++t) {
    const int32_t rows = PhonemeSymbols_SampaRows(t);
    const size_t length = static_cast<size_t>(kSampaTableSymbolLength[t]);
    ASSERT_GT(rows, 0) << t;
    for (int32_t r = 0; r < rows; ++r) {
      const char* symbol = PhonemeSymbols_SampaSymbol(t, r);
      ASSERT_NE(symbol, nullptr);
      EXPECT_EQ(std::strlen(symbol), length) << symbol;
      if (rows >= 50 && r > 0) {
        EXPECT_LT(CompareBytes(PhonemeSymbols_SampaSymbol(t, r - 1), symbol, length), 0)
            << "table " << t << " row " << r << " " << symbol;
      }
      PhonemeSymbolRecord record{};
      ASSERT_TRUE(PhonemeSymbols_FindSampa(t, symbol, &record)) << symbol;
      if (record.kind != kSymbolKindNone) {
        usableSampa += (record.mask & kSampaMaskSampa) != 0;
        usableNtSampa += (record.mask & kSampaMaskNtSampa) != 0;
      }
      if (record.kind == kSymbolKindPhone) {
        EXPECT_NE(record.phone, 0) << symbol;
      }
    }
  }
  EXPECT_EQ(usableSampa, 44);
  EXPECT_EQ(usableNtSampa, 43);
  // The three tables of 50 rows or more.
  EXPECT_EQ(PhonemeSymbols_SampaRows(kSampaConsonants3), 54);
  EXPECT_EQ(PhonemeSymbols_SampaRows(kSampaConsonants2), 87);
  EXPECT_EQ(PhonemeSymbols_SampaRows(kSampaVowels2), 94);

  ASSERT_EQ(PhonemeSymbols_SapiRows(), 207);
  for (int32_t r = 0; r < PhonemeSymbols_SapiRows(); ++r) {
    const char* name = PhonemeSymbols_SapiName(r);
    if (r > 0) {
      EXPECT_LT(std::strcmp(PhonemeSymbols_SapiName(r - 1), name), 0) << name;
    }
    EXPECT_EQ(PhonemeSymbols_FindSapi(name, nullptr), r) << name;
  }
  EXPECT_EQ(PhonemeSymbols_FindSapi("ZZZ", nullptr), -1);

  ASSERT_EQ(PhonemeSymbols_IpaRows(), 43);
  for (int32_t r = 0; r < PhonemeSymbols_IpaRows(); ++r) {
    const int32_t cp = PhonemeSymbols_IpaCodePoint(r);
    if (r > 0) {
      EXPECT_LT(PhonemeSymbols_IpaCodePoint(r - 1), cp);
    }
    EXPECT_EQ(Ipa_FindCodePoint(cp), r) << cp;
  }
  EXPECT_EQ(Ipa_FindCodePoint(-97), -1);
  EXPECT_EQ(Ipa_FindCodePoint(99), -1);
}

// Every writer fits its span into exactly the room it needs and, one byte
// short, gives the word back without writing past the buffer.
TEST(PhonemeInputTest, SpansFitTheOutputExactly) {
  const std::string forty = Repeat("ba", 40, " ");
  const PhonemeCase cases[] = {
      {"x-sapi", "", "H AX S1 L O UH", ""},
      {"ipa", "", "104;601;108;712;111;650", ""},
      {"x-sampa", "", "h@'loU w3:ld", ""},
      {"x-ntsampa", "ces", "a_u", ""},
      {"x-sampa", "", forty.c_str(), ""},
  };
  for (const PhonemeCase& pc : cases) {
    const std::string ph = pc.ph;
    const Converted full = Convert(pc.alphabet, pc.lang, ph);
    ASSERT_NE(full.out, "zork") << pc.alphabet;
    const int32_t need = static_cast<int32_t>(full.out.size()) + 1;
    for (int32_t size = 1; size <= need; ++size) {
      std::vector<char> out(static_cast<size_t>(size) + 16, '\x55');
      const int32_t result = PhonemeAlphabet_Convert("zork", out.data(), size, ph.c_str(), pc.alphabet, pc.lang);
      EXPECT_EQ(result, 1);
      for (size_t i = static_cast<size_t>(size); i < out.size(); ++i) {
        ASSERT_EQ(out[i], '\x55') << pc.alphabet << " size " << size << " wrote at " << i;
      }
      const std::string got(out.data());
      if (size == need) {
        EXPECT_EQ(got, full.out) << pc.alphabet;
      } else {
        EXPECT_EQ(got, std::string("zork").substr(0, static_cast<size_t>(size - 1))) << pc.alphabet << " " << size;
      }
    }
  }
}

// Random strings over each alphabet's characters: the output is always the
// word, nothing, or well-formed spans of at most one word's phones.
TEST(PhonemeInputTest, RandomStringsGiveWellFormedOutput) {
  struct Alphabet {
    const char* name;
    const char* lang;
    const char* characters;
  };
  const Alphabet alphabets[] = {
      {"x-sapi", "", "AEHIOUSTLNR12_&.syl ng"},
      {"ipa", "", "0123456789;; "},
      {"x-sampa", "", "abdehilnoszAEIOUSTZ@3:'%*|-_=` \\?~"},
      {"x-ntsampa", "", "abdehilnoszAEIOUSTZ@3:'%*|-_=` \\?~"},
      {"x-ntsampa", "pol", "abdehilnoszAEIOUSTZ@3:'%*|-_=` \\?~125"},
      {"x-sampa", "xx", "abdehilnoszAEIOUSTZ@3:'%*|-_=` \\?~JLMH"},
  };
  std::mt19937 random(17);
  for (const Alphabet& a : alphabets) {
    const size_t n = std::strlen(a.characters);
    for (int32_t i = 0; i < 400; ++i) {
      std::string ph;
      const int32_t length = 1 + static_cast<int32_t>(random() % 300);
      for (int32_t k = 0; k < length; ++k) ph += a.characters[random() % n];
      const Converted c = Convert(a.name, a.lang, ph);
      ASSERT_EQ(c.result, 1);
      if (c.out == "zork" || c.out.empty()) continue;
      std::vector<Span> spans;
      ASSERT_TRUE(SplitSpans(c.out, &spans)) << a.name << " \"" << ph << "\"";
      for (const Span& s : spans) {
        EXPECT_FALSE(s.codes.empty());
        EXPECT_LE(s.codes.size(), static_cast<size_t>(kMaxPhonesPerWord)) << a.name << " \"" << ph << "\"";
        EXPECT_EQ(s.codes.find('\0'), std::string::npos);
      }
    }
  }
}

}  // namespace
