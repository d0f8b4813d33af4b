// French plain words, the last recogniser of the chain: a word is cut into
// pieces at hyphens, elided articles and case changes, capital roman
// numerals are read as numbers in their contexts, a letter before a number
// is spelled (A4, B 52), a number glued to a word is read, and a file-name
// extension after a dot is read by its name.
#include <cstdio>
#include <cstring>

#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_pattern.h"
#include "normalise_fr/norm_pattern_cfr.h"
#include "normalise/norm_text.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/unit_lists_cfr.h"
#include "normalise_fr/url_cfr.h"
#include "normalise_fr/word_rule_cfr.h"

namespace {

const char* const kWordNumberPatterns[] = {"##NUM##"};
constexpr const char* kOrdinalSuffix = "\xe8me";
constexpr const char* kElidedLetters = "cdlmnstjq";
// The feature byte of the tagger's proper-noun group, and its proper-noun
// value.
constexpr int32_t kProperNounByte = 4;
constexpr uint8_t kProperNoun = 2;
static_assert(kProperNounByte < kFeatureBitsBytes);

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline bool IsSmall(char c) { return (Char_ClassU(U(c)) & kCharSmall) != 0; }
inline bool IsLetter(char c) { return IsCapital(c) || IsSmall(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHyphen(char c) { return c == '-' || U(c) == 0x96; }
// The apostrophe, backquote and acute accent, and the right quote the
// word's pattern takes as an apostrophe.
inline bool IsApostrophe(char c) { return c == '\'' || U(c) == 0x60 || U(c) == 0xB4 || U(c) == 0x92; }
inline bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

NormToken* LastToken(NormContext* context) {
  NormTokenTable* table = context->tokens;
  if (table->count < 1 || table->count > kMaxSpanTokens) return nullptr;
  return &table->tokens[table->count - 1];
}

// The first `length` bytes as a word of at most 29 bytes; false (and an
// empty word) when it is longer.
bool ShortCopy(const char* text, int32_t length, char (&out)[kWordKeyBytes]) {
  out[0] = '\0';
  if (length < 0 || length > kMaxTokenText) return false;
  std::memcpy(out, text, static_cast<size_t>(length));
  out[length] = '\0';
  return true;
}

bool IsKnownMixedCase(const char* word, int32_t length) {
  char whole[kWordKeyBytes];
  if (!ShortCopy(word, length, whole)) return false;
  return Word_IsKnownMixedCase_Cfr(whole, 1) != 0 || Word_IsKnownMixedCase_Cfr(whole, 2) != 0;
}

bool AllCapitals(const char* text, int32_t n) {
  if (n < 1) return false;
  for (int32_t i = 0; i < n; ++i) {
    if (!IsCapital(text[i])) return false;
  }
  return true;
}

bool IsRomanLetters(const char* text, int32_t n) {
  if (n < 1) return false;
  for (int32_t i = 0; i < n; ++i) {
    if (std::strchr("CDILMVX", text[i]) == nullptr || text[i] == '\0') return false;
  }
  return true;
}

bool IsProperNoun(uint8_t tag, const FeatureBits& features) {
  return tag == kTagNoun && features.bytes[kProperNounByte] == kProperNoun;
}

// The next word of `text` after blanks: up to a blank, the end or 0xA0, at
// most 29 bytes.
void NextWord(const char* text, char (&out)[kWordKeyBytes]) {
  while (IsLineBlank(*text)) ++text;
  int32_t n = 0;
  while (n < kMaxTokenText && text[n] != '\0' && !IsLineBlank(text[n]) && U(text[n]) != 0xA0) ++n;
  std::memcpy(out, text, static_cast<size_t>(n));
  out[n] = '\0';
}

// A number in words (the speller reads a run too long for a number digit
// by digit).
int32_t SpellNumber(char* line, const char* digits, const WordAttr* attr) {
  return NumberSpeller_Cardinal_Cfr(line, digits, 0, attr, 0, nullptr);
}

int32_t AddSpelledLetter(NormContext* context, char letter, int32_t start) {
  const char word[2] = {letter, '\0'};
  return NormTokens_Add(context, word, start, start + 1, kTokenSpelled);
}

// The extension after the dot at text[0], found in the list: its length,
// else 0.
int32_t ExtensionAt(const char* text, int32_t* index) {
  if (text[0] != '.' || !IsLetter(text[1])) return 0;
  int32_t n = 0;
  while (n <= kMaxTokenText && text[1 + n] != '\0' && !IsLineBlank(text[1 + n]) && U(text[1 + n]) != 0xA0) ++n;
  // A mark that ends the sentence or the clause is not part of the name.
  while (n > 0 && std::strchr(".,;:!?", text[n]) != nullptr) --n;
  if (n < 2 || n > 4) return 0;
  char key[kWordKeyBytes];
  ShortCopy(text + 1, n, key);
  *index = NormList_FindAbbrev(FileExtensionList_Cfr, key, kFileExtensionCountCfr, 'S');
  return *index >= 0 ? n : 0;
}

}  // namespace

int32_t FrWord_SplitAtHyphen(const char* word, int32_t length, int32_t at, const char* piece) {
  if (word == nullptr || piece == nullptr || at < 0 || at >= length) return 1;
  if (length >= kWordKeyBytes || Str_CaseCompare(piece, "non") == 0) return 1;
  char whole[kWordKeyBytes];
  if (ShortCopy(word, length, whole) && TextAnalDic_FindWord(whole, nullptr) > 0) return 0;
  const char* rest = word + at;
  const int32_t restLength = length - at;
  if (restLength >= 3 && (rest[1] == 't' || rest[1] == 'T') && IsHyphen(rest[2])) return 0;
  const int32_t n = static_cast<int32_t>(std::strlen(piece));
  if (n >= 2 && piece[n - 2] == '-' && (piece[n - 1] == 't' || piece[n - 1] == 'T')) return 0;
  if (restLength == 3 && (Str_CaseCompareN(rest + 1, "ce", 2) == 0 || Str_CaseCompareN(rest + 1, "je", 2) == 0))
    return 0;
  if (n == 1 && (piece[0] == 'e' || piece[0] == 'E')) return 0;
  if (n >= 2 && piece[n - 1] == 'e' && piece[n - 2] == '\'') return 0;
  return 1;
}

int32_t FrWord_NextPiece(const char* word, int32_t length, char* piece, int32_t* pieceStart,
                         const NormContext*) {
  if (piece != nullptr) piece[0] = '\0';
  if (pieceStart != nullptr) *pieceStart = 0;
  if (word == nullptr || piece == nullptr || length <= 0) return 0;
  int32_t n = 0;
  auto put = [&](char c) {
    if (n < kMaxTokenText) piece[n++] = c;
  };
  if (length >= 7 && Str_CaseCompareN(word, "t-shirt", 7) == 0) {
    for (int32_t i = 0; i < length; ++i) put(word[i]);
    piece[n] = '\0';
    return length;
  }
  int32_t i = 0;
  while (i < length && !IsLetter(word[i])) ++i;
  if (pieceStart != nullptr) *pieceStart = i;
  int32_t mixedKnown = -1;  // asked once, when a case change is met
  while (i < length) {
    const char c = word[i];
    if (IsLetter(c)) {
      if (n > 0 && IsCapital(c) && IsSmall(word[i - 1])) {
        if (mixedKnown < 0) mixedKnown = IsKnownMixedCase(word, length) ? 1 : 0;
        if (mixedKnown == 0) break;
      }
      put(c);
      ++i;
      continue;
    }
    if (IsHyphen(c)) {
      piece[n] = '\0';
      if (FrWord_SplitAtHyphen(word, length, i, piece) != 0) break;
      put('-');
      ++i;
      if (i >= length) break;
      put(IsApostrophe(word[i]) ? '\'' : word[i]);
      ++i;
      continue;
    }
    // The elided article keeps its apostrophe also when nothing follows
    // it in the word (l'« homme »), so that it is not read as a letter.
    if (IsApostrophe(c) && n == 1 && length >= 2 &&
        std::strchr(kElidedLetters, Char_ToLowerU(U(piece[0]))) != nullptr) {
      put('\'');
      ++i;
      break;
    }
    if (i + 1 < length && IsLetter(word[i + 1])) {
      put(IsApostrophe(c) ? '\'' : c);
      put(word[i + 1]);
      i += 2;
      continue;
    }
    break;
  }
  piece[n] = '\0';
  return i;
}

int32_t FrWord_IsRomanNumeral(NormContext* context, const char* piece, const char* after, char* digits,
                              int32_t* mode, WordAttr* attr, char* suffix, int32_t* extra) {
  if (context == nullptr || context->tokens == nullptr || piece == nullptr || digits == nullptr || mode == nullptr ||
      attr == nullptr || suffix == nullptr || extra == nullptr)
    return 0;
  *mode = 2;
  *extra = 0;
  digits[0] = '\0';
  suffix[0] = '\0';
  const int32_t length = static_cast<int32_t>(strnlen(piece, kWordKeyBytes));
  int32_t numeral = length;
  bool hasSuffix = false;
  if (length >= 2 && piece[length - 1] == 'e' && AllCapitals(piece, length - 1) &&
      !(length == 2 && std::strchr("LCDM", piece[0]) != nullptr)) {
    numeral = length - 1;
    hasSuffix = true;
  } else if (length >= 4 && std::strcmp(piece + length - 3, kOrdinalSuffix) == 0 && AllCapitals(piece, length - 3)) {
    numeral = length - 3;
    hasSuffix = true;
  }
  if (!IsRomanLetters(piece, numeral)) return 0;
  const int32_t value = Roman_Value_Cfr(piece, numeral);
  if (value < 1) return 0;

  bool accepted = false;
  if (const NormToken* last = LastToken(context); last != nullptr) {
    if (last->breakCode != kBreakCodeNone) return 0;
    char before[kWordKeyBytes];
    ShortCopy(last->text, static_cast<int32_t>(strnlen(last->text, kMaxTokenText)), before);
    const int32_t beforeLength = static_cast<int32_t>(std::strlen(before));
    if (NormList_FindStringLinearCI(RomanContextWords_Cfr, before, kRomanContextWordCountCfr) >= 0) {
      accepted = true;
    } else if (beforeLength >= 2) {
      if (numeral == 1 &&
          (beforeLength == 2 || AllCapitals(before, beforeLength) || last->tokenClass == kTokenWordPiece))
        return 0;
      if (TextNormaliser_TagTokens(context, 0) < 0) return 0;
      const NormToken* tagged = LastToken(context);
      accepted = (tagged != nullptr && IsProperNoun(tagged->tag, tagged->features)) ||
                 TppDict_Find(before, nullptr) > 0;
    }
  }
  if (!accepted) {
    if (numeral == 1 && (piece[0] == 'M' || piece[length - 1] == 'e')) return 0;
    if (numeral >= 2 && hasSuffix) {
      accepted = true;
    } else {
      char next[kWordKeyBytes];
      NextWord(after != nullptr ? after : "", next);
      if (numeral >= 2 && IsCapital(next[0])) {
        accepted = true;
      } else if (next[0] != '\0' && TextNormaliser_TagWords(context, next) >= 0) {
        const TaggerWord* word = NewTagger_Word(context->tagger, 0);
        accepted = word != nullptr && IsProperNoun(word->tag, word->features);
      }
    }
  }
  if (!accepted) return 0;
  std::snprintf(digits, kWordKeyBytes, "%d", static_cast<int>(value));
  if (hasSuffix) {
    *mode = 1;
    std::memcpy(suffix, kOrdinalSuffix, std::strlen(kOrdinalSuffix) + 1);
  }
  attr->reading = static_cast<uint8_t>(*mode);
  return 1;
}

int32_t NormRule_Word_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || match == nullptr || text == nullptr) return -1;
  NormTokenTable* table = context->tokens;
  const int32_t w =
      NormPattern_Match_Cfr(match, text, offset, WordJoinPatternList_Cfr, kWordJoinPatternCountCfr, kPatternModeWord);
  if (w <= 0) return -1;

  // A superscript two or three after the word.
  int32_t end = w;
  const char* power = nullptr;
  if (U(text[end]) == 0xB2) power = "au carr\xe9";
  if (U(text[end]) == 0xB3) power = "au cube";
  if (power != nullptr) ++end;

  // A number after the word: glued, after one '-', or (after a lone letter)
  // after one blank. Its text stays in the work record.
  int32_t numberAt = -1;
  int32_t numberLength = 0;
  bool afterHyphen = false;
  bool spaced = false;
  if (power == nullptr) {
    int32_t q = w;
    if (text[q] == '-' && IsDigit(text[q + 1])) {
      ++q;
      afterHyphen = true;
    } else if (w == 1 && text[q] == ' ' && IsDigit(text[q + 1])) {
      ++q;
      spaced = true;
    }
    if (IsDigit(text[q])) {
      const int32_t d =
          NormPattern_Match_Cfr(match, text + q, offset + q, kWordNumberPatterns, 1, kPatternModeGroupedNumber);
      // 12-B or 12-3 after the number: no glued number, the word alone.
      const bool hyphenGroup =
          d > 0 && IsHyphen(text[q + d]) && (IsLetter(text[q + d + 1]) || IsDigit(text[q + d + 1]));
      if (d > 0 && !hyphenGroup) {
        numberAt = q;
        numberLength = d;
      }
    }
  }
  WordAttr attr{};
  // The context's work line for the number words; without one no number is
  // read here.
  char* const line = context->scratch != nullptr ? context->scratch->rule[0] : nullptr;

  // Single letters and codes.
  if (w == 1 && IsLetter(text[0])) {
    const NormToken* last = LastToken(context);
    if (last != nullptr && last->tokenClass == kTokenRuleOutput && last->end == offset)
      return AddSpelledLetter(context, text[0], offset) == 0 ? 0 : 1;
    // "a", "\xe0" and "y" are words ("il a 3 enfants", "\xe0 9 h 30"), not codes.
    const bool oneLetterWord = text[0] == 'a' || text[0] == '\xe0' || text[0] == 'y';
    if (numberAt >= 0 && !oneLetterWord && !IsLetter(text[numberAt + numberLength])) {
      if (AddSpelledLetter(context, text[0], offset) == 0) return 0;
      if (afterHyphen || line == nullptr) return 1;
      line[0] = '\0';
      if (SpellNumber(line, match->text, &attr) == 0) return 1;  // too long to read here: left to the next rules
      if (NormTokens_Add(context, line, offset + numberAt, offset + numberAt + numberLength, kTokenRuleOutput) == 0)
        return 0;
      return numberAt + numberLength;
    }
    if (IsCapital(text[0]) && IsDigit(text[1])) return AddSpelledLetter(context, text[0], offset) == 0 ? 0 : 1;
  }
  if (spaced) numberAt = -1;

  // The pieces.
  const int32_t firstToken = table->count;
  int32_t pieces = 0;
  for (int32_t p = 0; p < w;) {
    char piece[kWordKeyBytes];
    int32_t pieceStart = 0;
    const int32_t taken = FrWord_NextPiece(text + p, w - p, piece, &pieceStart, context);
    if (taken <= 0) break;
    const int32_t start = offset + p + pieceStart;
    const int32_t stop = offset + p + taken;
    p += taken;
    if (piece[0] == '\0') continue;
    if (pieces > 0 && table->count > 0 && table->tokens[table->count - 1].tokenClass != kTokenWordRule)
      table->tokens[table->count - 1].tokenClass = kTokenWordPiece;
    char digits[kWordKeyBytes];
    char suffix[kWordKeyBytes];
    int32_t mode = 2;
    int32_t extra = 0;
    WordAttr roman{};
    if (line != nullptr &&
        FrWord_IsRomanNumeral(context, piece, text + p, digits, &mode, &roman, suffix, &extra) != 0) {
      line[0] = '\0';
      const int32_t ok = mode == 1 ? NumberSpeller_Ordinal_Cfr(line, digits, suffix, 0, &roman, 0, 0)
                                   : NumberSpeller_Cardinal_Cfr(line, digits, 0, &roman, 0, nullptr);
      if (ok == 0 || NormTokens_Add(context, line, start, stop + extra, kTokenWordRule) == 0) return 0;
    } else if (NormTokens_Add(context, piece, start, stop, kTokenWord) == 0) {
      return 0;
    }
    ++pieces;
  }
  // The word's last token ends where the word ends.
  if (pieces > 1 && table->count > firstToken) table->tokens[table->count - 1].end = offset + w;
  if (power != nullptr && NormTokens_Add(context, power, offset, offset + end, kTokenWord) == 0) return 0;

  // The word's entry in the common word list.
  if (table->count > firstToken) {
    char whole[kWordKeyBytes];
    const TaggerData* data = TaggerData_Active();
    if (data != nullptr && data->wabList != nullptr && ShortCopy(text, w, whole)) {
      const int32_t index = WabList_Find(data->wabList, whole);
      if (index >= 0) NormToken_SetWordListIndex(&table->tokens[table->count - 1], index);
    }
  }

  // A number glued to the word; CO2 and O2 keep the digit for the next rule.
  if (numberAt >= 0) {
    NormToken* last = table->count > firstToken ? &table->tokens[table->count - 1] : nullptr;
    if (last != nullptr && (std::strcmp(last->text, "O") == 0 || std::strcmp(last->text, "CO") == 0) &&
        std::strcmp(match->text, "2") == 0) {
      last->tokenClass = kTokenSpelled;
      return w;
    }
    if (line == nullptr) return w;
    line[0] = '\0';
    if (SpellNumber(line, match->text, &attr) == 0) return w;  // too long to read here: left to the next rules
    if (NormTokens_Add(context, line, offset, offset + numberAt + numberLength, kTokenRuleOutput) == 0) return 0;
    return numberAt + numberLength;
  }

  // A file-name extension after a dot.
  if (const NormToken* last = LastToken(context);
      table->count > firstToken && last != nullptr && last->tokenClass == kTokenWord) {
    int32_t index = -1;
    if (const int32_t n = ExtensionAt(text + end, &index); n > 0) {
      if (NormTokens_Add(context, "point", offset + end, offset + end + 1, kTokenSymbolWord) == 0) return 0;
      if (NormTokens_Add(context, FileExtensionList_Cfr[index].expansion, offset + end + 1, offset + end + 1 + n,
                         kTokenWord) == 0)
        return 0;
      return end + 1 + n;
    }
  }
  return end;
}
