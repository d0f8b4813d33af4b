// The pattern matcher on a paragraph of ordinary text: the walk a span takes
// through the numbers, words and punctuation lists, and a long unit list
// tried at every word, per byte of text.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>

#include "normalise/norm_pattern.h"

namespace {

const char* const kGroupSuffix[] = {"##NUM##", ",", ".", "-", "'", " ", "ers", "s", "\x96", "\x97", "\xA0"};
const char* const kDate[] = {"##NUM##", " - ", " \x96 ", " \x97 ", "-", "\x96", "\x97",
                             "/",       ".",   "nd",     "rd",     "st", "s",   "th"};
// A unit list of the measure recogniser's shape: compound spellings first,
// then the class items.
const char* const kUnits[] = {"ac-ft", "cu cm", "cu ft", "cu in", "cu m",  "fl oz", "kW h",  "km/h",  "m/s",
                              "mi/h",  "sq ft", "sq in", "sq km", "sq m",  "sq mi", "sq yd", "sq.ft", "sq.m",
                              "ft-lb", "in-lb", "lb-ft", "N m",   "N-m",   "W h",   "A h",   "mA h",  "kg/m",
                              "g/cm",  "-ft",   "-in",   "-yr",   "^2",    "^3",    "##ALPHA##", "/", "%",
                              "2",     "3",     "\xB0",  "\xB2",  "\xB3",  "##NUM##", " "};

constexpr const char* kParagraph =
    "On 25/12/2019 the 3rd team ran 1,234 km in 12 hrs - a record since the 1960s. "
    "Tickets cost \x80" "5.50 each (about 40% less than in 2018); call 555-1234 or write to "
    "info@example.com for the 2nd edition, pp. 10-12. \x93It's done,\x94 she said\x85 "
    "The road is 3.5 km/h uphill, 1 1/2 miles long and rated 4.5 out of 5! "
    "Dr. O'Brien's well-known caf\xE9 opens at 9:30am, Mon.-Fri., and closes at 22:00.";

// The punctuation recogniser's list: 44 internal symbols, then "##SYM##".
struct SymbolList {
  std::array<char[4], 44> coded{};
  std::array<const char*, 45> items{};
  SymbolList() {
    const unsigned char codes[] = {0x03, 0x04, 0x09, 0x14, 0x16, 0x1A, 0x20, 0x21, 0x26, 0x2D, 0x49, 0x82, 0x83};
    size_t n = 0;
    auto add = [&](unsigned char c) {
      coded[n][0] = '\x8F';
      coded[n][1] = '\x9D';
      coded[n][2] = static_cast<char>(c);
      items[n] = coded[n];
      ++n;
    };
    for (unsigned char c : codes) add(c);
    for (int c = 0xA0; c <= 0xBF; ++c) {
      if (c != 0xAC) add(static_cast<unsigned char>(c));
    }
    items[n] = "##SYM##";
  }
};

const char* const kWords[] = {"##ALPHA##", "##HIGHAL##", "##UTF8AL##", "'", "\x92", "-", "\x96", "\x97"};

template <size_t N>
int32_t Count(const char* const (&)[N]) {
  return static_cast<int32_t>(N);
}

// The dispatcher's walk in miniature: numbers first, then symbols, then
// words; whatever matches moves the position, else one byte is skipped.
void BM_PatternWalk(benchmark::State& state) {
  const std::string text = kParagraph;
  const SymbolList symbols;
  PatternMatch match;
  int64_t bytes = 0;
  for (auto _ : state) {
    const char* p = text.c_str();
    int32_t offset = 0;
    while (p[offset] != '\0') {
      int32_t n = NormPattern_Match(&match, p + offset, offset, kDate, Count(kDate), kPatternModeDate);
      if (n == 0) n = NormPattern_Match(&match, p + offset, offset, kGroupSuffix, Count(kGroupSuffix), 2);
      if (n == 0) {
        n = NormPattern_Match(&match, p + offset, offset, symbols.items.data(),
                              static_cast<int32_t>(symbols.items.size()), kPatternModeSymbol);
      }
      if (n == 0) {
        n = NormPattern_Match(&match, p + offset, offset, kWords, Count(kWords), kPatternModeWord);
      }
      offset += n > 0 ? n : 1;
    }
    benchmark::DoNotOptimize(match.text[0]);
    bytes += offset;
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PatternWalk);

// The 43-item unit list tried at the start of every word.
void BM_UnitListAtEveryWord(benchmark::State& state) {
  const std::string text = kParagraph;
  PatternMatch match;
  int64_t bytes = 0;
  for (auto _ : state) {
    const char* p = text.c_str();
    int32_t matched = 0;
    for (int32_t offset = 0; p[offset] != '\0'; ++offset) {
      if (offset > 0 && p[offset - 1] != ' ') continue;
      matched += NormPattern_Match(&match, p + offset, offset, kUnits, Count(kUnits), kPatternModeMeasure);
    }
    benchmark::DoNotOptimize(matched);
    bytes += static_cast<int64_t>(text.size());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_UnitListAtEveryWord);

}  // namespace
