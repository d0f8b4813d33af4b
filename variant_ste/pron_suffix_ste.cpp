// Scottish suffix and clitic rules: the shared steps, with stems read by the
// Scottish whole-word reading, "PoC" spelled before its "'s", "liness" cut
// only from long words and mixed-case words read one case segment at a time.
#include "variant_ste/pron_suffix_ste.h"

#include <cstring>

#include "analysis_en/dict_entry.h"
#include "analysis_en/pron_internal.h"
#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_morph.h"
#include "analysis_en/pron_suffix_steps.h"
#include "core/kx_str.h"
#include "lang_build.h"
#include "variant_ste/pron_spell_ste.h"

namespace {

// The shared steps mark a stem by its source; the Scottish reading answers 1-3.
int32_t WholeWordMark(const char* word, uint8_t* phones) {
  switch (Pron_WholeWord_Ste(word, phones)) {
    case 1: return 'E';
    case 2: return 'A';
    case 3: return 'S';
    default: return 0;
  }
}

}  // namespace

int32_t Pron_WholeWord_Ste(const char* word, uint8_t* phones) {
  if (word == nullptr || phones == nullptr || word[0] == '\0') return 0;
  phones[0] = 0;
  char folded[kWordKeyBytes];
  PronText_Fold(folded, word);
  DictEntry foldedEntry;
  int32_t hasAnalysis = 0;
  const bool foldedFound = PronDict_Lookup(folded, &foldedEntry, &hasAnalysis) == 1;
  if (foldedFound && foldedEntry.pronCount > 0) {
    std::memcpy(phones, foldedEntry.prons[0], kPhoneStringBytes);
    phones[kMaxPhonesPerWord] = 0;
    return 1;
  }
  DictEntry writtenEntry;
  if (PronDict_Lookup(word, &writtenEntry, nullptr) == 1 && writtenEntry.spellMark == 'E') {
    Pron_SpellLetterNames(phones, folded);
    return 3;
  }
  if (foldedFound && hasAnalysis) {
    Pron_LetterToSound(word, phones);
    return 2;
  }
  return 0;
}

int32_t Pron_SuffixRules(PronWorkRecord* out, const char* word, int32_t position, int32_t* consumed,
                         int32_t* phoneCount, int32_t tag, const TaggerWord* /*words*/, int32_t /*index*/,
                         int32_t /*count*/) {
  static constexpr PronSuffixVariant kScottish = {WholeWordMark, "PoC", 8, true};
  return PronSuffix_Run(out, word, position, consumed, phoneCount, tag, kScottish);
}

int32_t Pron_SuffixRules_Ste(PronWorkRecord* out, const char* word, int32_t position, int32_t* consumed,
                             int32_t* segmentCut, int32_t tag) {
  int32_t taken = 0;
  int32_t phoneCount = 0;
  if (segmentCut != nullptr) *segmentCut = 0;
  const int32_t r = Pron_SuffixRules(out, word, position, &taken, &phoneCount, tag, nullptr, 0, 0);
  if (consumed != nullptr) *consumed = taken;
  if (r == 1 && segmentCut != nullptr && word != nullptr && taken > 0 && position + taken < Str_Length(word))
    *segmentCut = 1;
  return r;
}
