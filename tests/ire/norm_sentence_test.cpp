// The sentence end, the marks that trail an ended sentence, the punctuation
// between words and scores, run through the normaliser without tagger state.
// A small word rule of the test (runs of ASCII letters and digits) stands
// beside the build's recognisers so that every token can be seen; the
// build's own dispatcher is run where only the span matters.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_lang_helpers.h"
#include "normalise/norm_marks.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/number_speller.h"
#include "normalise_en/norm_helpers_en.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/symbol_reading.h"
#include "normalise_en/unit_lists.h"

namespace {

using Texts = std::vector<std::string>;
using Ints = std::vector<int32_t>;

constexpr int32_t kEllipsis = 12;
constexpr int32_t kLineBreak = 16;
constexpr int32_t kQuestionExclamation = 17;
// A colon leaves this same code, as the row for "a: b" shows.
constexpr int32_t kSemicolon = 6;
constexpr int32_t kBracket = 5;
constexpr int32_t kDash = 7;
constexpr int32_t kTilde = 11;
constexpr int32_t kSlash = 8;

// Classes the test's word rule gives to chosen words (all others class 10).
std::map<std::string, int32_t> g_classOf;

// The ranges are plain ASCII, so marker bytes, coded symbols and typographic quotes are not taken
// into a word and reach the other rules.
bool IsWordChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The answer is the number of bytes consumed, -1 where no word starts, and 0 when the token could
// not be added. The offset goes into the token's span, while reading starts at the text pointer.
int32_t TestWord(NormContext* c, PatternMatch*, const char* text, int32_t offset) {
  int32_t n = 0;
  while (IsWordChar(text[n])) ++n;
  if (n == 0) return -1;
  const std::string word(text, static_cast<size_t>(n));
  // The lookup is exact, including case: an entry for "Co" does not apply to "co".
  const auto found = g_classOf.find(word);
  const int32_t tokenClass = found != g_classOf.end() ? found->second : kTokenWord;
  return NormTokens_AddOne(c, word.c_str(), offset, offset + n, tokenClass) == 0 ? 0 : n;
}

// Scores are the one recogniser in the chain. Other digits fall to the word rule and stay digits,
// which is why "3.5 cats" gives "3", "5" and "cats".
constexpr NormRule kChain[] = {NormRule_Score};
const NormDispatchSlots kSlots = {
    .languageCode = 41,
    .internalSymbols = 1,
    .url = nullptr,
    .sentenceEnd = NormRule_SentenceEnd,
    .skipTrailing = SentenceEnd_SkipTrailing,
    .chain = kChain,
    .chainCount = 1,
    .punctuation = NormRule_Punctuation,
    .word = TestWord,
    .questionType = QuestionType_Classify,
};

// The four lists run in parallel: entry i of each describes token i.
struct Outcome {
  int32_t result = 0;
  int32_t consumed = 0;
  Texts texts;
  Ints classes;
  Ints breaks;
  Ints boundaries;
};

// Each call starts with an empty token list, so a test can normalise several texts with one
// fixture and see the tokens of the latest. The limit is set on each call, so one given to an
// earlier call does not carry over.
Outcome Normalise(NormFixture& f, const std::string& text, int32_t parenthesisLimit = 0) {
  TextNormaliser_SetMode(f.context, parenthesisLimit);
  Outcome o;
  o.result = TextNormaliser_RunWith(text.c_str(), f.context, 0, &kSlots);
  o.consumed = f.context->consumedCount;
  o.texts = f.Texts();
  o.classes = f.Classes();
  o.breaks = f.BreakCodes();
  for (int32_t i = 0; i < f.Count(); ++i) o.boundaries.push_back(f.Token(i).boundary);
  return o;
}

// The first span of a text: where it stops, its tokens and their codes.
struct SpanRow {
  const char* name;
  std::string text;
  int32_t result;  // 1: the span stopped at a sentence end
  // This is where the next span would begin, with the blanks after the mark included: "Hello.
  // World" gives 5 + 1 + 1 = 7.
  int32_t consumed;
  Texts texts;
  Ints breaks;
};

void CheckSpans(const std::vector<SpanRow>& rows, int32_t parenthesisLimit = 0) {
  for (const SpanRow& r : rows) {
    SCOPED_TRACE(r.name);
    // A new fixture for each row keeps tokens and flags of one text from affecting the next.
    NormFixture f;
    const Outcome o = Normalise(f, r.text, parenthesisLimit);
    EXPECT_EQ(o.result, r.result);
    EXPECT_EQ(o.consumed, r.consumed);
    EXPECT_EQ(o.texts, r.texts);
    EXPECT_EQ(o.breaks, r.breaks);
  }
}

// ---- Sentence ends ------------------------------------------------------------------

TEST(NormSentenceEnd, EndsTheSpanAtAFullStopQuestionOrExclamationBeforeTheNextSentence) {
  // The result and the break code are separate answers. "Really?!" at the end of the text gets its
  // code but result 0, because the text ran out and no further sentence follows. The code goes to
  // the last token even when no mark is written, as after two line feeds. One blank changes the
  // reading of an ellipsis: "Wait... ?" ends as a question, "Wait...?" as a full stop.
  CheckSpans({
      {"a full stop and a capital", "Hello. World", 1, 7, {"Hello"}, {kBreakCodeFullStop}},
      {"a question mark", "Why? Because", 1, 5, {"Why"}, {kBreakCodeQuestion}},
      {"an exclamation mark", "Stop! Now", 1, 6, {"Stop"}, {kBreakCodeExclamation}},
      {"a semicolon, even before a letter", "Yes;no", 1, 4, {"Yes"}, {kSemicolon}},
      {"a mixed run of ? and !", "Really?! Yes", 1, 9, {"Really"}, {kQuestionExclamation}},
      {"a mixed run at the end of the text", "Really?!", 0, 8, {"Really"}, {kQuestionExclamation}},
      {"a full stop at the end of the text", "Done.", 0, 5, {"Done"}, {kBreakCodeFullStop}},
      {"a full stop before a small letter after a plain word", "The end. and more", 1, 9, {"The", "end"},
       {0, kBreakCodeFullStop}},
      {"a full stop before a line end", "it ended.\nthen", 1, 10, {"it", "ended"}, {0, kBreakCodeFullStop}},
      {"two line feeds end a paragraph without a mark", "One\n\nTwo", 1, 5, {"One"}, {kBreakCodeFullStop}},
      {"an ellipsis before a capital", "Wait... Then", 1, 8, {"Wait"}, {kBreakCodeFullStop}},
      {"an ellipsis, a blank and a question mark", "Wait... ? Then", 1, 10, {"Wait"}, {kBreakCodeQuestion}},
      {"an ellipsis run straight into a question mark", "Wait...? Then", 1, 9, {"Wait"}, {kBreakCodeFullStop}},
      {"a full stop and a closing bracket before a capital", "It ended.) Next", 1, 11, {"It", "ended"},
       {0, kBreakCodeFullStop}},
      {"a full stop and a tag point", "End.\x9D\x8FNext", 1, 6, {"End"}, {kBreakCodeFullStop}},
  });
}

TEST(NormSentenceEnd, LetsTheSentenceGoOnAfterAbbreviationsDecimalsAndSingleLineEnds) {
  // The word before the full stop helps to decide. "Mr." and "Done." are capitalised and "g" is a
  // single letter, so a small letter after them continues the sentence, while the small word in
  // "The end. and more" ends it. The full stop's code is still recorded on the token, so a code
  // alone does not mean that the span ended. Inside "3.5" and "a.b" no code is left at all.
  CheckSpans({
      {"an initial before a small letter", "e.g. this", 0, 9, {"e", "g", "this"}, {0, kBreakCodeFullStop, 0}},
      {"a capitalised word before a small letter", "Mr. smith came", 0, 14, {"Mr", "smith", "came"},
       {kBreakCodeFullStop, 0, 0}},
      {"a capitalised word before a line end and a small letter", "Done.\nthen", 0, 10, {"Done", "then"},
       {kBreakCodeFullStop, 0}},
      {"a decimal point", "3.5 cats", 0, 8, {"3", "5", "cats"}, {0, 0, 0}},
      {"a full stop inside a word", "a.b", 0, 3, {"a", "b"}, {0, 0}},
      {"a blank and a full stop before a digit", "word .5", 0, 7, {"word", "5"}, {0, 0}},
      {"one line feed is a break of its own", "One\nTwo", 0, 7, {"One", "Two"}, {kLineBreak, 0}},
      {"an ellipsis before a small letter", "Wait... and then", 0, 16, {"Wait", "and", "then"},
       {kEllipsis, 0, 0}},
      {"blanks alone leave no code", "Hello world ", 0, 12, {"Hello", "world"}, {0, 0}},
      {"a full stop inside quotes before a small letter", "Go.\" he said", 0, 12, {"Go", "he", "said"},
       {kBreakCodeFullStop, 0, 0}},
      {"a full stop before a comma", "Inc., Boston", 0, 12, {"Inc", "Boston"}, {kBreakCodeFullStop, 0}},
  });
}

TEST(NormSentenceEnd, KeepsTheSentenceOpenAfterAListedWordUnlessACapitalFollows) {
  // The classes stand in for what a recogniser would have given these words. With class
  // kTokenRuleOutput, "etc." stays open before "and" and ends after 5 bytes before "Then". With
  // kTokenExpansion, "Co." stays open even before a quote and a capital.
  g_classOf = {{"etc", kTokenRuleOutput}, {"Co", kTokenExpansion}};
  CheckSpans({
      {"a plain rule word before a small letter", "etc. and so", 0, 11, {"etc", "and", "so"},
       {kBreakCodeFullStop, 0, 0}},
      {"a plain rule word before a capital", "etc. Then", 1, 5, {"etc"}, {kBreakCodeFullStop}},
      {"a plain rule word before another mark", "etc. ; Then", 0, 11, {"etc", "Then"}, {kBreakCodeFullStop, 0}},
      {"an expansion before a small letter", "Co. ltd", 0, 7, {"Co", "ltd"}, {kBreakCodeFullStop, 0}},
      {"an expansion before a quote and a capital", "Co.\" Then", 0, 9, {"Co", "Then"},
       {kBreakCodeFullStop, 0}},
  });
  // The map is shared by all tests of the program. Entries left behind would change the class of
  // these words in later ones.
  g_classOf.clear();
}

TEST(NormSentenceEnd, RecordsWhetherBlanksStandBeforeAndAfterTheMarks) {
  struct Row {
    const char* name;
    std::string text;
    // The value adds 1 for a blank before the mark and 2 for a blank after it, so "Hello . World"
    // gives 3.
    int32_t boundary;
  };
  const Row rows[] = {
      {"a mark with a blank after it", "Hello. World", 2},
      {"a blank before the mark and after it", "Hello . World", 3},
      {"a mark at the end", "Hello.", 0},
      {"a blank before the mark only", "Hello .", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    const Outcome o = Normalise(f, r.text);
    ASSERT_EQ(o.texts, Texts{"Hello"});
    EXPECT_EQ(o.breaks, Ints{kBreakCodeFullStop});
    EXPECT_EQ(o.boundaries, Ints{r.boundary});
  }
}

TEST(NormSentenceEnd, AnEndedSentenceKeepsItsTrailingQuotesBracketsAndRuns) {
  // The consumed count shows what belongs to the ended sentence. "Done. *** Next" takes 6 + 3 + 1
  // = 10 bytes, so the stars are passed over, while "Done. # Next" stops at 6 and leaves the '#'
  // to be spoken in the next span. A quote is treated by its position: before a blank it closes
  // the old sentence, and directly before a letter it opens the new one.
  CheckSpans({
      {"a closing quote", "\"Stop!\" Then", 1, 8, {"Stop"}, {kBreakCodeExclamation}},
      {"a full stop inside quotes before a capital", "He said \"Stop.\" Then", 1, 16, {"He", "said", "Stop"},
       {0, kBreakCodeQuote, kBreakCodeFullStop}},
      {"a run of three stars", "Done. *** Next", 1, 10, {"Done"}, {kBreakCodeFullStop}},
      {"a tag point and a closing bracket", "Done.\x9D\x8F) Next", 1, 9, {"Done"}, {kBreakCodeFullStop}},
      {"a spoken mark is read with the next sentence", "Done. # Next", 1, 6, {"Done"}, {kBreakCodeFullStop}},
      {"a symbol before a letter opens the next sentence", "Done. \"Next", 1, 6, {"Done"},
       {kBreakCodeFullStop}},
      {"an internal symbol opens the next sentence", "Done. \x8F\x9D\x21 1", 1, 6, {"Done"},
       {kBreakCodeFullStop}},
      {"a second point stays with the next span", "Done. \x8D\x8FNext", 1, 6, {"Done"}, {kBreakCodeFullStop}},
  });
}

TEST(NormSentenceEnd, SwallowsABracketedRemarkShorterThanTheParenthesisLimit) {
  // The length compared with the limit includes both brackets: "(an aside)" is 10 bytes, so limit
  // 11 swallows it and limit 10 does not. Limit 0 means that no length is too long. When the
  // remark is swallowed, the span takes 6 + 10 + 1 = 17 bytes, otherwise it stops in front of the
  // bracket at 6.
  const std::string text = "Done. (an aside) Next";
  CheckSpans({{"limit 0 swallows any remark", text, 1, 17, {"Done"}, {kBreakCodeFullStop}}}, 0);
  CheckSpans({{"a remark shorter than the limit", text, 1, 17, {"Done"}, {kBreakCodeFullStop}}}, 11);
  CheckSpans({{"a remark as long as the limit is read", text, 1, 6, {"Done"}, {kBreakCodeFullStop}}}, 10);
  CheckSpans({{"limit 1 reads the remark", text, 1, 6, {"Done"}, {kBreakCodeFullStop}}}, 1);
  CheckSpans({{"an unclosed bracket stops the scan", "Done. (an aside", 1, 6, {"Done"}, {kBreakCodeFullStop}}},
             5);
}

TEST(NormSentenceEnd, SplitsTwoSentencesThroughTheBuildsOwnRun) {
  NormFixture f;
  const std::string text = "Hello there. World.";
  ASSERT_EQ(TextNormaliser_Run(text.c_str(), f.context, 0), 1);
  EXPECT_EQ(f.context->consumedCount, 13);
  // The caller moves the text pointer on by the consumed count, and the count then starts afresh:
  // the second span reports 6 and not 19. It answers 0 because the text ends with it.
  EXPECT_EQ(TextNormaliser_Run(text.c_str() + 13, f.context, 0), 0);
  EXPECT_EQ(f.context->consumedCount, 6);
}

TEST(NormSentenceEnd, AQuestionSetsTheQuestionFlagFromTheClassifier) {
  NormFixture f;
  Normalise(f, "Why is it? ");
  EXPECT_EQ(f.context->whQuestion, 1u);
  Normalise(f, "Is it? ");
  EXPECT_EQ(f.context->whQuestion, 0u);
  // The text opens like a question but ends in a full stop, and the flag stays 0. The opening word
  // alone does not set it.
  Normalise(f, "Why is it. ");
  EXPECT_EQ(f.context->whQuestion, 0u);
}

// ---- Punctuation ----------------------------------------------------------------------

struct MarkRow {
  const char* name;
  std::string text;
  Texts texts;
  Ints classes;
  Ints breaks;
};

void CheckMarks(const std::vector<MarkRow>& rows, int32_t parenthesisLimit = 0) {
  for (const MarkRow& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    const Outcome o = Normalise(f, r.text, parenthesisLimit);
    EXPECT_EQ(o.texts, r.texts);
    EXPECT_EQ(o.classes, r.classes);
    EXPECT_EQ(o.breaks, r.breaks);
  }
}

// Short names for the token classes keep the tables below readable, with one letter for each
// token.
constexpr int32_t W = kTokenWord;
constexpr int32_t S = kTokenSymbolWord;
constexpr int32_t R = kTokenRuleOutput;

TEST(NormPunctuation, LeavesASilentMarkAsTheBreakCodeOfTheTokenBefore) {
  // The rows show which code wins when marks meet. A quote's code gives way to a comma or a
  // bracket, and a bracket's code gives way to a comma, but a comma's code is not replaced by a
  // bracket. With no token before it, as in ", b", a mark has nowhere to put its code and leaves
  // none.
  CheckMarks({
      {"a comma", "a, b", {"a", "b"}, {W, W}, {kBreakCodeComma, 0}},
      {"a run of commas counts once", "a,, b", {"a", "b"}, {W, W}, {kBreakCodeComma, 0}},
      {"a colon", "a: b", {"a", "b"}, {W, W}, {kSemicolon, 0}},
      {"a dash before a digit", "a -5", {"a", "5"}, {W, W}, {kDash, 0}},
      {"a run of tildes counts once", "a ~~ b", {"a", "b"}, {W, W}, {kTilde, 0}},
      {"a quote", "a\" b", {"a", "b"}, {W, W}, {kBreakCodeQuote, 0}},
      {"a comma after a quote replaces the quote's code", "a\", b", {"a", "b"}, {W, W}, {kBreakCodeComma, 0}},
      {"a quote before a bracket leaves the bracket's code", "a\") b", {"a", "b"}, {W, W}, {kBracket, 0}},
      {"a comma after a bracket replaces the bracket's code", "a), b", {"a", "b"}, {W, W}, {kBreakCodeComma, 0}},
      {"a code already there stays", "a,) b", {"a", "b"}, {W, W}, {kBreakCodeComma, 0}},
      {"a lone comma before any token", ", b", {"b"}, {W}, {0}},
      {"a slash that is no operator", "TCP/IP", {"TCP", "IP"}, {W, W}, {kSlash, 0}},
  });
}

TEST(NormPunctuation, AttachesTheBoundaryOfALoneComma) {
  NormFixture f;
  const Outcome o = Normalise(f, "a , b");
  EXPECT_EQ(o.breaks, (Ints{kBreakCodeComma, 0}));
  // The boundary follows the same scheme as at sentence ends: 1 for the blank before and 2 for the
  // blank after make 3, and "a,b" gives 0.
  EXPECT_EQ(o.boundaries, (Ints{3, 0}));
  const Outcome glued = Normalise(f, "a,b");
  EXPECT_EQ(glued.boundaries, (Ints{0, 0}));
}

TEST(NormPunctuation, ReadsSpokenMarksAsWords) {
  // One mark can add several tokens or none. The caret becomes three words, the coded degree sign
  // two, and the ampersand in "H&M" neither a token nor a break code. In "#12" the digits are
  // spelled by the hash's own reading and carry class R, but in "# 5" the blank separates them and
  // the word rule returns "5" as it stands.
  CheckMarks({
      {"a hash before a number, the digits one by one", "#12 now", {"number", "one", "two", "now"},
       {S, R, R, W}, {0, 0, 0, 0}},
      {"a hash before a word", "#news", {"hashtag", "news"}, {S, W}, {0, 0}},
      {"a hash after C", "C# is", {"C", "sharp", "is"}, {W, S, W}, {0, 0, 0}},
      {"a hash before a spaced number", "# 5", {"number", "5"}, {S, W}, {0, 0}},
      {"a lone hash", "a # b", {"a", "hash", "b"}, {W, S, W}, {0, 0, 0}},
      {"an ampersand between words", "a & b", {"a", "and", "b"}, {W, S, W}, {0, 0, 0}},
      {"R&D", "R&D", {"R", "and", "D"}, {W, S, W}, {0, 0, 0}},
      {"H&M keeps the ampersand silent", "H&M", {"H", "M"}, {W, W}, {0, 0}},
      {"a percent sign", "50%", {"50", "percent"}, {W, S}, {0, 0}},
      {"an at sign", "a @ b", {"a", "at", "b"}, {W, S, W}, {0, 0, 0}},
      {"a caret before a number", "x^2", {"x", "to", "the", "power", "2"}, {W, S, S, S, W}, {0, 0, 0, 0, 0}},
      {"a slash between words", "and/or", {"and", "slash", "or"}, {W, S, W}, {0, 0, 0}},
      {"an internal symbol", "a \x8F\x9D\x03 b", {"a", "degree", "Celsius", "b"}, {W, S, S, W}, {0, 0, 0, 0}},
      {"an internal currency sign", "\x8F\x9D\xA1", {"col\xF3n"}, {S}, {0}},
  });
}

TEST(NormPunctuation, GivesTheDigitsAfterAHashTheSpellerMark) {
  NormFixture f;
  Normalise(f, "#7");
  // This check has to stop the test on failure, because the lines after it index the second token.
  ASSERT_EQ(f.Texts(), (Texts{"number", "seven"}));
  EXPECT_EQ(f.Token(1).spellerWord, 1);
  // The digit keeps its own place in the input, from 1 to 2, although it was read together with
  // the hash before it.
  EXPECT_EQ(f.Token(1).start, 1);
  EXPECT_EQ(f.Token(1).end, 2);
}

TEST(NormPunctuation, JoinsAnApostropheWordToTheTokenItFollows) {
  NormFixture f;
  const Outcome o = Normalise(f, "O\x92" "Brien came");
  EXPECT_EQ(o.texts, (Texts{"O'Brien", "came"}));
  // The joined token covers the whole input word: one byte for the letter, one for the quote and
  // five for the rest make 7. The quote byte is folded to an ASCII apostrophe in the text.
  EXPECT_EQ(f.Token(0).end, 7);
  // After a blank the apostrophe is a quote.
  const Outcome spaced = Normalise(f, "rock 'n roll");
  EXPECT_EQ(spaced.texts, (Texts{"rock", "n", "roll"}));
  EXPECT_EQ(spaced.breaks, (Ints{kBreakCodeQuote, 0, 0}));
  // A joined word that would pass 29 bytes is not joined.
  const Outcome longWord = Normalise(f, "abcdefghijklmnopqrstuvwxyz'abc");
  // 26 letters, the apostrophe and three more letters would make 30 bytes, so the two parts stay
  // separate tokens.
  EXPECT_EQ(longWord.texts, (Texts{"abcdefghijklmnopqrstuvwxyz", "abc"}));
}

TEST(NormPunctuation, PassesOverShortBracketedRemarks) {
  // A remark that is passed over leaves no bracket code on the token before it. When it is read,
  // the opening bracket marks "a" and the closing one marks "c". The remark "(b c)" is 5 bytes
  // with its brackets, so limit 6 skips it and limit 5 does not.
  CheckMarks({{"limit 0", "a (b c) d", {"a", "d"}, {W, W}, {0, 0}}}, 0);
  CheckMarks({{"shorter than the limit", "a (b c) d", {"a", "d"}, {W, W}, {0, 0}}}, 6);
  CheckMarks({{"as long as the limit", "a (b c) d", {"a", "b", "c", "d"}, {W, W, W, W}, {kBracket, 0, kBracket, 0}}},
             5);
}

TEST(NormPunctuation, AnUnclosedBracketEndsTheSpanWhenRemarksAreSkipped) {
  NormFixture f;
  Outcome o = Normalise(f, "a (b c", 0);
  EXPECT_EQ(o.result, 1);
  // The span stops after "a ", in front of the bracket, so nothing behind the bracket is lost.
  EXPECT_EQ(o.consumed, 2);
  EXPECT_EQ(o.texts, Texts{"a"});
  o = Normalise(f, "a (b c", 3);
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.texts, (Texts{"a", "b", "c"}));
}

TEST(NormPunctuation, ReadsASlashBeforeAUnitAsPer) {
  // The reading of "h" as "hour" comes from the build's unit tables. The skip happens before the
  // class map is filled, so nothing needs to be cleared on that path.
  if (UnitListCount == 0) GTEST_SKIP() << "this build has no units of measure yet";
  // The class of the word before the slash matters here. "km" has to count as a measure for the
  // slash to be read as "per", as two plain words such as "TCP/IP" leave it silent.
  g_classOf = {{"km", kTokenMeasure}};
  NormFixture f;
  const Outcome o = Normalise(f, "km/h");
  EXPECT_EQ(o.texts, (Texts{"km", "per", "hour"}));
  EXPECT_EQ(o.classes, (Ints{kTokenMeasure, kTokenMeasure, kTokenMeasure}));
  g_classOf.clear();
}

TEST(NormPunctuation, ContextReadingsOfSymbolsFollowTheirNeighbours) {
  NormFixture f;
  struct Row {
    const char* name;
    Texts before;
    std::string text;
    // A result of 1 means that the symbol has been dealt with, which includes being silent: "&M"
    // after "h" gives 1 with an empty word. A result of 0 also comes with an empty word.
    int32_t result;
    std::string word;
  };
  const std::vector<Row> rows = {
      {"#1", {}, "#1", 1, "number"},
      {"#1,000", {}, "#1,000", 1, "number"},
      {"#news", {}, "#news", 1, "hashtag"},
      {"# 5", {}, "# 5", 1, "number"},
      {"# after c", {"c"}, "# x", 1, "sharp"},
      {"a lone #", {"b"}, "# x", 0, ""},
      {"& between words", {"a"}, "& b", 1, "and"},
      {"& before a bracket", {"a"}, "& )", 0, ""},
      {"& with no token before", {}, "& b", 0, ""},
      {"&M after H", {"h"}, "&M", 1, ""},
      {"&D5 after R", {"R"}, "&D5", 1, "and"},
      {"/yr", {"a"}, "/yr", 1, "per"},
      {"^2", {}, "^2", 1, "to the power"},
      {"^a", {}, "^a", 0, ""},
      {"a quote before the symbol is skipped", {}, "\"#news", 1, "hashtag"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The rows share one fixture, so tokens of the previous row have to be removed before this
    // row's are added.
    TextNormaliser_ResetTokens(f.context);
    for (const std::string& t : r.before) NormTokens_AddOne(f.context, t.c_str(), 0, 1, kTokenWord);
    // The starting text shows that the buffer is written on every row, because even the rows with
    // result 0 expect it to be empty.
    char word[kWordKeyBytes] = "unchanged";
    EXPECT_EQ(Symbol_ReadInContext(f.context, r.text.c_str(), word), r.result);
    EXPECT_EQ(std::string(word), r.word);
  }
}

TEST(NormPunctuation, ACaretIsAnOperatorOnlyRightAfterAPlainWordBeforeADigit) {
  NormFixture f;
  NormTokens_AddOne(f.context, "x", 0, 1, kTokenRuleOutput);
  // The last argument is the position of the caret. It has to equal the end of the last token,
  // here 1, so that a blank between the two rules the operator out.
  EXPECT_EQ(Symbol_IsSlashOperator(f.context, "^2", 0, "2", 1), 1);
  EXPECT_EQ(Symbol_IsSlashOperator(f.context, "^2", 0, "2", 2), 0);  // not where the token ends
  EXPECT_EQ(Symbol_IsSlashOperator(f.context, "^a", 0, "a", 1), 0);
  TextNormaliser_ResetTokens(f.context);
  NormTokens_AddOne(f.context, "x", 0, 1, kTokenWord);
  // With the same text and position, the token's class alone turns the answer to 0.
  EXPECT_EQ(Symbol_IsSlashOperator(f.context, "^2", 0, "2", 1), 0);
  EXPECT_EQ(Symbol_IsSlashOperator(f.context, "+2", 0, "2", 1), 0);
}

TEST(NormPunctuation, TheRangeWordIsMinusBeforeArithmeticAndToOtherwise) {
  NormFixture f;
  char word[kWordKeyBytes];
  EXPECT_EQ(Range_JoinWord(word, f.context, "10"), 0);
  NormTokens_AddOne(f.context, "five", 0, 1, kTokenNumberOrDate);
  // The buffer has no initial value, so it may be compared only once a result of 1 shows that a
  // word was written.
  ASSERT_EQ(Range_JoinWord(word, f.context, "3 = 2"), 1);
  EXPECT_STREQ(word, "to");
  // The blank and the two marker bytes are passed over before the operator is looked for, and the
  // '*' then gives "minus". In "3 = 2" a number comes first, so the '=' behind it does not count.
  ASSERT_EQ(Range_JoinWord(word, f.context, " \x9D\x8F* 2"), 1);
  EXPECT_STREQ(word, "minus");
}

// ---- Scores -----------------------------------------------------------------------------

TEST(NormScore, ThePairIsAScoreOnlyAmongScoreWords) {
  struct Row {
    const char* name;
    Texts tokens;
    Ints breaks;
    char separator;
    std::string after;
    int32_t groups;
    int32_t expected;  // 0: a score
  };
  // The search looks at the last token and the one before it, then at the first words after the
  // pair. The wider looks need three tokens: "game was" fails where "a game was" passes, and " and
  // points" needs the same. A break code on either of the two tokens stops the search backwards.
  // Two groups are required, and a separator such as '/' skips these tests and answers 0.
  const std::vector<Row> rows = {
      {"after won", {"They", "won"}, {0, 0}, '-', " today", 2, 0},
      {"after WON in capitals", {"They", "WON"}, {0, 0}, ':', "", 2, 0},
      {"two tokens back", {"a", "game", "was"}, {0, 0, 0}, '-', "", 2, 0},
      {"two tokens back needs three tokens", {"game", "was"}, {0, 0}, '-', "", 2, 1},
      {"a break code after the last token hides the words before", {"won", "it"}, {0, kBreakCodeComma}, '-', "", 2,
       1},
      {"a break code before the last token stops the search", {"a", "game", "was"}, {0, kBreakCodeComma, 0}, '-',
       "", 2, 1},
      {"record of", {"a", "record", "of"}, {0, 0, 0}, '-', "", 2, 0},
      {"a score word after the pair", {"it", "was"}, {0, 0}, ':', " points", 2, 0},
      {"a score word after markers", {"it", "was"}, {0, 0}, ':', " \x9D\x8Fpoints", 2, 0},
      {"a score word ends at a comma", {"it", "was"}, {0, 0}, ':', " wins, yes", 2, 0},
      {"the second word after needs three tokens", {"it", "was"}, {0, 0}, '-', " and points", 2, 1},
      {"the second word after", {"so", "it", "was"}, {0, 0, 0}, '-', " and points", 2, 0},
      {"no score word", {"pages", "were"}, {0, 0}, '-', " of it", 2, 1},
      {"one token only", {"won"}, {0}, '-', " points", 2, 1},
      {"three groups", {"They", "won"}, {0, 0}, '-', "", 3, 1},
      {"another separator always reads as a score", {"pages"}, {0}, '/', "", 2, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    for (size_t i = 0; i < r.tokens.size(); ++i) {
      NormTokens_AddOne(f.context, r.tokens[i].c_str(), 0, 1, kTokenWord);
      // The codes are set after the tokens are added, because adding a token takes no break code.
      f.Token(static_cast<int32_t>(i)).breakCode = r.breaks[i];
    }
    EXPECT_EQ(Score_IsScoreContext(f.context, r.separator, r.after.c_str(), r.groups), r.expected);
  }
}

// Whether this build splits "3-2" into two groups.
bool SplitsScores() {
  char groups[3][kWordLineBytes];
  char separator = '\0';
  char joiner = '\0';
  char joinerWord[kWordKeyBytes] = "";
  int32_t count = 0;
  int32_t seen = 0;
  return NumberGroups_Split("3-2", groups, 3, kTokenScore, &separator, &count, &joiner, joinerWord, kWordKeyBytes,
                            &seen) > 0;
}

TEST(NormScore, ReadsAPairInAScoreContextAsCardinalsJoinedByTo) {
  // The score rule depends on this split. Testing it first shows whether a failure below lies in
  // the splitting or in the context rules.
  ASSERT_TRUE(SplitsScores());
  struct Row {
    const char* name;
    std::string text;
    Texts texts;
  };
  const std::vector<Row> rows = {
      {"a dash after won", "They won 3-2 today", {"They", "won", "three", "to", "two", "today"}},
      {"a colon before points", "it was 2:0 points", {"it", "was", "two", "to", "zero", "points"}},
      {"an en dash", "They won 3\x96" "1", {"They", "won", "three", "to", "one"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    const Outcome o = Normalise(f, r.text);
    EXPECT_EQ(o.texts, r.texts);
    // The two tokens before the pair are ordinary words, so the pair and its "to" are tokens 2, 3
    // and 4. The size test keeps the loop inside the list when fewer tokens came out, since the
    // comparison before it does not stop the test.
    for (size_t i = 2; i < 5 && i < o.classes.size(); ++i) EXPECT_EQ(o.classes[i], kTokenScore);
  }
}

TEST(NormScore, LeavesPairsOutsideAScoreContextToTheOtherRules) {
  struct Row {
    const char* name;
    std::string text;
  };
  const std::vector<Row> rows = {
      {"at the start of a text", "3-2 today"},
      {"after words that are no score words", "pages were 3-2 of it"},
      {"a colon between other words", "ratio is 2:0"},  // "ratio" is the token before the last
      {"three numbers", "They won 3-2-1"},
      {"a single number", "They won 3"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    const Outcome o = Normalise(f, r.text);
    // Only the class is checked. How the other rules read these numbers is left open, as long as
    // none of the tokens is marked as a score.
    for (int32_t c : o.classes) EXPECT_NE(c, kTokenScore);
  }
}

// ---- Question type ------------------------------------------------------------------------

TEST(NormQuestionType, TellsWhQuestionsFromYesNoQuestions) {
  struct Row {
    const char* name;
    Texts tokens;
    Ints breaks;
    int32_t expected;
  };
  // Usually the opening word decides: "do you know who" is 0 although it ends in a question word.
  // A break code starts a new clause, so "why" after the comma in "you came, why" counts as an
  // opening. A leading "and" is passed over. A single token gives 0 even when it is "why".
  const std::vector<Row> rows = {
      {"why is it", {"Why", "is", "it"}, {0, 0, 3}, 1},
      {"is it", {"is", "it"}, {0, 3}, 0},
      {"how about it", {"how", "about", "it"}, {0, 0, 3}, 1},
      {"what kind of dog", {"what", "kind", "of", "dog"}, {0, 0, 0, 3}, 1},
      {"can't you see", {"ca", "n't", "you", "see"}, {0, 0, 0, 3}, 0},
      {"and why not", {"and", "why", "not"}, {0, 0, 3}, 1},
      {"a clause after a comma", {"you", "came", "why"}, {0, 1, 3}, 1},
      {"a single token", {"why"}, {3}, 0},
      {"where", {"where", "to"}, {0, 3}, 1},
      {"who did it", {"who", "did", "it"}, {0, 0, 3}, 1},
      {"where, if you go, is it", {"where", "it", ",", "if", "you", "go"}, {0, 0, 0, 0, 0, 3}, 1},
      {"you are here", {"you", "are", "here"}, {0, 0, 3}, 0},
      {"do you know who", {"do", "you", "know", "who"}, {0, 0, 0, 3}, 0},
      {"'s at the start does not count", {"'s", "it", "what"}, {0, 1, 3}, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    for (size_t i = 0; i < r.tokens.size(); ++i) {
      NormTokens_AddOne(f.context, r.tokens[i].c_str(), 0, 1, kTokenWord);
      // The tokens are built by hand, already split as in "ca" and "n't", so the classifier is
      // tested without the rules that would produce them. Each row's last token carries code 3.
      f.Token(static_cast<int32_t>(i)).breakCode = r.breaks[i];
    }
    EXPECT_EQ(QuestionType_Classify(f.context), r.expected);
  }
}

}  // namespace
