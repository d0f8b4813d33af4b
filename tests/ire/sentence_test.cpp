/*
 * Checks two steps on sentence records: loading each word's phone string from a token table, and
 * rendering a finished sentence as phoneme strings, transcriptions and trace texts. The loading
 * tests use a Handover: tokens are added, stale or caller-owned fields are planted, Load runs, and
 * the words are read back. The rendering tests use a Built, which fills words, syllables, phrases
 * and value links directly, so they do not depend on loading. Text is mostly produced twice, first
 * without a buffer for its length and then into a buffer of that size, and both passes must agree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "backend/analysis_text.h"
#include "backend/sentence.h"
#include "backend/analysis_text.h"

namespace {

// Irish phone codes used below.
constexpr uint8_t A0 = 1, AW1 = 11, AX0 = 13, B = 22, EN0 = 29, IH1 = 43, N = 52, T = 70;

using Codes = std::vector<uint8_t>;

// Sentence and table live on the heap, so moving a Handover leaves context.tokens and the token
// pointers stored in the words valid.
struct Handover {
  std::unique_ptr<SentenceRecord> sentence = std::make_unique<SentenceRecord>();
  std::unique_ptr<NormTokenTable> table = std::make_unique<NormTokenTable>();
  NormContext context{};

  Handover() { context.tokens = table.get(); }

  // Words and tokens pair up by index, so wordCount follows the token count. No terminator is
  // written after the phone codes; the end of the string comes from what a fresh table holds
  // there. The codes must fit the token's phones array.
  NormToken& Add(const Codes& phones, const char* text = "word") {
    NormToken& t = table->tokens[table->count++];
    std::strncpy(t.text, text, sizeof t.text - 1);
    std::copy(phones.begin(), phones.end(), t.phones);
    sentence->wordCount = static_cast<int16_t>(table->count);
    return t;
  }
  int32_t Load() { return Sentence_LoadPhones(sentence.get(), &context); }
};

Codes Phones(const SentenceWord& w) { return Codes(w.phones, w.phones + w.phoneCount); }
// stressMarks runs parallel to phones, one character per phone, so phoneCount is its length too.
std::string Marks(const SentenceWord& w) { return std::string(w.stressMarks, w.phoneCount); }

struct LoadRow {
  const char* name;
  Codes in;
  Codes phones;  // empty: the sentence is emptied
  const char* marks;
};

// The per-word value arrays a channel block holds.
struct ValueArrays {
  WordValueArrays wordValues;
};

TEST(SentenceLoadPhones, PhoneStringsToPhonesAndStressMarks) {
  // A mark code belongs to the phone written just before it. {AX0, 106, B, AW1, T} marks phone 0
  // and gives "1000", while in {106, B, AX0} no phone precedes the 106 and the result is "00". A
  // code that ends the word drops what follows but keeps what is already stored.
  const LoadRow rows[] = {
      {"plain", {B, AX0}, {B, AX0}, "00"},
      {"leading primary skipped", {106, B, AX0}, {B, AX0}, "00"},
      {"trailing primary on the last phone", {B, AX0, 106}, {B, AX0}, "01"},
      {"106 is the primary mark", {AX0, 106, B, AW1, T}, {AX0, B, AW1, T}, "1000"},
      {"107 is the secondary mark", {AX0, 107, B}, {AX0, B}, "20"},
      {"103 is a primary mark too", {AX0, 103, B}, {AX0, B}, "10"},
      {"104 dropped anywhere", {104, B, 104, AX0, 104}, {B, AX0}, "00"},
      {"EN0 as AX0 N", {B, EN0, T}, {B, AX0, N, T}, "0000"},
      {"empty code 83 ends the word", {B, 83, AX0}, {B}, "0"},
      {"boundary code 105 ends the word", {B, 105, AX0}, {B}, "0"},
      {"a mark before an invalid code stays", {B, 106, 200, AX0}, {B}, "1"},
      {"the single code 106", {106}, {}, ""},
      {"empty string", {}, {}, ""},
      {"stress codes only", {106, 104, 107}, {}, ""},
      {"starts outside the phones", {101, B}, {}, ""},
  };
  for (const LoadRow& row : rows) {
    SCOPED_TRACE(row.name);
    Handover h;
    h.Add(row.in);
    const int32_t result = h.Load();
    if (row.phones.empty()) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(h.sentence->wordCount, 0);
      continue;
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(h.sentence->wordCount, 1);
    EXPECT_EQ(Phones(h.sentence->words[0]), row.phones);
    EXPECT_EQ(Marks(h.sentence->words[0]), row.marks);
  }
}

TEST(SentenceLoadPhones, StopsAtTheWordArraysSize) {
  // The repeat counts and index 99 below are worked out for a limit of 100, so a different array
  // size stops the test here.
  ASSERT_EQ(kSentencePhonesPerWord, 100);
  // EXPECT is used because gtest's ASSERT macros need a function returning void.
  auto run = [](const Codes& in) {
    Handover h;
    h.Add(in);
    EXPECT_EQ(h.Load(), 1);
    return h;
  };
  Codes b97(97, B);

  // 99 codes asking for 101 phones: the last B is dropped.
  Codes twoSplits = {EN0, EN0};
  // The two splits fill indices 0 to 3 and the 97 B codes would need 4 to 100, one index too many.
  twoSplits.insert(twoSplits.end(), b97.begin(), b97.end());
  Handover a = run(twoSplits);
  ASSERT_EQ(a.sentence->words[0].phoneCount, 100);
  EXPECT_EQ(Codes(a.sentence->words[0].phones, a.sentence->words[0].phones + 4), (Codes{AX0, N, AX0, N}));
  EXPECT_EQ(a.sentence->words[0].phones[99], B);

  // EN0 reaching the last place keeps only its first half.
  Codes lastSplit = {EN0};
  // 2 + 97 phones fill indices 0 to 98, so the final EN0 finds one free place: AX0 goes to 99 and
  // N is dropped.
  lastSplit.insert(lastSplit.end(), b97.begin(), b97.end());
  lastSplit.push_back(EN0);
  Handover c = run(lastSplit);
  ASSERT_EQ(c.sentence->words[0].phoneCount, 100);
  EXPECT_EQ(c.sentence->words[0].phones[99], AX0);

  // A mark after the hundredth phone still lands on it.
  Codes full = {EN0, EN0};
  // 4 + 96 phones fill the array exactly. The loader has to go on reading codes after that, or the
  // stress of the last phone would be lost.
  full.insert(full.end(), 96, B);
  full.push_back(106);
  Handover d = run(full);
  ASSERT_EQ(d.sentence->words[0].phoneCount, 100);
  EXPECT_EQ(d.sentence->words[0].stressMarks[99], kStressPrimary);
}

TEST(SentenceLoadPhones, CopiesTheTokenIntoItsWord) {
  Handover h;
  NormToken& t0 = h.Add({B, 104, EN0, 106, T}, "Dublin");
  t0.breakCode = kBreakCodeComma;
  t0.boundary = 2;
  t0.tag = kTagNoun;
  t0.wordListIndex = 7;
  t0.wordMark = 9;
  // Positions count every code, including those that yield no phone: B is 0, 104 is 1, EN0 is 2,
  // 106 is 3 and T is 4. The four phones therefore take marks 0, 2, 2 and 4.
  std::memcpy(t0.sourceMarks, "EEAEE", 5);
  // Byte 0xC9 is a capital E with acute accent in Latin-1, so the capital flag has to reach beyond
  // ASCII letters.
  h.Add({A0}, "\xC9ire");
  h.Add({A0}, "dublin");
  h.Add({A0}, "9am");
  // Planted so that a zero after the load proves a reset and not just a fresh record.
  h.sentence->syllableTotal = 42;
  h.sentence->words[0].textStart = 3;
  h.sentence->words[0].textEnd = 8;

  ASSERT_EQ(h.Load(), 1);
  const SentenceWord& w = h.sentence->words[0];
  EXPECT_EQ(h.sentence->syllableTotal, 0);
  EXPECT_EQ(w.syllables, h.sentence->syllables);
  EXPECT_EQ(w.token, &t0);
  EXPECT_EQ(w.tokenText, t0.text);
  EXPECT_EQ(w.tokenPhones, t0.phones);
  EXPECT_EQ(w.breakCode, kBreakCodeComma);
  EXPECT_EQ(w.boundaryByte, 2);
  EXPECT_EQ(w.tag, kTagNoun);
  EXPECT_EQ(w.wordMarkB, 7);  // the word-list index byte
  EXPECT_EQ(w.wordMarkA, 9);  // the word-mark byte
  EXPECT_EQ(w.textStart, 3);  // the positions are the caller's
  EXPECT_EQ(w.textEnd, 8);
  EXPECT_EQ(Phones(w), (Codes{B, AX0, N, T}));
  // The 106 arrives when both halves of EN0 are written, so the stress lands on N, the later one.
  EXPECT_EQ(Marks(w), "0010");
  // Source marks by character position: both halves of EN0 take its mark.
  EXPECT_EQ(std::string(w.sourceMarks, 4), "EAAE");
  const uint8_t capitals[] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h.sentence->words[i].capital, capitals[i]) << i;
}

TEST(SentenceLoadPhones, AFailingWordEmptiesTheSentence) {
  Handover h;
  h.Add({B, AX0});
  h.Add({106});
  h.sentence->words[1].syllableCount = 7;
  EXPECT_EQ(h.Load(), 0);
  EXPECT_EQ(h.sentence->wordCount, 0);
  EXPECT_EQ(h.sentence->words[1].syllableCount, 0);
  EXPECT_EQ(Phones(h.sentence->words[0]), (Codes{B, AX0}));  // phones read before stay

  // A word without a token yields no phone.
  Handover missing;
  missing.Add({B});
  // Claims a second word while the table holds one token.
  missing.sentence->wordCount = 2;
  EXPECT_EQ(missing.Load(), 0);
  EXPECT_EQ(missing.sentence->wordCount, 0);
  // The failed load left the count at 0, and a sentence without words loads with result 1, so a
  // word is put back for the null context to fail on.
  missing.sentence->wordCount = 1;
  EXPECT_EQ(Sentence_LoadPhones(missing.sentence.get(), nullptr), 0);
}

TEST(SentenceLoadPhones, NoWordsLeavesTheWordsAlone) {
  Handover h;
  h.sentence->words[0].phoneCount = 9;
  h.sentence->syllableTotal = 5;
  // A result of 1 does not promise any words; callers have to look at wordCount as well.
  EXPECT_EQ(h.Load(), 1);
  EXPECT_EQ(h.sentence->words[0].phoneCount, 9);
  EXPECT_EQ(h.sentence->syllableTotal, 0);
}

TEST(SentenceRecordTest, BoundaryCodesAndValueLinks) {
  // The trace texts print these letters as numbers, for example 'h' as 104 and 'i' as 105, so
  // changing a code changes those outputs too.
  EXPECT_EQ(std::string({kBoundarySentenceEnd, kBoundaryPhraseBreak, kBoundaryMinorBreak, kBoundaryNoBreak,
                         kBoundaryQuestionEnd, kBoundaryWeighed}),
            "efghil");
  auto sentence = std::make_unique<SentenceRecord>();
  EXPECT_EQ(Sentence_WordValue(sentence.get(), kValueSpeed, 0), -1);  // not linked yet
  auto values = std::make_unique<ValueArrays>();
  values->wordValues[kValueSpeed][3] = 140;
  values->wordValues[kValueBreakStrength][3] = 2;
  Sentence_LinkValueArrays(sentence.get(), values->wordValues);
  EXPECT_EQ(Sentence_WordValue(sentence.get(), kValueSpeed, 3), 140);
  EXPECT_EQ(Sentence_WordValue(sentence.get(), kValueBreakStrength, 3), 2);
  // One past the last index gives -1, as an unlinked record does. Since -1 can also be a stored
  // value, as with the pauses in the Transcriptions test, it does not by itself prove that a value
  // is missing.
  EXPECT_EQ(Sentence_WordValue(sentence.get(), kValueSpeed, kMaxWordValues), -1);
}

// ---- Analysis texts -------------------------------------------------------------

struct WordSpec {
  const char* text;
  std::vector<Codes> syllables;
  const char* marks;
  char boundary;
  int16_t breakCode;
  int32_t start, end;
};

// A sentence as the structure stages leave it: phones, syllables in the pool,
// phrases ended by every boundary but a minor break or no break.
struct Built {
  std::unique_ptr<SentenceRecord> s = std::make_unique<SentenceRecord>();
  std::unique_ptr<ValueArrays> values = std::make_unique<ValueArrays>();
  std::unique_ptr<AnalysisSink> channel = std::make_unique<AnalysisSink>();
  std::string channelText;

  explicit Built(const std::vector<WordSpec>& words) {
    SentenceRecord& r = *s;
    for (const WordSpec& spec : words) {
      SentenceWord& w = r.words[r.wordCount++];
      w.tokenText = spec.text;
      w.boundaryCode = spec.boundary;
      w.breakCode = spec.breakCode;
      w.textStart = spec.start;
      w.textEnd = spec.end;
      // Syllables of all words lie back to back in one pool, so the running total, read before
      // this word adds its own, is its first index. In AboutItNow the words start at 0, 2 and 3.
      w.syllables = &r.syllables[r.syllableTotal];
      for (const Codes& syl : spec.syllables) {
        SyllableRecord& y = r.syllables[r.syllableTotal++];
        y.phones = &w.phones[w.phoneCount];
        y.phoneCount = static_cast<uint8_t>(syl.size());
        for (uint8_t c : syl) w.phones[w.phoneCount++] = c;
        ++w.syllableCount;
      }
      // Has to follow the syllable loop, since only then is phoneCount the word's full length. The
      // marks string needs at least that many characters.
      std::memcpy(w.stressMarks, spec.marks, w.phoneCount);
    }
    int16_t first = 0;
    for (int16_t i = 0; i < r.wordCount; ++i) {
      const char b = r.words[i].boundaryCode;
      // The last word closes its phrase whatever its code, so no word is left outside one. In
      // AboutItNow "about" stays open, "it" closes words 0 and 1 with a count of 1 - 0 + 1 = 2,
      // and "now" forms a second phrase of one word.
      if (i == r.wordCount - 1 || (b != kBoundaryMinorBreak && b != kBoundaryNoBreak)) {
        PhraseRecord& p = r.phrases[r.phraseCount++];
        p.firstWordIndex = first;
        p.wordCount = static_cast<int16_t>(i - first + 1);
        p.firstWord = &r.words[first];
        first = static_cast<int16_t>(i + 1);
      }
    }
    Sentence_LinkValueArrays(s.get(), values->wordValues);
  }
  // The channel points into this object's own string, so moving the Built or changing channelText
  // afterwards would leave the pointer stale.
  void SetText(const std::string& text, int32_t position) {
    channelText = text;
    channel->text = channelText.data();
    channel->textLength = static_cast<int32_t>(channelText.size());
    channel->textPosition = position;
  }
};

// "about it, now?": about (AX0 | B AW1 T, stressed syllable after AX0), it, now.
std::vector<WordSpec> AboutItNow(char lastBoundary, int16_t lastBreak) {
  return {
      {"about", {{AX0}, {B, AW1, T}}, "1000", kBoundaryNoBreak, 0, 0, 4},
      {"it", {{IH1, T}}, "00", kBoundaryPhraseBreak, kBreakCodeComma, 6, 7},
      {"now", {{N, AW1}}, "00", lastBoundary, lastBreak, 9, 12},
  };
}

// Measures, then writes after existing text; the two lengths must agree with
// what was appended.
template <typename Build>
std::string MeasureAndWrite(Build build) {
  const int32_t measured = build(nullptr, 0);
  std::vector<char> buffer(static_cast<size_t>(measured) + 3, '\0');
  buffer[0] = 'X';
  const int32_t written = build(buffer.data(), 1);
  EXPECT_EQ(written, measured);
  EXPECT_EQ(static_cast<int32_t>(std::strlen(buffer.data())), written + 1);
  return std::string(buffer.data() + 1);
}

TEST(AnalysisTextTest, PhonemeStrings) {
  Built b(AboutItNow(kBoundaryQuestionEnd, kBreakCodeQuestion));
  struct Row {
    int32_t stress, syllable, alphabet;
    const char* text;
  };
  // With stress on, the one-syllable words get a stress sign although their marks are "00".
  // Alphabets 1 and 2 give Unicode code points, in hexadecimal and decimal: the first phone is
  // 0259 in one and 601 in the other.
  const Row rows[] = {
      {1, 1, 0, "@|'baUt 'It 'naU\n"},
      {1, 1, 5, "@|'baUt 'It 'naU\n"},  // other alphabets read as 0
      {0, 0, 0, "@baUt It naU\n"},
      {0, 1, 0, "@|baUt It naU\n"},
      {0, 0, 1, "&#x0259;&#x0062;&#x0061;&#x028A;&#x0074; &#x026A;&#x0074; &#x006E;&#x0061;&#x028A;\n"},
      {1, 1, 2, "601;46;712;98;97;650;116;32;712;618;116; 712;110;97;650;\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(MeasureAndWrite([&](char* buf, int32_t write) {
                return PhonemeString_Build(b.s.get(), buf, write, row.stress, row.syllable, row.alphabet);
              }),
              row.text);
  }
  Built empty({});
  EXPECT_EQ(PhonemeString_Build(empty.s.get(), nullptr, 0, 1, 1, 0), 1);  // the end of sentence alone
}

TEST(AnalysisTextTest, Transcriptions) {
  struct Row {
    char lastBoundary;
    const char* norm;
    const char* phones;
  };
  const Row rows[] = {
      {kBoundaryQuestionEnd, "[3] about - it , now ?\n", "[3] AX0 ^ B AW1 T - IH1 T , N AW1 ?\n"},
      {kBoundarySentenceEnd, "[3] about - it , now .\n", "[3] AX0 ^ B AW1 T - IH1 T , N AW1 .\n"},
  };
  for (const Row& row : rows) {
    // The last word's break code is 0 in both rows, so the closing "?" or "." has to come from the
    // boundary code.
    Built b(AboutItNow(row.lastBoundary, 0));
    // These values are written after Built linked the arrays, so they show up only because the
    // link refers to the arrays themselves. Each group prints pitch, speed, volume, pause before,
    // start and end: "now" gives 100/110/90/300/9/12.
    for (int i = 0; i < 3; ++i) {
      b.values->wordValues[kValuePitch][i] = 100;
      b.values->wordValues[kValueSpeed][i] = 110;
      b.values->wordValues[kValueVolume][i] = 90;
      b.values->wordValues[kValuePauseBefore][i] = i == 2 ? 300 : -1;
    }
    auto section = [&](const char* name) {
      return MeasureAndWrite(
          [&](char* buf, int32_t write) { return Transcription_WriteSection(b.s.get(), buf, write, 0, name, 3); });
    };
    EXPECT_EQ(section("norm_text"), row.norm);
    EXPECT_EQ(section("phone_string"), row.phones);
    EXPECT_EQ(MeasureAndWrite([&](char* buf, int32_t write) { return Transcription_Build(b.s.get(), buf, write, 0); }),
              std::string(row.norm) + row.phones + "[3] 100/110/90/-1/0/4 - 100/110/90/-1/6/7 - 100/110/90/300/9/12\n");
  }
  Built empty({});
  EXPECT_EQ(MeasureAndWrite([&](char* buf, int32_t write) {
              return Transcription_WriteSection(empty.s.get(), buf, write, 0, "norm_text", 0);
            }),
            "[0] \n");
}

TEST(AnalysisTextTest, TraceTexts) {
  Built b(AboutItNow(kBoundaryQuestionEnd, kBreakCodeQuestion));
  // Position 17 is the 14 characters of the sentence plus " Th". Mode 15 prints the source up to
  // there, while mode 7 prints all 19 characters.
  b.SetText("about it, now? Then", 17);
  struct Row {
    uint8_t mode;
    AnalysisTraceText text;
    const char* expected;
  };
  // The 12 codes of mode 3 are a leading 101, eight phones and one boundary after each of the
  // three words. The no-break after "about" appears there as 103, although the tagged-word rows
  // print it as 104.
  const Row rows[] = {
      {3, AnalysisTrace_WordCodes, "about it, now?\n12 : 101 13 22 11 70 103 43 70 102 52 11 105\n"},
      {5, AnalysisTrace_Phones, "AX0 ^ B AW1 T - IH1 T / N AW1 ? \n"},
      {6, AnalysisTrace_TaggedWords,
       "about (104) [ @'baUt ] [ AX0 # B AW1 T ]   (0 4)\nit (102) [ It ] [ IH1 T ]   (6 7)\n"
       "now (105) [ naU ] [ N AW1 ]   (9 12)\n"},
      {7, AnalysisTrace_TaggedWords,
       "about it, now? Then\nabout (104) [ @'baUt ] [ AX0 # B AW1 T ]   (0 4)\nit (102) [ It ] [ IH1 T ]   (6 7)\n"
       "now (105) [ naU ] [ N AW1 ]   (9 12)\n"},
      {10, AnalysisTrace_Words, "about it, now?\n"},
      {15, AnalysisTrace_Words, "about it, now? Th\nabout it, now?\n"},
      {12, AnalysisTrace_PhrasedPhones, "AX0 ^ B AW1 T ^ IH1 T , N AW1 ? \n"},
      {13, AnalysisTrace_PhraseLines, "about it, \nnow?\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    b.channel->outputMode = row.mode;
    // A null buffer makes the call count only. The length leaves out the terminator, hence the
    // extra byte below.
    AnalysisText count{nullptr, 0};
    EXPECT_EQ(row.text(b.channel.get(), b.s.get(), &count), 1);
    std::vector<char> buffer(static_cast<size_t>(count.length) + 1, '\0');
    AnalysisText out{buffer.data(), 0};
    row.text(b.channel.get(), b.s.get(), &out);
    EXPECT_EQ(out.length, count.length);
    EXPECT_EQ(std::string(buffer.data()), row.expected);
  }
}

TEST(AnalysisTextTest, TraceWritersAndTheSourceLimit) {
  Built b(AboutItNow(kBoundarySentenceEnd, kBreakCodeFullStop));
  b.SetText("about it, now.", 14);
  using Writer = int32_t (*)(const AnalysisSink*, const SentenceRecord*);
  const Writer writers[] = {AnalysisOutput_WriteWordCodes,  AnalysisOutput_WritePhones,
                            AnalysisOutput_WriteTaggedWords, AnalysisOutput_WriteWords,
                            AnalysisOutput_WritePhrasedPhones, AnalysisOutput_WritePhraseLines};
  for (Writer w : writers) EXPECT_EQ(w(b.channel.get(), b.s.get()), 1);

  // A source stretch of 5000 characters is refused before anything is made.
  b.SetText(std::string(kMaxTraceSource + 1, 'a'), kMaxTraceSource + 1);
  b.channel->outputMode = 15;
  EXPECT_EQ(AnalysisOutput_WriteWordCodes(b.channel.get(), b.s.get()), 0);
  EXPECT_EQ(AnalysisOutput_WriteWords(b.channel.get(), b.s.get()), 0);
  // The text is still one character over the limit; lowering the position alone lets it through,
  // so the limit applies to the stretch up to textPosition and not to textLength.
  b.channel->textPosition = kMaxTraceSource;
  EXPECT_EQ(AnalysisOutput_WriteWordCodes(b.channel.get(), b.s.get()), 1);
}

}  // namespace
