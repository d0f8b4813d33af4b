// The English unit, currency and word-shape tables: each record list is
// in the order its halving search needs, every key is found where it
// stands, and the look-ups give the names the readers speak.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/kx_str.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise_en/currency_lists.h"
#include "normalise_en/measure_helpers.h"
#include "normalise_en/money_helpers.h"
#include "normalise_en/token_pattern_list.h"
#include "normalise_en/unit_lists.h"

namespace {

// Ties a table to its row count and to the compare mode its search runs with. The tests that loop
// over kLists take all three from here, so the mode must be the one the real look-up passes: with
// the wrong one, the sort check would prove an order the search doesn't use.
struct RecordList {
  const char* name;
  const UnitEntry* rows;
  int32_t count;
  char mode;  // of the look-up the readers use
};

// A list added here is put through the field check and the sort-and-find check, and the latter
// demands at least 50 rows. Only the currency signs ignore case, which is how "us$" can reach the
// row keyed "US$".
const RecordList kLists[] = {
    {"UnitList", UnitList, UnitListCount, 'S'},
    {"DottedUnitList", DottedUnitList, DottedUnitCount, 'S'},
    {"CurrencyCodeList", CurrencyCodeList, CurrencyCodeCount, 'S'},
    {"CurrencySymbolList", CurrencySymbolList, CurrencySymbolCount, 'I'},
};

// Returns size itself when the field holds no NUL, so "length < size" means the text is terminated
// inside its own field. Plain strlen would run on into the next field of the record and hide the
// overrun.
size_t FieldLength(const char* field, size_t size) { return strnlen(field, size); }

// A key shown with its upper-range bytes as hex, for failure messages.
std::string Shown(const char* text) {
  std::string s;
  for (const char* p = text; *p != '\0'; ++p) {
    // Where char is signed, a byte such as 0x80 is negative and would print as FFFFFF80. Through
    // unsigned char it gives \x80, which with its NUL takes 5 of the 8 bytes in hex.
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c < 0x7F) {
      s += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      s += hex;
    }
  }
  return s;
}

// Any mode but 'I' compares byte by byte. strcmp ranks bytes as unsigned, so keys that begin with
// 0x80 or above belong after all the ASCII ones.
int Compare(const char* a, const char* b, char mode) { return mode == 'I' ? Str_CaseCompare(a, b) : std::strcmp(a, b); }

TEST(UnitTables, EveryRecordHoldsAKeyAndNamesWithinTheirFields) {
  for (const RecordList& list : kLists) {
    for (int32_t i = 0; i < list.count; ++i) {
      const UnitEntry& e = list.rows[i];
      SCOPED_TRACE(std::string(list.name) + " row " + std::to_string(i));
      // A row the initialiser left out would be all zero: an empty key.
      EXPECT_GT(FieldLength(e.key, sizeof e.key), 0U);
      // Equality would mean the key fills its field and leaves no room for the NUL.
      EXPECT_LT(FieldLength(e.key, sizeof e.key), sizeof e.key);
      EXPECT_GT(FieldLength(e.singular, sizeof e.singular), 0U);
      EXPECT_LT(FieldLength(e.singular, sizeof e.singular), sizeof e.singular);
      // Plural and minor have an upper limit only, because empty is a legal value for both: "%"
      // has no plural, and "kr" has no minor unit.
      EXPECT_LT(FieldLength(e.plural, sizeof e.plural), sizeof e.plural);
      EXPECT_LT(FieldLength(e.minor, sizeof e.minor), sizeof e.minor);
    }
  }
  // Units share their record type with the currencies, but the minor name belongs to money alone,
  // so a unit row with text there has a value in the wrong column.
  for (const UnitEntry* units : {UnitList, DottedUnitList}) {
    const int32_t count = units == UnitList ? UnitListCount : DottedUnitCount;
    for (int32_t i = 0; i < count; ++i) EXPECT_EQ(units[i].minor[0], '\0') << Shown(units[i].key);
  }
}

TEST(UnitTables, HalvedListsAreSortedAndFindEveryKeyWhereItStands) {
  for (const RecordList& list : kLists) {
    SCOPED_TRACE(list.name);
    ASSERT_GE(list.count, 50) << "a shorter list is walked, not halved";
    for (int32_t i = 1; i < list.count; ++i) {
      // Strictly less, so a repeated key fails too: a halving search could stop at either copy. In
      // mode 'I' two keys that differ only in case count as such a repeat.
      EXPECT_LT(Compare(list.rows[i - 1].key, list.rows[i].key, list.mode), 0)
          << Shown(list.rows[i - 1].key) << " before " << Shown(list.rows[i].key);
    }
    for (int32_t i = 0; i < list.count; ++i) {
      // Asks for the row's own index rather than just any hit, so a search that lands on a
      // neighbour or misses the first or last row shows up.
      EXPECT_EQ(NormList_FindUnit(list.rows, list.rows[i].key, list.count, list.mode), i) << Shown(list.rows[i].key);
    }
  }
}

// Only words English does not put in the plural read their singular for
// every amount; any other empty plural is a row typed short.
TEST(UnitTables, OnlyUncountableUnitsLackAPlural) {
  // One array serves both lists, so it mixes plain keys with the dotted "fl.". The check runs one
  // way: a row without a plural must be named here, but a key named here isn't required to lack
  // one.
  const char* const uncountable[] = {"%", "-yr", "pct", "\x89", "Cu", "cu", "CGS", "\x8F\x9DI", "fl."};
  for (const UnitEntry* units : {UnitList, DottedUnitList}) {
    const int32_t count = units == UnitList ? UnitListCount : DottedUnitCount;
    for (int32_t i = 0; i < count; ++i) {
      if (units[i].plural[0] != '\0') continue;
      bool listed = false;
      for (const char* key : uncountable) listed = listed || std::strcmp(key, units[i].key) == 0;
      EXPECT_TRUE(listed) << Shown(units[i].key) << " has no plural";
    }
  }
}

// The matcher takes these spellings whole, so each must be readable as a
// unit: a key of the unit list, or with its final '.' of the dotted list.
TEST(UnitTables, EverySpellingOfSeveralPartsNamesAUnit) {
  int32_t spellings = 0;
  // The entries before the "##ALPHA##" marker are the whole spellings, and the walk ends there.
  // The count bound comes first, so a list without the marker is not read past its end.
  for (int32_t i = 0; i < CompoundUnitCount && std::strcmp(CompoundUnitList[i], "##ALPHA##") != 0; ++i) {
    ++spellings;
    // The '.' is added because the dotted list stores it as part of the key, while the compound
    // spelling may stand without it. Either list will do.
    const std::string dotted = std::string(CompoundUnitList[i]) + ".";
    EXPECT_TRUE(NormList_FindUnit(UnitList, CompoundUnitList[i], UnitListCount, 'S') >= 0 ||
                NormList_FindUnit(DottedUnitList, dotted.c_str(), DottedUnitCount, 'S') >= 0)
        << Shown(CompoundUnitList[i]);
  }
  // Pins how many spellings were really checked. If the marker moved to the front, the loop would
  // end at once and pass without testing anything.
  EXPECT_EQ(spellings, 43);
  for (int32_t i = 0; i < CompoundUnitCount; ++i) ASSERT_NE(CompoundUnitList[i], nullptr);
}

TEST(UnitTables, UnitWordsReadByKeyCaseSensitively) {
  struct Row {
    const char* text;
    const char* singular;  // what Unit_CopySingular gives
    const char* plural;    // null: not a key
  };
  // A word that is no key is copied out unchanged, as "KM" is, so the singular column then repeats
  // the text. The literal "\xB0" "C" is split because C is a hex digit and would otherwise be read
  // as part of the escape.
  const Row rows[] = {
      {"km", "kilometer", "kilometers"},
      {"Km", "kilometer", "kilometers"},
      {"KM", "KM", nullptr},  // keys are case-sensitive
      {"kg", "kilogram", "kilograms"},
      {"N", "newton", "newtons"},
      {"m", "meter", "meters"},
      {"h", "hour", "hours"},
      {"%", "percent", ""},
      {"-yr", "year", ""},
      {"-ft", "foot", "feet"},
      {"\"", "second", "seconds"},
      {"'", "minute", "minutes"},
      {"rpm", "RPM", "RPM"},
      {"\xB0" "C", "degree Celsius", "degrees Celsius"},
      {"\x8F\x9D&", "ohm", "ohms"},
      {"\x8F\x9D\x03", "degree celsius", "degrees celsius"},
      {"\x89", "per mille", ""},
      {"\xB5", "micro", "micro"},
      // Keys a stored order by another collation would put out of place.
      {"in/m", "inch per minute", "inches per minute"},
      {"in/s", "inch per second", "inches per second"},
      {"Mi\xB2", "square mile", "square miles"},
      {"Mi\xB3", "cubic mile", "cubic miles"},
      {"hz", "hertz", "hertz"},
      {"sq ft", "square foot", "square feet"},
      {"kW\xB7h", "kilowatt hour", "kilowatt hours"},
      {"furlong", "furlong", nullptr},
      {"k m", "k m", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Shown(row.text));
    char out[96];
    // Success here doesn't mean the word is a unit, since unknown words return 1 as well. Only the
    // index from the list search below tells the two apart.
    ASSERT_EQ(Unit_CopySingular(row.text, out, sizeof out), 1);
    EXPECT_STREQ(out, row.singular);
    const int32_t index = NormList_FindUnit(UnitList, row.text, UnitListCount, 'S');
    if (row.plural == nullptr) {
      EXPECT_EQ(index, -1);
    } else {
      // Must stop the test on failure, because the next line indexes the list with this value.
      ASSERT_GE(index, 0);
      EXPECT_STREQ(UnitList[index].plural, row.plural);
    }
  }
}

TEST(UnitTables, CopySingularRefusesAnEmptyWordAndANameThatDoesNotFit) {
  // The buffer starts non-empty so that the later check for "" proves a refusal clears it, rather
  // than finding it empty from the start.
  char out[16] = "x";
  EXPECT_EQ(Unit_CopySingular("", out, sizeof out), 0);
  EXPECT_EQ(Unit_CopySingular(nullptr, out, sizeof out), 0);
  EXPECT_STREQ(out, "");
  // "kilometer" and its NUL need 10 bytes: 9 refuse and leave nothing.
  std::strcpy(out, "x");
  EXPECT_EQ(Unit_CopySingular("km", out, 9), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(Unit_CopySingular("km", out, 10), 1);
  EXPECT_STREQ(out, "kilometer");
  // A null buffer or a size of 0 leaves nowhere to put even the NUL, so both are refused although
  // "km" is a valid key.
  EXPECT_EQ(Unit_CopySingular("km", nullptr, 10), 0);
  EXPECT_EQ(Unit_CopySingular("km", out, 0), 0);
}

TEST(UnitTables, DottedUnitsAreFoundBetweenTwoPositions) {
  struct Row {
    const char* text;
    // The span is half-open: in "5 kg. of flour", 2 to 5 covers bytes 2, 3 and 4, which are "kg.".
    // Spaces inside it count, so "cu. in." at 2 to 9 is a key of 7 bytes.
    int32_t start;
    int32_t end;
    const char* singular;  // null: not found, length 0
  };
  const Row rows[] = {
      {"5 kg. of flour", 2, 5, "kilogram"},
      {"5 kg. of flour", 2, 4, nullptr},  // without its '.'
      {"5 KG. of flour", 2, 5, nullptr},  // case-sensitive
      {"2 in. long", 2, 5, "inch"},
      {"3 cu. in. of", 2, 9, "cubic inch"},
      {"9 Sq.Km.", 2, 8, "square kilometer"},
      {"1 fl.", 2, 5, "fluid"},
      {"1 yr.", 2, 5, "year"},
      {"kg.", 0, 4, nullptr},   // the span runs past the text
      {"kg.", -1, 2, nullptr},  // starts before it
      {"kg.", 2, 2, nullptr},   // empty
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " " + std::to_string(row.start) + "-" + std::to_string(row.end));
    // Preset to a value that is neither -1 nor left by accident, so the -1 expected after a miss
    // must have been written by the call.
    int32_t index = 7;
    const int32_t length = Measure_FindDottedUnit(row.text, row.start, row.end, &index);
    if (row.singular == nullptr) {
      EXPECT_EQ(length, 0);
      EXPECT_EQ(index, -1);
    } else {
      // The whole span has to be the key: the returned length is that of the span, never of a
      // shorter key found inside it.
      EXPECT_EQ(length, row.end - row.start);
      ASSERT_GE(index, 0);
      EXPECT_STREQ(DottedUnitList[index].singular, row.singular);
    }
  }
  // A span of 30 bytes or more can be no key.
  const std::string longText(40, 'k');
  int32_t index = 0;
  EXPECT_EQ(Measure_FindDottedUnit(longText.c_str(), 0, 30, &index), 0);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(Measure_FindDottedUnit(nullptr, 0, 3, &index), 0);
}

TEST(MoneyTables, SignsAndCodesFindTheirCurrency) {
  struct Row {
    CurrencyListId list;
    const char* text;
    // The spelling stored in the table, which can differ in case from the text looked up: "KR"
    // finds the row "kr".
    const char* key;  // null: not listed
    const char* singular;
    const char* plural;
    const char* minor;
  };
  const CurrencyListId S = kCurrencyBySymbol;
  const CurrencyListId C = kCurrencyByCode;
  const Row rows[] = {
      {S, "$", "$", "dollar", "dollars", "cent"},
      {S, "US$", "US$", "U.S. dollar", "U.S. dollars", "cent"},
      {S, "us$", "US$", "U.S. dollar", "U.S. dollars", "cent"},  // any case
      {S, "$ US", "$ US", "U.S. dollar", "dollars", "cent"},
      {S, "cdn$", "CDN$", "Canadian dollar", "Canadian dollars", "cent"},
      {S, "$cdn", "$CDN", "Canadian dollar", "Canadian dollars", "cent"},
      {S, "KR", "kr", "crowns", "crowns", ""},
      {S, "kronor", "kronor", "krona", "kronor", "\xF6re"},
      {S, "\\", "\\", "won", "", ""},
      {S, "\x80", "\x80", "euro", "euros", "cent"},
      {S, "C\x80", "c\x80", "euro", "euros", "cent"},
      {S, "\xA3", "\xA3", "pound", "pounds", "penny"},
      {S, "\xA2", "\xA2", "cent", "cents", ""},
      {S, "\xA5", "\xA5", "yen", "", ""},
      {S, "\xA3\xA4", "\xA3\xA4", "dollar", "dollars", ""},
      {S, "\x8F\x9D\x14", "\x8F\x9D\x14", "pound", "pounds", "penny"},
      {S, "\x8F\x9D\xAB", "\x8F\x9D\xAB", "dong", "", ""},
      {S, "\x8F\x9D\xB1", "\x8F\x9D\xB1", "Philippine peso", "Philippine pesos", "centavo"},
      {S, "\x8F\x9D\xCA", "\x8F\x9D\xCA", "riyal", "", ""},
      {S, "\x8F\x9D\xAC", nullptr, nullptr, nullptr, nullptr},  // no sign has this code
      {S, "\x8F\x9D\xC0", nullptr, nullptr, nullptr, nullptr},
      {S, "US", nullptr, nullptr, nullptr, nullptr},
      {S, "$$", nullptr, nullptr, nullptr, nullptr},
      {S, "", nullptr, nullptr, nullptr, nullptr},
      {C, "EUR", "EUR", "euro", "euros", "cent"},
      {C, "eur", nullptr, nullptr, nullptr, nullptr},  // codes are case-sensitive
      {C, "Eur", nullptr, nullptr, nullptr, nullptr},
      {C, "USD", "USD", "U.S. dollar", "U.S. dollars", "cent"},
      {C, "GBP", "GBP", "British pound", "British pounds", "penny"},
      {C, "CHF", "CHF", "Swiss franc", "Swiss francs", "rappen"},
      {C, "INR", "INR", "Indian rupee", "Indian rupees", "paisa"},
      {C, "MXN", "MXN", "Mexican peso", "Mexican pesos", "centavo"},
      {C, "SEK", "SEK", "Swedish krona", "Swedish kronor", "\xF6re"},
      {C, "AED", "AED", "United Arab Emirates dirham", "United Arab Emirates dirhams", "fils"},
      {C, "JPY", "JPY", "Japanese yen", "Japanese yen", ""},
      {C, "CNY", "CNY", "Chinese yuan", "Chinese yuan", ""},
      {C, "AUS", "AUS", "Australian dollar", "Australian dollars", "cent"},
      {C, "CND", "CND", "Canadian dollar", "Canadian dollars", "cent"},
      {C, "ZWL", "ZWL", "Zimbabwean dollar", "Zimbabwean dollars", "cent"},
      {C, "EU", nullptr, nullptr, nullptr, nullptr},
      {C, "EURO", nullptr, nullptr, nullptr, nullptr},
      {C, "XAU", nullptr, nullptr, nullptr, nullptr},  // gold is no currency here
      {C, "$", nullptr, nullptr, nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.list == S ? "sign " : "code ") + Shown(row.text));
    int32_t index = 7;
    const int32_t found = row.list == S ? Money_FindSymbol(row.text, &index) : Money_FindCode(row.text, &index);
    // Fetched before the result is examined, on purpose: after a miss the index is -1, and this
    // also checks that such an index gives a null entry.
    const UnitEntry* entry = Money_Entry(row.list, index);
    if (row.key == nullptr) {
      EXPECT_EQ(found, 0);
      EXPECT_EQ(index, -1);
      EXPECT_EQ(entry, nullptr);
      // The remaining columns are null in a row that expects a miss, and row.minor[0] below would
      // read through that null.
      continue;
    }
    EXPECT_EQ(found, 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->key, row.key);
    EXPECT_STREQ(entry->singular, row.singular);
    EXPECT_STREQ(entry->plural, row.plural);
    EXPECT_STREQ(entry->minor, row.minor);
    // The expected flag is derived from the minor name: "cent" gives 1, and the empty name of the
    // yen gives 0.
    EXPECT_EQ(Money_HasMinorUnit(row.list, index), row.minor[0] != '\0' ? 1 : 0);
  }
  int32_t index = 0;
  EXPECT_EQ(Money_FindCode(nullptr, &index), 0);
  EXPECT_EQ(index, -1);
  // The index pointer is optional: a caller that only wants to know whether a sign is listed may
  // pass null.
  EXPECT_EQ(Money_FindSymbol("$", nullptr), 1);
}

// A find that failed leaves -1; an index from one list may be out of the
// other's range. Neither reads past a list.
TEST(MoneyTables, AnIndexOutsideItsListHasNoEntry) {
  for (const CurrencyListId list : {kCurrencyBySymbol, kCurrencyByCode}) {
    const int32_t count = list == kCurrencyBySymbol ? CurrencySymbolCount : CurrencyCodeCount;
    // The values sit on the edges: count is the first index past the end, and count - 1, tried
    // below, is the last inside. The lowest int32_t is written as a subtraction because 2147483648
    // alone does not fit an int.
    for (const int32_t index : {-1, count, count + 1, -2147483647 - 1}) {
      EXPECT_EQ(Money_Entry(list, index), nullptr);
      EXPECT_EQ(Money_HasMinorUnit(list, index), 0);
    }
    EXPECT_NE(Money_Entry(list, count - 1), nullptr);
  }
  // The list number is checked too: index 0 exists in both lists, so only the 2 can be the reason
  // for the null.
  EXPECT_EQ(Money_Entry(static_cast<CurrencyListId>(2), 0), nullptr);
  // The code list is the longer one: a code's index is no sign's.
  int32_t usd = -1;
  ASSERT_EQ(Money_FindCode("USD", &usd), 1);
  // Guards the example itself. If USD's index fell inside the sign list, the next check would be
  // asking about a real sign's row and would prove nothing about the range.
  ASSERT_GE(usd, CurrencySymbolCount);
  EXPECT_EQ(Money_HasMinorUnit(kCurrencyBySymbol, usd), 0);
  EXPECT_EQ(Money_HasMinorUnit(kCurrencyByCode, usd), 1);
}

TEST(SpecialTokenPattern, HoldsItsItemsWithTheLetterRunAfterTheWholeWords) {
  // Stays -1 if the marker is missing, which then fails the position check at the end.
  int32_t alpha = -1;
  for (int32_t i = 0; i < SpecialTokenPatternCount; ++i) {
    ASSERT_NE(SpecialTokenPattern[i], nullptr) << i;
    EXPECT_NE(SpecialTokenPattern[i][0], '\0') << i;
    if (std::strcmp(SpecialTokenPattern[i], "##ALPHA##") == 0) alpha = i;
  }
  EXPECT_EQ(SpecialTokenPatternCount, 66);
  // The whole words are tried first at every position; after the letter
  // run come its 11 marks.
  EXPECT_EQ(alpha, SpecialTokenPatternCount - 12);
}

TEST(SpecialTokenPattern, MatchesWholeWordsAndLetterRunsWithTheirMarks) {
  struct Row {
    const char* text;
    // Not always a copy of the input: byte 0x96 in "rock\x96roll" comes out as '-'. Letter case is
    // kept, as "AT&T" and "at&t" show.
    const char* word;  // the match's text
    int32_t consumed;
  };
  // The last '.' is given back for "p.m." (3 of 4 bytes) but kept in "U. S. A.", where all 8 bytes
  // are taken.
  const Row rows[] = {
      {"4x4s are", "4x4s", 4},
      {"20/20 vision test", "20/20 vision", 12},
      {"24/7 service", "24/7", 4},
      {"9/11 memorial", "9/11", 4},
      {"AT&T said", "AT&T", 4},
      {"at&t said", "at&t", 4},
      {"room w/ view", "room w/", 7},
      {"U. S. A. today", "U. S. A.", 8},
      {"Jay-Z sang", "Jay-Z", 5},
      {"C++ code", "C++", 3},
      {"km/h now", "km/h", 4},
      // A final '.' is given back: the reader decides whether it ends the
      // sentence.
      {"p.m. The", "p.m", 3},
      {"B.C. and", "B.C", 3},
      {"\xB0" "C and", "\xB0" "C", 2},
      {"x\xB2 or", "x\xB2", 2},
      {"rock\x96roll", "rock-roll", 9},
      {"9/12 then", "", 0},  // digits are taken only in the listed words
      {"(word", "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Shown(row.text));
    // Made afresh and zeroed for each row, so text left by an earlier match can't satisfy a row
    // that expects none.
    PatternMatch match{};
    // The match has to begin at position 0. The matcher does not look further along, which is why
    // "(word" gives 0 although letters follow the bracket.
    const int32_t n = NormPattern_Match(&match, row.text, 0, SpecialTokenPattern, SpecialTokenPatternCount,
                                        kPatternModeAbbreviation);
    EXPECT_EQ(n, row.consumed);
    // Both sides go through Shown so that a failure prints upper-range bytes as readable hex.
    EXPECT_EQ(Shown(match.text), Shown(row.word));
  }
}

}  // namespace
