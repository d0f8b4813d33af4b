// The Scottish dictionaries: the fixture that `kxdb fixture --lang ste`
// writes (its names against the build's tables, every value in the build's
// layout, the build loading and reading it) and the CMU-to-Scottish phone
// mapping of the lexicon tool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_en/dict_entry.h"
#include "analysis_en/lts_trees.h"
#include "analysis_en/pron_lts.h"
#include "core/kx_hashdict.h"
#include "kx_tts.h"
#include "kxdb/container.h"
#include "kxdb/dict_writer.h"
#include "kxdb/fixture_db.h"
#include "kxdb/fixture_words_ste.h"
#include "kxdb/lexicon.h"
#include "kxdb/lexicon_map_ste.h"
#include "lang_build.h"

namespace fs = std::filesystem;

namespace {

using Codes = std::vector<uint8_t>;

// Phone names to the build's codes; a name not in PhoneTable fails the test.
Codes CodesOf(const std::string& names) {
  Codes codes;
  size_t at = 0;
  while (at < names.size()) {
    size_t end = names.find(' ', at);
    if (end == std::string::npos) end = names.size();
    const std::string name = names.substr(at, end - at);
    int32_t code = 0;
    for (int32_t c = 1; c < kPhoneCount && code == 0; ++c) {
      if (name == PhoneTable[c]) code = c;
    }
    EXPECT_NE(code, 0) << "no Scottish phone " << name;
    codes.push_back(static_cast<uint8_t>(code));
    at = end + 1;
  }
  return codes;
}

std::string NamesOf(const Codes& codes) {
  std::string out;
  for (uint8_t c : codes) {
    if (!out.empty()) out += ' ';
    out += c < kPhoneCount ? PhoneTable[c] : "<" + std::to_string(c) + ">";
  }
  return out;
}

std::map<std::string, std::vector<uint8_t>> FixtureValues() {
  std::vector<kxdb::DictRecord> records;
  std::string error;
  EXPECT_TRUE(kxdb::FixtureSteTextAnalRecords(&records, &error)) << error;
  std::map<std::string, std::vector<uint8_t>> values;
  for (auto& r : records) {
    r.value.push_back(0);
    values[r.key] = r.value;
  }
  return values;
}

// One L analysis as the Scottish reader takes it: tag, then four numbers.
struct Analysis {
  int32_t tag = -1, kind = -1, feature = -1, cost = -1, previous = -1;
  int32_t numbers = 0;  // numbers the field holds
};

std::vector<Analysis> AnalysesOf(const std::vector<uint8_t>& value) {
  std::vector<Analysis> out;
  const uint8_t* field = value.data();
  while (*field == 'L') {
    uint8_t data[32] = {};
    int32_t consumed = 0;
    const int32_t length = DictEntry_GetField(data, static_cast<int32_t>(sizeof data), field, 'L', &consumed);
    if (consumed <= 0 || length <= 0) break;
    field += consumed;
    Analysis a;
    a.tag = data[0] & 0x7F;
    int32_t* slots[] = {&a.kind, &a.feature, &a.cost, &a.previous};
    const uint8_t* at = data + 1;
    for (int32_t* slot : slots) {
      const int32_t used = DictNumber_Decode(at, slot);
      if (used == 0) break;
      at += used;
      ++a.numbers;
    }
    if (*at != 0) a.numbers = -1;  // bytes after the fourth number
    out.push_back(a);
  }
  return out;
}

// ---- The tool's names are the build's --------------------------------------------

TEST(ScottishDictionary, SourceNamesAreTheBuildTables) {
  const kxdb::DictNameTables& names = kxdb::ScottishDictNames();
  ASSERT_EQ(names.phoneCount, kPhoneCount);
  for (int32_t c = 0; c < kPhoneCount; ++c) EXPECT_STREQ(names.phones[c], PhoneTable[c]) << c;
  ASSERT_EQ(names.featureCount, kFeatureNameCount);
  for (int32_t f = 0; f < kFeatureNameCount; ++f) EXPECT_STREQ(names.features[f], FeatureNames[f]) << f;
  ASSERT_EQ(names.tagCount, kTagNameCount);
  for (int32_t t = 0; t < kTagNameCount; ++t) EXPECT_STREQ(names.tags[t], TagNames[t]) << t;
  ASSERT_EQ(names.originCount, kOriginNameCount);
  for (int32_t o = 0; o < kOriginNameCount; ++o) EXPECT_STREQ(names.origins[o], OriginNames[o]) << o;
  EXPECT_EQ(names.syllableBreak, kPhoneCodeSyllableBreak);
  EXPECT_EQ(names.partBoundary, kPhoneCodePrimaryMark);
  EXPECT_EQ(names.morphemeBoundary, kPhoneCodeSecondaryMark);
  EXPECT_TRUE(names.previousTags);
}

// ---- Every value in the Scottish layout --------------------------------------------

TEST(ScottishDictionary, EveryFixtureValueHoldsScottishCodesAndFourNumberAnalyses) {
  const auto values = FixtureValues();
  ASSERT_GT(values.size(), 150u);
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    for (const Analysis& a : AnalysesOf(value)) {
      EXPECT_EQ(a.numbers, 4);
      EXPECT_LT(a.tag, kTagNameCount);
      EXPECT_GE(a.kind, 1);
      EXPECT_LE(a.kind, 6);
      EXPECT_LT(a.feature, kFeatureNameCount);
      EXPECT_TRUE(a.previous == 0 || (a.previous > 0 && a.previous < kTagNameCount) || a.previous == 102)
          << a.previous;
    }
    DictEntry entry;
    DictEntry_Parse(&entry, value.data());
    for (int32_t p = 0; p < entry.pronCount; ++p) {
      const uint8_t* phones = entry.prons[p];
      const size_t n = std::strlen(reinterpret_cast<const char*>(phones));
      EXPECT_GT(n, 0u);
      EXPECT_LE(n, static_cast<size_t>(kMaxPhonesPerWord));
      for (size_t i = 0; i < n; ++i) {
        const uint8_t c = phones[i];
        EXPECT_TRUE((c >= 1 && c < kPhoneCount) || c == kPhoneCodeSyllableBreak || c == kPhoneCodePrimaryMark ||
                    c == kPhoneCodeSecondaryMark)
            << int(c);
      }
      EXPECT_LT(entry.pronTags[p] & 0x7F, kTagNameCount);
      EXPECT_LT(entry.pronFeatures[p], kFeatureNameCount);
    }
  }
}

// The entries each rule path needs, with the numbers the Scottish tagger reads.
TEST(ScottishDictionary, FixtureHoldsTheEntriesOfEachPath) {
  const auto values = FixtureValues();
  auto analyses = [&](const char* key) {
    auto it = values.find(key);
    return it == values.end() ? std::vector<Analysis>{} : AnalysesOf(it->second);
  };
  auto pron = [&](const char* key) {
    auto it = values.find(key);
    if (it == values.end()) return std::string("(no entry)");
    DictEntry entry;
    DictEntry_Parse(&entry, it->second.data());
    if (entry.pronCount == 0) return std::string("(no pronunciation)");
    const uint8_t* p = entry.prons[0];
    return NamesOf(Codes(p, p + std::strlen(reinterpret_cast<const char*>(p))));
  };
  constexpr int32_t kN = 6, kV = 11, kAJ = 1, kUK = 13, kC = 4, kSuffix = 4, kStem = 6;

  // A stem of cost 0 (the tagger makes it 9000) and morphemes that ask for
  // the morpheme before them: a noun, a verb, an adjective, a plural noun.
  const struct {
    const char* key;
    int32_t index, tag, kind, cost, previous;
  } rows[] = {
      {"cat", 0, kN, kStem, 0, 0},      {"s", 0, kN, kSuffix, 5, kN},       {"s", 1, kV, kSuffix, 6, kV},
      {"ed", 0, kV, kSuffix, 5, kV},    {"in'", 0, kV, kSuffix, 5, kV},     {"ness", 0, kN, kSuffix, 5, kAJ},
      {"'", 0, kN, kSuffix, 5, 102},    {"ship", 1, kN, kSuffix, 12, kN},   {"'ll", 0, kV, kSuffix, 5, 0},
      {"glenner", 0, kUK, kStem, 0, 0}, {"wooden", 0, kUK, kStem, 0, 0},    {"and", 0, kC, kStem, 1, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.key) + " #" + std::to_string(r.index));
    const std::vector<Analysis> a = analyses(r.key);
    ASSERT_GT(a.size(), static_cast<size_t>(r.index));
    EXPECT_EQ(a[r.index].tag, r.tag);
    EXPECT_EQ(a[r.index].kind, r.kind);
    EXPECT_EQ(a[r.index].cost, r.cost);
    EXPECT_EQ(a[r.index].previous, r.previous);
  }
  // The proper noun before "men" carries PN.
  ASSERT_EQ(analyses("norse").size(), 1u);
  EXPECT_STREQ(FeatureNames[analyses("norse")[0].feature], "PN");

  // Pronunciations in Scottish phones, and the words the rules need.
  const struct {
    const char* key;
    const char* phones;
  } words[] = {
      {"house", "H AU1 S"}, {"go", "G OO1"},        {"boot", "B YH1 T"},  {"face", "F EE1 S"},
      {"cot", "K OH1 T"},   {"car", "K AA1 R"},     {"loch", "L OH1 X"},  {"a", "AX0"},
      {"to", "T YH1"},      {"the", "DH AX0"},      {"and", "A1 N D"},    {"oh", "OO1"},
      {"men", "M EH1 N"},   {"art", "AA1 R T"},     {"webs", "W EH1 B Z"}, {"fish", "F IH1 SH"},
      {"glen", "G L EH1 N"}, {"wood", "W YH1 D"},   {"friendly", "F R EH1 N D L II0"},
      {"Leith", "(no pronunciation)"}, {"leith", "L II1 TH"},
      {"bbc", "(no pronunciation)"},
  };
  for (const auto& w : words) EXPECT_EQ(pron(w.key), w.phones) << w.key;
  for (const char* key : {"is", "of", "an", "into", "around", "am", "are", "be", "was", "were", "said", "students",
                          "class", "plan", "triple", "brown", "q_and_a", "at_and_t", "aiguille", "du", "fou", "saint",
                          "martin", "wear", "tear", "ross", "cromarty", "'ve", "'d", "'m", "liness", "en", "er", "es"}) {
    EXPECT_EQ(values.count(key), 1u) << key;
  }
  // Spelled acronyms: the capitals carry the spell mark E.
  for (const char* key : {"BBC", "UK"}) {
    DictEntry entry;
    ASSERT_EQ(values.count(key), 1u) << key;
    DictEntry_Parse(&entry, values.at(key).data());
    EXPECT_EQ(entry.spellMark, 'E') << key;
  }
  // Stems of the plural and past rules, one per group of final phones.
  for (const char* key : {"cliff", "book", "cup", "month", "church", "bridge", "bus", "dish", "buzz", "garage", "dog",
                          "tree", "watch", "laugh", "walk", "stop", "kiss", "wish", "froth", "start", "need", "call",
                          "play"}) {
    EXPECT_EQ(values.count(key), 1u) << key;
  }
}

// ---- The build loads the fixture and reads it ---------------------------------------

class ScottishFixtureLoaded : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("kx_ste_dict_" + std::to_string(::getpid())));
    fs::remove_all(*folder_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(folder_->string(), "ste", &error)) << error;
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, folder_->c_str(), 0, -1, nullptr, nullptr, -1), KX_LOAD_OK);
  }
  static void TearDownTestSuite() {
    KX_FN(KX_UNLOADTTS)(0);
    fs::remove_all(*folder_);
    delete folder_;
  }
  // The phones of a one-sentence transcription's phone line: its phone
  // names, without the count, the marks the writers print and the end mark.
  static std::string PhoneLine(const char* text) {
    int32_t length = 0;
    EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
    if (length <= 0) return "";
    std::vector<char> out(static_cast<size_t>(length));
    EXPECT_EQ(KX_FN(KX_TextToTranscription)(text, out.data(), &length, 1, -1, -1, -1, -1, 0, 0), KX_PHONEME_OK);
    const std::string all(out.data());
    const size_t first = all.find('\n');
    const size_t second = all.find('\n', first + 1);
    if (first == std::string::npos || second == std::string::npos) return all;
    std::string phones, token;
    for (size_t i = first + 1; i <= second; ++i) {
      if (all[i] != ' ' && all[i] != '\n') {
        token += all[i];
        continue;
      }
      for (int32_t c = 1; c < kPhoneCount; ++c) {
        if (token != PhoneTable[c]) continue;
        phones += (phones.empty() ? "" : " ") + token;
        break;
      }
      token.clear();
    }
    return phones;
  }
  static fs::path* folder_;
};
fs::path* ScottishFixtureLoaded::folder_ = nullptr;

TEST_F(ScottishFixtureLoaded, DictionaryWordsReadWithScottishPhones) {
  const struct {
    const char* text;
    const char* phones;
  } rows[] = {
      {"house", "H AU1 S"}, {"go", "G OO1"},       {"boot", "B YH1 T"},    {"face", "F EE1 S"},
      {"cot", "K OH1 T"},   {"car", "K AA1 R"},    {"loch", "L OH1 X"},    {"Brown", "B R AU1 N"},
      {"friendly", "F R EH1 N D L II0"},           {"cromarty", "K R OH1 M ER0 T II0"},
      // Found only through its lower-case form: the capitalised entry has no phones.
      {"Leith", "L II1 TH"},
  };
  for (const auto& r : rows) EXPECT_EQ(PhoneLine(r.text), r.phones) << r.text;
}

TEST_F(ScottishFixtureLoaded, DefaultUserDictionaryGivesItsUnstressedEntry) {
  std::ifstream csv(*folder_ / "userdict_ste.csv");
  const std::string text((std::istreambuf_iterator<char>(csv)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"kat\",\"K AX0 T\",\"P\""), std::string::npos) << text;
  // The entry's phones (the vowel's stress is the stress rules' to give).
  const std::string line = PhoneLine("kat");
  ASSERT_EQ(line.size(), std::string("K AX0 T").size()) << line;
  EXPECT_EQ(line.substr(0, 4), "K AX");
  EXPECT_EQ(line.substr(5), " T");
}

// The letter-to-sound set: 49 trees, and silent classes where the word rules
// put other phones in: g before é, h after s (which reads SH), the apostrophe.
TEST_F(ScottishFixtureLoaded, LetterToSoundTreesGiveTheSilentClasses) {
  ASSERT_EQ(kLtsLetterCount, 49);
  auto classes = [](const char* word) {
    const int32_t length = static_cast<int32_t>(std::strlen(word));
    std::string out;
    for (int32_t p = 0; p < length; ++p) {
      const int32_t letter = Lts_LetterIndex(static_cast<unsigned char>(word[p]));
      if (letter < 0) continue;
      int16_t features[kLtsFeatureCount];
      Lts_LetterContext(features, word, length, p, nullptr, 0);
      const int32_t cls = Lts_TreeClass(&LtsTrees[letter], features);
      if (!out.empty()) out += ' ';
      out += cls < 0 ? "?" : LtsClassNames[cls];
    }
    return out;
  };
  EXPECT_EQ(classes("walsh's"), "W AX0 L SH * * S");
  EXPECT_EQ(classes("g\xE9" "ant"), "* " + std::string(LtsClassNames[0]) + " AX0 N T");
  EXPECT_EQ(classes("gas"), "G AX0 S");
  EXPECT_EQ(classes("has"), "H AX0 S");
  EXPECT_EQ(classes("sat"), "S AX0 T");
  // Every tree answers within the class table.
  const int16_t none[kLtsFeatureCount] = {};
  for (int32_t t = 0; t < kLtsLetterCount; ++t) {
    const int32_t cls = Lts_TreeClass(&LtsTrees[t], none);
    EXPECT_GE(cls, 0) << t;
    EXPECT_LT(cls, kLtsClassCount) << t;
  }
}

// ---- CMU phones to Scottish phones ---------------------------------------------------

struct MapRow {
  const char* word;
  std::vector<std::string> cmu;
  const char* scottish;
};

TEST(ScottishLexiconMap, MappedWords) {
  const MapRow rows[] = {
      {"house", {"hh", "aw1", "s"}, "H AU1 S"},
      {"go", {"g", "ow1"}, "G OO1"},
      {"boot", {"b", "uw1", "t"}, "B YH1 T"},
      {"face", {"f", "ey1", "s"}, "F EE1 S"},
      {"cot", {"k", "aa1", "t"}, "K OH1 T"},
      {"car", {"k", "aa1", "r"}, "K AA1 R"},
      {"loch", {"l", "aa1", "k"}, "L OH1 X"},
      {"och", {}, "OH1 X"},
      // aa spelled without o; ao before r and elsewhere; uh; ae
      {"father", {"f", "aa1", "dh", "er0"}, "F A1 DH ER0"},
      {"north", {"n", "ao1", "r", "th"}, "N OO1 R TH"},
      {"thought", {"th", "ao1", "t"}, "TH OOH1 T"},
      {"book", {"b", "uh1", "k"}, "B YH1 K"},
      {"cat", {"k", "ae1", "t"}, "K A1 T"},
      // ah by stress; hh, y; the stress digits stay
      {"but", {"b", "ah1", "t"}, "B AH1 T"},
      {"sofa", {"s", "ow1", "f", "ah0"}, "S OO1 F AX0"},
      {"hello", {"hh", "ax0", "l", "ow1"}, "H AX0 L OO1"},
      {"yes", {"y", "eh1", "s"}, "J EH1 S"},
      {"ice", {"ay1", "s"}, "AI1 S"},
      {"boy", {"b", "oy1"}, "B OY1"},
      {"seen", {"s", "iy1", "n"}, "S II1 N"},
      // a word spelled with a and o: each aa by the letter at its place
      {"pasta", {"p", "aa1", "s", "t", "ax0"}, "P A1 S T AX0"},
      {"avocado", {"ae2", "v", "ax0", "k", "aa1", "d", "ow0"}, "A2 V AX0 K A1 D OO0"},
      {"odd", {"aa1", "d"}, "OH1 D"},
  };
  for (const MapRow& r : rows) {
    Codes codes;
    std::string unmapped;
    ASSERT_TRUE(kxdb::LexiconScottishPhones(r.word, r.cmu, &codes, &unmapped)) << r.word << ": " << unmapped;
    EXPECT_EQ(NamesOf(codes), r.scottish) << r.word;
  }
}

TEST(ScottishLexiconMap, RefusesWhatTheBuildCannotHold) {
  Codes codes;
  std::string unmapped;
  EXPECT_FALSE(kxdb::LexiconScottishPhones("x", {"k", "qq1"}, &codes, &unmapped));
  EXPECT_EQ(unmapped, "qq1");
  EXPECT_TRUE(codes.empty());
  EXPECT_FALSE(kxdb::LexiconScottishPhones("x", {}, &codes, &unmapped));

  std::vector<std::string> many;
  for (int i = 0; i < 32; ++i) many.insert(many.end(), {"b", "ae1"});
  EXPECT_TRUE(kxdb::LexiconScottishPhones("x", many, &codes));
  EXPECT_EQ(codes.size(), 64u);
  many.push_back("t");
  EXPECT_FALSE(kxdb::LexiconScottishPhones("x", many, &codes, &unmapped));
  EXPECT_TRUE(codes.empty());
}

// Every entry of the installed CMU dictionary maps to Scottish phones only,
// at most 64 of them; the words of the X list hold X.
TEST(ScottishLexiconMap, EveryCmuEntryMapsToScottishCodes) {
  for (const kxdb::SteWholeWord& w : kxdb::LexiconScottishXWords()) {
    Codes codes;
    ASSERT_TRUE(kxdb::LexiconScottishPhones(w.word, {}, &codes)) << w.word;
    EXPECT_EQ(NamesOf(codes), w.phones);
    EXPECT_NE(std::find(codes.begin(), codes.end(), CodesOf("X")[0]), codes.end()) << w.word;
  }
  std::ifstream in(kxdb::kLexiconCmuPath);
  if (!in) GTEST_SKIP() << "festlex-cmu is not installed";
  std::string line;
  int32_t entries = 0;
  std::set<std::string> unmapped;
  while (std::getline(in, line)) {
    kxdb::CmuLexLine cmu;
    if (!kxdb::LexiconParseCmuLine(line, &cmu)) continue;
    ++entries;
    std::string word = cmu.key;
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    Codes codes;
    std::string bad;
    if (!kxdb::LexiconScottishPhones(word, cmu.phones, &codes, &bad)) {
      unmapped.insert(bad);
      continue;
    }
    ASSERT_LE(codes.size(), 64u) << word;
    for (uint8_t c : codes) ASSERT_TRUE(c >= 1 && c < kPhoneCount) << word;
  }
  EXPECT_GT(entries, 100000);
  EXPECT_TRUE(unmapped.empty()) << *unmapped.begin();
}

// The curated rows (function words with weak and full forms, homographs)
// in Scottish phones: renamed from the Irish ones they are written in.
TEST(ScottishLexiconMap, CuratedRowsTakeScottishPhones) {
  kxdb::LexiconInputs in;
  in.cmu = "(\"all\" nil (((ao l) 1)))\n(\"read\" nil (((r iy d) 1)))\n";
  in.poslex = "";
  in.tpp = "";
  kxdb::LexiconBuild build;
  std::string error;
  ASSERT_TRUE(kxdb::BuildLexicon(in, *kxdb::FindLangProfile("ste"), kxdb::PhoneMap{}, &build, &error)) << error;
  std::map<std::string, const kxdb::DictEntrySource*> byKey;
  for (const auto& e : build.entries) byKey[e.key] = &e;
  struct Row {
    const char* key;
    const char* prons;  // joined by "; "
  };
  const Row rows[] = {
      {"the", "DH AX0; DH II1"},     // weak form first, full form last
      {"a", "AX0; EE1; EE1"},        // EY becomes EE
      {"you", "J AX0; J YH1"},       // Y becomes J, UU YH
      {"all", "OOH1 L; OOH1 L"},     // OO becomes OOH ...
      {"for", "F ER0; F OO1 R"},     // ... but stays OO before R; AXR0 is ER0
      {"had", "H AX0 D; H A1 D"},    // HH becomes H
      {"read", "R II1 D; R EH1 D; R II1 D"},
  };
  for (const Row& r : rows) {
    ASSERT_EQ(byKey.count(r.key), 1u) << r.key;
    std::string prons;
    for (const auto& p : byKey[r.key]->prons) prons += (prons.empty() ? "" : "; ") + NamesOf(p.phones);
    EXPECT_EQ(prons, r.prons) << r.key;
  }
  // The full form keeps its feature, by its Scottish index; the homograph
  // keeps its flag.
  EXPECT_STREQ(FeatureNames[byKey["the"]->prons.at(1).feature], "FULL");
  EXPECT_EQ(byKey["read"]->dFlags, 0x20);
  EXPECT_EQ(build.counts.curatedDropped, 0);
  for (const auto& e : build.entries)
    for (const auto& p : e.prons)
      for (uint8_t c : p.phones) ASSERT_TRUE(c >= 1 && c < kPhoneCount) << e.key;

  // A phone without a Scottish counterpart leaves the codes as they were.
  Codes codes = {200};
  std::string unmapped;
  EXPECT_FALSE(kxdb::LexiconIrishPhonesToScottish(&codes, &unmapped));
  EXPECT_EQ(codes, Codes{200});
}

// `kxdb lexicon --lang ste`: CMU and poslex through the mapping table, the
// affix rows of the curated text, Scottish feature indexes, four numbers.
TEST(ScottishLexiconMap, LexiconBuildWritesTheScottishLayout) {
  kxdb::LexiconInputs in;
  in.cmu =
      "(\"house\" n (((hh aw s) 1)))\n(\"house\" v (((hh aw z) 1)))\n"
      "(\"cot\" nil (((k aa t) 1)))\n"
      "(\"cars\" nil (((k aa r z) 1)))\n"
      "(\"mary\" nil (((m eh) 1) ((r iy) 0)))\n";
  in.poslex = R"(("cars" ((nns -8.000) ) () ))"
              "\n"
              R"(("mary" ((nnp -8.000) ) () ))";
  in.curated = kxdb::LexiconScottishCurated(kxdb::LexiconCuratedSource());
  in.tpp = "";
  kxdb::LexiconBuild build;
  std::string error;
  ASSERT_TRUE(kxdb::BuildLexicon(in, *kxdb::FindLangProfile("ste"), kxdb::PhoneMap{}, &build, &error)) << error;
  std::map<std::string, const kxdb::DictEntrySource*> byKey;
  for (const auto& e : build.entries) byKey[e.key] = &e;

  ASSERT_EQ(byKey.count("house"), 1u);
  ASSERT_EQ(byKey["house"]->prons.size(), 2u);
  EXPECT_EQ(NamesOf(byKey["house"]->prons[0].phones), "H AU1 S");
  EXPECT_EQ(NamesOf(byKey["house"]->prons[1].phones), "H AU1 Z");
  EXPECT_EQ(NamesOf(byKey.at("cot")->prons.at(0).phones), "K OH1 T");
  EXPECT_EQ(NamesOf(byKey.at("cars")->prons.at(0).phones), "K AA1 R Z");
  EXPECT_EQ(NamesOf(byKey.at("loch")->prons.at(0).phones), "L OH1 X");  // from the X list
  EXPECT_STREQ(FeatureNames[byKey.at("cars")->analyses.at(0).feature], "PLU");
  EXPECT_STREQ(FeatureNames[byKey.at("mary")->analyses.at(0).feature], "PN");
  // The affix readings of the curated text, without any curated phones.
  ASSERT_EQ(byKey.count("s"), 1u);
  EXPECT_TRUE(byKey["s"]->prons.empty());
  EXPECT_EQ(byKey["s"]->analyses.at(0).kind, 4);
  EXPECT_EQ(byKey.count("the"), 0u);
  for (const auto& e : build.entries) {
    for (const auto& a : e.analyses) ASSERT_EQ(a.previousTag, 0) << e.key;
    for (const auto& p : e.prons) {
      for (uint8_t c : p.phones) ASSERT_TRUE(c >= 1 && c < kPhoneCount) << e.key;
    }
  }
  // The written set holds the fourth number.
  std::vector<kxdb::ContainerEntry> files;
  ASSERT_TRUE(kxdb::LexiconTaggerFiles(build, "ste", &files, &error)) << error;
  std::vector<kxdb::DictRecord> records;
  ASSERT_TRUE(kxdb::DictRecordsFromEntries(build.entries, &records, &error)) << error;
  for (auto& r : records) {
    r.value.push_back(0);
    for (const Analysis& a : AnalysesOf(r.value)) ASSERT_EQ(a.numbers, 4) << r.key;
  }

  // A fixture takes the Scottish folder's files; a folder written for the
  // Irish build (same index names, other records) is refused.
  const fs::path dir = fs::temp_directory_path() / ("kx_ste_lexicon_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  for (const char* code : {"ste", "ire"}) {
    const fs::path lex = dir / code;
    fs::create_directories(lex);
    std::vector<kxdb::ContainerEntry> written;
    ASSERT_TRUE(kxdb::LexiconTaggerFiles(build, code, &written, &error)) << error;
    for (const auto& f : written) ASSERT_TRUE(kxdb::WriteFileAtomic((lex / f.name).string(), f.data, &error)) << error;
  }
  std::ostringstream out, err;
  EXPECT_EQ(kxdb::FixtureCommand({(dir / "db").string(), "--lang", "ste", "--common", (dir / "ste").string()}, out, err),
            0)
      << err.str();
  EXPECT_NE(out.str().find("9 tagger files"), std::string::npos) << out.str();
  std::ostringstream out2, err2;
  EXPECT_EQ(kxdb::FixtureCommand({(dir / "db2").string(), "--lang", "ste", "--common", (dir / "ire").string()}, out2,
                                 err2),
            1);
  EXPECT_NE(err2.str().find("stettsdict.rs"), std::string::npos) << err2.str();
  fs::remove_all(dir);
}

}  // namespace
