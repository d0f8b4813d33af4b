// The Scottish normaliser's own steps through the normaliser's run: "Q and A"
// and "AT and T" read as one joined word, a comma between telephone groups,
// phoneme spans that keep Scottish codes and the word-break mark; the
// joiner's and the comma's bounds on buffers written by hand; and the joined
// words and commas in the transcription of the Scottish fixture database.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/kx_limits.h"
#include "ire/norm_fixture.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"
#include "lang_build.h"
#include "markup/phoneme_input.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise_en/norm_rule_word.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/say_as_span_internal.h"
#include "variant_ste/norm_variants_ste.h"

namespace {

using Texts = std::vector<std::string>;
using Ints = std::vector<int32_t>;

constexpr char kPhonemeHead[] = "<say-as type=phoneme>";
constexpr char kSpanEnd[] = "</say-as>";

void Read(NormFixture& f, const std::string& text) { TextNormaliser_Run(text.c_str(), f.context, 0); }

Ints Ends(const NormFixture& f) {
  Ints out;
  for (int32_t i = 0; i < f.Count(); ++i) out.push_back(f.Token(i).end);
  return out;
}

// Phone names of a code string, "#" for the primary mark that separates
// the words of a phoneme string, "<n>" for any other code.
std::string Names(const uint8_t* codes) {
  std::string out;
  for (const uint8_t* p = codes; *p != 0; ++p) {
    if (!out.empty()) out += ' ';
    if (*p == kPhoneCodePrimaryMark) {
      out += '#';
    } else if (*p < kPhoneCount) {
      out += PhoneTable[*p];
    } else {
      out += "<" + std::to_string(*p) + ">";
    }
  }
  return out;
}

std::string PhonemeSpan(const std::string& content) { return kPhonemeHead + content + kSpanEnd; }

// ---- Phrases joined into one word --------------------------------------------------

TEST(NormVariantsSte, JoinedPhrasesBecomeOneWordThatCoversThem) {
  struct Case {
    const char* text;
    Texts texts;
    Ints ends;
  } const cases[] = {
      {"q and a show", {"q_and_a", "show"}, {7, 12}},
      {"Q and A", {"Q_and_A"}, {7}},
      {"AT and T's", {"AT_and_T's"}, {10}},
      {"AT and T", {"AT_and_T"}, {8}},
      {"ask Q and A's host", {"ask", "Q_and_A's", "host"}, {3, 13, 18}},
      {"q and a.", {"q_and_a"}, {7}},
      // A quotation closed after the phrase: the quote is no part of it.
      {"he said 'Q and A' twice", {"he", "said", "Q_and_A", "twice"}, {2, 7, 16, 23}},
      // Two blanks: the words are not collected, and nothing is joined.
      {"q  and a", {"q", "and", "a"}, {1, 6, 8}},
      {"q and  a", {"q", "and", "a"}, {1, 5, 8}},
      // A letter after the phrase's last word, or another word: no phrase.
      {"at and tea", {"at", "and", "tea"}, {2, 6, 10}},
      {"q and ab", {"q", "and", "ab"}, {1, 5, 8}},
      {"q or a", {"q", "or", "a"}, {1, 4, 6}},
      // Punctuation after the word: no phrase step.
      {"q, and a", {"q", "and", "a"}, {1, 6, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    NormFixture f;
    Read(f, c.text);
    EXPECT_EQ(f.Texts(), c.texts);
    EXPECT_EQ(Ends(f), c.ends);
    // A joined word carries no phrase mark: it is already one word.
    for (int32_t i = 0; i < f.Count(); ++i) EXPECT_NE(f.Token(i).wordMark, 1) << i;
  }
}

TEST(NormVariantsSte, TheJoinerStopsAtTheWordBoundsAndTheBufferEnd) {
  struct Case {
    std::string after;
    const char* word;
    int32_t wordSize;
    int32_t covered;
    const char* joined;
  } const cases[] = {
      {" and a show", "q", kWordLineBytes, 6, "q_and_a"},
      {" AND A", "Q", kWordLineBytes, 6, "Q_AND_A"},
      {" and t\x92s", "at", kWordLineBytes, 8, "at_and_t's"},  // the typographic apostrophe reads as "'"
      {"", "q", kWordLineBytes, 0, "q"},
      {"and a", "q", kWordLineBytes, 0, "q"},
      {"\tand a", "q", kWordLineBytes, 0, "q"},
      // A following word of 30 letters ends the collection before it.
      {" and " + std::string(30, 'a'), "q", kWordLineBytes, 0, "q"},
      {" and a" + std::string(29, 'x'), "q", kWordLineBytes, 0, "q"},
      // The buffer holds "q_and" but not "_a": joined as far as it fits.
      {" and a", "q", 6, 4, "q_and"},
      {" and a", "q", 2, 0, "q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    std::vector<char> word(static_cast<size_t>(c.wordSize), '\0');
    std::strcpy(word.data(), c.word);
    EXPECT_EQ(Word_FindPhrase_Ste(c.after.c_str(), word.data(), c.wordSize), c.covered);
    EXPECT_STREQ(word.data(), c.joined);
  }
  EXPECT_EQ(Word_HookSkip_Ste(" and a", "q"), 0);
  // Without a phrase the English test is asked, and nothing is joined.
  NormFixture f;
  char word[kWordLineBytes] = "dog";
  int32_t mark = 7;
  EXPECT_EQ(Word_PhraseStep(f.context, " and cat", word, sizeof word, &mark), 0);
  EXPECT_STREQ(word, "dog");
  EXPECT_EQ(mark, 0);
}

// ---- The comma between telephone groups ----------------------------------------------

TEST(NormVariantsSte, TelephoneGroupsFromSeparatorsEndInACommaButTheLast) {
  struct Case {
    const char* text;
    const char* words;
    Ints commas;  // tokens whose break code is the comma
  } const cases[] = {
      {"555 123 4567", "five five five one two three four five six seven", {2, 5}},
      {"(555) 123-4567", "five five five one two three four five six seven", {2, 5}},
      {"+44 20 7946 0958", "plus four four two zero seven nine four six zero nine five eight", {2, 4, 8}},
      {"call 5551234", "call five five five one two three four", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    NormFixture f;
    Read(f, c.text);
    std::string words;
    Ints commas;
    for (int32_t i = 0; i < f.Count(); ++i) {
      if (!words.empty()) words += ' ';
      words += f.Token(i).text;
      if (f.Token(i).breakCode == kBreakCodeComma) commas.push_back(i);
    }
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(commas, c.commas);
  }
}

TEST(NormVariantsSte, TheCommaTrimsTheLineAndNeedsTwoBytesOfRoom) {
  struct Case {
    std::string line;
    int32_t result;
    std::string after;
  } const cases[] = {
      {"\x90" "five ", 1, "\x90" "five, "},
      {"five \t\r\n", 1, "five, "},
      {"five", 1, "five, "},
      {"", 1, ", "},
      {std::string(kMaxWordLine - 2, 'a'), 1, std::string(kMaxWordLine - 2, 'a') + ", "},
      {std::string(kMaxWordLine - 2, 'a') + " ", 1, std::string(kMaxWordLine - 2, 'a') + ", "},
      {std::string(kMaxWordLine - 1, 'a'), 0, std::string(kMaxWordLine - 1, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.size());
    char line[kWordLineBytes] = "";
    std::memcpy(line, c.line.c_str(), c.line.size() + 1);
    EXPECT_EQ(Text_AppendComma(line), c.result);
    EXPECT_EQ(std::string(line), c.after);
  }
  // The telephone readers' hook leaves a line with nothing spoken alone.
  char blank[kWordLineBytes] = "  ";
  EXPECT_EQ(Phone_HookAfterGroup(blank), 1);
  EXPECT_STREQ(blank, "  ");
  char unended[kWordLineBytes];
  std::memset(unended, 'a', sizeof unended);
  EXPECT_EQ(Text_AppendComma(unended), 0);
  EXPECT_EQ(Phone_HookAfterGroup(unended), 0);
}

// ---- Phoneme spans ------------------------------------------------------------------

TEST(NormVariantsSte, PhonemeTagsReadAsScottishPhones) {
  struct Case {
    const char* alphabet;
    const char* lang;
    const char* ph;
    const char* phones;
  } const cases[] = {
      {"x-sampa", "", "h@'loU", "H AX0 L OO1"},
      {"x-sapi", "", "J UH", "J YH0"},
      {"ipa", "", "108;594;120", "L OH0 X"},
      // The word break between the words of a phoneme string stays.
      {"x-sampa", "spa", "'A rr", "A1 # R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ph);
    std::vector<char> span(kMarkupFieldBytes, '\0');
    ASSERT_EQ(PhonemeAlphabet_Convert("word", span.data(), kMarkupFieldBytes, c.ph, c.alphabet, c.lang), 1);
    ASSERT_EQ(std::string(span.data()).rfind(kPhonemeHead, 0), 0u) << span.data();
    NormFixture f;
    Read(f, span.data());
    ASSERT_EQ(f.Count(), 1);
    EXPECT_STREQ(f.Token(0).text, "word");
    EXPECT_EQ(f.Token(0).tokenClass, kTokenUserDictOrPhoneme);
    EXPECT_EQ(Names(f.Token(0).phones), c.phones);
  }
}

TEST(NormVariantsSte, PhonemeSpanWordsAndCodes) {
  struct Case {
    std::string content;
    int32_t result;  // of the span reader; the content's length when it reads
    const char* word;  // nullptr: no token
    const char* phones;
  };
  const std::string codes70(70, '\x05');
  std::string badAt65 = codes70;
  badAt65[64] = '\xFD';
  std::string badAt66 = codes70;
  badAt66[65] = '\xFD';
  const Case cases[] = {
      {"word\xFF\x02\x16", 0, "word", "A1 B"},
      {" hi \xFF\x4A", 0, "hi", "YH1"},
      {"\xFF\x4A", 0, "null", "YH1"},
      {"   \xFF\x4A", 0, "null", "YH1"},
      {std::string(29, 'w') + "\xFF\x4A", 0, "wwwwwwwwwwwwwwwwwwwwwwwwwwwww", "YH1"},
      {std::string(30, 'w') + "\xFF\x4A", 0, "null", "YH1"},
      {"word\xFF", 0, "word", ""},
      // Every code up to the primary mark is kept as written, the
      // parsers' sentence marks too.
      {"hi\xFF\x0A\xCB", 0, "hi", "AI0 <203>"},
      {"hi\xFF\x0A\xFC\x0B", 0, "hi", "AI0 # AI1"},
      {"hi\xFF\x0A\xFD", -1, nullptr, nullptr},
      {"hi\xFF\x0A\xFF", -1, nullptr, nullptr},
      // 65 codes are looked at, and one phone string keeps them.
      {"w\xFF" + badAt65, -1, nullptr, nullptr},
      {"w\xFF" + badAt66, 0, "w", nullptr},
      // The 0xFF as the 513th byte: the word is too long to keep.
      {std::string(512, 'w') + "\xFF\x05", 0, "null", "AA1"},
      {std::string(513, 'w') + "\xFF\x05", 0, nullptr, nullptr},
      {"word", 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content.substr(0, 40));
    NormFixture f;
    PatternMatch match{};
    const int32_t expected = c.result == 0 ? static_cast<int32_t>(c.content.size()) : c.result;
    EXPECT_EQ(SayAsSpan_Phoneme(f.context, &match, c.content.c_str(), 3), expected);
    if (c.word == nullptr) {
      EXPECT_EQ(f.Count(), 0);
      continue;
    }
    ASSERT_EQ(f.Count(), 1);
    EXPECT_STREQ(f.Token(0).text, c.word);
    EXPECT_EQ(f.Token(0).start, 3);
    EXPECT_EQ(f.Token(0).end, 3 + static_cast<int32_t>(c.content.size()));
    if (c.phones != nullptr) {
      EXPECT_EQ(Names(f.Token(0).phones), c.phones);
    } else {
      EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(f.Token(0).phones)),
                static_cast<size_t>(kMaxPhonesPerWord));
    }
  }
  // The dispatcher's say-as rule reaches this reader.
  NormFixture run;
  Read(run, PhonemeSpan("word\xFF\x02\xFC\x16"));
  ASSERT_EQ(run.Count(), 1);
  EXPECT_EQ(Names(run.Token(0).phones), "A1 # B");
  // A full table refuses the token and stops the span.
  NormFixture full;
  full.Fill(kMaxSpanTokens);
  PatternMatch match{};
  EXPECT_EQ(SayAsSpan_Phoneme(full.context, &match, "word\xFF\x02", 0), 0);
}

// ---- The sentence end ------------------------------------------------------------------

TEST(NormVariantsSte, TheWordAndSentenceEndSlotsHoldTheEnglishRecognisers) {
  // The Scottish steps sit inside the English word rule; the English
  // sentence end serves the build as it is.
  EXPECT_EQ(NormDispatch_BuildSlots.word, &NormRule_Word);
  EXPECT_EQ(NormDispatch_BuildSlots.sentenceEnd, &NormRule_SentenceEnd);
  NormFixture f;
  Read(f, "Q and A?! Yes");
  ASSERT_GE(f.Count(), 1);
  EXPECT_STREQ(f.Token(0).text, "Q_and_A");
  EXPECT_NE(f.Token(0).breakCode, kBreakCodeNone);
}

// ---- Through the tagger -------------------------------------------------------------

class NormVariantsSteSpoken : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("kx_norm_variants_ste_" + std::to_string(::getpid())));
    std::filesystem::remove_all(*folder_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "ste", &error)) << error;
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, (folder_->string() + "/").c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  }
  static void TearDownTestSuite() {
    KX_FN(KX_UNLOADTTS)(0);
    std::filesystem::remove_all(*folder_);
    delete folder_;
    folder_ = nullptr;
  }
  static std::string Transcription(const char* text) {
    int32_t length = 0;
    EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
    if (length <= 0) return "";
    std::vector<char> out(static_cast<size_t>(length), '\0');
    EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, out.data(), &length, 1, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
    return std::string(out.data(), strnlen(out.data(), out.size()));
  }
  static std::filesystem::path* folder_;
};
std::filesystem::path* NormVariantsSteSpoken::folder_ = nullptr;

// The joined word is one dictionary word; the telephone commas are pauses.
TEST_F(NormVariantsSteSpoken, JoinedPhrasesAndTelephoneCommasReachTheTranscription) {
  struct Case {
    const char* text;
    const char* words;
    const char* phones;
  } const cases[] = {
      {"Q and A.", "Q_and_A .", "K J YH2 A0 N D EE1 ."},
      {"q and a show.", "q_and_a - show .", "K J YH2 A0 N D EE1 - SH OO1 ."},
      {"AT and T.", "AT_and_T .", "EE2 T II0 A0 N D T II1 ."},
      {"Call 555 123 4567.", "Call - five - five - five , one - two - three , four - five - six - seven .", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string all = Transcription(c.text);
    // Each line opens with the word count in brackets.
    std::vector<std::string> lines;
    for (size_t at = 0; at < all.size();) {
      const size_t stop = std::min(all.find('\n', at), all.size());
      const std::string line = all.substr(at, stop - at);
      const size_t bracket = line.find("] ");
      lines.push_back(bracket == std::string::npos ? line : line.substr(bracket + 2));
      at = stop + 1;
    }
    ASSERT_GE(lines.size(), 2u) << all;
    EXPECT_EQ(lines[0], c.words);
    if (c.phones != nullptr) {
      EXPECT_EQ(lines[1], c.phones);
    }
  }
}

}  // namespace
