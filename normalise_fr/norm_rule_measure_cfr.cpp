// French quantities with a unit of measure (5 km, 1,5 h, 5-10 km, 100 km/h,
// 5 cm/s, cinq km): the number in French words with the gender of its unit,
// then the unit's name, as measure tokens. A unit may also follow a number
// read just before (a dimension, ordinal or fraction), or "par".
//
// The number, unit and range words are built in the context's work lines;
// the dispatcher's match record is reused for every match of the reading,
// and holds the number text again when the reading ends.
#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise_fr/abbrev_cfr.h"
#include "normalise_fr/measure_helpers_cfr.h"
#include "normalise_fr/money_helpers_cfr.h"
#include "normalise_fr/norm_pattern_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_context_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"

namespace {

constexpr int32_t kMaxMeasureGroups = 3;
constexpr uint8_t kTagNumeral = 7;  // NU
constexpr int32_t kBreakSlash = 8;
constexpr char kRangeWord[] = "\xe0";

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

NormToken* LastToken(NormContext* context) {
  NormTokenTable* t = context->tokens;
  return t->count > 0 ? &t->tokens[t->count - 1] : nullptr;
}

// Copies n bytes of a match into a key-sized field; false when too long.
bool CopyKey(char (&out)[kWordKeyBytes], const char* text, int32_t n) {
  if (n <= 0 || n >= kWordKeyBytes) return false;
  std::memcpy(out, text, static_cast<size_t>(n));
  out[n] = '\0';
  return true;
}

// A French scale word after the number ("M", "md", "millions"), with the
// blank after it: the bytes taken, 0 when none (or no letter follows, so the
// word may be the unit itself).
int32_t ScaleWordAt(const char* text, char (&scale)[kWordKeyBytes]) {
  int32_t n = 0;
  for (const char* abbrev : MeasureScaleAbbrevList_Cfr) {
    const auto k = static_cast<int32_t>(std::strlen(abbrev));
    if (std::strncmp(text, abbrev, static_cast<size_t>(k)) == 0 && FrChar_IsLetter(text[k]) == 0) {
      n = k;
      CopyKey(scale, text, k);
      break;
    }
  }
  if (n == 0) n = FrMeasure_MatchScaleWord(text, scale, kWordKeyBytes);
  if (n == 0 || text[n] != ' ' || FrChar_IsLetter(text[n + 1]) == 0) return 0;
  return n + 1;
}

// Where the number of the measure comes from.
enum class Source { kHere, kToken, kSpelled, kAfterPar };

struct Reading {
  Source source = Source::kHere;
  bool rangeDash = false;     // a dash after an earlier measure was skipped
  bool blankAfterDash = false;
  int32_t numberStart = 0;    // offset in text where the number begins
  int32_t count = 0;          // digit groups
  int32_t groupStart[kMaxMeasureGroups] = {};
  int32_t groupLength[kMaxMeasureGroups] = {};
  bool minusFirst = false;
  bool scaled = false;
};

// Cuts the number text into at most three groups at dashes and " \xe0 "
// (a range, read with "\xe0"); a leading dash is a minus sign on the first
// group. Blanks, dots and commas between digits stay inside a group.
bool SplitNumber(const char* number, Reading& r) {
  const char* p = number;
  r.count = 0;
  r.minusFirst = NormChar_IsDash(*p) != 0;
  if (r.minusFirst) ++p;
  while (r.count < kMaxMeasureGroups && IsDigit(*p)) {
    const char* start = p;
    while (IsDigit(*p) || ((*p == ',' || *p == ' ' || *p == '.') && IsDigit(p[1]))) ++p;
    r.groupStart[r.count] = static_cast<int32_t>(start - number);
    r.groupLength[r.count] = static_cast<int32_t>(p - start);
    ++r.count;
    if (NormChar_IsDash(*p) != 0 && IsDigit(p[1])) {
      ++p;
    } else if (std::strncmp(p, " \xe0 ", 3) == 0 && IsDigit(p[3])) {
      p += 3;
    } else {
      break;
    }
  }
  return r.count > 0;
}

// The grammatical number of a spelled number or an earlier token: "une"
// and "un" singular, another number word plural, and a word the tagger calls
// a numeral plural; anything else refuses.
int32_t SpelledCount(NormContext* context, const char* word, bool scaled) {
  if (scaled) return 2;
  if (Str_CaseCompare(word, "une") == 0 || Str_CaseCompare(word, "un") == 0) return 1;
  for (const char* w : NumberWordEndList_Cfr)
    if (Str_CaseCompare(word, w) == 0) return 2;
  if (context->tagger == nullptr || TextNormaliser_TagWords(context, word) != 1) return 0;
  const TaggerWord* tagged = NewTagger_Word(context->tagger, 0);
  return tagged != nullptr && tagged->tag == kTagNumeral ? 2 : 0;
}

// The unit text just before `at` (letters and the unit pattern bytes).
bool SameUnitBefore(const char* text, int32_t at, const char* unit) {
  const auto n = static_cast<int32_t>(std::strlen(unit));
  if (at < n) return false;
  return std::memcmp(text + at - n, unit, static_cast<size_t>(n)) == 0 &&
         (at == n || FrChar_IsLetter(text[at - n - 1]) == 0);
}

}  // namespace

int32_t NormRule_Measure_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || context->scratch == nullptr || match == nullptr ||
      text == nullptr || text[0] == '\0')
    return -1;
  char* numberWords = context->scratch->rule[0];
  char* unitWords = context->scratch->rule[1];
  char* numberText = context->scratch->rule[2];
  char* group = context->scratch->rule[3];
  numberWords[0] = unitWords[0] = numberText[0] = '\0';

  Reading r;
  NormToken* last = LastToken(context);
  // A number written here is read here even after such a token.
  if (last != nullptr && !IsDigit(text[0]) && NormChar_IsDash(text[0]) == 0) {
    const int32_t c = last->tokenClass;
    const bool atHere = last->end == offset || (last->end == offset - 1 && offset > 0 && text[-1] == ' ');
    if ((c == kTokenDimension || c == kTokenOrdinal || c == kTokenFraction) && atHere) {
      r.source = Source::kToken;
    } else if (Str_CaseCompare(last->text, "par") == 0) {
      r.source = Source::kAfterPar;
    }
  }

  int32_t pos = 0;
  if (r.source == Source::kHere) {
    // The second end of a range after an earlier measure: 5 km-10 km.
    if (NormChar_IsDash(text[0]) != 0 && last != nullptr && last->tokenClass == kTokenMeasure && last->breakCode == 0) {
      if (last->end == offset && IsDigit(text[1])) {
        r.rangeDash = true;
        pos = 1;
      } else if (last->end == offset - 1 && offset > 0 && text[-1] == ' ') {
        if (IsDigit(text[1])) {
          r.rangeDash = true;
          pos = 1;
        } else if (text[1] == ' ' && IsDigit(text[2])) {
          r.rangeDash = true;
          r.blankAfterDash = true;
          pos = 2;
        }
      }
    }
    r.numberStart = pos;
    const int32_t n = NormPattern_Match_Cfr(match, text + pos, offset + pos, MeasureNumberPatternList_Cfr,
                                            kMeasureNumberPatternCountCfr, kPatternModeGroupedNumber);
    if (n > 0 && IsDigit(match->text[0])) {
      std::strncpy(numberText, match->text, kMaxWordLine);
      numberText[kMaxWordLine] = '\0';
      pos += n;
    } else if (!r.rangeDash && last != nullptr && last->tokenClass == kTokenWord && last->breakCode == 0 &&
               FrMeasure_WordEndsWithNumberWord(last->text) != 0) {
      r.source = Source::kSpelled;  // cinq km
    } else {
      return -1;
    }
  }

  // A blank, then a scale word and its blank.
  if (text[pos] == ' ' || static_cast<unsigned char>(text[pos]) == 0xA0) ++pos;
  char scale[kWordKeyBytes] = "";
  if (const int32_t s = ScaleWordAt(text + pos, scale); s > 0) {
    r.scaled = true;
    pos += s;
  }

  // "/h" after a number read before: "par" and the unit alone.
  if (r.source == Source::kToken && text[pos] == '/') {
    char perWord[kWordKeyBytes];
    int32_t n = 0;
    while (n < kMaxTokenText && FrChar_IsLetter(text[pos + 1 + n]) != 0) ++n;
    if (n == 0 || !CopyKey(perWord, text + pos + 1, n)) return -1;
    WordAttr one{};
    FrMeasure_SetNumberAttr(&one, "1");
    const int32_t per = Measure_AppendPerUnit_Cfr(unitWords, perWord, "1", &one, context);
    if (per <= 0) return per;
    if (NormTokens_Add(context, unitWords, offset + pos, offset + pos + 1 + n, kTokenMeasure) == 0) return 0;
    return pos + 1 + n;
  }

  // The unit.
  const int32_t unitAt = pos;
  const int32_t un = NormPattern_Match_Cfr(match, text + pos, offset + pos, UnitPatternList_Cfr, kUnitPatternCountCfr,
                                           kPatternModeMeasure);
  char unit[kWordKeyBytes];
  if (un <= 0 || !CopyKey(unit, match->text, static_cast<int32_t>(strnlen(match->text, kWordKeyBytes)))) return -1;
  const bool oneChar = unit[1] == '\0';
  const char* after = text + pos + un;
  if (oneChar && IsDigit(after[0])) return -1;
  if (oneChar && r.source == Source::kHere && last != nullptr && last->tokenClass != kTokenMeasure &&
      last->end == offset)
    return -1;

  // The digit groups (each read from numberText).
  if (r.source == Source::kHere) {
    if (!SplitNumber(numberText, r)) return -1;
  }

  WordAttr attr{};
  FrMeasure_SetNumberAttr(&attr, numberText);
  char countText[2] = "1";
  bool minus = false;

  int32_t index = NormList_FindUnit(UnitList_Cfr, unit, kUnitListCountCfr, 'S');
  int32_t unitLength = un;
  const char* perUnit = nullptr;  // the unit after a slash
  bool shortUnit = false;
  if (index < 0) {
    const char* slash = std::strchr(unit, '/');
    if (slash != nullptr && slash != unit) {
      char before[kWordKeyBytes];
      CopyKey(before, unit, static_cast<int32_t>(slash - unit));
      index = NormList_FindUnit(UnitList_Cfr, before, kUnitListCountCfr, 'S');
      if (index < 0 && before[std::strlen(before) - 1] == '.') {
        before[std::strlen(before) - 1] = '\0';
        index = NormList_FindUnit(UnitList_Cfr, before, kUnitListCountCfr, 'S');
      }
      if (index >= 0) perUnit = slash + 1;
    }
  }
  if (index < 0) {
    // The short list: letters with '.' and '/'.
    const int32_t sn = NormPattern_Match_Cfr(match, text + unitAt, offset + unitAt, ShortUnitPatternList_Cfr,
                                             kShortUnitPatternCountCfr, kPatternModeMeasure);
    if (sn <= 0 || !CopyKey(unit, match->text, static_cast<int32_t>(strnlen(match->text, kWordKeyBytes)))) return -1;
    // A one-letter unit with a digit glued after it is no unit (h2).
    if (sn == 1 && IsDigit(text[unitAt + 1])) return -1;
    index = NormList_FindUnit(ShortUnitList_Cfr, unit, kShortUnitListCountCfr, 'S');
    unitLength = sn;
    if (index < 0) {
      char* slash = std::strchr(unit + 1, '/');
      if (slash == nullptr) return -1;
      *slash = '\0';
      index = NormList_FindUnit(ShortUnitList_Cfr, unit, kShortUnitListCountCfr, 'S');
      if (index < 0) return -1;
      perUnit = text + unitAt + (slash - unit) + 1;
      unitLength = static_cast<int32_t>(slash - unit);
    }
    shortUnit = true;
  }

  if (!shortUnit) {
    // A range after an earlier measure needs the same unit on both sides.
    const bool blankBefore = offset > 0 && text[-1] == ' ';
    if (r.rangeDash && !SameUnitBefore(text - offset, offset - (blankBefore ? 1 : 0), unit)) {
      if (r.blankAfterDash || blankBefore) return -1;
      r.rangeDash = false;
      minus = true;
    }
    char firstGroup[kWordKeyBytes] = "";
    if (r.source == Source::kHere) CopyKey(firstGroup, numberText + r.groupStart[0], r.groupLength[0]);
    if (FrMeasure_RejectUnit(index, 0, firstGroup, r.count, context, text + unitAt + unitLength) != 0) return -1;
    // "3 H.T." is the acronym, not hours.
    if (oneChar && after[0] == '.' && FrChar_IsLetter(after[1]) != 0) {
      const int32_t gn = NormPattern_Match_Cfr(match, text + unitAt, offset + unitAt, AbbrevGuardPatternList_Cfr,
                                               kAbbrevGuardPatternCountCfr, kPatternModeAbbreviation);
      if (gn > 0 && (NormList_FindAbbrev(FrAbbrevDotted, match->text, kFrAbbrevDottedCount, 'I') >= 0 ||
                     NormList_FindAbbrev(FrAbbrevDottedAcronyms, match->text, kFrAbbrevDottedAcronymCount, 'S') >= 0))
        return -1;
    }
  }

  // The number words.
  const char* pluralNumber = numberText;
  if (r.source == Source::kSpelled || r.source == Source::kToken) {
    const int32_t k = SpelledCount(context, last->text, r.scaled);
    if (k == 0) return -1;
    countText[0] = k == 1 ? '1' : '2';
    pluralNumber = countText;
  } else if (r.source == Source::kAfterPar) {
    pluralNumber = countText;
  } else {
    for (int32_t g = 0; g < r.count; ++g) {
      std::memcpy(group, numberText + r.groupStart[g], static_cast<size_t>(r.groupLength[g]));
      group[r.groupLength[g]] = '\0';
      if (g > 0 && NormWords_Append(numberWords, kRangeWord) == 0) return 0;
      // A sign right after an earlier reading is not read.
      if (g == 0 && (minus || r.minusFirst) && !(r.minusFirst && last != nullptr && last->end == offset) &&
          NumberWords_AppendSign_Cfr(numberWords, '-') == 0)
        return 0;
      if (std::strchr(group, ' ') != nullptr || std::strchr(group, '.') != nullptr) {
        if (Number_IsGroupedThousands_Cfr(group, 0, 0) == 0) return -1;
      }
      if (!shortUnit) FrMeasure_SetUnitGender(&attr, 0, index, 0);
      if (NumberSpeller_Cardinal_Cfr(numberWords, group, 0, &attr, 0, nullptr) == 0) return 0;
    }
    // The last group decides singular or plural.
    pluralNumber = group;
  }

  // The unit words: a scale word first.
  if (r.scaled && NumberWords_AppendScaleWord_Cfr(unitWords, scale) == 0) return 0;
  int32_t end = unitAt + unitLength;
  int32_t sentenceEnd = 0;
  if (shortUnit) {
    if (FrMeasure_AppendShortUnitWord(unitWords, pluralNumber, index, 0, text + end, context, &sentenceEnd) == 0)
      return 0;
    if (perUnit != nullptr) {
      int32_t taken = 0;
      const int32_t dr = FrMeasure_ReadDottedUnit(context, &attr, pluralNumber, unitWords, perUnit, &taken);
      if (dr == 0) return 0;
      if (dr < 0) return -1;
      if (taken > 0) end += 1 + taken;
    }
  } else {
    if (Measure_PrimeUnitWord_Cfr(unitWords, pluralNumber, index, &attr, context) == 0) return 0;
    if (perUnit != nullptr) {
      const int32_t pr = Measure_AppendPerUnit_Cfr(unitWords, perUnit, pluralNumber, &attr, context);
      if (pr == 0) return 0;
      if (pr < 0) end = unitAt + static_cast<int32_t>(perUnit - 1 - unit);  // only the text before the slash
    }
  }

  // After the unit: the plural mark ":s", or a dot that does not end the
  // sentence.
  if (text[end] == ':' && NormHook_JoinNextWord_Cfr(":s") != 0 && text[end + 1] == 's' &&
      FrChar_IsLetter(text[end + 2]) == 0) {
    end += 2;
  } else if (oneChar && NormChar_IsDash(text[end]) != 0 && r.source == Source::kSpelled) {
    return -1;
  } else if (text[end] == '.' && sentenceEnd == 0 && text[end + 1] != '\0' &&
             NormStr_NextWordIsCapitalised_Cfr(text + end + 1) == 0 && FrMeasure_IsDotNotSentenceEnd(text + end) != 0) {
    ++end;
  }

  // The tokens.
  const int32_t start = r.source == Source::kHere ? r.numberStart - (minus ? 1 : 0) : 0;
  NormTokenTable* table = context->tokens;
  const int32_t before = table->count;
  if (r.rangeDash && NormTokens_AddOne(context, kRangeWord, offset, offset + 1, kTokenMeasure) == 0) return 0;
  if (last != nullptr && last->tokenClass == kTokenMeasure && last->breakCode == kBreakSlash &&
      last->end == offset + start - 1) {
    // 10 km/2 h: one reading "par" ... from the start of the earlier one.
    const int32_t from = last->start;
    for (int32_t i = before - 1; i >= 0; --i) {
      NormToken& t = table->tokens[i];
      if (t.start != from) break;
      t.end = offset + end;
    }
    if (NormTokens_Add(context, "par", from, offset + end, kTokenMeasure) == 0 ||
        NormTokens_Add(context, numberWords, from, offset + end, kTokenMeasure) == 0 ||
        NormTokens_Add(context, unitWords, from, offset + end, kTokenMeasure) == 0) {
      table->count = before;
      return 0;
    }
  } else if (NormTokens_Add(context, numberWords, offset + start, offset + end, kTokenMeasure) == 0 ||
             NormTokens_Add(context, unitWords, offset + start, offset + end, kTokenMeasure) == 0) {
    table->count = before;
    return 0;
  }
  // "2 x 3 m": the "x" between numbers reads "fois".
  if (last != nullptr && std::strcmp(last->text, "x") == 0) {
    std::strcpy(last->text, "fois");
    last->tokenClass = kTokenDimension;
  }
  std::strncpy(match->text, numberText, kMaxWordLine);
  match->text[kMaxWordLine] = '\0';
  return end;
}
