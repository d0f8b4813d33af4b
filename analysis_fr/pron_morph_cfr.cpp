// A word read morpheme by morpheme along the marks of its chosen
// candidate: covered letters take the candidate's phones, each uncovered
// stretch is cut into a segment and read by a fixed reading, the dictionary,
// spelling, or English or French letter-to-sound. Also the English reading
// of a whole word.
#include <cstring>
#include <initializer_list>

#include "analysis_fr/dict_entry_cfr.h"
#include "analysis_fr/lts_trees_cfr.h"
#include "analysis_fr/pron_phones_cfr.h"
#include "analysis_fr/pron_sources_cfr.h"
#include "core/kx_str.h"

namespace {

// Builds the phones of a word in PronWork, appending piece by piece with a mark for the source of
// each phone. FrPron_ByMorphemes moves two positions along together: one over the letters, one
// over the candidate's phones, where the code 254 closes a morpheme. Letters the coverage string
// marks with '1' take the next candidate morpheme; for the others NextSegment cuts a piece and
// ReadUncovered tries the sources in turn until one answers. FrPron_EnglishWord is the separate
// path for a word read as English as a whole.
constexpr uint8_t kMorphemeEnd = 254;
constexpr uint8_t kInnerLiaison = 108;  // 'l'
constexpr uint8_t kSilentMark = 106;    // 'j'
constexpr uint8_t kFrTS = 78;
constexpr uint8_t kFrIL0 = 49;

int32_t Len(const char* s) { return static_cast<int32_t>(std::strlen(s)); }

bool IsVowelLetter(unsigned char c) {
  if (std::strchr("aeiouy", c) != nullptr && c != 0) return true;
  return c >= 0xE0 && c != 0xE7 && c != 0xF1 && c != 0xF7;
}

bool HoldsVowel(const char* s) {
  for (; *s != '\0'; ++s)
    if (IsVowelLetter(static_cast<unsigned char>(*s))) return true;
  return false;
}

// Tells which written characters have a counterpart in the letters string; WrittenRest and
// TakeLetter go by it to keep the two aligned.
bool Kept(unsigned char c) { return FrChar_IsLetter(c) || c == '-' || c == '\''; }

// The word as written from letter `p` on: just after the written character of
// letter p-1, so characters the letters drop (':') stay in front.
const char* WrittenRest(const char* word, int32_t p) {
  if (word == nullptr) return "";
  if (p <= 0) return word;
  // For the word "PC:s" and letters "pcs", p = 2 stops after the second kept character and gives
  // ":s", the colon included. A p past the end gives the empty rest.
  int32_t seen = 0;
  for (const char* w = word; *w != '\0'; ++w) {
    if (!Kept(static_cast<unsigned char>(*w))) continue;
    if (++seen == p) return w + 1;
  }
  return word + Len(word);
}

// The written characters before letter p are all capitals.
bool CapitalsBefore(const char* word, const char* rest) {
  // No text before the letter gives false, so a word that starts with "s" is not taken for a
  // suffix after capitals.
  if (word == nullptr || rest <= word) return false;
  for (const char* w = word; w < rest; ++w)
    if (FrChar_IsLetter(static_cast<unsigned char>(*w)) && !FrChar_IsCapital(static_cast<unsigned char>(*w)))
      return false;
  return true;
}

bool Is(const char* s, const char* text) { return std::strcmp(s, text) == 0; }

char MarkAt(const char* marks, int32_t p) { return p >= 0 && p < Len(marks) ? marks[p] : '\0'; }

// A cut piece in two parallel forms, the lookup letters and the characters as written. spellHint 2
// keeps ReadUncovered from spelling the piece; stemFollows skips only the Pron_ShouldSpell_Cfr
// test, so a spelling request from the dictionary still counts.
struct Segment {
  char letters[kFrWorkLetterBytes];
  char written[kFrWorkLetterBytes];
  int32_t length;
  int32_t spellHint;
  int32_t stemFollows;
};

void TakeLetter(Segment* seg, const char* letters, int32_t p, const char* rest) {
  if (seg->length >= kFrWorkLetterBytes - 1) return;
  // The written character of the letter: rest may begin with characters
  // the letters drop.
  while (*rest != '\0' && !Kept(static_cast<unsigned char>(*rest))) ++rest;
  seg->letters[seg->length] = letters[p];
  seg->written[seg->length] = *rest != '\0' ? *rest : letters[p];
  ++seg->length;
  seg->letters[seg->length] = '\0';
  seg->written[seg->length] = '\0';
}

// The whole rest of the word has to equal the text, so "s" matches only a final s.
bool RestIsOneOf(const char* rest, const char* a, const char* b, const char* c = nullptr) {
  return Str_CaseCompare(rest, a) == 0 || Str_CaseCompare(rest, b) == 0 ||
         (c != nullptr && Str_CaseCompare(rest, c) == 0);
}

// Cuts the uncovered segment that starts at letter `start`.
void NextSegment(const PronWork& work, int32_t start, const char* word, Segment* seg) {
  *seg = Segment{};
  const char* letters = work.letters;
  const char* marks = work.boundaryMarks;
  const char* coverage = work.coverage;
  const int32_t n = Len(letters);
  // With boundary marks the cuts mainly follow the marks; without them they come from the spelling
  // and the coverage.
  const bool withMarks = marks[0] != '\0';
  for (int32_t p = start; p < n; ++p) {
    if (p > start && MarkAt(coverage, p) == '1') break;
    const char* rest = WrittenRest(word, p);
    const int32_t taken = p - start;
    const bool first = taken == 0;
    if (withMarks) {
      const char mark = MarkAt(marks, p);
      if (first) {
        // Taken whole because FrPron_SegmentSpecials knows these endings with their hyphen.
        if (RestIsOneOf(rest, "-ce", "-je")) {
          for (int32_t q = p; q < p + 3 && q < n; ++q) TakeLetter(seg, letters, q, WrittenRest(word, q));
          seg->stemFollows = 1;
          return;
        }
        // The final s of "PC:s" or "PCs" is an ending, so the hint keeps it from being read as a
        // letter name.
        if (mark == 'c' || Str_CaseCompare(rest, ":s") == 0 ||
            (Str_CaseCompare(rest, "s") == 0 && CapitalsBefore(word, rest)))
          seg->spellHint = 2;
      } else {
        if (mark == '-') {
          // An apostrophe stays with the piece in front of it, while a hyphen is left to open the
          // next piece.
          if (letters[p] == '\'') TakeLetter(seg, letters, p, rest);
          break;
        }
        if (mark == 's' || rest[0] == ':') {
          if (mark == 's') seg->stemFollows = 1;
          break;
        }
        if (mark == 'x' && RestIsOneOf(rest, "s", "e", "es")) break;
        if (mark == 'c') {
          seg->stemFollows = 1;
          seg->spellHint = 2;
          break;
        }
        if (taken >= 2 && RestIsOneOf(rest, "hertz", "e", "s")) break;
      }
    } else {
      if (first) {
        if (Str_CaseCompare(rest, ":s") == 0 || (Str_CaseCompare(rest, "s") == 0 && CapitalsBefore(word, rest)))
          seg->spellHint = 2;
      } else {
        if (letters[p] == '-' || rest[0] == ':') break;
        if (taken == 1 && letters[p] == '\'') break;
        if (taken >= 2 && RestIsOneOf(rest, "s", "e")) break;
        if (RestIsOneOf(rest, "hertz", "'s")) break;
        // A word written with "Mc" gives up these two letters as a segment, for which
        // FrPron_SegmentSpecials has a reading.
        if (start == 0 && taken == 2 && word != nullptr && word[0] == 'M' && word[1] == 'c') break;
      }
    }
    TakeLetter(seg, letters, p, rest);
  }
}

void Put(uint8_t* out, std::initializer_list<uint8_t> codes) {
  int32_t k = 0;
  for (uint8_t c : codes) out[k++] = c;
  out[k] = 0;
}

// Appends phones with their own marks.
void AppendMarked(PronWork* work, const uint8_t* phones, const char* marks) {
  for (int32_t k = 0; phones[k] != 0; ++k) {
    const uint8_t one[2] = {phones[k], 0};
    PronWork_AppendPhones(work, one, marks[k] != '\0' ? marks[k] : 'A');
  }
}

uint8_t LastCode(const PronWork& work) {
  const int32_t n = PronWork_PhoneCount(&work);
  return n > 0 ? work.phones[n - 1] : 0;
}

// Appends the candidate phones of one morpheme from *k; *k moves past its end.
void AppendCandidateMorpheme(PronWork* work, int32_t* k) {
  uint8_t phones[kPhoneStringBytes];
  int32_t n = 0;
  while (*k < kPhoneStringBytes && work->candidatePhones[*k] != 0 && work->candidatePhones[*k] != kMorphemeEnd) {
    phones[n++] = work->candidatePhones[(*k)++];
  }
  phones[n] = 0;
  // Stepping over the end code leaves *k on the next morpheme: for codes 12 34 254 56 and a start
  // at 0, two phones are appended and *k becomes 3.
  if (*k < kPhoneStringBytes && work->candidatePhones[*k] == kMorphemeEnd) ++*k;
  PronWork_AppendPhones(work, phones, 'E');
}

void SkipCandidateMorpheme(const PronWork& work, int32_t* k) {
  while (*k < kPhoneStringBytes && work.candidatePhones[*k] != 0 && work.candidatePhones[*k] != kMorphemeEnd) ++*k;
  if (*k < kPhoneStringBytes && work.candidatePhones[*k] == kMorphemeEnd) ++*k;
}

void ReadUncovered(PronWork* work, const Segment& seg, int32_t pos, const char* word, int32_t plainWord,
                   char* spelledFlag) {
  uint8_t special[8];
  // A fixed reading may be empty, as for a silent ending, so the return value decides and not the
  // phones.
  if (FrPron_SegmentSpecials(seg.letters, special, work->boundaryMarks, pos, work->letters, plainWord) != 0) {
    const int32_t n = PronWork_PhoneCount(work);
    if (n > 0 && work->phones[n - 1] == kSilentMark) PronWork_Truncate(work, n - 1);
    PronWork_AppendPhones(work, special, 'A');
    return;
  }

  // The dictionary works on a separate PronWork, so a failed lookup leaves the word's own phones
  // as they were.
  PronWork part;
  std::memset(&part, 0, sizeof part);
  std::memcpy(part.letters, seg.letters, sizeof part.letters);
  std::memcpy(part.boundaryMarks, work->boundaryMarks, sizeof part.boundaryMarks);
  part.tag = work->tag;
  part.languageMode = work->languageMode;
  part.englishFlag = work->englishFlag;
  int32_t dictSpell = 0, englishHint = 0;
  if (Pron_FromDictionary_Cfr(&part, seg.letters, 0, &dictSpell, &englishHint, seg.written) != 0 &&
      part.phones[0] != 0) {
    PronWork_AppendPhones(work, part.phones, part.sourceMarks[0] != '\0' ? part.sourceMarks[0] : 'E');
    return;
  }

  const bool shouldSpell = (seg.stemFollows == 0 && Pron_ShouldSpell_Cfr(seg.written, static_cast<int32_t>(work->tag)) != 0) ||
                           dictSpell == 1;
  // True for a one-letter piece with more of the word behind it, which then goes to
  // letter-to-sound instead of being spelled. A word of one letter plus ":s" is the exception.
  const bool lastLetterOnly = seg.length == 1 && pos + seg.length < Len(work->letters) &&
                              std::strcmp(WrittenRest(word, seg.length), ":s") != 0;
  if (seg.spellHint != 2 && shouldSpell && !lastLetterOnly) {
    uint8_t phones[kPhoneStringBytes];
    char marks[kPhoneStringBytes];
    Pron_SpellLetters_Cfr(phones, seg.letters, marks, seg.written);
    AppendMarked(work, phones, marks);
    if (spelledFlag != nullptr) *spelledFlag = '1';
    return;
  }

  uint8_t phones[kFrLtsOutBytes] = {};
  // The word's flag or the dictionary's hint is enough for the English trees, whose phones carry
  // the mark 'F' rather than 'A'.
  if (work->englishFlag != 0 || englishHint != 0) {
    FrLts_EnglishWordOrEmpty(phones, seg.letters);
    PronWork_AppendPhones(work, phones, 'F');
  } else if (PronWork_PhoneCount(work) > 0 && Is(seg.letters, "-") && work->languageMode == kFrModeUndecided) {
    const uint8_t hyphen[2] = {kFrLetterBreak, 0};
    PronWork_AppendPhones(work, hyphen, 'A');
  } else {
    Pron_LetterToSound_Cfr(seg.letters, phones);
    PronWork_AppendPhones(work, phones, 'A');
  }
}

}  // namespace

// There are three outcomes: 0 means no fixed reading, 1 with phones gives one, and 1 with an empty
// out means the segment is silent. Comparisons are exact, so only lower-case segments match.
int32_t FrPron_SegmentSpecials(const char* segment, uint8_t* out, const char* boundaryMarks, int32_t start,
                               const char* word, int32_t plainWord) {
  if (segment == nullptr || out == nullptr) return 0;
  out[0] = 0;
  if (boundaryMarks == nullptr) boundaryMarks = "";
  if (word == nullptr) word = "";
  const int32_t length = Len(segment);
  const char before = start > 0 && start <= Len(word) ? word[start - 1] : '\0';
  const char markHere = MarkAt(boundaryMarks, start);
  const char markAfter = MarkAt(boundaryMarks, start + length);
  const bool atHyphen = before == '-' || markHere == '-';

  if (Is(segment, "er")) return Put(out, {kFrAX0, kFrR}), 1;
  if (Is(segment, "en")) return Put(out, {kFrAX0, kFrN}), 1;
  if (start == 0 && Is(segment, "mc")) return Put(out, {kFrM, kFrA0, kFrK}), 1;
  if (Is(segment, "-ce")) return Put(out, {kFrS}), 1;
  if (Is(segment, "-je")) return Put(out, {kFrZH}), 1;
  if (start > 0 && Is(segment, "'s")) return Put(out, {kFrS}), 1;
  if (Is(segment, "t") && atHyphen && (markAfter == 's' || word[start + 1] == '-')) {
    // In "a-t-il" the t stands at start 2; the loop skips the hyphen at 3 and finds i at 4, which
    // gives kFrTS. In "a-t-on" it finds o and gives kFrT.
    int32_t next = start + 1;
    while (word[next] == '-' || word[next] == '\'') ++next;
    return Put(out, {word[next] == 'i' ? kFrTS : static_cast<uint8_t>(kFrT)}), 1;
  }
  if ((Is(segment, "s") || Is(segment, "es") || Is(segment, "e")) && (atHyphen || markHere == 'x')) return 1;
  if (plainWord != 0 && start == 0) {
    if (Is(segment, "i")) return Put(out, {kFrA0, kFrJ}), 1;
    if (Is(segment, "e")) return Put(out, {kFrIL0}), 1;
  }
  return 0;
}

int32_t FrPron_ByMorphemes(PronWork* work, const char* word, int32_t plainWord, char* spelledFlag) {
  if (work == nullptr) return -1;
  const char* letters = work->letters;
  const int32_t n = Len(letters);
  if (n == 0) return 1;
  const char* marks = work->boundaryMarks;
  const char* coverage = work->coverage;
  int32_t pos = 0, k = 0;
  while (pos < n) {
    const uint8_t last = LastCode(*work);
    // Nothing is adjusted at the start or after a boundary unit, so an 'x' mark cannot put a
    // liaison behind another.
    if (last != 0 && (last < kFrLetterBreak || last > kInnerLiaison)) {
      const char before = pos > 0 ? letters[pos - 1] : '\0';
      const bool afterJoin = before == '\'' || before == '-';
      // The vowel test keeps the earlier stress when the remaining letters have no vowel to carry
      // one.
      if (pos > 0 && (marks[0] == 'p' || (marks[0] == 's' && afterJoin)) && MarkAt(marks, pos) == 's' &&
          HoldsVowel(letters + pos) && afterJoin) {
        // A second stem after an elision or hyphen takes the stress.
        const int32_t count = PronWork_PhoneCount(work);
        for (int32_t q = 0; q < count; ++q)
          if (FrPhone_IsVowel(work->phones[q]) && FrPhone_IsStressed(work->phones[q])) --work->phones[q];
      } else if (MarkAt(marks, pos) == 'x') {
        const uint8_t liaison[2] = {kInnerLiaison, 0};
        PronWork_AppendPhones(work, liaison, 'A');
      }
    }

    if (letters[pos] == 'a' && letters[pos + 1] == '-') {
      const uint8_t a[2] = {kFrA0, 0};
      PronWork_AppendPhones(work, a, 'A');
      ++pos;
      // The candidate's phones for this morpheme are passed over unread, or the next covered run
      // would get them.
      SkipCandidateMorpheme(*work, &k);
      continue;
    }

    if (MarkAt(coverage, pos) == '1') {
      int32_t end = pos + 1;
      // The covered run of this morpheme: up to the next uncovered letter or
      // the next morpheme mark.
      while (end < n && MarkAt(coverage, end) == '1' && (MarkAt(marks, end) == '0' || MarkAt(marks, end) == '\0'))
        ++end;
      const int32_t count = PronWork_PhoneCount(work);
      const uint8_t lastCode = LastCode(*work);
      // The T left by the stem is dropped before a covered final "ions", so the candidate's phones
      // for the ending take its place.
      if (end == n && n - pos == 4 && std::strcmp(letters + pos, "ions") == 0 && lastCode == kFrT) {
        PronWork_Truncate(work, count - 1);
      } else if (pos > 0 && letters[pos - 1] == '-' && (Is(letters + pos, "il") || Is(letters + pos, "ils"))) {
        // With T as the last phone, as "dit" leaves it before "-il", that phone turns into kFrTS;
        // after another phone kFrTS is added.
        if (lastCode == kFrT || lastCode == kFrTS) {
          work->phones[count - 1] = kFrTS;
        } else {
          const uint8_t ts[2] = {kFrTS, 0};
          PronWork_AppendPhones(work, ts, 'A');
        }
      }
      // One covered run takes one candidate morpheme, so the loop above must stop at each morpheme
      // mark to keep pos and k in step.
      AppendCandidateMorpheme(work, &k);
      pos = end;
      continue;
    }

    Segment seg;
    NextSegment(*work, pos, word, &seg);
    if (seg.length <= 0) {
      ++pos;  // a letter no rule takes
      continue;
    }
    ReadUncovered(work, seg, pos, word, plainWord, spelledFlag);
    pos += seg.length;
  }
  // A word never holds more than kMaxPhonesPerWord codes: the appends cut it
  // there, and the sentence goes on.
  return 1;
}

int32_t FrPron_EnglishWord(PronWork* work, int32_t spellHint) {
  if (work == nullptr) return -1;
  const char* letters = work->letters;
  const int32_t n = Len(letters);
  uint8_t phones[kFrLtsOutBytes] = {};
  char marks[kFrLtsOutBytes] = {};
  // Here 2 asks for letter names, unlike in Segment, where it bars spelling.
  if (spellHint == 2) {
    Pron_SpellLetterNames_Cfr(phones, letters, marks);
    AppendMarked(work, phones, marks);
    return 1;
  }
  if (n >= 2 && letters[n - 2] == '\'' && letters[n - 1] == 's') {
    char stem[kFrWorkLetterBytes];
    std::memcpy(stem, letters, static_cast<size_t>(n - 2));
    stem[n - 2] = '\0';
    // A single letter in front of 's, as in "b's", is read by its name.
    if (n - 2 == 1) {
      Pron_SpellLetterNames_Cfr(phones, stem, marks);
      AppendMarked(work, phones, marks);
    } else {
      if (FrLts_EnglishWordOrEmpty(phones, stem) == 0) return 1;
      PronWork_AppendPhones(work, phones, 'F');
    }
    // Works on the phones already in place, so the stem has to be appended first.
    PhoneStr_AppendPossessiveS_Cfr(work->phones, work->sourceMarks);
    return 1;
  }
  FrLts_EnglishWordOrEmpty(phones, letters);
  PronWork_AppendPhones(work, phones, 'F');
  return 1;
}
