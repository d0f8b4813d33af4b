/*
 * Checks how the playback code turns the chosen units of a phrase into unit and pause segments,
 * and how that list then becomes word and phone entries in the sync ring. Tests that need a
 * sentence build a Fixture, adjust single fields, add units with Choose and call Build; the sync
 * tests call BuildAndSync, because the fill works on the list just built. The channel's stream
 * carries textStart, the remembered pause positions and the ring's write index from call to call,
 * so repeated builds on one Fixture depend on their order. Given pauses are in milliseconds and
 * segment lengths in samples, at 22 samples per millisecond.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "backend/playback.h"
#include "engine/kx_engine.h"

namespace {

// Irish phone codes used below.
constexpr uint8_t A1 = 2, A2 = 3, AXR1 = 17, B = 22, EN0 = 29, HH = 41, OY2 = 65, R = 67, T = 70, ZH = 82;

struct Word {
  int32_t textStart, textEnd;
  std::vector<uint8_t> phones;
  const char* stress;  // one mark per phone
  // Stands for the break after this word, so it decides the pause before the next one.
  char boundary = kBoundaryNoBreak;
};

// A channel, its sentence and the chosen units of one phrase, built by hand.
struct Fixture {
  std::unique_ptr<TIB_variable> channel = std::make_unique<TIB_variable>();
  std::unique_ptr<SentenceRecord> sentence = std::make_unique<SentenceRecord>();
  std::unique_ptr<PlaybackList> list = std::make_unique<PlaybackList>();
  std::unique_ptr<UnitSelectChosen> chosen = std::make_unique<UnitSelectChosen>();
  // The values all differ, so a build that reads the wrong field gives a wrong number in the
  // segment tests. Segments and chosen records point at this member, so it has to live as long as
  // they are read.
  UnitAudioRecord unit{1000, 200, 10, 12, 8, 800, 600, 150, 5, 4, 3};

  // Starts at the beginning of a text, with rates of 100, no emotion and one phrase over all
  // words. A pause of -1 means none was given, which is not the same as a given pause of 0.
  explicit Fixture(const std::vector<Word>& words) {
    channel->stream.textStart = 1;
    channel->stream.callCommaPause = -1;
    channel->stream.closingPause = -1;
    channel->speakerSlot = 77;
    channel->stream.syncNew = KX_FN(KX_AllocSyncInfo_New)();
    // Build receives the stream and the sentence but not wordValues, so this link is how values
    // written through Value reach it. The channel is declared before the sentence and is therefore
    // destroyed after it.
    Sentence_LinkValueArrays(sentence.get(), channel->wordValues);
    sentence->wordCount = static_cast<int16_t>(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
      SentenceWord& w = sentence->words[i];
      w.textStart = words[i].textStart;
      w.textEnd = words[i].textEnd;
      w.phoneCount = static_cast<uint8_t>(words[i].phones.size());
      for (size_t p = 0; p < words[i].phones.size(); ++p) {
        w.phones[p] = words[i].phones[p];
        // The phone code is kept twice, in the word's phone list and in the target bytes, and both
        // must agree.
        w.targets[p].bytes[kUnitPhoneByte] = words[i].phones[p];
        w.stressMarks[p] = words[i].stress[p];
      }
      w.boundaryCode = words[i].boundary;
      w.emotionCode = -1;
      w.emotionLevel = -1;
      SetRates(static_cast<int32_t>(i), 100, 100, 100);
      Value(kValuePauseBefore, static_cast<int32_t>(i)) = -1;
    }
    Phrases({static_cast<int16_t>(words.size())});
  }
  // The sync records come from the engine's own allocators and no unique_ptr owns them. The body
  // runs before the members are destroyed, so the channel can still be read here.
  ~Fixture() {
    KX_FN(KX_FreeSyncInfo_New)(channel->stream.syncNew);
    KX_FN(KX_FreeSyncInfo_Internal)(channel->stream.syncInternal);
  }

  int32_t& Value(WordValueArray a, int32_t word) { return channel->wordValues[a][word]; }
  void SetRates(int32_t word, int32_t pitch, int32_t speed, int32_t volume, int32_t intonation = 100,
                int32_t formant = 100) {
    Value(kValuePitch, word) = pitch;
    Value(kValueSpeed, word) = speed;
    Value(kValueVolume, word) = volume;
    Value(kValueIntonation, word) = intonation;
    Value(kValueFormant, word) = formant;
  }
  // Word counts of the phrases, in order; the last phrase is current.
  void Phrases(const std::vector<int16_t>& counts) {
    // Lays the phrases end to end: counts {1, 2} give first words 0 and 1 and make phrase 1
    // current. The counts should add up to the words of the sentence.
    sentence->phraseCount = static_cast<int16_t>(counts.size());
    int16_t first = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
      sentence->phrases[i].firstWordIndex = first;
      sentence->phrases[i].wordCount = counts[i];
      first = static_cast<int16_t>(first + counts[i]);
    }
    // The closing pause is added for the sentence's last phrase, so tests of it rely on this
    // choice.
    sentence->currentPhrase = static_cast<int16_t>(counts.size() - 1);
  }
  // Appends one unit; the order of the calls is the order of playback. Without an audio record of
  // its own the unit uses the shared one.
  void Choose(int32_t word, int32_t phone, int8_t half = kUnitHalfWhole, const UnitAudioRecord* audio = nullptr) {
    const int32_t j = chosen->count++;
    chosen->targets[j] = UnitTarget{static_cast<uint8_t>(word), 0, static_cast<uint8_t>(phone), 0, half, 0};
    chosen->records[j] = audio != nullptr ? const_cast<UnitAudioRecord*>(audio) : &unit;
  }

  // Returns 1 when the whole phrase fits and 0 when the list was cut. The list starts afresh on
  // each call, while the stream keeps its state.
  int32_t Build(int32_t firstWord = 0) {
    return Wave_BuildPlaybackList(list.get(), &channel->stream, sentence.get(), *chosen, firstWord, 0);
  }
  // The order matters: the fill reads the segments of the build and writes syncWord and syncPhone
  // back into them.
  int32_t BuildAndSync(int32_t firstWord = 0) {
    int32_t r = Build(firstWord);
    Wave_FillSyncInfo(&channel->stream, sentence.get(), list.get());
    return r;
  }
  const PlaybackSegment& Seg(int32_t i) const { return list->segments[i]; }
  // Gives a writable entry, so a test can put old values into a slot and see them overwritten.
  SyncWordEntry& Entry(int32_t i) const { return channel->stream.syncNew->words[i]; }
};

TEST(PlaybackSyncTables, IdsAndVisemesByPhoneCode) {
  struct Row {
    uint8_t code;
    int16_t id, viseme;
  };
  // A1 and A2 share an id and a viseme, so the id cannot be turned back into a phone code. Code 0
  // and codes outside the phone table give 0 in both tables.
  const Row rows[] = {
      {A1, 26, 1}, {A2, 26, 1},  {AXR1, 33, 5}, {B, 2, 21}, {EN0, 20, 19}, {HH, 17, 20}, {OY2, 44, 3},
      {R, 22, 13}, {ZH, 16, 16}, {0, 0, 0},     {83, 0, 0}, {101, 0, 0},   {108, 0, 0},  {255, 0, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(SyncPhoneIds[r.code], r.id) << int(r.code);
    EXPECT_EQ(SyncVisemes[r.code], r.viseme) << int(r.code);
  }
  // Every phone of the build has an id, and the 44 phonemes take 1-44.
  std::set<int16_t> ids;
  for (int32_t code = 1; code < kPhoneCount; ++code) {
    EXPECT_GT(SyncPhoneIds[code], 0) << PhoneTable[code];
    EXPECT_GT(SyncVisemes[code], 0) << PhoneTable[code];
    ids.insert(SyncPhoneIds[code]);
  }
  // 44 different ids with 1 as the smallest and 44 as the largest leave no gap in between.
  EXPECT_EQ(ids.size(), 44u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 44);
}

TEST(PlaybackRates, DurationFactorAndEmotionVolume) {
  EXPECT_EQ(Wave_DurationFactor(100), 100);
  EXPECT_EQ(Wave_DurationFactor(200), 50);
  // 100 * 100 / 150 is 66.7 and rounds up to 67.
  EXPECT_EQ(Wave_DurationFactor(150), 67);
  EXPECT_EQ(Wave_DurationFactor(50), 200);
  // A speed of 0 counts as normal speed, which also avoids a division by zero.
  EXPECT_EQ(Wave_DurationFactor(0), 100);
  struct Row {
    int32_t volume, code, level, expected;
  };
  // Emotion code 28 takes 20 percent off per level, down to 20 percent from level 4 on; level 0, a
  // negative level or code 27 changes nothing. The result is cut, not rounded: 7 at 80 percent is
  // 5.6 and gives 5, and 9 at 40 percent is 3.6 and gives 3.
  const Row rows[] = {
      {100, 28, 1, 80}, {100, 28, 2, 60}, {100, 28, 3, 40}, {100, 28, 4, 20},  {100, 28, 9, 20},
      {100, 28, 0, 100}, {100, 28, -1, 100}, {100, 27, 1, 100}, {7, 28, 1, 5},  {9, 28, 3, 3},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Wave_EmotionVolume(r.volume, r.code, r.level), r.expected) << r.volume << " " << r.level;
  }
}

TEST(PlaybackBoundaryPause, PauseBeforeAWord) {
  TIB_fixed speaker{};
  speaker.commaPause = 300;
  struct Row {
    const char* name;
    int32_t word;
    uint8_t textStart;
    int32_t pauseBefore;  // of the word, -1 none
    char boundary;        // after word 0
    int32_t callComma;
    void* slotBlock;      // the channel's speaker, or null when it is gone
    int32_t expected;
  };
  // The rows show the order of the rules. A pause tag wins, even at the text start and over a
  // sentence end; then word 0 at the text start gets no pause; otherwise the boundary decides. For
  // a phrase break the comma pause of the call comes first (250 ms * 22 = 5500), then the
  // speaker's (300 ms * 22 = 6600), then a fixed 4410 samples.
  const Row rows[] = {
      {"text start, no markup", 0, 1, -1, kBoundaryNoBreak, -1, nullptr, 0},
      {"later sentence", 0, 0, -1, kBoundaryNoBreak, -1, nullptr, 15159},
      {"pause tag at text start", 0, 1, 300, kBoundaryNoBreak, -1, nullptr, 6600},
      {"pause tag of 0 at text start", 0, 1, 0, kBoundaryNoBreak, -1, nullptr, 0},
      {"pause tag wins over the boundary", 1, 0, 300, kBoundarySentenceEnd, -1, nullptr, 6600},
      {"comma of the call", 1, 0, -1, kBoundaryPhraseBreak, 250, nullptr, 5500},
      {"comma of the speaker", 1, 0, -1, kBoundaryPhraseBreak, -1, &speaker, 6600},
      {"comma without speaker", 1, 0, -1, kBoundaryPhraseBreak, -1, nullptr, 4410},
      {"sentence end", 1, 0, -1, kBoundarySentenceEnd, -1, nullptr, 15159},
      {"question end", 1, 0, -1, kBoundaryQuestionEnd, -1, nullptr, 15159},
      {"minor break", 1, 0, -1, kBoundaryMinorBreak, -1, nullptr, 0},
      {"outside the sentence", 5, 0, -1, kBoundaryPhraseBreak, -1, nullptr, 0},
  };
  for (const Row& r : rows) {
    Fixture f({{3, 7, {B}, "0", r.boundary}, {9, 12, {T}, "0"}});
    // slotBlock serves as a flag here: non-null passes on the speaker's 300, null passes -1 and
    // leads to the fixed length.
    f.channel->stream.speakerCommaPause = r.slotBlock != nullptr ? speaker.commaPause : -1;
    f.channel->stream.textStart = r.textStart;
    f.channel->stream.callCommaPause = r.callComma;
    // -5 is no position in this text, so an unwanted write to either value shows.
    f.channel->stream.pauseWordPositions[0] = f.channel->stream.pauseWordPositions[1] = -5;
    // Word 5 lies outside the sentence and gets no value; its row checks that the call then
    // returns 0.
    if (r.word < 2) f.Value(kValuePauseBefore, r.word) = r.pauseBefore;
    EXPECT_EQ(Wave_BoundaryPause(&f.channel->stream, f.sentence.get(), r.word), r.expected) << r.name;
    EXPECT_EQ(f.sentence->boundaryPause, r.expected) << r.name;
    if (r.word == 0) {
      // Asking for word 0 uses up the text start, so a later request for word 0 gets the pause of
      // a new sentence.
      EXPECT_EQ(f.channel->stream.textStart, 0) << r.name;
    }
    // Only a nonzero pause at the text start moves the remembered positions.
    const int32_t remembered = r.word == 0 && r.textStart == 1 && r.pauseBefore > 0 ? 3 : -5;
    // Both positions take the start of word 0, which is 3, and not its range of 3 to 7.
    EXPECT_EQ(f.channel->stream.pauseWordPositions[0], remembered) << r.name;
    EXPECT_EQ(f.channel->stream.pauseWordPositions[1], remembered) << r.name;
  }
}

TEST(PlaybackList, UnitSegmentsByHalfMode) {
  Fixture f({{0, 4, {B, A1}, "01"}});
  f.SetRates(0, 150, 100, 90, 80, 120);
  f.Choose(0, 0);
  f.Choose(0, 1, kUnitHalfLeft);
  f.Choose(0, 1, kUnitHalfRight);
  ASSERT_EQ(f.Build(), 1);
  ASSERT_EQ(f.list->count, 3);  // no pause at the text start

  struct Row {
    int32_t length, audio, mark, marks, first, last;
    int8_t half;
    uint8_t code;
  };
  // A 800, B 600, L0 10, L1 12, L2 8, K1 5, K2 4, audio 1000, marks 200.
  const Row rows[] = {
      {1352, 1000, 200, 8, 40, 32, 0, B},
      {800, 1000, 200, 5, 40, 48, kUnitHalfLeft, A1},
      {600, 1752, 204, 4, 48, 32, kUnitHalfRight, A1},
  };
  // The two halves overlap by four times the middle period L1, 4 * 12 = 48 samples. A whole unit
  // is therefore 800 + 600 - 48 = 1352 long, and the second half starts at 1000 + 800 - 48 = 1752.
  // They also share one mark: 5 + 4 - 1 = 8 in all, with the second half starting at mark 200 + 5
  // - 1 = 204. The first and last periods are also four times the record's values, such as 4 * 10
  // = 40.
  for (int32_t i = 0; i < 3; ++i) {
    const PlaybackSegment& s = f.Seg(i);
    const Row& r = rows[i];
    EXPECT_EQ(s.kind, kSegmentUnit);
    EXPECT_EQ(s.length, r.length) << i;
    EXPECT_EQ(s.audioPosition, r.audio) << i;
    EXPECT_EQ(s.markPosition, r.mark) << i;
    EXPECT_EQ(s.markCount, r.marks) << i;
    EXPECT_EQ(s.firstPeriod, r.first) << i;
    EXPECT_EQ(s.lastPeriod, r.last) << i;
    EXPECT_EQ(s.halfMode, r.half) << i;
    EXPECT_EQ(s.phoneCode, r.code) << i;
    EXPECT_EQ(s.unitIndex, i);
    EXPECT_EQ(s.fileIndex, 3);
    EXPECT_EQ(s.unit, &f.unit);
    EXPECT_EQ(s.word, 0);
    EXPECT_EQ(s.phone, i == 0 ? 0 : 1);
    EXPECT_EQ(s.pitchRate, 150);
    EXPECT_EQ(s.speedRate, 100);
    EXPECT_EQ(s.volumeRate, 90);
    EXPECT_EQ(s.intonationRate, 80);
    EXPECT_EQ(s.formantRate, 120);
  }

  // A database neighbour read like the second half takes its own record's
  // positions and lengths.
  UnitAudioRecord neighbour{5000, 700, 6, 3, 9, 400, 300, 80, 3, 7, 1};
  // Works on a copy, which keeps the half mode and the rates of segment 2 while the unit changes.
  PlaybackSegment n = f.Seg(2);
  PlaybackSegment_SetUnit(&n, neighbour);
  EXPECT_EQ(n.unit, &neighbour);
  EXPECT_EQ(n.length, 300);
  // The overlap now comes from the neighbour's middle period, 4 * 3 = 12, which gives 5388.
  EXPECT_EQ(n.audioPosition, 5000 + 400 - 12);
  EXPECT_EQ(n.markPosition, 702);
  EXPECT_EQ(n.markCount, 7);
  EXPECT_EQ(n.firstPeriod, 12);
  EXPECT_EQ(n.lastPeriod, 36);
  EXPECT_EQ(n.fileIndex, 1);
  EXPECT_EQ(n.pitchRate, 150);
}

TEST(PlaybackList, PauseLengthsAtSpeeds) {
  enum Case { kTextStart, kLaterSentence, kAfterComma, kPauseTag, kClosing };
  struct Row {
    const char* name;
    Case which;
    int32_t speed;
    int32_t expected;  // samples of the pause; 0: none
  };
  // The length is scaled by the rounded duration factor, not by the speed itself: at speed 150 the
  // factor is 67, so 6600 becomes 4422 and not 4400. The product is rounded too: 15159 at 50
  // percent is 7579.5 and gives 7580.
  const Row rows[] = {
      {"first phrase of the text", kTextStart, 100, 0},
      {"later sentence", kLaterSentence, 100, 15159},
      {"later sentence", kLaterSentence, 200, 7580},
      {"after a comma", kAfterComma, 100, 4400},
      {"after a comma", kAfterComma, 200, 2200},
      {"pause tag of 300 ms", kPauseTag, 100, 6600},
      {"pause tag of 300 ms", kPauseTag, 200, 3300},
      {"pause tag of 300 ms", kPauseTag, 150, 4422},
      {"closing pause of 500 ms", kClosing, 100, 11000},
      {"closing pause of 500 ms", kClosing, 200, 5500},
  };
  for (const Row& r : rows) {
    Fixture f({{0, 2, {B}, "0", kBoundaryPhraseBreak}, {4, 6, {T}, "0"}});
    f.Phrases({1, 1});
    f.SetRates(0, 100, r.speed, 100);
    f.SetRates(1, 100, r.speed, 100);
    // Set for all cases, but it has an effect just for word 1, which follows the phrase break.
    f.channel->stream.callCommaPause = 200;
    int32_t firstWord = 0;
    f.Choose(0, 0);
    switch (r.which) {
      case kTextStart: break;
      case kLaterSentence: f.channel->stream.textStart = 0; break;
      case kPauseTag: f.Value(kValuePauseBefore, 0) = 300; break;
      case kAfterComma:
        // Drops the unit of word 0 chosen above, so that the phrase starts with word 1 after the
        // comma.
        f.chosen->count = 0;
        f.Choose(1, 0);
        firstWord = 1;
        break;
      case kClosing: f.channel->stream.closingPause = 500; break;
    }
    ASSERT_EQ(f.Build(firstWord), 1) << r.name;
    const bool closing = r.which == kClosing;
    const bool paused = r.expected > 0;
    ASSERT_EQ(f.list->count, paused ? 2 : 1) << r.name;
    if (!paused) continue;
    // The closing pause follows the unit, while the other pauses stand before it.
    const PlaybackSegment& p = f.Seg(closing ? 1 : 0);
    EXPECT_EQ(p.kind, kSegmentPause) << r.name;
    EXPECT_EQ(p.length, r.expected) << r.name << " at " << r.speed;
    EXPECT_EQ(p.speedRate, r.speed) << r.name;
    EXPECT_EQ(p.unitIndex, -1);
    EXPECT_EQ(p.phone, -1);
    EXPECT_EQ(p.phoneCode, kPausePhoneCode);
    EXPECT_EQ(p.unit, nullptr);
    EXPECT_EQ(p.word, firstWord) << r.name;
    EXPECT_EQ(f.Seg(closing ? 0 : 1).kind, kSegmentUnit) << r.name;
  }
}

TEST(PlaybackList, PausesInsideAPhraseAndClosingPause) {
  Fixture f({{0, 2, {B}, "0"}, {4, 6, {T}, "0"}, {8, 9, {R}, "0"}});
  f.Phrases({1, 2});
  f.SetRates(1, 100, 100, 100);
  f.SetRates(2, 130, 100, 100);
  f.sentence->words[2].emotionCode = 28;
  f.sentence->words[2].emotionLevel = 2;
  f.Value(kValuePauseBefore, 2) = 100;
  f.channel->stream.closingPause = 500;
  // No pause comes before word 1, since word 0 ends without a break. Word 2 gets 100 ms * 22 =
  // 2200 samples from its tag, and its emotion at level 2 brings the volume to 60, for the pause
  // as well as the unit.
  f.Choose(1, 0);
  f.Choose(2, 0);
  ASSERT_EQ(f.Build(1), 1);
  ASSERT_EQ(f.list->count, 4);
  // The pause before word 2 carries the word's rates but the phrase's first
  // word, as every boundary pause does.
  const PlaybackSegment& p = f.Seg(1);
  EXPECT_EQ(p.kind, kSegmentPause);
  EXPECT_EQ(p.length, 2200);
  EXPECT_EQ(p.word, 1);
  EXPECT_EQ(p.pitchRate, 130);
  EXPECT_EQ(p.volumeRate, 60);
  EXPECT_EQ(f.Seg(2).volumeRate, 60);
  EXPECT_EQ(f.Seg(0).volumeRate, 100);
  // The closing pause takes the word of the segment before it.
  EXPECT_EQ(f.Seg(3).kind, kSegmentPause);
  EXPECT_EQ(f.Seg(3).word, 2);
  EXPECT_EQ(f.Seg(3).length, 11000);
  EXPECT_EQ(f.Seg(3).volumeRate, 60);

  // Not the sentence's last phrase: no closing pause.
  f.sentence->currentPhrase = 0;
  f.chosen->count = 1;
  f.chosen->targets[0].word = 0;
  ASSERT_EQ(f.Build(0), 1);
  // A single segment also shows that textStart is still 1: the first build asked for words 1 and
  // 2, and a spent text start would put a pause before word 0 here.
  EXPECT_EQ(f.list->count, 1);
}

TEST(PlaybackList, ClosingPauseOfAnEmptyPhraseTakesItsFirstWord) {
  Fixture f({{0, 2, {B}, "0"}, {4, 6, {T}, "0"}, {8, 9, {R}, "0"}});
  f.Phrases({1, 2});
  f.SetRates(1, 100, 200, 100);
  f.channel->stream.closingPause = 500;
  // With no unit chosen there is no segment to take a word from, so the closing pause falls back
  // to the phrase's first word. That word's speed of 200 halves the 11000 samples to 5500.
  ASSERT_EQ(f.BuildAndSync(1), 1);
  ASSERT_EQ(f.list->count, 1);
  EXPECT_EQ(f.Seg(0).kind, kSegmentPause);
  EXPECT_EQ(f.Seg(0).word, 1);
  EXPECT_EQ(f.Seg(0).length, 5500);
  // A lone pause still gets a word entry of its own with one phone.
  EXPECT_EQ(f.Entry(0).phoneCount, 1);
  EXPECT_EQ(f.channel->stream.syncNew->writeIndex, 1);
}

TEST(PlaybackList, CutAt1100Segments) {
  // Alternating words with a pause before each: two segments a unit.
  for (uint8_t textStart : {0, 1}) {
    Fixture f({{0, 2, {B}, "0"}, {4, 6, {T}, "0"}});
    f.channel->stream.closingPause = 500;
    f.channel->stream.textStart = textStart;
    // Word 1 gets its pause from this tag. Word 0 gets the pause of a new sentence, except for its
    // first unit when textStart is 1; after that request the flag is cleared.
    f.Value(kValuePauseBefore, 1) = 100;
    for (int32_t i = 0; i < kMaxUnitSelectTargets; ++i) f.Choose(i % 2, 0);
    // 0 reports the cut. The list stays at its limit, so the closing pause set above finds no
    // room.
    EXPECT_EQ(f.Build(), 0);
    EXPECT_EQ(f.list->count, 1100);
    // Without a pause before the first unit the list fills on a pause, and
    // its unit is dropped.
    EXPECT_EQ(f.Seg(1099).kind, textStart ? kSegmentPause : kSegmentUnit);
    EXPECT_EQ(f.Seg(1098).kind, textStart ? kSegmentUnit : kSegmentPause);
  }
}

TEST(PlaybackList, SkipsUnusableUnits) {
  Fixture f({{0, 2, {B}, "0"}, {4, 6, {T}, "0"}});
  // Units with no record or outside the sentence are left out.
  f.Choose(0, 0);
  f.Choose(0, 0);
  f.chosen->records[1] = nullptr;
  // The sentence has two words, so 7 is past the end; the next call goes one past the last phone a
  // word can hold. A skipped unit is no failure, and the build still returns 1.
  f.Choose(7, 0);
  f.Choose(0, kSentencePhonesPerWord);
  EXPECT_EQ(f.Build(), 1);
  EXPECT_EQ(f.list->count, 1);
}

TEST(PlaybackSync, WordAndPhoneEntries) {
  Fixture f({{0, 4, {B, A1}, "01", kBoundaryMinorBreak}, {6, 9, {T}, "0", kBoundarySentenceEnd}});
  // The internal record is optional: the other sync tests run the fill without allocating it.
  f.channel->stream.syncInternal = KX_FN(KX_AllocSyncInfo_Internal)();
  f.Value(kValuePauseBefore, 1) = 300;
  f.Choose(0, 0);
  f.Choose(0, 1, kUnitHalfLeft);
  f.Choose(0, 1, kUnitHalfRight);
  f.Choose(1, 0);
  // Old values in the slots must not survive, because the fill has to reset samples and count the
  // phones from zero.
  for (int32_t i = 0; i < 3; ++i) f.Entry(i).samples = f.Entry(i).phoneCount = 9;
  ASSERT_EQ(f.BuildAndSync(), 1);
  ASSERT_EQ(f.list->count, 5);  // B, A1 first half, A1 second half, pause, T

  // A pause takes a word entry of its own, so word 1 of the text lands in entry 2. The two halves
  // of A1 follow each other and share phone entry 1, which is why entry 0 counts two phones for
  // three segments.
  const int16_t words[] = {0, 0, 0, 1, 2};
  const int16_t phones[] = {0, 1, 1, 0, 0};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(f.Seg(i).syncWord, words[i]) << i;
    EXPECT_EQ(f.Seg(i).syncPhone, phones[i]) << i;
  }
  EXPECT_EQ(f.channel->stream.syncNew->writeIndex, 3);

  struct EntryRow {
    int32_t start, end, index;
    int16_t phoneCount;
    uint8_t boundary;
  };
  // The middle entry is the pause. It repeats the text range, word index and boundary of the word
  // before it, not those of the word it precedes.
  const EntryRow entries[] = {
      {0, 4, 0, 2, kBoundaryMinorBreak}, {0, 4, 0, 1, kBoundaryMinorBreak}, {6, 9, 1, 1, kBoundarySentenceEnd}};
  for (int32_t i = 0; i < 3; ++i) {
    const SyncWordEntry& e = f.Entry(i);
    EXPECT_EQ(e.textStart, entries[i].start) << i;
    EXPECT_EQ(e.textEnd, entries[i].end) << i;
    EXPECT_EQ(e.wordIndex, entries[i].index) << i;
    EXPECT_EQ(e.phoneCount, entries[i].phoneCount) << i;
    EXPECT_EQ(e.samples, 0) << i;
    // The sentence range runs from the start of the first word, 0, to the end of the last, 9.
    EXPECT_EQ(e.sentenceTextStart, 0) << i;
    EXPECT_EQ(e.sentenceTextEnd, 9) << i;
    EXPECT_EQ(e.sentenceWordCount, 2) << i;
    EXPECT_EQ(f.channel->stream.syncInternal->words[i].boundaryCode, entries[i].boundary) << i;
  }
  struct PhoneRow {
    int32_t entry, phone;
    int16_t id, viseme, code;
    char stress;
  };
  // A pause has id 0 and viseme 0, but its phone code is kept in the internal record.
  const PhoneRow phoneRows[] = {
      {0, 0, 2, 21, B, '0'}, {0, 1, 26, 1, A1, '1'}, {1, 0, 0, 0, kPausePhoneCode, '0'}, {2, 0, 3, 19, T, '0'}};
  for (const PhoneRow& r : phoneRows) {
    const SyncPhoneEntry& p = f.Entry(r.entry).phones[r.phone];
    EXPECT_EQ(p.samples, 0);
    EXPECT_EQ(p.phoneId, r.id) << r.entry << "/" << r.phone;
    EXPECT_EQ(p.phoneId2, r.id) << r.entry << "/" << r.phone;
    EXPECT_EQ(p.viseme, r.viseme) << r.entry << "/" << r.phone;
    const SyncInternalPhone& ip = f.channel->stream.syncInternal->words[r.entry].phones[r.phone];
    EXPECT_EQ(ip.phoneCode, r.code) << r.entry << "/" << r.phone;
    EXPECT_EQ(ip.stressMark, r.stress) << r.entry << "/" << r.phone;
  }
  // The fill leaves the range of the last word here, where a pause opening the next phrase takes
  // its text range from.
  EXPECT_EQ(f.channel->stream.pauseWordPositions[0], 6);
  EXPECT_EQ(f.channel->stream.pauseWordPositions[1], 9);
}

TEST(PlaybackSync, RingWrapsAndPausesCopyTheEntryBefore) {
  Fixture f({{10, 14, {B}, "0"}, {16, 19, {T}, "0"}});
  f.channel->stream.textStart = 0;  // a pause opens the phrase
  f.Choose(0, 0);
  // The write index is 0, so the entry before the pause is the last one of the ring.
  SyncWordEntry& last = f.Entry(kSyncWordEntries - 1);
  last.sentenceTextStart = 100;
  last.sentenceTextEnd = 200;
  last.sentenceWordCount = 7;
  last.wordIndex = 6;
  f.channel->stream.pauseWordPositions[0] = 150;
  f.channel->stream.pauseWordPositions[1] = 160;
  ASSERT_EQ(f.BuildAndSync(), 1);
  ASSERT_EQ(f.list->count, 2);
  const SyncWordEntry& pause = f.Entry(0);
  // The text range comes from the remembered positions, while the sentence fields and the word
  // index come from the entry before.
  EXPECT_EQ(pause.textStart, 150);
  EXPECT_EQ(pause.textEnd, 160);
  EXPECT_EQ(pause.sentenceTextStart, 100);
  EXPECT_EQ(pause.sentenceTextEnd, 200);
  EXPECT_EQ(pause.sentenceWordCount, 7);
  EXPECT_EQ(pause.wordIndex, 6);
  EXPECT_EQ(f.Entry(1).textStart, 10);

  // The 601st word entry of a synthesis overwrites the first.
  f.chosen->count = 0;
  f.Choose(1, 0);
  f.channel->stream.syncNew->writeIndex = 2;
  // Each run adds exactly one entry, as word 1 has no pause before it here. Starting from index 2,
  // the last run fills the final slot and the index returns to 0.
  for (int32_t i = 2; i < kSyncWordEntries; ++i) ASSERT_EQ(f.BuildAndSync(1), 1);
  EXPECT_EQ(f.channel->stream.syncNew->writeIndex, 0);
  // Marks the slot as used, so the next run has to clear it when it is taken again.
  f.Entry(0).samples = 777;
  ASSERT_EQ(f.BuildAndSync(1), 1);
  EXPECT_EQ(f.Seg(0).syncWord, 0);
  EXPECT_EQ(f.Entry(0).samples, 0);
  EXPECT_EQ(f.Entry(0).textStart, 16);
  EXPECT_EQ(f.channel->stream.syncNew->writeIndex, 1);
}

TEST(PlaybackSync, PhoneEntriesStopAtTheWordsCapacity) {
  Fixture f({{0, 4, {B, T}, "00"}});
  // Neighbouring units differ in phone, so none can share an entry the way two halves of one phone
  // do.
  for (int32_t i = 0; i < 150; ++i) f.Choose(0, i % 2);
  ASSERT_EQ(f.BuildAndSync(), 1);
  EXPECT_EQ(f.Entry(0).phoneCount, kSyncPhonesPerWord);
  // Units past the capacity keep pointing at the last phone entry, so their index stays inside the
  // array, and no second word entry is opened.
  EXPECT_EQ(f.Seg(149).syncPhone, kSyncPhonesPerWord - 1);
  EXPECT_EQ(f.channel->stream.syncNew->writeIndex, 1);
}

}  // namespace
