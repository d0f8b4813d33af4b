// The user dictionary inside the normaliser: its recogniser, and the word
// reader that the dictionary loader borrows for type-A targets.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "normalise/user_dict.h"

struct PatternMatch;

// The recogniser: the longest entry of the context's user dictionary that
// begins at the position and ends at a word end, added as class-24 tokens
// with its phones (NormTokens_AddUserDictWord). Bytes consumed, 0 when the
// table is full, -1 when no entry applies (or the context has no dictionary).
int32_t NormRule_UserDict(NormContext* context, PatternMatch* match, const char* text, int32_t offset);

// For UserDict_Load: a context of its own linked to the dictionary being
// built, whose mode byte (0 by then) makes each target a plain word split.
extern const UserDictWordReader TextNormaliser_UserDictReader;
