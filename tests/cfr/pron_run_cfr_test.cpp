// Whole sentences through the French tagger run and the pronunciation
// builder on the fixture dictionary: liaison before a vowel only, and
// acronyms spelled with the French letter names.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_hashdict.h"
#include "fr_pron_support.h"
#include "kxdb/fixture_words_cfr.h"
#include "support/tagger_fixture_cfr.h"

namespace {

using frpron::Names;

// Lets unique_ptr hand the state back through NewTagger_Destroy, the counterpart of
// NewTagger_Create, instead of a plain delete.
struct StateDeleter {
  void operator()(TaggerState* s) const { NewTagger_Destroy(s); }
};

class FrPronRunTest : public FrTaggerFixture {
 protected:
  FrPronRunTest() : FrTaggerFixture("kx_frpron_run_") {}
  void SetUp() override {
    FrTaggerFixture::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // state would be created on a fixture that failed to load.
    if (HasFatalFailure()) return;
    state_.reset(NewTagger_Create());
    ASSERT_NE(state_, nullptr);
  }
  void TearDown() override {
    // The state goes before the base fixture is torn down, the reverse of the order in SetUp.
    state_.reset();
    FrTaggerFixture::TearDown();
  }
  // Runs the sentence; the phones and marks of each word.
  std::vector<std::pair<std::string, std::string>> Run(const std::vector<const char*>& texts) {
    TaggerState* s = state_.get();
    // One test runs several sentences on the same state, so candidates left from "Les amis" must
    // not reach "Les chats".
    for (CandidateBlock& b : s->blocks) std::memset(&b, 0, sizeof b);
    for (size_t i = 0; i < texts.size(); ++i) {
      TaggerWord& w = s->words[i];
      std::memset(&w, 0, sizeof w);
      std::strncpy(w.text, texts[i], sizeof w.text - 1);
      w.tokenClass = kFrClassWord;
    }
    NewTagger_SetWordCount(s, static_cast<int32_t>(texts.size()));
    EXPECT_EQ(NewTagger_Run_Cfr(s), 1);
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = 0; i < texts.size(); ++i) out.emplace_back(Names(s->words[i].phones), s->words[i].sourceMarks);
    return out;
  }

  std::unique_ptr<TaggerState, StateDeleter> state_;
};

TEST_F(FrPronRunTest, LiaisonOnlyBeforeAVowel) {
  const auto amis = Run({"Les", "amis"});
  EXPECT_EQ(amis[0].first, "L E0 Z");
  // Marks run parallel to the phones: E for L and E0, L for the liaison Z.
  EXPECT_EQ(amis[0].second, "EEL");
  const auto chats = Run({"Les", "chats"});
  EXPECT_EQ(chats[0].first, "L E0");
  // The search is in the marks, since the phones hold an L of their own.
  EXPECT_EQ(chats[0].second.find('L'), std::string::npos);
}

TEST_F(FrPronRunTest, AcronymSpelledWithFrenchNames) {
  const auto words = Run({"la", "BBC"});
  EXPECT_EQ(words[1].first, "B E0 <i> B E0 <i> S E0");
  // The two <i> breaks carry S like the letter names, which makes eight marks for six phones.
  EXPECT_EQ(words[1].second, "SSSSSSSS");
}

}  // namespace
