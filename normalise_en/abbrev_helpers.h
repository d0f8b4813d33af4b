// Questions the English abbreviation reader asks of one word: is it a short
// form that joins the word after it ("Ph." "D", "St." "Hwy"), does it stand
// before numbers ("No.", "Vol"), and how is a form whose reading depends on
// its neighbours spoken ("St." after "West" is "Street", "Jan." after "in"
// is "January", "in" after "feet" is "inch").
//
// The words before are the tokens of the context's table, the last token
// being the word just before this one; the following text is the span
// after the word. Names are compared without regard to case (ASCII folding)
// unless a line says exactly. A helper that writes takes the size of its
// buffer and writes nothing that does not fit (result 0). Nothing keeps
// state.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// 1 when the word (1-6 bytes) is one of the short forms that may stand
// first or second in a form of two words ("Dr.", "Ph.", "D", "St.", "Hwy",
// "U.S."); any case.
int32_t Abbrev_IsSentenceInternal(const char* word);
// Whether the second of two joinable words keeps them apart as a numeral:
// 0 for "Ph." and "D" (any case), so "Ph. D" is read as one form; otherwise
// 1 when the second word is a roman numeral.
int32_t Abbrev_SecondIsNumeral(const char* first, const char* second);
// 1 when the word, or the word without its final '.', is a key of
// ContextAbbrevList (any case). A word of 2,900 bytes or more: 0.
int32_t Abbrev_IsContextAbbrev(const char* word);
// The readings that depend on the words around the word: "AD" and "BC"
// kept as written unless a number stands by them; "St." "Street" after a
// compass word and "State" before "Hwy." or "Highway"; "yd." "yard" after
// "a" or "an"; "p" kept before '-'. 1 with the reading in out (outSize
// bytes), 0 when the word is not read here.
int32_t Abbrev_ExpandByNeighbours(char* out, int32_t outSize, const char* word, const char* following,
                                  const NormContext* context);
// Expansions from the phrase around the word: a month after "in", "last" or
// "of" or after an ordinal and "of" (the weekday token before it is written
// out in full first), "in." and "ft" after "a", "Hq" near "department",
// "no." after "call" or "serial", "no" before a signed number, "Co." after
// two firm names, "NW" after one street name, "in" after "foot" or "feet",
// and "Tel" unless "Aviv" follows. 1 with the expansion in out (outSize
// bytes), 0 when none applies.
int32_t Abbrev_ExpandByPhrase(char* out, int32_t outSize, const char* word, const char* following,
                              NormContext* context);
// A name suffix: "Esquire", "Junior", "Senior" as written, "Esq" and "Esqr"
// "Esquire", "Jr" and "Jnr" "Junior", "Sr" and "Snr" "Senior" (any case).
// 1 with the word in out (outSize bytes), 0 for other words.
int32_t Abbrev_ExpandNameSuffix(char* out, int32_t outSize, const char* word);
// 1 when a dotted single capital after a name is a roman numeral: "L.",
// "M." and "D."; "V." before a capitalised name; "I." and "II." after
// "World War". Exact comparison of the item.
int32_t Abbrev_IsRomanInitial(NormContext* context, const char* item, const char* following);
