// French plain words: pieces at hyphens and elisions, roman numerals in
// context, letters before numbers, glued numbers and file-name extensions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/word_rule_cfr.h"

namespace {

// The word and mark rules alone, so that no other recogniser takes a word
// first.
const NormDispatchSlots kSlots = {
    .languageCode = 6,
    .internalSymbols = 0,
    .url = nullptr,
    .sentenceEnd = NormRule_SentenceEnd,
    .skipTrailing = SentenceEnd_SkipTrailing,
    .chain = nullptr,
    .chainCount = 0,
    .punctuation = NormRule_Punctuation_Cfr,
    .word = NormRule_Word_Cfr,
    .questionType = nullptr,
};

struct Row {
  const char* text;
  std::vector<std::string> words;
  std::vector<int32_t> classes;
};

void ExpectRows(const Row* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.text);
    NormFixture f;
    EXPECT_EQ(TextNormaliser_RunWith(r.text, f.context, 0, &kSlots), 0);
    EXPECT_EQ(f.Texts(), r.words);
    if (!r.classes.empty()) {
      EXPECT_EQ(f.Classes(), r.classes);
    }
  }
}

TEST(NormWordCfr, CutsWordsAtElisionsAndHyphensByFrenchRules) {
  const Row rows[] = {
      {"l'homme", {"l'", "homme"}, {kTokenWordPiece, kTokenWord}},
      {"L\x92" "homme", {"L'", "homme"}, {kTokenWordPiece, kTokenWord}},
      {"aujourd'hui", {"aujourd'hui"}, {kTokenWord}},
      {"l'\xab homme \xbb", {"l'homme"}, {kTokenWord}},
      {"non-fumeur", {"non", "fumeur"}, {kTokenWordPiece, kTokenWord}},
      {"a-t-il", {"a-t-il"}, {kTokenWord}},
      {"est-ce", {"est-ce"}, {kTokenWord}},
      {"puis-je", {"puis-je"}, {kTokenWord}},
      {"grand-p\xe8re", {"grand", "p\xe8re"}, {kTokenWordPiece, kTokenWord}},
      {"t-shirts", {"t-shirts"}, {kTokenWord}},
      {"MontRoyal", {"Mont", "Royal"}, {kTokenWordPiece, kTokenWord}},
  };
  ExpectRows(rows, std::size(rows));
}

TEST(NormWordCfr, ReadsCapitalRomanNumeralsInTheirContexts) {
  const Row rows[] = {
      {"chapitre XIV", {"chapitre", "quatorze"}, {kTokenWord, kTokenWordRule}},
      {"CHAPITRE IV", {"CHAPITRE", "quatre"}, {kTokenWord, kTokenWordRule}},
      {"XIVe", {"quatorzi\xe8me"}, {kTokenWordRule}},
      {"XIX\xe8me si\xe8" "cle", {"dix", "neuvi\xe8me", "si\xe8" "cle"}, {kTokenWordRule, kTokenWordRule, kTokenWord}},
      // Two-letter words of L, C, D or M and a lone M stay words.
      {"Le", {"Le"}, {kTokenWord}},
      {"M", {"M"}, {kTokenWord}},
      // After a comma the context no longer counts.
      {"chapitre, XIV", {"chapitre", "XIV"}, {kTokenWord, kTokenWord}},
  };
  ExpectRows(rows, std::size(rows));
}

TEST(NormWordCfr, SpellsLettersBeforeNumbersAndReadsGluedNumbersAndExtensions) {
  const Row rows[] = {
      {"A4", {"A", "quatre"}, {kTokenSpelled, kTokenRuleOutput}},
      {"B 52", {"B", "cinquante", "deux"}, {kTokenSpelled, kTokenRuleOutput, kTokenRuleOutput}},
      {"a 3", {"a"}, {kTokenWord}},
      {"\xe0 9", {"\xe0"}, {kTokenWord}},
      {"mot12", {"mot", "douze"}, {kTokenWord, kTokenRuleOutput}},
      {"rapport.pdf", {"rapport", "point", "PDF"}, {kTokenWord, kTokenSymbolWord, kTokenWord}},
      {"rapport.pdf.", {"rapport", "point", "PDF"}, {kTokenWord, kTokenSymbolWord, kTokenWord}},
      {"rapport.xyz", {"rapport", "xyz"}, {}},
      // The superscript reads after the word.
      {"pieds\xb2", {"pieds", "au", "carr\xe9"}, {kTokenWord, kTokenWord, kTokenWord}},
  };
  ExpectRows(rows, std::size(rows));
}

TEST(NormWordCfr, LeavesTheTwoOfCarbonDioxideToTheNextRule) {
  NormFixture f;
  PatternMatch match{};
  EXPECT_EQ(NormRule_Word_Cfr(f.context, &match, "CO2", 0), 2);
  ASSERT_EQ(f.Count(), 1);
  EXPECT_STREQ(f.Token(0).text, "CO");
  EXPECT_EQ(f.Token(0).tokenClass, kTokenSpelled);
  EXPECT_EQ(NormRule_Word_Cfr(f.context, &match, "123", 0), -1);
}

TEST(NormWordCfr, LongWordsAndNumberRunsStayWithinTheirBuffers) {
  // A 3,000-letter word and a word with a 500-digit run: every byte is
  // covered and nothing stops the span.
  const std::string letters(3000, 'a');
  const std::string digits = "mot" + std::string(500, '7');
  for (const std::string& text : {letters, digits}) {
    NormFixture f;
    EXPECT_EQ(TextNormaliser_RunWith(text.c_str(), f.context, 0, &kSlots), 0);
    EXPECT_EQ(f.context->consumedCount, static_cast<int32_t>(text.size()));
    EXPECT_GT(f.Count(), 0);
  }
}

}  // namespace
