// The French sentence stages: the phone hand-over, syllables, phrasing and
// break letters, boundary marks and targets, F0, unit costs and the trace
// texts. Each takes the call slot of a shared stage (the shared name is a
// thin binding in the same file); the functions named here are the French
// bodies and the helpers the tests reach.
//
// Break letters (one per word, in SentenceWord::boundaryCode) are the
// boundary codes of this build: 'f' sentence end, 'g' major break, 'h' minor
// break, 'i' no break, 'j' question end; 'k' and 'l' are read where a rule
// names them but no French stage writes them.
#pragma once
#include <cstdint>

#include "backend/analysis_text.h"
#include "backend/decision_tree.h"
#include "backend/prosodic_structure.h"
#include "backend/sentence.h"
#include "backend/unit_search.h"
#include "backend/unit_targets.h"

inline constexpr char kFrLetterEnd = kBreakSentenceEnd;     // 'f'
inline constexpr char kFrLetterMajor = kBreakMajor;         // 'g'
inline constexpr char kFrLetterMinor = kBreakMinor;         // 'h'
inline constexpr char kFrLetterNone = kBreakNone;           // 'i'
inline constexpr char kFrLetterQuestion = kBreakQuestionEnd;  // 'j'
inline constexpr char kFrLetterK = 'k';
inline constexpr char kFrLetterL = 'l';
static_assert(kFrLetterEnd == kBoundarySentenceEnd && kFrLetterMajor == kBoundaryPhraseBreak &&
                  kFrLetterMinor == kBoundaryMinorBreak && kFrLetterNone == kBoundaryNoBreak &&
                  kFrLetterQuestion == kBoundaryQuestionEnd,
              "the shared stages read the French letters as their boundary codes");

// Phone codes the stages name.
inline constexpr uint8_t kFrPhoneT = 76;
inline constexpr uint8_t kFrPhoneTS = 78;
inline constexpr uint8_t kFrPhoneTX = 111;
inline constexpr uint8_t kFrFirstEnglishPhone = 121;

// A word's pause code when it carries an emotion (expressive) value; its
// targets then carry the pause mark '?'.
inline constexpr uint8_t kFrPauseCode = 12;
inline constexpr uint8_t kFrPauseMark = '?';

// Sentence types (SentenceRecord::sentenceType).
inline constexpr uint8_t kFrSentencePlain = 5;
inline constexpr uint8_t kFrSentenceQuestion = 6;
inline constexpr uint8_t kFrSentenceExclamation = 7;

// ---- Hand-over ---------------------------------------------------------------
// Copies token i's phones into word i for every word. 1 when every word got
// a phone; 0 for a sentence of no words (nothing changed) and when a word
// gets none (the sentence is emptied: word count 0).
int32_t Sentence_LoadPhones_Cfr(SentenceRecord* sentence, const NormContext* context);

// ---- Syllables ---------------------------------------------------------------
inline constexpr int32_t kFrMaxNuclei = 100;
// One English stretch cut by maximal onsets; positions are 0-based here.
struct FrOnsetResult {
  int32_t count;                   // syllables (nuclei); 0 without a vowel
  int32_t nucleus[kFrMaxNuclei];   // position of each nucleus
  int32_t stress[kFrMaxNuclei];    // its stress level
  int32_t onsetStart[kFrMaxNuclei];  // first phone of its onset (the nucleus itself when none)
  int32_t start[kFrMaxNuclei];     // first phone of the syllable
  int32_t end[kFrMaxNuclei];       // last phone of the syllable
};
// Syllable numbers of a French word's phones (stretches cut after a phone
// marked '1' or '2'); the number of syllables (1 for a word of no phones).
int32_t Prosody_Syllabify_Cfr(const SentenceWord& word, uint8_t* out);
// Syllable numbers base .. base + vowels - 1 of one stretch. 1.
int32_t Prosody_SyllabifyStretch_Cfr(const uint8_t* phones, int32_t length, int32_t vowels, uint8_t* out,
                                     int32_t base);
int32_t Syllabify_AssignOnsets_Cfr(FrOnsetResult* result, const uint8_t* identities, const uint8_t* stress,
                                   int32_t length);
// Fills start index (stretchStart plus the phones before) and phone count of
// the stretch's syllables from `first` on; their number.
int32_t Syllabify_MaxOnset_Cfr(const uint8_t* identities, const uint8_t* stress, int32_t length,
                               int32_t stretchStart, SyllableRecord* first, int32_t room);
int32_t Prosody_BuildSyllables_Cfr(SentenceRecord* sentence);

// ---- Structure -----------------------------------------------------------------
// Break letter of a break value and boundary byte; values outside the table
// read as 'i'.
char FrBreakLetter(int32_t breakValue, int32_t boundaryByte);
int32_t Prosody_BuildStructure_Cfr(const NormContext* context, SpanCarry* span, SentenceRecord* sentence);
// The eleven break-tree features of word `word` of a phrase of `count`
// words starting at `first`.
void Prosody_BreakFeatures_Cfr(const SentenceRecord* sentence, int32_t first, int32_t count, int32_t word,
                               int16_t* f);
int32_t Prosody_PredictBreaks_Cfr(const DecisionTree* tree, SentenceRecord* sentence);
int32_t Prosody_ApplyBreakRules_Cfr(SentenceRecord* sentence);
inline constexpr int16_t kFrEtBreakValue = 501;
inline constexpr int32_t kFrBreathLimit = 1000;

// ---- Marks and targets -----------------------------------------------------------
inline constexpr int32_t kFrPairTextBytes = 30;
struct FrWordPair {
  char first[kFrPairTextBytes];
  char second[kFrPairTextBytes];
};
// 1 when a row's first text is `word` and its second `next`.
int32_t FrFinalT_FindPair(const FrWordPair* rows, int32_t count, const char* word, const char* next);
int32_t FrFinalT_ApplyPairTables(SentenceRecord* sentence);
int32_t Prosody_MarkBoundaries_Cfr(SentenceRecord* sentence);

// ---- F0 ------------------------------------------------------------------------
inline constexpr int32_t kFrF0Features = 10;
static_assert(kFrF0Features == kPitchTreeFeatureCount, "the French pitch trees are loaded for this vector");
// Features 0-8 of syllable s of word w (feature 9, the class, is 0); 0 when
// the syllable is not in the record.
int32_t Prosody_F0Features_Cfr(const SentenceRecord* sentence, int32_t w, int32_t s, int16_t* f);
PitchTreePair Prosody_PitchPair_Cfr(char letter, int32_t syllable, int32_t syllables);
int32_t Prosody_PredictF0_Cfr(const ProsodyTreeSet* trees, SentenceRecord* sentence);

// ---- Unit costs ------------------------------------------------------------------
int32_t UnitSelect_ContextCost_Cfr(int32_t unit, const UnitSelectChannel* channel, int32_t target,
                                   const UnitTargetValues& values, int32_t runFactor,
                                   const UnitSelectSpeaker* speaker);
int UnitSelect_Variants_Cfr(const UnitRecord& record, int32_t target, UnitSelectChannel* channel,
                            const UnitSelectSpeaker* speaker, int32_t mode);
// The boundary phone standing for a strength: 3 'l', 4 'g', 5 'f'; 0 else.
uint8_t UnitSelect_BoundaryPhone_Cfr(int32_t strength);

// ---- Trace texts -----------------------------------------------------------------
int32_t AnalysisTrace_WordCodes_Cfr(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out);
int32_t AnalysisTrace_Phones_Cfr(const AnalysisSink* view, const SentenceRecord* sentence, AnalysisText* out);
int32_t AnalysisTrace_TaggedWords_Cfr(const AnalysisSink* view, const SentenceRecord* sentence,
                                      AnalysisText* out);
int32_t AnalysisOutput_WriteWordCodes_Cfr(const AnalysisSink* view, const SentenceRecord* sentence);
int32_t AnalysisOutput_WritePhones_Cfr(const AnalysisSink* view, const SentenceRecord* sentence);
int32_t AnalysisOutput_WriteTaggedWords_Cfr(const AnalysisSink* view, const SentenceRecord* sentence);
int32_t AnalysisOutput_WritePhrasedPhones_Cfr(const AnalysisSink* view, const SentenceRecord* sentence);
