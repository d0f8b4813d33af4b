// The tagger step of the common-data load in the English builds: the main
// dictionary TextAnalDic, the word list "wab.txt2" and the second dictionary
// TppDict, read from the tagger folder (TaggerFolder_Build) into a TaggerData
// record that the common block holds.
//
// The common loader calls Language_Tagger_Init at the first speaker load and
// maps its -1 to load code 3; Language_Tagger_Done after the last unload.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "core/kx_hashdict.h"


// The main dictionary set; 1 or -1 (nothing left open).
int32_t TextAnalDic_Load(TaggerData* data, const char* folder);
void TextAnalDic_Unload(TaggerData* data);

// Language_Tagger_Init (declared in core/kx_hashdict.h) loads the three
// resources into `data` (cleared first) and publishes it for the look-ups:
// 1, or -1 with everything this call loaded released again and nothing
// published, so a failed step never leaves open files behind.
// Language_Tagger_Done withdraws the record (when it is the published one)
// and releases all it holds; the caller makes sure no synthesis reads it.

// 1 when the word is a key of TppDict (its value copied to `value`, which may
// be null), -1 otherwise; a word longer than 29 bytes gives -1 at once.
int32_t Word_InTppDict(const char* word, HashDictResult* value);
