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

// ---- Words of an amount ----------------------------------------------------------
// Every appender writes into a word line of kWordLineBytes and follows the
// word-line rule (normalise/norm_context.h): 0 with the line unchanged when
// it would pass 2,899 characters. An index that is not one of the list's
// (the -1 a failed find leaves) is refused with -1 and nothing written.

// The currency's name for the amount `amount` (its integer part: the digits
// before the first '.'): the singular for the value 1, else the plural (the
// singular when the entry has no plural); then a blank.
int32_t Money_AppendCurrency(char* line, const char* amount, CurrencyListId list, int32_t index);
// The same on a CurrencySymbolList or a CurrencyCodeList entry.
int32_t Money_AppendSymbolCurrency(char* line, const char* amount, int32_t index);
int32_t Money_AppendCodeCurrency(char* line, const char* amount, int32_t index);
// The minor unit for the minor amount `minor` (its digits' value): up to 1
// the name as listed; above 1 "penny" becomes "pence", an empty name stays
// empty and any other name takes a final "s"; then a blank.
int32_t Money_AppendMinorUnit(char* line, CurrencyListId list, int32_t index, const char* minor);

// ---- Small tests ------------------------------------------------------------------
// 0 for the German price endings ":-" and ",-", else 1.
int32_t Money_IsNotDashSuffix(const char* text);
// 1 when the text begins with '/'.
int32_t Money_IsSlash(const char* text);
// 1 for exactly "M", "B" or "T".
int32_t Money_IsScaleLetter(const char* text);
