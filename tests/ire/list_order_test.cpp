// The built-in lists that are searched by halving (50 rows or more) are in
// the order of the comparison each is searched with, so that every row is
// found where it stands; the shorter lists are walked and need no order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/kx_str.h"
#include "normalise/norm_lists.h"
#include "normalise_en/currency_lists.h"
#include "normalise_en/symbol_names.h"
#include "normalise_en/unit_lists.h"

namespace {

constexpr int32_t kHalvedFrom = 50;

std::string Key(const UnitEntry& e) { return std::string(e.key, strnlen(e.key, sizeof e.key)); }

bool IsCoded(const std::string& key) {
  return key.size() >= 2 && static_cast<unsigned char>(key[0]) == 0x8F && static_cast<unsigned char>(key[1]) == 0x9D;
}

// The comparison of a search in `mode` ('I' folds case except for an
// internal symbol; any other mode compares bytes read unsigned).
int Compare(const std::string& a, const std::string& b, char mode) {
  if (mode == 'I' && !IsCoded(a) && !IsCoded(b)) return Str_CaseCompare(a.c_str(), b.c_str());
  const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

void ExpectHalvable(const char* name, const UnitEntry* list, int32_t count, char mode) {
  SCOPED_TRACE(name);
  ASSERT_GE(count, kHalvedFrom);
  for (int32_t i = 1; i < count; ++i) {
    EXPECT_LT(Compare(Key(list[i - 1]), Key(list[i]), mode), 0) << "rows " << i - 1 << " and " << i << ": "
                                                                  << Key(list[i - 1]) << " / " << Key(list[i]);
  }
  for (int32_t i = 0; i < count; ++i) {
    EXPECT_EQ(NormList_FindUnit(list, Key(list[i]).c_str(), count, mode), i) << Key(list[i]);
  }
}

TEST(ListOrder, EveryHalvedListIsSortedUnderItsComparison) {
  ExpectHalvable("UnitList", UnitList, UnitListCount, 'S');
  ExpectHalvable("DottedUnitList", DottedUnitList, DottedUnitCount, 'S');
  ExpectHalvable("CurrencyCodeList", CurrencyCodeList, CurrencyCodeCount, 'S');
  ExpectHalvable("CurrencySymbolList", CurrencySymbolList, CurrencySymbolCount, 'I');

  for (int32_t i = 1; i < kSymbolNameCount; ++i) EXPECT_LT(SymbolNameList[i - 1].symbol, SymbolNameList[i].symbol) << i;
  for (const SymbolEntry& e : SymbolNameList) {
    EXPECT_GE(NormList_FindSymbolChar(static_cast<char>(e.symbol), SymbolNameList), 0) << int(e.symbol);
  }
}

}  // namespace
