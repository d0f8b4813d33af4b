// Sentence pronunciation: the per-word source order, the dictionary reading
// of a whole word (with the possessive), the function-word full forms and the
// whole-word reader of the suffix rules.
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

const char* const FunctionWords[kFunctionWordCount] = {
    "a",        "about",     "all",      "although", "am",        "an",         "and",      "are",
    "aren't",   "as",        "at",       "be",       "because",   "been",       "between",  "but",
    "by",       "can",       "can't",    "could",    "could've",  "coulda",     "de",       "did",
    "didn't",   "do",        "does",     "don't",    "either",    "for",        "from",     "gonna",
    "got",      "had",       "hadn't",   "has",      "hasn't",    "have",       "haven't",  "he",
    "he'd",     "he'll",     "he's",     "her",      "her's",     "herself",    "him",      "himself",
    "his",      "how",       "i",        "i'd",      "i'll",      "i'm",        "i've",     "if",
    "in",       "into",      "is",       "isn't",    "it",        "it'd",       "it'll",    "it's",
    "its",      "la",        "like",     "may",      "me",        "more",       "most",     "much",
    "must",     "my",        "nearby",   "need",     "neither",   "no",         "nor",      "not",
    "now",      "of",        "on",       "one",      "or",        "other",      "ought",    "our",
    "out",      "she",       "she'd",    "she'll",   "she's",     "should",     "should've", "shouldn't",
    "so",       "some",      "such",     "than",     "that",      "that'd",     "that'll",  "that's",
    "the",      "their",     "them",     "there",    "there's",   "these",      "they",     "they'd",
    "they'll",  "they're",   "they've",  "this",     "to",        "under",      "up",       "us",
    "was",      "we",        "we'd",     "we'll",    "we're",     "we've",      "were",     "what",
    "when",     "which",     "while",    "who",      "who'd",     "who'll",     "who's",    "why",
    "will",     "with",      "without",  "would",    "would've",  "wouldn't",   "you",      "you'd",
    "you'll",   "you're",    "you've",   "your",
};

const char* const SpellAsWordList[kSpellAsWordCount] = {
    "'nsync", "2d",    "3d",     "3g",     "4d",     "4g",     "5g",      "airbnb", "ak47",  "aka",   "at_and_t",
    "cnet",   "dj",    "dj",     "dmard",  "docx",   "dram",   "dtbook",  "epub",   "epub3", "fifo",  "gui",
    "hm",     "hmm",   "html5",  "ios",    "ipv4",   "ipv6",   "jpeg",    "lifo",   "lms",   "lti",   "mathml",
    "mp3",    "mp4",   "ms",     "myefo",  "nasd",   "nato",   "nsaid",   "nsync",  "nvidia", "q_and_a", "qwerty",
    "rboc",   "saas",  "sdram",  "sram",   "tele2",  "uefa",   "wcag",
};

// ---- Shared helpers of the pronunciation modules ------------------------------------

int32_t PronPhones_Length(const uint8_t* phones, int32_t limit) {
  int32_t n = 0;
  if (phones == nullptr) return 0;
  while (n < limit && phones[n] != 0) ++n;
  return n;
}

void PronWork_Clear(PronWorkRecord* work) { std::memset(work, 0, sizeof(*work)); }

int32_t PronWork_PhoneCount(const PronWorkRecord* work) {
  return PronPhones_Length(work->phones, kMaxPhonesPerWord);
}

int32_t PronWork_Append(PronWorkRecord* work, const uint8_t* phones, int32_t count, char mark, const char* marks,
                        int32_t limit) {
  int32_t n = PronWork_PhoneCount(work);
  if (n + count > limit) return 0;
  for (int32_t i = 0; i < count; ++i) {
    work->phones[n + i] = phones[i];
    work->sourceMarks[n + i] = marks != nullptr ? marks[i] : mark;
  }
  work->phones[n + count] = 0;
  work->sourceMarks[n + count] = '\0';
  return 1;
}

int32_t PronWork_AppendString(PronWorkRecord* work, const uint8_t* phones, char mark, int32_t limit) {
  int32_t count = 0;
  uint8_t clean[kPronWorkPhoneBytes];
  // A morpheme separator never stays in a finished word.
  for (int32_t i = 0; phones[i] != 0 && i < kPronWorkPhoneBytes - 1; ++i)
    if (phones[i] != kPhoneCodeMorphemeSeparator) clean[count++] = phones[i];
  return PronWork_Append(work, clean, count, mark, nullptr, limit);
}

int32_t PronDict_Lookup(const char* word, DictEntry* entry, int32_t* hasAnalysis) {
  if (hasAnalysis != nullptr) *hasAnalysis = 0;
  if (word == nullptr || word[0] == '\0' || Str_Length(word) >= kWordKeyBytes) return 0;
  HashDictResult result;
  if (TextAnalDic_FindWord(word, &result) != 1) return 0;
  if (DictEntry_Parse(entry, result.value) != 1) return 0;
  if (hasAnalysis != nullptr) {
    uint8_t field[kWordKeyBytes];
    int32_t consumed = 0;
    *hasAnalysis = DictEntry_GetField(field, kWordKeyBytes, result.value, 'L', &consumed) > 0 ? 1 : 0;
  }
  return 1;
}

void PronText_Fold(char* out, const char* text) {
  int32_t i = 0;
  if (text != nullptr)
    for (; i < kWordKeyBytes - 1 && text[i] != '\0'; ++i)
      out[i] = static_cast<char>(Char_ToLowerU(static_cast<unsigned char>(text[i])));
  out[i] = '\0';
}

int32_t PronWork_Spell(PronWorkRecord* work, const char* folded, const char* written, int32_t limit) {
  uint8_t phones[kPhoneStringBytes] = {};
  char marks[kPhoneStringBytes] = {};
  Pron_SpellLetters(phones, folded, marks, written);
  int32_t n = PronPhones_Length(phones, kMaxPhonesPerWord);
  if (n == 0) return 0;
  return PronWork_Append(work, phones, n, 'S', marks, limit);
}

// ---- This module -----------------------------------------------------------------------

int32_t FunctionWords_Contains(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  return NormList_FindString(FunctionWords, word, kFunctionWordCount, 'I') >= 0 ? 1 : 0;
}

const SpellAsWordPron* SpellAsWord_Find(const char* word) {
  if (word == nullptr || word[0] == '\0') return nullptr;
  int32_t index = NormList_FindString(SpellAsWordList, word, kSpellAsWordCount, 'I');
  if (index < 0 || index >= kSpellAsWordCount) return nullptr;
  const SpellAsWordPron* row = &SpellAsWordPronTable[index];
  if (row->phoneCount <= 0 || row->phoneCount >= kSpellAsWordPhoneBytes) return nullptr;
  return row;
}

int32_t Pron_FunctionWordForm(uint8_t* phones, uint8_t* tagOut, const char* word) {
  if (phones == nullptr || word == nullptr) return -1;
  if (Str_Length(word) >= kWordKeyBytes) return 0;
  DictEntry entry;
  if (PronDict_Lookup(word, &entry, nullptr) != 1) return -1;
  for (int32_t k = 0; k < entry.pronCount && k < kDictEntryPronCount; ++k) {
    if (entry.pronFeatures[k] <= 0) continue;
    FeatureBits bits;
    FeatureBits_Clear(&bits);
    if (FeatureBits_DecodeName(entry.pronFeatures[k], -1, &bits) != 1) continue;
    if (FeatureBits_Has(&bits, kFeatFULL) != 1) continue;
    std::memcpy(phones, entry.prons[k], kPhoneStringBytes);
    phones[kMaxPhonesPerWord] = 0;
    if (tagOut != nullptr) *tagOut = entry.pronTags[k];
    return 1;
  }
  return -1;
}

int32_t Pron_WholeWord(const char* word, uint8_t* phones) {
  if (word == nullptr || phones == nullptr || word[0] == '\0') return 0;
  phones[0] = 0;
  char folded[kWordKeyBytes];
  PronText_Fold(folded, word);
  DictEntry foldedEntry;
  int32_t hasAnalysis = 0;
  bool foldedFound = PronDict_Lookup(folded, &foldedEntry, &hasAnalysis) == 1;
  DictEntry writtenEntry;
  bool writtenFound = PronDict_Lookup(word, &writtenEntry, nullptr) == 1;
  if (foldedFound && foldedEntry.pronCount > 0) {
    std::memcpy(phones, foldedEntry.prons[0], kPhoneStringBytes);
    phones[kMaxPhonesPerWord] = 0;
    return 'E';
  }
  if (writtenFound && writtenEntry.spellMark == 'E') {
    char marks[kPhoneStringBytes];
    Pron_SpellLetters(phones, folded, marks, word);
    return 'S';
  }
  if (foldedFound && hasAnalysis) {
    Pron_LetterToSound(word, phones);
    return 'A';
  }
  return 0;
}

namespace {

// Appends the ending after a possessive stem: the s ending when the rest is
// exactly "'s", else the first suffix row of that text.
void AppendPossessiveEnding(PronWorkRecord* work, const char* rest) {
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
    if (!taken && entry.pronCount == 1) {
      std::memcpy(pron, entry.prons[0], kPhoneStringBytes);
      takenTag = entry.pronTags[0];
      taken = true;
    }
    if (taken) {
      pron[kMaxPhonesPerWord] = 0;
      work->phones[q] = 0;
      PronWork_AppendString(work, pron, takenTag == 12 ? 'X' : 'E', kMaxPhonesPerWord);
      AppendPossessiveEnding(work, rest);
      return 1;
    }
  }

  char writtenStem[kWordKeyBytes];
  int32_t writtenLength = Str_Length(word);
  if (writtenLength < stemLength) return 0;
  std::memcpy(writtenStem, word, static_cast<size_t>(stemLength));
  writtenStem[stemLength] = '\0';
  DictEntry writtenEntry;
  bool spellStem = Str_CaseCompare(writtenStem, "ABA") == 0 ||
                   (PronDict_Lookup(writtenStem, &writtenEntry, nullptr) == 1 && writtenEntry.spellMark == 'E');
  if (!spellStem) return 0;
  work->phones[q] = 0;
  work->sourceMarks[q] = '\0';
  if (PronWork_Spell(work, stem, writtenStem, kMaxPhonesPerWord) != 1) return -1;
  AppendPossessiveEnding(work, rest);
  return 1;
}

namespace {

bool SingleMorphemeCovered(const PronWorkRecord& work) {
  if (work.marks[0] == '\0') return false;
  for (const char* m = work.marks + 1; *m != '\0'; ++m)
    if (*m != '0') return false;
  return Marks_AllCovered(work.letterMarks) != 0;
}

void SpellWord(PronWorkRecord* work, const char* written) {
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
  if (marks > n) marks = n;
  std::memcpy(word->sourceMarks, work.sourceMarks, static_cast<size_t>(marks));
  char fill = marks > 0 ? work.sourceMarks[marks - 1] : 'A';
  for (int32_t i = marks; i < n; ++i) word->sourceMarks[i] = fill;
  word->sourceMarks[n] = '\0';
}

}  // namespace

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
    Pron_PostRules(work.phones, word->text, work.marks, work.sourceMarks, work.tag, word->tokenClass);
    CopyToWord(work, word);
  }

  for (int32_t j = 1; j < count; ++j) {
    if (words[j - 1].breakCode != 0 || words[j].sourceMarks[0] == 'P') continue;
    Pron_CrossWordRules(words[j - 1].phones, words[j].phones, words[j - 1].text, words[j].text, words[j - 1].tag,
                        words, j - 1, blocks, count);
  }
  return 1;
}
