// The French build's normaliser slots: no address slot, no internal symbols,
// no question step.
#include <gtest/gtest.h>

#include "normalise/norm_context.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_userdict.h"

namespace {

TEST(NormSlotsCfr, TryThirteenRecognisersAndStepOverSingleBytes) {
  const NormDispatchSlots& s = NormDispatch_BuildSlots;
  EXPECT_EQ(Language_Code(), 6);
  EXPECT_EQ(s.internalSymbols, 0);
  ASSERT_EQ(s.chainCount, 13);
  EXPECT_EQ(s.chain[1], &NormRule_UserDict);
  EXPECT_EQ(s.questionType, nullptr);

  NormContext* c = TextNormaliser_Create();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(TextNormaliser_Run("a\x8F\x9D", c, 0), 0);
  EXPECT_EQ(c->consumedCount, 3);
  EXPECT_EQ(c->tokens->tokens[0].languageCode, 6);
  TextNormaliser_Destroy(c);
}

}  // namespace
