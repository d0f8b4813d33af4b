// French sentence pronunciation builder: the language facts of every word
// first, then each word's phones from the first source that reads it, then
// the endings and liaison between words.
#include <cstring>

#include "analysis_fr/dict_entry_cfr.h"
#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/pron_phones_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"

namespace {

// The fold of a byte of 0x80 or above in a word's letters: the byte that
// replaces it, or 0 when it is dropped. Accented letters fold to their
// small letter, with a few read as another letter.
unsigned char FrLatin1Fold(unsigned char c) {
  // The switch runs before the range rules because it overrides them: 0xD7 and 0xF7 lie between
  // accented letters but are dropped, and 0xC4 gives a plain 'a' instead of 0xE4.
  switch (c) {
    case 0x8A: case 0x9A: return 0x9A;
    case 0x8C: case 0x9C: return 0x9C;
    case 0x8E: case 0x9E: return 'z';
    case 0x9F: return 'y';
    case 0xC4: case 0xE4: return 'a';
    case 0xCC: case 0xEC: return 'i';
    case 0xD2: case 0xF2: case 0xD5: case 0xF5: return 'o';
    case 0xFF: case 0xDE: case 0xFE: case 0xDF: return 'b';
    case 0xD7: case 0xF7: return 0;
    default: break;
  }
  // Latin-1 capitals sit 0x20 below their small letters, so 0xC9 becomes 0xE9.
  if (c >= 0xC0 && c <= 0xDE) return static_cast<unsigned char>(c + 0x20);
  if (c >= 0xE0) return c;
  return 0;
}

// Compacts the letters in place. The write index never passes the read index, so no unread byte is
// overwritten. Digits go too: "a1b" becomes "ab".
void FoldLetters(char* letters) {
  int32_t out = 0;
  for (int32_t i = 0; letters[i] != '\0'; ++i) {
    unsigned char c = static_cast<unsigned char>(letters[i]);
    if (c >= 0x80) c = FrLatin1Fold(c);
    if (c == 0 || (c >= '0' && c <= '9')) continue;
    letters[out++] = static_cast<char>(c);
  }
  letters[out] = '\0';
}

// The first mark may be anything and may stand alone: "s" and "s00" give true, "s0s" gives false.
// An empty string gives false, so a word without marks does not pass as a single piece.
bool RestIsZeros(const char* marks) {
  if (marks[0] == '\0') return false;
  for (const char* p = marks + 1; *p != '\0'; ++p)
    if (*p != '0') return false;
  return true;
}

// Without blocks every word gets a null block, which the candidate readers turn into tag 0 and
// empty marks.
const CandidateBlock* BlockOf(const CandidateBlock* blocks, int32_t i) {
  return blocks != nullptr ? &blocks[i] : nullptr;
}

// Word i of a first-pass language table entry: mode, English flag.
void DecideLanguage(const TaggerWord& word, const CandidateBlock* block, uint8_t* pair, TaggerWord* record) {
  char lowered[kWordKeyBytes];
  FrStr_ToLowerCopy(lowered, word.text, kWordKeyBytes);
  // An empty word keeps the zeroed table entry and its old functionWord value.
  if (lowered[0] == '\0') return;
  uint8_t origin = 0, rByte = 0, hasAnalyses = 0;
  int32_t originNumber = 0;
  FrDict_WordInfo(lowered, &origin, &rByte, &originNumber, &hasAnalyses, word.text);
  int32_t ruleWord = 0;
  char marks[kFrWorkMarkBytes] = {};
  const int32_t tag = CandidateBlock_GetSelectedMarks_Cfr(block, &ruleWord, marks);
  record->functionWord = static_cast<int16_t>(FunctionWords_Contains_Cfr(lowered, tag));
  // The margin must be passed, not just reached: a cost of 900 against an origin number of 300
  // gives 600 and reads as English, while a difference of exactly 500 does not.
  const bool englishByScore = ruleWord - originNumber > 500;
  // French is the default; the branches below only write what differs from it. Their order
  // matters, since rByte settles the word before its tag or marks are looked at.
  pair[0] = kFrModeFrench;
  pair[1] = 0;
  if (rByte == 1) {
    pair[0] = kFrModeEnglishEntry;
    pair[1] = 1;
  } else if (tag == kFrTagUnknown) {
    if (marks[0] == '\0' && origin == 1) {
      pair[0] = kFrModeEnglishUnknown;
      pair[1] = 1;
    } else if (hasAnalyses != 0 && origin == 1) {
      pair[0] = kFrModeUndecided;
      pair[1] = englishByScore ? 1 : 0;
    }
  } else if (hasAnalyses == 0 && RestIsZeros(marks)) {
    // The English flag stays 0 here. Unlike the other undecided cases, this one does not consult
    // the cost.
    pair[0] = kFrModeUndecided;
  } else if (origin == 1) {
    pair[0] = kFrModeUndecided;
    pair[1] = englishByScore ? 1 : 0;
  }
}

// The dictionary says to spell the word and gives no pronunciation.
bool SpellingEntry(const char* text, uint8_t* starFlag) {
  HashDictResult result;
  if (text[0] == '\0' || TextAnalDic_FindWord(text, &result) < 0) return false;
  FrDictEntry entry;
  // The star flag is written for any entry found, even when the result is false, so the caller may
  // rely on it only after true.
  DictEntry_Parse_Cfr(&entry, result.value);
  *starFlag = entry.starFlag;
  return entry.pronCount == 0 && entry.spellMark == 'E';
}

// Letter-to-sound of the whole word is tried first when its marks begin with
// a stem and a second stem follows close to either end.
bool ReadWholeByLetters(const PronWork& work, const char* text) {
  const char* marks = work.boundaryMarks;
  if (static_cast<int32_t>(std::strlen(text)) >= 10 || std::strchr(marks, '-') != nullptr || marks[0] != 's')
    return false;
  const char* second = std::strchr(marks + 1, 's');
  if (second == nullptr) return false;
  const int32_t at = static_cast<int32_t>(second - marks);
  const int32_t length = static_cast<int32_t>(std::strlen(marks));
  // Counted in marks: "s00s0000" has its second stem at 3 and passes, while "s0000s000" has it at
  // 5 with 4 marks left from there and fails.
  return at < 4 || length - at < 4;
}

// Replaces whatever phones the work record holds instead of appending. Both copies use the phone
// count plus the terminator, so the speller has to give one mark for each phone.
void SpellInto(PronWork* work, const char* text, bool english) {
  uint8_t phones[kPhoneStringBytes];
  char marks[kPhoneStringBytes];
  if (english)
    Pron_SpellLetterNames_Cfr(phones, work->letters, marks);
  else
    Pron_SpellLetters_Cfr(phones, work->letters, marks, text);
  const int32_t n = static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(phones)));
  std::memcpy(work->phones, phones, static_cast<size_t>(n + 1));
  std::memcpy(work->sourceMarks, marks, static_cast<size_t>(n + 1));
}

bool AllMarksForeign(const PronWork& work) {
  // Without this test an empty mark string would pass the loop and count as foreign.
  if (work.sourceMarks[0] == '\0') return false;
  for (const char* p = work.sourceMarks; *p != '\0'; ++p)
    if (*p != 'F' && *p != 'X') return false;
  return true;
}

// Stores the work phones in the word record; a word keeps at most
// kMaxPhonesPerWord codes, the rest is cut off.
void StoreWord(const PronWork& work, TaggerWord* word) {
  int32_t n = 0;
  for (; n < kMaxPhonesPerWord && work.phones[n] != 0; ++n) {
    word->phones[n] = work.phones[n];
    // A zero mark would end the mark string before its phones do, so 'A' fills the gap.
    word->sourceMarks[n] = work.sourceMarks[n] != '\0' ? work.sourceMarks[n] : 'A';
  }
  word->phones[n] = 0;
  word->sourceMarks[n] = '\0';
}

}  // namespace

int32_t Pron_BuildSentence_Cfr(const CandidateBlock* blocks, TaggerWord* words, int32_t count) {
  // Each flag string holds one '0' or '1' per word; the extra byte keeps it terminated at the full
  // word count.
  char fFlags[kTaggerWordCount + 1] = {};
  char englishFlags[kTaggerWordCount + 1] = {};
  char spelledFlags[kTaggerWordCount + 1] = {};
  if (words == nullptr || count <= 0) return FrPron_SuffixRules(blocks, words, 0, fFlags, englishFlags, spelledFlags);
  if (count > kTaggerWordCount) count = kTaggerWordCount;

  uint8_t languageTable[2 * kTaggerWordCount] = {};
  // This pass covers the whole sentence before any word is read, because the phrase step below
  // receives the table with the entries of later words as well. Word i has its mode at 2 * i and
  // its English flag at 2 * i + 1.
  for (int32_t i = 0; i < count; ++i) DecideLanguage(words[i], BlockOf(blocks, i), &languageTable[2 * i], &words[i]);

  PronWork work;
  for (int32_t i = 0; i < count; ++i) {
    // The flags are set before the skip below, so a word with given phones does not leave a zero
    // byte that would end the strings early.
    fFlags[i] = '0';
    englishFlags[i] = '0';
    spelledFlags[i] = '0';
    TaggerWord& word = words[i];
    if (word.tokenClass == kFrClassGivenPhones) continue;

    // Clearing the record also empties the phones, which is how the fallback after the source
    // chain knows that nothing read the word.
    std::memset(&work, 0, sizeof work);
    uint8_t flagByte = 0;
    const int32_t tag = CandidateBlock_GetSelected_Cfr(BlockOf(blocks, i), &word.features, work.boundaryMarks,
                                                       &flagByte, work.candidatePhones, work.coverage);
    work.tag = static_cast<uint32_t>(tag);
    word.tag = static_cast<uint8_t>(tag);
    if (flagByte != 0) fFlags[i] = '1';
    // The candidate's marks must already be in the record: loading the letters drops the marks of
    // skipped characters together with them.
    PronWork_LoadLetters(&work, word.text);
    FoldLetters(work.letters);

    char lowered[kWordKeyBytes];
    FrStr_ToLowerCopy(lowered, word.text, kWordKeyBytes);
    // These are the first-pass values; the phrase step gets their addresses and may change them
    // before a source is chosen.
    work.languageMode = languageTable[2 * i];
    work.englishFlag = languageTable[2 * i + 1];
    uint8_t phrasePhones[kFrWorkPhoneBytes] = {};
    uint8_t starFlag = 0;
    if (FrPron_Phrases(word.text, words, i, count, languageTable, phrasePhones, &work.languageMode,
                       &work.englishFlag) != 0) {
      PronWork_AppendPhones(&work, phrasePhones, 'X');
      englishFlags[i] = '1';
    } else if (SpellingEntry(word.text, &starFlag)) {
      spelledFlags[i] = '1';
      SpellInto(&work, word.text, starFlag == 1);
    } else {
      int32_t spellHint = 0;
      const bool plain = FrPron_IsPlainWordClass(word.tokenClass);
      // Taken from the table and not from the work record. The candidate branch below requires the
      // work flag to be 0, so its 'X' mark applies only when the two disagree.
      const bool storedEnglish = languageTable[2 * i + 1] != 0 &&
                                 (languageTable[2 * i] == kFrModeEnglishEntry ||
                                  languageTable[2 * i] == kFrModeEnglishUnknown);
      if (word.tokenClass == kFrClassSpelled) {
        SpellInto(&work, word.text, false);
        spelledFlags[i] = '1';
      } else if (RestIsZeros(work.boundaryMarks) && work.englishFlag == 0 && work.coverage[0] != '\0' &&
                 std::strchr(work.coverage, '0') == nullptr) {
        // The stored phones serve only a single-piece word whose coverage has no '0'; a partly
        // covered word goes on to the next sources.
        PronWork_AppendPhones(&work, work.candidatePhones, storedEnglish ? 'X' : 'E');
      } else if (Pron_FromDictionary_Cfr(&work, lowered, i, &spellHint, nullptr, word.text) != 0) {
        // read from the dictionary
      } else if (word.text[0] != '\0' && word.text[1] == '\0' && i + 1 < count && plain) {
        // The reading of a lone letter depends on the word after it, so the last word of the
        // sentence does not come here.
        uint8_t phones[kPhoneStringBytes];
        char marks[kPhoneStringBytes];
        FrPron_LetterBeforeWord(word.text, phones, marks, words[i + 1].text, &spelledFlags[i]);
        PronWork_AppendPhones(&work, phones, 'A');
        // Replaces the provisional 'A' marks. The terminator is not copied; the one written by the
        // append stays.
        std::memcpy(work.sourceMarks, marks, std::strlen(marks));
      } else if (spellHint == 1 || Pron_ShouldSpell_Cfr(word.text, word.tag) != 0) {
        // A spelling hint of 1 from the dictionary step leads here even if the spelling test would
        // say no. A hint of 2 sends the word to the English reader although its English flag is 0.
        SpellInto(&work, word.text, work.englishFlag != 0);
        spelledFlags[i] = '1';
      } else if (work.englishFlag == 0 && spellHint != 2) {
        if (ReadWholeByLetters(work, word.text)) {
          uint8_t phones[kFrWorkPhoneBytes] = {};
          Pron_LetterToSound_Cfr(work.letters, phones);
          PronWork_AppendPhones(&work, phones, 'A');
        } else if (FrPron_ByMorphemes(&work, word.text, plain ? 1 : 0, &spelledFlags[i]) < 0) {
          // A negative result abandons the sentence: earlier words are already stored, later ones
          // stay unread, and the suffix rules do not run.
          return -1;
        }
      } else if (FrPron_EnglishWord(&work, spellHint) < 0) {
        return -1;
      }
    }

    if (work.phones[0] == 0) {
      // Catches every source that reported success without writing phones, so the word is still
      // spoken.
      SpellInto(&work, word.text, false);
      spelledFlags[i] = '1';
    }
    if (work.englishFlag != 0 && work.languageMode == kFrModeEnglishEntry && !AllMarksForeign(work))
      PronWork_SetMarks(&work, 'X');
    FrPron_ResolveInnerLiaison(&work);
    // Breaks are placed by looking at neighbouring codes, so this has to follow the last step that
    // may change the phones.
    FrPron_MarkSyllableBreaks(&work);

    // Later words see the final English flag of this one through the table; the mode is not
    // written back.
    languageTable[2 * i + 1] = work.englishFlag;
    if (work.englishFlag != 0) englishFlags[i] = '1';
    if (work.fFlag != 0) fFlags[i] = '1';
    // The breaks just inserted count toward the limit on stored codes.
    StoreWord(work, &word);
  }
  return FrPron_SuffixRules(blocks, words, count, fFlags, englishFlags, spelledFlags) < 0 ? -1 : 1;
}
