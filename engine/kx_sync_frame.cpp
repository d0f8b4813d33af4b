// Frame fields of the sync records and mark resolution for the frame-wise
// calls with timing.
#include "engine/kx_sync_frame.h"

#include "engine/kx_engine.h"

namespace {

// Sample arithmetic wraps instead of overflowing on a synthesis of more than
// 2^31 samples (a day of speech).
int32_t AddSamples(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// A view of one record that follows only indexes inside its capacities.
struct Ring {
  const SyncWordEntry* words;
  int32_t wordCapacity;
  int32_t phoneCapacity;

  explicit Ring(const SyncInfo_New* record)
      : words(record != nullptr ? record->words : nullptr),
        wordCapacity(SyncRecord_WordCapacity(record)),
        phoneCapacity(SyncRecord_PhoneCapacity(record)) {}

  bool Valid() const { return wordCapacity > 0 && phoneCapacity > 0; }
  bool HoldsWord(int32_t w) const { return w >= 0 && w < wordCapacity; }
  bool HoldsPhone(int32_t p) const { return p >= 0 && p < phoneCapacity; }
  int32_t Next(int32_t w) const { return w + 1 >= wordCapacity ? 0 : w + 1; }
  int32_t Previous(int32_t w) const { return w <= 0 ? wordCapacity - 1 : w - 1; }
  int32_t PhoneCount(int32_t w) const { return std::clamp<int32_t>(words[w].phoneCount, 0, phoneCapacity); }
  // Samples of phone p (inside the phone capacity) of word w.
  int32_t PhoneSamples(int32_t w, int32_t p) const {
    return words[w].phones != nullptr ? words[w].phones[p].samples : 0;
  }
};

// The position one sample before p, in the same word and phone.
SyncPosition Before(const SyncPosition& p) {
  return {AddSamples(p.sample, -1), p.word, p.sampleInWord - 1, p.phone, p.sampleInPhone - 1};
}

}  // namespace

int32_t SyncFrame_Samples(int32_t bytes, int32_t type) {
  if (bytes <= 0) return 0;
  return type == KX_BUFFER_PCM16 ? bytes / 2 : bytes;
}

int32_t SyncInfo_AdvanceFrame(SyncInfo_New* record, int32_t bytes, int32_t type) {
  const Ring ring(record);
  if (!ring.Valid()) return -1;
  const SyncPosition end = record->frameEnd;
  if (!ring.HoldsWord(end.word) || !ring.HoldsPhone(end.phone)) return -1;
  const int32_t samples = SyncFrame_Samples(bytes, type);

  SyncPosition start{AddSamples(end.sample, 1), end.word, end.sampleInWord + 1, end.phone, end.sampleInPhone + 1};
  if (start.sampleInPhone == ring.PhoneSamples(start.word, start.phone)) {
    // The old frame ended on the phone's last sample.
    if (start.phone >= ring.PhoneCount(start.word) - 1) {
      start.word = ring.Next(start.word);
      start.phone = 0;
      start.sampleInWord = 0;
    } else {
      ++start.phone;
    }
    start.sampleInPhone = 0;
  }
  record->frameStart = start;

  // Walk the phones from the start on until they hold the frame's samples.
  SyncPosition reached = Before(start);
  int32_t remaining = samples;
  int32_t w = start.word;
  int32_t p = start.phone;
  int32_t inWord = start.sampleInWord;
  int32_t inPhone = start.sampleInPhone;
  for (int32_t visited = 0; remaining > 0 && visited < ring.wordCapacity; ++visited) {
    const int32_t count = ring.PhoneCount(w);
    for (; p < count; ++p) {
      const int32_t left = std::max(ring.PhoneSamples(w, p) - inPhone, 0);
      if (left >= remaining) {
        reached = {0, w, inWord + remaining - 1, p, inPhone + remaining - 1};
        remaining = 0;
        break;
      }
      if (left > 0) reached = {0, w, inWord + left - 1, p, inPhone + left - 1};
      remaining -= left;
      inWord += left;
      inPhone = 0;
    }
    if (remaining == 0) break;
    w = ring.Next(w);
    p = 0;
    inWord = 0;
    inPhone = 0;
  }
  // The sample numbers count what was delivered, also when the ring fell
  // short of it.
  reached.sample = AddSamples(start.sample, samples - 1);
  record->frameEnd = reached;
  return 1;
}

int32_t MarkupItemList_ResolveFrame(MarkupItemList* list, const SyncInfo_New* record, int32_t flag) {
  if (list == nullptr) return -1;
  list->first = -1;
  list->last = -1;
  const int32_t count = list->items != nullptr ? std::max(list->count, 0) : 0;
  const Ring ring(record);
  if (count == 0 || !ring.Valid()) return -1;
  const SyncPosition& start = record->frameStart;
  const int32_t w0 = start.word;
  const int32_t w1 = record->frameEnd.word;
  if (!ring.HoldsWord(w0) || !ring.HoldsWord(w1)) return -1;
  const bool onWordStart = start.sampleInWord == 0;
  if (w0 == w1 && !onWordStart) return -1;

  const SyncWordEntry* words = ring.words;
  const SyncWordEntry& first = words[w0];
  const SyncWordEntry& previous = words[ring.Previous(w0)];
  const int32_t endStart = words[w1].textStart;
  auto before = [&](int32_t position) {
    if (!onWordStart || position >= first.textStart) return false;
    return flag == 0 || position > previous.textEnd;
  };
  auto inside = [&](int32_t position) { return position > first.textEnd && position < endStart; };

  // The sample offset of a mark between two words of the frame: the
  // samples of the words up to the one it follows, less those of the start
  // word before the frame; -1 when it follows none (it lies inside a word).
  auto offsetAfterWord = [&](int32_t position) -> int64_t {
    int64_t offset = -static_cast<int64_t>(start.sampleInWord);
    int32_t j = w0;
    for (int32_t steps = 0; j != w1 && steps < ring.wordCapacity; ++steps) {
      const int32_t next = ring.Next(j);
      offset += words[j].samples;
      if (position > words[j].textEnd && position < words[next].textStart) return std::max<int64_t>(offset, 0);
      j = next;
    }
    return -1;
  };

  // The first pass only checks, so that a buffer that cannot place one of
  // its marks leaves every mark as it was.
  int32_t from = -1;
  int32_t to = -1;
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (int32_t i = 0; i < count; ++i) {
      MarkupItem& item = list->items[i];
      const int32_t position = item.textPosition;
      if (before(position)) {
        if (pass == 1) {
          item.sampleOffset = 0;
          item.samplePosition = flag == 0 ? 0 : start.sample;
        }
      } else if (inside(position)) {
        const int64_t offset = offsetAfterWord(position);
        if (offset < 0) return -1;
        if (pass == 1) {
          item.sampleOffset = static_cast<int32_t>(std::min<int64_t>(offset, INT32_MAX));
          item.samplePosition = AddSamples(item.sampleOffset, start.sample);
        }
      } else {
        continue;
      }
      if (pass == 0) {
        if (from < 0) from = i;
        to = i;
      }
    }
    if (from < 0) return -1;
  }
  list->first = from;
  list->last = to;
  return 1;
}

int32_t MarkupItemList_ResolveRest(MarkupItemList* list, int32_t lastResolved, int32_t position) {
  if (list == nullptr) return 0;
  list->first = -1;
  list->last = -1;
  const int32_t count = list->items != nullptr ? std::max(list->count, 0) : 0;
  const int32_t from = std::max(lastResolved + 1, 0);
  if (from >= count) return 0;
  for (int32_t i = from; i < count; ++i) {
    list->items[i].sampleOffset = 0;
    list->items[i].samplePosition = position;
  }
  list->first = from;
  list->last = count - 1;
  return count - from;
}

void SyncFrame_Deliver(TIB_variable* channel, int32_t bytes, int32_t type, int32_t flag) {
  if (channel == nullptr) return;
  SyncInfo_AdvanceFrame(channel->stream.syncNew, bytes, type);
  MarkupItemList* marks = channel->markupItems;
  MarkupItemList_ResolveFrame(marks, channel->stream.syncNew, flag);
  if (marks != nullptr && marks->last >= 0) channel->lastResolvedMark = marks->last;
  channel->samplesDelivered = AddSamples(channel->samplesDelivered, SyncFrame_Samples(bytes, type));
}

bool SyncFrame_ResolveRemaining(TIB_variable* channel) {
  if (channel == nullptr) return false;
  MarkupItemList* marks = channel->markupItems;
  if (MarkupItemList_ResolveRest(marks, channel->lastResolvedMark, channel->samplesDelivered) == 0) return false;
  channel->lastResolvedMark = marks->last;
  return true;
}
