// Phones a French corpus never says: their units are borrowed from the
// nearest phone it does say, so a target with one still finds candidates.
// The source corpus (espeak-ng's European French) has no affricates TS and
// DZ (the Canadian t and d before i and u), no long vowels and no lax IH,
// UH, YH; the engine's stages write all of them.
#include <algorithm>

#include "kxdb/voice_builder.h"

namespace kxdb {
namespace {

// Missing phone (base name) and the phone whose units stand in for it.
struct NearestRow {
  const char* missing;
  const char* nearest;
};
constexpr NearestRow kNearest[] = {
    {"TS", "T"},    {"DZ", "D"},    {"TX", "T"},    {"TD", "T"},    {"DN", "D"},    {"RH", "R"},
    {"CH", "SH"},   {"JH", "ZH"},   {"TH", "T"},    {"DH", "D"},    {"NG", "N"},
    {"AAL0", "AA0"}, {"AL0", "A0"}, {"ANL0", "AN0"}, {"AOL0", "AO0"}, {"EHL0", "EH0"}, {"ENL0", "EN0"},
    {"EUL0", "EU0"}, {"IL0", "I0"}, {"OEL0", "OE0"}, {"OL0", "O0"},  {"ONL0", "ON0"}, {"UL0", "U0"},
    {"UNL0", "UN0"}, {"YL0", "Y0"}, {"AQ0", "A0"},  {"AA0", "A0"},  {"EL0", "E0"},  {"IH0", "I0"},
    {"UH0", "U0"},  {"YH0", "Y0"},  {"WJ", "Y0"},   {"NY", "N"},    {"UN0", "EN0"}, {"OE0", "EU0"},
};
constexpr int32_t kCopiesPerPhone = 4;

}  // namespace

int32_t FileNearestUnits(const LangProfile& p, SpeakerDescription* speaker, std::vector<std::string>* notes) {
  if (std::string_view(p.code) != "cfr" || speaker->subDatabases.empty()) return 0;
  // Unit keys of French vowels drop the stress, so a phone is present when
  // any recorded phone shares its key code.
  std::array<int32_t, 256> said{};
  for (const SpeakerSubDatabase& sub : speaker->subDatabases)
    for (const SpeakerRecording& rec : sub.recordings)
      for (const SpeakerPhone& ph : rec.phones)
        if (ph.phone != kPausePhone) ++said[p.unstressed[ph.phone]];
  SpeakerSubDatabase& sub = speaker->subDatabases.front();
  const size_t originals = sub.recordings.size();
  int32_t filed = 0;
  for (const NearestRow& row : kNearest) {
    const int32_t missing = PhoneCodeOf(p, row.missing), nearest = PhoneCodeOf(p, row.nearest);
    if (missing <= 0 || nearest <= 0) continue;
    const uint8_t missingKey = p.unstressed[static_cast<size_t>(missing)];
    const uint8_t nearestKey = p.unstressed[static_cast<size_t>(nearest)];
    if (missingKey == 0 || said[missingKey] > 0 || said[nearestKey] == 0) continue;
    // The recordings saying the nearest phone most often.
    std::vector<std::pair<int32_t, size_t>> most;
    for (size_t r = 0; r < originals; ++r) {
      int32_t n = 0;
      for (const SpeakerPhone& ph : sub.recordings[r].phones) n += ph.phone != kPausePhone && p.unstressed[ph.phone] == nearestKey;
      if (n > 0) most.push_back({-n, r});
    }
    std::sort(most.begin(), most.end());
    int32_t units = 0;
    for (size_t k = 0; k < most.size() && k < static_cast<size_t>(kCopiesPerPhone); ++k) {
      SpeakerRecording copy = sub.recordings[most[k].second];
      copy.label += " (" + std::string(row.nearest) + " as " + row.missing + ")";
      for (SpeakerPhone& ph : copy.phones) {
        if (ph.phone != kPausePhone && p.unstressed[ph.phone] == nearestKey) {
          ph.phone = static_cast<uint8_t>(missing);
          ++units;
        }
      }
      sub.recordings.push_back(std::move(copy));
    }
    said[missingKey] = units;
    ++filed;
    notes->push_back(std::string(row.missing) + " is never said: " + std::to_string(units) + " units of " +
                     row.nearest + " filed under it");
  }
  return filed;
}

}  // namespace kxdb
