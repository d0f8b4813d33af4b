// Letter-to-sound training: the Irish build's tree set "atmt.ire.tree3"
// (or with --lang ste the Scottish "atmt.ste.tree3") learned from a
// pronouncing dictionary.
//
//   kxdb lts-train OUT_FOLDER [--lang ire|ste|cfr] [--cmu FILE] [--map MAPFILE] [--csv FILE] [--holdout N]
//                  [--set-values N] [--threads N]
//
// With --lang cfr it writes the French build's two sets, "atmt.cfr.tree3"
// (47 trees over its 83 French classes) and "atmt.eur.us.tree3" (49 trees
// over its 145 English classes), both from the French dictionary source
// text (--csv, default OUT_FOLDER/src/cfr_dict.csv): the French readings,
// stress dropped, for the first, the English ones (":R") for the second.
// The same steps below; the accented letters share their base letter's
// tree, '-' and the apostrophe give no class, and neither walk has a
// stress step.
//
// With --lang ste the words are CMU's through the Scottish mapping table of
// `kxdb lexicon --lang ste` (no phone map) plus the words read with X; the
// trees are the Scottish
// build's 49 over its 135 classes (the steps below, with its alphabet and
// classes; its letters a-z allow the Scottish phones of the same kind).
//
// reads festlex-cmu's dictionary (default
// /usr/share/festival/dicts/cmu/cmudict-0.4.out), converts its phones to
// the build's through the demo voice's phone map (default
// bench/demo_voice/us_radio_to_ire.map, relative to the current folder) and
// writes OUT_FOLDER/atmt.ire.tree3. It prints the counts of the reading and
// of the alignment, the held-out accuracy and the times.
//
// Dictionary rows are read as `kxdb lexicon` reads them: keys folded to
// lower case (keys over 29 bytes or with other characters skipped), an
// entry without primary stress given one on its first vowel before the map,
// rows with an unmapped phone or no vowel skipped, all counted. Rows whose
// key folds to the same word are one word with several pronunciations
// (repeats dropped).
//
// Steps:
//   1. Alignment. Each letter takes exactly one output class of the engine's
//      141 (a phone, two phones joined by '_', or "*" for a silent letter),
//      chosen among the classes its allowables table permits. The
//      probabilities P(class | letter) are estimated by EM over all
//      alignments of all training words, and each pronunciation is then
//      aligned by Viterbi. A pronunciation no allowed classes can produce
//      does not align: it is counted and left out. Vowels whose stress form
//      no class gives (AW0, AXR1, ...) are aligned to the nearest form that
//      one does. The symbols ('-', '_', '\'', '`') give the empty class.
//   2. Features, exactly the engine's: letters p-3..p+3 as alphabet index + 1
//      (0 past the ends or outside the alphabet), then the classes of the
//      letters p+1..p+3 read from the buffer of classes filled right to left,
//      entry n-1-q for the letter at q (0 past the buffer). A letter outside
//      the alphabet adds no class. In training the buffer holds the aligned
//      classes, in the walk the predicted ones.
//   3. One classification tree per letter a-z on set questions ("feature in
//      {values}"; --set-values N lets a question name up to N values, the
//      set grown value by value while the entropy falls; 1 by default, since
//      larger sets generalise worse to unseen contexts), split by
//      information gain until pure, then pruned bottom-up on the pruning
//      words: a subtree becomes a leaf where that leaf makes fewer errors on
//      them (reduced-error pruning); at most 32,767 nodes. The accented
//      letters take their base letter's tree (Ã ..Ã¤ a, Ã§ c, Ã¨..Ã« e, Ã­..Ã¯ i,
//      Ã± n, Ã³..Ã¶ o, Ãº..Ã¼ u); the four symbols take a single leaf giving the
//      empty class: 50 trees.
//
// Held-out rule (fixed, so runs compare): words are numbered from 0 in the
// order their key first appears in the dictionary; with --holdout N (default
// 10, 0 for none) word i is held out when i % N == N - 1, so every tenth
// word by default. Of the remaining words, numbered again from 0 in the same
// order, word t prunes the trees when t % 10 == 4, and the rest grow them.
// Held-out words take part in no step, the alignment's estimates included,
// and the written trees are the ones measured.
//
// Held-out figures: a word is right when the phones of its predicted classes
// after the engine's class-to-phone and stress steps equal one of its
// pronunciations, with stress and (stress digits removed on both sides)
// without; a letter is right when its predicted class equals its aligned
// class (for a word with several pronunciations, the aligned pronunciation
// its prediction agrees with most), with stress and without.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "kxdb/speaker_writer.h"
#include "kxdb/tree_writer.h"
#include "kxdb/voice_builder.h"

namespace kxdb {

// ---- The engine's letter-to-sound tables, as the tool writes them -------------
//
// The constants below are the Irish build's and bound every build's tables
// (the Scottish build has 49 letters, 135 classes, "*" at 79, "#" giving the
// code 253, and no stress step in its walk, which stops after 64 letters).
// Each call takes the build it works for, Irish unless told.

// kFrench and kFrenchEnglish are the French build's two sets (its French
// words, and the words it reads as English, in its English phones 121-189);
// both share the profile "cfr".
enum class LtsLang : uint8_t { kIrish, kScottish, kFrench, kFrenchEnglish };
// The build of a language code ("ire", "ste", "cfr" for the French set);
// false for another code.
bool LtsLangOf(std::string_view code, LtsLang* lang);
int32_t LtsClassCountOf(LtsLang lang);
int32_t LtsAlphabetSizeOf(LtsLang lang);
int16_t LtsSilentClassOf(LtsLang lang);
// "atmt.<code>.tree3".
const char* LtsTreeFileOf(LtsLang lang);
// The build's profile code ("ire", "ste").
const char* LtsLangCode(LtsLang lang);

inline constexpr int32_t kLtsOutputClasses = 141;
inline constexpr int32_t kLtsMaxClasses = 160;     // bound of every build's class count
inline constexpr int32_t kLtsAlphabetSize = 50;
inline constexpr int32_t kLtsContextFeatures = 10;
inline constexpr int32_t kLtsTreeLetters = 26;    // letters a-z have trees of their own
inline constexpr int16_t kLtsEmptyClass = 0;       // "": the symbols' trees give it
inline constexpr int16_t kLtsSilentClass = 140;    // "*": a silent letter
inline constexpr int32_t kLtsMaxWordClasses = 99;  // the walk stops after this many
inline constexpr int32_t kLtsMaxPhones = 99;       // phones kept of a word
inline constexpr uint8_t kLtsBoundaryPhone = 107;  // what the class "^" gives
inline constexpr int32_t kLtsMaxTreeNodes = 32767;

// Name of a class ("" for one outside the table).
const char* LtsClassName(int32_t cls, LtsLang lang = LtsLang::kIrish);
// Alphabet index of a byte (ASCII capitals folded, as the engine folds
// them); -1 outside.
int32_t LtsLetterIndexOf(unsigned char c, LtsLang lang = LtsLang::kIrish);
// Tree a letter of the alphabet shares: its own for a-z and the symbols, the
// base letter's for an accented letter.
int32_t LtsTreeSource(int32_t letter, LtsLang lang = LtsLang::kIrish);

// Feature vector of the letter at `position` of `word` as the engine builds
// it; `buffer` holds the classes chosen so far, from the word's last letter.
void LtsContextFeatures(std::string_view word, int32_t position, const std::vector<int16_t>& buffer,
                        int16_t features[kLtsContextFeatures], LtsLang lang = LtsLang::kIrish);

// The class a tree gives for a feature vector (walked as the engine walks).
int16_t LtsTreeClass(const TreeDesc& tree, const int16_t* features, LtsLang lang = LtsLang::kIrish);

// The trainer's walk over a set of 50 trees: one class per letter in the
// alphabet, in reading order (at most 99, the last letters first).
std::vector<int16_t> LtsPredictClasses(const std::vector<TreeDesc>& trees, std::string_view word,
                                       LtsLang lang = LtsLang::kIrish);

// Phones of classes in reading order after the engine's class-to-phone step
// and its stress step (a word starting with ':' loses its first primary;
// else the first primary and first secondary stay, or without any the
// first vowel takes primary stress). Codes of the build; the Scottish walk
// has no stress step (its post-rules settle the stress).
std::vector<uint8_t> LtsClassesToPhones(const std::vector<int16_t>& classes, std::string_view word,
                                        LtsLang lang = LtsLang::kIrish);

// Codes of the Irish build: a vowel's form with the given stress digit
// (other codes unchanged), and its stress digit (-1 for a code without
// stress forms).
uint8_t LtsWithStress(uint8_t code, int digit, LtsLang lang = LtsLang::kIrish);
int LtsStressDigit(uint8_t code, LtsLang lang = LtsLang::kIrish);

// ---- The dictionary -----------------------------------------------------------

struct LtsWord {
  std::string key;                          // lower case
  std::vector<std::vector<uint8_t>> prons;  // build phone codes, each with a primary stress
};

struct CmuReadCounts {
  int32_t lines = 0;         // entry lines read
  int32_t badLines = 0;      // lines that are not entries
  int32_t skippedKeys = 0;   // keys the dictionary skips (over 29 bytes, other characters)
  int32_t unmapped = 0;      // entries skipped for a phone the map does not know
  int32_t noVowel = 0;       // entries skipped for having no vowel
  int32_t stressAdded = 0;   // entries given a primary stress on their first vowel
  int32_t repeats = 0;       // pronunciations a word already had
  int32_t words = 0;
  int32_t prons = 0;
};

// Reads the dictionary text ("word" pos (((ph ph) 1) ((ph) 0))) lines; the
// other lines are counted as bad and skipped) line by line as `kxdb
// lexicon` reads it (LexiconConvertCmuLine): the same keys, phones and
// stress.
void ReadCmuLexicon(std::string_view text, const LangProfile& profile, const PhoneMap& map,
                    std::vector<LtsWord>* words, CmuReadCounts* counts);

// Adds the words the Scottish dictionary reads with X (LexiconScottishXWords)
// to words read through the Scottish mapping table, replacing the mapped
// readings of the same keys; answers the rows taken.
int32_t LtsAddScottishWords(std::vector<LtsWord>* words);

// Reads the French dictionary source text (key,readings,phones;phones,extras;
// French phone names, English ones tagged ":R") for one of the French sets:
// kFrench takes the French phones (stress dropped: the walk gives unstressed
// vowels), kFrenchEnglish the English readings. Keys with a byte outside the
// set's alphabet or over 29 bytes, and readings with an unknown phone, are
// skipped and counted.
struct FrCsvCounts {
  int32_t lines = 0;
  int32_t skippedKeys = 0;
  int32_t unknownPhones = 0;
  int32_t repeats = 0;
  int32_t words = 0;
  int32_t prons = 0;
};
void LtsReadFrenchCsv(std::string_view text, LtsLang lang, std::vector<LtsWord>* words, FrCsvCounts* counts);

// ---- Alignment ------------------------------------------------------------------

struct LtsAlignCounts {
  int32_t prons = 0;
  int32_t aligned = 0;
  int32_t failed = 0;      // pronunciations that do not align
  int32_t iterations = 0;  // EM passes
};

// The classes a letter of the alphabet may take in an alignment.
const std::vector<int16_t>& LtsAllowedClasses(int32_t letter, LtsLang lang = LtsLang::kIrish);

// Estimates the class probabilities on the words whose `use` flag is set
// (all when `use` is empty) and aligns every pronunciation of every word:
// (*alignments)[w][k] holds one class per byte of the key (-1 for a byte
// outside the alphabet), or is empty when pronunciation k does not align.
void LtsAlignLexicon(const std::vector<LtsWord>& words, const std::vector<uint8_t>& use, int32_t threads,
                     std::vector<std::vector<std::vector<int16_t>>>* alignments, LtsAlignCounts* counts,
                     LtsLang lang = LtsLang::kIrish);

// ---- Training ---------------------------------------------------------------------

// Held out under the rule above (never for holdout 0).
bool LtsIsHeldOut(int32_t wordIndex, int32_t holdout);

struct LtsTrainOptions {
  int32_t holdout = 10;
  int32_t threads = 0;    // 0: one per processor
  int32_t setValues = 1;  // values a question may name (see step 3)
  LtsLang lang = LtsLang::kIrish;
};

struct LtsAccuracy {
  int32_t words = 0;
  int32_t wordsRight = 0;          // stress included
  int32_t wordsRightNoStress = 0;
  int32_t alignedWords = 0;        // held-out words with an aligned pronunciation
  int32_t letters = 0;             // letters of those words
  int32_t lettersRight = 0;
  int32_t lettersRightNoStress = 0;
};

struct LtsTrainResult {
  std::vector<TreeDesc> trees;  // one per letter of the build's alphabet
  LtsAlignCounts align;
  LtsAccuracy heldOut;
  int32_t growWords = 0, pruneWords = 0, heldOutWords = 0;
  int32_t samples = 0;          // letters the trees were grown on
  int32_t nodes = 0;            // nodes of the 26 trees
  int32_t grownNodes = 0;       // the same before pruning
  int32_t largestTree = 0;      // nodes of the largest tree
  double alignSeconds = 0, treeSeconds = 0, testSeconds = 0;
};

// Aligns the words, grows and prunes the trees and measures the held-out
// words, by the rules above (the same result on any thread count).
void LtsTrain(const std::vector<LtsWord>& words, const LtsTrainOptions& options, LtsTrainResult* result);

// kxdb lts-train OUT_FOLDER [--lang ire|ste|cfr] [--cmu FILE] [--map MAPFILE] [--csv FILE] [--holdout N]
//                [--set-values N] [--threads N]
int LtsTrainCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace kxdb
