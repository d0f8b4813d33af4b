// Neighbour, candidate and list tests shared by the context rules. Every
// neighbour test answers false for a word outside the sentence.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "analysis_en/rules.h"
#include "core/kx_str.h"

namespace rules {

inline int32_t Count(const TaggerState* s) {
  return s->wordCount < 0 ? 0 : s->wordCount > kTaggerWordCount ? kTaggerWordCount : s->wordCount;
}
inline bool Exists(const TaggerState* s, int32_t k) { return k >= 0 && k < Count(s); }
inline int32_t CandidateCount(const CandidateBlock* b) {
  return b->count < 0 ? 0 : b->count > kMaxWordCandidates ? kMaxWordCandidates : b->count;
}
// The text of word k, "" outside the sentence; always terminated within the
// record.
inline const char* Text(const TaggerState* s, int32_t k) {
  if (!Exists(s, k)) return "";
  const char* t = s->words[k].text;
  return strnlen(t, kWordKeyBytes) < static_cast<size_t>(kWordKeyBytes) ? t : "";
}

// Case-insensitive and exact comparisons of word k.
inline bool Is(const TaggerState* s, int32_t k, const char* w) {
  return Exists(s, k) && Str_CaseCompare(Text(s, k), w) == 0;
}
inline bool IsExactly(const TaggerState* s, int32_t k, const char* w) {
  return Exists(s, k) && std::strcmp(Text(s, k), w) == 0;
}
template <typename List>
inline bool In(const TaggerState* s, int32_t k, const List& list) {
  if (!Exists(s, k)) return false;
  for (const char* w : list)
    if (Str_CaseCompare(Text(s, k), w) == 0) return true;
  return false;
}
inline bool In(const TaggerState* s, int32_t k, std::initializer_list<const char*> list) {
  if (!Exists(s, k)) return false;
  for (const char* w : list)
    if (Str_CaseCompare(Text(s, k), w) == 0) return true;
  return false;
}
inline bool EndsWith(const TaggerState* s, int32_t k, const char* suffix) {
  return Exists(s, k) && Str_EndsWith(Text(s, k), suffix) != 0;
}
inline bool Contains(const TaggerState* s, int32_t k, char c) {
  return Exists(s, k) && std::strchr(Text(s, k), c) != nullptr;
}

inline uint8_t FirstClass(const TaggerState* s, int32_t k) {
  return Exists(s, k) ? Char_ClassU(static_cast<unsigned char>(Text(s, k)[0])) : 0;
}
inline bool BeginsLetter(const TaggerState* s, int32_t k) {
  return (FirstClass(s, k) & (kCharCapital | kCharSmall)) != 0;
}
inline bool BeginsCapital(const TaggerState* s, int32_t k) { return (FirstClass(s, k) & kCharCapital) != 0; }
inline bool BeginsSmall(const TaggerState* s, int32_t k) { return (FirstClass(s, k) & kCharSmall) != 0; }
inline bool BeginsDigit(const TaggerState* s, int32_t k) { return (FirstClass(s, k) & kCharDigit) != 0; }

inline int32_t Break(const TaggerState* s, int32_t k) { return Exists(s, k) ? s->words[k].breakCode : 0; }
// The word is followed by punctuation or is the last of the sentence.
inline bool EndsPhrase(const TaggerState* s, int32_t k) {
  return Exists(s, k) && (s->words[k].breakCode != 0 || k == Count(s) - 1);
}

// A request for the named feature codes.
inline FeatureBits Request(std::initializer_list<int32_t> codes) {
  FeatureBits bits;
  FeatureBits_Clear(&bits);
  for (const int32_t code : codes) {
    uint32_t bit = 0;
    const int32_t field = FeatureCode_Field(code, &bit);
    if (field > 0) FeatureBits_SetField(&bits, field, FeatureBits_Field(&bits, field) | bit);
  }
  return bits;
}
// Index of word k's first candidate of tag (0 any) with every code; -1 when
// none or outside the sentence.
inline int32_t Find(const TaggerState* s, int32_t k, int32_t tag, std::initializer_list<int32_t> codes = {}) {
  if (!Exists(s, k)) return -1;
  const FeatureBits want = Request(codes);
  return CandidateBlock_FindByTag(&s->blocks[k], tag, &want);
}
inline bool Has(const TaggerState* s, int32_t k, int32_t tag, std::initializer_list<int32_t> codes = {}) {
  return Find(s, k, tag, codes) >= 0;
}
inline int32_t FirstTag(const TaggerState* s, int32_t k) {
  return Exists(s, k) && CandidateCount(&s->blocks[k]) > 0 ? s->blocks[k].candidates[0].tag : 0;
}
// Chooses candidate c of word i; 1, or 0 for a missing candidate.
inline int32_t Select(TaggerState* s, int32_t i, int32_t c) {
  if (!Exists(s, i) || c < 0 || c >= CandidateCount(&s->blocks[i])) return 0;
  s->blocks[i].candidates[c].selected = 1;
  return 1;
}

// A list word among the n words after (step +1) or before (-1) word i, in
// list order.
template <typename List>
inline bool Window(const TaggerState* s, int32_t i, int32_t n, const List& list, int32_t step) {
  for (const char* w : list)
    if (Rules_ContextHasWord(s, i, n, w, step) != 0) return true;
  return false;
}
inline bool Window(const TaggerState* s, int32_t i, int32_t n, std::initializer_list<const char*> list, int32_t step) {
  for (const char* w : list)
    if (Rules_ContextHasWord(s, i, n, w, step) != 0) return true;
  return false;
}

// Feature codes the rules ask for.
inline constexpr int32_t kReading1 = 213;  // NN1 VB1 JJ1 PP1 CONJ1
inline constexpr int32_t kReading2 = 214;  // NN2 VB2 JJ2 PP2
inline constexpr int32_t kReading3 = 215;  // NN3
inline constexpr int32_t kAux = 51;
inline constexpr int32_t kMasculine = 60;
inline constexpr int32_t kPrefixFeature = 191;

}  // namespace rules
