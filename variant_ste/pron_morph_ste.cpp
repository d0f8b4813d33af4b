// Scottish morpheme-by-morpheme assembly: endings first where the word has
// more than one morpheme, then the chosen candidate's phones for the letters
// it covers, and the remaining runs from the dictionary, spelled or by
// letter-to-sound; a stem mark opens a new stressed segment (252). The suffix
// and clitic rules are the Scottish ones (variant_ste/pron_suffix_ste.cpp).
#include <cstring>

#include "analysis_en/dict_entry.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_internal.h"
#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_morph.h"
#include "analysis_en/pron_spell.h"
#include "analysis_en/rules.h"
#include "core/kx_str.h"
#include "lang_build.h"
#include "variant_ste/pron_suffix_ste.h"

namespace {

// A morpheme's phones may not bring the word past 63 codes.
constexpr int32_t kMorphemeLimit = kMaxPhonesPerWord - 1;

enum : uint8_t { EE1 = 27, OO1 = 56 };

struct Collected {
  int32_t length;
  int32_t kind;      // 2 after a compound mark 'c', 1 after 'x', else 0
  bool beforeStem;   // the mark after the run is 's'
};

bool EndsInMark(const PronWorkRecord& work) {
  const int32_t n = PronWork_PhoneCount(&work);
  return n > 0 && (work.phones[n - 1] == kPhoneCodePrimaryMark || work.phones[n - 1] == kPhoneCodeSecondaryMark);
}

bool HasAnalyses(const char* folded, int32_t from, int32_t length) {
  if (length <= 0 || length >= kWordKeyBytes) return false;
  char prefix[kWordKeyBytes];
  std::memcpy(prefix, folded + from, static_cast<size_t>(length));
  prefix[length] = '\0';
  DictEntry entry;
  int32_t analyses = 0;
  return PronDict_Lookup(prefix, &entry, &analyses) == 1 && analyses == 1;
}

Collected Collect(const char* folded, const char* letterMarks, int32_t position, const char* marks, char* morph,
                  const char* word, char* writtenMorph, int32_t tag) {
  Collected c{0, 0, false};
  morph[0] = '\0';
  writtenMorph[0] = '\0';
  const int32_t n = Str_Length(folded);
  const int32_t written = Str_Length(word);
  if (position < 0 || position >= n || position >= written) return c;
  const char* lm = letterMarks != nullptr ? letterMarks : "";
  const int32_t lmLength = Str_Length(lm);
  const char* bm = marks != nullptr ? marks : "";
  const int32_t bmLength = Str_Length(bm);
  auto covered = [&](int32_t i) { return i < lmLength && lm[i] == '1'; };
  int32_t end = position + 1;
  for (; end < n && end < written; ++end) {
    if (covered(end) || word[end] == ':') break;
    if (bmLength > 0 ? (end < bmLength && (bm[end] == '-' || bm[end] == 's')) : folded[end] == '-') break;
  }
  // An unknown word: a known stem followed by "er" or "en" ends before them.
  if (tag == 13 && end - position > 2 &&
      (std::strncmp(folded + end - 2, "er", 2) == 0 || std::strncmp(folded + end - 2, "en", 2) == 0) &&
      HasAnalyses(folded, position, end - position - 2))
    end -= 2;
  for (int32_t i = position; i < end && i < bmLength && c.kind == 0; ++i) {
    if (bm[i] == 'c') c.kind = 2;
    if (bm[i] == 'x') c.kind = 1;
  }
  c.beforeStem = end < bmLength && bm[end] == 's';
  c.length = end - position;
  if (c.length >= kWordKeyBytes) c.length = kWordKeyBytes - 1;
  std::memcpy(morph, folded + position, static_cast<size_t>(c.length));
  morph[c.length] = '\0';
  std::memcpy(writtenMorph, word + position, static_cast<size_t>(c.length));
  writtenMorph[c.length] = '\0';
  return c;
}

// Whether a candidate morpheme begins at letter i: a covered letter after an
// uncovered one, at the word's start, or where a boundary mark opens one.
bool MorphemeStarts(const char* letterMarks, int32_t letterLength, const char* marks, int32_t markLength, int32_t i) {
  if (i < 0 || i >= letterLength || letterMarks[i] != '1') return false;
  return i == 0 || letterMarks[i - 1] != '1' || (i < markLength && marks[i] != '0');
}

// The read position in the candidate phones after the morpheme at `read`
// and its 254.
int32_t SkipCandidateMorpheme(const uint8_t* candidate, int32_t read) {
  while (read < kPhoneStringBytes && candidate[read] != 0 && candidate[read] != kPhoneCodeMorphemeSeparator) ++read;
  if (read < kPhoneStringBytes && candidate[read] == kPhoneCodeMorphemeSeparator) ++read;
  return read;
}

// The run's phones into `morphWork`: 1, -1 when the speller fails.
int32_t PronounceRun(PronWorkRecord* morphWork, const char* morph, const char* written, const Collected& c,
                     bool endsWord, int32_t tag, const TaggerWord* words, int32_t index, char* mark) {
  PronWork_Clear(morphWork);
  morphWork->tag = tag;
  std::memcpy(morphWork->text, morph, sizeof morphWork->text);
  *mark = 'A';
  if (Pron_FixedSuffixPhones(morph, morphWork->phones) == 1) return 1;
  if (std::strcmp(morph, "e") == 0 || std::strcmp(morph, "o") == 0) {
    morphWork->phones[0] = morph[0] == 'e' ? EE1 : OO1;
    morphWork->phones[1] = 0;
    return 1;
  }
  int32_t dictSpell = 0;
  if (Pron_FromDictionary(morphWork, written, words, index, &dictSpell) == 1) return 1;
  bool spell = c.kind == 0 && ((!c.beforeStem && Pron_ShouldSpell(written) == 1) ||
                               (dictSpell == 1 && (endsWord || c.length > 2)));
  if (!spell) {
    uint8_t lts[kPhoneStringBytes] = {};
    Pron_LetterToSound(morph, lts);
    lts[kMaxPhonesPerWord] = 0;
    if (lts[0] != 0) {
      PronWork_Clear(morphWork);
      PronWork_AppendString(morphWork, lts, 'A', kMaxPhonesPerWord);
      return 1;
    }
  }
  PronWork_Clear(morphWork);
  uint8_t phones[kPhoneStringBytes] = {};
  char marks[kPhoneStringBytes] = {};
  if (Pron_SpellLetters(phones, morph, marks, written) < 0) return -1;
  PronWork_Append(morphWork, phones, PronPhones_Length(phones, kMaxPhonesPerWord), 'S', marks, kMaxPhonesPerWord);
  *mark = 0;  // the letters keep their own marks
  return 1;
}

}  // namespace

int32_t Pron_CollectMorpheme(const char* folded, const char* letterMarks, int32_t position, const char* marks,
                             char* morph, const char* word, char* writtenMorph, int32_t* kind, int32_t tag) {
  if (kind != nullptr) *kind = 0;
  if (folded == nullptr || morph == nullptr || writtenMorph == nullptr || word == nullptr) return 0;
  const Collected c = Collect(folded, letterMarks, position, marks, morph, word, writtenMorph, tag);
  if (kind != nullptr) *kind = c.kind;
  return c.length;
}

int32_t Pron_ByMorphemes(PronWorkRecord* work, const char* word, const TaggerWord* words, int32_t index,
                         int32_t /*count*/) {
  if (work == nullptr || word == nullptr) return 1;
  const char* text = work->text;
  const int32_t n = Str_Length(text);
  if (n == 0 || PronWork_PhoneCount(work) >= kMaxPhonesPerWord) return 1;
  const char* marks = work->marks;
  const int32_t markLength = Str_Length(marks);
  const char* letterMarks = work->letterMarks;
  const int32_t letterLength = Str_Length(letterMarks);
  const uint8_t* candidate = work->candidatePhones;
  const bool severalMorphemes = Str_RestIsZeros(marks) != 1;
  int32_t read = 0;
  PronWorkRecord morphWork;
  const uint8_t stressMark = kPhoneCodePrimaryMark;

  int32_t position = 0;
  while (position < n && PronWork_PhoneCount(work) < kMaxPhonesPerWord) {
    if (PronWork_PhoneCount(work) > 0 && !EndsInMark(*work) && position < markLength && marks[position] == 's' &&
        PronWork_Append(work, &stressMark, 1, 'A', nullptr, kMaxPhonesPerWord) == 0)
      return 1;

    if (severalMorphemes || work->tag == 13) {
      PronWork_Clear(&morphWork);
      morphWork.tag = work->tag;
      int32_t consumed = 0;
      int32_t segmentCut = 0;
      const int32_t r = Pron_SuffixRules_Ste(&morphWork, word, position, &consumed, &segmentCut, work->tag);
      if (r == -1) return -1;
      if (r == 1 && consumed > 0) {
        if (PronWork_Append(work, morphWork.phones, PronWork_PhoneCount(&morphWork), 'A', nullptr, kMorphemeLimit) == 0)
          return 1;
        const int32_t end = position + consumed < n ? position + consumed : n;
        if (segmentCut == 1) {
          // The word goes on: the candidate's morphemes that begin in the
          // letters just read are spoken, and a covered letter that carries
          // one of them on past the cut has no phones left to copy.
          for (int32_t i = position; i < end; ++i)
            if (MorphemeStarts(letterMarks, letterLength, marks, markLength, i))
              read = SkipCandidateMorpheme(candidate, read);
          position = end;
          while (position < n && position > 0 && position < letterLength && letterMarks[position] == '1' &&
                 letterMarks[position - 1] == '1' && !MorphemeStarts(letterMarks, letterLength, marks, markLength, position))
            ++position;
        } else {
          position = end;
        }
        continue;
      }
    }

    if (position < letterLength && letterMarks[position] == '1') {
      const int32_t from = read;
      while (read < kPhoneStringBytes && candidate[read] != 0 && candidate[read] != kPhoneCodeMorphemeSeparator) ++read;
      if (PronWork_Append(work, candidate + from, read - from, 'E', nullptr, kMaxPhonesPerWord) == 0) return 1;
      if (read < kPhoneStringBytes && candidate[read] == kPhoneCodeMorphemeSeparator) ++read;
      ++position;
      while (position < n && position < letterLength && letterMarks[position] == '1' &&
             !(position < markLength && marks[position] != '0'))
        ++position;
      continue;
    }

    if (text[position] == '-' && PronWork_PhoneCount(work) > 0 && !EndsInMark(*work)) {
      if (PronWork_Append(work, &stressMark, 1, 'A', nullptr, kMaxPhonesPerWord) == 0) return 1;
      ++position;
      continue;
    }

    char morph[kWordKeyBytes];
    char written[kWordKeyBytes];
    const Collected c = Collect(text, letterMarks, position, marks, morph, word, written, work->tag);
    if (c.length <= 0) {
      ++position;  // a word shorter as written than folded: step over the letter
      continue;
    }
    char mark = 'A';
    if (PronounceRun(&morphWork, morph, written, c, position + c.length >= n, work->tag, words, index, &mark) == -1)
      return -1;
    const int32_t morphLength = PronWork_PhoneCount(&morphWork);
    if (morphLength > 0 &&
        PronWork_Append(work, morphWork.phones, morphLength, mark, mark == 0 ? morphWork.sourceMarks : nullptr,
                        kMorphemeLimit) == 0)
      return 1;
    position += c.length;
  }
  return 1;
}
