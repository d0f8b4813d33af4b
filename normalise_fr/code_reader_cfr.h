// Numbers glued to a code word that the digit-group reading would split:
// "20th Century", "7-eleven". One class-26 token.
#pragma once
#include <cstdint>

struct NormContext;
struct PatternMatch;

// `number` is the number text with its English suffix ("20th"). 1 with
// *consumed 0 when the suffix agrees with the digits and "the" stands
// before, or for "20th" before "Century"; else 0.
int32_t Ordinal_CheckSuffixWord_Cfr(const char* number, int32_t* consumed, const char* after,
                                    const NormContext* context);
// 1 for the digit "7" before "-eleven", with the word's text (its final '.'
// left out) copied to span (spanSize bytes) and its length in *consumed;
// else 0.
int32_t DigitGroup_MatchDigitName_Cfr(const char* number, char* span, int32_t spanSize, int32_t* consumed,
                                      const char* after);
// Reads such a number as one token; the bytes consumed, 0 when the text is
// no code word or the line or the table is full.
int32_t DigitGroup_ReadCode_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset);
