// French amounts of money: symbols before and after, codes, cents, ranges,
// scale words, minus, the "/" unit and the currency lists' searches.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ire/norm_fixture.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise_fr/money_helpers_cfr.h"

namespace {

// The two defaults describe a read without tokens: lastEnd stays -1 and allMoney stays true, so
// allMoney proves something just when words is not empty.
struct Read {
  int32_t result;
  std::string words;
  int32_t lastEnd = -1;
  bool allMoney = true;
};

// Runs the money rule alone at offset 0 on a new token table, so offsets in the tokens equal
// positions in the text.
Read ReadMoney(const char* text) {
  NormFixture f;
  auto match = std::make_unique<PatternMatch>();
  Read r;
  r.result = NormRule_Money(f.context, match.get(), text, 0);
  for (int32_t i = 0; i < f.Count(); ++i) {
    r.words += (r.words.empty() ? "" : " ") + std::string(f.Token(i).text);
    r.allMoney = r.allMoney && f.Token(i).tokenClass == kTokenMoney;
    r.lastEnd = f.Token(i).end;
  }
  return r;
}

TEST(NormMoneyCfr, ReadsAmountsBySymbolAndCode) {
  struct Row {
    const char* text;
    int32_t result;
    const char* words;
  };
  // In "1,01 $ fin" the amount is 4 + 1 + 1 = 6 bytes and fin stays unread. One decimal counts
  // tens of cents, so 12,5 gives cinquante; zero cents are silent. The dinar's three decimals are
  // read after virgule instead of as a minor unit. A code after the symbol, as in "1 $ CAD",
  // refines the currency and is consumed with it.
  const Row rows[] = {
      {"12,50 $", 7, "douze dollars et cinquante centimes"},
      {"12,5 \x80", 6, "douze euros et cinquante centimes"},
      {"12,00 \x80", 7, "douze euros"},
      {"1,01 $ fin", 6, "un dollar et un centime"},
      {"5 $", 3, "cinq dollars"},
      {"$ 5", 3, "cinq dollars"},
      {"1 $", 3, "un dollar"},
      {"1 GBP", 5, "une livre"},
      {"GBP 21", 6, "vingt et une livres"},
      {"1 \xa3", 3, "une livre"},
      {"1 kronor", 8, "une Couronne"},
      {"1 CAD", 5, "un dollar canadien"},
      {"1 USD", 5, "un dollar am\xe9ricain"},
      {"2 USD", 5, "deux dollars am\xe9ricains"},
      {"10-20 \x80", 7, "dix \xe0 vingt euros"},
      {"$ moins 5", 9, "moins cinq dollars"},
      {"-5 \x80", 4, "moins cinq euros"},
      {"5 M \x80", 5, "cinq million d'euros"},
      {"3 Md $", 6, "trois milliard dollars"},
      {"5 \x80 / kg", 8, "cinq euros par kilogrammes"},
      {"7,125 KWD", 9, "sept virgule cent vingt cinq dinar kowe\xeftiens"},
      {"1 $ CAD", 7, "un dollar canadien"},
  };
  for (const Row& row : rows) {
    const Read r = ReadMoney(row.text);
    EXPECT_EQ(r.result, row.result) << row.text;
    EXPECT_EQ(r.words, row.words) << row.text;
    EXPECT_TRUE(r.allMoney) << row.text;
    // The last token ends where the consumed text ends, so no consumed byte lies behind the
    // tokens.
    EXPECT_EQ(r.lastEnd, row.result) << row.text;
  }
}

TEST(NormMoneyCfr, LeavesOtherNumbersAlone) {
  // Here -1 means the rule does not apply and others may try; the overlong amount below gives 0
  // instead. A lone number, symbol or code is not an amount.
  for (const char* text : {"5 pommes", "14 juillet 1789", "12/05", "5", "$", "pommes 5", "EUR"}) {
    const Read r = ReadMoney(text);
    EXPECT_EQ(r.result, -1) << text;
    EXPECT_EQ(r.words, "") << text;
  }
}

// A grouped amount whose digit-by-digit words pass the word line: nothing
// is added and the rule stops.
TEST(NormMoneyCfr, LongAmountStopsWithoutTokens) {
  std::string text = "1";
  // The text holds 1 + 3 * 600 = 1801 digits. Even at three bytes for un and its blank that is
  // 5403 bytes, well past the 2,899 of a word line.
  for (int32_t i = 0; i < 600; ++i) text += " 111";
  text += " $";
  const Read r = ReadMoney(text.c_str());
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.words, "");
}

// Every key of both lists is found by its own search; names are there
// except the plurals of GEL and KHR; feminine names mark the number.
TEST(NormMoneyCfr, CurrencyListsFindEveryKey) {
  for (int32_t i = 0; i < kCurrencyListCountCfr; ++i) {
    const UnitEntry& e = CurrencyList_Cfr[i];
    // No search result can be -2, so an index left unwritten shows up in the comparison below.
    int32_t index = -2;
    EXPECT_EQ(Money_FindCode_Cfr(e.key, &index, nullptr), 1) << e.key;
    EXPECT_EQ(index, i) << e.key;
    EXPECT_NE(e.singular[0], '\0') << e.key;
    const bool noPlural = std::strcmp(e.key, "GEL") == 0 || std::strcmp(e.key, "KHR") == 0;
    EXPECT_EQ(e.plural[0] == '\0', noPlural) << e.key;
    if (i > 0) {
      // Keys must rise strictly in byte order, which also rules out duplicates.
      EXPECT_LT(std::strcmp(CurrencyList_Cfr[i - 1].key, e.key), 0) << e.key;
    }
  }
  int32_t minor = 0;
  for (const UnitEntry& e : CurrencyList_Cfr) minor += e.minor[0] != '\0' ? 1 : 0;
  // Adding or removing a minor unit in the list means changing this count as well.
  EXPECT_EQ(minor, 43);
  for (int32_t i = 0; i < kCurrencySymbolCountCfr; ++i) {
    int32_t index = -2;
    const char* key = CurrencySymbolList_Cfr[i].key;
    if (std::strchr(key, ' ') != nullptr) continue;  // blanks leave a symbol before its search
    EXPECT_EQ(Money_FindSymbol_Cfr(0, key, &index, nullptr), 1) << key;
    EXPECT_EQ(index, i) << key;
  }
  WordAttr attr{};
  // Lower case finds the code too, and the index pointer may be null when just the attribute is
  // wanted.
  EXPECT_EQ(Money_FindCode_Cfr("inr", nullptr, &attr), 1);
  EXPECT_EQ(attr.kind, 2);
  EXPECT_EQ(Money_FindCode_Cfr("XYZ", nullptr, nullptr), 0);
}

TEST(NormMoneyCfr, MinorUnitsFollowTheDecimals) {
  int32_t eur = -1, kwd = -1, thb = -1;
  // Fatal, because the index is used on the list and in the calls below.
  ASSERT_EQ(Money_FindCode_Cfr("EUR", &eur, nullptr), 1);
  ASSERT_EQ(Money_FindCode_Cfr("KWD", &kwd, nullptr), 1);
  ASSERT_EQ(Money_FindCode_Cfr("THB", &thb, nullptr), 1);
  EXPECT_EQ(Money_HasMinorUnit_Cfr(kFrCurrencyByCode, eur, "50"), 1);
  // Two decimals make cents for the euro, three do not; the dinar's 125 has no minor unit either,
  // which matches its virgule reading above.
  EXPECT_EQ(Money_HasMinorUnit_Cfr(kFrCurrencyByCode, eur, "505"), 0);
  EXPECT_EQ(Money_HasMinorUnit_Cfr(kFrCurrencyByCode, kwd, "125"), 0);
  EXPECT_STREQ(CurrencyList_Cfr[thb].minor, "satang");
}

}  // namespace
