// French and English letter-to-sound on the fixture trees, the word-language
// decision on hand-made sentences, the morpheme-by-morpheme reading of
// hand-made work records, and whole sentences through the tagger run.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis_fr/lts_trees_cfr.h"
#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/pron_sources_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_hashdict.h"
#include "fr_pron_support.h"
#include "kxdb/fixture_words_cfr.h"
#include "support/tagger_fixture_cfr.h"

namespace {

using frpron::Codes;
using frpron::Names;

struct StateDeleter {
  void operator()(TaggerState* s) const { NewTagger_Destroy(s); }
};

class FrLtsTest : public FrTaggerFixture {
 protected:
  FrLtsTest() : FrTaggerFixture("kx_frlts_") {}

  static std::string French(const char* letters, int32_t* twoPhone = nullptr) {
    uint8_t out[kFrLtsOutBytes];
    const int32_t n = Pron_LetterToSound_Cfr(letters, out);
    if (twoPhone != nullptr) *twoPhone = n;
    return Names(out);
  }
  static std::string English(const char* letters) {
    uint8_t out[kFrLtsOutBytes];
    EXPECT_EQ(FrLts_EnglishWord(out, letters), 1);
    return Names(out);
  }

  // A sentence of plain words with the given language modes and flags.
  struct Words {
    std::vector<TaggerWord> words;
    std::vector<uint8_t> table;
  };
  static Words Sentence(const std::vector<const char*>& texts, const std::vector<uint8_t>& modes,
                        const std::vector<uint8_t>& flags = {}) {
    Words s;
    s.words.resize(texts.size());
    s.table.assign(2 * texts.size(), 0);
    for (size_t i = 0; i < texts.size(); ++i) {
      TaggerWord& w = s.words[i];
      std::memset(&w, 0, sizeof w);
      std::strncpy(w.text, texts[i], sizeof w.text - 1);
      w.tokenClass = kFrClassWord;
      s.table[2 * i] = modes[i];
      s.table[2 * i + 1] = i < flags.size() ? flags[i] : 0;
    }
    return s;
  }
  struct Decision {
    int32_t result;
    uint8_t mode;
    uint8_t flag;
    std::string phones;
  };
  static Decision Decide(Words* s, int32_t i) {
    Decision d{0, s->table[2 * i], s->table[2 * i + 1], ""};
    uint8_t phones[kFrWorkPhoneBytes] = {};
    d.result = FrPron_Phrases(s->words[i].text, s->words.data(), i, static_cast<int32_t>(s->words.size()),
                              s->table.data(), phones, &d.mode, &d.flag);
    d.phones = Names(phones);
    return d;
  }

  // A work record: letters, boundary marks, coverage, candidate phones
  // (morphemes separated by "|").
  static PronWork Work(const char* letters, const char* marks, const char* coverage, const std::string& candidate,
                       uint8_t mode = kFrModeFrench) {
    PronWork w;
    std::memset(&w, 0, sizeof w);
    std::strncpy(w.letters, letters, sizeof w.letters - 1);
    std::strncpy(w.boundaryMarks, marks, sizeof w.boundaryMarks - 1);
    std::strncpy(w.coverage, coverage, sizeof w.coverage - 1);
    size_t n = 0;
    std::string part;
    auto flush = [&](bool end) {
      const frpron::Bytes codes = Codes(part);
      for (size_t k = 0; k + 1 < codes.size(); ++k) w.candidatePhones[n++] = codes[k];
      if (end) w.candidatePhones[n++] = 254;
      part.clear();
    };
    for (char c : candidate) {
      if (c == '|') {
        flush(true);
      } else {
        part += c;
      }
    }
    if (!part.empty()) flush(true);
    w.languageMode = mode;
    return w;
  }
};

TEST_F(FrLtsTest, FrenchLettersAccentsDigitsAndBreaks) {
  struct Row {
    const char* letters;
    const char* phones;
    int32_t twoPhone;
  };
  const Row rows[] = {
      {"qu", "K", 0},
      // u acute takes the tree of u (silent after q) and reads as u in the
      // context of q (K, not K S).
      {"q\xfa", "K", 0},
      {"qa", "K S A0", 1},
      {"\xff", "I0", 0},           // y diaeresis: the tree of y
      {"a1b", "A0 B", 0},          // a digit has no class
      {"b-d", "B D", 0},           // no vowel since the previous break
      {"ba-", "B A0 <i>", 0},      // a final break after a vowel stays
      {"xa-", "K S A0", 1},        // ... unless a two-phone class occurred
      {"ba-xo", "B A0 <i> K S O0", 1},
      {"", "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.letters);
    int32_t twoPhone = -1;
    EXPECT_EQ(French(row.letters, &twoPhone), row.phones);
    EXPECT_EQ(twoPhone, row.twoPhone);
  }
  int16_t record[kFrLtsFeatureCount];
  const int16_t classes[1] = {0};
  FrLts_LetterContext(record, "q\xfa" "1", 3, 0, classes, 1);
  EXPECT_EQ(record[4], 21);  // u acute reads as u
  EXPECT_EQ(record[5], 0);   // a digit is no letter
  EXPECT_EQ(record[2], 0);   // before the word
}

TEST_F(FrLtsTest, EnglishLettersSplitPhonesAndEmptyReadings) {
  EXPECT_EQ(English("ten"), "t ah0 N");  // EUEN0: ah0 and the French N
  EXPECT_EQ(English("bax"), "b ae1 k s");
  EXPECT_EQ(English("a-b"), "ae1 <h> b");
  EXPECT_EQ(English("b'1"), "b");
  uint8_t out[kFrLtsOutBytes] = {7, 7, 0};
  EXPECT_EQ(FrLts_EnglishWordOrEmpty(out, "12"), 0);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(FrLts_EnglishWordOrEmpty(out, "\xe9"), 0);  // in the alphabet, but no class
  EXPECT_EQ(FrLts_EnglishWordOrEmpty(out, "be"), 1);
  EXPECT_EQ(Names(out), "b");

  uint8_t two[3] = {};
  EXPECT_EQ(FrLts_SplitEnglishPhone(150, two, 0), 2);
  EXPECT_EQ(Names(two), "eh1 r");
  EXPECT_EQ(FrLts_SplitEnglishPhone(155, two, 0), 2);
  EXPECT_EQ(Names(two), "ah0 N");
  EXPECT_EQ(FrLts_SplitEnglishPhone(156, two, 0), 0);
}

TEST_F(FrLtsTest, AFailedTreeSetFailsTheTaggerLoad) {
  Language_Tagger_Done(&data_);
  std::vector<kxdb::ContainerEntry> files;
  std::string error;
  ASSERT_TRUE(kxdb::FixtureCfrTaggerFiles("data-common/dict-cfr/", {}, &files, &error)) << error;
  for (const char* name : {"atmt.eur.us.tree3", "atmt.cfr.tree3"}) {
    SCOPED_TRACE(name);
    std::vector<kxdb::ContainerEntry> damaged = files;
    for (kxdb::ContainerEntry& e : damaged)
      if (e.name.size() >= std::strlen(name) && e.name.compare(e.name.size() - std::strlen(name), std::string::npos, name) == 0)
        e.data.resize(e.data.size() / 2);
    DbContainer_Clear();
    PackAndLoad(damaged);
    EXPECT_EQ(Language_Tagger_Init(&data_, tagger_), -1);
    EXPECT_EQ(French("ba"), "");  // no trees kept
  }
  DbContainer_Clear();
  PackAndLoad(files);
  ASSERT_EQ(Language_Tagger_Init(&data_, tagger_), 1);
}

TEST_F(FrLtsTest, PhrasesFunctionWordsAndFixedReadings) {
  {
    Words s = Sentence({"app", "store"}, {kFrModeFrench, kFrModeFrench});
    for (int32_t i = 0; i < 2; ++i) {
      const Decision d = Decide(&s, i);
      EXPECT_EQ(d.result, 0);
      EXPECT_EQ(d.mode, kFrModeUndecided);
      EXPECT_EQ(d.flag, 1);
    }
  }
  {
    // A function word between English words of mode 2 reads English; "et"
    // there stays French.
    Words s = Sentence({"cloud", "de", "computing"}, {kFrModeEnglishUnknown, kFrModeUndecided, kFrModeEnglishUnknown},
                       {1, 0, 1});
    s.words[1].functionWord = 1;
    const Decision d = Decide(&s, 1);
    EXPECT_EQ(d.flag, 1);
    EXPECT_EQ(s.words[1].functionWord, 0);
    Words e = Sentence({"cloud", "et", "computing"}, {kFrModeEnglishUnknown, kFrModeUndecided, kFrModeEnglishUnknown},
                       {1, 0, 1});
    e.words[1].functionWord = 1;
    EXPECT_EQ(Decide(&e, 1).flag, 0);
    EXPECT_EQ(e.words[1].functionWord, 1);
  }
  {
    Words s = Sentence({"you", "I", "can"}, {kFrModeUndecided, kFrModeUndecided, kFrModeUndecided});
    const Decision d = Decide(&s, 1);
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.flag, 1);
    EXPECT_EQ(d.phones, "ay1");
  }
  {
    Words s = Sentence({"wii", "U"}, {kFrModeUndecided, kFrModeUndecided});
    EXPECT_EQ(Decide(&s, 1).phones, "y uw1");
    Words f = Sentence({"facebook", "live"}, {kFrModeUndecided, kFrModeUndecided});
    EXPECT_EQ(Decide(&f, 1).phones, "l ay1 v");
  }
  {
    // A French word keeps its decision away from the phrases.
    Words s = Sentence({"you", "I", "can"}, {kFrModeFrench, kFrModeFrench, kFrModeFrench});
    const Decision d = Decide(&s, 1);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.mode, kFrModeFrench);
    EXPECT_EQ(d.flag, 0);
  }
}

TEST_F(FrLtsTest, MorphemeReadings) {
  struct Row {
    const char* name;
    PronWork work;
    const char* phones;
    const char* marks;
  };
  const Row rows[] = {
      // "t" between hyphens: TS before "il" (read from the dictionary), T
      // before "on".
      {"va-t-il", Work("va-t-il", "s0---s0", "1100000", "V A0|"), "V A0 TS I0 L", "EEAEE"},
      {"va-t-on", Work("va-t-on", "s0---s0", "1100000", "V A0|"), "V A0 T O0 N", "EEAAA"},
      // A word beginning "a-" starts with A0, the hyphen no break.
      {"a-bc", Work("a-bc", "", "", ""), "A0 B K", "AAA"},
      // A covered "ions" after a stem ending in T loses the T.
      {"dations", Work("dations", "s000000", "0001111", "J ON0|"), "D A0 J ON0", "AAEE"},
      {"dapions", Work("dapions", "s000000", "0001111", "J ON0|"), "D A0 P J ON0", "AAAEE"},
      // An undecided word reads its hyphen as a break.
      {"ba-bo", Work("ba-bo", "s0-s0", "11011", "B A0|B O0|", kFrModeUndecided), "B A0 <i> B O0", "EEAEE"},
      {"ba-bo french", Work("ba-bo", "s0-s0", "11011", "B A0|B O0|"), "B A0 B O0", "EEEE"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PronWork w = row.work;
    char spelled = '0';
    EXPECT_EQ(FrPron_ByMorphemes(&w, w.letters, 1, &spelled), 1);
    EXPECT_EQ(Names(w.phones), row.phones);
    EXPECT_STREQ(w.sourceMarks, row.marks);
  }
}

TEST_F(FrLtsTest, ALongCompoundIsCutAtTheWordLimit) {
  std::string candidate;
  for (int32_t k = 0; k < 49; ++k) candidate += "B A0 ";
  PronWork w = Work("babababababababababadopodopo", "", "1110000000000000000000000000", candidate + "|");
  char spelled = '0';
  EXPECT_EQ(FrPron_ByMorphemes(&w, w.letters, 1, &spelled), 1);
  EXPECT_EQ(PronWork_PhoneCount(&w), kMaxPhonesPerWord);
  EXPECT_EQ(std::strlen(w.sourceMarks), static_cast<size_t>(kMaxPhonesPerWord));
  EXPECT_EQ(w.phones[98], Codes("A0")[0]);  // the first letter read after the candidate
}

TEST_F(FrLtsTest, EnglishWordReadings) {
  PronWork w = Work("bat's", "", "", "");
  EXPECT_EQ(FrPron_EnglishWord(&w, 0), 1);
  EXPECT_EQ(Names(w.phones), "b ae1 t s");
  EXPECT_STREQ(w.sourceMarks, "FFFF");
  PronWork e = Work("12's", "", "", "");
  EXPECT_EQ(FrPron_EnglishWord(&e, 0), 1);
  EXPECT_EQ(e.phones[0], 0);
}

class FrLtsRunTest : public FrLtsTest {
 protected:
  void SetUp() override {
    FrLtsTest::SetUp();
    state_.reset(NewTagger_Create());
    ASSERT_NE(state_, nullptr);
  }
  void TearDown() override {
    state_.reset();
    FrLtsTest::TearDown();
  }
  std::vector<std::pair<std::string, std::string>> Run(const std::vector<const char*>& texts) {
    TaggerState* s = state_.get();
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

TEST_F(FrLtsRunTest, UnknownWordsAndEnglishPhrasesReadByTheTrees) {
  const auto words = Run({"le", "bagou", "app", "store"});
  EXPECT_EQ(words[1].first, "B A0 <g> G O0 <g> Y0");
  EXPECT_EQ(words[1].second, "AAAAAAA");
  // The phrase makes both words English; their dictionary readings are
  // French, so the English trees read them.
  EXPECT_EQ(words[2].first, "ae1 p p");
  EXPECT_EQ(words[2].second, "FFF");
  EXPECT_EQ(words[3].first, "s t ao1 r");
  EXPECT_EQ(words[3].second, "FFFF");
}

}  // namespace
