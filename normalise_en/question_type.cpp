// Whether a sentence that ends in a question mark asks a wh-question ("why
// is it", "how about it") or a yes/no question ("is it", "can you"), read
// from the token texts and break codes of its span alone.
#include <cstdint>
#include <iterator>

#include "core/kx_str.h"
#include "normalise/norm_lists.h"
#include "normalise_en/norm_helpers_en.h"

namespace {

constexpr const char* kNegationWords[] = {"n't", "never", "not"};
constexpr const char* kConjunctionWords[] = {"and", "both", "but", "either", "neither", "nor", "or"};
constexpr const char* kWhWords[] = {"how",     "what",    "whatever",  "when",      "whence",    "whenever",
                                    "where",   "whereby", "whereever", "which",     "whichever", "who",
                                    "whoever", "whom",    "whose",     "whoseever", "why"};
constexpr const char* kPrepositionWords[] = {
    "about", "above", "across",    "after",  "again",   "against", "along",  "among",  "amongst", "around",
    "as",    "aside", "at",        "away",   "before",  "behind",  "below",  "beside", "besides", "beyond",
    "both",  "but",   "by",        "down",   "every",   "except",  "far",    "for",    "from",    "general",
    "in",    "into",  "just",      "nearby", "next",    "no",      "now",    "of",     "off",     "on",
    "once",  "onto",  "otherwise", "out",    "over",    "so",      "such",   "then",   "through", "throughout",
    "till",  "to",    "too",       "toward", "towards", "under",   "unlike", "up",     "upon",    "via",
    "well",  "with",  "without",   "yet"};
constexpr const char* kModalWords[] = {
    "'d",    "'ll",    "can",    "can't",     "cannot",    "canst",    "could", "couldest", "couldn't", "dare",
    "did",   "do",     "does",   "may",       "mayest",    "mayst",    "might", "must",     "mustn't",  "shall",
    "shalt", "shan't", "should", "shouldest", "shouldn't", "shouldst", "will",  "won't",    "would",    "wouldn't"};
constexpr const char* kBeWords[] = {"'s", "am", "are", "is", "was", "were"};

static_assert(std::size(kNegationWords) == 3 && std::size(kConjunctionWords) == 7 && std::size(kWhWords) == 17);
static_assert(std::size(kPrepositionWords) == 64 && std::size(kModalWords) == 30 && std::size(kBeWords) == 6);

// Clause answers.
constexpr char kWh = 'P';
constexpr char kNotWh = 'N';
constexpr char kUndecided = 'D';

template <size_t N>
bool In(const char* const (&list)[N], const char* word) {
  return NormList_FindString(list, word, static_cast<int32_t>(N), 'I') >= 0;
}

bool Is(const char* word, const char* form) { return Str_CaseCompare(word, form) == 0; }

// The span's token texts and break codes.
struct Sentence {
  const NormToken* tokens;
  int32_t n;

  const char* T(int32_t k) const { return tokens[k].text; }
  bool IsLead(int32_t k) const {
    return In(kPrepositionWords, T(k)) || In(kNegationWords, T(k)) || In(kConjunctionWords, T(k));
  }
  // A modal, or "ca", "sha", "wo" before "n't" (the split of "can't",
  // "shan't", "won't").
  bool IsAuxiliary(int32_t k) const {
    if (In(kModalWords, T(k))) return true;
    return k + 1 < n && (Is(T(k), "ca") || Is(T(k), "sha") || Is(T(k), "wo")) && Is(T(k + 1), "n't");
  }
  bool IsBeOrModal(int32_t k) const { return In(kBeWords, T(k)) || In(kModalWords, T(k)); }
};

bool IsHowPhrase(const char* w) { return Is(w, "about") || Is(w, "come") || Is(w, "much") || Is(w, "say"); }
bool IsWhatPhrase(const char* w) {
  return Is(w, "about") || Is(w, "if") || Is(w, "in") || Is(w, "thouth") || Is(w, "then") || Is(w, "time") ||
         Is(w, "else");
}

char Clause(const Sentence& s, int32_t d, int32_t depth);

// The rest of a clause led by a wh-word at d.
char WhClause(const Sentence& s, int32_t d, int32_t depth) {
  const int32_t b = d + 1;
  const int32_t n = s.n;
  if (b >= n - 1) return kWh;
  if (s.IsBeOrModal(b) || Is(s.T(b), ",")) return kWh;
  if (d + 2 < n - 1 && s.IsAuxiliary(b)) return kWh;
  // An embedded "if" clause after a comma may make it a yes/no question.
  for (int32_t k = b; k < n - 1; ++k) {
    if (!Is(s.T(k), ",") || k + 1 >= n) continue;
    if (Is(s.T(k + 1), "if") && Clause(s, k + 1, depth + 1) == kNotWh) return kNotWh;
  }
  return kWh;
}

// The opening tests of a clause at d: a lead word passes the question on to
// the clause after it, then "why", "how about", "what if", "what kind of".
char Opening(const Sentence& s, int32_t d, int32_t depth) {
  const int32_t b = d + 1;
  const int32_t n = s.n;
  if (s.IsLead(d) && b < n - 1) {
    const char r = Clause(s, b, depth + 1);
    if (r != kUndecided) return r;
  }
  const char* w = s.T(d);
  if (Is(w, "why")) return kWh;
  if (Is(w, "how") && b < n - 1 && IsHowPhrase(s.T(b))) return kWh;
  if (Is(w, "what")) {
    if (b < n - 1 && IsWhatPhrase(s.T(b))) return kWh;
    if (d + 2 < n - 1 && Is(s.T(b), "kind") && Is(s.T(d + 2), "of")) return kWh;
  }
  return kUndecided;
}

char Clause(const Sentence& s, int32_t d, int32_t depth) {
  // Each nested clause starts further on, so the depth is bounded by the
  // span; the guard keeps a corrupt table from running away.
  if (d < 0 || d >= s.n || depth > kMaxSpanTokens) return kUndecided;
  if (const char r = Opening(s, d, depth); r != kUndecided) return r;
  const int32_t b = d + 1;
  const int32_t n = s.n;
  if (!In(kWhWords, s.T(d))) {
    if (d < n - 1) {
      if (In(kBeWords, s.T(d)) && !(d == 0 && Is(s.T(d), "'s"))) return kNotWh;
      if (In(kModalWords, s.T(d))) return kNotWh;
    }
    if (b >= n - 1) return kUndecided;
    return s.IsAuxiliary(d) ? kNotWh : kUndecided;
  }
  return WhClause(s, d, depth);
}

}  // namespace

char QuestionType_Clause(const NormContext* context, int32_t first) {
  if (context == nullptr || context->tokens == nullptr) return kUndecided;
  const NormTokenTable* table = context->tokens;
  if (table->count < 1 || table->count > kMaxSpanTokens) return kUndecided;
  return Clause(Sentence{table->tokens, table->count}, first, 0);
}

int32_t QuestionType_Classify(const NormContext* context) {
  if (context == nullptr || context->tokens == nullptr) return 0;
  const NormTokenTable* table = context->tokens;
  const int32_t n = table->count;
  if (n < 2 || n > kMaxSpanTokens) return 0;
  const Sentence s{table->tokens, n};

  // The first clause: its opening words, then a wh-word or an auxiliary at
  // its head.
  if (const char r = Opening(s, 0, 0); r != kUndecided) return r == kWh ? 1 : 0;
  if (In(kWhWords, s.T(0))) return WhClause(s, 0, 0) == kWh ? 1 : 0;
  if ((In(kBeWords, s.T(0)) && !Is(s.T(0), "'s")) || In(kModalWords, s.T(0)) || (n >= 3 && s.IsAuxiliary(0))) return 0;

  // Later clauses open after punctuation.
  for (int32_t i = 1; i <= n - 2; ++i) {
    if (table->tokens[i].breakCode == kBreakCodeNone) continue;
    const char r = Clause(s, i + 1, 0);
    if (r == kWh) return 1;
    if (r == kNotWh) return 0;
  }
  return 0;
}
