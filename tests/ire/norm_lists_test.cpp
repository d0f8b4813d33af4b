// The normaliser's list look-ups: the walk below 50 entries and the halving
// from 50, the comparison modes and the internal-symbol exception, the
// prefix and linear searches, and the English symbol name list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/kx_str.h"
#include "normalise/norm_lists.h"
#include "normalise_en/symbol_names.h"

namespace {

// The entry starts zeroed and each copy stops one byte short of its field, so the last byte stays
// NUL and a longer text is cut, not run over.
UnitEntry Unit(const char* key, const char* singular = "", const char* plural = "", const char* minor = "") {
  UnitEntry e{};
  std::strncpy(e.key, key, sizeof e.key - 1);
  std::strncpy(e.singular, singular, sizeof e.singular - 1);
  std::strncpy(e.plural, plural, sizeof e.plural - 1);
  std::strncpy(e.minor, minor, sizeof e.minor - 1);
  return e;
}

// Built like Unit: zeroed first, then filled one byte short of each field, so both texts end in a
// NUL.
AbbrevEntry Abbrev(const char* key, const char* expansion) {
  AbbrevEntry e{};
  std::strncpy(e.key, key, sizeof e.key - 1);
  std::strncpy(e.expansion, expansion, sizeof e.expansion - 1);
  return e;
}

// n keys "k00", "k01", ... in byte order (and so in folded order too).
std::vector<UnitEntry> NumberedUnits(int n) {
  std::vector<UnitEntry> list;
  for (int i = 0; i < n; ++i) {
    char key[16];
    // The two-digit padding keeps byte order equal to number order up to n = 100. A 101st key,
    // "k100", would sort between "k10" and "k11" and break the order that halving relies on.
    std::snprintf(key, sizeof key, "k%02d", i);
    list.push_back(Unit(key, key));
  }
  return list;
}

// The searches take the count, and give the index, as a signed 32-bit number, with -1 for not
// found.
int32_t Count(const std::vector<UnitEntry>& list) { return static_cast<int32_t>(list.size()); }

TEST(NormListSearch, ShortListsAreWalkedInOrderAndLongOnesHalved) {
  // 49 entries out of order: every one is still found.
  std::vector<UnitEntry> list = NumberedUnits(49);
  std::reverse(list.begin(), list.end());
  for (int32_t i = 0; i < Count(list); ++i) EXPECT_EQ(NormList_FindUnit(list.data(), list[i].key, 49, 'S'), i);

  // From 50 entries the list must be sorted: sorted, every entry is found...
  list = NumberedUnits(60);
  for (int32_t i = 0; i < Count(list); ++i) EXPECT_EQ(NormList_FindUnit(list.data(), list[i].key, 60, 'S'), i);
  // "k60" sorts after the last key, "k59", and "a" before the first, "k00", so halving has to stop
  // at both ends of the list.
  EXPECT_EQ(NormList_FindUnit(list.data(), "k60", 60, 'S'), -1);
  EXPECT_EQ(NormList_FindUnit(list.data(), "a", 60, 'S'), -1);
  // ...reversed, halving walks away from entries that a walk would find.
  std::reverse(list.begin(), list.end());
  // Reversed, "k59" stands at index 0 while the middle holds a key near "k30". The text sorts
  // after that key, so the search moves to the back half, where the smaller keys now are.
  EXPECT_EQ(NormList_FindUnit(list.data(), "k59", 60, 'S'), -1);
  // The data is the same as in the line before. The count passed in picks the method, so 49 means
  // a walk, which meets "k59" at once.
  EXPECT_EQ(NormList_FindUnit(list.data(), "k59", 49, 'S'), 0);

  // With equal keys in a short list the first one wins.
  const AbbrevEntry twice[] = {Abbrev("St.", "Street"), Abbrev("St.", "Saint")};
  EXPECT_EQ(NormList_FindAbbrev(twice, "St.", 2, 'S'), 0);
}

TEST(NormListSearch, ModeIIgnoresCaseButNotInsideInternalSymbols) {
  const UnitEntry units[] = {Unit("KB", "kilobyte"), Unit("km", "kilometre"), Unit("\x8F\x9D\x49", "omega")};
  EXPECT_EQ(NormList_FindUnit(units, "KM", 3, 'I'), 1);
  EXPECT_EQ(NormList_FindUnit(units, "KM", 3, 'S'), -1);
  EXPECT_EQ(NormList_FindUnit(units, "kb", 3, 'I'), 0);
  // The text has the listed case, so this row shows that a mode letter other than 'S' and 'I'
  // still finds an exact match. It does not show whether such a mode folds case.
  EXPECT_EQ(NormList_FindUnit(units, "km", 3, 'x'), 1);
  // 0x49 is 'I' and 0x69 'i': folded, the two symbols would be one.
  EXPECT_EQ(NormList_FindUnit(units, "\x8F\x9D\x49", 3, 'I'), 2);
  EXPECT_EQ(NormList_FindUnit(units, "\x8F\x9D\x69", 3, 'I'), -1);
  const char* const strings[] = {"\x8F\x9D\x49", "ohm"};
  // The exception for internal symbols holds in the string searches too, the linear one included,
  // while plain text such as "OHM" is still folded to "ohm".
  EXPECT_EQ(NormList_FindString(strings, "\x8F\x9D\x69", 2, 'I'), -1);
  EXPECT_EQ(NormList_FindStringLinearCI(strings, "\x8F\x9D\x69", 2), -1);
  EXPECT_EQ(NormList_FindStringLinearCI(strings, "OHM", 2), 1);

  // Halving in mode 'I' over a list sorted in the folded order.
  std::vector<UnitEntry> folded;
  for (const char* key : {"Alpha", "beta", "Gamma", "delta", "EPSILON"}) folded.push_back(Unit(key));
  // Adds z00, Z01, z02 and so on up to 55 entries, enough for halving. The running number keeps
  // the keys distinct when folded; two equal ones would make the index expected below ambiguous.
  for (int i = 0; folded.size() < 55; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "%c%02d", i % 2 ? 'Z' : 'z', i);
    folded.push_back(Unit(key));
  }
  // The sort must fold case as the search does. In byte order "EPSILON" would come before "beta"
  // and "Z01" before "z00", and halving in mode 'I' could turn the wrong way.
  std::sort(folded.begin(), folded.end(),
            [](const UnitEntry& a, const UnitEntry& b) { return Str_CaseCompare(a.key, b.key) < 0; });
  for (int32_t i = 0; i < Count(folded); ++i) {
    std::string upper = folded[i].key;
    for (char& c : upper) c = static_cast<char>(Char_ToUpperU(static_cast<unsigned char>(c)));
    EXPECT_EQ(NormList_FindUnit(folded.data(), upper.c_str(), Count(folded), 'I'), i) << upper;
  }
}

TEST(NormListSearch, EmptyOrMissingInputsFindNothing) {
  const UnitEntry units[] = {Unit(""), Unit("km")};
  EXPECT_EQ(NormList_FindUnit(units, "", 2, 'S'), -1);  // even with an empty key listed
  EXPECT_EQ(NormList_FindUnit(units, nullptr, 2, 'S'), -1);
  EXPECT_EQ(NormList_FindUnit(nullptr, "km", 2, 'S'), -1);
  EXPECT_EQ(NormList_FindUnit(units, "km", 0, 'S'), -1);
  EXPECT_EQ(NormList_FindUnit(units, "km", -3, 'S'), -1);
  const char* const withNull[] = {nullptr, "a"};
  // A null entry is passed over but keeps its place, so "a" is found at 1, not 0.
  EXPECT_EQ(NormList_FindString(withNull, "a", 2, 'S'), 1);
  // With a length of 0 there is nothing to compare, and the answer is no match rather than the
  // first entry.
  EXPECT_EQ(NormList_FindStringN(withNull, "ab", 2, 'S', 0), -1);
  EXPECT_EQ(NormList_FindSymbolChar('\0', SymbolNameList), -1);
  EXPECT_EQ(Language_FindCode("", std::span<const char* const>()), -1);
}

TEST(NormListSearch, FixedFieldsAreReadNoFurtherThanTheirSize) {
  UnitEntry full{};
  std::memset(full.key, 'a', sizeof full.key);  // no NUL inside the key
  std::strcpy(full.singular, "tail");
  // This length has to equal the size of the key field: the match below needs a text that ends
  // exactly where the field does. If the field changes size, this number changes with it.
  const std::string thirty(30, 'a');
  EXPECT_EQ(NormList_FindUnit(&full, thirty.c_str(), 1, 'S'), 0);
  // A search that took the key for a NUL-terminated string could run on into the next field and
  // see the 30 letters followed by "tail". The result -1 shows that it stops at the field's end.
  EXPECT_EQ(NormList_FindUnit(&full, (thirty + "tail").c_str(), 1, 'S'), -1);
  EXPECT_EQ(NormList_FindUnitPrefix(&full, (thirty + "/h").c_str(), 1, 'S'), 0);
}

TEST(NormListSearch, PrefixSearchesTakeTheKeyAsAPrefixOfTheText) {
  const UnitEntry units[] = {Unit(""), Unit("g"), Unit("km"), Unit("m")};
  // The listed key must open the text: "g" does not open "km/h" but "km" does, and what follows
  // it, "/h", is ignored.
  EXPECT_EQ(NormList_FindUnitPrefix(units, "km/h", 4, 'S'), 2);
  EXPECT_EQ(NormList_FindUnitPrefix(units, "KM/h", 4, 'I'), 2);
  EXPECT_EQ(NormList_FindUnitPrefix(units, "KM/h", 4, 'S'), -1);
  EXPECT_EQ(NormList_FindUnitPrefix(units, "x", 4, 'S'), -1);  // the empty key is no prefix
  EXPECT_EQ(NormList_FindUnitPrefix(units, "k", 4, 'S'), -1);  // the key is longer than the text

  const AbbrevEntry abbrevs[] = {Abbrev("", "nothing"), Abbrev("Dr.", "Doctor"), Abbrev("Mr.", "Mister")};
  EXPECT_EQ(NormList_FindAbbrevPrefix(abbrevs, "Dr. Who", 3, 'S'), 1);
  EXPECT_EQ(NormList_FindAbbrevPrefix(abbrevs, "dr. who", 3, 'I'), 1);
  EXPECT_EQ(NormList_FindAbbrevPrefix(abbrevs, "Ms.", 3, 'S'), -1);
  EXPECT_EQ(NormList_FindAbbrev(abbrevs, "MR.", 3, 'I'), 2);
  // The whole-key search counts the dot as part of the key, so "Mr" does not match "Mr.".
  EXPECT_EQ(NormList_FindAbbrev(abbrevs, "Mr", 3, 'S'), -1);

  const char* const strings[] = {"", "ab", "abc", "b"};
  EXPECT_EQ(NormList_FindStringPrefix(strings, "abx", 4, 'S'), 1);
  EXPECT_EQ(NormList_FindStringPrefix(strings, "c", 4, 'S'), -1);
  // Both "ab" and "abc" open "ABCD", and the result is the earlier row, not the longer match. For
  // a linear prefix search to prefer the longer key, that key has to be listed first.
  EXPECT_EQ(NormList_FindPrefixLinearCI(strings, "ABCD", 4), 1);  // the first in list order
  EXPECT_EQ(NormList_FindPrefixLinearCI(strings, "z", 4), -1);

  // Halving over a long list compares the key with the text's first bytes.
  std::vector<UnitEntry> list = NumberedUnits(60);
  EXPECT_EQ(NormList_FindUnitPrefix(list.data(), "k42/s", 60, 'S'), 42);
  // The numbered keys are three characters long, so a text of two cannot hold one, even though
  // "k4" opens ten of them.
  EXPECT_EQ(NormList_FindUnitPrefix(list.data(), "k4", 60, 'S'), -1);
}

TEST(NormListSearch, StringSearchesCompareWholeOrFirstNCharacters) {
  const char* const strings[] = {"Avenue", "Road", "Street"};
  EXPECT_EQ(NormList_FindString(strings, "road", 3, 'I'), 1);
  EXPECT_EQ(NormList_FindString(strings, "road", 3, 'S'), -1);
  EXPECT_EQ(NormList_FindString(strings, "Roads", 3, 'S'), -1);
  EXPECT_EQ(NormList_FindStringN(strings, "Stre", 3, 'S', 4), 2);
  // Three characters are compared, so "STR" folds to "Str" and the X after it is never looked at.
  EXPECT_EQ(NormList_FindStringN(strings, "STRX", 3, 'I', 3), 2);
  EXPECT_EQ(NormList_FindStringN(strings, "Str", 3, 'S', 4), -1);  // the text ends first
  EXPECT_EQ(NormList_FindStringLinear(strings, "Street", 3, 'S'), 2);
  EXPECT_EQ(NormList_FindStringLinear(strings, "STREET", 3, 'I'), 2);
  EXPECT_EQ(NormList_FindStringLinearCI(strings, "AVENUE", 3), 0);
  EXPECT_EQ(NormList_FindStringLinearCI(strings, "Lane", 3), -1);

  // A linear search walks an unsorted long list whole.
  std::vector<std::string> words;
  for (int i = 60; i > 0; --i) {
    char word[16];
    std::snprintf(word, sizeof word, "w%d", i);
    words.emplace_back(word);
  }
  // The pointers are taken once the words are complete. Growing the vector moves its strings,
  // which can leave earlier c_str() pointers dangling.
  std::vector<const char*> pointers;
  for (const std::string& w : words) pointers.push_back(w.c_str());
  EXPECT_EQ(NormList_FindStringLinear(pointers.data(), "w1", 60, 'S'), 59);
  EXPECT_EQ(NormList_FindStringLinearCI(pointers.data(), "W60", 60), 0);
  // The list runs from "w60" down to "w1", and "w1" sorts before whatever stands in the middle.
  // Halving therefore goes to the front half, while the entry is at index 59.
  EXPECT_EQ(NormList_FindString(pointers.data(), "w1", 60, 'S'), -1);  // halving needs order
}

TEST(NormListSearch, UnitWordsAndScaleNamesAreFound) {
  const UnitEntry currencies[] = {Unit("$", "dollar", "dollars", "cent"), Unit("\x80", "euro", "euros", "cent"),
                                  Unit("\x8F\x9D\x14", "pound", "pounds", "penny")};
  EXPECT_EQ(NormList_FindUnitByWord(currencies, "dollars", 3, 'S'), 0);
  // "cent" is the minor word of both the dollar and the euro rows, and the first row is the one
  // returned.
  EXPECT_EQ(NormList_FindUnitByWord(currencies, "cent", 3, 'S'), 0);
  EXPECT_EQ(NormList_FindUnitByWord(currencies, "Penny", 3, 'I'), 2);
  EXPECT_EQ(NormList_FindUnitByWord(currencies, "Penny", 3, 'S'), -1);
  EXPECT_EQ(NormList_FindUnitByWord(currencies, "", 3, 'S'), -1);

  const ScaleNameEntry scales[] = {{"", 15}, {"trillion", 12}, {"billion", 9}, {"million", 6}, {"thousand", 3}, {"", 0}};
  // The result is the row, not the power of ten stored in it: "million" gives 3, and row 3 holds
  // the 6.
  EXPECT_EQ(NormList_FindScaleName(scales, "million", 6, 'S'), 3);
  EXPECT_EQ(NormList_FindScaleName(scales, "Million", 6, 'I'), 3);
  EXPECT_EQ(NormList_FindScaleNameLinear(scales, "thousand", 6, 'S'), 4);
  EXPECT_EQ(NormList_FindScaleNameLinear(scales, "hundred", 6, 'S'), -1);
  EXPECT_EQ(NormList_FindScaleName(scales, "", 6, 'S'), -1);

  const char* const codes[] = {"eng", nullptr, "FRA", "gle"};
  // Case is ignored whichever side has the capitals, and the null slot at 1 still counts, so "FRA"
  // is at 2.
  EXPECT_EQ(Language_FindCode("fra", codes), 2);
  EXPECT_EQ(Language_FindCode("GLE", codes), 3);
  EXPECT_EQ(Language_FindCode("deu", codes), -1);
}

TEST(SymbolNames, AreSortedAndNameEveryAsciiMark) {
  for (int32_t i = 1; i < kSymbolNameCount; ++i) {
    // Strictly ascending also rules out two rows for one symbol, which the look-up of each row by
    // its own character further down depends on.
    EXPECT_LT(SymbolNameList[i - 1].symbol, SymbolNameList[i].symbol) << i;
  }
  for (int c = 0x21; c < 0x7F; ++c) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const int32_t i = NormList_FindSymbolChar(static_cast<char>(c), SymbolNameList);
    // Checked both ways: a mark without a row fails, and so does a letter or digit that has one.
    EXPECT_EQ(i >= 0, !alnum) << "row for " << static_cast<char>(c);
  }
  for (const SymbolEntry& e : SymbolNameList) {
    EXPECT_TRUE(e.name != nullptr && e.name[0] != '\0') << int(e.symbol);
    EXPECT_TRUE(e.kind == kSymbolSilent || e.kind == kSymbolSpoken || e.kind == kSymbolOperator) << int(e.symbol);
    // Marks only: no letters, digits, blanks, controls or in-band bytes.
    EXPECT_EQ(Char_ClassU(e.symbol) & ~kCharPunct, 0) << int(e.symbol);
    // The class check above lets through a byte with no class bits at all, so this byte and the
    // in-band ones are ruled out by value. 0x8F and 0x9D are the bytes that open the internal
    // symbols used in the unit lists above.
    EXPECT_NE(e.symbol, 0xA0);
    for (int inBand : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_NE(e.symbol, inBand);
  }
}

TEST(SymbolNames, AreFoundByTheirCharacterAndCarryTheirKind) {
  for (int32_t i = 0; i < kSymbolNameCount; ++i) {
    EXPECT_EQ(NormList_FindSymbolChar(static_cast<char>(SymbolNameList[i].symbol), SymbolNameList), i);
  }
  struct Row {
    char c;
    const char* name;
    int16_t kind;
  };
  const Row rows[] = {{'&', "and", kSymbolSpoken},      {',', "comma", kSymbolSilent},
                      {'+', "plus", kSymbolOperator},   {'/', "slash", kSymbolOperator},
                      {'*', "asterisk", kSymbolSpoken}, {'\x93', "quote", kSymbolSilent},
                      {'\xB0', "degree", kSymbolSpoken}, {'\xF7', "divided by", kSymbolOperator}};
  for (const Row& r : rows) {
    const int32_t i = NormList_FindSymbolChar(r.c, SymbolNameList);
    // An assertion that ends the test here, because the next lines index the list with i and -1
    // would read before its start.
    ASSERT_GE(i, 0) << r.name;
    EXPECT_STREQ(SymbolNameList[i].name, r.name);
    EXPECT_EQ(SymbolNameList[i].kind, r.kind) << r.name;
  }
  EXPECT_EQ(NormList_FindSymbolChar('\xE9', SymbolNameList), -1);
  EXPECT_EQ(NormList_FindSymbolChar('\xA0', SymbolNameList), -1);
  // A short symbol list is walked in order.
  const SymbolEntry few[] = {{'-', "dash", kSymbolSilent}, {'!', "bang", kSymbolSilent}};
  EXPECT_EQ(NormList_FindSymbolChar('!', few), 1);
}

}  // namespace
