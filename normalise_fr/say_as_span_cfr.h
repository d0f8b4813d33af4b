// The French readings of say-as spans (NormRule_SayAsSpan in this build).
#pragma once
#include <cstdint>

struct NormContext;
struct PatternMatch;

// A phoneme span: the word up to the byte 0xFF (at most 512 bytes; trimmed,
// "null" when empty or 30 bytes or more), then at most 100 phone bytes: the
// French codes 1-105 are kept, the sentence marks 202-205 dropped (the last
// one, when the word has room, becomes its '.', '?', '!' or ',' on the
// word). One class-24 token over [offset, offset + content length). The
// content length; 0 when the table is full; -1 for any other phone byte.
int32_t SayAsSpan_Phoneme_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);

// A "tel" span: a leading '+' read "plus", then up to five blank-separated
// fields read in digit runs (a lone three-digit field digit by digit), a
// leading '*', '$' or '#' read "ast\xe9risque", "extension", "croisillon",
// ", " between fields; after the fifth field a symbol and the number after
// it. Class-18 tokens over the whole content. The content length; 0 when
// the words or the table overflow; -1 for content or a field longer than a
// word line.
int32_t SayAsSpan_Telephone_Cfr(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
