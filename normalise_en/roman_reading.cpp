// Roman numerals in running text: a numeral after a context noun reads as a
// cardinal (chapter XIV), one after a name as an ordinal (Henry VIII), and
// a letter that is more likely a word or an initial (I, C, "Malcolm X") is
// left to the word rules.
#include "normalise_en/roman_reading.h"

#include <cstdio>
#include <cstring>

#include "core/kx_hashdict.h"
#include "core/kx_str.h"
#include "normalise/analysis_seam.h"
#include "normalise/norm_context.h"
#include "normalise/norm_handover.h"
#include "normalise/norm_helpers.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_text.h"
#include "normalise_en/context_names.h"
#include "normalise_en/number_shapes.h"
#include "normalise_en/roman_words.h"
#include "normalise_en/word_attr.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }

// The byte of the tagger's feature record that holds the noun features CN
// 1, PN 2, COMPN 4 and NPLU 8.
constexpr size_t kNounFeatureByte = 4;
constexpr uint8_t kFeatureProperNoun = 2;

bool Is(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }
bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
bool IsSmall(char c) { return (Char_ClassU(U(c)) & kCharSmall) != 0; }

// Words that would not fit a key buffer are refused before the lookup, and only the result 1
// counts as found.
bool InTppDict(const char* word) {
  if (word == nullptr || word[0] == '\0' || strnlen(word, kWordKeyBytes) >= static_cast<size_t>(kWordKeyBytes))
    return false;
  HashDictResult hit;
  return TppDict_Find(word, &hit) == 1;
}

// The second byte is read only after the first has matched, so the test cannot run past the end of
// a terminated text. The pair 0x8F 0x9D is the one that opens a coded roman character.
bool IsMarkerPair(const char* p) {
  const unsigned char a = U(p[0]);
  if (a == 0x8F) return U(p[1]) == 0x9D;
  return a == 0x9D && (U(p[1]) == 0x8D || U(p[1]) == 0x8F);
}

// The next word after blanks and tag points, up to a blank, one of "!.?,",
// a marker pair or 29 bytes.
void NextWord(const char* text, char (&word)[kWordKeyBytes]) {
  const char* p = text != nullptr ? text : "";
  while (NormChar_IsBlank(*p) != 0) ++p;
  p += NormStr_SkipMarkers(p);
  int32_t n = 0;
  // The length is tested first, so the copy and its closing NUL fit `word`. A longer word is cut,
  // not refused.
  while (n < kMaxNextWord && p[n] != '\0' && NormChar_IsBlank(p[n]) == 0 && std::strchr("!.?,", p[n]) == nullptr &&
         !IsMarkerPair(p + n)) {
    ++n;
  }
  std::memcpy(word, p, static_cast<size_t>(n));
  word[n] = '\0';
}

enum class Cut { kNone, kPossessive, kPlural };

// The numeral of the word and the ending cut off it; false for no numeral.
bool NumeralOf(const char* word, char (&numeral)[kWordKeyBytes], Cut& cut, int32_t& value) {
  const size_t n = strnlen(word, kWordKeyBytes);
  if (n == 0 || n >= static_cast<size_t>(kWordKeyBytes)) return false;
  cut = Cut::kNone;
  std::memcpy(numeral, word, n + 1);
  // A whole word of two or more letters that starts with C, D, L or M stays a word, as does "XL".
  // "MIX" is refused here although its value would be 1009.
  if (Roman_IsNumeral(numeral) == 1) {
    if (n >= 2 && std::strchr("CDLM", numeral[0]) != nullptr) return false;
    if (std::strcmp(numeral, "XL") == 0) return false;
  } else if (n >= 2 && word[n - 2] == '\'' && word[n - 1] == 's') {
    cut = Cut::kPossessive;
    numeral[n - 2] = '\0';
  } else if (n >= 2 && word[n - 1] == 's') {
    cut = Cut::kPlural;
    numeral[n - 1] = '\0';
  } else {
    return false;
  }
  // At least two letters must remain after the cut. Without this, "Is" would become a plural of
  // the numeral "I".
  if (cut != Cut::kNone && (strnlen(numeral, 2) < 2 || Roman_IsNumeral(numeral) == 0)) return false;
  // The value is 0 for letters in no standard form, so "IIII" passes the letter test above but is
  // refused here.
  value = Roman_ValueChecked(numeral, static_cast<int32_t>(std::strlen(numeral)));
  return value > 0;
}

enum class Reading { kNone, kCardinal, kOrdinal };

// The tests run from strongest evidence to weakest: the word before, the word after, the tagger
// and dictionary for a capitalised word before, then defaults by the numeral itself. The first
// match decides, so moving a test changes readings. `before` is non-empty only when `last` is set,
// which is why the capital branch may use `last` unchecked.
Reading Decide(NormContext* context, const char* numeral, Cut cut, const char* after, const char* position) {
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  const int32_t count = table != nullptr && table->count <= kMaxSpanTokens ? table->count : 0;
  const NormToken* last = count > 0 ? &table->tokens[count - 1] : nullptr;
  const char* before = "";
  if (last != nullptr) {
    // A break after the last token cuts the numeral off from its context, so nothing before the
    // punctuation may decide the reading.
    if (last->breakCode != kBreakCodeNone) return Reading::kNone;
    before = last->text;
    // In a pair such as "chapter II and IV" the noun stands before the first numeral. Looking past
    // "and" and one word-rule token lets "chapter" decide for IV as well.
    if (count >= 3 && std::strcmp(before, "and") == 0 && table->tokens[count - 2].tokenClass == kTokenWordRule)
      before = table->tokens[count - 3].text;
    if (NormList_FindStringLinearCI(RomanContextNouns, before, kRomanContextNounCount) >= 0) return Reading::kCardinal;
    // After "the" a numeral is a cardinal, but I, X and M alone are too likely to be plain letters
    // and go on to the later tests.
    if (Is(before, "the") && std::strcmp(numeral, "I") != 0 && std::strcmp(numeral, "X") != 0 &&
        std::strcmp(numeral, "M") != 0)
      return Reading::kCardinal;
  }

  char next[kWordKeyBytes];
  NextWord(after, next);
  if (Is(next, "class") || Is(next, "curse")) return Reading::kNone;

  if (IsCapital(before[0])) {
    // The tags must be set before the tests below read the tag and noun features of `last`. If
    // tagging fails, the word is left alone.
    if (TextNormaliser_TagTokens(context, 0) == -1) return Reading::kNone;
    // A single L, C, D or M after a capitalised word is taken for an initial.
    if (cut == Cut::kNone && numeral[1] == '\0' && std::strchr("LCDM", numeral[0]) != nullptr) return Reading::kNone;
    const bool vOrX = std::strcmp(numeral, "V") == 0 || std::strcmp(numeral, "X") == 0;
    if (vOrX && (Is(before, "Morning") || ContextName_Is(before, kContextNameRomanLetter) != 0)) return Reading::kNone;
    if (Is(before, "Volvo") || Is(before, "Benz") || Is(before, "Honda")) return Reading::kNone;
    const bool isI = std::strcmp(numeral, "I") == 0;
    // The whole feature byte must equal the proper-noun bit. A word that is also a common noun
    // holds 2 + 1 = 3 and goes on to the dictionary test instead.
    if (last->features.bytes[kNounFeatureByte] == kFeatureProperNoun && !Is(before, "Indeed") && !isI)
      return Reading::kOrdinal;
    if (InTppDict(before)) {
      if (!isI) return Reading::kOrdinal;
      // "I" is usually the pronoun, so after a dictionary word it is an ordinal only if the last
      // token is tagged a noun and the word is not one of these three.
      if (Is(before, "Have") || Is(before, "how") || Is(before, "luck") || last->tag != kTagNoun)
        return Reading::kNone;
      return Reading::kOrdinal;
    }
    const size_t b = std::strlen(before);
    if (b >= 3 && before[b - 2] == '-' && before[b - 1] == 'X') return Reading::kCardinal;
    if (last->tag == kTagUnknown && cut == Cut::kPlural) return Reading::kCardinal;
    if (std::strcmp(next, "Corps") == 0) return Reading::kOrdinal;
  }

  const bool oneToThree = std::strcmp(numeral, "I") == 0 || std::strcmp(numeral, "II") == 0 ||
                          std::strcmp(numeral, "III") == 0;
  // `position` starts with '-' when the numeral is joined by a hyphen, as in "-II". Only I, II and
  // III are read this way.
  if (position != nullptr && position[0] == '-' && oneToThree) return Reading::kCardinal;
  // II and III are hardly ever anything but numerals, so they are read even with no helpful
  // context.
  if (std::strcmp(numeral, "II") == 0 || std::strcmp(numeral, "III") == 0) {
    if (last != nullptr && (Is(before, "Liga") || Is(before, "Terminal"))) return Reading::kCardinal;
    return Reading::kOrdinal;
  }
  // VII and VIII are the last numerals read without context. Others, such as XIV, stay words
  // unless an earlier test took them.
  if (std::strcmp(numeral, "VII") == 0 || std::strcmp(numeral, "VIII") == 0) return Reading::kCardinal;
  return Reading::kNone;
}

}  // namespace

int32_t RomanNumeral_Read(NormContext* context, char* word, const char* after, char* number, int32_t numberSize,
                          WordAttr* attr, char* suffix, int32_t suffixSize, const char* position) {
  // Five bytes hold the largest value, 3999, with its NUL, and three hold "'s" with its NUL.
  if (word == nullptr || number == nullptr || numberSize < 5 || attr == nullptr || suffix == nullptr ||
      suffixSize < 3)
    return 0;
  char numeral[kWordKeyBytes];
  Cut cut = Cut::kNone;
  int32_t value = 0;
  if (!NumeralOf(word, numeral, cut, value)) return 0;
  const Reading reading = Decide(context, numeral, cut, after, position);
  if (reading == Reading::kNone) return 0;
  std::snprintf(number, static_cast<size_t>(numberSize), "%d", static_cast<int>(value));
  attr->reading = reading == Reading::kOrdinal ? kWordAttrOrdinal : kWordAttrNumber;
  std::memcpy(suffix, cut == Cut::kPossessive ? "'s" : "", cut == Cut::kPossessive ? 3 : 1);
  // `word` is written only on success and loses its cut ending here. Every refusal above returns
  // with it untouched, since the cutting was done on `numeral`.
  std::memcpy(word, numeral, std::strlen(numeral) + 1);
  return 1;
}

int32_t Roman_IsNameBefore(NormContext* context, const char* word) {
  if (context == nullptr || word == nullptr) return 0;
  char copy[60];
  std::snprintf(copy, sizeof copy, "%s", word);
  char stripped[60];
  // Stripping is done on a second copy, only to see whether anything is left to tag. The tagger
  // itself gets the unstripped word.
  std::memcpy(stripped, copy, sizeof copy);
  Word_StripForTagger(stripped);
  if (stripped[0] == '\0' || TextNormaliser_TagWords(context, copy) == -1) return 0;
  const TaggerWord* tagged = NewTagger_Word(context->tagger, 0);
  if (tagged == nullptr) return 0;
  const uint8_t t = tagged->tag;
  const char* s = tagged->text;
  if (t == kTagNoun && IsCapital(s[0])) {
    // Here the proper-noun bit is enough, whatever other noun features are set, unlike the exact
    // comparison in Decide.
    if ((tagged->features.bytes[kNounFeatureByte] & kFeatureProperNoun) != 0) return 1;
    if (Is(s, "Slump") || Is(s, "Gridlock")) return 1;
    if (Is(s, "Research")) return 0;
  } else if (t == kTagNoun) {
    if (Is(s, "Research")) return 0;
  } else if (t == kTagUnknown && std::strlen(s) >= 3 && !Is(s, "Hwy") && IsCapital(s[0]) && IsSmall(s[1])) {
    return 1;
  }
  return InTppDict(word) ? 1 : 0;
}

int32_t Roman_IsKnownDottedItem(const char* item, const NormContext* context) {
  if (item == nullptr) return 0;
  for (const char* known : {"F.", "L.", "M.", "S."}) {
    if (std::strcmp(item, known) == 0) return 1;
  }
  // "I." and "II." need the last two tokens to be "World" and "War", so a table with fewer than
  // two tokens is refused.
  if (std::strcmp(item, "I.") != 0 && std::strcmp(item, "II.") != 0) return 0;
  const NormTokenTable* table = context != nullptr ? context->tokens : nullptr;
  if (table == nullptr || table->count < 2 || table->count > kMaxSpanTokens) return 0;
  return (Is(table->tokens[table->count - 2].text, "World") && Is(table->tokens[table->count - 1].text, "War")) ? 1
                                                                                                              : 0;
}
