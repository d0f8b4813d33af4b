#include "engine/kx_sentence_step.h"

#include <algorithm>

#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_text_prepare.h"
#include "normalise/norm_dispatch.h"

namespace {

// Where each range kind's values go in the word value arrays.
struct RangeKind {
  TagKind kind;
  WordValueArray target;
  bool keepsUnset;  // an unset -1 stays -1 instead of being clamped
};
constexpr RangeKind kRangeKinds[] = {
    {kTagKindPitch, kValuePitch, false},     {kTagKindSpeed, kValueSpeed, false},
    {kTagKindVolume, kValueVolume, false},   {kTagKindEmotion, kValueEmotion, true},
    {kTagKindIntonation, kValueIntonation, false}, {kTagKindPattern, kValuePattern, true},
    {kTagKindFormant, kValueFormant, false},
};

int32_t ClampKind(int32_t kind, int32_t value) {
  return std::clamp(value, kMarkupValueMin[kind], kMarkupValueMax[kind]);
}

bool ListUsable(const TagSpanList& list) {
  return list.count > 0 && list.positions != nullptr && list.values != nullptr;
}

void ApplyRange(TIB_variable* channel, const RangeKind& range, int32_t words) {
  const TagSpanList& list = channel->tagSpans[range.kind];
  if (!ListUsable(list)) return;
  const SentenceWord* w = channel->sentence->words;
  int32_t* values = channel->wordValues[range.target];
  int32_t assigned = 0;
  int32_t j = 0;
  for (int32_t e = 0; e < list.count; ++e) {
    // Word starts grow through the sentence, so j only moves forward.
    while (j < words && w[j].textStart < list.positions[e]) ++j;
    if (e > 0) {
      const int32_t value = list.values[e - 1];
      for (int32_t k = assigned; k < j; ++k) {
        if (value >= 0) {
          values[k] = ClampKind(range.kind, value);
        } else if (!(range.keepsUnset && values[k] == -1)) {
          values[k] = ClampKind(range.kind, values[k]);
        }
      }
    }
    assigned = std::max(assigned, j);
  }
}

// Sums the entries of the list from its read index whose positions lie in
// (after, before) into *sum (-1: none yet); the read index moves past every
// entry before `before`.
void SumPauses(TagSpanList& list, int32_t after, int32_t before, int32_t* sum) {
  while (list.readIndex < list.count && list.positions[list.readIndex] < before) {
    const int32_t at = list.readIndex++;
    if (list.positions[at] <= after) continue;
    const int64_t total = static_cast<int64_t>(*sum < 0 ? 0 : *sum) + list.values[at];
    *sum = static_cast<int32_t>(std::clamp<int64_t>(total, 0, kMaxPause));
  }
}

}  // namespace

int32_t ChannelSettings_Resolve(const TIB_fixed* speaker, TIB_variable* channel) {
  if (channel == nullptr) return 1;
  const EffectiveSettings e = Channel_EffectiveSettings(speaker, channel);
  const int32_t values[5] = {e.pitch, e.speed, e.volume, e.intonation, e.formant};
  for (int32_t i = 0; i < 5; ++i) channel->resolvedSettings[0][i] = channel->resolvedSettings[1][i] = values[i];
  channel->callPause = -1;
  return 1;
}

int32_t Channel_ApplyMarkupProsody(TIB_variable* channel, int32_t spanEnd) {
  if (channel == nullptr || channel->sentence == nullptr) return 1;
  const SentenceWord* w = channel->sentence->words;
  const int32_t words = std::clamp<int32_t>(channel->sentence->wordCount, 0, kMaxSentenceWords);
  for (const RangeKind& range : kRangeKinds) ApplyRange(channel, range, words);

  TagSpanList& pauses = channel->tagSpans[kTagKindPause];
  if (ListUsable(pauses)) {
    for (int32_t k = 0; k < words; ++k) {
      int32_t& pause = channel->wordValues[kValuePauseBefore][k];
      SumPauses(pauses, k == 0 ? -1 : w[k - 1].textEnd, w[k].textStart, &pause);
    }
    channel->trailingPause = -1;
    if (spanEnd >= channel->textLength) {
      const int32_t after = words > 0 ? w[words - 1].textEnd : -1;
      SumPauses(pauses, after, channel->textLength + 1, &channel->trailingPause);
    }
  }

  TagSpanList& breaks = channel->tagSpans[kTagKindBreak];
  if (ListUsable(breaks) && words > 0) {
    for (int32_t k = 0; k < words; ++k) {
      const int32_t before = k + 1 < words ? w[k + 1].textStart : spanEnd;
      while (breaks.readIndex < breaks.count && breaks.positions[breaks.readIndex] < before) {
        const int32_t at = breaks.readIndex++;
        if (breaks.positions[at] > w[k].textEnd) channel->wordValues[kValueBreakStrength][k] = breaks.values[at];
      }
    }
  }
  return 1;
}

void Channel_MapWordPositions(TIB_variable* channel) {
  if (channel == nullptr || channel->sentence == nullptr) return;
  const int32_t* startMap = channel->positionMaps[kMapStart];
  const int32_t* endMap = channel->positionMaps[kMapEnd];
  const int32_t length = channel->textLength;
  if (startMap == nullptr || endMap == nullptr || length <= 0) return;
  // The maps hold one entry per internal byte; they may be shorter than the
  // text only when the channel's text was replaced without them.
  const int32_t mapped = std::min(length, channel->currentMapLength);
  if (mapped <= 0) return;
  const int32_t* unitMap = channel->positionMaps[kMapUnit];
  const bool units = Common_ReadSettings().textTypeForHighlight == 1 && unitMap != nullptr &&
                     channel->callerTextLength > 0;
  auto unit = [&](int32_t position) {
    return position < 0 ? -1 : unitMap[std::min(position, channel->callerTextLength - 1)];
  };
  SentenceRecord* sentence = channel->sentence;
  const int32_t words = std::clamp<int32_t>(sentence->wordCount, 0, kMaxSentenceWords);
  int32_t previousEnd = 0;
  for (int32_t i = 0; i < words; ++i) {
    SentenceWord& word = sentence->words[i];
    int32_t start = startMap[std::clamp(word.textStart, 0, mapped - 1)];
    int32_t end = endMap[std::clamp(word.textEnd, 0, mapped - 1)];
    if (units) {
      start = unit(start);
      end = unit(end);
      if (start < 0) start = previousEnd;
      if (end < 0) end = start;
    }
    word.textStart = start;
    word.textEnd = end;
    previousEnd = end;
  }
}

int32_t Channel_NormaliseSentence(const TIB_fixed* speaker, TIB_variable* channel) {
  if (channel == nullptr) return -1;
  auto* context = static_cast<NormContext*>(channel->normContext);
  for (;;) {
    ChannelSettings_Resolve(speaker, channel);
    const int32_t cursor = channel->textPosition;
    const bool more = context != nullptr && context->tokens != nullptr && channel->text != nullptr &&
                      cursor >= 0 && cursor < channel->textLength;
    if (!more) return Channel_HandOverSpan(speaker, channel, context, 0);
    // A tagger failure is not looked at: whatever tokens were made are used.
    TextNormaliser_Run(channel->text + cursor, context, 0);
    const int32_t consumed = std::clamp(context->consumedCount, 0, channel->textLength - cursor);
    if (consumed > 0 && context->tokens->count == 0) {
      channel->textPosition = cursor + consumed;
      continue;
    }
    return Channel_HandOverSpan(speaker, channel, context, consumed);
  }
}
