// Context tests around French numbers.
#include "normalise_fr/number_context_cfr.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_handover.h"
#include "normalise_fr/number_speller_cfr.h"

namespace {

// Answers questions about the Latin-1 text around a number: letter and capital tests, whether a
// period ends a sentence, which word follows, and which gender that word gives.
// ReadingMode_Decide_Cfr takes the next word from FrNumber_WordAfter, tries a short feminine list
// and only then asks the tagger. The result goes into the caller's WordAttr, where the number
// speller reads it to choose "un" or "une".
constexpr unsigned char kMarkerLead = 0x9D;
constexpr unsigned char kNoBreakSpace = 0xA0;
// The feature byte of the tagger's gender group (M 1, F 2, and the
// epicene and neuter bits); its value is the number's gender code.
constexpr int32_t kGenderByte = 8;
static_assert(kGenderByte < kFeatureBitsBytes);

bool IsWordEnd(const char* p) {
  const auto c = static_cast<unsigned char>(*p);
  if (c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == kNoBreakSpace) return true;
  // The lead byte alone does not end a word; the byte after it must be 0x8D or 0x8F. Reading p[1]
  // stays within the string because *p is not NUL here.
  return c == kMarkerLead && (static_cast<unsigned char>(p[1]) == 0x8D || static_cast<unsigned char>(p[1]) == 0x8F);
}

bool EqualsCI(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }

}  // namespace

int32_t FrChar_IsLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return 1;
  // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1 letters.
  return u >= 0xC0 && u != 0xD7 && u != 0xF7 ? 1 : 0;
}

int32_t FrChar_IsCapital(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return 1;
  return u >= 0xC0 && u <= 0xDE && u != 0xD7 ? 1 : 0;
}

int32_t NormStr_NextWordIsCapitalised_Cfr(const char* afterDot) {
  if (afterDot == nullptr) return 0;
  const char* p = afterDot;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || static_cast<unsigned char>(*p) == kNoBreakSpace) ++p;
  // At least one blank is required: ". Le" gives 1, ".Le" gives 0.
  return p != afterDot && FrChar_IsCapital(*p) != 0 ? 1 : 0;
}

int32_t FrNumber_WordAfter(const char* text, char (&out)[kWordKeyBytes]) {
  out[0] = '\0';
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
  int32_t n = 0;
  while (!IsWordEnd(p)) {
    // Bytes past the 29th are not copied, but `p` still moves on, so the returned length covers
    // the whole word.
    if (n < kMaxTokenText) out[n++] = *p;
    ++p;
  }
  out[n] = '\0';
  return static_cast<int32_t>(p - text);
}

int32_t ReadingMode_Decide_Cfr(NormContext* context, const char* /*number*/, const char* after, WordAttr* attr,
                               int32_t /*mode*/, int32_t offset) {
  if (attr == nullptr) return 0;
  // A token ending exactly at `offset` means the number continues it, so `attr` keeps its gender.
  if (context != nullptr && context->tokens != nullptr && context->tokens->count > 0 &&
      context->tokens->tokens[context->tokens->count - 1].end == offset)
    return 0;
  char word[kWordKeyBytes];
  FrNumber_WordAfter(after, word);
  static constexpr const char* kFeminine[] = {"personne", "personnes", "seconde", "secondes"};
  for (const char* w : kFeminine)
    if (EqualsCI(word, w)) {
      // With this gender the speller reads 21 as "vingt et une".
      attr->kind = kFrGenderFeminine;
      return 0;
    }
  // Any other noun gives the number its gender through the tagger.
  if (word[0] == '\0' || context == nullptr || context->tagger == nullptr) return 0;
  if (TextNormaliser_TagWords(context, word) < 0) return 0;
  const TaggerWord* tagged = NewTagger_Word(context->tagger, 0);
  if (tagged != nullptr) attr->kind = tagged->features.bytes[kGenderByte];
  return 0;
}

int32_t FrNumber_SmallValue(const char* digits, int32_t length) {
  // Nine digits reach at most 999999999, which fits an int32_t; ten could overflow.
  if (digits == nullptr || length <= 0 || length > 9) return -1;
  int32_t v = 0;
  for (int32_t i = 0; i < length; ++i) {
    if (digits[i] < '0' || digits[i] > '9') return -1;
    v = v * 10 + (digits[i] - '0');
  }
  return v;
}
