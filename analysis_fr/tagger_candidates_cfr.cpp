// French analysis candidates: one per complete lattice path (tag, features,
// boundary marks, joined phones, affix roles, score and cost), the hyphen
// fallback for words without a path, and the order that puts the preferred
// analysis first.
#include <cstring>

#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/tagger_cfr.h"

namespace {

constexpr uint8_t kPhoneUncovered = 254;     // the letter before has no phones
constexpr uint8_t kPhoneStemBoundary = 105;  // 'i': a stem not after a prefix
// Used before a suffix whose preceding letter already has phones; the uncovered check is made
// first and wins over both boundary codes.
constexpr uint8_t kPhoneSuffixBoundary = 108;

// Counts at most 29 bytes, so a word with no NUL within that range still yields a usable length.
int32_t WordLength(const char* word) { return static_cast<int32_t>(strnlen(word, kMaxTaggedWordBytes)); }

// Sums into the candidate score, where smaller wins: a prefix, stem and suffix add 1 + 2 + 1 = 4,
// as much as two stems.
int32_t KindWeight(int32_t kind) { return kind == kKindC || kind == kKindSuffix || kind == kKindPrefix ? 1 : 2; }

// Indexed by morpheme kind, so the order must follow the kind values: 4, a suffix, gives 'x' and
// 6, a stem, gives 's'.
constexpr char kKindMarks[] = "0tcdxps";

// The node's own text overwrites marks from its start letter on. Without text, a symbol or kind
// mark goes in only where '0' still stands, so earlier marks survive and a node starting at the
// word's end meets the NUL and writes nothing.
void WriteMarks(WordCandidate* c, const MorphNode* n) {
  if (n->start < 0 || n->start >= kMarkTextBytes - 1) return;
  if (n->text[0] != '\0') {
    // Keeps the last byte of marks as the NUL: a node starting at 27 may copy 2 bytes, to 27 and
    // 28.
    const size_t room = static_cast<size_t>(kMarkTextBytes - 1 - n->start);
    const size_t length = strnlen(n->text, room);
    std::memcpy(c->marks + n->start, n->text, length);
  } else if (n->tag == kTagSymbol) {
    if (c->marks[n->start] == '0') c->marks[n->start] = '-';
  } else if (n->kind >= kKindT && n->kind <= kKindStem) {
    if (c->marks[n->start] == '0') c->marks[n->start] = kKindMarks[n->kind];
  }
}

void LowerWord(const TaggerState* state, int32_t index, char* out) {
  out[0] = '\0';
  const TaggerWord& w = state->words[index];
  // Text that fills its array without a NUL is not passed on; the word stays empty and has length
  // 0.
  if (strnlen(w.text, sizeof w.text) >= sizeof w.text) return;
  FrStr_ToLowerCopy(out, w.text, kMarkTextBytes);
}

// The zeroed record has score and cost 0 and empty marks, unlike one set up by Candidate_Init_Cfr.
// A full block is left unchanged.
void AppendUnknown(CandidateBlock* block) {
  if (block->count >= kMaxWordCandidates) return;
  WordCandidate* c = &block->candidates[block->count];
  std::memset(c, 0, sizeof *c);
  c->tag = kTagUK;
  ++block->count;
}

// Checks indexes up to the first negative one, so BuildFromPath can read the nodes without testing
// them again.
bool ValidPath(const TaggerState* state, const int16_t* path) {
  for (int32_t k = 0; k < kPathSlotCount && path[k] >= 0; ++k)
    if (path[k] >= state->nodeCount) return false;
  return true;
}

}  // namespace

void Candidate_Init_Cfr(WordCandidate* c, int32_t n) {
  std::memset(c, 0, sizeof *c);
  if (n < 0) n = 0;
  // At most 29 letters are filled, so the zeroed thirtieth byte still ends each of the three
  // strings.
  if (n > kMaxTaggedWordBytes) n = kMaxTaggedWordBytes;
  std::memset(c->marks, '0', static_cast<size_t>(n));
  std::memset(c->letters, 'u', static_cast<size_t>(n));
  std::memset(c->letterMarks, '0', static_cast<size_t>(n));
}

int32_t Candidate_AppendNodePhones_Cfr(const MorphNode* node, int32_t previousKind, const char* word,
                                       uint8_t* phones, char* letterMarks) {
  if (node == nullptr || word == nullptr || phones == nullptr || letterMarks == nullptr) return -1;
  const int32_t n = WordLength(word);
  if (node->start < 0 || node->end > n || node->end < node->start) return -1;
  const size_t have = strnlen(reinterpret_cast<const char*>(phones), kPhoneStringBytes);
  const size_t add = strnlen(reinterpret_cast<const char*>(node->phones), sizeof node->phones);
  uint8_t separator = 0;
  if (have > 0) {
    // If the letter just before the node is unmarked, this code replaces the stem or suffix
    // boundary. With no phones yet, no separator is written at all.
    if (node->start > 0 && letterMarks[node->start - 1] != '1') {
      separator = kPhoneUncovered;
    } else if (node->kind == kKindStem && previousKind != kKindPrefix) {
      separator = kPhoneStemBoundary;
    } else if (node->kind == kKindSuffix) {
      separator = kPhoneSuffixBoundary;
    }
  }
  // The >= leaves a byte for the ending 0. The test comes before any write, so on -1 both phones
  // and letterMarks are as they were.
  if (have + (separator != 0 ? 1 : 0) + add >= static_cast<size_t>(kPhoneStringBytes)) return -1;
  // Letters of a node without phones stay unmarked, which makes the next node with phones start
  // with kPhoneUncovered.
  if (add == 0) return 1;
  for (int32_t i = node->start; i < node->end; ++i) letterMarks[i] = '1';
  size_t at = have;
  if (separator != 0) phones[at++] = separator;
  std::memcpy(phones + at, node->phones, add);
  phones[at + add] = 0;
  return 1;
}

void FrTagger_AffixRoles(const MorphNode* node, const char* word, char* roles) {
  if (node == nullptr || word == nullptr || roles == nullptr) return;
  FeatureBits bits;
  FeatureBits_Clear(&bits);
  FeatureBits_DecodeName_Cfr(node->feature, 0, &bits);
  const uint32_t r = FeatureBits_Field(&bits, kFeatFieldRoles);
  const int32_t n = WordLength(word);
  if (r == 0 || n == 0 || node->start < 0 || node->end > n) return;
  constexpr uint32_t kPrefix = 2, kInterfix = 4, kSuffix = 8;
  for (int32_t i = 0; i < n && i < kRoleTextBytes - 1; ++i) {
    // Letters outside the node get 'U' only while still blank, so roles written for earlier nodes
    // of the path are kept; letters inside it are overwritten.
    if (i < node->start || i >= node->end) {
      if (roles[i] == '\0') roles[i] = 'U';
      continue;
    }
    char role = 'U';
    // A single role applies wherever the node stands. With several, position decides: for 10
    // (prefix and suffix) a node at letter 0 gets 'P', one ending the word gets 'S', and one in
    // between stays 'U'.
    if (r == kPrefix) {
      role = 'P';
    } else if (r == kSuffix) {
      role = 'S';
    } else if (r == kInterfix) {
      role = 'I';
    } else if (node->start == 0 && (r & kPrefix) != 0) {
      role = 'P';
    } else if (node->end == n && (r & kSuffix) != 0) {
      role = 'S';
    } else if (node->start > 0 && node->end < n && (r & kInterfix) != 0) {
      role = 'I';
    }
    roles[i] = role;
  }
}

namespace {

// One candidate from one path; `full` adds features, roles and cost, and
// the compound reading of a second stem.
bool BuildFromPath(const TaggerState* state, const int16_t* path, const char* word, bool full, WordCandidate* c) {
  // Walks the path once, carrying the previous node's kind and tag, since tag, features and phones
  // depend on the neighbour. Returns true only if a node other than index 0 set the tag.
  const int32_t n = WordLength(word);
  Candidate_Init_Cfr(c, n);
  int32_t previousKind = 0, previousTag = 0;
  bool tagSet = false;
  for (int32_t k = 0; k < kPathSlotCount && path[k] >= 0; ++k) {
    const int32_t index = path[k];
    const MorphNode* node = &state->nodes[index];
    bool becameStem = false;
    // The start node's tag is only a placeholder, so the node after it replaces it whatever its
    // kind.
    if (c->tag == kTagNone || c->tag == kTagStart) {
      c->tag = node->tag;
      becameStem = true;
    } else if (!full) {
      if (node->kind == kKindStem || node->kind == kKindD) {
        c->tag = node->tag;
        becameStem = true;
      }
    } else if (node->kind == kKindStem && previousKind == kKindPrefix) {
      if (node->tag != kTagNone) {
        c->tag = node->tag;
        becameStem = true;
      }
    } else if (node->kind == kKindStem && node->tag == kTagU) {
      // leaves the tag
    } else if (node->kind == kKindStem || node->kind == kKindD) {
      // A further stem makes a compound: N followed by V gives tag 18 with compoundTag 11. A
      // suffix right after that stem can still replace tag 18 if its own tag differs from the
      // stem's.
      c->tag = kTagCompound;
      c->compoundTag = node->tag;
      becameStem = true;
    } else if (node->kind == kKindSuffix && previousKind == kKindStem) {
      if (node->tag != kTagNone && node->tag != previousTag) {
        c->tag = node->tag;
        becameStem = true;
      }
    }
    if (becameStem) {
      c->stemNode = index;
      if (index != 0) tagSet = true;
      if (node->kind == kKindStem) c->stemSpan = node->end - node->start;
    }
    if (full) {
      // Features of earlier morphemes are dropped, so the result describes the last stem and what
      // follows it.
      if (node->kind == kKindStem) FeatureBits_Clear(&c->features);
      if (node->kind == kKindSuffix) {
        FeatureBits own;
        FeatureBits_Clear(&own);
        FeatureBits_DecodeName_Cfr(node->feature, 0, &own);
        // Decoding ORs bits in, so the old case must be cleared first or both cases would remain
        // set.
        if (FeatureBits_Field(&own, kFeatFieldCase) != 0) {
          FeatureBits_SetField(&c->features, kFeatFieldCase, 0);
        } else if (previousTag == kTagN && FeatureBits_Has(&c->features, kFeatCfrPN) != 0 &&
                   FeatureBits_Has(&own, kFeatCfrPN) == 0) {
          // A suffix that is not itself PN ends the noun's PN reading. PN is bit 2 of this field,
          // so a value of 3 becomes 1 and CN stays.
          FeatureBits_SetField(&c->features, kFeatFieldProper, FeatureBits_Field(&c->features, kFeatFieldProper) & ~2u);
          FeatureBits_SetField(&c->features, kFeatFieldCodes230, 0);
        }
      }
      FeatureBits_DecodeName_Cfr(node->feature, previousKind == kKindSuffix ? 0 : node->secondFeature, &c->features);
    }
    WriteMarks(c, node);
    if (node->fFlag != 0) c->fFlag = node->fFlag;
    if (node->phones[0] != 0) Candidate_AppendNodePhones_Cfr(node, previousKind, word, c->phones, c->letterMarks);
    if (full && node->feature > 0) FrTagger_AffixRoles(node, word, c->roles);
    c->score += KindWeight(node->kind);
    // Each alternate-form node adds twice the word length, 12 for six letters. The amount is even,
    // so the odd-score test in NewTagger_SortCandidates_Cfr is unaffected.
    if (node->alternate != 0) c->score += 2 * n;
    if (full) c->cost += node->cost;
    previousKind = node->kind;
    previousTag = node->tag;
  }
  return tagSet;
}

}  // namespace

int32_t FrTagger_HyphenCandidates(TaggerState* state, int32_t index) {
  if (state == nullptr || index < 0 || index >= kTaggerWordCount) return 0;
  char word[kMarkTextBytes];
  LowerWord(state, index, word);
  const int32_t n = WordLength(word);
  // The search starts at the second letter, so a leading hyphen does not count; a first hit on the
  // last letter is rejected below.
  const char* dash = n > 1 ? static_cast<const char*>(std::memchr(word + 1, '-', static_cast<size_t>(n - 1))) : nullptr;
  if (dash == nullptr) return 0;
  const int32_t hyphen = static_cast<int32_t>(dash - word);
  if (hyphen >= n - 1) return 0;
  int32_t symbol = -1;
  // Scans downwards and takes the highest-numbered symbol node at that hyphen; node 0 is excluded.
  for (int32_t k = state->nodeCount - 1; k > 0; --k) {
    if (state->nodes[k].tag == kTagSymbol && state->nodes[k].start == hyphen) {
      symbol = k;
      break;
    }
  }
  if (symbol <= 0) return 0;
  CandidateBlock* block = &state->blocks[index];
  const MorphNode* node = &state->nodes[symbol];
  for (int32_t p = 0; p < kMaxNodePaths && node->paths[p][0] >= 0; ++p) {
    if (block->count >= kMaxWordCandidates) break;
    if (!ValidPath(state, node->paths[p])) continue;
    WordCandidate* c = &block->candidates[block->count];
    // The count has not been raised yet, so a path that set no tag leaves its slot to be refilled
    // by the next one.
    if (!BuildFromPath(state, node->paths[p], word, false, c)) continue;
    // The path stops at the hyphen, so the rest is marked by hand: with the hyphen at 3 and the
    // node ending at 4, letter 4 gets 's'. Each later hyphen gets '-' and the letter after it 's'.
    if (node->end < kMarkTextBytes - 1) c->marks[node->end] = 's';
    for (int32_t q = hyphen + 1; q < n - 1; ++q) {
      if (word[q] != '-') continue;
      c->marks[q] = '-';
      c->marks[q + 1] = 's';
    }
    ++block->count;
  }
  // This is the block's total, including candidates it held before the call.
  return block->count;
}

// Appends to the block without resetting its count. It relies on the lattice in the state being
// the one built for this word, except for the token class handled first.
int32_t NewTagger_PathsToCandidates_Cfr(TaggerState* state, int32_t index) {
  if (state == nullptr || index < 0 || index >= kTaggerWordCount) return -1;
  CandidateBlock* block = &state->blocks[index];
  if (state->words[index].tokenClass == kTokenUserDictOrPhoneme) {
    // Its phones are given: never read the lattice another word left.
    AppendUnknown(block);
    return 1;
  }
  char word[kMarkTextBytes];
  LowerWord(state, index, word);
  const int32_t last = state->nodeCount - 1;
  // An end node that kept no path (every path too long or too heavy) is no
  // complete path either.
  if (last <= 0 || last >= kLatticeNodeCount || state->nodes[last].tag != kTagEnd ||
      state->nodes[last].paths[0][0] < 0) {
    if (FrTagger_HyphenCandidates(state, index) == 0) AppendUnknown(block);
    return 1;
  }
  const MorphNode* end = &state->nodes[last];
  for (int32_t p = 0; p < kMaxNodePaths && end->paths[p][0] >= 0; ++p) {
    if (block->count >= kMaxWordCandidates) break;
    // Unlike the hyphen fallback, which skips such a path, this fails the call; candidates already
    // appended stay in the block.
    if (!ValidPath(state, end->paths[p])) return -1;
    BuildFromPath(state, end->paths[p], word, true, &block->candidates[block->count]);
    ++block->count;
  }
  return 1;
}

void Candidate_Swap_Cfr(CandidateBlock* block, int32_t i, int32_t j) {
  // Indexes are checked against the block's capacity, not its count.
  if (block == nullptr || i == j || i < 0 || j < 0 || i >= kMaxWordCandidates || j >= kMaxWordCandidates) return;
  const WordCandidate t = block->candidates[i];
  block->candidates[i] = block->candidates[j];
  block->candidates[j] = t;
}

int32_t NewTagger_SortCandidates_Cfr(TaggerState* state, int32_t index) {
  if (state == nullptr || index < 0 || index >= kTaggerWordCount) return -1;
  CandidateBlock* block = &state->blocks[index];
  const int32_t count = block->count < kMaxWordCandidates ? block->count : kMaxWordCandidates;
  for (int32_t i = 0; i < count; ++i) {
    for (int32_t j = i + 1; j < count; ++j) {
      const WordCandidate& a = block->candidates[i];
      const WordCandidate& b = block->candidates[j];
      // Lower score first, then the longer last stem, then the lower stem node index.
      const bool first = b.score < a.score || (b.score == a.score && b.stemSpan > a.stemSpan) ||
                         (b.score == a.score && b.stemSpan == a.stemSpan && b.stemNode < a.stemNode);
      if (first) Candidate_Swap_Cfr(block, i, j);
    }
  }
  if (count == 0) return 1;
  const int32_t best = block->candidates[0].score;
  // An odd score up to 8 keeps the score order, so 5 ends here, while 4 or 9 lets cost choose the
  // leader.
  if (best % 2 == 1 && best <= 8) return 1;
  int32_t cheapest = block->candidates[0].cost;
  for (int32_t j = 1; j < count; ++j) {
    // Only a strictly lower cost moves forward, so ties keep the earlier candidate. Each swap
    // sends the old leader to slot j: costs 50, 30, 20 end as 20, 50, 30, so only slot 0 is
    // meaningful as a preference afterwards.
    if (block->candidates[j].cost < cheapest) {
      cheapest = block->candidates[j].cost;
      Candidate_Swap_Cfr(block, 0, j);
    }
  }
  return 1;
}
