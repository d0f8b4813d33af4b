// The phrase table of the analysis that the word rule asks whether a word
// and its neighbours form a listed multi-word phrase. The analysis owns the
// table (sorted entries of words separated by single blanks) and its search.
#pragma once
#include <cstdint>

// Finds the entry that matches the longest run of `words` (texts of at most
// 29 bytes, ended by a null or empty slot), comparing without regard to
// case. Its index, or -1; *matched receives how many leading words matched
// (0 when none).
int32_t Phrase_FindListed(const char* const* words, int32_t* matched);
