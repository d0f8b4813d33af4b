// The web-address recogniser of the English builds: web and e-mail
// addresses, bare domain names and the path that goes on after an address.
//
// The address is taken by the URL items of the matcher, cut into segments at
// its separators and checked before a single token is written, so that a
// refusal leaves the table as it was. A lone '/' is no matcher item: the path
// of an address is read at the next position, through the carry.
#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/domain_lists.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/url_segment.h"
#include "normalise_en/norm_rules_en.h"

namespace {

// The segments weighed before the address is read; what follows them is read
// piece by piece.
constexpr int32_t kMaxWeighedSegments = 5;

struct Segment {
  char text[kWordLineBytes];
  char separator;
  int32_t allDigits;
  int32_t from;    // offset of the segment in the match
  int32_t length;  // bytes taken, the separator included
};

bool IsTopLevelWord(const char* word) {
  return NormList_FindString(CountryDomainList, word, CountryDomainCount, 'I') >= 0 ||
         NormList_FindStringLinearCI(DomainWordList, word, DomainWordCount) >= 0;
}

int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

// Reads text piece by piece from `from` to its end, each piece over its own
// source bytes (`base` is the span offset of the text's first byte). With
// `scheme` the piece before a '/' or the end is read as a top-level name.
// 1; 0 when the table filled.
int32_t SpeakPieces(NormContext* context, const char* text, int32_t from, int32_t base, bool scheme) {
  const char* at = text + from;
  while (*at != '\0') {
    char piece[kWordLineBytes];
    char separator = '\0';
    int32_t digits = 0;
    const int32_t taken = UrlSegment_Next(piece, kWordLineBytes, at, &separator, &digits);
    if (taken <= 0) break;
    const int32_t topLevel = scheme && (separator == '/' || separator == '\0') ? 1 : 0;
    const auto start = base + static_cast<int32_t>(at - text);
    if (UrlSegment_Speak(context, start, taken, piece, separator, topLevel) == 0) return 0;
    at += taken;
  }
  return 1;
}

// A path after an address: "slash" and the items after the '/'.
int32_t ReadContinuedPath(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  const int32_t n = NormPattern_Match(match, text + 1, offset + 1, UrlPatternList, UrlPatternCount, kPatternModeUrl);
  if (UrlSegment_Speak(context, offset, 1, "", '/', 0) == 0) return 0;
  if (n > 0 && SpeakPieces(context, match->text, 0, offset + 1, false) == 0) return 0;
  match->start = offset;
  match->end = offset + 1 + n;
  return 1 + n;
}

bool StartsWithScheme(const char* text) {
  return Length(text) > 5 && NormList_FindPrefixLinearCI(UrlSchemeList, text, UrlSchemeCount) >= 0;
}

// The bytes of `text` (the match, `length` bytes) left after trailing
// punctuation is given back.
int32_t WithoutTrailingMarks(const char* text, int32_t length) {
  while (length > 0 && (Char_ClassS(text[length - 1]) & kCharPunct) != 0) --length;
  return length;
}

}  // namespace

int32_t NormRule_Url(NormContext* context, PatternMatch* match, const char* text, int32_t offset, int32_t* carry) {
  if (context == nullptr || match == nullptr || text == nullptr || carry == nullptr) return -1;
  const int32_t carryIn = *carry;
  if (carryIn == 1) {
    if (text[0] != '/') {
      *carry = 0;
      return -1;
    }
    return ReadContinuedPath(context, match, text, offset);
  }

  int32_t consumed = NormPattern_Match(match, text, offset, UrlPatternList, UrlPatternCount, kPatternModeUrl);
  if (consumed <= 0) return -1;
  // The collected text is the source's own bytes (the items are ASCII marks
  // and letter or digit runs); anything else is no address.
  if (Length(match->text) != consumed || std::memcmp(match->text, text, static_cast<size_t>(consumed)) != 0)
    return -1;

  if (StartsWithScheme(match->text)) {
    *carry = 1;
    if (SpeakPieces(context, match->text, 0, offset, true) == 0) {
      *carry = carryIn;
      return 0;
    }
    return consumed;
  }

  consumed = WithoutTrailingMarks(match->text, consumed);
  match->text[consumed] = '\0';
  match->end = offset + consumed;
  if (consumed == 0) return -1;

  int32_t flag = carryIn;
  Segment segments[kMaxWeighedSegments];
  int32_t count = 0;
  int32_t dots = 0;
  int32_t at = 0;
  while (at < consumed && count < kMaxWeighedSegments) {
    Segment& s = segments[count];
    s.from = at;
    s.length = UrlSegment_Next(s.text, kWordLineBytes, match->text + at, &s.separator, &s.allDigits);
    if (s.length <= 0) break;
    at += s.length;
    ++count;
    if (s.separator == '.') ++dots;
    if (s.separator == '@' && count > 1) flag = 1;
    if (s.separator == '/') {
      if (dots > 0) {
        if (dots > 1) flag = 1;
        break;  // a path follows
      }
      if (flag == 0) return -1;
    }
  }
  if (count < 2) return -1;

  bool dotsOnly = true;
  for (int32_t i = 0; i + 1 < count; ++i) dotsOnly = dotsOnly && segments[i].separator == '.';
  if (count >= 3 && dotsOnly && Length(segments[0].text) > 2)
    flag = 1;  // a domain name
  else if (Length(segments[count - 1].text) < 2)
    return -1;

  int32_t topLevel = count - 1;
  if (count >= 2 && segments[count - 2].separator == ':' && segments[count - 1].allDigits != 0) topLevel = count - 2;
  if (dots > 0) {
    if (IsTopLevelWord(segments[topLevel].text))
      flag = 1;
    else if (flag == 1)
      topLevel = -1;
    else
      return -1;
  } else if (flag == 0) {
    return -1;
  }

  for (int32_t i = 0; i < count; ++i) {
    const Segment& s = segments[i];
    if (UrlSegment_Speak(context, offset + s.from, s.length, s.text, s.separator, i == topLevel ? 1 : 0) == 0) {
      *carry = carryIn;
      return 0;
    }
  }
  if (SpeakPieces(context, match->text, at, offset, false) == 0) {
    *carry = carryIn;
    return 0;
  }
  *carry = flag;
  return consumed;
}
