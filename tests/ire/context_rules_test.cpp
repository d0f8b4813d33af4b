// The context rules on the fixture dictionary: one table of sentences run
// through the tagger, each row naming a word and what the rules must make of
// it (a reading, nothing, a spelled token, a phrase break), grouped by the
// handler that decides it and with the rows where it must not fire; the
// dispatcher's order on hand-made candidates; the promise that the
// homograph rules choose at most one reading and rule none out; and whole
// sentences through the transcription call.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_en/rules.h"
#include "analysis_en/tagger.h"
#include "backend/analysis_text.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_text_prepare.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "support/tagger_fixture.h"

namespace fs = std::filesystem;

namespace {

struct StateDeleter {
  void operator()(TaggerState* s) const { NewTagger_Destroy(s); }
};
using StatePtr = std::unique_ptr<TaggerState, StateDeleter>;

enum class Expect {
  kReading,    // the chosen candidate has the tag and, when nonzero, the feature
  kFirst,      // the block's first candidate is chosen
  kUndecided,  // no candidate chosen or ruled out
  kNameOut,    // the proper-noun candidate is ruled out
  kSpelled,    // token class 23
  kNotSpelled,
  kBreak,  // break code 18
  kNoBreak,
};

constexpr int16_t kR1 = 213, kR2 = 214, kR3 = 215, kPrefix = 191;

struct Row {
  const char* handler;
  const char* sentence;  // words between blanks; a trailing ',' is a comma break
  int word;
  Expect expect;
  int16_t tag = 0;
  int16_t feature = 0;
};

const Row kRows[] = {
    // ---- lexical homographs ----
    {"lexical", "the a", 1, Expect::kReading, kTagN},
    {"lexical", "a can fall", 0, Expect::kUndecided},
    {"lexical", "A can fall", 0, Expect::kReading, kTagN},
    {"lexical", "I saw a", 2, Expect::kReading, kTagN},
    {"lexical", "a", 0, Expect::kReading, kTagN},
    {"lexical", "I think Nice is lovely", 2, Expect::kReading, kTagN, kFeatPN},
    {"lexical", "Nice is lovely", 0, Expect::kFirst},
    {"lexical", "I study at University of Reading", 5, Expect::kReading, kTagN, kFeatPN},
    {"lexical", "University of Reading", 2, Expect::kUndecided},
    {"lexical", "bows and arrows", 0, Expect::kReading, kTagN, kR2},
    {"lexical", "the row that we saw in town broke out", 1, Expect::kReading, kTagN, kR2},
    {"lexical", "the row that we all saw in town broke out", 1, Expect::kUndecided},
    {"lexical", "on a daily bases", 3, Expect::kReading, kTagN, kR2},
    {"lexical", "content providers", 0, Expect::kReading, kTagN},
    {"lexical", "we saw him present at the scene", 3, Expect::kReading, kTagN},
    {"lexical", "we saw him present at the", 3, Expect::kUndecided},
    {"lexical", "the IT project", 2, Expect::kReading, kTagN},
    {"lexical", "the it project", 2, Expect::kReading, kTagVerb},  // not a project field: the verb after "it"
    {"lexical", "the string wound up", 2, Expect::kReading, kTagVerb, kR2},
    {"lexical", "the road winds up", 2, Expect::kReading, kTagVerb, kR1},
    {"lexical", "the road winds", 2, Expect::kReading, kTagVerb},
    {"lexical", "for my sake", 2, Expect::kReading, kTagN, kR1},
    {"lexical", "rice wine and sake", 3, Expect::kReading, kTagN, kR2},
    {"lexical", "the sewer very very very very very very very very very very needle", 1, Expect::kReading, kTagN, kR2},
    {"lexical", "the sewer very very very very very very very very very very very needle", 1, Expect::kUndecided},
    {"lexical", "by the lake the bass then played a guitar", 4, Expect::kReading, kTagN, kR2},
    {"lexical", "by the lake a guitar and the bass", 7, Expect::kUndecided},
    {"lexical", "the catfish and the bass", 4, Expect::kReading, kTagN, kR2},
    {"lexical", "gem fish very very very very sardine", 6, Expect::kUndecided},
    {"lexical", "fish gem very very very very sardine", 6, Expect::kReading, kTagN, kR2},
    {"lexical", "take the lead", 2, Expect::kReading, kTagN, kR1},
    {"lexical", "lead paint", 0, Expect::kReading, kTagN, kR2},
    {"lexical", "inside", 0, Expect::kReading, kTagPreposition, kR1},
    {"lexical", "inside cars", 0, Expect::kReading, kTagPreposition, kR3},
    {"lexical", "putting on the golf green", 0, Expect::kReading, kTagVerb, kR2},
    {"lexical", "rock and roll", 1, Expect::kReading, kTagConjunction, kR1},
    {"lexical", "he records it", 1, Expect::kReading, kTagVerb},  // dictionary flag 0x04, after "he"
    {"lexical", "she quickly records it", 2, Expect::kReading, kTagVerb},
    {"lexical", "Mobile Alabama", 0, Expect::kReading, kTagN, kFeatPN},
    {"lexical", "Bass is deep", 0, Expect::kReading, kTagN, kR2},
    {"lexical", "we sat close to it", 2, Expect::kReading, kTagAdverb},
    {"lexical", "the wind farm", 1, Expect::kReading, kTagN},
    {"lexical", "the does ran", 1, Expect::kReading, kTagN},
    // ---- verb and number words ----
    {"verbs", "I have read the book", 2, Expect::kReading, kTagVerb, kR2},
    {"verbs", "You can read it", 2, Expect::kReading, kTagVerb, kR1},
    {"verbs", "He read it yesterday", 1, Expect::kReading, kTagVerb, kR2},
    {"verbs", "I will read it", 2, Expect::kReading, kTagVerb, kR1},
    {"verbs", "he is putting it", 2, Expect::kUndecided},
    {"verbs", "a five minute walk", 2, Expect::kReading, kTagN},
    {"verbs", "nineteen oh five", 0, Expect::kReading, kTagNumeral, kPrefix},
    {"verbs", "in nineteen", 1, Expect::kUndecided},
    {"verbs", "the live show", 1, Expect::kReading, kTagAdjective},
    // ---- stress homographs ----
    {"stress", "on repeat", 1, Expect::kReading, kTagVerb},
    {"stress", "I kicked the can", 3, Expect::kReading, kTagN},
    {"stress", "it can be", 1, Expect::kReading, kTagVerb},
    {"stress", "his new record", 2, Expect::kReading, kTagN},
    {"stress", "to record the album", 1, Expect::kReading, kTagVerb},
    {"stress", "record them", 0, Expect::kReading, kTagVerb},
    {"stress", "House them", 0, Expect::kUndecided},
    // ---- capitalised words ----
    {"capitalised", "They met in Cork", 3, Expect::kReading, kTagN, kFeatPN},
    {"capitalised", "you may go", 1, Expect::kNameOut},
    {"capitalised", "won tons", 0, Expect::kReading, kTagN, kFeatPN},
    {"capitalised", "won tons", 1, Expect::kReading, kTagN, kFeatPN},
    {"capitalised", "they waited for", 2, Expect::kReading, kTagPreposition, kFeatFULL},
    // ---- spell-out ----
    {"spell-out", "CD-ROM", 0, Expect::kSpelled},
    {"spell-out", "STRING-A", 0, Expect::kNotSpelled},
    {"spell-out", "cd-rom", 0, Expect::kNotSpelled},
    {"spell-out", "the IT department", 1, Expect::kNotSpelled},
    {"spell-out", "the IT Crowd", 1, Expect::kSpelled},
    {"spell-out", "we love IT", 2, Expect::kSpelled},
    {"spell-out", "grade A levels", 1, Expect::kSpelled},
    {"spell-out", "a triple A rating", 2, Expect::kSpelled},
    {"spell-out", "triple A rating", 1, Expect::kNotSpelled},
    {"spell-out", "the WHO said", 1, Expect::kSpelled},
    {"spell-out", "WHO said", 0, Expect::kNotSpelled},
    // ---- function-word phrasing ----
    {"phrasing", "apples, pears, plums and figs", 2, Expect::kBreak},
    {"phrasing", "apples and figs", 0, Expect::kNoBreak},
    {"phrasing", "he fed the dog and ran home", 3, Expect::kBreak},
    {"phrasing", "the dog and cat", 1, Expect::kNoBreak},
    {"phrasing", "apples, pears, plums, and figs", 2, Expect::kNoBreak},  // punctuation already there
};

std::vector<std::string> Split(const std::string& sentence) {
  std::vector<std::string> out;
  std::istringstream in(sentence);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

class ContextRuleTable : public TaggerFixture {
 protected:
  ContextRuleTable() : TaggerFixture("kx_context_rules_") {}
  void SetUp() override {
    TaggerFixture::SetUp();
    state_.reset(NewTagger_Create());
    ASSERT_NE(state_, nullptr);
  }
  void TearDown() override {
    state_.reset();
    TaggerFixture::TearDown();
  }
  void Place(const std::string& sentence) {
    TaggerState& s = *state_;
    for (int32_t i = 0; i < kTaggerWordCount; ++i) std::memset(&s.words[i], 0, sizeof(TaggerWord));
    const std::vector<std::string> words = Split(sentence);
    for (size_t i = 0; i < words.size(); ++i) {
      std::string w = words[i];
      if (w.size() > 1 && w.back() == ',') {
        w.pop_back();
        s.words[i].breakCode = 1;
      }
      std::strncpy(s.words[i].text, w.c_str(), kMaxTokenText);
      s.words[i].tokenClass = kTokenWord;
    }
    NewTagger_SetWordCount(&s, static_cast<int32_t>(words.size()));
  }
  void Run(const std::string& sentence) {
    Place(sentence);
    ASSERT_EQ(NewTagger_Run(state_.get()), 1);
  }
  static int Chosen(const CandidateBlock& b) {
    for (int32_t k = 0; k < b.count; ++k)
      if (b.candidates[k].selected == 1) return k;
    return -1;
  }
  static bool AnyFlag(const CandidateBlock& b) { return CandidateBlock_HasSelected(&b) != 0; }
  StatePtr state_;
};

TEST_F(ContextRuleTable, TableOfSentences) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.handler) + ": \"" + r.sentence + "\" word " + std::to_string(r.word));
    Run(r.sentence);
    const TaggerState& s = *state_;
    ASSERT_LT(r.word, s.wordCount);
    const CandidateBlock& b = s.blocks[r.word];
    const TaggerWord& w = s.words[r.word];
    switch (r.expect) {
      case Expect::kReading: {
        const int k = Chosen(b);
        ASSERT_GE(k, 0) << "nothing chosen";
        EXPECT_EQ(b.candidates[k].tag, r.tag);
        if (r.feature != 0) {
          EXPECT_EQ(FeatureBits_Has(&b.candidates[k].features, r.feature), 1);
        }
        break;
      }
      case Expect::kFirst:
        EXPECT_EQ(Chosen(b), 0);
        break;
      case Expect::kUndecided:
        EXPECT_FALSE(AnyFlag(b)) << "chose candidate " << Chosen(b);
        break;
      case Expect::kNameOut: {
        const FeatureBits want = [] {
          FeatureBits f;
          FeatureBits_Clear(&f);
          uint32_t bit = 0;
          const int32_t field = FeatureCode_Field(kFeatPN, &bit);
          FeatureBits_SetField(&f, field, bit);
          return f;
        }();
        const int32_t name = CandidateBlock_FindByTag(&b, kTagN, &want);
        ASSERT_GE(name, 0);
        EXPECT_EQ(b.candidates[name].selected, -1);
        EXPECT_EQ(Chosen(b), -1);
        break;
      }
      case Expect::kSpelled:
        EXPECT_EQ(w.tokenClass, kTokenSpelledWord);
        break;
      case Expect::kNotSpelled:
        EXPECT_NE(w.tokenClass, kTokenSpelledWord);
        break;
      case Expect::kBreak:
        EXPECT_EQ(w.breakCode, kBreakPhrase);
        break;
      case Expect::kNoBreak:
        EXPECT_NE(w.breakCode, kBreakPhrase);
        break;
    }
  }
}

// After the homograph rules alone no word holds two chosen candidates or a
// ruled-out one.
TEST_F(ContextRuleTable, HomographRulesChooseAtMostOneAndRuleNothingOut) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.sentence);
    Run(r.sentence);
    TaggerState& s = *state_;
    for (int32_t i = 0; i < s.wordCount; ++i)
      for (int32_t k = 0; k < s.blocks[i].count; ++k) s.blocks[i].candidates[k].selected = 0;
    Rules_Homographs(&s);
    for (int32_t i = 0; i < s.wordCount; ++i) {
      int ones = 0;
      for (int32_t k = 0; k < s.blocks[i].count; ++k) {
        ones += s.blocks[i].candidates[k].selected == 1 ? 1 : 0;
        EXPECT_NE(s.blocks[i].candidates[k].selected, -1) << "word " << i;
      }
      EXPECT_LE(ones, 1) << "word " << i;
    }
  }
}

// A rule and the capitalised-word handler may both choose in one word: "a"
// closing the sentence is the letter (a homograph rule) and, at the clause
// end, its full form. The first chosen in block order is the reading.
TEST_F(ContextRuleTable, FirstOfTwoChosenCandidatesIsTheReading) {
  Run("I saw a");
  const CandidateBlock& b = state_->blocks[2];
  std::vector<int16_t> chosenTags;
  for (int32_t k = 0; k < b.count; ++k)
    if (b.candidates[k].selected == 1) chosenTags.push_back(b.candidates[k].tag);
  ASSERT_EQ(chosenTags.size(), 2u);
  EXPECT_EQ(chosenTags[0], kTagN);
  EXPECT_EQ(chosenTags[1], kTagArticle);  // the full form
  EXPECT_EQ(CandidateBlock_GetSelected(&b, nullptr, nullptr, nullptr, nullptr), kTagN);
}

// The dispatcher on hand-made candidates of "read" (dictionary flag 0x20):
// a verb without reading marks leaves the tense rule nothing to choose, so
// the stress rule (bit 0x04) is the one that decides; two stems, or marks
// of more than one morpheme, are offered no rule.
TEST_F(ContextRuleTable, DispatcherOffersTheRulesOfEachSingleStemCandidate) {
  struct Case {
    const char* marks;
    uint8_t flags;
    int chosen;  // -1 none
  } cases[] = {
      {"s000", 0x24, 1},   // stress: "to" before and an article after make it the verb
      {"s000", 0x20, -1},  // the tense rule alone finds no VB1 or VB2
      {"s0s0", 0x24, -1},  // two stems
      {"s0x0", 0x24, -1},  // more than one morpheme
      {"", 0x24, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    Place("to read the book");
    ASSERT_EQ(NewTagger_Run(state_.get()), 1);  // the neighbours' candidates
    CandidateBlock& b = state_->blocks[1];
    std::memset(&b, 0, sizeof b);
    b.count = 2;
    b.candidates[0].tag = kTagN;
    b.candidates[1].tag = kTagVerb;
    for (int k = 0; k < 2; ++k) {
      FeatureBits_Clear(&b.candidates[k].features);
      std::strncpy(b.candidates[k].marks, c.marks, sizeof b.candidates[k].marks - 1);
      b.candidates[k].ruleFlags = c.flags;
    }
    for (int32_t i = 0; i < state_->wordCount; ++i)
      for (int32_t k = 0; k < state_->blocks[i].count; ++k) state_->blocks[i].candidates[k].selected = 0;
    Rules_Homographs(state_.get());
    EXPECT_EQ(Chosen(b), c.chosen);
  }
  // A word already decided is not offered anything.
  Place("to read the book");
  ASSERT_EQ(NewTagger_Run(state_.get()), 1);
  CandidateBlock& b = state_->blocks[1];
  for (int32_t k = 0; k < b.count; ++k) b.candidates[k].selected = 0;
  b.candidates[0].selected = -1;
  Rules_Homographs(state_.get());
  EXPECT_EQ(Chosen(b), -1);
}

TEST_F(ContextRuleTable, StressRuleLeavesHyphenatedWords) {
  Place("to re-record the album");
  ASSERT_EQ(NewTagger_Run(state_.get()), 1);
  CandidateBlock& b = state_->blocks[1];
  std::memset(&b, 0, sizeof b);
  b.count = 2;
  b.candidates[0].tag = kTagN;
  b.candidates[1].tag = kTagVerb;
  EXPECT_EQ(Rules_StressHomographs(state_.get(), 1), 0);
  std::strcpy(state_->words[1].text, "rerecord");
  EXPECT_EQ(Rules_StressHomographs(state_.get(), 1), 1);  // the same word unhyphenated
  EXPECT_EQ(Chosen(b), 1);
}

TEST_F(ContextRuleTable, SharedPredicates) {
  EXPECT_EQ(TextAnalDic_WordHasFlags("Read", 0x20, 0), 1);
  EXPECT_EQ(TextAnalDic_WordHasFlags("read", 0x24, 0), 0);     // not every bit
  EXPECT_EQ(TextAnalDic_WordHasFlags("Records", 0x04, 1), 1);  // looks up "record"
  EXPECT_EQ(TextAnalDic_WordHasFlags("houses", 0x04, 0), 0);   // absent
  EXPECT_EQ(TextAnalDic_WordHasFlags("houses", 0x04, 1), 1);   // "house"
  EXPECT_EQ(TextAnalDic_WordHasFlags("house", 0x04, 1), 1);    // no final 's' to cut
  EXPECT_EQ(TextAnalDic_WordHasFlags("", 0x04, 1), 0);
  EXPECT_EQ(TextAnalDic_WordHasFlags("s", 0x00, 1), 0);  // nothing left to look up
  EXPECT_EQ(TextAnalDic_WordHasFlags("S", 0x00, 0), 1);  // the suffix entry, with nothing cut
  EXPECT_EQ(TextAnalDic_WordHasFlags("S", 0x04, 0), 0);
  EXPECT_EQ(TextAnalDic_WordHasFlags("an-extremely-long-word-of-thirty", 0, 0), 0);

  for (const uint32_t code : {1u, 2u, 3u, 4u, 6u, 16u}) EXPECT_EQ(BreakCode_IsClauseMark(code), 1) << code;
  for (const uint32_t code : {0u, 5u, 7u, 17u, 18u, 0xFFFFFFFFu}) EXPECT_EQ(BreakCode_IsClauseMark(code), 0) << code;
  EXPECT_EQ(Str_IsRealOrReading("Real"), 1);
  EXPECT_EQ(Str_IsRealOrReading("reading"), 0);
  EXPECT_EQ(Str_RestIsZeros("s000"), 1);
  EXPECT_EQ(Str_RestIsZeros("s"), 1);
  EXPECT_EQ(Str_RestIsZeros("s0x"), 0);
  EXPECT_EQ(Str_RestIsZeros(""), 0);
  EXPECT_EQ(BoundaryMarks_NotSingleStem("s000"), 0);
  EXPECT_EQ(BoundaryMarks_NotSingleStem("s0s0"), 1);
  EXPECT_EQ(BoundaryMarks_NotSingleStem("p0s0"), 0);
  EXPECT_EQ(BoundaryMarks_NotSingleStem(""), 1);
}

// Neighbour tests stay inside the sentence: every word of a long sentence of
// homographs is offered the rules at both ends and in one-word sentences.
TEST_F(ContextRuleTable, RulesStayInsideTheSentence) {
  const char* words[] = {"a",    "A",       "read", "record", "can",      "bass",   "sewer",
                         "sake", "lead",    "row",  "inside", "nineteen", "minute", "live",
                         "Nice", "Reading", "won",  "tons",   "WHO",      "IT",     "STRING-A"};
  for (const char* w : words) {
    SCOPED_TRACE(w);
    Run(w);
    std::string many;
    for (int i = 0; i < kTaggerWordCount; ++i) many += std::string(i ? " " : "") + w;
    Run(many);
  }
  state_->wordCount = 0;
  Rules_Homographs(state_.get());
  Rules_Capitalised(state_.get());
  Rules_FunctionWords(state_.get());
  Rules_SpellOut(state_.get());
}

// ---- Whole sentences ---------------------------------------------------------------------

class ContextRulesEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_context_e2e_" + std::to_string(::getpid())));
    fs::remove_all(*folder_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "ire", &error)) << error;
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  }
  static void TearDownTestSuite() {
    KX_FN(KX_UNLOADTTS)(0);
    fs::remove_all(*folder_);
    delete folder_;
  }
  static std::string Transcribe(const char* text) {
    int32_t length = 0;
    EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
    if (length <= 0) return "";
    std::vector<char> out(static_cast<size_t>(length), '\0');
    EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, out.data(), &length, 1, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
    return std::string(out.data(), strnlen(out.data(), out.size()));
  }
  static fs::path* folder_;
};
fs::path* ContextRulesEndToEnd::folder_ = nullptr;

TEST_F(ContextRulesEndToEnd, PairsReadDifferently) {
  struct Case {
    const char* text;
    const char* phones;
  } cases[] = {
      {"I read it yesterday.", "- R EH1 D -"},
      {"I will read it.", "- R II1 D -"},
      {"His new record.", "- R EH1 K ER0 D ."},
      {"To record the album.", "- R IH0 K OO1 R D -"},
      {"The bass then played a guitar.", "- B EY1 S -"},  // no fish before it: the first reading stands
      {"The catfish and the bass.", "- B A1 S ."},
      {"Take the lead.", "- L II1 D ."},
      {"Lead paint.", "L EH1 D -"},
      {"I saw a.", "- EY1 ."},  // the letter
      {"I saw a cat.", "- AX0 - K A1 T"},
      {"He fed the dog and ran home.", "D OH1 G / A1 N D"},  // the phrase break after "dog"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string t = Transcribe(c.text);
    EXPECT_NE(t.find(c.phones), std::string::npos) << t;
  }
}

TEST_F(ContextRulesEndToEnd, PhraseBreakReachesTheSentenceRecord) {
  int16_t status = 0;
  TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
  ASSERT_NE(channel, nullptr);
  const TIB_fixed* speaker = Engine_Speaker(0);
  ASSERT_EQ(Channel_Start(speaker, channel, InitialTextProcess(channel, "He fed the dog and ran home.", 0)), 0);
  const SentenceRecord* s = channel->sentence;
  std::vector<int32_t> breaks;
  for (int32_t i = 0; i < s->wordCount; ++i) breaks.push_back(s->words[i].breakCode);
  FreeVariableTIB(channel);
  ASSERT_GE(breaks.size(), 4u);
  EXPECT_EQ(breaks[3], kBreakPhrase);  // after "dog"
  EXPECT_EQ(breaks[2], 0);
}

}  // namespace
