// Letter-to-sound by trees: one tree per letter of the letter-to-sound
// alphabet predicts an output class for each letter from its neighbours and
// from the classes already chosen to its right (the word is walked from its
// last letter); classes become zero, one or two phones; a final pass fixes
// the stress.
#pragma once
#include <cstdint>

#include "analysis_en/lts_trees.h"
#include "backend/decision_tree.h"
#include "lang_build.h"

// Classes kept per word: the first letters of a longer word get none.
inline constexpr int32_t kLtsMaxClasses = kMaxPhonesPerWord;
// Room for the phones of kLtsMaxClasses classes (two each) and the NUL.
inline constexpr int32_t kLtsWorkPhoneBytes = 2 * kLtsMaxClasses + 1;

// Phones of the word from the loaded tree set into phones (room for
// kPhoneStringBytes: at most kMaxPhonesPerWord codes and the NUL; possibly
// empty). A word that begins with ':' loses its first primary stress; else
// only the first primary and first secondary stress stay, or, without any,
// the first vowel takes primary stress.
void Pron_LetterToSound(const char* word, uint8_t* phones);
// The same over a given tree set of treeCount trees (tree k for letter k).
void Pron_LetterToSoundWith(const DecisionTree* trees, int32_t treeCount, const char* word, uint8_t* phones);

// Fills the kLtsFeatureCount features of the letter at `position` of `word`
// (`length` bytes): letters p-3..p+3 as alphabet index + 1 (0 none), then the
// classes of the letters p+1..p+3 read from `classes` by distance from the
// word's end (entry length-1-q for the letter at q); an entry at or past
// classCount, or past the word's end, reads 0.
void Lts_LetterContext(int16_t* features, const char* word, int32_t length, int32_t position,
                       const int16_t* classes, int32_t classCount);

// Replaces, in place, accented letters outside the alphabet by plain letter
// groups (Æ "ae", Ñ "ny", ß "b" ...) and drops other top-bit bytes outside
// it; the result is cut once it holds more than 26 characters. wordBytes is
// the size of word.
void Lts_TransliterateAccents(char* word, int32_t wordBytes);

// Alphabet index of a character (either case), -1 when it has no tree.
int32_t Lts_LetterIndex(unsigned char c);

// The class the tree gives for the features: the walk takes at most the
// tree's node count steps, and a node testing a feature outside the vector,
// a child outside the tree or a leaf value outside LtsClassNames gives -1.
int32_t Lts_TreeClass(const DecisionTree* tree, const int16_t* features);
