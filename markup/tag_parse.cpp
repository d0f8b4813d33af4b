// The markup pass, the dispatcher and the steps every tag handler shares.
#include <algorithm>
#include <cstring>

#include "core/kx_mem.h"
#include "core/kx_regex.h"
#include "core/kx_str.h"
#include "markup/tag_internal.h"

namespace {

bool InSet(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// The lists whose opening and closing tags are paired.
constexpr int32_t kPairedKinds[] = {kTagKindPitch,      kTagKindSpeed,   kTagKindVolume, kTagKindEmotion,
                                    kTagKindIntonation, kTagKindPattern, kTagKindFormant};

}  // namespace

namespace {

// The first `pattern` that starts at from[0..limit-1], or null; never reads
// past the text's NUL. A body must be shorter than kMarkupFieldBytes, so the
// end text is looked for only where it could end one: a text of many
// unended tags costs a bounded search per tag.
const char* FindWithin(const char* from, int32_t limit, const char* pattern, int32_t patternLength) {
  for (int32_t i = 0; i < limit && from[i] != '\0'; ++i) {
    if (from[i] == pattern[0] && std::strncmp(from + i, pattern, static_cast<size_t>(patternLength)) == 0) {
      return from + i;
    }
  }
  return nullptr;
}

}  // namespace

bool Tag_ReadBody(const TagRow& row, const char* text, int32_t cursor, TagBody* body) {
  const char* from = text + cursor + row.tagLength;
  const char* found = FindWithin(from, kMarkupFieldBytes, row.end, row.endLength);
  if (found == nullptr) return false;
  // "<kxml_x_>" style: a '>' right after '_' is taken for part of the body
  // once, and the body runs to the next end text.
  if (kMarkupSymbolPairs && found > from && found[-1] == '_' && row.end[0] == '>') {
    const auto used = static_cast<int32_t>(found + 1 - from);
    found = FindWithin(found + 1, kMarkupFieldBytes - used, row.end, row.endLength);
    if (found == nullptr) return false;
  }
  const auto length = static_cast<int64_t>(found - from);
  if (length >= kMarkupFieldBytes) return false;
  body->length = static_cast<int32_t>(length);
  std::memcpy(body->text, from, static_cast<size_t>(length));
  body->text[length] = '\0';
  body->tagBytes = row.tagLength + body->length + row.endLength;
  return true;
}

bool Tag_Matches(const MarkupPass& pass, int32_t pattern, const char* body) {
  if (pass.patterns == nullptr) return false;
  return Regex_ExecList(body, pass.patterns, pattern) != 0;
}

bool Tag_IsEmptyBody(const MarkupPass& pass, const TagBody& body) { return Tag_Matches(pass, 0, body.text); }

bool Tag_IsClosingText(const char* text, int32_t cursor) { return Str_CaseCompareN(text + cursor, "</", 2) == 0; }

bool Tag_Token(const char* body, const char* set, int32_t index, char* out, int32_t outSize) {
  int32_t at = 0;
  for (int32_t k = 0;; ++k) {
    while (InSet(body[at], set)) ++at;
    if (body[at] == '\0') return false;
    const int32_t first = at;
    while (body[at] != '\0' && !InSet(body[at], set)) ++at;
    if (k == index) {
      const int32_t n = std::min(at - first, outSize - 1);
      std::memcpy(out, body + first, static_cast<size_t>(n));
      out[n] = '\0';
      return true;
    }
  }
}

int32_t Tag_FindClosing(MarkupPass* pass, const char* text, int32_t from, const char* lower, const char* upper) {
  // The earliest closing text at or after an earlier search's start is also
  // the answer for any later start up to it, so many opening tags without
  // their closing tag search the rest of the text once, not once each.
  ClosingSearch* slot = nullptr;
  for (ClosingSearch& c : pass->closing) {
    if (c.lower == lower || c.lower == nullptr) {
      slot = &c;
      break;
    }
  }
  if (slot != nullptr && slot->lower == lower && from >= slot->from && (slot->found < 0 || from <= slot->found)) {
    return slot->found;
  }
  const char* a = std::strstr(text + from, lower);
  const char* b = std::strstr(text + from, upper);
  const char* found = a == nullptr ? b : (b == nullptr ? a : std::min(a, b));
  const int32_t at = found == nullptr ? -1 : static_cast<int32_t>(found - text);
  if (slot != nullptr) *slot = ClosingSearch{lower, from, at};
  return at;
}

int32_t Tag_ParseClamped(const char* text, int32_t lo, int32_t hi) {
  const char* p = text;
  while (Markup_IsWhiteSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) v = std::min<int64_t>(v * 10 + (*p - '0'), int64_t{1} << 40);
  if (negative) v = -v;
  return static_cast<int32_t>(std::clamp<int64_t>(v, lo, hi));
}

void Tag_WritePair(MarkupPass* pass, unsigned char a, unsigned char b, int32_t cursor, int32_t tagBytes) {
  TextWriter* w = pass->w;
  TextWriter_Put(w, static_cast<char>(a), cursor, cursor + tagBytes - 1);
  TextWriter_Put(w, static_cast<char>(b), cursor, cursor + tagBytes - 1);
}

void Tag_AddEntry(MarkupPass* pass, int32_t kind, int32_t position, int32_t value) {
  TagSpanList& list = pass->lists[kind];
  if (TextWriter_Writing(*pass->w) && list.count < pass->listRoom[kind] && list.positions != nullptr &&
      list.values != nullptr) {
    list.positions[list.count] = position;
    list.values[list.count] = value;
  }
  ++list.count;
}

MarkupItem* Tag_AddMark(MarkupPass* pass) {
  MarkupItemList* marks = pass->marks;
  const int32_t index = pass->markCount++;
  if (!TextWriter_Writing(*pass->w) || marks == nullptr || marks->items == nullptr || index >= pass->markRoom) {
    return nullptr;
  }
  return &marks->items[index];
}

int32_t Tag_GetAttribute(char* out, int32_t outSize, const char* body, const char* name, const char* set) {
  if (out == nullptr || outSize <= 0 || body == nullptr || name == nullptr) return 0;
  out[0] = '\0';
  // The first token equal to the name, as the set splits the body.
  int32_t at = 0;
  int32_t found = -1;
  const auto nameLength = static_cast<int32_t>(std::strlen(name));
  while (found < 0) {
    while (InSet(body[at], set)) ++at;
    if (body[at] == '\0') return 0;
    const int32_t first = at;
    while (body[at] != '\0' && !InSet(body[at], set)) ++at;
    if (at - first == nameLength && Str_CaseCompareN(body + first, name, nameLength) == 0) found = first;
  }
  // Past the name and the one delimiter that ends it, then past the set's
  // characters but its last, which is the quote.
  at = found + nameLength;
  if (body[at] != '\0') ++at;
  const auto setLength = static_cast<int32_t>(std::strlen(set));
  while (body[at] != '\0' && setLength > 0 && body[at] != set[setLength - 1] && InSet(body[at], set)) ++at;
  const char quote = body[at];
  if (quote == '\0') return 0;
  while (body[at] == quote) ++at;
  const int32_t first = at;
  while (body[at] != '\0' && body[at] != quote) ++at;
  if (at == first) return 0;
  const int32_t n = std::min(at - first, outSize - 1);
  std::memcpy(out, body + first, static_cast<size_t>(n));
  out[n] = '\0';
  return 1;
}

int32_t TagTable_Dispatch(MarkupPass* pass, const char* text, int32_t* cursor) {
  const TagRow* best = nullptr;
  for (const TagRow* row = TagTable.data(); row->tag != nullptr; ++row) {
    if (best != nullptr && row->tagLength <= best->tagLength) continue;
    // A NUL inside the compared length never equals a tag character.
    if (Str_CaseCompareN(text + *cursor, row->tag, row->tagLength) == 0) best = row;
  }
  if (best == nullptr) return 0;
  const int32_t savedCursor = *cursor;
  const int32_t savedLength = pass->w->length;
  int32_t savedCounts[kTagKindCount];
  for (int32_t k = 0; k < kTagKindCount; ++k) savedCounts[k] = pass->lists[k].count;
  const int32_t savedMarks = pass->markCount;
  if (best->handler(pass, *best, text, cursor) == 1) return 1;
  *cursor = savedCursor;
  pass->w->length = savedLength;
  for (int32_t k = 0; k < kTagKindCount; ++k) pass->lists[k].count = savedCounts[k];
  pass->markCount = savedMarks;
  return 0;
}

void TagSpanList_Pair(TagSpanList* list) {
  if (list == nullptr || list->count <= 0 || list->positions == nullptr || list->values == nullptr) return;
  const int32_t n = list->count;
  auto* partner = static_cast<int32_t*>(Mem_Alloc(n * static_cast<int32_t>(sizeof(int32_t))));
  if (partner == nullptr) {
    list->count = 0;
    return;
  }
  // Each opening entry, from the last back, takes the first free closing
  // entry after it. partner[i]: the opening entry of closing entry i, or -1.
  auto match = [&](int32_t count) {
    for (int32_t i = 0; i < count; ++i) partner[i] = -1;
    for (int32_t i = count - 1; i >= 0; --i) {
      if (list->values[i] < 0) continue;
      for (int32_t j = i + 1; j < count; ++j) {
        if (list->values[j] == -1 && partner[j] == -1) {
          partner[j] = i;
          partner[i] = i;  // taken
          break;
        }
      }
    }
  };
  match(n);
  int32_t kept = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (partner[i] < 0) continue;
    list->positions[kept] = list->positions[i];
    list->values[kept] = list->values[i];
    ++kept;
  }
  list->count = kept;
  match(kept);
  for (int32_t i = 0; i < kept; ++i) {
    if (list->values[i] != -1) continue;
    const int32_t opening = partner[i];
    list->values[i] = opening <= 0 ? -1 : list->values[opening - 1];
  }
  Mem_Free(partner);
}

int32_t MarkupItemList_Create(MarkupItemList** list) {
  if (list == nullptr) return -1;
  *list = static_cast<MarkupItemList*>(Mem_AllocZero(1, sizeof(MarkupItemList)));
  if (*list == nullptr) return -1;
  (*list)->first = -1;
  (*list)->last = -1;
  return 1;
}

int32_t MarkupItemList_Alloc(MarkupItemList* list, int32_t count) {
  if (list == nullptr) return -1;
  Mem_Free(list->items);
  list->items = nullptr;
  list->count = 0;
  if (count <= 0) return 1;
  list->items = static_cast<MarkupItem*>(Mem_AllocZero(count, sizeof(MarkupItem)));
  if (list->items == nullptr) return -1;
  for (int32_t i = 0; i < count; ++i) list->items[i].textPosition = -1;
  list->count = count;
  return 1;
}

int32_t MarkupItemList_Free(MarkupItemList* list) {
  if (list == nullptr) return 1;
  Mem_Free(list->items);
  Mem_Free(list);
  return 1;
}

int32_t TextPass_Markup(MarkupPass* pass, const char* input, TextWriter* w) {
  pass->w = w;
  for (ClosingSearch& c : pass->closing) c = ClosingSearch{nullptr, 0, -1};
  if (pass->open != nullptr) std::memset(pass->open, 0, kMarkupOpenFlagCount);
  if (pass->stack != nullptr && pass->stackBytes > 0) std::memset(pass->stack, 0xFF, static_cast<size_t>(pass->stackBytes));
  if (pass->stackIndex != nullptr) *pass->stackIndex = 0;
  const bool writing = TextWriter_Writing(*w);
  if (writing) {
    // The room the measure pass counted; a pass without marks leaves the
    // mark list as it found it.
    for (int32_t k = 0; k < kTagKindCount; ++k) {
      const int32_t count = pass->lists[k].count;
      pass->listRoom[k] = TagSpanList_Reset(&pass->lists[k], count) == 1 ? std::max(count, 0) : 0;
    }
    pass->markRoom = 0;
    if (pass->markCount > 0 && pass->marks != nullptr &&
        MarkupItemList_Alloc(pass->marks, pass->markCount) == 1) {
      pass->markRoom = pass->markCount;
    }
  }
  for (int32_t k = 0; k < kTagKindCount; ++k) pass->lists[k].count = 0;
  pass->markCount = 0;

  const int32_t n = w->inputLength;
  int32_t at = 0;
  while (at < n) {
    const char c = input[at];
    if (SpecialSymbol_Is(input + at)) {
      // A symbol's code byte may be '<': the three bytes stay one.
      TextWriter_Copy(w, input, at, 3);
      at += 3;
      continue;
    }
    if (c == '<' && pass->patterns != nullptr && TagTable_Dispatch(pass, input, &at) == 1) continue;
    TextWriter_Copy(w, input, at, 1);
    ++at;
  }
  const int32_t length = TextWriter_Finish(w);
  if (writing) {
    for (int32_t k = 0; k < kTagKindCount; ++k) {
      TagSpanList& list = pass->lists[k];
      list.count = std::min(list.count, pass->listRoom[k]);
      list.readIndex = 0;
    }
    for (const int32_t kind : kPairedKinds) TagSpanList_Pair(&pass->lists[kind]);
    if (pass->marks != nullptr && pass->markRoom > 0) pass->marks->count = std::min(pass->markCount, pass->markRoom);
  }
  return length;
}
