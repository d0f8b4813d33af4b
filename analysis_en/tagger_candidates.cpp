// Lattice paths as analysis candidates: tag, features, boundary marks,
// morpheme phones, score and cost of each complete path, the part before a
// hyphen when no path completes, and the order that puts the preferred
// analysis first.
#include <cstring>

#include "analysis_en/tagger.h"
#include "analysis_en/pron_text.h"

namespace {

// Indexed by kind, so a suffix (4) gives 'x' and a stem (6) gives 's'. MarkNode tests for a kind
// above none first, so the '0' at index 0 is only a placeholder.
constexpr char kKindLetters[] = "0tcdxps";
constexpr int32_t kCaseField = 12;
constexpr int32_t kNounClassField = 5;
constexpr int32_t kNameClassField = 23;

int32_t WordLength(const char* word) { return static_cast<int32_t>(strnlen(word, kMaxTokenText)); }

// The word as the lattice saw it: folded, at most 29 bytes.
int32_t LoweredWord(const TaggerWord& w, char (&out)[kWordKeyBytes]) {
  char text[kWordKeyBytes];
  const size_t n = strnlen(w.text, kMaxTokenText);
  std::memcpy(text, w.text, n);
  text[n] = '\0';
  out[0] = '\0';
  if (n > 0) Str_ToLowerCopy(out, text);
  return WordLength(out);
}

// The start node's tag counts as unset, so the first real morpheme of a path can still replace it
// as head.
bool IsUnsetTag(int32_t tag) { return tag == kTagNone || tag == kTagStart; }

// Only a stem sets the head length and drops the features gathered so far. A node of another kind
// takes over tag and head but leaves both as they were.
void BecomeHead(WordCandidate* c, const MorphNode* node, int32_t index) {
  c->tag = node->tag;
  c->headNode = index;
  if (node->kind == kKindStem) {
    c->headLength = node->end - node->start;
    FeatureBits_Clear(&c->features);
  }
}

// The mark letters a node leaves from its start: its mark text (cut to the
// word and the field), then its kind letter or '-' where still '0'.
void MarkNode(WordCandidate* c, const MorphNode* node, int32_t n) {
  const int32_t start = node->start;
  if (start < 0 || start >= kMaxTokenText || start >= n) return;
  const int32_t room = (n < kMaxTokenText ? n : kMaxTokenText) - start;
  const int32_t textLength = static_cast<int32_t>(strnlen(node->markText, sizeof node->markText));
  if (textLength > 0)
    std::memcpy(c->marks + start, node->markText, static_cast<size_t>(textLength < room ? textLength : room));
  // A mark the node's own text has put on its first letter wins over the kind letter.
  if (c->marks[start] != '0') return;
  if (node->tag == kTagSymbol) {
    c->marks[start] = '-';
  } else if (node->kind > kKindNone && node->kind <= kKindLast) {
    c->marks[start] = kKindLetters[node->kind];
  }
}

// The record is all zero apart from the tag, so its marks and phones are empty strings rather than
// rows of '0'. A full block is left unchanged.
void AppendUnknown(CandidateBlock* block) {
  if (block->count >= kMaxWordCandidates) return;
  WordCandidate* c = &block->candidates[block->count];
  std::memset(c, 0, sizeof *c);
  c->tag = kTagUK;
  ++block->count;
}

// A kind-4 node's own feature name sets a case bit.
bool NameSetsCase(int32_t feature) {
  FeatureBits own;
  FeatureBits_Clear(&own);
  FeatureBits_DecodeName(feature, -1, &own);
  return FeatureBits_Field(&own, kCaseField) != 0;
}

bool NameHasProperNoun(int32_t feature) {
  FeatureBits own;
  FeatureBits_Clear(&own);
  FeatureBits_DecodeName(feature, -1, &own);
  return FeatureBits_Has(&own, kFeatPN) != 0;
}

// Folds the nodes of one path, left to right, into a single candidate. The tag step looks at the
// kind and tag of the node before, so both are updated only at the end of each round.
void BuildFromPath(WordCandidate* c, const TaggerState* state, const int16_t* path, const char* word, int32_t n) {
  Candidate_Init(c, n);
  int32_t previousKind = kKindNone;
  int32_t previousTag = kTagNone;
  for (int32_t p = 0; p < kPathSlotCount && path[p] >= 0; ++p) {
    const int32_t index = path[p];
    if (index >= kLatticeNodeCount) break;
    const MorphNode* node = &state->nodes[index];

    // Tag.
    if (node->kind == kKindStem && node->tag == kTagU) {
      if (IsUnsetTag(c->tag)) {
        BecomeHead(c, node, index);
      } else {
        // An untagged-class stem after a head leaves tag and head alone, but the features gathered
        // so far no longer apply.
        FeatureBits_Clear(&c->features);
      }
    } else if (node->kind == kKindStem || node->kind == kKindD) {
      if (IsUnsetTag(c->tag)) {
        BecomeHead(c, node, index);
      } else if (node->kind == kKindStem && previousKind == kKindPrefix) {
        // A stem behind a prefix that brought its own tag overrides that tag instead of forming a
        // compound. The prefix's features stay, and the head length is not set here.
        if (node->tag != kTagNone) {
          c->tag = node->tag;
          c->headNode = index;
        }
      } else {
        // A further stem or D morpheme makes a compound. The latest part supplies compoundTag and
        // head, and a stem also restarts the features, so noun plus verb stem ends as tag 18 with
        // compoundTag 11.
        c->tag = kTagCompound;
        c->compoundTag = node->tag;
        c->headNode = index;
        if (node->kind == kKindStem) {
          c->headLength = node->end - node->start;
          FeatureBits_Clear(&c->features);
        }
      }
    } else if (node->kind == kKindSuffix && previousKind == kKindStem && !IsUnsetTag(c->tag)) {
      // A suffix changes the tag only when it differs from the stem's: an adjective stem (1) with
      // an adverb suffix (2) becomes 2. With equal tags nothing is written, which keeps a compound
      // at 18 instead of flattening it to the suffix's tag.
      if (node->tag != kTagNone && node->tag != previousTag) c->tag = node->tag;
    } else if (IsUnsetTag(c->tag)) {
      BecomeHead(c, node, index);
    }

    // Features.
    if (node->kind == kKindSuffix) {
      // Decoding only adds bits, so the old case must go before the suffix's name is decoded
      // below; otherwise both cases would stay set.
      if (NameSetsCase(node->feature)) FeatureBits_SetField(&c->features, kCaseField, 0);
      // A noun that takes a suffix not itself marked PN stops being a proper noun: the PN bit and
      // the whole name class field are cleared, while the other noun class bits survive.
      if (previousTag == kTagN && FeatureBits_Has(&c->features, kFeatPN) != 0 && !NameHasProperNoun(node->feature)) {
        uint32_t bit = 0;
        FeatureCode_Field(kFeatPN, &bit);
        FeatureBits_SetField(&c->features, kNounClassField, FeatureBits_Field(&c->features, kNounClassField) & ~bit);
        FeatureBits_SetField(&c->features, kNameClassField, 0);
      }
    }
    FeatureBits_DecodeName(node->feature, -1, &c->features);

    MarkNode(c, node, n);
    // The last non-zero byte on the path wins; the flags of several morphemes are not combined.
    if (node->ruleFlags != 0) c->ruleFlags = node->ruleFlags;
    // The result is ignored: a node whose phones do not fit is skipped and its letters stay '0',
    // while its score and cost still count.
    if (node->phones[0] != 0) Candidate_AppendNodePhones(node, previousKind, word, c->phones, c->letterMarks);
    c->score += MorphKind_Weight(node->kind);
    c->cost += node->cost;
    previousKind = node->kind;
    previousTag = node->tag;
  }
}

}  // namespace

// Clearing the whole record first also ends the three letter strings, since only n bytes of each
// are then filled.
void Candidate_Init(WordCandidate* c, int32_t n) {
  std::memset(c, 0, sizeof *c);
  if (n < 0) n = 0;
  if (n > kMaxTokenText) n = kMaxTokenText;
  std::memset(c->marks, '0', static_cast<size_t>(n));
  std::memset(c->letters, 'u', static_cast<size_t>(n));
  std::memset(c->letterMarks, '0', static_cast<size_t>(n));
}

int32_t Candidate_AppendNodePhones(const MorphNode* node, int32_t previousKind, const char* word, uint8_t* phones,
                                   char* letterMarks) {
  (void)previousKind;
  if (node == nullptr || word == nullptr || phones == nullptr || letterMarks == nullptr) return -1;
  const int32_t n = WordLength(word);
  if (node->start < 0 || node->end > n || node->end < node->start) return -1;
  const size_t have = strnlen(reinterpret_cast<const char*>(phones), kPhoneStringBytes);
  const size_t add = strnlen(reinterpret_cast<const char*>(node->phones), sizeof node->phones);
  uint8_t separator = 0;
  if (have > 0) {
    // An uncovered letter just before this node means a morpheme without phones was passed over,
    // which calls for the morpheme separator. If that letter is covered, only a stem gets a mark
    // and a suffix joins directly.
    if (node->start > 0 && letterMarks[node->start - 1] == '0') {
      separator = kPhoneCodeMorphemeSeparator;
    } else if (node->kind == kKindStem) {
      separator = kPhoneCodeSecondaryMark;
    }
  }
  // The separator takes a place of the 99 like any code.
  if (have + (separator != 0 ? 1 : 0) + add >= static_cast<size_t>(kPhoneStringBytes)) return -1;
  // Letters of a node without phones stay '0', which the separator choice for the next node relies
  // on. Nothing has been written up to here, so a refusal leaves both outputs intact.
  if (add == 0) return 1;
  for (int32_t i = node->start; i < node->end; ++i) letterMarks[i] = '1';
  size_t at = have;
  if (separator != 0) phones[at++] = separator;
  std::memcpy(phones + at, node->phones, add);
  phones[at + add] = 0;
  return 1;
}

// Appends behind whatever the block already holds, so its count must be valid on entry.
int32_t NewTagger_PathsToCandidates(TaggerState* state, int32_t w) {
  if (state == nullptr || w < 0 || w >= kTaggerWordCount) return -1;
  CandidateBlock* block = &state->blocks[w];
  if (state->nodeCount <= 0) {
    AppendUnknown(block);
    return 1;
  }
  // The end node comes last only when the lattice was completed, and its paths are then the full
  // analyses. Otherwise the part before a hyphen is tried, and failing that the word is marked
  // unknown.
  const MorphNode* last = &state->nodes[state->nodeCount - 1];
  if (last->tag != kTagEnd) {
    if (NewTagger_HyphenCandidates(state, w) == 0) AppendUnknown(block);
    return 1;
  }
  char word[kWordKeyBytes] = "";
  const int32_t n = LoweredWord(state->words[w], word);
  for (int32_t p = 0; p < kMaxNodePaths && last->paths[p][0] >= 0; ++p) {
    if (block->count >= kMaxWordCandidates) break;
    BuildFromPath(&block->candidates[block->count], state, last->paths[p], word, n);
    ++block->count;
  }
  return 1;
}

// Answers the block's count, or 0 to make the caller add an unknown candidate. Features, cost,
// rule flags and head length stay zero in these candidates.
int32_t NewTagger_HyphenCandidates(TaggerState* state, int32_t w) {
  if (state == nullptr || w < 0 || w >= kTaggerWordCount) return 0;
  CandidateBlock* block = &state->blocks[w];
  char word[kWordKeyBytes] = "";
  const int32_t n = LoweredWord(state->words[w], word);

  // Only the first hyphen counts, and one on the last letter is refused because nothing follows
  // it.
  const char* dash = std::strchr(word, '-');
  if (dash == nullptr || dash - word == n - 1) return 0;
  const int32_t j = static_cast<int32_t>(dash - word);
  const MorphNode* hyphen = nullptr;
  for (int32_t k = state->nodeCount - 1; k >= 1 && hyphen == nullptr; --k)
    if (state->nodes[k].tag == kTagSymbol && state->nodes[k].start == j) hyphen = &state->nodes[k];
  if (hyphen == nullptr) return 0;

  for (int32_t p = 0; p < kMaxNodePaths && hyphen->paths[p][0] >= 0; ++p) {
    if (block->count >= kMaxWordCandidates) break;
    WordCandidate* c = &block->candidates[block->count];
    Candidate_Init(c, n);
    int32_t previousKind = kKindNone;
    for (int32_t s = 0; s < kPathSlotCount && hyphen->paths[p][s] >= 0; ++s) {
      const int32_t index = hyphen->paths[p][s];
      if (index >= state->nodeCount) return 0;
      const MorphNode* node = &state->nodes[index];
      if (node->kind == kKindStem) {
        // No compounds are formed here: each later stem simply replaces the tag and head, except a
        // kTagU stem, which counts only while the tag is unset.
        if (!(node->tag == kTagU && !IsUnsetTag(c->tag))) {
          c->tag = node->tag;
          c->headNode = index;
        }
      } else if (node->kind == kKindD || IsUnsetTag(c->tag)) {
        c->tag = node->tag;
        c->headNode = index;
      }
      MarkNode(c, node, n);
      if (node->phones[0] != 0) Candidate_AppendNodePhones(node, previousKind, word, c->phones, c->letterMarks);
      c->score += MorphKind_Weight(node->kind);
      previousKind = node->kind;
    }
    // The count is not raised, so the next path reuses this slot.
    if (c->tag == kTagNone) continue;
    if (hyphen->end < n) c->marks[hyphen->end] = 's';
    // The rest was not analysed, so each piece after a hyphen is marked as a stem: "ab-cd-ef" with
    // a plain stem "ab" gives "s0-s0-s0". Stopping before the last letter keeps k + 1 inside the
    // word.
    for (int32_t k = hyphen->end; k < n - 1; ++k) {
      if (word[k] != '-') continue;
      c->marks[k] = '-';
      c->marks[k + 1] = 's';
    }
    ++block->count;
  }
  return block->count;
}

void Candidate_Swap(CandidateBlock* block, int32_t i, int32_t j) {
  if (block == nullptr || i == j || i < 0 || j < 0 || i >= kMaxWordCandidates || j >= kMaxWordCandidates) return;
  const WordCandidate held = block->candidates[i];
  block->candidates[i] = block->candidates[j];
  block->candidates[j] = held;
}

// Orders by score, then longer head stem, then lower head node index; cost may afterwards change
// which candidate stands first.
int32_t NewTagger_SortCandidates(TaggerState* state, int32_t w) {
  if (state == nullptr || w < 0 || w >= kTaggerWordCount) return -1;
  CandidateBlock* block = &state->blocks[w];
  const int32_t count = block->count > kMaxWordCandidates ? kMaxWordCandidates : block->count;
  const WordCandidate* c = block->candidates;
  auto precedes = [](const WordCandidate& a, const WordCandidate& b) {
    if (a.score != b.score) return a.score < b.score;
    if (a.headLength != b.headLength) return a.headLength > b.headLength;
    return a.headNode < b.headNode;
  };
  for (int32_t i = 0; i + 1 < count; ++i)
    for (int32_t k = i + 1; k < count; ++k)
      if (precedes(c[k], c[i])) Candidate_Swap(block, i, k);
  // Kinds 2, 4 and 5 weigh 1 and the others 2, so an odd score means an odd number of those light
  // morphemes. A best score of 7 keeps its place; 8 or 9 lets cost decide.
  if (count < 2 || (c[0].score % 2 != 0 && c[0].score < 9)) return 1;
  // Each swap changes c[0], so later entries are compared with the cheapest so far and a tie keeps
  // the earlier one. Costs 500, 300, 400 end as 300, 500, 400: only the front is settled, the rest
  // may leave score order.
  for (int32_t k = 1; k < count; ++k)
    if (c[k].cost < c[0].cost) Candidate_Swap(block, 0, k);
  return 1;
}
