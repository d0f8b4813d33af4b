// French sentence stages on sentences built through the phone hand-over:
// tokens with phone strings, boundary letters and source marks are loaded
// into the sentence record, then given structure, marks, targets and F0.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_fr/prosody_cfr.h"
#include "backend/duration.h"
#include "backend/f0_predict.h"
#include "backend/syllables.h"
#include "kxdb/container.h"
#include "kxdb/fixture_db.h"
#include "lang_build.h"

namespace {

uint8_t Code(const std::string& name) {
  for (int32_t c = 1; c < kPhoneTableSize; ++c)
    if (name == PhoneTable[c]) return static_cast<uint8_t>(c);
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

// One token: its text, its phone string written as phone names and boundary
// letters ("#i" is the letter 'i'), one source mark per character ('.' none),
// its break value.
struct TokenGiven {
  std::string text;
  std::string phones;
  std::string marks = "";
  int32_t breakValue = kBreakCodeNone;
  uint8_t boundary = 0;
};

// A sentence handed over from a token table.
struct Handed {
  std::unique_ptr<SentenceRecord> record = std::make_unique<SentenceRecord>();
  struct Values {
    WordValueArrays arrays;
  };
  std::unique_ptr<Values> values = std::make_unique<Values>();
  std::unique_ptr<NormTokenTable> tokens = std::make_unique<NormTokenTable>();
  NormContext context{};
  SpanCarry span{};

  explicit Handed(const std::vector<TokenGiven>& given) {
    for (auto& array : values->arrays)
      for (int32_t& v : array) v = -1;
    Sentence_LinkValueArrays(record.get(), values->arrays);
    context.tokens = tokens.get();
    tokens->count = static_cast<int32_t>(given.size());
    for (size_t i = 0; i < given.size(); ++i) {
      NormToken& t = tokens->tokens[i];
      std::strncpy(t.text, given[i].text.c_str(), sizeof t.text - 1);
      std::istringstream in(given[i].phones);
      std::string name;
      int32_t n = 0;
      while (in >> name) t.phones[n++] = name[0] == '#' ? static_cast<uint8_t>(name[1]) : Code(name);
      for (size_t k = 0; k < given[i].marks.size(); ++k)
        t.sourceMarks[k] = given[i].marks[k] == '.' ? '\0' : given[i].marks[k];
      t.breakCode = given[i].breakValue;
      t.boundary = given[i].boundary;
      t.pauseTime = kNormPauseNone;
    }
    record->wordCount = static_cast<int16_t>(given.size());
    record->breakTree = nullptr;
  }
  SentenceWord& Word(int32_t w) { return record->words[w]; }
  int32_t Load() { return Sentence_LoadPhones(record.get(), &context); }
  int32_t Structure() { return Prosody_BuildStructure(&context, &span, record.get()); }
  int32_t Build() {
    Load();
    if (Structure() == 0) return 0;
    return Prosody_MarkBoundaries(record.get());
  }
  std::string Letters() const {
    std::string out;
    for (int32_t w = 0; w < record->wordCount; ++w) out += record->words[w].boundaryCode;
    return out;
  }
  std::string Phones(int32_t w) const {
    const SentenceWord& word = record->words[w];
    std::string out;
    for (int32_t k = 0; k < word.phoneCount; ++k) out += std::string(k ? " " : "") + PhoneTable[word.phones[k]];
    return out;
  }
  std::string StressMarks(int32_t w) const {
    const SentenceWord& word = record->words[w];
    return std::string(word.stressMarks, word.phoneCount);
  }
  std::string Syllables(int32_t w) const {
    const SentenceWord& word = record->words[w];
    std::string out;
    for (int32_t s = 0; s < word.syllableCount; ++s) {
      if (s > 0) out += " |";
      const SyllableRecord& y = word.syllables[s];
      for (int32_t k = 0; k < y.phoneCount; ++k) out += std::string(" ") + PhoneTable[y.phones[k]];
    }
    return out.empty() ? out : out.substr(1);
  }
  const uint8_t* Target(int32_t w, int32_t k) const { return record->words[w].targets[k].bytes; }
};

// n tokens of the same text and phones.
std::vector<TokenGiven> Repeated(int32_t n, const TokenGiven& one) { return std::vector<TokenGiven>(n, one); }

// The fixture's French break tree: 600 for a word with three or more words
// after it in its phrase, else 0.
struct FixtureBreakTree {
  std::vector<uint8_t> bytes;
  DecisionTree tree{};
  FixtureBreakTree() {
    std::vector<kxdb::ContainerEntry> entries;
    std::string error;
    EXPECT_TRUE(kxdb::FixtureDatabaseEntries("cfr", &entries, &error)) << error;
    for (const auto& e : entries)
      if (e.name == "data-common/dict-cfr/cfrbi.tree3") bytes = e.data;
    tree.parseBuffer = bytes.data();
    tree.parseLength = static_cast<int32_t>(bytes.size());
    EXPECT_EQ(DecisionTree_Parse(&tree, kBreakTreeFeatureCount), 1);
    tree.parseBuffer = nullptr;
  }
  ~FixtureBreakTree() { DecisionTree_Free(&tree); }
};

// ---- Hand-over -----------------------------------------------------------------------

TEST(SentenceLoadCfr, BoundaryLettersAndMarks) {
  struct Case {
    const char* phones;
    const char* loaded;
    const char* marks;  // per stored phone
  };
  const Case cases[] = {
      {"#i A0 B", "A0 B", "00"},                // a leading letter sets nothing
      {"A0 B #i", "A0 B", "00"},                // nor a final one
      {"A0 #h #i B", "A0 B", "10"},             // only the first of two in a row
      {"B #f A1 #i D #g E0", "B A1 D E0", "1100"},  // 'g' is skipped, never a mark
      {"A0 #j #k #l B", "A0 B", "00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phones);
    Handed h(std::vector<TokenGiven>{{"x", c.phones}});
    ASSERT_EQ(h.Load(), 1);
    EXPECT_EQ(h.Phones(0), c.loaded);
    EXPECT_EQ(h.StressMarks(0), c.marks);
  }
}

TEST(SentenceLoadCfr, AWordOfOnlyLettersEmptiesTheSentence) {
  Handed h({{"un", "A0"}, {"x", "#i #g #h"}});
  h.Word(1).syllableCount = 3;
  EXPECT_EQ(h.Load(), 0);
  EXPECT_EQ(h.record->wordCount, 0);
  EXPECT_EQ(h.Word(1).syllableCount, 0);

  Handed none({});
  none.record->syllableTotal = 7;
  EXPECT_EQ(none.Load(), 0);
  EXPECT_EQ(none.record->syllableTotal, 7);  // nothing changed
}

TEST(SentenceLoadCfr, SourceMarksByCharacterAndTokenFields) {
  // The phone after the inner 'i' takes the mark of its own character (2),
  // one beyond its phone position.
  Handed h({{"Les", "A0 #i Z", "X.L", 0x10000 + kBreakCodeComma, 3}, {"", "B", "."}});
  h.tokens->tokens[0].markValue = 1;
  h.tokens->tokens[0].tag = 9;
  ASSERT_EQ(h.Load(), 1);
  const SentenceWord& w = h.Word(0);
  EXPECT_EQ(std::string(w.sourceMarks, 2), "XL");
  EXPECT_EQ(w.foreign, 1);
  EXPECT_EQ(w.liaison, 1);
  EXPECT_EQ(w.capital, 1);
  EXPECT_EQ(w.breakCode, kBreakCodeComma);  // the low 16 bits
  EXPECT_EQ(w.boundaryByte, 3);
  EXPECT_EQ(w.tag, 9);
  EXPECT_EQ(w.tokenFlag, 1);
  EXPECT_STREQ(w.tokenText, "Les");
  // An empty text gives no capital flag; no foreign phone, no liaison.
  EXPECT_EQ(h.Word(1).capital, 0);
  EXPECT_EQ(h.Word(1).foreign, 0);
  EXPECT_EQ(h.Word(1).liaison, 0);
  EXPECT_EQ(h.Word(1).tokenFlag, 0);
}

TEST(SentenceLoadCfr, FreeCodesAreStoredAndCodesAbove201EndTheWord) {
  Handed h(std::vector<TokenGiven>{{"x", ""}});
  const uint8_t phones[] = {Code("A0"), 100, kPhoneCodeNamelessPhone, 202, Code("B"), 0};
  std::memcpy(h.tokens->tokens[0].phones, phones, sizeof phones);
  ASSERT_EQ(h.Load(), 1);
  EXPECT_EQ(h.Word(0).phoneCount, 3);
  EXPECT_EQ(h.Word(0).phones[2], kPhoneCodeNamelessPhone);
}

TEST(UnitClassKeyCfr, StressMergedAndEnglishEdgeContexts) {
  UnitClassKey key{};
  // French A1 between B and D: phone merged to A0, contexts mapped twice.
  const uint8_t edge = 0x80 | 2 << 3 | 0x40 | 2;
  UnitClassKey_Make(UnitRecord{{0, Code("AO1"), Code("AA1"), Code("EN1"), 0, edge, 0xC5}}, &key);
  EXPECT_EQ(key.bytes[0], Code("AO0"));  // AO1 -> AO0 -> AO0
  EXPECT_EQ(key.bytes[1], Code("A0"));   // AA1 merges with A
  EXPECT_EQ(key.bytes[2], Code("EH0"));  // EN1 -> EN0 -> EH0 on the right
  EXPECT_EQ(key.bytes[3], edge);
  EXPECT_EQ(key.bytes[4], 0x05);
  // An English unit at a word edge of strength 2 or more gets no context.
  UnitClassKey_Make(UnitRecord{{0, Code("b"), Code("aa1"), Code("d"), 0, edge, 0}}, &key);
  EXPECT_EQ(key.bytes[0], 0);
  EXPECT_EQ(key.bytes[1], Code("aa1"));
  EXPECT_EQ(key.bytes[2], 0);
  // Strength 1, or no edge flag: the English unit keeps its contexts.
  UnitClassKey_Make(UnitRecord{{0, Code("b"), Code("aa2"), Code("d"), 0, 0x80 | 1 << 3 | 2, 0}}, &key);
  EXPECT_EQ(key.bytes[0], Code("B"));
  EXPECT_EQ(key.bytes[1], Code("aa1"));
  EXPECT_EQ(key.bytes[2], Code("D"));
}

// ---- Syllables -----------------------------------------------------------------------

TEST(SyllablesCfr, FrenchAndForeignWords) {
  struct Case {
    const char* phones;
    const char* marks;
    const char* syllables;
  };
  const Case cases[] = {
      {"A0 P L A0", "", "A0 | P L A0"},   // P clusters before the liquid
      {"A0 M L A0", "", "A0 M | L A0"},   // M does not
      {"A0 R W A0", "", "A0 | R W A0"},   // the glide and R open the syllable
      {"A0 K R W A0", "", "A0 K | R W A0"},  // R is no liquid: K stays behind
      {"A0 I0", "", "A0 | I0"},
      {"P A0 I0 T", "", "P A0 | I0 T"},
      {"S P A0 R", "", "S P A0 R"},       // one vowel, one syllable
      {"S T", "", "S T"},
      {"A0 NG A0", "", "A0 | NG A0"},     // the French rule takes NG as an onset
      {"B A0 #i D A0", "", "B A0 | D A0"},  // an inner boundary ends a stretch
      // Foreign words: maximal onsets from the English list.
      {"aa1 s t r aa0", "XXXXX", "aa1 s | t r aa0"},
      {"aa1 ng aa0", "XXX", "aa1 | ng aa0"},
      {"A0 NG A0", "FFF", "A0 NG | A0"},  // NG never opens an English syllable
      {"aa1 s k l aa0", "XXXXX", "aa1 s | k l aa0"},  // s k l is never listed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phones);
    Handed h({{"x", c.phones, c.marks}});
    ASSERT_EQ(h.Load(), 1);
    ASSERT_EQ(Prosody_BuildSyllables(h.record.get()), 1);
    EXPECT_EQ(h.Syllables(0), c.syllables);
    EXPECT_EQ(h.record->syllableTotal, h.Word(0).syllableCount);
  }
}

TEST(SyllablesCfr, RolesShapesPositionsAndStress) {
  Handed h({{"x", "A0 P L A1 T"}, {"y", "A0 R"}});
  ASSERT_EQ(h.Load(), 1);
  ASSERT_EQ(Prosody_BuildSyllables(h.record.get()), 1);
  const SentenceWord& w = h.Word(0);
  ASSERT_EQ(w.syllableCount, 2);
  EXPECT_EQ(std::string(w.roles, w.roles + 5), std::string("\2\1\1\2\3", 5));
  EXPECT_EQ(w.syllables[0].shape, 0);  // vowel alone
  EXPECT_EQ(w.syllables[1].shape, 3);  // P L A1 T
  EXPECT_EQ(w.syllables[0].position, 1);
  EXPECT_EQ(w.syllables[1].position, 3);
  EXPECT_EQ(w.syllables[1].stressLevel, 1);
  EXPECT_EQ(w.syllables[1].startIndex, 1);
  EXPECT_EQ(h.Word(1).syllables[0].shape, 2);
  EXPECT_EQ(h.Word(1).syllables, h.record->syllables + 2);
  EXPECT_EQ(h.record->syllableTotal, 3);
}

// ---- Structure -----------------------------------------------------------------------

TEST(StructureCfr, BreakLettersAndSentenceTypes) {
  EXPECT_EQ(FrBreakLetter(7, 3), 'g');
  EXPECT_EQ(FrBreakLetter(8, 0), 'h');
  EXPECT_EQ(FrBreakLetter(15, 2), 'i');
  EXPECT_EQ(FrBreakLetter(17, 3), 'f');
  EXPECT_EQ(FrBreakLetter(19, 0), 'i');  // outside the table
  EXPECT_EQ(FrBreakLetter(1, 4), 'i');
  EXPECT_EQ(FrBreakLetter(-1, 0), 'i');

  struct Case {
    std::vector<int32_t> values;
    const char* letters;
    int type;
    int phrases;
  };
  const Case cases[] = {
      {{kBreakCodeNone}, "f", 5, 1},
      {{kBreakCodeQuestion}, "j", 6, 1},
      {{kBreakCodeNone, kBreakCodeComma, kBreakCodeQuestion}, "igj", 6, 2},
      {{kBreakCodeNone, kBreakCodeExclamation}, "if", 7, 1},
      {{8, kBreakCodeFullStop, kBreakCodeNone}, "hff", 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    std::vector<TokenGiven> given;
    for (int32_t v : c.values) given.push_back({"mot", "M O1", "", v});
    Handed h(given);
    ASSERT_EQ(h.Build(), 1);
    EXPECT_EQ(h.Letters(), c.letters);
    EXPECT_EQ(h.record->sentenceType, c.type);
    EXPECT_EQ(h.record->phraseCount, c.phrases);
  }
  Handed empty({});
  EXPECT_EQ(empty.Structure(), 0);
}

TEST(StructureCfr, LiaisonAndTheEtRule) {
  FixtureBreakTree tree;
  // "les" with a liaison Z before a minor break: joined, the Z spoken.
  {
    Handed h({{"les", "L E0 Z", "..L", 8}, {"amis", "A0 M I1"}});
    h.record->breakTree = &tree.tree;
    ASSERT_EQ(h.Build(), 1);
    EXPECT_EQ(h.Letters(), "if");
    EXPECT_EQ(h.Word(0).strongBreak, 1);
    EXPECT_EQ(h.Phones(0), "L E0 Z");
  }
  // Three words after "chat" in its phrase: the tree answers 600 and "et"
  // follows, so a minor break is forced there; one word fewer, none.
  {
    Handed h({{"un", "UN0"}, {"chat", "SH A1"}, {"et", "E0"}, {"un", "UN0"}, {"chien", "SH J EN1"}});
    h.record->breakTree = &tree.tree;
    ASSERT_EQ(h.Build(), 1);
    EXPECT_EQ(h.Word(1).breakTreeValue, 600);
    EXPECT_EQ(h.Word(3).breakTreeValue, 0);
    EXPECT_EQ(h.Letters(), "ihiif");
    EXPECT_EQ(h.Word(1).strongBreak, 1);
    EXPECT_EQ(h.record->phraseCount, 1);
  }
  {
    Handed h({{"chat", "SH A1"}, {"et", "E0"}, {"chien", "SH J EN1"}});
    h.record->breakTree = &tree.tree;
    ASSERT_EQ(h.Build(), 1);
    EXPECT_EQ(h.Letters(), "iif");
  }
  // A liaison word before "et" where the tree wants a break: the minor
  // break is kept and the liaison consonant dropped; with too few words
  // after it the liaison is spoken.
  {
    Handed h({{"un", "UN0"}, {"petits", "P AX0 T I1 Z", "....L", 8}, {"et", "E0"}, {"deux", "D EU1"},
              {"grands", "G R AN1"}});
    h.record->breakTree = &tree.tree;
    ASSERT_EQ(h.Build(), 1);
    EXPECT_EQ(h.Letters(), "ihiif");
    EXPECT_EQ(h.Phones(1), "P AX0 T I1");
  }
  {
    Handed h({{"petits", "P AX0 T I1 Z", "....L", 8}, {"et", "E0"}, {"grands", "G R AN1"}});
    h.record->breakTree = &tree.tree;
    ASSERT_EQ(h.Build(), 1);
    EXPECT_EQ(h.Letters(), "iif");
    EXPECT_EQ(h.Phones(0), "P AX0 T I1 Z");
  }
}

TEST(StructureCfr, BreakFeaturesOfAPhrase) {
  Handed h({{"Un", "UN0"}, {"chat", "SH A1"}, {"Et", "E0"}, {"un", "UN0"}});
  ASSERT_EQ(h.Load(), 1);
  for (int32_t w = 0; w < 4; ++w) h.Word(w).tag = static_cast<uint8_t>(10 + w);
  int16_t f[kBreakTreeFeatureCount];
  Prosody_BreakFeatures_Cfr(h.record.get(), 0, 4, 1, f);
  EXPECT_EQ(std::vector<int16_t>(f, f + 11), (std::vector<int16_t>{10, 1, 11, 0, 12, 1, 13, 0, 2, 2, 4}));
  // The first word has no word before it; past the phrase's end nothing.
  Prosody_BreakFeatures_Cfr(h.record.get(), 0, 4, 0, f);
  EXPECT_EQ(std::vector<int16_t>(f, f + 4), (std::vector<int16_t>{0, 0, 10, 1}));
  Prosody_BreakFeatures_Cfr(h.record.get(), 1, 3, 2, f);  // a phrase of words 1-3
  EXPECT_EQ(std::vector<int16_t>(f, f + 11), (std::vector<int16_t>{11, 0, 12, 1, 13, 0, 0, 0, 2, 1, 3}));
}

TEST(StructureCfr, MarkupRequestClassOneDropsTheLiaisonAndItsFinalPhone) {
  // A minor break forced by markup: no liaison, the 'L' consonant and the
  // 'W' phone before it are dropped.
  Handed h({{"petit", "P AX0 T I1 T Z", "....WL"}, {"ami", "A0 M I1"}, {"x", "A0"}});
  h.values->arrays[kValueBreakStrength][0] = 1;
  ASSERT_EQ(h.Build(), 1);
  EXPECT_EQ(h.Letters(), "hif");
  EXPECT_EQ(h.Word(0).strongBreak, 1);
  EXPECT_EQ(h.Phones(0), "P AX0 T I1");
  // Request class 0 joins and keeps the phones; class 3 ends a phrase.
  Handed j({{"petit", "P AX0 T I1 T", "....W"}, {"ami", "A0 M I1"}, {"x", "A0"}});
  j.values->arrays[kValueBreakStrength][0] = 0;
  j.values->arrays[kValueBreakStrength][1] = 3;
  ASSERT_EQ(j.Build(), 1);
  EXPECT_EQ(j.Letters(), "iff");
  EXPECT_EQ(j.Phones(0), "P AX0 T I1 T");
}

TEST(StructureCfr, DroppedFinalPhonesOnlyBeforeABreak) {
  // "W" phones are kept at an 'i' boundary and dropped before any other
  // letter; a word of only such phones loses them all.
  Handed h({{"a", "P A1 T", "..W"}, {"b", "P A1 T", "..W", kBreakCodeComma}, {"c", "T S", "WW"}});
  ASSERT_EQ(h.Build(), 1);
  EXPECT_EQ(h.Letters(), "igf");
  EXPECT_EQ(h.Phones(0), "P A1 T");
  EXPECT_EQ(h.Phones(1), "P A1");
  EXPECT_EQ(h.Word(2).phoneCount, 0);
}

TEST(StructureCfr, TokenPausesAndContinuation) {
  Handed h({{"a", "A1"}, {"b", "B A1"}, {"c", "D A1"}});
  h.tokens->tokens[0].pauseTime = 250;
  h.tokens->tokens[1].pauseTime = -2;
  ASSERT_EQ(h.Build(), 1);
  EXPECT_EQ(h.Letters(), "ggf");
  EXPECT_EQ(h.values->arrays[kValuePauseBefore][1], 250);
  EXPECT_EQ(h.values->arrays[kValuePauseBefore][2], 100);
  EXPECT_EQ(h.record->phraseCount, 3);

  // A span cut after a comma: the next span joins this phrase.
  Handed cut({{"a", "A1"}, {"b", "B A1", "", kBreakCodeComma}});
  cut.span.currentSpanCut = 1;
  ASSERT_EQ(cut.Build(), 1);
  EXPECT_EQ(cut.Letters(), "ig");
  EXPECT_EQ(cut.span.commaContinuation, 1);
  EXPECT_EQ(cut.span.currentSpanCut, 0);
}

TEST(StructureCfr, BreathGroupsBoundTheirPhones) {
  // The record holds 100 words: six-phone words pass the sum of 1000 at
  // word 83 (1008), which puts a major break after word 82.
  Handed h(Repeated(84, {"papapa", "P A0 P A0 P A0"}));
  ASSERT_EQ(h.Build(), 1);
  EXPECT_EQ(h.Letters(), std::string(82, 'i') + "gf");
  EXPECT_EQ(h.record->phraseCount, 2);
  Handed under(Repeated(83, {"papapa", "P A0 P A0 P A0"}));
  ASSERT_EQ(under.Build(), 1);
  EXPECT_EQ(under.record->phraseCount, 1);  // 996: no break

  // A hundred words of 99 phones, no punctuation: every phrase stays below
  // the phrase row's 1000 phones and the targets are all written.
  std::string phones;
  for (int k = 0; k < 99; ++k) phones += k % 2 ? " A0" : " P";
  Handed longest(Repeated(100, {"mot", phones}));
  ASSERT_EQ(longest.Build(), 1);
  EXPECT_GT(longest.record->phraseCount, 10);
  for (int32_t p = 0; p < longest.record->phraseCount; ++p) {
    const PhraseRecord& phrase = longest.record->phrases[p];
    int32_t sum = 0;
    for (int32_t w = phrase.firstWordIndex; w < phrase.firstWordIndex + phrase.wordCount; ++w)
      sum += 2 * longest.Word(w).phoneCount;
    EXPECT_LE(sum, kFrBreathLimit);
  }
  EXPECT_EQ(longest.Target(99, 98)[kUnitPhoneByte], Code("P"));
  EXPECT_EQ(longest.Letters().substr(0, 6), "iiiigi");  // five words of 198, the sixth passes
}

// ---- Marks and targets -----------------------------------------------------------------

TEST(MarksCfr, FinalTOfTensWords) {
  struct Case {
    const char* first;
    const char* phones;
    const char* second;
    int32_t breakValue;
    const char* result;
  };
  const Case cases[] = {
      {"vingt", "V EN1 T", "deux", 0, "V EN1 TX"},
      {"vingt", "V EN1 T", "huit", 0, "V EN1 TS"},
      {"soixante", "S W A0 S AN1 T", "douzi\xe8me", 0, "S W A0 S AN1 TX"},
      {"trente", "T R AN1 T", "huiti\xe8mement", 0, "T R AN1 TS"},
      {"vingt", "V EN1 T", "deux", 8, "V EN1 T"},  // a minor break: nothing
      {"vingt", "V EN1", "deux", 0, "V EN1"},      // no final T
      {"Vingt", "V EN1 T", "deux", 0, "V EN1 T"},  // texts compared exactly
      {"vingt", "V EN1 T", "trois", 0, "V EN1 T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.second);
    Handed h({{c.first, c.phones, "", c.breakValue}, {c.second, "D EU1"}});
    ASSERT_EQ(h.Build(), 1);
    EXPECT_EQ(h.Phones(0), c.result);
  }
}

TEST(MarksCfr, StrengthsContextsAndPauseMark) {
  // "bon ami ?": B ON1 | A0 M I1 with a no-break boundary, a question end.
  Handed h({{"bon", "B ON1"}, {"ami", "A0 M I1", "", kBreakCodeQuestion}});
  h.values->arrays[kValueEmotion][1] = 205;
  ASSERT_EQ(h.Build(), 1);
  const uint8_t* b = h.Target(0, 0);
  EXPECT_EQ(b[0], 'f');
  EXPECT_EQ(b[1], 'f');
  EXPECT_EQ(b[3], Code("ON1"));
  EXPECT_EQ(b[5], 0x80 | 4 << 3);  // phrase start, spread to the vowel
  EXPECT_EQ(h.Target(0, 1)[5], 0x40 | 4 << 3 | 1);  // the vowel: left 4 spread, own right 1
  EXPECT_EQ(h.Target(1, 0)[5], 0x80 | 1 << 3);      // after 'i': 1; a vowel spreads nothing
  const uint8_t* last = h.Target(1, 2);
  EXPECT_EQ(last[3], 'j');
  EXPECT_EQ(last[4], 'j');
  EXPECT_EQ(last[5], 0x40 | 6);
  EXPECT_EQ(last[6], kFrPauseMark);
  EXPECT_EQ(b[6], 0);
  EXPECT_EQ(h.Word(1).pauseCode, kFrPauseCode);
}

TEST(MarksCfr, LeftStrengthOfAConsonantWordReachesItsVowel) {
  Handed h({{"la", "L A0"}, {"strate", "S T R A1 T"}});
  ASSERT_EQ(h.Build(), 1);
  for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(Mark_LeftStrength(h.Target(1, k)[5]), 1) << k;
  EXPECT_EQ(Mark_LeftStrength(h.Target(1, 4)[5]), 0);
  EXPECT_EQ(h.Target(1, 1)[5] & kMarkLeftEdge, 0);  // the flag is the first phone's own
  // An inner word boundary: right 1 before it, left 1 added after it.
  Handed inner(std::vector<TokenGiven>{{"x", "B A0 #i D A0"}});
  ASSERT_EQ(inner.Build(), 1);
  EXPECT_EQ(inner.Target(0, 1)[5], 4 << 3 | 0x40 | 1);
  EXPECT_EQ(inner.Target(0, 2)[5], 0x80 | 1 << 3);
}

TEST(MarksCfr, JunctionMarksAroundAForcedBreak) {
  Handed h({{"par", "P A1 R"}, {"tout", "T U1 T"}, {"x", "A0"}});
  h.values->arrays[kValueBreakStrength][0] = 1;  // forced minor break
  ASSERT_EQ(h.Build(), 1);
  // Right strength 2 after 'h' spread back over R to the vowel: +1 each;
  // left strength 2 of the next word up to its vowel: +10 each.
  EXPECT_EQ(h.Word(0).phoneWeights[2], 1);
  EXPECT_EQ(h.Word(0).phoneWeights[1], 1);
  EXPECT_EQ(h.Word(0).phoneWeights[0], 0);
  EXPECT_EQ(h.Word(1).phoneWeights[0], 10);
  EXPECT_EQ(h.Word(1).phoneWeights[1], 10);
  EXPECT_EQ(h.Word(1).phoneWeights[2], 0);
  // A one-word phrase gets none, even with the forced break.
  Handed alone(std::vector<TokenGiven>{{"par", "P A1 R"}});
  alone.Load();
  alone.Structure();
  alone.Word(0).strongBreak = 1;
  Prosody_MarkBoundaries(alone.record.get());
  for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(alone.Word(0).phoneWeights[k], 0);
}

// ---- F0 -----------------------------------------------------------------------------

// Leaf-only trees: each pitch-class tree answers its pair number plus 10,
// each vector tree the given width of values 100, 101, ...
struct LeafTrees {
  std::vector<DecisionTree> trees = std::vector<DecisionTree>(kPitchTreeCount + kDurationTreeCount);
  std::vector<std::vector<int16_t>> leaves = std::vector<std::vector<int16_t>>(kPitchTreeCount + kDurationTreeCount);
  ProsodyTreeSet set{};
  explicit LeafTrees(int32_t width) {
    for (int32_t i = 0; i < kPitchTreeCount + kDurationTreeCount; ++i) {
      const bool vector = i < kPitchTreeCount && i % 2 == 1;
      if (vector) {
        for (int32_t k = 0; k < width; ++k) leaves[i].push_back(static_cast<int16_t>(100 + k));
      } else {
        leaves[i].push_back(static_cast<int16_t>(i < kPitchTreeCount ? 10 + i / 2 : 1000 + i - kPitchTreeCount));
      }
      trees[i].leafValues = leaves[i].data();
      trees[i].valuesPerLeaf = static_cast<uint8_t>(leaves[i].size());
    }
    set.trees = trees.data();
    set.count = static_cast<int32_t>(trees.size());
  }
};

TEST(F0Cfr, FeaturesOfSyllables) {
  // "pa" (one syllable) "tapis" (two) ',' "x" '.'
  Handed h({{"pa", "P A1"}, {"tapis", "T A0 P I1", "", kBreakCodeComma}, {"do", "D O1", "", kBreakCodeFullStop}});
  ASSERT_EQ(h.Build(), 1);
  int16_t f[kFrF0Features];
  ASSERT_EQ(Prosody_F0Features_Cfr(h.record.get(), 0, 0, f), 1);
  const std::vector<int16_t> first(f, f + 9);
  EXPECT_EQ(first, (std::vector<int16_t>{3, PhoneIdentity[Code("A1")], 1, 1, 0, 4, 1, 1, 1}));
  ASSERT_EQ(Prosody_F0Features_Cfr(h.record.get(), 1, 1, f), 1);
  EXPECT_EQ(f[3], 3);
  EXPECT_EQ(f[4], 1);
  EXPECT_EQ(f[5], 4);
  EXPECT_EQ(f[6], 3);  // last syllable before 'g'
  EXPECT_EQ(f[8], 2);
  ASSERT_EQ(Prosody_F0Features_Cfr(h.record.get(), 2, 0, f), 1);
  EXPECT_EQ(f[6], 1);  // after 'g' a word opens the phrase
  EXPECT_EQ(Prosody_F0Features_Cfr(h.record.get(), 3, 0, f), 0);
}

TEST(F0Cfr, TreePairsAndPhrasePositions) {
  LeafTrees trees(kSyllableF0Values);
  // A one-word sentence: phrase position 1 although it ends at 'f'; sbt.
  {
    Handed h(std::vector<TokenGiven>{{"pa", "P A1"}});
    ASSERT_EQ(h.Build(), 1);
    ASSERT_EQ(Prosody_PredictF0(&trees.set, h.record.get()), 1);
    int16_t f[kFrF0Features];
    Prosody_F0Features_Cfr(h.record.get(), 0, 0, f);
    EXPECT_EQ(f[6], 1);
    EXPECT_EQ(h.Word(0).syllables[0].pitchClass, 10 + kPitchPairSentence);
    EXPECT_EQ(h.Word(0).syllables[0].f0[11], 111);
  }
  // After an inner 'f' break (a full stop inside the span) the next word is
  // not phrase-initial; a question uses qbt for its last syllable only.
  {
    Handed h({{"pa", "P A1", "", kBreakCodeFullStop}, {"tapis", "T A0 P I1", "", kBreakCodeQuestion}});
    ASSERT_EQ(h.Build(), 1);
    ASSERT_EQ(Prosody_PredictF0(&trees.set, h.record.get()), 1);
    int16_t f[kFrF0Features];
    Prosody_F0Features_Cfr(h.record.get(), 1, 0, f);
    EXPECT_EQ(f[6], 2);
    EXPECT_EQ(h.Word(1).syllables[0].pitchClass, 10 + kPitchPairPlain);
    EXPECT_EQ(h.Word(1).syllables[1].pitchClass, 10 + kPitchPairQuestion);
    EXPECT_EQ(h.Word(0).syllables[0].pitchClass, 10 + kPitchPairSentence);
  }
}

TEST(F0Cfr, LeafWidthsAgainstTheTwelveSlots) {
  for (int32_t width : {3, 14}) {
    SCOPED_TRACE(width);
    LeafTrees trees(width);
    Handed h(std::vector<TokenGiven>{{"pa", "P A1"}});
    ASSERT_EQ(h.Build(), 1);
    h.Word(0).syllables[0].f0[11] = -7;
    ASSERT_EQ(Prosody_PredictF0(&trees.set, h.record.get()), 1);
    const int16_t* f0 = h.Word(0).syllables[0].f0;
    EXPECT_EQ(f0[0], 100);
    EXPECT_EQ(f0[2], 102);
    // Narrow: the rest from the preset; wide: the first twelve only.
    EXPECT_EQ(f0[11], width == 3 ? kSyllableF0Preset : 111);
  }
}

TEST(DurationsCfr, TreeByDurationClassAndNoneForClass255) {
  LeafTrees trees(kSyllableF0Values);
  Handed h(std::vector<TokenGiven>{{"x", ""}});
  const uint8_t phones[] = {Code("P"), Code("AAL1"), Code("RH"), Code("J"), 100, kPhoneCodeNamelessPhone, 0};
  std::memcpy(h.tokens->tokens[0].phones, phones, sizeof phones);
  ASSERT_EQ(h.Build(), 1);
  ASSERT_EQ(Prosody_PredictDurations(&trees.set, h.record.get()), 1);
  const SentenceWord& w = h.Word(0);
  ASSERT_EQ(w.phoneCount, 6);
  EXPECT_EQ(w.durations[0], 1000 + 3);  // cplos
  EXPECT_EQ(w.durations[1], 1000 + 1);  // vlong
  EXPECT_EQ(w.durations[2], 1000 + 5);  // ctril
  EXPECT_EQ(w.durations[3], 1000 + 8);  // capp
  EXPECT_EQ(w.durations[4], kDurationWithoutTree);  // a free code: class 255
  // Code 201 is 0 in every class table: the short-vowel tree.
  EXPECT_EQ(w.durations[5], 1000);
}

// ---- Trace texts ------------------------------------------------------------------------

std::string Trace(AnalysisTraceText text, const SentenceRecord* sentence, const AnalysisSink* view = nullptr,
                  int32_t* result = nullptr) {
  AnalysisText count{nullptr, 0};
  const int32_t r = text(view, sentence, &count);
  if (result != nullptr) *result = r;
  std::string buffer(static_cast<size_t>(count.length) + 1, '\0');
  AnalysisText out{buffer.data(), 0};
  text(view, sentence, &out);
  buffer.resize(static_cast<size_t>(out.length));
  return buffer;
}

TEST(TraceCfr, WordCodesPhonesAndTaggedWords) {
  Handed h({{"bon", "B ON1"}, {"ami", "A0 #i M I1", "", kBreakCodeQuestion}});
  ASSERT_EQ(h.Build(), 1);
  const std::string text = "bon ami?";
  AnalysisSink view{};
  view.text = text.c_str();
  view.textLength = static_cast<int32_t>(text.size());
  view.textPosition = 8;
  h.Word(1).textStart = 4;
  h.Word(1).textEnd = 6;
  const std::string codes = std::to_string(Code("B")) + " 104 " + std::to_string(Code("ON1")) + " 105 " +
                            std::to_string(Code("A0")) + " 104 " + std::to_string(Code("M")) + " 104 " +
                            std::to_string(Code("I1")) + " 106\n";
  EXPECT_EQ(Trace(AnalysisTrace_WordCodes_Cfr, h.record.get(), &view), "bon ami?\n8 : 102 " + codes);
  EXPECT_EQ(Trace(AnalysisTrace_Phones_Cfr, h.record.get()), "B ON1 - A0 - M I1 ? \n");
  EXPECT_EQ(Trace(AnalysisTrace_TaggedWords_Cfr, h.record.get()),
            "bon(0) [ B ON1 ]   (0 0)\nami(3) [ A0 # M I1 ]   (4 6)\n");
  view.outputMode = 7;
  EXPECT_EQ(Trace(AnalysisTrace_TaggedWords_Cfr, h.record.get(), &view).substr(0, 10), "\nbon ami?\n");
  // A source stretch longer than the 5000-byte buffer prints nothing.
  const std::string longText(6000, 'x');
  view.text = longText.c_str();
  view.textLength = 6000;
  view.textPosition = 5000;
  int32_t result = -1;
  EXPECT_EQ(Trace(AnalysisTrace_WordCodes_Cfr, h.record.get(), &view, &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(AnalysisOutput_WritePhrasedPhones(&view, h.record.get()), 1);
}

TEST(TraceCfr, TranscriptionOfAFrenchQuestion) {
  Handed h({{"bon", "B ON1", "", 8}, {"ami", "A0 M I1"}, {"oui", "W I1", "", kBreakCodeQuestion}});
  ASSERT_EQ(h.Build(), 1);
  ASSERT_EQ(h.Letters(), "hij");
  const int32_t n = Transcription_WriteSection(h.record.get(), nullptr, 0, 0, "phone_string", 3);
  std::string text(static_cast<size_t>(n) + 1, '\0');
  Transcription_WriteSection(h.record.get(), text.data(), 1, 0, "phone_string", 3);
  EXPECT_EQ(text.c_str(), std::string("[3] B ON1 / A0 M I1 - W I1 ?\n"));
}

}  // namespace
