// Scottish connection rules. Analyses carry a fourth number, the tag the
// morpheme before must have; the clitics 'll 've 'd 'm attach to a noun stem;
// and a noun may follow a noun or adjective that begins the word when it is
// long enough to be a word of its own (or one of a few short ones), but after
// a proper noun only as "men".
#include <string_view>

#include "analysis_en/tagger.h"
#include "core/kx_hashdict.h"

// The Scottish bounds of lang_build.h describe these records as built.
static_assert(sizeof(MorphNode) == kMorphNodeBytes);
static_assert(sizeof(TaggerState) == kTaggerStateBytes);

int32_t MorphNode_SetAnalysis(TaggerState* state, int32_t index, int32_t start, int32_t end, const uint8_t* analysis) {
  const uint8_t* rest = nullptr;
  if (MorphNode_ReadAnalysis(state, index, start, end, analysis, &rest) == 0) return 0;
  // 0x80 and a missing number both decode to 0: no demand.
  int32_t required = 0;
  DictNumber_Decode(rest, &required);
  state->nodes[index].requiredPrevious = static_cast<int16_t>(required);
  return 1;
}

int32_t MorphRule_SuffixAttaches(int32_t pt, int32_t pk, int32_t a, int32_t k, const char* s) {
  if (MorphRule_EnglishSuffixAttaches(pt, pk, a, k, s) != 0) return 1;
  if (s == nullptr || pt != kTagN || pk != kKindStem) return 0;
  const std::string_view text(s);
  return text == "'ll" || text == "'ve" || text == "'d" || text == "'m" ? 1 : 0;
}

int32_t MorphRule_BlocksCompound(const MorphNode* previous, int32_t tag, const char* text) {
  if (previous == nullptr) return 1;
  const int32_t pt = previous->tag;
  const bool nounAfterWordStart = previous->start == 0 && (pt == kTagN || pt == kTagAdjective) && tag == kTagN;
  if (!nounAfterWordStart) return pt == kTagNumeral && tag == kTagNumeral ? 0 : 1;

  const std::string_view s(text != nullptr ? text : "");
  const bool men = s == "men";
  FeatureBits bits;
  FeatureBits_Clear(&bits);
  FeatureBits_DecodeName(previous->feature, -1, &bits);
  if (pt == kTagN && FeatureBits_Has(&bits, kFeatPN) != 0) return men ? 0 : 1;
  return s.size() >= 5 || men || s == "art" || s == "webs" ? 0 : 1;
}
