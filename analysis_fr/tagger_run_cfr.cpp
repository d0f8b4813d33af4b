// The French tagger's state and its run over one sentence: per word the
// lattice and its ordered candidates, then the context rules and the
// pronunciation builder.
#include <cstring>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_mem.h"

namespace {

// Slots past a block's count are kept clear, so only the used ones (and
// the one a rejected build may have written at the count) are cleared.
void ClearBlock(CandidateBlock* block) {
  const int32_t used = block->count < 0                    ? kMaxWordCandidates
                       : block->count < kMaxWordCandidates ? block->count + 1
                                                           : kMaxWordCandidates;
  std::memset(block->candidates, 0, static_cast<size_t>(used) * sizeof(WordCandidate));
  block->count = 0;
}

}  // namespace

int32_t NewTagger_IsLinked() { return 1; }

TaggerState* NewTagger_Create() {
  auto* state = static_cast<TaggerState*>(Mem_AllocZero(1, static_cast<int32_t>(sizeof(TaggerState))));
  if (state == nullptr) return nullptr;
  for (MorphNode& node : state->nodes) MorphNode_Clear(&node);
  return state;
}

void NewTagger_Destroy(TaggerState* state) { Mem_Free(state); }

void NewTagger_ReleaseSpare() {}

TaggerWord* NewTagger_Word(TaggerState* state, int32_t index) {
  if (state == nullptr || index < 0 || index >= kTaggerWordCount) return nullptr;
  return &state->words[index];
}

void NewTagger_SetWordCount(TaggerState* state, int32_t count) {
  if (state != nullptr && count >= 0 && count <= kTaggerWordCount) state->wordCount = static_cast<int16_t>(count);
}

int32_t NewTagger_Run(TaggerState* state) { return NewTagger_Run_Cfr(state); }

int32_t NewTagger_Run_Cfr(TaggerState* state) {
  if (state == nullptr) return -1;
  for (CandidateBlock& block : state->blocks) ClearBlock(&block);
  const int32_t count = state->wordCount < 0                  ? 0
                        : state->wordCount > kTaggerWordCount ? kTaggerWordCount
                                                              : state->wordCount;
  for (int32_t i = 0; i < count; ++i) {
    TaggerWord& word = state->words[i];
    if (word.tokenClass != kTokenUserDictOrPhoneme) {
      char lowered[kMarkTextBytes + 2] = "";
      const size_t n = strnlen(word.text, sizeof word.text);
      if (n >= sizeof word.text) break;  // not terminated: longer than any word the lattice takes
      if (n > 0) FrStr_ToLowerCopy(lowered, word.text, static_cast<int32_t>(sizeof lowered));
      if (NewTagger_BuildLattice_Cfr(lowered, state, word.spellerWord) < 0) break;
    }
    if (NewTagger_PathsToCandidates_Cfr(state, i) < 0 || NewTagger_SortCandidates_Cfr(state, i) < 0) return -1;
  }
  NewTagger_ApplyClassAndRules_Cfr(state);
  if (Pron_BuildSentence_Cfr(state->blocks, state->words, count) < 0) return -1;
  return 1;
}
