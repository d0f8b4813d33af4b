/*
 * Cuts a text buffer into tokens or lines in place: both entry points share one scanner and differ
 * only in the test that ends a piece, while the caller's cursor carries the position between
 * calls.
 */
#include "core/kx_buffer.h"

#include "core/kx_str.h"

namespace {

inline bool IsBlank(char c) { return (Char_ClassS(c) & kCharBlank) != 0; }

// Skips blanks and NUL bytes up to and including end; null when nothing
// else is left.
char* SkipToContent(char* p, char* end) {
  while (p <= end && (*p == '\0' || IsBlank(*p))) ++p;
  return p <= end ? p : nullptr;
}

template <typename IsStop>
char* NextPiece(char** cursor, char* end, IsStop isStop) {
  if (cursor == nullptr || *cursor == nullptr || end == nullptr || *cursor > end) return nullptr;
  char* start = SkipToContent(*cursor, end);
  if (start == nullptr || start == end) return nullptr;
  // Running up to end itself lets the terminating NUL close the last piece; the cursor then passes
  // end, so the next call returns null.
  for (char* p = start; p <= end; ++p) {
    if (*p == '\0' || isStop(*p)) {
      *p = '\0';
      *cursor = p + 1;
      return start;
    }
  }
  return nullptr;
}

}  // namespace

char* Buffer_NextToken(char** cursor, char* end) {
  return NextPiece(cursor, end, [](char c) { return IsBlank(c); });
}

char* Buffer_NextLine(char** cursor, char* end) {
  return NextPiece(cursor, end, [](char c) { return c == '\n' || c == '\r'; });
}
