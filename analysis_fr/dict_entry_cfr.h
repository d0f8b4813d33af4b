// French dictionary entries: a TextAnalDic value of the French dictionary
// parsed into its spell mark, base form, pronunciations and origin, the
// choice of a pronunciation for a tag, and the English possessive ending.
//
// Value fields (core/kx_hashdict.h gives the framing): 'L' analyses first
// (the tagger reads them), then 'P' pronunciations (phone codes 1-253,
// optionally 254, a tag byte (128 no tag) and a 7/14-bit feature-name
// index), 'S' spell marks ('A' and '*' count), 'M' the base form, 'O' origin
// code and optional number, 'R' (the last byte counts) and 'F' (a flag).
#pragma once
#include <cstdint>

#include "lang_build.h"

inline constexpr int32_t kFrDictPronCount = 6;
inline constexpr int32_t kFrDictBaseFormBytes = 33;  // 32 bytes and the NUL
// The tag of a pronunciation that reads the word as English.
inline constexpr uint8_t kFrDictEnglishTag = 12;
inline constexpr uint8_t kFrDictUnknownTag = 13;

struct FrDictEntry {
  uint8_t spellMark;  // 0 without an S field, 'A' when it holds 'A', else 'E'
  uint8_t starFlag;   // 1: spell with the English letter names
  uint8_t fFlag;      // 1 when the value has an F field
  char baseForm[kFrDictBaseFormBytes];
  int32_t pronCount;  // 0-6
  uint8_t prons[kFrDictPronCount][kPhoneStringBytes];  // at most kMaxPhonesPerWord codes each
  uint8_t pronTags[kFrDictPronCount];                  // 0 none
  int32_t pronFeatures[kFrDictPronCount];              // feature-name index; 0 none
  uint8_t originCode;                                  // 1 English
  uint8_t hasAnalyses;                                 // the value starts with L fields
  uint8_t rByte;
  int32_t originNumber;
};

// Parses a NUL-terminated value. The entry is cleared first, so nothing of a
// previous parse survives. 1, or 0 for a null or empty value. A seventh and
// later P field is skipped up to its first byte outside 1-253; longer
// pronunciations and base forms are cut to their buffers.
int32_t DictEntry_Parse_Cfr(FrDictEntry* entry, const uint8_t* value);
// Reads the 'O' field at `field`: the origin code, then an optional number
// stored when not 0. Answers the bytes used without the terminator (2
// without a number, 3 or 4 with one; 1 for a field with no code byte, 0 at a
// NUL).
int32_t DictEntry_ParseOrigin_Cfr(FrDictEntry* entry, const uint8_t* field);
// Chooses the pronunciation for `tag`: the first with that tag; failing
// that (or for tag 0) the first pronunciation when the tag asked is 13 or
// the first pronunciation is untagged. Copies it to out (kPhoneStringBytes;
// may be null) and its tag to outTag (may be null); both are cleared first.
// 0 when one was chosen, -1 otherwise.
int32_t DictEntry_PronForTag_Cfr(uint8_t* out, const FrDictEntry* entry, int32_t tag, uint8_t* outTag);

// Appends the English "s" ending to a string of English phones (s after a
// voiceless stop or f, ih0 z after a sibilant, z otherwise), each added
// phone marked 'F'. An empty string is left alone. phones and marks hold
// kPhoneStringBytes; an ending that does not fit is not added. Returns the
// number of phones added.
int32_t PhoneStr_AppendPossessiveS_Cfr(uint8_t* phones, char* marks);
