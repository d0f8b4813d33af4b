/*
 * Turns the units chosen for a phrase into an ordered list of playback segments, then opens the
 * sync entries that go with them. Wave_BuildPlaybackList walks the choices, asks
 * Wave_BoundaryPause for the silence before a new word and appends pause and unit segments.
 * Wave_FillSyncInfo runs on the finished list, because it writes ring indexes back into the
 * segments. WaveOutput carries state between calls: the text-start flag and the text positions
 * that pause entries take. Phrases therefore have to pass through both steps in text order, once
 * each.
 */
#include "backend/playback.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "backend/phone_rows.h"
#include "kx_tts.h"

namespace {

struct SyncPhoneRow {
  std::string_view name;  // without its stress digit
  int16_t id;
  int16_t viseme;
};

// The search takes the first row whose name matches, so row order is free but a second row with
// the same name would never be reached.
constexpr SyncPhoneRow kSyncPhoneRows[] = {
    {"A", 26, 1},   {"AA", 34, 1},  {"AH", 27, 5},  {"AW", 40, 1},  {"AX", 28, 8},  {"AXR", 33, 5},
    {"AY", 39, 1},  {"B", 2, 21},   {"CH", 7, 16},  {"D", 4, 19},   {"DH", 12, 17}, {"EH", 29, 5},
    {"EN", 20, 19}, {"ER", 38, 5},  {"EU", 42, 5},  {"EY", 41, 5},  {"F", 9, 18},   {"G", 6, 20},
    {"HH", 17, 20}, {"IH", 30, 6},  {"II", 35, 6},  {"JH", 8, 16},  {"K", 5, 20},   {"L", 23, 19},
    {"M", 18, 21},  {"N", 19, 19},  {"NG", 21, 20}, {"OH", 31, 3},  {"OO", 36, 3},  {"OW", 43, 3},
    {"OY", 44, 3},  {"P", 1, 21},   {"R", 22, 13},  {"S", 13, 15},  {"SH", 15, 16}, {"T", 3, 19},
    {"TH", 11, 17}, {"UH", 32, 7},  {"UU", 37, 7},  {"V", 10, 18},  {"W", 24, 7},   {"Y", 25, 6},
    {"Z", 14, 15},  {"ZH", 16, 16},
};

// The build's phone names carry the stress digit on vowels ("AA1"); the
// table is keyed by the bare name so that every variant finds its row.
const SyncPhoneRow* SyncRow_ForCode(int32_t code) {
  if (code <= 0 || code >= kPhoneCount || PhoneTable[code] == nullptr) return nullptr;
  std::string_view name = PhoneTable[code];
  // One trailing digit at most is removed, so "AA1" becomes "AA". This comes before PhoneRow_Name,
  // whose result has to be spelled exactly like a row name to be found.
  if (!name.empty() && name.back() >= '0' && name.back() <= '9') name.remove_suffix(1);
  name = PhoneRow_Name(name);
  for (const SyncPhoneRow& row : kSyncPhoneRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// The table starts zeroed and only codes with a row are written, so a code without one reads as 0.
std::array<int16_t, kPhoneCodeTableSize> SyncTable_Build(bool visemes) {
  std::array<int16_t, kPhoneCodeTableSize> table{};
  for (int32_t code = 0; code < kPhoneCodeTableSize; ++code) {
    if (const SyncPhoneRow* row = SyncRow_ForCode(code)) table[code] = visemes ? row->viseme : row->id;
  }
  return table;
}

int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Pause samples scaled by the duration factor, rounded.
int32_t ScaledPause(int64_t samples, int32_t speed) {
  // The product is formed in 64 bits and clamped only at the end; the 50 rounds to the nearest
  // sample. At speed 200 the factor is 50, so 2200 samples become (110000 + 50) / 100 = 1100.
  return Clamp32((samples * Wave_DurationFactor(speed) + 50) / 100);
}

bool Word_InSentence(const SentenceRecord* sentence, int32_t word) {
  return word >= 0 && word < Sentence_WordCount(sentence);
}

// The five rates of the word, the volume after the emotion rule.
void Segment_SetRates(PlaybackSegment* s, const SentenceRecord* sentence, int32_t word) {
  s->pitchRate = Sentence_WordValue(sentence, kValuePitch, word);
  s->speedRate = Sentence_WordValue(sentence, kValueSpeed, word);
  s->intonationRate = Sentence_WordValue(sentence, kValueIntonation, word);
  s->formantRate = Sentence_WordValue(sentence, kValueFormant, word);
  int32_t volume = Sentence_WordValue(sentence, kValueVolume, word);
  // The emotion fields are read straight from the word array, so a word outside the sentence keeps
  // its plain volume.
  if (Word_InSentence(sentence, word)) {
    const SentenceWord& w = sentence->words[word];
    volume = Wave_EmotionVolume(volume, w.emotionCode, w.emotionLevel);
  }
  s->volumeRate = volume;
}

// A pause segment of the given samples before speed scaling; its rates are
// those of rateWord.
PlaybackSegment Segment_Pause(const SentenceRecord* sentence, int32_t rateWord, int32_t word, int64_t samples) {
  // Zero initialisation leaves the unit pointer null and the mark fields 0. The rates come first
  // because the length is scaled by the speed they set; unlike a unit's length, a pause length
  // already includes the speed.
  PlaybackSegment s{};
  Segment_SetRates(&s, sentence, rateWord);
  s.length = ScaledPause(samples, s.speedRate);
  s.unitIndex = -1;
  s.kind = kSegmentPause;
  s.word = static_cast<int16_t>(word);
  s.phone = -1;
  s.phoneCode = kPausePhoneCode;
  return s;
}

PlaybackSegment Segment_Unit(const SentenceRecord* sentence, const UnitTarget& t, const UnitAudioRecord& audio,
                             int32_t index) {
  PlaybackSegment s{};
  Segment_SetRates(&s, sentence, t.word);
  s.unitIndex = static_cast<int16_t>(index);
  // The half mode must be in place before PlaybackSegment_SetUnit, which reads it to choose the
  // lengths and positions.
  s.halfMode = t.halfMode;
  s.kind = kSegmentUnit;
  s.word = t.word;
  s.phone = t.phone;
  s.phoneCode = sentence->words[t.word].targets[t.phone].bytes[kUnitPhoneByte];
  PlaybackSegment_SetUnit(&s, audio);
  return s;
}

// Segment_Unit indexes the word and its targets and dereferences the record without checks of its
// own, so a choice has to pass here first. The phone is held against the per-word capacity, not
// the word's own phone count.
bool Choice_Valid(const SentenceRecord* sentence, const UnitTarget& t, const UnitAudioRecord* audio) {
  return audio != nullptr && Word_InSentence(sentence, t.word) && t.phone < kSentencePhonesPerWord;
}

int32_t Sentence_TextStart(const SentenceRecord* sentence) {
  return Sentence_WordCount(sentence) > 0 ? sentence->words[0].textStart : 0;
}
int32_t Sentence_TextEnd(const SentenceRecord* sentence) {
  const int32_t n = Sentence_WordCount(sentence);
  return n > 0 ? sentence->words[n - 1].textEnd : 0;
}

// Steps back in the ring of word entries: the entry before 0 is the last one.
int32_t Ring_Previous(int32_t index) { return index == 0 ? kSyncWordEntries - 1 : index - 1; }

SyncInternalWord* InternalWord(WaveOutput* out, int32_t entry) {
  SyncInfo_Internal* internal = out->syncInternal;
  // The internal records have their own capacity, so an entry that exists in the public ring may
  // have no internal counterpart; callers then skip the internal fields.
  if (internal == nullptr || internal->words == nullptr || entry >= internal->wordCapacity) return nullptr;
  return &internal->words[entry];
}

// The word entry as a unit of the given word fills it; the positions are
// remembered for the pauses that follow.
void SyncWord_FillFromWord(WaveOutput* out, const SentenceRecord* sentence, int32_t entry, int32_t word) {
  SyncWordEntry& e = out->syncNew->words[entry];
  const bool known = Word_InSentence(sentence, word);
  // A word outside the sentence takes the positions remembered from the entry before it, which are
  // then stored back unchanged.
  e.textStart = known ? sentence->words[word].textStart : out->pauseWordPositions[0];
  e.textEnd = known ? sentence->words[word].textEnd : out->pauseWordPositions[1];
  out->pauseWordPositions[0] = e.textStart;
  out->pauseWordPositions[1] = e.textEnd;
  e.sentenceTextStart = Sentence_TextStart(sentence);
  e.sentenceTextEnd = Sentence_TextEnd(sentence);
  e.sentenceWordCount = Sentence_WordCount(sentence);
  e.wordIndex = word;
  if (SyncInternalWord* iw = InternalWord(out, entry)) {
    iw->boundaryCode = known ? static_cast<uint8_t>(sentence->words[word].boundaryCode) : 0;
  }
}

// A pause has no text of its own: it takes the remembered positions, and its sentence fields and
// boundary code from the ring entry before it. Entries must be filled in segment order for that
// neighbour to be the right one.
void SyncWord_FillPause(WaveOutput* out, int32_t entry) {
  SyncWordEntry* words = out->syncNew->words;
  SyncWordEntry& e = words[entry];
  const SyncWordEntry& before = words[Ring_Previous(entry)];
  e.textStart = out->pauseWordPositions[0];
  e.textEnd = out->pauseWordPositions[1];
  e.sentenceTextStart = before.sentenceTextStart;
  e.sentenceTextEnd = before.sentenceTextEnd;
  e.sentenceWordCount = before.sentenceWordCount;
  e.wordIndex = before.wordIndex;
  SyncInternalWord* iw = InternalWord(out, entry);
  const SyncInternalWord* ib = InternalWord(out, Ring_Previous(entry));
  if (iw != nullptr) iw->boundaryCode = ib != nullptr ? ib->boundaryCode : 0;
}

}  // namespace

// Both tables are built by a run-time function at namespace scope, so static initialisers in other
// source files must not rely on them being filled yet.
const std::array<int16_t, kPhoneCodeTableSize> SyncPhoneIds = SyncTable_Build(false);
const std::array<int16_t, kPhoneCodeTableSize> SyncVisemes = SyncTable_Build(true);

// With halves of 1000 and 800 samples and a middle length of 20, the overlap is 80: the whole unit
// has 1720 samples, and the right half starts 920 samples in and runs 800. Positions are assigned
// afresh before any offset is added, so a copied segment given another record carries no old
// offset over.
void PlaybackSegment_SetUnit(PlaybackSegment* s, const UnitAudioRecord& u) {
  const int32_t a = u.firstHalfSamples, b = u.secondHalfSamples;
  const int32_t overlap = 4 * u.middleLength;
  s->unit = &u;
  s->fileIndex = u.nameIndex;
  s->audioPosition = u.audioPosition;
  s->markPosition = u.pitchMarkPosition;
  if (s->halfMode == kUnitHalfLeft) {
    s->length = a;
    s->markCount = u.firstHalfMarks;
    s->firstPeriod = static_cast<int16_t>(4 * u.startLength);
    s->lastPeriod = static_cast<int16_t>(overlap);
  } else if (s->halfMode == kUnitHalfRight) {
    s->length = b;
    s->audioPosition += a - overlap;
    // The second half begins on the mark it shares with the first.
    s->markPosition += std::max(u.firstHalfMarks - 1, 0);
    s->markCount = u.secondHalfMarks;
    s->firstPeriod = static_cast<int16_t>(overlap);
    s->lastPeriod = static_cast<int16_t>(4 * u.endLength);
  } else {
    s->length = a + b - overlap;
    // The lower bound matters because the field is unsigned: with no marks in either half, -1
    // would turn into 65535.
    s->markCount = static_cast<uint16_t>(std::max(u.firstHalfMarks + u.secondHalfMarks - 1, 0));
    s->firstPeriod = static_cast<int16_t>(4 * u.startLength);
    s->lastPeriod = static_cast<int16_t>(4 * u.endLength);
  }
}

int32_t Wave_DurationFactor(int32_t speed) {
  if (speed <= 0) speed = 100;
  // Adding half the speed rounds the division: speed 150 gives (75 + 10000) / 150 = 67. A speed
  // above 20000 gives 0, which reduces a scaled pause to nothing.
  return (speed / 2 + 10000) / speed;
}

int32_t Wave_EmotionVolume(int32_t volume, int32_t emotionCode, int32_t emotionLevel) {
  if (emotionCode != kEmotionQuieter || emotionLevel <= 0) return volume;
  switch (emotionLevel) {
    // Multiplying before dividing keeps the precision, and the result is truncated: volume 99 at
    // level 1 gives 396 / 5 = 79.
    case 1: return volume * 4 / 5;
    case 2: return volume * 3 / 5;
    case 3: return volume * 2 / 5;
    default: return volume / 5;
  }
}

// An explicit pause value of the word wins, then the boundary code of the word before, then the
// sentence start. Because the text-start flag is cleared on the way, a second call for word 0 can
// give a different pause, so call it once per word. The sentence's boundary pause holds the result
// of the latest call only.
int32_t Wave_BoundaryPause(WaveOutput* out, SentenceRecord* sentence, int32_t word) {
  int32_t pause = 0;
  if (!Word_InSentence(sentence, word)) {
    sentence->boundaryPause = 0;
    return 0;
  }
  const int32_t before = Sentence_WordValue(sentence, kValuePauseBefore, word);
  // Zero counts as an explicit value and suppresses the default pause; 300 ms gives 6600 samples.
  if (before >= 0) {
    if (word == 0 && out->textStart != 0) {
      if (before != 0) {
        // Both positions are set to the start of the first word, so the pause entry before it
        // covers an empty stretch of text.
        out->pauseWordPositions[0] = sentence->words[0].textStart;
        out->pauseWordPositions[1] = sentence->words[0].textStart;
      }
      out->textStart = 0;
    }
    pause = Clamp32(static_cast<int64_t>(before) * kPauseSamplesPerMs);
  } else if (word > 0) {
    const char code = sentence->words[word - 1].boundaryCode;
    if (code == kBoundaryPhraseBreak) {
      // The call's setting comes before the speaker's, and 0 is a valid setting meaning no pause;
      // only a negative value falls through to the next source.
      if (out->callCommaPause >= 0) {
        pause = Clamp32(static_cast<int64_t>(out->callCommaPause) * kPauseSamplesPerMs);
      } else {
        pause = out->speakerCommaPause >= 0
                    ? Clamp32(static_cast<int64_t>(out->speakerCommaPause) * kPauseSamplesPerMs)
                    : kFallbackCommaPauseSamples;
      }
    } else if (code == kBoundarySentenceEnd || code == kBoundaryQuestionEnd) {
      pause = kSentenceBoundaryPauseSamples;
    }
  } else if (out->textStart != 0) {
    out->textStart = 0;
  } else {
    pause = kSentenceBoundaryPauseSamples;
  }
  sentence->boundaryPause = pause;
  return pause;
}

int32_t Wave_BuildPlaybackList(PlaybackList* list, WaveOutput* out, SentenceRecord* sentence,
                               const UnitSelectChosen& chosen, int32_t firstWord, int32_t /*wordCount*/) {
  int32_t s = 0;
  // A list that just fills its last slot also returns 0, even if no unit is left, so a result of 1
  // means at least one slot stayed free.
  auto full = [&] {
    list->count = static_cast<int16_t>(kMaxPlaybackSegments);
    return 0;
  };
  const UnitTarget* previous = nullptr;
  const int32_t units = std::clamp<int32_t>(chosen.count, 0, kMaxUnitSelectTargets);
  for (int32_t j = 0; j < units; ++j) {
    const UnitTarget& t = chosen.targets[j];
    const UnitAudioRecord* audio = chosen.records[j];
    if (!Choice_Valid(sentence, t, audio)) continue;
    // The first usable unit gets a pause only if it belongs to the phrase's first word. After that
    // a change of word decides, and skipped choices do not count as the previous unit.
    const bool newWord = previous != nullptr ? previous->word != t.word : t.word == firstWord;
    previous = &t;
    if (newWord) {
      const int32_t p = Wave_BoundaryPause(out, sentence, t.word);
      if (p > 0) {
        if (s == kMaxPlaybackSegments) return full();
        // The pause takes its rates from the word it precedes but is labelled with the phrase's
        // first word. With first word 3, the pause before word 4 has the speed of word 4 and word
        // number 3.
        list->segments[s++] = Segment_Pause(sentence, t.word, firstWord, p);
      }
    }
    if (s == kMaxPlaybackSegments) return full();
    list->segments[s++] = Segment_Unit(sentence, t, *audio, j);
    if (s == kMaxPlaybackSegments) return full();
  }
  // The closing pause is added only after the sentence's last phrase. The loop returns as soon as
  // the list is full, so there is room for this segment.
  if (out->closingPause > 0 && sentence->currentPhrase == Sentence_PhraseCount(sentence) - 1) {
    // With no segment before it the pause belongs to the phrase's first word.
    const int32_t word = s > 0 ? list->segments[s - 1].word : firstWord;
    list->segments[s++] =
        Segment_Pause(sentence, word, word, static_cast<int64_t>(out->closingPause) * kPauseSamplesPerMs);
    if (s == kMaxPlaybackSegments) return full();
  }
  list->count = static_cast<int16_t>(s);
  return 1;
}

int32_t Wave_FillSyncInfo(WaveOutput* out, const SentenceRecord* sentence, PlaybackList* list) {
  SyncInfo_New* sync = out->syncNew;
  // Without sync records the result is still 1, and the segments keep the entry indexes they had.
  if (sync == nullptr || sync->words == nullptr) return 1;
  if (sync->writeIndex < 0 || sync->writeIndex >= kSyncWordEntries) sync->writeIndex = 0;
  const int32_t count = std::clamp<int32_t>(list->count, 0, kMaxPlaybackSegments);

  for (int32_t i = 0; i < count; ++i) {
    PlaybackSegment& seg = list->segments[i];
    const PlaybackSegment* prev = i > 0 ? &list->segments[i - 1] : nullptr;
    // Neighbouring segments of the same word and kind share one entry. A pause, units of word 3, a
    // pause labelled 3 and a unit of word 4 take four entries in a row, since the change of kind
    // separates the second pause from word 3.
    if (prev != nullptr && prev->word == seg.word && prev->kind == seg.kind) {
      const int32_t entry = Ring_Previous(sync->writeIndex);
      if (entry != prev->syncWord) SyncWord_FillFromWord(out, sentence, entry, seg.word);
      seg.syncWord = static_cast<int16_t>(entry);
      continue;
    }
    const int32_t entry = sync->writeIndex;
    if (seg.kind == kSegmentUnit) {
      SyncWord_FillFromWord(out, sentence, entry, seg.word);
    } else {
      SyncWord_FillPause(out, entry);
    }
    // Ring entries are reused, so the old counts must be cleared; the phone pass below counts up
    // from this 0.
    sync->words[entry].samples = 0;
    sync->words[entry].phoneCount = 0;
    seg.syncWord = static_cast<int16_t>(entry);
    sync->writeIndex = entry == kSyncWordEntries - 1 ? 0 : entry + 1;
  }

  // This pass needs the word entry of each segment and the cleared phone counts from the pass
  // above. The lower bound of 1 keeps the last index, capacity - 1, from going negative.
  const int32_t capacity = std::clamp<int32_t>(sync->phoneCapacity, 1, kSyncPhonesPerWord);
  for (int32_t i = 0; i < count; ++i) {
    PlaybackSegment& seg = list->segments[i];
    const PlaybackSegment* prev = i > 0 ? &list->segments[i - 1] : nullptr;
    // Successive segments of one phone, such as its two half units, share a phone entry.
    if (prev != nullptr && prev->word == seg.word && prev->phone == seg.phone && prev->kind == seg.kind) {
      seg.syncPhone = prev->syncPhone;
      continue;
    }
    SyncWordEntry& w = sync->words[seg.syncWord];
    // A full word keeps counting into its last phone entry.
    const int32_t k = std::min<int32_t>(std::max<int16_t>(w.phoneCount, 0), capacity - 1);
    if (w.phones != nullptr) {
      SyncPhoneEntry& p = w.phones[k];
      p.samples = 0;
      p.phoneId = SyncPhoneIds[seg.phoneCode];
      p.phoneId2 = SyncPhoneIds[seg.phoneCode];
      p.viseme = SyncVisemes[seg.phoneCode];
    }
    SyncInternalWord* iw = InternalWord(out, seg.syncWord);
    if (iw != nullptr && iw->phones != nullptr && k < out->syncInternal->phoneCapacity) {
      iw->phones[k].phoneCode = seg.phoneCode;
      // A pause has phone -1, which must not index the stress marks, so it gets kStressNone.
      const bool phone = seg.kind == kSegmentUnit && Word_InSentence(sentence, seg.word) && seg.phone >= 0 &&
                         seg.phone < kSentencePhonesPerWord;
      iw->phones[k].stressMark =
          static_cast<uint8_t>(phone ? sentence->words[seg.word].stressMarks[seg.phone] : kStressNone);
    }
    seg.syncPhone = static_cast<int16_t>(k);
    if (w.phoneCount < capacity) ++w.phoneCount;
  }
  return 1;
}
