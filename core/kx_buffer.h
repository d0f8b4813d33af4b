// In-place tokenisers over a NUL-terminated text buffer; `end` is the address
// of the buffer's terminating NUL.
#pragma once

// Next blank-separated token, or null; the blank after it becomes a NUL.
char* Buffer_NextToken(char** cursor, char* end);
// Next non-blank line without its leading blanks, or null; the line end
// becomes a NUL.
char* Buffer_NextLine(char** cursor, char* end);
