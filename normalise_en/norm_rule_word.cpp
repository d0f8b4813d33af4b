// The English word recogniser: the last rule the dispatcher tries. What
// starts a word here (letters, apostrophes and hyphens) becomes word tokens,
// cut into pieces at the hyphens, possessive apostrophes and case changes
// that separate parts, with a number glued to the word, a superscript power
// after it and a file-name extension read along with it.
#include "normalise_en/norm_rule_word.h"

#include <cstring>

#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_dispatch.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise/number_speller.h"
#include "normalise_en/measure_helpers.h"
#include "normalise_en/norm_hooks.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/number_words.h"
#include "normalise_en/phrase_list.h"
#include "normalise_en/roman_reading.h"
#include "normalise_en/word_attr.h"
#include "normalise_en/word_shape.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline bool IsSmall(char c) { return (Char_ClassU(U(c)) & kCharSmall) != 0; }
inline bool IsLetter(char c) { return IsCapital(c) || IsSmall(c); }
// A hyphen of the word: the matcher folds the dashes to '-'; the en dash is
// taken as written too.
inline bool IsHyphen(char c) { return c == '-' || U(c) == 0x96; }

// A phrase is looked up with at most this many words, at most this many of
// them tokens before the word.
constexpr int32_t kMaxPhraseWords = 5;
constexpr int32_t kMaxPhraseMarkedBefore = 3;

// Appends text to a line of lineSize bytes; false (line unchanged) when it
// would not fit.
bool AppendRaw(char* line, int32_t lineSize, const char* text) { return NormStr_Append(line, lineSize, text) == 1; }

// Removes the blanks at the end of a line.
void TrimLineEnd(char* line) {
  size_t n = std::strlen(line);
  while (n > 0 && line[n - 1] == ' ') --n;
  line[n] = '\0';
}

NormToken* LastToken(NormContext* context) {
  NormTokenTable* table = context->tokens;
  return table->count > 0 ? &table->tokens[table->count - 1] : nullptr;
}

// The number glued to a word: where it lies in the text and what follows it.
struct GluedNumber {
  bool noted = false;
  bool hyphen = false;  // a '-' stood between the word and the number
  bool dotted = false;  // digit groups joined by '.'
  bool read = false;    // no ordinal suffix follows: the number is read here
  int32_t end = 0;      // text offset after the number, its possessive and tail
  char digits[kWordLineBytes] = {};
  char possessive[4] = {};
  char tail[kWordLineBytes] = {};
};

// Notes the number at `at` (text offset just after the word): an optional
// '-', a digit run or dotted digit groups, then a possessive and a tail of
// '-' and letters. A '-' before a letter starts no number. Uses `match` as
// work record.
void NoteNumber(NormContext* context, PatternMatch* match, const char* text, int32_t at, GluedNumber& number) {
  int32_t p = at;
  if (text[p] == '-' && IsDigit(text[p + 1])) {
    number.hyphen = true;
    ++p;
  }
  if (!IsDigit(text[p])) return;
  int32_t k =
      NormPattern_Match(match, text + p, p, WordNumberPatterns, kWordNumberPatternCount, kPatternModeGroupedNumber);
  if (k <= 0) return;
  std::memcpy(number.digits, match->text, std::strlen(match->text) + 1);
  p += k;
  // Dotted digit groups (a version number) go on as one number.
  while (text[p] == '.' && IsDigit(text[p + 1])) {
    k = NormPattern_Match(match, text + p + 1, p + 1, WordNumberPatterns, kWordNumberPatternCount,
                          kPatternModeGroupedNumber);
    if (k <= 0 || NormStr_AppendChar(number.digits, sizeof number.digits, '.') == 0) break;
    if (NormStr_Append(number.digits, sizeof number.digits, match->text) == 0) {
      number.digits[std::strlen(number.digits) - 1] = '\0';
      break;
    }
    number.dotted = true;
    p += 1 + k;
  }
  number.noted = true;
  number.read = Ordinal_IsNotSuffix(context, text + p) != 0;
  p += Word_MatchPossessive(number.possessive, sizeof number.possessive, text + p);
  if (text[p] == '-') {
    k = NormPattern_Match(match, text + p + 1, p + 1, WordCompoundTailPatterns, kWordCompoundTailPatternCount,
                          kPatternModeWord);
    if (k > 0) {
      std::memcpy(number.tail, match->text, std::strlen(match->text) + 1);
      p += 1 + k;
    }
  }
  number.end = p;
}

// The reading of the glued number, its possessive and its tail.
bool SpeakNumber(NormContext* context, const GluedNumber& number, char (&line)[kWordLineBytes]) {
  const auto lineSize = static_cast<int32_t>(sizeof line);
  WordAttr attr{};
  WordAttr_SetForWord(context, number.digits, &attr);
  line[0] = '\0';
  int32_t ok;
  if (number.dotted) {
    ok = Number_SpeakDotted(line, number.digits, 0, &attr, context);
  } else if (attr.reading == kWordAttrDigits) {
    ok = NumberSpeller_Digits(line, number.digits, &attr);
  } else {
    ok = NumberSpeller_Cardinal(line, number.digits, 0, &attr, 0, kTokenRuleOutput);
  }
  if (ok == 0) return false;
  if (number.possessive[0] != '\0') {
    // The possessive joins the last word of the reading.
    TrimLineEnd(line);
    if (!AppendRaw(line, lineSize, number.possessive) || !AppendRaw(line, lineSize, " ")) return false;
  }
  if (number.tail[0] != '\0' && NormWords_Append(line, number.tail) == 0) return false;
  return true;
}

// A roman numeral piece read as its number: one line of class 25.
bool SpeakRoman(const char* number, const WordAttr& attr, const char* suffix, char (&line)[kWordLineBytes]) {
  const auto lineSize = static_cast<int32_t>(sizeof line);
  line[0] = '\0';
  if (attr.reading == kWordAttrOrdinal) {
    if (Word_ArticleThe(line, lineSize) == 0) return false;
    if (NumberSpeller_Ordinal(line, number, nullptr, &attr, 0, kTokenWordRule) == 0) return false;
  } else if (NumberSpeller_Cardinal(line, number, 0, &attr, 0, kTokenWordRule) == 0) {
    return false;
  }
  if (suffix[0] != '\0') {
    TrimLineEnd(line);
    if (!AppendRaw(line, lineSize, suffix) || !AppendRaw(line, lineSize, " ")) return false;
  }
  return true;
}

// The extension of a file name after the word: '.', a letter, then 2 to 4
// characters up to the next blank (a final ',' not counted) that are a key
// of FileExtensionList. Its length, 0 when there is none.
int32_t ExtensionAt(const char* text, int32_t& index) {
  if (text[0] != '.' || !IsLetter(text[1])) return 0;
  const char* ext = text + 1;
  int32_t n = 0;
  while (n <= 5 && ext[n] != '\0' && NormChar_IsBlank(ext[n]) == 0) ++n;
  if (n > 5) return 0;
  if (n > 0 && ext[n - 1] == ',') --n;
  if (n < 2 || n > 4) return 0;
  char key[8];
  std::memcpy(key, ext, static_cast<size_t>(n));
  key[n] = '\0';
  index = NormList_FindAbbrev(FileExtensionList, key, kFileExtensionCount, 'I');
  return index >= 0 ? n : 0;
}

}  // namespace

int32_t Word_NextPiece(const char* word, int32_t from, char* piece, int32_t pieceSize) {
  if (piece != nullptr && pieceSize > 0) piece[0] = '\0';
  if (word == nullptr || from < 0 || piece == nullptr || pieceSize < 1) return 0;
  if (NormStr_HasNoNul(word, from) == 0 || word[from] == '\0') return 0;
  const char* start = word + from;
  int32_t i = 1;  // the first character always belongs to the piece
  bool longAsked = false;
  for (; start[i] != '\0'; ++i) {
    const char c = start[i];
    if (IsHyphen(c)) {
      if (Word_IsNotHyphenCompound(word, from + i) != 0) break;
    } else if (Word_IsApostropheForm(c) != 0) {
      if (Word_IsPluralPossessiveAt(word, from + i) != 0) {
        ++i;  // the apostrophe ends the part it belongs to
        break;
      }
    } else if (IsCapital(c) && IsSmall(start[i - 1]) && Word_IsKnownMixedCase(start, i) == 0) {
      break;
    }
    if (i >= kWordKeyBytes && !longAsked) {
      longAsked = true;
      if (Word_HookHyphenSplit() != 0) break;
    }
  }
  const int32_t kept = i < pieceSize ? i : pieceSize - 1;
  std::memcpy(piece, start, static_cast<size_t>(kept));
  piece[kept] = '\0';
  return i;
}

int32_t Word_FindPhrase(const NormContext* context, const char* after, const char* word) {
  if (context == nullptr || context->tokens == nullptr || after == nullptr || word == nullptr) return 0;
  if (std::strlen(word) > static_cast<size_t>(kMaxTokenText)) return 0;
  char store[kMaxPhraseWords][kWordKeyBytes];
  const char* words[kMaxPhraseWords + 1];
  int32_t n = 0;
  auto add = [&](const char* text, size_t length) {
    std::memcpy(store[n], text, length);
    store[n][length] = '\0';
    words[n] = store[n];
    ++n;
  };
  // The tokens of the phrase read so far carry the phrase mark.
  const NormTokenTable& table = *context->tokens;
  int32_t before = 0;
  while (before < kMaxPhraseMarkedBefore && before < table.count &&
         table.tokens[table.count - 1 - before].wordMark == 1) {
    ++before;
  }
  for (int32_t k = before; k >= 1; --k) {
    const char* text = table.tokens[table.count - k].text;
    add(text, strnlen(text, kMaxTokenText));
  }
  add(word, std::strlen(word));
  const int32_t current = n;
  const char* p = after;
  while (n < kMaxPhraseWords && NormChar_IsBlank(*p) != 0) {
    while (NormChar_IsBlank(*p) != 0) ++p;
    size_t length = 0;
    while (IsLetter(p[length]) || Word_IsApostropheForm(p[length]) != 0 || p[length] == '-') ++length;
    if (length == 0 || length > static_cast<size_t>(kMaxTokenText)) break;
    add(p, length);
    p += length;
  }
  if (n == current) return 0;
  words[n] = nullptr;
  int32_t matched = 0;
  // The phrase must go on past this word for the word to carry the mark.
  return (Phrase_FindListed(words, &matched) >= 0 && matched > current) ? 1 : 0;
}

int32_t NormRule_Word(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || match == nullptr || text == nullptr) return -1;
  const int32_t matched =
      NormPattern_Match(match, text, offset, NormWordPatterns, kNormWordPatternCount, kPatternModeWord);
  if (matched <= 0) return -1;
  char word[kWordLineBytes];
  std::memcpy(word, match->text, std::strlen(match->text) + 1);
  size_t length = std::strlen(word);

  // A final apostrophe that closes a quotation is no part of the word; it is
  // left in the text, where it is read as the closing quote. Decided first,
  // so that what follows the word is looked for after it.
  int32_t wordEnd = matched;
  if (length >= 2 && word[length - 1] == '\'' && Word_IsApostropheEnd(context, word) == 0) {
    word[--length] = '\0';
    --wordEnd;
  }

  // A superscript power right after the word.
  char power[16] = "";
  int32_t consumed = wordEnd;
  const bool hasPower = Measure_SuperscriptPower(text + consumed, power, sizeof power, &consumed) != 0;

  // A listed phrase that the word begins or continues. A build may join the
  // phrase's words into the word, which then covers them; a closing quote
  // after the joined words is left in the text as after a single word.
  bool phrase = false;
  if (NormChar_IsBlank(text[consumed]) != 0) {
    int32_t mark = 0;
    const int32_t joined = Word_PhraseStep(context, text + consumed, word, sizeof word, &mark);
    if (joined > 0) {
      consumed += joined;
      length = std::strlen(word);
      if (length >= 2 && word[length - 1] == '\'' && Word_IsApostropheEnd(context, word) == 0) {
        word[--length] = '\0';
        --consumed;
      }
    }
    phrase = mark != 0;
  }
  const int32_t wordSpanEnd = consumed;

  // A number glued to the word.
  GluedNumber number;
  NoteNumber(context, match, text, consumed, number);

  NormTokenTable& table = *context->tokens;
  const int32_t firstToken = table.count;
  NormToken* wordToken = nullptr;  // the word's last token
  char line[kWordLineBytes];

  if (length == 1 && IsLetter(word[0]) && number.noted && !number.hyphen && !hasPower) {
    // A letter glued to a number (A4): spelled, or joined to a class-2 token
    // made at this same position.
    NormToken* last = LastToken(context);
    if (last != nullptr && last->start == offset && last->tokenClass == kTokenRuleOutput &&
        std::strlen(last->text) < static_cast<size_t>(kMaxTokenText)) {
      NormStr_AppendChar(last->text, kWordKeyBytes, word[0]);
      if (last->end < offset + wordSpanEnd) last->end = offset + wordSpanEnd;
    } else if (NormTokens_Add(context, word, offset, offset + wordSpanEnd, kTokenSpelled) == 0) {
      return 0;
    }
    wordToken = LastToken(context);
    if (wordToken != nullptr) wordToken->wordMark = 2;
  } else {
    char piece[kWordLineBytes];
    int32_t at = 0;
    while (word[at] != '\0') {
      const int32_t k = Word_NextPiece(word, at, piece, sizeof piece);
      if (k <= 0) break;
      at += k;
      const bool lastPiece = word[at] == '\0';
      // The hyphen that a piece was cut at joins it to the piece before.
      const bool afterHyphen = IsHyphen(piece[0]);
      char* body = afterHyphen ? piece + 1 : piece;
      if (afterHyphen && table.count > firstToken) {
        NormToken& before = table.tokens[table.count - 1];
        if (before.tokenClass != kTokenWordRule && Word_IsHyphenBeforeCapital(piece, body, context) == 0) {
          before.tokenClass = kTokenWordPiece;
        }
        before.wordMark = 3;
      }
      if (body[0] == '\0') continue;
      Word_ErSuffixApostrophe(body, static_cast<int32_t>(sizeof piece - static_cast<size_t>(body - piece)));

      if (lastPiece && number.noted && body[1] == '\0' && IsLetter(body[0])) {
        // A last letter glued to the number is spelled; the number follows.
        if (Word_HookSkip() == 0 && NormTokens_Add(context, body, offset, offset + wordSpanEnd, kTokenSpelled) == 0) {
          return 0;
        }
        continue;
      }

      char roman[kWordKeyBytes] = "";
      char suffix[4] = "";
      WordAttr attr{};
      if (RomanNumeral_Read(context, body, text + wordSpanEnd, roman, sizeof roman, &attr, suffix, sizeof suffix,
                            piece) == 1) {
        if (!SpeakRoman(roman, attr, suffix, line)) return 0;
        if (NormTokens_Add(context, line, offset, offset + wordSpanEnd, kTokenWordRule) == 0) return 0;
        continue;
      }

      if (NormTokens_Add(context, body, offset, offset + wordSpanEnd, kTokenWord) == 0) return 0;
    }
    // The power's words follow the word's last piece.
    if (power[0] != '\0' && NormTokens_Add(context, power, offset, offset + wordSpanEnd, kTokenWord) == 0) return 0;
    if (table.count > firstToken) wordToken = LastToken(context);
    if (wordToken != nullptr && phrase) wordToken->wordMark = 1;
  }

  // The glued number, unless an ordinal suffix follows it (that is left to
  // the ordinal rule).
  if (number.noted && number.read) {
    if (!SpeakNumber(context, number, line)) return 0;
    if (NormTokens_Add(context, line, offset + wordSpanEnd, offset + number.end, kTokenRuleOutput) == 0) return 0;
    if (wordToken != nullptr) {
      if (!number.hyphen) wordToken->wordMark = 2;
      if (NormHook_IsSpecialWord(word, 0, 0, nullptr) != 0) wordToken->wordMark = 3;
    }
    consumed = number.end;
  }

  // A file name: the word, "dot" and the extension's reading.
  int32_t extension = -1;
  NormToken* last = LastToken(context);
  if (last != nullptr && table.count > firstToken && last->tokenClass == kTokenWord) {
    if (const int32_t n = ExtensionAt(text + consumed, extension); n > 0) {
      if (NormTokens_Add(context, "dot", offset + consumed, offset + consumed + 1, kTokenSymbolWord) == 0) return 0;
      if (NormTokens_Add(context, FileExtensionList[extension].expansion, offset + consumed + 1,
                         offset + consumed + 1 + n, kTokenWord) == 0) {
        return 0;
      }
      consumed += 1 + n;
    }
  }

  // The word list of the tagger data marks the word's own last token.
  if (wordToken != nullptr) {
    const TaggerData* data = TaggerData_Active();
    if (data != nullptr && data->wabList != nullptr) {
      const int32_t index = WabList_Find(data->wabList, word);
      if (index >= 0) NormToken_SetWordListIndex(wordToken, index);
    }
  }
  return consumed;
}
