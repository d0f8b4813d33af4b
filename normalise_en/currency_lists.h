// The English currency lists: every record is a key with the currency's
// singular, plural and minor-unit names (an empty plural: the singular
// serves for both; an empty minor unit: the currency has none in use).
#pragma once
#include <cstdint>

#include "normalise/norm_lists.h"

// ISO 4217 codes and the extra keys "AUS", "CDN" and "CND", looked up
// case-sensitively ("EUR", never "eur"); sorted by code. Written by
// tools/unit_tables/make_tables.py.
inline constexpr int32_t CurrencyCodeCount = 156;
extern const UnitEntry CurrencyCodeList[CurrencyCodeCount];

// Currency signs and sign-plus-country forms ("$", "US$", "$CDN", "kr", the
// euro and pound signs, the internal currency symbols 0x8F 0x9D c), looked
// up without regard to case; sorted in the folded order of that look-up.
// A search text that begins with an internal symbol is compared byte for
// byte, which the same order serves: every such key stands between the
// upper-range single signs and sorts the same either way.
inline constexpr int32_t CurrencySymbolCount = 117;
extern const UnitEntry CurrencySymbolList[CurrencySymbolCount];
