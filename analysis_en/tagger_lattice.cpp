// The morpheme lattice of one word: every substring the dictionary knows
// becomes a node for each of its analyses that may follow a node ending
// where it starts; single punctuation bytes become symbol nodes. Each node
// keeps the paths from the start node that reach it.
#include <cstring>

#include "analysis_en/dict_entry.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_sentence.h"
#include "analysis_en/tagger.h"
#include "analysis_en/pron_text.h"
#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "normalise_en/norm_hooks.h"

// ---- Morpheme readings ------------------------------------------------------------

namespace {

// One row of the source tables below. Rows are told apart by text and tag name together, so a text
// may appear several times with different readings. The phones stay as names because codes come
// from PhoneName_ToCode, which ResolvedRows calls when a table is first asked for.
struct MorphPronSource {
  const char* text;
  const char* tagName;
  const char* phones;  // phone names separated by blanks
};

// Rows must stay in ascending strcmp order of the text, because MorphPron_Find stops at the first
// greater one: "mac-" comes before "mal", and "re" before "re-". The list must also fill
// kPrefixPronRowCount rows, since an absent row would have a null text that ResolvedRows passes to
// strncpy.
constexpr MorphPronSource kPrefixSource[kPrefixPronRowCount] = {
    {"anti", "AJ", "EH2 N T II0"},       {"anti", "N", "EH2 N T II0"},       {"anti", "V", "EH2 N T II0"},
    {"de", "N", "D II2"},                {"de", "V", "D II2"},               {"de-", "N", "D II2"},
    {"de-", "V", "D II2"},               {"e-", "AJ", "II1"},                {"e-", "N", "II1"},
    {"e-", "V", "II1"},                  {"giga", "AJ", "G IH1 G AX0"},      {"giga", "N", "G IH1 G AX0"},
    {"giga", "V", "G IH1 G AX0"},        {"i-", "AJ", "AY1"},                {"i-", "N", "AY1"},
    {"i-", "V", "AY1"},                  {"inter-", "AJ", "IH2 N T ER0"},    {"inter-", "N", "IH2 N T ER0"},
    {"inter-", "V", "IH2 N T ER0"},      {"mac-", "AJ", "M AX0 K"},          {"mac-", "N", "M AX0 K"},
    {"mac-", "V", "M AX0 K"},            {"mal", "AJ", "M EH1 L"},           {"mal", "N", "M EH1 L"},
    {"mal", "V", "M EH1 L"},             {"mc-", "AJ", "M AX0 K"},           {"mc-", "N", "M AX0 K"},
    {"mc-", "V", "M AX0 K"},             {"multi", "AJ", "M AH2 L T II0"},   {"multi", "N", "M AH2 L T II0"},
    {"multi", "V", "M AH2 L T II0"},     {"o-", "AJ", "OW0"},                {"o-", "N", "OW0"},
    {"o-", "V", "OW0"},                  {"poly", "AJ", "P OH2 L II0"},      {"poly", "N", "P OH2 L II0"},
    {"poly", "V", "P OH2 L II0"},        {"re", "N", "R II2"},               {"re", "V", "R II2"},
    {"re-", "AJ", "R II2"},              {"re-", "N", "R II2"},              {"re-", "V", "R II2"},
    {"semi", "AJ", "S EH2 M II0"},       {"semi", "N", "S EH2 M II0"},       {"semi", "V", "S EH2 M II0"},
    {"un", "AJ", "AH1 N"},               {"un", "N", "AH1 N"},               {"un", "V", "AH1 N"},
};

// The same order and count rules hold here. The apostrophe sorts below the letters, so "'ve" comes
// before "able" and "shire's" before "shires". Where text and tag are both repeated, the search
// returns the first such row.
constexpr MorphPronSource kSuffixSource[kSuffixPronRowCount] = {
    {"'d", "", "D"},
    {"'ll", "", "L"},
    {"'m", "", "M"},
    {"'s", "", "S"},
    {"'ve", "", "V"},
    {"able", "AJ", "AX0 B AX0 L"},
    {"ably", "AV", "AX0 B L II0"},
    {"al", "", "AX0 L"},
    {"ally", "AV", "L II0"},
    {"ance", "N", "AX0 N S"},
    {"d", "V", "D"},
    {"dom", "N", "D AX0 M"},
    {"ed", "", "AX0 D"},
    {"er", "N", "ER0"},
    {"ers", "N", "ER0 Z"},
    {"ery", "N", "AX0 R II0"},
    {"es", "N", "AX0 Z"},
    {"ies", "N", "II0 Z"},
    {"ing", "N", "IH0 NG"},
    {"isation", "N", "AX0 Z EY1 SH AX0 N"},
    {"ise", "V", "AY0 Z"},
    {"ised", "AJ", "AY0 Z D"},
    {"ism", "N", "IH2 Z AX0 M"},
    {"ism", "N", "IH2 Z AX0 M"},
    {"ity", "N", "AX0 T II0"},
    {"ization", "N", "AX0 Z EY1 SH AX0 N"},
    {"ize", "V", "AY0 Z"},
    {"ly", "", "L II0"},
    {"ness", "N", "N AX0 S"},
    {"s", "N", "S"},
    {"s", "V", "S"},
    {"s", "UK", "S"},
    {"s", "UK", "S"},
    {"s", "UK", "S"},
    {"s'", "", "S"},
    {"shire", "", "SH ER0"},
    {"shire's", "", "SH ER0 Z"},
    {"shires", "", "SH ER0 Z"},
    {"t", "", "T"},
};

// Resolves the rows' phone names against the build's phone table (a name the
// build lacks is left out).
template <int32_t N>
struct ResolvedRows {
  // Zeroed by the constructor's rows{} before it is filled. That gives each text its end byte
  // after strncpy, starts phoneCount at 0 and leaves a 0 after the last phone code where
  // CopyPhones stops.
  MorphPronRow rows[N];
  explicit ResolvedRows(const MorphPronSource (&source)[N]) : rows{} {
    for (int32_t i = 0; i < N; ++i) {
      MorphPronRow& row = rows[i];
      std::strncpy(row.text, source[i].text, sizeof row.text - 1);
      row.tagName = source[i].tagName;
      const char* at = source[i].phones;
      char name[16];
      while (*at != '\0') {
        size_t n = 0;
        while (at[n] != '\0' && at[n] != ' ') ++n;
        // A name of 16 bytes or more, or one beyond kMaxPhonesPerWord phones, is skipped without
        // ending the row. The scan still moves past it, so the phones after a skipped name close
        // up: three names with an unknown second one give two codes.
        if (n > 0 && n < sizeof name && row.phoneCount < kMaxPhonesPerWord) {
          std::memcpy(name, at, n);
          name[n] = '\0';
          const int code = PhoneName_ToCode(name);
          if (code > 0) row.phones[row.phoneCount++] = static_cast<uint8_t>(code);
        }
        at += n;
        while (*at == ' ') ++at;
      }
    }
  }
};

}  // namespace

const MorphPronRow* PrefixPronTable() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // pointer. The phone names are resolved just that once.
  static const ResolvedRows<kPrefixPronRowCount> table(kPrefixSource);
  return table.rows;
}

const MorphPronRow* SuffixPronTable() {
  static const ResolvedRows<kSuffixPronRowCount> table(kSuffixSource);
  return table.rows;
}

// Linear search for a row that agrees in both text and tag. Rows with the right text but another
// tag are passed over: "s" as a verb goes past the "s" noun row to the next one. The result points
// into the given table and is null when nothing fits, which lets NewTagger_AddDictMorphemes fall
// back to the entry's own pronunciations.
const uint8_t* MorphPron_Find(const MorphPronRow* rows, int32_t count, const char* text, int32_t tag) {
  if (rows == nullptr || text == nullptr) return nullptr;
  for (int32_t i = 0; i < count; ++i) {
    const int c = std::strcmp(rows[i].text, text);
    if (c > 0) break;
    if (c == 0 && PosTag_IndexOf(rows[i].tagName) == tag) return rows[i].phones;
  }
  return nullptr;
}

// ---- Nodes and paths ---------------------------------------------------------------

void MorphNode_Clear(MorphNode* node) {
  std::memset(node, 0, sizeof *node);
  // Zero is a valid path element, the index of the start node. Without the -1 marks a zeroed node
  // would seem to hold kMaxNodePaths paths through node 0.
  for (auto& path : node->paths) path[0] = -1;
}

// Relies on the kept paths being packed from row 0: the first row that starts with -1 ends the
// count.
int32_t MorphNode_PathCount(const MorphNode* node) {
  int32_t n = 0;
  while (n < kMaxNodePaths && node->paths[n][0] >= 0) ++n;
  return n;
}

int32_t MorphNode_PathLength(const MorphNode* node, int32_t path) {
  if (path < 0 || path >= kMaxNodePaths) return 0;
  int32_t n = 0;
  while (n < kPathSlotCount && node->paths[path][n] >= 0) ++n;
  return n;
}

// Kinds that attach to something weigh 1 and the others 2, so a path made of fewer full pieces is
// lighter. A prefix and a stem add 1 + 2 = 3, two stems 4. SinkTake compares these sums.
int32_t MorphKind_Weight(int32_t kind) {
  return kind == kKindC || kind == kKindSuffix || kind == kKindPrefix ? 1 : 2;
}

// Fills a node from one analysis string: a tag byte, then kind, feature and cost as
// variable-length numbers, each decoder call returning how many bytes to move on. The slot is
// written only after the checks pass, so a rejected analysis leaves it as it was. On success
// `rest` points just after the cost, for a build whose analyses carry more.
int32_t MorphNode_ReadAnalysis(TaggerState* state, int32_t index, int32_t start, int32_t end, const uint8_t* analysis,
                               const uint8_t** rest) {
  if (state == nullptr || analysis == nullptr || index < 0 || index >= kLatticeNodeCount) return 0;
  const size_t length = std::strlen(reinterpret_cast<const char*>(analysis));
  if (length == 0 || length >= 30) return 0;
  // Only the low seven bits name the tag: a byte 0x83 reads as tag 3.
  const int32_t tag = analysis[0] & 0x7F;
  int32_t kind = 0, feature = 0, cost = 0;
  const uint8_t* at = analysis + 1;
  at += DictNumber_Decode(at, &kind);
  at += DictNumber_Decode(at, &feature);
  at += DictNumber_Decode(at, &cost);
  // Tags and kinds index fixed tables downstream: anything else is no analysis.
  if (tag > kTagLast || kind > kKindLast) return 0;
  MorphNode* node = &state->nodes[index];
  MorphNode_Clear(node);
  node->start = static_cast<int16_t>(start);
  node->end = static_cast<int16_t>(end);
  node->tag = static_cast<int16_t>(tag);
  node->kind = static_cast<int16_t>(kind);
  node->feature = static_cast<int16_t>(feature);
  // A stem whose analysis gives no cost gets the default one; a zero cost on any other kind stays
  // zero.
  node->cost = kind == kKindStem && cost == 0 ? kStemDefaultCost : cost;
  if (rest != nullptr) *rest = at;
  return 1;
}

namespace {

// Where linked paths go: node `self` of the lattice, optionally through the
// weight filter (a path is kept when its weight is not above the last kept
// one's, starting at kPathWeightLimit).
struct PathSink {
  MorphNode* nodes;
  int16_t self;
  bool weighted;
  int32_t kept;
  // Greatest weight still accepted. It only moves down, to the weight of each path kept, and is
  // used only when `weighted` is set.
  int32_t limit;
};

PathSink MakeSink(TaggerState* state, int32_t self, bool weighted) {
  return PathSink{state->nodes, static_cast<int16_t>(self), weighted, 0, kPathWeightLimit};
}

bool SinkFull(const PathSink& sink) { return sink.kept >= kMaxNodePaths; }

// Copies every path of `from` extended by the sink's node; false once the
// sink is full.
bool SinkTake(PathSink& sink, const MorphNode* from) {
  // Callers pass only nodes below the sink's index, so the source paths are never the ones being
  // written. For node 3, a source path 0, 1, -1 becomes 0, 1, 3, -1.
  MorphNode* to = &sink.nodes[sink.self];
  for (int32_t p = 0; p < kMaxNodePaths && from->paths[p][0] >= 0; ++p) {
    if (SinkFull(sink)) return false;
    const int16_t* path = from->paths[p];
    int32_t length = 0;
    while (length < kPathSlotCount && path[length] >= 0) ++length;
    if (length + 1 > kMaxPathNodes) continue;  // no room for the node and the end mark
    if (sink.weighted) {
      int32_t weight = 0;
      for (int32_t i = 0; i < length; ++i) weight += MorphKind_Weight(sink.nodes[path[i]].kind);
      // The filter works in arrival order and does not remove earlier paths. If the starting limit
      // admits 6, weights 6, 4, 5, 4 keep the first, second and fourth: the 4 lowers the limit, so
      // the 5 is dropped, while an equal 4 still passes.
      if (weight > sink.limit) continue;
      sink.limit = weight;
    }
    int16_t* out = to->paths[sink.kept];
    std::memcpy(out, path, static_cast<size_t>(length) * sizeof *out);
    out[length] = sink.self;
    out[length + 1] = -1;
    ++sink.kept;
    if (sink.kept < kMaxNodePaths) to->paths[sink.kept][0] = -1;
  }
  return !SinkFull(sink);
}

// Field 5 of the node's own feature name is exactly PN.
bool IsPlainProperNoun(const MorphNode* node) {
  FeatureBits bits;
  FeatureBits_Clear(&bits);
  FeatureBits_DecodeName(node->feature, -1, &bits);
  uint32_t bit = 0;
  const int32_t field = FeatureCode_Field(kFeatPN, &bit);
  // Equality, not a mask test: a noun whose field holds PN together with another bit of the same
  // field does not count.
  return FeatureBits_Field(&bits, field) == bit;
}

// The parameter is unsigned so that bytes from 128 up reach the class table; callers must cast a
// plain char first. ASCII marks outside the list, such as a colon, give false and go to the
// dictionary look-up instead.
bool IsPunctuationByte(unsigned char c) {
  switch (c) {
    case ';': case '!': case '\'': case ',': case '-': case '.': case '?':
      return true;
    default:
      return c >= 128 && (Char_ClassU(c) & kCharPunct) != 0;
  }
}

// Prepares the slot at nodeCount without counting it. The node joins the lattice only when the
// caller finds a path to it and raises nodeCount; until then the next node overwrites it.
void SetUpSymbol(TaggerState* state, int32_t start, int32_t end) {
  MorphNode* node = &state->nodes[state->nodeCount];
  MorphNode_Clear(node);
  node->start = static_cast<int16_t>(start);
  node->end = static_cast<int16_t>(end);
  node->tag = kTagSymbol;
  node->kind = kKindNone;
}

// Links the node at the count to every earlier node that may precede it.
int32_t LinkAll(TaggerState* state, int32_t tag, int32_t kind, const char* text, int32_t position, bool weighted) {
  PathSink sink = MakeSink(state, state->nodeCount, weighted);
  for (int32_t k = 0; k < state->nodeCount; ++k) {
    if (NewTagger_MayFollow(&state->nodes[k], tag, kind, text, position) == 0) continue;
    if (!SinkTake(sink, &state->nodes[k])) break;
  }
  return sink.kept;
}

// The pronunciation of a node from its entry: an untagged or same-tag one,
// the one of the node's own feature name first, else the first without one.
const uint8_t* ChooseEntryPron(const DictEntry& entry, const MorphNode* node) {
  const uint8_t* fallback = nullptr;
  const int32_t count = entry.pronCount < kDictEntryPronCount ? entry.pronCount : kDictEntryPronCount;
  for (int32_t i = 0; i < count; ++i) {
    if (entry.pronTags[i] != 0 && entry.pronTags[i] != node->tag) continue;
    if (node->feature != 0 && entry.pronFeatures[i] == node->feature) return entry.prons[i];
    if (fallback == nullptr && entry.pronFeatures[i] == 0) fallback = entry.prons[i];
  }
  return fallback;
}

// Writes at most kMaxPhonesPerWord codes plus the closing 0, so `out` needs room for one byte more
// than that limit.
void CopyPhones(uint8_t* out, const uint8_t* phones) {
  size_t n = 0;
  while (n < static_cast<size_t>(kMaxPhonesPerWord) && phones[n] != 0) ++n;
  std::memcpy(out, phones, n);
  out[n] = 0;
}

}  // namespace

// ---- Connection rules ------------------------------------------------------------

int32_t Str_IsPossessiveS(const char* text) {
  return text != nullptr && (std::strcmp(text, "s") == 0 || std::strcmp(text, "'s") == 0) ? 1 : 0;
}

// A leading hyphen makes the text not hyphenated, whatever follows: "-like" gives 0, while "x-ray"
// and "re-" give 1.
int32_t MorphRule_IsHyphenated(const char* text) {
  return text != nullptr && text[0] != '-' && std::strchr(text, '-') != nullptr ? 1 : 0;
}

// kRequiredPluralNoun is a request and not a tag a node carries: it asks for a noun whose decoded
// features include PLU. Any other request is a plain comparison of tags.
int32_t MorphRule_TagMatches(const MorphNode* node, int32_t requested) {
  if (node == nullptr) return 0;
  if (requested != kRequiredPluralNoun) return node->tag == requested ? 1 : 0;
  if (node->tag != kTagN) return 0;
  FeatureBits bits;
  FeatureBits_Clear(&bits);
  FeatureBits_DecodeName(node->feature, -1, &bits);
  return FeatureBits_Has(&bits, kFeatPLU);
}

// Exceptions tried once the general rules of NewTagger_MayFollow have not accepted a pair. `pt`
// and `pk` are the tag and kind of the earlier node, `a` and `k` those of the new one, and `s` is
// the new text. Each test stands alone, so their order does not affect the result. They let a
// hyphen follow a prefix, for example, which the general rules do not accept.
int32_t MorphRule_EnglishSuffixAttaches(int32_t pt, int32_t pk, int32_t a, int32_t k, const char* s) {
  if (s == nullptr) return 0;
  const bool apostrophe = std::strcmp(s, "'") == 0;
  const bool affixLike = k == kKindC || k == kKindSuffix;
  if (k == kKindC && apostrophe && pk == kKindStem && (pt == kTagN || pt == kTagNumeral)) return 1;
  if (!affixLike && std::strcmp(s, "-") == 0 && (pk == kKindPrefix || pk == kKindStem)) return 1;
  if (!affixLike && pt == kTagNumeral && std::strcmp(s, "'s") == 0) return 1;
  if (k == kKindNone && a == kTagSymbol && apostrophe && (pk == kKindSuffix || pk == kKindPrefix) &&
      (pt == kTagAdjective || pt == kTagN || pt == kTagVerb))
    return 1;
  if (affixLike && Str_IsPossessiveS(s) && pk == kKindStem && (pt == kTagN || pt == kTagNumeral)) return 1;
  if (affixLike && std::strcmp(s, "ers") == 0 && a == kTagN && pt == kTagSymbol) return 1;
  return 0;
}

// Decides whether a node may stand directly after `previous`. The labels form a decision graph on
// the two kinds and tags; a path ends in 0 or 1, or at SUFFIX, where the build's rule decides. A
// verb stem followed by a verb suffix goes LD, LE, LC, LB and is accepted there because the tags
// agree. A stem after the start node goes LD, LE, LG and is accepted.
int32_t NewTagger_MayFollow(const MorphNode* previous, int32_t a, int32_t k, const char* text, int32_t position,
                            int32_t requiredPrevious) {
  // The pieces must touch: the earlier node has to end exactly at the byte where the new one
  // starts.
  if (previous == nullptr || previous->end != position) return 0;
  // An analysis that names the tag before it follows nothing else.
  if (requiredPrevious != 0 && MorphRule_TagMatches(previous, requiredPrevious) == 0) return 0;
  const char* s = text != nullptr ? text : "";
  const int32_t pt = previous->tag;
  const int32_t pk = previous->kind;
  // A text with an inner hyphen may follow only the start or a symbol, so "x-ray" is not glued to
  // a preceding stem.
  const bool hyphenatedAfterWord = MorphRule_IsHyphenated(s) != 0 && pt != kTagSymbol && pt != kTagStart;
  int32_t x = 0;

  if (pk == kKindStem && k == kKindSuffix && a != kTagSymbol && a != kTagEnd) {
    // A plain proper noun takes no suffix but "s" or "'s", and this answer is final: neither the
    // tag comparison at LB nor the build's suffix rule is asked.
    if (pt == kTagN && IsPlainProperNoun(previous)) return Str_IsPossessiveS(s);
    if (hyphenatedAfterWord) return 0;
    goto LD;
  }
  if (hyphenatedAfterWord) return 0;
  if (k == kKindC) {
    if (pk == kKindStem) {
      if (a == pt) return 1;
      if (pt == kTagStart) goto LB;
      goto LC;
    }
    if (pk == kKindC) goto LE;
    goto LD;
  }
  // LA
  if (pk != kKindC) goto LD;
  if (k != kKindStem) goto LE;
  if (a != kTagUK) {
    if (a == pt) return 1;
    if (pt == kTagN) {
      if (a == kTagAdjective) return 1;
      goto LB;
    }
  }
  goto LF;

LF:
  if (pt == kTagStart) return 1;
  goto LC;
LC:
  if (pt == kTagSymbol) goto LG;
  goto LB;
LE:
  if (pt != kTagStart) goto LC;
  goto LG;
LG:
  if (k == kKindPrefix || k == kKindStem) return 1;
  goto LB;
LD:
  if (pk == kKindPrefix) {
    if (k == kKindStem) {
      if (a != kTagUK && a == pt) return 1;
      goto LF;
    }
    goto LE;
  }
  if (pk == kKindStem && k == kKindStem) {
    // A one-byte second stem skips the compound rule and goes on through LF; longer ones are
    // settled by the build's rule at once. With the rule of this build two numeral stems join, and
    // two noun stems do not.
    if (std::strlen(s) < 2) goto LF;
    return MorphRule_BlocksCompound(previous, a, s) == 0 ? 1 : 0;
  }
  goto LE;
LB:
  if (pk != kKindSuffix && pk != kKindStem) goto LH;
  // After a stem or suffix the word may end or a symbol may follow, whatever the tag before it.
  if (a == kTagSymbol || a == kTagEnd) return 1;
  if (pk == kKindStem) {
    if (k == kKindSuffix) {
      // A suffix of the stem's tag, or of the tag its analysis demands.
      if (MorphRule_TagMatches(previous, requiredPrevious != 0 ? requiredPrevious : a) != 0 || pt == kTagNone)
        return 1;
      if (a == kTagUK) goto SUFFIX;
      x = pt;
      goto LJ;
    }
    goto SUFFIX;
  }
  x = a == kTagUK ? 0 : pt;
  goto LJ;
LH:
  if (a != kTagUK) {
    x = pt;
    goto LJ;
  }
  goto SUFFIX;
LJ:
  // Has an effect only when reached through LH, since LB has already accepted a symbol after a
  // stem or suffix. It lets a symbol follow a kTagUK node of another kind.
  if (x == kTagUK && a == kTagSymbol) return 1;
  goto SUFFIX;
SUFFIX:
  return MorphRule_SuffixAttaches(pt, pk, a, k, s);
}

// ---- Building ----------------------------------------------------------------------

int32_t NewTagger_AddDictMorphemes(const uint8_t* value, TaggerState* state, int32_t start, int32_t end,
                                   const char* text, int32_t spellerWord, const char* word) {
  if (value == nullptr || state == nullptr || text == nullptr || word == nullptr) return -1;
  DictEntry entry;
  DictEntry_Parse(&entry, value);
  const bool wholeWord = std::strcmp(text, word) == 0;

  const uint8_t* field = value;
  while (*field == 'L') {
    uint8_t analysis[32];
    int32_t consumed = 0;
    const int32_t length = DictEntry_GetField(analysis, static_cast<int32_t>(sizeof analysis), field, 'L', &consumed);
    // A field that consumes nothing would keep the loop on the same byte for ever.
    if (consumed <= 0) break;
    field += consumed;

    // Index kLatticeNodeCount - 1 is held back for the end node, which NewTagger_BuildLattice
    // writes without a check of its own.
    if (state->nodeCount >= kLatticeNodeCount - 1) return -1;
    const int32_t self = state->nodeCount;
    if (length >= 30 || MorphNode_SetAnalysis(state, self, start, end, analysis) == 0) continue;
    MorphNode* node = &state->nodes[self];
    if (spellerWord == 1 && node->kind == kKindStem && node->tag != kTagNumeral &&
        NormHook_IsSpecialWord(text, 0, 0, nullptr) == 0)
      continue;  // a speller's word is read as numerals only
    std::memcpy(node->markText, entry.marks, sizeof node->markText);
    node->markText[sizeof node->markText - 1] = '\0';

    // Symbols and the end are where many readings meet, so only there are heavier paths filtered
    // out. Other nodes take paths up to kMaxNodePaths.
    const bool weighted = node->tag == kTagSymbol || node->tag == kTagEnd;
    PathSink sink = MakeSink(state, self, weighted);
    for (int32_t k = 0; k < self; ++k) {
      const MorphNode* earlier = &state->nodes[k];
      if (earlier->end != start) continue;
      if (NewTagger_MayFollow(earlier, node->tag, node->kind, text, start, node->requiredPrevious) == 0) continue;
      if (!SinkTake(sink, earlier)) break;
    }
    if (sink.kept == 0) continue;  // nothing reaches it: the slot is reused

    node->ruleFlags = entry.dByte;
    if (FunctionWords_Contains(text) != 0) {
      node->functionWord = 1;
      // A function word found inside a longer word costs kStemDefaultCost more than the same word
      // standing alone.
      if (!wholeWord) node->cost += kStemDefaultCost;
    }
    const uint8_t* phones = nullptr;
    // For affixes the fixed tables come before the entry's own pronunciations. If neither has one,
    // the phones stay empty from the clearing.
    if (node->kind == kKindSuffix) phones = MorphPron_Find(SuffixPronTable(), kSuffixPronRowCount, text, node->tag);
    if (node->kind == kKindPrefix) phones = MorphPron_Find(PrefixPronTable(), kPrefixPronRowCount, text, node->tag);
    if (phones == nullptr && entry.pronCount > 0) phones = ChooseEntryPron(entry, node);
    if (phones != nullptr) CopyPhones(node->phones, phones);
    ++state->nodeCount;
  }
  return 1;
}

// Adds the symbol at bytes `a` to `b`. When no earlier node can precede it, the text before it was
// not recognised, so a kTagUK stem is put there and the symbol is tried again. Returns 1 even if
// the second try finds no path.
int32_t NewTagger_AddSymbolMorpheme(TaggerState* state, int32_t a, int32_t b, const char* text, const char* word) {
  if (state == nullptr || text == nullptr || word == nullptr) return -1;
  // An unknown stem and the symbol may both be needed, and the end node
  // still needs its slot.
  if (state->nodeCount + 2 >= kLatticeNodeCount) return -1;
  SetUpSymbol(state, a, b);
  if (LinkAll(state, kTagSymbol, kKindNone, text, a, true) > 0) {
    ++state->nodeCount;
    return 1;
  }

  int32_t e = a - 1;
  if (a > 1) {
    e = 0;
    // Looks back for the hyphen that begins the unknown part; other marks do not stop it. In
    // "foo-bar-" with the symbol at 7 the hyphen at 3 gives e = 4 and the stem "bar". The scan
    // starts at a - 2, so a hyphen directly before the symbol becomes part of the stem.
    for (int32_t i = a - 2; i >= 0; --i) {
      if (word[i] == '-') {
        e = i + 1;
        break;
      }
    }
  }
  MorphNode* stem = &state->nodes[state->nodeCount];
  MorphNode_Clear(stem);
  stem->start = static_cast<int16_t>(e);
  stem->end = static_cast<int16_t>(a);
  stem->tag = kTagUK;
  stem->kind = kKindStem;
  char stemText[kWordKeyBytes] = "";
  // A symbol at byte 0 leaves e at -1. No text is copied then, and as no node ends at -1 the stem
  // finds no path and is not counted.
  if (e >= 0 && a > e && a - e < kWordKeyBytes) {
    std::memcpy(stemText, word + e, static_cast<size_t>(a - e));
    stemText[a - e] = '\0';
  }
  if (LinkAll(state, kTagUK, kKindStem, stemText, e, false) > 0) ++state->nodeCount;

  // The stem has overwritten the first attempt, so the symbol is set up afresh, one slot further
  // on if the stem was counted.
  SetUpSymbol(state, a, b);
  if (LinkAll(state, kTagSymbol, kKindNone, text, a, true) > 0) ++state->nodeCount;
  return 1;
}

// Builds the lattice from left to right, replacing the previous word's. Returns -1 for null input,
// a word over kMaxTokenText bytes or a full lattice, in which case nodes added so far remain. A
// return of 1 does not promise a complete reading: the end node is counted only if some path
// reaches it.
int32_t NewTagger_BuildLattice(const char* word, TaggerState* state, int32_t spellerWord) {
  if (word == nullptr || state == nullptr) return -1;
  // Nodes past the count may hold the last word's dropped and end nodes.
  const int32_t used = state->nodeCount < 0 || state->nodeCount >= kLatticeNodeCount ? kLatticeNodeCount
                                                                                     : state->nodeCount + 1;
  for (int32_t i = 0; i < used; ++i) MorphNode_Clear(&state->nodes[i]);
  MorphNode* first = &state->nodes[0];
  first->tag = kTagStart;
  // The start node's only path is itself. All other paths are extensions of this one, so each
  // begins with 0.
  first->paths[0][0] = 0;
  first->paths[0][1] = -1;
  state->nodeCount = 1;

  const size_t length = strnlen(word, kWordKeyBytes);
  if (length > static_cast<size_t>(kMaxTokenText)) return -1;
  const int32_t n = static_cast<int32_t>(length);

  int32_t speller = spellerWord;
  char piece[kWordKeyBytes];
  HashDictResult hit;
  // Going by start position means that every node ending at byte j is already present when pieces
  // starting at j are linked, so looking at lower indices is enough. A three-byte word gives 3 + 2
  // + 1 = 6 pieces.
  for (int32_t j = 0; j < n; ++j) {
    for (int32_t len = 1; len <= n - j; ++len) {
      std::memcpy(piece, word + j, static_cast<size_t>(len));
      piece[len] = '\0';
      if (len == 1 && IsPunctuationByte(static_cast<unsigned char>(piece[0]))) {
        if (NewTagger_AddSymbolMorpheme(state, j, j + 1, piece, word) < 0) return -1;
        // From the first punctuation byte on, dictionary pieces are no longer limited to numerals,
        // including longer pieces that start at this same byte, such as "'s".
        speller = 0;
      } else if (TextAnalDic_FindWord(piece, &hit) == 1) {
        if (NewTagger_AddDictMorphemes(hit.value, state, j, j + len, piece, speller, word) < 0) return -1;
      }
    }
  }

  MorphNode* last = &state->nodes[state->nodeCount];
  MorphNode_Clear(last);
  last->start = static_cast<int16_t>(n);
  last->end = static_cast<int16_t>(n);
  last->tag = kTagEnd;
  PathSink sink = MakeSink(state, state->nodeCount, true);
  for (int32_t k = 0; k < state->nodeCount; ++k) {
    if (NewTagger_MayFollow(&state->nodes[k], kTagEnd, kKindNone, "", n) == 0) continue;
    if (!SinkTake(sink, &state->nodes[k])) break;
  }
  if (sink.kept > 0) ++state->nodeCount;
  return 1;
}
