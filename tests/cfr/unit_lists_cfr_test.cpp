// The French unit, symbol and extension lists, and the unit-name writer.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "ire/norm_fixture.h"
#include "normalise/norm_lists.h"
#include "normalise_fr/symbols_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"
#include "normalise_fr/word_rule_cfr.h"

namespace {

// Checks the French measure lists, then the functions that turn a list row and a number into
// spoken words. The lists come first because the gender setter and the name writers take the row
// index that the lookup returns, so a key that found the wrong row would be read out as another
// unit. The writers append to a caller's line, close it with a blank, and may read or rewrite the
// last token in the fixture's context. ByteCompare supplies the strict unsigned order asked of the
// main unit list.
int ByteCompare(const char* a, const char* b) {
  return std::strcmp(a, b);  // strcmp compares bytes as unsigned
}

// Every key has to lead back to its own index, so a duplicate key fails too: the lookup returns
// one index and cannot match both rows.
TEST(UnitListsCfr, EveryKeyIsFoundByItsOwnSearchAndTheListsAreSorted) {
  for (int32_t i = 0; i < kUnitListCountCfr; ++i) {
    SCOPED_TRACE(UnitList_Cfr[i].key);
    EXPECT_EQ(NormList_FindUnit(UnitList_Cfr, UnitList_Cfr[i].key, kUnitListCountCfr, 'S'), i);
    if (i > 0) {
      EXPECT_LT(ByteCompare(UnitList_Cfr[i - 1].key, UnitList_Cfr[i].key), 0);
    }
    EXPECT_NE(UnitList_Cfr[i].singular[0], '\0');
    EXPECT_NE(UnitList_Cfr[i].plural[0], '\0');  // no unit loses its name in the plural
  }
  // Bytes such as 0xb5 and 0xb0 sort after the ASCII letters only when read as unsigned, so an
  // ordered search that compared them as signed would turn the wrong way.
  for (const char* key : {"Dl", "DM", "\xb5l", "\xb5m", "\xb0 C", "degr\xe9s C"})
    EXPECT_GE(NormList_FindUnit(UnitList_Cfr, key, kUnitListCountCfr, 'S'), 0) << key;
  for (int32_t i = 0; i < kShortUnitListCountCfr; ++i)
    EXPECT_EQ(NormList_FindUnit(ShortUnitList_Cfr, ShortUnitList_Cfr[i].key, kShortUnitListCountCfr, 'S'), i);
  for (int32_t i = 0; i < kSymbolListCountCfr; ++i) {
    // The symbol is narrowed to a plain char for the lookup, so a code above 127 would arrive
    // negative where char is signed and must still find its row.
    EXPECT_EQ(NormList_FindSymbolChar(static_cast<char>(SymbolList_Cfr[i].symbol), SymbolList_Cfr), i);
    if (i > 0) {
      EXPECT_LT(SymbolList_Cfr[i - 1].symbol, SymbolList_Cfr[i].symbol);
    }
  }
  for (int32_t i = 0; i < kFileExtensionCountCfr; ++i)
    EXPECT_EQ(NormList_FindAbbrev(FileExtensionList_Cfr, FileExtensionList_Cfr[i].key, kFileExtensionCountCfr, 'S'),
              i);
  // The sizes are fixed here, so adding or dropping a row means changing its count as well.
  EXPECT_EQ(kUnitListCountCfr, 284);
  EXPECT_EQ(kShortUnitListCountCfr, 31);
  EXPECT_EQ(kSymbolListCountCfr, 88);
  EXPECT_EQ(kFileExtensionCountCfr, 46);
}

TEST(UnitListsCfr, FeminineUnitsAndMendedRows) {
  const std::set<std::string> feminine = {"H",  "Hr", "Hrs", "Sec", "atm", "cal", "dyn", "h",
                                          "h/", "hr", "hrs", "kcal", "lb", "mn",  "mol", "ms",
                                          "ns", "oz", "ps", "pt",  "s",  "sec", "t",   "\xb5s"};
  std::set<std::string> found;
  for (const UnitEntry& u : UnitList_Cfr) {
    if (std::strcmp(u.minor, "F") == 0) found.insert(u.key);
  }
  // Comparing whole sets catches both errors: a listed unit without the "F" mark, and an unlisted
  // one that carries it.
  EXPECT_EQ(found, feminine);

  struct Row {
    const char* key;
    const char* plural;
  };
  const Row mended[] = {{"\xb0 C", "degr\xe9s Celcius"},
                        {"\xb0 F", "degr\xe9s Fahrenheit"},
                        {"\xb0 K", "degr\xe9s Kelvin"},
                        {"cts", "centimes"}};
  for (const Row& r : mended) {
    const int32_t i = NormList_FindUnit(UnitList_Cfr, r.key, kUnitListCountCfr, 'S');
    // A missing key has to stop the test, because the negative result would index before the list.
    ASSERT_GE(i, 0) << r.key;
    EXPECT_STREQ(UnitList_Cfr[i].plural, r.plural) << r.key;
  }
  WordAttr attr{};
  FrMeasure_SetUnitGender(&attr, 0, NormList_FindUnit(UnitList_Cfr, "t", kUnitListCountCfr, 'S'), 0);
  EXPECT_EQ(attr.kind, 2);
  // The same attr is used again, so the call must replace the kind: merging 4 into the earlier 2
  // would give 6.
  FrMeasure_SetUnitGender(&attr, 0, NormList_FindUnit(UnitList_Cfr, "km", kUnitListCountCfr, 'S'), 0);
  EXPECT_EQ(attr.kind, 4);
}

TEST(UnitNamesCfr, NumberChoosesTheNameAndMinutesAndSecondsFollowTheirContext) {
  struct Row {
    const char* before;  // last token, or null
    const char* key;
    const char* number;
    const char* words;
    // Text expected of the earlier token after the call; null where no token was put in.
    const char* beforeAfter;
  };
  // In these rows only "1" takes the singular; "1,5" is already plural. After hours, "m" becomes
  // minutes instead of metres. A following "s" also corrects the earlier token: "mètres" is
  // rewritten as "minutes" and "mètre" as "minute", while "minutes" stays as it is.
  const Row rows[] = {
      {nullptr, "km", "1", "kilom\xe8tre ", nullptr},
      {nullptr, "km", "1,5", "kilom\xe8tres ", nullptr},
      {nullptr, "km", "2", "kilom\xe8tres ", nullptr},
      {nullptr, "m", "1 000", "m\xe8tres ", nullptr},
      {"heures", "m", "30", "minutes ", "heures"},
      {"heure", "m", "1", "minute ", "heure"},
      {"m\xe8tres", "s", "30", "secondes ", "minutes"},
      {"m\xe8tre", "s", "1", "seconde ", "minute"},
      {"minutes", "s", "5", "secondes ", "minutes"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.key) + " " + r.number);
    NormFixture f;
    if (r.before != nullptr) NormTokens_AddOne(f.context, r.before, 0, 1, kTokenMeasure);
    char words[kWordLineBytes] = "";
    const int32_t i = NormList_FindUnit(UnitList_Cfr, r.key, kUnitListCountCfr, 'S');
    EXPECT_EQ(Measure_PrimeUnitWord_Cfr(words, r.number, i, nullptr, f.context), 1);
    EXPECT_STREQ(words, r.words);
    if (r.beforeAfter != nullptr) {
      EXPECT_STREQ(f.Token(0).text, r.beforeAfter);
    }
  }
}

TEST(UnitNamesCfr, PerUnitPartsAndOverflow) {
  NormFixture f;
  char words[kWordLineBytes] = "";
  EXPECT_EQ(Measure_AppendPerUnit_Cfr(words, "millions", "3", nullptr, f.context), 1);
  EXPECT_STREQ(words, "par millions ");
  words[0] = '\0';
  // The unit after "par" is singular whatever the number: 3 still gives "heure".
  EXPECT_EQ(Measure_AppendPerUnit_Cfr(words, "h", "3", nullptr, f.context), 1);
  EXPECT_STREQ(words, "par heure ");
  words[0] = '\0';
  // An unknown unit answers -1, distinct from the 0 for a full line, and "par " must not be left
  // behind.
  EXPECT_EQ(Measure_AppendPerUnit_Cfr(words, "zorglub", "3", nullptr, f.context), -1);
  EXPECT_STREQ(words, "");

  // A line with room for "par " but not the unit is left as it was.
  std::string full(kMaxWordLine - 6, 'x');
  // The extra byte copies the terminator. Six characters remain below the limit: "par " takes
  // four, and "kilomètre " needs ten.
  std::memcpy(words, full.c_str(), full.size() + 1);
  EXPECT_EQ(Measure_AppendPerUnit_Cfr(words, "km", "3", nullptr, f.context), 0);
  EXPECT_EQ(std::string(words), full);
  EXPECT_EQ(Measure_PrimeUnitWord_Cfr(words, "3", 0, nullptr, f.context), 0);
  EXPECT_EQ(std::string(words), full);

  // Starting at -1 shows that the call itself sets the flag; the second call must then turn the 1
  // back into 0.
  int32_t sentenceEnd = -1;
  words[0] = '\0';
  const int32_t st = NormList_FindUnit(ShortUnitList_Cfr, "st.", kShortUnitListCountCfr, 'S');
  // The full stop belongs to the key "st.", yet with a capital after the blanks it also ends the
  // sentence.
  EXPECT_EQ(FrMeasure_AppendShortUnitWord(words, "1", st, 0, "  Puis", f.context, &sentenceEnd), 1);
  EXPECT_STREQ(words, "st\xe8re ");
  EXPECT_EQ(sentenceEnd, 1);
  const int32_t pdls = NormList_FindUnit(ShortUnitList_Cfr, "pdls", kShortUnitListCountCfr, 'S');
  words[0] = '\0';
  EXPECT_EQ(FrMeasure_AppendShortUnitWord(words, "4", pdls, 0, " puis", f.context, &sentenceEnd), 1);
  EXPECT_STREQ(words, "poundals ");
  EXPECT_EQ(sentenceEnd, 0);
}

}  // namespace
