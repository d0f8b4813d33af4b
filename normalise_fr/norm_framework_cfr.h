// The French build's pieces of the normaliser framework: the scale-word cut
// of long number words and the "et" joiner of money amounts. The token
// adders themselves keep the names and contracts of normalise/norm_context.h
// (norm_tokens_cfr.cpp replaces the English adders in this build).
//
// French adders differ from the English ones: nothing is trimmed (line ends
// and 0xA0 stay in the token text), class 27 is stored unchanged, no word is
// spelled into letter groups, no punctuation-only word attaches to the token
// before, and a long word run together from number words is cut after its
// first scale name (break code 15).
#pragma once
#include <cstdint>

// The length of the leading run of French number words written together in
// `word` that ends in a scale name ("deuxmillions..." gives 12), or the
// position reached before the last units word; 0 when the word does not
// begin with number words.
int32_t FrNormTokens_ScaleWordLength(const char* word);

// Appends "et " to the word line (kWordLineBytes). 1; 0 with the line
// unchanged when it would reach 2,900 bytes.
int32_t FrNormWords_AppendEt(char* line);
