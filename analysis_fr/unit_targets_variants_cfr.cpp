// The boundary-strength variants of a target's record in the French build:
// the classes of the record itself and of the records with nearby
// strengths, the French boundary letters standing in for the neighbours at
// a strong word edge. The junction marks of a forced break keep a weak side
// weak. No other phone is tried.
#include "analysis_fr/prosody_cfr.h"

namespace {

// [word flag][left strength 0-4], the strength itself first.
constexpr StrengthAlternatives kLeftLists[2][5] = {
    {{2, {0, 1}}, {3, {1, 0, 2}}, {3, {2, 1, 3}}, {4, {3, 4, 2, 1}}, {4, {4, 3, 2, 1}}},
    {{1, {0}}, {3, {1, 0, 2}}, {3, {2, 1, 3}}, {3, {3, 4, 2}}, {3, {4, 3, 2}}},
};
// [right strength 0-7], the same with and without the word flag.
constexpr StrengthAlternatives kRightLists[8] = {
    {1, {0}}, {3, {1, 0, 2}}, {3, {2, 1, 3}}, {3, {3, 4, 5}}, {3, {4, 3, 5}}, {1, {5}}, {1, {6}}, {2, {7, 5}},
};
constexpr StrengthAlternatives kOwn[8] = {{1, {0}}, {1, {1}}, {1, {2}}, {1, {3}},
                                          {1, {4}}, {1, {5}}, {1, {6}}, {1, {7}}};

const StrengthAlternatives& LeftList(bool flag, uint8_t strength) {
  // A unit strength above 4 has no list: the record itself only.
  return strength <= kMaxLeftStrength ? kLeftLists[flag ? 1 : 0][strength] : kOwn[strength & 7];
}

bool CrossesTwo(uint8_t strength, uint8_t alternative) { return (strength < 2) != (alternative < 2); }

}  // namespace

uint8_t UnitSelect_BoundaryPhone_Cfr(int32_t strength) {
  switch (strength) {
    case 3:
      return static_cast<uint8_t>(kFrLetterL);
    case 4:
      return static_cast<uint8_t>(kFrLetterMajor);
    case 5:
      return static_cast<uint8_t>(kFrLetterEnd);
    default:
      return 0;
  }
}

int UnitSelect_Variants_Cfr(const UnitRecord& record, int32_t target, UnitSelectChannel* channel,
                            const UnitSelectSpeaker* speaker, int32_t mode) {
  if (channel == nullptr || channel->sentence == nullptr || target < 0 || target >= kMaxUnitSelectTargets) return 0;
  const UnitTarget& t = channel->targets[target];
  if (t.word >= kMaxSentenceWords || t.phone >= kSentencePhonesPerWord) return 0;
  const SentenceWord& word = channel->sentence->words[t.word];

  const uint8_t mark = record.bytes[kUnitMarkByte];
  const bool leftFlag = (mark & kMarkLeftEdge) != 0;
  const bool rightFlag = (mark & kMarkRightEdge) != 0;
  const uint8_t a = Mark_LeftStrength(mark);
  const uint8_t b = Mark_RightStrength(mark);
  // Tens: a forced break on the left; units: on the right.
  const uint8_t junction = word.phoneWeights[t.phone];
  const int8_t half = t.halfMode;
  const int16_t atEntry = channel->classCount;

  const StrengthAlternatives& lefts = LeftList(leftFlag, a);
  const StrengthAlternatives& rights = kRightLists[b];
  bool found = false;
  for (int32_t fi = 0; fi < lefts.count; ++fi) {
    const uint8_t f = lefts.values[fi];
    bool leftChange = false;
    if (CrossesTwo(a, f)) {
      if (junction >= 10 && half != kUnitHalfRight) continue;
      leftChange = true;
    }
    for (int32_t gi = 0; gi < rights.count; ++gi) {
      const uint8_t g = rights.values[gi];
      bool change = leftChange;
      if (CrossesTwo(b, g)) {
        if (junction % 10 != 0 && half != kUnitHalfLeft) continue;
        change = true;
      }
      if (fi == 0 && gi == 0) {
        const int32_t added = UnitSelect_AddKeyClasses(record, target, channel, speaker, mode);
        if (mode == 1 && atEntry == 0 && added > 0) {
          const int16_t n = channel->classCount < kMaxExactClasses ? channel->classCount : kMaxExactClasses;
          for (int16_t i = 0; i < n; ++i) channel->exactClasses[i] = channel->classList[i];
          channel->exactCount = n;
        }
        if (added > 0 && !change) found = true;
        continue;
      }
      UnitRecord variant = record;
      if (fi != 0 && leftFlag && f >= 3) {
        const uint8_t phone = UnitSelect_BoundaryPhone_Cfr(f);
        variant.bytes[0] = variant.bytes[1] = phone;
      }
      if (gi != 0 && rightFlag && g >= 3) {
        const uint8_t phone = UnitSelect_BoundaryPhone_Cfr(g);
        variant.bytes[3] = variant.bytes[4] = phone;
      }
      uint32_t byte = 8u * f + g;
      if (leftFlag && f != 0) byte |= kMarkLeftEdge;
      if (rightFlag && g != 0) byte |= kMarkRightEdge;
      variant.bytes[kUnitMarkByte] = static_cast<uint8_t>(byte);
      if (UnitSelect_AddKeyClasses(variant, target, channel, speaker, 0) > 0 && !change) found = true;
    }
  }
  if (mode == 2 || found) return 1;
  if (half == kUnitHalfWhole) channel->rememberedCount = channel->classCount;
  channel->classCount = atEntry;
  return 0;
}

int UnitSelect_Variants(const UnitRecord& record, int32_t target, UnitSelectChannel* channel,
                        const UnitSelectSpeaker* speaker, int32_t mode) {
  return UnitSelect_Variants_Cfr(record, target, channel, speaker, mode);
}
