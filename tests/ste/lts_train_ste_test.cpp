// Letter-to-sound training for the Scottish build: the tool's Scottish
// classes, alphabet and context against the engine's, alignments in
// Scottish phones, and a trained set loaded by the engine reading words
// exactly as the trainer predicts.
#include "kxdb/lts_train.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "analysis_en/lts_trees.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_text.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace {

constexpr kxdb::LtsLang kSte = kxdb::LtsLang::kScottish;

// Splits on single blanks: in "L OH1 X" the names end at 1, 5 and 7, and i = 8 then stops the
// loop. An empty string gives no codes. Two blanks in a row would look up an empty name.
std::vector<uint8_t> Codes(const std::string& names) {
  std::vector<uint8_t> out;
  size_t i = 0;
  while (i < names.size()) {
    const size_t end = std::min(names.find(' ', i), names.size());
    const std::string name = names.substr(i, end - i);
    const int code = PhoneName_ToCode(name.c_str());
    // Zero is refused because it ends a phone string in the engine's buffers. The check does not
    // stop the loop, so the code is pushed even after a failure and later positions keep their
    // place.
    EXPECT_GT(code, 0) << name;
    out.push_back(static_cast<uint8_t>(code));
    i = end + 1;
  }
  return out;
}

// The secondary mark is tested before the table bound, and a code outside the table prints as "?",
// so a mismatch shows readable names and PhoneTable is not read past its end.
std::string Names(const std::vector<uint8_t>& codes) {
  std::string s;
  for (uint8_t c : codes)
    s += (s.empty() ? "" : " ") + std::string(c == kPhoneCodeSecondaryMark ? "^" : c < kPhoneCount ? PhoneTable[c] : "?");
  return s;
}

// Phone names without stress digits.
std::string Bare(const std::string& names) {
  std::string s;
  for (char c : names)
    if (c < '0' || c > '9') s += c;
  return s;
}

// A negative class has no name and prints as "-", which keeps LtsClassNames from being indexed
// below zero.
std::string ClassNames(const std::vector<int16_t>& classes) {
  std::string s;
  for (int16_t k : classes) s += (s.empty() ? "" : " ") + std::string(k >= 0 ? LtsClassNames[k] : "-");
  return s;
}

// Gives the word exactly one pronunciation, which is why the tests read prons[0] and
// aligned[w][0].
kxdb::LtsWord Word(const char* key, const char* phones) { return {key, {Codes(phones)}}; }

// Runs the engine's own letter-to-sound on the word, so a tree set must be loaded first. The
// result is zero-terminated, and strlen finds its length without the terminator.
std::vector<uint8_t> EnginePhones(const std::string& word) {
  uint8_t phones[kPhoneStringBytes];
  Pron_LetterToSound(word.c_str(), phones);
  return {phones, phones + std::strlen(reinterpret_cast<const char*>(phones))};
}

// A set written as the tool writes it and loaded by the engine.
class SteTrainedTrees : public ContainerFixture {
 protected:
  SteTrainedTrees() : ContainerFixture("kx_lts_train_ste_") {}
  // The engine's trees are freed before the base fixture takes down the container they were loaded
  // from.
  void TearDown() override {
    LtsTrees_Free();
    ContainerFixture::TearDown();
  }
  // Packs the bytes under the same relative path that LtsTrees_Load is then given, so the two must
  // change together. A failed ASSERT here leaves only this helper, and the calling test runs on.
  void Load(const std::vector<kxdb::TreeDesc>& trees) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(kxdb::SerialiseTreeSet(trees, kxdb::TreeForm::kWide, &bytes, &error)) << error;
    PackAndLoad({{"data-common/dict-ste/atmt.ste.tree3", bytes}});
    ASSERT_EQ(LtsTrees_Load((folder_ + "data-common/dict-ste").c_str()), 1);
  }
};

TEST(SteLtsTrainTables, ClassesLettersAndContextAreTheEngines) {
  // Both sizes are asserted first, since the loops below index the engine's name table by them.
  ASSERT_EQ(kxdb::LtsClassCountOf(kSte), kLtsClassCount);
  ASSERT_EQ(kxdb::LtsAlphabetSizeOf(kSte), kLtsLetterCount);
  for (int32_t k = 0; k < kLtsClassCount; ++k) EXPECT_STREQ(kxdb::LtsClassName(k, kSte), LtsClassNames[k]) << k;
  EXPECT_STREQ(LtsClassNames[kxdb::LtsSilentClassOf(kSte)], "*");
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(kxdb::LtsLetterIndexOf(static_cast<unsigned char>(c), kSte), Lts_LetterIndex(static_cast<unsigned char>(c)))
        << c;
  // Stands for the classes already predicted for a word. The loop passes the first 0, 4 and 8 of
  // them, so the context is compared with no history, a short one and a longer one.
  const std::vector<int16_t> buffer = {79, 5, 101, 0, 78, 16, 64, 134};
  // The words cover a single letter, digits, punctuation and bytes above 0x7F, where a signed char
  // would give a negative letter index.
  for (const std::string word : {"a", "loch", "c3po", "x-ray's", "\xE9t\xE9", "\xFA"}) {
    for (int32_t used = 0; used <= static_cast<int32_t>(buffer.size()); used += 4) {
      const std::vector<int16_t> part(buffer.begin(), buffer.begin() + used);
      for (int32_t p = 0; p < static_cast<int32_t>(word.size()); ++p) {
        int16_t mine[kLtsFeatureCount], engine[kLtsFeatureCount];
        kxdb::LtsContextFeatures(word, p, part, mine, kSte);
        Lts_LetterContext(engine, word.c_str(), static_cast<int32_t>(word.size()), p, part.data(), used);
        EXPECT_EQ(std::vector<int16_t>(mine, mine + kLtsFeatureCount), std::vector<int16_t>(engine, engine + kLtsFeatureCount))
            << word << " at " << p;
      }
    }
  }
  // The Irish set keeps its own sizes.
  EXPECT_EQ(kxdb::LtsClassCountOf(kxdb::LtsLang::kIrish), 141);
  EXPECT_EQ(kxdb::LtsAlphabetSizeOf(kxdb::LtsLang::kIrish), 50);
}

TEST(SteLtsTrainAlign, WordsAlignToScottishClasses) {
  std::vector<kxdb::LtsWord> words = {
      Word("loch", "L OH1 X"),        Word("house", "H AU1 S"),      Word("boot", "B YH1 T"),
      Word("face", "F EE1 S"),        Word("go", "G OO1"),           Word("yes", "J EH1 S"),
      Word("box", "B OH1 K S"),       Word("bottle", "B OH1 T AX0 L"), Word("car", "K AA1 R"),
      Word("hall", "H OOH1 L"),       Word("cute", "K J YH1 T"),     Word("knee", "N II1"),
  };
  std::vector<std::vector<std::vector<int16_t>>> aligned;
  kxdb::LtsAlignCounts counts;
  kxdb::LtsAlignLexicon(words, {}, 2, &aligned, &counts, kSte);
  EXPECT_EQ(counts.failed, 0);
  EXPECT_EQ(counts.aligned, static_cast<int32_t>(words.size()));
  for (size_t w = 0; w < words.size(); ++w) {
    // An empty alignment marks a word that failed, so the test stops before the checks below read
    // its classes.
    ASSERT_FALSE(aligned[w][0].empty()) << words[w].key;
    // Every aligned class is a Scottish one, and the classes give the
    // pronunciation back.
    for (int16_t k : aligned[w][0]) EXPECT_TRUE(k >= 0 && k < kLtsClassCount) << words[w].key;
    EXPECT_EQ(Names(kxdb::LtsClassesToPhones(aligned[w][0], words[w].key, kSte)), Names(words[w].prons[0]))
        << words[w].key;
  }
  EXPECT_EQ(ClassNames(aligned[0][0]), "L OH1 X *");  // of two letters for one phone, the first takes it
  EXPECT_EQ(ClassNames(aligned[2][0]), "B YH1 * T");
  // One letter may give two phones: x takes the joined class K_S, so three letters cover four
  // phones.
  EXPECT_EQ(ClassNames(aligned[6][0]), "B OH1 K_S");
  // A pronunciation no allowed class can give does not align.
  const std::vector<kxdb::LtsWord> odd = {Word("cat", "K A1 T"), Word("bbc", "B II1 B II0 S II1")};
  // The same outputs are passed again, and the counts expected are 1 and 1, so each call must
  // start its counts afresh. "bbc" asks for six phones from three letters.
  kxdb::LtsAlignLexicon(odd, {}, 1, &aligned, &counts, kSte);
  EXPECT_EQ(counts.aligned, 1);
  EXPECT_EQ(counts.failed, 1);
}

// Made-up words with a context rule: c is S before e, i, y and K before
// a, o, u; "ch" after a vowel is X; a final e is silent.
std::vector<kxdb::LtsWord> MadeUpLexicon(size_t count) {
  // The seed is fixed and the draws use plain remainders of mt19937, whose sequence the standard
  // defines, so the lexicon is the same on every platform. Adding or reordering a draw changes all
  // the words after it.
  std::mt19937 rng(11);
  const char* const onsets[] = {"b", "c", "d", "f", "g", "l", "m", "n", "p", "r", "s", "t", "w", "sh", "th"};
  const char* const vowels[] = {"a", "e", "i", "o", "u", "y", "ee", "ou"};
  std::vector<kxdb::LtsWord> out;
  for (size_t n = 0; n < count; ++n) {
    std::string key;
    const int syllables = 1 + static_cast<int>(rng() % 3);
    for (int s = 0; s < syllables; ++s) {
      key += onsets[rng() % std::size(onsets)];
      key += vowels[rng() % std::size(vowels)];
    }
    // A third of the words end in "ch"; half of the others get a closing consonant. The remainder
    // 12 picks from b to t only, leaving out w, "sh" and "th".
    if (rng() % 3 == 0) key += "ch";
    else if (rng() % 2) key += onsets[rng() % 12];
    if (rng() % 4 == 0) key += "e";
    std::string names;
    auto add = [&](const char* p) { names += (names.empty() ? "" : " ") + std::string(p); };
    // The first vowel sounded takes stress 1 and later ones 0, so "cyshou" becomes "S IH1 SH AU0".
    bool stressed = false;
    for (size_t i = 0; i < key.size(); ++i) {
      const char c = key[i], next = i + 1 < key.size() ? key[i + 1] : '\0';
      const bool last = i + 1 == key.size();
      auto vowel = [&](const char* base) {
        add((std::string(base) + (stressed ? "0" : "1")).c_str());
        stressed = true;
      };
      // Two-letter spellings come before single letters and skip their second letter; otherwise
      // "ch" would read as K and leave an h. A final e is silent only from the third letter on:
      // "bace" gives "B A1 S", but "ce" keeps its vowel as "S EH1".
      if (c == 'c' && next == 'h') { add("X"); ++i; }
      else if (c == 's' && next == 'h') { add("SH"); ++i; }
      else if (c == 't' && next == 'h') { add("TH"); ++i; }
      else if (c == 'c') add(next == 'e' || next == 'i' || next == 'y' ? "S" : "K");
      else if (c == 'e' && next == 'e') { vowel("II"); ++i; }
      else if (c == 'o' && next == 'u') { vowel("AU"); ++i; }
      else if (c == 'e' && last && i > 1) {}
      else if (c == 'a') vowel("A");
      else if (c == 'e') vowel("EH");
      else if (c == 'i' || c == 'y') vowel("IH");
      else if (c == 'o') vowel("OH");
      else if (c == 'u') vowel("YH");
      else if (c == 'w') add("W");
      else { const char up[2] = {static_cast<char>(c - 32), '\0'}; add(up); }
    }
    if (names.empty()) continue;
    out.push_back(Word(key.c_str(), names.c_str()));
  }
  return out;
}

TEST_F(SteTrainedTrees, TheEngineReadsHeldOutWordsAsTheTrainerPredicts) {
  const std::vector<kxdb::LtsWord> words = MadeUpLexicon(900);
  kxdb::LtsTrainOptions options;
  options.holdout = 4;
  options.lang = kSte;
  kxdb::LtsTrainResult r;
  kxdb::LtsTrain(words, options, &r);
  ASSERT_EQ(r.trees.size(), static_cast<size_t>(kLtsLetterCount));
  EXPECT_EQ(r.align.failed, 0);
  Load(r.trees);
  EXPECT_GT(r.heldOut.words, 150);
  int32_t compared = 0, right = 0;
  for (size_t w = 0; w < words.size(); ++w) {
    // Held-out words are chosen by their index in the list, so the loop must walk the same list in
    // the same order as the training did for its totals to match.
    if (!kxdb::LtsIsHeldOut(static_cast<int32_t>(w), options.holdout)) continue;
    const std::string& key = words[w].key;
    // The prediction uses the trees in memory, while the engine reads them after serialising and
    // loading, so a difference in either the file form or the walk shows up here.
    const std::vector<uint8_t> phones = kxdb::LtsClassesToPhones(kxdb::LtsPredictClasses(r.trees, key, kSte), key, kSte);
    // The Scottish walk, silent-class rules and all, gives what was measured.
    EXPECT_EQ(Names(EnginePhones(key)), Names(phones)) << key;
    right += phones == words[w].prons[0] ? 1 : 0;
    ++compared;
  }
  EXPECT_EQ(compared, r.heldOut.words);
  EXPECT_EQ(right, r.heldOut.wordsRight);
  // At least nine words in ten must be right apart from stress. Multiplying both sides avoids
  // integer division: 200 words need 180 right.
  EXPECT_GE(r.heldOut.wordsRightNoStress * 10, r.heldOut.words * 9);
  // The learned rules on words the lexicon does not hold.
  EXPECT_EQ(Bare(Names(EnginePhones("cet"))), "S EH T");
  // Only the vowel differs from "cet", so the change from S to K must come from the context of the
  // letter c.
  EXPECT_EQ(Bare(Names(EnginePhones("cot"))), "K OH T");
  EXPECT_EQ(Bare(Names(EnginePhones("doch"))), "D OH X");
}

// The command with --lang ste: CMU lines through the Scottish mapping table
// (no phone map), the X words added, and a set of 49 trees the engine loads.
TEST_F(SteTrainedTrees, TheCommandWritesTheScottishSet) {
  const std::string cmu = (dir_ / "cmu.out").string();
  {
    // The inner block closes the stream, so the lines are on disk before the command opens the
    // file.
    std::ofstream f(cmu);
    f << "MC\n(\"house\" n (((hh aw s) 1)))\n(\"cot\" nil (((k aa t) 1)))\n(\"boot\" nil (((b uw t) 1)))\n"
         "(\"face\" nil (((f ey s) 1)))\n(\"go\" nil (((g ow) 1)))\n(\"car\" nil (((k aa r) 1)))\n";
  }
  std::ostringstream out, err;
  // The map path names no file, so a result of 0 shows that the Scottish run does not depend on
  // one.
  ASSERT_EQ(kxdb::LtsTrainCommand({(dir_ / "lex").string(), "--lang", "ste", "--cmu", cmu, "--map", "/nonexistent",
                                   "--holdout", "0", "--threads", "1"},
                                  out, err),
            0)
      << err.str();
  EXPECT_NE(out.str().find("took 5 words read with X"), std::string::npos) << out.str();
  // The six lines written above and the five X words make 11, and all of them must align.
  EXPECT_NE(out.str().find("aligned 11 of 11"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("49 trees"), std::string::npos) << out.str();
  std::vector<uint8_t> bytes;
  std::string error;
  // Takes the file the command wrote and packs its bytes unchanged, where Load would serialise
  // trees itself.
  ASSERT_TRUE(kxdb::ReadFile((dir_ / "lex" / "atmt.ste.tree3").string(), &bytes, &error)) << error;
  PackAndLoad({{"data-common/dict-ste/atmt.ste.tree3", bytes}});
  ASSERT_EQ(LtsTrees_Load((folder_ + "data-common/dict-ste").c_str()), 1);
  EXPECT_EQ(Names(EnginePhones("loch")), "L OH1 X");
  // Follows one line through the mapping: "hh aw s" with stress 1 comes back as H AU1 S.
  EXPECT_EQ(Names(EnginePhones("house")), "H AU1 S");

  std::ostringstream out2, err2;
  // A language the command does not take returns 2.
  EXPECT_EQ(kxdb::LtsTrainCommand({(dir_ / "lex").string(), "--lang", "usa"}, out2, err2), 2);
}

}  // namespace
