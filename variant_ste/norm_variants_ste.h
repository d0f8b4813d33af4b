// The Scottish build's own normaliser steps: the phrases joined into one
// word by the word rule, and the comma between the groups of a telephone
// number.
#pragma once
#include <cstdint>

// Phrases the word rule joins into one word ("Q and A" reads as the one
// word Q_and_A), sorted, searched without regard to case.
inline constexpr int32_t kJoinedPhraseCount = 2;
extern const char* const JoinedPhraseList[kJoinedPhraseCount];

// Joins a phrase of JoinedPhraseList that begins with the word into it.
// `after` is the text right after the word and must begin with a blank; up
// to four following words (letters and apostrophes, fewer than 30 each,
// single blanks between them) are looked at. The word (wordSize bytes,
// never past 2,899 characters) takes the phrase's further words with '_'
// between them ('-' for a phrase of 30 characters or more); a last word
// that goes on past the phrase with no letter ("T's") is taken whole. The
// bytes of `after` the word now covers; 0 when no phrase begins here.
int32_t Word_FindPhrase_Ste(const char* after, char* word, int32_t wordSize);
// Asked when no phrase was joined: bytes more for the word, 0 for none, or a
// negative value for no phrase look-up at all. 0 in this build.
int32_t Word_HookSkip_Ste(const char* after, const char* word);

// Ends a word line (kWordLineBytes) with ", ": trailing blanks, tabs and
// line ends go first. 1; 0 when the comma and blank do not fit (the line is
// then left trimmed).
int32_t Text_AppendComma(char* line);
