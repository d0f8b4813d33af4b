// The word recogniser through the normaliser's run without tagger state:
// plain words, pieces cut at hyphens, possessive apostrophes and case
// changes, apostrophes kept or left as closing quotes, a letter or word with
// a glued number, superscript powers, file names, the word list mark, a
// full table; then the piece splitter and the small routines other
// recognisers take from the word rule.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "ire/norm_fixture.h"
#include "kxdb/dict_writer.h"
#include "kxdb/fixture_words.h"
#include "lang_build.h"
#include "support/container_fixture.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise_en/date_words.h"
#include "normalise_en/measure_helpers.h"
#include "normalise_en/norm_rule_word.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/word_attr.h"
#include "normalise_en/word_shape.h"

namespace {

using Texts = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// Gathers the join marks in table order, so a test can compare them as one vector. In the cases
// below 3 sits on a piece cut off at a hyphen, 2 on a letter or word with a number glued on, and 0
// on the rest.
std::vector<uint8_t> Marks(const NormFixture& f) {
  std::vector<uint8_t> out;
  for (int32_t i = 0; i < f.Count(); ++i) out.push_back(f.Token(i).wordMark);
  return out;
}

// ---- A test build whose only recogniser is the word rule ---------------------------
// Quotation marks give the token before them break code 9; everything else
// that is no word is stepped over, so what the word rule leaves is seen.
int32_t QuotePunctuation(NormContext* c, PatternMatch*, const char* text, int32_t) {
  // -1 tells the run that this rule does not apply at this byte; 1 below is the number of bytes
  // taken.
  if (text[0] != '"' && text[0] != '\'') return -1;
  // An opening quotation mark at the start of the text finds no token to carry the code, so it is
  // only consumed. In "\"so\" rock'" it is the second double quote that puts 9 on "so".
  if (c->tokens->count > 0) c->tokens->tokens[c->tokens->count - 1].breakCode = Punctuation_Code(text[0]);
  return 1;
}

// Works on a copy of the build's slots, so the shared table stays as it is for the tests that go
// through TextNormaliser_Run. The chain pointer and its count are cleared together so that they
// agree.
NormDispatchSlots WordOnlySlots(NormRule punctuation) {
  NormDispatchSlots slots = NormDispatch_BuildSlots;
  slots.url = nullptr;
  slots.sentenceEnd = nullptr;
  slots.skipTrailing = nullptr;
  slots.chain = nullptr;
  slots.chainCount = 0;
  slots.punctuation = punctuation;
  slots.word = NormRule_Word;
  return slots;
}

// The slots live on this function's stack and are lent to the run by address, for the length of
// the call. Without a punctuation rule the marks between words leave no trace in the table.
void RunWordOnly(NormFixture& f, const char* text, NormRule punctuation = nullptr) {
  const NormDispatchSlots slots = WordOnlySlots(punctuation);
  TextNormaliser_RunWith(text, f.context, 0, &slots);
}

// One row of a token table test: classes and marks hold one entry for each expected token. The
// text is a borrowed pointer, so a string built at run time has to outlive its row.
struct WordCase {
  const char* text;
  Texts texts;
  Ints classes;
  std::vector<uint8_t> marks;
};

// Whole vectors are compared, so a token too many or too few fails as well as a wrong value.
void ExpectTokens(const NormFixture& f, const WordCase& c) {
  EXPECT_EQ(f.Texts(), c.texts) << c.text;
  EXPECT_EQ(f.Classes(), c.classes) << c.text;
  EXPECT_EQ(Marks(f), c.marks) << c.text;
}

// ---- Words and pieces --------------------------------------------------------------

TEST(WordRule, PlainWordsBecomeOneWordTokenEach) {
  // The "er" rows show when an apostrophe is put in: "ABCer" has small letters after a run of
  // capitals and becomes "ABC'er", while "ABCER" is all capitals and "Aber" has a single one, and
  // both stay as written.
  const std::vector<WordCase> cases = {
      {"hello world", {"hello", "world"}, {10, 10}, {0, 0}},
      {"caf\xE9 na\xEFve", {"caf\xE9", "na\xEFve"}, {10, 10}, {0, 0}},  // Latin-1 letters stay in their word
      {"don't", {"don't"}, {10}, {0}},
      {"don\x92t", {"don't"}, {10}, {0}},  // the right single quote reads as the apostrophe
      {"rock'n'roll", {"rock'n'roll"}, {10}, {0}},
      {"ABCer", {"ABC'er"}, {10}, {0}},
      {"ABCers", {"ABC'ers"}, {10}, {0}},
      {"ABCER Aber", {"ABCER", "Aber"}, {10, 10}, {0, 0}},
  };
  for (const WordCase& c : cases) {
    // A new fixture for each case, because the rule appends to the table and the tokens of an
    // earlier case would still be counted.
    NormFixture f;
    TextNormaliser_Run(c.text, f.context, 0);
    ExpectTokens(f, c);
  }
}

TEST(WordRule, HyphensThatSeparatePartsCutTheWordIntoJoinedPieces) {
  // A piece that ends at a cutting hyphen gets class 22 and mark 3, and the last piece is an
  // ordinary word with class 10 and mark 0. So "a-b-c" gives 22, 22, 10 and 3, 3, 0. "Jean" shows
  // that class and mark are set apart: it keeps 10 but still has the 3.
  const std::vector<WordCase> cases = {
      {"well-known", {"well", "known"}, {22, 10}, {3, 0}},
      {"X-ray", {"X", "ray"}, {22, 10}, {3, 0}},
      {"a-b-c", {"a", "b", "c"}, {22, 22, 10}, {3, 3, 0}},
      {"well\x96known", {"well", "known"}, {22, 10}, {3, 0}},  // en dash
      // A capitalised name before a capital keeps its own class.
      {"Jean-Paul", {"Jean", "Paul"}, {10, 10}, {3, 0}},
      // Fixed compounds stay whole.
      {"e-mail", {"e-mail"}, {10}, {0}},
      {"mother-in-law", {"mother-in-law"}, {10}, {0}},
      {"MOTHER-IN-LAW", {"MOTHER-IN-LAW"}, {10}, {0}},
      {"re-run", {"re-run"}, {10}, {0}},
      {"OS-X", {"OS-X"}, {10}, {0}},
      {"d\xE9j\xE0-vu", {"d\xE9j\xE0-vu"}, {10}, {0}},
      {"E-mail", {"E", "mail"}, {22, 10}, {3, 0}},  // the fixed words are exact
  };
  for (const WordCase& c : cases) {
    NormFixture f;
    TextNormaliser_Run(c.text, f.context, 0);
    ExpectTokens(f, c);
  }
}

TEST(WordRule, LongWordsAreCutAtTheirHyphensOrByTheTokenLength) {
  // 25 letters, the hyphen and 14 letters make 40 bytes. Both parts are under the 29 letters that
  // a token holds, so the hyphen is the only cut.
  const std::string first(25, 'a');
  const std::string second(14, 'b');
  const std::string hyphenated = first + "-" + second;  // 40 bytes
  std::string plain;  // pronounceable, so read and not spelled
  // 20 times "ca" is 40 letters without a hyphen, so the cut falls at the token length: 29
  // letters, then the other 11.
  for (int i = 0; i < 20; ++i) plain += "ca";
  // The first group of 33 letters is itself longer than a token and splits into 29 and 4; the 7
  // left of the 40 form the second group.
  const std::string consonants(40, 'c');  // spelled: groups of the letters whose names fit (33)
  // 3 + 37 gives 40 bytes again. The 37 letters after the hyphen come out as 29 and 8, and "re"
  // has class 22 but no join mark, unlike a piece cut by the splitter.
  const std::string kept = "re-" + std::string(37, 'd');  // a compound kept whole, cut by the adder
  // The rows keep c_str() pointers into the strings above, so those must stay unchanged and in
  // scope until the loop is done.
  const std::vector<WordCase> cases = {
      {hyphenated.c_str(), {first, second}, {22, 10}, {3, 0}},
      {plain.c_str(), {plain.substr(0, 29), plain.substr(29)}, {10, 10}, {0, 0}},
      {consonants.c_str(), {std::string(29, 'c'), std::string(4, 'c'), std::string(7, 'c')}, {10, 10, 10}, {0, 0, 0}},
      {kept.c_str(), {"re", std::string(29, 'd'), std::string(8, 'd')}, {22, 10, 10}, {0, 0, 0}},
  };
  for (const WordCase& c : cases) {
    NormFixture f;
    TextNormaliser_Run(c.text, f.context, 0);
    ExpectTokens(f, c);
    for (int32_t i = 0; i < f.Count(); ++i) {
      // However the word is cut, its tokens all carry the range of the whole source word, 0 to 40,
      // and not that of their own piece.
      EXPECT_EQ(f.Token(i).start, 0);
      EXPECT_EQ(f.Token(i).end, 40);
    }
  }
}

TEST(WordRule, CapitalsAfterSmallLettersStartANewPieceUnlessTheWordIsKnown) {
  // The cut lies between a small letter and the capital after it, and unlike a hyphen cut it
  // leaves class 10 and mark 0. Known words are matched as a whole: "PoC" is kept, but "PoCs" is
  // not the same word and falls into "Po" and "Cs".
  const std::vector<WordCase> cases = {
      {"abCd", {"ab", "Cd"}, {10, 10}, {0, 0}},
      {"JavaScript", {"Java", "Script"}, {10, 10}, {0, 0}},
      {"McDonald", {"McDonald"}, {10}, {0}},
      {"iPhone iPad", {"iPhone", "iPad"}, {10, 10}, {0, 0}},
      {"PoC PhDs", {"PoC", "PhDs"}, {10, 10}, {0, 0}},
      {"PoCs", {"Po", "Cs"}, {10, 10}, {0, 0}},
      {"ABCdef", {"ABCdef"}, {10}, {0}},  // small letters after capitals cut nothing
  };
  for (const WordCase& c : cases) {
    NormFixture f;
    TextNormaliser_Run(c.text, f.context, 0);
    ExpectTokens(f, c);
  }
}

TEST(WordRule, APossessiveApostropheBeforeACapitalEndsItsPart) {
  NormFixture f;
  TextNormaliser_Run("parents'Day", f.context, 0);
  // The apostrophe after the plural s stays with the part it ends, and the capital opens the next
  // one.
  EXPECT_EQ(f.Texts(), (Texts{"parents'", "Day"}));
  NormFixture g;
  TextNormaliser_Run("parent'sDay", g.context, 0);
  EXPECT_EQ(g.Texts(), (Texts{"parent's", "Day"}));  // cut by the case change, not the apostrophe
}

TEST(WordRule, SymbolsEndTheWordAndAreLeftToTheOtherRules) {
  struct Case {
    const char* text;
    int32_t consumed;
    const char* word;
  };
  // The second column counts source bytes. In "well-" the hyphen has no part after it, so the rule
  // stops after 4 bytes and leaves it in the text.
  const Case cases[] = {
      {"AT&T", 2, "AT"}, {"foo_bar", 3, "foo"}, {"name@host", 4, "name"}, {"well-", 4, "well"}, {"yes!", 3, "yes"},
      {"'tis", 4, "'tis"},  // a leading apostrophe belongs to the word (the chain's punctuation rule comes first)
  };
  for (const Case& c : cases) {
    NormFixture f;
    // The match is passed because a rule's signature asks for it; the tests here look only at the
    // return value and the token table.
    PatternMatch match;
    EXPECT_EQ(NormRule_Word(f.context, &match, c.text, 0), c.consumed) << c.text;
    EXPECT_EQ(f.Texts(), (Texts{c.word})) << c.text;
  }
  NormFixture f;
  // With no punctuation rule the run steps over "&" and "_" and calls the word rule again behind
  // them, which is how "T" and "bar" become words of their own.
  RunWordOnly(f, "AT&T foo_bar");
  EXPECT_EQ(f.Texts(), (Texts{"AT", "T", "foo", "bar"}));
}

TEST(WordRule, DoesNotApplyWhereNoWordStarts) {
  // An apostrophe starts a word only with a letter behind it: "'tis" is taken above, while "'90s"
  // and a lone apostrophe, straight or curly, are refused.
  for (const char* text : {"123", "'90s", "90s", " word", "!", "-", "'", "", "\x92"}) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_Word(f.context, &match, text, 0), -1) << text;
    // A refusal must leave the table untouched, since another rule may still read the same bytes.
    EXPECT_EQ(f.Count(), 0) << text;
  }
}

// ---- Apostrophes at the end ---------------------------------------------------------------

TEST(WordRule, AFinalApostropheStaysUnlessItClosesAQuotation) {
  struct Case {
    const char* text;
    Texts texts;
    Ints breakCodes;
  };
  // What comes before the apostrophe decides once a quotation is present: after a final s or a
  // dropped g it stays in the word, after "rock" it is taken off and the token ends with break
  // code 9. The same "rock'" without a quotation keeps it.
  const std::vector<Case> cases = {
      {"rock'", {"rock'"}, {0}},                              // no quotation in the span
      {"\"so\" dogs'", {"so", "dogs'"}, {9, 0}},              // a plural possessive keeps it
      {"\"so\" runnin'", {"so", "runnin'"}, {9, 0}},          // so does a dropped g
      {"\"so\" rock'", {"so", "rock"}, {9, 9}},               // closes the quotation: read as the quote
      {"\"so\" rock' n", {"so", "rock", "n"}, {9, 9, 0}},
  };
  for (const Case& c : cases) {
    NormFixture f;
    RunWordOnly(f, c.text, QuotePunctuation);
    EXPECT_EQ(f.Texts(), c.texts) << c.text;
    EXPECT_EQ(f.BreakCodes(), c.breakCodes) << c.text;
  }
}

// ---- Glued numbers --------------------------------------------------------------------------

TEST(WordRule, ALetterGluedToANumberIsSpelledAndTheNumberRead) {
  struct Case {
    const char* text;
    Ints classes;
    std::vector<uint8_t> marks;
    Ints starts, ends;
    int32_t consumed;
  };
  // The tokens of a glued number share one source range, which also takes in what trails it.
  // "v1.2.3" gives five number tokens, all from 1 to 6; in "MP3s" the range runs to 4 to cover the
  // s; in "MP3-player" both "3" and "player" run from 2 to 10. In "AB-C4" the two letter pieces
  // cover 0 to 4 and the number 4 to 5.
  const std::vector<Case> cases = {
      {"A4", {23, 2}, {2, 0}, {0, 1}, {1, 2}, 2},
      {"v1.2.3", {23, 2, 2, 2, 2, 2}, {2, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1}, {1, 6, 6, 6, 6, 6}, 6},  // one dot two dot three
      {"A-4", {23, 2}, {0, 0}, {0, 1}, {1, 3}, 3},     // a hyphen: no join mark
      {"MP3", {10, 2}, {2, 0}, {0, 2}, {2, 3}, 3},
      {"MP-3", {10, 2}, {0, 0}, {0, 2}, {2, 4}, 4},
      {"MP3s", {10, 2}, {2, 0}, {0, 2}, {2, 4}, 4},             // possessive
      {"MP3-player", {10, 2, 2}, {2, 0, 0}, {0, 2, 2}, {2, 10, 10}, 10},  // compound tail
      {"AB-C4", {22, 23, 2}, {3, 2, 0}, {0, 0, 4}, {4, 4, 5}, 5},
  };
  for (const Case& c : cases) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_Word(f.context, &match, c.text, 0), c.consumed) << c.text;
    EXPECT_EQ(f.Classes(), c.classes) << c.text;
    EXPECT_EQ(Marks(f), c.marks) << c.text;
    Ints starts, ends;
    for (int32_t i = 0; i < f.Count(); ++i) {
      starts.push_back(f.Token(i).start);
      ends.push_back(f.Token(i).end);
      EXPECT_NE(f.Token(i).text[0], '\0') << c.text;
    }
    EXPECT_EQ(starts, c.starts) << c.text;
    EXPECT_EQ(ends, c.ends) << c.text;
  }
  NormFixture f;
  PatternMatch match;
  NormRule_Word(f.context, &match, "A4", 0);
  EXPECT_STREQ(f.Token(0).text, "A");
  // This call appends to the same table. "A4" has filled entries 0 and 1, so "MP" is token 2.
  NormRule_Word(f.context, &match, "MP3-player", 3);
  EXPECT_STREQ(f.Token(2).text, "MP");
  EXPECT_STREQ(f.Token(f.Count() - 1).text, "player");
}

TEST(WordRule, ANumberBeforeAnOrdinalSuffixIsLeftToTheOrdinalRule) {
  struct Case {
    const char* text;
    int32_t consumed;
    Ints classes;
  };
  // When the number is left alone, the consumed count ends before it, so the next rule starts at
  // "1st" or "2nd". "B3strong" takes the letter and the digit, 2 bytes, and leaves "strong" as the
  // next word. "A 4" has class 10, not 23, because the letter counts as spelled only with a number
  // directly behind it.
  const Case cases[] = {
      {"A1st", 1, {23}},       // the letter is spelled, "1st" stays in the text
      {"MP2nd", 2, {10}},
      {"B3strong", 2, {23, 2}},  // "st" followed by a letter is no suffix
      {"A 4", 1, {10}},        // a blank: nothing is glued
  };
  for (const Case& c : cases) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_Word(f.context, &match, c.text, 0), c.consumed) << c.text;
    EXPECT_EQ(f.Classes(), c.classes) << c.text;
  }
}

TEST(WordRule, ALetterGluedToANumberJoinsAClassTwoTokenMadeAtItsPosition) {
  NormFixture f;
  // The earlier token starts at 5, the same position the rule is given below. That makes the
  // letter join it as "XB" instead of adding a token, and the number becomes the second entry.
  NormTokens_AddOne(f.context, "X", 5, 6, kTokenRuleOutput);
  PatternMatch match;
  EXPECT_EQ(NormRule_Word(f.context, &match, "B4", 5), 2);
  ASSERT_EQ(f.Count(), 2);
  EXPECT_STREQ(f.Token(0).text, "XB");
  EXPECT_EQ(f.Token(0).wordMark, 2);
  EXPECT_EQ(f.Token(1).tokenClass, kTokenRuleOutput);
  // Elsewhere the letter is a token of its own.
  NormFixture g;
  // Here the earlier token starts at 4, one byte before the rule's position, so nothing is joined.
  NormTokens_AddOne(g.context, "X", 4, 5, kTokenRuleOutput);
  NormRule_Word(g.context, &match, "B4", 5);
  EXPECT_EQ(g.Texts()[1], "B");
}

// ---- Superscripts and file names ---------------------------------------------------------------

TEST(WordRule, ASuperscriptPowerAfterTheWordIsReadAfterIt) {
  struct Case {
    const char* text;
    int32_t consumed;
    Texts texts;
  };
  // The power's bytes count as consumed even when it adds no token, as in the third row: 1 + 3 =
  // 4. The last literal is written in two parts because a hex escape takes in every hex digit that
  // follows, and the 4 would otherwise belong to it.
  const std::vector<Case> cases = {
      {"m\xB2", 2, {"m", "squared"}},
      {"km\xB3 x", 3, {"km", "cubed"}},
      {"m\x8F\x9D\x94", 4, {"m"}},  // an internal superscript is taken silently
      {"well-kn\xB2", 8, {"well", "kn", "squared"}},
      {"A\xB2" "4", 3, {"A", "squared", "four"}},  // a power keeps the letter and its number apart
  };
  for (const Case& c : cases) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_Word(f.context, &match, c.text, 0), c.consumed) << c.text;
    EXPECT_EQ(f.Texts(), c.texts) << c.text;
  }
}

TEST(WordRule, AFileNameReadsTheExtensionAfterDot) {
  struct Case {
    const char* text;
    int32_t consumed;
    Texts texts;
    Ints classes;
  };
  // The extension is taken only if it is a known one and the name really ends there. A further
  // letter, a second dot or a blank after the dot makes the rule fall back to the plain word, 6
  // bytes for "report", and leave the dot in the text. A comma does not prevent the reading.
  const std::vector<Case> cases = {
      {"report.pdf", 10, {"report", "dot", "PDF"}, {10, 15, 10}},
      {"setup.EXE now", 9, {"setup", "dot", "E.X.E"}, {10, 15, 10}},
      {"report.pdf, then", 10, {"report", "dot", "PDF"}, {10, 15, 10}},  // the comma stays
      {"a.gz", 4, {"a", "dot", "GZ"}, {10, 15, 10}},
      {"report.xyz", 6, {"report"}, {10}},
      {"report.pdfs", 6, {"report"}, {10}},
      {"report.pdf.", 6, {"report"}, {10}},
      {"report. pdf", 6, {"report"}, {10}},
      {"report.p", 6, {"report"}, {10}},
      {"A4.pdf", 2, {"A", "4"}, {23, 2}},  // the last token is no word
  };
  for (const Case& c : cases) {
    NormFixture f;
    PatternMatch match;
    EXPECT_EQ(NormRule_Word(f.context, &match, c.text, 0), c.consumed) << c.text;
    EXPECT_EQ(f.Classes(), c.classes) << c.text;
    // The size is tested first because rows with one token have no classes[1]. Rows without a
    // "dot" token are checked by their classes and consumed bytes alone.
    if (c.texts.size() > 1 && c.classes[1] == kTokenSymbolWord) {
      EXPECT_EQ(f.Texts(), c.texts) << c.text;
    }
  }
  NormFixture f;
  TextNormaliser_Run("see report.pdf now", f.context, 0);
  EXPECT_EQ(f.Texts(), (Texts{"see", "report", "dot", "PDF", "now"}));
  // Unlike hyphen pieces, the parts of a file name have ranges of their own: "report" starts at 4,
  // so the dot is 10 to 11 and the extension 11 to 14.
  EXPECT_EQ(f.Token(2).start, 10);
  EXPECT_EQ(f.Token(2).end, 11);
  EXPECT_EQ(f.Token(3).start, 11);
  EXPECT_EQ(f.Token(3).end, 14);
}

// ---- The word list and the table limit ---------------------------------------------------------

TEST(WordRule, AWordOfTheTaggerWordListCarriesItsIndexOnItsLastToken) {
  // Three keys in one buffer, each closed by a zero byte. "according" has 9 letters, so "hello"
  // starts at 10 and "report" at 16, which are the offsets in the next line.
  char text[] = "according\0hello\0report";
  char* keys[] = {text, text + 10, text + 16};
  WabList list{3, kWabListModeIgnoreCase, text, keys, keys};
  TaggerData data{};
  data.wabList = &list;
  TaggerData_SetActive(&data);
  NormFixture f;
  TextNormaliser_Run("Hello there report.pdf", f.context, 0);
  // The active tagger data is global and points at a local of this test. It is taken back before
  // the ASSERT below, which returns from the test on failure and would leave the pointer dangling
  // for later tests.
  TaggerData_SetActive(nullptr);
  ASSERT_EQ(f.Texts(), (Texts{"Hello", "there", "report", "dot", "PDF"}));
  std::vector<uint8_t> indexes;
  for (int32_t i = 0; i < f.Count(); ++i) indexes.push_back(f.Token(i).wordListIndex);
  // The index counts from one, so that 0 can mean "not in the list": "Hello" matches the second
  // key and gives 2, "report" the third and gives 3. The tokens added for the extension stay at 0.
  EXPECT_EQ(indexes, (std::vector<uint8_t>{2, 0, 3, 0, 0}));
}

TEST(WordRule, AFullTableStopsTheSpan) {
  NormFixture f;
  f.Fill(kMaxSpanTokens);
  PatternMatch match;
  // 0 is the answer for a full table and differs from -1, which means that no word starts here.
  EXPECT_EQ(NormRule_Word(f.context, &match, "hello", 0), 0);
  EXPECT_EQ(f.context->tableFullFlag, 1);
  NormFixture g;
  g.Fill(kMaxSpanTokens - 1);
  EXPECT_EQ(NormRule_Word(g.context, &match, "A4", 0), 0);  // room for the letter, not for the number
  NormFixture h;
  h.Fill(kMaxSpanTokens - 1);
  // One entry is free, enough for "report" but not for the dot and the extension, so a table that
  // fills halfway through a file name also gives 0.
  EXPECT_EQ(NormRule_Word(h.context, &match, "report.pdf", 0), 0);
}

// ---- The piece splitter ----------------------------------------------------------------------

TEST(WordNextPiece, WalksTheWordPieceByPiece) {
  struct Case {
    const char* word;
    Texts pieces;
  };
  // A cutting hyphen is handed out at the head of the piece after it, so the pieces put together
  // give the word again. In "a--b" the first hyphen makes a piece by itself because another hyphen
  // follows.
  const std::vector<Case> cases = {
      {"well-known", {"well", "-known"}},
      {"a--b", {"a", "-", "-b"}},
      {"parents'Day", {"parents'", "Day"}},
      {"dogs'", {"dogs'"}},
      {"JavaScript-engine", {"Java", "Script", "-engine"}},
      {"mother-in-law", {"mother-in-law"}},
  };
  for (const Case& c : cases) {
    Texts pieces;
    char piece[kWordLineBytes];
    int32_t at = 0;
    // The return value is the number of bytes the piece takes in the word; it moves the position
    // on, and 0 at the end of the word stops the loop.
    while (const int32_t k = Word_NextPiece(c.word, at, piece, sizeof piece)) {
      pieces.emplace_back(piece);
      at += k;
    }
    EXPECT_EQ(pieces, c.pieces) << c.word;
  }
  char small[4];
  // The count does not depend on the buffer. With 4 bytes three letters and the closing zero are
  // kept, yet 7 is returned, so a caller still steps over the whole piece.
  EXPECT_EQ(Word_NextPiece("abcdefg", 0, small, sizeof small), 7);  // counted whole, kept as it fits
  EXPECT_STREQ(small, "abc");
  EXPECT_EQ(Word_NextPiece("abc", 3, small, sizeof small), 0);
  EXPECT_EQ(Word_NextPiece(nullptr, 0, small, sizeof small), 0);
}

// ---- Helpers the word rule uses ------------------------------------------------------------------

TEST(WordRuleHelpers, SuperscriptPowersAreReadOrTakenSilently) {
  struct Case {
    const char* text;
    int32_t result;
    const char* words;
    int32_t consumed;
  };
  const Case cases[] = {
      {"\xB2", 1, "squared ", 1}, {"\xB3x", 1, "cubed ", 1},  {"\x8F\x9D\x94", 1, "", 3},
      {"\x8F\x9D\x99", 1, "", 3}, {"\x8F\x9D\x9A", 0, "-", 0}, {"2", 0, "-", 0},
  };
  for (const Case& c : cases) {
    // The "-" shows whether the buffer was written: it survives where the routine answers 0, and a
    // power taken silently replaces it with an empty string.
    char out[16] = "-";
    int32_t consumed = 0;
    EXPECT_EQ(Measure_SuperscriptPower(c.text, out, sizeof out, &consumed), c.result) << c.text;
    EXPECT_STREQ(out, c.words);
    EXPECT_EQ(consumed, c.consumed);
  }
  // "squared " needs 9 bytes with its closing zero. When it does not fit, nothing is consumed
  // either, so the character stays in the text.
  char tiny[4] = "";
  int32_t consumed = 0;
  EXPECT_EQ(Measure_SuperscriptPower("\xB2", tiny, sizeof tiny, &consumed), 0);
  EXPECT_EQ(consumed, 0);
}

TEST(WordRuleHelpers, OrdinalSuffixesAfterANumberAreRecognised) {
  NormFixture f;
  struct Case {
    const char* after;
    int32_t notSuffix;
  };
  // The answer is inverted: 0 means that a suffix follows the number and 1 that none does. Letter
  // case does not matter, and a letter after the suffix rules it out, as in "strong". A point
  // gives 0 before a digit and 1 before a blank.
  const Case cases[] = {{"st", 0},    {"nd ", 0}, {"RD", 0},  {"th.", 0}, {"strong", 1},
                        {"s", 1},     {"x", 1},   {"", 1},    {".5", 0},  {". ", 1}};
  for (const Case& c : cases) EXPECT_EQ(Ordinal_IsNotSuffix(f.context, c.after), c.notSuffix) << c.after;
  // Has to come after the loop, because the last token changes the answer: "x" gave 1 on an empty
  // table and gives 0 behind a month word.
  NormTokens_AddOne(f.context, "Sept", 0, 4, kTokenWord);
  EXPECT_EQ(Ordinal_IsNotSuffix(f.context, "x"), 0);  // after a month word
  // The find returns a position in the flat list of forms. Dividing by the forms in a row gives
  // the month counted from zero, so 6 is July.
  EXPECT_EQ(NormList_FindString(MonthWordList, "jy", kMonthWordCount, 'I') / kMonthFormsPerRow, 6);
}

TEST(WordRuleHelpers, AGluedNumberIsReadDigitByDigitAfterAZeroAndMayBeAYearAfterMid) {
  NormFixture f;
  WordAttr attr{};
  WordAttr_SetForWord(f.context, "007", &attr);
  EXPECT_EQ(attr.reading, kWordAttrDigits);
  EXPECT_EQ(attr.yearCode, 0);
  NormTokens_AddOne(f.context, "Mid", 0, 3, kTokenWord);
  // Cleared so that the digit reading set for "007" cannot carry over into the checks for "1990".
  attr = WordAttr{};
  WordAttr_SetForWord(f.context, "1990", &attr);
  EXPECT_EQ(attr.reading, 0);
  EXPECT_EQ(attr.yearCode, kYearCodeContext);
}

// ---- Small routines for other recognisers ---------------------------------------------------------

TEST(WordRoutines, CliticsAndShortForms) {
  EXPECT_EQ(Word_EndsWithClitic("he'd", 4), 1);
  EXPECT_EQ(Word_EndsWithClitic("I'M", 3), 1);
  EXPECT_EQ(Word_EndsWithClitic("it's here", 4), 1);  // only the first length bytes
  // The length cuts the word before its s, leaving "it'", and an apostrophe alone is no clitic.
  EXPECT_EQ(Word_EndsWithClitic("it's", 3), 0);
  EXPECT_EQ(Word_EndsWithClitic("'s", 2), 1);
  EXPECT_EQ(Word_EndsWithClitic("s", 1), 0);
  EXPECT_EQ(Word_EndsWithClitic("ab", 5), 0);  // shorter than the length asked
  EXPECT_EQ(Word_IsIdOrIm("I'd"), 1);
  EXPECT_EQ(Word_IsIdOrIm("i'm"), 1);
  EXPECT_EQ(Word_IsIdOrIm("I'll"), 0);
  // Four characters with the blank, plus the closing zero, need exactly 5 bytes. The 4-byte buffer
  // below is refused and keeps its old content.
  char the[5];
  EXPECT_EQ(Word_ArticleThe(the, sizeof the), 1);
  EXPECT_STREQ(the, "the ");
  char small[4] = "x";
  EXPECT_EQ(Word_ArticleThe(small, sizeof small), 0);
  EXPECT_STREQ(small, "x");
}

TEST(WordRoutines, NumberLikeWordsLoseTheirEndings) {
  struct Case {
    const char* word;
    int32_t result;
    const char* after;
    const char* suffix;
  };
  // Every number of a range loses its ending but one suffix is reported: "1960s-70s" becomes
  // "1960-70" with "'s". Ordinal endings are dropped with an empty suffix. In "20-somethings" and
  // "5km" the letters are no such ending, so the word is returned unchanged.
  const Case cases[] = {
      {"1960s", 1, "1960", "'s"},  {"90's", 1, "90", "'s"},        {"1990'ers", 1, "1990", "'ers"},
      {"21st", 1, "21", ""},       {"3RD", 1, "3", ""},           {"1960s-70s", 1, "1960-70", "'s"},
      {"20-somethings", 0, "20-somethings", ""},                  {"5km", 0, "5km", ""},
      {"abc", 0, "abc", ""},       {"12", 0, "12", ""},           {"s", 0, "s", ""},
  };
  for (const Case& c : cases) {
    // The routine edits the word in place, so it gets a writable copy and not the literal.
    char word[kWordLineBytes];
    std::strcpy(word, c.word);
    // Starts as "x" to show that the suffix is emptied even when nothing is split off.
    char suffix[8] = "x";
    EXPECT_EQ(Word_SplitSuffixes(word, sizeof word, suffix, sizeof suffix), c.result) << c.word;
    EXPECT_STREQ(word, c.after) << c.word;
    EXPECT_STREQ(suffix, c.suffix) << c.word;
  }
}

TEST(WordRoutines, CharacterTests) {
  EXPECT_EQ(NormChar_IsLetter('a'), 1);
  EXPECT_EQ(NormChar_IsLetter('\xE9'), 1);
  EXPECT_EQ(NormChar_IsLetter('\x8A'), 1);
  EXPECT_EQ(NormChar_IsLetter('1'), 0);
  EXPECT_EQ(NormChar_IsLetter('\xB2'), 0);
  // Three groups of three bytes. The positions asked below, 2, 5 and 8, are the third byte of each
  // group; at 0 and 1 there is no room for a two-byte prefix in front.
  const char text[] = "\x8F\x9D\xA5\x8F\x9D\x14\x8F\x9D\xC0";
  EXPECT_EQ(NormChar_AfterSymbolPrefix(text, 2), 1);
  EXPECT_EQ(NormChar_AfterSymbolPrefix(text, 5), 1);
  EXPECT_EQ(NormChar_AfterSymbolPrefix(text, 8), 0);  // 0xC0 is no currency code
  EXPECT_EQ(NormChar_AfterSymbolPrefix(text, 1), 0);
  EXPECT_EQ(NormChar_AfterSymbolPrefix(text, 0), 0);
  // The two bytes before position 4 do form the prefix, but the text has already ended at position
  // 1, so they must not count.
  EXPECT_EQ(NormChar_AfterSymbolPrefix("a\0\x8F\x9D\xA0", 4), 0);  // past the text's end
  struct Script {
    const char* text;
    int32_t result;
  };
  const Script scripts[] = {{"a", kScriptAscii},          {"Z", kScriptAscii},  {"\xE9", kScriptUpperRange},
                            {"\x8F\x9D\xD0", kScriptCodedCapital}, {"\x8F\x9D\xD9", kScriptCodedSmall},
                            {"\x8F\x9D\xDA", kScriptOther}, {"1", kScriptOther}, {"-", kScriptOther}};
  for (const Script& s : scripts) EXPECT_EQ(Char_ScriptClass(s.text), s.result) << s.text;
  EXPECT_EQ(NormStr_IsAllLower("abc\xE9"), 1);
  EXPECT_EQ(NormStr_IsAllLower("abC"), 0);
  EXPECT_EQ(NormStr_IsAllLower("ab1"), 0);
  // An empty string holds no small letter, so it does not pass as all small.
  EXPECT_EQ(NormStr_IsAllLower(""), 0);
}

TEST(WordRoutines, MeasureAddressAndTelephoneTests) {
  EXPECT_EQ(Measure_IsRoomWith("room w/", kTokenExpansion), 1);
  EXPECT_EQ(Measure_IsRoomWith("Room W/", kTokenExpansion), 1);
  EXPECT_EQ(Measure_IsRoomWith("room w/", kTokenWord), 0);
  EXPECT_EQ(Measure_IsRoomWith("room", kTokenExpansion), 0);
  // The word and what follows decide together: "t" gives 0 before "oz" but 1 before "of", and "m"
  // gives 1 even before "oz".
  EXPECT_EQ(Measure_NotUnitContext("t", "t oz of gold"), 0);
  EXPECT_EQ(Measure_NotUnitContext("MN", "MN m"), 0);
  EXPECT_EQ(Measure_NotUnitContext("t", "t of gold"), 1);
  EXPECT_EQ(Measure_NotUnitContext("m", "m oz"), 1);
  EXPECT_EQ(Address_IsSaintContext("St", "John"), 1);
  // Blanks before the name are skipped, and the name has to end as a whole word, which is why
  // "Petersburger" below does not count.
  EXPECT_EQ(Address_IsSaintContext("Saint", "  Petersburg, Russia"), 1);
  EXPECT_EQ(Address_IsSaintContext("Saint", " Petersburger"), 0);
  EXPECT_EQ(Address_IsSaintContext("Main", " Street"), 0);
  // All conditions hold here. Each line below breaks one of them: the length, the first number,
  // the second number, then the leading digit.
  EXPECT_EQ(Phone_IsHomeCountryCode(1, 1, "35412345678"), 1);
  EXPECT_EQ(Phone_IsHomeCountryCode(1, 1, "3541234567"), 0);  // 10 characters
  EXPECT_EQ(Phone_IsHomeCountryCode(0, 1, "35412345678"), 0);
  EXPECT_EQ(Phone_IsHomeCountryCode(1, 2, "35412345678"), 0);
  EXPECT_EQ(Phone_IsHomeCountryCode(1, 1, "45412345678"), 0);
}

TEST(WordRoutines, ExtensionReadingsAndFixedHookAnswers) {
  char out[16];
  EXPECT_EQ(Word_ExtensionExpansion("pdf", out, sizeof out), 1);
  EXPECT_STREQ(out, "PDF");
  EXPECT_EQ(Word_ExtensionExpansion("JPEG", out, sizeof out), 1);
  EXPECT_STREQ(out, "jpeg");
  EXPECT_EQ(Word_ExtensionExpansion("z", out, sizeof out), 0);
  EXPECT_EQ(Word_ExtensionExpansion("xlsxx", out, sizeof out), 0);
  EXPECT_EQ(Word_ExtensionExpansion("abc", out, sizeof out), 0);
  char tiny[3];
  // Too small for a three-letter reading with its closing zero, so the routine answers 0 although
  // "aac" is listed.
  EXPECT_EQ(Word_ExtensionExpansion("aac", tiny, sizeof tiny), 0);
  for (int32_t i = 1; i < kFileExtensionCount; ++i) {
    // Strictly ascending with case ignored, so a duplicate key fails too. A new extension has to
    // go in at its sorted place.
    EXPECT_LT(Str_CaseCompare(FileExtensionList[i - 1].key, FileExtensionList[i].key), 0) << i;
  }
  EXPECT_EQ(Word_HookSkip() + NumberDate_HookZero() + SayAs_HookCharacters() + Url_HookZero() + Punctuation_HookZero(),
            0);
}

// ---- With the fixture tagger data ----------------------------------------------------------

class WordRuleWithTaggerData : public ContainerFixture {
 protected:
  WordRuleWithTaggerData() : ContainerFixture("kx_word_rule_") {}
  // The order matters: the base class sets up the folder, the fixture files are packed and loaded
  // from it, and only then can the tagger read its data. A failed ASSERT ends SetUp early and the
  // test body is not run, but TearDown still is.
  void SetUp() override {
    ContainerFixture::SetUp();
    std::string error;
    std::vector<kxdb::ContainerEntry> files;
    ASSERT_TRUE(kxdb::FixtureTaggerFiles("data-common/dict-ire/", kLangCode, {}, &files, &error)) << error;
    ASSERT_TRUE(kxdb::FixtureTextAnalRecords(&records_, &error)) << error;
    PackAndLoad(files);
    char tagger[kPathBytes];
    ASSERT_TRUE(TaggerFolder_Build(tagger, (folder_ + "data-common/").c_str()));
    ASSERT_EQ(Language_Tagger_Init(&data_, tagger), 1);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the tagger data goes before the container it was read
    // from.
    Language_Tagger_Done(&data_);
    ContainerFixture::TearDown();
  }
  // A dictionary word of small letters only, at least four of them.
  std::string SmallWord() const {
    for (const auto& r : records_) {
      // At least four letters leave room for a capital at index 2 with a letter after it, and at
      // most 20 keep the word within one token. If no record fits, the result is empty, so the
      // caller has to check it.
      if (r.key.size() < 4 || r.key.size() > 20) continue;
      bool small = true;
      for (char c : r.key) small = small && c >= 'a' && c <= 'z';
      if (small) return r.key;
    }
    return {};
  }

  TaggerData data_{};
  std::vector<kxdb::DictRecord> records_;
};

TEST_F(WordRuleWithTaggerData, AMixedCaseFormOfADictionaryWordStaysWhole) {
  std::string word = SmallWord();
  ASSERT_FALSE(word.empty());
  // Turns a word such as "house" into "hoUse", a small letter before a capital that would normally
  // cut it into "ho" and "Use". The 2 passed below is the position of that capital.
  word[2] = static_cast<char>(word[2] - 'a' + 'A');
  EXPECT_EQ(Word_IsKnownMixedCase(word.c_str(), 2), 1) << word;
  NormFixture f;
  TextNormaliser_Run(word.c_str(), f.context, 0);
  EXPECT_EQ(f.Texts(), (Texts{word}));
  // Its neighbour outside the dictionary is cut before the capital.
  NormFixture g;
  TextNormaliser_Run("qzXq", g.context, 0);
  EXPECT_EQ(g.Texts(), (Texts{"qz", "Xq"}));
}

TEST_F(WordRuleWithTaggerData, AWordOfTheLoadedWordListIsMarked) {
  NormFixture f;
  TextNormaliser_Run("According qzq", f.context, 0);
  ASSERT_EQ(f.Count(), 2);
  // The find counts from zero and the token from one. The next check makes sure that the two sides
  // did not agree merely by both being 0.
  EXPECT_EQ(f.Token(0).wordListIndex, WabList_Find(data_.wabList, "according") + 1);
  EXPECT_GT(f.Token(0).wordListIndex, 0);
  EXPECT_EQ(f.Token(1).wordListIndex, 0);
}

// ---- Random text ----------------------------------------------------------------------------

TEST(WordRule, ReadsRandomWordLikeTextWithinItsBoundsAndLimits) {
  // Pieces that make words, numbers, powers, names and long runs meet.
  const std::vector<std::string> parts = {
      "a", "Z", "\xE9", "'", "\x92", "-", "\x96", "\x97", "4", "07", ".", ".pdf", "s", "er", "ABC",
      "\xB2", "\xB3", "\x8F\x9D\x94", "\x8F\x9D\xD2", "\x8F\x9D", " ", ",", "Mc", "st", "re-",
      std::string(31, 'q'), std::string(40, '-'), "\"", "Day"};
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(215);
  for (int32_t round = 0; round < 300; ++round) {
    std::string s;
    const int32_t count = 1 + static_cast<int32_t>(random() % 40);
    for (int32_t i = 0; i < count; ++i) s += parts[random() % parts.size()];
    // Exactly as long as the text, so that a read past its end is seen.
    auto text = std::make_unique<char[]>(s.size() + 1);
    std::memcpy(text.get(), s.c_str(), s.size() + 1);
    const auto length = static_cast<int32_t>(s.size());
    NormFixture f;
    PatternMatch match;
    // The rule is started at every byte, so also inside words, numbers and multi-byte characters,
    // where a normal run would not begin.
    for (int32_t at = 0; at < length; ++at) {
      // Keeps at least 10 entries free before each call. A full table would make the rule return
      // 0, which the assertion below does not accept.
      if (f.Count() > kMaxSpanTokens - 10) TextNormaliser_ResetTokens(f.context);
      const int32_t before = f.Count();
      const int32_t r = NormRule_Word(f.context, &match, text.get() + at, at);
      // Either a refusal or progress within the text: 0 would leave a caller on the same byte, and
      // more than length - at would carry it past the end.
      ASSERT_TRUE(r == -1 || (r >= 1 && r <= length - at)) << r << " at " << at << " in " << s;
      if (r == -1) {
        ASSERT_EQ(f.Count(), before);
      }
      for (int32_t i = 0; i < f.Count(); ++i) {
        // The closing zero must lie within the token's text field, even for the long runs among
        // the parts.
        ASSERT_NE(std::memchr(f.Token(i).text, 0, kWordKeyBytes), nullptr);
        ASSERT_LE(f.Token(i).start, f.Token(i).end);
        ASSERT_LE(f.Token(i).end, length);
      }
    }
    NormFixture g;
    // The same text once more through the whole run, where the table is not emptied in between and
    // may reach its limit.
    RunWordOnly(g, text.get(), QuotePunctuation);
    EXPECT_LE(g.Count(), kMaxSpanTokens);
  }
}

}  // namespace
