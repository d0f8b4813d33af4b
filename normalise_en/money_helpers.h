// Look-ups of the English money readers in the currency lists
// (normalise_en/currency_lists.h).
#pragma once
#include <cstdint>

#include "normalise/norm_lists.h"

// Which currency list an index found by Money_FindSymbol or Money_FindCode
// belongs to.
enum CurrencyListId : int32_t {
  kCurrencyBySymbol = 0,
  kCurrencyByCode = 1,
};

// Looks a currency sign up in CurrencySymbolList (without regard to case,
// an internal symbol byte for byte): stores its index in *index, -1 when it
// is not listed (also for a null or empty text). 1 when found, else 0.
int32_t Money_FindSymbol(const char* text, int32_t* index);

// Looks a currency code up in CurrencyCodeList (case-sensitive), as above.
int32_t Money_FindCode(const char* text, int32_t* index);

// The entry at `index` of the list; null for an index outside it (a find
// that failed leaves -1) or an unknown list. Every reader of a found index
// goes through this.
const UnitEntry* Money_Entry(CurrencyListId list, int32_t index);

// 1 when the entry has a minor-unit name; 0 when it has none or the index
// is outside the list.
int32_t Money_HasMinorUnit(CurrencyListId list, int32_t index);
