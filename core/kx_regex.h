// Small backtracking regular-expression engine for markup attribute texts.
// It answers only "matches or not" (plus argument error codes); it reports
// no match positions. Compiled lists are read-only while matching, so any
// number of threads may match against one list at the same time.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"




// First byte of every compiled program.
inline constexpr uint8_t kRegexMarker = 0x9C;

// Node codes. A node is a code byte and a 15-bit link (upper 7 bits in the
// low 7 bits of the second byte, lower 8 bits in the third): the distance
// to the next node of the sequence, backwards for kRegexBack, 0 for none.
enum : uint8_t {
  kRegexEnd = 0,          // the whole pattern has matched
  kRegexTextStart = 1,    // only at the first byte of the text
  kRegexTextEnd = 2,      // only at the terminating NUL
  kRegexAny = 3,          // one byte
  kRegexSet = 4,          // one byte of the NUL-ended operand
  kRegexExcludedSet = 5,  // one byte not in the NUL-ended operand
  kRegexBranch = 6,       // one alternative follows directly
  kRegexBack = 7,         // continues at an earlier node
  kRegexLiteral = 8,      // all bytes of the NUL-ended operand
  kRegexNothing = 9,
  kRegexStar = 10,        // the node that follows directly, 0 or more times
  kRegexPlus = 11,        // the node that follows directly, 1 or more times
  kRegexOpenGroup = 12,   // operand: one byte, the group number (1..64)
  kRegexCloseGroup = 13,  // operand: one byte, the group number (1..64)
};

// One compiled pattern; the record and its program are one Mem_Alloc block.
struct RegexPattern {
  uint8_t firstChar;     // first byte every match starts with, or 0
  uint8_t anchored;      // 1: a match can only start at the text start
  const char* required;  // literal every match contains (inside program), or null
  int32_t size;          // program bytes
  const uint8_t* program;
};

struct RegexList {
  int32_t count;
  RegexPattern** patterns;  // count entries; null where a pattern failed to compile
};

// Compiles the patterns up to the first empty one (a null entry does not end
// the array; it is a pattern that fails). Null when the array is null, its
// first pattern is empty, or memory runs out.
RegexList* Regex_CompileList(const char* const* patterns);

// 1 match, 0 no match (also when the step limit is used up), -1 null list,
// -2 index out of range, -3 the pattern failed to compile, -4 null text,
// -5 empty text.
int32_t Regex_ExecList(const char* text, const RegexList* list, int32_t index);

// Frees every compiled pattern, the array and the list; null is allowed.
void Regex_FreeList(RegexList* list);
