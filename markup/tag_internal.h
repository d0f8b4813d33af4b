// The steps every tag handler shares (markup/tag_parse.cpp), for the
// handlers of markup/tag_handlers.cpp.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"
#include "markup/tag_table.h"

// A tag's body: the text between its tag text and its end text.
struct TagBody {
  char text[kMarkupFieldBytes];
  int32_t length;
  int32_t tagBytes;  // the whole tag: tag text, body and end text
};

// Finds the end text after the tag text at `cursor`; false when there is
// none or the body would not be shorter than kMarkupFieldBytes.
bool Tag_ReadBody(const TagRow& row, const char* text, int32_t cursor, TagBody* body);
// The body matches the pattern (any non-zero answer of the matcher).
bool Tag_Matches(const MarkupPass& pass, int32_t pattern, const char* body);
// Pattern 0: empty or white space only.
bool Tag_IsEmptyBody(const MarkupPass& pass, const TagBody& body);
// The text at the cursor begins with "</" (either case is the same here).
bool Tag_IsClosingText(const char* text, int32_t cursor);
// Token `index` (0 first) of `body` split at the characters of `set`, as a
// run of delimiters splits once; false when there is no such token.
bool Tag_Token(const char* body, const char* set, int32_t index, char* out, int32_t outSize);
// The earlier of two case-sensitive searches for a closing text after
// `from`; -1 when neither is found. Remembered per closing text for the
// pass (the input does not change within it).
int32_t Tag_FindClosing(MarkupPass* pass, const char* text, int32_t from, const char* lower, const char* upper);
// A decimal number with an optional sign, clamped to lo..hi.
int32_t Tag_ParseClamped(const char* text, int32_t lo, int32_t hi);

// Output: a pair of bytes with the tag's source range (cursor .. cursor +
// tagBytes - 1).
void Tag_WritePair(MarkupPass* pass, unsigned char a, unsigned char b, int32_t cursor, int32_t tagBytes);
// One entry of a value list: counted in both passes, stored in the write
// pass within the measured room.
void Tag_AddEntry(MarkupPass* pass, int32_t kind, int32_t position, int32_t value);
// A new mark: counted in both passes; the item to fill in the write pass,
// else null.
MarkupItem* Tag_AddMark(MarkupPass* pass);
