// The boundary-strength variants of a target's record in the Scottish build:
// the classes of the record itself and of the records with nearby
// strengths, from the strength lists alone, with the build's boundary units
// standing in at strong boundaries. No other phone is tried.
#include "backend/unit_targets.h"

namespace {

// [boundary flag][before weight 0-4], the weight itself first.
constexpr StrengthAlternatives kBefore[2][5] = {
    {{2, {0, 1}}, {2, {1, 2}}, {2, {2, 1}}, {4, {3, 4, 2, 1}}, {4, {4, 3, 2, 1}}},
    {{1, {0}}, {2, {1, 2}}, {2, {2, 1}}, {2, {3, 4}}, {2, {4, 3}}},
};
// [after weight 0-7], the same for both flags.
constexpr StrengthAlternatives kAfter[8] = {
    {1, {0}}, {2, {1, 2}}, {2, {2, 1}}, {3, {3, 4, 5}}, {3, {4, 3, 5}}, {1, {5}}, {1, {6}}, {2, {7, 5}},
};
constexpr StrengthAlternatives kOwn[8] = {{1, {0}}, {1, {1}}, {1, {2}}, {1, {3}},
                                          {1, {4}}, {1, {5}}, {1, {6}}, {1, {7}}};

const StrengthAlternatives& BeforeAlternatives(bool edge, uint8_t strength) {
  // Weights above 4 have no list: the record itself only.
  return strength <= kMaxLeftStrength ? kBefore[edge ? 1 : 0][strength] : kOwn[strength & 7];
}

// The boundary unit that stands for a strong boundary (weights 3-7).
uint8_t BoundaryUnit(uint8_t strength) {
  static constexpr uint8_t kUnits[8] = {0, 0, 0, 97, 91, 90, 94, 96};
  return kUnits[strength & 7];
}

// One side of 2 or the other: below 2 a boundary is weak.
bool CrossesTwo(uint8_t strength, uint8_t alternative) { return (strength < 2) != (alternative < 2); }

}  // namespace

int UnitSelect_Variants(const UnitRecord& record, int32_t target, UnitSelectChannel* channel,
                        const UnitSelectSpeaker* speaker, int32_t mode) {
  if (channel == nullptr || channel->sentence == nullptr || target < 0 || target >= kMaxUnitSelectTargets) return 0;
  const UnitTarget& t = channel->targets[target];
  if (t.word >= kMaxSentenceWords || t.phone >= kSentencePhonesPerWord) return 0;
  const SentenceWord& word = channel->sentence->words[t.word];

  const uint8_t mark = record.bytes[kUnitMarkByte];
  const bool leftEdge = (mark & kMarkLeftEdge) != 0;
  const bool rightEdge = (mark & kMarkRightEdge) != 0;
  const uint8_t left = Mark_LeftStrength(mark);
  const uint8_t right = Mark_RightStrength(mark);
  // Tens: markup breaks on the left; units: on the right.
  const uint8_t weight = word.phoneWeights[t.phone];
  const bool leftMarkup = (weight / 10) % 10 != 0;
  const bool rightMarkup = weight % 10 != 0;
  const int8_t half = t.halfMode;
  const int16_t atEntry = channel->classCount;

  const StrengthAlternatives& lefts = BeforeAlternatives(leftEdge, left);
  const StrengthAlternatives& rights = kAfter[right];

  bool accepted = false;
  for (int32_t fi = 0; fi < lefts.count; ++fi) {
    const uint8_t f = lefts.values[fi];
    bool leftLoose = false;
    if (CrossesTwo(left, f)) {
      if (leftMarkup && half != kUnitHalfRight) continue;
      leftLoose = true;
    }
    for (int32_t gi = 0; gi < rights.count; ++gi) {
      const uint8_t g = rights.values[gi];
      bool loose = leftLoose;
      if (CrossesTwo(right, g)) {
        if (rightMarkup && half != kUnitHalfLeft) continue;
        loose = true;
      }
      if (fi == 0 && gi == 0) {
        const int32_t found = UnitSelect_AddKeyClasses(record, target, channel, speaker, mode);
        if (mode == 1 && atEntry == 0 && found > 0) {
          const int16_t n = channel->classCount < kMaxExactClasses ? channel->classCount : kMaxExactClasses;
          for (int16_t i = 0; i < n; ++i) channel->exactClasses[i] = channel->classList[i];
          channel->exactCount = n;
        }
        if (found > 0 && !loose) accepted = true;
        continue;
      }
      UnitRecord variant = record;
      if (fi != 0 && leftEdge && f > 2) {
        const uint8_t phone = BoundaryUnit(f);
        if (phone != 0) variant.bytes[0] = variant.bytes[1] = phone;
      }
      if (gi != 0 && rightEdge && g > 2) {
        const uint8_t phone = BoundaryUnit(g);
        if (phone != 0) variant.bytes[3] = variant.bytes[4] = phone;
      }
      uint32_t strengths = 8u * f + g;
      if (rightEdge && g > 0) strengths += kMarkRightEdge;
      if (leftEdge && f > 0) strengths += kMarkLeftEdge;
      variant.bytes[kUnitMarkByte] = static_cast<uint8_t>(strengths);
      if (UnitSelect_AddKeyClasses(variant, target, channel, speaker, 0) > 0 && !loose) accepted = true;
    }
  }

  if (mode != 2 && !accepted) {
    // The dropped classes stay in the storage; a whole target remembers how
    // many there were.
    if (half == kUnitHalfWhole) channel->rememberedCount = channel->classCount;
    channel->classCount = atEntry;
    return 0;
  }
  return 1;
}
