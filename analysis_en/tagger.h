// The morphological tagger of the English builds: per word a morpheme
// lattice from dictionary hits, the lattice paths as scored analysis
// candidates, the normaliser's part-of-speech constraint and the rule
// handlers, then the pronunciation builder over the whole sentence.
//
// A TaggerState belongs to one normaliser context (made once with it, about
// 1.8 MB) and holds one sentence at a time; a run allocates nothing. The word
// records are normalise/analysis_seam.h's TaggerWord, which the hand-over
// fills and reads back.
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
inline constexpr int32_t kMarkTextBytes = 30;  // 29 marks and the NUL
// Smallest path weight the weight filter starts from.
inline constexpr int32_t kPathWeightLimit = 30;
// Cost of a stem stored without one, and added to a function word found
// inside a longer word.
inline constexpr int32_t kStemDefaultCost = 9000;
// A required previous tag that asks for a noun whose features hold PLU.
inline constexpr int32_t kRequiredPluralNoun = 102;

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
  kTagR = 12,            // R
  kTagUK = 13,           // unknown word
  kTagSymbol = 14,       // S
  kTagOrg = 15,
  kTagStart = 16,     // INI, the lattice's start node
  kTagEnd = 17,       // FIN, the lattice's end node
  kTagCompound = 18,  // CMP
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
// slot whose first index is -1 (or after 40 slots).
struct MorphNode {
  int16_t start;  // first letter
  int16_t end;    // after the last letter
  int16_t tag;
  int16_t kind;
  int16_t feature;  // FeatureNames index
  // Tag the node before must have (kRequiredPluralNoun: a plural noun); 0
  // none. Only analyses of a build that stores the number set it.
  int16_t requiredPrevious;
  char markText[kMarkTextBytes];  // the entry's M string
  uint8_t ruleFlags;              // the entry's D byte
  int32_t cost;
  int16_t functionWord;
  uint8_t phones[kPhoneStringBytes];
  int16_t paths[kMaxNodePaths][kPathSlotCount];
};

// One analysis of a word.
struct WordCandidate {
  int16_t selected;  // 0 undecided, 1 chosen, -1 ruled out
  int16_t tag;       // 18: compound, its tag in compoundTag
  FeatureBits features;
  char marks[kWordKeyBytes];    // boundary marks, one per letter
  char letters[kWordKeyBytes];  // 'u' per letter
  int32_t compoundTag;
  int32_t headNode;
  uint8_t phones[kPhoneStringBytes];  // morpheme phones, 254 / 107 between
  char letterMarks[kWordKeyBytes];    // '1' per letter the phones cover
  int32_t score;       // weighted morpheme count, smaller is better
  int32_t headLength;  // letters of the head stem
  uint8_t ruleFlags;   // D byte of a morpheme
  int32_t cost;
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

static_assert(sizeof(WordCandidate) == kWordCandidateBytes);
static_assert(sizeof(CandidateBlock) == kCandidateBlockBytes);

// ---- State and run ---------------------------------------------------------------
// NewTagger_IsLinked, _Create, _Destroy, _Run, _Word and _SetWordCount are
// declared in normalise/analysis_seam.h.

// The chosen candidate of a block: the only one, else the first flagged 1,
// else the first not flagged -1, else the first. Copies its features, boundary
// marks (kWordKeyBytes), phones (kPhoneStringBytes) and letter marks
// (kWordKeyBytes) to the non-null outputs; answers its tag (the compound tag
// for 18), 0 for a null block.
int32_t CandidateBlock_GetSelected(const CandidateBlock* block, FeatureBits* features, char* marks, uint8_t* phones,
                                   char* letterMarks);
// The same choice; stores the cost and copies the boundary marks.
int32_t CandidateBlock_GetSelectedMarks(const CandidateBlock* block, int32_t* cost, char* marks);

struct DictEntry;
// The pronunciation of an entry for a tag: tag 0 the first one when it has no
// tag byte; else the first with that tag byte, falling back to the first when
// it has none or the tag is 13. Copies it (kPhoneStringBytes) and its tag
// byte: 0, or -1 (both outputs cleared). With a null destination only tells
// whether a pronunciation of exactly that tag exists.
int32_t DictEntry_PronForTag(uint8_t* destination, const DictEntry* entry, int32_t tag, int32_t* tagOut);

// ---- Feature bits ------------------------------------------------------------------
inline constexpr int32_t kFeatureFieldCount = 24;
inline constexpr int32_t kFeatureTokenCount = 139;
inline constexpr int32_t kFeatureIndexLimit = 82;  // highest index accepted (decodes nothing)

struct FeatureToken {
  const char* name;
  int16_t code;
};
// Sorted by name in byte order.
extern const FeatureToken FeatureTokenTable[kFeatureTokenCount];

// Feature codes the tagger tests.
enum : int16_t {
  kFeatCOR = 0,
  kFeatSUB = 1,
  kFeatPOSSESSIVE = 22,
  kFeatRELINTR = 23,
  kFeatPERFLEX = 24,
  kFeatPN = 41,
  kFeatSGL = 70,
  kFeatPLU = 71,
  kFeatP3 = 82,
  kFeatPRS = 101,
  kFeatPER = 102,
  kFeatPSTPER = 104,
  kFeatCARD = 141,
  kFeatPREP = 150,
  kFeatCOM = 181,
  kFeatSUPER = 185,
  kFeatFULL = 210,
};

void FeatureBits_Clear(FeatureBits* bits);
// Field 1-24 of the record, and its replacement.
uint32_t FeatureBits_Field(const FeatureBits* bits, int32_t field);
void FeatureBits_SetField(FeatureBits* bits, int32_t field, uint32_t value);
// The field (1-24) and bit of a feature code; 0 for a code no field holds.
int32_t FeatureCode_Field(int32_t code, uint32_t* bit);
// 1 when the code's bit is set.
int32_t FeatureBits_Has(const FeatureBits* bits, int32_t code);
// Adds the tokens of FeatureNames[index] and, for a second index of 0 or
// more, of that name too. 1, or -1 for an index below 0 or above 82; an
// index the build's FeatureNames does not hold decodes nothing.
int32_t FeatureBits_DecodeName(int32_t index, int32_t secondIndex, FeatureBits* bits);
// Index in FeatureTokenTable (exact bytes), -1 for an empty or unknown token.
int32_t FeatureToken_Find(const char* token);

// ---- Lattice -------------------------------------------------------------------------
// Builds the lattice of a lower-cased word of at most 29 bytes: 1, or -1 for
// a longer word or a lattice that would pass its 300 nodes.
int32_t NewTagger_BuildLattice(const char* word, TaggerState* state, int32_t spellerWord);
// Adds the nodes of one dictionary hit (the value with its NUL): 1 or -1.
int32_t NewTagger_AddDictMorphemes(const uint8_t* value, TaggerState* state, int32_t start, int32_t end,
                                   const char* text, int32_t spellerWord, const char* word);
// Adds a symbol node, with an unknown stem before it when nothing may precede
// it: 1, or -1 when the nodes would not fit.
int32_t NewTagger_AddSymbolMorpheme(TaggerState* state, int32_t start, int32_t end, const char* text, const char* word);
// 1 when a morpheme of tag, kind and text may follow node `previous` at
// `position`. A morpheme whose analysis names the tag the node before must
// have (requiredPrevious, 0 none) follows only such a node, and that demand
// met stands in for the same-tag test of a suffix after a stem.
int32_t NewTagger_MayFollow(const MorphNode* previous, int32_t tag, int32_t kind, const char* text, int32_t position,
                            int32_t requiredPrevious = 0);
// Fills node `index` from an L field's data (NUL-ended): 1, or 0 for an
// analysis of 30 bytes or more, a tag above 19 or a kind above 6. A build
// whose analyses carry a fourth number, the required previous tag, replaces
// it (with MorphRule_SuffixAttaches and MorphRule_BlocksCompound, in
// tagger_morph_rules.cpp).
int32_t MorphNode_SetAnalysis(TaggerState* state, int32_t index, int32_t start, int32_t end, const uint8_t* analysis);
// What every English build reads of an analysis: the node cleared and filled
// from the tag byte, kind, feature-name index and cost (a stem without a cost
// costs kStemDefaultCost). 1, or 0 as MorphNode_SetAnalysis; `rest`, when not
// null, receives where the bytes after the cost start.
int32_t MorphNode_ReadAnalysis(TaggerState* state, int32_t index, int32_t start, int32_t end, const uint8_t* analysis,
                               const uint8_t** rest);
// Resets a node: all fields 0, no phones, no paths.
void MorphNode_Clear(MorphNode* node);
// Number of stored paths, and the number of indexes of path p.
int32_t MorphNode_PathCount(const MorphNode* node);
int32_t MorphNode_PathLength(const MorphNode* node, int32_t path);
// Weight of a kind: 1 for kinds 2, 4 and 5, else 2.
int32_t MorphKind_Weight(int32_t kind);

// The connection test's last resort: 1 when the morpheme attaches by its
// text to a node of that tag and kind.
int32_t MorphRule_SuffixAttaches(int32_t previousTag, int32_t previousKind, int32_t tag, int32_t kind,
                                 const char* text);
// The cases of MorphRule_SuffixAttaches every English build shares.
int32_t MorphRule_EnglishSuffixAttaches(int32_t previousTag, int32_t previousKind, int32_t tag, int32_t kind,
                                        const char* text);
int32_t MorphRule_IsHyphenated(const char* text);
// 1 when a stem of that tag and text may not follow the stem `previous`.
int32_t MorphRule_BlocksCompound(const MorphNode* previous, int32_t tag, const char* text);
// 1 when the node's tag is the requested one (kRequiredPluralNoun: a noun
// whose feature name holds PLU).
int32_t MorphRule_TagMatches(const MorphNode* node, int32_t requested);
int32_t Str_IsPossessiveS(const char* text);

// Built-in morpheme readings, sorted by text (byte order).
inline constexpr int32_t kMorphPronTextBytes = 32;
struct MorphPronRow {
  char text[kMorphPronTextBytes];
  int32_t phoneCount;
  uint8_t phones[kPhoneStringBytes];
  const char* tagName;
};
inline constexpr int32_t kPrefixPronRowCount = 48;
inline constexpr int32_t kSuffixPronRowCount = 39;
// The tables with the phones resolved against the build's phone names.
const MorphPronRow* PrefixPronTable();
const MorphPronRow* SuffixPronTable();
// The phones of the first row with that text and tag (scanning in order,
// stopping at the first row sorting after the text); null when none.
const uint8_t* MorphPron_Find(const MorphPronRow* rows, int32_t count, const char* text, int32_t tag);

// ---- Candidates ----------------------------------------------------------------------
int32_t NewTagger_PathsToCandidates(TaggerState* state, int32_t word);
int32_t NewTagger_HyphenCandidates(TaggerState* state, int32_t word);
// Appends a node's phones to a candidate's (kPhoneStringBytes, with the
// separator counted): 1, or -1 when the node lies outside the word or the
// phones would not fit.
int32_t Candidate_AppendNodePhones(const MorphNode* node, int32_t previousKind, const char* word, uint8_t* phones,
                                   char* letterMarks);
int32_t NewTagger_SortCandidates(TaggerState* state, int32_t word);
void Candidate_Swap(CandidateBlock* block, int32_t i, int32_t j);
// Initialises a candidate for a word of n letters.
void Candidate_Init(WordCandidate* candidate, int32_t n);

// ---- Pre-class and rules -------------------------------------------------------------
inline constexpr int32_t kPreClassCodeCount = 39;
int32_t NewTagger_ApplyClassAndRules(TaggerState* state);
// The strict and fallback tests of a pre-class code on one candidate.
int32_t PreClass_StrictMatch(int32_t code, const WordCandidate* candidate);
int32_t PreClass_FallbackMatch(int32_t code, const WordCandidate* candidate);

using TaggerRuleHandler = void (*)(TaggerState* state);
inline constexpr int32_t kTaggerRuleHandlerCount = 4;
// Build data (lang/<code>/tagger_rules.cpp), run in order: homographs,
// capitalised words, function words, spell-out.
extern const TaggerRuleHandler TaggerRuleHandlers[kTaggerRuleHandlerCount];

int32_t CandidateBlock_FindByTag(const CandidateBlock* block, int32_t tag, const FeatureBits* requested);
int32_t CandidateBlock_HasSelected(const CandidateBlock* block);
int32_t Str_EndsWith(const char* text, const char* suffix);
int32_t Rules_ContextHasWord(const TaggerState* state, int32_t index, int32_t count, const char* pattern,
                             int32_t step);
int32_t Rules_ContextHasPhrase(const TaggerState* state, int32_t index, int32_t count, const char* phrase,
                               int32_t step);
