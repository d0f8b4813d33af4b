// The normaliser's context, its token table and the token adders: limits,
// cuts, speller marks, field splits and punctuation of language spans.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/user_dict.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_helpers.h"

namespace {

using Texts = std::vector<std::string>;
using Ints = std::vector<int32_t>;

constexpr uint8_t A0 = 1, B = 22, T = 70;  // Irish phone codes

// These checks tie the compiled structs to the size constants, so a field added, widened or padded
// differently fails here first.
TEST(NormRecords, KeepTheBuildsRecordSizes) {
  EXPECT_EQ(static_cast<int32_t>(sizeof(NormToken)), kNormTokenBytes);
  EXPECT_EQ(static_cast<int32_t>(sizeof(TaggerWord)), kTaggerWordBytes);
  EXPECT_EQ(static_cast<int32_t>(sizeof(NormToken::sourceMarks)), 103);
}

TEST(NormContextLife, StartsClearedWithoutTaggerAndTakesTheCommonSettings) {
  NormContext* c = TextNormaliser_Create();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->tokens, nullptr);
  EXPECT_EQ(c->tokens->count, 0);
  // Slot 99 is the last of the table, so this shows that the clearing reaches its end and not just
  // the first tokens.
  EXPECT_EQ(c->tokens->tokens[99].tokenClass, 0);
  EXPECT_EQ(c->consumedCount, 0);
  EXPECT_EQ(c->whQuestion, 0u);
  // A build with a tagger linked in may set the pointer, so null is required only when none is
  // linked.
  if (NewTagger_IsLinked() == 0) {
    EXPECT_EQ(c->tagger, nullptr);
  }

  // The two setters write fields with other names: the mode lands in parenthesisLimit and the
  // option in stressOption.
  TextNormaliser_SetMode(c, 12);
  TextNormaliser_SetOption(c, 1);
  EXPECT_EQ(c->parenthesisLimit, 12);
  EXPECT_EQ(c->stressOption, 1);
  TextNormaliser_EnableRules(c);  // no dictionary: nothing to do
  UserDict dict{};
  // Starting from 0 makes the 1 below proof that the call switched the dictionary on.
  dict.mode = 0;
  c->userDict = &dict;
  TextNormaliser_EnableRules(c);
  EXPECT_EQ(dict.mode, 1);
  // The dictionary is a local of this test, so its pointer is taken out before the context is
  // destroyed.
  c->userDict = nullptr;
  TextNormaliser_Destroy(c);
  TextNormaliser_Destroy(nullptr);
  NormTokenTable_Free(nullptr);
}

TEST(NormContextLife, ResetGivesEveryTokenNoPauseAndTheLanguageCode) {
  NormFixture f;
  // Three tokens, a pause and raised flags make the context dirty first, so the zeros below come
  // from the reset and not from creation.
  f.Fill(3);
  f.Token(1).pauseTime = 300;
  f.context->consumedCount = 9;
  f.context->carryFlag = 1;
  f.context->tableFullFlag = 1;
  TextNormaliser_ResetTokens(f.context);
  EXPECT_EQ(f.Count(), 0);
  EXPECT_EQ(f.context->consumedCount, 0);
  EXPECT_EQ(f.context->carryFlag, 0);
  EXPECT_EQ(f.context->tableFullFlag, 0);
  // The language code is read without a context: it is shared state, and the reset copies the same
  // value into the tokens.
  EXPECT_EQ(Language_Code(), 41);
  // The loop walks the whole table, not just the three tokens that were filled, because later
  // adders take up slots beyond those.
  for (const NormToken& t : f.Table().tokens) {
    EXPECT_EQ(t.pauseTime, kNormPauseNone);
    EXPECT_EQ(t.languageCode, 41);
    EXPECT_EQ(t.text[0], '\0');
  }
}

TEST(NormWordLines, TakeAWordWhileTheLineStaysWithin2899Bytes) {
  char line[kWordLineBytes] = "";
  // Each append costs the word plus one blank: 2890 + 1 gives 2891. Eight more letters would make
  // 2891 + 9 = 2900, one too many, while seven make exactly 2899.
  const std::string first(2890, 'a');
  ASSERT_EQ(NormWords_Append(line, first.c_str()), 1);  // 2891 bytes
  EXPECT_EQ(NormWords_Append(line, "abcdefgh"), 0);     // would be 2900
  // A refused word leaves the line as it was, with no part of it copied.
  EXPECT_EQ(std::strlen(line), 2891u);
  EXPECT_EQ(NormWords_Append(line, "abcdefg"), 1);  // exactly 2899
  EXPECT_EQ(std::strlen(line), 2899u);
  EXPECT_EQ(line[2898], ' ');
  EXPECT_EQ(NormWords_Append(line, ""), 0);

  char unterminated[kWordLineBytes];
  // With no NUL in the buffer, the line's length has to be measured with a bound, or the scan
  // would run past the array.
  std::memset(unterminated, 'x', sizeof unterminated);
  EXPECT_EQ(NormWords_Append(unterminated, "a"), 0);
}

TEST(NormTokenAdders, RefuseTheHundredAndFirstTokenAndFlagTheFullTable) {
  NormFixture f;
  f.Fill(100);
  ASSERT_EQ(f.Count(), 100);
  // Filling the last slot does not raise the flag. Only a token that finds no room does.
  EXPECT_EQ(f.context->tableFullFlag, 0);
  const uint8_t phones[] = {B, A0, 0};
  struct Adder {
    const char* name;
    // A plain function pointer takes only lambdas without captures, which is why the phoneme row
    // builds its own phone string instead of using the one above.
    int32_t (*add)(NormContext*);
  };
  const Adder adders[] = {
      {"one", [](NormContext* c) { return NormTokens_AddOne(c, "x", 0, 1, kTokenWord); }},
      {"line", [](NormContext* c) { return NormTokens_Add(c, "x y", 0, 1, kTokenWord); }},
      {"code", [](NormContext* c) { return NormTokens_AddWithCode(c, "x", 4, 0, 1, kTokenWord); }},
      {"phoneme",
       [](NormContext* c) {
         const uint8_t p[] = {B, 0};
         return NormTokens_AddPhonemeWord(c, "x", p, 0, 1, kTokenUserDictOrPhoneme);
       }},
      {"field", [](NormContext* c) { return NormTokens_AddFieldSplit(c, "x\x0Fy", '\x0F', 0, 1, kTokenWord); }},
  };
  for (const Adder& a : adders) {
    SCOPED_TRACE(a.name);
    // The flag is lowered before each call, so every adder has to raise it by itself.
    f.context->tableFullFlag = 0;
    EXPECT_EQ(a.add(f.context), 0);
    EXPECT_EQ(f.context->tableFullFlag, 1);
    EXPECT_EQ(f.Count(), 100);
  }
  f.context->tableFullFlag = 0;
  EXPECT_EQ(NormTokens_AddUserDictWord(f.context, "x", phones, 0, 1, kTokenUserDictOrPhoneme), 0);
  EXPECT_EQ(f.context->tableFullFlag, 1);
  // The last slot still holds the fixture's filler text, so the refused adders did not write over
  // it.
  EXPECT_EQ(f.Token(99).text, std::string("w"));
}

TEST(NormTokenAdders, CutWordsLongerThan29BytesIntoPieces) {
  const std::string a25(25, 'a'), b14(14, 'b');
  struct Row {
    const char* name;
    std::string word;
    int32_t tokenClass;
    Texts texts;
    Ints classes;
  };
  // The cut falls at the last cut character within the first 29 bytes, and that character is
  // dropped. In the first row the hyphen is at index 25, giving 25 and 14 bytes. Without a usable
  // cut character the piece is 29 bytes long and nothing is lost. kTokenWordPiece appears only for
  // a kTokenWord cut at such a character; a hard cut keeps the class.
  const Row rows[] = {
      {"a hyphen in the first 29 bytes", a25 + "-" + b14, kTokenWord, {a25, b14}, {kTokenWordPiece, kTokenWord}},
      {"no cut character", std::string(29, 'c') + "dddddd", kTokenRuleOutput,
       {std::string(29, 'c'), "dddddd"}, {kTokenRuleOutput, kTokenRuleOutput}},
      {"the last of several cuts, any class but 10 kept", "ab.cd'" + a25 + "xyz", kTokenRuleOutput,
       {"ab.cd", a25 + "xyz"}, {kTokenRuleOutput, kTokenRuleOutput}},
      {"a cut before piece index 2 does not count", "a-" + std::string(40, 'e'), kTokenWord,
       {"a-" + std::string(27, 'e'), std::string(13, 'e')}, {kTokenWord, kTokenWord}},
      {"three pieces", a25 + "." + a25 + "." + b14, kTokenWord, {a25, a25, b14},
       {kTokenWordPiece, kTokenWordPiece, kTokenWord}},
      {"commas come off the last piece", a25 + "-" + b14 + ",,", kTokenWord, {a25, b14},
       {kTokenWordPiece, kTokenWord}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    ASSERT_EQ(NormTokens_AddOne(f.context, r.word.c_str(), 4, 44, r.tokenClass), 1);
    EXPECT_EQ(f.Texts(), r.texts);
    EXPECT_EQ(f.Classes(), r.classes);
    // Every piece carries the span of the whole word, so a piece's position can't be told from its
    // start and end.
    for (int32_t i = 0; i < f.Count(); ++i) {
      EXPECT_EQ(f.Token(i).start, 4);
      EXPECT_EQ(f.Token(i).end, 44);
    }
  }
  NormFixture f;
  ASSERT_EQ(NormTokens_AddOne(f.context, (a25 + "-" + b14 + ",").c_str(), 0, 1, kTokenWord), 1);
  // The comma's break code belongs after the whole word, so the last piece gets it and the first
  // stays at 0.
  EXPECT_EQ(f.BreakCodes(), (Ints{0, kBreakCodeComma}));
}

TEST(NormTokenAdders, AWordTooLongForTheTableKeepsWhatFits) {
  NormFixture f;
  f.Fill(98);
  const std::string word(100, 'z');  // four pieces, two fit
  // 100 bytes make pieces of 29, 29, 29 and 13. A result of 0 does not mean that nothing was
  // added: the two pieces that fitted stay in the table.
  EXPECT_EQ(NormTokens_AddOne(f.context, word.c_str(), 0, 100, kTokenWord), 0);
  EXPECT_EQ(f.Count(), 100);
  EXPECT_EQ(f.context->tableFullFlag, 1);
  EXPECT_EQ(std::string(f.Token(99).text), std::string(29, 'z'));
}

TEST(NormTokenAdders, TurnTrailingCommasIntoABreakCode) {
  NormFixture f;
  // Both commas come off but leave one code. A word that is only a comma keeps its text, since
  // stripping it would leave an empty token.
  ASSERT_EQ(NormTokens_AddOne(f.context, "word,,", 0, 6, kTokenRuleOutput), 1);
  ASSERT_EQ(NormTokens_AddOne(f.context, ",", 6, 7, kTokenRuleOutput), 1);
  EXPECT_EQ(f.Texts(), (Texts{"word", ","}));
  EXPECT_EQ(f.BreakCodes(), (Ints{kBreakCodeComma, kBreakCodeNone}));
}

TEST(NormTokenAdders, DropSpellerMarksAndFlagTheWordUnlessAFraction) {
  // A mark in first place makes the adder remove the marks throughout the word, as "twenty" and
  // "one" show below. A mark found only later in the word is left in the text and sets no flag.
  NormFixture f;
  ASSERT_EQ(NormTokens_AddOne(f.context, "\x90seven", 0, 1, kTokenNumberOrDate), 1);
  ASSERT_EQ(NormTokens_AddOne(f.context, "\x90quarter", 0, 1, kTokenFraction), 1);
  ASSERT_EQ(NormTokens_AddOne(f.context, "\x90twenty\x90one", 0, 1, kTokenNumberOrDate), 1);
  ASSERT_EQ(NormTokens_AddOne(f.context, "plain\x90", 0, 1, kTokenNumberOrDate), 1);  // not led by the mark
  EXPECT_EQ(f.Texts(), (Texts{"seven", "quarter", "twentyone", "plain\x90"}));
  const Ints flags = {f.Token(0).spellerWord, f.Token(1).spellerWord, f.Token(2).spellerWord, f.Token(3).spellerWord};
  EXPECT_EQ(flags, (Ints{1, 0, 1, 0}));
  // A word of marks alone adds nothing.
  EXPECT_EQ(NormTokens_AddOne(f.context, "\x90\x90", 0, 1, kTokenNumberOrDate), 1);
  EXPECT_EQ(f.Count(), 4);
}

TEST(NormTokenAdders, AttachPunctuationOfLanguageSpansToTheTokenBefore) {
  struct Row {
    const char* name;
    const char* word;
    int32_t tokenClass;
    Texts texts;         // after the leading "hello" token
    int32_t breakCode;   // of the last token
    uint8_t boundary;    // of the last token
    int32_t lastClass;
  };
  // A word without letters gives its break code to "hello" and sets that token's boundary to 3,
  // adding no token. A word with letters becomes a token and keeps the code itself, with boundary
  // 0. When its mark comes off, kTokenLanguageSpan is stored as kTokenCode, while
  // kTokenLanguageSpanEnd stays as it is.
  const Row rows[] = {
      {"a lone question mark", "?", kTokenLanguageSpan, {"hello"}, kBreakCodeQuestion, 3, kTokenWord},
      {"a lone digit is no letter", "7", kTokenSingleCapital, {"hello"}, 1, 3, kTokenWord},
      {"a lone bracket", ")", kTokenLanguageSpanEnd, {"hello"}, 5, 3, kTokenWord},
      {"marks only", "...", kTokenLanguageSpanEnd, {"hello"}, kBreakCodeComma, 3, kTokenWord},
      {"a word with a full stop", "Hi.", kTokenLanguageSpan, {"hello", "Hi"}, kBreakCodeFullStop, 0, kTokenCode},
      {"a run of exclamation marks", "no!!", kTokenLanguageSpanEnd, {"hello", "no"}, kBreakCodeExclamation, 0,
       kTokenLanguageSpanEnd},
      {"a comma wins before the mark rule", "so,", kTokenLanguageSpan, {"hello", "so"}, kBreakCodeComma, 0,
       kTokenCode},
      {"other classes keep their marks", "?", kTokenRuleOutput, {"hello", "?"}, kBreakCodeNone, 0,
       kTokenRuleOutput},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    ASSERT_EQ(NormTokens_AddOne(f.context, "hello", 0, 5, kTokenWord), 1);
    EXPECT_EQ(NormTokens_AddOne(f.context, r.word, 6, 9, r.tokenClass), 1);
    EXPECT_EQ(f.Texts(), r.texts);
    // When the mark was attached, the last token is "hello" itself, so the same three checks serve
    // both kinds of row.
    const NormToken& last = f.Token(f.Count() - 1);
    EXPECT_EQ(last.breakCode, r.breakCode);
    EXPECT_EQ(last.boundary, r.boundary);
    EXPECT_EQ(last.tokenClass, r.lastClass);
  }
  // With no token before it the mark is dropped, and the call still counts as a success.
  NormFixture empty;
  EXPECT_EQ(NormTokens_AddOne(empty.context, "?", 0, 1, kTokenLanguageSpan), 1);
  EXPECT_EQ(empty.Count(), 0);
}

TEST(NormTokenAdders, SplitWordLinesAtBlanksAndTabsOnly) {
  NormFixture f;
  // The no-break space stays inside its word, and the closing CR and LF yield no token. The
  // literal is split because 'f' is a hex digit and would join the escape.
  ASSERT_EQ(NormTokens_Add(f.context, "  one\ttwo  three\xA0" "four \r\n", 3, 30, kTokenRuleOutput), 1);
  EXPECT_EQ(f.Texts(), (Texts{"one", "two", "three\xA0" "four"}));
  // The tokens of a line share the line's span; their own offsets within it are not worked out.
  for (int32_t i = 0; i < f.Count(); ++i) EXPECT_EQ(f.Token(i).start, 3);
  EXPECT_EQ(NormTokens_Add(f.context, "", 0, 0, kTokenWord), 1);
  EXPECT_EQ(NormTokens_Add(f.context, nullptr, 0, 0, kTokenWord), 1);
  EXPECT_EQ(f.Count(), 3);

  NormFixture capital;
  // A single capital letter changes class on the way in: it is given as a language span and stored
  // as kTokenSingleCapital.
  ASSERT_EQ(NormTokens_Add(capital.context, " A ", 0, 1, kTokenLanguageSpan), 1);
  EXPECT_EQ(capital.Classes(), (Ints{kTokenSingleCapital}));

  NormFixture full;
  // One slot is free, so "last" goes in and "dropped" is refused. The first word is not taken
  // back.
  full.Fill(99);
  EXPECT_EQ(NormTokens_Add(full.context, "last dropped", 0, 1, kTokenWord), 0);
  EXPECT_EQ(full.Texts().back(), "last");
  EXPECT_EQ(full.context->tableFullFlag, 1);
}

TEST(NormTokenAdders, SpellLongLettersInGroupsOfAtMost29Bytes) {
  NormFixture f;
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN";  // 40
  ASSERT_EQ(NormTokens_Add(f.context, letters.c_str(), 0, 40, kTokenSpelled), 1);
  std::string joined;
  // Only the limit and the joined text are fixed here, so the group sizes may change as long as no
  // letter is lost, doubled or moved.
  for (const std::string& t : f.Texts()) {
    EXPECT_LE(t.size(), 29u);
    joined += t;
  }
  EXPECT_EQ(joined, letters);
}

TEST(NormTokenAdders, SplitFieldsAtTheSeparator) {
  struct Row {
    const char* name;
    const char* word;
    int32_t tokenClass;
    Texts texts;  // after a leading "x" token
    Ints breakCodes;
    Ints spellerFlags;
  };
  // Code 15 goes to the token before the separator, and only once another field follows, so the
  // "b" before a closing separator keeps 0. Empty fields add no token: in the second and last rows
  // the code therefore falls on "x". Blanks inside a field are removed, which turns "one two" into
  // "onetwo".
  const Row rows[] = {
      {"two fields", "12\x0F" "34", kTokenRuleOutput, {"x", "12", "34"}, {0, 15, 0}, {0, 0, 0}},
      {"a separator at the start marks the token before", "\x0F" "5", kTokenRuleOutput, {"x", "5"}, {15, 0},
       {0, 0}},
      {"two separators together", "a\x0F\x0F" "b\x0F", kTokenRuleOutput, {"x", "a", "b"}, {0, 15, 0}, {0, 0, 0}},
      {"speller marks and blanks", "\x90one two\x0F\x90six", kTokenNumberOrDate, {"x", "onetwo", "six"},
       {0, 15, 0}, {0, 1, 1}},
      {"no speller flag for fractions", "\x90half\x0F" "b", kTokenFraction, {"x", "half", "b"}, {0, 15, 0},
       {0, 0, 0}},
      {"blanks alone make an empty field", " \x0F" "c", kTokenRuleOutput, {"x", "c"}, {15, 0}, {0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    // The leading token gives a separator at the start of the word something to mark.
    ASSERT_EQ(NormTokens_AddOne(f.context, "x", 0, 1, kTokenWord), 1);
    ASSERT_EQ(NormTokens_AddFieldSplit(f.context, r.word, '\x0F', 2, 9, r.tokenClass), 1);
    EXPECT_EQ(f.Texts(), r.texts);
    EXPECT_EQ(f.BreakCodes(), r.breakCodes);
    Ints flags;
    for (int32_t i = 0; i < f.Count(); ++i) flags.push_back(f.Token(i).spellerWord);
    EXPECT_EQ(flags, r.spellerFlags);
  }

  // Through the one-word adder, with a language span's class stored as 26.
  NormFixture f;
  ASSERT_EQ(NormTokens_AddOne(f.context, "ab\x0F" "cd", 0, 5, kTokenLanguageSpan), 1);
  EXPECT_EQ(f.Texts(), (Texts{"ab", "cd"}));
  EXPECT_EQ(f.Classes(), (Ints{kTokenCode, kTokenCode}));

  // A full table with a field left over is reported.
  NormFixture full;
  full.Fill(99);
  // "1" takes the hundredth slot and "2" has none, so the result is 0 although the first field was
  // stored.
  EXPECT_EQ(NormTokens_AddFieldSplit(full.context, "1\x0F" "2", '\x0F', 0, 3, kTokenRuleOutput), 0);
  EXPECT_EQ(full.Count(), 100);
  EXPECT_EQ(full.context->tableFullFlag, 1);
}

TEST(NormTokenAdders, GiveUserDictWordsOneTokenPerPhoneString) {
  NormFixture f;
  const uint8_t g = kPhoneCodeWordSeparator;
  // The separator shares the byte string with the phone codes, so its value is pinned: a change
  // would alter how stored strings are split.
  ASSERT_EQ(g, 'g');
  // The separator divides this into two phone strings, so the word gives two tokens, each with the
  // full text and the full span.
  const uint8_t two[] = {B, A0, g, T, A0, 0};
  ASSERT_EQ(NormTokens_AddUserDictWord(f.context, "Dublin", two, 3, 9, kTokenUserDictOrPhoneme), 1);
  const uint8_t one[] = {T, 0};
  ASSERT_EQ(NormTokens_AddUserDictWord(f.context, "tea", one, 10, 13, kTokenUserDictOrPhoneme), 1);
  // An empty word succeeds and adds nothing, which is why three texts are expected below and not
  // four.
  EXPECT_EQ(NormTokens_AddUserDictWord(f.context, "", one, 10, 13, kTokenUserDictOrPhoneme), 1);
  EXPECT_EQ(f.Texts(), (Texts{"Dublin", "Dublin", "tea"}));
  // Phone strings end at a zero byte and the codes used here are nonzero, so they can be compared
  // as ordinary strings.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Token(0).phones)), std::string({char(B), char(A0)}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Token(1).phones)), std::string({char(T), char(A0)}));
  EXPECT_EQ(f.Token(1).start, 3);
  EXPECT_EQ(f.Token(1).end, 9);
  EXPECT_EQ(f.Token(2).tokenClass, kTokenUserDictOrPhoneme);

  NormFixture full;
  full.Fill(99);
  // The first phone string fills the last slot and the second is refused, leaving the word with
  // half its phones in the table.
  EXPECT_EQ(NormTokens_AddUserDictWord(full.context, "Dublin", two, 0, 6, kTokenUserDictOrPhoneme), 0);
  EXPECT_EQ(full.Count(), 100);
  EXPECT_EQ(full.context->tableFullFlag, 1);
}

TEST(NormTokenAdders, KeepAtMost99GivenPhonesAnd29BytesOfText) {
  NormFixture f;
  std::vector<uint8_t> phones(150, B);
  phones.push_back(0);
  const std::string word(40, 'p');
  // Unlike the one-word adder, this one cuts the 40-byte text at 29 and drops the rest. Further
  // pieces would need phones of their own, and the single string belongs to the whole word.
  ASSERT_EQ(NormTokens_AddPhonemeWord(f.context, word.c_str(), phones.data(), 0, 40, kTokenUserDictOrPhoneme), 1);
  EXPECT_EQ(std::strlen(f.Token(0).text), 29u);
  // The bounded length keeps the read inside the field even if the terminator were missing.
  EXPECT_EQ(strnlen(reinterpret_cast<const char*>(f.Token(0).phones), kPhoneStringBytes), 99u);
  EXPECT_EQ(f.Token(0).pauseTime, kNormPauseNone);
  EXPECT_EQ(f.Token(0).languageCode, 41);
  EXPECT_EQ(NormTokens_AddPhonemeWord(f.context, "", phones.data(), 0, 0, kTokenUserDictOrPhoneme), 1);
  EXPECT_EQ(f.Count(), 1);
}

TEST(NormTokenAdders, AddAPreClassCodeOnlyToWordsThatFit) {
  NormFixture f;
  ASSERT_EQ(NormTokens_AddWithCode(f.context, "record", 11, 2, 8, kTokenWord), 1);
  // A word of 30 bytes is neither split nor cut but left out, and the call still returns 1.
  // Callers can't tell from the result that no token was added.
  EXPECT_EQ(NormTokens_AddWithCode(f.context, std::string(30, 'x').c_str(), 11, 0, 1, kTokenWord), 1);
  EXPECT_EQ(NormTokens_AddWithCode(f.context, "", 11, 0, 1, kTokenWord), 1);
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(f.Token(0).preClass, 11);
  EXPECT_EQ(f.Token(0).start, 2);
  EXPECT_EQ(f.Token(0).end, 8);
}

TEST(NormTokenFields, StoreWordListIndexesThatFitTheByteAndZeroOtherwise) {
  // The byte holds the index plus one, so that 0 can mean no index. 254 becomes 255, the highest
  // that fits. Plain truncation would turn 70000 into 113, a false index, so larger values must
  // give 0.
  const std::pair<int32_t, uint8_t> rows[] = {{-1, 0}, {0, 1}, {253, 254}, {254, 255}, {255, 0}, {70000, 0}};
  for (const auto& [index, stored] : rows) {
    NormToken t{};
    // The old value 9 shows that an index that doesn't fit overwrites the field with 0 and doesn't
    // just leave it alone.
    t.wordListIndex = 9;
    NormToken_SetWordListIndex(&t, index);
    EXPECT_EQ(t.wordListIndex, stored) << index;
  }
}

TEST(NormHelpers, GiveEveryPunctuationCharacterItsBreakCode) {
  // Code 1 is both the comma's code and the answer for characters without one of their own, such
  // as 'a' and tab. Counted from '!' (33), 155 entries end at 0xBB (187), so 0xBC tests the first
  // byte beyond them.
  const std::pair<unsigned char, int32_t> rows[] = {
      {'!', 4},  {'"', 9},  {'\'', 9}, {'(', 5},   {')', 5},   {',', 1},   {'-', 7},   {'.', 2},
      {'/', 8},  {':', 6},  {';', 6},  {'?', 3},   {'[', 10},  {'}', 10},  {'|', 14},  {'~', 11},
      {'a', 1},  {0x82, 9}, {0x85, 12}, {0x91, 9}, {0x92, 1},  {0x94, 9},  {0x95, 13}, {0x96, 7},
      {0x97, 7}, {0xA6, 14}, {0xAB, 9}, {0xB7, 13}, {0xBB, 9}, {'\t', 1}, {0xBC, 1},  {0xFF, 1},
  };
  // Where char is signed, the bytes from 0x80 up arrive negative, so the lookup has to treat them
  // as unsigned before it indexes the table.
  for (const auto& [c, code] : rows) EXPECT_EQ(Punctuation_Code(static_cast<char>(c)), code) << int(c);
  EXPECT_EQ(PunctuationCodeTable.size(), 155u);
}

TEST(NormHelpers, StripWordsForTheTagger) {
  // Everything up to the first hyphen goes, so "a-b-c" keeps "b-c". Closing punctuation is then
  // gone too, while a full stop between letters stays. A word may end up empty, and callers have
  // to expect that.
  const std::pair<const char*, const char*> rows[] = {
      {"well-known.", "known"}, {"?!", ""}, {"a-b-c", "b-c"}, {"word\x8F\x9D", "word"},
      {"so;,", "so"},           {"", ""},   {"-", ""},        {"x.y", "x.y"},
  };
  for (const auto& [in, out] : rows) {
    // The word is stripped in place, so each literal is first copied into a writable buffer.
    char w[32];
    std::strcpy(w, in);
    Word_StripForTagger(w);
    EXPECT_STREQ(w, out) << in;
  }
}

}  // namespace
