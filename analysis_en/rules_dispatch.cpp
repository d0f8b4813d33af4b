// The homograph dispatcher and the predicates the rules share.
#include <cstring>

#include "analysis_en/dict_entry.h"
#include "analysis_en/pron_text.h"
#include "analysis_en/rules_internal.h"
#include "core/kx_hashdict.h"

using namespace rules;

// Looks only past the first character, so "s" and "s00" answer 1 and "s01" answers 0. Whatever
// stands first is accepted, and the dispatcher leaves that to the stem count.
int32_t Str_RestIsZeros(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text + 1; *p != '\0'; ++p)
    if (*p != '0') return 0;
  return 1;
}

// Once the dispatcher has let through only marks ending in zeros, a single 's' can stand only at
// the front: "s" and "s00" give 0, "000" gives 1.
int32_t BoundaryMarks_NotSingleStem(const char* marks) {
  if (marks == nullptr) return 1;
  int32_t stems = 0;
  for (const char* p = marks; *p != '\0'; ++p) stems += *p == 's' ? 1 : 0;
  return stems == 1 ? 0 : 1;
}

// One final 's' is cut after folding, so "Winds" is looked up as "wind", and a lone "s" leaves
// nothing and answers 0. All mask bits must be present: mask 6 fails on flags holding only 2.
int32_t TextAnalDic_WordHasFlags(const char* word, uint32_t mask, int32_t strip) {
  if (word == nullptr || word[0] == '\0') return 0;
  char key[kWordKeyBytes] = {};
  // The folding copy is passed no buffer size, so a word that would not fit in key with its
  // terminator has to be turned away first.
  if (strnlen(word, kWordKeyBytes) >= static_cast<size_t>(kWordKeyBytes)) return 0;
  if (Str_ToLowerCopy(key, word) == nullptr) return 0;
  const size_t n = std::strlen(key);
  if (strip != 0 && n > 0 && key[n - 1] == 's') key[n - 1] = '\0';
  if (key[0] == '\0') return 0;
  HashDictResult found;
  if (TextAnalDic_FindWord(key, &found) != 1) return 0;
  DictEntry entry;
  if (DictEntry_Parse(&entry, found.value) != 1) return 0;
  return (entry.dByte & mask) == mask ? 1 : 0;
}

int32_t BreakCode_IsClauseMark(uint32_t code) {
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 16:
      return 1;
    default:
      return 0;
  }
}

int32_t Str_IsRealOrReading(const char* word) {
  return word != nullptr && (std::strcmp(word, "Real") == 0 || std::strcmp(word, "Reading") == 0) ? 1 : 0;
}

// Candidates are tried in order until a rule decides the word. The lexical chain sees only the
// word index, not the candidate, and comes before the flag rules, so a candidate without flags can
// still lead to a decision.
void Rules_Homographs(TaggerState* state) {
  if (state == nullptr) return;
  using Rule = int32_t (*)(TaggerState*, int32_t);
  struct FlagRule {
    uint8_t bit;
    Rule rule;
  };
  // The order the rules are offered in.
  static constexpr FlagRule kFlagRules[] = {
      {0x20, Rules_ReadTense},        {0x10, Rules_AdjectiveBeforeNoun}, {0x01, Rules_Minute},
      {0x04, Rules_StressHomographs}, {0x40, Rules_TeenNumbers},
  };
  const int32_t words = Count(state);
  for (int32_t i = 0; i < words; ++i) {
    const CandidateBlock& block = state->blocks[i];
    if (CandidateBlock_HasSelected(&block) != 0) continue;
    const int32_t count = CandidateCount(&block);
    bool done = false;
    for (int32_t j = 0; j < count && !done; ++j) {
      // Copies: a rule may change the block.
      char marks[kWordKeyBytes];
      std::memcpy(marks, block.candidates[j].marks, sizeof marks);
      // Keeps the string scans below inside the copy even when the marks fill the whole field.
      marks[kWordKeyBytes - 1] = '\0';
      const uint8_t flags = block.candidates[j].ruleFlags;
      if (marks[0] == '\0') continue;
      if (marks[1] != '\0' && Str_RestIsZeros(marks) == 0) continue;
      if (Rules_LexicalHomographs(state, i) != 0) {
        done = true;
        break;
      }
      if (flags == 0 || BoundaryMarks_NotSingleStem(marks) != 0) continue;
      // Table order settles ties: flags 0x05 try Rules_Minute first, and Rules_StressHomographs
      // only if that answers 0.
      for (const FlagRule& r : kFlagRules) {
        if ((flags & r.bit) != 0 && r.rule(state, i) != 0) {
          done = true;
          break;
        }
      }
    }
  }
}
