// French pronunciation: the sentence builder the French tagger run calls
// once per sentence, the per-word work record, and the word-level helpers
// it uses (dictionary reading, spelling, letter names, one-letter words).
//
// Phone strings hold the codes of lang/cfr/lang_build.h (French 1-99,
// English 121-200, the break letters 'f'-'l' 102-108); each has a parallel
// string of source marks, one per phone: 'E' dictionary, 'S' spelled as
// the dictionary says, 'A' French letter-to-sound or a fixed reading, 'X'
// English reading, 'F' English letter-to-sound, 'P' English letter names,
// 'L' a liaison consonant, 'W' a final phone dropped before a break.
#pragma once
#include <cstdint>

#include "normalise/analysis_seam.h"

struct CandidateBlock;

// ---- Sentence builder ----------------------------------------------------------
// Gives every word of a tagged sentence its phones and source marks. blocks
// holds one candidate block per word (may be null: no word then has a
// chosen candidate), words the word records, count the word count (at most
// 100). Returns 1, or -1 when a source fails.
int32_t Pron_BuildSentence_Cfr(const CandidateBlock* blocks, TaggerWord* words, int32_t count);

// Token classes the builder tests (backend/sentence_handover.h).
inline constexpr int32_t kFrClassWord = kTokenWord;                    // a whole word of the French word rule
inline constexpr int32_t kFrClassWordPiece = kTokenWordPiece;          // a fragment of a word, or an added plain word
inline constexpr int32_t kFrClassSpelled = kTokenSpelled;              // spelled letter by letter
inline constexpr int32_t kFrClassGivenPhones = kTokenUserDictOrPhoneme;  // phones given: left alone
// The French word rule gives whole words class 10 and their fragments class 22;
// the word rules of the builder treat both as plain words.
inline bool FrPron_IsPlainWordClass(int32_t tokenClass) {
  return tokenClass == kFrClassWord || tokenClass == kFrClassWordPiece;
}

// Work buffers of one word.
inline constexpr int32_t kFrWorkLetterBytes = 30;
inline constexpr int32_t kFrWorkPhoneBytes = 200;
inline constexpr int32_t kFrWorkMarkBytes = 30;

// Language modes of a word (WordLanguageTable).
enum : uint8_t {
  kFrModeFrench = 0,
  kFrModeEnglishEntry = 1,    // the dictionary's R byte says English
  kFrModeEnglishUnknown = 2,  // unknown word of English origin
  kFrModeUndecided = 3,       // the context decides
};

// The working record of one word, cleared before each word.
struct PronWork {
  uint32_t tag;
  char letters[kFrWorkLetterBytes];  // lower-cased letters, '-' and '\'' inside
  uint8_t phones[kFrWorkPhoneBytes];  // 0-ended; at most kMaxPhonesPerWord codes are kept
  char boundaryMarks[kFrWorkMarkBytes];
  uint8_t candidatePhones[kPhoneStringBytes];
  char coverage[kFrWorkMarkBytes];  // '1' per letter a dictionary morpheme covers
  uint8_t languageMode;
  uint8_t englishFlag;
  uint8_t fFlag;
  char sourceMarks[kFrWorkPhoneBytes];  // parallel to phones
};

// An English reading: the English flag is set and the mode is 1, 2 or 3.
bool PronWork_IsEnglishReading(const PronWork* work);
// Length of the work phones.
int32_t PronWork_PhoneCount(const PronWork* work);
// Appends phones (0-ended) with one mark each. A word keeps at most
// kMaxPhonesPerWord codes: what would pass them is cut off and 0 returned;
// 1 when everything fitted.
int32_t PronWork_AppendPhones(PronWork* work, const uint8_t* phones, char mark);
// Cuts the work phones and marks back to n codes.
void PronWork_Truncate(PronWork* work, int32_t n);
// Sets every mark of the work phones to `mark`.
void PronWork_SetMarks(PronWork* work, char mark);

// Copies the word's letters into work->letters: letters lowered, '-' and
// '\'' kept inside the word, any other character dropped together with its
// place in the boundary marks and the coverage; a final '-' or '\'' ends the
// letters and cuts the marks and the coverage there. An empty text leaves the
// work record unchanged. Returns 1.
int32_t PronWork_LoadLetters(PronWork* work, const char* text);
// Inserts syllable breaks (103) into the work phones, each taking the mark
// of the phone before it; at most kMaxPhonesPerWord codes stay. Returns 1.
int32_t FrPron_MarkSyllableBreaks(PronWork* work);
// 1 when the word is a French function word ("un" tagged NU is not).
int32_t FunctionWords_Contains_Cfr(const char* word, int32_t tag);
// Copies phones to out (kPhoneStringBytes); when no phone is stressed, the
// last French vowel is raised to its stressed form.
void Pron_EnsurePrimaryStress_Cfr(const uint8_t* phones, uint8_t* out);

// The chosen candidate of a word (the only one; else the first selected;
// else the first after the leading rejected ones; none when all are
// rejected). Copies what each non-null output asks and returns the tag (the
// compound tag for a compound), 0 without a candidate.
int32_t CandidateBlock_GetSelected_Cfr(const CandidateBlock* block, FeatureBits* features, char* boundaryMarks,
                                       uint8_t* flagByte, uint8_t* candidatePhones, char* coverage);
int32_t CandidateBlock_GetSelectedMarks_Cfr(const CandidateBlock* block, int32_t* ruleWord, char* boundaryMarks);

// ---- Dictionary -------------------------------------------------------------------
// Dictionary facts about a word (lower case; `written` as written). Each out
// may be null; nothing is written when the word is not found.
void FrDict_WordInfo(const char* word, uint8_t* origin, uint8_t* rByte, int32_t* originNumber, uint8_t* hasAnalyses,
                     const char* written);
// Appends the dictionary pronunciation of the word to the work phones.
// spellHint receives 1 when the entry says to spell the word; englishHint
// (may be null) 1 for an English word read through its morphemes. 1 when it
// produced phones, 0 otherwise.
int32_t Pron_FromDictionary_Cfr(PronWork* work, const char* word, int32_t index, int32_t* spellHint,
                                int32_t* englishHint, const char* written);

// ---- Spelling ----------------------------------------------------------------------
// Spells lower-case letters with the French letter names, mark 'S' each, a
// break 'i' (105) between letters; word is the token as written (a final
// "s" after capitals is read S, mark 'A'). phones and marks hold
// kPhoneStringBytes; at most kMaxPhonesPerWord codes. Returns 1.
int32_t Pron_SpellLetters_Cfr(uint8_t* phones, const char* letters, char* marks, const char* word);
// Spells a-z with the English letter names, mark 'P' each; stops at any
// other letter. Returns 1.
int32_t Pron_SpellLetterNames_Cfr(uint8_t* phones, const char* letters, char* marks);
// Nonzero when the token is to be spelled letter by letter.
int32_t Pron_ShouldSpell_Cfr(const char* token, int32_t tag);
// Reads a one-letter word before nextWord (elided consonants before a
// vowel, "e" as I0); otherwise spells it and sets *spelledFlag to '1'.
// 1, or -1 when word is not one character.
int32_t FrPron_LetterBeforeWord(const char* word, uint8_t* phones, char* marks, const char* nextWord,
                                char* spelledFlag);
// Leading characters of the word whose French letter names fit in one word.
int32_t Spell_FittingLength_Cfr(const char* word);

// ---- Latin-1 letter classes ---------------------------------------------------------
bool FrChar_IsLetter(unsigned char c);
bool FrChar_IsCapital(unsigned char c);
// 1 for a non-empty string of capital letters only.
int32_t FrStr_IsAllUpper(const char* text);
// Lower-cases text into dest (destBytes with the NUL).
void FrStr_ToLowerCopy(char* dest, const char* text, int32_t destBytes);

// ---- Sources built elsewhere ---------------------------------------------------------
// French letter-to-sound of lower-case letters into out (kFrWorkPhoneBytes);
// answers the number of two-phone classes met.
int32_t Pron_LetterToSound_Cfr(const char* letters, uint8_t* out);
// Fixed English readings in context; may change *mode and *englishFlag, and
// clears the function-word flag of a function word read as English.
// 1 when it wrote phones.
int32_t FrPron_Phrases(const char* word, TaggerWord* words, int32_t index, int32_t count,
                       const uint8_t* languageTable, uint8_t* phones, uint8_t* mode, uint8_t* englishFlag);
// The word read morpheme by morpheme into the work phones: 1, or -1 when a
// segment cannot be read.
int32_t FrPron_ByMorphemes(PronWork* work, const char* word, int32_t plainWord, char* spelledFlag);
// The whole word read as English into the work phones: 1, or -1.
int32_t FrPron_EnglishWord(PronWork* work, int32_t spellHint);

// ---- Endings and liaison -------------------------------------------------------------
// Resolves each inner liaison point (108) of the work phones: the latent
// consonant of the letters before it when a vowel follows, else nothing.
void FrPron_ResolveInnerLiaison(PronWork* work);
// Endings and liaison between the words of the sentence (the flag strings
// hold '0' or '1' per word): latent consonants marked 'L', dropped endings
// marked 'W'. Returns 1.
int32_t FrPron_SuffixRules(const CandidateBlock* blocks, TaggerWord* words, int32_t count, const char* fFlags,
                           const char* englishFlags, const char* spelledFlags);
// Appends, or puts in place of the last phone, the latent consonant of the
// word's last letter (d T, f V, s and x Z, c K, n N, p P, t T), marked 'L';
// phones and marks hold kPhoneStringBytes.
void FrPron_AppendLiaisonConsonant(const char* word, uint8_t* phones, char* marks);
