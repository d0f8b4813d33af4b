// The currency signs that may stand before (or after) an amount, as one
// pattern list for the matcher (normalise/norm_pattern.h, mode
// kPatternModeMoney). Items follow one another within one match, so a run of
// letters and a sign make one mark ("US$", "C$"); "$ US" stands before "$" so
// that the longer form wins.
//
// The list is the same in every build: the money recogniser takes the sign
// of an amount with it and the markup's currency converter checks the mark
// that opens a say-as amount with it.
#pragma once
#include <cstdint>

inline constexpr int32_t CurrencySignPatternCount = 51;
// "##ALPHA##", "$ US", "$", the euro sign 0x80, the florin sign 0x83, the 42
// internal currency symbols 0x8F 0x9D c (c = 0x14, 0xA0-0xBF without 0xAC,
// 0xC1-0xCA: every internal-symbol key of the currency symbol list), then the cent 0xA2, pound 0xA3, currency 0xA4 and yen 0xA5 signs.
extern const char* const CurrencySignPattern[CurrencySignPatternCount];
