// What the recognisers both languages share (sentence end, trailing marks,
// scores) ask of the build's language. Each build defines these in its own
// normaliser folder (normalise_en/, normalise_fr/), so the shared code names
// no language.
#pragma once
#include <cstdint>
#include <span>

#include "backend/sentence_handover.h"
#include "normalise/norm_lists.h"

// The build's names of the marks between words, sorted by the character
// read unsigned, with their kind (silent, spoken, spoken as an operator).
std::span<const SymbolEntry> Symbol_NameList();

// 1 when the '/' or '^' at text[position] reads as an operator here, so that
// its name is spoken; `after` is the text after it and `startOffset` the
// symbol's offset in the span. Else 0 (also for any other character).
int32_t Symbol_IsSlashOperator(const NormContext* context, const char* text, int32_t position, const char* after,
                               int32_t startOffset);

// Nonzero when the character stops the scan over an ended sentence's
// trailing marks.
int32_t SentenceEnd_HookStopChar(char c);

// 1 when "..." among sentence marks is an ellipsis of its own (which may
// let the sentence go on), 0 when it is read as plain full stops.
int32_t SentenceEnd_HookEllipsis();

// Appends the language's joining word of a score ("to " in English) for the
// separator to the word line of kWordLineBytes. 0 when the line is full, 1
// otherwise (also when the separator takes no word).
int32_t Score_JoinWordTo(char* words, char separator);
