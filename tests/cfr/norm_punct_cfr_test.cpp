// French marks between words: names read aloud, break codes, "par" after a
// measure, guillemets after an elided article and parenthesised remarks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/symbols_cfr.h"

namespace {

// Checks what the French punctuation rule does with a mark, given the tokens already read before
// it: it may add words, set a break code on the last token, join text to it or skip the mark
// silently. Punct pairs an empty token list with a match, so tests first add the earlier tokens
// and then call Run, because the rule decides by them. The later tests call the slash check and
// the special readings directly, without going through the rule.
struct Punct {
  NormFixture f;
  PatternMatch match{};
  // `text` points at the mark itself, while `offset` is its place in the whole text, so a token
  // touching the mark has an end equal to `offset`.
  int32_t Run(const char* text, int32_t offset) { return NormRule_Punctuation_Cfr(f.context, &match, text, offset); }
};

TEST(NormPunctCfr, MarksAfterAWordLeaveTheirBreakCodeOnce) {
  struct Row {
    const char* marks;
    int32_t consumed;
    int32_t breakCode;
  };
  // A run such as "!!!" is taken in one call and leaves a single code, while the blank in "; " is
  // not consumed.
  const Row rows[] = {{"!", 1, 4}, {"!!!", 3, 4}, {"?", 1, 3}, {",", 1, 1}, {"; ", 1, 6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.marks);
    Punct p;
    NormTokens_AddOne(p.f.context, "All\xf4", 0, 4, kTokenWord);
    EXPECT_EQ(p.Run(r.marks, 4), r.consumed);
    // The mark adds no token of its own; its break code goes on the word before it.
    ASSERT_EQ(p.f.Count(), 1);
    EXPECT_EQ(p.f.Token(0).breakCode, r.breakCode);
    EXPECT_NE(p.f.Token(0).boundary, 0);
  }
}

TEST(NormPunctCfr, ReadsSpokenMarksByTheirFrenchNames) {
  struct Row {
    const char* marks;
    std::vector<std::string> words;
  };
  // A name of several words becomes one token per word. An empty list is a mark passed over in
  // silence, which still consumes its byte, so that the reader moves on.
  const Row rows[] = {
      {"#", {"croisillon"}},
      {"%", {"pour", "cent"}},
      {"&", {"esperluette"}},
      {"+", {"plus"}},
      {"=", {"\xe9gal"}},
      {"\xb0", {"degr\xe9"}},
      {"*", {"ast\xe9risque"}},
      {"\x89", {"pour", "mille"}},
      {"\x99", {"marque", "de", "commerce"}},
      {"@", {}},
      {"~", {}},
      {"\x82", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.marks);
    Punct p;
    EXPECT_EQ(p.Run(r.marks, 0), 1);
    EXPECT_EQ(p.f.Texts(), r.words);
    for (int32_t i = 0; i < p.f.Count(); ++i) EXPECT_EQ(p.f.Token(i).tokenClass, kTokenSymbolWord);
  }
}

TEST(NormPunctCfr, TypographicMarksHaveFrenchNamesAndKeepTheirReading) {
  struct Row {
    // Unsigned, since these marks lie above 0x7F and the failure message prints the value as a
    // number.
    unsigned char mark;
    const char* name;
    int16_t kind;
  };
  const Row rows[] = {
      {0x82, "guillemet simple bas", kSymbolSilent},  {0x85, "points de suspension", kSymbolSilent},
      {0x89, "pour mille", kSymbolSpoken},            {0x95, "puce", kSymbolSilent},
      {0x96, "tiret demi-cadratin", kSymbolOperator}, {0x99, "marque de commerce", kSymbolSpoken},
  };
  for (const Row& r : rows) {
    const int32_t k = NormList_FindSymbolChar(static_cast<char>(r.mark), SymbolList_Cfr);
    // Stops the test before a negative index, meaning no entry, is used on the list below.
    ASSERT_GE(k, 0) << static_cast<int>(r.mark);
    EXPECT_STREQ(SymbolList_Cfr[k].name, r.name);
    // Having a name does not make a mark spoken: 0x82 has one but is of the silent kind, which is
    // why the rule adds no words for it.
    EXPECT_EQ(SymbolList_Cfr[k].kind, r.kind);
  }
}

TEST(NormPunctCfr, ParenthesisedTextFollowsTheSetting) {
  struct Row {
    int32_t setting;
    const char* text;
    int32_t result;
    int32_t tokens;
  };
  // "(note)" is skipped whole, 6 bytes. The longer remark has 25 characters between its brackets,
  // over the setting of 20, so only "(" is consumed and the remark stays to be read. Without a
  // closing bracket, the setting decides whether "(" is consumed or refused.
  const Row rows[] = {
      {0, "(note) suite", 6, 0},
      {20, "(note) suite", 6, 0},
      {20, "(une remarque assez longue) suite", 1, 0},
      {0, "(sans fin", 0, 0},
      {20, "(sans fin", 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Punct p;
    p.f.context->parenthesisLimit = r.setting;
    EXPECT_EQ(p.Run(r.text, 0), r.result);
    EXPECT_EQ(p.f.Count(), r.tokens);
  }
}

TEST(NormPunctCfr, SlashAfterAMeasureReadsParAndTheUnit) {
  Punct p;
  NormTokens_AddOne(p.f.context, "cinq", 0, 1, kTokenRuleOutput);
  // The measure token ends at 3, right where the slash starts. The rule then takes the unit along
  // with the slash, so "/mn" consumes all 3 bytes and the unit becomes a measure token too.
  NormTokens_AddOne(p.f.context, "litres", 2, 3, kTokenMeasure);
  EXPECT_EQ(p.Run("/mn", 3), 3);
  EXPECT_EQ(p.f.Texts(), (std::vector<std::string>{"cinq", "litres", "par", "minute"}));
  EXPECT_EQ(p.f.Token(3).tokenClass, kTokenMeasure);

  // A slash before a number after "jours" is read as "sur"; after another
  // word it only leaves its break code.
  struct Row {
    const char* before;
    std::vector<std::string> words;
    int32_t breakCode;
  };
  // Only the slash is consumed in both rows, so the 7 is left for the next call. A slash that is
  // spoken leaves break code 0 on the word before.
  const Row rows[] = {{"jours", {"jours", "sur"}, 0}, {"mois", {"mois"}, 8}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.before);
    Punct q;
    NormTokens_AddOne(q.f.context, r.before, 0, 5, kTokenWord);
    EXPECT_EQ(q.Run("/7", 5), 1);
    EXPECT_EQ(q.f.Texts(), r.words);
    EXPECT_EQ(q.f.Token(0).breakCode, r.breakCode);
  }
}

TEST(NormPunctCfr, GuillemetWordJoinsAnElidedArticle) {
  Punct p;
  NormTokens_AddOne(p.f.context, "l'", 0, 2, kTokenWordPiece);
  // The consumed count covers both guillemets and the blanks inside them: 1 + 1 + 5 + 1 + 1 = 9.
  EXPECT_EQ(p.Run("\xab homme \xbb suite", 2), 9);
  EXPECT_EQ(p.f.Texts(), (std::vector<std::string>{"l'homme"}));
  // The joined token ends after "homme", not after the closing mark: the word starts at 2 + 2 = 4
  // and has 5 letters, which gives 9, while the consumed text runs to 11.
  EXPECT_EQ(p.f.Token(0).end, 9);
}

}  // namespace

namespace {

TEST(NormPunctCfr, SlashIsReadAsAnOperatorOnlyWhereItStandsBetweenParts) {
  struct Row {
    const char* name;
    const char* before;  // last token, ending at the slash unless `apart`
    int32_t beforeClass;
    bool apart;
    const char* after;
    int32_t expected;
  };
  // Both the text after the slash and the last token count. "h, puis" is accepted when the token
  // ends at 2, apart from the slash at 3, but refused when it ends at 3. A digit needs a number or
  // "jours" before it, in either case of letters.
  const Row rows[] = {
      {"a final s", "km", kTokenWord, false, "s", 1},
      {"a lone letter before a blank", nullptr, 0, false, "h puis", 1},
      {"a lone letter before a comma, token apart", "km", kTokenWord, true, "h, puis", 1},
      {"a lone letter before a comma after the word", "km", kTokenWord, false, "h, puis", 0},
      {"j7 after the word", "24", kTokenWord, false, "j7", 1},
      {"millions after the word", "5", kTokenRuleOutput, false, "millions", 1},
      {"a word after a word", "et", kTokenWord, false, "ou", 0},
      {"a digit after a number", "trois", kTokenRuleOutput, false, "4", 1},
      {"a digit after jours", "JOURS", kTokenWord, false, "4", 1},
      {"a digit after another word", "mois", kTokenWord, false, "4", 0},
      {"a digit with no token", nullptr, 0, false, "4", 0},
      {"a blank", "km", kTokenWord, false, " h", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    if (r.before != nullptr) NormTokens_AddOne(f.context, r.before, 0, r.apart ? 2 : 3, r.beforeClass);
    EXPECT_EQ(Symbol_IsSlashOperator_Cfr(f.context, "/", 0, r.after, 3), r.expected);
  }
  NormFixture f;
  // A mark other than the slash is refused, even before the "s" that a slash accepts.
  EXPECT_EQ(Symbol_IsSlashOperator_Cfr(f.context, "^", 0, "s", 0), 0);
}

TEST(NormPunctCfr, SpecialReadingsReplaceAMarksName) {
  struct Row {
    const char* before;
    const char* text;
    int32_t result;
    const char* words;
    int32_t extra;
  };
  // The token before decides as much as the mark: "++" is read as "plus plus" after "C" but
  // refused after "X", and "/millions" needs some token before it.
  const Row rows[] = {
      {"C", "++ suite", 1, "plus plus", 0}, {"X", "++ suite", 0, "", 0}, {"C", "#", 1, "sharp", 0},
      {"x", "/2", 1, "sur", 0},           {"x", "/s", 1, "sous", 1},   {"x", "/millions", 1, "par", 0},
      {nullptr, "/millions", 0, "", 0},   {"x", "/", 0, "", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    NormFixture f;
    if (r.before != nullptr) NormTokens_AddOne(f.context, r.before, 0, 1, kTokenWord);
    // Both outputs start with values that no row expects, so a refusal is shown to clear them to
    // an empty string and 0 rather than leave them as they were.
    char words[kWordKeyBytes] = "unchanged";
    int32_t extra = -1;
    EXPECT_EQ(FrSymbol_SpecialReading(f.context, 0, r.text, words, &extra), r.result);
    EXPECT_STREQ(words, r.words);
    EXPECT_EQ(extra, r.extra);
  }
}

}  // namespace
