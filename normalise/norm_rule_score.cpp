// Scores and numeric pairs (3-2, 10:5): each number read as a cardinal,
// joined by the language's score word, when the words around the pair make
// it a score.
#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lang_helpers.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_marks.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_rules_shared.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"

const char* const ScorePatterns[kScorePatternCount] = {"##NUM##", ":", "-", "\x96", "\x97"};

const char* const ScoreContextWords[kScoreContextWordCount] = {
    "game",    "games",   "odds",   "point",   "points", "playoff", "ratio", "record",  "run",     "score",  "scores",
    "scoring", "victory", "matche", "matches", "wins",   "win",     "won",   "winning", "players", "player", "winner",
};

namespace {

// A score has two numbers; the split may find a third, which refuses it.
constexpr int32_t kScoreGroupLimit = 3;

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }

bool IsScoreWord(const char* word) {
  return word[0] != '\0' && NormList_FindStringLinearCI(ScoreContextWords, word, kScoreContextWordCount) >= 0;
}

// The marker pairs of the in-band coding.
bool IsMarkerPair(const char* p) {
  const unsigned char a = U(p[0]);
  if (a != 0x9D && a != 0x8D) return false;  // not past the end of the text
  const unsigned char b = U(p[1]);
  return (a == 0x9D && (b == 0x8D || b == 0x8F)) || (a == 0x8D && b == 0x8F);
}

bool EndsWord(const char* p) {
  const char c = *p;
  const bool codedSymbol = U(p[0]) == 0x8F && U(p[1]) == 0x9D;
  return c == '\0' || NormChar_IsBlank(c) != 0 || c == ',' || IsMarkerPair(p) || codedSymbol;
}

// The next word of `text` (blanks, then marker pairs skipped; cut to 29
// bytes) into word; returns the text after the whole word.
const char* NextWord(const char* text, char (&word)[kWordKeyBytes]) {
  const char* p = text;
  while (NormChar_IsBlank(*p) != 0) ++p;
  while (IsMarkerPair(p)) p += 2;
  int32_t n = 0;
  while (!EndsWord(p + n)) ++n;
  const int32_t kept = n < kMaxNextWord ? n : kMaxNextWord;
  std::memcpy(word, p, static_cast<size_t>(kept));
  word[kept] = '\0';
  return p + n;
}

}  // namespace

int32_t Score_IsScoreContext(const NormContext* context, char separator, const char* after, int32_t groupCount) {
  if (groupCount != 2) return 1;
  if (separator != ':' && separator != '-') return 0;
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  if (table == nullptr || table->count < 2 || table->count > kMaxSpanTokens) return 1;
  const int32_t count = table->count;
  const NormToken& last = table->tokens[count - 1];
  const NormToken& before = table->tokens[count - 2];

  // The words before the pair, up to the nearest punctuation.
  if (last.breakCode == kBreakCodeNone) {
    if (IsScoreWord(last.text)) return 0;
    if (count >= 3 && before.breakCode == kBreakCodeNone && IsScoreWord(before.text)) return 0;
  }
  // "a record of 3-2", "scores of 10-5", "odds of 5-1": the pair the score
  // word names, also at the start of a text.
  if (Str_CaseCompare(last.text, "of") == 0 &&
      (Str_CaseCompare(before.text, "record") == 0 || (before.breakCode == kBreakCodeNone && IsScoreWord(before.text))))
    return 0;

  // The words after it.
  char word[kWordKeyBytes];
  const char* rest = NextWord(after != nullptr ? after : "", word);
  if (IsScoreWord(word)) return 0;
  if (count >= 3) {
    NextWord(rest, word);
    if (IsScoreWord(word)) return 0;
  }
  return 1;
}

int32_t NormRule_Score(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || match == nullptr || text == nullptr) return -1;
  const int32_t n = NormPattern_Match(match, text, offset, ScorePatterns, kScorePatternCount, kPatternModeScore);
  if (n <= 0) return -1;

  char groups[kScoreGroupLimit][kWordLineBytes];
  char separator = '\0';
  int32_t groupCount = 0;
  char joiner = '\0';
  char joinerWord[kWordKeyBytes] = "";
  int32_t joinerSeen = 0;
  if (NumberGroups_Split(match->text, groups, kScoreGroupLimit, kTokenScore, &separator, &groupCount, &joiner,
                         joinerWord, kWordKeyBytes, &joinerSeen) < 0)
    return -1;
  if (groupCount < 2 || groupCount > kScoreGroupLimit) return -1;
  if (Score_IsScoreContext(context, separator, text + n, groupCount) != 0) return -1;
  for (int32_t g = 0; g < groupCount; ++g)
    if (Number_IsGroupedThousands(groups[g]) == 0) return -1;

  char words[kWordLineBytes] = "";
  for (int32_t g = 0; g < groupCount; ++g) {
    if (g > 0 && Score_JoinWordTo(words, separator) == 0) return 0;
    WordAttr attr{};
    WordAttr_MarkNotYear(&attr);
    if (NumberSpeller_Cardinal(words, groups[g], 0, &attr, 0, kTokenScore) == 0) return 0;
  }
  if (NormTokens_Add(context, words, offset, offset + n, kTokenScore) == 0) return 0;
  return n;
}
