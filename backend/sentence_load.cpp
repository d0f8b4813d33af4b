// The phone hand-over: each normalised token's pronunciation into its word.
// Kept in a file of its own: the French build binds its own loader here.
#include <cstring>

#include "backend/sentence.h"
#include "core/kx_str.h"

namespace {

// The build's phone with this name, 0 when it has none.
uint8_t PhoneByName(const char* name) {
  for (int32_t code = 1; code < kPhoneCount && code < kPhoneTableSize; ++code)
    if (std::strcmp(PhoneTable[code], name) == 0) return static_cast<uint8_t>(code);
  return 0;
}

// A phone the loader stores as two phones (EN0 as AX0 N). Only inventories
// with all three names split anything, so the Scottish "EN" stays whole.
struct PhoneSplit {
  uint8_t code, first, second;
};

const PhoneSplit& Loader_Split() {
  static const PhoneSplit split = [] {
    PhoneSplit s{PhoneByName("EN0"), PhoneByName("AX0"), PhoneByName("N")};
    if (s.first == 0 || s.second == 0) s.code = 0;
    return s;
  }();
  return split;
}

// The Irish front end's separator between the words of a replacement (103)
// is read as a primary mark. It is one of the build's boundary-unit codes
// there; the Scottish separator (249) is not, and ends the word like any code
// the loader does not know.
constexpr bool kSeparatorIsPrimary =
    kPhoneCodeWordSeparator != 0 && kPhoneCodeWordSeparator >= kPauseUnitFirst &&
    kPhoneCodeWordSeparator <= kPauseUnitLast;

bool IsPrimaryMark(uint8_t c) {
  return (kPhoneCodePrimaryMark != 0 && c == kPhoneCodePrimaryMark) ||
         (kSeparatorIsPrimary && c == kPhoneCodeWordSeparator);
}

void StorePhone(SentenceWord& word, int32_t& n, uint8_t phone, char sourceMark) {
  word.phones[n] = phone;
  word.stressMarks[n] = kStressNone;
  word.sourceMarks[n] = sourceMark;
  ++n;
}

// Reads one token into its word; the number of phones stored.
int32_t LoadWord(SentenceWord& word, const NormToken& token, SyllableRecord* pool) {
  word.syllables = pool;
  word.token = &token;
  word.tokenText = token.text;
  word.tokenPhones = token.phones;
  word.breakCode = static_cast<int16_t>(token.breakCode);
  word.boundaryByte = token.boundary;
  word.tag = token.tag;
  word.wordMarkB = token.wordListIndex;
  word.wordMarkA = token.wordMark;
  word.capital = (Char_ClassU(static_cast<unsigned char>(token.text[0])) & kCharCapital) != 0 ? 1 : 0;
  word.languageCode = token.languageCode;
  word.tokenFlag = token.markValue == 1 ? 1 : 0;
  word.foreign = 0;
  word.liaison = 0;

  const PhoneSplit& split = Loader_Split();
  int32_t n = 0;
  for (int32_t j = 0; j < kPhoneStringBytes; ++j) {
    const uint8_t c = token.phones[j];
    if (IsPrimaryMark(c) || (kPhoneCodeSecondaryMark != 0 && c == kPhoneCodeSecondaryMark)) {
      // A mark before the first phone has no phone to land on.
      if (n > 0) word.stressMarks[n - 1] = IsPrimaryMark(c) ? kStressPrimary : kStressSecondary;
      continue;
    }
    if (kPhoneCodeSyllableBreak != 0 && c == kPhoneCodeSyllableBreak) continue;
    if (c == 0 || c >= kPhoneCount) break;
    // The first phone that does not fit ends the word; marks after the last
    // stored phone still land on it.
    if (n == kSentencePhonesPerWord) break;
    const char mark = token.sourceMarks[j];
    if (split.code != 0 && c == split.code) {
      StorePhone(word, n, split.first, mark);
      if (n == kSentencePhonesPerWord) break;  // only the first half fits
      StorePhone(word, n, split.second, mark);
    } else {
      StorePhone(word, n, c, mark);
    }
  }
  return n;
}

}  // namespace

int32_t Sentence_LoadPhones(SentenceRecord* sentence, const NormContext* context) {
  if (sentence == nullptr) return 0;
  sentence->syllableTotal = 0;
  if (sentence->wordCount <= 0) return 1;
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  const int32_t tokens = table != nullptr ? table->count : 0;

  for (int32_t i = 0; i < sentence->wordCount; ++i) {
    // A word beyond the record or without its token has no phone to load.
    if (i >= kMaxSentenceWords) {
      sentence->wordCount = 0;
      return 0;
    }
    SentenceWord& word = sentence->words[i];
    const int32_t n = (i < tokens && i < kMaxSpanTokens) ? LoadWord(word, table->tokens[i], sentence->syllables) : 0;
    if (n == 0) {
      word.syllableCount = 0;
      sentence->wordCount = 0;
      return 0;
    }
    word.phoneCount = static_cast<uint8_t>(n);
  }
  return 1;
}
