// Scottish sentence pronunciation: the per-word source order, the context
// readings of "a", "Ms", "WHO" and "IS", syllable breaks inside a word, the
// changes at a word's end that the next word asks for, and the multiword
// list that gives several words their phones at once.
#include "variant_ste/pron_sentence_ste.h"

#include <cstring>
#include <initializer_list>

#include "analysis_en/dict_entry.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_internal.h"
#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_morph.h"
#include "analysis_en/pron_post.h"
#include "analysis_en/pron_text.h"
#include "analysis_en/pron_spell.h"
#include "analysis_en/rules.h"
#include "analysis_en/tagger.h"
#include "core/kx_str.h"
#include "lang_build.h"

namespace {

// Scottish phone codes the rules write.
enum : uint8_t {
  AH2 = 9, AI2 = 12, AX0 = 16, B = 22, CH = 23, D = 24, EE0 = 26, EE1 = 27, EH1 = 30, IH1 = 40, J = 45, L = 48,
  M = 49, OO1 = 56, S = 66, YH0 = 73, Z = 76,
  // Stands between the letter names of a spelled-out reading, so that each name opens its own
  // stressed segment.
  Join = kPhoneCodePrimaryMark,
};

// Plain char may be signed, so letters above 0x7F must be converted before they serve as a table
// index or are compared with 0x80.
inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
bool IsSmall(char c) { return (Char_ClassU(U(c)) & kCharSmall) != 0; }
bool SingleCapital(const char* text) { return text[0] != '\0' && text[1] == '\0' && IsCapital(text[0]); }

bool IsPhoneCode(uint8_t code) { return code != 0 && code < kPhoneCount && PhoneTable[code][0] != '\0'; }

// The Scottish lower-cased, accent-folded letters of a word.
void FoldLetters(char* out, const char* text) {
  // The output must hold kWordKeyBytes. One accented letter may become several plain ones, so the
  // result can differ in length from the written word, and both loops check the room left.
  char lower[kWordKeyBytes] = {};
  PronText_Fold(lower, text);
  int32_t n = 0;
  for (int32_t i = 0; lower[i] != '\0' && n < kWordKeyBytes - 1; ++i) {
    const unsigned char c = U(lower[i]);
    if (c < 0x80) {
      out[n++] = lower[i];
      continue;
    }
    for (const char* f = AccentFoldTable[c - 0x80]; *f != '\0' && n < kWordKeyBytes - 1; ++f) out[n++] = *f;
  }
  out[n] = '\0';
}

// Returns 1 so that a rule can hand the result straight back as "handled". There is no bounds
// check: a list must leave room for the final 0. Source marks are not set here; PronounceWord
// fills them afterwards.
int32_t SetPhones(PronWorkRecord* work, std::initializer_list<uint8_t> codes) {
  int32_t n = 0;
  for (uint8_t c : codes) work->phones[n++] = c;
  work->phones[n] = 0;
  return 1;
}

int32_t LetterReading(PronWorkRecord* work) { return SetPhones(work, {EE1}); }

bool OneOf(const char* text, std::initializer_list<const char*> list) {
  for (const char* s : list)
    if (std::strcmp(text, s) == 0) return true;
  return false;
}

// 1 when the proper-noun group of the features holds PN and nothing else.
bool OnlyPersonName(const FeatureBits* bits) {
  uint32_t bit = 0;
  const int32_t field = FeatureCode_Field(kFeatPN, &bit);
  // Equality rather than a bit test: a further bit in the same field makes the answer false. A
  // field of 0 is refused as well.
  return field != 0 && FeatureBits_Field(bits, field) == bit;
}

// The tests of "a" that come after its neighbours' words and breaks: only a
// capital A can still be the letter here.
int32_t CapitalAInContext(const TaggerWord* words, int32_t i, int32_t count, PronWorkRecord* work) {
  const TaggerWord& w = words[i];
  if (std::strcmp(w.text, "A") != 0) return 0;
  const TaggerWord* n = i + 1 < count ? &words[i + 1] : nullptr;
  if (i == 0) {
    // With no word before it, a sentence-initial "A" needs a single capital after it, as in "A B",
    // or its own word mark 3.
    if ((n != nullptr && SingleCapital(n->text)) || w.wordMark == 3) return LetterReading(work);
    return 0;
  }
  const TaggerWord& p = words[i - 1];
  // A capital between two words that start small, as in "from A to", cannot be there for the start
  // of a sentence, so it is taken as the letter.
  if (n != nullptr && IsSmall(p.text[0]) && IsSmall(n->text[0])) return LetterReading(work);
  if (SingleCapital(p.text) || (n != nullptr && SingleCapital(n->text)) || w.wordMark == 3)
    return LetterReading(work);
  if (Str_CaseCompare(p.text, "Triple") == 0 || Str_CaseCompare(p.text, "Class") == 0 ||
      Str_CaseCompare(p.text, "plan") == 0)
    return LetterReading(work);
  if (OnlyPersonName(&p.features)) return LetterReading(work);
  return -1;  // on to the fixed words, which "A" is not
}

// Returns 1 with the letter's phone written, or 0 to leave the word to the later sources as an
// article. The tests run from the surest neighbours to break codes and then capitals, and the
// first that fits decides. The next word's tag must already be chosen.
int32_t ArticleOrLetter(const TaggerWord* words, int32_t i, int32_t count, PronWorkRecord* work) {
  const TaggerWord& w = words[i];
  const TaggerWord* p = i > 0 ? &words[i - 1] : nullptr;
  if (p != nullptr && (std::strcmp(p->text, "an") == 0 || std::strcmp(p->text, "the") == 0))
    return LetterReading(work);
  // An article needs a word after it, so a final "a" is the letter. The return also guarantees
  // that words[i + 1] exists below.
  if (i + 1 >= count) return LetterReading(work);
  const TaggerWord& n = words[i + 1];
  if (n.tag == 4 || OneOf(n.text, {"am", "are", "be", "been", "being", "is", "was", "were", "of"}) ||
      Str_EndsWithEx(n.text, "'m", -1, 'S') == 1 || Str_EndsWithEx(n.text, "'re", -1, 'S') == 1)
    return LetterReading(work);
  bool breaks = true;
  // Before a word of tag 11 a capital inside the sentence is the letter. At the sentence start
  // break code 5 alone decides, and the other break tests are skipped.
  if (n.tag == 11) {
    if (i > 0 && std::strcmp(w.text, "A") == 0) return LetterReading(work);
    if (i == 0) {
      if (w.breakCode == 5) return LetterReading(work);
      breaks = false;
    }
  }
  if (breaks) {
    // After a word with break code 1, an own break of 1 or 5 isolates the "a" and makes it the
    // letter. Without that earlier break, code 5 still suffices, but code 1 counts only before a
    // word of tag 6.
    if (p != nullptr && p->breakCode == 1) {
      if (w.breakCode == 1 || w.breakCode == 5) return LetterReading(work);
    } else if (w.breakCode == 1) {
      if (n.tag == 6) return LetterReading(work);
    } else if (w.breakCode == 5) {
      return LetterReading(work);
    }
  }
  const int32_t r = CapitalAInContext(words, i, count, work);
  return r < 0 ? 0 : r;
}

}  // namespace

// Returns 1 when the phones are written and 0 when the word goes on to its other sources. "a" is
// compared in its folded form, while "Ms", "WHO" and "IS" are compared as written, so "who" and
// "is" keep their ordinary reading.
int32_t Pron_FunctionWordRules(const TaggerWord* words, int32_t index, int32_t count, PronWorkRecord* work,
                               const CandidateBlock* /*blocks*/) {
  if (words == nullptr || work == nullptr || index < 0 || index >= count) return 0;
  if (std::strcmp(work->text, "a") == 0) return ArticleOrLetter(words, index, count, work);
  const TaggerWord& w = words[index];
  const TaggerWord* n = index + 1 < count ? &words[index + 1] : nullptr;
  if (std::strcmp(w.text, "Ms") == 0) return SetPhones(work, {M, IH1, Z});
  if (std::strcmp(w.text, "WHO") == 0) {
    if (n != nullptr && n->tag == 11) return 0;
    return SetPhones(work, {D, AH2, B, AX0, L, J, YH0, Join, EE0, CH, Join, OO1});
  }
  if (std::strcmp(w.text, "IS") == 0) {
    // Read as two letters only between two neighbours and after a word that is not all capitals.
    // In a line set wholly in capitals, such as "THIS IS IT", it stays the verb.
    if (index > 0 && n != nullptr && Str_IsAllUpper(words[index - 1].text) != 1)
      return SetPhones(work, {AI2, Join, EH1, S});
    return 0;
  }
  return 0;
}

// ---- Syllable breaks ----------------------------------------------------------------

namespace {

// A vowel's name ends in its stress digit; EN has none and counts with the
// consonants.
bool IsVowel(uint8_t code) {
  if (!IsPhoneCode(code)) return false;
  const char* name = PhoneTable[code];
  const char last = name[Str_Length(name) - 1];
  return last >= '0' && last <= '2';
}
bool IsConsonant(uint8_t code) { return IsPhoneCode(code) && !IsVowel(code); }

// Consonant pairs that open a syllable together.
bool PairStaysTogether(uint8_t c1, uint8_t c2) {
  struct Onset {
    const char* first;
    std::initializer_list<const char*> seconds;
  };
  static const Onset kOnsets[] = {
      {"B", {"L", "R"}},          {"D", {"R", "J"}},
      {"F", {"R", "L"}},          {"G", {"R", "L", "N"}},
      {"K", {"L", "N", "R", "V"}}, {"M", {"J"}},
      {"P", {"L", "J"}},          {"S", {"K", "L", "M", "N", "P", "T", "V"}},
      {"SH", {"K", "L", "M", "P", "V"}}, {"T", {"J", "R", "V"}},
      {"V", {"R"}},
  };
  // Names are compared whole, so SH does not match the S row. The first matching row decides: S
  // with T stays together, T with L does not.
  for (const Onset& o : kOnsets) {
    if (std::strcmp(PhoneTable[c1], o.first) != 0) continue;
    for (const char* s : o.seconds)
      if (std::strcmp(PhoneTable[c2], s) == 0) return true;
    return false;
  }
  return false;
}

}  // namespace

// Works in two passes: the first notes after which phones a break belongs, the second copies the
// phones with the breaks put in. A single consonant goes to the following vowel, except NG, which
// closes the syllable before it; two vowels in a row are parted. Phones and source marks grow
// together.
int32_t Pron_MarkSyllableBreaks(PronWorkRecord* work) {
  if (work == nullptr) return 1;
  const uint8_t* p = work->phones;
  const int32_t n = PronWork_PhoneCount(work);
  bool breakAfter[kMaxPhonesPerWord] = {};
  int32_t last = -1;
  const int32_t end = n - 1 < kMaxPhonesPerWord - 1 ? n - 1 : kMaxPhonesPerWord - 1;
  for (int32_t i = 0; i <= end; ++i) {
    // After an NG the noted break lies one phone ahead, so the vowel patterns are skipped until
    // the walk has passed it.
    if (last < i) {
      if (i + 2 < n && IsVowel(p[i]) && IsConsonant(p[i + 1]) && IsVowel(p[i + 2])) {
        last = std::strcmp(PhoneTable[p[i + 1]], "NG") == 0 ? i + 1 : i;
        breakAfter[last] = true;
        continue;
      }
      if (i + 1 < n && IsVowel(p[i]) && IsVowel(p[i + 1])) {
        breakAfter[i] = true;
        last = i;
        continue;
      }
    }
    // In a longer cluster this fits only at its last two consonants, the ones directly before the
    // vowel, so a cluster gets one break.
    if (i + 2 < n && IsConsonant(p[i]) && IsConsonant(p[i + 1]) && IsVowel(p[i + 2])) {
      bool vowelBefore = false;
      // The search stops at a break or mark: a cluster that opens a segment has no syllable before
      // it to be parted from.
      for (int32_t k = i - 1; k >= 0; --k) {
        if (p[k] == kPhoneCodeSyllableBreak || p[k] == kPhoneCodePrimaryMark || p[k] == kPhoneCodeSecondaryMark)
          break;
        if (IsVowel(p[k])) {
          vowelBefore = true;
          break;
        }
      }
      if (vowelBefore) {
        // For vowel, S, T, vowel at 0 to 3 the pair holds and the break follows phone 0; for
        // vowel, N, D, vowel it follows phone 1. A vowel was found before i, so i - 1 is not
        // negative.
        last = PairStaysTogether(p[i], p[i + 1]) ? i - 1 : i;
        breakAfter[last] = true;
      }
    }
  }

  // The copy goes through separate buffers, because p still points into the work record and each
  // inserted break shifts what follows.
  uint8_t phones[kPhoneStringBytes] = {};
  char marks[kPhoneStringBytes] = {};
  const int32_t markCount = Str_Length(work->sourceMarks);
  int32_t out = 0;
  for (int32_t i = 0; i < n && out < kMaxPhonesPerWord; ++i) {
    const char mark = i < markCount ? work->sourceMarks[i] : 'A';
    phones[out] = p[i];
    marks[out++] = mark;
    if (!breakAfter[i]) continue;
    // A break that would be the last code the string holds goes, and the
    // phones after it with it.
    if (out >= kMaxPhonesPerWord - 1) break;
    phones[out] = kPhoneCodeSyllableBreak;
    // The break repeats the source mark of the phone before it, which keeps marks and phones index
    // for index.
    marks[out++] = mark;
  }
  std::memcpy(work->phones, phones, static_cast<size_t>(out));
  work->phones[out] = 0;
  std::memcpy(work->sourceMarks, marks, static_cast<size_t>(out));
  work->sourceMarks[out] = '\0';
  return 1;
}

// ---- Dictionary reading -------------------------------------------------------------

int32_t Pron_FromDictionary(PronWorkRecord* work, const char* word, const TaggerWord* /*words*/, int32_t /*index*/,
                            int32_t* spellFlag) {
  // The written form is looked up first, then the folded one. The spell flag comes from the
  // written form's entry alone and may be set even when 0 is returned, so callers read it after a
  // miss. A miss leaves the work record as it was.
  if (spellFlag != nullptr) *spellFlag = 0;
  if (work == nullptr || word == nullptr) return 0;
  uint8_t pron[kPhoneStringBytes] = {};
  int32_t pronTag = 0;
  DictEntry entry;
  bool found = false;
  if (PronDict_Lookup(word, &entry, nullptr) == 1) {
    if (spellFlag != nullptr) *spellFlag = entry.spellMark == 'E' ? 1 : 0;
    found = DictEntry_PronForTag(pron, &entry, work->tag, &pronTag) == 0;
  }
  if (!found && PronDict_Lookup(work->text, &entry, nullptr) == 1)
    found = DictEntry_PronForTag(pron, &entry, work->tag, &pronTag) == 0;
  if (!found) return 0;
  pron[kMaxPhonesPerWord] = 0;
  PronWork_AppendString(work, pron, 'E', kMaxPhonesPerWord);
  return 1;
}

// ---- Multiword list -----------------------------------------------------------------

namespace {

// Writes a row's phones into the run's words from `first`; a 246 moves on to
// the next word, never past `lastWord`, and no word takes more than its
// 64 codes.
void ApplyMultiwordRow(const MultiwordRow& row, TaggerWord* words, int32_t first, int32_t lastWord) {
  int32_t w = first;
  int32_t k = 0;
  int32_t bytes = row.phoneCount;
  if (bytes < 0) bytes = 0;
  if (bytes > static_cast<int32_t>(sizeof row.phones)) bytes = static_cast<int32_t>(sizeof row.phones);
  for (int32_t b = 0; b < bytes; ++b) {
    const uint8_t code = row.phones[b];
    if (code == kPhoneCodeMultiwordSeparator) {
      // Closing the word here replaces its earlier phones even when the row gives it none, which
      // leaves that word silent. Words the row does not reach keep what they had.
      words[w].phones[k] = 0;
      if (++w > lastWord) return;
      k = 0;
      continue;
    }
    if (k < kMaxPhonesPerWord) words[w].phones[k++] = code;
  }
  words[w].phones[k] = 0;
}

// Words with word mark 1 are joined by "_" to the word after them, and the first word without that
// mark closes the run. For three words closing at i = 2, run is 2 and the row is applied from word
// 0 to word 2. A run still open at the end of the sentence is not looked up.
void ApplyMultiwords(TaggerWord* words, int32_t count) {
  // A row's text holds at most kMultiwordTextBytes - 1 characters: a longer
  // run cannot match one and is not looked up.
  char joined[kMultiwordTextBytes] = {};
  int32_t length = 0;
  bool tooLong = false;
  int32_t run = 0;
  auto add = [&](const char* text) {
    const int32_t n = Str_Length(text);
    // Once a run is too long it stays so until the reset; otherwise a short later word could still
    // fit and form a false key.
    if (tooLong || length + n > kMultiwordTextBytes - 1) {
      tooLong = true;
      return;
    }
    std::memcpy(joined + length, text, static_cast<size_t>(n));
    length += n;
    joined[length] = '\0';
  };
  for (int32_t i = 0; i < count; ++i) {
    if (words[i].wordMark == 1) {
      add(words[i].text);
      add("_");
      ++run;
      continue;
    }
    if (run > 0) {
      add(words[i].text);
      if (!tooLong) {
        for (int32_t r = 0; r < kMultiwordCount; ++r) {
          const int cmp = std::strncmp(MultiwordList[r].text, joined, kMultiwordTextBytes);
          // The early stop requires MultiwordList to be sorted in ascending strncmp order. Equal
          // rows are all applied in turn, so a later one overwrites an earlier one.
          if (cmp > 0) break;
          if (cmp == 0) ApplyMultiwordRow(MultiwordList[r], words, i - run, i);
        }
      }
    }
    run = 0;
    length = 0;
    joined[0] = '\0';
    tooLong = false;
  }
}

// ---- Sentence pass ------------------------------------------------------------------

bool SingleMorphemeCovered(const PronWorkRecord& work) {
  // All-zero boundary marks mean a single morpheme, and letter marks without a '0' mean that the
  // candidate's phones cover every letter. Such a word can take those phones whole.
  if (Str_RestIsZeros(work.marks) != 1 || work.letterMarks[0] == '\0') return false;
  return std::strchr(work.letterMarks, '0') == nullptr;
}

// Besides filling the work record, this writes the chosen tag into the word itself, where the
// rules for its neighbours read it. The last byte of each buffer is forced to zero because later
// steps scan them as strings.
int32_t SelectInto(const CandidateBlock* blocks, int32_t i, TaggerWord* word, PronWorkRecord* work) {
  const int32_t tag = CandidateBlock_GetSelected(blocks != nullptr ? &blocks[i] : nullptr, &word->features,
                                                 work->marks, work->candidatePhones, work->letterMarks);
  work->marks[kWordKeyBytes - 1] = '\0';
  work->letterMarks[kWordKeyBytes - 1] = '\0';
  work->candidatePhones[kPhoneStringBytes - 1] = 0;
  word->tag = static_cast<uint8_t>(tag);
  work->tag = tag;
  return tag;
}

void MarkAll(PronWorkRecord* work, char mark) {
  const int32_t n = PronWork_PhoneCount(work);
  for (int32_t k = 0; k < n; ++k) work->sourceMarks[k] = mark;
  work->sourceMarks[n] = '\0';
}

// Phones and marks into the word; a phone the post-rules added repeats the
// mark before it.
void CopyToWord(const PronWorkRecord& work, TaggerWord* word) {
  const int32_t n = PronWork_PhoneCount(&work);
  std::memcpy(word->phones, work.phones, static_cast<size_t>(n));
  word->phones[n] = 0;
  int32_t marks = Str_Length(work.sourceMarks);
  if (marks > n) marks = n;
  std::memcpy(word->sourceMarks, work.sourceMarks, static_cast<size_t>(marks));
  const char fill = marks > 0 ? work.sourceMarks[marks - 1] : 'A';
  for (int32_t k = marks; k < n; ++k) word->sourceMarks[k] = fill;
  word->sourceMarks[n] = '\0';
}

// The word's phones from its sources: -1 when the speller or the morpheme
// assembly fails.
int32_t PronounceWord(const CandidateBlock* blocks, TaggerWord* words, int32_t i, int32_t count,
                      PronWorkRecord* work) {
  TaggerWord* word = &words[i];
  // The sources are tried in a fixed order: context rules, forced spelling, a candidate covering
  // the whole word, the dictionary, spelling by shape, letter-to-sound for short words, then
  // morphemes. An earlier source hides the later ones.
  if (Pron_FunctionWordRules(words, i, count, work, blocks) == 1) {
    MarkAll(work, 'E');
    return 1;
  }
  DictEntry entry;
  // Tested before the candidate's phones, so a word marked for spelling is spelled even if a
  // candidate covers it.
  bool spell = word->tokenClass == 23 || (PronDict_Lookup(word->text, &entry, nullptr) == 1 && entry.spellMark == 'E');
  if (!spell && SingleMorphemeCovered(*work)) {
    PronWork_AppendString(work, work->candidatePhones, 'E', kMaxPhonesPerWord);
    return 1;
  }
  if (!spell) {
    int32_t spellFlag = 0;
    if (Pron_FromDictionary(work, word->text, words, i, &spellFlag) != 0) return 1;
    spell = spellFlag == 1 || Pron_ShouldSpell(word->text) == 1;
  }
  if (spell) {
    work->phones[0] = 0;
    work->sourceMarks[0] = '\0';
    uint8_t phones[kPhoneStringBytes] = {};
    char marks[kPhoneStringBytes] = {};
    if (Pron_SpellLetters(phones, work->text, marks, word->text) < 0) return -1;
    PronWork_Append(work, phones, PronPhones_Length(phones, kMaxPhonesPerWord), 'S', marks, kMaxPhonesPerWord);
    return 1;
  }
  // Fewer than three characters leave little to split into morphemes, so the trees read the word
  // directly. If they give no phones, control falls through to the morpheme assembly.
  if (Str_Length(word->text) < 3 && std::strchr(word->text, '-') == nullptr) {
    uint8_t lts[kPhoneStringBytes] = {};
    Pron_LetterToSound(work->text, lts);
    lts[kMaxPhonesPerWord] = 0;
    if (lts[0] != 0) {
      PronWork_AppendString(work, lts, 'A', kMaxPhonesPerWord);
      return 1;
    }
  }
  return Pron_ByMorphemes(work, word->text, words, i, count) == -1 ? -1 : 1;
}

}  // namespace

// Each word is pronounced, corrected and given its syllable breaks, then a second pass fits
// neighbours together, and the multiword list comes last. A failure returns -1 at once: earlier
// words keep their phones, but the two later steps do not run. Words beyond kTaggerWordCount are
// ignored.
int32_t Pron_BuildSentence(const CandidateBlock* blocks, TaggerWord* words, int32_t wordCount) {
  if (words == nullptr || wordCount <= 0) return 1;
  const int32_t count = wordCount < kTaggerWordCount ? wordCount : kTaggerWordCount;
  for (int32_t i = 0; i < count; ++i) {
    TaggerWord* word = &words[i];
    // A word of this class is left untouched, including any phones it already holds.
    if (word->tokenClass == 24) continue;
    word->text[kWordKeyBytes - 1] = '\0';
    PronWorkRecord work;
    PronWork_Clear(&work);
    SelectInto(blocks, i, word, &work);
    // The rules for this word read the next word's chosen tag.
    if (i + 1 < count) {
      // A throwaway record: what matters is the tag that SelectInto stores in words[i + 1]. The
      // next word is selected again on its own turn.
      PronWorkRecord next;
      PronWork_Clear(&next);
      SelectInto(blocks, i + 1, &words[i + 1], &next);
    }
    FoldLetters(work.text, word->text);
    if (PronounceWord(blocks, words, i, count, &work) == -1) return -1;
    work.phones[kMaxPhonesPerWord] = 0;
    // Must run before the syllable breaks go in. The final-s rule looks at the last two phones,
    // and a secondary mark may turn into a syllable break here, which the break search then
    // respects.
    Pron_PostRules(work.phones, word->text, work.marks, work.sourceMarks, work.tag, word->tokenClass);
    Pron_MarkSyllableBreaks(&work);
    CopyToWord(work, word);
    word->functionWord = static_cast<int16_t>(FunctionWords_Contains(work.text));
  }

  // A separate pass, since a word's ending depends on the next word's first phone. It applies only
  // across break codes 0 and 9, and not when the next word's first source mark is F, P or X.
  for (int32_t j = 0; j + 1 < count; ++j) {
    const char first = words[j + 1].sourceMarks[0];
    if (words[j].breakCode != 0 && words[j].breakCode != 9) continue;
    if (first == 'F' || first == 'P' || first == 'X') continue;
    Pron_CrossWordRules(words[j].phones, words[j + 1].phones, words[j].text, words[j + 1].text, words[j].tag, words,
                        j, blocks, count);
  }
  // Runs last so that a listed phrase overrides both the single words' phones and the cross-word
  // changes.
  ApplyMultiwords(words, count);
  return 1;
}
