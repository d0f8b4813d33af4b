// Say-as spans read aloud in French: the markup's converter writes the span
// for an interpret-as type, the French dispatcher reads it, and the words
// that come out are checked; a content the reading refuses is read as text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/kx_limits.h"
#include "ire/norm_fixture.h"
#include "markup/say_as.h"
#include "markup/say_as_lang.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_rules_shared.h"
#include "normalise_fr/say_as_span_cfr.h"

namespace {

// One conversion; the span, or "" when the converter refused.
std::string Convert(const char* interpretAs, const char* content, const char* format = "", const char* detail = "") {
  std::vector<char> text(content, content + std::strlen(content) + 1);
  char formatBuffer[kMarkupFieldBytes] = "";
  char detailBuffer[kMarkupFieldBytes] = "";
  std::strcpy(formatBuffer, format);
  std::strcpy(detailBuffer, detail);
  std::vector<char> out(kMarkupFieldBytes, '\0');
  if (SayAs_Convert(text.data(), out.data(), kMarkupFieldBytes, interpretAs, formatBuffer, detailBuffer, "",
                    nullptr) != 1)
    return "";
  return out.data();
}

struct Reading {
  std::string words;
  std::vector<int32_t> classes;
};

Reading Normalise(const std::string& text) {
  NormFixture f;
  TextNormaliser_RunWith(text.c_str(), f.context, 0, &NormDispatch_BuildSlots);
  Reading r;
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (!r.words.empty()) r.words += ' ';
    r.words += f.Token(i).text;
    r.classes.push_back(f.Token(i).tokenClass);
  }
  return r;
}

struct Row {
  const char* interpretAs;
  const char* format;
  const char* content;
  const char* words;
  int32_t tokenClass;
};

TEST(SayAsReadingCfr, ConvertedSpansReadInFrench) {
  const Row rows[] = {
      {"ssml:cardinal", "", "71", "soixante et onze", kTokenCardinal},
      {"ssml:cardinal", "", "-1990", "moins mille neuf cent quatre vingt dix", kTokenCardinal},
      {"ssml:ordinal", "", "1", "premier", kTokenOrdinal},
      {"ssml:ordinal", "", "21", "vingt et uni\xe8me", kTokenOrdinal},
      {"vxml:currency", "", "CAD12.50", "douze dollars canadiens et cinquante centimes", kTokenMoney},
      {"vxml:currency", "", "GBP1", "une livre", kTokenMoney},
      {"vxml:currency", "", "EUR12.00", "douze euros", kTokenMoney},
      {"vxml:currency", "", "USD1,000", "mille dollars am\xe9ricains", kTokenMoney},
      {"sapi:currency", "", "$12.50", "douze dollars et cinquante centimes", kTokenMoney},
      {"sapi:currency", "", "\xa3" "1", "une livre", kTokenMoney},
      // No minor unit: the decimals follow "virgule".
      {"vxml:currency", "", "JPY12.05", "douze virgule z\xe9ro cinq yens", kTokenMoney},
      {"ssml:date", "dmy", "14/07/1789", "quatorze juillet mille sept cent quatre vingt neuf", kTokenNumberOrDate},
      {"ssml:date", "dmy", "01/05/2020", "premier mai deux mille vingt", kTokenNumberOrDate},
      {"ssml:date", "my", "05/2020", "mai deux mille vingt", kTokenNumberOrDate},
      {"sapi:number", "fraction", "3/4", "trois quarts", kTokenFraction},
      {"sapi:number", "fraction", "1/2", "un demi", kTokenFraction},
      {"sapi:number", "fraction", "3/5", "trois cinqui\xe8mes", kTokenFraction},
      {"ssml:characters", "", "AB12", "A B douze", -1},
      {"ssml:characters", "", "H2X", "H deux X", -1},
      {"vxml:digits", "", "0123", "z\xe9ro un deux trois", kTokenDigitsOrCharacters},
      {"ssml:telephone", "", "514-555-1234", "cinq cent quatorze cinq cent cinquante cinq douze trente quatre",
       kTokenTelephone},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.interpretAs) + " " + row.content);
    const std::string span = Convert(row.interpretAs, row.content, row.format);
    ASSERT_FALSE(span.empty());
    const Reading r = Normalise(span);
    EXPECT_EQ(r.words, row.words);
    if (row.tokenClass >= 0) {
      ASSERT_FALSE(r.classes.empty());
      for (int32_t c : r.classes) EXPECT_EQ(c, row.tokenClass);
    }
  }
}

TEST(SayAsReadingCfr, AddressSpanIsSpokenBySegment) {
  const std::string span = Convert("sapi:web", "www.exemple.ca");
  ASSERT_FALSE(span.empty());
  const Reading r = Normalise(span);
  EXPECT_NE(r.words.find("exemple"), std::string::npos) << r.words;
  EXPECT_NE(r.words.find("point"), std::string::npos) << r.words;
  EXPECT_EQ(r.words, "www point exemple point ca");
  // The country domain after the last dot is spelled.
  ASSERT_FALSE(r.classes.empty());
  EXPECT_EQ(r.classes.back(), kTokenSpelled);
}

// The converter accepts a currency code only when the French money list
// names it.
TEST(SayAsReadingCfr, CurrencyCodesComeFromTheFrenchList) {
  EXPECT_EQ(SayAs_IsCurrencyCode("CAD"), 1);
  EXPECT_EQ(SayAs_IsCurrencyCode("EUR"), 1);
  EXPECT_EQ(SayAs_IsCurrencyCode("QQQ"), 0);
  EXPECT_EQ(SayAs_IsCurrencyCode(""), 0);
  EXPECT_EQ(Convert("vxml:currency", "QQQ12.50"), "");
}

// Spans written by hand with content a reading refuses: no token of the
// reading is left, and the dispatcher reads the bytes as text.
TEST(SayAsReadingCfr, RefusedContentLeavesNoToken) {
  struct Refused {
    int32_t (*read)(NormContext*, PatternMatch*, const char*, int32_t);
    std::string content;
  };
  const std::string longField = std::string(5000, '1');
  const Refused rows[] = {
      {SayAsSpan_Cardinal_Cfr, "abc"},
      {SayAsSpan_Ordinal_Cfr, "1er"},
      {SayAsSpan_Currency_Cfr, "QQQ12.50"},
      {SayAsSpan_Currency_Cfr, "12.50"},
      {SayAsSpan_Currency_Cfr, "CAD12.5x"},
      {SayAsSpan_Date_Cfr, "N N N"},
      {SayAsSpan_Date_Cfr, longField + " 05 2020"},
      {SayAsSpan_Fraction_Cfr, "3 x"},
      {SayAsSpan_Fraction_Cfr, longField + " 4"},
  };
  for (const Refused& row : rows) {
    SCOPED_TRACE(row.content.substr(0, 20));
    NormFixture f;
    EXPECT_EQ(row.read(f.context, nullptr, row.content.c_str(), 0), -1);
    EXPECT_EQ(f.Count(), 0);
  }
  // Through the dispatcher the span is passed over as text.
  const Reading r = Normalise("<say-as type=curr>QQQ12.50</say-as>");
  EXPECT_EQ(r.words.find("dollar"), std::string::npos) << r.words;
}

}  // namespace
