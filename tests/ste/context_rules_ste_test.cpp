// The tense of "read" in the Scottish build: the same context rules choose
// the past and the present reading, on the Scottish fixture dictionary with
// the homograph's two readings and a time word added.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_en/tagger.h"
#include "core/kx_hashdict.h"
#include "kxdb/dict_writer.h"
#include "kxdb/fixture_words_ste.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace {

// Runs the tagger over short sentences holding one ambiguous verb and checks which of its readings
// wins. SetUp adds these two entries to the fixture dictionary source, rebuilds the dictionary
// set, loads it and initialises the tagger on it. Here II1 belongs to the VB1 reading and EH1 to
// VB2, so a wrong choice of feature would also pick the wrong vowel.
const char kExtraWords[] =
    "read,V/VB1=10;V/VB2=12,R II1 D:V/VB1;R EH1 D:V/VB2,D=0x20\n"
    "yesterday,AV=10;N=12,D EH1 S T\n";

class ReadTenseSte : public ContainerFixture {
 protected:
  ReadTenseSte() : ContainerFixture("kx_read_tense_ste_") {}
  void SetUp() override {
    ContainerFixture::SetUp();
    std::vector<kxdb::ContainerEntry> files;
    std::string error;
    const std::string dict = std::string("data-common/dict-") + kLangCode + "/";
    ASSERT_TRUE(kxdb::FixtureSteTaggerFiles(dict, {}, &files, &error)) << error;
    std::vector<kxdb::DictEntrySource> entries;
    std::vector<kxdb::DictRecord> records;
    kxdb::DictSetFiles set;
    ASSERT_TRUE(kxdb::ParseDictSource(kxdb::FixtureSteTextAnalSource() + kExtraWords, kxdb::ScottishDictNames(),
                                      &entries, &error))
        << error;
    ASSERT_TRUE(kxdb::DictRecordsFromEntries(entries, &records, &error)) << error;
    ASSERT_TRUE(kxdb::BuildDictSet(records, {}, &set, &error)) << error;
    const kxdb::DictSetNames names = kxdb::TextAnalDicSetNames(kLangCode);
    // Only the four dictionary files are replaced by the rebuilt set; the remaining tagger files
    // keep their fixture data. Names are compared without their folder; a name with no slash is
    // kept whole, since npos + 1 wraps to 0.
    for (auto& f : files) {
      const std::string base = f.name.substr(f.name.rfind('/') + 1);
      if (base == names.params) f.data = set.params;
      if (base == names.records) f.data = set.records;
      if (base == names.index) f.data = set.index;
      if (base == names.check) f.data = set.check;
    }
    ASSERT_TRUE(TaggerFolder_Build(tagger_, (folder_ + "data-common/").c_str()));
    // The container has to be loaded before Language_Tagger_Init, which needs the dictionary files
    // packed here.
    PackAndLoad(files);
    ASSERT_EQ(Language_Tagger_Init(&data_, tagger_), 1);
  }
  void TearDown() override {
    // Runs before the base class tears the container down. It also runs when an assertion stops
    // SetUp early, in which case data_ may still hold only its initial zeros.
    Language_Tagger_Done(&data_);
    TaggerData_SetActive(nullptr);
    ContainerFixture::TearDown();
  }
  char tagger_[kPathBytes] = "";
  TaggerData data_{};
};

TEST_F(ReadTenseSte, PastAfterYesterdayAndPresentAfterAModal) {
  struct Case {
    const char* sentence;
    int word;
    int16_t reading;  // 213 present, 214 past
  } cases[] = {
      {"I read it yesterday", 1, 214},
      {"I will read it", 2, 213},
  };
  std::unique_ptr<TaggerState, void (*)(TaggerState*)> state(NewTagger_Create(), NewTagger_Destroy);
  ASSERT_NE(state, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    // One state serves both sentences, so words of the previous case are wiped first.
    for (int32_t i = 0; i < kTaggerWordCount; ++i) std::memset(&state->words[i], 0, sizeof(TaggerWord));
    std::istringstream in(c.sentence);
    int32_t n = 0;
    for (std::string w; in >> w; ++n) {
      std::strncpy(state->words[n].text, w.c_str(), kMaxTokenText);
      state->words[n].tokenClass = kTokenWord;
    }
    NewTagger_SetWordCount(state.get(), n);
    ASSERT_EQ(NewTagger_Run(state.get()), 1);
    const CandidateBlock& b = state->blocks[c.word];
    int chosen = -1;
    // Stops at the first selected candidate; chosen stays -1 if there is none, and the assertion
    // below then prevents a negative index.
    for (int32_t k = 0; k < b.count && chosen < 0; ++k)
      if (b.candidates[k].selected == 1) chosen = k;
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(b.candidates[chosen].tag, kTagVerb);
    // Both readings carry the verb tag, so only the feature bit tells past from present.
    EXPECT_EQ(FeatureBits_Has(&b.candidates[chosen].features, c.reading), 1);
  }
}

}  // namespace
