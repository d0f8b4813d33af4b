#include "engine/kx_text_prepare.h"

#include <algorithm>
#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_mem.h"
#include "engine/kx_engine.h"
#include "markup/tag_table.h"
#include "markup/text_passes.h"

namespace {

int32_t* NewMap(int32_t entries) {
  return static_cast<int32_t*>(Mem_Alloc(std::max(entries, 1) * static_cast<int32_t>(sizeof(int32_t))));
}

void FreeMaps(int32_t** maps, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    Mem_Free(maps[i]);
    maps[i] = nullptr;
  }
}

// One pass over `input` (freed here): measured, then written into a text
// and maps of exactly the measured size. The new text, or null when memory
// is refused (the channel then holds no maps).
template <typename Pass>
char* RunPass(TIB_variable* channel, char* input, Pass pass) {
  const auto inputLength = static_cast<int32_t>(std::strlen(input));
  channel->currentMapLength = -1;
  TextWriter measure = TextWriter_Measure(inputLength);
  const int32_t n = pass(input, &measure);

  // The maps of the input become the previous maps of the write pass.
  channel->previousMaps[kMapStart] = channel->positionMaps[kMapStart];
  channel->previousMaps[kMapEnd] = channel->positionMaps[kMapEnd];
  channel->previousMapLength = inputLength;
  channel->positionMaps[kMapStart] = NewMap(n);
  channel->positionMaps[kMapEnd] = NewMap(n);
  auto* output = static_cast<char*>(Mem_Alloc(n + 1));
  char* result = nullptr;
  if (output != nullptr && channel->positionMaps[kMapStart] != nullptr && channel->positionMaps[kMapEnd] != nullptr) {
    TextWriter w{};
    w.out = output;
    w.start = channel->positionMaps[kMapStart];
    w.end = channel->positionMaps[kMapEnd];
    w.capacity = n;
    w.inputStart = channel->previousMaps[kMapStart];
    w.inputEnd = channel->previousMaps[kMapEnd];
    w.inputLength = inputLength;
    const int32_t written = pass(input, &w);
    // The writer never goes past the measured size; a shorter write pass
    // leaves its maps valid up to what it wrote.
    channel->currentMapLength = written;
    result = output;
  } else {
    Mem_Free(output);
    FreeMaps(channel->positionMaps, 2);
  }
  FreeMaps(channel->previousMaps, 2);
  channel->previousMapLength = 0;
  Mem_Free(input);
  return result;
}

// Unit numbers of the caller's bytes: a marker pair counts as one unit.
void FillUnitMap(int32_t* units, const char* text, int32_t n) {
  int32_t unit = 0;
  for (int32_t i = 0; i < n; ++unit) {
    if (MarkerPair_Is(text + i)) {
      units[i] = units[i + 1] = unit;
      i += 2;
    } else {
      units[i++] = unit;
    }
  }
}

// The caller position (or unit) of an internal position. Positions one past
// the caller's text (text appended after it) stay one past it.
int32_t CallerPosition(const TIB_variable* channel, int32_t internal, bool units) {
  const int32_t length = channel->currentMapLength;
  if (length <= 0) return 0;
  const int32_t position = channel->positionMaps[kMapStart][std::clamp(internal, 0, length - 1)];
  if (!units) return position;
  const int32_t callerLength = channel->callerTextLength;
  const int32_t* unitMap = channel->positionMaps[kMapUnit];
  if (callerLength <= 0 || unitMap == nullptr) return 0;
  if (position >= callerLength) return unitMap[callerLength - 1] + 1;
  return unitMap[std::max(position, 0)];
}

}  // namespace

char* InitialTextProcess(TIB_variable* channel, const char* text, int32_t keep) {
  if (channel == nullptr || text == nullptr) return nullptr;
  const size_t length = std::strlen(text);
  if (length > static_cast<size_t>(kMaxInternalText)) {
    if (keep != 0) Mem_Free(const_cast<char*>(text));
    return nullptr;
  }
  const auto n = static_cast<int32_t>(length);
  char* current = nullptr;
  if (keep != 0) {
    current = const_cast<char*>(text);
  } else {
    current = static_cast<char*>(Mem_Alloc(n + 1));
    if (current == nullptr) return nullptr;
    std::memcpy(current, text, length + 1);
  }

  FreeMaps(channel->positionMaps, 3);
  FreeMaps(channel->previousMaps, 2);
  channel->currentMapLength = -1;
  channel->callerTextLength = 0;
  for (int32_t i = 0; i < 3; ++i) channel->positionMaps[i] = NewMap(n);
  if (channel->positionMaps[kMapStart] == nullptr || channel->positionMaps[kMapEnd] == nullptr ||
      channel->positionMaps[kMapUnit] == nullptr) {
    FreeMaps(channel->positionMaps, 3);
    Mem_Free(current);
    return nullptr;
  }
  // Each map has at least one entry, so an empty text still maps byte 0.
  for (int32_t i = 0; i < std::max(n, 1); ++i) {
    channel->positionMaps[kMapStart][i] = channel->positionMaps[kMapEnd][i] = i < n ? i : 0;
    channel->positionMaps[kMapUnit][i] = 0;
  }
  FillUnitMap(channel->positionMaps[kMapUnit], current, n);
  channel->callerTextLength = n;
  channel->currentMapLength = n;
  // An empty text has nothing to rewrite; a channel given a sentence source
  // of its own reads its text as it stands (phone names, not markup).
  if (n == 0 || channel->sentenceSource != nullptr) return current;

  const CommonSettings common = Common_ReadSettings();
  const UserDict* dict = channel->userDict;
  current = RunPass(channel, current, [dict](const char* in, TextWriter* w) { return TextPass_UserDict(dict, in, w); });
  if (current != nullptr) {
    current = RunPass(channel, current, [](const char* in, TextWriter* w) { return TextPass_Symbols(in, w); });
  }
  const bool pauses = (channel->call.textMode & ~2) != 4 && channel->outputMode == 0;
  if (current != nullptr && pauses) {
    current = RunPass(channel, current, [&common](const char* in, TextWriter* w) {
      return TextPass_Pauses(common.firstPause, common.lastPause, in, w);
    });
  }
  if (current != nullptr) {
    MarkupPass markup{};
    markup.patterns = CommonBlock != nullptr ? CommonBlock->tagPatterns : nullptr;
    markup.lists = channel->tagSpans;
    markup.marks = channel->markupItems;
    markup.open = channel->markupOpen;
    markup.stack = channel->markupStack;
    markup.stackBytes = kMarkupStackBytes;
    markup.stackIndex = &channel->markupStackIndex;
    markup.context = static_cast<NormContext*>(channel->normContext);
    current = RunPass(channel, current, [&markup](const char* in, TextWriter* w) {
      return TextPass_Markup(&markup, in, w);
    });
    if (current != nullptr && markup.markCount > 0 && channel->markupItems != nullptr) {
      // The marks this pass made, from internal to caller positions.
      MarkupItemList* marks = channel->markupItems;
      const bool units = common.textTypeForHighlight == 1;
      for (int32_t i = 0; i < marks->count && marks->items != nullptr; ++i) {
        marks->items[i].textPosition = CallerPosition(channel, marks->items[i].textPosition, units);
      }
    }
  }
  if (current == nullptr) {
    // Counts a measure pass left without the write pass that fills them.
    for (TagSpanList& list : channel->tagSpans) TagSpanList_Free(&list);
    FreeMaps(channel->positionMaps, 3);
    channel->currentMapLength = -1;
    channel->callerTextLength = 0;
  }
  return current;
}
