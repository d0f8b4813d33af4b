/*
 * Checks the stages that split a sentence's phones into syllables, give its words boundary codes
 * and phrases, and write a mark byte and a context record per phone. A helper holds the sentence:
 * tokens are added, loaded into a record, given markup values where a case needs them, then run
 * through the structure stage and, where marks are compared, the boundary stage. Loading resets
 * the markup values and spoils the output fields, so it must come before the values and the
 * stages. Results are flattened to short strings or byte lists, so a whole sentence is compared
 * with one literal. The syllabifier itself is called on bare phone arrays.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "backend/prosodic_structure.h"
#include "backend/syllables.h"
#include "engine/kx_engine.h"

namespace {

// Irish phone codes used below.
constexpr uint8_t A0 = 1, AA1 = 5, AW1 = 11, AX0 = 13, B = 22, II0 = 45, K = 49, N = 52, NG = 53, S = 68, T = 70;
// The mark takes a place in a token's phones but is no phone of the loaded word: {AX0, kPrimary,
// B, AW1, T} has five codes, and the expected strings below show four phones for it.
constexpr uint8_t kPrimary = 106;  // the hand-over's primary mark, after the phone it lands on

using Codes = std::vector<uint8_t>;

// A sentence built through the hand-over records, with its channel.
struct Sentence {
  std::unique_ptr<SentenceRecord> record = std::make_unique<SentenceRecord>();
  std::unique_ptr<NormTokenTable> table = std::make_unique<NormTokenTable>();
  std::unique_ptr<TIB_variable> channel = std::make_unique<TIB_variable>();
  NormContext context{};

  // Wires the parts by raw pointer: channel to context, context to token table, record to the
  // channel's value arrays. The context is a plain member, so a Sentence must stay where it was
  // built; a moved one would leave the channel pointing at the old context.
  Sentence() {
    context.tokens = table.get();
    channel->normContext = &context;
    Sentence_LinkValueArrays(record.get(), channel->wordValues);
  }
  // Appends one word. Load takes the word count from the table, so a token added after Load is not
  // part of the record. The phones go in as given, marks included.
  void Add(const Codes& phones, int32_t breakCode = 0, uint8_t boundary = 0, int32_t pause = kNormPauseNone) {
    NormToken& t = table->tokens[table->count++];
    std::strcpy(t.text, "w");
    std::copy(phones.begin(), phones.end(), t.phones);
    t.breakCode = breakCode;
    t.boundary = boundary;
    t.pauseTime = pause;
  }
  // Loads the phones as the sentence step does, with no markup values, and
  // leaves stale bytes where the stages must write.
  void Load() {
    record->wordCount = static_cast<int16_t>(table->count);
    // A failed ASSERT returns from Load only, not from the calling test, which then goes on with a
    // record that was not fully prepared.
    ASSERT_EQ(1, Sentence_LoadPhones(record.get(), &context));
    // -1 stands for "no value" in these arrays. The whole arrays are filled, not just the words in
    // use, so a case sets only what it needs, and only after this call.
    for (int32_t i = 0; i < kMaxWordValues; ++i)
      for (WordValueArray a : {kValuePauseBefore, kValueBreakStrength, kValueEmotion, kValuePattern})
        channel->wordValues[a][i] = -1;
    // Covers the record's whole word array. The flag starts at 1 because the usual result is 0: a
    // stage that forgot to write it would show up in the expected markup string.
    for (SentenceWord& w : record->words) {
      std::memset(w.targets, 0x77, sizeof w.targets);
      std::memset(w.phoneWeights, 0x77, sizeof w.phoneWeights);
      w.markupBreak = 1;
    }
  }
  // Overwrites the first v.size() entries only; later words keep the -1 from Load. An empty vector
  // therefore means that no word has the value.
  void Values(WordValueArray a, const std::vector<int32_t>& v) {
    for (size_t i = 0; i < v.size(); ++i) channel->wordValues[a][i] = v[i];
  }
  int32_t Structure() { return Prosody_BuildStructure(&context, &channel->span, record.get()); }
  // Runs the two stages in the order they depend on, since the mark bytes follow the boundary
  // codes and phrases. The structure result is returned for the caller to check, while the second
  // stage is checked here.
  int32_t Run() {
    const int32_t built = Structure();
    EXPECT_EQ(1, Prosody_MarkBoundaries(record.get()));
    return built;
  }
  SentenceWord& Word(int32_t i) { return record->words[i]; }
};

std::string Boundaries(const SentenceRecord& s) {
  std::string out;
  for (int32_t i = 0; i < s.wordCount; ++i) out += s.words[i].boundaryCode;
  return out;
}
std::string MarkupFlags(const SentenceRecord& s) {
  std::string out;
  for (int32_t i = 0; i < s.wordCount; ++i) out += static_cast<char>('0' + s.words[i].markupBreak);
  return out;
}
// "first+count" per phrase; checks each phrase's pointers and syllables on the way.
std::string Phrases(const SentenceRecord& s) {
  std::string out;
  // Running total over the phrases so far. Syllables lie back to back in word order, so this total
  // is also the index where the next phrase's first syllable must be.
  int32_t syllables = 0;
  for (int32_t p = 0; p < s.phraseCount; ++p) {
    const PhraseRecord& ph = s.phrases[p];
    int32_t count = 0;
    for (int32_t w = ph.firstWordIndex; w < ph.firstWordIndex + ph.wordCount; ++w) count += s.words[w].syllableCount;
    EXPECT_EQ(&s.words[ph.firstWordIndex], ph.firstWord);
    EXPECT_EQ(&s.syllables[syllables], ph.firstSyllable);
    EXPECT_EQ(s.words[ph.firstWordIndex].syllables, ph.firstSyllable);
    EXPECT_EQ(count, ph.syllableCount);
    syllables += count;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%d+%d", p ? " " : "", ph.firstWordIndex, ph.wordCount);
    out += buf;
  }
  return out;
}
// Per word, separated by '|', one value per phone.
template <typename Get>
std::string PerPhone(const SentenceRecord& s, const char* format, Get get) {
  std::string out;
  for (int32_t i = 0; i < s.wordCount; ++i) {
    if (i) out += "|";
    for (int32_t j = 0; j < s.words[i].phoneCount; ++j) {
      char buf[8];
      // The format must suit an int: a byte or short from the getter is widened to int on its way
      // through the variable arguments, so %02X and %d both work.
      std::snprintf(buf, sizeof buf, format, get(s.words[i], j));
      if (j) out += " ";
      out += buf;
    }
  }
  return out;
}
std::string MarkBytes(const SentenceRecord& s) {
  return PerPhone(s, "%02X", [](const SentenceWord& w, int32_t j) { return w.targets[j].bytes[kUnitMarkByte]; });
}
std::string Weights(const SentenceRecord& s) {
  return PerPhone(s, "%d", [](const SentenceWord& w, int32_t j) { return w.phoneWeights[j]; });
}
// "roles/shape/position/stress" per syllable of the word.
std::string Syllables(const SentenceWord& w) {
  // Writes one role digit per phone, then the three numbers. B AW1 T as a stressed last syllable
  // gives "123/3/3/1": roles 1, 2 and 3, shape 3, position 3, stress 1.
  std::string out;
  for (int32_t k = 0; k < w.syllableCount; ++k) {
    const SyllableRecord& syl = w.syllables[k];
    out += k ? " " : "";
    for (int32_t i = 0; i < syl.phoneCount; ++i) out += static_cast<char>('0' + syl.roles[i]);
    char buf[16];
    std::snprintf(buf, sizeof buf, "/%d/%d/%d", syl.shape, syl.position, syl.stressLevel);
    out += buf;
  }
  return out;
}

// The marks string has one character per phone, and a '1' cuts after that phone. Each stretch
// between cuts is split on its own and the numbering runs on. For A0 T A0 S A0 with "01000" the
// cut falls after T: A0 T is syllable 0, then A0 is 1 and S A0 is 2, giving "00122" and a count of
// 3.
TEST(ProsodySyllabify, PhonesAndStressMarksToSyllableNumbers) {
  struct Row {
    const char* name;
    Codes phones;
    const char* marks;
    const char* numbers;
    int32_t count;
  };
  const Row rows[] = {
      {"a mark after AX0 starts the stressed syllable", {AX0, B, AW1, T}, "1000", "0111", 2},
      {"consonants after a marked vowel are a syllable", {AW1, T}, "10", "01", 2},
      {"one consonant", {T}, "0", "0", 1},
      {"consonants only, cut by a mark", {S, T}, "10", "01", 2},
      {"vowel after vowel", {A0, II0}, "00", "01", 2},
      {"NG stays with the first syllable", {A0, NG, A0}, "000", "001", 2},
      {"N opens the second syllable", {A0, N, A0}, "000", "011", 2},
      {"a cluster closes the syllable before", {A0, S, T, A0}, "0000", "0011", 2},
      {"three vowels", {A0, T, A0, T, A0}, "00000", "01122", 3},
      {"a mark on the last phone cuts nothing", {B, AX0}, "01", "00", 1},
      {"stretches numbered on", {A0, T, A0, S, A0}, "01000", "00122", 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    uint8_t out[kSentencePhonesPerWord];
    // 0x55 added to '0' is no digit, so a phone left without a syllable number cannot match the
    // expected string.
    std::memset(out, 0x55, sizeof out);
    const auto n = static_cast<int32_t>(r.phones.size());
    EXPECT_EQ(r.count, Prosody_Syllabify(r.phones.data(), n, r.marks, out));
    std::string numbers;
    for (int32_t i = 0; i < n; ++i) numbers += static_cast<char>('0' + out[i]);
    EXPECT_EQ(r.numbers, numbers);
  }
  uint8_t out[4];
  // A single stretch takes no marks. The temporary arrays live until the end of the full
  // expression, so their data pointers are valid for the whole call.
  EXPECT_EQ(1, Prosody_SyllabifyStretch(std::array<uint8_t, 2>{S, T}.data(), 2, out));
  EXPECT_EQ(2, Prosody_SyllabifyStretch(std::array<uint8_t, 3>{A0, K, II0}.data(), 3, out));
}

// In these rows role 1 is a consonant before the vowel, 2 the vowel and 3 a consonant after it; a
// syllable without a vowel has role 1 and shape 3. Position is 1 for the first or only syllable, 2
// for a middle one and 3 for the last. Stress 1 comes with AA1 and AW1, with or without a mark in
// the word.
TEST(ProsodyBuildSyllables, RolesShapesPositionsInOnePool) {
  struct Row {
    Codes phones;
    const char* syllables;
  };
  const Row rows[] = {
      {{AX0, kPrimary, B, AW1, T}, "2/0/1/0 123/3/3/1"},
      {{T}, "1/3/1/0"},
      {{A0, II0}, "2/0/1/0 2/0/3/0"},
      {{AW1, kPrimary, T}, "2/0/1/1 1/3/3/0"},
      {{A0, T, A0, T, A0}, "2/0/1/0 12/1/2/0 12/1/3/0"},
      {{A0, T}, "23/2/1/0"},
      {{S, T, AA1, NG, K, S}, "112333/3/1/1"},
  };
  // All rows become words of one sentence, because the test is also about how the words share the
  // syllable pool.
  Sentence s;
  for (const Row& r : rows) s.Add(r.phones);
  s.Load();
  ASSERT_EQ(1, Prosody_BuildSyllables(s.record.get()));
  int32_t pool = 0;
  for (int32_t i = 0; i < s.record->wordCount; ++i) {
    SCOPED_TRACE(i);
    const SentenceWord& w = s.Word(i);
    EXPECT_EQ(rows[i].syllables, Syllables(w));
    // Back to back in word order, each syllable over its own phones and roles.
    EXPECT_EQ(&s.record->syllables[pool], w.syllables);
    int32_t phone = 0;
    for (int32_t k = 0; k < w.syllableCount; ++k) {
      EXPECT_EQ(w.phones + phone, w.syllables[k].phones);
      EXPECT_EQ(w.roles + phone, w.syllables[k].roles);
      phone += w.syllables[k].phoneCount;
    }
    // Together with the pointer checks this shows that the syllables cover the word's phones with
    // no gap or overlap.
    EXPECT_EQ(w.phoneCount, phone);
    pool += w.syllableCount;
  }
  EXPECT_EQ(pool, s.record->syllableTotal);
}

// Covers where a word's boundary comes from: the token's break code and boundary byte, markup
// strength, pauses, and the state of a cut span. In the expected strings 'f' closes a phrase,
// while 'g' and 'h' let it run on. So "hfgfgfhe" gives phrases of two words each, closed at words
// 1, 3, 5 and at the sentence end.
TEST(ProsodyBuildStructure, BoundaryCodesMarkupBreaksAndPhrases) {
  struct In {
    int32_t breakCode, boundary, pause;
  };
  struct Row {
    const char* name;
    std::vector<In> words;
    std::vector<int32_t> breakStrength;  // per word; missing: none
    std::vector<int32_t> pauseBefore;
    int16_t whQuestion;
    uint8_t spanCut, continuation;  // before
    const char* boundaries;
    const char* markup;
    const char* phrases;
    uint8_t spanCutAfter, continuationAfter;
  };
  const In plain{0, 0, -1};
  const Row rows[] = {
      {"break table cells; an unknown code or byte reads as none",
       {{7, 0, -1}, {7, 3, -1}, {8, 0, -1}, {8, 3, -1}, {9, 3, -1}, {15, 3, -1}, {25, 7, -1}, {2, 0, -1}},
       {}, {}, 0, 0, 0, "hfgfgfhe", "00000000", "0+2 2+2 4+2 6+2", 0, 0},
      {"a comma on the last word still ends the sentence", {plain, {1, 0, -1}}, {}, {}, 0, 0, 0, "he", "00", "0+2", 0, 0},
      {"yes/no question keeps its end", {plain, {3, 0, -1}}, {}, {}, 0, 0, 0, "hi", "00", "0+2", 0, 0},
      {"wh-question ends as a statement", {plain, {3, 0, -1}}, {}, {}, 1, 0, 0, "he", "00", "0+2", 0, 0},
      {"markup strength 1 mid-sentence: minor break, phrase goes on", {plain, plain, plain}, {-1, 1, -1}, {}, 0, 0, 0,
       "hge", "010", "0+3", 0, 0},
      {"markup strength 0 lifts a comma break", {{1, 0, -1}, plain}, {0, -1}, {}, 0, 0, 0, "he", "10", "0+2", 0, 0},
      {"markup strengths 2 and 3", {plain, plain, plain}, {2, 3, -1}, {}, 0, 0, 0, "fee", "000", "0+1 1+1 2+1", 0, 0},
      {"markup break after the last word", {plain, plain}, {-1, 2}, {}, 0, 0, 0, "hf", "00", "0+2", 0, 0},
      {"strength 3 after the last word changes nothing", {plain, plain}, {-1, 3}, {}, 0, 0, 0, "he", "00", "0+2", 0, 0},
      {"a pause tag before word 3 breaks after word 2", {plain, plain, plain, plain}, {}, {-1, -1, -1, 200}, 0, 0, 0,
       "hhfe", "0000", "0+3 3+1", 0, 0},
      {"normaliser pauses: 100 and 0 break, the last token's is dropped",
       {{0, 0, 100}, {0, 0, 0}, {0, 0, 300}}, {}, {}, 0, 0, 0, "ffe", "000", "0+1 1+1 2+1", 0, 0},
      {"cut span at a comma continues", {plain, {1, 0, -1}}, {}, {}, 0, 1, 0, "hf", "00", "0+2", 0, 1},
      {"cut span at a full stop", {plain, {2, 0, -1}}, {}, {}, 0, 1, 1, "he", "00", "0+2", 0, 0},
      {"cut span at a question mark", {plain, {3, 0, -1}}, {}, {}, 0, 1, 1, "hi", "00", "0+2", 0, 0},
      {"cut span at '!' stays cut", {plain, {4, 0, -1}}, {}, {}, 0, 1, 1, "hf", "00", "0+2", 1, 1},
      {"no cut clears the continuation", {plain, plain}, {}, {}, 0, 0, 1, "he", "00", "0+2", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Sentence s;
    for (const In& w : r.words) s.Add({B, A0}, w.breakCode, static_cast<uint8_t>(w.boundary), w.pause);
    // Load must precede both Values calls, which it would otherwise wipe back to -1.
    s.Load();
    s.Values(kValueBreakStrength, r.breakStrength);
    s.Values(kValuePauseBefore, r.pauseBefore);
    s.context.whQuestion = r.whQuestion;
    // The span fields are input and output: the stage reads them to choose the last word's code
    // and leaves the state for the next piece. A cut at a comma turns 'e' into 'f', clears the cut
    // and sets the continuation.
    s.channel->span.currentSpanCut = r.spanCut;
    s.channel->span.commaContinuation = r.continuation;
    EXPECT_EQ(1, s.Structure());
    EXPECT_EQ(r.boundaries, Boundaries(*s.record));
    EXPECT_EQ(r.markup, MarkupFlags(*s.record));
    EXPECT_EQ(r.phrases, Phrases(*s.record));
    EXPECT_EQ(r.spanCutAfter, s.channel->span.currentSpanCut);
    EXPECT_EQ(r.continuationAfter, s.channel->span.commaContinuation);
  }
}

// A pause held by a token belongs after its word, so it is stored as the pause before the next
// one: token 0's 100 lands at index 1 and token 1's 40 at index 2. Each also gives the word it
// follows a break strength of 2, while the last word keeps -1.
TEST(ProsodyBuildStructure, PauseValuesAndEmotionMarks) {
  Sentence s;
  s.Add({B, A0}, 0, 0, 100);
  s.Add({B, A0}, 0, 0, 40);
  s.Add({B, A0});
  s.Load();
  s.Values(kValueEmotion, {-1, 203, -1});
  ASSERT_EQ(1, s.Structure());
  EXPECT_EQ(100, s.channel->wordValues[kValuePauseBefore][1]);
  EXPECT_EQ(40, s.channel->wordValues[kValuePauseBefore][2]);
  EXPECT_EQ(-1, s.channel->wordValues[kValuePauseBefore][0]);
  EXPECT_EQ(2, s.channel->wordValues[kValueBreakStrength][0]);
  EXPECT_EQ(2, s.channel->wordValues[kValueBreakStrength][1]);
  EXPECT_EQ(-1, s.channel->wordValues[kValueBreakStrength][2]);
  EXPECT_EQ(0, s.Word(0).emotionMark);
  EXPECT_EQ(kEmotionMark, s.Word(1).emotionMark);
}

// Ten words of 50 phones make 500, and twice that is 1000, still allowed; an eleventh would make
// 1100, so word 9 gets the 'f'. With a comma after word 3, the remaining eight words hold only 400
// phones and need no cut.
TEST(ProsodyBuildStructure, LongStretchesBreakAtWordBoundaries) {
  struct Row {
    const char* name;
    int32_t commaAfter;  // word index, -1 none
    const char* boundaries;
    const char* phrases;
  };
  const Row rows[] = {
      // 12 words of 50 phones: twice the count passes 1000 at word 10.
      {"cut before the word that passes 500 phones", -1, "hhhhhhhhhfhe", "0+10 10+2"},
      {"a comma restarts the count", 3, "hhhfhhhhhhhe", "0+4 4+8"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Sentence s;
    Codes phones;
    for (int32_t i = 0; i < 25; ++i) phones.insert(phones.end(), {B, A0});
    for (int32_t w = 0; w < 12; ++w) s.Add(phones, w == r.commaAfter ? 1 : 0);
    s.Load();
    EXPECT_EQ(1, s.Run());
    EXPECT_EQ(r.boundaries, Boundaries(*s.record));
    EXPECT_EQ(r.phrases, Phrases(*s.record));
    PhrasePhones list;
    EXPECT_LE(Prosody_PhrasePhones(s.record.get(), 0, &list), 500);
  }
}

// The structure stage answers 0 when there are no words, while the boundary stage has nothing to
// do and still answers 1.
TEST(ProsodyBuildStructure, EmptySentence) {
  Sentence s;
  s.record->wordCount = 0;
  EXPECT_EQ(0, s.Structure());
  EXPECT_EQ(1, Prosody_MarkBoundaries(s.record.get()));
}

// Compares the mark byte in hex and the weight of each phone. Both minor-break rows expect the
// same bytes, A0 62|90 55, so only the weights tell a markup break from a punctuation one: "0 1|10
// 10" against zeros.
TEST(ProsodyMarkBoundaries, MarkBytesAndPhoneWeights) {
  struct W {
    Codes phones;
    int32_t breakCode = 0;
    int32_t breakStrength = -1;
  };
  struct Row {
    const char* name;
    std::vector<W> words;
    const char* marks;
    const char* weights;
  };
  const Row rows[] = {
      {"stress mark inside a word, plain word boundary",
       {{{AX0, kPrimary, B, AW1, T}}, {{S, A0}}}, "E1 88 09 41|88 4D", "0 0 0 0|0 0"},
      {"markup minor break weighs the phones around it",
       {{{B, A0}, 0, 1}, {{T, A0}}}, "A0 62|90 55", "0 1|10 10"},
      {"a minor break from punctuation weighs nothing",
       {{{B, A0}, 9}, {{T, A0}}}, "A0 62|90 55", "0 0|0 0"},
      {"a comma starts a phrase with left strength 4",
       {{{B, A0}, 1}, {{T, A0}}}, "A0 64|A0 65", "0 0|0 0"},
      {"question end", {{{B, A0}, 3}}, "A0 66", "0 0"},
      {"left strength spreads through an onset cluster", {{{S, T, A0}}}, "A0 20 65", "0 0 0"},
      {"right strength spreads back through a coda cluster", {{{A0, S, T}}}, "A5 05 45", "0 0 0"},
      // T has its own R (a stressed syllable follows it), so S's stronger
      // word-final R stops there; S's L reaches on to the next nucleus.
      {"own right strength stops the spread",
       {{{A0, T, kPrimary, S}, 9}, {{A0}}}, "A1 41 CA|CD", "0 0 0|0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Sentence s;
    for (const W& w : r.words) s.Add(w.phones, w.breakCode);
    s.Load();
    std::vector<int32_t> strengths;
    for (const W& w : r.words) strengths.push_back(w.breakStrength);
    s.Values(kValueBreakStrength, strengths);
    EXPECT_EQ(1, s.Run());
    EXPECT_EQ(r.marks, MarkBytes(*s.record));
    EXPECT_EQ(r.weights, Weights(*s.record));
  }
}

// Each expected record lists two codes before the phone, the phone itself, two codes after it, the
// mark byte and the kind. The window crosses word ends inside a phrase but not phrase ends, where
// 101 fills the left side and the phrase's boundary code the right.
TEST(ProsodyMarkBoundaries, TargetRecords) {
  using Rec = std::array<uint8_t, kUnitRecordBytes>;
  const auto targets = [](const SentenceRecord& s) {
    std::vector<Rec> out;
    for (int32_t i = 0; i < s.wordCount; ++i)
      for (int32_t j = 0; j < s.words[i].phoneCount; ++j) {
        Rec r;
        std::memcpy(r.data(), s.words[i].targets[j].bytes, r.size());
        out.push_back(r);
      }
    return out;
  };
  constexpr uint8_t e = 'e', f = 'f', n = 0;
  {
    SCOPED_TRACE("one phrase: context runs across words, 101 before, the end code after");
    Sentence s;
    s.Add({AX0, kPrimary, B, AW1, T});
    s.Add({S, A0});
    s.Load();
    ASSERT_EQ(1, s.Run());
    const std::vector<Rec> want = {
        {101, 101, AX0, B, AW1, 0xE1, n}, {101, AX0, B, AW1, T, 0x88, n}, {AX0, B, AW1, T, S, 0x09, n},
        {B, AW1, T, S, A0, 0x41, n},      {AW1, T, S, A0, e, 0x88, n},    {T, S, A0, e, e, 0x4D, n},
    };
    EXPECT_EQ(want, targets(*s.record));
  }
  {
    SCOPED_TRACE("after a comma the next phrase starts from 101 again; emotion kind on its word only");
    Sentence s;
    s.Add({B, A0}, 1);
    s.Add({T, A0});
    s.Load();
    s.Values(kValueEmotion, {-1, 105});
    ASSERT_EQ(1, s.Run());
    // The comma phrase pads with 'f' and does not see the T that follows; T in turn starts from
    // 101, not from the B A0 before it.
    const std::vector<Rec> want = {
        {101, 101, B, A0, f, 0xA0, n},
        {101, B, A0, f, f, 0x64, n},
        {101, 101, T, A0, e, 0xA0, kEmotionTargetKind},
        {101, T, A0, e, e, 0x65, kEmotionTargetKind},
    };
    EXPECT_EQ(want, targets(*s.record));
  }
}

}  // namespace
