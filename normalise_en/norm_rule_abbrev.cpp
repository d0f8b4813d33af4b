#include "normalise_en/norm_rule_abbrev.h"

#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise_en/abbrev_helpers.h"
#include "normalise_en/abbrev_lists.h"
#include "normalise_en/quantity_lists.h"
#include "normalise_en/char_predicates.h"
#include "normalise_en/coded_symbol_names.h"
#include "normalise_en/date_helpers.h"
#include "normalise_en/fraction_helpers.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rule_word.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/symbol_names.h"
#include "normalise_en/token_pattern_list.h"
#include "normalise_en/word_shape.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }
inline bool IsPunct(char c) { return (Char_ClassU(U(c)) & kCharPunct) != 0; }
inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// A word of the reader: at most 29 bytes with its full stops.
using Word = char[kWordKeyBytes];
// Two words joined by a blank.
using Pair = char[2 * kWordKeyBytes];

int32_t TokenCount(const NormContext* context) {
  const int32_t n = context->tokens->count;
  return (n < 0 || n > kMaxSpanTokens) ? 0 : n;
}

const NormToken* LastToken(const NormContext* context) {
  const int32_t n = TokenCount(context);
  return n > 0 ? &context->tokens->tokens[n - 1] : nullptr;
}

bool Copy(char* out, size_t outSize, const char* text, size_t n) {
  if (n + 1 > outSize) return false;
  std::memcpy(out, text, n);
  out[n] = '\0';
  return true;
}

size_t TrailingPeriods(const char* word) {
  size_t n = std::strlen(word);
  size_t k = 0;
  while (k < n && word[n - 1 - k] == '.') ++k;
  return k;
}

// The abbreviation word at text: the shapes' match and the full stops right
// after it. Its bytes in the text (0: none) and the word in `word`.
int32_t MatchWord(PatternMatch* match, const char* text, int32_t offset, Word& word) {
  word[0] = '\0';
  const int32_t k = NormPattern_Match(match, text, offset, SpecialTokenPattern, SpecialTokenPatternCount,
                                      kPatternModeAbbreviation);
  if (k <= 0) return 0;
  size_t n = strnlen(match->text, kWordLineBytes);
  if (n >= sizeof word) return 0;
  std::memcpy(word, match->text, n + 1);
  int32_t taken = k;
  while (text[taken] == '.' && n + 1 < sizeof word) {
    word[n++] = '.';
    ++taken;
  }
  word[n] = '\0';
  return taken;
}

bool OnlyPeriods(const char* word) {
  for (const char* p = word; *p != '\0'; ++p) {
    if (*p != '.') return false;
  }
  return true;
}

// The word with its first letter made small, when the span has no token yet
// and it begins with a capital.
bool LowerFirst(const NormContext* context, const char* word, Word& out) {
  if (TokenCount(context) != 0 || !IsCapital(word[0])) return false;
  if (!Copy(out, sizeof out, word, std::strlen(word))) return false;
  out[0] = static_cast<char>(Char_ToLowerU(U(out[0])));
  return true;
}

// Appends the words of an expansion (a NUL-ended field of at most
// fieldSize bytes) to the line.
int32_t AppendField(char* line, const char* field, size_t fieldSize) {
  char text[kWordLineBytes];
  const size_t n = strnlen(field, fieldSize);
  if (!Copy(text, sizeof text, field, n)) return 0;
  return NormWords_Append(line, text);
}

// An expansion found for `key`: the reading by its neighbours, else the
// entry's text.
int32_t AppendFound(char* line, const char* key, const AbbrevEntry& entry, const char* following,
                    const NormContext* context) {
  char reading[kWordLineBytes];
  if (Abbrev_ExpandByNeighbours(reading, sizeof reading, key, following, context) != 0)
    return NormWords_Append(line, reading);
  return AppendField(line, entry.expansion, sizeof entry.expansion);
}

int32_t Find(const AbbrevEntry* list, int32_t count, const char* key, char mode) {
  return NormList_FindAbbrev(list, key, count, mode);
}

// Digits, an optional blank and 'x', nothing after ("3x", "3 x").
bool IsDigitsThenX(const char* word) {
  size_t i = 0;
  while (IsDigit(word[i])) ++i;
  if (i == 0) return false;
  if (word[i] == ' ') ++i;
  return (word[i] == 'x' || word[i] == 'X') && word[i + 1] == '\0';
}

// The listed forms of a word without its final periods; -1 absent.
int32_t LookUpBare(NormContext* context, char* line, const char* bare, const char* following) {
  int32_t at = Find(WordAbbrevList, kWordAbbrevCount, bare, 'S');
  if (at >= 0 && IsDigitsThenX(bare) && Abbrev_IsSymbolContext(context, following) != 0) at = -1;
  if (at >= 0) return AppendFound(line, bare, WordAbbrevList[at], following, context);
  Word lower;
  if (LowerFirst(context, bare, lower)) {
    at = Find(WordAbbrevList, kWordAbbrevCount, lower, 'S');
    if (at >= 0) return AppendFound(line, lower, WordAbbrevList[at], following, context);
  }
  at = Find(CaseFreeAbbrevList, kCaseFreeAbbrevCount, bare, 'I');
  if (at >= 0) return AppendFound(line, bare, CaseFreeAbbrevList[at], following, context);
  return -1;
}

// Whether a word of two is a listed form, so that the titles leave it to
// the lists ("Dr. Sc" is "Doctor of Science", not a doctor called Sc).
bool IsListedForm(const char* word) {
  Word bare;
  const size_t periods = TrailingPeriods(word);
  if (!Copy(bare, sizeof bare, word, std::strlen(word) - periods)) return false;
  if (periods > 0) {
    Word one;
    if (Copy(one, sizeof one, word, std::strlen(bare) + 1) &&
        (Find(PeriodAbbrevList, kPeriodAbbrevCount, one, 'S') >= 0 || Find(EraAbbrevList, kEraAbbrevCount, one, 'I') >= 0))
      return true;
  }
  return Find(WordAbbrevList, kWordAbbrevCount, bare, 'S') >= 0 ||
         Find(CaseFreeAbbrevList, kCaseFreeAbbrevCount, bare, 'I') >= 0;
}

// ---- Titles ------------------------------------------------------------------

enum class Kind : char { kNone, kTitle = 'T', kInitial = 'I', kSuffix = 'Q' };

struct Item {
  Kind kind = Kind::kNone;
  int32_t end = 0;        // bytes of the text up to the item's end
  int32_t letters = 0;    // initials in the item
  char reading[kWordLineBytes / 8];
};

bool FindTitle(const char* word, char* reading, size_t readingSize) {
  const size_t n = std::strlen(word);
  Word bare;
  const bool dotted = n >= 2 && word[n - 1] == '.' && IsLetter(word[n - 2]);
  if (!Copy(bare, sizeof bare, word, dotted ? n - 1 : n)) return false;
  const UnitEntry* entry = nullptr;
  if (const int32_t at = NormList_FindUnit(TitleAbbrevList, bare, kTitleAbbrevCount, 'S'); at >= 0) {
    entry = &TitleAbbrevList[at];
  } else if (const int32_t low = NormList_FindUnit(TitleAbbrevLowerList, bare, kTitleAbbrevLowerCount, 'I'); low >= 0) {
    entry = &TitleAbbrevLowerList[low];
  } else if (const int32_t per = NormList_FindUnit(TitleAbbrevPeriodList, word, kTitleAbbrevPeriodCount, 'S');
             dotted && per >= 0) {
    entry = &TitleAbbrevPeriodList[per];
  }
  return entry != nullptr && Copy(reading, readingSize, entry->singular, strnlen(entry->singular, sizeof entry->singular));
}

// One initial: a capital, or "Th", and a full stop ("J.", "Th."). Its
// letters in reading; 1, or 0 for any other word.
int32_t Initials(const char* word, char* reading, size_t readingSize) {
  const size_t width = Word_IsThAbbrev(word) != 0 ? 2 : (IsCapital(word[0]) ? 1 : 0);
  if (width == 0 || word[width] != '.' || word[width + 1] != '\0') return 0;
  return Copy(reading, readingSize, word, width) ? 1 : 0;
}

bool IsRomanLetter(const char* reading) {
  return reading[0] != '\0' && reading[1] == '\0' && std::strchr("IVXLCDM", reading[0]) != nullptr;
}

// The word after the sequence begins with a capital letter.
bool NameFollows(const char* text) {
  const char* p = text;
  while (*p == ' ' || *p == '\t' || U(*p) == 0xA0) ++p;
  return IsCapital(*p);
}

// The next word is capitalised and, in small letters, a function word.
bool StartsSentence(const char* text) {
  Word next;
  if (NormStr_CopyNextWord(text, next, sizeof next, -1) <= 0 || !IsCapital(next[0])) return false;
  next[0] = static_cast<char>(Char_ToLowerU(U(next[0])));
  return Date_IsFunctionWord(next) != 0;
}

}  // namespace

// ---- Initialisms -------------------------------------------------------------------

int32_t Word_IsInitialism(const char* word) {
  if (word == nullptr) return 0;
  if (Word_HookApostropheDot(word) != 0 || Word_HookApostropheLetter(word) != 0) return 1;
  const size_t n = std::strlen(word);
  if (n < 2 || !IsLetter(word[0]) || Word_IsIdOrIm(word) != 0) return 0;
  auto isSeparator = [](char c) { return c != '\0' && std::strchr(InitialismSeparators, c) != nullptr; };
  int32_t letters = 0;
  for (size_t i = 0; i < n; ++i) {
    const char c = word[i];
    if (IsLetter(c)) {
      if (i > 0 && IsLetter(word[i - 1])) return 0;  // a group of two letters
      ++letters;
    } else if (isSeparator(c)) {
      if (i > 0 && isSeparator(word[i - 1]) &&
          Word_EndsWithClitic(word, static_cast<int32_t>(i + 2 <= n ? i + 2 : n)) == 0)
        return 0;
    } else {
      return 0;
    }
  }
  const char last = word[n - 1];
  if (!IsLetter(last) && last != '.') return 0;
  return letters >= 2 ? 1 : 0;
}

// ---- The list step --------------------------------------------------------------------

int32_t Abbrev_LookUpLists(NormContext* context, char* line, const char* word, const char* following,
                           int32_t* periodsLeft) {
  if (periodsLeft != nullptr) *periodsLeft = 0;
  if (context == nullptr || context->tokens == nullptr || line == nullptr || word == nullptr || word[0] == '\0')
    return -1;
  const char* after = following != nullptr ? following : "";
  const size_t n = std::strlen(word);
  const size_t periods = TrailingPeriods(word);
  if (n >= static_cast<size_t>(2 * kWordKeyBytes) || periods >= n) return -1;
  Pair bare;
  Copy(bare, sizeof bare, word, n - periods);

  if (periods > 0) {
    // The form with one final period; the periods before it stay in the text.
    Pair one;
    Copy(one, sizeof one, word, n - periods + 1);
    int32_t at = Find(PeriodAbbrevList, kPeriodAbbrevCount, one, 'S');
    const AbbrevEntry* entry = at >= 0 ? &PeriodAbbrevList[at] : nullptr;
    Word lower;
    if (entry == nullptr && std::strlen(one) < sizeof lower && LowerFirst(context, one, lower)) {
      at = Find(PeriodAbbrevList, kPeriodAbbrevCount, lower, 'S');
      if (at >= 0) entry = &PeriodAbbrevList[at];
    }
    if (entry == nullptr && (at = Find(EraAbbrevList, kEraAbbrevCount, one, 'I')) >= 0) entry = &EraAbbrevList[at];
    if (entry != nullptr) {
      if (periodsLeft != nullptr) *periodsLeft = static_cast<int32_t>(periods - 1);
      return AppendFound(line, one, *entry, after, context) != 0 ? 1 : 0;
    }
  }

  // Without its periods, which then end the sentence where they may.
  const int32_t left = static_cast<int32_t>(periods);
  if (const int32_t r = LookUpBare(context, line, bare, after); r >= 0) {
    if (periodsLeft != nullptr) *periodsLeft = left;
    return r != 0 ? 1 : 0;
  }
  char reading[kWordLineBytes];
  if (Abbrev_ExpandByPhrase(reading, sizeof reading, word, after, context) != 0) {
    return NormWords_Append(line, reading) != 0 ? 1 : 0;
  }
  if (periods > 0 && Abbrev_ExpandByPhrase(reading, sizeof reading, bare, after, context) != 0) {
    if (periodsLeft != nullptr) *periodsLeft = left;
    return NormWords_Append(line, reading) != 0 ? 1 : 0;
  }
  return -1;
}

// ---- Several words --------------------------------------------------------------------

int32_t Abbrev_FindMultiWordEntry(const char* word, int32_t count, const char* after) {
  if (word == nullptr || after == nullptr || count < 1 || count > kMultiWordAbbrevCount) return -1;
  const size_t w = std::strlen(word);
  for (int32_t i = 0; i < count; ++i) {
    const char* key = MultiWordAbbrevList[i].key;
    const size_t k = strnlen(key, sizeof MultiWordAbbrevList[i].key);
    if (k <= w + 1 || std::strncmp(key, word, w) != 0 || key[w] != ' ') continue;
    const size_t c = k - w - 1;
    if (std::strncmp(after, key + w + 1, c) != 0) continue;
    const char next = after[c];
    if (next == '\0' || next == ' ' || next == '\t' || IsLineEnd(next)) return i;
  }
  return -1;
}

int32_t Abbrev_MultiWord(NormContext* context, char* line, int32_t* consumed, const char* word, const char* after) {
  if (consumed != nullptr) *consumed = 0;
  if (context == nullptr || line == nullptr || word == nullptr || after == nullptr) return -1;
  const size_t w = std::strlen(word);
  if (w == 0 || w >= static_cast<size_t>(kWordKeyBytes) || after[0] == '\0') return -1;
  auto found = [&](const char* key, const AbbrevEntry& entry) {
    const int32_t r = AppendFound(line, key, entry, after, context) != 0 ? 1 : 0;
    if (r != 0 && consumed != nullptr) *consumed = static_cast<int32_t>(strnlen(entry.key, sizeof entry.key));
    return r;
  };
  int32_t at = Abbrev_FindMultiWordEntry(word, kMultiWordAbbrevCount, after);
  if (at >= 0) return found(word, MultiWordAbbrevList[at]);
  Word lower;
  if (LowerFirst(context, word, lower) && (at = Abbrev_FindMultiWordEntry(lower, kMultiWordAbbrevCount, after)) >= 0)
    return found(lower, MultiWordAbbrevList[at]);
  // The forms of any case.
  for (int32_t i = 0; i < kMultiWordAbbrevFreeCount; ++i) {
    const AbbrevEntry& entry = MultiWordAbbrevFreeList[i];
    const char* key = entry.key;
    const size_t k = strnlen(key, sizeof entry.key);
    if (k <= w + 1 || Str_CaseCompareN(key, word, static_cast<int32_t>(w)) != 0 || key[w] != ' ') continue;
    const size_t c = k - w - 1;
    if (Str_CaseCompareN(after, key + w + 1, static_cast<int32_t>(c)) != 0 || std::strlen(after) < c) continue;
    const char next = after[c];
    if (next == '\0' || next == ' ' || next == '\t' || IsLineEnd(next)) return found(word, entry);
  }
  return -1;
}

int32_t Abbrev_IsSymbolContext(const NormContext* context, const char* text) {
  if (text == nullptr) return 0;
  char number[kWordKeyBytes] = "";
  int32_t operatorIndex = -1;
  char fraction = '\0';
  if (Dimension_ReadOperand(text, number, sizeof number, &operatorIndex, &fraction) > 0 && number[0] != '\0')
    return 1;
  if (context == nullptr || context->tokens == nullptr) return 0;
  // The symbol words of the last source, joined by blanks.
  const int32_t n = TokenCount(context);
  if (n == 0 || context->tokens->tokens[n - 1].tokenClass != kTokenSymbolWord) return 0;
  const NormToken& last = context->tokens->tokens[n - 1];
  int32_t first = n - 1;
  while (first > 0 && context->tokens->tokens[first - 1].tokenClass == kTokenSymbolWord &&
         context->tokens->tokens[first - 1].start == last.start && context->tokens->tokens[first - 1].end == last.end)
    --first;
  char name[kWordLineBytes] = "";
  for (int32_t i = first; i < n; ++i) {
    if (NormWords_Append(name, context->tokens->tokens[i].text) == 0) return 0;
  }
  NormStr_TrimRight(name);
  for (const SymbolEntry& s : SymbolNameList) {
    if (s.name != nullptr && Str_CaseCompare(s.name, name) == 0) return 1;
  }
  for (const AbbrevEntry& s : CodedSymbolNameList) {
    if (Str_CaseCompare(s.expansion, name) == 0) return 1;
  }
  return 0;
}

// ---- Titles and names -------------------------------------------------------------------

int32_t Abbrev_ReadTitles(NormContext* context, char* line, int32_t* consumed, const char* text) {
  if (consumed != nullptr) *consumed = 0;
  if (context == nullptr || context->tokens == nullptr || line == nullptr || text == nullptr) return -1;
  constexpr int32_t kMaxItems = 6;
  Item items[kMaxItems];
  int32_t count = 0;
  int32_t at = 0;
  int32_t initialsInRow = 0;
  PatternMatch match;
  while (count < kMaxItems) {
    int32_t p = at;
    if (count > 0) {
      if (text[p] != ' ') break;
      ++p;
      if (text[p] == ' ') break;  // a doubled blank ends it
    }
    Word word;
    const int32_t k = MatchWord(&match, text + p, p, word);
    if (k <= 0 || OnlyPeriods(word)) break;
    Item& item = items[count];
    Word bare;
    Copy(bare, sizeof bare, word, std::strlen(word) - (word[std::strlen(word) - 1] == '.' ? 1 : 0));
    // A suffix after a name ("Smith Jr.") or an initial ("J. Sr.") before
    // the titles that share its letters.
    const bool afterName =
        count == 0 ? (LastToken(context) != nullptr && IsCapital(LastToken(context)->text[0]) &&
                      LastToken(context)->tokenClass != kTokenExpansion)
                   : items[count - 1].kind == Kind::kInitial;
    if (afterName && Abbrev_ExpandNameSuffix(item.reading, sizeof item.reading, bare) != 0) {
      item.kind = Kind::kSuffix;
      initialsInRow = 0;
    } else if (FindTitle(word, item.reading, sizeof item.reading)) {
      item.kind = Kind::kTitle;
      initialsInRow = 0;
    } else if (const int32_t letters = Initials(word, item.reading, sizeof item.reading); letters > 0) {
      if (initialsInRow + letters > 3) break;
      item.kind = Kind::kInitial;
      item.letters = letters;
      initialsInRow += letters;
    } else if (Abbrev_ExpandNameSuffix(item.reading, sizeof item.reading, bare) != 0) {
      // A suffix straight after a title belongs to no name.
      if (count > 0 && items[count - 1].kind == Kind::kTitle) break;
      item.kind = Kind::kSuffix;
      initialsInRow = 0;
    } else {
      break;
    }
    item.end = p + k;
    ++count;
    at = item.end;
  }
  if (count == 0) return -1;

  // A suffix stands after a name that ends right before it.
  if (items[0].kind == Kind::kSuffix) {
    const NormToken* last = LastToken(context);
    if (last == nullptr || !IsCapital(last->text[0]) || last->tokenClass == kTokenExpansion) return -1;
  }
  // A title or initial is followed by a name: the sequence is cut after its
  // last suffix, or refused, when no capitalised word follows it.
  int32_t keep = count;
  while (keep > 0 && items[keep - 1].kind != Kind::kSuffix && !NameFollows(text + items[keep - 1].end)) {
    // Titles and initials before the missing name go with it.
    while (keep > 0 && items[keep - 1].kind != Kind::kSuffix) --keep;
  }
  if (keep == 0) return -1;
  // A lone dotted roman capital after a name is a numeral ("Henry V."), and
  // so are the few listed dotted numerals.
  if (keep == 1 && items[0].kind == Kind::kInitial && IsRomanLetter(items[0].reading)) {
    const NormToken* last = LastToken(context);
    Word item;
    Copy(item, sizeof item, text, static_cast<size_t>(items[0].end));
    NormStr_Trim(item);
    if ((last != nullptr && IsCapital(last->text[0])) || Abbrev_IsRomanInitial(context, item, text + items[0].end) != 0)
      return -1;
  }
  for (int32_t i = 0; i < keep; ++i) {
    if (NormWords_Append(line, items[i].reading) == 0) return 0;
  }
  int32_t end = items[keep - 1].end;
  // A final initial's full stop ends the sentence at a line end, a marker or
  // a capitalised function word ("plan B. Then").
  if (items[keep - 1].kind == Kind::kInitial && end > 0 && text[end - 1] == '.') {
    const char next = text[end];
    const bool marker = U(next) == 0x9D || U(next) == 0x8D;
    if (next == '\0' || IsLineEnd(next) || marker || StartsSentence(text + end)) --end;
  }
  if (consumed != nullptr) *consumed = end;
  return 1;
}

// ---- The recogniser ----------------------------------------------------------------------

int32_t NormRule_Abbreviation(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || match == nullptr || text == nullptr) return -1;
  // A leading item: none is read in this build.
  const bool lead = NormHook_LeadingItem() != 0;

  Word first;
  const int32_t firstLen = MatchWord(match, text, offset, first);
  if (firstLen <= 0 || OnlyPeriods(first)) return -1;

  // A second word joined to the first ("Ph. D", "St. Hwy").
  Pair pair = "";
  int32_t pairLen = 0;
  if (Abbrev_IsSentenceInternal(first) != 0 && text[firstLen] == ' ') {
    Word second;
    const int32_t k = MatchWord(match, text + firstLen + 1, offset + firstLen + 1, second);
    if (k > 0 && !OnlyPeriods(second) && Abbrev_IsSentenceInternal(second) != 0 &&
        Abbrev_SecondIsNumeral(first, second) == 0) {
      std::memcpy(pair, first, std::strlen(first));
      pair[std::strlen(first)] = ' ';
      std::memcpy(pair + std::strlen(first) + 1, second, std::strlen(second) + 1);
      pairLen = firstLen + 1 + k;
    }
  }
  const bool paired = pairLen > 0;
  const char* word = paired ? pair : first;
  const int32_t wordLen = paired ? pairLen : firstLen;
  const char* after = text + wordLen;
  char line[kWordLineBytes] = "";

  // Before a number: the number itself is left to the next recogniser.
  {
    const int32_t q = wordLen + (text[wordLen] == ' ' ? 1 : 0);
    int32_t number = NormPattern_Match(match, text + q, offset + q, AmountPatternList, kAmountPatternCount,
                                       kPatternModeGroupedNumber);
    if (number <= 0) {
      const int32_t roman = NormPattern_Match(match, text + q, offset + q, AbbrevRomanPatterns,
                                              kAbbrevRomanPatternCount, kPatternModeRomanOrdinal);
      const auto romanLen = static_cast<int32_t>(strnlen(match->text, kWordLineBytes));
      if (roman > 0 && Roman_ValueChecked(match->text, romanLen) > 0 && Abbrev_IsContextAbbrev(word) != 0) {
        number = roman;
      } else {
        NormPattern_Match(match, text + q, offset + q, LetterWordPattern, kLetterWordPatternCount,
                          kPatternModeWord);
        Abbrev_HookContext(context);
      }
    }
    if (number > 0 && !IsLetter(text[q + number])) {
      const size_t n = std::strlen(word);
      if (!paired && q == wordLen && IsDigit(text[q]) && IsLetter(word[n - 1])) return -1;
      int32_t at = NormList_FindAbbrev(ContextAbbrevList, word, kContextAbbrevCount, 'I');
      if (at < 0) {
        char bare[2 * kWordKeyBytes];
        if (NormStr_RemoveChars(word, bare, sizeof bare, "./:") > 0)
          at = NormList_FindAbbrev(ContextAbbrevList, bare, kContextAbbrevCount, 'I');
      }
      if (at >= 0) {
        if (AppendFound(line, word, ContextAbbrevList[at], after, context) == 0) return 0;
        if (NormTokens_Add(context, line, offset, offset + wordLen, kTokenExpansion) == 0) return 0;
        return wordLen;
      }
    }
  }

  // Titles, initials and name suffixes, unless the two words are a listed
  // form or the word is read by its neighbours ("West St.").
  char neighbours[kWordKeyBytes];
  const bool byNeighbours =
      !paired && Abbrev_ExpandByNeighbours(neighbours, sizeof neighbours, first, after, context) != 0;
  if (!(paired && IsListedForm(pair)) && !byNeighbours) {
    int32_t consumed = 0;
    const int32_t r = Abbrev_ReadTitles(context, line, &consumed, text);
    if (r == 0) return 0;
    if (r > 0 && consumed > 0) {
      if (NormTokens_Add(context, line, offset, offset + consumed, kTokenExpansion) == 0) return 0;
      return consumed;
    }
    line[0] = '\0';
  }

  // A form of several words; also tried when the two words form none.
  if (Abbrev_IsSentenceInternal(first) != 0 && text[firstLen] == ' ' && !lead && !(paired && IsListedForm(pair))) {
    int32_t consumed = 0;
    const int32_t r = Abbrev_MultiWord(context, line, &consumed, first, text + firstLen + 1);
    if (r == 0) return 0;
    if (r > 0) {
      if (NormTokens_Add(context, line, offset, offset + consumed, kTokenExpansion) == 0) return 0;
      return consumed;
    }
    line[0] = '\0';
  }

  // The lists: the two words, then the first alone.
  for (int32_t round = paired ? 0 : 1; round < 2; ++round) {
    const char* w = round == 0 ? pair : first;
    const int32_t len = round == 0 ? pairLen : firstLen;
    int32_t periodsLeft = 0;
    const int32_t r = Abbrev_LookUpLists(context, line, w, text + len, &periodsLeft);
    if (r == 0) return 0;
    if (r > 0) {
      const int32_t end = len - periodsLeft;
      if (NormTokens_Add(context, line, offset, offset + end, kTokenExpansion) == 0) return 0;
      return end;
    }
    line[0] = '\0';
  }

  // An initialism, spelled; its final full stop ends the sentence when a
  // capitalised word follows.
  if (Word_IsInitialism(first) != 0) {
    Word spelled;
    Copy(spelled, sizeof spelled, first, std::strlen(first));
    int32_t end = firstLen;
    const size_t n = std::strlen(spelled);
    if (n > 1 && spelled[n - 1] == '.' && NormStr_NextWordIsCapitalised(text + firstLen) != 0) {
      spelled[n - 1] = '\0';
      --end;
    }
    if (NormTokens_Add(context, spelled, offset, offset + end, kTokenSpelled) == 0) return 0;
    return end;
  }
  return -1;
}
