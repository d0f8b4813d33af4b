// The per-word work record of the French builder and its small helpers:
// letters, phone appends within the word's limit, syllable breaks, stress,
// function words and the chosen candidate.
#include <cstring>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/pron_phones_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_str.h"

namespace {

inline int32_t Len(const uint8_t* p) { return static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(p))); }

// Linear search, case-insensitive; bytes of 0x80 and above in \x escapes.
constexpr const char* FrFunctionWords[] = {
    "a", "ai", "aie", "aient", "aies", "ains", "ait", "as", "au", "aura", "aurai", "auraient", "aurais", "aurait",
    "auras", "aurez", "auriez", "aurions", "aurons", "auront", "aux", "avaient", "avais", "avait", "avec", "avez",
    "aviez", "avions", "avoir", "avons", "ayant", "ayez", "ayons", "car", "ce", "ces", "cet", "cette", "cependant",
    "chez", "comme", "comment", "dans", "de", "des", "donc", "dont", "du", "elle", "elles", "en", "es", "et", "eu",
    "eue", "eues", "eurent", "eus", "eusse", "eussent", "eusses", "eussiez", "eussions", "euss\xe9", "eut",
    "e\xfbmes", "e\xfbt", "furent", "fus", "fusse", "fussent", "fusses", "fussiez", "fussions", "fut", "f\xfbmes",
    "f\xfbt", "f\xfbtes", "il", "ils", "je", "jusqu'au", "jusqu'\xe0", "jusque", "jusqu", "la", "le", "les", "leur",
    "leurs", "lorsque", "lorsqu", "lui", "mais", "ma", "me", "mon", "vos", "nos", "mes", "ni", "nous", "on", "ont",
    "ou", "o\xf9", "pa", "par", "parce", "pasque", "pasqu", "pour", "presque", "presqu", "puis", "puisque", "puisqu",
    "puisqu'il", "puisqu'ils", "puisqu'elle", "puisqu'elles", "puisqu'un", "puisqu'une", "puisqu'on", "puisqu'au",
    "puisqu'\xe0", "que", "qui", "quoi", "sa", "se", "sera", "serai", "seraient", "serais", "serait", "seras",
    "serez", "seriez", "serions", "serons", "seront", "ses", "si", "sinon", "soi", "soient", "sois", "soit",
    "sommes", "son", "sont", "sous", "soyez", "soyons", "suis", "sur", "ta", "te", "tes", "ton", "tu", "un", "une",
    "va", "vas", "vers", "vont", "vous", "y", "\xe0", "\xe7" "a", "\xe9taient", "\xe9tais", "\xe9tait", "\xe9tant",
    "\xe9tiez", "\xe9tions", "\xe9t\xe9", "\xeates", "\xeatre", "est"};
// Adding or removing a word means changing this count too.
static_assert(sizeof FrFunctionWords / sizeof FrFunctionWords[0] == 182);

// A lone candidate is taken whatever its selected value. Otherwise the first one marked 1 wins,
// then the first not marked -1: values -1, 0, 0 choose index 1. If all are -1 the result is null,
// which callers treat as no candidate.
const WordCandidate* ChosenCandidate(const CandidateBlock* block) {
  if (block == nullptr || block->count <= 0) return nullptr;
  const int32_t count = block->count < kMaxWordCandidates ? block->count : kMaxWordCandidates;
  if (count == 1) return &block->candidates[0];
  for (int32_t k = 0; k < count; ++k)
    if (block->candidates[k].selected == 1) return &block->candidates[k];
  int32_t k = 0;
  while (k < count && block->candidates[k].selected == -1) ++k;
  return k < count ? &block->candidates[k] : nullptr;
}

// A compound reports the tag kept in compoundTag, so callers do not see the compound tag of the
// candidate itself. Tag 0 stands for no candidate.
int32_t CandidateTag(const WordCandidate* c) {
  if (c == nullptr) return 0;
  return c->tag == kFrTagCompound ? c->compoundTag : c->tag;
}

// The limit comes from the source array, so out needs room for N bytes. The result is terminated
// even if the source fills its array without a zero.
template <size_t N>
void CopyText(char* out, const char (&text)[N]) {
  size_t n = 0;
  while (n + 1 < N && text[n] != '\0') {
    out[n] = text[n];
    ++n;
  }
  out[n] = '\0';
}

}  // namespace

// Both conditions count: a mode from 1 to 3 with the flag at 0 is not an English reading.
bool PronWork_IsEnglishReading(const PronWork* work) {
  return work != nullptr && work->englishFlag != 0 && work->languageMode >= 1 && work->languageMode <= 3;
}

// Stops one short of the buffer size, so the result is a valid index for a terminator even if no
// zero is found.
int32_t PronWork_PhoneCount(const PronWork* work) {
  int32_t n = 0;
  while (n < kFrWorkPhoneBytes - 1 && work->phones[n] != 0) ++n;
  return n;
}

// Returns 1 when everything fitted or there was nothing to do, and 0 when the tail was cut. With
// room for two more codes, a string of five adds its first two and returns 0.
int32_t PronWork_AppendPhones(PronWork* work, const uint8_t* phones, char mark) {
  if (work == nullptr || phones == nullptr) return 1;
  int32_t n = PronWork_PhoneCount(work);
  int32_t k = 0;
  for (; phones[k] != 0 && n < kMaxPhonesPerWord; ++k, ++n) {
    work->phones[n] = phones[k];
    work->sourceMarks[n] = mark;
  }
  work->phones[n] = 0;
  work->sourceMarks[n] = '\0';
  return phones[k] == 0 ? 1 : 0;
}

// An index outside the buffer changes nothing. One beyond the current end does not lengthen the
// word, since the earlier zero still ends it.
void PronWork_Truncate(PronWork* work, int32_t n) {
  if (work == nullptr || n < 0 || n >= kFrWorkPhoneBytes) return;
  work->phones[n] = 0;
  work->sourceMarks[n] = '\0';
}

// Needs a non-null record, unlike the append. The mark string is cut to the phone count, so both
// end together.
void PronWork_SetMarks(PronWork* work, char mark) {
  const int32_t n = PronWork_PhoneCount(work);
  for (int32_t k = 0; k < n; ++k) work->sourceMarks[k] = mark;
  work->sourceMarks[n] = '\0';
}

// Keeps letters, marks and coverage aligned while characters are dropped. For "a.b" with marks
// "s0s" the letters become "ab" and the marks "ss". Empty text leaves the record as it was and
// still returns 1.
int32_t PronWork_LoadLetters(PronWork* work, const char* text) {
  if (work == nullptr || text == nullptr || text[0] == '\0') return 1;
  char marks[kFrWorkMarkBytes];
  char coverage[kFrWorkMarkBytes];
  // The loop looks marks up by text position in these copies, while the record's own strings are
  // rewritten at their shorter positions.
  CopyText(marks, work->boundaryMarks);
  CopyText(coverage, work->coverage);
  const int32_t markLength = static_cast<int32_t>(std::strlen(marks));
  const int32_t coverageLength = static_cast<int32_t>(std::strlen(coverage));
  int32_t n = 0, m = 0, c = 0;
  for (int32_t i = 0; text[i] != '\0' && n < kFrWorkLetterBytes - 1; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    char kept = 0;
    if (FrChar_IsLetter(ch)) {
      kept = static_cast<char>(Char_ToLowerU(ch));
    } else if (ch == '-' || ch == '\'') {
      if (text[i + 1] == '\0') break;  // a final hyphen or apostrophe is not read
      kept = static_cast<char>(ch);
    } else {
      continue;
    }
    work->letters[n++] = kept;
    // Marks may be shorter than the text; letters past their end get none, so each string has its
    // own write index and terminator.
    if (i < markLength) work->boundaryMarks[m++] = marks[i];
    if (i < coverageLength) work->coverage[c++] = coverage[i];
  }
  work->letters[n] = '\0';
  work->boundaryMarks[m] = '\0';
  work->coverage[c] = '\0';
  return 1;
}

// Splits before a single consonant between vowels, between two vowels, and before the last
// consonant of a cluster that follows a vowel. Codes 1 76 1 become 1 103 76 1, and 3 72 76 1
// become 3 72 103 76 1.
int32_t FrPron_MarkSyllableBreaks(PronWork* work) {
  if (work == nullptr) return 1;
  const int32_t n = PronWork_PhoneCount(work);
  if (n == 0) return 1;
  bool breakAfter[kFrWorkPhoneBytes] = {};
  // Both tests answer false outside the word, so looking two codes ahead near the end needs no
  // further check.
  auto vowel = [&](int32_t i) { return i >= 0 && i < n && FrPhone_IsVowel(work->phones[i]); };
  auto consonant = [&](int32_t i) { return i >= 0 && i < n && FrPhone_IsConsonant(work->phones[i]); };
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (vowel(i) && ((consonant(i + 1) && vowel(i + 2)) || vowel(i + 1))) {
      breakAfter[i] = true;
    } else if (consonant(i) && consonant(i + 1) && vowel(i + 2)) {
      // A cluster is split only if a vowel comes earlier in the same stretch; a code of 103 or
      // above ends the search. So 76 72 1 at the start of a word stays whole.
      for (int32_t k = i - 1; k >= 0 && work->phones[k] < kFrSyllableBreak; --k) {
        if (vowel(k)) {
          breakAfter[i] = true;
          break;
        }
      }
    }
  }
  // The result is built aside because inserted breaks would overwrite phones not yet read.
  uint8_t phones[kFrWorkPhoneBytes];
  char marks[kFrWorkPhoneBytes];
  int32_t out = 0;
  for (int32_t i = 0; i < n && out < kMaxPhonesPerWord; ++i) {
    phones[out] = work->phones[i];
    marks[out] = work->sourceMarks[i];
    ++out;
    if (breakAfter[i]) {
      if (out >= kMaxPhonesPerWord) break;  // no room for the break: the word ends here
      phones[out] = kFrSyllableBreak;
      // The break takes the mark of the phone before it, which keeps one mark per code for the
      // steps that test marks.
      marks[out] = work->sourceMarks[i];
      ++out;
    }
  }
  std::memcpy(work->phones, phones, static_cast<size_t>(out));
  std::memcpy(work->sourceMarks, marks, static_cast<size_t>(out));
  work->phones[out] = 0;
  work->sourceMarks[out] = '\0';
  return 1;
}

int32_t FunctionWords_Contains_Cfr(const char* word, int32_t tag) {
  if (word == nullptr) return 0;
  for (const char* entry : FrFunctionWords) {
    // "un" tagged as a numeral is the one listed word that is refused; with another tag it counts
    // as a function word.
    if (Str_CaseCompare(word, entry) == 0) return (tag == kFrTagNumeral && Str_CaseCompare(word, "un") == 0) ? 0 : 1;
  }
  return 0;
}

// Copies the phones and, if none is stressed, raises the last vowel. J passes the stress test, so
// a string containing it is copied unchanged, as is one without vowels. A null input gives an
// empty output.
void Pron_EnsurePrimaryStress_Cfr(const uint8_t* phones, uint8_t* out) {
  if (out == nullptr) return;
  int32_t n = 0;
  bool stressed = false;
  while (phones != nullptr && n < kPhoneStringBytes - 1 && phones[n] != 0) {
    out[n] = phones[n];
    stressed = stressed || FrPhone_IsStressed(phones[n]);
    ++n;
  }
  out[n] = 0;
  if (stressed) return;
  for (int32_t k = n - 1; k >= 0; --k) {
    if (FrPhone_IsVowel(out[k])) {
      // The stressed form directly follows the unstressed one in the codes: kFrAN0, 9, becomes
      // kFrAN1, 10.
      out[k] = static_cast<uint8_t>(out[k] + 1);
      return;
    }
  }
}

// Each output may be null and is then skipped. Without a chosen candidate the others are cleared,
// so nothing from a previous word remains in them.
int32_t CandidateBlock_GetSelected_Cfr(const CandidateBlock* block, FeatureBits* features, char* boundaryMarks,
                                       uint8_t* flagByte, uint8_t* candidatePhones, char* coverage) {
  const WordCandidate* c = ChosenCandidate(block);
  if (features != nullptr) {
    if (c != nullptr)
      *features = c->features;
    else
      std::memset(features, 0, sizeof *features);
  }
  if (boundaryMarks != nullptr) {
    if (c != nullptr)
      CopyText(boundaryMarks, c->marks);
    else
      boundaryMarks[0] = '\0';
  }
  if (flagByte != nullptr) *flagByte = c != nullptr ? c->fFlag : 0;
  if (candidatePhones != nullptr) {
    candidatePhones[0] = 0;
    if (c != nullptr) {
      // Copies the full fixed size, so the receiving buffer must hold kPhoneStringBytes; the last
      // byte is then forced to zero in case the stored string has no end.
      std::memcpy(candidatePhones, c->phones, kPhoneStringBytes);
      candidatePhones[kPhoneStringBytes - 1] = 0;
    }
  }
  if (coverage != nullptr) {
    if (c != nullptr)
      CopyText(coverage, c->letterMarks);
    else
      coverage[0] = '\0';
  }
  return CandidateTag(c);
}

// Chooses the candidate by the same rule as the fuller getter, so the language decision and the
// later reading agree on one candidate as long as the block does not change in between.
int32_t CandidateBlock_GetSelectedMarks_Cfr(const CandidateBlock* block, int32_t* ruleWord, char* boundaryMarks) {
  const WordCandidate* c = ChosenCandidate(block);
  // The candidate's last field: the summed morpheme cost, which the dictionary's
  // origin number is measured against.
  if (ruleWord != nullptr) *ruleWord = c != nullptr ? c->cost : 0;
  if (boundaryMarks != nullptr) {
    if (c != nullptr)
      CopyText(boundaryMarks, c->marks);
    else
      boundaryMarks[0] = '\0';
  }
  return CandidateTag(c);
}
