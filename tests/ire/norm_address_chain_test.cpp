// House-number addresses through the whole chain and the exported
// transcription with the fixture database. The number, date and measure
// rules come before the address reader, so each row here is one they
// would otherwise take: a house number read as a year ("twelve
// thirtyfour"), a compass letter read as a unit ("twelve newtons").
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
#include "normalise_en/address_helpers.h"

namespace {

namespace fs = std::filesystem;

class AddressChain : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_address_chain_" + std::to_string(::getpid())));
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
fs::path* AddressChain::folder_ = nullptr;

struct Row {
  const char* text;
  const char* words;
};

TEST_F(AddressChain, HouseNumbersReachTheAddressReader) {
  const Row rows[] = {
      {"1234 Main St.", "twelve thirty four Main Street"},
      {"He lives at 1234 Main St. now.", "He lives at twelve thirty four Main Street now"},
      {"12 N Oak Rd", "twelve North Oak Road"},
      {"1905 W 5th St", "nineteen oh five West fifth Street"},
      {"305 Elm Street", "three oh five Elm Street"},
      {"Send it to 2005 Lake Shore Blvd today.", "Send it to two thousand five Lake Shore Boulevard today"},
      {"5 S. Main St. is here.", "five South Main Street is here"},
      {"Meet at 12 Baker now.", "Meet at twelve Baker now"},
      // A year still reads in pairs before a capitalised name.
      {"In 1984 Smith won.", "In nineteen eightyfour Smith won"},
  };
  for (const Row& r : rows) EXPECT_EQ(TranscribedWords(r.text), r.words) << r.text << "\n  tokens: " << NormTokensWithClasses(r.text);
}

// The look ahead the earlier rules ask: only a street of its own shape
// counts, so years, dates and measures before other words stay theirs; a
// house number and one name are left to the reader's own "at" test.
TEST(AddressLookAhead, OnlyAStreetOfItsOwnShapeCounts) {
  NormFixture f;
  for (const char* text : {"1234 Main St.", "12 N Oak Rd", "1905 W 5th St", "305 Elm Street", "12-14 High St"})
    EXPECT_EQ(Address_StreetFollows(f.context, text), 1) << text;
  for (const char* text : {"1984 Smith won", "12 km today", "5 May", "12 Baker", "5 S. Main", "1984 people",
                           "Main St", "12 main st", "2004 in Dublin", ""})
    EXPECT_EQ(Address_StreetFollows(f.context, text), 0) << text;
  EXPECT_EQ(Address_StreetFollows(nullptr, "12 Main St"), 0);
}

}  // namespace

namespace {

// After "the", "a", "this" ... a house number needs its street written as an
// abbreviation: "the 2004 Olympic Park" is a year's park.
TEST(AddressLookAhead, AfterADeterminerOnlyAnAbbreviatedStreetCounts) {
  for (const char* word : {"the", "The", "a", "this", "their"}) {
    NormFixture f;
    NormTokens_AddOne(f.context, word, 0, 3, kTokenWord);
    EXPECT_EQ(Address_StreetFollows(f.context, "2004 Olympic Park"), 0) << word;
    EXPECT_EQ(Address_StreetFollows(f.context, "305 Elm Street"), 0) << word;
    EXPECT_EQ(Address_StreetFollows(f.context, "1234 Main St. shop"), 1) << word;
  }
}

}  // namespace
