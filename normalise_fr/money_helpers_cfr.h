// French amounts of money: the two currency lists, the look-ups and the
// writers of currency names, minor units, signs and scale words that the
// money recognisers and the say-as currency reader share.
//
// Both lists are UnitEntry records (key, singular, plural, minor unit)
// searched without regard to case. Names are Latin-1; the symbol keys are
// Windows-1252 where they are one byte above 0x7F.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"
#include "normalise/number_speller.h"

inline constexpr int32_t kCurrencySymbolCountCfr = 16;
extern const UnitEntry CurrencySymbolList_Cfr[kCurrencySymbolCountCfr];
inline constexpr int32_t kCurrencyListCountCfr = 160;
extern const UnitEntry CurrencyList_Cfr[kCurrencyListCountCfr];

// Which list an index belongs to.
enum FrCurrencyList : int32_t { kFrCurrencyBySymbol = 0, kFrCurrencyByCode = 1 };

// Looks the symbol text (blanks removed) up in CurrencySymbolList_Cfr: 1
// with *index set; 0 with *index -1 when absent, or when the symbol is two
// bytes whose second byte (first when `after` is 1) is a dash. A feminine
// currency name sets attr->kind to feminine (attr may be null).
int32_t Money_FindSymbol_Cfr(int32_t after, const char* symbol, int32_t* index, WordAttr* attr);
// Looks the word up in CurrencyList_Cfr: 1 with *index set, else 0 (*index
// -1). A feminine currency name sets attr->kind to feminine.
int32_t Money_FindCode_Cfr(const char* word, int32_t* index, WordAttr* attr);
// 1 when the entry's singular names a feminine currency ("livre", ...).
int32_t Money_IsFeminineName_Cfr(const char* singular);

// 1 when the decimals (the digits after the comma) are read as a minor unit
// of the entry: it has one, and the digits are fewer than 3 (exactly 3 for
// the dinars and rials of three decimals).
int32_t Money_HasMinorUnit_Cfr(int32_t list, int32_t index, const char* decimals);

// Appends the currency name of the entry and a blank: the singular when the
// integer value of `amount` is 1 or the entry has no plural, else the
// plural. With `afterScale` above 0 the euro symbol's name is written with
// "d'" glued before it. 1; 0 with `out` unchanged when it would not fit.
int32_t Money_AppendSymbolCurrency_Cfr(char* out, const char* amount, int32_t index, int32_t afterScale);
int32_t Money_AppendCodeCurrency_Cfr(char* out, const char* amount, int32_t index);
// The entry's minor unit, with "s" when `minor` is above 1, and a blank.
int32_t Money_AppendMinorUnit_Cfr(char* out, int32_t list, int32_t index, const char* minor);

// "moins " for '-' (and the en dash), a lone blank for any other sign.
int32_t NumberWords_AppendSign_Cfr(char* out, char sign);
// "M" and "mil" read "million", "md" (any case) "milliard", any other word
// as it stands; then a blank. 0 with `out` unchanged on overflow.
int32_t NumberWords_AppendScaleWord_Cfr(char* out, const char* word);
// 1 for "M" only.
int32_t Money_IsScaleLetter_Cfr(const char* word);
// 0 for ":-" and ",-", else 1.
int32_t Money_IsNotDashSuffix_Cfr(const char* text);
// 1 for ":s", the plural marker glued to an amount.
int32_t NormHook_JoinNextWord_Cfr(const char* word);
// The word read after "par" for a unit after '/': the plural name of a
// UnitList_Cfr key (case-sensitive), "person" for "pers" and "person",
// "minute" for "min", copied into `out` (outSize bytes). 1; 0 when
// none or it would not fit.
int32_t FrMoney_PerUnitWord(const char* word, char* out, int32_t outSize);
// The integer value of an amount (blanks and '.' groups ignored, digits up
// to ','), saturating at 1,000,000,000.
int64_t Money_IntegerValue_Cfr(const char* amount);
// The attribute of a money number: kind masculine unless already feminine,
// singular when the integer value is at most 1 and the amount holds no
// blank, else plural; returns the speller mode 0.
int32_t WordAttr_SetMoneyNumber_Cfr(const char* amount, WordAttr* attr);

struct PatternMatch;
// The two money recognisers that the build's NormRule_Money tries in this
// order (recogniser contract of normalise/norm_dispatch.h).
int32_t NormRule_MoneyBySymbol_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
int32_t NormRule_MoneyByCodeOrWord_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
