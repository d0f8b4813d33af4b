/*
 * Supplies the English answers at the points where the shared normaliser lets a language step in,
 * mostly constants that leave the default reading in place. No body keeps state, so the calls may
 * come in any order. Three depend on their arguments: the character map returns its input, the
 * date hook empties the word it is given, and the telephone hook sets a mode and measures the
 * text.
 */
#include "normalise_en/norm_hooks.h"

#include <cstring>

#include "core/kx_limits.h"

int32_t Word_HookHyphenSplit() { return 0; }
int32_t NormHook_IsSpecialWord(const char*, int32_t, int32_t, const void*) { return 0; }
int32_t NormTokens_HookWordListIndex(const char*) { return 0; }
int32_t NormTokens_HookMarkedWord(const char*) { return 0; }
int32_t NormPattern_HookSymbolClass(char) { return 0; }
int32_t Punctuation_HookWord(const NormContext*, const char*) { return 0; }
// Word_IsInitialism asks this and the next hook before its own letter checks; a nonzero answer
// from either would make the word an initialism at once, whatever its letters.
int32_t Word_HookApostropheDot(const char*) { return 0; }
int32_t Word_HookApostropheLetter(const char*) { return 0; }
int32_t Word_HookForceSpelling() { return 0; }
int32_t UrlSegment_HookAfter(const NormContext*) { return 0; }

int32_t NumberWords_HookDecimalStart(const WordAttr*) { return 0; }
int32_t NumberWords_HookDecimalWord(char*, const char*) { return 0; }
// This and the separator hook answer 1 among neighbours that answer 0, since here 1 is the value
// for carrying on as usual.
int32_t NumberWords_HookDecimalEnd(char*, const char*) { return 1; }
int32_t NumberWords_HookSeparator(char*, const char*, int32_t) { return 1; }
int32_t NumberSpeller_HookDigitGroup() { return 0; }
// The neutral answer is -1 here, so it must not be brought into line with the zeros around it.
int32_t NumberSpeller_HookDigitMode() { return -1; }
int32_t NumberSpeller_HookPosition(const char*, int32_t, int32_t, int32_t) { return 0; }
int32_t NumberSpeller_HookGroup(const WordAttr*) { return 0; }
int32_t NumberWords_HookOrdinal() { return 0; }
int32_t NumberWords_HookOrdinalMode(const char*, const WordAttr*) { return 0; }
void NumberWords_HookSuffix() {}
int32_t Number_HookGrouping() { return 0; }

int32_t Date_HookDayMode(const NormContext*) { return 0; }
int32_t Date_HookYearMode(const NormContext*) { return 0; }
int32_t Date_HookWordDone() { return 0; }
// Only the first byte is cleared, which is enough to make it an empty string; the buffer needs
// room for at least one byte.
void Date_HookClearWord(const NormContext*, char* word) {
  if (word != nullptr) word[0] = '\0';
}
int32_t Date_HookSkipListedWord() { return 0; }
int32_t Date_HookSubCheck() { return 0; }
int32_t Date_HookExtraLength() { return 0; }
// Allow and reject have opposite senses, so 1 here and 0 below both let the date stand.
int32_t Date_HookAllow() { return 1; }
int32_t Date_HookReject() { return 0; }
int32_t NumberDate_HookSpecialCase() { return 0; }
int32_t NumberDate_HookListWord() { return 0; }
int32_t NumberDate_HookEightArgs() { return 0; }

int32_t Fraction_HookWholePart(const NormContext*) { return 0; }
int32_t Fraction_HookDenominator(const NormContext*, const char*) { return 0; }
int32_t Fraction_HookMixedAnd() { return 0; }
void Measure_HookUnitWord() {}
int32_t Measure_HookUnit() { return 0; }
int32_t Measure_HookPreviousToken(const NormContext*, const char*) { return 0; }
int32_t Measure_HookWeekday() { return 0; }
int32_t Measure_HookCompound() { return 0; }
char Measure_HookMapChar(char c) { return c; }
int32_t NormHook_JoinNextWord(const char*) { return 0; }
void NormHook_RangeJoiner(char*, const NormContext*) {}
void NormHook_BeforeAppendRaw() {}
// NormRule_Abbreviation skips its step for forms of several words when this is nonzero, so 0 keeps
// that step open.
int32_t NormHook_LeadingItem() { return 0; }
int32_t NormHook_AcceptFollowing() { return 1; }
void Money_HookMinorJoiner(char*, const char*) {}
int32_t Dimension_HookAdjacent(const NormContext*, const char*) { return 0; }
int32_t Dimension_HookSymbolName() { return 0; }

int32_t Time_HookAccept() { return 1; }
int32_t Time_HookMarker() { return 0; }
void Time_HookAfterGroup(const NormContext*) {}
int32_t Ordinal_HookAccept(char*, const NormContext*, const char*, const WordAttr*) { return 1; }
int32_t Abbrev_HookTitle() { return 0; }
int32_t Abbrev_HookTitleT(const NormContext*) { return 0; }
void Abbrev_HookBeforeAdd(const NormContext*) {}
int32_t Abbrev_HookFollowing(const NormContext*) { return 0; }
// NormRule_Abbreviation calls this without using the answer, so changing the value alone alters
// nothing there.
int32_t Abbrev_HookContext(const NormContext*) { return 0; }

// The mode is set even when the text is null, and the result is then 0. The length counts every
// byte and not just digits, so "555-12" gives 6, and it is capped at kWordLineBytes.
int32_t Phone_HookDigitRun(const char* text, int32_t* numberMode) {
  if (numberMode != nullptr) *numberMode = 3;
  return text != nullptr ? static_cast<int32_t>(strnlen(text, kWordLineBytes)) : 0;
}
