// Stand-ins for the analysis calls of normalise/analysis_seam.h that the
// French analysis does not make yet: the tagger (no context gets tagger
// state while NewTagger_IsLinked answers 0) and the spelling decisions.
// Delete each when its module lands.
#include <cstring>

#include "core/kx_mem.h"
#include "normalise/analysis_seam.h"

struct TaggerState {
  int16_t wordCount;
  TaggerWord words[kTaggerWordCount];
};

int32_t NewTagger_IsLinked() { return 0; }

TaggerState* NewTagger_Create() {
  return static_cast<TaggerState*>(Mem_AllocZero(1, static_cast<int32_t>(sizeof(TaggerState))));
}

void NewTagger_Destroy(TaggerState* state) { Mem_Free(state); }

int32_t NewTagger_Run(TaggerState* state) { return state != nullptr ? 1 : -1; }

TaggerWord* NewTagger_Word(TaggerState* state, int32_t index) {
  if (state == nullptr || index < 0 || index >= kTaggerWordCount) return nullptr;
  return &state->words[index];
}

void NewTagger_SetWordCount(TaggerState* state, int32_t count) {
  if (state != nullptr && count >= 0 && count <= kTaggerWordCount) state->wordCount = static_cast<int16_t>(count);
}

int32_t Pron_ShouldSpell(const char*) { return 0; }

int32_t Spell_FittingLength(const char* word) { return word != nullptr ? static_cast<int32_t>(std::strlen(word)) : 0; }

// Given phones are kept as they are.
void Pron_EnsurePrimaryStress(const uint8_t* phones, uint8_t* out, const char*) {
  if (out == nullptr) return;
  int32_t n = 0;
  while (phones != nullptr && n < kPhoneStringBytes - 1 && phones[n] != 0) {
    out[n] = phones[n];
    ++n;
  }
  out[n] = 0;
}
