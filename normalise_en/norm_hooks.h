// The English builds' bodies of the normaliser's per-language hooks: the
// points at which another language may decide otherwise. Each English body
// answers a fixed value (or does nothing) whatever its arguments, unless its
// line says otherwise; the callers test the answers, so each must keep it.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/norm_lang_hooks.h"
#include "normalise/number_speller.h"

// ---- Word splitting and tokens ------------------------------------------------
// Asked by the word splitter for a part of 30 or more characters: 0, the
// part keeps the length found.
int32_t Word_HookHyphenSplit();
// NormHook_IsSpecialWord (normalise/norm_lang_hooks.h): 0 for every word.
// Before a long word is cut: 0, no word-list cut.
int32_t NormTokens_HookWordListIndex(const char* word);
// NormTokens_HookMarkedWord 0: only words led by 0x90 carry speller marks.
// NormPattern_HookSymbolClass: 0.
// A punctuation word of the punctuation rule: 0.
int32_t Punctuation_HookWord(const NormContext* context, const char* word);
// Word_HookApostropheDot, Word_HookApostropheLetter, Word_HookForceSpelling,
// UrlSegment_HookAfter: 0.

// ---- Number speller -------------------------------------------------------------
// Before the decimal part: 0.
int32_t NumberWords_HookDecimalStart(const WordAttr* attr);
// A decimal word of the language's own: 0, "point" and the digits are read.
int32_t NumberWords_HookDecimalWord(char* line, const char* fraction);
// After the decimal digits: 1, go on.
int32_t NumberWords_HookDecimalEnd(char* line, const char* digits);
// After a scale name: 1, a blank follows it.
int32_t NumberWords_HookSeparator(char* line, const char* digits, int32_t exponent);
// At a units position: 0.
int32_t NumberSpeller_HookDigitGroup();
// NumberSpeller_HookDigitMode: -1, every digit word is written.
// After a scale name: 0.
int32_t NumberSpeller_HookPosition(const char* digits, int32_t position, int32_t index, int32_t count);
// Before a teen: 0.
int32_t NumberSpeller_HookGroup(const WordAttr* attr);
// Ordinals of fewer than four digits: 0.
int32_t NumberWords_HookOrdinal();
// The ordinal speller's style: 0.
int32_t NumberWords_HookOrdinalMode(const char* digits, const WordAttr* attr);
// Before the ordinal's suffix word: nothing.
void NumberWords_HookSuffix();
// The grouped-thousands test: 0.
int32_t Number_HookGrouping();

// ---- Dates --------------------------------------------------------------------
int32_t Date_HookDayMode(const NormContext* context);   // 0
int32_t Date_HookYearMode(const NormContext* context);  // 0
int32_t Date_HookWordDone();                            // 0
// A word after a year that is no era marker: emptied (its first byte 0).
void Date_HookClearWord(const NormContext* context, char* word);
int32_t Date_HookSkipListedWord();   // 0
int32_t Date_HookSubCheck();         // 0
int32_t Date_HookExtraLength();      // 0 bytes more
int32_t Date_HookAllow();            // 1
int32_t Date_HookReject();           // 0
int32_t NumberDate_HookSpecialCase();  // 0
int32_t NumberDate_HookListWord();     // 0
int32_t NumberDate_HookEightArgs();    // 0

// ---- Fractions, measures, money, dimensions -----------------------------------
int32_t Fraction_HookWholePart(const NormContext* context);                       // 0
int32_t Fraction_HookDenominator(const NormContext* context, const char* text);   // 0
int32_t Fraction_HookMixedAnd();                                                   // 0
void Measure_HookUnitWord();                                                       // nothing
int32_t Measure_HookUnit();                                                        // 0
int32_t Measure_HookPreviousToken(const NormContext* context, const char* text);  // 0
int32_t Measure_HookWeekday();   // 0: the default follow-up
int32_t Measure_HookCompound();  // 0
// The character unchanged.
char Measure_HookMapChar(char c);
// A matched word after a unit is not joined: 0.
int32_t NormHook_JoinNextWord(const char* word);
// Before the joining word of a range: nothing.
void NormHook_RangeJoiner(char* word, const NormContext* context);
// Before a number's ending is appended: nothing.
void NormHook_BeforeAppendRaw();
// An item before a number: 0, none.
int32_t NormHook_LeadingItem();
// 1: accept.
int32_t NormHook_AcceptFollowing();
// Before the word joining major and minor units: nothing.
void Money_HookMinorJoiner(char* word, const char* minorDigits);
int32_t Dimension_HookAdjacent(const NormContext* context, const char* text);  // 0
int32_t Dimension_HookSymbolName();                                             // 0

// ---- Times, ordinals, abbreviations, telephone numbers ---------------------------
int32_t Time_HookAccept();  // 1
int32_t Time_HookMarker();  // 0
void Time_HookAfterGroup(const NormContext* context);  // nothing
// Before an ordinal is spoken: 1.
int32_t Ordinal_HookAccept(char* line, const NormContext* context, const char* number, const WordAttr* attr);
int32_t Abbrev_HookTitle();                               // 0
int32_t Abbrev_HookTitleT(const NormContext* context);    // 0
void Abbrev_HookBeforeAdd(const NormContext* context);    // nothing
int32_t Abbrev_HookFollowing(const NormContext* context);  // 0
int32_t Abbrev_HookContext(const NormContext* context);    // 0
// A run of telephone digits: the number mode becomes 3 (digit by digit) and
// the result is the text's length.
int32_t Phone_HookDigitRun(const char* text, int32_t* numberMode);
