// The French morphological tagger: per word a morpheme lattice from the
// French dictionary, the lattice paths as ordered analysis candidates, the
// French context rules, then the French pronunciation builder over the
// sentence.
//
// A TaggerState belongs to one normaliser context (made on the heap with it,
// about 2 MB) and holds one sentence at a time; a run allocates nothing and
// nothing here keeps mutable state of its own, so channels run side by side.
#pragma once
#include <cstdint>

#include "backend/sentence_handover.h"
#include "core/kx_limits.h"
#include "lang_build.h"
#include "normalise/analysis_seam.h"

// ---- Counts ------------------------------------------------------------------
inline constexpr int32_t kLatticeNodeCount = 300;
inline constexpr int32_t kMaxWordCandidates = 40;
inline constexpr int32_t kMaxNodePaths = 40;
// Node indexes of one path with its -1 end: at most 30 indexes.
inline constexpr int32_t kPathSlotCount = 31;
inline constexpr int32_t kMaxPathNodes = kPathSlotCount - 1;
// Longest word the lattice takes (bytes, without the NUL).
inline constexpr int32_t kMaxTaggedWordBytes = 29;
inline constexpr int32_t kMarkTextBytes = 30;   // 29 marks and the NUL
inline constexpr int32_t kRoleTextBytes = 32;   // one affix role per letter
// Smallest path weight the end node's weight filter starts from.
inline constexpr int32_t kPathWeightLimit = 30;
// Cost of a stem stored without one, and added to a function word found
// inside a longer word.
inline constexpr int32_t kStemDefaultCost = 9000;
// A required previous tag standing for any proper noun.
inline constexpr int32_t kRequiredProperNoun = 100;

// ---- Tags and kinds ------------------------------------------------------------
enum : int16_t {
  kTagNone = 0,
  kTagAdjective = 1,     // AJ
  kTagAdverb = 2,        // AV
  kTagArticle = 3,       // AT
  kTagConjunction = 4,   // C
  kTagInterjection = 5,  // I
  kTagN = 6,             // N
  kTagNumeral = 7,       // NU
  kTagU = 8,             // U
  kTagPreposition = 9,   // AP
  kTagPronoun = 10,      // PD
  kTagVerb = 11,         // V
  kTagR = 12,            // R (English reading)
  kTagUK = 13,           // unknown word
  kTagSymbol = 14,       // S
  kTagOrg = 15,          // ORG
  kTagStart = 16,        // INI, the lattice's start node
  kTagEnd = 17,          // FIN, the lattice's end node
  kTagCompound = 18,     // CMP
  kTagXXX = 19,
  kTagLast = 19,
};

// Morpheme kinds; boundary-mark letter "tcdxps" for 1-6.
enum : int16_t {
  kKindNone = 0,
  kKindT = 1,
  kKindC = 2,
  kKindD = 3,
  kKindSuffix = 4,
  kKindPrefix = 5,
  kKindStem = 6,
  kKindLast = 6,
};

// ---- Records -------------------------------------------------------------------
// One lattice node. A path lists node indexes from the start node to this
// node (its own index last), ended by -1; the path list ends at the first
// slot whose first index is -1 (or after kMaxNodePaths slots).
struct MorphNode {
  int16_t start;  // first letter
  int16_t end;    // after the last letter
  int16_t tag;
  int16_t kind;
  int16_t secondFeature;  // second FeatureNames_Cfr index; 0 in this build
  int16_t feature;        // FeatureNames_Cfr index
  int16_t reserved;
  // Tag the node before must have: 0 none, a tag, or kRequiredProperNoun.
  int16_t requiredPrevious;
  char text[kMarkTextBytes];  // the entry's M string (base form)
  uint8_t fFlag;              // the entry has an F field
  int32_t cost;
  uint8_t functionWord;  // 1: the morpheme text is a French function word
  uint8_t alternate;     // 1: found through an alternate form
  uint8_t phones[kPhoneStringBytes];
  int16_t paths[kMaxNodePaths][kPathSlotCount];
};

// One analysis of a word.
struct WordCandidate {
  int16_t selected;  // 0 undecided, 1 chosen, -1 decided elsewhere
  int16_t tag;       // 18: compound, the later stem's tag in compoundTag
  FeatureBits features;
  char marks[kMarkTextBytes];    // boundary marks, one per letter
  char letters[kMarkTextBytes];  // 'u' per letter
  int32_t compoundTag;
  uint8_t fFlag;     // F flag of the last morpheme that has one
  int32_t stemNode;  // lattice index of the node that last set the tag
  uint8_t phones[kPhoneStringBytes];   // morpheme phones joined, 0-ended
  char letterMarks[kMarkTextBytes];    // '1' per letter the phones cover
  int32_t score;     // path weight, smaller is better
  int32_t stemSpan;  // letters of the last stem
  char roles[kRoleTextBytes];  // affix role per letter: 'P' 'S' 'I' 'U'
  int32_t cost;      // sum of the morpheme costs
};

struct CandidateBlock {
  int16_t count;
  WordCandidate candidates[kMaxWordCandidates];
};

struct TaggerState {
  int16_t wordCount;
  TaggerWord words[kTaggerWordCount];
  int32_t nodeCount;
  MorphNode nodes[kLatticeNodeCount];
  CandidateBlock blocks[kTaggerWordCount];
};

// ---- Run ---------------------------------------------------------------------------
// NewTagger_IsLinked, _Create, _Destroy, _Run, _Word and _SetWordCount are
// declared in normalise/analysis_seam.h; NewTagger_Run calls this.
// Tags the words of the state: 1, or -1 when candidates or the
// pronunciation builder fail.
int32_t NewTagger_Run_Cfr(TaggerState* state);

// ---- Lattice -----------------------------------------------------------------------
// Builds the lattice of a lower-cased word of at most 29 bytes: 1, or -1 for
// a longer word or a lattice that would pass its nodes.
int32_t NewTagger_BuildLattice_Cfr(const char* word, TaggerState* state, int32_t spellerWord);
// Adds the nodes of one dictionary hit (the raw value, NUL-ended): 1, or -1
// when the node area is full.
int32_t NewTagger_AddDictMorphemes_Cfr(const uint8_t* value, TaggerState* state, int32_t start, int32_t end,
                                       const char* text, int32_t spellerWord, int32_t alternate, const char* word);
// Adds a symbol node (tag 14) over letters start..end: 1, or -1 when full.
int32_t NewTagger_AddSymbolMorpheme_Cfr(TaggerState* state, int32_t start, int32_t end, const char* text,
                                        const char* word);
// Fills node `index` from one L analysis (bytes up to the field end): 1, or
// 0 when the analysis is 30 bytes or longer, ends early or is out of range.
int32_t MorphNode_SetAnalysis_Cfr(TaggerState* state, int32_t index, int32_t start, int32_t end,
                                  const uint8_t* analysis, int32_t length);
// Rewrites text (at least kMarkTextBytes + 2 bytes) into alternate form 0-2;
// rest is the word after the substring. 1 when rewritten.
int32_t FrTagger_AlternateForm(char* text, const char* rest, int32_t found, int32_t start, int32_t form);
void FrTagger_AltFormPhones(MorphNode* node, const char* text, int32_t start, int32_t end, const char* word);
// 1 when a morpheme of these properties, starting at `start`, may follow
// node `previous`.
int32_t NewTagger_MayConnect_Cfr(const MorphNode* previous, int32_t tag, int32_t kind, int32_t alternate,
                                 int32_t feature, int32_t required, int32_t start, const char* text);
int32_t MorphRule_SuffixAttaches_Cfr(const MorphNode* previous, int32_t tag, int32_t kind, const char* text);
int32_t MorphRule_BlocksCompound_Cfr(int32_t tag, int32_t feature);
int32_t MorphRule_TagMatches_Cfr(const MorphNode* previous, int32_t required);
int32_t Str_IsPossessiveS_Cfr(const char* text);

void MorphNode_Clear(MorphNode* node);
int32_t MorphNode_PathCount(const MorphNode* node);
int32_t MorphNode_PathLength(const MorphNode* node, int32_t path);

// Built-in morpheme readings, sorted by text (byte order).
inline constexpr int32_t kMorphPronTextBytes = 32;
struct MorphPronRow {
  char text[kMorphPronTextBytes];
  int32_t phoneCount;
  uint8_t phones[kPhoneStringBytes];
  const char* tagName;
};
const MorphPronRow* FrSuffixPronTable(int32_t* count);
const MorphPronRow* FrPrefixPronTable(int32_t* count);
// The row with that text and tag (scan stops at the first greater text).
const MorphPronRow* MorphPron_Find_Cfr(const MorphPronRow* rows, int32_t count, const char* text, int32_t tag);

// ---- Feature bits ------------------------------------------------------------------
inline constexpr int32_t kFeatureNameCount_Cfr = 113;
inline constexpr int32_t kFeatureTokenCount_Cfr = 134;
struct FeatureToken_Cfr {
  const char* name;
  int16_t code;
};
extern const FeatureToken_Cfr FeatureTokenTable_Cfr[kFeatureTokenCount_Cfr];
extern const char* const FeatureNames_Cfr[kFeatureNameCount_Cfr];

// Feature codes the tagger tests.
enum : int16_t {
  kFeatCfrPN = 41,
  kFeatCfrM = 60,
  kFeatCfrF = 61,
  kFeatCfrSGL = 70,
  kFeatCfrPLU = 71,
  kFeatCfrClass213 = 213,
};

// Fields of FeatureBits in record order.
// Fields of FeatureBits in record order: codes 0-179 by tens (fields 0-17),
// the regular flag, codes 180-209 by tens (19-21), 210-229 (22), 230-239
// (23), 240-259 (24).
enum : int32_t {
  kFeatFieldProper = 4,    // codes 40-49: CN 1, PN 2, COMPN 4, NPLU 8
  kFeatFieldGender = 6,    // M 1, F 2, NE 4, CO 8
  kFeatFieldNumber = 7,    // SGL 1, PLU 2, INVAR 4
  kFeatFieldCase = 11,     // codes 110-119
  kFeatFieldRegular = 18,  // set by a REGG token
  kFeatFieldRoles = 20,    // codes 190-199: SXE 1, PREFIX 2, INTERFIX 4, SUFFIX 8
  kFeatFieldClass = 22,    // codes 210-229
  kFeatFieldCodes230 = 23, // codes 230-239
  kFeatFieldCount = 25,
};
void FeatureBits_Clear(FeatureBits* bits);
uint32_t FeatureBits_Field(const FeatureBits* bits, int32_t field);
void FeatureBits_SetField(FeatureBits* bits, int32_t field, uint32_t value);
int32_t FeatureBits_Has(const FeatureBits* bits, int32_t code);
// Sets the bit of a feature code (codes no field holds set nothing).
void FeatureBits_SetCode(FeatureBits* bits, int32_t code);
// ORs the features of FeatureNames_Cfr[index] and, for a second index of 0
// to 112, of that name too. 1; -1 for an index below 0 or above 113.
int32_t FeatureBits_DecodeName_Cfr(int32_t index, int32_t second, FeatureBits* bits);
// Index in FeatureTokenTable_Cfr (exact bytes), -1 when absent.
int32_t FeatureToken_Find_Cfr(const char* token);

// ---- Candidates ----------------------------------------------------------------------
int32_t NewTagger_PathsToCandidates_Cfr(TaggerState* state, int32_t word);
int32_t FrTagger_HyphenCandidates(TaggerState* state, int32_t word);
void FrTagger_AffixRoles(const MorphNode* node, const char* word, char* roles);
int32_t NewTagger_SortCandidates_Cfr(TaggerState* state, int32_t word);
void Candidate_Swap_Cfr(CandidateBlock* block, int32_t i, int32_t j);
void Candidate_Init_Cfr(WordCandidate* candidate, int32_t letters);
// Appends a node's phones with the boundary code before them: 1, or -1 when
// the node lies outside the word or the phones would not fit.
int32_t Candidate_AppendNodePhones_Cfr(const MorphNode* node, int32_t previousKind, const char* word,
                                       uint8_t* phones, char* letterMarks);

// ---- Context rules -------------------------------------------------------------------
int32_t NewTagger_ApplyClassAndRules_Cfr(TaggerState* state);
using LanguageRuleHandler = void (*)(TaggerState* state);
extern const LanguageRuleHandler LanguageRuleHook;
void FrRules_Handler(TaggerState* state);
int32_t FrRules_ContextVariants(TaggerState* state, int32_t word);
int32_t CandidateBlock_FindByTag_Cfr(const CandidateBlock* block, int32_t tag, const FeatureBits* requested);
int32_t CandidateBlock_HasSelected_Cfr(const CandidateBlock* block);
void FrRules_IonsPhones(WordCandidate* candidate, const char* word, int32_t tag);
void FrRules_EntPhones(WordCandidate* candidate, const char* word, int32_t tag);
