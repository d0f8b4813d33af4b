// Which words of a French sentence are read as English: the English phrase
// table, function words between English words, and context rules for words
// that exist in both languages.
#include <cstring>

#include "analysis_fr/pron_sources_cfr.h"
#include "analysis_fr/tagger_cfr.h"
#include "core/kx_str.h"

namespace {

// Decides for one word of a sentence whether it is read as English, and for a few words also
// writes the phones. FrPron_Phrases is the entry: it tries the phrase table, then hands function
// words to FrPron_FunctionWordBetweenEnglish and what is left to FrPron_WordLanguage. The decision
// goes out through englishFlag, while a return of 1 from FrPron_Phrases means that a fixed reading
// was chosen. The rules see the neighbours through Sentence. FrPron_FunctionWordBetweenEnglish
// also changes the shared word array, so what later words see depends on the order of calls.
constexpr int32_t kPhraseWordBytes = 30;

struct EnglishPhrase {
  int32_t count;
  const char* words[5];
};

// Words are compared whole, apart from case, so plurals need rows of their own. The count must
// equal the number of words given, since slots past it are null.
constexpr EnglishPhrase FrEnglishPhrases[] = {
    {2, {"app", "store"}},        {2, {"app", "stores"}},          {2, {"play", "store"}},
    {2, {"play", "stores"}},      {2, {"itunes", "match"}},        {2, {"daisy", "generator"}},
    {2, {"daisy", "generators"}}, {2, {"android", "market"}},      {2, {"android", "markets"}},
    {2, {"tea", "party"}},        {2, {"by", "pass"}},             {2, {"general", "manager"}},
    {2, {"new", "orleans"}},      {3, {"piece", "of", "cake"}},    {2, {"google", "maps"}},
    {2, {"seven", "eleven"}},     {3, {"wall", "street", "journal"}}, {2, {"second", "hand"}},
    {3, {"internet", "of", "things"}}, {4, {"software", "as", "a", "service"}}, {2, {"kind", "of"}},
    {2, {"staten", "island"}},    {2, {"staten", "islands"}},      {2, {"buenos", "aires"}},
};

// Words whose neighbours make a word of the rule list English.
constexpr const char* kPartners[] = {
    "a",     "an",   "the",   "is",    "are",  "was",   "were", "for",  "like",  "at",     "be",  "been",
    "being", "more", "in",    "from",  "by",   "and",   "with", "as",   "or",    "have",   "has", "brand",
    "large", "noble", "kind", "of",    "gives", "sort", "save", "to",   "all",   "lost",   "his", "my",
    "it",    "it'd", "her",   "me",    "i",    "ran",   "do",   "let",  "s",     "day",    "wii", "just",
    "long",  "making", "you", "must",  "may",  "will",  "can",  "also", "ever",  "same",   "still", "later",
    "both",  "even", "not",   "sure"};

// A rule word is English with a partner on both sides; a row with its own
// partners (on the left, the right, or anywhere in the sentence) needs only
// one of them.
enum class Side { kBoth, kLeft, kRight, kAnywhere };
struct WordRule {
  const char* word;
  Side side;
  const char* own[3];
};

// The first row for a word ends the search in FrPron_WordLanguage, so a second row for the same
// word would not be reached. Unused own slots stay null and InList skips them.
constexpr WordRule kWordRules[] = {
    {"le", Side::kBoth, {}},       {"by", Side::kLeft, {"submitted"}},
    {"a", Side::kBoth, {}},        {"an", Side::kBoth, {}},
    {"wall", Side::kRight, {"street"}}, {"journal", Side::kLeft, {"street"}},
    {"kind", Side::kRight, {"of"}}, {"chat", Side::kAnywhere, {"sociaux", "canal", "facebook"}},
    {"and", Side::kBoth, {}},      {"are", Side::kBoth, {}},      {"i", Side::kBoth, {}},
    {"were", Side::kBoth, {}},     {"am", Side::kBoth, {}},       {"it's", Side::kBoth, {}},
    {"can", Side::kBoth, {}},      {"will", Side::kBoth, {}},     {"must", Side::kBoth, {}},
    {"have", Side::kBoth, {}},     {"may", Side::kBoth, {}},      {"has", Side::kBoth, {}},
    {"for", Side::kBoth, {}},      {"at", Side::kBoth, {}},       {"with", Side::kBoth, {}},
    {"it", Side::kBoth, {}},       {"none", Side::kBoth, {}},     {"later", Side::kBoth, {}},
    {"more", Side::kBoth, {}},     {"both", Side::kBoth, {}},     {"all", Side::kBoth, {}},
    {"sure", Side::kBoth, {}},     {"even", Side::kBoth, {}},     {"save", Side::kBoth, {}},
    {"come", Side::kBoth, {}},     {"comes", Side::kBoth, {}},    {"make", Side::kBoth, {}},
    {"late", Side::kBoth, {}},     {"like", Side::kBoth, {}},     {"lost", Side::kBoth, {}},
    {"be", Side::kBoth, {}},       {"been", Side::kBoth, {}},     {"done", Side::kBoth, {}},
    {"as", Side::kBoth, {}},       {"brand", Side::kBoth, {}},    {"time", Side::kBoth, {}},
    {"skin", Side::kBoth, {}},     {"love", Side::kBoth, {}},     {"large", Side::kBoth, {}},
    {"noble", Side::kBoth, {}},    {"given", Side::kBoth, {}},    {"giving", Side::kBoth, {}},
    {"making", Side::kBoth, {}},   {"being", Side::kBoth, {}},    {"my", Side::kBoth, {}},
    {"u", Side::kBoth, {}},        {"nice", Side::kBoth, {}},     {"live", Side::kBoth, {}},
};

// English phones of the fixed readings.
constexpr uint8_t kReadingI[] = {137, 0};                // ay1
constexpr uint8_t kReadingAnd[] = {125, 165, 141, 0};    // ae1 n d
constexpr uint8_t kReadingU[] = {187, 183, 0};           // y uw1
constexpr uint8_t kReadingLive[] = {163, 137, 185, 0};   // l ay1 v

bool Same(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }

bool InList(const char* word, const char* const* list, size_t n) {
  for (size_t k = 0; k < n; ++k)
    if (list[k] != nullptr && Same(word, list[k])) return true;
  return false;
}

bool IsPartner(const char* word) { return InList(word, kPartners, sizeof kPartners / sizeof kPartners[0]); }

// View of the sentence around a word, owning nothing. The table holds two bytes per word, the
// language mode and then the English flag, so word 3 uses bytes 6 and 7. Each accessor answers
// false, 0 or an empty string for an index outside the sentence, which lets the rules ask for i -
// 2 or i + 2 without a range check.
struct Sentence {
  const TaggerWord* words;
  int32_t count;
  const uint8_t* table;

  bool Inside(int32_t k) const { return k >= 0 && k < count; }
  bool Break(int32_t k) const { return Inside(k) && words[k].breakCode != 0; }
  bool Function(int32_t k) const { return Inside(k) && words[k].functionWord != 0; }
  uint8_t Mode(int32_t k) const { return Inside(k) ? table[2 * k] : 0; }
  bool Flag(int32_t k) const { return Inside(k) && table[2 * k + 1] != 0; }
  // English by the table, or by the "FOR" feature alone in its group.
  bool CountsEnglish(int32_t k) const {
    return Inside(k) && (Flag(k) || FeatureBits_Field(&words[k].features, kFeatFieldClass) == 2);
  }
  const char* Text(int32_t k) const { return Inside(k) ? words[k].text : ""; }
  bool Capitalised(int32_t k) const { return Inside(k) && FrChar_IsCapital(static_cast<unsigned char>(words[k].text[0])); }
};

// Word i may stand at any place in the phrase, so each equal row word j proposes a start at i - j.
// For "software as a service" with i on "a" at 5, j is 2, the start is 3 and words 3 to 6 are
// compared.
bool PhraseMatches(const EnglishPhrase& row, const Sentence& s, int32_t i) {
  for (int32_t j = 0; j < row.count; ++j) {
    if (!Same(s.Text(i), row.words[j])) continue;
    const int32_t first = i - j;
    if (first < 0 || first + row.count > s.count) continue;
    bool all = true;
    for (int32_t m = 0; m < row.count && all; ++m) all = Same(s.Text(first + m), row.words[m]);
    if (all) return true;
  }
  return false;
}

bool EndsWithApostropheS(const char* w) {
  const size_t n = std::strlen(w);
  return n >= 2 && w[n - 2] == '\'' && (w[n - 1] == 's' || w[n - 1] == 'S');
}

// The previous and next neighbours that qualify for step 4 of the phrase
// pass: no break after them, no function words, English flags set.
bool NeighboursEnglish(const Sentence& s, int32_t i) {
  return i > 0 && i + 1 < s.count && !s.Break(i - 1) && !s.Break(i) && !s.Function(i - 1) && !s.Function(i + 1) &&
         s.Flag(i - 1) && s.Flag(i + 1);
}
bool TwoBeforeEnglish(const Sentence& s, int32_t i) {
  return i >= 2 && !s.Break(i - 2) && !s.Break(i - 1) && !s.Function(i - 2) && !s.Function(i - 1) &&
         s.Flag(i - 2) && s.Flag(i - 1);
}
bool TwoAfterEnglish(const Sentence& s, int32_t i) {
  return i + 2 < s.count && !s.Break(i) && !s.Break(i + 1) && !s.Function(i + 1) && !s.Function(i + 2) &&
         s.Flag(i + 1) && s.Flag(i + 2);
}

// Returns 1 even when phones is null and only the flag is set. The terminating zero is copied too,
// so phones needs four bytes for the longest reading.
int32_t WriteReading(uint8_t* phones, const uint8_t* reading, uint8_t* englishFlag) {
  *englishFlag = 1;
  if (phones != nullptr) std::memcpy(phones, reading, std::strlen(reinterpret_cast<const char*>(reading)) + 1);
  return 1;
}

}  // namespace

// Returns 0 to leave the word to the next rules and 1 when the matter is settled, which can also
// be with the flag at 0. A word that is no function word leaves the flag untouched; a function
// word that opens the sentence is settled as not English. Otherwise the English neighbours must be
// the two beside it or the two before it.
int32_t FrPron_FunctionWordBetweenEnglish(const char* word, TaggerWord* words, int32_t i, int32_t count,
                                          const uint8_t* languageTable, uint8_t* /*mode*/, uint8_t* englishFlag) {
  if (words == nullptr || i < 0 || i >= count || words[i].functionWord == 0) return 0;
  *englishFlag = 0;
  if (i == 0) return 1;
  const Sentence s{words, count, languageTable};
  const bool isEt = word != nullptr && Same(word, "et");
  if (i + 1 < count && s.Mode(i - 1) == kFrModeEnglishUnknown && s.Mode(i + 1) == kFrModeEnglishUnknown) {
    if (isEt) return 0;
    // Clearing the mark changes the caller's array: when the next word is examined, Function is
    // false for this one, and it can count as an English neighbour.
    words[i].functionWord = 0;
    *englishFlag = 1;
  } else if (i != 1 && s.Mode(i - 2) == kFrModeEnglishUnknown && s.Mode(i - 1) == kFrModeEnglishUnknown) {
    words[i].functionWord = 0;
    *englishFlag = 1;
  }
  return 1;
}

// Applies the context rules in order; several return at once, so moving one changes the outcome.
// The flag is not reset on entry: the caller's value stands when no rule touches it.
int32_t FrPron_WordLanguage(const char* word, const TaggerWord* words, int32_t i, int32_t count,
                            const uint8_t* languageTable, uint8_t* phones, uint8_t* mode, uint8_t* englishFlag) {
  if (word == nullptr || words == nullptr || i < 0 || i >= count) return 0;
  char lowered[kPhraseWordBytes];
  FrStr_ToLowerCopy(lowered, word, kPhraseWordBytes);
  const Sentence s{words, count, languageTable};

  if (std::strlen(lowered) == 3 && EndsWithApostropheS(lowered)) *englishFlag = 1;
  if (count == 1) return 0;

  // Has to precede the neighbour tests, which would otherwise make an "et" between two English
  // words English.
  if (Same(lowered, "et") && i > 0 && FrPron_IsPlainWordClass(words[i].tokenClass) &&
      FrPron_IsPlainWordClass(words[i - 1].tokenClass)) {
    *englishFlag = 0;
    return 0;
  }
  if (*mode == kFrModeUndecided && !s.Break(i - 1) && !s.Break(i) &&
      ((s.CountsEnglish(i - 1) && s.CountsEnglish(i + 1)) ||
       (i >= 2 && !s.Break(i - 2) && s.CountsEnglish(i - 2) && s.CountsEnglish(i - 1)))) {
    *englishFlag = 1;
    return 0;
  }
  // The two words after this one are enough, whatever the mode. A break after the word blocks the
  // rule except for the first word of the sentence; a break between the two blocks it there as
  // well.
  if ((i == 0 || !s.Break(i)) && s.CountsEnglish(i + 1) && s.CountsEnglish(i + 2) && !s.Break(i + 1)) {
    *englishFlag = 1;
    return 0;
  }
  if (i == 0 && Same(lowered, "le")) *englishFlag = 0;

  // Capitalised names joined by "et".
  if (s.Capitalised(i)) {
    // In "A et B" word A looks ahead to B at i + 2, and word B looks back to A at i - 2. The
    // second and fourth tests cover a name of two words, where the flag of the other half decides.
    // Only the flag is set, so the rule list below still runs.
    const bool english = (Same(s.Text(i + 1), "et") && (s.Flag(i - 1) || s.Flag(i + 2))) ||
                         (Same(s.Text(i + 2), "et") && s.Capitalised(i + 1) && s.Flag(i + 1)) ||
                         (Same(s.Text(i - 1), "et") && s.Flag(i - 2)) || (Same(s.Text(i - 2), "et") && s.Flag(i - 1));
    if (english) *englishFlag = 1;
  }

  const char* previous = s.Text(i - 1);
  const char* next = s.Text(i + 1);
  bool left = false, right = false;
  for (const WordRule& rule : kWordRules) {
    if (!Same(lowered, rule.word)) continue;
    const size_t own = sizeof rule.own / sizeof rule.own[0];
    switch (rule.side) {
      case Side::kBoth:
        left = IsPartner(previous);
        right = IsPartner(next);
        break;
      case Side::kLeft:
        // One test fills both sides, so "by" after "submitted" passes the left && right test with
        // nothing required on its right.
        left = right = InList(previous, rule.own, own);
        break;
      case Side::kRight:
        left = right = InList(next, rule.own, own);
        break;
      case Side::kAnywhere:
        for (int32_t k = 0; k < count && !left; ++k) left = k != i && InList(s.Text(k), rule.own, own);
        right = left;
        break;
    }
    break;
  }

  if (left && right) {
    *englishFlag = 1;
    if (Same(lowered, "i")) return WriteReading(phones, kReadingI, englishFlag);
    if (Same(lowered, "and")) return WriteReading(phones, kReadingAnd, englishFlag);
    return 0;
  }
  // Only a row of the rule list sets left or right, so this takes a listed word in 's with a
  // partner on one side. "it's" is cut to "it", and the flag then depends on the origin the
  // dictionary reports for that stem.
  if ((left || right) && EndsWithApostropheS(lowered)) {
    char stem[kPhraseWordBytes];
    std::memcpy(stem, lowered, sizeof stem);
    stem[std::strlen(stem) - 2] = '\0';
    uint8_t origin = 0;
    FrDict_WordInfo(stem, &origin, nullptr, nullptr, nullptr, stem);
    const bool allowed = i == 0 ? right : (i == count - 1 ? left : (left || right));
    if ((origin == 1 && allowed) || std::strlen(stem) == 1) *englishFlag = 1;
    return 0;
  }
  if (Same(lowered, "u") && Same(previous, "wii")) return WriteReading(phones, kReadingU, englishFlag);
  if (Same(lowered, "live") && Same(previous, "facebook")) return WriteReading(phones, kReadingLive, englishFlag);
  return 0;
}

int32_t FrPron_Phrases(const char* word, TaggerWord* words, int32_t i, int32_t count, const uint8_t* languageTable,
                       uint8_t* phones, uint8_t* mode, uint8_t* englishFlag) {
  if (word == nullptr || words == nullptr || languageTable == nullptr || mode == nullptr || englishFlag == nullptr ||
      i < 0 || i >= count)
    return 0;
  if (*mode == kFrModeEnglishUnknown) {
    *englishFlag = 1;
    return 0;
  }
  const Sentence s{words, count, languageTable};
  for (const EnglishPhrase& row : FrEnglishPhrases) {
    if (PhraseMatches(row, s, i)) {
      if (*mode == kFrModeFrench) *mode = kFrModeUndecided;
      *englishFlag = 1;
      return 0;
    }
  }
  // Must follow the phrase table, the one thing here that can make a French word English.
  if (*mode == kFrModeFrench) return 0;
  if (FrPron_FunctionWordBetweenEnglish(word, words, i, count, languageTable, mode, englishFlag) != 0) return 0;
  // An undecided word loses the flag it came with: it is set anew from two English words around,
  // before or after it. FrPron_WordLanguage runs in either case and may still clear it, as for
  // "et".
  if (*mode == kFrModeUndecided) {
    if (i > 0 && (NeighboursEnglish(s, i) || (i != 1 && TwoBeforeEnglish(s, i)))) {
      *englishFlag = 1;
      return FrPron_WordLanguage(word, words, i, count, languageTable, phones, mode, englishFlag);
    }
    *englishFlag = TwoAfterEnglish(s, i) ? 1 : 0;
  }
  return FrPron_WordLanguage(word, words, i, count, languageTable, phones, mode, englishFlag);
}
