// The tagger's state, its run over one sentence, the report of a word's
// chosen candidate, the pronunciation choice by tag and the feature bits.
#include <pthread.h>

#include <cstring>
#include <string_view>
#include <utility>

#include "analysis_en/dict_entry.h"
#include "analysis_en/pron_sentence.h"
#include "analysis_en/tagger.h"
#include "analysis_en/pron_text.h"
#include "core/kx_mem.h"

// ---- Feature bits ------------------------------------------------------------------

const FeatureToken FeatureTokenTable[kFeatureTokenCount] = {
    {"A", 171}, {"AB1", 213}, {"AB2", 214}, {"AB3", 215}, {"ABE", 247}, {"ABL", 246}, {"ACC", 114},
    {"ACTIVE", 54}, {"ADE", 243}, {"AJ1", 213}, {"AJ2", 214}, {"ALL", 245}, {"ATDEF", 30}, {"ATINDEF", 31},
    {"AUM", 180}, {"AUX", 51}, {"CARD", 141}, {"CIT", 231}, {"CN", 40}, {"CO", 63}, {"COM", 181}, {"COMPN", 42},
    {"COND", 93}, {"CONJ1", 213}, {"CONJ2", 214}, {"CONJ3", 215}, {"COR", 0}, {"COU", 233}, {"DAT", 112},
    {"DECL1", 213}, {"DECL2", 214}, {"DECL3", 215}, {"DECL4", 216}, {"DECL5", 217}, {"DECL6", 218},
    {"DEF", 130}, {"DEMONSTRATIVE", 20}, {"DIGIT", 142}, {"DIM", 182}, {"DISPR", 183}, {"DT1", 213},
    {"DT2", 214}, {"ELA", 240}, {"EMPHPART", 12}, {"ESS", 244}, {"F", 61}, {"FOR", 211}, {"FULL", 210},
    {"FUT", 100}, {"GEN", 113}, {"GERUND", 97}, {"IA", 170}, {"ILL", 241}, {"IMP", 92}, {"IMPER", 103},
    {"IMPERF", 103}, {"IND", 90}, {"INDEF", 131}, {"INDEFINITE", 21}, {"INE", 242}, {"INF", 94}, {"INFCU", 95},
    {"INFMARK", 11}, {"INS", 111}, {"INTERFIX", 192}, {"INTRANS", 160}, {"INTRPART", 14}, {"INVAR", 72},
    {"JJ1", 213}, {"JJ2", 214}, {"KN1", 213}, {"KN2", 214}, {"KN3", 215}, {"KN4", 216}, {"LOC", 115}, {"M", 60},
    {"MAIN", 50}, {"MED", 212}, {"MOD", 52}, {"NE", 62}, {"NEGPART", 10}, {"NN1", 213}, {"NN2", 214},
    {"NN3", 215}, {"NOM", 110}, {"NOMORPH", 200}, {"NPLU", 43}, {"ORD", 140}, {"ORG", 234}, {"P1", 80},
    {"P2", 81}, {"P3", 82}, {"PAR", 25}, {"PART", 96}, {"PASSIVE", 55}, {"PER", 102}, {"PERFLEX", 24},
    {"PLU", 71}, {"PM1", 213}, {"PM2", 214}, {"PM3", 215}, {"PN", 41}, {"PN1", 213}, {"PN2", 214}, {"PN3", 215},
    {"PNCOM", 232}, {"POSITIVE", 184}, {"POSP", 152}, {"POSSESSIVE", 22}, {"POT", 248}, {"PP1", 213},
    {"PP2", 214}, {"PREFIX", 191}, {"PREP", 150}, {"PREPAT", 151}, {"PRS", 101}, {"PRT", 102}, {"PSTPER", 104},
    {"QNT", 250}, {"REC", 249}, {"RECLPART", 13}, {"REFLX", 24}, {"RELINTR", 23}, {"RG2", 213}, {"SGL", 70},
    {"SHORT", 120}, {"STR", 230}, {"SUB", 1}, {"SUBJ", 91}, {"SUFFIX", 193}, {"SUP", 53}, {"SUPER", 185},
    {"SXE", 190}, {"TOP", 235}, {"TRANS", 161}, {"VB1", 213}, {"VB2", 214}, {"VB3", 215}, {"VOC", 116},
};

namespace {

// Byte offset and width of fields 1-24 in the 34-byte record (16-bit fields
// on even offsets, stored little-endian).
struct FieldPlace {
  uint8_t offset;
  uint8_t width;
};
constexpr FieldPlace kFieldPlaces[kFeatureFieldCount + 1] = {
    {0, 0},  {0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {6, 2},  {8, 1},  {9, 1},  {10, 1}, {12, 2}, {14, 1}, {16, 2},
    {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 1}, {28, 2}, {30, 1}, {32, 2},
};
static_assert(kFieldPlaces[kFeatureFieldCount].offset + kFieldPlaces[kFeatureFieldCount].width == kFeatureBitsBytes);

constexpr int32_t kAssignedAsGroupField = 7;   // replaced by one call's bits
constexpr int32_t kAssignedLastField = 15;     // replaced by each token

// Decodes the tokens of one name; the field-7 bits gather in *groupBits.
void DecodeOneName(int32_t index, FeatureBits* bits, uint32_t* groupBits) {
  if (index < 0 || index >= kFeatureNameCount) return;
  std::string_view name(FeatureNames[index]);
  char token[kWordKeyBytes];
  while (!name.empty()) {
    const size_t cut = name.find('_');
    const std::string_view piece = name.substr(0, cut);
    name = cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
    if (piece.empty() || piece.size() >= sizeof token) continue;
    std::memcpy(token, piece.data(), piece.size());
    token[piece.size()] = '\0';
    const int32_t found = FeatureToken_Find(token);
    if (found < 0) continue;
    uint32_t bit = 0;
    const int32_t field = FeatureCode_Field(FeatureTokenTable[found].code, &bit);
    if (field == kAssignedAsGroupField) {
      *groupBits |= bit;
    } else if (field == kAssignedLastField) {
      FeatureBits_SetField(bits, field, bit);
    } else if (field != 0) {
      FeatureBits_SetField(bits, field, FeatureBits_Field(bits, field) | bit);
    }
  }
}

}  // namespace

void FeatureBits_Clear(FeatureBits* bits) {
  if (bits != nullptr) std::memset(bits->bytes, 0, sizeof bits->bytes);
}

uint32_t FeatureBits_Field(const FeatureBits* bits, int32_t field) {
  if (bits == nullptr || field < 1 || field > kFeatureFieldCount) return 0;
  const FieldPlace p = kFieldPlaces[field];
  return p.width == 1 ? bits->bytes[p.offset] : Le_U16(bits->bytes + p.offset);
}

void FeatureBits_SetField(FeatureBits* bits, int32_t field, uint32_t value) {
  if (bits == nullptr || field < 1 || field > kFeatureFieldCount) return;
  const FieldPlace p = kFieldPlaces[field];
  bits->bytes[p.offset] = static_cast<uint8_t>(value);
  if (p.width == 2) bits->bytes[p.offset + 1] = static_cast<uint8_t>(value >> 8);
}

int32_t FeatureCode_Field(int32_t code, uint32_t* bit) {
  int32_t field = 0, shift = 0;
  if (code >= 0 && code < 210) {
    field = code / 10 + 1;
    shift = code % 10;
  } else if (code >= 210 && code < 230) {
    field = 22;
    shift = code - 210;
  } else if (code >= 230 && code < 240) {
    field = 23;
    shift = code - 230;
  } else if (code >= 240 && code < 260) {
    field = 24;
    shift = code - 240;
  }
  if (field != 0 && shift >= 8 * kFieldPlaces[field].width) field = 0;  // no such bit in an 8-bit field
  if (bit != nullptr) *bit = field != 0 ? 1u << shift : 0;
  return field;
}

int32_t FeatureBits_Has(const FeatureBits* bits, int32_t code) {
  uint32_t bit = 0;
  const int32_t field = FeatureCode_Field(code, &bit);
  return field != 0 && (FeatureBits_Field(bits, field) & bit) != 0 ? 1 : 0;
}

int32_t FeatureToken_Find(const char* token) {
  if (token == nullptr || token[0] == '\0') return -1;
  if (kFeatureTokenCount < 50) {
    for (int32_t i = 0; i < kFeatureTokenCount; ++i)
      if (std::strcmp(FeatureTokenTable[i].name, token) == 0) return i;
    return -1;
  }
  int32_t low = 0, high = kFeatureTokenCount - 1;
  while (low <= high) {
    const int32_t middle = (low + high) / 2;
    const int c = std::strcmp(token, FeatureTokenTable[middle].name);
    if (c == 0) return middle;
    if (c < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return -1;
}

int32_t FeatureBits_DecodeName(int32_t index, int32_t secondIndex, FeatureBits* bits) {
  if (index < 0 || index > kFeatureIndexLimit) return -1;
  if (bits == nullptr) return 1;
  uint32_t groupBits = 0;
  DecodeOneName(index, bits, &groupBits);
  if (secondIndex >= 0) DecodeOneName(secondIndex, bits, &groupBits);
  if (groupBits != 0) FeatureBits_SetField(bits, kAssignedAsGroupField, groupBits);
  return 1;
}

// ---- State -------------------------------------------------------------------------

namespace {

// Clears a candidate slot only when a byte of it is set: the blocks of words
// no sentence has reached stay untouched, and pages never written cost no
// memory.
void ClearSlot(WordCandidate* slot) {
  static const WordCandidate kClear{};
  if (std::memcmp(slot, &kClear, sizeof kClear) != 0) std::memset(slot, 0, sizeof *slot);
}

void ClearBlock(CandidateBlock* block) {
  // Slots past the count are kept clear, except the one a rejected build
  // may have written at the count.
  const int32_t used = block->count < 0 ? kMaxWordCandidates
                       : block->count < kMaxWordCandidates ? block->count + 1
                                                           : kMaxWordCandidates;
  for (int32_t i = 0; i < used; ++i) ClearSlot(&block->candidates[i]);
  if (block->count != 0) block->count = 0;
}

void AppendUnknownCandidate(CandidateBlock* block) {
  if (block->count >= kMaxWordCandidates) return;
  WordCandidate* c = &block->candidates[block->count];
  std::memset(c, 0, sizeof *c);
  c->tag = kTagUK;
  ++block->count;
}

}  // namespace

int32_t NewTagger_IsLinked() { return 1; }

// A new state is zeroed pages and nothing more: the lattice clears each
// node before it writes it (the build clears the nodes up to the last word's
// count, every new node is cleared in its slot) and a run keeps the
// candidate slots past each block's count clear, so nothing is cleared here,
// and a channel whose sentences make small lattices never touches most of
// its pages. One destroyed state is kept for the next channel (until the
// full unload), since faulting fresh pages in on every synthesis costs more
// than taking a state whose pages are there: between two channels it is
// what it is between two sentences of one, with no words.
namespace {

constexpr int32_t kStateBlockBytes = static_cast<int32_t>(sizeof(TaggerState));
pthread_mutex_t g_spareMutex = PTHREAD_MUTEX_INITIALIZER;
TaggerState* g_spareState = nullptr;

}  // namespace

TaggerState* NewTagger_Create() {
  pthread_mutex_lock(&g_spareMutex);
  TaggerState* state = g_spareState;
  g_spareState = nullptr;
  pthread_mutex_unlock(&g_spareMutex);
  if (state == nullptr) return static_cast<TaggerState*>(Mem_AllocPages(kStateBlockBytes));
  for (CandidateBlock& block : state->blocks) ClearBlock(&block);
  std::memset(state->words, 0, sizeof state->words);
  state->wordCount = 0;
  state->nodeCount = 0;
  return state;
}

void NewTagger_Destroy(TaggerState* state) {
  if (state == nullptr) return;
  pthread_mutex_lock(&g_spareMutex);
  if (g_spareState == nullptr) std::swap(g_spareState, state);
  pthread_mutex_unlock(&g_spareMutex);
  Mem_FreePages(state, kStateBlockBytes);
}

void NewTagger_ReleaseSpare() {
  pthread_mutex_lock(&g_spareMutex);
  TaggerState* state = std::exchange(g_spareState, nullptr);
  pthread_mutex_unlock(&g_spareMutex);
  if (state != nullptr) Mem_FreePages(state, kStateBlockBytes);
}

TaggerWord* NewTagger_Word(TaggerState* state, int32_t index) {
  if (state == nullptr || index < 0 || index >= kTaggerWordCount) return nullptr;
  return &state->words[index];
}

void NewTagger_SetWordCount(TaggerState* state, int32_t count) {
  if (state != nullptr && count >= 0 && count <= kTaggerWordCount) state->wordCount = static_cast<int16_t>(count);
}

int32_t NewTagger_Run(TaggerState* state) {
  if (state == nullptr) return -1;
  for (CandidateBlock& block : state->blocks) ClearBlock(&block);
  const int32_t count = state->wordCount < 0 ? 0
                        : state->wordCount > kTaggerWordCount ? kTaggerWordCount
                                                              : state->wordCount;
  for (int32_t i = 0; i < count; ++i) {
    TaggerWord& word = state->words[i];
    if (word.tokenClass == kTokenUserDictOrPhoneme) {
      // Its phones are given: one unknown-word candidate of its own, never
      // the lattice another word left behind.
      AppendUnknownCandidate(&state->blocks[i]);
      continue;
    }
    char lowered[kWordKeyBytes] = "";
    const size_t n = strnlen(word.text, sizeof word.text);
    if (n >= sizeof word.text) break;  // not terminated: longer than any word the lattice takes
    if (n > 0) Str_ToLowerCopy(lowered, word.text);
    if (NewTagger_BuildLattice(lowered, state, word.spellerWord) < 0) break;
    if (NewTagger_PathsToCandidates(state, i) < 0 || NewTagger_SortCandidates(state, i) < 0) return -1;
  }
  if (NewTagger_ApplyClassAndRules(state) < 0) return -1;
  if (Pron_BuildSentence(state->blocks, state->words, count) < 0) return -1;
  return 1;
}

// ---- Chosen candidate ----------------------------------------------------------------

namespace {

const WordCandidate* ChosenCandidate(const CandidateBlock* block) {
  const int32_t count = block->count > kMaxWordCandidates ? kMaxWordCandidates : block->count;
  if (count <= 1) return &block->candidates[0];
  for (int32_t i = 0; i < count; ++i)
    if (block->candidates[i].selected == 1) return &block->candidates[i];
  for (int32_t i = 0; i < count; ++i)
    if (block->candidates[i].selected != -1) return &block->candidates[i];
  return &block->candidates[0];  // every one ruled out: the first still stands
}

int32_t ReportedTag(const WordCandidate* c) { return c->tag == kTagCompound ? c->compoundTag : c->tag; }

}  // namespace

int32_t CandidateBlock_GetSelected(const CandidateBlock* block, FeatureBits* features, char* marks, uint8_t* phones,
                                   char* letterMarks) {
  if (block == nullptr) return 0;
  const WordCandidate* c = ChosenCandidate(block);
  if (features != nullptr) *features = c->features;
  if (marks != nullptr) std::memcpy(marks, c->marks, sizeof c->marks);
  if (phones != nullptr) std::memcpy(phones, c->phones, sizeof c->phones);
  if (letterMarks != nullptr) std::memcpy(letterMarks, c->letterMarks, sizeof c->letterMarks);
  return ReportedTag(c);
}

int32_t CandidateBlock_GetSelectedMarks(const CandidateBlock* block, int32_t* cost, char* marks) {
  if (block == nullptr) return 0;
  const WordCandidate* c = ChosenCandidate(block);
  if (cost != nullptr) *cost = c->cost;
  if (marks != nullptr) std::memcpy(marks, c->marks, sizeof c->marks);
  return ReportedTag(c);
}

// ---- Pronunciation by tag --------------------------------------------------------------

int32_t DictEntry_PronForTag(uint8_t* destination, const DictEntry* entry, int32_t tag, int32_t* tagOut) {
  if (destination != nullptr) std::memset(destination, 0, kPhoneStringBytes);
  if (tagOut != nullptr) *tagOut = 0;
  if (entry == nullptr) return -1;
  const int32_t count = entry->pronCount < kDictEntryPronCount ? entry->pronCount : kDictEntryPronCount;
  if (count <= 0) return -1;
  int32_t chosen = -1;
  for (int32_t i = 0; i < count && chosen < 0; ++i)
    if (entry->pronTags[i] == tag) chosen = i;
  if (destination != nullptr && tag == 0) chosen = entry->pronTags[0] == 0 ? 0 : -1;  // the first, untagged
  if (destination == nullptr) {
    if (chosen >= 0 && tagOut != nullptr) *tagOut = entry->pronTags[chosen];
    return chosen >= 0 ? 0 : -1;
  }
  if (chosen < 0 && tag != 0 && (entry->pronTags[0] == 0 || tag == kTagUK)) chosen = 0;
  if (chosen < 0) return -1;
  std::memcpy(destination, entry->prons[chosen], kPhoneStringBytes);
  destination[kPhoneStringBytes - 1] = 0;
  if (tagOut != nullptr) *tagOut = entry->pronTags[chosen];
  return 0;
}
