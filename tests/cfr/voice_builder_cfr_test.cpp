// The voice builder fits a French speaker the way the French stages read it:
// the build's phone tables, its syllable rule, the ten-feature pitch vector
// and the nine duration classes; phones the corpus lacks borrow units.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis_fr/prosody_cfr.h"
#include "kxdb/speaker_writer.h"
#include "kxdb/voice_builder.h"
#include "lang_build.h"

namespace {

// Makes small artificial recordings from phone names, runs the voice builder over them with the
// French profile, and compares the outcome with the tables and syllable routine of the French
// build. Recording lays out phones, word starts, stress and pitch marks; the builder turns these
// into phone and syllable samples, and later tests pass whole speakers to tree fitting and to the
// borrowing of units. The two sides must number features alike, since a tree fitted on one
// numbering gives wrong answers when asked with another.
const kxdb::LangProfile& French() { return *kxdb::FindLangProfile("cfr"); }

uint8_t Code(const char* name) { return static_cast<uint8_t>(kxdb::PhoneCodeOf(French(), name)); }

// One recording of the given words (phones separated by blanks), a pause at
// each end, every phone `step` samples long.
kxdb::SpeakerRecording Recording(const std::vector<std::string>& words, int32_t step, bool question = false) {
  kxdb::SpeakerRecording rec;
  int32_t at = 0;
  auto add = [&](uint8_t phone, bool wordStart) {
    kxdb::SpeakerPhone ph;
    ph.phone = phone;
    // The position moves on before it is stored, so each phone holds its end and starts where the
    // one before it ended: with a step of 1000 the ends are 1000, 2000, 3000.
    at += step;
    ph.end = at;
    ph.wordStart = wordStart;
    rec.phones.push_back(ph);
  };
  add(kxdb::kPausePhone, false);
  for (const std::string& w : words) {
    size_t from = 0;
    bool first = true;
    while (from < w.size()) {
      size_t to = w.find(' ', from);
      // The last phone has no blank after it and runs to the end of the word; from then passes the
      // size and the loop stops. "L AX0" gives "L" from 0 to 1 and "AX0" from 2 to 5.
      if (to == std::string::npos) to = w.size();
      add(Code(w.substr(from, to - from).c_str()), first);
      first = false;
      from = to + 1;
    }
  }
  add(kxdb::kPausePhone, false);
  // This works on the finished phone list, so it has to follow the closing pause.
  kxdb::MarkStressFromDigits(French(), &rec.phones);
  // Marks stand 152 samples apart, each with at least 150 samples left after it. One phone and two
  // pauses of 1000 samples give 19 marks, from 0 to 2736.
  for (int32_t m = 0; m + 150 <= at; m += 152) {
    rec.pitchMarks.push_back(m);
    // A period lies between two marks, so the first mark adds no flag: 19 marks have 18 periods,
    // all voiced.
    if (rec.pitchMarks.size() > 1) rec.periodVoiced.push_back(1);
  }
  rec.question = question;
  return rec;
}

TEST(VoiceBuilderCfr, TablesAreTheBuilds) {
  // The builder keeps its own copies of these tables. All 256 values of a byte code are compared,
  // so a change on one side alone fails at the code that differs.
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(kxdb::kFrPhoneIdentity[c], PhoneIdentity[c]) << c;
    EXPECT_EQ(kxdb::kFrPhoneStressLevel[c], PhoneStressLevel[c]) << c;
    EXPECT_EQ(kxdb::kFrPhoneDurationClass[c], PhoneDurationClass[c]) << c;
    EXPECT_EQ(kxdb::kFrPhoneVowelFlag[c], PhoneVowelFlag[c]) << c;
    EXPECT_EQ(kxdb::kFrPhoneGlideFlag[c], PhoneGlideFlag[c]) << c;
    EXPECT_EQ(kxdb::kFrPhoneLiquidFlag[c], PhoneLiquidFlag[c]) << c;
    EXPECT_EQ(kxdb::kFrPhoneClusterFlag[c], PhoneClusterFlag[c]) << c;
  }
}

// Syllables of one-word recordings: the builder's phone positions and
// roles agree with the French stage's numbering of the same phones.
TEST(VoiceBuilderCfr, SyllablesFollowTheFrenchRule) {
  for (const char* word : {"A0 P L A1", "A0 M L A1", "A0 RH W A1", "A0 I1", "P AX0 T I1", "A0 P RH I0 K O1",
                           "B ON1", "K W A1", "T RH EH1 Z EU0 RH"}) {
    const kxdb::SpeakerRecording rec = Recording({word}, 1000);
    std::vector<uint8_t> phones;
    // The pauses are dropped because the builder returns samples for the spoken phones only, and
    // the two lists are compared index by index below.
    for (const kxdb::SpeakerPhone& ph : rec.phones)
      if (ph.phone != kxdb::kPausePhone) phones.push_back(ph.phone);
    int32_t vowels = 0;
    for (uint8_t c : phones) vowels += PhoneVowelFlag[c];
    std::vector<uint8_t> number(phones.size(), 0);
    // With fewer than two vowels there is nothing to divide: the phones keep syllable number 0 and
    // the word counts as one syllable.
    if (vowels >= 2) {
      Prosody_SyllabifyStretch_Cfr(phones.data(), static_cast<int32_t>(phones.size()), vowels, number.data(), 0);
    }
    const int32_t count = vowels >= 2 ? vowels : 1;
    std::vector<kxdb::PhoneSample> samples;
    std::vector<kxdb::SyllableSample> syllables;
    kxdb::RecordingProsodySamples(French(), rec, &samples, &syllables);
    ASSERT_EQ(samples.size(), phones.size()) << word;
    ASSERT_EQ(syllables.size(), static_cast<size_t>(count)) << word;
    for (size_t i = 0; i < phones.size(); ++i) {
      // Syllable numbers 0, 1, 2 of a three-syllable word become positions 1, 2, 3. The first is
      // tested before the last, so a one-syllable word, where 0 is both, gets 1.
      const int16_t position = number[i] == 0 ? 1 : (number[i] == count - 1 ? 3 : 2);
      EXPECT_EQ(samples[i].features[5], position) << word << " phone " << i;
      EXPECT_EQ(samples[i].features[7], count) << word;
    }
  }
}

TEST(VoiceBuilderCfr, PitchVectorAndDurationClassesAreFrench) {
  EXPECT_EQ(kxdb::DurationClassOf(French(), Code("A1")), 0);
  EXPECT_EQ(kxdb::DurationClassOf(French(), Code("AAL0")), 1);
  EXPECT_EQ(kxdb::DurationClassOf(French(), Code("P")), 3);
  EXPECT_EQ(kxdb::DurationClassOf(French(), Code("RH")), 5);
  EXPECT_EQ(kxdb::DurationClassOf(French(), kxdb::kPausePhone), kxdb::kNoDurationClass);
  // "le petit chat", a pause, "dort": phrase 'g' after chat.
  kxdb::SpeakerRecording rec = Recording({"L AX0", "P AX0 T I1", "SH A1"}, 1000);
  rec.phones.back().phone = kxdb::kPausePhone;
  kxdb::SpeakerRecording tail = Recording({"D O1 R"}, 1000, true);
  const int32_t shift = rec.phones.back().end;
  // The tail's opening pause is skipped because the first part already ends in one. The ten phones
  // before it end at 10000, so an end of 2000 in the tail becomes 12000.
  for (size_t i = 1; i < tail.phones.size(); ++i) {
    kxdb::SpeakerPhone ph = tail.phones[i];
    ph.end += shift;
    rec.phones.push_back(ph);
  }
  // Only phones were moved over, so the tail's question flag has to be set again on the joined
  // recording.
  rec.question = true;
  std::vector<kxdb::PhoneSample> phones;
  std::vector<kxdb::SyllableSample> syllables;
  kxdb::RecordingProsodySamples(French(), rec, &phones, &syllables);
  ASSERT_EQ(syllables.size(), 5u);
  const kxdb::SyllableSample& pe = syllables[1];  // "pe" of petit
  EXPECT_EQ(pe.row, 0);
  EXPECT_EQ(pe.features[0], 3);                       // P: cplos
  EXPECT_EQ(pe.features[1], PhoneIdentity[Code("AX0")]);
  EXPECT_EQ(pe.features[3], 1);
  EXPECT_EQ(pe.features[4], 0);                       // before the word
  EXPECT_EQ(pe.features[5], 3);
  // Feature 6 places the word in its phrase: "petit" is inside (2), "chat" closes it (3). "Dort"
  // stands alone, and being first wins over being last (1).
  EXPECT_EQ(pe.features[6], 2);
  EXPECT_EQ(pe.features[8], 2);
  for (int k = 9; k < 12; ++k) EXPECT_EQ(pe.features[k], 0);
  EXPECT_EQ(syllables[2].features[2], 1);             // "ti": stressed
  EXPECT_EQ(syllables[2].features[5], 4);             // after the word
  EXPECT_EQ(syllables[3].row, 1);                     // chat before the pause
  EXPECT_EQ(syllables[3].features[6], 3);
  EXPECT_EQ(syllables[4].row, 2);                     // the question's end
  EXPECT_EQ(syllables[4].features[6], 1);             // dort opens its phrase
  EXPECT_EQ(Prosody_PitchPair_Cfr(kFrLetterQuestion, 0, 1), kPitchPairQuestion);
}

TEST(VoiceBuilderCfr, FitsNineDurationAndEightPitchTreesOfTenFeatures) {
  kxdb::SpeakerDescription speaker;
  kxdb::SpeakerSubDatabase sub;
  sub.name = "gen";
  // Steps run from 900 to 1480 samples, so the durations differ between recordings. None is a
  // question or has a pause inside, yet all eight pitch trees are expected below.
  for (int i = 0; i < 30; ++i) sub.recordings.push_back(Recording({"L E0 Z", "A0 M I1", "S ON1", "L A0", "P AX0 T I1"}, 900 + 20 * i));
  speaker.subDatabases.push_back(sub);
  std::vector<kxdb::ContainerEntry> entries;
  std::vector<kxdb::ProsodyFitLine> report;
  std::string error;
  ASSERT_TRUE(kxdb::FitProsodyTrees(French(), speaker, {}, &entries, &report, &error)) << error;
  std::set<std::string> names;
  for (const kxdb::ContainerEntry& e : entries) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(e.name.rfind("data-linnet/P22/ttsdata/tree3/", 0), 0u) << e.name;
    // Six is the length of "tree3/". The closing ".tree3" has no slash, so the last match is the
    // directory, leaving names like "duration/vshort.tree3".
    names.insert(e.name.substr(e.name.rfind("tree3/") + 6));
  }
  for (const char* tree : {"vshort", "vlong", "vsch", "cplos", "cnas", "ctril", "cfri", "caff", "capp"})
    EXPECT_EQ(names.count(std::string("duration/") + tree + ".tree3"), 1u) << tree;
  for (const char* tree : {"nbt", "nbf", "bt", "bf", "qbt", "qbf", "sbt", "sbf"})
    EXPECT_EQ(names.count(std::string("pitch/") + tree + ".tree3"), 1u) << tree;
  // Nine duration and eight pitch trees make 17, so any further name fails here.
  EXPECT_EQ(names.size(), 17u);
}

TEST(VoiceBuilderCfr, MissingPhonesBorrowTheNearestUnits) {
  kxdb::SpeakerDescription speaker;
  kxdb::SpeakerSubDatabase sub;
  sub.name = "gen";
  for (int i = 0; i < 6; ++i) sub.recordings.push_back(Recording({"P AX0 T I1", "D O1 R", "A1"}, 1000));
  speaker.subDatabases.push_back(sub);
  // Copied first, because the next call adds recordings to the speaker in place.
  const kxdb::SpeakerDescription said = speaker;
  std::vector<std::string> notes;
  EXPECT_GT(kxdb::FileNearestUnits(French(), &speaker, &notes), 0);
  const std::vector<kxdb::SpeakerRecording>& recs = speaker.subDatabases[0].recordings;
  // The recordings as said stay first and unchanged; copies follow.
  ASSERT_GT(recs.size(), said.subDatabases[0].recordings.size());
  for (size_t r = 0; r < said.subDatabases[0].recordings.size(); ++r)
    for (size_t i = 0; i < recs[r].phones.size(); ++i)
      EXPECT_EQ(recs[r].phones[i].phone, said.subDatabases[0].recordings[r].phones[i].phone);
  std::set<uint8_t> present;
  for (const kxdb::SpeakerRecording& rec : recs)
    for (const kxdb::SpeakerPhone& ph : rec.phones) present.insert(ph.phone);
  for (const char* phone : {"TS", "DZ", "RH", "AAL0", "AL0"}) EXPECT_EQ(present.count(Code(phone)), 1u) << phone;
  // A phone whose stand-in is not said either stays without units (no N).
  EXPECT_EQ(present.count(Code("NG")), 0u);
  bool noted = false;
  // The blank after TS keeps a longer phone name with the same beginning from counting as a match.
  for (const std::string& n : notes) noted = noted || n.rfind("TS ", 0) == 0;
  EXPECT_TRUE(noted);
  // Other builds file nothing.
  kxdb::SpeakerDescription irish = said;
  // This starts from the untouched copy, which lacks the same phones, so the 0 comes from the
  // profile and not from gaps already filled.
  EXPECT_EQ(kxdb::FileNearestUnits(*kxdb::FindLangProfile("ire"), &irish, &notes), 0);
}

}  // namespace
