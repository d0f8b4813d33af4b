// Say-as spans read aloud: the markup's converters write a span, the
// normaliser's run reads it, and the words, token classes, pause times and
// language codes that come out are checked together; then the reader's own
// edge cases on spans written by hand, and the pieces it is built from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "backend/analysis_text.h"
#include "core/kx_limits.h"
#include "ire/norm_fixture.h"
#include "markup/phoneme_input.h"
#include "markup/say_as.h"
#include "markup/say_as_fields.h"
#include "normalise/language_codes.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise_en/say_as_span_internal.h"

namespace {

using Ints = std::vector<int32_t>;

constexpr int32_t kOwnCode = 41;  // the Irish build's language code

// One conversion; the span, or "" when the converter refused.
std::string Convert(const char* interpretAs, const char* content, const char* format = "", const char* detail = "",
                    const char* pause = "") {
  std::vector<char> text(content, content + std::strlen(content) + 1);
  // Writable attribute buffers of the size the tag handler lends.
  char formatBuffer[kMarkupFieldBytes] = "";
  char detailBuffer[kMarkupFieldBytes] = "";
  std::strcpy(formatBuffer, format);
  std::strcpy(detailBuffer, detail);
  std::vector<char> out(kMarkupFieldBytes, '\0');
  if (SayAs_Convert(text.data(), out.data(), kMarkupFieldBytes, interpretAs, formatBuffer, detailBuffer, pause,
                    nullptr) != 1)
    return "";
  return out.data();
}

std::string Phoneme(const char* word, const char* ph, const char* alphabet, const char* lang = "") {
  std::vector<char> out(kMarkupFieldBytes, '\0');
  if (PhonemeAlphabet_Convert(word, out.data(), kMarkupFieldBytes, ph, alphabet, lang) != 1) return "";
  return out.data();
}

std::string Span(const std::string& type, const std::string& content, const std::string& field = "") {
  return "<say-as type=" + type + ">" + field + content + "</say-as>";
}
std::string PauseField(const std::string& ms) { return "\x0F" + ms + "\x0F"; }
std::string LanguageField(const std::string& code) { return "\x0E" + code + "\x0E"; }

// The text's run without the tagger.
void Read(NormFixture& f, const std::string& text) { TextNormaliser_Run(text.c_str(), f.context, 0); }

std::string Words(const NormFixture& f) {
  std::string out;
  for (int32_t i = 0; i < f.Count(); ++i) {
    if (!out.empty()) out += ' ';
    out += f.Token(i).text;
  }
  return out;
}

Ints PauseTimes(const NormFixture& f) {
  Ints out;
  for (int32_t i = 0; i < f.Count(); ++i) out.push_back(f.Token(i).pauseTime);
  return out;
}

Ints LanguageCodes(const NormFixture& f) {
  Ints out;
  for (int32_t i = 0; i < f.Count(); ++i) out.push_back(f.Token(i).languageCode);
  return out;
}

std::string PhoneNames(const NormToken& t) {
  std::string out;
  for (const uint8_t* p = t.phones; *p != 0; ++p) {
    if (!out.empty()) out += ' ';
    const char* name = Phone_Name(*p);
    if (name != nullptr) {
      out += name;
    } else {
      out += '#';
      out += std::to_string(*p);
    }
  }
  return out;
}

// ---- Converter and reading as a pair ----------------------------------------------------

struct PairCase {
  const char* interpretAs;
  const char* format;
  const char* content;
  const char* words;  // the tokens' texts joined by blanks
  int32_t tokenClass;  // of every token, or -1 when they differ (see classes)
  Ints classes;
};

TEST(SayAsReading, ConverterAndReadingGiveTheWords) {
  const PairCase cases[] = {
      {"vxml:date", "", "20201225", "the twentyfifth of December twenty twenty", kTokenNumberOrDate, {}},
      // Every year is spelled whole, as the plain-text date reads it.
      {"vxml:date", "", "19050101", "the first of January nineteen zero five", kTokenNumberOrDate, {}},
      {"vxml:date", "", "19001231", "the thirtyfirst of December nineteen hundred", kTokenNumberOrDate, {}},
      {"vxml:date", "", "20101012", "the twelfth of October twenty ten", kTokenNumberOrDate, {}},
      {"ssml:cardinal", "", "1234", "one thousand two hundred and thirtyfour", kTokenCardinal, {}},
      {"ssml:cardinal", "", "-5", "minus five", kTokenCardinal, {}},
      {"ssml:ordinal", "", "21", "twentyfirst", kTokenOrdinal, {}},
      {"vxml:digits", "", "2020", "two zero two zero", kTokenDigitsOrCharacters, {}},
      {"vxml:boolean", "", "true", "true", kTokenWord, {}},
      {"vxml:currency", "", "USD5.20", "five U.S. dollars and twenty cents", kTokenMoney, {}},
      {"vxml:currency", "", "GBP1.00", "one British pound", kTokenMoney, {}},
      {"ssml:telephone", "", "+44 20 7946 0958",
       "plus four four two zero seven nine four six zero nine five eight", kTokenTelephone, {}},
      {"ssml:time", "hms24", "14:30", "fourteen thirty", kTokenTimeOrDuration, {}},
      {"kxml:duration", "", "2:05:10", "two hours oh five minutes and ten seconds", kTokenTimeOrDuration, {}},
      {"ssml:characters", "", "Ab1", "A b one", -1, {kTokenSpelled, kTokenSpelled, kTokenDigitsOrCharacters}},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(std::string(c.interpretAs) + " " + c.content);
    const std::string span = Convert(c.interpretAs, c.content, c.format);
    ASSERT_FALSE(span.empty());
    NormFixture f;
    Read(f, span);
    EXPECT_EQ(Words(f), c.words) << span;
    if (c.tokenClass >= 0) {
      EXPECT_EQ(f.Classes(), Ints(static_cast<size_t>(f.Count()), c.tokenClass));
    } else {
      EXPECT_EQ(f.Classes(), c.classes);
    }
    // No field: no pause, the build's own language code.
    EXPECT_EQ(PauseTimes(f), Ints(static_cast<size_t>(f.Count()), kNormPauseNone));
    EXPECT_EQ(LanguageCodes(f), Ints(static_cast<size_t>(f.Count()), kOwnCode));
  }
}

TEST(SayAsReading, SpanInRunningTextKeepsTheWordsAround) {
  NormFixture f;
  Read(f, "On " + Convert("vxml:date", "20201225") + " we met");
  EXPECT_EQ(Words(f), "On the twentyfifth of December twenty twenty we met");
}

TEST(SayAsReading, PauseFieldReachesCommaTokensAndClearsTheLanguage) {
  // Detail 0: every character a group of its own, a blank after each.
  const std::string span = Convert("ssml:characters", "aB7", "", "0", "250");
  ASSERT_NE(span.find('\x0F'), std::string::npos) << span;
  NormFixture f;
  Read(f, span);
  EXPECT_EQ(Words(f), "a B seven");
  EXPECT_EQ(f.BreakCodes(), (Ints{kBreakCodeComma, kBreakCodeComma, kBreakCodeComma}));
  EXPECT_EQ(PauseTimes(f), (Ints{250, 250, 250}));
  EXPECT_EQ(LanguageCodes(f), (Ints{255, 255, 255}));
}

TEST(SayAsReading, TelephoneGroupsFollowEachOtherWithoutAPause) {
  const std::string span = Convert("ssml:telephone", "555 1234", "", "", "300");
  ASSERT_NE(span.find('\x0F'), std::string::npos) << span;
  NormFixture f;
  Read(f, span);
  EXPECT_EQ(Words(f), "five five five one two three four");
  EXPECT_EQ(f.BreakCodes(), Ints(7, kBreakCodeNone));
  EXPECT_EQ(PauseTimes(f), Ints(7, kNormPauseNone));
}

TEST(SayAsReading, PhonemeSpanGivesOneWordWithItsPhones) {
  NormFixture f;
  Read(f, Phoneme("zork", "h@'loU", "x-sampa"));
  ASSERT_EQ(f.Count(), 1);
  EXPECT_STREQ(f.Token(0).text, "zork");
  EXPECT_EQ(f.Token(0).tokenClass, kTokenUserDictOrPhoneme);
  EXPECT_EQ(PhoneNames(f.Token(0)), "HH AX0 L OW1");
}

TEST(SayAsReading, PhonemeWordBreakStaysInsideTheOneWord) {
  NormFixture f;
  Read(f, Phoneme("greeting", "h@'loU w3:ld", "x-sampa"));
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(PhoneNames(f.Token(0)), "HH AX0 L OW1 IP W ER0 L D");
}

// ---- Spans written by hand: the reader's own cases -----------------------------------------

struct SpanCase {
  std::string span;
  const char* words;
  int32_t tokenClass;  // of every token
};

TEST(SayAsReading, ReadingsOfEachType) {
  const SpanCase cases[] = {
      // A head in capitals is the same head.
      {"<SAY-AS TYPE=NUM:C>5</SAY-AS>", "five", kTokenCardinal},
      {Span("num:c", "+5"), "plus five", kTokenCardinal},
      {Span("num:o", "3"), "third", kTokenOrdinal},
      {Span("num:d", "007"), "zero zero seven", kTokenDigitsOrCharacters},
      {Span("num:f", "3 4"), "three quarters", kTokenFraction},
      {Span("num:f", "1 2"), "one half", kTokenFraction},
      {Span("num:f", "2 5"), "two fifths", kTokenFraction},
      {Span("num:f", "1 3"), "one third", kTokenFraction},
      {Span("bool", "no"), "no", kTokenWord},
      {Span("lang_l", "bonjour Marie"), "bonjour Marie", kTokenLanguageSpanEnd},
      // Dates: parts that are absent take neither "the" nor "of".
      {Span("date", "N 3 2007"), "March two thousand and seven", kTokenNumberOrDate},
      {Span("date", "1 N N"), "the first", kTokenNumberOrDate},
      {Span("date", "12 10 2010"), "the twelfth of October twenty ten", kTokenNumberOrDate},
      {Span("date", "5 13 2010"), "the fifth twenty ten", kTokenNumberOrDate},
      {Span("date", "N N 1984"), "nineteen eightyfour", kTokenNumberOrDate},
      // Durations.
      {Span("dur", "1 05 N"), "one hour oh five minutes", kTokenTimeOrDuration},
      {Span("dur", "0 N N"), "zero hours", kTokenTimeOrDuration},
      {Span("dur", "2 05 10"), "two hours oh five minutes and ten seconds", kTokenTimeOrDuration},
      // A zero field after a number says neither number nor unit.
      {Span("dur", "2 00 10"), "two hours and ten seconds", kTokenTimeOrDuration},
      {Span("dur", "N 1 N"), "one minute", kTokenTimeOrDuration},
      // Clock times.
      {Span("time", "2 00 N N"), "two o'clock", kTokenTimeOrDuration},
      {Span("time", "2 00 N P"), "two PM", kTokenTimeOrDuration},
      {Span("time", "9 05 N A"), "nine oh five AM", kTokenTimeOrDuration},
      {Span("time", "14 30 N N"), "fourteen thirty", kTokenTimeOrDuration},
      {Span("time", "N 20 N N"), "twenty minutes", kTokenTimeOrDuration},
      // Telephone numbers: signs lead a group, groups follow without a word.
      {Span("tel", "+44 *12"), "plus four four asterisk one two", kTokenTelephone},
      {Span("tel", "555 1234 $12"), "five five five one two three four extension one two", kTokenTelephone},
      {Span("tel", "#1"), "sharp one", kTokenTelephone},
      // The rest after five groups: one number, or, with blanks, more groups
      // read digit by digit.
      {Span("tel", "1 2 3 4 5 678 901"), "one two three four five six seven eight nine zero one", kTokenTelephone},
      {Span("tel", "1 2 3 4 5 67"), "one two three four five sixtyseven", kTokenTelephone},
      // Money.
      {Span("curr", "$3.5"), "three dollars and fifty cents", kTokenMoney},
      {Span("curr", "$1"), "one dollar", kTokenMoney},
      {Span("curr", "$2.00"), "two dollars", kTokenMoney},
      {Span("curr", "EUR10"), "ten euros", kTokenMoney},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(c.span);
    NormFixture f;
    Read(f, c.span);
    EXPECT_EQ(Words(f), c.words);
    EXPECT_EQ(f.Classes(), Ints(static_cast<size_t>(f.Count()), c.tokenClass));
  }
}

// The recogniser alone: what it consumes, or that it leaves the text.
struct ConsumeCase {
  std::string text;
  int32_t result;  // bytes consumed, or -1
  int32_t tokens;
};

TEST(SayAsReading, RecogniserConsumesWholeSpansAndRefusesTheRest) {
  const std::string head = "<say-as type=num:c>";
  const ConsumeCase cases[] = {
      {Span("num:c", "5") + " and more", static_cast<int32_t>(head.size()) + 1 + 9, 1},
      {Span("num:c", "5", PauseField("250")), static_cast<int32_t>(head.size()) + 5 + 1 + 9, 1},
      // No end mark, no span: later recognisers read the bytes.
      {head + "5", -1, 0},
      {"<say-as type=numeral>5</say-as>", -1, 0},
      {"", -1, 0},
      // A code that is not listed refuses the currency span.
      {Span("curr", "XYZ5"), -1, 0},
      {Span("curr", "5"), -1, 0},
      // Phone bytes other than codes and sentence marks refuse the span.
      {Span("phoneme", std::string("w\xFF") + "\x10\x96"), -1, 0},
      // An empty content says nothing and goes whole.
      {Span("num:c", ""), static_cast<int32_t>(head.size()) + 9, 0},
      // A phoneme span without phones says nothing.
      {Span("phoneme", "word"), 21 + 4 + 9, 0},
  };
  for (const ConsumeCase& c : cases) {
    SCOPED_TRACE(c.text);
    NormFixture f;
    PatternMatch match{};
    EXPECT_EQ(NormRule_SayAsSpan(f.context, &match, c.text.c_str(), 0), c.result);
    EXPECT_EQ(f.Count(), c.tokens);
  }
}

TEST(SayAsReading, TokensSpanTheContent) {
  NormFixture f;
  PatternMatch match{};
  const std::string text = "ab " + Span("num:d", "12", PauseField("7"));
  ASSERT_GT(NormRule_SayAsSpan(f.context, &match, text.c_str() + 3, 3), 0);
  ASSERT_EQ(f.Count(), 2);
  const int32_t contentStart = 3 + 19 + 3;
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(f.Token(i).start, contentStart);
    EXPECT_EQ(f.Token(i).end, contentStart + 2);
  }
}

TEST(SayAsReading, FieldsDecidePauseAndLanguage) {
  struct Case {
    std::string field;
    int32_t pause;
    int32_t language;
  } const cases[] = {
      {"", kNormPauseNone, kOwnCode},
      {PauseField("250"), 250, 255},
      {PauseField("x"), 0, 255},  // no digits read 0
      {LanguageField("eng"), kNormPauseNone, kLanguageCodeEnglish},
      {LanguageField("BDU"), kNormPauseNone, 36},
      {LanguageField("xyz"), kNormPauseNone, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    NormFixture f;
    // A trailing comma gives the token break code 1, which takes the pause.
    Read(f, Span("bool", "yes,", c.field));
    ASSERT_EQ(f.Count(), 1);
    EXPECT_EQ(f.Token(0).breakCode, kBreakCodeComma);
    EXPECT_EQ(f.Token(0).pauseTime, c.pause);
    EXPECT_EQ(f.Token(0).languageCode, c.language);
  }
}

TEST(SayAsReading, FieldDelimitersBelongToTheContentAfterTheOtherField) {
  NormFixture f;
  // A language mark after a pause field is content; so is the eleventh
  // character of a field.
  Read(f, Span("cha", "\x0E" "a", PauseField("12")));
  EXPECT_EQ(Words(f), "a");
  EXPECT_EQ(PauseTimes(f), Ints{kNormPauseNone});
  // Ten digits and no closing mark: "x" starts the content; the value is
  // held at the longest pause.
  NormFixture g;
  Read(g, Span("cha", "x y", "\x0F" "1234567890"));
  EXPECT_EQ(Words(g), "x y");
  EXPECT_EQ(PauseTimes(g), (Ints{kMaxPause, kNormPauseNone}));
}

TEST(SayAsReading, EnglishLanguageFieldMarksEveryPhone) {
  NormFixture f;
  const uint8_t phones[] = {10, 20, 30, 0};
  Read(f, Span("phoneme", std::string("word\xFF") + reinterpret_cast<const char*>(phones), LanguageField("ENG")));
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(f.Token(0).languageCode, kLanguageCodeEnglish);
  EXPECT_STREQ(f.Token(0).sourceMarks, "XXX");
  // Another language leaves the marks to the tagger.
  NormFixture g;
  Read(g, Span("phoneme", std::string("word\xFF") + reinterpret_cast<const char*>(phones), LanguageField("GER")));
  ASSERT_EQ(g.Count(), 1);
  EXPECT_EQ(g.Token(0).languageCode, 11);
  EXPECT_STREQ(g.Token(0).sourceMarks, "");
}

TEST(SayAsReading, PhonemeWordsAndSentenceMarks) {
  struct Case {
    std::string content;
    const char* word;
    Ints phones;
  } const cases[] = {
      {"\xFF\x0A\x0B", "null", {10, 11}},
      {"  \xFF\x0A", "null", {10}},
      {" hi \xFF\x0A", "hi", {10}},
      {std::string(30, 'w') + "\xFF\x0A", "null", {10}},
      // A sentence mark is kept only as the last byte.
      {"hi\xFF\x0A\xCB", "hi?", {10}},
      {"hi\xFF\xCA\x0A\xCD", "hi,", {10}},
      {std::string(29, 'w') + "\xFF\x0A\xCA", "wwwwwwwwwwwwwwwwwwwwwwwwwwwww", {10}},
      {"hi\xFF\x6A\x01", "hi", {106, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    NormFixture f;
    Read(f, Span("phoneme", c.content));
    ASSERT_EQ(f.Count(), 1);
    EXPECT_STREQ(f.Token(0).text, c.word);
    EXPECT_EQ(f.Token(0).tokenClass, kTokenUserDictOrPhoneme);
    Ints phones;
    for (const uint8_t* p = f.Token(0).phones; *p != 0; ++p) phones.push_back(*p);
    EXPECT_EQ(phones, c.phones);
  }
}

TEST(SayAsReading, PhonemeLimits) {
  // Only the first 100 phone bytes are read.
  std::string many(150, '\x05');
  many[120] = static_cast<char>(150);  // past the bytes read: no refusal
  NormFixture f;
  Read(f, Span("phoneme", "w\xFF" + many));
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(f.Token(0).phones)), static_cast<size_t>(kMaxPhonesPerWord));
  // A word whose 0xFF is the 513th byte is too long: "null".
  NormFixture g;
  Read(g, Span("phoneme", std::string(512, 'w') + "\xFF\x05"));
  ASSERT_EQ(g.Count(), 1);
  EXPECT_STREQ(g.Token(0).text, "null");
  // No 0xFF within that reach: the span goes without a token.
  NormFixture h;
  const std::string far = Span("phoneme", std::string(600, 'w') + "\xFF\x05");
  PatternMatch match{};
  EXPECT_EQ(NormRule_SayAsSpan(h.context, &match, far.c_str(), 0), static_cast<int32_t>(far.size()));
  EXPECT_EQ(h.Count(), 0);
}

TEST(SayAsReading, CharactersSpellLettersNameDigitsAndSymbols) {
  NormFixture f;
  Read(f, Span("cha", "A b"));
  EXPECT_EQ(Words(f), "A b");
  EXPECT_EQ(f.Classes(), (Ints{kTokenSpelled, kTokenSpelled}));
  EXPECT_EQ(f.BreakCodes(), (Ints{kBreakCodeComma, 0}));
  NormFixture g;
  Read(g, Span("addr", "#4@"));
  EXPECT_EQ(Words(g), "hash four at");
  EXPECT_EQ(g.Classes(), (Ints{kTokenSymbolWord, kTokenDigitsOrCharacters, kTokenSymbolWord}));
}

TEST(SayAsReading, PartOfSpeechKeepsTheCodeByte) {
  NormFixture f;
  // Codes above 13 arrive increased by 2 and are kept so.
  Read(f, Span("pos", "\x12" "record"));
  ASSERT_EQ(f.Count(), 1);
  EXPECT_STREQ(f.Token(0).text, "record");
  EXPECT_EQ(f.Token(0).tokenClass, kTokenWord);
  EXPECT_EQ(f.Token(0).preClass, 0x12);
}

TEST(SayAsReading, AddressesReadBySegments) {
  const std::string span = Convert("sapi:web", "www.kxsay.ie");
  ASSERT_FALSE(span.empty());
  NormFixture f;
  Read(f, span);
  EXPECT_EQ(Words(f), "www dot kxsay dot ie");
  // A segment without a vowel among its first letters is spelled, and so
  // is a country domain at the end.
  EXPECT_EQ(f.Classes(), (Ints{kTokenAddressPart, kTokenAddressPart, kTokenSpelled, kTokenAddressPart,
                               kTokenSpelled}));
  NormFixture g;
  Read(g, Span("net", "mary@post.com"));
  EXPECT_EQ(Words(g), "mary at post dot com");
  EXPECT_EQ(g.Classes(), Ints(5, kTokenAddressPart));
}

TEST(SayAsReading, FullTableStopsTheSpan) {
  NormFixture f;
  f.Fill(kMaxSpanTokens - 1);
  PatternMatch match{};
  const std::string span = Span("num:d", "123");
  EXPECT_EQ(NormRule_SayAsSpan(f.context, &match, span.c_str(), 0), 0);
  EXPECT_EQ(f.context->tableFullFlag, 1);
}

// Every head over hostile contents: field marks without their close,
// bytes of every value, contents at and past the copy's size. Runs under the
// sanitizers; the table never passes its limit and every token's text ends.
TEST(SayAsReading, HostileContentsStayInBounds) {
  uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<char>((seed >> 16) % 255 + 1);  // never NUL
  };
  std::vector<std::string> contents = {"\x0F", "\x0E", "\x0F" "12", "\x0E" "ENG", "\xFF", " ", "N N N N N",
                                       "+", "$", "#", "*", "...", "1 0", "0 0", "99999999999999999999 7"};
  for (int32_t round = 0; round < 20; ++round) {
    std::string random;
    for (int32_t i = 0; i < 1 + round * 7; ++i) random += next();
    contents.push_back(random);
  }
  contents.push_back(std::string(kMaxWordLine, '7'));
  contents.push_back(std::string(kMaxWordLine + 100, '7'));
  NormFixture f;
  for (const SayAsSpanType& type : SayAsSpanTypes) {
    for (const std::string& content : contents) {
      TextNormaliser_ResetTokens(f.context);
      const std::string text = std::string(type.head) + content + "</say-as> and more";
      TextNormaliser_Run(text.c_str(), f.context, 0);
      ASSERT_LE(f.Count(), kMaxSpanTokens) << type.head;
      for (int32_t i = 0; i < f.Count(); ++i)
        ASSERT_LT(strnlen(f.Token(i).text, sizeof f.Token(i).text), sizeof f.Token(i).text) << type.head;
    }
  }
}

TEST(SayAsReading, LanguageCodeTable) {
  EXPECT_EQ(LanguageCode_Find("kor"), 0);
  EXPECT_EQ(LanguageCode_Find("Aue"), kLanguageCodeAustralian);
  EXPECT_EQ(LanguageCode_Find("BRE"), kLanguageCodeBritish);
  EXPECT_EQ(LanguageCode_Find("EN"), -1);
  EXPECT_EQ(LanguageCode_Find(nullptr), -1);
  EXPECT_STREQ(LanguageCode_Name(36), "BDU");
  // "No language" and the build's own code lie outside the table.
  EXPECT_EQ(LanguageCode_Name(255), nullptr);
  EXPECT_EQ(LanguageCode_Name(kOwnCode), nullptr);
  EXPECT_EQ(LanguageCode_Name(-1), nullptr);
}

}  // namespace
