// The suffix and clitic rules shared by the builds: the ending is found and
// its phones chosen by the stem's last phone the same way; what a build may
// change is how a stem is read whole, which stem is always spelled, the
// shortest word "liness" is cut from, and whether a mixed-case word is read
// one case segment at a time.
#pragma once
#include <cstdint>

#include "analysis_en/pron_sentence.h"

struct PronSuffixVariant {
  // Reads a stem whole into phones (kPronWorkPhoneBytes): its source mark
  // ('E', 'S' or 'A'), 0 when nothing reads it.
  int32_t (*wholeWord)(const char* word, uint8_t* phones);
  const char* spelledStem;       // a stem spelled whatever the dictionary says
  int32_t linessMinLetters;      // "liness" is cut only from longer rests
  bool caseSegments;             // a mixed-case rest is read segment by segment
};

// Pron_SuffixRules over one build's variant (see analysis_en/pron_morph.h).
int32_t PronSuffix_Run(PronWorkRecord* out, const char* word, int32_t position, int32_t* consumed,
                       int32_t* phoneCount, int32_t tag, const PronSuffixVariant& variant);

// The letters of `word` from *position (at most kWordKeyBytes - 1) up to
// where a small letter meets a capital, or a capital meets a capital that a
// small letter follows; "'s" before a capital stays with its segment. Writes
// the segment into `out` (kWordKeyBytes), moves *position past it and
// answers its length.
int32_t PronText_NextCaseSegment(const char* word, int32_t* position, char* out);
