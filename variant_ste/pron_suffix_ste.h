// Scottish whole-word reading of a stem for the suffix rules.
#pragma once
#include <cstdint>

// The lower-cased word's first dictionary pronunciation (1); the letters
// a-z spelled by their Scottish names when the word as written carries the
// spell mark 'E' (3); letter-to-sound when the lower-cased entry holds an
// analysis (2); else 0. `phones` holds kPronWorkPhoneBytes.
int32_t Pron_WholeWord_Ste(const char* word, uint8_t* phones);

struct PronWorkRecord;

// The Scottish suffix rules as the morpheme assembly calls them: the answer
// and the letters consumed of Pron_SuffixRules. *segmentCut is 1 when only
// the rest's first case segment was read ("Cats" of "CatsHome"), so the
// word goes on after the consumed letters and the assembly must step over
// the candidate phones of the letters consumed; else 0.
int32_t Pron_SuffixRules_Ste(PronWorkRecord* out, const char* word, int32_t position, int32_t* consumed,
                             int32_t* segmentCut, int32_t tag);
