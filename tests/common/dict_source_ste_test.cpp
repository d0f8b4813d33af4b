// The dictionary source text read with the Scottish names: phone names
// become Scottish codes, the marks 250/252/253, and every analysis carries
// the fourth number (the tag the morpheme before must have).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kxdb/dict_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ValueOf(const std::string& line, const kxdb::DictNameTables& names, std::string* error) {
  kxdb::DictEntrySource entry;
  Bytes value;
  if (!kxdb::ParseDictSourceLine(line, names, &entry, error) || !kxdb::EncodeDictValue(entry, &value, error)) {
    return {};
  }
  return value;
}

TEST(DictSourceScottish, AnalysesCarryTheRequiredPreviousTag) {
  constexpr uint8_t L = 'L', E = 0xFF, Z = 0x80;  // field code, field end, the number 0
  const struct {
    const char* line;
    Bytes value;
  } rows[] = {
      // No "<": the fourth number is 0.
      {"cat,N", {L, 0x80 | 6, 6, Z, Z, Z, E}},
      // A tag name, and a number above the tags (two bytes from 128).
      {"s,N/PLU@x=5<N;V@x=6<V", {L, 0x80 | 6, 4, 58, 5, 6, E, L, 0x80 | 11, 4, Z, 6, 11, E}},
      {"',N@x=5<102", {L, 0x80 | 6, 4, Z, 5, 102, E}},
      {"x,N=0<200", {L, 0x80 | 6, 6, Z, Z, 0x81, 72, E}},
      // Scottish codes and marks in a pronunciation: H AU1 S, "-" "#" "^".
      {"house,N,H AU1 - S # ^", {L, 0x80 | 6, 6, Z, Z, Z, E, 'P', 38, 14, 250, 66, 252, 253, E}},
      {"loch,N/NN1,L OH1 X:N/NN1", {L, 0x80 | 6, 6, 44, Z, Z, E, 'P', 48, 53, 72, 254, 6, 44, E}},
  };
  for (const auto& r : rows) {
    std::string error;
    EXPECT_EQ(ValueOf(r.line, kxdb::ScottishDictNames(), &error), r.value) << r.line << " " << error;
  }
}

TEST(DictSourceScottish, NamesOfTheOtherBuildAndBadTagsAreRefused) {
  const struct {
    const char* line;
    bool scottish;
    const char* error;  // a part of the message
  } rows[] = {
      {"cat,N<N", false, "previous tag"},          // the Irish analyses have three numbers
      {"cat,N<NOUN", true, "previous tag"},        // not a tag
      {"cat,N<16256", true, "previous tag"},       // above the 14-bit numbers
      {"house,N,HH AW1 S", true, "unknown phone"},  // Irish phone names
      {"them,PD,DH EH1 M:/FOR_FULL", true, "unknown feature"},  // an Irish-only feature
  };
  for (const auto& r : rows) {
    std::string error;
    const kxdb::DictNameTables& names = r.scottish ? kxdb::ScottishDictNames() : kxdb::IrishDictNames();
    EXPECT_TRUE(ValueOf(r.line, names, &error).empty()) << r.line;
    EXPECT_NE(error.find(r.error), std::string::npos) << r.line << ": " << error;
  }
  // The Irish reading of the same line keeps three numbers.
  std::string error;
  EXPECT_EQ(ValueOf("cat,N", kxdb::IrishDictNames(), &error), (Bytes{'L', 0x80 | 6, 6, 0x80, 0x80, 0xFF}));
}

}  // namespace
