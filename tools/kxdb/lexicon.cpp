// kxdb lexicon: the pronouncing dictionary from festlex-cmu and
// festlex-poslex (see lexicon.h for the rules it follows).
#include "kxdb/lexicon.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <unordered_set>

#include "kxdb/lexicon_map_ste.h"

namespace kxdb {
namespace {

namespace fs = std::filesystem;

// Stores the message only when the caller passed a place for it. The constant false lets a failing
// function end with "return Fail(...)" in one statement.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// The engine's tags and morpheme kinds (the Irish tag table's indexes).
enum : uint8_t {
  // The values are indexes into the tag table, so they cannot be renumbered, and the gaps (12, 15,
  // 18) stay open. kTagLast is a bound, not a tag of its own use: LexiconLatticeNodes skips a
  // reading whose tag lies above it.
  kTagAJ = 1, kTagAV = 2, kTagAT = 3, kTagC = 4, kTagI = 5, kTagN = 6, kTagNU = 7, kTagU = 8, kTagAP = 9,
  kTagPD = 10, kTagV = 11, kTagUK = 13, kTagSymbol = 14, kTagStart = 16, kTagEnd = 17, kTagLast = 19,
};
// kKindLast equals kKindStem and bounds the kinds the lattice count accepts. LexiconEntryText
// turns the same numbers into letters by position, so a new kind needs a letter there too.
enum : uint8_t { kKindNone = 0, kKindC = 2, kKindSuffix = 4, kKindPrefix = 5, kKindStem = 6, kKindLast = 6 };
// Set in dFlags by EntryOf when a word's noun or adjective pronunciation differs from its verb
// pronunciation.
constexpr uint8_t kFlagStressHomograph = 0x04;
// The most pronunciations of one entry: EntryOf cuts its tags to this number, ValidateCurated
// refuses a row above it, and AddRow stops copying untagged pronunciations when it is reached.
constexpr int32_t kMaxProns = 7;

// The result is a view into the caller's text and lives only as long as that text. A string of
// nothing but blanks gives an empty view.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  // The newline is stripped at the back only; a leading one stays.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Calls fn once per line, without the newline. Empty lines are passed on as well, which
// LexiconParseCurated needs for its line numbers: "a\n\nb\n" gives "a", "" and "b", and the final
// newline adds no fourth call. A carriage return stays in the line, so the callers trim.
template <typename Fn>
void ForEachLine(std::string_view text, Fn fn) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    fn(text.substr(pos, end - pos));
    // After a last line without a newline this is one past the size, which ends the loop.
    pos = end + 1;
  }
}

// Works on the ASCII letters byte by byte and leaves other bytes as they are, so the result has
// the same length and does not depend on the locale.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool HasCapital(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The search starts at 1 because index 0 stands for "no feature". A name found nowhere in the
// table therefore also comes back as 0.
int32_t FeatureIndex(const char* name) {
  const DictNameTables& names = IrishDictNames();
  for (int32_t i = 1; i < names.featureCount; ++i)
    if (std::string_view(names.features[i]) == name) return i;
  return 0;
}

// Compares whole parts between underscores, so "PLU_PN" matches through its second part, while a
// longer part that merely contains the letters PN does not. Index 0 and indexes past the table
// give false.
bool FeatureHasPN(uint16_t feature) {
  const DictNameTables& names = IrishDictNames();
  if (feature == 0 || feature >= names.featureCount) return false;
  std::string_view name = names.features[feature];
  size_t start = 0;
  // The test allows start to equal the size, so that a name ending in an underscore yields an
  // empty last part; substr accepts that position. The step after the last part moves start to
  // size + 1 and ends the loop.
  while (start <= name.size()) {
    size_t end = name.find('_', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "PN") return true;
    start = end + 1;
  }
  return false;
}

// ---- Phones ---------------------------------------------------------------------

const std::set<std::string_view>& CmuVowels() {
  static const std::set<std::string_view> kVowels = {"aa", "ae", "ah", "ao", "aw", "ax", "axr", "ay", "eh",
                                                     "er", "ey", "ih", "iy", "ow", "oy", "uh", "uw"};
  return kVowels;
}

// The stress digit of a vowel code (-1 for other codes).
int StressDigit(const LangProfile& p, uint8_t code) {
  // -1 also covers a vowel whose name does not end in 0, 1 or 2. A vowel named "ER1" gives 1.
  if (p.vowel[code] == 0) return -1;
  const std::string& name = p.phoneNames[code];
  if (name.empty() || name.back() < '0' || name.back() > '2') return -1;
  return name.back() - '0';
}

// Expects a key already folded by Lower, since a capital fails here. Digits, blanks, underscores
// and bytes outside ASCII fail too, as do the empty key and one longer than kLexiconMaxKeyBytes.
bool KeyBytesOk(std::string_view key) {
  if (key.empty() || key.size() > static_cast<size_t>(kLexiconMaxKeyBytes)) return false;
  return std::all_of(key.begin(), key.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || c == '\'' || c == '-' || c == '.'; });
}

// -1 means untagged: EntryOf may give such a pronunciation to any reading that has none of its
// own. Only the verb is matched by its first letter; the other fields have to match in full.
int16_t TagOfCmuField(std::string_view pos) {
  if (pos == "n") return kTagN;
  if (!pos.empty() && pos[0] == 'v') return kTagV;  // v, vl, v_p
  if (pos == "j") return kTagAJ;
  if (pos == "dt") return kTagAT;
  return -1;
}

// ---- poslex tags ------------------------------------------------------------------

struct PennReading {
  // In lower case and compared exactly with the tag of a poslex score.
  const char* penn;
  uint8_t tag;
  // A feature name for FeatureIndex, empty when the reading carries none. The index is looked up
  // at each conversion rather than stored here.
  const char* feature;
};

// Several Penn tags share one tag and feature on purpose of the merge in LexiconPoslexAnalyses:
// vb, vbd, vbg, vbn, vbp and vbz all become the plain verb reading, and their probabilities are
// added up. A Penn tag missing from this table is counted as dropped.
constexpr PennReading kPennReadings[] = {
    {"nn", kTagN, "SGL"},   {"nns", kTagN, "PLU"}, {"nnp", kTagN, "PN"},  {"nnps", kTagN, "PLU_PN"},
    {"vb", kTagV, ""},      {"vbd", kTagV, ""},    {"vbg", kTagV, ""},    {"vbn", kTagV, ""},
    {"vbp", kTagV, ""},     {"vbz", kTagV, ""},    {"md", kTagV, "AUX"},  {"jj", kTagAJ, ""},
    {"jjr", kTagAJ, ""},    {"jjs", kTagAJ, ""},   {"rb", kTagAV, ""},    {"rbr", kTagAV, ""},
    {"rbs", kTagAV, ""},    {"in", kTagAP, ""},    {"dt", kTagAT, ""},    {"prp", kTagPD, ""},
    {"wp", kTagPD, ""},     {"cc", kTagC, ""},     {"cd", kTagNU, ""},    {"uh", kTagI, ""},
    {"to", kTagU, ""},
};

// Words the Penn tag IN marks that introduce clauses rather than phrases.
const std::set<std::string_view>& Subordinators() {
  // Looked up with the poslex key as it is written, so only lower-case keys match.
  static const std::set<std::string_view> kWords = {"although", "because", "if",     "lest",  "though",
                                                    "unless",   "whereas", "whether", "while", "whilst",
                                                    "than",     "that",    "so"};
  return kWords;
}

// ---- Lattice connection rules (the engine's, for counting) -------------------------

struct ModelNode {
  // Byte offsets into the word, with end exclusive: "dog" at the front of "dogs" is 0 to 3, and a
  // node that starts at 3 can follow it. Words are limited to kLexiconMaxKeyBytes before nodes are
  // made, so 16 bits are enough.
  int16_t start, end;
  uint8_t tag, kind;
  // Whether the reading's feature has the part PN. MayFollow uses it to let a proper noun take no
  // suffix but the possessive.
  bool pn;
};

bool IsPossessiveS(std::string_view s) { return s == "s" || s == "'s"; }

// The last resort of MayFollow for pairs that the tags and kinds alone did not settle. pt and pk
// are the tag and kind of the earlier node; a, k and s are the tag, kind and text of the one to
// attach. The rules are independent of each other, so their order does not change the answer.
bool SuffixAttaches(int pt, int pk, int a, int k, std::string_view s) {
  const bool apostrophe = s == "'";
  const bool affixLike = k == kKindC || k == kKindSuffix;
  if (k == kKindC && apostrophe && pk == kKindStem && (pt == kTagN || pt == kTagNU)) return true;
  // Lets a hyphen that is neither a suffix nor of kind C stand directly after a prefix or a stem.
  if (!affixLike && s == "-" && (pk == kKindPrefix || pk == kKindStem)) return true;
  if (!affixLike && pt == kTagNU && s == "'s") return true;
  if (k == kKindNone && a == kTagSymbol && apostrophe && (pk == kKindSuffix || pk == kKindPrefix) &&
      (pt == kTagAJ || pt == kTagN || pt == kTagV))
    return true;
  // Carries the "s" of "dogs" when the suffix reading has another tag than the noun before it, for
  // example a verb's; equal tags have already been accepted in MayFollow.
  if (affixLike && IsPossessiveS(s) && pk == kKindStem && (pt == kTagN || pt == kTagNU)) return true;
  if (affixLike && s == "ers" && a == kTagN && pt == kTagSymbol) return true;
  return false;
}

// NewTagger_MayFollow, step for step.
bool MayFollow(const ModelNode& p, int a, int k, std::string_view s, int e) {
  // Nodes connect only where one ends exactly at the other's start. LexiconLatticeNodes relies on
  // this when it passes -1 as the offset: no node ends there, so nothing links.
  if (p.end != e) return false;
  const int pt = p.tag, pk = p.kind;
  // True for a hyphen inside or at the end of the text, as in "co-op", but not for text that
  // starts with one. Such a candidate can follow only the start node or a symbol, which the two
  // tests of hyphenatedAfterWord below enforce.
  const bool hyphenated = !s.empty() && s[0] != '-' && s.find('-') != std::string_view::npos;
  const bool hyphenatedAfterWord = hyphenated && pt != kTagSymbol && pt != kTagStart;
  // Holds the earlier node's tag for the test at LJ. It is declared ahead of the first goto
  // because C++ forbids a jump past an initialised declaration into its scope. The labels form a
  // one-way chain, LD, then LE or LF, LC, LG, LB, LH, LJ and SUFFIX; stages may be skipped but no
  // jump leads back, so each call ends.
  int x = 0;
  if (pk == kKindStem && k == kKindSuffix && a != kTagSymbol && a != kTagEnd) {
    // Decides at once for a proper noun: "s" and "'s" attach, and any other suffix is refused even
    // if its tag equals the noun's.
    if (pt == kTagN && p.pn) return IsPossessiveS(s);
    if (hyphenatedAfterWord) return false;
    goto LD;
  }
  if (hyphenatedAfterWord) return false;
  if (k == kKindC) {
    if (pk == kKindStem) {
      if (a == pt) return true;
      if (pt == kTagStart) goto LB;
      goto LC;
    }
    if (pk == kKindC) goto LE;
    goto LD;
  }
  if (pk != kKindC) goto LD;
  if (k != kKindStem) goto LE;
  // The unknown-word tag is kept out of the equality test, so it never counts as agreeing with
  // another node's tag. Such a stem has to pass by position instead, through the start and symbol
  // tests.
  if (a != kTagUK) {
    if (a == pt) return true;
    // A noun part of kind C also accepts an adjective stem. For other tags the jump goes straight
    // to LB, since the start and symbol tests in between cannot hold when the earlier tag is a
    // noun.
    if (pt == kTagN) {
      if (a == kTagAJ) return true;
      goto LB;
    }
  }
  goto LF;
LF:
  // A stem may open the word whatever its tag is.
  if (pt == kTagStart) return true;
  goto LC;
LC:
  // After a symbol the question is the kind of the newcomer, not its tag: in "well-known" the stem
  // "known" passes through LG because the hyphen before it is a symbol node.
  if (pt == kTagSymbol) goto LG;
  goto LB;
LE:
  // The start node and a symbol lead to the same test: a prefix or a stem may begin there, while a
  // suffix goes on to the stricter rules.
  if (pt != kTagStart) goto LC;
  goto LG;
LG:
  if (k == kKindPrefix || k == kKindStem) return true;
  goto LB;
LD:
  // A prefix accepts a stem of its own tag. With another tag, or the unknown one, the stem has to
  // get through the later tests.
  if (pk == kKindPrefix) {
    if (k == kKindStem) {
      if (a != kTagUK && a == pt) return true;
      goto LF;
    }
    goto LE;
  }
  // Two stems may not touch, or many words would fall apart into short ones: "sun" and "set" do
  // not link to form "sunset". Two number stems are the exception. A one-byte stem is not refused
  // here but passes on to LF.
  if (pk == kKindStem && k == kKindStem) {
    if (s.size() < 2) goto LF;
    return pt == kTagNU && a == kTagNU;
  }
  goto LE;
LB:
  // Only a suffix or a stem can complete a word, so only after one of these is a symbol or the end
  // node accepted without further conditions.
  if (pk != kKindSuffix && pk != kKindStem) goto LH;
  if (a == kTagSymbol || a == kTagEnd) return true;
  if (pk == kKindStem) {
    if (k == kKindSuffix) {
      // A suffix attaches to a stem of its own tag. The stem tag 0 agrees with any suffix.
      if (a == pt || pt == 0) return true;
      if (a == kTagUK) goto SUFFIX;
      x = pt;
      goto LJ;
    }
    goto SUFFIX;
  }
  x = a == kTagUK ? 0 : pt;
  goto LJ;
// Reached when the earlier node is a prefix, of kind C, or has no kind, as the start and symbol
// nodes do.
LH:
  if (a != kTagUK) {
    x = pt;
    goto LJ;
  }
  goto SUFFIX;
LJ:
  if (x == kTagUK && a == kTagSymbol) return true;
  goto SUFFIX;
SUFFIX:
  return SuffixAttaches(pt, pk, a, k, s);
}

// These bytes, standing alone, make symbol nodes in LexiconLatticeNodes and are not looked up in
// the dictionary there. Longer substrings that contain them are looked up as usual.
bool IsPunctuation(unsigned char c) {
  return c == ';' || c == '!' || c == '\'' || c == ',' || c == '-' || c == '.' || c == '?';
}

// ---- Entries ----------------------------------------------------------------------

struct CmuKey {
  std::vector<CmuLexPron> lines;  // in file order
};

// Readings derived from CMU and poslex are always stems; prefixes and suffixes come in through the
// curated rows.
DictAnalysis Stem(uint8_t tag, uint16_t cost, uint16_t feature = 0) {
  DictAnalysis a;
  a.tag = tag;
  a.kind = kKindStem;
  a.feature = feature;
  a.cost = cost;
  return a;
}

// A tag of -1 leaves the pronunciation open to all readings of the entry. The phones are copied,
// so the result does not depend on the caller's lines.
DictPron Pron(const std::vector<uint8_t>& phones, int16_t tag) {
  DictPron p;
  p.phones = phones;
  p.tag = tag;
  return p;
}

// The row of one CMU key with its poslex readings.
DictEntrySource EntryOf(const std::string& key, const std::vector<CmuLexPron>& lines, const PoslexLine* poslex,
                        LexiconCounts* counts) {
  // lines must hold at least one pronunciation, since its first element is read without a test.
  // BuildLexicon meets this by creating a key only together with a line.
  DictEntrySource e;
  e.key = key;
  // The readings can stay empty even with a poslex line, when none of its tags is in the Penn
  // table. The word then falls back on CMU's own field, just like a word poslex lacks.
  if (poslex != nullptr) e.analyses = LexiconPoslexAnalyses(*poslex, &counts->droppedTags);
  if (e.analyses.empty()) {
    ++counts->posFallback;
    std::vector<uint8_t> tags;
    for (const CmuLexPron& l : lines) {
      // An untagged line counts as a noun, so at least one reading results.
      const uint8_t t = static_cast<uint8_t>(l.tag >= 0 ? l.tag : int16_t{kTagN});
      if (std::find(tags.begin(), tags.end(), t) == tags.end()) tags.push_back(t);
    }
    // The tags keep the order of the lines, each 2 dearer than the one before: lines tagged v, n,
    // v give a verb at kLexiconBestCost and a noun at kLexiconBestCost + 2.
    for (size_t i = 0; i < tags.size(); ++i)
      e.analyses.push_back(Stem(tags[i], static_cast<uint16_t>(kLexiconBestCost + 2 * i)));
  }

  std::vector<std::vector<uint8_t>> distinct;
  // Pronunciations are compared by their phones alone, so two lines that differ only in their tag
  // count as one here.
  for (const CmuLexPron& l : lines)
    if (std::find(distinct.begin(), distinct.end(), l.phones) == distinct.end()) distinct.push_back(l.phones);
  const bool anyTagged = std::any_of(lines.begin(), lines.end(), [](const CmuLexPron& l) { return l.tag >= 0; });
  // Without differing phones, or without a tag to choose by, one pronunciation for all readings is
  // enough. The first line wins; with three distinct untagged variants, two are counted as
  // dropped.
  if (distinct.size() == 1 || !anyTagged) {
    e.prons.push_back(Pron(lines.front().phones, -1));
    counts->variantsDropped += static_cast<int32_t>(distinct.size()) - 1;
    return e;
  }

  // A split: each reading takes the pronunciation of its tag.
  std::map<uint8_t, const std::vector<uint8_t>*> own;
  const std::vector<uint8_t>* untagged = nullptr;
  for (const CmuLexPron& l : lines) {
    if (l.tag >= 0) {
      // emplace keeps the first line of a tag and ignores later ones. The map stores pointers into
      // lines, which the caller keeps unchanged for the whole call.
      own.emplace(static_cast<uint8_t>(l.tag), &l.phones);
    } else if (untagged == nullptr) {
      untagged = &l.phones;
    }
  }
  // The pronunciation for readings whose tag has none of its own: the first untagged line, else
  // the noun's, else the first line.
  const std::vector<uint8_t>* fallback =
      untagged != nullptr ? untagged : own.count(kTagN) != 0 ? own.at(kTagN) : &lines.front().phones;
  // A tag that only CMU knows gets a reading behind all existing ones. If the dearest reading
  // costs 34, the first added one costs 44 and the next 54, up to kDictNumberMax. The map hands
  // out the tags in ascending number, which fixes who comes first.
  uint16_t dearest = 0;
  for (const DictAnalysis& a : e.analyses) dearest = std::max(dearest, a.cost);
  for (const auto& [tag, phones] : own) {
    // Captured by copy: clang 14 (the fuzz build) cannot capture a structured binding.
    const bool has =
        std::any_of(e.analyses.begin(), e.analyses.end(), [tag = tag](const DictAnalysis& a) { return a.tag == tag; });
    if (has) continue;
    dearest = static_cast<uint16_t>(std::min<int>(dearest + 10, kDictNumberMax));
    e.analyses.push_back(Stem(tag, dearest));
    ++counts->readingsAdded;
  }
  // The cut below keeps the tags that come first, so the readings have to be in order of cost.
  // Equal costs keep their earlier order, which makes the outcome repeatable.
  std::stable_sort(e.analyses.begin(), e.analyses.end(),
                   [](const DictAnalysis& x, const DictAnalysis& y) { return x.cost < y.cost; });
  std::vector<uint8_t> tags;
  for (const DictAnalysis& a : e.analyses)
    if (std::find(tags.begin(), tags.end(), a.tag) == tags.end()) tags.push_back(a.tag);
  // The cut removes whole tags, not single readings: a kept noun tag retains both its singular and
  // its plural reading, and the pronunciations stay within one per tag.
  if (tags.size() > static_cast<size_t>(kMaxProns)) {
    const std::vector<uint8_t> kept(tags.begin(), tags.begin() + kMaxProns);
    const size_t before = e.analyses.size();
    e.analyses.erase(std::remove_if(e.analyses.begin(), e.analyses.end(),
                                    [&](const DictAnalysis& a) {
                                      return std::find(kept.begin(), kept.end(), a.tag) == kept.end();
                                    }),
                     e.analyses.end());
    counts->readingsCut += static_cast<int32_t>(before - e.analyses.size());
    tags = kept;
  }
  std::vector<const std::vector<uint8_t>*> used;
  for (uint8_t t : tags) {
    // Every remaining tag gets a pronunciation, its own or the fallback, because a look-up by tag
    // has nothing else to turn to once the first pronunciation is tagged.
    const std::vector<uint8_t>* phones = own.count(t) != 0 ? own.at(t) : fallback;
    e.prons.push_back(Pron(*phones, t));
    // Compares the phones and not the pointers, since lines with different tags can hold equal
    // phones.
    if (std::none_of(used.begin(), used.end(), [&](const std::vector<uint8_t>* u) { return *u == *phones; }))
      used.push_back(phones);
  }
  counts->variantsDropped += static_cast<int32_t>(distinct.size() - used.size());
  // The tags can turn out to share one pronunciation after the cut. It is then stored once and
  // untagged, and the word does not count as split.
  if (used.size() == 1) {
    e.prons = {Pron(*used.front(), -1)};
    return e;
  }
  ++counts->splitWords;
  for (const DictPron& n : e.prons) {
    // Only a noun or adjective against a verb makes a stress homograph. The test of the flag below
    // makes a word count once, however many pairs differ.
    if (n.tag != kTagN && n.tag != kTagAJ) continue;
    for (const DictPron& v : e.prons) {
      if (v.tag == kTagV && v.phones != n.phones && (e.dFlags & kFlagStressHomograph) == 0) {
        e.dFlags |= kFlagStressHomograph;
        ++counts->stressHomographs;
      }
    }
  }
  return e;
}

// Adds a curated row's readings to an entry.
void AddRow(DictEntrySource* target, const DictEntrySource& row) {
  // When the row brings a prefix, suffix or other non-stem reading, the target's untagged
  // pronunciations must first be tied to its stem tags, or they would stand for the new reading
  // too. An untagged pronunciation of a word with noun and verb stems becomes one copy for each of
  // the two tags.
  std::vector<uint8_t> stemTags;
  for (const DictAnalysis& a : target->analyses)
    if (a.kind == kKindStem && std::find(stemTags.begin(), stemTags.end(), a.tag) == stemTags.end())
      stemTags.push_back(a.tag);
  if (!stemTags.empty() && std::any_of(row.analyses.begin(), row.analyses.end(),
                                       [](const DictAnalysis& a) { return a.kind != kKindStem; })) {
    std::vector<DictPron> tagged;
    for (const DictPron& p : target->prons) {
      // A pronunciation already bound to a tag or a feature is kept as it is.
      if (p.tag >= 0 || p.feature != 0) {
        tagged.push_back(p);
        continue;
      }
      for (uint8_t t : stemTags) {
        // Looks at the pronunciations from before the expansion: a tag that already has its own
        // gets no copy of the untagged one.
        const bool had =
            std::any_of(target->prons.begin(), target->prons.end(), [&](const DictPron& q) { return q.tag == t; });
        if (!had && tagged.size() < static_cast<size_t>(kMaxProns)) tagged.push_back(Pron(p.phones, t));
      }
    }
    target->prons = std::move(tagged);
  }
  // The row's readings and pronunciations go behind the existing ones in the order written; costs
  // are not compared or sorted again.
  target->analyses.insert(target->analyses.end(), row.analyses.begin(), row.analyses.end());
  target->prons.insert(target->prons.end(), row.prons.begin(), row.prons.end());
  if (row.hasSpell) {
    target->hasSpell = true;
    target->spell = row.spell;
  }
  if (!row.marks.empty()) target->marks = row.marks;
  // A negative origin or R byte means the row does not give one, and the target keeps its own.
  // Spelling and marks follow the same rule with their own tests, whereas the flags of both sides
  // are united.
  if (row.origin >= 0) {
    target->origin = row.origin;
    target->originNumber = row.originNumber;
  }
  if (row.rByte >= 0) target->rByte = row.rByte;
  target->dFlags |= row.dFlags;
}

// Each message carries the row's line number and key, so the caller passes it on without adding a
// place.
bool ValidateCurated(const CuratedRow& r, std::string* error) {
  const DictEntrySource& e = r.entry;
  const std::string where = "curated line " + std::to_string(r.line) + " ('" + e.key + "'): ";
  if (e.key.size() > static_cast<size_t>(kLexiconMaxKeyBytes)) return Fail(error, where + "key over 29 bytes");
  if (e.raw) return Fail(error, where + "a raw value has no place among the curated rows");
  if (e.prons.size() > static_cast<size_t>(kMaxProns)) return Fail(error, where + "more than seven pronunciations");
  // A row that adds is excused, because its readings may use the pronunciations of the entry it
  // joins. An untagged first pronunciation serves as the fallback, so such a row passes as well.
  if (r.adds || e.prons.empty() || e.prons.front().tag < 0) return true;
  // With a tagged first pronunciation the engine's look-up by tag has no
  // fallback: every stem reading needs a pronunciation of its tag.
  for (const DictAnalysis& a : e.analyses) {
    // Only stems are held to this; a prefix or suffix reading may lack a pronunciation of its tag.
    if (a.kind != kKindStem) continue;
    const bool has = std::any_of(e.prons.begin(), e.prons.end(), [&](const DictPron& p) { return p.tag == a.tag; });
    if (!has)
      return Fail(error, where + "the reading " + IrishDictNames().tags[a.tag] + " has no pronunciation of its tag");
  }
  return true;
}

// ---- Notice ------------------------------------------------------------------------

constexpr const char kCstrNotice[] = R"(                Centre for Speech Technology Research
                     University of Edinburgh, UK
                       Copyright (c) 1996,1997
                        All Rights Reserved.

  Permission is hereby granted, free of charge, to use and distribute
  this software and its documentation without restriction, including
  without limitation the rights to use, copy, modify, merge, publish,
  distribute, sublicense, and/or sell copies of this work, and to
  permit persons to whom this work is furnished to do so, subject to
  the following conditions:
   1. The code must retain the above copyright notice, this list of
      conditions and the following disclaimer.
   2. Any modifications must be clearly marked as such.
   3. Original authors' names are not deleted.
   4. The authors' names are not used to endorse or promote products
      derived from this software without specific prior written
      permission.

  THE UNIVERSITY OF EDINBURGH AND THE CONTRIBUTORS TO THIS WORK
  DISCLAIM ALL WARRANTIES WITH REGARD TO THIS SOFTWARE, INCLUDING
  ALL IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS, IN NO EVENT
  SHALL THE UNIVERSITY OF EDINBURGH NOR THE CONTRIBUTORS BE LIABLE
  FOR ANY SPECIAL, INDIRECT OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES
  WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN
  AN ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION,
  ARISING OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE OF
  THIS SOFTWARE.
)";

}  // namespace

// ---- CMU ------------------------------------------------------------------------------

bool LexiconParseCmuLine(std::string_view line, CmuLexLine* out) {
  *out = CmuLexLine{};
  // Reads ("KEY" POS (((ph ph) digit) ((ph) digit))). For example ("abbey" n (((ae b) 1) ((iy)
  // 0))) gives the key abbey, the field n and the phones ae1, b, iy0. After a false return, out
  // may hold the parts read so far.
  line = Trim(line);
  if (line.size() < 4 || line[0] != '(' || line[1] != '"') return false;
  const size_t close = line.find('"', 2);
  // An empty key is refused along with an unclosed one.
  if (close == std::string_view::npos || close == 2) return false;
  out->key = std::string(line.substr(2, close - 2));
  size_t at = close + 1;
  while (at < line.size() && line[at] == ' ') ++at;
  // The field ends at the next blank, so a line that stops right after it has no pronunciation and
  // is refused.
  const size_t posEnd = line.find(' ', at);
  if (posEnd == std::string_view::npos) return false;
  out->pos = std::string(line.substr(at, posEnd - at));
  at = posEnd;
  // Syllables: ((ph ph ...) digit)
  for (;;) {
    const size_t open = line.find("((", at);
    if (open == std::string_view::npos) break;
    // The first syllable has one more parenthesis before it, the one that opens the list, so
    // further opening ones are skipped until a phone starts.
    size_t start = open + 2;
    while (start < line.size() && line[start] == '(') ++start;
    const size_t end = line.find(')', start);
    // One blank and a digit must follow the syllable's closing parenthesis. The length test comes
    // first, so a line cut off here is refused without reading beyond its end.
    if (end == std::string_view::npos || end + 2 >= line.size() || line[end + 1] != ' ') return false;
    const char digit = line[end + 2];
    if (digit < '0' || digit > '2') return false;
    std::string_view phones = line.substr(start, end - start);
    size_t p = 0;
    while (p < phones.size()) {
      while (p < phones.size() && phones[p] == ' ') ++p;
      size_t q = p;
      while (q < phones.size() && phones[q] != ' ') ++q;
      if (q > p) {
        std::string name(phones.substr(p, q - p));
        // The syllable's stress is carried by its vowel alone; consonants keep their bare names.
        // LexiconConvertCmuLine later recognises the vowels by this digit.
        if (CmuVowels().count(name) != 0) name += digit;
        out->phones.push_back(std::move(name));
      }
      p = q;
    }
    // Continues behind the digit, so the search for the next "((" cannot find the same syllable
    // again.
    at = end + 3;
  }
  // A well-formed line without a single phone does not count as an entry.
  return !out->phones.empty();
}

CmuSkip LexiconConvertCmuLine(const CmuLexLine& line, const LangProfile& profile, const PhoneMap& map, std::string* key,
                              CmuLexPron* pron, std::string* unmapped) {
  *pron = CmuLexPron{};
  *key = Lower(line.key);
  // The key is folded first, so capitals alone do not cost a word its place. The caller's key is
  // set even when the line is skipped.
  if (!KeyBytesOk(*key)) return CmuSkip::kKey;
  // The primary stress is added to the source's phone, so that the map
  // gives the stressed vowel of the build (er0 -> er1 -> ER1).
  std::vector<std::string> phones = line.phones;
  // One pass finds the first vowel and whether a primary stress exists at all. A vowel is known by
  // its final digit, which the parser gave to vowels only.
  int first = -1;
  bool primary = false;
  for (size_t i = 0; i < phones.size(); ++i) {
    const std::string& p = phones[i];
    const bool vowel = !p.empty() && p.back() >= '0' && p.back() <= '2';
    if (vowel && first < 0) first = static_cast<int>(i);
    if (vowel && p.back() == '1') primary = true;
  }
  if (first < 0) return CmuSkip::kNoVowel;
  // The first vowel is chosen even if another has a secondary stress: ah0 b ih2 t becomes ah1 b
  // ih2 t. No other digit changes.
  if (!primary) {
    phones[static_cast<size_t>(first)].back() = '1';
    pron->stressAdded = true;
  }
  const bool scottish = std::string_view(profile.code) == "ste";
  // The Scottish build's phones come from its own table, which reads the
  // word's spelling for some vowels; the phone map is not used.
  if (scottish && !LexiconScottishPhones(*key, phones, &pron->phones, unmapped)) return CmuSkip::kUnmapped;
  for (size_t i = 0; i < phones.size() && !scottish; ++i) {
    // The map sees the following phone as well, which can influence the choice; at the end of the
    // word it is empty.
    std::string_view next = i + 1 < phones.size() ? std::string_view(phones[i + 1]) : std::string_view();
    const MappedPhone m = MapCorpusPhone(map, profile, phones[i], next);
    if (m.kind != MappedKind::kPhone) {
      // Reports the phone with its stress digit, after a primary stress may have been added, so
      // the caller's tally distinguishes ah0 from ah1.
      if (unmapped != nullptr) *unmapped = phones[i];
      return CmuSkip::kUnmapped;
    }
    pron->phones.push_back(m.code);
  }
  // Tests again on the build's own codes: a source vowel may have been mapped to a code that this
  // profile does not list as a vowel with a stress digit.
  if (std::none_of(pron->phones.begin(), pron->phones.end(), [&](uint8_t c) { return StressDigit(profile, c) >= 0; }))
    return CmuSkip::kNoVowel;
  pron->tag = TagOfCmuField(line.pos);
  return CmuSkip::kNone;
}

// ---- poslex -------------------------------------------------------------------------------

bool LexiconParsePoslexLine(std::string_view line, PoslexLine* out) {
  *out = PoslexLine{};
  // Reads ("KEY" ((tag score) (tag score)) ()). For example ("light" ((nn -9.5) (jj -10)) ())
  // gives the key light and two scores in the order of the line.
  line = Trim(line);
  if (line.size() < 6 || line[0] != '(' || line[1] != '"') return false;
  // The key ends at the quote followed by a blank and two parentheses rather than at the first
  // quote, so a key that contains a quote is read whole.
  const size_t close = line.find("\" ((", 2);
  if (close == std::string_view::npos) return false;
  out->key = std::string(line.substr(2, close - 2));
  // Lands on the second of the two parentheses, which opens the first pair.
  size_t at = close + 3;
  for (;;) {
    const size_t open = line.find('(', at);
    if (open == std::string_view::npos) break;
    const size_t end = line.find(')', open);
    if (end == std::string_view::npos) return false;
    std::string_view pair = line.substr(open + 1, end - open - 1);
    at = end + 1;
    if (pair.empty()) break;  // "()": the end of the scores
    const size_t blank = pair.find(' ');
    if (blank == std::string_view::npos) return false;
    const std::string tag(pair.substr(0, blank));
    const std::string number(Trim(pair.substr(blank + 1)));
    char* rest = nullptr;
    const double score = std::strtod(number.c_str(), &rest);
    // The whole text after the blank has to be a number: an empty one or one with something behind
    // it, such as "-9.5x", makes the line bad.
    if (rest == number.c_str() || *rest != '\0') return false;
    out->scores.emplace_back(tag, score);
  }
  return true;
}

// Turns log scores into costs in three steps: scores that give the same tag and feature are summed
// as probabilities, the sums are sorted, and each becomes a cost by its distance from the best
// one. The result is empty when no tag is known, which makes EntryOf use the CMU field.
std::vector<DictAnalysis> LexiconPoslexAnalyses(const PoslexLine& line, int32_t* dropped) {
  struct Reading {
    uint8_t tag;
    uint16_t feature;
    double probability;
    size_t order;
  };
  std::vector<Reading> readings;
  const bool subordinator = Subordinators().count(line.key) != 0;
  for (const auto& [penn, score] : line.scores) {
    const PennReading* found = nullptr;
    for (const PennReading& r : kPennReadings)
      if (penn == r.penn) found = &r;
    if (found == nullptr) {
      if (dropped != nullptr) ++*dropped;
      continue;
    }
    uint8_t tag = found->tag;
    // Done before the search for an equal reading, so that a subordinator's "in" score joins its
    // "cc" score, if it has one, in a single conjunction reading.
    if (tag == kTagAP && subordinator) tag = kTagC;
    const uint16_t feature = static_cast<uint16_t>(FeatureIndex(found->feature));
    auto it = std::find_if(readings.begin(), readings.end(),
                           [&](const Reading& r) { return r.tag == tag && r.feature == feature; });
    if (it == readings.end()) {
      readings.push_back({tag, feature, 0.0, readings.size()});
      it = readings.end() - 1;
    }
    // Probabilities can be added, logarithms cannot: vb at -9 and vbp at -10 together make a verb
    // reading of about -8.69.
    it->probability += std::exp(score);
  }
  double best = 0;
  for (const Reading& r : readings) best = std::max(best, r.probability);
  std::vector<DictAnalysis> out;
  if (readings.empty()) return out;
  // Puts the cheapest reading first; equal probabilities keep the order of the line.
  std::stable_sort(readings.begin(), readings.end(), [](const Reading& x, const Reading& y) {
    return x.probability > y.probability;
  });
  for (const Reading& r : readings) {
    // The best reading is 0 units away and costs exactly kLexiconBestCost. One that is e times
    // less probable is 1 unit away and costs kLexiconCostPerUnit more, rounded. Costs are thus
    // relative to the word and say nothing about how common the word is.
    const double units = std::log(best) - std::log(r.probability);
    const long cost = kLexiconBestCost + std::lround(kLexiconCostPerUnit * units);
    // The limit is applied while the value is still a long, before it is narrowed to 16 bits.
    out.push_back(Stem(r.tag, static_cast<uint16_t>(std::min<long>(cost, kLexiconMaxCost)), r.feature));
  }
  return out;
}

// ---- Curated rows ----------------------------------------------------------------------

bool LexiconParseCurated(const std::string& text, std::vector<CuratedRow>* rows, std::string* error) {
  rows->clear();
  int32_t number = 0;
  bool ok = true;
  ForEachLine(text, [&](std::string_view raw) {
    // Counted before any test, so that blank lines and comments are included and the messages name
    // the line of the text.
    ++number;
    // ForEachLine cannot be stopped, so after the first error the remaining lines are passed over.
    // rows then still holds the rows read before it.
    if (!ok) return;
    std::string_view line = Trim(raw);
    if (line.empty() || line[0] == '#') return;
    const size_t blank = line.find_first_of(" \t");
    const std::string where = "curated line " + std::to_string(number) + ": ";
    if (blank == std::string_view::npos) {
      ok = Fail(error, where + "a row is SOURCE KEY,...");
      return;
    }
    CuratedRow row;
    row.line = number;
    row.source = std::string(line.substr(0, blank));
    // A source may name several origins joined by plus signs, as in "cmu+project", and each part
    // is checked. The loop also looks at the part behind a final plus, which is empty and
    // therefore refused.
    size_t start = 0;
    while (start <= row.source.size()) {
      size_t end = row.source.find('+', start);
      if (end == std::string::npos) end = row.source.size();
      const std::string part = row.source.substr(start, end - start);
      if (part != "cmu" && part != "poslex" && part != "project") {
        ok = Fail(error, where + "the source '" + row.source + "' is not cmu, poslex or project");
        return;
      }
      start = end + 1;
    }
    std::string rest(Trim(line.substr(blank)));
    // A plus before the key marks a row that extends an entry instead of replacing it. It is
    // removed because the parser of the row does not expect it.
    if (!rest.empty() && rest[0] == '+') {
      row.adds = true;
      rest.erase(0, 1);
    }
    std::string why;
    if (!ParseDictSourceLine(rest, IrishDictNames(), &row.entry, &why)) {
      ok = Fail(error, where + why);
      return;
    }
    if (!ValidateCurated(row, &why)) {
      // This message already names the line, unlike the parser's above.
      ok = Fail(error, why);
      return;
    }
    rows->push_back(std::move(row));
  });
  return ok;
}

// Builds the source form KEY,readings,pronunciations and, if there are any, a comma and the
// extras. A raw entry is only KEY,=value. Within a part, semicolons separate the items.
std::string LexiconEntryText(const DictEntrySource& e) {
  const DictNameTables& names = IrishDictNames();
  // An index of 0 or past the table has no name to print and is written as a number, so that no
  // value is lost.
  auto tagName = [&](int t) { return t > 0 && t < names.tagCount ? std::string(names.tags[t]) : std::to_string(t); };
  auto featureName = [&](int f) {
    return f > 0 && f < names.featureCount ? std::string(names.features[f]) : std::to_string(f);
  };
  std::string out = e.key + ",";
  if (e.raw) return out + "=" + e.rawValue;
  for (size_t i = 0; i < e.analyses.size(); ++i) {
    const DictAnalysis& a = e.analyses[i];
    if (i > 0) out += ';';
    out += tagName(a.tag);
    if (a.feature != 0) out += "/" + featureName(a.feature);
    // A stem is the normal case and gets no mark. The letter is picked by kind - 1, so kind 2
    // prints "c", 4 prints "x" and 5 prints "p"; a kind outside 1 to 6 prints "s".
    if (a.kind != kKindStem) out += std::string("@") + "tcdxps"[a.kind >= 1 && a.kind <= 6 ? a.kind - 1 : 5];
    out += "=" + std::to_string(a.cost);
  }
  out += ',';
  for (size_t i = 0; i < e.prons.size(); ++i) {
    const DictPron& p = e.prons[i];
    if (i > 0) out += ';';
    for (size_t k = 0; k < p.phones.size(); ++k) {
      if (k > 0) out += ' ';
      const uint8_t c = p.phones[k];
      // The three boundary codes have signs of their own and are tested before the phone table is
      // consulted.
      if (c == names.syllableBreak) out += "-";
      else if (c == names.partBoundary) out += "#";
      else if (c == names.morphemeBoundary) out += "^";
      else out += c < names.phoneCount ? names.phones[c] : std::to_string(c);
    }
    // A pronunciation without tag and feature has no colon. With a feature alone, the slash
    // follows the colon directly.
    if (p.tag >= 0 || p.feature != 0) {
      out += ":";
      if (p.tag >= 0) out += tagName(p.tag);
      if (p.feature != 0) out += "/" + featureName(p.feature);
    }
  }
  std::string extras;
  // Puts a blank between items but not before the first, and leaves extras empty when no item is
  // set, so that the closing comma can be omitted.
  auto add = [&](const std::string& item) { extras += (extras.empty() ? "" : " ") + item; };
  if (e.hasSpell) add("S=" + e.spell);
  if (!e.marks.empty()) add("M=" + e.marks);
  if (e.origin >= 0) {
    std::string o = e.origin < names.originCount ? names.origins[e.origin] : std::to_string(e.origin);
    if (e.originNumber != 0) o += "/" + std::to_string(e.originNumber);
    add("O=" + o);
  }
  if (e.rByte >= 0) add("R=" + std::to_string(e.rByte));
  if (e.dFlags != 0) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", e.dFlags);
    add(std::string("D=") + hex);
  }
  if (!extras.empty()) out += "," + extras;
  return out;
}

// ---- Lattice model ------------------------------------------------------------------------

LatticeKeys LexiconLatticeKeys(const std::vector<DictEntrySource>& entries) {
  LatticeKeys keys;
  keys.reserve(entries.size() * 2);
  for (const DictEntrySource& e : entries) {
    // A raw entry or one without readings cannot make a node, so its key is left out and look-ups
    // treat it as unknown.
    if (e.raw || e.analyses.empty()) continue;
    std::vector<LatticeAnalysis>& list = keys[e.key];
    // Of the feature, the connection rules need only whether it marks a proper noun.
    for (const DictAnalysis& a : e.analyses) list.push_back({a.tag, a.kind, FeatureHasPN(a.feature)});
  }
  return keys;
}

// Counts the nodes the engine would make for a word. It tries each substring by start and then by
// length, and adds a node for each reading that MayFollow lets join a node ending at that start.
// Going from left to right means the possible predecessors are there before their successors are
// tested. With listKeys the keys that made nodes are returned as well.
LatticeCount LexiconLatticeNodes(std::string_view word, const LatticeKeys& keys, bool listKeys) {
  LatticeCount result;
  const int32_t n = static_cast<int32_t>(word.size());
  // A word too long for a key is reported as an overflow with 0 nodes and is not examined.
  if (n > kLexiconMaxKeyBytes) {
    result.overflow = true;
    return result;
  }
  std::vector<ModelNode> nodes;
  nodes.reserve(kLexiconLatticeLimit);
  // The start node has no length and ends at 0, so it is what the first substrings attach to.
  nodes.push_back({0, 0, kTagStart, kKindNone, false});
  auto linked = [&](int a, int k, std::string_view s, int e) {
    for (const ModelNode& p : nodes)
      if (MayFollow(p, a, k, s, e)) return true;
    return false;
  };
  std::string sub;
  for (int32_t j = 0; j < n && !result.overflow; ++j) {
    for (int32_t len = 1; len <= n - j && !result.overflow; ++len) {
      sub.assign(word.substr(static_cast<size_t>(j), static_cast<size_t>(len)));
      if (len == 1 && IsPunctuation(static_cast<unsigned char>(sub[0]))) {
        // Punctuation can need two nodes, one for an unknown stem and one for the symbol, so room
        // for both is checked before either is added.
        if (static_cast<int32_t>(nodes.size()) + 2 >= kLexiconLatticeLimit) {
          result.overflow = true;
          break;
        }
        const int16_t a = static_cast<int16_t>(j), b = static_cast<int16_t>(j + 1);
        // If a known piece ends here, the symbol attaches to it and no unknown stem is needed.
        if (linked(kTagSymbol, kKindNone, sub, a)) {
          nodes.push_back({a, b, kTagSymbol, kKindNone, false});
          continue;
        }
        // Otherwise the letters before the symbol become one unknown stem, from behind the nearest
        // earlier hyphen or from the word's start. In "ab-xyz-" the second hyphen is at 6, the
        // search finds the one at 2, and the stem is "xyz" from 3 to 6. The byte just before the
        // symbol is not searched, so the stem has at least one byte. At offset 0 this is -1, and
        // nothing links.
        int32_t e = a - 1;
        if (a > 1) {
          e = 0;
          for (int32_t i = a - 2; i >= 0; --i) {
            if (word[static_cast<size_t>(i)] == '-') {
              e = i + 1;
              break;
            }
          }
        }
        std::string stem;
        if (e >= 0 && a > e) stem = word.substr(static_cast<size_t>(e), static_cast<size_t>(a - e));
        // The order matters: the unknown stem must be in the list before the symbol is tried
        // again, because it may be the only node the symbol can attach to.
        if (linked(kTagUK, kKindStem, stem, e)) nodes.push_back({static_cast<int16_t>(e), a, kTagUK, kKindStem, false});
        if (linked(kTagSymbol, kKindNone, sub, a)) nodes.push_back({a, b, kTagSymbol, kKindNone, false});
        continue;
      }
      const auto hit = keys.find(sub);
      if (hit == keys.end()) continue;
      bool made = false;
      for (const LatticeAnalysis& an : hit->second) {
        // One place stays free for the end node.
        if (static_cast<int32_t>(nodes.size()) >= kLexiconLatticeLimit - 1) {
          result.overflow = true;
          break;
        }
        // Values outside the named range have no meaning in the connection rules and make no node.
        if (an.tag > kTagLast || an.kind > kKindLast) continue;
        bool any = false;
        for (const ModelNode& p : nodes) {
          if (p.end == j && MayFollow(p, an.tag, an.kind, sub, j)) {
            any = true;
            break;
          }
        }
        if (!any) continue;
        // One node per reading, however many predecessors accept it.
        nodes.push_back({static_cast<int16_t>(j), static_cast<int16_t>(j + len), an.tag, an.kind, an.properNoun});
        made = true;
      }
      // A key is listed once for each start at which it made a node, so "a" can appear several
      // times for one word. The pruning in BuildLexicon uses these repeats as a weight.
      if (made && listKeys) result.keys.push_back(sub);
    }
  }
  // The end node counts only if some path reaches the end of the word, and it is left out after an
  // overflow, where the count is incomplete anyway.
  result.nodes = static_cast<int32_t>(nodes.size()) + (!result.overflow && linked(kTagEnd, kKindNone, "", n) ? 1 : 0);
  return result;
}

// ---- The build ----------------------------------------------------------------------------

bool BuildLexicon(const LexiconInputs& inputs, const LangProfile& profile, const PhoneMap& map, LexiconBuild* build,
                  std::string* error) {
  *build = LexiconBuild{};
  LexiconCounts& c = build->counts;

  // CMU rows, by folded key.
  std::unordered_map<std::string, CmuKey> cmu;
  std::vector<std::string> order;
  // The codes that occur in accepted CMU rows. It fills cmuPhones and later shows which phones
  // only curated rows use.
  std::array<bool, 256> cmuCodes{};
  CmuLexLine line;
  std::string key, unmapped;
  ForEachLine(inputs.cmu, [&](std::string_view raw) {
    if (Trim(raw).empty()) return;
    // Lines of another form are counted and passed over; they do not fail the build.
    if (!LexiconParseCmuLine(raw, &line)) {
      ++c.cmuBadLines;
      return;
    }
    ++c.cmuLines;
    CmuLexPron pron;
    switch (LexiconConvertCmuLine(line, profile, map, &key, &pron, &unmapped)) {
      case CmuSkip::kKey:
        ++c.skippedKey;
        return;
      case CmuSkip::kUnmapped:
        ++c.skippedUnmapped;
        ++build->unmappedPhones[unmapped];
        return;
      case CmuSkip::kNoVowel:
        ++c.skippedNoVowel;
        return;
      case CmuSkip::kNone:
        break;
    }
    if (pron.stressAdded) ++c.stressAdded;
    if (HasCapital(line.key)) ++c.foldedKeys;
    // Only reached by accepted rows, so a skipped word does not make its phones count as present.
    for (uint8_t code : pron.phones) cmuCodes[code] = true;
    // Keys that differ only in capitals meet here: the lines of "Polish" and "polish" are
    // collected under "polish" in file order, and EntryOf chooses among them.
    auto [it, fresh] = cmu.try_emplace(key);
    if (fresh) order.push_back(key);
    it->second.lines.push_back(std::move(pron));
  });
  for (int i = 1; i < 256; ++i)
    if (cmuCodes[static_cast<size_t>(i)]) build->cmuPhones.push_back(static_cast<uint8_t>(i));

  // poslex readings, by key.
  std::unordered_map<std::string, PoslexLine> poslex;
  ForEachLine(inputs.poslex, [&](std::string_view raw) {
    if (Trim(raw).empty()) return;
    PoslexLine p;
    if (!LexiconParsePoslexLine(raw, &p)) {
      ++c.poslexBadLines;
      return;
    }
    ++c.poslexLines;
    // A later line with the same key replaces the earlier one. These keys are not folded, so a CMU
    // word finds only the line written in its own lower-case form.
    poslex[p.key] = std::move(p);
  });

  std::map<std::string, DictEntrySource> entries;
  std::unordered_map<std::string, double> frequency;  // best poslex log probability
  for (const std::string& k : order) {
    const auto ps = poslex.find(k);
    const PoslexLine* p = ps != poslex.end() ? &ps->second : nullptr;
    if (p != nullptr) {
      ++c.poslexUsed;
      // Stays at -1e9 for a line without scores, which ranks the word with those poslex does not
      // know when short keys are pruned.
      double best = -1e9;
      for (const auto& s : p->scores) best = std::max(best, s.second);
      frequency[k] = best;
    }
    entries.emplace(k, EntryOf(k, cmu.at(k).lines, p, &c));
  }

  // Curated rows win.
  std::vector<CuratedRow> curated;
  // Unlike a bad CMU or poslex line, an error in the curated text ends the build.
  if (!LexiconParseCurated(inputs.curated, &curated, error)) return false;
  if (std::string_view(profile.code) == "ste") {
    // The rows are written in the Irish build's phones: renamed, or left
    // out when a phone has no Scottish counterpart.
    std::vector<CuratedRow> kept;
    for (CuratedRow& r : curated) {
      bool ok = true;
      // After the first failure the remaining pronunciations are no longer renamed. That leaves no
      // half-renamed row behind, because the whole row is dropped.
      for (DictPron& p : r.entry.prons) ok = ok && LexiconIrishPhonesToScottish(&p.phones);
      if (ok) kept.push_back(std::move(r));
      else ++c.curatedDropped;
    }
    curated.swap(kept);
  }
  // Every key a curated row touches, whether added, replaced or new. The pruning below must not
  // remove these.
  std::unordered_set<std::string> curatedKeys;
  for (const CuratedRow& r : curated) {
    curatedKeys.insert(r.entry.key);
    // Looked up anew for each row, so rows of one key take effect in their written order: an
    // adding row extends what an earlier row put in place, and a replacing row discards what came
    // before it.
    auto it = entries.find(r.entry.key);
    if (r.adds) {
      ++c.curatedAdded;
      // An adding row without an entry to join starts from an empty one, so both cases go through
      // AddRow.
      if (it == entries.end()) {
        DictEntrySource fresh;
        fresh.key = r.entry.key;
        it = entries.emplace(r.entry.key, std::move(fresh)).first;
      }
      AddRow(&it->second, r.entry);
    } else if (it != entries.end()) {
      ++c.curatedReplaced;
      it->second = r.entry;
    } else {
      ++c.curatedNew;
      entries.emplace(r.entry.key, r.entry);
    }
  }
  // Comes after the curated rows, so a poslex word that gets its entry from one of them is not
  // counted.
  for (const auto& [k, p] : poslex)
    if (entries.count(k) == 0) ++c.poslexWithoutRow;

  // Phones of curated rows that no CMU row has: the demo voice has no
  // unit for them.
  for (const CuratedRow& r : curated) {
    for (const DictPron& p : r.entry.prons) {
      for (uint8_t code : p.phones) {
        // The bound is tested before the code is used as an index. Codes with a voicing of 0 are
        // not reported.
        if (code < profile.phoneTableSize && profile.voicing[code] != 0 && !cmuCodes[code])
          build->curatedOutside.push_back(profile.phoneNames[code] + " (" + r.entry.key + ")");
      }
    }
  }

  // Lattice sizes: every lower-case key and every sentence word.
  {
    // The lattice works on its own table made from a copy. The entries themselves stay in the map,
    // from which keys can still be erased by name.
    std::vector<DictEntrySource> flat;
    flat.reserve(entries.size());
    for (const auto& [k, e] : entries) flat.push_back(e);
    LatticeKeys keys = LexiconLatticeKeys(flat);
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    // seen keeps a word from being counted twice when it is both a key and a sentence word. Keys
    // with capitals are passed over, but sentence words are folded and then checked.
    for (const auto& [k, e] : entries)
      if (!HasCapital(k) && seen.insert(k).second) words.push_back(k);
    for (const std::string& w : inputs.sentenceWords) {
      const std::string l = Lower(w);
      if (!l.empty() && l.size() <= static_cast<size_t>(kLexiconMaxKeyBytes) && seen.insert(l).second)
        words.push_back(l);
    }
    c.wordsChecked = static_cast<int32_t>(words.size());
    // A count one short of the limit is already treated as full, the same margin
    // LexiconLatticeNodes uses before it adds a reading.
    auto atLimit = [](const LatticeCount& n) { return n.overflow || n.nodes >= kLexiconLatticeLimit - 1; };
    std::vector<std::string> over;
    for (const std::string& w : words) {
      const LatticeCount n = LexiconLatticeNodes(w, keys);
      if (atLimit(n)) {
        over.push_back(w);
      } else if (n.nodes > c.maxNodes) {
        c.maxNodes = n.nodes;
        c.maxNodesWord = w;
      }
    }
    // Each round removes one short key that makes nodes in the words at the limit, then counts
    // only those words again. It ends when no word is left or no key may be removed; since every
    // round takes a key away, it cannot run forever.
    while (!over.empty()) {
      std::map<std::string, int32_t> candidates;
      for (const std::string& w : over) {
        // Only keys of up to three bytes outside the curated rows are candidates. The number is
        // how often the key made nodes at some start, over all words at the limit.
        for (const std::string& k : LexiconLatticeNodes(w, keys, true).keys)
          if (k.size() <= 3 && curatedKeys.count(k) == 0) ++candidates[k];
      }
      if (candidates.empty()) break;
      auto rarer = [&](const std::pair<const std::string, int32_t>& x, const std::pair<const std::string, int32_t>& y) {
        // A key without a poslex score ranks as the rarest and goes first. Among equally rare ones
        // the key with more uses in the affected words goes; if these are equal too, min_element
        // returns the first in key order, so the result is repeatable.
        const double fx = frequency.count(x.first) != 0 ? frequency.at(x.first) : -1e9;
        const double fy = frequency.count(y.first) != 0 ? frequency.at(y.first) : -1e9;
        if (fx != fy) return fx < fy;
        return x.second > y.second;
      };
      const std::string victim = std::min_element(candidates.begin(), candidates.end(), rarer)->first;
      // Both tables must lose the key: the lattice table for the next count, and the entries so
      // that the written dictionary matches what was counted.
      keys.erase(victim);
      entries.erase(victim);
      build->pruned.push_back(victim);
      std::vector<std::string> still;
      for (const std::string& w : over) {
        const LatticeCount n = LexiconLatticeNodes(w, keys);
        if (atLimit(n)) {
          still.push_back(w);
        } else if (n.nodes > c.maxNodes) {
          c.maxNodes = n.nodes;
          c.maxNodesWord = w;
        }
      }
      over.swap(still);
    }
    // Words that no pruning could help are handed to the caller and do not fail the build.
    build->overLimit = over;
    c.prunedKeys = static_cast<int32_t>(build->pruned.size());
  }

  for (auto& [k, e] : entries) {
    c.readings += static_cast<int32_t>(e.analyses.size());
    c.pronunciations += static_cast<int32_t>(e.prons.size());
    // Moves the entries out in key order; the sizes are read first because the map's entries are
    // spent afterwards. All later steps use build->entries.
    build->entries.push_back(std::move(e));
  }
  c.entries = static_cast<int32_t>(build->entries.size());

  // The word list: each word once, in lower case where the dictionary has it so.
  std::map<std::string, std::string> folded;
  for (const DictEntrySource& e : build->entries) {
    // One word per folded form: if both "US" and "us" are keys, "us" is listed. If only forms with
    // capitals exist, the first in key order stays.
    auto [it, fresh] = folded.emplace(Lower(e.key), e.key);
    if (!fresh && !HasCapital(e.key)) it->second = e.key;
  }
  for (const auto& [f, w] : folded) build->wab.push_back(w);
  c.wabWords = static_cast<int32_t>(build->wab.size());

  // TppDict: names with their word count.
  if (!ParseDictSource(inputs.tpp, IrishDictNames(), &build->tpp, error)) return Fail(error, "names: " + *error);
  for (const DictEntrySource& e : build->tpp) {
    // A name's words are joined by hyphens, so their number is the hyphens plus one:
    // "new-york-city" has three and needs the raw value C3.
    const int32_t words = 1 + static_cast<int32_t>(std::count(e.key.begin(), e.key.end(), '-'));
    if (!e.raw || e.rawValue.size() != 2 || e.rawValue[0] != 'C' || e.rawValue[1] != static_cast<char>('0' + words))
      return Fail(error, "names: '" + e.key + "' needs the value C" + std::to_string(words));
  }
  c.tppEntries = static_cast<int32_t>(build->tpp.size());
  // Runs last, on the finished entries and word list, because the checks above read tags and
  // features through the Irish name tables.
  if (std::string_view(profile.code) == "ste" && !LexiconEntriesToScottish(&build->entries, &build->wab, error))
    return false;
  return true;
}

bool LexiconTaggerFiles(const LexiconBuild& build, const std::string& languageCode, std::vector<ContainerEntry>* files,
                        std::string* error) {
  // Emptied first, so a caller sees no files of an earlier call after a failure.
  files->clear();
  std::vector<DictRecord> main, tpp;
  DictSetFiles mainSet, tppSet;
  std::vector<uint8_t> wab;
  HashSetOptions options;
  // The steps run from left to right and stop at the first failure, and both record lists exist
  // before the sets are built from them. files is filled only when all have succeeded.
  if (!DictRecordsFromEntries(build.entries, &main, error) || !DictRecordsFromEntries(build.tpp, &tpp, error) ||
      !BuildDictSet(main, options, &mainSet, error) || !BuildDictSet(tpp, options, &tppSet, error) ||
      !WabListFile(build.wab, &wab, error)) {
    return false;
  }
  // The file names depend on the language code. TakeCommonTaggerFiles relies on this to recognise
  // a folder made for another build.
  const DictSetNames m = TextAnalDicSetNames(languageCode);
  const DictSetNames t = TppDictSetNames(languageCode);
  *files = {
      {m.params, mainSet.params}, {m.records, mainSet.records}, {m.index, mainSet.index}, {m.check, mainSet.check},
      {t.params, tppSet.params},  {t.records, tppSet.records},  {t.index, tppSet.index},  {t.check, tppSet.check},
      {"wab.txt2", wab},
  };
  return true;
}

const std::string& LexiconNoticeText() {
  // Put together on the first call and returned by reference from then on. The embedded licence
  // text has to stay word for word, as it demands itself, and it also asks for modifications to be
  // marked. The list of changes at the end therefore has to follow any change in how the entries
  // are derived.
  static const std::string kText = std::string(
                                       "Pronouncing dictionary of the tagger folder\n"
                                       "===========================================\n\n"
                                       "The files beside this notice (hashparams.rs, irettsdict.rs, hashidx.rs,\n"
                                       "hashcont.rs, wab.txt2) are derived from two works of the Centre for Speech\n"
                                       "Technology Research, University of Edinburgh, as packaged by Debian:\n\n"
                                       "  festlex-cmu: an American English lexicon based on CMUDICT 0.4\n"
                                       "  (cmudict-0.4.out). CMUDICT falls under a similar free licence that has\n"
                                       "  no commercial restrictions.\n"
                                       "  festlex-poslex: a part-of-speech lexicon (wsj.wp39.poslexR) derived\n"
                                       "  from the Penn Tree Bank distributed by the LDC, in turn derived from\n"
                                       "  data from the Wall Street Journal.\n\n"
                                       "Both are distributed under the following notice:\n\n") +
                                   kCstrNotice +
                                   "\nMODIFIED VERSION. These files are not the original works. Changes:\n"
                                   "  - phones converted to the Irish English build's phones with the demo\n"
                                   "    voice's phone map (bench/demo_voice/us_radio_to_ire.map);\n"
                                   "  - entries without a primary stress given one on their first vowel;\n"
                                   "  - keys folded to lower case; entries with unmapped phones, no vowel or\n"
                                   "    keys over 29 bytes left out; rare keys of 1-3 letters pruned;\n"
                                   "  - Penn part-of-speech scores mapped to the engine's tags and turned\n"
                                   "    into per-word costs; CMU's part-of-speech splits made readings;\n"
                                   "  - rows written for this project (function words with weak and full\n"
                                   "    forms, homographs, affixes, acronyms, names) replace or extend the\n"
                                   "    derived rows; the second dictionary (names) is written for the\n"
                                   "    project and holds no data of either work.\n\n"
                                   "The names of the original authors are kept above. They are not used to\n"
                                   "endorse or promote this product, and the original authors have not\n"
                                   "endorsed it.\n";
  return kText;
}

// ---- Using a lexicon folder ---------------------------------------------------------------

bool TakeCommonTaggerFiles(const std::string& lexFolder, const std::string& language,
                           std::vector<ContainerEntry>* entries, std::vector<std::string>* taken, std::string* error) {
  taken->clear();
  std::error_code ec;
  if (!fs::is_directory(lexFolder, ec)) return Fail(error, "the lexicon folder '" + lexFolder + "' does not exist");
  // The index and parameter files have the same names in every build: a
  // folder without this build's records holds another build's dictionary,
  // whose phone codes and feature indexes this build would misread.
  const std::string records = TextAnalDicSetNames(language).records;
  if (!fs::is_regular_file(fs::path(lexFolder) / records, ec))
    return Fail(error, "the lexicon folder '" + lexFolder + "' holds no " + records + " (made for another build?)");
  const std::string prefix = "data-common/dict-" + language + "/";
  for (ContainerEntry& e : *entries) {
    // rfind with position 0 tests only the front of the name, so it works as a "starts with".
    if (e.name.rfind(prefix, 0) != 0) continue;
    const std::string base = e.name.substr(prefix.size());
    const fs::path file = fs::path(lexFolder) / base;
    // The folder replaces files the database already has and adds none. An entry without a
    // counterpart in the folder keeps its data.
    if (!fs::is_regular_file(file, ec)) continue;
    std::vector<uint8_t> bytes;
    // Read into a buffer of its own, so a failed read does not damage this entry. Entries handled
    // earlier in the loop have already been replaced by then.
    if (!ReadFile(file.string(), &bytes, error)) return false;
    e.data = std::move(bytes);
    taken->push_back(base);
  }
  // Catches a database whose tagger folder shares no file name with the lexicon folder; without
  // this the call would succeed without any effect.
  if (taken->empty()) return Fail(error, "the lexicon folder '" + lexFolder + "' holds no file of the tagger folder");
  return true;
}

bool CopyLexiconNotice(const std::string& lexFolder, const std::string& dbFolder, std::string* error) {
  std::error_code ec;
  const fs::path notice = fs::path(lexFolder) / kLexiconNoticeName;
  // A folder without a notice is accepted, and nothing is copied.
  if (!fs::is_regular_file(notice, ec)) return true;
  std::vector<uint8_t> bytes;
  return ReadFile(notice.string(), &bytes, error) &&
         WriteFileAtomic((fs::path(dbFolder) / kLexiconNoticeName).string(), bytes, error);
}

// Counts for each phone code the records that use it, not its occurrences: a code that appears
// three times in one word's pronunciations adds 1. Every inner loop also tests the size, so data
// that breaks off within a record ends the scan.
std::array<int32_t, 256> DictionaryPhoneUse(const std::vector<uint8_t>& records) {
  std::array<int32_t, 256> use{};
  size_t at = 0;
  while (at < records.size()) {
    // key NUL value NUL
    while (at < records.size() && records[at] != 0) ++at;
    ++at;
    std::array<bool, 256> seen{};
    // A value is a row of fields, each a code byte, its content and kDictFieldEnd. Only the
    // content of fields with the code P is read as phones.
    bool field = true;  // at a field's code byte
    bool inPron = false;
    while (at < records.size() && records[at] != 0) {
      const uint8_t b = records[at++];
      if (field) {
        inPron = b == 'P';
        field = false;
        continue;
      }
      // Tested before the phones, so the end mark is not counted as one.
      if (b == kDictFieldEnd) {
        field = true;
        inPron = false;
        continue;
      }
      if (inPron) {
        // Everything from here to the end of the field describes the pronunciation and must not be
        // counted as phones.
        if (b == 254) {
          inPron = false;  // a tag byte and a feature number follow
          continue;
        }
        seen[b] = true;
      }
    }
    ++at;
    for (int i = 0; i < 256; ++i) use[static_cast<size_t>(i)] += seen[static_cast<size_t>(i)] ? 1 : 0;
  }
  return use;
}

// Compares two sets: the phones the dictionary uses and those for which the speaker has at least
// one written unit. The result lists the phones missing from the second set by ascending code,
// each with the number of records that need it, as in "ER1 (37)".
std::string DictionaryPhonesWithoutUnits(const std::vector<ContainerEntry>& entries, const std::string& language,
                                         const LangProfile& profile, const SpeakerDescription& speaker,
                                         const std::vector<WrittenUnit>& units) {
  const std::string name = "data-common/dict-" + language + "/" + TextAnalDicSetNames(language).records;
  const ContainerEntry* records = nullptr;
  for (const ContainerEntry& e : entries)
    if (e.name == name) records = &e;
  // Without a dictionary among the entries there is nothing to compare, and the result is empty,
  // the same as when every phone has a unit.
  if (records == nullptr) return {};
  std::array<bool, 256> hasUnit{};
  for (const WrittenUnit& u : units) {
    // The unit's three indexes are each checked before use, from sub-database to recording to
    // phone; a unit that points outside is passed over and gives its phone no credit.
    if (u.subDatabase < 0 || static_cast<size_t>(u.subDatabase) >= speaker.subDatabases.size()) continue;
    const auto& recs = speaker.subDatabases[static_cast<size_t>(u.subDatabase)].recordings;
    if (u.recording < 0 || static_cast<size_t>(u.recording) >= recs.size()) continue;
    const auto& phones = recs[static_cast<size_t>(u.recording)].phones;
    if (u.phoneIndex >= 0 && static_cast<size_t>(u.phoneIndex) < phones.size())
      hasUnit[phones[static_cast<size_t>(u.phoneIndex)].phone] = true;
  }
  const std::array<int32_t, 256> use = DictionaryPhoneUse(records->data);
  std::string out;
  for (int c = 1; c < profile.phoneTableSize && c < 256; ++c) {
    const size_t i = static_cast<size_t>(c);
    // Phones with a voicing of 0 are left out, as in the list of curated phones in BuildLexicon.
    if (use[i] == 0 || hasUnit[i] || profile.voicing[i] == 0) continue;
    if (!out.empty()) out += ' ';
    out += profile.phoneNames[i] + " (" + std::to_string(use[i]) + ")";
  }
  return out;
}

// ---- Command ----------------------------------------------------------------------------------

int LexiconCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
  // The command ends with 2 for wrong operands, 1 for a failed step and 0 on success.
  constexpr const char* kUsage =
      "usage: kxdb lexicon OUT_FOLDER [--lang ire|ste] [--cmu FILE] [--poslex FILE] [--map FILE] [--sentences "
      "FILE]...";
  auto usage = [&](const std::string& why) {
    // An empty reason prints the usage line in its place.
    err << "kxdb: " << (why.empty() ? kUsage : why) << " (try 'kxdb help')\n";
    return 2;
  };
  auto failed = [&](const std::string& why) {
    err << "kxdb: " << why << "\n";
    return 1;
  };
  const auto started = std::chrono::steady_clock::now();
  std::string folder, cmuPath = kLexiconCmuPath, poslexPath = kLexiconPoslexPath, mapPath = kLexiconMapPath;
  std::vector<std::string> sentenceFiles;
  std::string language = "ire";
  for (size_t i = 0; i < operands.size(); ++i) {
    const std::string& o = operands[i];
    // Takes the next operand as the option's value and moves the loop's own index past it, so that
    // it is not read again as a folder or an option. False when the option is the last operand.
    auto value = [&](std::string* v) {
      if (i + 1 >= operands.size()) return false;
      *v = operands[++i];
      return true;
    };
    std::string v;
    if (o == "--lang") {
      if (!value(&language) || (language != "ire" && language != "ste")) return usage("--lang takes ire or ste");
    } else if (o == "--cmu") {
      if (!value(&cmuPath)) return usage("--cmu needs a file");
    } else if (o == "--poslex") {
      if (!value(&poslexPath)) return usage("--poslex needs a file");
    } else if (o == "--map") {
      if (!value(&mapPath)) return usage("--map needs a file");
    } else if (o == "--sentences") {
      if (!value(&v)) return usage("--sentences needs a file");
      sentenceFiles.push_back(v);
    } else if (!o.empty() && o[0] == '-') {
      return usage("unknown option '" + o + "'");
    } else if (folder.empty()) {
      // The first operand that is not an option is the folder; a second one is an error.
      folder = o;
    } else {
      return usage("");
    }
  }
  if (folder.empty()) return usage("");

  const LangProfile* profile = FindLangProfile(language);
  const bool scottish = language == "ste";
  std::string error;
  // Failures land in the shared error, with a hint added that tells the user how to supply the
  // file.
  auto readText = [&](const std::string& path, std::string* text, const char* hint) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, &bytes, &error)) {
      error += hint;
      return false;
    }
    text->assign(bytes.begin(), bytes.end());
    return true;
  };
  LexiconInputs inputs;
  std::string mapText;
  // Stops at the first file that cannot be read. The Scottish build takes its phones from its own
  // table, so it needs no map and ignores a given one.
  if (!readText(cmuPath, &inputs.cmu, " (install festlex-cmu or give --cmu)") ||
      !readText(poslexPath, &inputs.poslex, " (install festlex-poslex or give --poslex)") ||
      (!scottish && !readText(mapPath, &mapText, " (give the phone map with --map)"))) {
    return failed(error);
  }
  PhoneMap map;
  if (!scottish && !ParsePhoneMap(mapText, *profile, &map, &error)) return failed(mapPath + " " + error);
  for (const std::string& f : sentenceFiles) {
    std::string text;
    if (!readText(f, &text, "")) return failed(error);
    std::string word;
    // Runs one step past the end with a blank in place of a character, so that a word at the very
    // end of the text is also stored.
    for (size_t i = 0; i <= text.size(); ++i) {
      const char ch = i < text.size() ? text[i] : ' ';
      const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '\'' || ch == '-';
      if (letter) {
        word += ch;
        continue;
      }
      while (!word.empty() && (word.back() == '\'' || word.back() == '-')) word.pop_back();
      while (!word.empty() && (word.front() == '\'' || word.front() == '-')) word.erase(0, 1);
      // Apostrophes and hyphens count only inside a word: "'tis" is stored as "tis" and "dogs'" as
      // "dogs", while "well-known" stays whole. A run of only such signs vanishes.
      if (!word.empty()) inputs.sentenceWords.push_back(word);
      word.clear();
    }
  }

  LexiconBuild build;
  if (!BuildLexicon(inputs, *profile, map, &build, &error)) return failed(error);
  std::vector<ContainerEntry> files;
  if (!LexiconTaggerFiles(build, language, &files, &error)) return failed(error);
  std::error_code ec;
  // Nothing has been written up to this point, so an error in the inputs or the build leaves the
  // output folder as it was.
  fs::create_directories(folder, ec);
  if (ec) return failed("cannot make the folder '" + folder + "': " + ec.message());
  size_t bytes = 0;
  for (const ContainerEntry& f : files) {
    if (!WriteFileAtomic((fs::path(folder) / f.name).string(), f.data, &error)) return failed(error);
    bytes += f.data.size();
  }
  const std::string& notice = LexiconNoticeText();
  const std::vector<uint8_t> noticeBytes(notice.begin(), notice.end());
  // Written with the same call as the data files, so that the folder carries the licence of the
  // works its content is derived from. CopyLexiconNotice later takes it along into a database.
  if (!WriteFileAtomic((fs::path(folder) / kLexiconNoticeName).string(), noticeBytes, &error)) {
    return failed(error);
  }

  const LexiconCounts& c = build.counts;
  char text[512];
  std::snprintf(text, sizeof text,
                "cmu: %d entry lines (%d other lines); skipped %d for their keys, %d with unmapped phones, %d "
                "without a vowel; %d given a primary stress; %d keys written with capitals\n",
                c.cmuLines, c.cmuBadLines, c.skippedKey, c.skippedUnmapped, c.skippedNoVowel, c.stressAdded,
                c.foldedKeys);
  out << text;
  std::snprintf(text, sizeof text,
                "poslex: %d lines, %d give readings of dictionary words, %d words without a pronunciation skipped; "
                "%d scores of other tags dropped\n",
                c.poslexLines, c.poslexUsed, c.poslexWithoutRow, c.droppedTags);
  out << text;
  std::snprintf(text, sizeof text,
                "readings: %d words from CMU's part-of-speech field, %d split words (%d stress homographs), "
                "%d readings added from CMU, %d cut, %d variant pronunciations dropped\n",
                c.posFallback, c.splitWords, c.stressHomographs, c.readingsAdded, c.readingsCut, c.variantsDropped);
  out << text;
  std::snprintf(text, sizeof text, "curated: %d rows replace, %d new, %d add to a row, %d left out\n",
                c.curatedReplaced, c.curatedNew, c.curatedAdded, c.curatedDropped);
  out << text;
  std::snprintf(text, sizeof text,
                "lattice: %d words checked, largest %d nodes ('%s'); %d short keys pruned; %zu words still at the "
                "limit\n",
                c.wordsChecked, c.maxNodes, c.maxNodesWord.c_str(), c.prunedKeys, build.overLimit.size());
  out << text;
  if (!build.pruned.empty()) {
    out << "pruned:";
    for (const std::string& k : build.pruned) out << " " << k;
    out << "\n";
  }
  // Words still at the limit are reported here, but the command succeeds all the same.
  for (const std::string& w : build.overLimit) out << "at the limit: " << w << "\n";
  if (!build.unmappedPhones.empty()) {
    out << "phones the map does not know:";
    for (const auto& [p, n] : build.unmappedPhones) out << " " << p << " (" << n << ")";
    out << "\n";
  }
  if (!build.curatedOutside.empty()) {
    out << "curated phones no CMU entry has (the demo voice has no unit for them):";
    for (const std::string& s : build.curatedOutside) out << " " << s;
    out << "\n";
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::snprintf(text, sizeof text,
                "wrote %s: %d entries, %d readings, %d pronunciations, %d names, %d list words (%.1f MB) in %.1f s\n",
                folder.c_str(), c.entries, c.readings, c.pronunciations, c.tppEntries, c.wabWords,
                static_cast<double>(bytes) / 1e6, seconds);
  out << text;
  return 0;
}

}  // namespace kxdb
