// Pronunciation helpers and tables every English sentence builder shares:
// the function words, the tokens read as words, phone appends into a work
// record, dictionary look-ups, the function-word full forms and the
// whole-word reader of the suffix rules. The sentence builders themselves
// live in a file of their own so that a build can bring its own.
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


// Small letters in byte order, the apostrophe sorting before letters ("he'd" before "her"). The
// list and kFunctionWordCount have to change together: too small a count does not compile, and too
// large a one leaves null entries at the end.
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

// The position of a word here is its row in SpellAsWordPronTable, so both must be changed in step.
// The second "dj" occupies a row of its own; dropping it would shift the row of each word after
// it.
const char* const SpellAsWordList[kSpellAsWordCount] = {
    "'nsync", "2d",    "3d",     "3g",     "4d",     "4g",     "5g",      "airbnb", "ak47",  "aka",   "at_and_t",
    "cnet",   "dj",    "dj",     "dmard",  "docx",   "dram",   "dtbook",  "epub",   "epub3", "fifo",  "gui",
    "hm",     "hmm",   "html5",  "ios",    "ipv4",   "ipv6",   "jpeg",    "lifo",   "lms",   "lti",   "mathml",
    "mp3",    "mp4",   "ms",     "myefo",  "nasd",   "nato",   "nsaid",   "nsync",  "nvidia", "q_and_a", "qwerty",
    "rboc",   "saas",  "sdram",  "sram",   "tele2",  "uefa",   "wcag",
};

// ---- Shared helpers of the pronunciation modules ------------------------------------

int32_t PronPhones_Length(const uint8_t* phones, int32_t limit) {
  // The limit bounds the scan, so a buffer without a terminator counts as limit phones.
  int32_t n = 0;
  if (phones == nullptr) return 0;
  while (n < limit && phones[n] != 0) ++n;
  return n;
}

// A zero phone is the terminator, so a zeroed record counts as having no phones and is ready for
// appending.
void PronWork_Clear(PronWorkRecord* work) { std::memset(work, 0, sizeof(*work)); }

int32_t PronWork_PhoneCount(const PronWorkRecord* work) {
  return PronPhones_Length(work->phones, kMaxPhonesPerWord);
}

int32_t PronWork_Append(PronWorkRecord* work, const uint8_t* phones, int32_t count, char mark, const char* marks,
                        int32_t limit) {
  int32_t n = PronWork_PhoneCount(work);
  // All or nothing: with 10 phones present, 5 to add and a limit of 14, the record stays as it was
  // and the answer is 0. The limit leaves out the terminator, so both arrays need limit + 1
  // places.
  if (n + count > limit) return 0;
  for (int32_t i = 0; i < count; ++i) {
    work->phones[n + i] = phones[i];
    // Each phone has its source mark at the same index; a marks array, when given, takes
    // precedence over the single mark.
    work->sourceMarks[n + i] = marks != nullptr ? marks[i] : mark;
  }
  // Both strings are ended at the same index, which keeps them parallel and lets the next append
  // find its place.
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
  // The limit is checked against the count left after separators are removed. A string with
  // nothing left to add still answers 1 while the record is within its limit.
  return PronWork_Append(work, clean, count, mark, nullptr, limit);
}

int32_t PronDict_Lookup(const char* word, DictEntry* entry, int32_t* hasAnalysis) {
  // Set before the first early return, so the caller reads a defined 0 when the look-up fails.
  if (hasAnalysis != nullptr) *hasAnalysis = 0;
  if (word == nullptr || word[0] == '\0' || Str_Length(word) >= kWordKeyBytes) return 0;
  HashDictResult result;
  if (TextAnalDic_FindWord(word, &result) != 1) return 0;
  if (DictEntry_Parse(entry, result.value) != 1) return 0;
  // Only the presence of a non-empty 'L' field matters here; its content goes to a scratch buffer
  // and is dropped.
  if (hasAnalysis != nullptr) {
    uint8_t field[kWordKeyBytes];
    int32_t consumed = 0;
    *hasAnalysis = DictEntry_GetField(field, kWordKeyBytes, result.value, 'L', &consumed) > 0 ? 1 : 0;
  }
  return 1;
}

// The output needs kWordKeyBytes bytes, and longer text is cut to fit. Unlike Str_ToLowerCopy, a
// null or empty text still writes an empty string.
void PronText_Fold(char* out, const char* text) {
  int32_t i = 0;
  if (text != nullptr)
    for (; i < kWordKeyBytes - 1 && text[i] != '\0'; ++i)
      out[i] = static_cast<char>(Char_ToLowerU(static_cast<unsigned char>(text[i])));
  out[i] = '\0';
}

int32_t PronWork_Spell(PronWorkRecord* work, const char* folded, const char* written, int32_t limit) {
  // Zeroed so that the length comes out as 0 when no letter is spelled.
  uint8_t phones[kPhoneStringBytes] = {};
  char marks[kPhoneStringBytes] = {};
  Pron_SpellLetters(phones, folded, marks, written);
  int32_t n = PronPhones_Length(phones, kMaxPhonesPerWord);
  // The answer 0 therefore covers both a word with nothing to spell and, from the append below,
  // one that does not fit.
  if (n == 0) return 0;
  // The per-phone marks are passed along, so the 'S' is not what gets stored.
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
  // A row without phones, or with too many for its buffer, counts as absent, so a caller gets 1 to
  // kSpellAsWordPhoneBytes - 1 phones. The pointer leads into the shared table and is not the
  // caller's to free.
  if (row->phoneCount <= 0 || row->phoneCount >= kSpellAsWordPhoneBytes) return nullptr;
  return row;
}

// Answers 1 with the first pronunciation whose features include FULL, 0 for a word too long to be
// a key, and -1 for a missing argument, an unknown word or one without such a form. The phones and
// the tag are written only when the answer is 1.
int32_t Pron_FunctionWordForm(uint8_t* phones, uint8_t* tagOut, const char* word) {
  if (phones == nullptr || word == nullptr) return -1;
  if (Str_Length(word) >= kWordKeyBytes) return 0;
  DictEntry entry;
  if (PronDict_Lookup(word, &entry, nullptr) != 1) return -1;
  // The second bound keeps the index inside the entry's arrays should its count be larger than
  // they are.
  for (int32_t k = 0; k < entry.pronCount && k < kDictEntryPronCount; ++k) {
    if (entry.pronFeatures[k] <= 0) continue;
    FeatureBits bits;
    // Cleared on each pass so that features of an earlier pronunciation cannot count for this one.
    FeatureBits_Clear(&bits);
    if (FeatureBits_DecodeName(entry.pronFeatures[k], -1, &bits) != 1) continue;
    if (FeatureBits_Has(&bits, kFeatFULL) != 1) continue;
    // Copies the whole fixed-size string, not just the phones in use, so the caller's buffer must
    // hold kPhoneStringBytes whatever the word.
    std::memcpy(phones, entry.prons[k], kPhoneStringBytes);
    phones[kMaxPhonesPerWord] = 0;
    if (tagOut != nullptr) *tagOut = entry.pronTags[k];
    return 1;
  }
  return -1;
}

// Tries three sources in a fixed order: a pronunciation under the small-letter form, spelling if
// the form as written is marked for it, then letter-to-sound for an entry that has just an
// analysis. The letter returned names the source, and 0 means that none applied.
int32_t Pron_WholeWord(const char* word, uint8_t* phones) {
  if (word == nullptr || phones == nullptr || word[0] == '\0') return 0;
  // Leaves an empty phone string for the caller when the answer is 0.
  phones[0] = 0;
  char folded[kWordKeyBytes];
  PronText_Fold(folded, word);
  DictEntry foldedEntry;
  int32_t hasAnalysis = 0;
  bool foldedFound = PronDict_Lookup(folded, &foldedEntry, &hasAnalysis) == 1;
  // Looked up with its capitals, and only for its spelling mark; pronunciations stored under this
  // form are not used here.
  DictEntry writtenEntry;
  bool writtenFound = PronDict_Lookup(word, &writtenEntry, nullptr) == 1;
  // The small-letter form wins over the spelling mark: if "us" has a pronunciation and "US" is
  // marked for spelling, the word "US" is still answered with 'E'.
  if (foldedFound && foldedEntry.pronCount > 0) {
    std::memcpy(phones, foldedEntry.prons[0], kPhoneStringBytes);
    phones[kMaxPhonesPerWord] = 0;
    return 'E';
  }
  if (writtenFound && writtenEntry.spellMark == 'E') {
    // The speller fills a mark for each phone, but this function reports one source for the whole
    // word, so they are dropped.
    char marks[kPhoneStringBytes];
    Pron_SpellLetters(phones, folded, marks, word);
    return 'S';
  }
  // Reached when the small-letter entry exists but holds no pronunciation; its 'L' field is what
  // admits the word to letter-to-sound, and an unknown word falls through to 0.
  if (foldedFound && hasAnalysis) {
    Pron_LetterToSound(word, phones);
    return 'A';
  }
  return 0;
}
