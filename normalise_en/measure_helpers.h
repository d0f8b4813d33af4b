// Helpers of the English measure readers.
#pragma once
#include <cstdint>

// A superscript power at the start of the text: 0xB2 writes "squared " and
// 0xB3 "cubed " into out (outSize bytes) and add 1 to *consumed; an internal
// superscript 0x8F 0x9D 0x94-0x99 writes nothing (out empty) and adds 3. 1
// for these, 0 for any other text (out and *consumed untouched), and 0 when
// the words would not fit out.
int32_t Measure_SuperscriptPower(const char* text, char* out, int32_t outSize, int32_t* consumed);

// The name a unit word is spoken by: the singular of the UnitList entry
// whose key is the word (case-sensitive: "km" gives "kilometer"), else the
// word as written. Written into out (outSize bytes); 1, or 0 for a null or
// empty word or a name that does not fit (out then empty, when it has room).
int32_t Unit_CopySingular(const char* word, char* out, int32_t outSize);

// Looks text[start, end) up in DottedUnitList (case-sensitive): the length
// end - start with *index set when it is a key, else 0 with *index -1
// (also for positions that are not a span of the text, or a span of 30
// bytes or more).
int32_t Measure_FindDottedUnit(const char* text, int32_t start, int32_t end, int32_t* index);

struct NormContext;
struct UnitEntry;
struct WordAttr;

// ---- Unit words -------------------------------------------------------------------
// The appenders write into a word line of kWordLineBytes: 1, or 0 with the
// line unchanged when it would pass 2,899 characters; an index outside its
// list gives -1 and writes nothing.

// The text of a list record: its singular, or its plural when the singular
// is empty, into out (outSize bytes). 0 for a missing list, an index
// outside 0 to count - 1 or a text that does not fit; else 1.
int32_t NormList_CopyUnitText(char* out, int32_t outSize, const UnitEntry* list, int32_t index, int32_t count);

// The word of UnitList entry `index` after the number text `number` (empty
// after a scale word), then a blank: the singular for a number without '.'
// whose value is 1, else the plural (the singular when the entry has none).
// The foot mark "'" reads "feet" in a height before "tall" or "high"; the
// inch mark '"' reads "inch"/"inches" before "tall", "floppy", "disk" or
// "wheels", "second"/"seconds" after a token beginning "minute" or
// "second", and else nothing (result 1). `after` is the text after the unit.
int32_t Measure_PrimeUnitWord(char* line, const char* number, int32_t index, const NormContext* context,
                              const char* after);
// The word of DottedUnitList entry `index`: the singular when the number
// text is exactly "1", else the plural (the singular when it has none),
// then a blank. *adjust becomes -1 when the key ends in '.' after more than
// one character and the next word of `after` is capitalised (the '.' ends
// the sentence), else 0.
int32_t Measure_AppendDottedUnit(char* line, const char* number, int32_t index, const char* after, int32_t* adjust);
// "per" and the unit: the singular name of a UnitList key, else the word as
// written. -1 for an empty word or one of digits only.
int32_t Measure_AppendPerUnit(char* line, const char* word, const NormContext* context);

// ---- Whether a word after a number is its unit ------------------------------------------
// 1 when UnitList entry `index`, found after the first digit group `number`
// (`groups` groups; `spaced` 1 when a blank stood between number and unit),
// is something else here: the era "B.C.", "F. Supp", "V" before a digit,
// the compass points "S.", "N." and "W." before a name, "in" as a
// preposition, a minute mark after 61 or more, "g" or "s" after a phone's
// name. An index outside the list tests only the phone-name rule.
int32_t Measure_IsUnitException(int32_t index, int32_t spaced, const char* number, int32_t groups,
                                NormContext* context, const char* after);
// Whether a number word that an earlier rule wrote (a fraction, a spelled
// number) counts the unit after it: 1 when the attribute is already
// singular, or (made singular) when the last token is a fraction; else the
// word is tagged: 1 for a numeral or "half", "quarter", "quarters",
// "thousandth"; -1 otherwise and when tagging fails.
int32_t Measure_IsFractionWordNext(NormContext* context, const char* word, WordAttr* attr);
// 1 when the text begins with '.' that does not end the sentence: after
// it, blanks and marker pairs, comes neither the end nor a capital.
int32_t Measure_IsDotNotSentenceEnd(const char* text);
// Before a measure's tokens are added: an operator token between two
// measures becomes the word it reads there ("x" and "asterisk" "times", a
// "slash" right after a measure "per").
void Measure_FixOperatorWords(NormContext* context);
// 1 when the word at the text holds only digits, h, m, s, apostrophes,
// double quotes (also the right double quote) and right single quotes, ends at a blank, a no-break space,
// the end or a ',' before white space, and does not end in a digit (5'10").
int32_t Measure_IsTimeLikeWord(const char* text);
// A unit at the text (matched as a compound unit) read as "per" and its
// name: 1 with the unit copied into `unit` (unitSize bytes) and the words
// appended; 1 and nothing done when no unit matches; -1 when the match is
// no UnitList key; 0 when the line would pass 2,899 characters.
int32_t Measure_AppendPerListedUnit(char* line, const char* text, char* unit, int32_t unitSize,
                                    const NormContext* context);
