// The French address reader: web and e-mail addresses, domain names and
// the path that goes on after an address ("/page" read at the next
// position through the carry).
//
// The whole address is matched and cut into segments before a token is
// written, so that a refusal leaves the table as it was.
#include <cstring>

#include "core/kx_hashdict.h"
#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lang_hooks.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/url_segment.h"
#include "normalise_fr/norm_pattern_cfr.h"
#include "normalise_fr/norm_rules_cfr.h"
#include "normalise_fr/number_speller_cfr.h"
#include "normalise_fr/url_cfr.h"

namespace {

inline unsigned char U(char c) { return static_cast<unsigned char>(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(U(c)) & (kCharCapital | kCharSmall)) != 0; }
inline bool IsSmall(char c) { return (Char_ClassU(U(c)) & kCharSmall) != 0; }
inline bool IsCapital(char c) { return (Char_ClassU(U(c)) & kCharCapital) != 0; }
inline int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

bool IsVowel(char c) {
  switch (Char_ToLowerU(U(c))) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
      return true;
    default:
      break;
  }
  // The accented vowels of Latin-1: à-æ, è-ï, ò-ö, ø-ü, ý, ÿ and their capitals.
  const int lower = Char_ToLowerU(U(c));
  return (lower >= 0xE0 && lower <= 0xE6) || (lower >= 0xE8 && lower <= 0xEF) || (lower >= 0xF2 && lower <= 0xF6) ||
         (lower >= 0xF8 && lower <= 0xFD) || lower == 0xFF;
}

bool SameCI(const char* a, const char* b) { return Str_CaseCompare(a, b) == 0; }
bool PrefixCI(const char* text, const char* prefix) {
  const int32_t n = Length(prefix);
  return Length(text) >= n && Str_CaseCompareN(text, prefix, n) == 0;
}
bool ContainsCI(const char* text, const char* part) {
  for (const char* p = text; *p != '\0'; ++p)
    if (PrefixCI(p, part)) return true;
  return false;
}

bool IsTopLevelWord(const char* word) {
  return FrUrl_IsCountryDomain(word) != 0 ||
         NormList_FindStringLinearCI(FrGenericDomainList, word, kFrGenericDomainCount) >= 0;
}

const char* SeparatorName(const char* separator) {
  if (separator == nullptr || separator[0] == '\0') return nullptr;
  const int32_t at = NormList_FindAbbrev(FrUrlSeparatorNames, separator, kFrUrlSeparatorNameCount, 'I');
  return at >= 0 ? FrUrlSeparatorNames[at].expansion : nullptr;
}

// The context's work lines this reader uses: 0 the segment being spoken, 1
// a letter run, 2 digit names.
char* Line(NormContext* context, int32_t i) {
  return context->scratch != nullptr ? context->scratch->rule[i] : nullptr;
}

// Digit names, one speller word each ("\x90" "un ").
int32_t AddDigits(NormContext* context, const char* digits, int32_t n, int32_t start, int32_t end) {
  char* words = Line(context, 2);
  if (words == nullptr) return 0;
  int32_t len = 0;
  words[0] = '\0';
  for (int32_t i = 0; i < n; ++i) {
    const char* name = kFrUnitWords[digits[i] - '0'];
    const int32_t w = Length(name);
    if (len + w + 2 > kMaxWordLine) return 0;
    words[len++] = static_cast<char>(kNormSpellerMark);
    std::memcpy(words + len, name, static_cast<size_t>(w));
    len += w;
    words[len++] = ' ';
    words[len] = '\0';
  }
  return NormTokens_Add(context, words, start, end, kTokenAddressPart);
}

// The letter run at `text`, cut where a small letter meets a capital unless
// the whole run keeps its mixed case.
int32_t LetterRun(const char* text) {
  int32_t whole = 0;
  while (text[whole] != '\0' && IsLetter(text[whole])) ++whole;
  for (int32_t n = 1; n < whole; ++n) {
    if (!IsSmall(text[n - 1]) || !IsCapital(text[n])) continue;
    if (whole >= kWordKeyBytes) return n;
    char word[kWordKeyBytes];
    std::memcpy(word, text, static_cast<size_t>(whole));
    word[whole] = '\0';
    const int32_t type = (whole > 2 && word[0] == 'M' && word[1] == 'c') ? 2 : 1;
    return Word_IsKnownMixedCase_Cfr(word, type) != 0 ? whole : n;
  }
  return whole;
}

// A segment of the match by position; its text is cut again when spoken.
struct Segment {
  char separator[3];
  int32_t allDigits;
  int32_t from;    // offset in the match
  int32_t length;  // bytes taken, the separator included
  char word[kWordKeyBytes];  // the segment's first 29 bytes, for the domain test
};

// Speaks the text from `from` to its end piece by piece, each over its own
// bytes (`base` is the span offset of the text). With `scheme` a piece
// before a '/' or the end is final. 1; 0 when the table filled.
int32_t SpeakPieces(NormContext* context, const char* text, int32_t from, int32_t base, bool scheme) {
  const char* at = text + from;
  char* piece = Line(context, 0);
  if (piece == nullptr) return 0;
  while (*at != '\0') {
    char separator[3];
    int32_t digits = 0;
    const int32_t taken = UrlSegment_Next_Cfr(piece, kWordLineBytes, at, separator, &digits);
    if (taken <= 0) break;
    const int32_t final = scheme && (separator[0] == '/' || separator[0] == '\0') ? 1 : 0;
    const auto start = base + static_cast<int32_t>(at - text);
    if (UrlSegment_Speak_Cfr(context, start, taken, piece, separator, final) == 0) return 0;
    at += taken;
  }
  return 1;
}

// Trailing marks are given back to the text (a full stop or comma after an
// address).
int32_t WithoutTrailingMarks(const char* text, int32_t length) {
  while (length > 0 && (Char_ClassU(U(text[length - 1])) & kCharPunct) != 0) --length;
  return length;
}

// A path continued after an address: the '/' (or "//") spoken, then what
// the address items take after it.
int32_t ReadContinuedPath(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  const int32_t slash = text[1] == '/' ? 2 : 1;
  int32_t n = NormPattern_Match_Cfr(match, text + slash, offset + slash, FrUrlPatternList, kFrUrlPatternCount,
                                kPatternModeUrl);
  if (n > 0) n = WithoutTrailingMarks(match->text, n);
  if (n > 0 && std::memcmp(match->text, text + slash, static_cast<size_t>(n)) != 0) n = 0;
  match->text[n < 0 ? 0 : n] = '\0';
  if (UrlSegment_Speak_Cfr(context, offset, slash, "", slash == 2 ? "//" : "/", 0) == 0) return 0;
  if (n > 0 && SpeakPieces(context, match->text, 0, offset + slash, false) == 0) return 0;
  match->start = offset;
  match->end = offset + slash + n;
  return slash + n;
}

}  // namespace

int32_t FrUrl_IsCountryDomain(const char* word) {
  return word != nullptr && Length(word) == 2 &&
                 NormList_FindString(FrCountryDomainList, word, kFrCountryDomainCount, 'I') >= 0
             ? 1
             : 0;
}

int32_t Word_IsPronounceable_Cfr(const char* word) {
  if (word == nullptr) return 0;
  const int32_t n = Length(word);
  if (n <= 1) return 1;
  for (const char* known : {"www", "gmail", "twitter", "microsoft", "search"})
    if (SameCI(word, known)) return 1;
  if (ContainsCI(word, "news")) return 1;
  if (!IsVowel(word[0]) && !IsVowel(word[1])) {
    for (const char* onset : FrOnsetClusters) {
      const int32_t k = Length(onset);
      if (n > k && PrefixCI(word, onset) && IsVowel(word[k])) return 1;
    }
    return 0;
  }
  if (IsVowel(word[n - 1]) || IsVowel(word[n - 2])) return 1;
  for (const char* coda : FrCodaClusters) {
    const int32_t k = Length(coda);
    if (n > k && Str_CaseCompare(word + n - k, coda) == 0 && IsVowel(word[n - k - 1])) return 1;
  }
  return 0;
}

int32_t Word_IsKnownMixedCase_Cfr(const char* word, int32_t type) {
  if (word == nullptr) return 0;
  const int32_t n = Length(word);
  if (n >= kWordKeyBytes || n == 0) return 0;
  if (type > 0) {
    char lower[kWordKeyBytes];
    for (int32_t i = 0; i <= n; ++i) lower[i] = static_cast<char>(Char_ToLowerU(U(word[i])));
    if (TextAnalDic_FindWord(lower, nullptr) >= 0) return 1;
  }
  if (type == 2 && word[0] == 'M' && word[1] == 'c') return 1;
  for (const char* known : {"LinkedIn", "SaaS", "PowerPoint", "mdm"})
    if (SameCI(word, known)) return 1;
  if (type == 1 && word[0] == 'i') {
    const char* stem = word + 1;
    for (const char* prefix : {"Pod", "Pad", "Phone", "Tun", "Mac"})
      if (std::strncmp(stem, prefix, std::strlen(prefix)) == 0) return 1;
    if (std::strcmp(stem, "OS") == 0) return 1;
  }
  return 0;
}

int32_t UrlSegment_Next_Cfr(char* segment, int32_t segmentSize, const char* text, char* separator,
                            int32_t* allDigits) {
  if (segment != nullptr && segmentSize > 0) segment[0] = '\0';
  if (separator != nullptr) separator[0] = '\0';
  if (allDigits != nullptr) *allDigits = 1;
  if (text == nullptr || text[0] == '\0') return 0;
  if (text[0] == '/' && text[1] == '/') {
    if (separator != nullptr) std::memcpy(separator, "//", 3);
    return 2;
  }
  int32_t n = 0;
  bool digits = true;
  while (text[n] != '\0' && std::strchr(kUrlSegmentSeparators, text[n]) == nullptr) {
    if (!IsDigit(text[n])) digits = false;
    if (segment != nullptr && n + 1 < segmentSize) {
      segment[n] = text[n];
      segment[n + 1] = '\0';
    }
    ++n;
  }
  if (allDigits != nullptr) *allDigits = digits ? 1 : 0;
  if (text[n] == '\0') return n;
  if (separator != nullptr) {
    separator[0] = text[n];
    separator[1] = '\0';
  }
  return n + 1;
}

int32_t UrlSegment_Speak_Cfr(NormContext* context, int32_t start, int32_t length, const char* segment,
                             const char* separator, int32_t final) {
  if (context == nullptr || segment == nullptr) return 0;
  const int32_t end = start + length;
  const char* p = segment;
  while (*p != '\0') {
    if (IsDigit(*p)) {
      int32_t n = 0;
      while (IsDigit(p[n])) ++n;
      // One token line holds some 300 digit names; a longer run is read in parts.
      for (int32_t from = 0; from < n; from += 200) {
        const int32_t part = n - from < 200 ? n - from : 200;
        if (AddDigits(context, p + from, part, start, end) == 0) return 0;
      }
      p += n;
      continue;
    }
    const int32_t n = LetterRun(p);
    if (n == 0) {
      ++p;  // a mark inside a segment says nothing
      continue;
    }
    char* run = Line(context, 1);
    if (run == nullptr) return 0;
    const int32_t copied = n < kMaxWordLine ? n : kMaxWordLine;
    std::memcpy(run, p, static_cast<size_t>(copied));
    run[copied] = '\0';
    p += n;
    bool spelled = Word_HookForceSpelling() != 0 || Word_IsPronounceable_Cfr(run) == 0;
    if (final != 0 && FrUrl_IsCountryDomain(run) != 0) spelled = true;
    if (NormTokens_Add(context, run, start, end, spelled ? kTokenSpelled : kTokenAddressPart) == 0) return 0;
  }
  if (const char* name = SeparatorName(separator)) {
    if (NormTokens_Add(context, name, start, end, kTokenAddressPart) == 0) return 0;
  }
  return 1;
}

// The say-as "net" reader cuts with the shared cutter, one separator byte at
// a time.
int32_t UrlSegment_Speak(NormContext* context, int32_t start, int32_t length, const char* segment, char separator,
                         int32_t topLevel) {
  const char key[2] = {separator, '\0'};
  return UrlSegment_Speak_Cfr(context, start, length, segment, key, topLevel);
}

int32_t NormRule_Url_Cfr(NormContext* context, PatternMatch* match, const char* text, int32_t offset,
                         int32_t* carry) {
  if (context == nullptr || match == nullptr || text == nullptr || carry == nullptr) return -1;
  const int32_t carryIn = *carry;
  if (carryIn == 1) {
    if (text[0] != '/') {
      *carry = 0;
      return -1;
    }
    return ReadContinuedPath(context, match, text, offset);
  }

  int32_t consumed = NormPattern_Match_Cfr(match, text, offset, FrUrlPatternList, kFrUrlPatternCount, kPatternModeUrl);
  if (consumed <= 0) return -1;
  // The items are ASCII marks and letter or digit runs: the match is the
  // source's own bytes, or no address.
  if (Length(match->text) != consumed || std::memcmp(match->text, text, static_cast<size_t>(consumed)) != 0)
    return -1;

  consumed = WithoutTrailingMarks(match->text, consumed);
  match->text[consumed] = '\0';
  match->end = offset + consumed;
  if (consumed == 0) return -1;

  if (consumed > 5 && NormList_FindPrefixLinearCI(UrlSchemeList, match->text, UrlSchemeCount) >= 0) {
    if (SpeakPieces(context, match->text, 0, offset, true) == 0) return 0;
    *carry = 1;
    return consumed;
  }

  // Up to five segments are weighed; what follows them is read as a path.
  constexpr int32_t kWeighed = 5;
  Segment segments[kWeighed];
  int32_t count = 0;
  int32_t dots = 0;
  bool mail = false;
  int32_t at = 0;
  while (at < consumed && count < kWeighed) {
    Segment& s = segments[count];
    s.from = at;
    s.length = UrlSegment_Next_Cfr(s.word, kWordKeyBytes, match->text + at, s.separator, &s.allDigits);
    if (s.length <= 0) break;
    // Two marks in a row, or a mark first, is no address.
    if (s.length == Length(s.separator)) return -1;
    at += s.length;
    ++count;
    if (s.separator[0] == '@') mail = true;
    if (s.separator[0] == '.') ++dots;
  }
  if (count < 2 || dots == 0) return -1;
  // The top-level domain is the last segment, or the one before a port.
  int32_t topLevel = count - 1;
  if (count >= 2 && std::strcmp(segments[count - 2].separator, ":") == 0 && segments[count - 1].allDigits != 0)
    topLevel = count - 2;
  const Segment& top = segments[topLevel];
  if (top.length - Length(top.separator) >= kWordKeyBytes || !IsTopLevelWord(top.word)) return -1;

  for (int32_t i = 0; i < count; ++i) {
    const Segment& s = segments[i];
    char* piece = Line(context, 0);
    if (piece == nullptr) return 0;
    char separator[3];
    int32_t digits = 0;
    UrlSegment_Next_Cfr(piece, kWordLineBytes, match->text + s.from, separator, &digits);
    if (UrlSegment_Speak_Cfr(context, offset + s.from, s.length, piece, s.separator, i == topLevel ? 1 : 0) == 0)
      return 0;
  }
  if (SpeakPieces(context, match->text, at, offset, false) == 0) return 0;
  // An e-mail address, or a '/' right after the address, goes on.
  *carry = (mail || text[consumed] == '/') ? 1 : 0;
  return consumed;
}
