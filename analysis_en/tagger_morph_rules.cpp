// What a build may replace of the connection test: how one L analysis fills
// a node, the suffix rule and the compound rule. Irish English analyses
// end after the cost, and two stems join only as numerals.
#include "analysis_en/tagger.h"

int32_t MorphNode_SetAnalysis(TaggerState* state, int32_t index, int32_t start, int32_t end, const uint8_t* analysis) {
  return MorphNode_ReadAnalysis(state, index, start, end, analysis, nullptr);
}

int32_t MorphRule_SuffixAttaches(int32_t pt, int32_t pk, int32_t a, int32_t k, const char* s) {
  return MorphRule_EnglishSuffixAttaches(pt, pk, a, k, s);
}

int32_t MorphRule_BlocksCompound(const MorphNode* previous, int32_t tag, const char* /*text*/) {
  return previous != nullptr && previous->tag == kTagNumeral && tag == kTagNumeral ? 0 : 1;
}
