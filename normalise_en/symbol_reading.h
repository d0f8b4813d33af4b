// Marks between words that English reads by their context: '#' as
// "number", "sharp" or "hashtag", '&' as "and", '^' as "to the power", '/'
// as "per"; the operator test of '/' and '^' (normalise/norm_lang_helpers.h)
// and the quote-before-bracket test; and the word that joins the two parts
// of a range.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"

// The symbol word starting at `text` (a symbol, after leading blanks and
// marker pairs and any '"', '\'' and '('; up to a blank, a comma or a marker
// pair, at most 29 bytes) read in its context. 1 with the spoken word in
// `word` (kWordKeyBytes; it may be empty: the symbol is then silent), 0
// when no context reading applies and the symbol's plain name is used.
int32_t Symbol_ReadInContext(const NormContext* context, const char* text, char* word);

// 1 when the quote `c` (a '"' or any mark of the quote break code) is
// followed in the run of marks at `text` (`length` bytes from the quote on)
// by a bracket, so that the bracket and not the quote gives the break.
int32_t Symbol_IsQuoteBeforeClose(const NormContext* context, char c, int32_t length, const char* text);

// The joining word of a range after its first part: "minus" when the next
// character after blanks and markers is '*', '/' or '=' (an arithmetic
// expression), "to" otherwise, written into `word` (kWordKeyBytes). 0 when
// the table holds no token, else 1.
int32_t Range_JoinWord(char* word, const NormContext* context, const char* after);
