// Street names the place-name dictionary knows, post office boxes and a
// region with its postal code after a house number and street, through the
// whole chain and the exported transcription with the fixture database
// (whose place names are Dublin, Cork, Galway, New-York, Rio-de-Janeiro,
// Saint-Patrick, Saint-Jean-sur-le-Richelieu and a few more).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/kx_str.h"
#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "ire/norm_fixture.h"
#include "kxdb/fixture_db.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/address_helpers.h"
#include "normalise_en/address_lists.h"
#include "support/transcribed_words.h"

namespace {

namespace fs = std::filesystem;

class AddressStreet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_address_street_" + std::to_string(::getpid())));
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
fs::path* AddressStreet::folder_ = nullptr;

struct Row {
  const char* text;
  const char* words;
};

void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& r : rows)
    EXPECT_EQ(TranscribedWords(r.text), r.words) << r.text << "\n  tokens: " << NormTokensWithClasses(r.text);
}

// How many words of `words` make one dictionary name (0 when none).
int32_t NameWords(std::vector<const char*> words, const char* classes = nullptr) {
  char slots[kStreetNameMaxWords + 1][kStreetSlotBytes] = {};
  for (size_t i = 0; i < words.size() && i <= kStreetNameMaxWords; ++i) std::strcpy(slots[i], words[i]);
  const std::string all(words.size(), 'N');
  int32_t count = static_cast<int32_t>(words.size());
  const int32_t before = count;
  if (Street_ClassifyName(classes != nullptr ? classes : all.c_str(), &count, slots) == 0) {
    EXPECT_EQ(count, before);  // a refusal leaves the count
    return 0;
  }
  return count;
}

TEST_F(AddressStreet, NameWordsAreThoseOfOneDictionaryName) {
  EXPECT_EQ(NameWords({"New", "York"}), 2);
  EXPECT_EQ(NameWords({"New", "York", "Avenue"}), 2);
  EXPECT_EQ(NameWords({"Rio", "de", "Janeiro", "now"}), 3);
  EXPECT_EQ(NameWords({"Saint", "Jean", "sur", "le", "Richelieu"}), 5);
  EXPECT_EQ(NameWords({"Sainte", "Marie"}), 2);  // not in the dictionary, yet a name
  EXPECT_EQ(NameWords({"Dublin"}), 1);
  EXPECT_EQ(NameWords({"Dublin", "today"}), 1);
  // The word count of the record must be the number of words joined.
  EXPECT_EQ(NameWords({"York"}), 0);
  EXPECT_EQ(NameWords({"dublin"}), 0);
  // A given name before another word is a person; a name before a roman
  // numeral a king or a ship.
  EXPECT_EQ(NameWords({"Patrick", "Kavanagh"}), 0);
  EXPECT_EQ(NameWords({"Henry"}), 1);
  EXPECT_EQ(NameWords({"Cork", "IV"}), 0);
  // Only name words count; six words, none or a short class string give 0.
  EXPECT_EQ(NameWords({"New", "York"}, "N2"), 0);
  EXPECT_EQ(NameWords({"Cork", "North"}, "N2"), 1);
  EXPECT_EQ(NameWords({"Cork", "a", "b", "c", "d", "e"}), 0);
  EXPECT_EQ(NameWords({}), 0);
  EXPECT_EQ(NameWords({"New", "York"}, "N"), 0);
}

TEST_F(AddressStreet, HouseNumberAndDictionaryStreet) {
  ExpectRows({
      {"He lives at 1905 Rio de Janeiro now.", "He lives at nineteen oh five Rio de Janeiro now"},
      {"He lives at 1905 Dublin.", "He lives at nineteen oh five Dublin"},
      {"Meet at 12 St. Patrick now.", "Meet at twelve Saint Patrick now"},
      // The item reader would stop at "305 New"; the dictionary name and the
      // region and code after it are read as one address.
      {"He lives at 305 New York, NY 10118.", "He lives at three oh five New York New York one oh one one eight"},
      // A region and code after the street make it an address without "at".
      {"Send it to 305 Galway NY 10118 today.", "Send it to three oh five Galway New York one oh one one eight today"},
      {"Go to 305 Cork, ON K1A 0B1 now.", "Go to three oh five Cork Ontario K one A zero B one now"},
      // Elsewhere a number before a place name is a count or a year.
      {"I saw 12 New York people.", "I saw twelve New York people"},
      {"We saw 305 Cork fans.", "We saw three hundred and five Cork fans"},
      {"In 1990 Dublin won.", "In nineteen ninety Dublin won"},
  });
}

TEST_F(AddressStreet, PostOfficeBoxes) {
  ExpectRows({
      {"Write to P.O. Box 1234 now.", "Write to P.O. Box one two three four now"},
      {"Write to PO Box 1234 now.", "Write to P.O. Box one two three four now"},
      {"Write to P.O.Box 7B now.", "Write to P.O. Box seven B now"},
      {"Write to PO Box 1050, Cork.", "Write to P.O. Box one zero five zero Cork"},
      // Not a box: other words and a box without its number.
      {"The POLICE BOX 5 is blue.", "The POLICE BOX five is blue"},
      {"A PO Box is cheap.", "A PO Box is cheap"},
  });
}

TEST_F(AddressStreet, NumbersAfterADeterminer) {
  ExpectRows({
      // A year before a name and a street word written out.
      {"We saw the 2004 Olympic Park.", "We saw the two thousand and four Olympic Park"},
      // A street abbreviation still makes it an address.
      {"The 1234 Main St. shop.", "The twelve thirty four Main Street shop"},
      {"He lives at 2004 Olympic Park.", "He lives at two thousand four Olympic Park"},
  });
}

TEST_F(AddressStreet, AsciiFootMarkBeforeANoun) {
  ExpectRows({
      {"A 75' boat sailed.", "A seventyfive feet boat sailed"},
      {"He has a 75' boat.", "He has a seventyfive feet boat"},
      {"He has an 8' pole.", "He has an eight feet pole"},
      {"He is 6'2\" tall.", "He is six feet two inches tall"},
      // Without the article before it the mark stays unread.
      {"He scored at 75' again.", "He scored at seventyfive again"},
  });
}

// Pieces of boxes, dictionary streets and regions in any order: the reader
// takes no more than the text, and adds nothing when it refuses.
TEST_F(AddressStreet, NoiseNeverOverrunsOrAddsOnRefusal) {
  static const char* const kPieces[] = {"12",   "1905", "P.O.", "PO",  "Box",  "box", " ",   "  ",  ".",  ",",
                                        "-",    "'",    "Rio",  "de",  "New",  "York", "St.", "Mt",  "NY", "ON",
                                        "K1A",  "0B1",  "10118", "7B", "Saint", "Patrick", "IV", "\x9D\x8F"};
  constexpr int32_t kPieceCount = static_cast<int32_t>(sizeof kPieces / sizeof kPieces[0]);
  uint32_t seed = 4242;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  NormFixture f;
  for (int32_t round = 0; round < 3000; ++round) {
    std::string text;
    const int32_t pieces = 1 + static_cast<int32_t>(next() % 14);
    for (int32_t i = 0; i < pieces; ++i) text += kPieces[next() % kPieceCount];
    if (next() % 8 == 0) text += std::string(40, static_cast<char>('A' + next() % 26));
    const auto length = static_cast<int32_t>(text.size());
    TextNormaliser_ResetTokens(f.context);
    const bool at = next() % 2 == 0;
    if (at) NormTokens_AddOne(f.context, "at", 0, 2, kTokenWord);
    const int32_t before = f.Count();
    PatternMatch match{};
    const int32_t r = NormRule_Address(f.context, &match, text.c_str(), 3);
    EXPECT_LE(r, length) << text;
    if (r < 0) {
      EXPECT_EQ(f.Count(), before) << text;
    }
    (void)Address_StreetFollows(f.context, text.c_str());
  }
}

TEST(StreetNameAbbrevs, RowsSizesOrderAndTellingRows) {
  EXPECT_EQ(kStreetNameAbbrevCount, 116);
  for (int32_t i = 0; i < kStreetNameAbbrevCount; ++i) {
    const AbbrevEntry& e = StreetNameAbbrevList[i];
    EXPECT_GT(std::strlen(e.key), 0u) << i;
    EXPECT_LT(strnlen(e.key, sizeof e.key), sizeof e.key) << i;
    EXPECT_LT(strnlen(e.expansion, sizeof e.expansion), sizeof e.expansion) << e.key;
    for (const char* k = e.key; *k != '\0'; ++k) EXPECT_TRUE(*k >= 'A' && *k <= 'Z') << e.key;
    if (i > 0) {
      EXPECT_LT(Str_CaseCompare(StreetNameAbbrevList[i - 1].key, e.key), 0) << e.key;
    }
    EXPECT_EQ(NormList_FindAbbrev(StreetNameAbbrevList, e.key, kStreetNameAbbrevCount, 'I'), i) << e.key;
  }
  const Row telling[] = {{"BCH", "Beach"}, {"MT", "Mount"}, {"ST", "Saint"},          {"STE", "Sainte"},
                         {"E", "East"},    {"W", "West"},   {"UNIV", "University"}, {"UN", "Union"},
                         {"ft", "Fort"}};
  for (const Row& r : telling) {
    const int32_t i = NormList_FindAbbrev(StreetNameAbbrevList, r.text, kStreetNameAbbrevCount, 'I');
    ASSERT_GE(i, 0) << r.text;
    EXPECT_STREQ(StreetNameAbbrevList[i].expansion, r.words) << r.text;
  }
}

}  // namespace
