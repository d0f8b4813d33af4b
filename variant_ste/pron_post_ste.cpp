// Scottish post-rules of a finished word (the voiced final s, the stress
// pattern across stress marks) and the changes at a word's end that the
// next word asks for ("the" before a vowel, "to" before a consonant, the D
// of "and" before DH).
#include <cstring>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_post.h"
#include "analysis_en/pron_text.h"
#include "core/kx_str.h"
#include "lang_build.h"

namespace {

// Adjusts finished phone strings in place, first within a word and then between two neighbours.
// The word pass voices a final s, then settles stress: across segments if the string holds stress
// marks, otherwise by keeping the first primary stress alone. The cross-word pass changes or
// removes the last phone of the first word according to the first phone of the next, so both words
// need their phones before it runs. Strings end in 0 and hold at most kMaxPhonesPerWord codes.
enum : uint8_t { AX0 = 16, AX1 = 17, AX2 = 18, D = 24, DH = 25, II0 = 42, II1 = 43, II2 = 44, S = 66, YH1 = 74,
                 YH2 = 75, Z = 76 };

bool IsPhoneCode(uint8_t code) { return code != 0 && code < kPhoneCount && PhoneTable[code][0] != '\0'; }
bool IsVowel(uint8_t code) {
  if (!IsPhoneCode(code)) return false;
  const char* name = PhoneTable[code];
  const char last = name[Str_Length(name) - 1];
  return last >= '0' && last <= '2';
}
bool IsMark(uint8_t code) { return code == kPhoneCodePrimaryMark || code == kPhoneCodeSecondaryMark; }
int Level(uint8_t code) { return PhoneCode_StressLevel(code); }
// Relies on a vowel's stress variants having consecutive codes: AX1 is 17 at level 1, so level 2
// gives 17 - 1 + 2 = 18, AX2.
void SetLevel(uint8_t* code, int level) { *code = static_cast<uint8_t>(*code - Level(*code) + level); }

bool EndsWith(const char* text, const char* suffix) { return Str_EndsWithEx(text, suffix, -1, 'S') == 1; }

bool StressedFrom(const uint8_t* phones, int32_t from, int32_t n) {
  for (int32_t k = from; k < n; ++k)
    if (Level(phones[k]) != 0) return true;
  return false;
}

// The source marks run parallel to the phones. Besides the possessive, a final s is voiced when
// the vowel before it came from a source marked 'S' and the s did not; the length test keeps both
// mark reads inside the string.
void FinalS(uint8_t* phones, int32_t n, const char* word, const char* marks) {
  if (n < 2 || phones[n - 1] != S) return;
  const bool vowelBefore = PhoneCode_IsNonRhoticVowel(phones[n - 2]) != 0;
  if (EndsWith(word, "'s") || EndsWith(word, "'S")) {
    if (vowelBefore) phones[n - 1] = Z;
  }
  if (phones[n - 1] == S && (EndsWith(word, "s") || EndsWith(word, "S")) && vowelBefore && marks != nullptr &&
      Str_Length(marks) >= n && marks[n - 2] == 'S' && marks[n - 1] != 'S')
    phones[n - 1] = Z;
}

// Stress across the marks: the first segment keeps the word's main stress, a
// later segment's primary becomes secondary once one was seen; the segment after
// the last mark keeps one secondary at most.
void StressAcrossMarks(uint8_t* phones, int32_t n, const char* boundaryMarks, int32_t tag) {
  // For tag 7 primarySeen stays false, so the rule for the tail after the last mark is not
  // reached.
  const bool numbers = tag == 7;
  const bool haveBoundaries = boundaryMarks != nullptr && boundaryMarks[0] != '\0';
  bool primarySeen = false;
  int32_t lastMark = -1;
  for (int32_t k = 0; k < n; ++k)
    if (IsMark(phones[k])) lastMark = k;
  int32_t start = 0;
  bool firstSegment = true;
  while (start <= lastMark) {
    // The scan needs no bound, because a mark is known to lie at or after start while start <=
    // lastMark.
    int32_t mark = start;
    while (!IsMark(phones[mark])) ++mark;
    const bool stressAfter = StressedFrom(phones, mark + 1, n);
    for (int32_t k = start; k < mark; ++k) {
      const int level = Level(phones[k]);
      if (level == 0) continue;
      if (firstSegment) {
        if (numbers) {
          if (level == 1 && stressAfter) SetLevel(&phones[k], 2);
        } else if (level == 1) {
          primarySeen = true;
        } else if (primarySeen && stressAfter) {
          // A secondary after the main stress is dropped when a later segment still carries
          // stress.
          SetLevel(&phones[k], 0);
        }
      } else if (!numbers && level == 1) {
        if (primarySeen) SetLevel(&phones[k], 2);
        primarySeen = true;
      }
    }
    if (phones[mark] == kPhoneCodeSecondaryMark && !haveBoundaries) phones[mark] = kPhoneCodeSyllableBreak;
    firstSegment = false;
    start = mark + 1;
  }
  if (!primarySeen) return;
  bool first = true;
  // With a primary already seen, tail levels 1, 2, 1 become 2, 0, 0.
  for (int32_t k = lastMark + 1; k < n; ++k) {
    const int level = Level(phones[k]);
    if (level == 0) continue;
    if (first) {
      if (level == 1) SetLevel(&phones[k], 2);
      first = false;
    } else {
      SetLevel(&phones[k], 0);
    }
  }
}

}  // namespace

void Pron_PostRules(uint8_t* phones, const char* word, const char* boundaryMarks, const char* sourceMarks,
                    int32_t tag, int32_t /*tokenClass*/) {
  if (phones == nullptr || word == nullptr) return;
  int32_t n = 0;
  while (n < kMaxPhonesPerWord && phones[n] != 0) ++n;
  phones[n] = 0;
  FinalS(phones, n, word, sourceMarks);
  bool marks = false;
  for (int32_t k = 0; k < n; ++k) marks = marks || IsMark(phones[k]);
  if (marks) {
    StressAcrossMarks(phones, n, boundaryMarks, tag);
    return;
  }
  // Without marks the first primary stays and later ones lose their stress, while secondaries are
  // kept: 1, 2, 1 becomes 1, 2, 0.
  bool primary = false;
  for (int32_t k = 0; k < n; ++k) {
    if (Level(phones[k]) != 1) continue;
    if (primary) SetLevel(&phones[k], 0);
    primary = true;
  }
}

void Pron_CrossWordRules(uint8_t* phonesA, uint8_t* phonesB, const char* textA, const char* /*textB*/,
                         int32_t /*tag*/, const TaggerWord* /*words*/, int32_t /*index*/,
                         const CandidateBlock* /*blocks*/, int32_t /*count*/) {
  if (phonesA == nullptr || phonesB == nullptr || textA == nullptr) return;
  int32_t n = 0;
  while (n < kMaxPhonesPerWord && phonesA[n] != 0) ++n;
  if (n == 0) return;
  // A next word without phones gives 0, which counts as neither vowel nor consonant, so the first
  // two rules leave the word alone.
  const uint8_t next = phonesB[0];
  uint8_t& last = phonesA[n - 1];
  if (Str_CaseCompare(textA, "the") == 0) {
    // The stress level carries over: AX1 becomes II1, AX2 becomes II2, and any other last phone
    // becomes II0.
    if (IsVowel(next)) last = last == AX2 ? II2 : last == AX1 ? II1 : II0;
  } else if (Str_CaseCompare(textA, "to") == 0 || Str_CaseCompare(textA, "into") == 0) {
    if (IsPhoneCode(next) && !IsVowel(next)) last = last == YH2 ? AX2 : last == YH1 ? AX1 : AX0;
  } else if (Str_CaseCompare(textA, "and") == 0 || Str_CaseCompare(textA, "around") == 0) {
    // Writing 0 over the last phone shortens the string by one, as in "and the".
    if (next == DH && last == D) last = 0;
  }
}
