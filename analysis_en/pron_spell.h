// Spelling tokens letter by letter: the letter-name table, the speller with
// the stress pattern of an acronym, the test that decides whether a token
// the dictionary does not settle is pronounceable, and the context readings
// of a few short tokens and of the tokens read as words.
#pragma once
#include <cstdint>

#include "lang_build.h"
#include "normalise/analysis_seam.h"
#include "normalise_en/word_shape.h"

struct PronWorkRecord;

// ---- Letter names ---------------------------------------------------------------
// One row per letter of the letter-to-sound alphabet (LtsLetters order): the
// phone count and the phone names separated by single blanks. Names are
// resolved against the build's PhoneTable when a row is read. The Scottish
// build spells with its own table of codes (variant_ste/pron_spell_ste.h)
// and has no rows of this one.
inline constexpr int32_t kLetterNameRowCount = 50;
inline constexpr int32_t kLetterNameMaxPhones = 10;
struct LetterNameRow {
  uint8_t count;
  const char* phones;
};
extern const LetterNameRow LetterNameTable[kLetterNameRowCount];

// Rows 26, 27 and 28 (the first three accented alphabet letters) name the
// letters å, ä and ö when spelling and measuring.
inline constexpr int32_t kLetterRowARing = 26;
inline constexpr int32_t kLetterRowADiaeresis = 27;
inline constexpr int32_t kLetterRowODiaeresis = 28;

// Row of a character for spelling (a-z, accented letters by their base
// letter, å ä ö by their own rows; either case), -1 for a non-letter.
int32_t Spell_LetterRow(unsigned char c);
// Phone codes of a row into codes (room for kLetterNameMaxPhones); the
// count written, 0 for a row out of range or without phones.
int32_t LetterName_Codes(int32_t row, uint8_t* codes);

// ---- Letter clusters ------------------------------------------------------------
// The onset and coda lists are the word-shape tests' own (OnsetClusterList,
// CodaClusterList in normalise_en/word_shape.h): sorted, lower case,
// searched without regard to case.

// ---- Spelling ----------------------------------------------------------------------
// Spells `text` (the word folded to lower case) into phones and marks (each
// room for kPhoneStringBytes; at most kMaxPhonesPerWord phones), every phone
// marked 'S'. `word` is the word as written: a plural or possessive of
// capitals ("CDs", "BBC's") spells the part before the ending and appends S
// marked 'A'. Letters are joined by the morpheme boundary; the first letter
// of a longer spelling takes secondary stress, the inner letters none, the
// last its own. The spelling ends at the first character that is neither a
// letter nor one of "._-'/" before a letter. Returns 1.
int32_t Pron_SpellLetters(uint8_t* phones, const char* text, char* marks, const char* word);

// 1 when the word as written is to be spelled, 0 when it is read as a word.
// (The normaliser's seam declares it; the tagger's further arguments have no
// effect and are not taken.)
// int32_t Pron_ShouldSpell(const char* word);

// The letter-pattern steps of that decision, which every English build
// shares after its own first steps: 1 to spell, 0 to read. A word with a
// hyphen is read; letters only of consonants (dots and apostrophes allowed)
// are spelled; then runs of vowels and consonants, doubled capitals, Q W X Z
// pairs, and for capitals "EU", "CO", "AD" and the onset and coda clusters.
int32_t Spell_LetterPatternsSay(const char* word);

// Context readings of word `index` of `words` (`count` words): the letter
// "A", a few two-letter acronyms, "Ms", "ee", a surname read SH II1, and
// the tokens of SpellAsWordList. 1 when it wrote the pronunciation into the
// work record (phones, source marks, candidate phones, letter marks); 0 when
// it does not apply (the record is then untouched).
int32_t Pron_LetterInContext(const TaggerWord* words, int32_t index, int32_t count, PronWorkRecord* work);

// 1 when the dictionary entry of the word as written carries the spell mark
// 'E'; *starFlag (may be null) is then set to 1 when it also carries '*'.
int32_t TextAnalDic_IsSpellWord(const char* word, int32_t* starFlag);
// 1 when a small letter is followed by a capital inside the word (a final
// "'s" allowed), 0 otherwise and for words beginning "Mac" or "Mc".
int32_t Str_IsMixedCase(const char* word);
