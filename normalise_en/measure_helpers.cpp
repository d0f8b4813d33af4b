/*
 * Decides whether the text after a number is its unit and puts the spoken unit words into a word
 * line. Measure_IsUnitException and Measure_IsFractionWordNext judge the candidate from the tokens
 * already read and the text still to come; the appenders then choose singular or plural and write
 * the name. Measure_AppendPerListedUnit builds on Measure_AppendPerUnit, which in turn uses
 * Measure_PrimeUnitWord. The shared state is the caller's: the context with its token list and
 * tagger, the word line, and the WordAttr. Some tests return -1 for no, which is true as a plain
 * condition, so compare with 1.
 */
#include "normalise_en/measure_helpers.h"

#include <cstring>
#include <initializer_list>

#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_pattern.h"
#include "normalise/number_speller.h"
#include "normalise_en/char_predicates.h"
#include "normalise_en/quantity_lists.h"
#include "normalise_en/quantity_text.h"
#include "normalise_en/unit_lists.h"

// `consumed` is a running total that must be set beforehand; it grows only after the words have
// fitted.
int32_t Measure_SuperscriptPower(const char* text, char* out, int32_t outSize, int32_t* consumed) {
  if (text == nullptr || out == nullptr || consumed == nullptr) return 0;
  const auto u = [text](int i) { return static_cast<unsigned char>(text[i]); };
  const char* words = nullptr;
  int32_t bytes = 0;
  if (u(0) == 0xB2) {
    words = "squared ";
    bytes = 1;
  } else if (u(0) == 0xB3) {
    words = "cubed ";
    bytes = 1;
  } else if (u(0) == 0x8F && u(1) == 0x9D && u(2) >= 0x94 && u(2) <= 0x99) {
    // These powers count as read but have no words, so a result of 1 does not mean that `out`
    // holds text.
    words = "";
    bytes = 3;
  } else {
    return 0;
  }
  const size_t n = std::strlen(words);
  // "squared " needs 9 bytes with its NUL, "cubed " 7.
  if (outSize < 1 || n + 1 > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, words, n + 1);
  *consumed += bytes;
  return 1;
}

int32_t Unit_CopySingular(const char* word, char* out, int32_t outSize) {
  if (out == nullptr || outSize < 1) return 0;
  out[0] = '\0';
  if (word == nullptr || word[0] == '\0') return 0;
  const int32_t index = NormList_FindUnit(UnitList, word, UnitListCount, 'S');
  const char* name = word;
  size_t length = std::strlen(word);
  if (index >= 0) {
    name = UnitList[index].singular;
    // Bounded by the field, since a name that fills it has no NUL of its own; the end is added
    // after the copy.
    length = strnlen(name, sizeof UnitList[index].singular);
  }
  if (length + 1 > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, name, length);
  out[length] = '\0';
  return 1;
}

int32_t Measure_FindDottedUnit(const char* text, int32_t start, int32_t end, int32_t* index) {
  if (index != nullptr) *index = -1;
  if (text == nullptr || start < 0 || end <= start) return 0;
  const int32_t length = end - start;
  char key[sizeof DottedUnitList[0].key];
  // The key buffer is as wide as the list's key field, and one byte of it must stay free for the
  // NUL.
  if (length >= static_cast<int32_t>(sizeof key)) return 0;
  // The span must lie within the text: no NUL before its end.
  if (strnlen(text, static_cast<size_t>(end)) < static_cast<size_t>(end)) return 0;
  std::memcpy(key, text + start, static_cast<size_t>(length));
  key[length] = '\0';
  const int32_t found = NormList_FindUnit(DottedUnitList, key, DottedUnitCount, 'S');
  if (found < 0) return 0;
  if (index != nullptr) *index = found;
  return length;
}

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The tagger's part-of-speech tag of a numeral ("NU").
constexpr uint8_t kTagNumeral = 7;

// `back` counts from the end: 0 is the last token, 1 the one before it. Null when the list is too
// short or its count is above kMaxSpanTokens.
const NormToken* LastToken(const NormContext* context, int32_t back = 0) {
  if (context == nullptr || context->tokens == nullptr) return nullptr;
  const int32_t count = context->tokens->count;
  if (count - back < 1 || count > kMaxSpanTokens) return nullptr;
  return &context->tokens->tokens[count - 1 - back];
}

// A count out of range reads as 0, so a caller that finds enough tokens here may use LastToken
// without a null test.
int32_t TokenCount(const NormContext* context) {
  if (context == nullptr || context->tokens == nullptr) return 0;
  const int32_t count = context->tokens->count;
  return (count < 0 || count > kMaxSpanTokens) ? 0 : count;
}

// A list record's field (not NUL-ended at its full width) and a blank.
template <size_t N>
int32_t AppendField(char* line, const char (&field)[N]) {
  char word[N + 1];
  const size_t n = strnlen(field, N);
  std::memcpy(word, field, n);
  word[n] = '\0';
  return NormWords_Append(line, word);
}

// The singular, or the plural (the singular when there is none).
int32_t AppendUnitName(char* line, const UnitEntry& entry, bool singular) {
  if (singular || entry.plural[0] == '\0') return AppendField(line, entry.singular);
  return AppendField(line, entry.plural);
}

// Matches by case, which is why rules for a letter in both cases test it twice.
bool KeyIs(const UnitEntry& entry, const char* key) { return std::strncmp(entry.key, key, sizeof entry.key) == 0; }

bool WordIsOneOf(const char* word, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (Str_CaseCompare(word, w) == 0) return true;
  }
  return false;
}

bool StartsWithCI(const char* text, const char* prefix) {
  return Str_CaseCompareN(text, prefix, static_cast<int32_t>(std::strlen(prefix))) == 0;
}

// The next word without the punctuation that may close it ("tall.").
void NextBareWord(const char* text, char (&word)[kWordKeyBytes]) {
  // Punctuation is stripped from the end until another character stands there, so "tall.)" gives
  // "tall"; a word of punctuation only becomes empty.
  QText_NextWord(text, word);
  size_t n = std::strlen(word);
  while (n > 0 && std::strchr(".,;:!?)", word[n - 1]) != nullptr) word[--n] = '\0';
}

// The foot mark in a height: the inches (digits and an inch mark) passed
// over, "tall" or "high" next.
bool IsHeightFeet(const char* after) {
  // For 6'2" tall the text here is 2" tall: the digit and the mark are passed and "tall" is found.
  // Both are optional, so 6' tall passes as well.
  const char* p = QText_SkipToWord(after);
  while (IsDigit(*p)) ++p;
  if (*p == '"' || U(*p) == 0x94) {
    ++p;
  }
  char word[kWordKeyBytes];
  NextBareWord(p, word);
  return WordIsOneOf(word, {"tall", "high"});
}

// The compass-point test of "S." and "W.": the word after the '.' and one
// blank, matched as a street word. Its text in `word`; false when there is
// none or it is too long to be one.
bool StreetWordAfter(const char* p, int32_t mode, char (&word)[kWordKeyBytes]) {
  PatternMatch match;
  const int32_t n = NormPattern_Match(&match, p, 0, UnitWordPatternList, kUnitWordPatternCount, mode);
  if (n <= 0 || std::strlen(match.text) >= sizeof word) return false;
  std::strcpy(word, match.text);
  return true;
}

bool InNewtonWords(const char* word) {
  // The empty word is ruled out first, as QText_NextWord may leave one at the end of the text.
  return word[0] != '\0' && NormList_FindStringLinearCI(NewtonContextWords, word, kNewtonContextWordCount) >= 0;
}

// "N." before a capitalised word: newtons when a unit word stands next to
// it, north otherwise.
int32_t NorthNotNewtons(const NormContext* context, const char* afterDot) {
  const int32_t count = TokenCount(context);
  // With fewer than two tokens there is too little context for newtons, so north is assumed.
  if (count < 2) return 1;
  const NormToken* last = LastToken(context);
  if (InNewtonWords(last->text)) return 0;
  // The token before the last is consulted only when no break code parts it from what follows.
  // Three tokens also guarantee that LastToken finds it.
  if (count >= 3 && last->breakCode == kBreakCodeNone) {
    const NormToken* before = LastToken(context, 1);
    if (InNewtonWords(before->text)) return 0;
  }
  char word[kWordKeyBytes];
  const char* rest = QText_NextWord(afterDot, word);
  if (InNewtonWords(word)) return 0;
  // The second word after the dot is looked at only when at least three tokens came before.
  if (count >= 3) {
    QText_NextWord(rest, word);
    if (InNewtonWords(word)) return 0;
  }
  return 1;
}

bool EndsEraWord(char c) {
  // NUL is excluded by hand because strchr would find it as the end of its own string; the end of
  // the text therefore does not count as an end here.
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || (c != '\0' && std::strchr(")]}>,:.?!-/", c) != nullptr);
}

}  // namespace

int32_t NormList_CopyUnitText(char* out, int32_t outSize, const UnitEntry* list, int32_t index, int32_t count) {
  if (out == nullptr || outSize < 1) return 0;
  out[0] = '\0';
  if (list == nullptr || index < 0 || index >= count) return 0;
  const UnitEntry& entry = list[index];
  // A record with both names empty still gives 1, with `out` empty.
  const char* text = entry.singular[0] != '\0' ? entry.singular : entry.plural;
  const size_t n = strnlen(text, sizeof entry.singular);
  if (n + 1 > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, text, n);
  out[n] = '\0';
  return 1;
}

int32_t Measure_PrimeUnitWord(char* line, const char* number, int32_t index, const NormContext* context,
                              const char* after) {
  if (index < 0 || index >= UnitListCount) return -1;
  if (line == nullptr) return 0;
  const UnitEntry& entry = UnitList[index];
  const char* rest = after != nullptr ? after : "";
  const int64_t value = QText_IntegerValue(number);
  // Tested before the general case, which would use the entry's own name for the mark.
  if (KeyIs(entry, "'") && IsHeightFeet(rest)) return NormWords_Append(line, "feet");
  if (KeyIs(entry, "\"")) {
    char word[kWordKeyBytes];
    NextBareWord(rest, word);
    if (WordIsOneOf(word, {"tall", "floppy", "disk", "wheels"})) {
      // Below 2 rather than equal to 1, so a value of 0 takes the singular here, unlike in the
      // general case at the end.
      return NormWords_Append(line, value < 2 ? "inch" : "inches");
    }
    // In 6'2" high, "high" is not among the words above, so the inches rest on the "feet" token
    // written for the foot mark. In 5'10" a "minutes" token before the mark gives "seconds"
    // instead.
    const NormToken* last = LastToken(context);
    if (last != nullptr && (StartsWithCI(last->text, "minute") || StartsWithCI(last->text, "second"))) {
      return NormWords_Append(line, value < 2 ? "second" : "seconds");
    }
    // The inches of a height whose feet were read (6'2" high).
    if (last != nullptr && last->tokenClass == kTokenMeasure && Str_CaseCompare(last->text, "feet") == 0) {
      return NormWords_Append(line, value < 2 ? "inch" : "inches");
    }
    // The line is unchanged though the result is 1, so success does not prove that a word was
    // added.
    return 1;
  }
  // "1" is singular; "1.0" has a dot and is plural, and so is an empty number.
  const bool singular = number != nullptr && number[0] != '\0' && !QText_HasDot(number) && value == 1;
  return AppendUnitName(line, entry, singular);
}

int32_t Measure_AppendDottedUnit(char* line, const char* number, int32_t index, const char* after, int32_t* adjust) {
  if (adjust != nullptr) *adjust = 0;
  if (index < 0 || index >= DottedUnitCount) return -1;
  if (line == nullptr) return 0;
  const UnitEntry& entry = DottedUnitList[index];
  // Compared as text, so "01" and "1.0" take the plural.
  const bool singular = number != nullptr && std::strcmp(number, "1") == 0;
  if (AppendUnitName(line, entry, singular) == 0) return 0;
  const size_t keyLength = strnlen(entry.key, sizeof entry.key);
  // With a key "in." and "The" next, the last '.' is handed back by the -1 so that it can still
  // end the sentence. A key that is a lone '.' is left whole.
  if (adjust != nullptr && keyLength > 1 && entry.key[keyLength - 1] == '.' &&
      NormStr_NextWordIsCapitalised(after != nullptr ? after : "") != 0) {
    *adjust = -1;
  }
  return 1;
}

int32_t Measure_AppendPerUnit(char* line, const char* word, const NormContext* context) {
  if (word == nullptr || word[0] == '\0' || NormStr_IsAllDigits(word) != 0) return -1;
  if (line == nullptr) return 0;
  const int32_t index = NormList_FindUnit(UnitList, word, UnitListCount, 'S');
  // The length before "per" is kept so that the line can be cut back if the unit does not fit;
  // otherwise a stray "per" would remain.
  const size_t used = strnlen(line, kWordLineBytes);
  if (NormWords_Append(line, "per") == 0) return 0;
  // The number "1" forces the singular, as in "per second", and the empty text after it keeps the
  // height and disk rules from applying.
  const int32_t r = index >= 0 ? Measure_PrimeUnitWord(line, "1", index, context, "") : NormWords_Append(line, word);
  if (r <= 0) line[used] = '\0';
  return r > 0 ? 1 : 0;
}

int32_t Measure_IsUnitException(int32_t index, int32_t spaced, const char* number, int32_t groups,
                                NormContext* context, const char* after) {
  const char* p = after != nullptr ? after : "";
  const int64_t value = QText_IntegerValue(number);
  if (index >= 0 && index < UnitListCount) {
    // The rules run in order and several return 0 at once, which also skips the later ones, so
    // moving a rule can change results.
    const UnitEntry& entry = UnitList[index];
    const char* k = entry.key;
    // 1. The era before Christ written with full stops.
    if ((KeyIs(entry, "B") || KeyIs(entry, "b")) && p[0] == '.' && (p[1] == 'c' || p[1] == 'C') && EndsEraWord(p[2]))
      return 1;
    // 2. Law reports and the roman five of a numbered item.
    if (KeyIs(entry, "F") && (std::strncmp(p, ". Supp", 6) == 0 || std::strncmp(p, ".Supp", 5) == 0)) return 1;
    if (KeyIs(entry, "V") && IsDigit(p[0])) return 1;
    // 3. Compass points before a name.
    const bool dotThenName = p[0] == '.' && IsLineBlank(p[1]) && IsCapital(p[2]);
    // In "5 S. Main" the word is capitalised, and unless MountSaintList has it, S is a compass
    // point and the result is 1. A listed word falls through to the later rules; no usable street
    // word gives 0.
    if ((KeyIs(entry, "S") || KeyIs(entry, "s")) && dotThenName) {
      char word[kWordKeyBytes];
      if (!StreetWordAfter(p + 2, kPatternModeAddress, word)) return 0;
      if (IsCapital(word[0]) && NormList_FindAbbrev(MountSaintList, word, kMountSaintCount, 'I') < 0) return 1;
    } else if (KeyIs(entry, "N") && dotThenName) {
      // One step past the '.', so that the search for newton words starts at the name.
      return NorthNotNewtons(context, p + 1);
    } else if ((KeyIs(entry, "W") || KeyIs(entry, "w")) && p[0] == '.' && IsLineBlank(p[1])) {
      char word[kWordKeyBytes];
      if (!StreetWordAfter(QText_SkipToWord(p + 1), kPatternModeMeasure, word)) return 0;
      // Needs no capital after the dot, unlike S and N. Before "bulb" the letter stays a unit, as
      // in "60 W. bulb"; any other matched word makes it a compass point.
      return Str_CaseCompare(word, "bulb") == 0 ? 0 : 1;
    }
    // 4. "in" as a preposition.
    bool minuteRule = true;
    if (Str_CaseCompare(k, "in") == 0 && IsLineBlank(p[0])) {
      PatternMatch match;
      const int32_t n =
          NormPattern_Match(&match, QText_SkipToWord(p), 0, CompoundUnitList, CompoundUnitCount, kPatternModeMeasure);
      // No match leaves "in" as inches. A match that begins with '-', '/' or closing punctuation
      // goes on to the rules below; any other makes it the preposition.
      if (n <= 0 || std::strlen(match.text) >= kWordKeyBytes) return 0;
      const char c = match.text[0];
      if (c == '\0') return 1;
      minuteRule = c == '-' || c == '/' || std::strchr(")]}>,:.?!", c) != nullptr;
      if (!minuteRule) return 1;
    }
    // 5. No minute mark after 61 or more.
    if (groups >= 1 && spaced == 0 && KeyIs(entry, "'") && value >= 61) return 1;
    // 6. The model letter after a phone's name (iPhone 5s).
    const NormToken* last = LastToken(context);
    const bool gOrS = KeyIs(entry, "g") || KeyIs(entry, "G") || KeyIs(entry, "s") || KeyIs(entry, "S");
    // "iPhone 5s" meets all the conditions: one digit group, no blank before the letter and no
    // break code after the name. "iPhone 5 s" has the blank and keeps its unit.
    if (last != nullptr && groups == 1 && spaced == 0 && gOrS && last->breakCode == kBreakCodeNone &&
        WordIsOneOf(last->text, {"iphone", "ipad", "galaxy"}))
      return 1;
  }
  return 0;
}

int32_t Measure_IsFractionWordNext(NormContext* context, const char* word, WordAttr* attr) {
  // Comes before the null checks, so a singular attribute settles the matter without a context or
  // a word.
  if (attr != nullptr && attr->grammaticalNumber == 1) return 1;
  const NormToken* last = LastToken(context);
  // The attribute is made singular as well, so a later call with it returns at the first test.
  if (last != nullptr && last->tokenClass == kTokenFraction) {
    if (attr != nullptr) attr->grammaticalNumber = 1;
    return 1;
  }
  if (context == nullptr || word == nullptr || word[0] == '\0') return -1;
  char first[kWordKeyBytes];
  QText_NextWord(word, first);
  if (first[0] == '\0') return -1;
  // Only the first word is tagged, and its result is read back from the context's tagger as word
  // 0, so the tagging must come first.
  if (TextNormaliser_TagWords(context, first) != 1) return -1;
  const TaggerWord* tagged = NewTagger_Word(context->tagger, 0);
  if (tagged != nullptr && tagged->tag == kTagNumeral) return 1;
  // Reached only after tagging has succeeded: these words count whatever tag they were given.
  return WordIsOneOf(first, {"half", "thousandth", "quarters", "quarter"}) ? 1 : -1;
}

int32_t Measure_IsDotNotSentenceEnd(const char* text) {
  if (text == nullptr || text[0] != '.') return 0;
  const char* p = QText_SkipToWord(text + 1);
  // "5 in. long" gives 1 and "5 in. The" gives 0; a digit after the dot also gives 1.
  if (*p == '\0' || IsCapital(*p)) return 0;
  return 1;
}

void Measure_FixOperatorWords(NormContext* context) {
  const int32_t count = TokenCount(context);
  if (count < 2) return;
  // The operator must still be the last token, so this has to run before the next measure is
  // added.
  NormToken& t1 = context->tokens->tokens[count - 1];
  const NormToken& t2 = context->tokens->tokens[count - 2];
  // Wants two tokens before the operator: a measure directly before it and, before that, rule
  // output or another measure. With only two tokens in the list the third is never read.
  auto measureBefore = [&]() {
    if (count < 3 || t2.tokenClass != kTokenMeasure) return false;
    const int32_t c3 = context->tokens->tokens[count - 3].tokenClass;
    return c3 == kTokenRuleOutput || c3 == kTokenMeasure;
  };
  auto setText = [&t1](const char* word) {
    // strncpy adds no NUL when it fills its limit, so the last byte is set by hand. The token
    // keeps its class and its positions.
    std::strncpy(t1.text, word, sizeof t1.text - 1);
    t1.text[sizeof t1.text - 1] = '\0';
  };
  if (t1.tokenClass == kTokenWord) {
    if (measureBefore() && Str_CaseCompare(t1.text, "x") == 0) setText("times");
    return;
  }
  if (t1.tokenClass == kTokenSymbolWord && measureBefore()) {
    if (Str_CaseCompare(t1.text, "asterisk") == 0) setText("times");
    // Asks in addition that no gap lies between the unit and the slash; with a blank before it the
    // word "slash" stays.
    if (t2.end == t1.start && Str_CaseCompare(t1.text, "slash") == 0) setText("per");
  }
}

int32_t Measure_IsTimeLikeWord(const char* text) {
  if (text == nullptr) return 0;
  int32_t n = 0;
  for (;; ++n) {
    const char c = text[n];
    // A ',' ends the word only before white space, so "1h,30m" meets it as a character that is not
    // allowed and gives 0.
    const bool ends = c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || U(c) == 0xA0 ||
                      (c == ',' && NormChar_IsBlank(text[n + 1]) != 0);
    if (ends) break;
    const bool allowed =
        IsDigit(c) || c == 'h' || c == 'm' || c == 's' || c == '\'' || c == '"' || U(c) == 0x92 || U(c) == 0x94;
    if (!allowed) return 0;
  }
  // 5'10" ends in a mark and gives 1, while 5'10 ends in a digit and gives 0. An empty word gives
  // 0.
  return (n > 0 && !IsDigit(text[n - 1])) ? 1 : 0;
}

int32_t Measure_AppendPerListedUnit(char* line, const char* text, char* unit, int32_t unitSize,
                                    const NormContext* context) {
  if (line == nullptr || text == nullptr || unit == nullptr || unitSize < 1) return -1;
  // Emptied first, so that after a result of 1 an empty `unit` tells that nothing matched.
  unit[0] = '\0';
  PatternMatch match;
  if (NormPattern_Match(&match, text, 0, CompoundUnitList, CompoundUnitCount, kPatternModeMeasure) <= 0) return 1;
  if (NormList_FindUnit(UnitList, match.text, UnitListCount, 'S') < 0) return -1;
  const size_t n = std::strlen(match.text);
  // Checked before anything is appended, so a unit too long for its buffer leaves the line as it
  // was.
  if (n + 1 > static_cast<size_t>(unitSize)) return -1;
  const int32_t r = Measure_AppendPerUnit(line, match.text, context);
  if (r <= 0) return r == 0 ? 0 : -1;
  // Copied last, so `unit` is filled only when the words are in the line.
  std::memcpy(unit, match.text, n + 1);
  return 1;
}
