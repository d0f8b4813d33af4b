// The renderer's step: a phrase starts with its unit selection, its playback
// list and its sync entries, and then renders frame after frame.
#include <algorithm>

#include "backend/wave.h"

int32_t Wave_Step(const UnitDatabase* units, WaveChannel* wave) {
  WaveOutput* ch = wave->out;
  SentenceRecord* sentence = wave->sentence;
  if (ch == nullptr || sentence == nullptr) return 0;
  if (wave->status == kWaveStatusSilent) return 0;
  if (ch->continuing == 0) {
    if (wave->status == kWaveStatusNoNewPhrase) return 0;
    if (wave->select == nullptr || UnitSelect_Run(wave->select, wave->selectSpeaker) == 0) return 0;
  }
  if (wave->status == kWaveStatusSelectOnly) return 0;

  if (sentence->segmentCursor == 0 && ch->continuing == 0) {
    int32_t first = 0;
    const int32_t words = Sentence_PhraseWords(sentence, sentence->currentPhrase, &first);
    const UnitSelectChosen& chosen = wave->select->chosen;
    wave->chosenUnits = chosen.units;
    wave->chosenCount = std::clamp<int32_t>(chosen.count, 0, kMaxUnitSelectTargets);
    const int32_t built = Wave_BuildPlaybackList(&wave->list, ch, sentence, chosen, first, words);
    if (ch->dumpInfo == 1) {
      if (built == 1) Wave_DumpUnitList(wave, units);
      // No audio: the frame only moves on, so that the driver sees progress.
      const int32_t fill = std::clamp(ch->frameFill & ~1, 0, kFrameBytes);
      if (ch->frame != nullptr && fill + 2 <= kFrameBytes) ch->frame[fill / 2] = 0;
      ch->frameFill = fill + 2 > kFrameBytes ? 0 : fill + 2;
      return 0;
    }
    sentence->pendingOverlap = 0;
    wave->savedTailLength = 0;
    wave->outputPending = 0;
    wave->outputOffset = 0;
    Wave_FillSyncInfo(ch, sentence, &wave->list);
  }
  return Wave_RenderSegments(units, wave);
}
