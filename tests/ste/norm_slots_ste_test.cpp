// The Scottish build's normaliser slots and tagger word record.
#include <gtest/gtest.h>

#include "normalise/analysis_seam.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_userdict.h"

namespace {

TEST(NormSlotsSte, TryTheEnglishChainWithTheScottishLanguageCode) {
  const NormDispatchSlots& s = NormDispatch_BuildSlots;
  EXPECT_EQ(Language_Code(), 42);
  EXPECT_EQ(s.internalSymbols, 1);
  // Asserted before chain[1] is read, so a chain of another length stops the test here. The second
  // entry must be the user dictionary rule itself, compared by function address.
  ASSERT_EQ(s.chainCount, 14);
  EXPECT_EQ(s.chain[1], &NormRule_UserDict);
  EXPECT_NE(s.questionType, nullptr);
  EXPECT_EQ(static_cast<int32_t>(sizeof(TaggerWord)), kTaggerWordBytes);
}

}  // namespace
