// The shared sentence end in the French build: "..." is plain full stops,
// and the scan over an ended sentence's trailing marks does not stop at an
// internal symbol (the French text coding has none).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_rules_shared.h"

namespace {

int32_t TestWord(NormContext* c, PatternMatch*, const char* text, int32_t offset) {
  int32_t n = 0;
  while ((text[n] >= 'a' && text[n] <= 'z') || (text[n] >= 'A' && text[n] <= 'Z')) ++n;
  if (n == 0) return -1;
  const std::string word(text, static_cast<size_t>(n));
  return NormTokens_AddOne(c, word.c_str(), offset, offset + n, kTokenWord) == 0 ? 0 : n;
}

const NormDispatchSlots kSlots = {
    .languageCode = 6,
    .internalSymbols = 0,
    .url = nullptr,
    .sentenceEnd = NormRule_SentenceEnd,
    .skipTrailing = SentenceEnd_SkipTrailing,
    .chain = nullptr,
    .chainCount = 0,
    .punctuation = nullptr,
    .word = TestWord,
    .questionType = nullptr,
};

TEST(NormSentenceEndCfr, ReadsAnEllipsisAsFullStopsAndScansOverInternalSymbols) {
  struct Row {
    const char* name;
    std::string text;
    int32_t result, consumed;
    std::vector<int32_t> breaks;
  };
  const Row rows[] = {
      {"an ellipsis before a small letter leaves a full stop", "Attends... et puis", 0, 18, {kBreakCodeFullStop, 0, 0}},
      {"an ellipsis before a capital ends the sentence", "Attends... Puis", 1, 11, {kBreakCodeFullStop}},
      {"an internal symbol after the end is passed over", "Fini. \x8F\x9D\x21 la", 1, 10, {kBreakCodeFullStop}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    EXPECT_EQ(TextNormaliser_RunWith(r.text.c_str(), f.context, 0, &kSlots), r.result);
    EXPECT_EQ(f.context->consumedCount, r.consumed);
    EXPECT_EQ(f.BreakCodes(), r.breaks);
  }
}

}  // namespace
