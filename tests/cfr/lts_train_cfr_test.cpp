// Letter-to-sound training for the French build: French and English
// alignments of a few words, the dictionary source text reader, and a set
// trained on a tiny word list that the engine loads and reads as trained.
#include "kxdb/lts_train.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis_fr/lts_trees_cfr.h"
#include "analysis_fr/pron_cfr.h"
#include "kxdb/speaker_writer.h"
#include "kxdb/tree_writer.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace {

using kxdb::LtsLang;

// Turns phone names separated by spaces into codes through the "cfr" profile. No terminating zero
// is added, because the result is compared as a vector.
std::vector<uint8_t> ProfileCodes(const std::string& names) {
  const kxdb::LangProfile& p = *kxdb::FindLangProfile("cfr");
  std::vector<uint8_t> out;
  std::istringstream in(names);
  for (std::string n; in >> n;) {
    const int32_t c = kxdb::PhoneCodeOf(p, n);
    // An unknown name fails the test here, but the loop goes on.
    EXPECT_GT(c, 0) << n;
    out.push_back(static_cast<uint8_t>(c));
  }
  return out;
}

std::string ClassNames(const std::vector<int16_t>& classes, LtsLang lang) {
  std::string s;
  // A negative class has no name and is written "-", which no expected string contains.
  for (int16_t k : classes) s += (s.empty() ? "" : " ") + std::string(k >= 0 ? kxdb::LtsClassName(k, lang) : "-");
  return s;
}

// The classes hold one entry per letter, so "chat" has four for its two phones. A "*" is a silent
// letter, and a joined name such as K_S covers two phones.
struct AlignCase {
  const char* word;
  const char* phones;
  const char* classes;
};

std::vector<kxdb::LtsWord> Words(const std::vector<AlignCase>& cases) {
  std::vector<kxdb::LtsWord> words;
  // Each word gets exactly one pronunciation, which is why the alignment below is read at index 0.
  for (const AlignCase& c : cases) words.push_back({c.word, {ProfileCodes(c.phones)}});
  return words;
}

void ExpectAlignments(const std::vector<AlignCase>& cases, LtsLang lang) {
  std::vector<std::vector<std::vector<int16_t>>> aligned;
  kxdb::LtsAlignCounts counts;
  kxdb::LtsAlignLexicon(Words(cases), {}, 1, &aligned, &counts, lang);
  // An ASSERT, since the loop indexes the result by case number.
  ASSERT_EQ(aligned.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(ClassNames(aligned[i][0], lang), cases[i].classes) << cases[i].word;
}

// French: one class per letter, silent letters, two-phone classes, accented
// letters taking their base letter's classes.
const std::vector<AlignCase> kFrenchCases = {
    {"chat", "SH A0", "SH * A0 *"},
    {"taxi", "T A0 K S I0", "T A0 K_S I0"},
    {"examen", "EH0 G Z A0 M EN0", "EH0 G_Z A0 M EN0 *"},
    {"\xe9t\xe9", "E0 T E0", "E0 T E0"},
    {"lit", "L I0", "L I0 *"},
};

// English class names carry an EU prefix and keep the stress digit: "cat" has EUAE1 for its a.
const std::vector<AlignCase> kEnglishCases = {
    {"box", "b aa1 k s", "EUB EUAA1 EUK_EUS"},
    {"then", "dh eh1 n", "EUDH * EUE1 EUN"},
    {"cat", "k ae1 t", "EUK EUAE1 EUT"},
};

TEST(FrLtsTrain, AlignsFrenchAndEnglishWords) {
  ExpectAlignments(kFrenchCases, LtsLang::kFrench);
  ExpectAlignments(kEnglishCases, LtsLang::kFrenchEnglish);
  // A French reading no class can spell does not align.
  std::vector<std::vector<std::vector<int16_t>>> aligned;
  kxdb::LtsAlignCounts counts;
  // One letter would have to cover three phones.
  kxdb::LtsAlignLexicon({{"b", {ProfileCodes("B A0 B")}}}, {}, 1, &aligned, &counts, LtsLang::kFrench);
  EXPECT_EQ(counts.failed, 1);
}

TEST(FrLtsTrain, ReadsTheDictionarySourceText) {
  // French readings stand in the third field and English ones in the fourth, split by semicolons.
  // The last row puts "ah0" in the French field, yet it is expected among the English words.
  const std::string text =
      "# comment\n"
      "chat,N/M_SGL=3,SH A1,\n"
      "taxi,N/M_SGL=3,T A0 K S I1;T A0 K S I1,\n"
      "box,,b aa1 k s:R,O=ENG\n"
      "1er,AJ=5,P R AX0 M J E1,\n"
      "a,V=1,A1;ah0:R,\n";
  std::vector<kxdb::LtsWord> words;
  kxdb::FrCsvCounts counts;
  kxdb::LtsReadFrenchCsv(text, LtsLang::kFrench, &words, &counts);
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].key, "chat");
  EXPECT_EQ(words[0].prons[0], ProfileCodes("SH A0"));  // stress dropped
  // The two readings of "taxi" are identical, so the second counts as a repeat.
  EXPECT_EQ(counts.repeats, 1);
  EXPECT_EQ(counts.skippedKeys, 1);  // "1er"
  kxdb::LtsReadFrenchCsv(text, LtsLang::kFrenchEnglish, &words, &counts);
  // The same vector is passed again and must now hold only "box" and "a", so the reader replaces
  // earlier contents.
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].key, "box");
  // English readings keep their stress digits, unlike the French ones above.
  EXPECT_EQ(words[0].prons[0], ProfileCodes("b aa1 k s"));
  EXPECT_EQ(words[1].prons[0], ProfileCodes("ah0"));
}

class FrLtsTrainedSet : public ContainerFixture {
 protected:
  FrLtsTrainedSet() : ContainerFixture("kx_frltstrain_") {}
  void TearDown() override {
    // The loaded trees are released before the base fixture is torn down.
    LtsTrees_Free_Cfr();
    ContainerFixture::TearDown();
  }
  void Write(const std::vector<AlignCase>& cases, LtsLang lang) {
    kxdb::LtsTrainOptions options;
    options.holdout = 0;
    options.threads = 1;
    options.lang = lang;
    kxdb::LtsTrainResult r;
    kxdb::LtsTrain(Words(cases), options, &r);
    // A failed ASSERT in this helper returns from the helper only; the calling test goes on.
    ASSERT_EQ(r.align.failed, 0);
    // One tree is expected for each letter of the language's alphabet.
    ASSERT_EQ(static_cast<int32_t>(r.trees.size()), kxdb::LtsAlphabetSizeOf(lang));
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(kxdb::SerialiseTreeSet(r.trees, kxdb::TreeForm::kWide, &bytes, &error)) << error;
    files_.push_back({std::string("data-common/dict-cfr/") + kxdb::LtsTreeFileOf(lang), bytes});
  }
  // Grows by one file per Write call, in call order; the test relies on the French file being
  // first.
  std::vector<kxdb::ContainerEntry> files_;
};

std::string EngineNames(const uint8_t* codes) {
  std::string s;
  // Stops at the terminating zero, so the engine's output must have one.
  for (int32_t i = 0; codes[i] != 0; ++i) s += (i > 0 ? " " : "") + std::string(PhoneTable[codes[i]]);
  return s;
}

TEST_F(FrLtsTrainedSet, EngineLoadsAndReadsTheTrainedWords) {
  // Under five words each: no pruning words, so the trees learn them whole.
  // "\xe9t\xe9" holds E0 (code 26), which once counted as stressed.
  const std::vector<AlignCase> french = {kFrenchCases[0], kFrenchCases[1], kFrenchCases[3], kFrenchCases[4]};
  // "examen" is left out, which keeps the French set at four words. French must be written before
  // English because the last check keeps only the first file.
  Write(french, LtsLang::kFrench);
  Write(kEnglishCases, LtsLang::kFrenchEnglish);
  PackAndLoad(files_);
  ASSERT_EQ(LtsTrees_Load_Cfr((folder_ + "data-common/dict-cfr").c_str()), 1);
  uint8_t out[kFrLtsOutBytes];
  for (const AlignCase& c : french) {
    // The two readers take their arguments in opposite order: word then output here, output then
    // word for English.
    Pron_LetterToSound_Cfr(c.word, out);
    EXPECT_EQ(EngineNames(out), c.phones) << c.word;
  }
  for (const AlignCase& c : kEnglishCases) {
    FrLts_EnglishWord(out, c.word);
    EXPECT_EQ(EngineNames(out), c.phones) << c.word;
  }
  // A set missing its English half fails the load.
  files_.resize(1);
  // Only the French file is left at this point, so the load must give -1 and not a half-filled
  // set.
  PackAndLoad(files_);
  EXPECT_EQ(LtsTrees_Load_Cfr((folder_ + "data-common/dict-cfr").c_str()), -1);
}

}  // namespace
