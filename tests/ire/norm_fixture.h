// A normaliser context for tests: made as the channel makes it, without
// tagger state, so that runs end before the tagger.
#pragma once
#include <string>
#include <vector>

#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"

struct NormFixture {
  NormContext* context = TextNormaliser_Create();

  NormFixture() {
    if (context != nullptr && context->tagger != nullptr) {
      NewTagger_Destroy(context->tagger);
      context->tagger = nullptr;
    }
    TextNormaliser_ResetTokens(context);
  }
  ~NormFixture() { TextNormaliser_Destroy(context); }
  NormFixture(const NormFixture&) = delete;
  NormFixture& operator=(const NormFixture&) = delete;

  NormTokenTable& Table() const { return *context->tokens; }
  int32_t Count() const { return context->tokens->count; }
  NormToken& Token(int32_t i) const { return context->tokens->tokens[i]; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (int32_t i = 0; i < Count(); ++i) out.emplace_back(Token(i).text);
    return out;
  }
  std::vector<int32_t> Classes() const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < Count(); ++i) out.push_back(Token(i).tokenClass);
    return out;
  }
  std::vector<int32_t> BreakCodes() const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < Count(); ++i) out.push_back(Token(i).breakCode);
    return out;
  }
  // Fills the table with n one-letter tokens.
  void Fill(int32_t n) const {
    for (int32_t i = 0; i < n; ++i) NormTokens_AddOne(context, "w", i, i + 1, kTokenWord);
  }
};
