// Web and e-mail addresses as every build sees them: the pattern list that
// takes an address from the text and the cutter that splits it into the
// segments between its separator characters.
#pragma once
#include <cstdint>

// The items of an address for the matcher (mode kPatternModeUrl): letter
// and digit runs and the 14 marks that may stand inside one. A single '/'
// is no item ("//" is), so a path never runs into a plain address.
inline constexpr int32_t UrlPatternCount = 16;
extern const char* const UrlPatternList[UrlPatternCount];

// The scheme prefixes that open a web address ("http://"), compared without
// regard to case; an address that starts with one may go on with a path.
inline constexpr int32_t UrlSchemeCount = 11;
extern const char* const UrlSchemeList[UrlSchemeCount];

// The characters that end a segment.
inline constexpr char kUrlSegmentSeparators[] = ";/?:@=+&,-_.!~*#%^[]*{}";

// Cuts the next segment off `text`: the bytes up to the first separator
// character (or the end) are copied into `segment` (segmentSize bytes, cut
// to fit and NUL-ended), the separator goes to *separator (NUL at the end of
// the text) and *allDigits is 1 when the segment holds digits only (also
// when it is empty). The result is the bytes of `text` taken: the whole
// segment and its separator. An empty or null text gives 0 with an empty
// segment, separator NUL and the flag set.
int32_t UrlSegment_Next(char* segment, int32_t segmentSize, const char* text, char* separator, int32_t* allDigits);

struct NormContext;
// Speaks one segment and then its separator's name as tokens of class 11
// (or 23 for letters that are spelled), each over the source span [start,
// start + length): digit runs digit by digit, letter runs (split where a
// small letter meets a capital, unless the word is a known mixed-case one)
// as a word when pronounceable, else letter by letter; other characters are
// passed over. With `topLevel` 1 a country domain is spelled. 1; 0 when the
// token table is full. Each language's normaliser folder defines it.
int32_t UrlSegment_Speak(NormContext* context, int32_t start, int32_t length, const char* segment, char separator,
                         int32_t topLevel);
