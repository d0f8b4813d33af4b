// The English suffix and clitic rules: the shared steps with the stem read
// by Pron_WholeWord and "CIA" always spelled.
#include "analysis_en/pron_morph.h"
#include "analysis_en/pron_suffix_steps.h"

int32_t Pron_SuffixRules(PronWorkRecord* out, const char* word, int32_t position, int32_t* consumed,
                         int32_t* phoneCount, int32_t tag, const TaggerWord* /*words*/, int32_t /*index*/,
                         int32_t /*count*/) {
  static constexpr PronSuffixVariant kEnglish = {Pron_WholeWord, "CIA", 0, false};
  return PronSuffix_Run(out, word, position, consumed, phoneCount, tag, kEnglish);
}
