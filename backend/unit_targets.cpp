#include "backend/unit_targets.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "backend/unit_search.h"

#include "core/kx_mem.h"
#include "core/kx_sort.h"

namespace {

// Phrase type of every phrase but the sentence's last.
constexpr uint8_t kInnerPhraseType = 5;

bool TargetValid(const UnitSelectChannel* channel, int32_t target) {
  return channel != nullptr && channel->sentence != nullptr && target >= 0 && target < kMaxUnitSelectTargets &&
         channel->targets[target].word < kMaxSentenceWords && channel->targets[target].phone < kSentencePhonesPerWord;
}

bool SpeakerValid(const UnitSelectSpeaker* speaker) { return speaker != nullptr && speaker->db != nullptr; }

int64_t ClassSize(const UnitSelectSpeaker* speaker, int32_t cls) {
  const UnitClassTable& classes = speaker->db->classes;
  if (cls < 0 || cls >= classes.count || classes.sizes == nullptr) return 0;
  return classes.sizes[cls];
}

// Ascending, repeats dropped; the new count.
int16_t SortUnique(int32_t* classes, int32_t count) {
  if (count <= 0) return 0;
  IntroSort_Ints(count, classes);
  int32_t kept = 1;
  for (int32_t i = 1; i < count; ++i) {
    if (classes[i] != classes[kept - 1]) classes[kept++] = classes[i];
  }
  return static_cast<int16_t>(kept);
}

bool Contains(const int32_t* list, int32_t count, int32_t value) {
  for (int32_t i = 0; i < count; ++i) {
    if (list[i] == value) return true;
  }
  return false;
}

// The weights of a rank key's bytes: the class key's, then the context key's.
constexpr std::array<int32_t, kUnitRankKeyBytes> RankKeyWeights() {
  std::array<int32_t, kUnitRankKeyBytes> w{};
  for (int32_t i = 0; i < kUnitClassKeyBytes; ++i) w[i] = kClassKeyMismatchWeights[i];
  for (int32_t i = 0; i < kUnitContextKeyBytes; ++i) w[kUnitClassKeyBytes + i] = kContextKeyMismatchWeights[i];
  return w;
}

// [half][mask]: the weights of the bytes that differ, for the eight bytes
// of one half of a rank key (mask bit i: the half's byte i).
constexpr std::array<std::array<int32_t, 256>, 2> RankMaskWeights() {
  constexpr std::array<int32_t, kUnitRankKeyBytes> w = RankKeyWeights();
  std::array<std::array<int32_t, 256>, 2> t{};
  for (int32_t half = 0; half < 2; ++half) {
    for (int32_t m = 0; m < 256; ++m) {
      for (int32_t i = 0; i < 8; ++i) {
        if ((m >> i) & 1) t[half][m] += w[8 * half + i];
      }
    }
  }
  return t;
}
constexpr std::array<std::array<int32_t, 256>, 2> kRankMaskWeights = RankMaskWeights();

// Bit i set where byte i (bits 8i to 8i + 7) of the two words differs.
inline uint32_t DifferingBytes(uint64_t a, uint64_t b) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t x = a ^ b;
  const uint64_t high = (((x & kLow7) + kLow7) | x) & ~kLow7;  // 0x80 in each byte that is not zero
  // Each byte's flag, 8i bits up, moves to bit 56 + i.
  return static_cast<uint32_t>(((high >> 7) * 0x0102040810204080ull) >> 56);
}

// Eight bytes of a rank key, byte i at bits 8i whatever the byte order.
inline uint64_t RankKeyWord(const UnitRankKey& key, int32_t half) {
  const uint8_t* b = key.bytes + 8 * half;
  uint64_t word = 0;
  for (int32_t i = 7; i >= 0; --i) word = (word << 8) | b[i];
  return word;
}

// The weighted mismatch of class key plus context key, without a branch.
inline int32_t RankKeyMismatch(uint64_t low, uint64_t high, const UnitRankKey& key) {
  return kRankMaskWeights[0][DifferingBytes(low, RankKeyWord(key, 0))] +
         kRankMaskWeights[1][DifferingBytes(high, RankKeyWord(key, 1))];
}

// A class being ranked: its cost, the sort key, above its number.
inline uint64_t RankItem(int32_t cost, int32_t classNumber) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(cost)) << 32) | static_cast<uint32_t>(classNumber);
}

UnitRankKey MakeRankKey(const UnitClassKey& classKey, const UnitContextKey& contextKey) {
  UnitRankKey key{};
  std::memcpy(key.bytes, classKey.bytes, kUnitClassKeyBytes);
  std::memcpy(key.bytes + kUnitClassKeyBytes, contextKey.bytes, kUnitContextKeyBytes);
  return key;
}

int32_t WeightedMismatch(const uint8_t* a, const uint8_t* b, const int32_t* weights, int32_t bytes) {
  int32_t cost = 0;
  // Masked, not branched: whether a byte differs is data the predictor
  // cannot learn.
  for (int32_t i = 0; i < bytes; ++i) cost += weights[i] & -static_cast<int32_t>(a[i] != b[i]);
  return cost;
}

int32_t RememberedCount(const UnitSelectChannel* channel) {
  int32_t n = channel->rememberedCount;
  if (n < 0) return 0;
  return n < kMaxRememberedClasses ? n : kMaxRememberedClasses;
}

// Moves each remembered class found in the class list under construction to
// the position of its rank among the remembered classes. The whole list is
// searched: a remembered class may sit before its rank's position when an
// earlier remembered class is not in the list (it then moves back to its
// rank). A rank at or past the list's end has no position in the list, and
// a swap there would drop the class from it, so such a class stays.
void PromoteRemembered(UnitSelectChannel* channel) {
  const int32_t remembered = RememberedCount(channel);
  const int32_t count = channel->classCount < kMaxClassWork ? channel->classCount : kMaxClassWork;
  for (int32_t i = 0; i < remembered && i < count; ++i) {
    for (int32_t p = 0; p < count; ++p) {
      if (channel->classList[p] == channel->rememberedClasses[i]) {
        const int32_t moved = channel->classList[p];
        channel->classList[p] = channel->classList[i];
        channel->classList[i] = moved;
        break;
      }
    }
  }
}

// The narrowing shared by both rankers: the range unchanged when it is small
// enough, else the cheapest classes under both limits.
int32_t RankRange(int32_t maxClasses, int32_t maxUnits, int32_t* out, const UnitRecord& record, int32_t contextType,
                  const int32_t* range, int32_t rangeCount, bool useRemembered, UnitSelectChannel* channel,
                  const UnitSelectSpeaker* speaker) {
  if (range == nullptr || rangeCount <= 0 || maxClasses <= 0) return 0;
  const int32_t count = rangeCount < kMaxRankRange ? rangeCount : kMaxRankRange;
  if (count <= maxClasses && UnitSelect_ClassUnits(range, count, speaker) <= maxUnits) {
    std::memmove(out, range, static_cast<size_t>(count) * sizeof(int32_t));
    return count;
  }

  UnitClassKey recordKey;
  UnitClassKey_Make(record, &recordKey);
  UnitContextKey recordContext;
  const bool withContext = (contextType == kUnitHalfLeft || contextType == kUnitHalfRight) &&
                           UnitContextKey_Make(recordKey, &recordContext, contextType) == 1;
  const UnitClassTable& classes = speaker->db->classes;
  const UnitContextKey* cached = nullptr;
  const UnitRankKey* inOrder = nullptr;  // the range's own keys, side by side
  if (withContext && speaker->contextKeys[contextType - 1] != nullptr && speaker->classCount == classes.count) {
    cached = speaker->contextKeys[contextType - 1];
    // A range of the side's index list has its keys in list order.
    const ContextKeyList& list = speaker->db->contextIndex.sides[contextType - 1];
    const UnitRankKey* listKeys = speaker->rankKeysInListOrder[contextType - 1];
    const auto at = reinterpret_cast<uintptr_t>(range), from = reinterpret_cast<uintptr_t>(list.classes);
    if (listKeys != nullptr && list.classes != nullptr && at >= from &&
        (at - from) / sizeof(int32_t) + static_cast<uintptr_t>(count) <= static_cast<uintptr_t>(list.count) &&
        (at - from) % sizeof(int32_t) == 0) {
      inOrder = listKeys + (at - from) / sizeof(int32_t);
    }
  }
  // Remembered classes, ascending, for a bisection per class.
  const int32_t remembered = useRemembered ? RememberedCount(channel) : 0;
  int32_t rememberedSorted[kMaxRememberedClasses];
  std::memcpy(rememberedSorted, channel->rememberedClasses, static_cast<size_t>(remembered) * sizeof(int32_t));
  IntroSort_Ints(remembered, rememberedSorted);
  auto isRemembered = [&](int32_t cls) {
    int32_t lo = 0, hi = remembered;
    while (lo < hi) {
      const int32_t mid = (lo + hi) / 2;
      if (rememberedSorted[mid] < cls) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo < remembered && rememberedSorted[lo] == cls;
  };

  if (inOrder != nullptr) {
    // Every class of the list is one of the table's (checked when the keys
    // were made).
    const UnitRankKey recordRank = MakeRankKey(recordKey, recordContext);
    const uint64_t low = RankKeyWord(recordRank, 0);
    const uint64_t high = RankKeyWord(recordRank, 1);
    for (int32_t i = 0; i < count; ++i) {
      int32_t cost = RankKeyMismatch(low, high, inOrder[i]);
      if (remembered > 0 && isRemembered(range[i])) cost = 0;
      channel->rankItems[i] = RankItem(cost, range[i]);
    }
  }
  for (int32_t i = 0; i < count && inOrder == nullptr; ++i) {
    const int32_t cls = range[i];
    int32_t cost;
    if (remembered > 0 && isRemembered(cls)) {
      cost = 0;
    } else if (cls < 0 || cls >= classes.count || classes.keys == nullptr) {
      cost = INT32_MAX;  // never listed: the loader checks the class numbers
    } else {
      cost = WeightedMismatch(recordKey.bytes, classes.keys[cls].bytes, kClassKeyMismatchWeights, kUnitClassKeyBytes);
      if (withContext) {
        UnitContextKey made;
        const UnitContextKey* key = cached != nullptr ? &cached[cls] : &made;
        if (cached == nullptr) UnitContextKey_Make(classes.keys[cls], &made, contextType);
        cost += WeightedMismatch(recordContext.bytes, key->bytes, kContextKeyMismatchWeights, kUnitContextKeyBytes);
      }
    }
    channel->rankItems[i] = RankItem(cost, cls);
  }
  // Only the first maxClasses are read.
  IntroSort_KeyedFirst(count, channel->rankItems, maxClasses);

  int32_t written = 0;
  int64_t units = 0;
  while (written < maxClasses && written < count && units <= maxUnits) {
    const auto classNumber = static_cast<int32_t>(static_cast<uint32_t>(channel->rankItems[written]));
    out[written++] = classNumber;
    units += ClassSize(speaker, classNumber);
  }
  return written;
}

// The phone's record without its kind bits: what an emotion word tries first.
UnitRecord WithoutKind(const UnitRecord& record) {
  UnitRecord plain = record;
  plain.bytes[kUnitKindByte] = static_cast<uint8_t>(plain.bytes[kUnitKindByte] & ~kUnitKindMask);
  return plain;
}

int32_t SyllableOf(const SentenceRecord* sentence, const SentenceWord& word, int32_t phone) {
  int32_t count = 0;
  const SyllableRecord* syllables = Sentence_WordSyllables(sentence, word, &count);
  for (int32_t k = 0; syllables != nullptr && k < count; ++k) {
    int32_t first = 0;
    const int32_t phones = Sentence_SyllablePhones(word, syllables[k], &first);
    if (phone >= first && phone < first + phones) return k;
  }
  return word.syllableCount;
}

// The target's class list: the exact-key classes, then the kept classes that
// are not among them, at most `limit` in all. Every exact-key class is
// written to the list's storage and counted as one, also those past the
// limit: the search reads the target's exact-key classes from there.
int16_t MergeClassList(TargetCandidates* out, const int32_t* exact, int32_t exactCount, const int32_t* kept,
                       int32_t keptCount, int32_t limit) {
  if (exactCount > kMaxExactClasses) exactCount = kMaxExactClasses;
  for (int32_t i = 0; i < exactCount; ++i) out->classes[i] = exact[i];
  int32_t n = exactCount < limit ? exactCount : limit;
  for (int32_t i = 0; i < keptCount && n < limit; ++i) {
    if (!Contains(exact, exactCount, kept[i])) out->classes[n++] = kept[i];
  }
  out->classCount = static_cast<int16_t>(n);
  out->exactClassCount = static_cast<int16_t>(exactCount);
  out->unitCount = 0;
  return out->classCount;
}

// Step 5 of target building: narrows the classes found for a whole target
// and gives the target its class list; true when they hold enough units.
bool AcceptWholeTarget(int32_t target, const UnitRecord& record, UnitSelectChannel* channel,
                       const UnitSelectSpeaker* speaker) {
  if (channel->classCount <= 0) return false;
  channel->classCount = SortUnique(channel->classList, channel->classCount);
  const int32_t kept = UnitSelect_RankKeyClasses(kClassesPerTarget, kMaxRankUnits, channel->keptClasses, record,
                                                 channel, speaker);
  std::memcpy(channel->classList, channel->keptClasses, static_cast<size_t>(kept) * sizeof(int32_t));
  channel->classCount = static_cast<int16_t>(kept);
  channel->exactCount = SortUnique(channel->exactClasses, channel->exactCount);

  TargetCandidates& candidates = channel->candidates[target];
  const int32_t exact = channel->exactCount;
  if (exact < kept) {
    MergeClassList(&candidates, channel->exactClasses, exact, channel->keptClasses, kept, kMaxTargetClasses);
  } else {
    MergeClassList(&candidates, channel->exactClasses, exact, nullptr, 0, kept);
  }
  if (candidates.classCount == 0) return false;
  return UnitSelect_ClassUnits(candidates.classes, candidates.classCount, speaker) >= kWholeTargetMinUnits;
}

}  // namespace

// ---- Speaker tables -----------------------------------------------------------------

int UnitSelect_PrepareSpeaker(UnitSelectSpeaker* speaker, const UnitDatabase* db) {
  if (speaker == nullptr) return 0;
  UnitSelect_FreeSpeaker(speaker);
  speaker->db = db;
  if (db == nullptr || db->classes.count <= 0 || db->classes.keys == nullptr) return 0;
  const int32_t count = db->classes.count;
  if (count > kMaxMemRequest / static_cast<int64_t>(sizeof(UnitContextKey))) return 0;
  for (int32_t side = 0; side < 2; ++side) {
    auto* keys = static_cast<UnitContextKey*>(Mem_Alloc(count * static_cast<int32_t>(sizeof(UnitContextKey))));
    if (keys == nullptr) {
      UnitSelect_FreeSpeaker(speaker);
      speaker->db = db;
      return 0;
    }
    for (int32_t c = 0; c < count; ++c) UnitContextKey_Make(db->classes.keys[c], &keys[c], side + 1);
    speaker->contextKeys[side] = keys;
  }
  // The index lists' keys side by side, so that a look-up reads them in
  // order; left out when a list names a class the table does not hold.
  for (int32_t side = 0; side < 2; ++side) {
    const ContextKeyList& list = db->contextIndex.sides[side];
    if (list.count <= 0 || list.classes == nullptr ||
        list.count > kMaxMemRequest / static_cast<int64_t>(sizeof(UnitContextKey)))
      continue;
    bool valid = true;
    for (int32_t p = 0; p < list.count && valid; ++p) valid = list.classes[p] >= 0 && list.classes[p] < count;
    if (!valid) continue;
    auto* keys = static_cast<UnitContextKey*>(Mem_Alloc(list.count * static_cast<int32_t>(sizeof(UnitContextKey))));
    if (keys == nullptr) continue;
    if (list.count > kMaxMemRequest / static_cast<int64_t>(sizeof(UnitRankKey))) {
      Mem_Free(keys);
      continue;
    }
    auto* rankKeys = static_cast<UnitRankKey*>(Mem_Alloc(list.count * static_cast<int32_t>(sizeof(UnitRankKey))));
    if (rankKeys == nullptr) {
      Mem_Free(keys);
      continue;
    }
    for (int32_t p = 0; p < list.count; ++p) {
      keys[p] = speaker->contextKeys[side][list.classes[p]];
      rankKeys[p] = MakeRankKey(db->classes.keys[list.classes[p]], keys[p]);
    }
    speaker->contextKeys[kContextKeysInListOrder + side] = keys;
    speaker->rankKeysInListOrder[side] = rankKeys;
  }
  // One bit per unit, a few kilobytes that stay in the cache, for the run
  // counts that test unit after unit.
  if (db->unitRecords != nullptr && db->unitTotal > 0 &&
      (db->unitTotal + 63) / 64 <= kMaxMemRequest / static_cast<int64_t>(sizeof(uint64_t))) {
    const int32_t words = (db->unitTotal + 63) / 64;
    auto* bits = static_cast<uint64_t*>(Mem_AllocZero(words, static_cast<int32_t>(sizeof(uint64_t))));
    if (bits != nullptr) {
      for (int32_t u = 0; u < db->unitTotal; ++u) {
        if ((db->unitRecords[u].bytes[kUnitKindByte] & kUnitContinuesBit) != 0) bits[u / 64] |= uint64_t{1} << (u % 64);
      }
      speaker->continuesBits = bits;
    }
  }
  // Every unit once among the members, of the class its number names.
  int64_t members = 0;
  bool consistent = db->classIndex != nullptr && db->classes.sizes != nullptr && db->classes.firstMember != nullptr &&
                    db->unitTotal > 0;
  auto* seen = consistent ? static_cast<uint8_t*>(Mem_AllocZero(db->unitTotal, 1)) : nullptr;
  consistent = consistent && seen != nullptr;
  for (int32_t c = 0; c < count && consistent; ++c) {
    members += db->classes.sizes[c];
    for (int32_t m = 0; m < static_cast<int32_t>(db->classes.sizes[c]) && consistent; ++m) {
      const int32_t u = db->classes.firstMember[c][m];
      consistent = u >= 0 && u < db->unitTotal && seen[u] == 0 && db->classIndex[u] == c;
      if (consistent) seen[u] = 1;
    }
  }
  Mem_Free(seen);
  speaker->classesHoldEveryUnit = consistent && members == db->unitTotal ? 1 : 0;
  speaker->classCount = count;
  return 1;
}

void UnitSelect_FreeSpeaker(UnitSelectSpeaker* speaker) {
  if (speaker == nullptr) return;
  for (UnitContextKey*& keys : speaker->contextKeys) {
    Mem_Free(keys);
    keys = nullptr;
  }
  for (UnitRankKey*& keys : speaker->rankKeysInListOrder) {
    Mem_Free(keys);
    keys = nullptr;
  }
  Mem_Free(speaker->continuesBits);
  speaker->continuesBits = nullptr;
  speaker->classesHoldEveryUnit = 0;
  speaker->classCount = 0;
  speaker->db = nullptr;
}

// ---- Constants as functions -------------------------------------------------------------

uint8_t UnitSelect_BoundaryPhone(int32_t strength) {
  // The boundary units sit at the same offsets from the first pause unit in
  // every build: "send" +0, "IP" +1, "qend" +4, "AP" +7.
  switch (strength) {
    case 3: return static_cast<uint8_t>(kPauseUnitFirst + 7);
    case 4: return static_cast<uint8_t>(kPauseUnitFirst + 1);
    case 5: return static_cast<uint8_t>(kPauseUnitFirst + 0);
    case 6: return static_cast<uint8_t>(kPauseUnitFirst + 4);
    default: return 0;
  }
}

uint8_t UnitSelect_AlternativePhone(uint8_t phone) {
  // By name: "XY2" has the alternative "XY1" when the build has that phone.
  if (phone < 1 || phone >= kPhoneCount || phone >= kPhoneTableSize || PhoneVowelFlags[phone] == 0) return 0;
  const char* name = PhoneTable[phone];
  const size_t length = std::strlen(name);
  if (length < 2 || name[length - 1] != '2') return 0;
  auto isStressOne = [&](int32_t code) {
    const char* other = PhoneTable[code];
    return std::strlen(other) == length && std::strncmp(other, name, length - 1) == 0 && other[length - 1] == '1';
  };
  if (isStressOne(phone - 1)) return static_cast<uint8_t>(phone - 1);  // the usual order: X0 X1 X2
  for (int32_t code = 1; code < kPhoneCount && code < kPhoneTableSize; ++code) {
    if (isStressOne(code)) return static_cast<uint8_t>(code);
  }
  return 0;
}

// ---- Helpers -------------------------------------------------------------------------------

int32_t UnitSelect_MagnitudeClass(int64_t value) {
  if (value <= (int64_t{1} << 15)) return 0;
  for (int32_t k = 1; k <= 15; ++k) {
    if (value <= (int64_t{1} << (15 + k))) return k;
  }
  return 16;
}

uint8_t UnitSelect_DurationCode(int32_t duration) {
  if (duration <= 0) return 0;
  int32_t code = duration / 50;
  if (duration % 50 >= 25) ++code;
  return static_cast<uint8_t>(code > 255 ? 255 : code);
}

const UnitRecord* UnitSelect_TargetRecord(const UnitSelectChannel* channel, int32_t target) {
  if (!TargetValid(channel, target)) return nullptr;
  const UnitTarget& t = channel->targets[target];
  return &channel->sentence->words[t.word].targets[t.phone];
}

int64_t UnitSelect_ClassUnits(const int32_t* classes, int32_t count, const UnitSelectSpeaker* speaker) {
  if (classes == nullptr || !SpeakerValid(speaker)) return 0;
  int64_t units = 0;
  for (int32_t i = 0; i < count; ++i) units += ClassSize(speaker, classes[i]);
  return units;
}

// ---- Ranking ---------------------------------------------------------------------------------

int32_t UnitSelect_RankClasses(int32_t maxClasses, int32_t maxUnits, int32_t* out, const UnitRecord& record,
                               int32_t contextType, const int32_t* range, int32_t rangeCount,
                               UnitSelectChannel* channel, const UnitSelectSpeaker* speaker) {
  if (channel == nullptr || out == nullptr || !SpeakerValid(speaker)) return 0;
  const bool remembered = RememberedCount(channel) > 0;
  if (remembered) PromoteRemembered(channel);
  return RankRange(maxClasses, maxUnits, out, record, contextType, range, rangeCount, remembered, channel, speaker);
}

int32_t UnitSelect_RankKeyClasses(int32_t maxClasses, int32_t maxUnits, int32_t* out, const UnitRecord& record,
                                  UnitSelectChannel* channel, const UnitSelectSpeaker* speaker) {
  if (channel == nullptr || out == nullptr || !SpeakerValid(speaker)) return 0;
  return RankRange(maxClasses, maxUnits, out, record, 0, channel->classList, channel->classCount, false, channel,
                   speaker);
}

// ---- Class look-ups --------------------------------------------------------------------------

int32_t UnitSelect_ContextClasses(const UnitRecord& record, int32_t position, int32_t target,
                                  UnitSelectChannel* channel, const UnitSelectSpeaker* speaker, int32_t mode) {
  if (!TargetValid(channel, target) || !SpeakerValid(speaker)) return 0;
  if (position < 0 || position > kMaxClassWork - kClassesPerContextLookup) return 0;
  const int32_t type = channel->targets[target].halfMode;
  if (type != kUnitHalfLeft && type != kUnitHalfRight) return 0;
  const UnitDatabase& db = *speaker->db;

  // The speaker's keys in index order when they cover the class table.
  const UnitContextKey* const made[2] = {speaker->contextKeys[kContextKeysInListOrder],
                                         speaker->contextKeys[kContextKeysInListOrder + 1]};
  const UnitContextKey* const* keys = speaker->classCount == db.classes.count ? made : nullptr;
  ContextKeyRange range{};
  int32_t n = kUnitContextKeyBytes;
  if (keys != nullptr) {
    // The lengths above the longest shared prefix all fail: start at that
    // length (a retry that would have to go below five bytes finds none).
    UnitClassKey classKey;
    UnitContextKey contextKey;
    UnitClassKey_Make(record, &classKey);
    if (UnitContextKey_Make(classKey, &contextKey, type) == 0) return 0;
    const UnitContextKey* sideKeys = keys[contextKey.bytes[0] & 1];
    if (sideKeys != nullptr) {
      const int32_t longest = ContextKeyIndex_LongestMatch(contextKey, db, sideKeys);
      if (longest < 0 || (mode != 1 && longest < 5)) return 0;
      if (longest < n) n = longest;
    }
  }
  range.matchLength = static_cast<uint8_t>(n);
  while (UnitContextKey_LookupWith(&range, record, type, db, keys) == 0) {
    // The first attempt of a target may shorten to nothing; a retry stops at
    // five bytes.
    if (mode == 1 ? n == 0 : n <= 5) return 0;
    --n;
    range.matchLength = static_cast<uint8_t>(n);
  }
  int32_t* out = &channel->classList[position];
  for (;;) {
    const int32_t kept = UnitSelect_RankClasses(kClassesPerContextLookup, kMaxRankUnits, out, record, type,
                                                range.first, range.count, channel, speaker);
    if (UnitSelect_ClassUnits(out, kept, speaker) >= kContextMinUnits) return kept;
    if (n == 0 || (mode != 1 && n < 6)) return kept;
    --n;
    range.matchLength = static_cast<uint8_t>(n);
    if (UnitContextKey_LookupWith(&range, record, type, db, keys) == 0) return kept;
  }
}

int32_t UnitSelect_AddKeyClasses(const UnitRecord& record, int32_t target, UnitSelectChannel* channel,
                                 const UnitSelectSpeaker* speaker, int32_t mode) {
  if (!TargetValid(channel, target) || !SpeakerValid(speaker)) return 0;
  if (channel->targets[target].halfMode != kUnitHalfWhole) {
    if (channel->classCount >= kMaxContextLookupClasses) return 0;
    const int32_t added = UnitSelect_ContextClasses(record, channel->classCount, target, channel, speaker, mode);
    channel->classCount = static_cast<int16_t>(channel->classCount + added);
    return added;
  }
  UnitClassKey key;
  UnitClassKey_Make(record, &key);
  int32_t first = 0;
  const int32_t found = UnitClassKey_EqualRange(speaker->db->classes, key, kUnitClassKeyBytes, &first);
  int32_t added = 0;
  while (added < found && channel->classCount < kMaxClassWork) {
    channel->classList[channel->classCount++] = first + added;
    ++added;
  }
  return added;
}

// ---- Targets ---------------------------------------------------------------------------------

int32_t UnitSelect_SplitTarget(int32_t target, UnitSelectChannel* channel, const UnitSelectSpeaker* speaker) {
  if (!TargetValid(channel, target) || target + 1 >= kMaxUnitSelectTargets || !SpeakerValid(speaker)) return 0;
  UnitTarget& left = channel->targets[target];
  SentenceWord& word = channel->sentence->words[left.word];
  const UnitRecord record = word.targets[left.phone];
  const UnitRecord plain = WithoutKind(record);
  left.halfMode = kUnitHalfLeft;

  for (int32_t half = 0; half < 2; ++half) {
    const int32_t t = target + half;
    channel->targets[t].indexInWord = static_cast<uint8_t>(word.targetCount + half);
    channel->classCount = 0;
    channel->exactCount = 0;
    if (word.emotionMark == kEmotionMarkSet) {
      UnitSelect_Variants(plain, t, channel, speaker, 1);
      UnitSelect_Variants(record, t, channel, speaker, 2);
    } else {
      UnitSelect_Variants(record, t, channel, speaker, 1);
    }
    channel->classCount = SortUnique(channel->classList, channel->classCount);
    const int32_t kept = UnitSelect_RankClasses(kClassesPerTarget, kMaxRankUnits, channel->keptClasses, record,
                                                channel->targets[t].halfMode, channel->classList,
                                                channel->classCount, channel, speaker);
    std::memcpy(channel->classList, channel->keptClasses, static_cast<size_t>(kept) * sizeof(int32_t));
    channel->classCount = static_cast<int16_t>(kept);
    channel->exactCount = SortUnique(channel->exactClasses, channel->exactCount);
    MergeClassList(&channel->candidates[t], channel->exactClasses, channel->exactCount, channel->keptClasses, kept,
                   kClassesPerTarget);

    if (half == 0) {
      UnitTarget& right = channel->targets[target + 1];
      right = left;
      right.halfMode = kUnitHalfRight;
    }
  }
  return 2;
}

int32_t UnitSelect_BuildTargets(UnitSelectChannel* channel, const UnitSelectSpeaker* speaker) {
  if (channel == nullptr) return 0;
  channel->targetCount = 0;
  SentenceRecord* sentence = channel->sentence;
  if (sentence == nullptr || !SpeakerValid(speaker)) return 0;
  int32_t firstWord = 0;
  const int32_t words = Sentence_PhraseWords(sentence, sentence->currentPhrase, &firstWord);
  int32_t next = 0;

  for (int32_t w = firstWord; w < firstWord + words; ++w) {
    SentenceWord& word = sentence->words[w];
    word.targetCount = 0;
    word.firstTarget = &channel->targets[next];
    const int32_t phones = word.phoneCount < kSentencePhonesPerWord ? word.phoneCount : kSentencePhonesPerWord;
    for (int32_t j = 0; j < phones; ++j) {
      // A phrase holds at most 500 phones; a record that holds more keeps
      // the targets that fit, with room for a split.
      if (next + 2 > kMaxUnitSelectTargets) break;
      UnitTarget& t = channel->targets[next];
      const UnitRecord& record = word.targets[j];
      t.word = static_cast<uint8_t>(w);
      t.phone = static_cast<uint8_t>(j);
      t.syllable = static_cast<uint8_t>(SyllableOf(sentence, word, j));
      t.obstruent = static_cast<uint8_t>(TargetPhone_LacksFeature(record));
      if (word.durations[j] < 1) continue;
      t.indexInWord = static_cast<uint8_t>(word.targetCount);
      t.halfMode = kUnitHalfWhole;
      channel->classCount = 0;
      channel->exactCount = 0;
      channel->rememberedCount = 0;

      bool split = false;
      if (word.emotionMark == kEmotionMarkSet) {
        split = UnitSelect_Variants(WithoutKind(record), next, channel, speaker, 1) == 0;
        UnitSelect_Variants(record, next, channel, speaker, 2);
      } else {
        UnitSelect_Variants(record, next, channel, speaker, 1);
      }
      if (!split && AcceptWholeTarget(next, record, channel, speaker)) {
        word.targetCount = static_cast<int16_t>(word.targetCount + 1);
        ++next;
        continue;
      }

      // Too few units for a whole unit: the classes seen so far (also those a
      // failed attempt dropped) are preferred for the halves.
      int32_t keep = channel->rememberedCount > channel->classCount ? channel->rememberedCount : channel->classCount;
      if (keep > kMaxRememberedClasses) keep = kMaxRememberedClasses;
      if (keep < 0) keep = 0;
      std::memcpy(channel->rememberedClasses, channel->classList, static_cast<size_t>(keep) * sizeof(int32_t));
      channel->rememberedCount = static_cast<int16_t>(keep);
      UnitSelect_SplitTarget(next, channel, speaker);
      word.targetCount = static_cast<int16_t>(word.targetCount + 2);
      next += 2;
    }
  }
  channel->targetCount = next;
  return next;
}

int UnitSelect_Run(UnitSelectChannel* channel, const UnitSelectSpeaker* speaker) {
  if (channel == nullptr || channel->sentence == nullptr) return 0;
  const SentenceRecord* sentence = channel->sentence;
  channel->phraseType =
      sentence->currentPhrase == Sentence_PhraseCount(sentence) - 1 ? sentence->sentenceType : kInnerPhraseType;
  channel->chosen.count = 0;
  if (UnitSelect_BuildTargets(channel, speaker) == 0 || channel->search == nullptr) return 0;
  UnitSelect_Search(channel, channel->search, speaker);
  return 1;
}
