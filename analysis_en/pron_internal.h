// Helpers shared by the sentence builder, the morpheme assembly and the
// suffix rules: phone appends into a work record with their source marks,
// dictionary look-ups and case folding.
#pragma once
#include <cstdint>

#include "analysis_en/pron_sentence.h"

struct DictEntry;

// Length of a phone string, at most `limit`.
int32_t PronPhones_Length(const uint8_t* phones, int32_t limit);
void PronWork_Clear(PronWorkRecord* work);
// Phones in the work record (at most kMaxPhonesPerWord counted).
int32_t PronWork_PhoneCount(const PronWorkRecord* work);
// Appends `count` phones marked `mark` (or by `marks`, one per phone, when
// not null): 1, or 0 with nothing appended when the total would pass `limit`.
int32_t PronWork_Append(PronWorkRecord* work, const uint8_t* phones, int32_t count, char mark, const char* marks,
                        int32_t limit);
// The same for a NUL-ended string; morpheme separators are left out.
int32_t PronWork_AppendString(PronWorkRecord* work, const uint8_t* phones, char mark, int32_t limit);
// Spells `folded` (written form `written`) and appends the letters with
// their own marks: 1, or 0 when nothing was spelled or it did not fit.
int32_t PronWork_Spell(PronWorkRecord* work, const char* folded, const char* written, int32_t limit);
// Looks a word (at most 29 bytes) up in TextAnalDic and parses its entry: 1
// found, 0 absent or not parsed. *hasAnalysis (may be null) tells whether the
// value holds an L field.
int32_t PronDict_Lookup(const char* word, DictEntry* entry, int32_t* hasAnalysis);
// The text folded to lower case into kWordKeyBytes (cut at 29 bytes).
void PronText_Fold(char* out, const char* text);
