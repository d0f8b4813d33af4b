// Whole sentences through the build's whole chain and the exported
// transcription with the fixture database: each recogniser was written and
// tested on its own, so these rows look for the one that takes text
// another, later in the chain, should read (a time that is a height, a
// number that is a score, a code that is a regnal number).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/kx_engine.h"
#include "ire/norm_fixture.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "support/transcribed_words.h"
#include "normalise/norm_dispatch.h"

namespace {

namespace fs = std::filesystem;

class FullChain : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_full_chain_" + std::to_string(::getpid())));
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
  static fs::path* folder_;
};
fs::path* FullChain::folder_ = nullptr;

struct Row {
  const char* text;
  const char* words;
};

void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& r : rows) EXPECT_EQ(TranscribedWords(r.text), r.words) << r.text << "\n  tokens: " << NormTokensWithClasses(r.text);
}

// Text that two recognisers both want, read by the one it belongs to.
TEST_F(FullChain, ARecogniserLeavesTheTextALaterOneReads) {
  ExpectRows({
      // A comma ends the phrase of a time word ("hour"): the decimal after
      // it is no time.
      {"It is 5 km/h, 1.5 km.", "It is five kilometers per hour one point five kilometers"},
      {"It took an hour, 1.5 km away.", "It took an hour one point five kilometers away"},
      {"It is 5 km/h, 1.50 km.", "It is five kilometers per hour one point five zero kilometers"},
      {"The time is 7.30 now.", "The time is seven thirty now"},  // without the comma the context stays
      // Feet and inches typed with ASCII marks are a height, not a time.
      {"He is 6'2\" tall.", "He is six feet two inches tall"},
      {"She is 5'10\" tall.", "She is five feet ten inches tall"},
      {"He is 6\x92" "2\x94 tall.", "He is six feet two inches tall"},  // the closing '.' is no part of "tall"
      {"It is 6'2\" high.", "It is six feet two inches high"},  // the inches of feet already read
      {"A 5' tall man.", "A five feet tall man"},
      {"A 12\" floppy disk.", "A twelve inches floppy disk"},
      {"It took 5'30\".", "It took five and thirty seconds"},  // a duration stays a time
      // An apostrophe and a quotation mark stay what they are.
      {"In the 1990's we met.", "In the nineteen ninety's we met"},
      {"In the '90s we met.", "In the ninety's we met"},
      {"He said '5' twice.", "He said five twice"},
      {"The 5's won.", "The five's won"},
      // A regnal number after a known name.
      {"Henry VIII was king.", "Henry the eighth was king"},
      {"Louis XIV was king.", "Louis the fourteenth was king"},
      {"Brian VIII was king.", "Brian the eighth was king"},
      {"Read Chapter XIV now.", "Read Chapter fourteen now"},
      // A pair the score word names through "of", at the start of a text too.
      {"Scores of 10-5.", "Scores of ten to five"},
      {"The odds of 5-1 are long.", "The odds of five to one are long"},
      {"They won 3-2 today.", "They won three to two today"},
      {"Pages 10-15 are torn.", "Pages ten to fifteen are torn"},
      // The sign after '=' opens the amount the money rule reads; the mark
      // run of the punctuation rule stops before it.
      {"So $5-$3=$2 then.", "So five dollars minus three dollars equals two dollars then"},
      {"So 5 km = 5000 m.", "So five kilometers equals five thousand meters"},
      {"It is =$5.", "It is five dollars"},
  });
}

TEST_F(FullChain, NumbersDatesAndTimesInSentences) {
  ExpectRows({
      {"The number 905 is odd.", "The number nine hundred and five is odd"},
      {"In 2005 we met.", "In two thousand and five we met"},
      {"He was born in 1984.", "He was born in nineteen eightyfour"},
      {"It cost 1,905 dollars.", "It cost one thousand nine hundred and five dollars"},
      {"Pi is 3.05 here.", "Pi is three point zero five here"},
      {"Version 1.2.3 shipped.", "Version one dot two dot three shipped"},
      {"It is the 21st time.", "It is the twentyfirst time"},
      {"On 5 January 2004 we met.", "On the fifth of January two thousand and four we met"},
      {"On January 5, 2004 we met.", "On the fifth of January two thousand and four we met"},
      {"On 12/25/2004 we met.", "On the twentyfifth of December two thousand and four we met"},
      {"From 1990-95 we ran.", "From nineteen ninety to ninetyfive we ran"},
      {"We saw 1984 people.", "We saw one thousand nine hundred and eightyfour people"},
      {"We ran 1984 km.", "We ran one thousand nine hundred and eightyfour kilometers"},
      {"It was 5mn dollars.", "It was five million dollars"},
      {"It fell to -5 today.", "It fell to minus five today"},
      {"Go to 7-Eleven now.", "Go to seven Eleven now"},
      {"The 123rd day.", "The one hundred and twentythird day"},
      {"At 10:05 we met.", "At ten oh five we met"},
      {"At 10:00 pm we met.", "At ten PM we met"},
      {"At 7.30 am we met.", "At seven thirty AM we met"},
      {"It was 10:30:15 then.", "It was ten thirty and fifteen seconds then"},
      {"See you Mon 10:30.", "See you Monday ten thirty"},
      {"Boeing 747 landed.", "Boeing seven four seven landed"},
      {"Use Web 2.0 now.", "Use Web two point zero now"},
      {"On 3/14/2025 at 10:30 pm, 1,234 people came.",
       "On the fourteenth of March twenty twentyfive at ten thirty PM one thousand two hundred and thirtyfour people "
       "came"},
  });
}

TEST_F(FullChain, QuantitiesSymbolsAndAbbreviationsInSentences) {
  ExpectRows({
      {"Dr. Smith drove 12 km and paid $5.50.",
       "doctor Smith drove twelve kilometers and paid five dollars and fifty cents"},
      {"He paid $1.50 today.", "He paid one dollar and fifty cents today"},
      {"He paid \xA3" "3.05 today.", "He paid three pounds and five pence today"},
      {"He paid \xA3" "1.01 today.", "He paid one pound and one penny today"},
      {"It cost $2.5M in all.", "It cost two point five million dollars in all"},
      {"It costs $5-$10 each.", "It costs five dollars to ten dollars each"},
      {"It was EUR 5.20 then.", "It was five euros and twenty cents then"},
      {"It is $3/kg here.", "It is three dollars per kilogram here"},
      {"We ran 2 million km today.", "We ran two million kilometers today"},
      {"Add 5 kg. of flour.", "Add five kilograms of flour"},
      {"It was 500 B.C. then.", "It was five hundred before Christ then"},
      {"Add five km now.", "Add five kilometers now"},
      {"Use 10 N. force.", "Use ten newtons force"},
      {"Add 1 1/2 cups.", "Add one and a half cups"},
      {"It is 3 x 4 now.", "It is three times four now"},
      {"So 2+2=4 it is.", "So two plus two equals four it is"},
      {"He has 20/20 vision.", "He has twenty twenty vision"},
      {"We are #1 now.", "We are number one now"},
      {"Plot x^2 now.", "Plot x to the power two now"},
      {"We met No. 5 and Ave. B.", "We met number five and Avenue B"},
      {"NATO met in Jan. again.", "NATO met in January again"},
      {"The 5 S. Main St. shop.", "The five South Main Street shop"},
      {"Call +44 20 7946 0958 now.", "Call plus four four two zero seven nine four six zero nine five eight now"},
      {"Call 555-1234 today.", "Call five five five one two three four today"},
  });
}

// A sentence read from its digits and signs gives the words it gives
// written out by hand.
TEST_F(FullChain, SentencesReadAsTheirHandWrittenWords) {
  const Row rows[] = {
      {"On 3/14/2025 at 10:30 pm, 1,234 people came.",
       "On the fourteenth of March twenty twentyfive at ten thirty PM, one thousand two hundred and thirtyfour "
       "people came."},
      {"Dr. Smith drove 12 km and paid $5.50.",
       "doctor Smith drove twelve kilometers and paid five dollars and fifty cents."},
  };
  for (const Row& r : rows) EXPECT_EQ(TranscribedWords(r.text), TranscribedWords(r.words)) << r.text;
}

}  // namespace
