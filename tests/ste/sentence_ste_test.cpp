/*
 * Builds a token table and a sentence in memory, runs Sentence_LoadPhones over them and compares
 * the phones, stress marks and counts it leaves in the first word. The context only points at the
 * table, so the table has to outlive the call, and both word and token count are set to 1 before
 * it. A second test fills a token to find the limit per word, and the last one pins code-to-id
 * mappings with plain numbers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "backend/analysis_text.h"
#include "backend/sentence.h"

namespace {

// Scottish phone codes used below.
constexpr uint8_t A0 = 1, AI1 = 11, AX0 = 16, B = 22, EN = 32, N = 50, T = 68;

using Codes = std::vector<uint8_t>;

struct LoadRow {
  const char* name;
  Codes in;
  Codes phones;  // empty: the sentence is emptied
  const char* marks;
};

TEST(SentenceLoadPhonesSte, ScottishCodes) {
  const LoadRow rows[] = {
      {"252 is the primary mark", {AX0, 252, B}, {AX0, B}, "10"},
      {"253 is the secondary mark", {AX0, 253, B}, {AX0, B}, "20"},
      {"250 skipped", {250, B, 250, AX0, 250}, {B, AX0}, "00"},
      {"249 ends the word", {B, 249, AX0}, {B}, "0"},
      {"EN stays one phone", {B, EN, T}, {B, EN, T}, "000"},
      {"78 is no phone", {B, 78, AX0}, {B}, "0"},
      {"the Irish primary code is no mark here", {106, B}, {}, ""},
      {"the single code 252", {252}, {}, ""},
  };
  for (const LoadRow& row : rows) {
    SCOPED_TRACE(row.name);
    auto sentence = std::make_unique<SentenceRecord>();
    auto table = std::make_unique<NormTokenTable>();
    NormContext context{};
    context.tokens = table.get();
    // No zero is copied after the codes; the end of the string is whatever make_unique left in the
    // table.
    std::copy(row.in.begin(), row.in.end(), table->tokens[0].phones);
    table->count = 1;
    sentence->wordCount = 1;
    const int32_t result = Sentence_LoadPhones(sentence.get(), &context);
    EXPECT_EQ(result, row.phones.empty() ? 0 : 1);
    EXPECT_EQ(sentence->wordCount, row.phones.empty() ? 0 : 1);
    if (row.phones.empty()) continue;
    const SentenceWord& w = sentence->words[0];
    EXPECT_EQ(Codes(w.phones, w.phones + w.phoneCount), row.phones);
    // Mark codes take no slot: 1, 252, 22 loads as two phones with marks "10", the digit going to
    // the phone before the code.
    EXPECT_EQ(std::string(w.stressMarks, w.phoneCount), row.marks);
  }
}

TEST(SentenceLoadPhonesSte, SixtyFourPhonesAWord) {
  ASSERT_EQ(kSentencePhonesPerWord, 65);
  auto sentence = std::make_unique<SentenceRecord>();
  auto table = std::make_unique<NormTokenTable>();
  NormContext context{};
  context.tokens = table.get();
  std::memset(table->tokens[0].phones, B, kPhoneStringBytes - 1);
  std::memset(table->tokens[0].sourceMarks, 'E', kPhoneStringBytes - 1);
  table->count = 1;
  sentence->wordCount = 1;
  ASSERT_EQ(Sentence_LoadPhones(sentence.get(), &context), 1);
  // A word has 65 slots but takes 64 phones, so the last slot holds none.
  EXPECT_EQ(sentence->words[0].phoneCount, 64);
  EXPECT_EQ(sentence->words[0].sourceMarks[63], 'E');
}

TEST(SentenceRecordSte, BoundaryCodesAndPhoneIds) {
  EXPECT_EQ(std::string({kBoundarySentenceEnd, kBoundaryPhraseBreak, kBoundaryMinorBreak, kBoundaryNoBreak,
                         kBoundaryQuestionEnd, kBoundaryWeighed}),
            "Z[\\]^a");
  // Ids differ from codes: A0 is code 1 but id 26.
  EXPECT_EQ(PhonemeAlphabet_PhoneId(A0), 26);
  EXPECT_EQ(PhonemeAlphabet_PhoneId(AX0), 28);
  EXPECT_EQ(PhonemeAlphabet_PhoneId(EN), 20);
  EXPECT_EQ(PhonemeAlphabet_PhoneId(N), 19);
  EXPECT_EQ(PhonemeAlphabet_PhoneId(AI1), 39);  // the row of the same sound (AY)
  EXPECT_EQ(Phone_StressLevel(AI1), 1);
}

}  // namespace
