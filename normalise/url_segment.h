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
