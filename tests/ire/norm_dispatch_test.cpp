// The normaliser's run: the dispatcher's walk over a span (control pairs,
// skipped bytes, stops and the tokens they drop, the web-address carry, the
// question step), the user-dictionary recogniser, the split of dictionary
// targets, the tagger hand-over without a tagger, and a walk over random
// text.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "normalise/user_dict.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_userdict.h"

namespace {

using Texts = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// Compares ranges instead of asking the C library, so bytes above 0x7F are never letters, whatever
// the locale or the signedness of char.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ---- Recognisers of a test build -------------------------------------------------
// They record where the word rule was asked, so that the walk can be seen.
Ints g_wordCalls;

// A run of ASCII letters as one class-10 token.
int32_t TestWord(NormContext* c, PatternMatch*, const char* text, int32_t offset) {
  // Recorded before the text is looked at, so that refused offsets are in the list too. They show
  // how far the walk stepped between two calls.
  g_wordCalls.push_back(offset);
  int32_t n = 0;
  while (IsAsciiLetter(text[n])) ++n;
  if (n == 0) return -1;
  const std::string word(text, static_cast<size_t>(n));
  // A failed add means the table is full and becomes 0, the stop. The -1 above means only that no
  // word starts here and the walk may go on.
  return NormTokens_AddOne(c, word.c_str(), offset, offset + n, kTokenWord) == 0 ? 0 : n;
}

// '.', '?' and '/' end the sentence and mark the last token.
int32_t TestSentenceEnd(NormContext* c, PatternMatch*, const char* text, int32_t, int32_t* endPending) {
  if (text[0] != '.' && text[0] != '?' && text[0] != '/') return -1;
  // A mark at the start of a span has no token to sit on, so the break code is written only when
  // there is one.
  if (c->tokens->count > 0) c->tokens->tokens[c->tokens->count - 1].breakCode = Punctuation_Code(text[0]);
  *endPending = 1;
  // Takes the mark alone; the blanks after it are left for the skipTrailing slot.
  return 1;
}

// Returns 0 when there is no blank, which here means nothing to skip and not a stop.
int32_t TestSkipBlanks(NormContext*, PatternMatch*, const char* text, int32_t) {
  int32_t n = 0;
  while (text[n] == ' ') ++n;
  return n;
}

// '#' adds a token and then stops the span.
int32_t TestStopAtHash(NormContext* c, PatternMatch*, const char* text, int32_t offset) {
  if (text[0] != '#') return -1;
  // The token is added before the stop on purpose of the test: the walk has to remove it again, or
  // "partial" would stay in the finished span.
  NormTokens_AddOne(c, "partial", offset, offset + 1, kTokenRuleOutput);
  return 0;
}

// "web:" sets the carry; with the carry a '/' is read ("/!" stops the span),
// anything else clears it.
int32_t TestUrl(NormContext* c, PatternMatch*, const char* text, int32_t offset, int32_t* carry) {
  // The carry is both input and output, and each call sees what the one before left. While it is 1
  // this recogniser gets the '/' that TestSentenceEnd would otherwise take.
  if (*carry == 1) {
    if (text[0] != '/') {
      *carry = 0;
      return -1;
    }
    // Stops with the carry still at 1, so that a test can see it handed over to the next span.
    if (text[1] == '!') return 0;
    NormTokens_AddOne(c, "slash", offset, offset + 1, kTokenAddressPart);
    return 1;
  }
  // strncmp ends at the first difference, and a NUL is one, so a text shorter than four bytes is
  // not read past its end.
  if (std::strncmp(text, "web:", 4) != 0) return -1;
  NormTokens_AddOne(c, "web", offset, offset + 4, kTokenAddressPart);
  *carry = 1;
  return 4;
}

// A fixed 1, which the tests tell apart from the 5 they put into whQuestion beforehand.
int32_t TestQuestion(const NormContext*) { return 1; }

constexpr NormRule kTestChain[] = {TestStopAtHash};
// Tests that need another setting copy this table and change the copy, so one test cannot alter
// the slots of the next.
const NormDispatchSlots kTestSlots = {
    .languageCode = 41,
    .internalSymbols = 1,
    .url = TestUrl,
    .sentenceEnd = TestSentenceEnd,
    .skipTrailing = TestSkipBlanks,
    .chain = kTestChain,
    .chainCount = 1,
    .punctuation = nullptr,
    .word = TestWord,
    .questionType = TestQuestion,
};

// A text in a heap block of exactly its size, so that a read past its NUL
// is caught by the sanitizer build.
std::unique_ptr<char[]> Exact(const std::string& s) {
  auto p = std::make_unique<char[]>(s.size() + 1);
  std::memcpy(p.get(), s.c_str(), s.size() + 1);
  return p;
}

// ---- The walk --------------------------------------------------------------------

TEST(NormRun, AnEmptySpanConsumesNothingAndMakesNoToken) {
  // A null text counts as an empty span and gives 0; a null context is an error and gives -1. The
  // count stays 0 because no token is made up for an empty text.
  NormFixture f;
  EXPECT_EQ(TextNormaliser_Run("", f.context, 0), 0);
  EXPECT_EQ(f.context->consumedCount, 0);
  EXPECT_EQ(f.Count(), 0);
  EXPECT_EQ(TextNormaliser_Run(nullptr, f.context, 0), 0);
  EXPECT_EQ(TextNormaliser_Run("x", nullptr, 0), -1);
}

TEST(NormRun, ControlPairsEndTheSpanOnlyAfterALevelBreak) {
  // Result 1 means the span stopped early and 0 that the text ended. In the first row "ab", the
  // level break, "cd" and the tag point are two bytes each, so stopping after the pair gives 8;
  // the second row stops before its pair and gives 6. The literals are split so that the letters
  // c, d, e and f do not become hex digits of the escape.
  struct Row {
    const char* name;
    std::string text;
    int32_t result, consumed;
  };
  const Row rows[] = {
      {"a level break, then a tag point: stop after the tag point", "ab\x9D\x8D" "cd\x9D\x8F" "ef", 1, 8},
      {"a level break, then a second point: stop before it", "ab\x9D\x8D" "cd\x8D\x8F" "ef", 1, 6},
      {"a second point alone is stepped over", "ab\x8D\x8F" "ef", 0, 6},
      {"a tag point alone is stepped over", "ab\x9D\x8F" "ef", 0, 6},
      {"a level break alone runs to the end", "ab\x9D\x8D" "ef", 0, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    EXPECT_EQ(TextNormaliser_Run(r.text.c_str(), f.context, 0), r.result);
    EXPECT_EQ(f.context->consumedCount, r.consumed);
  }
}

TEST(NormRun, StepsOverBytesNoRecogniserTakesAndInternalSymbolsWhole) {
  // The calls are the offsets at which TestWord was asked. In the first row the byte at 0 is
  // refused, the symbol at 1 is stepped over as three bytes, and the word rule is next asked at 4.
  // With internalSymbols off the last two bytes are tried one at a time, at 2 and 3.
  struct Row {
    const char* name;
    std::string text;
    int32_t internalSymbols;
    Ints calls;
    Texts tokens;
  };
  const Row rows[] = {
      {"a control byte, then a symbol as three bytes", "\x01\x8F\x9D\x05z", 1, {0, 1, 4}, {"z"}},
      {"a symbol cut by the end: the bytes left only", "ab\x8F\x9D", 1, {0, 2}, {"ab"}},
      {"without internal symbols byte by byte", "ab\x8F\x9D", 0, {0, 2, 3}, {"ab"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    NormDispatchSlots slots = kTestSlots;
    slots.internalSymbols = r.internalSymbols;
    // The list is global and keeps the calls of earlier rows and tests, so it must be emptied
    // before each run.
    g_wordCalls.clear();
    auto text = Exact(r.text);
    EXPECT_EQ(TextNormaliser_RunWith(text.get(), f.context, 0, &slots), 0);
    EXPECT_EQ(f.context->consumedCount, static_cast<int32_t>(r.text.size()));
    EXPECT_EQ(g_wordCalls, r.calls);
    EXPECT_EQ(f.Texts(), r.tokens);
  }
  // The build's own dispatcher with its stand-in recognisers.
  NormFixture f;
  // Only two of a symbol's three bytes are there. A step of three would pass the NUL, so the count
  // of 3 bytes shows that the walk ends exactly at the end of the text.
  auto cut = Exact("x\x8F\x9D");
  EXPECT_EQ(TextNormaliser_Run(cut.get(), f.context, 0), 0);
  EXPECT_EQ(f.context->consumedCount, 3);
}

TEST(NormRun, StopsAfterTheFirstSentenceAndItsTrailingBlanks) {
  // The span ends after 3 + 1 + 3 bytes of words, the full stop and two blanks, which makes 10.
  // The result is 1 because "Three." is still to come. When the mark is the last byte, as in the
  // second run, the result is 0. That run also starts with an empty table.
  NormFixture f;
  EXPECT_EQ(TextNormaliser_RunWith("One two.  Three.", f.context, 0, &kTestSlots), 1);
  EXPECT_EQ(f.context->consumedCount, 10);
  EXPECT_EQ(f.Texts(), (Texts{"One", "two"}));
  EXPECT_EQ(f.BreakCodes(), (Ints{0, kBreakCodeFullStop}));
  EXPECT_EQ(TextNormaliser_RunWith("Three.", f.context, 0, &kTestSlots), 0);
  EXPECT_EQ(f.Texts(), (Texts{"Three"}));
}

TEST(NormRun, DropsTheTokensOfARecogniserThatStops) {
  // The stop comes at offset 3, so "ab" and the blank are consumed and '#' begins the next span.
  // Consuming nothing at all would make a caller that loops on the result run for ever, which the
  // second call guards against.
  NormFixture f;
  EXPECT_EQ(TextNormaliser_RunWith("ab #cd", f.context, 0, &kTestSlots), 1);
  EXPECT_EQ(f.context->consumedCount, 3);
  EXPECT_EQ(f.Texts(), (Texts{"ab"}));
  // At the span's first byte a stop would consume nothing: the byte is
  // stepped over instead.
  EXPECT_EQ(TextNormaliser_RunWith("#cd", f.context, 0, &kTestSlots), 0);
  EXPECT_EQ(f.context->consumedCount, 3);
  EXPECT_EQ(f.Texts(), (Texts{"cd"}));
}

TEST(NormRun, EndsAFullSpanAtTheLastWholeToken) {
  NormFixture f;
  std::string text;
  // One word more than the table holds. A hundred words of two bytes, letter and blank, are
  // consumed, 200 in all, and the last "w" is left for the next run.
  for (int32_t i = 0; i < 101; ++i) text += "w ";
  EXPECT_EQ(TextNormaliser_RunWith(text.c_str(), f.context, 0, &kTestSlots), 1);
  EXPECT_EQ(f.Count(), 100);
  EXPECT_EQ(f.context->consumedCount, 200);
  EXPECT_EQ(f.context->tableFullFlag, 1);
  // The next run clears the flag.
  EXPECT_EQ(TextNormaliser_RunWith("w ", f.context, 0, &kTestSlots), 0);
  EXPECT_EQ(f.context->tableFullFlag, 0);
}

TEST(NormRun, LetsTheWebAddressCarryGoFirstAndKeepsItAtAStop) {
  // The first '/' goes to TestUrl because of the carry. The 'x' clears it, so the second '/' falls
  // to TestSentenceEnd and adds no token.
  NormFixture f;
  // Without the carry the '/' would end the sentence.
  EXPECT_EQ(TextNormaliser_RunWith("web:/x/", f.context, 0, &kTestSlots), 0);
  EXPECT_EQ(f.Texts(), (Texts{"web", "slash", "x"}));
  // Only "web:" is consumed, 4 bytes. The carry must outlive the stop, because the next span
  // starts at the '/' and could not otherwise know that it belongs to an address.
  EXPECT_EQ(TextNormaliser_RunWith("web:/!", f.context, 0, &kTestSlots), 1);
  EXPECT_EQ(f.context->consumedCount, 4);
  EXPECT_EQ(f.context->carryFlag, 1);
  EXPECT_EQ(f.Texts(), (Texts{"web"}));
  // The caller's carry opens the next span.
  EXPECT_EQ(TextNormaliser_RunWith("/a", f.context, 1, &kTestSlots), 0);
  EXPECT_EQ(f.Texts(), (Texts{"slash", "a"}));
}

TEST(NormRun, ClassifiesOnlySentencesThatEndInAQuestionMark) {
  NormFixture f;
  // The value 5 is a marker that TestQuestion does not return, so finding it again proves that the
  // step was not run. It is set anew before the last run, since the run before it has written 1.
  f.context->whQuestion = 5;
  EXPECT_EQ(TextNormaliser_RunWith("So.", f.context, 0, &kTestSlots), 0);
  EXPECT_EQ(f.context->whQuestion, 5u);
  EXPECT_EQ(TextNormaliser_RunWith("Why?", f.context, 0, &kTestSlots), 0);
  EXPECT_EQ(f.context->whQuestion, 1u);
  NormDispatchSlots noQuestions = kTestSlots;
  noQuestions.questionType = nullptr;
  f.context->whQuestion = 5;
  EXPECT_EQ(TextNormaliser_RunWith("Why?", f.context, 0, &noQuestions), 0);
  EXPECT_EQ(f.context->whQuestion, 5u);
}

TEST(NormRun, StopSpanDropsTokensButNeverAddsAny) {
  NormFixture f;
  // The second argument is the number of tokens to keep, and the bytes consumed are the distance
  // between the two pointers, 7 here. Asked to keep 50 of 3, the call must leave the count alone,
  // or the table would claim tokens nobody wrote.
  f.Fill(5);
  const char text[] = "0123456789";
  EXPECT_EQ(TextNormaliser_StopSpan(f.context, 3, text + 7, text, 1), 1);
  EXPECT_EQ(f.Count(), 3);
  EXPECT_EQ(f.context->consumedCount, 7);
  EXPECT_EQ(f.context->carryFlag, 1);
  EXPECT_EQ(TextNormaliser_StopSpan(f.context, 50, text + 2, text, 0), 1);
  EXPECT_EQ(f.Count(), 3);
}

TEST(NormSlots, TryTheIrishRecognisersInTheirOrder) {
  // The chain starts at order 3, so index 1 is order 4, the place of the user dictionary. A rule
  // inserted in front of it moves the index and changes the count of 14.
  const NormDispatchSlots& s = NormDispatch_BuildSlots;
  EXPECT_EQ(s.languageCode, 41);
  EXPECT_EQ(s.internalSymbols, 1);
  ASSERT_EQ(s.chainCount, 14);  // orders 3 to 16
  EXPECT_EQ(s.chain[1], &NormRule_UserDict);
  EXPECT_NE(s.sentenceEnd, nullptr);
  EXPECT_NE(s.url, nullptr);
  EXPECT_NE(s.word, nullptr);
  EXPECT_NE(s.questionType, nullptr);
}

// ---- The user dictionary in the walk ----------------------------------------------

struct DictDeleter {
  // Lets DictPtr free the dictionary through UserDict_Free, also when an ASSERT leaves the test
  // early.
  void operator()(UserDict* d) const { UserDict_Free(d); }
};
using DictPtr = std::unique_ptr<UserDict, DictDeleter>;

uint8_t Code(const char* name) {
  // Starts at 1 because the codes go into NUL-ended strings, where a 0 would cut the word short.
  // An unknown name is reported as a failure before 0 is returned.
  for (int32_t c = 1; c < kPhoneCount; ++c)
    if (std::strcmp(PhoneTable[c], name) == 0) return static_cast<uint8_t>(c);
  ADD_FAILURE() << name;
  return 0;
}

// Reads an A target as one word per blank-separated piece, each word's
// phones one B per letter.
struct LetterReader {
  // Owns the strings whose pointers the phones callback hands out. They are valid only until the
  // next read, which clears the vector.
  std::vector<std::string> phones;
};
// The four callbacks create a reader, destroy it, read a target and return its word count, and
// give the phones of word i. The index must be below the count of the last read.
const UserDictWordReader kLetterReader = {
    [](UserDict*) -> void* { return new LetterReader; },
    [](void* r) { delete static_cast<LetterReader*>(r); },
    [](void* r, const char* target) -> int32_t {
      auto* reader = static_cast<LetterReader*>(r);
      reader->phones.clear();
      std::string word;
      for (const char* p = target;; ++p) {
        // The loop also visits the NUL, so the last word is stored by the same branch as a word
        // before a blank. Empty pieces from double blanks are left out.
        if (*p != ' ' && *p != '\0') {
          word.push_back(static_cast<char>(Code("B")));
          continue;
        }
        if (!word.empty()) reader->phones.push_back(word);
        word.clear();
        if (*p == '\0') break;
      }
      return static_cast<int32_t>(reader->phones.size());
    },
    [](void* r, int32_t i) -> const char* {
      return static_cast<LetterReader*>(r)->phones[static_cast<size_t>(i)].c_str();
    },
};

DictPtr Dictionary(const std::string& csv, const UserDictWordReader* reader = nullptr) {
  return DictPtr(UserDict_Load(nullptr, csv.data(), static_cast<int32_t>(csv.size()), 0, reader));
}

TEST(NormUserDict, ReadsEntriesAsClass24TokensWithTheirPhones) {
  // The P entry holds its phones directly, while the A entry goes through the reader. "trinity
  // college" gives two words of seven letters, so "tcd" becomes two tokens with seven phones each.
  // Both keep the text "tcd" and the same start.
  DictPtr dict = Dictionary("tea,T II1,P\ntcd,trinity college,A\n", &kLetterReader);
  ASSERT_NE(dict, nullptr);
  NormFixture f;
  // The context gets a plain pointer and DictPtr keeps the ownership. The pointer is taken out
  // again at the end of the test.
  f.context->userDict = dict.get();
  TextNormaliser_EnableRules(f.context);
  EXPECT_EQ(TextNormaliser_Run("tea tcd", f.context, 0), 0);
  EXPECT_EQ(f.Texts(), (Texts{"tea", "tcd", "tcd"}));
  EXPECT_EQ(f.Classes(), (Ints{kTokenUserDictOrPhoneme, kTokenUserDictOrPhoneme, kTokenUserDictOrPhoneme}));
  EXPECT_EQ(f.Token(0).start, 0);
  EXPECT_EQ(f.Token(0).end, 3);
  const std::string tea = {char(Code("T")), char(Code("II1"))};
  EXPECT_EQ(reinterpret_cast<const char*>(f.Token(0).phones), tea);
  // One token per phone string of the joined target.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Token(1).phones)), std::string(7, char(Code("B"))));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Token(2).phones)), std::string(7, char(Code("B"))));
  EXPECT_EQ(f.Token(1).start, f.Token(2).start);
  f.context->userDict = nullptr;
}

TEST(NormUserDict, AReplacementThatOverfillsTheTableIsDroppedWhole) {
  // The 99 single words leave one free place, but "tcd" needs two. Keeping the first half would
  // lose the other, since both stand for the same source text, so the count has to stay at 99 and
  // the flag be set.
  DictPtr dict = Dictionary("w,B,P\ntcd,trinity college,A\n", &kLetterReader);
  ASSERT_NE(dict, nullptr);
  NormFixture f;
  f.context->userDict = dict.get();
  TextNormaliser_EnableRules(f.context);
  std::string text;
  for (int32_t i = 0; i < 99; ++i) text += "w ";
  text += "tcd";
  EXPECT_EQ(TextNormaliser_Run(text.c_str(), f.context, 0), 1);
  EXPECT_EQ(f.Count(), 99);
  EXPECT_EQ(f.context->tableFullFlag, 1);
  // The replacement starts the next span; the blank before it went with the
  // sentence-end step, which takes runs of blanks.
  EXPECT_EQ(f.context->consumedCount, 198);
  f.context->userDict = nullptr;
}

// ---- The split of dictionary targets ---------------------------------------------

TEST(NormSplitOnly, MakesWordsSpellsAngledWordsAndDropsFlags) {
  // The result separates three cases: 1 when tokens were made, -1 when the text gave none, and 0
  // for an opening angle followed by a blank. The brackets themselves do not reach the token text.
  struct Row {
    const char* name;
    const char* text;
    int32_t result;
    Texts texts;
    Ints classes;
  };
  const Row rows[] = {
      {"plain words", " trinity  college ", 1, {"trinity", "college"}, {kTokenWord, kTokenWord}},
      {"a flag makes no token", "[CI]", -1, {}, {}},
      {"a word after a flag", "word [SKIP]", 1, {"word"}, {kTokenWord}},
      {"a word in angle brackets is spelled", "<abc>", 1, {"abc"}, {kTokenSpelled}},
      {"an unclosed angle gives no token", "<abc", -1, {}, {}},
      {"two symbols are no angle", "<>", -1, {}, {}},
      {"an angle without a word", "< abc>", 0, {}, {}},
      {"a lone percent sign", "%", -1, {}, {}},
      {"nothing", "", -1, {}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    EXPECT_EQ(TextNormaliser_SplitOnly(r.text, f.context), r.result);
    EXPECT_EQ(f.Texts(), r.texts);
    EXPECT_EQ(f.Classes(), r.classes);
  }
}

TEST(NormSplitOnly, ServesRunsOfADictionaryBeingLoaded) {
  // With a dictionary of mode 0 in the context, Run gives the results of the split: 1 for a text
  // read to its end and -1 for "%", where a normal walk would return 0. This dictionary lives on
  // the stack, so it must not go to UserDict_Free.
  UserDict dict{};
  dict.mode = 0;
  NormFixture f;
  f.context->userDict = &dict;
  EXPECT_EQ(TextNormaliser_Run("<tcd> dublin", f.context, 0), 1);
  EXPECT_EQ(f.Texts(), (Texts{"tcd", "dublin"}));
  EXPECT_EQ(TextNormaliser_Run("%", f.context, 0), -1);

  // The loader's reader: a context of its own per dictionary.
  void* reader = TextNormaliser_UserDictReader.create(&dict);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(TextNormaliser_UserDictReader.read(reader, "<ab> cd [CI]"), 2);
  EXPECT_NE(TextNormaliser_UserDictReader.phones(reader, 1), nullptr);
  EXPECT_EQ(TextNormaliser_UserDictReader.phones(reader, 2), nullptr);
  EXPECT_EQ(TextNormaliser_UserDictReader.read(reader, "<ab"), -1);
  TextNormaliser_UserDictReader.destroy(reader);
  f.context->userDict = nullptr;
}

// ---- The hand-over without a tagger ------------------------------------------------

TEST(NormHandOver, DoesNothingWithoutTaggerState) {
  // Without a tagger TagTokens still reports 1, so a caller can go on with the tokens as they are,
  // and the text "keep" proves that it did not touch them. TagWords has no result to give and
  // returns -1.
  NormFixture f;
  EXPECT_EQ(TextNormaliser_TagTokens(f.context, 0), 1);  // empty table
  f.Fill(3);
  std::strcpy(f.Token(0).text, "keep");
  EXPECT_EQ(TextNormaliser_TagTokens(f.context, 2), 1);
  EXPECT_STREQ(f.Token(0).text, "keep");
  EXPECT_EQ(TextNormaliser_TagWords(f.context, "two words"), -1);
  EXPECT_EQ(TextNormaliser_TagTokens(nullptr, 0), 1);
}

// ---- Random text -------------------------------------------------------------------

// Takes a run of bytes up to a blank or a control pair and adds it as a word
// line of a class chosen by its first byte.
int32_t FuzzWord(NormContext* c, PatternMatch*, const char* text, int32_t offset) {
  // The class depends on the text alone, so a failing round can be repeated. The first byte is
  // read as unsigned, because a negative char would give a negative index.
  static const int32_t classes[] = {kTokenRuleOutput, kTokenWord, kTokenSpelled, kTokenLanguageSpan,
                                    kTokenLanguageSpanEnd, kTokenSingleCapital, kTokenNumberOrDate, kTokenFraction};
  const auto* u = reinterpret_cast<const unsigned char*>(text);
  int32_t n = 0;
  while (u[n] != 0 && u[n] != ' ' && u[n] != 0x9D && u[n] != 0x8D) ++n;
  if (n == 0) return -1;
  std::string line(text, static_cast<size_t>(n));
  // Like TestWord, turns a full table into the stop. The inserted word of 5000 letters reaches
  // this call in one piece, which tests that the table keeps overlong lines within its limits.
  return NormTokens_Add(c, line.c_str(), offset, offset + n, classes[u[0] % 8]) == 0 ? 0 : n;
}

// Takes the generator by reference, so each text continues one sequence and the whole test follows
// from its seed.
std::string RandomText(std::mt19937& random, bool longWord) {
  static const char* const pieces[] = {"a", "Word", " ", "  ", "\x8F\x9D", "\x8F\x9D\x14", "\x9D\x8D", "\x9D\x8F",
                                       "\x8D\x8F", "\x90", "\x0F", "\xA0", "<", ">", "[", "]", ",", ".",
                                       "?", "-", "'", "\t", "\n"};
  std::string text;
  const int32_t n = static_cast<int32_t>(random() % 80);
  for (int32_t i = 0; i < n; ++i) {
    if (random() % 4 == 0) {
      // Yields 1 to 255 and never 0, because a NUL would end the text early and the length check
      // at the end of the walk would fail.
      text.push_back(static_cast<char>(1 + random() % 255));
    } else {
      text += pieces[random() % (sizeof pieces / sizeof pieces[0])];
    }
  }
  if (longWord) text.insert(text.size() / 2, std::string(5000, 'q'));
  if (random() % 2 == 0) text += "\x8F\x9D";  // a symbol cut by the end
  return text;
}

// An ASSERT in here leaves only this helper; the test records the failure and goes on. The memchr
// checks that every text ends with a NUL inside its own buffer.
void ExpectTokensWithinLimits(const NormFixture& f) {
  ASSERT_GE(f.Count(), 0);
  ASSERT_LE(f.Count(), kMaxSpanTokens);
  for (int32_t i = 0; i < f.Count(); ++i)
    ASSERT_NE(std::memchr(f.Token(i).text, 0, kWordKeyBytes), nullptr) << i;
}

TEST(NormRun, WalksRandomTextToItsEndWithinTheTableLimits) {
  std::mt19937 random(20240607);
  DictPtr dict = Dictionary("ab,B AA1,P\nWord,W ER1 D,P\n");
  ASSERT_NE(dict, nullptr);
  // With these slots emptied, nearly all the text goes to FuzzWord, so the walk meets token
  // classes that the build's recognisers might rarely produce.
  NormDispatchSlots fuzzSlots = kTestSlots;
  fuzzSlots.url = nullptr;
  fuzzSlots.sentenceEnd = nullptr;
  fuzzSlots.chainCount = 0;
  fuzzSlots.word = FuzzWord;
  for (int32_t round = 0; round < 200; ++round) {
    const std::string s = RandomText(random, round % 50 == 0);
    auto text = Exact(s);
    const int32_t length = static_cast<int32_t>(s.size());
    // The cast gives both list elements the same pointer type, since fuzzSlots is not const and
    // NormDispatch_BuildSlots is.
    for (const NormDispatchSlots* slots : {&NormDispatch_BuildSlots, static_cast<const NormDispatchSlots*>(&fuzzSlots)}) {
      NormFixture f;
      f.context->userDict = dict.get();
      TextNormaliser_EnableRules(f.context);
      int32_t cursor = 0;
      for (int32_t runs = 0;; ++runs) {
        // Each run that returns 1 must consume at least one byte, so there can be at most length
        // such runs and a final one that returns 0. Going past that bound means the walk is stuck,
        // and the ASSERT ends a loop that has no other limit.
        ASSERT_LE(runs, length + 1) << "the walk does not advance";
        const int32_t r = TextNormaliser_RunWith(text.get() + cursor, f.context, 0, slots);
        ASSERT_TRUE(r == 0 || r == 1) << r;
        ExpectTokensWithinLimits(f);
        const int32_t consumed = f.context->consumedCount;
        // A last run may consume nothing when the cursor already stands on the NUL. A stopped run
        // may not, as the same position would be tried again.
        ASSERT_GE(consumed, r == 1 ? 1 : 0);
        ASSERT_LE(consumed, length - cursor);
        cursor += consumed;
        if (r == 0) break;
      }
      // The consumed counts of all the spans must add up to the whole text, so no byte is lost or
      // read twice between two runs.
      EXPECT_EQ(cursor, length);
      f.context->userDict = nullptr;
    }
  }
}

}  // namespace
