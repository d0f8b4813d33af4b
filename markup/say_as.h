// Say-as conversion: the markup pass hands the text a say-as, part-of-speech
// or language tag encloses to a converter here, which rewrites it into a
// say-as span (a head naming the type, optional pause field, the normalised
// content, "</say-as>") that the normaliser later reads aloud. The table of
// interpret-as names and the converters are in markup/say_as_internal.h.
#pragma once
#include <cstdint>

struct NormContext;

// Looks the interpret-as name up (case-insensitively) and runs its converter.
// `content` is writable (trimmed in place); `format` and `detail` are writable
// buffers of at least 5 bytes (converters may write their defaults there);
// texts are empty when the attribute was not given. 1 with the span and its
// NUL in `out`; -1 with the content copied into `out` otherwise. The context
// is not read.
int32_t SayAs_Convert(char* content, char* out, int32_t outSize, const char* interpretAs, char* format, char* detail,
                      const char* pauseTime, NormContext* context);
// A pos span for a word given with a part-of-speech tag name. 1 with the
// span; -1 with the trimmed word copied into `out`, or `out` untouched when
// the span would not fit.
int32_t SayAs_PartOfSpeech(const char* tagName, char* word, char* out, int32_t outSize);
// A lang_e or lang_l span for text given with a language attribute. 1 with
// the span; -1 with `out` untouched.
int32_t SayAs_Language(const char* language, const char* text, char* out, int32_t outSize);
