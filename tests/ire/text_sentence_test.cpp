// Whole sentences through a channel on the fixture database: the normaliser,
// the tagger and the pronunciation builder give every word its phones, as
// the transcription's phone section shows them. Dictionary words, a word
// read by letter-to-sound ("test"), one built from a stem and a suffix
// ("wanted"), and a spelled acronym with a possessive ("BBC's").
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend/analysis_text.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_text_prepare.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

namespace {

class TextSentences : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_text_sentences_" + std::to_string(::getpid())));
    fs::remove_all(*folder_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "ire", &error)) << error;
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), 0);
  }
  static void TearDownTestSuite() {
    KX_FN(KX_UNLOADTTS)(0);
    fs::remove_all(*folder_);
    delete folder_;
  }

  struct Sentence {
    std::string phones;  // the transcription's phone section
    std::string marks;   // each word's source marks, blank-separated
  };

  // Every sentence of the text, prepared as the analysis calls prepare them.
  static std::vector<Sentence> Read(const char* text) {
    std::vector<Sentence> out;
    int16_t status = 0;
    TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
    EXPECT_NE(channel, nullptr);
    if (channel == nullptr) return out;
    const TIB_fixed* speaker = Engine_Speaker(0);
    bool ready = Channel_Start(speaker, channel, InitialTextProcess(channel, text, 0)) == 0;
    while (ready) {
      const SentenceRecord* s = channel->sentence;
      const int32_t n = Transcription_WriteSection(s, nullptr, 0, 0, "phone_string", s->wordCount);
      std::vector<char> buffer(static_cast<size_t>(n) + 1, '\0');
      Transcription_WriteSection(s, buffer.data(), 1, 0, "phone_string", s->wordCount);
      Sentence sentence{buffer.data(), ""};
      for (int32_t i = 0; i < s->wordCount; ++i) {
        if (i > 0) sentence.marks += ' ';
        sentence.marks.append(s->words[i].sourceMarks, s->words[i].phoneCount);
      }
      out.push_back(sentence);
      if (channel->stream.end != 0) break;
      Channel_AnalyseOnly(speaker, channel);
      ready = channel->stream.end == 0 && channel->sentence->wordCount > 0;
    }
    FreeVariableTIB(channel);
    return out;
  }

  static fs::path* folder_;
};
fs::path* TextSentences::folder_ = nullptr;

TEST_F(TextSentences, EveryWordGetsThePhonesItsRulesGive) {
  struct Case {
    const char* text;
    const char* phones;
    const char* marks;
  };
  const Case cases[] = {
      // "test" is not in the fixture dictionary: the letter-to-sound trees.
      {"Hello, this is a test.", "[5] HH AX0 L OW1 , DH IH1 S - IH1 Z - AX0 - T EH1 S T .\n", "EEEE EEE EE E AAAA"},
      // "wanted": the stem "want" and the suffix after a T, IH0 D.
      {"The cat wanted to eat.", "[5] DH AX0 - K A1 T - W OH1 N T IH0 D - T UU1 - II1 T .\n", "EE EEE AAAAAA EE EE"},
      // The dictionary asks "BBC" to be spelled, with the acronym's stress on
      // its last letter; the possessive adds Z after a vowel.
      {"The BBC's old house.", "[4] DH AX0 - B II2 ^ B II0 ^ S II1 Z - OW1 L D - HH AW1 S .\n", "EE SSSSSSS EEE EEE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<Sentence> sentences = Read(c.text);
    ASSERT_EQ(sentences.size(), 1u);
    EXPECT_EQ(sentences[0].phones, c.phones);
    EXPECT_EQ(sentences[0].marks, c.marks);
  }
}

TEST_F(TextSentences, SentencesOfOneTextAreReadInTurn) {
  const std::vector<Sentence> sentences = Read("The cat. A house!");
  ASSERT_EQ(sentences.size(), 2u);
  EXPECT_EQ(sentences[0].phones, "[2] DH AX0 - K A1 T .\n");
  EXPECT_EQ(sentences[1].phones, "[2] AX0 - HH AW1 S .\n");  // every sentence end reads "."
}

}  // namespace
