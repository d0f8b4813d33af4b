// The address segment cutter of the English builds (a build that cuts
// addresses otherwise replaces this file).
#include "normalise/url_segment.h"

#include <cstring>

int32_t UrlSegment_Next(char* segment, int32_t segmentSize, const char* text, char* separator, int32_t* allDigits) {
  if (segment != nullptr && segmentSize > 0) segment[0] = '\0';
  if (separator != nullptr) *separator = '\0';
  if (allDigits != nullptr) *allDigits = 1;
  if (text == nullptr) return 0;
  int32_t n = 0;
  bool digits = true;
  while (text[n] != '\0' && std::strchr(kUrlSegmentSeparators, text[n]) == nullptr) {
    if (text[n] < '0' || text[n] > '9') digits = false;
    if (segment != nullptr && n + 1 < segmentSize) {
      segment[n] = text[n];
      segment[n + 1] = '\0';
    }
    ++n;
  }
  if (allDigits != nullptr) *allDigits = digits ? 1 : 0;
  if (text[n] == '\0') return n;
  if (separator != nullptr) *separator = text[n];
  return n + 1;
}
