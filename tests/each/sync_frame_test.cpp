// The frame fields of the sync records, mark resolution and the record copy,
// on records built by hand; and the buffer calls' answers that need no
// speaker.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "core/kx_mem.h"
#include "engine/kx_buffer_synth.h"
#include "engine/kx_sync_frame.h"
#include "kx_tts.h"
#include "lang_build.h"

// Found by argument lookup, so outside the unnamed namespace; internal all
// the same.
static bool operator==(const SyncPosition& a, const SyncPosition& b) {
  return a.sample == b.sample && a.word == b.word && a.sampleInWord == b.sampleInWord && a.phone == b.phone &&
         a.sampleInPhone == b.sampleInPhone;
}
static std::ostream& operator<<(std::ostream& os, const SyncPosition& p) {
  return os << "{" << p.sample << ", w" << p.word << " +" << p.sampleInWord << ", p" << p.phone << " +"
            << p.sampleInPhone << "}";
}

namespace {

struct RecordFree {
  // Records come from the library's allocator, so they go back through its own free call and not
  // through delete.
  void operator()(SyncInfo_New* r) const { KX_FN(KX_FreeSyncInfo_New)(r); }
};
using Record = std::unique_ptr<SyncInfo_New, RecordFree>;

// A word entry of a hand-made ring: its entry number, the samples of its
// phones and its place in the text.
struct Word {
  int32_t entry;
  std::vector<int32_t> phones;
  // Both offsets are inclusive. Cases that only count samples leave them at 0.
  int32_t textStart = 0, textEnd = 0;
};

// Entries not listed stay as the allocator left them, and the tests rely on those counting as
// empty. An entry number must be below kSyncWordEntries and a word may have at most
// kSyncPhonesPerWord phones, since neither is checked here.
Record MakeRecord(const std::vector<Word>& words) {
  Record r(KX_FN(KX_AllocSyncInfo_New)());
  for (const Word& w : words) {
    SyncWordEntry& e = r->words[w.entry];
    e.phoneCount = static_cast<int16_t>(w.phones.size());
    // The word's total is built from its phones, so the two levels agree when a frame is walked by
    // word and then by phone.
    e.samples = 0;
    for (size_t p = 0; p < w.phones.size(); ++p) {
      e.phones[p].samples = w.phones[p];
      e.samples += w.phones[p];
    }
    e.textStart = w.textStart;
    e.textEnd = w.textEnd;
  }
  return r;
}

// The fields are sample, word, sample in word, phone and sample in phone. The -1 values place the
// end just before the first sample, so the next frame starts at 0 in each field.
constexpr SyncPosition kReset = {-1, 0, -1, 0, -1};

// A frame starts one sample after the old end and ends at start + samples - 1, where PCM16 takes
// two bytes a sample. In the first case 200 bytes are 100 samples, 0 to 99; phone 0 covers 0 to
// 59, which leaves sample 99 at 99 - 60 = 39 in phone 1.
TEST(SyncFrame, AdvanceFrameWalksThePhonesOfTheRing) {
  struct Case {
    const char* name;
    std::vector<Word> words;
    SyncPosition oldEnd;
    int32_t bytes, type;
    SyncPosition start, end;
  };
  // In the case across words, 200 samples from 20 end at 219; the first two words hold 120 + 50 =
  // 170, so the end is sample 49 of word 2. The start may rest on an empty entry, as word 1 does
  // in the case with a gap, while the end moves on to an entry with samples. When the ring runs
  // out, the running sample number still advances by the full frame, to 199, but the word and
  // phone stay on the last sample there is.
  const Case cases[] = {
      {"the first 100 samples after a reset", {{0, {60, 60}}}, kReset, 200, KX_BUFFER_PCM16,
       {0, 0, 0, 0, 0}, {99, 0, 99, 1, 39}},
      {"G.711 buffers hold a sample a byte", {{0, {60, 60}}}, kReset, 100, KX_BUFFER_MULAW,
       {0, 0, 0, 0, 0}, {99, 0, 99, 1, 39}},
      {"an end on a middle phone's last sample starts the next phone", {{0, {60, 60}}}, {59, 0, 59, 0, 59}, 30,
       KX_BUFFER_ALAW, {60, 0, 60, 1, 0}, {89, 0, 89, 1, 29}},
      {"an end on a word's last sample starts the next word", {{0, {60, 60}}, {1, {30, 20}}},
       {119, 0, 119, 1, 59}, 40, KX_BUFFER_ALAW, {120, 1, 0, 0, 0}, {159, 1, 39, 1, 9}},
      {"a frame runs on across words", {{0, {60, 60}}, {1, {30, 20}}, {2, {100}}}, {19, 0, 19, 0, 19}, 200,
       KX_BUFFER_ALAW, {20, 0, 20, 0, 20}, {219, 2, 49, 0, 49}},
      {"after entry 599 comes entry 0", {{599, {10}}, {0, {40}}}, {999, 599, 9, 0, 9}, 40, KX_BUFFER_ALAW,
       {1000, 0, 0, 0, 0}, {1039, 0, 39, 0, 39}},
      {"empty word entries are passed over", {{0, {10}}, {2, {40}}}, {9, 0, 9, 0, 9}, 20, KX_BUFFER_ALAW,
       {10, 1, 0, 0, 0}, {29, 2, 19, 0, 19}},
      {"a ring short of the frame ends on its last sample after one turn", {{0, {10}}, {1, {5}}}, kReset, 400,
       KX_BUFFER_PCM16, {0, 0, 0, 0, 0}, {199, 1, 4, 0, 4}},
      {"an empty ring ends just before the start", {}, kReset, 100, KX_BUFFER_ALAW, {0, 1, 0, 0, 0},
       {99, 1, -1, 0, -1}},
      {"no samples leave the end just before the start", {{0, {60}}}, {9, 0, 9, 0, 9}, 0, KX_BUFFER_PCM16,
       {10, 0, 10, 0, 10}, {9, 0, 9, 0, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new record, because the call reads frameEnd and overwrites both ends of
    // the frame.
    Record r = MakeRecord(c.words);
    r->frameEnd = c.oldEnd;
    EXPECT_EQ(SyncInfo_AdvanceFrame(r.get(), c.bytes, c.type), 1);
    EXPECT_EQ(r->frameStart, c.start);
    EXPECT_EQ(r->frameEnd, c.end);
  }
}

TEST(SyncFrame, AdvanceFrameRefusesWhatItCannotFollow) {
  EXPECT_EQ(SyncInfo_AdvanceFrame(nullptr, 100, KX_BUFFER_PCM16), -1);
  struct Case {
    const char* name;
    SyncPosition oldEnd;
  };
  const Case cases[] = {
      {"a word entry past the ring", {99, kSyncWordEntries, 0, 0, 0}},
      {"a negative word entry", {99, -1, 0, 0, 0}},
      {"a phone entry past the word", {99, 0, 0, kSyncPhonesPerWord, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record r = MakeRecord({{0, {60}}});
    r->frameEnd = c.oldEnd;
    // A refused call must leave both ends as they were, so the start is saved for comparison.
    const SyncPosition start = r->frameStart;
    EXPECT_EQ(SyncInfo_AdvanceFrame(r.get(), 100, KX_BUFFER_ALAW), -1);
    EXPECT_EQ(r->frameStart, start);
    EXPECT_EQ(r->frameEnd, c.oldEnd);
  }
  // Counts and capacities beyond the arrays are read short, never past them
  // (the sanitizer build checks the reads).
  Record r = MakeRecord({{0, {10}}});
  r->words[0].phoneCount = 30000;
  r->wordCapacity = 100000;
  r->phoneCapacity = 100000;
  EXPECT_EQ(SyncInfo_AdvanceFrame(r.get(), 100, KX_BUFFER_ALAW), 1);
  // The ring holds far fewer than 100 samples, but the sample number follows the buffer size
  // alone.
  EXPECT_EQ(r->frameEnd.sample, 99);
  // A smaller word capacity is the ring's length.
  Record small = MakeRecord({{9, {10}}, {0, {40}}});
  // With a capacity of 10, entry 9 is the last one and the walk goes from it to entry 0.
  small->wordCapacity = 10;
  small->frameEnd = {99, 9, 9, 0, 9};
  EXPECT_EQ(SyncInfo_AdvanceFrame(small.get(), 20, KX_BUFFER_ALAW), 1);
  EXPECT_EQ(small->frameStart, (SyncPosition{100, 0, 0, 0, 0}));
}

// Three words: "aaaa" at 2-5 (100 samples), "bbb" at 7-9 (50), "cccc" at
// 11-14 (80); marks before them, between them, inside one and after them.
class MarkResolution : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = MakeRecord({{0, {100}, 2, 5}, {1, {50}, 7, 9}, {2, {80}, 11, 14}});
  }
  void SetMarks(const std::vector<int32_t>& positions) {
    items_.assign(positions.size(), MarkupItem{});
    for (size_t i = 0; i < positions.size(); ++i) {
      items_[i].textPosition = positions[i];
      // No case expects -7 from a call, so an item that still holds it was not touched.
      items_[i].samplePosition = -7;
      items_[i].sampleOffset = -7;
    }
    list_.count = static_cast<int32_t>(items_.size());
    list_.items = items_.empty() ? nullptr : items_.data();
    // Stale values, so that an expected -1 shows the call wrote it.
    list_.first = 5;
    list_.last = 5;
  }
  Record record_;
  // list_ points into this vector, so SetMarks must set the pointer again whenever it refills the
  // items.
  std::vector<MarkupItem> items_;
  MarkupItemList list_{};
};

// A mark takes the first sample of the next word after it. The offset counts from the start of the
// buffer and the position adds the buffer's first sample. In the first case the mark at 6 lies
// before "bbb", which begins after the 100 samples of "aaaa"; the mark at 10 lies before "cccc",
// at 100 + 50 = 150.
TEST_F(MarkResolution, MarksGetTheSamplesOfTheBufferTheyFallInto) {
  struct Expect {
    int32_t item, position, offset;
  };
  struct Case {
    const char* name;
    SyncPosition start;
    int32_t endWord;
    int32_t flag;
    int32_t result, first, last;
    std::vector<Expect> resolved;
  };
  // The first three lie before a word each; 16 is past the last word, which ends at 14.
  const std::vector<int32_t> marks = {0, 6, 10, 16};
  // A start inside a word shortens the distance to the next one: from sample 40 of "aaaa" the next
  // word is 100 - 40 = 60 samples away, so the mark goes to 1040 + 60 = 1100. A buffer that stays
  // inside one word past its first sample reaches no word start, so it resolves nothing and sets
  // both indices to -1.
  const Case cases[] = {
      {"the first buffer: marks before the first word go to sample 0", {0, 0, 0, 0, 0}, 2, 0, 1, 0, 2,
       {{0, 0, 0}, {1, 100, 100}, {2, 150, 150}}},
      {"a later buffer on a word's first sample takes the mark before it", {1000, 1, 0, 0, 0}, 2, 1, 1, 1, 2,
       {{1, 1000, 0}, {2, 1050, 50}}},
      {"a buffer from inside a word counts from its start", {1040, 0, 40, 0, 40}, 1, 1, 1, 1, 1,
       {{1, 1100, 60}}},
      {"a buffer inside one word from its first sample", {1000, 1, 0, 0, 0}, 1, 1, 1, 1, 1, {{1, 1000, 0}}},
      {"a buffer inside one word past its first sample", {1040, 0, 40, 0, 40}, 0, 1, -1, -1, -1, {}},
      {"a buffer on the last word's first sample takes the mark before it", {0, 2, 0, 0, 0}, 2, 1, 1, 2, 2,
       {{2, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMarks(marks);
    record_->frameStart = c.start;
    // Only the end word is filled in. The other fields stay 0 even where the start is 1000, so the
    // expected values depend on the word and not on the end sample.
    record_->frameEnd = {0, c.endWord, 0, 0, 0};
    EXPECT_EQ(MarkupItemList_ResolveFrame(&list_, record_.get(), c.flag), c.result);
    EXPECT_EQ(list_.first, c.first);
    EXPECT_EQ(list_.last, c.last);
    for (const Expect& e : c.resolved) {
      EXPECT_EQ(items_[e.item].samplePosition, e.position) << "mark " << e.item;
      EXPECT_EQ(items_[e.item].sampleOffset, e.offset) << "mark " << e.item;
    }
    EXPECT_EQ(items_[3].samplePosition, -7);  // after every word: only the end of the text resolves it
  }
}

TEST_F(MarkResolution, ABufferThatCannotPlaceAMarkResolvesNone) {
  // The mark at 8 lies inside "bbb", a word inside the frame.
  SetMarks({0, 8, 10});
  record_->frameStart = {0, 0, 0, 0, 0};
  record_->frameEnd = {0, 2, 0, 0, 0};
  EXPECT_EQ(MarkupItemList_ResolveFrame(&list_, record_.get(), 0), -1);
  EXPECT_EQ(list_.first, -1);
  EXPECT_EQ(list_.last, -1);
  // The mark at 0 could have been placed, but one mark that cannot be placed leaves all of them
  // unresolved.
  for (const MarkupItem& item : items_) EXPECT_EQ(item.samplePosition, -7);

  SetMarks({});
  EXPECT_EQ(MarkupItemList_ResolveFrame(&list_, record_.get(), 0), -1);
  EXPECT_EQ(list_.first, -1);
  SetMarks({0});
  record_->frameEnd.word = kSyncWordEntries;  // outside the ring
  EXPECT_EQ(MarkupItemList_ResolveFrame(&list_, record_.get(), 0), -1);
  EXPECT_EQ(MarkupItemList_ResolveFrame(nullptr, record_.get(), 0), -1);
}

TEST_F(MarkResolution, TheRestGoesToTheEndOfTheSpeech) {
  struct Case {
    int32_t lastResolved, resolved, first, last;
  };
  // Items after lastResolved are the rest: after 1 these are items 2 and 3, so the call returns 2.
  // With 3, or an index past the list such as 40, nothing is left and both indices become -1.
  const Case cases[] = {{-1, 4, 0, 3}, {1, 2, 2, 3}, {3, 0, -1, -1}, {40, 0, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastResolved);
    SetMarks({0, 6, 10, 16});
    EXPECT_EQ(MarkupItemList_ResolveRest(&list_, c.lastResolved, 777), c.resolved);
    EXPECT_EQ(list_.first, c.first);
    EXPECT_EQ(list_.last, c.last);
    for (int32_t i = 0; i < 4; ++i) {
      const bool rest = i > c.lastResolved;
      EXPECT_EQ(items_[i].samplePosition, rest ? 777 : -7) << i;
      EXPECT_EQ(items_[i].sampleOffset, rest ? 0 : -7) << i;
    }
  }
}

TEST(SyncRecords, CopyStaysInsideBothRecordsAndKeepsTheDestinationsCapacities) {
  Record full(KX_FN(KX_AllocSyncInfo_New)());
  Record narrow(KX_FN(KX_AllocSyncInfo_New)());
  // A record that says it holds fewer entries than it has.
  narrow->wordCapacity = 50;
  // Only the stated capacities shrink; the arrays keep their full size, so the entries past the
  // limits can still be read to see that the copy left them alone.
  narrow->phoneCapacity = 10;
  // The value goes into every word and phone, so any entry later tells which record it came from.
  auto fill = [](SyncInfo_New* r, int16_t viseme) {
    for (int32_t w = 0; w < kSyncWordEntries; ++w) {
      r->words[w].phoneCount = static_cast<int16_t>(kSyncPhonesPerWord);
      r->words[w].textEnd = viseme;
      for (int32_t p = 0; p < kSyncPhonesPerWord; ++p) r->words[w].phones[p].viseme = viseme;
    }
  };
  fill(full.get(), 9);
  fill(narrow.get(), 4);
  full->writeIndex = 70;
  full->frameEnd = {500, 40, 3, 2, 1};

  KX_FN(KX_CopySyncInfo_New)(narrow.get(), full.get());
  EXPECT_EQ(narrow->wordCapacity, 50);
  EXPECT_EQ(narrow->phoneCapacity, 10);
  EXPECT_EQ(narrow->writeIndex, 0);  // 70 is outside the destination's ring
  EXPECT_EQ(narrow->frameEnd, (SyncPosition{500, 40, 3, 2, 1}));
  EXPECT_EQ(narrow->words[49].textEnd, 9);
  // The source says kSyncPhonesPerWord, but the count is cut to the destination's capacity so that
  // it never promises phones that were not copied.
  EXPECT_EQ(narrow->words[49].phoneCount, 10);
  EXPECT_EQ(narrow->words[49].phones[9].viseme, 9);
  // Phone 10 and word 50 are the first entries past the limits, and both keep the destination's
  // own 4.
  EXPECT_EQ(narrow->words[49].phones[10].viseme, 4);
  EXPECT_EQ(narrow->words[50].textEnd, 4);

  // The copy now goes the other way. Past its limits narrow still holds 4, so a 9 at phone 10 or
  // word 50 of full shows that the source's smaller capacities also bound the copy.
  fill(full.get(), 9);
  narrow->writeIndex = 7;
  KX_FN(KX_CopySyncInfo_New)(full.get(), narrow.get());
  EXPECT_EQ(full->wordCapacity, kSyncWordEntries);
  EXPECT_EQ(full->phoneCapacity, kSyncPhonesPerWord);
  EXPECT_EQ(full->writeIndex, 7);
  EXPECT_EQ(full->words[49].phones[9].viseme, 9);
  EXPECT_EQ(full->words[49].phones[10].viseme, 9);
  EXPECT_EQ(full->words[50].textEnd, 9);
  EXPECT_EQ(full->words[kSyncWordEntries - 1].phones[kSyncPhonesPerWord - 1].viseme, 9);

  // A null on either side must simply return.
  KX_FN(KX_CopySyncInfo_New)(full.get(), nullptr);
  KX_FN(KX_CopySyncInfo_New)(nullptr, full.get());
}

TEST(BufferSynth, SizeQueriesAnswerWithoutASpeaker) {
  struct Case {
    int32_t type;
    int32_t plain, sync;  // size, or the result for a type the call does not take
  };
  // The sizes halve from type 0 to type 1 and again from type 2 to type 3. Type 3 has a size only
  // without sync; with it, the type is refused.
  const Case cases[] = {
      {0, 8268, 8268}, {1, 4134, 4134}, {2, 4134, 4134}, {3, 2067, KX_BUFFER_BAD_TYPE},
      {4, KX_BUFFER_BAD_TYPE, KX_BUFFER_BAD_TYPE}, {-1, KX_BUFFER_BAD_TYPE, KX_BUFFER_BAD_TYPE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    for (const bool withSync : {false, true}) {
      int32_t count = -99;
      // Any non-null address will do, since the test only compares the pointer with null to see
      // whether the call cleared it.
      SyncInfo_New* sync = reinterpret_cast<SyncInfo_New*>(&count);
      BufferRequest r;
      r.type = c.type;
      r.flag = KX_FLAG_SIZE_QUERY;
      r.byteCount = &count;
      r.slot = 7;  // never loaded
      r.withSync = withSync;
      r.sync = &sync;
      const int32_t expected = withSync ? c.sync : c.plain;
      EXPECT_EQ(BufferSynth_Run(r), expected);
      // A refused type leaves the count untouched, at -99.
      EXPECT_EQ(count, expected > 0 ? expected : -99);
      if (withSync && expected > 0) {
        EXPECT_EQ(sync, nullptr);
        // Made non-null again, or the check after the next call could not tell a cleared pointer
        // from an old one.
        sync = reinterpret_cast<SyncInfo_New*>(&count);
      }
      // Without a speaker every other call stops at the slot.
      r.flag = KX_FLAG_START;
      r.text = "x";
      // The type is judged before the slot, so a bad type gives the same answer with or without a
      // speaker.
      EXPECT_EQ(BufferSynth_Run(r), expected > 0 ? KX_BUFFER_NO_SPEAKER : KX_BUFFER_BAD_TYPE);
      if (expected > 0) {
        EXPECT_EQ(count, 0);
        if (withSync) {
          EXPECT_EQ(sync, nullptr);
        }
      }
    }
  }
}

}  // namespace
