// Letter-to-sound by trees: the fixture trees on made-up words, class
// conversion and stress on hand-built trees, the letter context, damaged
// trees that must give no phone, random words, and accent transliteration.
#include "analysis_en/pron_lts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_text.h"
#include "analysis_en/tagger_data.h"
#include "core/kx_hashdict.h"
#include "kxdb/fixture_words.h"
#include "kxdb/lts_writer.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace {

// Turns codes into names parted by spaces, so expectations can be written as readable text. With
// at most 99 phones in a string, 1024 bytes leave about ten characters for each.
std::string Names(const uint8_t* phones) {
  char out[1024];
  PhoneStr_ToNames(out, sizeof out, phones);
  return out;
}

int16_t ClassOf(const char* name) {
  for (int16_t i = 0; i < kLtsClassCount; ++i)
    if (std::strcmp(LtsClassNames[i], name) == 0) return i;
  // A misspelt class name marks the test as failed but lets it run on with class 0, so later
  // mismatches in the same test may only follow from this one.
  ADD_FAILURE() << "no class " << name;
  return 0;
}

// A tree set held in memory: every letter a single leaf unless a test gives
// it nodes.
struct TreeSet {
  struct Own {
    std::vector<DecisionTreeNode> nodes;
    std::vector<int16_t> pool;
    std::vector<int16_t> leaves;
  };
  // Owns the memory that the records in trees point into. Replacing an entry here leaves its tree
  // with stale pointers until Bind runs for that letter, and a copied TreeSet would still point
  // into the one it was copied from.
  std::array<Own, kLtsLetterCount> own;
  std::array<DecisionTree, kLtsLetterCount> trees{};

  TreeSet() {
    for (int32_t k = 0; k < kLtsLetterCount; ++k) Leaf(k, 0);
  }
  void Leaf(int32_t letter, int16_t cls) {
    // Without nodes there is nothing to test, so the tree answers leaf 0 whatever the context is.
    own[letter] = Own{{}, {}, {cls}};
    Bind(letter);
  }
  // The cast keeps bytes above 0x7F from turning negative where char is signed. The letter must be
  // in the alphabet, because the index is used unchecked and Lts_LetterIndex answers -1 for other
  // bytes.
  void Leaf(char letter, const char* cls) { Leaf(Lts_LetterIndex(static_cast<unsigned char>(letter)), ClassOf(cls)); }
  // Children that are zero or more name nodes, negative ones name leaves as LeafRef writes them.
  // The pool only becomes the tree's valuePool; a set node's own setValues pointer is left for the
  // caller to fill in.
  void Nodes(char letter, std::vector<DecisionTreeNode> nodes, std::vector<int16_t> leaves,
             std::vector<int16_t> pool = {}) {
    const int32_t k = Lts_LetterIndex(static_cast<unsigned char>(letter));
    own[k] = Own{std::move(nodes), std::move(pool), std::move(leaves)};
    Bind(k);
  }
  // Rebuilds the tree record from its owned vectors. It must follow any change that may move their
  // storage; editing a node in place needs no new call.
  void Bind(int32_t k) {
    Own& o = own[k];
    DecisionTree& t = trees[k];
    t = DecisionTree{};
    // data() of an empty vector need not be null, so the absence of nodes or pool is written out
    // as a null pointer.
    t.nodes = o.nodes.empty() ? nullptr : o.nodes.data();
    t.valuePool = o.pool.empty() ? nullptr : o.pool.data();
    // No leaf count is recorded beside this pointer. The trees built here keep to one leaf more
    // than they have nodes, as a binary tree needs.
    t.leafValues = o.leaves.data();
    t.setValueTotal = static_cast<int32_t>(o.pool.size());
    t.nodeCount = static_cast<int16_t>(o.nodes.size());
    t.valuesPerLeaf = 1;
  }
  std::string Read(const std::string& word) const {
    uint8_t phones[kPhoneStringBytes];
    // The filler is not zero, so a reading that forgets its terminator cannot pass by finding a
    // zero already in the buffer.
    std::memset(phones, 0xEE, sizeof phones);
    Pron_LetterToSoundWith(trees.data(), kLtsLetterCount, word.c_str(), phones);
    return Names(phones);
  }
};

// A threshold node: feature <= threshold goes to yes.
DecisionTreeNode Node(int8_t feature, int16_t threshold, int16_t yes, int16_t no) {
  DecisionTreeNode n{};
  n.featureIndex = feature;
  n.kind = 'T';
  n.threshold = threshold;
  n.yesChild = yes;
  n.noChild = no;
  return n;
}
// Leaf 0 becomes -1 and leaf 1 becomes -2. The shift by one is needed because 0 already means node
// 0.
constexpr int16_t LeafRef(int16_t leaf) { return static_cast<int16_t>(-leaf - 1); }

// Packs the fixture dictionary into a container, loads it and starts the tagger from it, so these
// tests read the loaded LtsTrees rather than a hand-built TreeSet. TearDown goes in reverse: the
// tagger is released before the container under it.
class FixtureTrees : public ContainerFixture {
 protected:
  FixtureTrees() : ContainerFixture("kx_lts_") {}
  void SetUp() override {
    ContainerFixture::SetUp();
    std::vector<kxdb::ContainerEntry> files;
    std::string error;
    ASSERT_TRUE(kxdb::FixtureTaggerFiles("data-common/dict-ire/", kLangCode, {}, &files, &error)) << error;
    PackAndLoad(files);
    char tagger[kPathBytes];
    ASSERT_TRUE(TaggerFolder_Build(tagger, (folder_ + "data-common/").c_str()));
    ASSERT_EQ(Language_Tagger_Init(&data_, tagger), 1);
  }
  void TearDown() override {
    Language_Tagger_Done(&data_);
    ContainerFixture::TearDown();
  }
  static std::string Read(const char* word) {
    uint8_t phones[kPhoneStringBytes];
    Pron_LetterToSound(word, phones);
    return Names(phones);
  }
  TaggerData data_;
};

TEST_F(FixtureTrees, EachLetterOfTheFixtureGivesTheClassOfItsCommonPhone) {
  const char* const expected[26] = {"AX0", "B", "K", "D",  "EH0", "F", "G", "HH",  "IH0", "JH", "K", "L", "M",
                                    "N",   "OH0", "P", "K", "R",  "S", "T", "AH0", "V",  "W", "K", "II0", "Z"};
  // Zero in every feature stands for a letter with no neighbours and no classes read yet.
  const int16_t features[kLtsFeatureCount] = {};
  for (int32_t k = 0; k < 26; ++k) EXPECT_STREQ(LtsClassNames[Lts_TreeClass(&LtsTrees[k], features)], expected[k]);
  for (int32_t k = 26; k < kLtsLetterCount; ++k) EXPECT_STREQ(LtsClassNames[Lts_TreeClass(&LtsTrees[k], features)], "");
}

TEST_F(FixtureTrees, MadeUpWordsReadLetterByLetterWithStressOnTheFirstVowel) {
  struct Case {
    const char* word;
    const char* names;
  };
  // Letters are read singly and equal phones are not merged: c and k both give K, so "blick" ends
  // in K K, and the "th" of "strengths" gives T HH. The trees answer IH0 for i; the 1 comes from
  // the stress step afterwards.
  const Case cases[] = {
      {"blick", "B L IH1 K K"},
      {"zorb", "Z OH1 R B"},
      {"BLICK", "B L IH1 K K"},          // letters compared without regard to case
      {"b2b", "B B"},                    // a digit has no tree
      {"strengths", "S T R EH1 N G T HH S"},
      {":er", "EH0 R"},                  // a morpheme form keeps its vowel unstressed
      {"\xE9", ""},                      // é has a tree, with no phone in the fixture
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.word), c.names) << c.word;
}

TEST_F(FixtureTrees, AccentsAreReplacedBeforeTheTreesReadTheWord) {
  struct Case {
    const char* word;
    const char* letters;
    const char* names;
  };
  // "bl\xED" is split from "ck" because a hex escape takes in every hex digit after it, and c is
  // one. In "z\xD6rb" the r ends the escape by itself.
  const Case cases[] = {
      {"bl\xED" "ck", "blick", "B L IH1 K K"},  // í becomes i
      {"z\xD6rb", "zorb", "Z OH1 R B"},      // Ö becomes o
      {"b\xE5r", "b\xE5r", "B R"},           // å stays and gives no class
      {"\xC6sir", "aesir", "AX1 EH0 S IH0 R"},
  };
  for (const Case& c : cases) {
    // The word is rewritten in place and may grow, as Æ becomes two letters, so it needs a buffer
    // with room to spare rather than one cut to the input.
    char letters[kWordKeyBytes];
    std::strcpy(letters, c.word);
    Lts_TransliterateAccents(letters, sizeof letters);
    EXPECT_STREQ(letters, c.letters);
    EXPECT_EQ(Read(letters), c.names) << c.word;
  }
}

// An underscore in a class name parts two phones, "^" gives the boundary code and "*" gives
// nothing. So "bax-b" turns five letters into six codes, while "bebe" keeps only its two B.
TEST(LetterToSound, ClassesBecomeNoneOneOrTwoPhonesAndABoundary) {
  TreeSet set;
  set.Leaf('b', "B");
  set.Leaf('x', "K_S");
  set.Leaf('-', "^");
  set.Leaf('e', "*");
  set.Leaf('a', "AA1");
  set.Leaf('o', "OW2");
  set.Leaf('u', "Y_UU1");
  EXPECT_EQ(set.Read("x"), "K S");
  EXPECT_EQ(set.Read("bax-b"), "B AA1 K S ^ B");
  EXPECT_EQ(set.Read("bebe"), "B B");
  EXPECT_EQ(set.Read("bu"), "B Y UU1");
}

TEST(LetterToSound, OnlyTheFirstPrimaryAndSecondaryStressStay) {
  TreeSet set;
  set.Leaf('a', "AA1");
  set.Leaf('e', "EH1");
  set.Leaf('i', "IH2");
  set.Leaf('o', "OH2");
  set.Leaf('u', "UH0");
  set.Leaf('n', "EN0");
  set.Leaf('b', "B");
  // The two levels are counted apart: AA1 is the first primary, so EH1 falls to EH0; IH2 is the
  // first secondary, so OH2 falls to OH0.
  EXPECT_EQ(set.Read("aeio"), "AA1 EH0 IH2 OH0");
  EXPECT_EQ(set.Read("ia"), "IH2 AA1");
  EXPECT_EQ(set.Read("bub"), "B UH1 B");      // no stress: the first vowel takes it
  EXPECT_EQ(set.Read("nbu"), "EN0 B UH1");    // passing over EN0, which has no stressed form
  EXPECT_EQ(set.Read(":ae"), "AA0 EH1");      // a ':' form loses its first primary only
  EXPECT_EQ(set.Read(":u"), "UH0");
}

// Features 0 to 2 hold the three letters to the left, 3 the letter itself, 4 to 6 the three to the
// right, and 7 to 9 the classes of those right-hand letters, nearest first. Letters are stored as
// index plus one, which leaves 0 for no letter. Classes are gathered from the end of the word, so
// classes[0] belongs to the last letter.
TEST(LetterToSound, LetterContextReadsNeighboursAndClassesByDistanceFromTheEnd) {
  int16_t f[kLtsFeatureCount];
  const int16_t classes[3] = {45, 18, 7};  // classes of the letters at 4, 3, 2
  Lts_LetterContext(f, "abcde", 5, 1, classes, 3);
  const int16_t want[kLtsFeatureCount] = {0, 0, 1, 2, 3, 4, 5, 7, 18, 45};
  for (int i = 0; i < kLtsFeatureCount; ++i) EXPECT_EQ(f[i], want[i]) << i;

  Lts_LetterContext(f, "abcde", 5, 4, classes, 0);  // the last letter: nothing to its right
  const int16_t last[kLtsFeatureCount] = {2, 3, 4, 5, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < kLtsFeatureCount; ++i) EXPECT_EQ(f[i], last[i]) << i;

  // One class is known, that of é. The digit at position 1 is one step from the end and would need
  // classes[1], which is not there, so feature 7 is 0; é at position 2 finds classes[0], and
  // feature 8 is 45.
  Lts_LetterContext(f, "a1\xE9", 3, 0, classes, 1);  // a digit is letter 0; é is 34
  const int16_t digit[kLtsFeatureCount] = {0, 0, 0, 1, 0, 34, 0, 0, 45, 0};
  for (int i = 0; i < kLtsFeatureCount; ++i) EXPECT_EQ(f[i], digit[i]) << i;
}

TEST(LetterToSound, LettersLeftOfADigitReadShiftedClasses) {
  // a's tree answers AA1 when feature 9 (the class two letters to the right)
  // is B, else AX0. In "ab1k" b's class sits where the digit's would be.
  TreeSet set;
  set.Leaf('b', "B");
  set.Leaf('k', "K");
  // Two thresholds make an equality test on index 8: values up to B - 1 go to leaf 0, B itself to
  // leaf 1, and larger ones to leaf 0 again. The third leaf is never reached and only keeps the
  // count at nodes plus one.
  set.Nodes('a', {Node(8, static_cast<int16_t>(ClassOf("B") - 1), LeafRef(0), 1),
                  Node(8, ClassOf("B"), LeafRef(1), LeafRef(0))},
            {ClassOf("AX0"), ClassOf("AA1"), ClassOf("AX0")});
  // The digit adds no class, so the list is K, B. Two letters right of a is the digit, one step
  // from the end, and classes[1] there is B. In "abk" the same feature reaches k and finds K, so a
  // gives AX0, which then takes the stress as first vowel.
  EXPECT_EQ(set.Read("ab1k"), "AA1 B K");
  EXPECT_EQ(set.Read("abk"), "AX1 B K");
}

TEST(LetterToSound, DamagedTreesGiveNoPhoneForTheirLetter) {
  const int16_t b = ClassOf("B");
  struct Case {
    const char* what;
    std::vector<DecisionTreeNode> nodes;
    std::vector<int16_t> leaves;
    std::vector<int16_t> pool;
  };
  DecisionTreeNode badSet = Node(0, 0, LeafRef(0), LeafRef(1));
  badSet.kind = kTreeNodeSet;
  badSet.setSize = 4;  // more values than the pool holds
  // A threshold of 100 lies above any letter code, so the walk takes the yes child, where the
  // damage sits. The other leaves hold B, so a damaged tree that was followed anyway would show up
  // as a B between the two K. The looping cases also need the walk to end by itself.
  const Case cases[] = {
      {"feature past the vector", {Node(kLtsFeatureCount, 0, LeafRef(0), LeafRef(1))}, {b, b}, {}},
      {"negative feature", {Node(-1, 0, LeafRef(0), LeafRef(1))}, {b, b}, {}},
      {"class past the table", {Node(0, 100, LeafRef(0), LeafRef(1))}, {kLtsClassCount, b}, {}},
      {"negative class", {Node(0, 100, LeafRef(0), LeafRef(1))}, {-3, b}, {}},
      {"cycle", {Node(0, 100, 1, 1), Node(0, 100, 0, 0)}, {b, b, b}, {}},
      {"self loop", {Node(0, 100, 0, 0)}, {b, b}, {}},
      {"child past the nodes", {Node(0, 100, 7, 7)}, {b, b}, {}},
      {"leaf past the leaves", {Node(0, 100, LeafRef(9), LeafRef(9))}, {b, b}, {}},
      {"set past the pool", {badSet}, {b, b}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TreeSet set;
    set.Leaf('k', "K");
    set.Nodes('b', c.nodes, c.leaves, c.pool);
    // The pointer has to aim at this set's own copy of the pool, so it can only be filled in after
    // Nodes. Left null, the case would no longer be about the size. Entry 1 is the letter b.
    if (std::strcmp(c.what, "set past the pool") == 0) set.own[1].nodes[0].setValues = set.own[1].pool.data();
    EXPECT_EQ(set.Read("kbk"), "K K");
    EXPECT_EQ(set.Read("b"), "");
  }
  // A tree record without leaves, and a set too short for the alphabet.
  TreeSet set;
  set.Leaf('k', "K");
  // Changed in the record itself; another Bind would put the pointer back.
  set.trees[Lts_LetterIndex('b')].leafValues = nullptr;
  EXPECT_EQ(set.Read("kbk"), "K K");
  uint8_t phones[kPhoneStringBytes];
  // The five trees cover a to e. The b still has no leaves from the step above and k is index 10,
  // so the whole word comes out empty.
  Pron_LetterToSoundWith(set.trees.data(), 5, "kbk", phones);  // k has no tree in a set of 5
  EXPECT_EQ(Names(phones), "");
}

TEST(LetterToSound, LongWordsKeepNinetyNineClassesAndNinetyNinePhones) {
  TreeSet set;
  set.Leaf('x', "K_S");
  set.Leaf('b', "B");
  uint8_t phones[kPhoneStringBytes + 8];
  std::memset(phones, 0xEE, sizeof phones);
  const std::string xs(120, 'x');
  // The 99 classes kept would give 198 phones, twice what fits. The limit is odd, so one K S pair
  // is kept only in part.
  Pron_LetterToSoundWith(set.trees.data(), kLtsLetterCount, xs.c_str(), phones);
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(phones)), static_cast<size_t>(kMaxPhonesPerWord));
  EXPECT_EQ(phones[kPhoneStringBytes], 0xEE);  // nothing written past the phone string
  // 99 classes: the first letters of a longer word get none.
  const std::string word = "x" + std::string(120, 'b');
  std::memset(phones, 0xEE, sizeof phones);
  Pron_LetterToSoundWith(set.trees.data(), kLtsLetterCount, word.c_str(), phones);
  // Reading starts at the end, so of 121 letters the leading x and the 21 b after it get no class.
  // A K or S here would mean the cut fell on the wrong side.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(phones)), std::string(kLtsMaxClasses, static_cast<char>(22)));
}

TEST(LetterToSound, RandomWordsGiveBoundedPhoneStringsWithOnePrimaryAtMost) {
  // Trees that test random features against random thresholds.
  std::mt19937 random(20260101);
  TreeSet set;
  for (int32_t k = 0; k < kLtsLetterCount; ++k) {
    std::vector<DecisionTreeNode> nodes;
    std::vector<int16_t> leaves;
    const int count = static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) {
      const auto child = [&]() {
        // Links lead only to later nodes, so these trees have no cycles: with 5 nodes, node 2 may
        // lead to 3 or 4. Testing i + 1 < count first also keeps the last node from taking a
        // remainder by zero.
        return (i + 1 < count && random() % 2 == 0) ? static_cast<int16_t>(i + 1 + random() % (count - i - 1))
                                                    : LeafRef(static_cast<int16_t>(random() % (count + 1)));
      };
      // Now and then a feature past the vector, or a leaf outside the classes.
      nodes.push_back(Node(static_cast<int8_t>(random() % (kLtsFeatureCount + 2)),
                           static_cast<int16_t>(static_cast<int>(random() % 150) - 2), child(), child()));
    }
    // One leaf more than there are nodes, with classes from -2 to kLtsClassCount + 5, so a few lie
    // outside the table on either side.
    for (int i = 0; i <= count; ++i) leaves.push_back(static_cast<int16_t>(static_cast<int>(random() % (kLtsClassCount + 8)) - 2));
    set.own[k] = TreeSet::Own{nodes, {}, leaves};
    set.Bind(k);
  }
  for (int round = 0; round < 3000; ++round) {
    const int length = 1 + static_cast<int>(random() % 29);
    std::string word;
    for (int i = 0; i < length; ++i) {
      const int pick = static_cast<int>(random() % 4);
      // The random byte is never 0, so c_str() ends where the word does and length stays the true
      // letter count. The literal holds exactly 30 characters, which keeps its terminator from
      // being picked.
      word.push_back(pick == 0 ? static_cast<char>(1 + random() % 255)
                               : static_cast<char>("abcdefghijklmnopqrstuvwxyz-'\xE9\xF6"[random() % 30]));
    }
    uint8_t phones[kPhoneStringBytes + 4];
    std::memset(phones, 0xEE, sizeof phones);
    Pron_LetterToSoundWith(set.trees.data(), kLtsLetterCount, word.c_str(), phones);
    const size_t n = std::strlen(reinterpret_cast<char*>(phones));
    // A letter gives at most two codes, so 29 letters stay at 58 or fewer and the 99-phone limit
    // plays no part.
    ASSERT_LE(n, static_cast<size_t>(2 * length));
    int primary = 0;
    for (size_t i = 0; i < n; ++i) {
      ASSERT_TRUE((phones[i] >= 1 && phones[i] < kPhoneCount) || phones[i] == kPhoneCodeSecondaryMark) << word;
      primary += PhoneCode_StressLevel(phones[i]) == 1;
    }
    // A ':' form drops its first primary and can keep a later one, as ":ae" does above, so the
    // limit of one is not asked of it.
    if (word[0] != ':') {
      ASSERT_LE(primary, 1) << word;
    }
  }
}

TEST(Transliterate, AccentsOutsideTheAlphabetBecomePlainLetterGroups) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Bytes such as \x8A, \x9C and \x9E are letters only in Windows-1252; Latin-1 has control codes
  // there. Case matters for some letters: Å becomes a while å is kept.
  const Case cases[] = {
      {"caf\xE9", "caf\xE9"},           // é has a tree
      {"na\xEFve", "na\xEFve"},         // ï too
      {"\xE5" "r", "\xE5r"},            // å is kept, though it has no tree
      {"\xED" "dolo", "idolo"},         // í becomes i
      {"\xC5ngstr\xF6m", "angstr\xF6m"},
      {"\xC9" "cole", "ecole"},         // capitals are replaced
      {"stra\xDF" "e", "strabe"},       {"\xC6sir", "aesir"},
      {"\xDEorn", "thorn"},             {"\xF0" "a", "etha"},
      {"\xD1" "u", "nyu"},              {"\x9C" "uvre", "oeuvre"},
      {"\x8Akoda", "skoda"},            {"\x9E" "ar", "zar"},
      {"\xFD" "\xFF", "yy"},            {"a\xD7" "b\xBF", "ab"},  // × and ¿ are dropped
      {"12-ab'", "12-ab'"},             {"", ""},
  };
  for (const Case& c : cases) {
    char word[kWordKeyBytes];
    std::strcpy(word, c.in);
    Lts_TransliterateAccents(word, sizeof word);
    EXPECT_STREQ(word, c.out) << c.in;
  }
  // Output stops once it holds more than 26 characters.
  char word[kWordKeyBytes];
  std::memset(word, '\xE6', 20);
  word[20] = '\0';
  Lts_TransliterateAccents(word, sizeof word);
  std::string aes;
  // After 13 groups the output holds 26 characters, which is not yet more than 26, so a 14th goes
  // in and makes 28; the last six æ are dropped.
  for (int i = 0; i < 14; ++i) aes += "ae";
  EXPECT_EQ(std::string(word), aes);
  // Three characters and the terminator fill the array. The output may be cut inside a group: the
  // second Æ leaves only its a.
  char tiny[4] = "\xC6\xC6\xC6";
  Lts_TransliterateAccents(tiny, sizeof tiny);
  EXPECT_STREQ(tiny, "aea");
}

// Having an index does not mean a byte outlives transliteration: í is 36 here, yet it is replaced
// by i. The answer -1 plus one gives the 0 that the letter context stores for a digit.
TEST(Transliterate, LetterIndexFollowsTheAlphabet) {
  EXPECT_EQ(Lts_LetterIndex('a'), 0);
  EXPECT_EQ(Lts_LetterIndex('Z'), 25);
  EXPECT_EQ(Lts_LetterIndex(0xE0), 26);
  EXPECT_EQ(Lts_LetterIndex(0xED), 36);
  EXPECT_EQ(Lts_LetterIndex(0xFC), 45);
  EXPECT_EQ(Lts_LetterIndex('-'), 46);
  EXPECT_EQ(Lts_LetterIndex('`'), 49);
  EXPECT_EQ(Lts_LetterIndex(0xE5), -1);  // å
  EXPECT_EQ(Lts_LetterIndex('3'), -1);
  EXPECT_EQ(Lts_LetterIndex(0), -1);
}

}  // namespace
