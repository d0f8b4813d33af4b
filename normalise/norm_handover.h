// The hand-over between the token table and the tagger of a context.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// Tags tokens of the table: all of them for n 0 (or n above the count), else
// the last n. Their text (cut to 29 bytes), class, speller flag, break code,
// pre-class and word mark go to the tagger; phones and source marks (not for
// class 24), tag, features, boundary marks, the two 16-bit values and the
// break code come back, and source marks holding 'F', 'P' or 'X' set the
// token's language code to 1. 1 at once when the table is empty or the
// context has no tagger state; -1 when the tagger fails (tokens unchanged).
int32_t TextNormaliser_TagTokens(NormContext* context, int32_t n);
// Tags a free string of words split at single blanks (each cut to 29 bytes
// and stripped for the tagger; empty pieces skipped; at most 100 words); the
// caller reads the results from the tagger's words (NewTagger_Word). The
// token table is left alone: a recogniser asks in the middle of a span, and
// writing into the first tokens would overwrite the tags and source marks of
// words already read. -1 without tagger state or when the tagger fails;
// else 1.
int32_t TextNormaliser_TagWords(NormContext* context, const char* text);
