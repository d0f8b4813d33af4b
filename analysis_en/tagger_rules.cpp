// The normaliser's part-of-speech constraint on each word's candidates, the
// build's rule handlers over the sentence, and the candidate and context
// tests the handlers use.
#include <cstring>

#include "analysis_en/tagger.h"
#include "core/kx_str.h"

namespace {

// One pre-class code: the strict test is "tag with every feature of `with`
// and none of `without`", or the same on the second tag; the fallback takes
// the first candidate of either fallback tag. -1 ends a feature list, tag -1
// never matches.
struct PreClassRule {
  int16_t tag;
  // Both must be present; a kNo entry asks for nothing, so a row with two of them tests the tag
  // alone.
  int16_t with[2];
  int16_t without;
  int16_t otherTag;
  // Must be a real feature code whenever otherTag is set, because the second test passes it on
  // without looking for kNo.
  int16_t otherWith;
  int16_t fallback;
  int16_t otherFallback;
};

constexpr int16_t kNo = -1;
// The position in the table is the code, so rows can't be moved or removed without renumbering.
// Rows 0, 14 and 15 have no tag at all and therefore never select anything. Code 6 accepts a
// conjunction with SUB or a preposition with PREP, then falls back to any conjunction or
// preposition.
constexpr PreClassRule kPreClassRules[kPreClassCodeCount] = {
    /*  0 */ {kNo, {kNo, kNo}, kNo, kNo, kNo, kNo, kNo},
    /*  1 */ {kTagConjunction, {kFeatCOR, kNo}, kNo, kNo, kNo, kTagConjunction, kNo},
    /*  2 */ {kTagNumeral, {kFeatCARD, kNo}, kNo, kNo, kNo, kTagNumeral, kNo},
    /*  3 */ {kTagArticle, {kNo, kNo}, kNo, kNo, kNo, kTagArticle, kNo},
    /*  4 */ {kTagAdverb, {kNo, kNo}, kNo, kNo, kNo, kTagAdverb, kNo},
    /*  5 */ {kTagR, {kNo, kNo}, kNo, kNo, kNo, kTagR, kNo},
    /*  6 */ {kTagConjunction, {kFeatSUB, kNo}, kNo, kTagPreposition, kFeatPREP, kTagConjunction, kTagPreposition},
    /*  7 */ {kTagR, {kNo, kNo}, kNo, kNo, kNo, kTagR, kNo},
    /*  8 */ {kTagPreposition, {kFeatCOM, kNo}, kNo, kNo, kNo, kTagPreposition, kNo},
    /*  9 */ {kTagPreposition, {kFeatSUPER, kNo}, kNo, kNo, kNo, kTagPreposition, kNo},
    /* 10 */ {kTagNumeral, {kNo, kNo}, kNo, kNo, kNo, kTagNumeral, kNo},
    /* 11 */ {kTagVerb, {kNo, kNo}, kNo, kNo, kNo, kTagVerb, kNo},
    /* 12 */ {kTagN, {kFeatSGL, kNo}, kNo, kNo, kNo, kTagN, kNo},
    /* 13 */ {kTagN, {kFeatPLU, kNo}, kNo, kNo, kNo, kTagN, kNo},
    /* 14 */ {kNo, {kNo, kNo}, kNo, kNo, kNo, kNo, kNo},
    /* 15 */ {kNo, {kNo, kNo}, kNo, kNo, kNo, kNo, kNo},
    /* 16 */ {kTagN, {kFeatPN, kFeatSGL}, kNo, kNo, kNo, kTagN, kNo},
    /* 17 */ {kTagN, {kFeatPN, kFeatPLU}, kNo, kNo, kNo, kTagN, kNo},
    /* 18 */ {kTagArticle, {kNo, kNo}, kNo, kNo, kNo, kTagArticle, kNo},
    /* 19 */ {kTagN, {kFeatPOSSESSIVE, kNo}, kNo, kNo, kNo, kTagN, kNo},
    /* 20 */ {kTagPronoun, {kFeatPERFLEX, kNo}, kNo, kNo, kNo, kTagPronoun, kNo},
    /* 21 */ {kTagPronoun, {kFeatPOSSESSIVE, kNo}, kNo, kNo, kNo, kTagPronoun, kNo},
    /* 22 */ {kTagAdverb, {kNo, kNo}, kNo, kNo, kNo, kTagAdverb, kNo},
    /* 23 */ {kTagPronoun, {kFeatCOM, kNo}, kNo, kNo, kNo, kTagPronoun, kNo},
    /* 24 */ {kTagPronoun, {kFeatSUPER, kNo}, kNo, kNo, kNo, kTagPronoun, kNo},
    /* 25 */ {kTagU, {kNo, kNo}, kNo, kNo, kNo, kTagU, kNo},
    /* 26 */ {kTagSymbol, {kNo, kNo}, kNo, kNo, kNo, kTagSymbol, kNo},
    /* 27 */ {kTagPreposition, {kNo, kNo}, kNo, kNo, kNo, kTagPreposition, kNo},
    /* 28 */ {kTagInterjection, {kNo, kNo}, kNo, kNo, kNo, kTagInterjection, kNo},
    /* 29 */ {kTagVerb, {kNo, kNo}, kNo, kNo, kNo, kTagVerb, kNo},
    /* 30 */ {kTagVerb, {kFeatPER, kNo}, kNo, kNo, kNo, kTagVerb, kNo},
    /* 31 */ {kTagVerb, {kFeatPRS, kNo}, kNo, kNo, kNo, kTagVerb, kNo},
    /* 32 */ {kTagVerb, {kFeatPSTPER, kNo}, kNo, kNo, kNo, kTagVerb, kNo},
    /* 33 */ {kTagVerb, {kFeatPRS, kNo}, kFeatP3, kNo, kNo, kTagVerb, kNo},
    /* 34 */ {kTagVerb, {kFeatPRS, kFeatP3}, kNo, kNo, kNo, kTagVerb, kNo},
    /* 35 */ {kTagArticle, {kNo, kNo}, kNo, kNo, kNo, kTagArticle, kNo},
    /* 36 */ {kTagPronoun, {kFeatRELINTR, kNo}, kNo, kNo, kNo, kTagPronoun, kNo},
    /* 37 */ {kTagPronoun, {kFeatPOSSESSIVE, kFeatRELINTR}, kNo, kNo, kNo, kTagPronoun, kNo},
    /* 38 */ {kTagAdverb, {kNo, kNo}, kNo, kNo, kNo, kTagAdverb, kNo},
};

bool HasAll(const WordCandidate* c, const int16_t (&codes)[2]) {
  for (const int16_t code : codes)
    if (code != kNo && FeatureBits_Has(&c->features, code) == 0) return false;
  return true;
}

const char* WordText(const TaggerState* state, int32_t i) { return state->words[i].text; }

// Clamps the stored count to 0..kTaggerWordCount, so the loops built on it stay inside the word
// and block arrays.
int32_t SentenceLength(const TaggerState* state) {
  return state->wordCount < 0 ? 0 : state->wordCount > kTaggerWordCount ? kTaggerWordCount : state->wordCount;
}

// The word equals the pattern ignoring case; "~rest" asks for a word ending
// in rest.
bool WordMatches(const char* word, const char* pattern) {
  if (pattern[0] != '~') return Str_CaseCompare(word, pattern) == 0;
  const char* rest = pattern + 1;
  const size_t wordLength = strnlen(word, kWordKeyBytes);
  const size_t restLength = std::strlen(rest);
  // The length test must come before the subtraction, which would wrap around on unsigned values.
  // For "walking" and "~ing" the comparison starts at 7 - 3 = 4.
  if (wordLength < restLength) return false;
  return Str_CaseCompare(word + (wordLength - restLength), rest) == 0;
}

}  // namespace

// Codes outside the table and code 0 match nothing, so the caller need not check the range. In
// code 33 `without` shuts out the P3 form of a present verb, which code 34 asks for.
int32_t PreClass_StrictMatch(int32_t code, const WordCandidate* c) {
  if (c == nullptr || code <= 0 || code >= kPreClassCodeCount) return 0;
  const PreClassRule& r = kPreClassRules[code];
  if (r.tag != kNo && c->tag == r.tag && HasAll(c, r.with) &&
      (r.without == kNo || FeatureBits_Has(&c->features, r.without) == 0))
    return 1;
  if (r.otherTag != kNo && c->tag == r.otherTag && FeatureBits_Has(&c->features, r.otherWith) != 0) return 1;
  return 0;
}

int32_t PreClass_FallbackMatch(int32_t code, const WordCandidate* c) {
  if (c == nullptr || code <= 0 || code >= kPreClassCodeCount) return 0;
  const PreClassRule& r = kPreClassRules[code];
  return (r.fallback != kNo && c->tag == r.fallback) || (r.otherFallback != kNo && c->tag == r.otherFallback) ? 1
                                                                                                            : 0;
}

// Marks at most one candidate per word from its pre-class, then runs the build's handlers in table
// order over the sentence, so they see these selections. A word with code 0 or no matching
// candidate gets no mark here, and its candidates all stay in the block.
int32_t NewTagger_ApplyClassAndRules(TaggerState* state) {
  if (state == nullptr) return -1;
  const int32_t words = SentenceLength(state);
  for (int32_t i = 0; i < words; ++i) {
    const int32_t code = state->words[i].preClass;
    CandidateBlock* block = &state->blocks[i];
    const int32_t count = block->count > kMaxWordCandidates ? kMaxWordCandidates : block->count;
    if (code == 0 || count <= 0) continue;
    int32_t chosen = -1;
    // The strict pass covers all candidates before the fallback starts, so a late exact match
    // beats an early loose one. For code 13, a singular noun at 0 and a plural noun at 1 select 1;
    // without the plural, 0 is taken.
    for (int32_t k = 0; k < count && chosen < 0; ++k)
      if (PreClass_StrictMatch(code, &block->candidates[k]) != 0) chosen = k;
    for (int32_t k = 0; k < count && chosen < 0; ++k)
      if (PreClass_FallbackMatch(code, &block->candidates[k]) != 0) chosen = k;
    if (chosen >= 0) block->candidates[chosen].selected = 1;
  }
  for (const TaggerRuleHandler handler : TaggerRuleHandlers)
    if (handler != nullptr) handler(state);
  return 1;
}

// Returns the index of the first candidate that fits, or -1. Tag 0 accepts any tag, and a null
// `requested` makes the tag the only test.
int32_t CandidateBlock_FindByTag(const CandidateBlock* block, int32_t tag, const FeatureBits* requested) {
  if (block == nullptr) return -1;
  const int32_t count = block->count > kMaxWordCandidates ? kMaxWordCandidates : block->count;
  for (int32_t i = 0; i < count; ++i) {
    const WordCandidate& c = block->candidates[i];
    if (tag != 0 && c.tag != tag) continue;
    bool holds = true;
    for (int32_t field = 1; field <= kFeatureFieldCount && holds && requested != nullptr; ++field) {
      const uint32_t want = FeatureBits_Field(requested, field);
      // Each wanted bit must be present and extra bits do no harm: a want of 5 is met by 7 but not
      // by 4. A field with nothing requested always holds.
      holds = (FeatureBits_Field(&c.features, field) & want) == want;
    }
    if (holds) return i;
  }
  return -1;
}

// Both 1 and -1 in `selected` count as a decision; other values do not.
int32_t CandidateBlock_HasSelected(const CandidateBlock* block) {
  if (block == nullptr) return 0;
  const int32_t count = block->count > kMaxWordCandidates ? kMaxWordCandidates : block->count;
  for (int32_t i = 0; i < count; ++i)
    if (block->candidates[i].selected == 1 || block->candidates[i].selected == -1) return 1;
  return 0;
}

// Compares bytes exactly, so unlike the "~" patterns of WordMatches it respects case. An empty
// text or suffix gives 0.
int32_t Str_EndsWith(const char* text, const char* suffix) {
  if (text == nullptr || suffix == nullptr || text[0] == '\0' || suffix[0] == '\0') return 0;
  const size_t n = std::strlen(text), m = std::strlen(suffix);
  return n >= m && std::memcmp(text + (n - m), suffix, m) == 0 ? 1 : 0;
}

// Looks at up to `count` words beginning one step away from `index`, never at `index` itself, and
// stops at the sentence edge. The sign of `step` gives the direction: index 5, count 3 and step -1
// visit words 4, 3 and 2.
int32_t Rules_ContextHasWord(const TaggerState* state, int32_t index, int32_t count, const char* pattern,
                             int32_t step) {
  if (state == nullptr || pattern == nullptr || step == 0) return 0;
  const int32_t words = SentenceLength(state);
  int32_t at = index + step;
  for (int32_t seen = 0; seen < count && at >= 0 && at < words; ++seen, at += step)
    if (WordMatches(WordText(state, at), pattern)) return 1;
  return 0;
}

// `step` moves only the starting word; the phrase itself is always compared from left to right.
// With index 5, count 2 and step -1, a two-word phrase is tried on words 4 and 5, then 3 and 4, so
// a match may cover the word at `index`. The "~" prefix has no special meaning here.
int32_t Rules_ContextHasPhrase(const TaggerState* state, int32_t index, int32_t count, const char* phrase,
                               int32_t step) {
  if (state == nullptr || phrase == nullptr || phrase[0] == '\0' || step == 0) return 0;
  const int32_t words = SentenceLength(state);
  int32_t at = index + step;
  for (int32_t seen = 0; seen < count && at >= 0 && at < words; ++seen, at += step) {
    const char* rest = phrase;
    int32_t w = at;
    bool matched = true;
    while (matched && *rest != '\0') {
      const char* blank = std::strchr(rest, ' ');
      const size_t n = blank != nullptr ? static_cast<size_t>(blank - rest) : std::strlen(rest);
      // An empty piece, from a leading or doubled blank, makes the phrase fail, so its words must
      // be separated by single blanks. The length limit keeps the copy below within `piece`, and
      // running past the last word also fails.
      if (n == 0 || n > static_cast<size_t>(kMaxTokenText) || w >= words) {
        matched = false;
        break;
      }
      char piece[kWordKeyBytes];
      std::memcpy(piece, rest, n);
      piece[n] = '\0';
      matched = Str_CaseCompare(WordText(state, w), piece) == 0;
      ++w;
      rest = blank != nullptr ? blank + 1 : rest + n;
    }
    if (matched) return 1;
  }
  return 0;
}
