/*
 * Decides whether a number is a year, part of a date or a plain count from the words around it,
 * and supplies the words dates are read with. The tests combine the text ahead with the tokens
 * already made, counted back from the newest. Month and weekday look-ups give an index into flat
 * lists of forms, and rounding that index down to the start of its row gives the form that is
 * written out. Most writers put an empty string where a name does not fit.
 */
#include "normalise_en/date_helpers.h"

#include <cstring>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_marks.h"
#include "normalise/norm_text.h"
#include "normalise_en/currency_lists.h"
#include "normalise_en/unit_lists.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }

// Besides the two 0x9D pairs this accepts 0x8F 0x9D, which opens a coded symbol, so a word also
// ends where such a symbol begins.
bool IsMarkerPair(const char* p) {
  return (U(p[0]) == 0x9D && (U(p[1]) == 0x8D || U(p[1]) == 0x8F)) || (U(p[0]) == 0x8F && U(p[1]) == 0x9D);
}
bool IsWordEnd(const char* p) {
  const char c = *p;
  return c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || U(c) == 0xA0 || IsMarkerPair(p);
}
bool Same(const char* a, const char* b) { return a != nullptr && b != nullptr && Str_CaseCompare(a, b) == 0; }

template <size_t N>
bool InWords(const char* word, const char* const (&words)[N]) {
  for (const char* w : words)
    if (Same(word, w)) return true;
  return false;
}

// The result is an index into the flat list, not a row number. Empty entries are passed over, and
// an empty word is refused first, so the two can never match each other.
int32_t FindForm(const char* const* list, int32_t count, const char* word) {
  if (word == nullptr || word[0] == '\0') return -1;
  for (int32_t i = 0; i < count; ++i)
    if (list[i][0] != '\0' && Str_CaseCompare(list[i], word) == 0) return i;
  return -1;
}

int32_t Count(const NormContext* context) {
  return (context != nullptr && context->tokens != nullptr) ? context->tokens->count : 0;
}
// A back of 0 is the newest token and 1 the one before it. Null comes back when there are not that
// many tokens, so a caller must test the result or check Count first.
const NormToken* TokenBack(const NormContext* context, int32_t back) {
  const int32_t n = Count(context);
  if (back < 0 || back >= n) return nullptr;
  return &context->tokens->tokens[n - 1 - back];
}

// Copies the whole text or none of it: a name that does not fit leaves an empty string, never a
// cut one.
bool CopyFitting(char* out, int32_t outSize, const char* text) {
  const auto n = static_cast<int32_t>(std::strlen(text));
  if (out == nullptr || outSize < 1) return false;
  if (n >= outSize) {
    out[0] = '\0';
    return false;
  }
  std::memcpy(out, text, static_cast<size_t>(n) + 1);
  return true;
}

bool IsUnitKey(const char* word) {
  return word != nullptr && word[0] != '\0' && NormList_FindUnit(UnitList, word, UnitListCount, 'S') >= 0;
}
bool IsCurrencyCode(const char* word) {
  return word != nullptr && word[0] != '\0' &&
         NormList_FindUnit(CurrencyCodeList, word, CurrencyCodeCount, 'S') >= 0;
}

constexpr const char* kEraMarkers[] = {"A.D", "AD", "B.C", "BC"};
constexpr const char* kYearLeadWords[] = {"from", "the", "mid", "at", "to", "after"};
// Words the abbreviation reader writes before a number that is a count, never
// a day ("page 5 May" is no date).
constexpr const char* kCardinalLeadWords[] = {"chapter", "column", "equation", "extension", "line",
                                              "lines",   "number", "page",     "Pages",     "part",
                                              "suite",   "Volume", "yield",    "section"};
constexpr const char* kArithmeticWords[] = {"plus", "minus", "equals", "times"};
constexpr const char* kArithmeticPairs[][2] = {{"divided", "by"}, {"less", "than"}, {"equal", "to"},
                                               {"greater", "than"}};

constexpr uint8_t kTagPreDeterminer = 10;  // "PD"
constexpr uint8_t kTagVerb = 11;           // "V"
constexpr int32_t kMayWordLimit = 4;

bool EndsMayWord(char c) {
  return c == '\0' || c == ' ' || IsDigit(c) || std::strchr(".!\"',:;?`()[]{}", c) != nullptr;
}

// "may" and up to four words after it, joined by single blanks.
void CollectMayWords(const char* after, char* out, int32_t outSize) {
  // The buffer must hold at least these three letters and the NUL; outSize is checked only for the
  // words added later.
  std::strcpy(out, "may");
  int32_t words = 0;
  const char* p = after != nullptr ? after : "";
  while (words < kMayWordLimit) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || U(*p) == 0xA0) ++p;
    if (*p == '\0' || IsMarkerPair(p)) break;
    int32_t n = 0;
    while (!EndsMayWord(p[n]) && !IsMarkerPair(p + n) && U(p[n]) != 0xA0) ++n;
    // A digit or mark where a word should begin ends the collecting: " be 5" gives "may be".
    if (n == 0) break;
    // A long word is cut for the tagger, but p still moves past all n bytes, so its tail is not
    // taken for a new word.
    const int32_t take = n < kMaxTokenText ? n : kMaxTokenText;
    const auto have = static_cast<int32_t>(std::strlen(out));
    if (have + 1 + take >= outSize) break;
    out[have] = ' ';
    std::memcpy(out + have + 1, p, static_cast<size_t>(take));
    out[have + 1 + take] = '\0';
    ++words;
    p += n;
    // Only a blank lets another word follow; after a mark or digit the phrase is over.
    if (!(*p == ' ' || *p == '\t' || U(*p) == 0xA0)) break;
  }
}

// Asks the tagger whether "may" is used as a verb here.
bool MayIsVerb(NormContext* context, const char* textAfter) {
  if (context == nullptr || context->tagger == nullptr) return false;
  char words[6 * kWordKeyBytes];
  CollectMayWords(textAfter, words, sizeof words);
  if (TextNormaliser_TagWords(context, words) < 0) return false;
  // Word 0 is "may" itself, since CollectMayWords puts it first; the words after it only give the
  // tagger context.
  const TaggerWord* first = NewTagger_Word(context->tagger, 0);
  return first != nullptr && (first->tag == kTagPreDeterminer || first->tag == kTagVerb);
}

}  // namespace

int32_t Date_NextWord(const char* text, char* out, int32_t outSize) {
  if (out == nullptr || outSize < 1) return 0;
  out[0] = '\0';
  if (text == nullptr) return 0;
  const char* p = text;
  // Blanks and marker pairs may alternate, so skipping repeats until neither is found.
  for (;;) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    // The 0x8F 0x9D pair is not skipped: a coded symbol in front of the text gives an empty word
    // and 0.
    if (U(p[0]) == 0x9D && (U(p[1]) == 0x8D || U(p[1]) == 0x8F)) {
      p += 2;
      continue;
    }
    break;
  }
  int32_t n = 0;
  while (!IsWordEnd(p + n)) ++n;
  if (n > kMaxTokenText) n = kMaxTokenText;
  if (n >= outSize) n = outSize - 1;
  std::memcpy(out, p, static_cast<size_t>(n));
  out[n] = '\0';
  return n;
}

// Gives an empty string instead of null when there is no such token, so the result can be compared
// directly.
const char* Date_TokenText(const NormContext* context, int32_t back) {
  const NormToken* t = TokenBack(context, back);
  return t != nullptr ? t->text : "";
}

int32_t Date_FindMonth(const char* word) { return FindForm(MonthWordList, kMonthWordCount, word); }
int32_t Date_FindDottedMonth(const char* word) { return FindForm(DottedMonthWordList, kMonthWordCount, word); }
int32_t Date_FindWeekday(const char* word) { return FindForm(WeekdayWordList, kWeekdayWordCount, word); }

// The rules run in order and the first that applies decides: those of the number's type, then the
// common ones. The order matters, because a unit after the number can refuse it before a later
// rule would accept it.
int32_t Date_IsYearContext(int32_t count, const char* before, const char* after, int32_t type, int32_t* weekday,
                           const NormContext* context, int32_t value) {
  if (before == nullptr) before = "";
  if (after == nullptr) after = "";
  if (type == 0) {
    if (Date_FindWeekday(before) >= 0) {
      // The flag is set only for a weekday before the number; one after it gives 1 without
      // touching the flag.
      if (weekday != nullptr) *weekday = 1;
      return 1;
    }
    if (Date_FindWeekday(after) >= 0) return 1;
    if ((Same(before, "in") || Same(before, "on")) && Date_FindMonth(after) >= 0) return 1;
    if (count >= 2 && IsUnitKey(after)) return 0;
  } else {
    if (count >= 2 && IsUnitKey(after)) return 0;
    if (type == 4 && (NormList_FindStringLinearCI(DateContextWords, before, kDateContextWordCount) >= 0 ||
                      NormList_FindStringLinearCI(DateContextWords, after, kDateContextWordCount) >= 0))
      return 1;
    if (type > 0 && (InWords(before, kEraMarkers) || InWords(after, kEraMarkers))) return 1;
  }
  // Common rules.
  if (Same(before, "and") && context != nullptr && Count(context) >= 2 &&
      TokenBack(context, 1)->tokenClass == kTokenNumberOrDate) {
    // Reached for "1914 and 1918": the newest token is "and" and the one before it a number or
    // date, so this number is a year too. Type 2 is refused when a four-character word starting
    // with a digit follows.
    if (type != 2) return 1;
    return (IsDigit(after[0]) && std::strlen(after) == 4) ? 0 : 1;
  }
  // Keeps the number in "P.O. box 1850" from being a year. The count of two guarantees that
  // TokenBack finds a token.
  if (Same(before, "box") && Count(context) >= 2 && Same(TokenBack(context, 1)->text, "P.O.")) return 0;
  if (type != 4) return 0;
  // From here on only a bare number of type 4 is left. With 1850, "from 1850" gives 1, while after
  // a word outside the list the next word must begin with a capital.
  if (value < 1001 || value > 2099) return 0;
  if (IsUnitKey(after) || IsCurrencyCode(after) || Same(after, "meter") || Same(after, "meters")) return 0;
  if (InWords(before, kYearLeadWords)) return 1;
  return IsCapital(after[0]) ? 1 : 0;
}

int32_t Date_IsCardinalContext(NormContext* context, const char* after, const char* textAfter, const char* marker) {
  if (after == nullptr) after = "";
  const NormToken* last = TokenBack(context, 0);
  // The token's class matters as well as its text: the same word in a token of another class does
  // not pass this test.
  if (last != nullptr && (last->tokenClass == kTokenExpansion || last->tokenClass == kTokenSymbolWord) &&
      InWords(last->text, kCardinalLeadWords))
    return 1;
  if (after[0] != '\0' && (NormList_FindStringLinearCI(ScoreContextWords, after, kScoreContextWordCount) >= 0 ||
                           NormList_FindUnitByWord(UnitList, after, UnitListCount, 'I') >= 0))
    return 1;
  // A marker blocks these single words, but not the pairs below such as "divided by".
  if (last != nullptr && (marker == nullptr || marker[0] == '\0') && InWords(last->text, kArithmeticWords)) return 1;
  const NormToken* before = TokenBack(context, 1);
  if (last != nullptr && before != nullptr) {
    for (const auto& pair : kArithmeticPairs)
      if (Same(before->text, pair[0]) && Same(last->text, pair[1])) return 1;
  }
  // The comparison is case-sensitive: "May" with a capital gives 0 without asking the tagger.
  if (std::strcmp(after, "may") == 0) return MayIsVerb(context, textAfter) ? 1 : 0;
  return 0;
}

// The sense is reversed: 1 means the word is no era marker, which is also the answer for null.
int32_t Date_IsNotEraMarker(const char* word) { return InWords(word, kEraMarkers) ? 0 : 1; }

// Returns the bytes read from the text, not the length written. The word also ends at a digit, so
// "AD79" writes "anno Domini" and gives 2; on 0 nothing is written.
int32_t Date_ExpandEra(char* out, int32_t outSize, const char* text) {
  if (text == nullptr) return 0;
  int32_t n = 0;
  while (!IsWordEnd(text + n) && !IsDigit(text[n])) ++n;
  if (n == 0 || n >= kWordKeyBytes) return 0;
  char word[kWordKeyBytes];
  std::memcpy(word, text, static_cast<size_t>(n));
  word[n] = '\0';
  const char* expansion = nullptr;
  if (Same(word, "bc") || Same(word, "b.c")) expansion = "before Christ";
  if (Same(word, "ad") || Same(word, "a.d")) expansion = "anno Domini";
  if (expansion == nullptr || static_cast<int32_t>(std::strlen(expansion)) >= outSize || out == nullptr) return 0;
  std::strcpy(out, expansion);
  return n;
}

int32_t Date_IsWeekday(const char* word) { return Date_FindWeekday(word) >= 0 ? 1 : 0; }

void Date_ExpandWeekdayToken(NormContext* context) {
  const int32_t n = Count(context);
  // For a line ending in weekday, "the", ordinal, "of", the weekday is the fourth token from the
  // end. This case returns even when that token is no weekday, so the "of" is not tried instead.
  if (n >= 4 && Same(TokenBack(context, 2)->text, "the") && TokenBack(context, 1)->tokenClass == kTokenOrdinal &&
      Same(TokenBack(context, 0)->text, "of")) {
    NormToken* t = &context->tokens->tokens[n - 4];
    const int32_t i = Date_FindWeekday(t->text);
    // The integer division drops the position within the row: with rows of 3 forms, index 7 would
    // become 7 / 3 * 3 = 6.
    if (i >= 0) CopyFitting(t->text, kWordKeyBytes, WeekdayWordList[i / kWeekdayFormsPerRow * kWeekdayFormsPerRow]);
    return;
  }
  if (n < 1) return;
  NormToken* t = &context->tokens->tokens[n - 1];
  const int32_t i = Date_FindWeekday(t->text);
  if (i >= 0) CopyFitting(t->text, kWordKeyBytes, WeekdayWordList[i / kWeekdayFormsPerRow * kWeekdayFormsPerRow]);
}

int32_t Date_MonthNameByNumber(char* out, int32_t outSize, int32_t month) {
  if (out != nullptr && outSize > 0) out[0] = '\0';
  if (month < 1 || month > 12) return 0;
  return CopyFitting(out, outSize, MonthWordList[(month - 1) * kMonthFormsPerRow]) ? 1 : 0;
}

// Takes an index as Date_FindMonth gives it, counted from 0 over all forms, whereas
// Date_MonthNameByNumber takes 1 to 12.
int32_t Date_MonthNameByIndex(int32_t index, char* out, int32_t outSize) {
  if (out != nullptr && outSize > 0) out[0] = '\0';
  if (index < 0 || index >= kMonthWordCount) return 0;
  return CopyFitting(out, outSize, MonthWordList[index / kMonthFormsPerRow * kMonthFormsPerRow]) ? 1 : 0;
}

int32_t Date_AppendTheOf(char* line, char field, int32_t order, const char* next) {
  // The line must have its NUL within kWordLineBytes before strlen may run on it.
  if (line == nullptr || NormStr_HasNoNul(line, kWordLineBytes) != 0) return 0;
  const char* word = "";
  if (order == 0 && field == 'D') word = " the";
  if (order == 1 && field == 'M' && next != nullptr && next[0] != '\0' && std::strcmp(next, "N") != 0) word = " of";
  auto n = static_cast<int32_t>(std::strlen(line));
  while (n > 0 && NormChar_IsBlank(line[n - 1]) != 0) --n;
  // The extra 1 is the closing blank: " the" needs 4 + 1 bytes. The line is cut only after the
  // length check, so a refusal leaves it unchanged.
  const auto add = static_cast<int32_t>(std::strlen(word)) + 1;
  if (n + add > kMaxWordLine) return 0;
  line[n] = '\0';
  std::strcat(line, word);
  std::strcat(line, " ");
  return 1;
}

namespace {

// The value of an all-digit text of 1 to 9 digits, -1 otherwise.
int32_t DigitsValue(const char* text, int32_t* length) {
  if (text == nullptr || NormStr_IsAllDigits(text) == 0) return -1;
  const auto n = static_cast<int32_t>(std::strlen(text));
  if (length != nullptr) *length = n;
  // Nine digits reach at most 999999999, which fits in int32_t. The length has already been set
  // when a longer text is refused.
  if (n > 9) return -1;
  int32_t v = 0;
  for (int32_t i = 0; i < n; ++i) v = v * 10 + (text[i] - '0');
  return v;
}

}  // namespace

int32_t Date_ParseDay(const char* text) {
  int32_t n = 0;
  const int32_t v = DigitsValue(text, &n);
  // The length test refuses padded forms: "05" is 5, but "005" gives -1.
  return (v >= 1 && v <= 31 && n <= 2) ? v : -1;
}

int32_t Date_ParseMonth(const char* text) {
  int32_t n = 0;
  const int32_t v = DigitsValue(text, &n);
  return (v >= 1 && v <= 12 && n <= 2) ? v : -1;
}

// Two digits pass at every width. Width 1 adds three digits without a leading zero and any four;
// width 2 adds only four. Other widths take three digits from 100, four from 1000 and longer
// numbers without a leading zero: "0150" is 150 at widths 1 and 2 but -1 here, and "12024" passes
// only here.
int32_t Date_ParseYear(const char* text, int32_t width) {
  int32_t n = 0;
  const int32_t v = DigitsValue(text, &n);
  if (v < 0) return -1;
  const bool two = n == 2;
  const bool three = n == 3 && v >= 100;
  if (width == 1) return (two || three || n == 4) ? v : -1;
  if (width == 2) return (two || n == 4) ? v : -1;
  if (two || three || (n == 4 && v >= 1000)) return v;
  return (n > 4 && text[0] != '0' && v >= 10000) ? v : -1;
}
