// The parts of a candidate's price that every build's context cost shares:
// the target's duration code and F0 values, the run factor, and the
// fixed-point product that weighs the prosodic distance by the run factor.
#include <climits>

#include "backend/unit_search.h"

// UnitSelect_MagnitudeClass and UnitSelect_DurationCode live with the targets
// (unit_targets.cpp), which declare them.

int32_t UnitSelect_RunFactor(int32_t totalRun, int32_t weightedRun) {
  const int32_t t = totalRun > 2 ? totalRun : 2;
  const int32_t w = weightedRun > 0 ? weightedRun : 0;
  return kUnitRunFactorScale / (t + 2 * w);
}

int64_t UnitSelect_ScaledProduct(int32_t d, int32_t a) {
  // Both factors are first cut to 15 bits so that the product fits 32 bits.
  const int32_t m = UnitSelect_MagnitudeClass(d);
  const int32_t n = UnitSelect_MagnitudeClass(a);
  const int64_t product = static_cast<int64_t>(d >> m) * static_cast<int64_t>(a >> n);
  const int32_t shift = 15 - m - n;
  return shift >= 0 ? product >> shift : product * (int64_t{1} << -shift);
}

int32_t UnitSelect_CombineCost(int32_t c, int32_t d, int32_t a) {
  const int64_t cost = static_cast<int64_t>(c) * kUnitCostScale + UnitSelect_ScaledProduct(d, a);
  if (cost < 0) return 0;
  return cost > INT32_MAX ? INT32_MAX : static_cast<int32_t>(cost);
}

void UnitSelect_F0Positions(int32_t u, int32_t w, int32_t v, int32_t* start, int32_t* end) {
  *start = 0;
  *end = 0;
  if (u <= 0) return;
  const int32_t s = 12 * w / u;
  *start = s < 11 ? s : 11;
  const int32_t e = 12 * v / u - 1;
  *end = e > *start ? e : *start;
}

SentenceWord* UnitSelect_TargetWord(const UnitSelectChannel* channel, int32_t target) {
  if (channel == nullptr || channel->sentence == nullptr) return nullptr;
  if (target < 0 || target >= channel->targetCount || target >= kMaxUnitSelectTargets) return nullptr;
  const UnitTarget& t = channel->targets[target];
  if (t.word >= Sentence_WordCount(channel->sentence) || t.phone >= kSentencePhonesPerWord) return nullptr;
  return &channel->sentence->words[t.word];
}

namespace {

uint8_t ClampF0(int32_t value) {
  if (value < 0) return 0;
  return static_cast<uint8_t>(value > 255 ? 255 : value);
}

}  // namespace

UnitTargetValues UnitSelect_TargetValues(int32_t target, const UnitSelectChannel* channel) {
  UnitTargetValues values{0, 0, 0};
  const SentenceWord* word = UnitSelect_TargetWord(channel, target);
  if (word == nullptr) return values;
  const UnitTarget* targets = channel->targets;
  const UnitTarget& self = targets[target];
  values.durationCode = UnitSelect_DurationCode(word->durations[self.phone]);

  // The word's targets are consecutive in the target array.
  const int32_t count = channel->targetCount < kMaxUnitSelectTargets ? channel->targetCount : kMaxUnitSelectTargets;
  int32_t first = target;
  while (first > 0 && targets[first - 1].word == self.word) --first;
  int32_t last = target;
  while (last + 1 < count && targets[last + 1].word == self.word) ++last;

  int32_t u = 0, w = 0, v = 0;
  for (int32_t i = first; i <= last; ++i) {
    const UnitTarget& x = targets[i];
    if (x.syllable != self.syllable || x.obstruent != 0 || x.phone >= kSentencePhonesPerWord) continue;
    int32_t d = word->durations[x.phone];
    if (d < 0) d = 0;
    if (x.halfMode != kUnitHalfWhole) d /= 2;
    u += d;
    if (i < target) w += d;
    if (i <= target) v += d;
  }
  if (self.obstruent != 0) v = 0;
  int32_t start = 0, end = 0;
  UnitSelect_F0Positions(u, w, v, &start, &end);

  int32_t syllableCount = 0;
  const SyllableRecord* syllables = Sentence_WordSyllables(channel->sentence, *word, &syllableCount);
  if (syllables == nullptr || self.syllable >= syllableCount) return values;  // no syllable holds the phone
  values.f0Start = ClampF0(syllables[self.syllable].f0[start]);
  values.f0End = ClampF0(syllables[self.syllable].f0[end]);
  return values;
}
