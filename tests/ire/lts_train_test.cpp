// Letter-to-sound training: the tool's tables and walk against the engine's,
// alignments of a few words, a context rule learned from a tiny lexicon and
// read back through the engine's loader, the engine reading held-out words
// exactly as the trainer predicted, and dictionary lines.
#include "kxdb/lts_train.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_text.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace {

// Splits the list at single spaces and looks each name up with PhoneName_ToCode. An unknown name
// fails the expectation, but a code is still pushed and the test runs on; an empty string gives an
// empty list.
std::vector<uint8_t> Codes(const std::string& names) {
  std::vector<uint8_t> out;
  size_t i = 0;
  while (i < names.size()) {
    // After the last space find gives npos, which min caps at the string's size, so the last name
    // ends there. i then becomes size + 1 and the loop stops.
    const size_t end = std::min(names.find(' ', i), names.size());
    const std::string name = names.substr(i, end - i);
    const int code = PhoneName_ToCode(name.c_str());
    EXPECT_GT(code, 0) << name;
    out.push_back(static_cast<uint8_t>(code));
    i = end + 1;
  }
  return out;
}

// PhoneStr_ToNames is given no length, so the codes are copied and closed with a zero first.
// Comparing names instead of codes makes a failed expectation readable.
std::string Names(const std::vector<uint8_t>& codes) {
  std::vector<uint8_t> z(codes);
  z.push_back(0);
  char out[1024];
  PhoneStr_ToNames(out, sizeof out, z.data());
  return out;
}

// A negative class prints as "-" and never reaches the name table, which it would index out of
// range.
std::string ClassNames(const std::vector<int16_t>& classes) {
  std::string s;
  for (int16_t k : classes) s += (s.empty() ? "" : " ") + std::string(k >= 0 ? LtsClassNames[k] : "-");
  return s;
}

kxdb::LtsWord Word(const char* key, const char* phones) { return {key, {Codes(phones)}}; }

// One engine tree parsed from the tool's bytes.
struct EngineTree {
  DecisionTree tree{};
  // Serialises the description in the wide form and lets the engine parse it, so the tool's writer
  // and the engine's reader are exercised together. A failure is recorded without leaving the
  // constructor.
  explicit EngineTree(const kxdb::TreeDesc& desc) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(kxdb::SerialiseTree(desc, kxdb::TreeForm::kWide, &bytes, &error)) << error;
    tree.parseBuffer = bytes.data();
    tree.parseLength = static_cast<int32_t>(bytes.size());
    EXPECT_EQ(DecisionTree_ParseWide(&tree, kLtsFeatureCount), 1);
    // The bytes end with the constructor while the parsed tree lives on, so the pointer to them is
    // cleared here.
    tree.parseBuffer = nullptr;
  }
  ~EngineTree() { DecisionTree_FreeWide(&tree); }
};

// The engine's classes for a word, walked as Pron_LetterToSound walks them.
std::vector<int16_t> EngineClasses(const DecisionTree* trees, const std::string& word) {
  // Classes are stored in walk order, the last letter's first, because a letter's context takes in
  // the classes already chosen to its right. For "cat" the buffer fills in the order t, a, c, and
  // the return turns it round.
  std::vector<int16_t> buffer(kLtsMaxClasses);
  int32_t count = 0;
  const int32_t n = static_cast<int32_t>(word.size());
  for (int32_t p = n - 1; p >= 0 && count < kLtsMaxClasses; --p) {
    const int32_t letter = Lts_LetterIndex(static_cast<unsigned char>(word[static_cast<size_t>(p)]));
    // A character without a letter index takes no slot, so the result can be shorter than the
    // word, and a class's index is then no longer its letter's position.
    if (letter < 0) continue;
    int16_t f[kLtsFeatureCount];
    Lts_LetterContext(f, word.c_str(), n, p, buffer.data(), count);
    const int32_t cls = Lts_TreeClass(&trees[letter], f);
    if (cls >= 0) buffer[static_cast<size_t>(count++)] = static_cast<int16_t>(cls);
  }
  buffer.resize(static_cast<size_t>(count));
  return {buffer.rbegin(), buffer.rend()};
}

// Reads with the globally loaded set, so TrainedTrees::Load has to come first. The closing zero
// byte is left out of the result.
std::vector<uint8_t> EnginePhones(const std::string& word) {
  uint8_t phones[kPhoneStringBytes];
  Pron_LetterToSound(word.c_str(), phones);
  return {phones, phones + std::strlen(reinterpret_cast<const char*>(phones))};
}

// A trained set written as the tool writes it and loaded with LtsTrees_Load
// from the database container; released after the test.
class TrainedTrees : public ContainerFixture {
 protected:
  TrainedTrees() : ContainerFixture("kx_lts_train_") {}
  // LtsTrees is global and would outlive the test, so it is freed here, before the base class
  // takes its own part down.
  void TearDown() override {
    LtsTrees_Free();
    ContainerFixture::TearDown();
  }
  // A failed ASSERT leaves only this function, and the calling test carries on after it. The
  // packed path must lie in the directory given to LtsTrees_Load, which receives the directory and
  // not the file's name.
  void Load(const std::vector<kxdb::TreeDesc>& trees) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(kxdb::SerialiseTreeSet(trees, kxdb::TreeForm::kWide, &bytes, &error)) << error;
    PackAndLoad({{"data-common/dict-ire/atmt.ire.tree3", bytes}});
    ASSERT_EQ(LtsTrees_Load((folder_ + "data-common/dict-ire").c_str()), 1);
  }
};

// Made-up words in which c is S before e, i and y and K before a, o and u,
// in the same frames, and x is K S.
std::vector<kxdb::LtsWord> ContextLexicon() {
  // Makes 4 x 6 x 4 = 96 words around c and 4 x 6 x 2 = 48 with x, 144 in all. Both kinds of vowel
  // get the same letters around them, so it is the letter after c that tells S from K.
  const struct {
    const char* letter;
    const char* phone;
    bool soft;
  } vowels[] = {{"a", "A1", false}, {"o", "OH1", false}, {"u", "AH1", false},
                {"e", "EH1", true},  {"i", "IH1", true},  {"y", "IH1", true}};
  // The phones before carry a blank at their end and those after one at their start, so the pieces
  // join with single blanks as Codes needs: "a", "c", "e", "t" give "acet" with "A0 S EH1 T".
  const struct {
    const char* letters;
    const char* phones;
  } before[] = {{"", ""}, {"a", "A0 "}, {"o", "OH0 "}, {"s", "S "}}, after[] = {{"t", " T"}, {"p", " P"}, {"n", " N"}, {"d", " D"}};
  std::vector<kxdb::LtsWord> out;
  for (const auto& b : before)
    for (const auto& v : vowels)
      for (const auto& a : after) {
        const std::string key = std::string(b.letters) + "c" + v.letter + a.letters;
        const std::string phones = std::string(b.phones) + (v.soft ? "S " : "K ") + v.phone + a.phones;
        out.push_back(Word(key.c_str(), phones.c_str()));
      }
  const char* const onsets[] = {"b", "f", "t", "m"};
  for (const char* o : onsets)
    for (const auto& v : vowels) {
      // Subtracting 32 turns a lower-case ASCII letter into its capital, which here is also the
      // phone's name: "bax" gets "B A1 K S". The one letter x must cover two phones.
      out.push_back(Word((std::string(o) + v.letter + "x").c_str(), (std::string(1, static_cast<char>(o[0] - 32)) + " " + v.phone + " K S").c_str()));
      out.push_back(Word((std::string(o) + v.letter + "xt").c_str(), (std::string(1, static_cast<char>(o[0] - 32)) + " " + v.phone + " K S T").c_str()));
    }
  return out;
}

TEST(LtsTrainTables, ClassesLettersContextAndPhonesAreTheEngines) {
  for (int32_t k = 0; k < kLtsClassCount; ++k) EXPECT_STREQ(kxdb::LtsClassName(k), LtsClassNames[k]) << k;
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(kxdb::LtsLetterIndexOf(static_cast<unsigned char>(c)), Lts_LetterIndex(static_cast<unsigned char>(c))) << c;

  // Contexts, a digit (no class) and symbols included, over a made-up buffer.
  const std::vector<int16_t> buffer = {140, 5, 101, 0, 77, 11, 64, 18};
  for (const std::string word : {"a", "cat", "bottles", "c3po", "x-ray's", "\xE9t\xE9", "abcdefghij"}) {
    // With eight classes and steps of three, used takes the values 0, 3 and 6: the start of a
    // walk, where no class is known yet, and two later stages.
    for (int32_t used = 0; used <= static_cast<int32_t>(buffer.size()); used += 3) {
      const std::vector<int16_t> part(buffer.begin(), buffer.begin() + used);
      for (int32_t p = 0; p < static_cast<int32_t>(word.size()); ++p) {
        int16_t mine[kLtsFeatureCount], engine[kLtsFeatureCount];
        kxdb::LtsContextFeatures(word, p, part, mine);
        Lts_LetterContext(engine, word.c_str(), static_cast<int32_t>(word.size()), p, part.data(), used);
        EXPECT_EQ(std::vector<int16_t>(mine, mine + kLtsFeatureCount), std::vector<int16_t>(engine, engine + kLtsFeatureCount))
            << word << " at " << p << " with " << used << " classes";
      }
    }
  }

  // Every class after a, then b, through the engine's class and stress steps.
  const char* const second[] = {"", "*", "AX0", "EH1", "OW2", "II1", "Y_UU1", "^"};
  for (int16_t first = 0; first < kLtsClassCount; ++first) {
    for (const char* name : second) {
      int16_t b = 0;
      while (b < kLtsClassCount && std::strcmp(LtsClassNames[b], name) != 0) ++b;
      // Catches a name that the class table does not hold, before b is used as a class.
      ASSERT_LT(b, kLtsClassCount);
      // Each tree is a single leaf without a question, so it gives its class whatever the context.
      // That lets the test choose the classes of both letters freely.
      kxdb::TreeDesc ta, tb;
      ta.leaves = {{first}};
      tb.leaves = {{b}};
      EngineTree ea(ta), eb(tb);
      // The set is indexed by letter, a first and then b. These are copies of the tree structs; ea
      // and eb do the freeing and must outlive the set.
      const DecisionTree set[2] = {ea.tree, eb.tree};
      // The class list is the same for both words: the colon has no class of its own, but both
      // sides are given it as part of the word.
      for (const std::string word : {"ab", ":ab"}) {
        uint8_t phones[kPhoneStringBytes];
        Pron_LetterToSoundWith(set, 2, word.c_str(), phones);
        EXPECT_EQ(Names(kxdb::LtsClassesToPhones({first, b}, word)), Names({phones, phones + std::strlen(reinterpret_cast<const char*>(phones))}))
            << word << ": " << LtsClassNames[first] << " " << name;
      }
    }
  }
}

TEST(LtsTrainAlign, WordsAlignToTheirKnownClasses) {
  // The made-up words and the seven real ones are aligned in one call.
  std::vector<kxdb::LtsWord> words = ContextLexicon();
  for (const kxdb::LtsWord& w : {Word("box", "B OH1 K S"), Word("bottle", "B OH1 T AX0 L"), Word("phone", "F OW1 N"),
                                 Word("knee", "N II1"), Word("city", "S IH1 T II0"), Word("face", "F EY1 S"),
                                 Word("next", "N EH1 K S T")})
    words.push_back(w);
  std::vector<std::vector<std::vector<int16_t>>> aligned;
  kxdb::LtsAlignCounts counts;
  kxdb::LtsAlignLexicon(words, {}, 2, &aligned, &counts);
  EXPECT_EQ(counts.failed, 0);
  // Each word here has one pronunciation, so the number aligned must equal the number of words.
  EXPECT_EQ(counts.aligned, static_cast<int32_t>(words.size()));
  // There is one class for each letter, "*" standing for a silent one: "phone" has five letters
  // and five classes. Where a letter gives two phones the class joins them, as K_S does for x.
  const struct {
    const char* word;
    const char* classes;
  } cases[] = {
      {"box", "B OH1 K_S"},
      {"bottle", "B OH1 T * AX0_L *"},  // a double letter: the first takes the phone
      {"phone", "F * OW1 N *"},
      {"knee", "* N II1 *"},
      {"city", "S IH1 T II0"},
      {"face", "F EY1 S *"},
      {"next", "N EH1 K_S T"},
  };
  for (const auto& c : cases) {
    // The search stops at the first word with this key. "box" is in the list twice, since
    // ContextLexicon makes it too, with the same phones.
    size_t w = 0;
    while (w < words.size() && words[w].key != c.word) ++w;
    ASSERT_LT(w, words.size());
    EXPECT_EQ(ClassNames(aligned[w][0]), c.classes) << c.word;
  }

  // A pronunciation no allowed class can give does not align.
  const std::vector<kxdb::LtsWord> odd = {Word("cat", "K A1 T"), Word("bbc", "B II1 B II0 S II1")};
  kxdb::LtsAlignLexicon(odd, {}, 1, &aligned, &counts);
  EXPECT_EQ(counts.aligned, 1);
  EXPECT_EQ(counts.failed, 1);
  EXPECT_TRUE(aligned[1][0].empty());
}

TEST_F(TrainedTrees, TheEngineWalksTheLearnedContextRule) {
  kxdb::LtsTrainOptions options;
  options.holdout = 0;
  kxdb::LtsTrainResult r;
  kxdb::LtsTrain(ContextLexicon(), options, &r);
  // The set holds one tree for each letter index, accented letters and symbols included; the loops
  // below index it up to kLtsLetterCount.
  ASSERT_EQ(r.trees.size(), static_cast<size_t>(kLtsLetterCount));
  EXPECT_EQ(r.align.failed, 0);
  Load(r.trees);

  // Words the lexicon does not hold; the class of the letter at `at`.
  const struct {
    const char* word;
    int at;
    const char* cls;
  } cases[] = {
      {"cem", 0, "S"},   {"cig", 0, "S"},   {"cyl", 0, "S"},   {"ucek", 1, "S"}, {"icib", 1, "S"},
      {"cam", 0, "K"},   {"cog", 0, "K"},   {"cul", 0, "K"},   {"ucak", 1, "K"}, {"icob", 1, "K"},
      {"pex", 2, "K_S"}, {"lox", 2, "K_S"}, {"mixt", 2, "K_S"}, {"tuxt", 2, "K_S"},
  };
  for (const auto& c : cases) {
    const std::vector<int16_t> engine = EngineClasses(LtsTrees, c.word);
    // Equal lengths mean that no letter was skipped, so the position in the word can be used as an
    // index into the classes.
    ASSERT_EQ(engine.size(), std::strlen(c.word)) << c.word;
    EXPECT_STREQ(LtsClassNames[engine[static_cast<size_t>(c.at)]], c.cls) << c.word << ": " << ClassNames(engine);
    EXPECT_EQ(engine, kxdb::LtsPredictClasses(r.trees, c.word)) << c.word;
  }
  // The accented letters walk their base letter's tree, the symbols give
  // the empty class, whatever the context.
  const char kBase[] = "aaaaaceeeeiiinooouuu";
  for (const auto& c : cases) {
    for (int32_t p = 0; p < static_cast<int32_t>(std::strlen(c.word)); ++p) {
      int16_t f[kLtsFeatureCount];
      Lts_LetterContext(f, c.word, static_cast<int32_t>(std::strlen(c.word)), p, nullptr, 0);
      // Indexes 26 to 45 are matched with the 20 characters of kBase: index 31 takes kBase[5], a
      // c, and must give the same class as the tree of c.
      for (int32_t l = 26; l < 46; ++l)
        EXPECT_EQ(Lts_TreeClass(&LtsTrees[l], f), Lts_TreeClass(&LtsTrees[Lts_LetterIndex(kBase[l - 26])], f)) << l;
      for (int32_t l = 46; l < kLtsLetterCount; ++l) EXPECT_EQ(Lts_TreeClass(&LtsTrees[l], f), 0) << l;
    }
  }
}

// A made-up spelling system with context: enough words for deep trees.
std::vector<kxdb::LtsWord> MadeUpLexicon(size_t count) {
  // The seed is fixed and the standard defines this generator's numbers, so the lexicon is the
  // same on each run. Adding, dropping or reordering a draw changes the words that follow, and
  // with them the counts the test compares with its limits.
  std::mt19937 rng(7);
  const char* const onsets[] = {"b", "c", "d", "f", "g", "k", "l", "m", "n", "p", "r", "s", "t", "v", "w", "ch", "sh", "th", "ph", "qu", "x"};
  const char* const vowels[] = {"a", "e", "i", "o", "u", "y", "ee", "oa", "ai"};
  std::vector<kxdb::LtsWord> out;
  for (size_t n = 0; n < count; ++n) {
    std::string key;
    const int syllables = 1 + static_cast<int>(rng() % 3);
    for (int s = 0; s < syllables; ++s) {
      key += onsets[rng() % std::size(onsets)];
      key += vowels[rng() % std::size(vowels)];
    }
    // The first 13 onsets are the single letters b to t, so a closing consonant is never v, w, x
    // or a letter pair.
    if (rng() % 2) key += onsets[rng() % 13];
    if (rng() % 4 == 0) key += "e";
    // Pronounce it: c soft before e, i, y; the first vowel stressed; a
    // final e silent; doubled vowels long.
    std::string names;
    auto add = [&](const char* p) { names += (names.empty() ? "" : " ") + std::string(p); };
    bool stressed = false;
    for (size_t i = 0; i < key.size(); ++i) {
      const char c = key[i], next = i + 1 < key.size() ? key[i + 1] : '\0';
      const bool last = i + 1 == key.size();
      // The first vowel gets stress 1 and those after it 0: "cheeba" becomes "CH II1 B A0".
      auto vowel = [&](const char* base) {
        add((std::string(base) + (stressed ? "0" : "1")).c_str());
        stressed = true;
      };
      // Letter pairs are tested before single letters, and ++i steps over the second letter;
      // otherwise "ch" would be read as K and H. A final e is silent from the third letter on, so
      // "be" keeps its vowel, and a final "ee" has already been taken as II.
      if (c == 'c' && next == 'h') { add("CH"); ++i; }
      else if (c == 's' && next == 'h') { add("SH"); ++i; }
      else if (c == 't' && next == 'h') { add("TH"); ++i; }
      else if (c == 'p' && next == 'h') { add("F"); ++i; }
      else if (c == 'q') { add("K"); add("W"); ++i; }
      else if (c == 'c') add(next == 'e' || next == 'i' || next == 'y' ? "S" : "K");
      else if (c == 'x') { add("K"); add("S"); }
      else if (c == 'e' && next == 'e') { vowel("II"); ++i; }
      else if (c == 'o' && next == 'a') { vowel("OW"); ++i; }
      else if (c == 'a' && next == 'i') { vowel("EY"); ++i; }
      else if (c == 'e' && last && i > 1) {}
      else if (c == 'a') vowel("A");
      else if (c == 'e') vowel("EH");
      else if (c == 'i' || c == 'y') vowel("IH");
      else if (c == 'o') vowel("OH");
      else if (c == 'u') vowel("AH");
      else { const char up[2] = {static_cast<char>(c - 32), '\0'}; add(up); }
    }
    if (names.empty()) continue;
    out.push_back(Word(key.c_str(), names.c_str()));
  }
  return out;
}

TEST_F(TrainedTrees, TheEngineReadsHeldOutWordsAsTheTrainerPredicts) {
  const std::vector<kxdb::LtsWord> words = MadeUpLexicon(900);
  kxdb::LtsTrainOptions options;
  options.holdout = 4;
  kxdb::LtsTrainResult r;
  kxdb::LtsTrain(words, options, &r);
  Load(r.trees);
  // These lower limits keep the test from passing on trivial trees or a handful of held-out words.
  EXPECT_GT(r.nodes, 30);
  EXPECT_GT(r.heldOut.words, 150);
  int32_t compared = 0, right = 0;
  for (size_t w = 0; w < words.size(); ++w) {
    // The choice goes by the word's index in the list given to LtsTrain, so the list must be
    // neither sorted nor filtered in between.
    if (!kxdb::LtsIsHeldOut(static_cast<int32_t>(w), options.holdout)) continue;
    const std::string& key = words[w].key;
    const std::vector<int16_t> predicted = kxdb::LtsPredictClasses(r.trees, key);
    const std::vector<uint8_t> phones = kxdb::LtsClassesToPhones(predicted, key);
    EXPECT_EQ(ClassNames(EngineClasses(LtsTrees, key)), ClassNames(predicted)) << key;
    EXPECT_EQ(Names(EnginePhones(key)), Names(phones)) << key;
    // Counts the words right a second time, stress included, to be compared with the trainer's own
    // figure.
    right += phones == words[w].prons[0] ? 1 : 0;
    ++compared;
  }
  EXPECT_EQ(compared, r.heldOut.words);
  EXPECT_EQ(right, r.heldOut.wordsRight);
  // Apart from stress the made-up rules are local: nearly every held-out
  // word is read right.
  EXPECT_GE(r.heldOut.wordsRightNoStress * 10, r.heldOut.words * 9);
}

TEST(LtsTrainDictionary, LinesBecomeLowerCaseWordsInTheBuildsPhones) {
  // The map has entries that depend on context: aa before r gives AA and otherwise OH, and er
  // without stress gives AXR0. There is no entry for q, which the "qat" line relies on.
  const char* const kMap =
      "aa OH\naa+r AA\nah AH\nah0 AX0\nae A\ner ER\ner0 AXR0\nuw UU\niy II\n"
      "b B\nk K\nt T\nr R\ns S\nz Z\ny Y\nm M\n";
  kxdb::PhoneMap map;
  std::string error;
  const kxdb::LangProfile& profile = *kxdb::FindLangProfile("ire");
  ASSERT_TRUE(kxdb::ParsePhoneMap(kMap, profile, &map, &error)) << error;
  const std::string text =
      "MNCL\n"
      "(\"car\" nil (((k aa r) 1)))\n"
      "(\"cot\" nil (((k aa t) 1)))\n"
      "(\"butter\" nil (((b ah) 1) ((t er) 0)))\n"
      "(\"use\" n (((y uw s) 0)))\n"
      "(\"USE\" v (((y uw z) 1)))\n"
      "(\"use\" v (((y uw z) 1)))\n"
      "(\"abcdefghijklmnopqrstuvwxyzabcd\" nil (((ae) 1)))\n"
      "(\"qat\" nil (((q ae t) 1)))\n"
      "(\"broken\" nil (((b r\n"
      "(\"mm\" nil (((m) 1)))\n";
  std::vector<kxdb::LtsWord> words;
  kxdb::CmuReadCounts counts;
  kxdb::ReadCmuLexicon(text, profile, map, &words, &counts);
  // The eleven lines split into nine entries and two bad lines, the header and the one cut short.
  // Of the nine, the 30-letter key is skipped, "qat" is unmapped, "mm" has no vowel, and "USE"
  // repeats "use" once in lower case. The noun "use" has no stress and is given one.
  EXPECT_EQ(counts.lines, 9);
  EXPECT_EQ(counts.badLines, 2);
  EXPECT_EQ(counts.skippedKeys, 1);
  EXPECT_EQ(counts.unmapped, 1);
  EXPECT_EQ(counts.noVowel, 1);
  EXPECT_EQ(counts.stressAdded, 1);
  EXPECT_EQ(counts.repeats, 1);
  ASSERT_EQ(words.size(), 4u);
  // Words stay in the order of their first line, and the two readings of "use" are gathered under
  // one key.
  const struct {
    const char* key;
    std::vector<std::string> prons;
  } expected[] = {
      {"car", {"K AA1 R"}},
      {"cot", {"K OH1 T"}},
      {"butter", {"B AH1 T AXR0"}},
      {"use", {"Y UU1 S", "Y UU1 Z"}},
  };
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].key, expected[i].key);
    std::vector<std::string> got;
    for (const auto& p : words[i].prons) got.push_back(Names(p));
    EXPECT_EQ(got, expected[i].prons) << expected[i].key;
  }
}

}  // namespace
