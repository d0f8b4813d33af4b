// The first pass over the caller's text of a synthesis or analysis call: the
// channel's internal text and the position maps back to the caller's bytes.
//
// The markup pass (tags, user-dictionary replacement, symbol and pause
// passes) is not in this build: the internal text is the caller's text as
// it stands and every map is the identity.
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
// length; maps the channel held before are freed. Null for a null text or
// when memory is refused (the channel keeps no maps then). `flag` is the
// caller's pass selector; no pass reads it yet.
char* InitialTextProcess(TIB_variable* channel, const char* text, int32_t flag);
