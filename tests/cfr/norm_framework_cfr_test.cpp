// The French normaliser framework: the dispatcher's order, the token adders
// and their long-word cuts, the appenders and hooks, the symbol pass, the
// phoneme span and the UTF-8 step of kxsay.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ire/norm_fixture.h"
#include "kxsay_text.h"
#include "markup/text_passes.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_lang_hooks.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/norm_userdict.h"
#include "normalise/number_speller.h"
#include "normalise/user_dict.h"
#include "normalise_fr/norm_framework_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/say_as_span_cfr.h"

namespace {

// The table is compared by function address, so a recogniser that moves, goes missing or is
// swapped for a shared one fails here even if its readings look the same.
TEST(NormFrameworkCfr, DispatcherTriesTheFrenchRecognisersInOrder) {
  const NormDispatchSlots& s = NormDispatch_BuildSlots;
  const NormRule chain[] = {NormRule_SayAsSpan,     NormRule_UserDict,         NormRule_NumberDate_Cfr,
                            NormRule_Time_Cfr,      NormRule_Money,            NormRule_Measure_Cfr,
                            NormRule_PhoneNumber_Cfr, NormRule_Fraction_Cfr,   NormRule_Dimension_Cfr,
                            NormRule_Abbreviation_Cfr, NormRule_Score,         NormRule_Ordinal_Cfr,
                            NormRule_DigitGroups_Cfr};
  // A fatal check, because the loop below indexes the local array up to the table's own count; a
  // longer table would read past its end.
  ASSERT_EQ(s.chainCount, static_cast<int32_t>(std::size(chain)));
  // The message adds 3 to the index, so a mismatch in the first chain entry is reported as slot 3.
  for (int32_t i = 0; i < s.chainCount; ++i) EXPECT_EQ(s.chain[i], chain[i]) << "slot " << i + 3;
  EXPECT_EQ(s.url, &NormRule_Url_Cfr);
  EXPECT_EQ(s.sentenceEnd, &NormRule_SentenceEnd);
  EXPECT_EQ(s.skipTrailing, &SentenceEnd_SkipTrailing);
  EXPECT_EQ(s.punctuation, &NormRule_Punctuation_Cfr);
  EXPECT_EQ(s.word, &NormRule_Word_Cfr);
  // The same number comes back from Language_Code and is stamped on the phoneme token further
  // down.
  EXPECT_EQ(s.languageCode, 6);
}

TEST(NormFrameworkCfr, AddOneCutsLongWordsAndTrailingCommas) {
  // The vectors run in parallel, with one entry for each token expected from the word.
  struct Row {
    const char* name;
    std::string word;
    int32_t tokenClass;
    std::vector<std::string> texts;
    std::vector<int32_t> classes, breaks;
  };
  // Twenty-nine bytes is the longest word that stays whole; one more byte starts the cutting.
  const std::string w29(29, 'a');
  // The number word is 31 bytes: deux (4) and millions (8) give a first piece of 12. The remaining
  // 19 fit, so the second millions causes no further cut. The hyphenated word is 32 bytes; the
  // last hyphen within the first 29 stands at index 21, so 21 bytes go left, the hyphen is dropped
  // and 10 go right. There the first piece gets class 22 and the last keeps 10, while spelled
  // pieces both stay 23. Literals such as "\xa0" "c" are split because a hex escape would swallow
  // the following c.
  const Row rows[] = {
      {"29 bytes are one token", w29, kTokenWord, {w29}, {10}, {0}},
      {"30 bytes are cut", w29 + "b", kTokenWord, {w29, "b"}, {10, 10}, {0, 0}},
      {"trailing commas become a comma break", "un,,", kTokenWord, {"un"}, {10}, {1}},
      {"a lone comma stays", ",", kTokenWord, {","}, {10}, {0}},
      {"number words run together are cut after the scale name", "deuxmillionstroismillionsquatre", kTokenWord,
       {"deuxmillions", "troismillionsquatre"}, {10, 10}, {15, 0}},
      {"a hyphenated word is cut at its last hyphen in the first 29 bytes",
       "aaaaaaaaaa-bbbbbbbbbb-cccccccccc", kTokenWord, {"aaaaaaaaaa-bbbbbbbbbb", "cccccccccc"}, {22, 10}, {0, 0}},
      {"pieces of another class keep it", "aaaaaaaaaa.bbbbbbbbbb.cccccccccc", kTokenSpelled,
       {"aaaaaaaaaa.bbbbbbbbbb", "cccccccccc"}, {23, 23}, {0, 0}},
      {"class 27 is stored as it is", "A", kTokenLanguageSpan, {"A"}, {27}, {0}},
      {"a line end and a no-break space stay in the text", "a\nb\xa0" "c", kTokenWord, {"a\nb\xa0" "c"}, {10}, {0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    // The return value is 1 however many pieces the word became; it is not a token count.
    EXPECT_EQ(NormTokens_AddOne(f.context, r.word.c_str(), 3, 9, r.tokenClass), 1);
    EXPECT_EQ(f.Texts(), r.texts);
    EXPECT_EQ(f.Classes(), r.classes);
    EXPECT_EQ(f.BreakCodes(), r.breaks);
    // Start and end are packed into one number, 3 * 100 + 9 = 309. Pieces of a cut word all keep
    // the offsets of the whole word rather than offsets of their own.
    for (int32_t i = 0; i < f.Count(); ++i) EXPECT_EQ(f.Token(i).start * 100 + f.Token(i).end, 309);
  }
}

TEST(NormFrameworkCfr, SpellerMarksAreDroppedAndFlagged) {
  NormFixture f;
  // Both the leading and the inner 0x90 disappear, and the two number words stay joined in one
  // token.
  EXPECT_EQ(NormTokens_AddOne(f.context, "\x90vingt\x90" "deux", 0, 2, kTokenCardinal), 1);
  EXPECT_EQ(NormTokens_AddOne(f.context, "\x90" "demi", 0, 2, kTokenFraction), 1);
  // A mark at the end of a plain word is kept as text and raises no flag.
  EXPECT_EQ(NormTokens_AddOne(f.context, "un\x90", 0, 2, kTokenWord), 1);
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"vingtdeux", "demi", "un\x90"}));
  EXPECT_EQ(f.Token(0).spellerWord, 1);
  EXPECT_EQ(f.Token(1).spellerWord, 0);  // fractions carry no speller flag
  EXPECT_EQ(f.Token(2).spellerWord, 0);
}

TEST(NormFrameworkCfr, AddSplitsAtBlanksAndTabsOnly) {
  NormFixture f;
  // Leading, doubled and trailing blanks yield no empty tokens, and the no-break space 0xa0 does
  // not separate words.
  EXPECT_EQ(NormTokens_Add(f.context, " un\tdeux  trois\xa0quatre ", 4, 8, kTokenWord), 1);
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"un", "deux", "trois\xa0quatre"}));
  for (int32_t i = 0; i < f.Count(); ++i) EXPECT_EQ(f.Token(i).start * 100 + f.Token(i).end, 408);
  // A field separator hands the word to the field split.
  EXPECT_EQ(NormTokens_Add(f.context, "a\x0f" "b", 0, 1, kTokenWord), 1);
  // Three tokens from the first call plus the two halves around the 0x0f separator.
  EXPECT_EQ(f.Count(), 5);
  // Index 3 is the half before the separator, so the break code sits on the token that precedes
  // the break.
  EXPECT_EQ(f.Token(3).breakCode, kBreakCodeFieldSeparator);
}

TEST(NormFrameworkCfr, AFullTableRefusesTheNextToken) {
  NormFixture f;
  f.Fill(kMaxSpanTokens);
  // Filling the last slot does not raise the flag; it is the refused add below that does.
  EXPECT_EQ(f.context->tableFullFlag, 0);
  EXPECT_EQ(NormTokens_AddOne(f.context, "x", 0, 1, kTokenWord), 0);
  EXPECT_EQ(f.context->tableFullFlag, 1);
  EXPECT_EQ(f.Count(), kMaxSpanTokens);
  // The splitting adder passes the refusal on to its caller.
  EXPECT_EQ(NormTokens_Add(f.context, "x y", 0, 1, kTokenWord), 0);
  // A long word fills the table piece by piece and is then refused.
  NormFixture g;
  g.Fill(kMaxSpanTokens - 1);
  // Forty bytes need two pieces but one slot is free: the first piece is stored, the second is
  // refused. A return of 0 therefore does not mean that nothing was added.
  EXPECT_EQ(NormTokens_AddOne(g.context, std::string(40, 'z').c_str(), 0, 1, kTokenWord), 0);
  EXPECT_EQ(g.Count(), kMaxSpanTokens);
  EXPECT_EQ(g.context->tableFullFlag, 1);
}

// The result counts bytes from the start of the word up to the cut, or is 0 when there is no place
// to cut.
TEST(NormFrameworkCfr, ScaleWordLength) {
  struct Row {
    const char* word;
    int32_t length;
  };
  // In the first row deux (4) plus millions (8) gives 12; in the second vingt, deux and mille give
  // 5 + 4 + 5 = 14. The soixantedixhuit row has no scale name, yet 15 bytes are counted and the x
  // is left over. Simple numbers such as vingt give 0.
  const Row rows[] = {
      {"deuxmillionstrois", 12}, {"vingtdeuxmillecinq", 14}, {"millionsdeux", 8}, {"soixantedixhuitx", 15},
      {"bonjour", 0},            {"trois", 0},               {"vingt", 0},        {"", 0},
  };
  for (const Row& r : rows) EXPECT_EQ(FrNormTokens_ScaleWordLength(r.word), r.length) << r.word;
}

TEST(NormFrameworkCfr, AppendersKeepTheLineLimit) {
  // The appenders write after the text already in the line, so it has to start as an empty string.
  char line[kWordLineBytes] = "";
  // The hyphen is skipped, and each digit name is written with a leading 0x90 mark and a trailing
  // blank.
  EXPECT_EQ(NumberSpeller_Digits(line, "1-0", nullptr), 1);
  EXPECT_STREQ(line, "\x90un \x90z\xe9ro ");
  // The joining word gets a trailing blank but no mark, unlike the digit names.
  EXPECT_EQ(FrNormWords_AppendEt(line), 1);
  EXPECT_STREQ(line, "\x90un \x90z\xe9ro et ");
  EXPECT_EQ(NumberWords_AppendDigitName(line, 'x'), 0);

  // Two bytes below the limit, so that a short append can land exactly on it and a longer one must
  // fail.
  std::string full(kMaxWordLine - 2, 'a');
  std::strcpy(line, full.c_str());
  EXPECT_EQ(FrNormWords_AppendEt(line), 0);  // 2,897 + 3 reaches 2,900
  EXPECT_EQ(NumberWords_AppendDigitName(line, '1'), 0);
  EXPECT_EQ(NormWords_AppendRaw(line, "ab"), 1);  // exactly 2,899 bytes
  EXPECT_EQ(NormWords_AppendRaw(line, "d"), 0);
  // The length equals the limit after three refused appends, which shows that a refusal leaves the
  // line as it was rather than writing part of a word.
  EXPECT_EQ(std::strlen(line), static_cast<size_t>(kMaxWordLine));
}

TEST(NormFrameworkCfr, HooksGiveTheFrenchAnswers) {
  // These hooks answer 0 even for input that looks like their case, such as a word with the
  // speller mark.
  EXPECT_EQ(NormTokens_HookMarkedWord("\x90un"), 0);
  EXPECT_EQ(NormPattern_HookSymbolClass('#'), 0);
  EXPECT_EQ(Word_HookApostropheDot("l'a."), 0);
  EXPECT_EQ(Word_HookApostropheLetter("l'a"), 0);
  EXPECT_EQ(Word_HookForceSpelling(), 0);
  EXPECT_EQ(UrlSegment_HookAfter(nullptr), 0);
  EXPECT_EQ(NormHook_IsSpecialWord("un", 0, 0, nullptr), 0);
  // The neutral answer here is -1 and not 0, unlike the hooks above.
  EXPECT_EQ(NumberSpeller_HookDigitMode(), -1);
  EXPECT_EQ(Language_Code(), 6);
  char tag[8] = "EN";
  UserDict_NormaliseTag(tag, sizeof tag);  // no tag is rewritten
  EXPECT_STREQ(tag, "EN");
}

// Long runs never overrun or stall: repeated runs cover every byte.
TEST(NormFrameworkCfr, LongWordsAndDigitRunsAreCoveredWhole) {
  // One run each of letters, digits and hyphens, so that different readings meet input far longer
  // than a token.
  for (const std::string& text : {std::string(3000, 'e'), std::string(500, '7'), std::string(2900, '-')}) {
    NormFixture f;
    size_t covered = 0;
    int32_t runs = 0;
    // The cap of 200 runs ends the loop even if progress becomes tiny; the length comparison after
    // it then fails.
    while (covered < text.size() && runs < 200) {
      const int32_t result = TextNormaliser_Dispatch(text.c_str() + covered, f.context, 0);
      // Fatal, since without progress the next call would see the same text again; it also keeps a
      // negative count out of the unsigned sum below.
      ASSERT_GT(f.context->consumedCount, 0);
      covered += static_cast<size_t>(f.context->consumedCount);
      ++runs;
      // The bytes of the last call are already counted when the loop ends here.
      if (result == 0) break;
      // The tokens are cleared between calls, so the table does not fill up over the whole text.
      TextNormaliser_ResetTokens(f.context);
    }
    EXPECT_EQ(covered, text.size()) << text.substr(0, 3);
  }
}

// ---- Symbol pass -------------------------------------------------------------------

struct PassOut {
  // One start and one end for each byte of the text, giving the input range it came from.
  std::string text;
  std::vector<int32_t> start, end;
};

// The pass runs twice over the same input: first with a measuring writer to learn the output
// length, then with buffers of that size.
PassOut RunSymbols(const std::string& input) {
  const auto n = static_cast<int32_t>(input.size());
  TextWriter measure = TextWriter_Measure(n);
  const int32_t length = TextPass_Symbols(input.c_str(), &measure);
  // The spare element keeps the buffers non-empty when the output length is 0; the spans are cut
  // back to the real length at the end.
  std::vector<char> out(static_cast<size_t>(length) + 1);
  PassOut p;
  p.start.resize(static_cast<size_t>(length) + 1);
  p.end.resize(static_cast<size_t>(length) + 1);
  std::vector<int32_t> inStart(static_cast<size_t>(n) + 1), inEnd(static_cast<size_t>(n) + 1);
  // Input byte i gets the range 10i to 10i + 5. The gaps make it visible which input byte an
  // output byte came from, and whether two ranges were merged.
  for (int32_t i = 0; i < n; ++i) inStart[static_cast<size_t>(i)] = 10 * i, inEnd[static_cast<size_t>(i)] = 10 * i + 5;
  TextWriter w{out.data(), p.start.data(), p.end.data(), length, 0, inStart.data(), inEnd.data(), n};
  // Measuring and writing must agree on the length, or the buffers would be the wrong size.
  EXPECT_EQ(TextPass_Symbols(input.c_str(), &w), length);
  p.text.assign(out.data(), static_cast<size_t>(length));
  p.start.resize(static_cast<size_t>(length));
  p.end.resize(static_cast<size_t>(length));
  return p;
}

TEST(TextPassesCfr, SymbolPassMakesTheQuoteAnApostropheAndKeepsMarkerPairs) {
  const PassOut a = RunSymbols("l\x92" "eau");
  EXPECT_EQ(a.text, "l'eau");
  // One byte replaces one byte, so all ranges pass through unchanged.
  EXPECT_EQ(a.start, (std::vector<int32_t>{0, 10, 20, 30, 40}));
  EXPECT_EQ(a.end, (std::vector<int32_t>{5, 15, 25, 35, 45}));

  const PassOut b = RunSymbols("a\x9d\x8d" "b\x8f\x9d!");
  EXPECT_EQ(b.text, "a\x9d\x8d" "b\x8f\x9d!");  // no special symbols in the French coding
  // Bytes 1 and 2, the opening pair, share the merged range 10 to 25. The closing pair at 4 and 5
  // keeps separate ranges, 40 to 45 and 50 to 55.
  EXPECT_EQ(b.start, (std::vector<int32_t>{0, 10, 10, 30, 40, 50, 60}));
  EXPECT_EQ(b.end, (std::vector<int32_t>{5, 25, 25, 35, 45, 55, 65}));
}

// ---- Phoneme span ---------------------------------------------------------------

TEST(SayAsPhonemeCfr, ReadsTheWordAndTheFrenchPhones) {
  // The content is the word, a 0xff separator and then the phone codes; the result is the number
  // of content bytes consumed.
  struct Row {
    const char* name;
    std::string content;
    int32_t result;
    std::string text;
    std::string phones;
  };
  const std::string longWord(35, 'w');
  // The first row consumes 3 + 1 + 3 = 7 bytes. In the next two, 0xcb as the last code turns into
  // a question mark on the word, while 0xcc before the end vanishes; both still count as consumed.
  // The 35-byte word gives 35 + 1 + 1 = 37 and is replaced by the text null, with its phones kept.
  const Row rows[] = {
      {"phones kept", "oui\xff\x01\x14\x69", 7, "oui", "\x01\x14\x69"},
      {"a final question mark goes on the word", "oui\xff\x01\xcb", 6, "oui?", "\x01"},
      {"a sentence mark before the end is dropped", "oui\xff\xcc\x01", 6, "oui", "\x01"},
      {"no phones", "non\xff", 4, "non", ""},
      {"a long word is null", longWord + "\xff\x02", 37, "null", "\x02"},
      {"an empty word is null", "  \xff\x02", 4, "null", "\x02"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NormFixture f;
    EXPECT_EQ(SayAsSpan_Phoneme_Cfr(f.context, nullptr, r.content.c_str(), 5), r.result);
    ASSERT_EQ(f.Count(), 1);
    EXPECT_EQ(f.Token(0).text, r.text);
    EXPECT_EQ(reinterpret_cast<const char*>(f.Token(0).phones), r.phones);
    EXPECT_EQ(f.Token(0).tokenClass, kTokenUserDictOrPhoneme);
    // The token covers the whole content, separator and phones included, not just the spoken word.
    EXPECT_EQ(f.Token(0).end - f.Token(0).start, r.result);
  }
  // One code outside the accepted set refuses the whole span: 0x69 passes in the table above, 0x6a
  // does not.
  for (const char* refused : {"oui\xff\x01\x79", "oui\xff\x6a", "oui\xff\xc8"}) {
    NormFixture f;
    EXPECT_EQ(SayAsSpan_Phoneme_Cfr(f.context, nullptr, refused, 0), -1);
  }
  NormFixture full;
  full.Fill(kMaxSpanTokens);
  // A full table gives 0, which callers can tell apart from the -1 of unreadable content.
  EXPECT_EQ(SayAsSpan_Phoneme_Cfr(full.context, nullptr, "oui\xff\x01", 0), 0);
}

TEST(SayAsPhonemeCfr, TheSpanRecogniserReadsOnlyPhonemeSpans) {
  NormFixture f;
  PatternMatch match{};
  const std::string span = "<say-as type=phoneme>oui\xff\x01</say-as> la";
  // The opening tag is 21 bytes, the content 5 and the closing tag 9, together 35; the text after
  // the span is left for the next call.
  EXPECT_EQ(NormRule_SayAsSpan(f.context, &match, span.c_str(), 0), 35);
  ASSERT_EQ(f.Count(), 1);
  // The offsets mark the content between the tags, 21 to 26, although the rule consumes the tags
  // too.
  EXPECT_EQ(f.Token(0).start, 21);
  EXPECT_EQ(f.Token(0).end, 26);
  EXPECT_EQ(f.Token(0).languageCode, 6);
  EXPECT_EQ(NormRule_SayAsSpan(f.context, &match, "<say-as type=phoneme>oui\xff\x79</say-as>", 0), -1);
  EXPECT_EQ(NormRule_SayAsSpan(f.context, &match, "<say-as type=bool>true</say-as>", 0), -1);
  // Neither refused span left a token behind.
  EXPECT_EQ(f.Count(), 1);
}

// ---- kxsay's text step -------------------------------------------------------------

TEST(KxsayTextCfr, Utf8BecomesWindows1252AndOtherBytesPass) {
  struct Row {
    std::string in, out;
  };
  // The three-byte Chinese character becomes a single question mark. Malformed sequences are
  // copied byte for byte instead, which is how text that is already single-byte survives: 0xe9
  // would open a three-byte sequence, but the t after it is no continuation byte.
  const Row rows[] = {
      {"\xc3\xa9t\xc3\xa9", "\xe9t\xe9"},         // e-acute
      {"l\xe2\x80\x99" "eau", "l\x92" "eau"},     // right single quote
      {"5 \xe2\x82\xac", "5 \x80"},               // euro sign
      {"\xc5\x93uf", "\x9cuf"},                   // oe ligature
      {"\xe4\xb8\xad!", "?!"},                    // no byte for it
      {"plain", "plain"},
      {"\xe9t\xe9", "\xe9t\xe9"},                 // already Latin-1
      {"a\xc3", "a\xc3"},                         // cut sequence
      {"\xc0\xaf", "\xc0\xaf"},                   // overlong form
      {"\xed\xa0\x80", "\xed\xa0\x80"},           // surrogate
  };
  for (const Row& r : rows) EXPECT_EQ(kxsay::Utf8ToWindows1252(r.in), r.out) << r.in;
  // What the build writes back prints in UTF-8 again.
  for (const char* utf8 : {"pay\xc3\xa9 5 \xe2\x82\xac", "\xc5\x93uf", "plain"})
    EXPECT_EQ(kxsay::Windows1252ToUtf8(kxsay::Utf8ToWindows1252(utf8)), utf8) << utf8;
  // Windows-1252 assigns no character to 0x81, so the way back also falls to a question mark.
  EXPECT_EQ(kxsay::Windows1252ToUtf8("\x81"), "?");
}

}  // namespace
