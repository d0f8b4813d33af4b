// The say-as span cutter every build's NormRule_SayAsSpan runs. The markup
// pass writes each say-as element as a span of a fixed layout (a head naming
// the type, at most one pause or language field, the content, "</say-as>");
// the cutter finds the head in the build's table, copies the content out,
// runs the reading of its type and stamps the tokens the reading added with
// the span's pause time and language code.
#pragma once
#include <cstdint>
#include <span>

struct NormContext;
struct PatternMatch;

// A reading gets the content as a NUL-ended copy and the content's offset in
// the span text, adds its tokens over [offset, offset + content length) and
// returns the content length, 0 to stop the span (a full table, a speller
// failure, a word line that would not fit) or -1 to refuse it (the bytes are
// then read as plain text).
using SayAsSpanHandlerFn = int32_t (*)(NormContext* context, PatternMatch* match, const char* content,
                                       int32_t offset);

struct SayAsSpanType {
  const char* head;
  SayAsSpanHandlerFn read;
};

// The marks of the span layout; the markup pass above this layer owns them
// and each build passes them in.
struct SayAsSpanLayout {
  const char* end;    // the end mark, matched without regard to case
  char pauseMark;     // encloses a pause field after the head
  char languageMark;  // encloses a language field after the head
};

// What a read span left for its build to finish.
struct SayAsSpanRead {
  int32_t firstToken = 0;  // the token count before the reading
  int32_t language = 0;    // the span's language code (-1 for a pause span)
};

// Reads the span at `text` with the reading its head names in `types`
// (matched without regard to case as a prefix); `content` is the
// kWordLineBytes buffer the content is copied into. A refusal leaves no
// token. The bytes of the span, 0 to stop, -1 when the text is no span of a
// listed type or the reading refused.
int32_t SayAsSpan_Read(NormContext* context, PatternMatch* match, const char* text, int32_t offset,
                       std::span<const SayAsSpanType> types, const SayAsSpanLayout& layout, char* content,
                       SayAsSpanRead* read);

// The readings that are the same in every build. Both take their work lines
// from the context's scratch area (line 1, and line 3 for the address; the
// build's UrlSegment_Speak may use lines 1 and 2 but never line 3).
//
// "num:d": each digit by its name (NumberSpeller_Digits), one token.
int32_t SayAsSpan_Digits(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
// "net": an address cut by UrlSegment_Next and spoken segment by segment by
// the build's UrlSegment_Speak; the name after the last dot, before a path,
// a port or the end, is the top-level name. `match`, when given, is set to
// the content's span.
int32_t SayAsSpan_Net(NormContext* context, PatternMatch* match, const char* content, int32_t offset);
