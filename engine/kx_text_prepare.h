// The first pass over the caller's text of a synthesis or analysis call: the
// channel's internal text and the position maps back to the caller's bytes.
//
// The text goes through the passes of markup/text_passes.h in order: the
// user dictionary's substitutions (type T, applied before the markup is
// read, so they can make or break tags), special symbols, the first and last
// pause as pause tags (not in text mode 4 or 6, nor for an output mode other
// than 0), then the markup pass, which fills the channel's value lists and
// marks and leaves each mark at its caller position (its unit when the text
// type for highlight is 1).
#pragma once
#include <cstdint>

struct TIB_variable;

// Which position map of the channel holds what (channel->positionMaps).
enum PositionMapKind : int32_t {
  kMapStart = 0,  // per internal byte: first byte of its source in the caller's text
  kMapEnd = 1,    // per internal byte: last byte of its source
  kMapUnit = 2,   // per caller byte: its unit number (a marker pair counts as one)
};

// Rewrites `text` for the channel: the new internal text (NUL-terminated,
// from Mem_Alloc; the caller hands it to Channel_Start, which owns it), with
// the channel's position maps made for it and currentMapLength set to its
// length; maps the channel held before are freed. Null for a null text (the
// maps are left as they were) or when memory is refused (the channel keeps
// no maps then). An empty text, and the text of a channel given a sentence
// source of its own, are kept as they stand with identity maps. `keep` 0
// copies the text; non-zero hands over a Mem_Alloc string, which the call
// frees or returns.
char* InitialTextProcess(TIB_variable* channel, const char* text, int32_t keep);
