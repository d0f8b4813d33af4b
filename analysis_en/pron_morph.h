// Pronunciation of a word piece by piece: endings and clitics after a stem
// read whole, the letters the chosen candidate covers by its morpheme phones,
// and the remaining runs of letters from the dictionary, by spelling or by
// letter-to-sound. All phones are appended to the sentence builder's work
// record.
#pragma once
#include <cstdint>

#include "analysis_en/pron_sentence.h"

// Appends the pieces of work->text (written form `word`) to work->phones: 1
// when done (also when an append was refused at the phone limit), -1 when the
// phones had reached kMaxPhonesPerWord when a further piece was due.
int32_t Pron_ByMorphemes(PronWorkRecord* work, const char* word, const TaggerWord* words, int32_t index,
                         int32_t count);

// The run of letters from `position`: folded (`morph`) and as written
// (`writtenMorph`), each kWordKeyBytes; *kind is 2 when the run is to be read
// by letter-to-sound rather than spelled, else 0. Answers the run's length
// (0 for a run starting on a covered letter).
int32_t Pron_CollectMorpheme(const char* folded, const char* letterMarks, int32_t position, const char* marks,
                             char* morph, const char* word, char* writtenMorph, int32_t* kind, int32_t tag);

// Reads the rest of `word` from `position` as a stem and an ending: 1 with
// the phones in out->phones (marks in out->sourceMarks), *consumed the
// letters read and *phoneCount the phones; 0 when no rule applies; -1 when a
// spell-out failed.
int32_t Pron_SuffixRules(PronWorkRecord* out, const char* word, int32_t position, int32_t* consumed,
                         int32_t* phoneCount, int32_t tag, const TaggerWord* words, int32_t index, int32_t count);

// AX0 R for ":er" and "er", AX0 N for ":en" and "en" into phones
// (kPhoneStringBytes): 1, else 0 with phones empty.
int32_t Pron_FixedSuffixPhones(const char* text, uint8_t* phones);
