// The passes that turn a caller's text into the engine's internal text, one
// after another: user-dictionary substitutions, special symbols, the first
// and last pause, then the markup (markup/tag_table.h).
//
// Every pass runs twice over the same input: a measure pass that only counts
// what it would write, then a write pass into buffers of exactly that size.
// Both go through one TextWriter, so the two cannot disagree: the writer
// counts every byte in both passes and stores it only in the write pass and
// only inside the measured size.
#pragma once
#include <cstdint>

struct UserDict;

// The six white-space bytes of tag bodies, in their fixed order.
inline constexpr char kMarkupWhiteSpace[] = " \f\n\r\t\v";
inline bool Markup_IsWhiteSpace(char c) {
  return c == ' ' || c == '\f' || c == '\n' || c == '\r' || c == '\t' || c == '\v';
}

// In-band bytes of the internal text.
inline constexpr unsigned char kCodeTagLead = 0x9D;    // 0x9D 0x8F tag point, 0x9D 0x8D strong break
inline constexpr unsigned char kCodePoint = 0x8F;
inline constexpr unsigned char kCodeStrong = 0x8D;     // 0x8D 0x8F: start of a span or value
inline constexpr unsigned char kCodeSymbolLead = 0x8F; // 0x8F 0x9D c: special symbol c

// 1 when the text begins with a marker pair the text passes keep whole
// (0x9D 0x8D, 0x9D 0x8F and, outside the French build, 0x8F 0x9D).
int32_t MarkerPair_Is(const char* text);
// 1 when the text begins with a whole special symbol 0x8F 0x9D c (c not NUL).
int32_t SpecialSymbol_Is(const char* text);

// Where a pass writes, and the maps of its input and output. A null `out`
// is the measure pass: nothing is stored, every byte is counted.
struct TextWriter {
  char* out;              // capacity + 1 bytes (write pass), or null
  int32_t* start;         // capacity entries (write pass), or null
  int32_t* end;
  int32_t capacity;       // write pass: the measured length
  int32_t length;         // bytes produced so far (written or counted)
  const int32_t* inputStart;  // the input's maps (write pass), or null
  const int32_t* inputEnd;
  int32_t inputLength;
};

inline bool TextWriter_Writing(const TextWriter& w) { return w.out != nullptr; }
// A measure pass over an input of `inputLength` bytes.
TextWriter TextWriter_Measure(int32_t inputLength);
// The map entries of input bytes: the caller position of the first byte
// input byte i came from, and of the last byte input byte k came from. A
// position at or beyond the input's end (text appended after it) maps one
// past the input's last start position; an empty input maps to 0. Never
// reads the input maps outside 0..inputLength-1.
int32_t TextWriter_SourceStart(const TextWriter& w, int32_t i);
int32_t TextWriter_SourceEnd(const TextWriter& w, int32_t k);
// One output byte with explicit map entries. Past kMaxInternalText (or, in
// the write pass, past the measured size) nothing more is produced.
void TextWriter_PutMapped(TextWriter* w, char c, int32_t start, int32_t end);
// One output byte made from input bytes first..last.
void TextWriter_Put(TextWriter* w, char c, int32_t first, int32_t last);
// `n` bytes of `text`, every one made from input bytes first..last.
void TextWriter_PutText(TextWriter* w, const char* text, int32_t n, int32_t first, int32_t last);
// Input bytes from..from+n-1 copied, each keeping its own map entries.
void TextWriter_Copy(TextWriter* w, const char* input, int32_t from, int32_t n);
// The NUL after the produced bytes (write pass). The produced length.
int32_t TextWriter_Finish(TextWriter* w);

// The passes. Each reads `input` (NUL-ended) and produces through `w`; the
// result is the produced length.
//
// Type-T entries of the dictionary replace their source wherever it starts,
// inside words and tags too (this runs before the markup is read); null:
// only marker pairs are kept whole.
int32_t TextPass_UserDict(const UserDict* dict, const char* input, TextWriter* w);
// Special symbols and marker pairs pass whole (text_pass_symbols.cpp; the
// French build has its own pass, which also makes 0x92 an apostrophe); no symbol code table applies
// to marker pairs in these builds, so they stay as they are. A symbol lead
// 0x8F 0x9D at the very end of the input, without its code byte, is dropped.
int32_t TextPass_Symbols(const char* input, TextWriter* w);
// "<kxml_pause time="first"/>" before and "<kxml_pause time="last"/>" after
// the input; a pause of 0 (or less) adds nothing.
int32_t TextPass_Pauses(int32_t firstPause, int32_t lastPause, const char* input, TextWriter* w);
