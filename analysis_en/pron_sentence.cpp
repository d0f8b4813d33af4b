// Sentence pronunciation: the per-word source order and the dictionary
// reading of a whole word (with the possessive). The helpers and tables it
// shares with the other builders are in pron_work.cpp.
#include "analysis_en/pron_sentence.h"

#include <cstring>

#include "analysis_en/dict_entry.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_internal.h"
#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_morph.h"
#include "analysis_en/pron_post.h"
#include "analysis_en/pron_spell.h"
#include "analysis_en/tagger.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "normalise/norm_lists.h"

namespace {

// Appends the ending after a possessive stem: the s ending when the rest is
// exactly "'s", else the first suffix row of that text.
void AppendPossessiveEnding(PronWorkRecord* work, const char* rest) {
  // PhoneStr_AppendPossessiveS needs two full-size buffers and may add one or two phones, so it
  // works on local copies. It extends the marks along with the phones, which is why the one length
  // `m` serves for copying both back. A stem ending in T gains S, one ending in S gains IH0 Z, one
  // ending in N gains Z.
  if (std::strcmp(rest, "'s") == 0) {
    uint8_t phones[kPhoneStringBytes];
    char marks[kPhoneStringBytes];
    int32_t n = PronWork_PhoneCount(work);
    std::memcpy(phones, work->phones, static_cast<size_t>(n));
    phones[n] = 0;
    std::memcpy(marks, work->sourceMarks, static_cast<size_t>(n));
    marks[n] = '\0';
    PhoneStr_AppendPossessiveS(phones, marks);
    int32_t m = PronPhones_Length(phones, kMaxPhonesPerWord);
    std::memcpy(work->phones, phones, static_cast<size_t>(m));
    work->phones[m] = 0;
    std::memcpy(work->sourceMarks, marks, static_cast<size_t>(m));
    work->sourceMarks[m] = '\0';
    return;
  }
  const char* key = rest[0] == '\'' ? rest + 1 : rest;
  const MorphPronRow* rows = SuffixPronTable();
  // The rows must be in strcmp order, because the search gives up at the first row greater than
  // the key. With no matching row nothing is appended.
  for (int32_t r = 0; rows != nullptr && r < kSuffixPronRowCount; ++r) {
    int cmp = std::strcmp(rows[r].text, key);
    if (cmp > 0) break;
    if (cmp == 0) {
      int32_t count = PronPhones_Length(rows[r].phones, kMaxPhonesPerWord);
      PronWork_Append(work, rows[r].phones, count, 'E', nullptr, kMaxPhonesPerWord);
      return;
    }
  }
}

}  // namespace

// Answers 1 when the word was read, 0 when it was not, -1 when spelling a possessive stem failed.
// Phones are added after those already in `work`. An answer of 0 doesn't mean `work` is unchanged:
// a function word may have left its full form and its letter marks there. *spellFlag is written
// only if the written form is in the dictionary, so callers set it to 0 first.
int32_t Pron_FromDictionary(PronWorkRecord* work, const char* word, const TaggerWord* /*words*/, int32_t /*index*/,
                            int32_t* spellFlag) {
  if (work == nullptr || word == nullptr) return 0;
  const int32_t p = PronWork_PhoneCount(work);
  uint8_t pron[kPhoneStringBytes];
  int32_t pronTag = 0;
  DictEntry entry;
  bool found = false;
  if (PronDict_Lookup(word, &entry, nullptr) == 1) {
    if (spellFlag != nullptr) *spellFlag = entry.spellMark == 'E' ? 1 : 0;
    found = DictEntry_PronForTag(pron, &entry, work->tag, &pronTag) == 0;
  }
  // The folded form is tried both when the written form is absent and when its entry has no
  // pronunciation for this tag. DictEntry_PronForTag answers 0 on success.
  if (!found && PronDict_Lookup(work->text, &entry, nullptr) == 1)
    found = DictEntry_PronForTag(pron, &entry, work->tag, &pronTag) == 0;
  if (found) {
    pron[kMaxPhonesPerWord] = 0;
    work->phones[p] = 0;
    PronWork_AppendString(work, pron, 'E', kMaxPhonesPerWord);
    return 1;
  }

  // A function word the tagger gave no reading of its tag: its full form
  // goes in front, and the assembly skips the letters it covers.
  if (FunctionWords_Contains(work->text)) {
    uint8_t tagByte = 0;
    if (Pron_FunctionWordForm(pron, &tagByte, work->text) == 1) {
      // Marked as the dictionary phones they are, so that the marks stay as
      // long as the phones.
      PronWork_AppendString(work, pron, 'E', kMaxPhonesPerWord);
      int32_t letters = Str_Length(work->text);
      for (int32_t i = 0; i < letters && i < kWordKeyBytes - 1; ++i) work->letterMarks[i] = '1';
    }
  }

  const int32_t length = Str_Length(work->text);
  // "dog's" has length 5, so the stem is the first 3 letters and `rest` is "'s". A length of at
  // least 3 keeps the stem from being empty.
  if (length < 3 || std::strcmp(work->text + length - 2, "'s") != 0) return 0;

  // The possessive: the stem is the word without its "'s" (a hyphen word
  // keeps its whole stem, so that "x-ray's" reads "x-ray").
  const int32_t stemLength = length - 2;
  char stem[kWordKeyBytes];
  std::memcpy(stem, work->text, static_cast<size_t>(stemLength));
  stem[stemLength] = '\0';
  const char* rest = work->text + stemLength;
  const int32_t q = PronWork_PhoneCount(work);

  if (PronDict_Lookup(stem, &entry, nullptr) == 1 && entry.pronCount > 0) {
    int32_t takenTag = 0;
    bool taken = DictEntry_PronForTag(pron, &entry, 12, &takenTag) == 0;
    // Without a reading for tag 12, an entry is used only if it has a single pronunciation; with
    // several there is no basis for choosing, and the stem goes on to the spelling test.
    if (!taken && entry.pronCount == 1) {
      std::memcpy(pron, entry.prons[0], kPhoneStringBytes);
      takenTag = entry.pronTags[0];
      taken = true;
    }
    if (taken) {
      pron[kMaxPhonesPerWord] = 0;
      work->phones[q] = 0;
      // The mark affects the later rules: without boundary marks, Pron_PostRules skips a word
      // marked 'E' throughout, and the ending repeats the stem's last mark. A stem marked 'X'
      // therefore still goes through them.
      PronWork_AppendString(work, pron, takenTag == 12 ? 'X' : 'E', kMaxPhonesPerWord);
      AppendPossessiveEnding(work, rest);
      return 1;
    }
  }

  char writtenStem[kWordKeyBytes];
  int32_t writtenLength = Str_Length(word);
  // The written stem is cut at the folded stem's length, so a shorter written word can't supply
  // it.
  if (writtenLength < stemLength) return 0;
  std::memcpy(writtenStem, word, static_cast<size_t>(stemLength));
  writtenStem[stemLength] = '\0';
  DictEntry writtenEntry;
  bool spellStem = Str_CaseCompare(writtenStem, "ABA") == 0 ||
                   (PronDict_Lookup(writtenStem, &writtenEntry, nullptr) == 1 && writtenEntry.spellMark == 'E');
  if (!spellStem) return 0;
  work->phones[q] = 0;
  work->sourceMarks[q] = '\0';
  // Pron_BuildSentence takes any nonzero answer as final, so -1 stops it from trying other
  // sources; Pron_ByMorphemes accepts only 1 and goes on.
  if (PronWork_Spell(work, stem, writtenStem, kMaxPhonesPerWord) != 1) return -1;
  AppendPossessiveEnding(work, rest);
  return 1;
}

namespace {

// True when the candidate covers the word as one morpheme: the first mark may be anything, but
// each later one must be '0'. Marks "s00" pass and "s0s" do not, as a second morpheme starts
// there. The caller can then append the candidate's phones without looking for separators.
bool SingleMorphemeCovered(const PronWorkRecord& work) {
  if (work.marks[0] == '\0') return false;
  for (const char* m = work.marks + 1; *m != '\0'; ++m)
    if (*m != '0') return false;
  return Marks_AllCovered(work.letterMarks) != 0;
}

void SpellWord(PronWorkRecord* work, const char* written) {
  // Starts from empty, since the dictionary step may have answered 0 after leaving a function
  // word's form that must not precede the letter names.
  work->phones[0] = 0;
  work->sourceMarks[0] = '\0';
  PronWork_Spell(work, work->text, written, kMaxPhonesPerWord);
}

// The post-rules may add or drop an ending phone: the marks follow the
// phones, a new phone repeating the mark before it.
void CopyToWord(const PronWorkRecord& work, TaggerWord* word) {
  int32_t n = PronWork_PhoneCount(&work);
  std::memcpy(word->phones, work.phones, static_cast<size_t>(n));
  word->phones[n] = 0;
  int32_t marks = Str_Length(work.sourceMarks);
  // Handles both directions: surplus marks are cut when a rule dropped a phone, and missing ones
  // are filled when it added one. Five phones with four marks give the fifth phone the fourth
  // mark; with no marks at all every phone gets 'A'.
  if (marks > n) marks = n;
  std::memcpy(word->sourceMarks, work.sourceMarks, static_cast<size_t>(marks));
  char fill = marks > 0 ? work.sourceMarks[marks - 1] : 'A';
  for (int32_t i = marks; i < n; ++i) word->sourceMarks[i] = fill;
  word->sourceMarks[n] = '\0';
}

}  // namespace

// Works in two passes, because the cross-word rules read finished phones of up to three
// neighbouring words. `blocks` may be null, otherwise it runs parallel to `words`. Words beyond
// kTaggerWordCount are left alone. An answer of -1 leaves at once: the current word is not copied
// back, later words are not built and the second pass doesn't run.
int32_t Pron_BuildSentence(const CandidateBlock* blocks, TaggerWord* words, int32_t wordCount) {
  if (words == nullptr || wordCount <= 0) return 1;
  const int32_t count = wordCount < kTaggerWordCount ? wordCount : kTaggerWordCount;
  for (int32_t i = 0; i < count; ++i) {
    TaggerWord* word = &words[i];
    if (word->tokenClass == 24) continue;
    PronWorkRecord work;
    PronWork_Clear(&work);
    word->text[kWordKeyBytes - 1] = '\0';
    PronText_Fold(work.text, word->text);
    if (work.text[0] == '\0') continue;
    word->functionWord = static_cast<int16_t>(FunctionWords_Contains(work.text));

    // Fills the marks, candidate phones and letter marks that the sources below depend on, so it
    // must precede them all. The last element of each is then forced to zero, as they are read as
    // ended strings from here on.
    int32_t tag = CandidateBlock_GetSelected(blocks != nullptr ? &blocks[i] : nullptr, &word->features, work.marks,
                                             work.candidatePhones, work.letterMarks);
    work.marks[kWordKeyBytes - 1] = '\0';
    work.letterMarks[kWordKeyBytes - 1] = '\0';
    work.candidatePhones[kPhoneStringBytes - 1] = 0;
    word->tag = static_cast<uint8_t>(tag);
    work.tag = tag;
    std::memcpy(word->boundaryMarks, work.marks, sizeof(word->boundaryMarks));
    word->boundaryMarks[sizeof(word->boundaryMarks) - 1] = '\0';

    DictEntry entry;
    // Spelling is settled before any other source, so a token of class 23 or 29 is read letter by
    // letter even if the dictionary has a pronunciation for it.
    bool spell = word->tokenClass == 23 || word->tokenClass == 29 ||
                 (PronDict_Lookup(word->text, &entry, nullptr) == 1 && entry.spellMark == 'E');
    if (spell) {
      SpellWord(&work, word->text);
    } else if (Pron_LetterInContext(words, i, count, &work) == 1) {
      // The context reading is in the work record.
    } else if (SingleMorphemeCovered(work)) {
      PronWork_AppendString(&work, work.candidatePhones, 'E', kMaxPhonesPerWord);
    } else {
      int32_t spellFlag = 0;
      if (Pron_FromDictionary(&work, word->text, words, i, &spellFlag) != 0) {
        // Taken as the dictionary gives it.
      } else if (spellFlag == 1 || Pron_ShouldSpell(word->text) == 1) {
        SpellWord(&work, word->text);
      } else {
        // Words of one or two letters without a hyphen go to letter-to-sound whole; they are
        // assembled only if that gives no phones.
        bool assemble = Str_Length(work.text) >= 3 || std::strchr(work.text, '-') != nullptr;
        if (!assemble) {
          uint8_t lts[kPhoneStringBytes] = {};
          Pron_LetterToSound(work.text, lts);
          lts[kMaxPhonesPerWord] = 0;
          if (lts[0] != 0)
            PronWork_AppendString(&work, lts, 'A', kMaxPhonesPerWord);
          else
            assemble = true;
        }
        if (assemble && Pron_ByMorphemes(&work, word->text, words, i, count) == -1) return -1;
      }
    }

    work.phones[kMaxPhonesPerWord] = 0;
    // The post-rules change the phones but not work.sourceMarks, so CopyToWord has to come after
    // them to bring the marks back to the same length.
    Pron_PostRules(work.phones, word->text, work.marks, work.sourceMarks, work.tag, word->tokenClass);
    CopyToWord(work, word);
  }

  // Goes left to right over neighbouring pairs, so changes made to a word as the second of a pair
  // are seen when it becomes the first of the next. A break after the first word, or a leading 'P'
  // mark on the second, leaves the pair as it is.
  for (int32_t j = 1; j < count; ++j) {
    if (words[j - 1].breakCode != 0 || words[j].sourceMarks[0] == 'P') continue;
    Pron_CrossWordRules(words[j - 1].phones, words[j].phones, words[j - 1].text, words[j].text, words[j - 1].tag,
                        words, j - 1, blocks, count);
  }
  return 1;
}
