// English dictionary entries: a TextAnalDic value parsed into its spell
// marks, boundary-mark string, pronunciations and word flags.
//
// Value fields (core/kx_hashdict.h gives the framing): 'L' analyses first,
// then 'P' pronunciations (phone codes 1-253, optionally 254, a tag byte (128
// no tag) and a 7/14-bit feature-name index), 'S' spell marks ('A' and '*'
// count), 'M' boundary marks, 'O' origin code and optional number, 'R' (the
// last byte counts) and 'D' (bytes summed into the word's flag byte).
#pragma once
#include <cstdint>

#include "lang_build.h"

inline constexpr int32_t kDictEntryPronCount = 7;
inline constexpr int32_t kDictEntryMarkBytes = 30;  // 29 marks and the NUL

struct DictEntry {
  uint8_t spellMark;  // 0 without an S field, 'A' when it holds 'A', else 'E'
  uint8_t starFlag;   // 1 when the S field holds '*'
  char marks[kDictEntryMarkBytes];
  int32_t pronCount;                                      // 0-7
  uint8_t prons[kDictEntryPronCount][kPhoneStringBytes];  // at most kMaxPhonesPerWord codes each
  uint8_t pronTags[kDictEntryPronCount];                  // tag byte as stored; 0 none
  int32_t pronFeatures[kDictEntryPronCount];              // feature-name index; 0 none
  uint8_t originCode;                                     // index into OriginNames
  uint8_t rByte;
  int32_t originNumber;
  uint8_t dByte;  // rule flags of the word
};

// Parses a NUL-terminated value. 1, or 0 for a missing or empty value; the
// entry is cleared first either way. Longer pronunciations and mark strings
// are cut to their buffers (and still terminated). Of an eighth and later P
// field only the phone codes are skipped, and of an L field after other
// fields only its code byte: the bytes after them are read as field codes.
// Nothing is read past the value's NUL.
int32_t DictEntry_Parse(DictEntry* entry, const uint8_t* value);
// Reads the 'O' field at `field`: the origin code, then an optional number
// stored when not 0. Answers the bytes used without the terminator (2 without
// a number, 3 or 4 with one; 1 for a field with no code byte, 0 at a NUL).
int32_t DictEntry_ParseOrigin(DictEntry* entry, const uint8_t* field);
