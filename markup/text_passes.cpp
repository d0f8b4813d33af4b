/*
 * Carries text through the passes byte by byte, together with the caller positions each byte came
 * from. A pass walks its input by index and hands its output to the writer's put functions, which
 * look up the input maps and end in TextWriter_PutMapped, where a byte is counted and, in a write
 * pass, stored. TextWriter_Finish closes a pass. The user-dictionary and pause passes here rely on
 * this to run the same code for measuring and writing.
 */
#include "markup/text_passes.h"

#include <cstdio>
#include <cstring>

#include "core/kx_limits.h"
#include "lang_build.h"
#include "normalise/user_dict.h"

int32_t MarkerPair_Is(const char* text) {
  if (text == nullptr || text[0] == '\0' || text[1] == '\0') return 0;
  const auto a = static_cast<unsigned char>(text[0]);
  const auto b = static_cast<unsigned char>(text[1]);
  if (a == kCodeTagLead && (b == kCodeStrong || b == kCodePoint)) return 1;
  return kMarkupSymbolPairs && a == kCodeSymbolLead && b == kCodeTagLead ? 1 : 0;
}

int32_t SpecialSymbol_Is(const char* text) {
  // The tests run left to right, so a later byte is read only after the one before it proved not
  // to be the NUL.
  return kMarkupSymbolPairs && text != nullptr && static_cast<unsigned char>(text[0]) == kCodeSymbolLead &&
                 static_cast<unsigned char>(text[1]) == kCodeTagLead && text[2] != '\0'
             ? 1
             : 0;
}

TextWriter TextWriter_Measure(int32_t inputLength) {
  TextWriter w{};
  w.inputLength = inputLength;
  return w;
}

namespace {

// Where text appended after the input maps: one past its last byte's start.
int32_t TailPosition(const TextWriter& w) {
  // Uses the start map for both ends: if the last input byte starts at caller position 9, appended
  // text maps to 10.
  if (w.inputStart == nullptr || w.inputLength <= 0) return 0;
  return w.inputStart[w.inputLength - 1] + 1;
}

}  // namespace

int32_t TextWriter_SourceStart(const TextWriter& w, int32_t i) {
  if (w.inputStart == nullptr) return 0;
  if (i >= w.inputLength) return TailPosition(w);
  return w.inputStart[i < 0 ? 0 : i];
}

int32_t TextWriter_SourceEnd(const TextWriter& w, int32_t k) {
  if (w.inputEnd == nullptr) return 0;
  if (k >= w.inputLength) return TailPosition(w);
  return w.inputEnd[k < 0 ? 0 : k];
}

void TextWriter_PutMapped(TextWriter* w, char c, int32_t start, int32_t end) {
  // Tested before the pass kind is looked at, so measuring and writing stop at the same length.
  if (w->length >= kMaxInternalText) return;
  if (TextWriter_Writing(*w)) {
    // Only a pass that wrote more than it measured could reach the bound.
    if (w->length >= w->capacity) return;
    w->out[w->length] = c;
    if (w->start != nullptr) w->start[w->length] = start;
    if (w->end != nullptr) w->end[w->length] = end;
  }
  ++w->length;
}

void TextWriter_Put(TextWriter* w, char c, int32_t first, int32_t last) {
  if (!TextWriter_Writing(*w)) {
    TextWriter_PutMapped(w, c, 0, 0);
    return;
  }
  TextWriter_PutMapped(w, c, TextWriter_SourceStart(*w, first), TextWriter_SourceEnd(*w, last));
}

void TextWriter_PutText(TextWriter* w, const char* text, int32_t n, int32_t first, int32_t last) {
  const int32_t start = TextWriter_Writing(*w) ? TextWriter_SourceStart(*w, first) : 0;
  const int32_t end = TextWriter_Writing(*w) ? TextWriter_SourceEnd(*w, last) : 0;
  for (int32_t i = 0; i < n; ++i) TextWriter_PutMapped(w, text[i], start, end);
}

void TextWriter_Copy(TextWriter* w, const char* input, int32_t from, int32_t n) {
  for (int32_t i = from; i < from + n; ++i) TextWriter_Put(w, input[i], i, i);
}

int32_t TextWriter_Finish(TextWriter* w) {
  if (TextWriter_Writing(*w)) {
    // The NUL may land at index capacity, which is why the buffer holds one byte more than the
    // measured length.
    if (w->length > w->capacity) w->length = w->capacity;
    w->out[w->length] = '\0';
  }
  return w->length;
}

int32_t TextPass_UserDict(const UserDict* dict, const char* input, TextWriter* w) {
  const int32_t n = w->inputLength;
  // Without a usable case index the loop below still runs, only to keep marker pairs whole.
  const bool substitutes = dict != nullptr && dict->caseIndex != nullptr && dict->caseCount > 0;
  int32_t at = 0;
  while (at < n) {
    if (substitutes) {
      const int32_t found = UserDict_FindLongest(dict, input + at);
      if (found >= 0 && found < dict->caseCount) {
        const UserDictEntry& e = dict->caseIndex->entries[found];
        // A source running past the text (it cannot, as it matched) or an
        // empty one would not step: such an entry is passed over.
        if (e.substitution == 1 && e.sourceLength > 0 && e.sourceLength <= n - at && e.target != nullptr) {
          const auto targetLength = static_cast<int32_t>(std::strlen(e.target));
          // The smaller of the two lengths is copied, so the read stays inside the target's NUL.
          // Each target byte maps to the whole source: a 3-byte source at 10 gives first 10 and
          // last 12, whatever the target's length.
          TextWriter_PutText(w, e.target, targetLength < e.targetLength ? targetLength : e.targetLength, at,
                             at + e.sourceLength - 1);
          at += e.sourceLength;
          continue;
        }
      }
    }
    // Reached only when no entry was substituted here. Stepping over both bytes keeps a dictionary
    // search from starting at the second one.
    if (MarkerPair_Is(input + at)) {
      TextWriter_Put(w, input[at], at, at + 1);
      TextWriter_Put(w, input[at + 1], at, at + 1);
      at += 2;
      continue;
    }
    TextWriter_Put(w, input[at], at, at);
    ++at;
  }
  return TextWriter_Finish(w);
}

int32_t TextPass_Pauses(int32_t firstPause, int32_t lastPause, const char* input, TextWriter* w) {
  char head[kMarkupFieldBytes] = "";
  char tail[kMarkupFieldBytes] = "";
  if (firstPause > 0) std::snprintf(head, sizeof head, "<kxml_pause time=\"%d\"/>", static_cast<int>(firstPause));
  if (lastPause > 0) std::snprintf(tail, sizeof tail, "<kxml_pause time=\"%d\"/>", static_cast<int>(lastPause));
  const int32_t n = w->inputLength;
  TextWriter_PutText(w, head, static_cast<int32_t>(std::strlen(head)), 0, 0);
  TextWriter_Copy(w, input, 0, n);
  // Position n lies past the input, so the tail takes the appended-text position, while the head
  // shares the maps of input byte 0.
  TextWriter_PutText(w, tail, static_cast<int32_t>(std::strlen(tail)), n, n);
  return TextWriter_Finish(w);
}
