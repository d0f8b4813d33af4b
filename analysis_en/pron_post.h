// Phonological rules run on finished word pronunciations: the -s and -ed
// allomorphs and the stress of number words and assembled words (per word),
// and the adjustments between neighbouring words ("the" before a vowel, "to"
// before a consonant, the stress of the teens, the possessive s).
//
// These rules take F as voiceless, unlike PhoneCode_IsVoiced, so that a
// possessive or plural after F is S.
#pragma once
#include <cstdint>

#include "normalise/analysis_seam.h"

struct CandidateBlock;

// Applies the word-level rules to `phones` (a NUL-ended string of at most
// kMaxPhonesPerWord codes in a buffer of at least kPhoneStringBytes) in
// place. `word` is the word as written, `boundaryMarks` the chosen
// candidate's marks (empty or null when there is none), `sourceMarks` one
// mark per phone.
void Pron_PostRules(uint8_t* phones, const char* word, const char* boundaryMarks, const char* sourceMarks,
                    int32_t tag, int32_t tokenClass);

// Adjusts word `index` (phonesA, textA) and word index+1 (phonesB, textB)
// for each other; word index+2 of `words` is read as the word after, when
// index+2 < count. `tag`, `blocks` are not read.
void Pron_CrossWordRules(uint8_t* phonesA, uint8_t* phonesB, const char* textA, const char* textB, int32_t tag,
                         const TaggerWord* words, int32_t index, const CandidateBlock* blocks, int32_t count);

// Appends the possessive s (S after F K P T TH, IH0 Z after the sibilants,
// Z otherwise) to `phones`, each new phone repeating the last source mark.
// Nothing happens to an empty string or one of kMaxPhonesPerWord phones.
// Both buffers hold at least kPhoneStringBytes.
void PhoneStr_AppendPossessiveS(uint8_t* phones, char* sourceMarks);
