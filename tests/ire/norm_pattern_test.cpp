// The pattern matcher: every mode's acceptance and end rules, the class
// items, the output limit, and the helpers it is built from.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"

namespace {

using List = std::span<const char* const>;

// Pattern lists of the recognisers (and small ones that isolate a rule).
// The word list of the word recogniser and the head and tail of the
// punctuation recogniser's symbol list.
const char* const kWords[] = {"##ALPHA##", "##HIGHAL##", "##UTF8AL##", "'", "\x92", "-", "\x96", "\x97"};
// The coded items are three bytes long and begin with \x8F\x9D, so taking one consumes 3 bytes,
// while ##SYM## stands for a class of symbols such as '!' or '#'. The third byte can equal an
// ASCII mark, as \x2D equals '-', so a coded item has to be looked at as a whole and not by its
// last byte.
const char* const kSymbols[] = {"\x8F\x9D\x03", "\x8F\x9D\x04", "\x8F\x9D\x14", "\x8F\x9D\x2D", "\x8F\x9D\xBF", "##SYM##"};
// ##NUM## stands for a run of digits and is not compared as text: against "42 x" this list
// consumes 2 bytes.
const char* const kNumber[] = {"##NUM##"};
const char* const kNumberCommaDot[] = {"##NUM##", ",", "."};
// An item in the list is a candidate, and the mode still decides whether it is taken. The '-' is
// listed here, yet "5-year" in mode 2 gives "5", while "1960-70s" is taken whole.
const char* const kGroupSuffix[] = {"##NUM##", ",", ".", "-", "'", " ", "ers", "s", "\x96", "\x97", "\xA0"};
// The dash items carry their own blanks. In mode 2 each is collected as a single '-', so "10 - 20"
// consumes 7 bytes and yields 5 characters.
const char* const kSpacedDash[] = {"##NUM##", " - ", " \x96 "};
const char* const kDate[] = {"##NUM##", " - ", " \x96 ", " \x97 ", "-", "\x96", "\x97",
                             "/",       ".",   "nd",     "rd",     "st", "s",   "th"};
const char* const kDateBlanks[] = {"##NUM##", "/", " ", ". "};
const char* const kTime[] = {"##NUM##", ":", ".", "'", "\"", "h", "hr", "hrs", "m", "min", "s"};
const char* const kOrdinal[] = {"##NUM##", ",", ".", "-", "st", "nd", "rd", "th"};
const char* const kFraction[] = {"##NUM##", "/", ",", "."};
const char* const kUrl[] = {"##ALPHA##", "##NUM##", ".", ":", "//", "@", "-", "_",
                            "?",         "&",       "~", "#", "=",  "+", ";", "%"};
// "fl oz" brings its own blank and no other item holds one, so "fl oz" is matched over 5 bytes
// while "m^2 x" ends at its blank after 3.
const char* const kUnits[] = {"fl oz", "##ALPHA##", "/", "%", "2", "3", "^2", "^3", "-ft", "##NUM##"};
// The first item ends in '/', a mark that mode 14 cuts from the end of ordinary text, as in
// "a/b/:" giving "a/b". Being a listed item is what lets "room w/" keep it.
const char* const kAbbrev[] = {"room w/", "##ALPHA##", ".", "/", "'"};
const char* const kDottedMonth[] = {"Jan.", "##ALPHA##", "."};
const char* const kMath[] = {"##NUM##", "^", "+", " + ", "-", " - ", "*", "x", " x ", "/", "=", ",", ".",
                             "(",       ")", "\x8F\x9D\x1A"};
const char* const kPhone[] = {"##NUM##", " ", "-", "\x96", "\x97", ".", "(", ")", "/", "+", "ext", "ex", "xt", "x"};
const char* const kScore[] = {"##NUM##", ":", "-", ",", "\x96", "\x97"};
const char* const kSentenceMarks[] = {".", "!", "?", ";", "\n", "\r", " ", "\t", "\xA0"};
const char* const kRoman[] = {"##ROMAN##"};
const char* const kRomanDate[] = {"##ROMAN##", "/", "##NUM##"};
const char* const kClockWords[] = {"am", "pm"};
const char* const kInitials[] = {"U", "S", "."};
// The three-byte literal lets a case begin an item at a chosen length and run past 29 collected
// bytes, which single symbols cannot do.
const char* const kSymbolsAfterWord[] = {"xyz", "##SYM##"};
// Here ##HIGHAL## is matched as the ten characters it is written with. The input "##HIGHAL##x"
// therefore consumes 11: ten for the literal and one for the letter taken by ##ALPHA##.
const char* const kHighAl[] = {"##HIGHAL##", "##ALPHA##"};

// The text is copied out of the record, so a result stays valid after Match has released the
// record it was read from.
struct Result {
  int32_t consumed;
  std::string text;
};

// The offset shifts the reported span and nothing else: the input is read from its first byte
// whatever the offset is. Every table case passes through here, so each one also checks that the
// span starts at the offset and ends exactly the consumed bytes later.
Result Match(List list, int32_t mode, const std::string& input, int32_t offset = 0) {
  auto record = std::make_unique<PatternMatch>();
  const int32_t n = NormPattern_Match(record.get(), input.c_str(), offset, list.data(), static_cast<int32_t>(list.size()),
                                      mode);
  EXPECT_EQ(record->start, offset);
  EXPECT_EQ(record->end, offset + n);
  return {n, record->text};
}

// The consumed count is in input bytes and the text is what was collected, and neither can be
// worked out from the other. Folding makes the text shorter ("10 - 20" is 7 bytes for "10-20"),
// and a coded numeral can make it longer than its three bytes. The list is a view of one of the
// arrays above, which live for the whole program.
struct Case {
  const char* what;
  List list;
  int32_t mode;
  const char* input;
  int32_t consumed;
  const char* text;
};

void RunCases(std::span<const Case> cases) {
  for (const Case& c : cases) {
    // The checks below do not stop the loop, so one failing row still lets the later rows run, and
    // the row's name goes into the message.
    const Result r = Match(c.list, c.mode, c.input);
    EXPECT_EQ(r.consumed, c.consumed) << c.what;
    EXPECT_EQ(r.text, c.text) << c.what;
  }
}

TEST(PatternMatcher, GroupedNumbersTakeOnlyWholeThousandsGroupsAndNoLeadingSign) {
  // A comma is taken only with a whole group around it: "1,2345" stops at "1" because four digits
  // follow, and "1234,567" stops at "1234" because four precede. Inputs such as "1\xA0" "234" are
  // written as two literals because a hex escape swallows all hex digits after it, so "\xA0234"
  // would be one escape and not four characters.
  const Case cases[] = {
      {"two thousands commas and a final full stop", kNumberCommaDot, 2, "1,234,567.", 9, "1,234,567"},
      {"a comma before two digits", kNumberCommaDot, 2, "12,34", 2, "12"},
      {"a comma before four digits", kNumberCommaDot, 2, "1,2345", 1, "1"},
      {"four digits before a comma", kNumberCommaDot, 2, "1234,567", 4, "1234"},
      {"a decimal point between digits", kNumberCommaDot, 2, "3.14", 4, "3.14"},
      {"a leading decimal point", kNumberCommaDot, 2, ".5", 2, ".5"},
      {"a full stop alone gives nothing back", kNumberCommaDot, 2, ". ", 0, ""},
      {"blanks between thousands groups", kGroupSuffix, 2, "1 234 567 people", 9, "1 234 567"},
      {"a no-break space as thousands separator", kGroupSuffix, 2, "1\xA0" "234", 5, "1\xA0" "234"},
      {"a decade suffix", kGroupSuffix, 2, "1960s", 5, "1960s"},
      {"a range of decades", kGroupSuffix, 2, "1960-70s", 8, "1960-70s"},
      {"an en dash range folded to a hyphen", kGroupSuffix, 2, "5\x96" "7", 3, "5-7"},
      {"a dash before a word", kGroupSuffix, 2, "5-year", 1, "5"},
      {"no leading dash", kGroupSuffix, 2, "-5", 0, ""},
      {"letters after the digits go back", kGroupSuffix, 2, "12s-", 3, "12s"},
      {"a spaced dash collected as one hyphen", kSpacedDash, 2, "10 - 20", 7, "10-20"},
      {"a spaced en dash", kSpacedDash, 2, "10 \x96 20", 7, "10-20"},
      {"ordinal suffixes", kOrdinal, 7, "21st,", 4, "21st"},
      {"an ordinal comma is taken, a trailing one given back", kOrdinal, 7, "1,000th", 7, "1,000th"},
      {"trailing comma of an ordinal", kOrdinal, 7, "5, and", 1, "5"},
      {"no dash after an ordinal word", kOrdinal, 7, "21st-22nd", 4, "21st"},
      {"a dash between numbers in ordinal mode", kOrdinal, 7, "21-22nd", 7, "21-22nd"},
  };
  RunCases(cases);
}

TEST(PatternMatcher, DatesSkipBlanksAfterSymbolsAndKeepTheirSuffixes) {
  // Whether a final full stop stays depends on text beyond the match. With the same digits,
  // "25.12., 2020" and "25.12. 20" consume 6 bytes and keep it, while "25.12. We" consumes 5.
  // Coded numerals count three input bytes each: \x6B and \x60 followed by "/5" consume 3 + 3 + 2
  // = 8 and give "XII", "I" and "/5". A roman numeral with no digit collected is dropped entirely.
  const Case cases[] = {
      {"a slashed date", kDate, 3, "25/12/2020 x", 10, "25/12/2020"},
      {"a day suffix", kDate, 3, "2nd,", 3, "2nd"},
      {"a final full stop goes back", kDate, 3, "25.12.", 5, "25.12"},
      {"a full stop before a comma and a blank stays", kDate, 3, "25.12., 2020", 6, "25.12."},
      {"a full stop before a blank and digits stays", kDate, 3, "25.12. 20", 6, "25.12."},
      {"a full stop before a blank and a word goes", kDate, 3, "25.12. We", 5, "25.12"},
      {"a spaced dash between years", kDate, 3, "1990 - 1995", 11, "1990-1995"},
      {"a second spaced dash is refused", kDate, 3, "1990-91 - 95", 7, "1990-91"},
      {"a blank after a symbol is skipped", kDateBlanks, 3, "12/ 5", 5, "12/5"},
      {"a blank after a digit is collected", kDateBlanks, 3, "12 5", 4, "12 5"},
      {"skipped blanks go back when nothing follows", kDateBlanks, 3, "12/  ", 2, "12"},
      {"a full stop and blank before a digit", kDateBlanks, 3, "5. 6", 4, "5.6"},
      {"a full stop and blank before a word", kDateBlanks, 3, "5. x", 1, "5"},
      {"coded roman twelve and one", kRomanDate, 3, "\x8F\x9D\x6B\x8F\x9D\x60/5 x", 8, "XIII/5"},
      {"small coded roman numerals", kRomanDate, 3, "\x8F\x9D\x7C\x8F\x9D\x7F" "1", 7, "LM1"},
      {"ascii and coded roman letters in one run", kRomanDate, 3, "X\x8F\x9D\x63/2020", 9, "XIV/2020"},
      {"roman letters alone give no date", kRomanDate, 3, "\x8F\x9D\x63", 0, ""},
      {"roman capitals in the roman mode", kRoman, 25, "XIVth", 3, "XIV"},
      {"no coded roman numerals outside dates", kRoman, 25, "\x8F\x9D\x63", 0, ""},
      {"no small roman letters", kRoman, 25, "xiv", 0, ""},
  };
  RunCases(cases);
}

TEST(PatternMatcher, TimesKeepTheirUnitLettersAndClosingQuotes) {
  // A unit is taken where it ends cleanly. In "10h30" the 'h' runs into digits and in "5hours" it
  // runs into letters, so both stop after the number. The quote depends on what was collected
  // before it: "5'" keeps it, but after a colon, as in "10:30'", it is left out.
  const Case cases[] = {
      {"hours and minutes", kTime, 4, "10:30.", 5, "10:30"},
      {"an hour letter after the digits", kTime, 4, "10h, x", 3, "10h"},
      {"an hour letter running into digits is no unit", kTime, 4, "10h30", 2, "10"},
      {"the longest unit after the digits", kTime, 4, "5hrs", 4, "5hrs"},
      {"minutes", kTime, 4, "20min.", 5, "20min"},
      {"a closing quote after the digits", kTime, 4, "5'", 2, "5'"},
      {"no closing quote in a clock time", kTime, 4, "10:30'", 5, "10:30"},
      {"no unit word longer than the list's", kTime, 4, "5hours", 1, "5"},
  };
  RunCases(cases);
}

TEST(PatternMatcher, WordsUrlsAndFractionsGiveBackTheirTrailingMarks) {
  // Trailing marks are judged per mode. A word keeps one apostrophe after a letter ("dogs'") but
  // loses a hyphen ("well-"), while the sentence marks of mode 1 are kept including the blank, so
  // "?! Next" consumes 3. The coded word consumes 3 + 1 + 3 = 7 bytes for the three letters "Abe".
  const Case cases[] = {
      {"two inner apostrophes before a comma", kWords, 10, "rock'n'roll, x", 11, "rock'n'roll"},
      {"a final apostrophe after a letter", kWords, 10, "dogs' x", 5, "dogs'"},
      {"a right quote folded to an apostrophe", kWords, 10, "don\x92t", 5, "don't"},
      {"a trailing hyphen goes back", kWords, 10, "well- x", 4, "well"},
      {"Latin-1 letters", kWords, 10, "caf\xE9 au", 4, "caf\xE9"},
      {"coded vowels as plain letters", kWords, 10, "\x8F\x9D\xD0" "b\x8F\x9D\xD3", 7, "Abe"},
      {"the high-alphabet item is a literal", kHighAl, 10, "##HIGHAL##x", 11, "##HIGHAL##x"},
      {"a web address before a full stop", kUrl, 11, "www.example.com.", 15, "www.example.com"},
      {"an address with a scheme", kUrl, 11, "http://a.b/c", 10, "http://a.b"},
      {"a fraction before a full stop", kFraction, 8, "1/2.", 3, "1/2"},
      {"a fraction before a comma", kFraction, 8, "3/4, 5", 3, "3/4"},
      {"scores give back a trailing comma", kScore, 21, "3-2, x", 3, "3-2"},
      {"sentence marks are all kept", kSentenceMarks, 1, "?! Next", 3, "?! "},
  };
  RunCases(cases);
}

TEST(PatternMatcher, LiteralsEndingInALetterDoNotRunIntoAWord) {
  // A literal that ends in a letter is refused when another letter follows, so "am" is not found
  // in "amber". Case is ignored in the comparison, and the text keeps the input's spelling, as
  // "PM" shows. The initials give "U.S" in mode 0 and nothing in mode 14, so the outcome depends
  // on the mode as well as on the list.
  const Case cases[] = {
      {"am before a longer word", kClockWords, 0, "amber", 0, ""},
      {"am before a full stop", kClockWords, 0, "am.", 2, "am"},
      {"am in another case", kClockWords, 0, "PM,", 2, "PM"},
      {"initials in a plain mode", kInitials, 0, "U.S x", 3, "U.S"},
      {"initials in the abbreviation mode", kInitials, 14, "U.S x", 0, ""},
  };
  RunCases(cases);
}

TEST(PatternMatcher, MeasuresTakeOperatorsOnlyBetweenOperands) {
  // An operator needs something before it and a proper operand after it. "m/-s" therefore falls
  // back to "m", and "-ft" is refused at the start although it completes "sq-ft". In "m^2s" the
  // power is dropped as a whole because a letter follows, leaving "m" and not "m^".
  const Case cases[] = {
      {"a per unit", kUnits, 13, "km/h", 4, "km/h"},
      {"a slash at the end", kUnits, 13, "m/", 1, "m"},
      {"a slash before another", kUnits, 13, "m//s", 1, "m"},
      {"a slash before an operator", kUnits, 13, "m/-s", 1, "m"},
      {"a slash at the start", kUnits, 13, "/h", 0, ""},
      {"a power after the unit", kUnits, 13, "m^2 x", 3, "m^2"},
      {"a power running into a letter", kUnits, 13, "m^2s", 1, "m"},
      {"a compound tail", kUnits, 13, "sq-ft.", 5, "sq-ft"},
      {"an operator item at the start", kUnits, 13, "-ft", 0, ""},
      {"a compound spelling with a blank", kUnits, 13, "fl oz", 5, "fl oz"},
      {"a superscript-style digit", kUnits, 13, "m2", 2, "m2"},
  };
  RunCases(cases);
}

TEST(PatternMatcher, AbbreviationsKeepFixedItemsWhole) {
  // The ending marks of listed items are kept while the same marks are cut from free text: "Jan."
  // consumes 4 bytes with its full stop, but "etc." consumes 3 without it.
  const Case cases[] = {
      {"a fixed item ending in a slash", kAbbrev, 14, "room w/", 7, "room w/"},
      {"a slash inside a word", kAbbrev, 14, "and/or", 6, "and/or"},
      {"a slash at the start", kAbbrev, 14, "/or", 0, ""},
      {"a final full stop goes back", kAbbrev, 14, "etc.", 3, "etc"},
      {"a fixed dotted month keeps its full stop", kDottedMonth, 14, "Jan. 5", 4, "Jan."},
      {"a fixed item in any case", kDottedMonth, 14, "JAN.", 4, "JAN."},
  };
  RunCases(cases);
}

TEST(PatternMatcher, SymbolRunsGiveBackSentenceMarksSignsAndCodedSymbols) {
  // The end rule works backwards from what was collected and looks at the character after it,
  // which is why '-' stays before "5" and goes before a blank. A coded symbol is given back after
  // a bracket but stays when it is all there is. The case ending in \x2D shows that its last byte
  // must not be trimmed as a plain dash. Mode 19 uses the same list without this step.
  const Case cases[] = {
      {"sentence marks go back", kSymbols, 15, "!!", 0, ""},
      {"a comma before a full stop", kSymbols, 15, ",.", 1, ","},
      {"a currency symbol after a bracket goes back", kSymbols, 15, "(\x8F\x9D\x14" "5", 1, "("},
      {"a coded symbol alone stays", kSymbols, 15, "\x8F\x9D\x04 x", 3, "\x8F\x9D\x04"},
      {"a coded symbol whose code is a dash stays", kSymbols, 15, "\x8F\x9D\x2D", 3, "\x8F\x9D\x2D"},
      {"a dash before a digit stays", kSymbols, 15, "-5", 1, "-"},
      {"a dash before a blank goes", kSymbols, 15, "- x", 0, ""},
      {"a plus before a digit stays", kSymbols, 15, "+1", 1, "+"},
      {"typographic quotes are folded", kSymbols, 15, "\x93x", 1, "\""},
      {"a no-break space at the end goes", kSymbols, 15, ")\xA0x", 1, ")"},
      {"marker bytes are no symbols", kSymbols, 15, ")\x9D\x8F", 1, ")"},
      {"the cover mode gives nothing back", kSymbols, 19, "!!", 2, "!!"},
  };
  RunCases(cases);
}

TEST(PatternMatcher, SymbolModeTakesNoItemOnceMoreThan29BytesAreCollected) {
  const std::string hashes30(30, '#');
  // The thirtieth '#' is left alone, yet a literal may still begin at exactly 29 collected bytes,
  // as the later case shows. The symbol class and the literals thus stop at different points.
  EXPECT_EQ(Match(kSymbols, 15, hashes30).consumed, 29);
  // An item begun at 28 or 29 bytes is completed; none starts after that.
  EXPECT_EQ(Match(kSymbolsAfterWord, 15, std::string(28, '#') + "xyz#").text, std::string(28, '#') + "xyz");
  // The 29 hashes and "xyz" make 32 bytes. That is above the limit, so neither the next '#' nor
  // the second "xyz" is taken.
  EXPECT_EQ(Match(kSymbolsAfterWord, 15, std::string(29, '#') + "xyz#xyz").consumed, 32);
  // Other modes are not cut at 29.
  EXPECT_EQ(Match(kSymbols, 19, std::string(40, '#')).consumed, 40);
}

TEST(PatternMatcher, DimensionsTakeADashOrRootFirstAndSkipBrackets) {
  // Brackets after the first operand are passed over in the output: "3(4) x" consumes 4 bytes and
  // gives "34". A spaced sign such as " x " is an item of its own and keeps its blanks, so "3 x 4"
  // comes back unchanged.
  const Case cases[] = {
      {"a leading minus", kMath, 16, "-5+3", 4, "-5+3"},
      {"a dash before a blank at the start", kMath, 16, "- 5", 0, ""},
      {"another sign at the start", kMath, 16, "+5", 0, ""},
      {"a bracket at the start", kMath, 16, "(3+4)", 0, ""},
      {"brackets later are consumed, not collected", kMath, 16, "3(4) x", 4, "34"},
      {"the coded root at the start", kMath, 16, "\x8F\x9D\x1A" "9", 4, "\x8F\x9D\x1A" "9"},
      {"a decimal point", kMath, 16, "1.5", 3, "1.5"},
      {"a full stop after the number", kMath, 16, "1. x", 1, "1"},
      {"a spaced times sign", kMath, 16, "3 x 4", 5, "3 x 4"},
      {"a trailing comma goes back", kMath, 16, "2+2=4, x", 5, "2+2=4"},
  };
  RunCases(cases);
}

TEST(PatternMatcher, TelephoneNumbersTakeAPlusOnlyFirstAndDashesOnlyAfterDigits) {
  // In "(+44) 20" the plus takes the place of the bracket already collected, so 8 bytes are
  // consumed for the 7 characters of "+44) 20". The end rule cuts back to the last digit, which
  // turns "555- x" into "555".
  const Case cases[] = {
      {"area code in brackets", kPhone, 18, "(555) 123-4567.", 14, "(555) 123-4567"},
      {"a leading plus", kPhone, 18, "+1 555", 6, "+1 555"},
      {"a plus after a lone bracket replaces it", kPhone, 18, "(+44) 20", 8, "+44) 20"},
      {"a plus later", kPhone, 18, "5+5", 1, "5"},
      {"a leading dash", kPhone, 18, "-555", 0, ""},
      {"an en dash folded", kPhone, 18, "555\x96" "1234", 8, "555-1234"},
      {"trailing non-digits go back", kPhone, 18, "555- x", 3, "555"},
      {"an extension word", kPhone, 18, "123 ext 45", 10, "123 ext 45"},
  };
  RunCases(cases);
}

TEST(PatternMatcher, NumberRunsStopAt29DigitsAndEndTheMatch) {
  EXPECT_EQ(Match(kNumber, 2, std::string(35, '7')).consumed, 29);
  // The run of 29 ends the whole match even where a separator would follow.
  EXPECT_EQ(Match(kNumberCommaDot, 0, std::string(29, '1') + ".5").consumed, 29);
  // With 28 digits the run is still below its limit, so the separator and the digit after it are
  // taken as well: 28 + 2 = 30.
  EXPECT_EQ(Match(kNumberCommaDot, 0, std::string(28, '1') + ".5").consumed, 30);
}

TEST(PatternMatcher, OutputNeverPassesTheLimitInsideARunOrALiteral) {
  std::string letters(3000, 'a');
  // 3000 letters are more than the record can hold. The counts further down put kMaxWordLine
  // between 2898 and 2900, since 966 items of three bytes fit and one more does not.
  Result r = Match(kWords, 10, letters);
  EXPECT_EQ(r.consumed, kMaxWordLine);
  EXPECT_EQ(r.text.size(), static_cast<size_t>(kMaxWordLine));

  // Digit runs cut by the limit inside a run.
  std::string numbers;
  while (numbers.size() < 3100) numbers += "1234567890,";
  // Each repeat is ten digits and a comma, so no run comes near the 29-digit stop that would end
  // the match early. 263 repeats make 2893 bytes, which places the cut inside the digits of the
  // next one.
  r = Match(kNumberCommaDot, 0, numbers);
  EXPECT_EQ(r.consumed, kMaxWordLine);

  // A literal that would pass the limit is not taken at all: 966 items of
  // three bytes fit, the 967th would end at byte 2901.
  const char* const abc[] = {"ab,"};
  std::string repeated;
  // The item ends in a comma on purpose. A literal ending in a letter would be refused in front of
  // the next 'a', and the repeats would not join up.
  for (int i = 0; i < 1000; ++i) repeated += "ab,";
  r = Match(abc, 0, repeated);
  EXPECT_EQ(r.consumed, 966 * 3);
  EXPECT_EQ(r.text.size(), static_cast<size_t>(966 * 3));

  // A symbol run in another mode, and a spaced dash at the very end.
  r = Match(kSymbols, 19, std::string(3000, '!'));
  EXPECT_EQ(r.consumed, kMaxWordLine);
  std::string dashes;
  for (int i = 0; i < 1500; ++i) dashes += "1 - ";
  // The repeats collect 3000 bytes if each dash is folded and 6000 if it is not, both above the
  // limit. Only the upper bound is checked, because an item that does not fit may leave the text a
  // little short of it.
  r = Match(kSpacedDash, 0, dashes);
  EXPECT_LE(r.text.size(), static_cast<size_t>(kMaxWordLine));
}

TEST(PatternMatcher, AnyInputKeepsTheRecordWithinItsLimits) {
  // Random text over the bytes the lists care about, in every mode with
  // every list: what is consumed lies inside the input, the text fits the
  // record, and an empty text goes with nothing consumed.
  const List lists[] = {kGroupSuffix, kDate, kDateBlanks, kTime, kOrdinal, kUrl, kUnits, kAbbrev,
                        kMath,        kPhone, kScore,     kRomanDate, kSymbols, kWords};
  const int32_t modes[] = {0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 21, 25};
  const char* const pieces[] = {"0", "1", "7", " ", ".", ",", "-", "/", ":", "'", "\"", "(", ")", "+", "x",
                                "h", "m", "s", "I", "V", "a", "Z", "\xA0", "\x93", "\xE9", "\x96", " - ",
                                "\x8F\x9D\x6B", "\x8F\x9D\xD0", "\x8F\x9D\x14", "\x8F\x9D\x1A", "\x9D\x8F", "\x8F"};
  // The fixed seed makes each run produce the same inputs, so a failing round can be repeated. The
  // unsigned arithmetic wraps around by definition.
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // The low bits of a generator with a power-of-two modulus repeat after very few steps.
    // Dropping eight of them keeps the small remainders taken below from falling into a short
    // cycle.
    return seed >> 8;
  };
  // One record serves all rounds, so text left over from an earlier round would show up as a
  // non-empty text beside a count of 0.
  auto record = std::make_unique<PatternMatch>();
  for (int round = 0; round < 3000; ++round) {
    std::string input;
    // The length counts pieces, not bytes. Every fiftieth round may use up to 2999 pieces, enough
    // to reach the output limit, and the others use at most 29.
    const uint32_t length = next() % (round % 50 == 0 ? 3000 : 30);
    for (uint32_t i = 0; i < length; ++i) input += pieces[next() % std::size(pieces)];
    const List list = lists[next() % std::size(lists)];
    const int32_t mode = modes[next() % std::size(modes)];
    // The offset of 5 differs from 0, so a span end that left the offset out would not pass the
    // last check.
    const int32_t n = NormPattern_Match(record.get(), input.c_str(), 5, list.data(),
                                        static_cast<int32_t>(list.size()), mode);
    ASSERT_GE(n, 0);
    ASSERT_LE(static_cast<size_t>(n), input.size());
    const size_t textLength = std::strlen(record->text);
    ASSERT_LE(textLength, static_cast<size_t>(kMaxWordLine));
    // Only the zero cases are compared, because folding and decoding make the two lengths differ
    // in both directions.
    ASSERT_EQ(n == 0, textLength == 0) << mode << " " << input;
    ASSERT_EQ(record->end, 5 + n);
  }
}

TEST(PatternMatcher, NoMatchGivesAnEmptyTextAndSetsTheSpan) {
  auto record = std::make_unique<PatternMatch>();
  // The six bytes include the terminator. With old text in place, a call that found nothing but
  // left the record untouched would be noticed.
  std::memcpy(record->text, "stale", 6);
  EXPECT_EQ(NormPattern_Match(record.get(), "abc", 12, kNumber, 1, 2), 0);
  EXPECT_STREQ(record->text, "");
  EXPECT_EQ(record->start, 12);
  EXPECT_EQ(record->end, 12);
  EXPECT_EQ(NormPattern_Match(record.get(), "42 x", 7, kNumber, 1, 2), 2);
  EXPECT_EQ(record->end, 9);
  // Bad arguments answer 0.
  EXPECT_EQ(NormPattern_Match(nullptr, "42", 0, kNumber, 1, 2), 0);
  EXPECT_EQ(NormPattern_Match(record.get(), nullptr, 0, kNumber, 1, 2), 0);
  EXPECT_EQ(NormPattern_Match(record.get(), "42", 0, kNumber, 0, 2), 0);
  // Null and empty items are passed over and do not end the list: the ##NUM## behind them still
  // matches "42".
  const char* const withNull[] = {nullptr, "", "##NUM##"};
  EXPECT_EQ(NormPattern_Match(record.get(), "42", 0, withNull, 3, 2), 2);
}

TEST(PatternMatcher, TrimMatchCutsByModeAndCountsWhatItGaveBack) {
  struct TrimCase {
    int32_t mode;
    const char* collected;
    // This is the input that follows the collected text. It matters in modes 3 and 15: "25." keeps
    // its full stop before ", 2020" but not before " 2x", and "-" stays before "5" but not before
    // "x".
    const char* after;
    const char* kept;
  };
  const TrimCase cases[] = {
      {2, "1960ers-", "", "1960ers"}, {2, "12,", "", "12"},        {3, "3rd", "", "3rd"},
      {3, "25.", ", 2020", "25."},    {3, "25.", " 2x", "25"},     {4, "5min", "", "5min"},
      {4, "5\"", "", "5\""},          {4, "5:1\"", "", "5:1"},     {7, "5 - ,", "", "5"},
      {8, "1/2.,", "", "1/2"},        {10, "word'.", "", "word'"}, {10, "it''", "", "it'"},
      {11, "a.b, ", "", "a.b"},       {14, "a/b/:", "", "a/b"},    {15, "-", "5", "-"},
      {15, "-", "x", ""},             {16, "1+2.", "", "1+2"},     {18, "(555)", "", "(555"},
      {21, "3-2,,", "", "3-2"},       {5, "$ ,", "", "$ ,"},       {2, "abc", "", ""},
  };
  for (const TrimCase& c : cases) {
    // The text is cut in place, so each string is first copied into a writable buffer.
    char text[64];
    std::strcpy(text, c.collected);
    const int32_t given = NormPattern_TrimMatch(text, c.mode, c.after);
    EXPECT_STREQ(text, c.kept) << c.mode << " " << c.collected;
    // The answer counts bytes removed from the collected text. In the last row no digit is
    // present, so all of "abc" goes and the answer is 3.
    EXPECT_EQ(given, static_cast<int32_t>(std::strlen(c.collected) - std::strlen(c.kept))) << c.collected;
  }
  const char* const fixed[] = {"A/C"};
  char text[16] = "a/c";
  EXPECT_EQ(NormPattern_TrimMatch(text, 14, "", fixed, 1), 0);
  EXPECT_EQ(NormPattern_TrimMatch(nullptr, 2, ""), 0);
}

TEST(PatternHelpers, DashItemAcceptsOnlyASpacedSingleDash) {
  struct DashCase {
    int32_t mode;
    const char* item;
    const char* collected;
    // The result tells whether the item was a spaced dash that this mode handles, and accept tells
    // whether it may be used. A second dash in mode 3 gives result 1 with accept 0 and writes
    // nothing. An item that is no such dash gives 0 and leaves accept at its starting value of 1.
    int32_t result;
    int32_t accept;
    const char* output;
  };
  const DashCase cases[] = {
      {2, " - ", "10", 1, 1, "-"},   {3, " \x96 ", "10", 1, 1, "-"}, {2, " \x97 ", "", 1, 1, "-"},
      {2, " \xAD ", "1", 1, 1, "-"}, {3, " - ", "1-2", 1, 0, ""},    {2, " - ", "1-2", 1, 1, "-"},
      {2, "-", "1", 0, 1, ""},       {2, "- ", "1", 0, 1, ""},       {2, " -- ", "1", 0, 1, ""},
      {4, " - ", "1", 0, 1, ""},     {2, " x ", "1", 0, 1, ""},
  };
  for (const DashCase& c : cases) {
    char out[2] = "";
    int32_t accept = 1;
    EXPECT_EQ(NormPattern_DashItem(c.mode, c.item, out, sizeof out, c.collected, &accept), c.result) << c.item;
    EXPECT_EQ(accept, c.accept) << c.item;
    EXPECT_STREQ(out, c.output) << c.item;
  }
}

TEST(PatternHelpers, CodedLettersAndRomanNumeralsDecodeToAscii) {
  // The order matches the codes from 0xD0 to 0xD9, capital before small, so 0xD3 has index 3 and
  // means 'e'. The 'x' placed after the code shows that exactly three bytes are reported.
  const char vowels[] = "AaEeIiOoUu";
  for (int c = 0xD0; c <= 0xD9; ++c) {
    const char text[] = {'\x8F', '\x9D', static_cast<char>(c), 'x', '\0'};
    char letter = '?';
    EXPECT_EQ(NormPattern_DecodeCodedLetter(&letter, text), 3);
    EXPECT_EQ(letter, vowels[c - 0xD0]);
  }
  char letter = '?';
  EXPECT_EQ(NormPattern_DecodeCodedLetter(&letter, "\x8F\x9D\xCF"), 0);
  EXPECT_EQ(NormPattern_DecodeCodedLetter(&letter, "\x8F\x9D\xDA"), 0);
  EXPECT_EQ(NormPattern_DecodeCodedLetter(&letter, "\x8F"), 0);
  // The three refused inputs, one of them cut off after its first byte, leave the output letter as
  // it was.
  EXPECT_EQ(letter, '?');

  struct RomanCase {
    const char* text;
    const char* letters;
  };
  const RomanCase romans[] = {{"\x8F\x9D\x60", "I"},    {"\x8F\x9D\x63", "IV"}, {"\x8F\x9D\x67", "VIII"},
                              {"\x8F\x9D\x6B", "XII"},  {"\x8F\x9D\x6C", "L"},  {"\x8F\x9D\x6F", "M"},
                              {"\x8F\x9D\x7B", "XII"},  {"\x8F\x9D\x7D", "C"},  {"\x8F\x9D\x5F", ""},
                              {"\x8F\x9D\x80", ""},     {"XII", ""}};
  for (const RomanCase& c : romans) {
    // The buffer starts with one letter and a length of 1 to show that decoding appends. The new
    // letters go behind the 'X', and the length grows by the number added.
    char buffer[8] = "X";
    int32_t length = 1;
    const int32_t added = Roman_AppendCodedChar(buffer, sizeof buffer, c.text, &length);
    EXPECT_EQ(added, static_cast<int32_t>(std::strlen(c.letters))) << c.letters;
    EXPECT_EQ(std::string(buffer), std::string("X") + c.letters);
    EXPECT_EQ(length, 1 + added);
  }
  // Letters that would not fit are not written.
  char small[4] = "XX";
  // Two letters in four bytes leave room for one more and the terminator. A numeral that needs
  // more is refused whole, with text and length unchanged.
  int32_t length = 2;
  EXPECT_EQ(Roman_AppendCodedChar(small, sizeof small, "\x8F\x9D\x62", &length), 0);
  EXPECT_STREQ(small, "XX");
  EXPECT_EQ(length, 2);
}

TEST(PatternHelpers, SymbolRunsCoverASpanThatEndsAtABreak) {
  struct CoverCase {
    const char* text;
    int32_t n;
    int32_t covered;
  };
  // The run has to stop exactly at n. In ":-))" a symbol follows and in ":-)x" a letter does, so n
  // = 3 fails, while a full stop there still counts as a break. A word at the very end of the text
  // is not covered here, but the word-end test further down accepts it.
  const CoverCase cases[] = {
      {":-)", 3, 1},  {":-) x", 3, 1}, {":-)\x9D\x8F", 3, 1}, {":-).", 3, 1},  {":-)x", 3, 0},
      {":-))", 3, 0}, {"hello", 5, 0}, {"\x8F\x9D\x04", 3, 1}, {":-)", 4, 0}, {":-)", 0, 0},
      // A word ends where a symbol follows it, not inside a longer word.
      {"hello,", 5, 1}, {"hello.", 5, 1}, {"hello)", 5, 1}, {"hellos", 5, 0}, {"hello", 3, 0},
  };
  for (const CoverCase& c : cases) {
    EXPECT_EQ(NormPattern_CoversSpan(c.text, c.n), c.covered) << c.text << " " << c.n;
  }
  EXPECT_EQ(NormPattern_CoversSpan(nullptr, 1), 0);
  // The word-end test adds the plain breaks.
  EXPECT_EQ(NormStr_EndsAtBreak("hello", 5), 1);
  EXPECT_EQ(NormStr_EndsAtBreak("hello world", 5), 1);
  EXPECT_EQ(NormStr_EndsAtBreak("hello\xA0world", 5), 1);
  EXPECT_EQ(NormStr_EndsAtBreak("helloworld", 5), 0);
  EXPECT_EQ(NormStr_EndsAtBreak(":-) x", 3), 1);
  // A position beyond the end of the text answers 0.
  EXPECT_EQ(NormStr_EndsAtBreak("hi", 5), 0);
}

TEST(PatternHelpers, NumberBeforeASeparatorNeedsADigitAfterIt) {
  EXPECT_EQ(NormPattern_IsNumberBeforeSep("1,960", '-', "70"), 1);
  EXPECT_EQ(NormPattern_IsNumberBeforeSep("1960", 'x', "7"), 1);
  EXPECT_EQ(NormPattern_IsNumberBeforeSep("1960", '-', "year"), 0);
  EXPECT_EQ(NormPattern_IsNumberBeforeSep("1960s", '-', "70"), 0);
  EXPECT_EQ(NormPattern_IsNumberBeforeSep("", '-', "70"), 0);
  EXPECT_EQ(NormPattern_IsNumberBeforeSep("5", '-', nullptr), 0);
  EXPECT_EQ(NormStr_NumberThenBlank("42 apples"), 1);
  EXPECT_EQ(NormStr_NumberThenBlank("42\tapples"), 1);
  EXPECT_EQ(NormStr_NumberThenBlank("42apples"), 0);
  EXPECT_EQ(NormStr_NumberThenBlank("42"), 0);
  EXPECT_EQ(NormStr_NumberThenBlank(" 42 "), 0);
  // Thirty digits are refused even though a blank follows, so a number that is too long does not
  // count as one.
  EXPECT_EQ(NormStr_NumberThenBlank(std::string(30, '1').append(" ").c_str()), 0);
}

}  // namespace
