// Scottish sentence pronunciation helpers: the context readings of "a",
// "Ms", "WHO" and "IS", and the syllable breaks inside a word. The sentence
// builder, the dictionary reading, the post-rules, the cross-word rules and
// letter-to-sound keep their shared names (analysis_en/pron_*.h).
#pragma once
#include <cstdint>

#include "analysis_en/pron_sentence.h"

struct CandidateBlock;

// Writes the word's phones into work->phones when its context settles them:
// "a" read as the letter, "Ms", WHO spelled unless a verb follows, IS
// spelled between a word not in capitals and another word. 1 written, 0 not.
int32_t Pron_FunctionWordRules(const TaggerWord* words, int32_t index, int32_t count, PronWorkRecord* work,
                               const CandidateBlock* blocks);

// Inserts syllable breaks (250) into work->phones, each carrying the source
// mark of the phone before it; the string stays within 64 codes. Returns 1.
int32_t Pron_MarkSyllableBreaks(PronWorkRecord* work);
