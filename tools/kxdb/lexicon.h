// The pronouncing dictionary of the English builds from open data:
//
//   kxdb lexicon OUT_FOLDER [--lang ire|ste] [--cmu FILE] [--poslex FILE]
//                [--map FILE] [--sentences FILE]...
//
// reads festlex-cmu's cmudict-0.4.out (about 106,000 pronunciations) and
// festlex-poslex's wsj.wp39.poslexR (part-of-speech scores of the Wall
// Street Journal words), overrides and extends them with the curated rows
// of lexicon_curated.cpp, and writes the tagger folder's dictionary files:
// the TextAnalDic set ("hashparams.rs", "irettsdict.rs", "hashidx.rs",
// "hashcont.rs"), the TppDict set ("..._tpp") and "wab.txt2", plus the
// licence notice of the two sources (kLexiconNoticeName).
//
// With --lang ste the Scottish build's dictionary is written instead: its
// phones come from the mapping table of lexicon_map_ste.h (no phone map),
// its feature indexes are the Scottish ones, every analysis carries the
// fourth number, the curated rows (function words with their weak and full
// forms, homographs, affix readings; written in Irish phones) are renamed to
// Scottish phones by LexiconIrishPhonesToScottish, and the words read with X
// are added.
//
// Phones. Every CMU phone goes through the demo voice's phone map
// (bench/demo_voice/us_radio_to_ire.map, the set the demo corpus was
// labelled in) with its syllable's stress digit and the next phone of the
// word, so the dictionary asks for the phones the voice has. Stress stays as
// the source gives it (0 and 1); an entry with no primary stress gets one on
// its first vowel. An entry with a phone the map does not know, no vowel, a
// key over 29 bytes or a key byte other than a-z ' - . is skipped. Keys are
// folded to lower case; curated keys keep the case they are written in
// (spelled acronyms are looked up as written).
//
// Tags and costs. A word's poslex scores (log probabilities of the word
// under each Penn tag) are mapped to the engine's readings:
//   NN N/SGL  NNS N/PLU  NNP N/PN  NNPS N/PLU_PN  VB VBD VBG VBN VBP VBZ V
//   MD V/AUX  JJ JJR JJS AJ  RB RBR RBS AV  IN AP (C for subordinators)
//   DT AT  PRP WP PD  CC C  CD NU  UH I  TO U
// Every other tag is dropped (and counted). Scores of Penn tags that give
// one reading add up as probabilities. The cost of a reading is
//   cost = 10 + round(10 * (best - score)),  at most 250,
// best being the word's highest reading score: the most frequent reading
// costs 10, one e times rarer 20, one 100 times rarer 56. Words poslex lacks
// take CMU's part-of-speech field (n N, v V, j AJ, dt AT, else N) at costs
// 10, 12, 14... in the order the lines give them.
//
// Readings of split entries. Where CMU gives a word several pronunciations
// under different part-of-speech fields (record n / v), each reading gets a
// pronunciation tagged with its tag: its own line's, else the untagged
// line's, else the noun's. A tag CMU gives that poslex lacks is added as a
// reading (cost of the dearest + 10). A nominal and a verbal pronunciation
// that differ give the entry the stress-homograph flag D 0x04.
//
// The lattice. The tagger looks every substring of a word up, and each
// analysis of a hit that may follow a node becomes one of at most 300
// lattice nodes. The tool counts the nodes each dictionary word and each
// word of the --sentences files makes (the engine's connection rules, see
// LexiconLatticeNodes) and prunes rare keys of 1-3 letters (lowest poslex
// score first; never a curated key) until no word reaches the limit.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kxdb/container.h"
#include "kxdb/dict_writer.h"
#include "kxdb/voice_builder.h"

namespace kxdb {

inline constexpr const char* kLexiconCmuPath = "/usr/share/festival/dicts/cmu/cmudict-0.4.out";
inline constexpr const char* kLexiconPoslexPath = "/usr/share/festival/dicts/wsj.wp39.poslexR";
inline constexpr const char* kLexiconMapPath = "bench/demo_voice/us_radio_to_ire.map";
inline constexpr const char* kLexiconNoticeName = "LEXICON-NOTICE.txt";
inline constexpr int32_t kLexiconMaxKeyBytes = 29;
inline constexpr int32_t kLexiconBestCost = 10;
inline constexpr int32_t kLexiconCostPerUnit = 10;  // per natural-log unit of score
inline constexpr int32_t kLexiconMaxCost = 250;
inline constexpr int32_t kLexiconLatticeLimit = 300;

// ---- CMU lines ------------------------------------------------------------------

// ("colonel" nil (((k er) 1) ((n ax l) 0))): the key as written, the
// part-of-speech field and the phones, vowels with their syllable's digit.
struct CmuLexLine {
  std::string key;
  std::string pos;
  std::vector<std::string> phones;  // "k", "er1", "n", "ax0", "l"
};
// false for a line that is not an entry.
bool LexiconParseCmuLine(std::string_view line, CmuLexLine* out);

enum class CmuSkip : uint8_t { kNone, kKey, kUnmapped, kNoVowel };

struct CmuLexPron {
  std::vector<uint8_t> phones;  // build phone codes
  int16_t tag = -1;             // engine tag of the part-of-speech field; -1 for nil and unknown fields
  bool stressAdded = false;     // the first vowel was given primary stress
};
// The folded key and the build's pronunciation of a line; *unmapped names a
// phone the map does not know.
CmuSkip LexiconConvertCmuLine(const CmuLexLine& line, const LangProfile& profile, const PhoneMap& map,
                              std::string* key, CmuLexPron* pron, std::string* unmapped = nullptr);

// ---- poslex lines -----------------------------------------------------------------

// ("record" ((jj -7.793) (nn -6.684) (nnp -10.304) (vb -7.502) ) () )
struct PoslexLine {
  std::string key;
  std::vector<std::pair<std::string, double>> scores;  // Penn tag (lower case), log probability
};
bool LexiconParsePoslexLine(std::string_view line, PoslexLine* out);
// The readings of the scores, cheapest first (ties in tag order); *dropped
// counts the scores of tags that give no reading.
std::vector<DictAnalysis> LexiconPoslexAnalyses(const PoslexLine& line, int32_t* dropped = nullptr);

// ---- Curated rows -------------------------------------------------------------------
//
// One row per line: SOURCE ROW, SOURCE naming where the row comes from
// ("cmu": CMU's phones through the map, "poslex": poslex's readings,
// "project": written for this project; several joined by '+'), ROW a line
// of the dictionary source format (dict_writer.h). A row replaces what CMU
// and poslex give for its key; a row whose key starts with '+' adds its
// analyses, pronunciations and extras to the key's row instead (the
// existing untagged pronunciations are then tagged with each of the row's
// stem tags, so that an added affix reading takes no stem phones).
struct CuratedRow {
  std::string source;
  bool adds = false;
  DictEntrySource entry;
  int32_t line = 0;
};
const std::string& LexiconCuratedSource();
// TppDict rows: "Name,=C<words>", multi-word names joined by '-'.
const std::string& LexiconTppSource();
bool LexiconParseCurated(const std::string& text, std::vector<CuratedRow>* rows, std::string* error);

// An entry in the dictionary source format (dict_writer.h), readable by
// ParseDictSourceLine: "use,V=10;N/SGL=29,Y UU1 Z:V;Y UU1 S:N,D=0x04".
std::string LexiconEntryText(const DictEntrySource& entry);

// ---- The lattice's node count -------------------------------------------------------

struct LatticeAnalysis {
  uint8_t tag = 0;
  uint8_t kind = 0;
  bool properNoun = false;  // the feature name holds PN
};
using LatticeKeys = std::unordered_map<std::string, std::vector<LatticeAnalysis>>;
LatticeKeys LexiconLatticeKeys(const std::vector<DictEntrySource>& entries);

struct LatticeCount {
  int32_t nodes = 0;     // counted nodes, the start and end node included
  bool overflow = false;  // the engine's build would stop at its node limit
  std::vector<std::string> keys;  // distinct keys that made nodes, when asked for
};
// The nodes the engine's lattice build makes for a lower-case word, with
// its connection rules (NewTagger_MayFollow); the 40-path cap and the path
// weight filter are left out, so the count is never below the engine's.
LatticeCount LexiconLatticeNodes(std::string_view word, const LatticeKeys& keys, bool listKeys = false);

// ---- The whole build ----------------------------------------------------------------

struct LexiconInputs {
  std::string cmu, poslex;
  std::string curated = LexiconCuratedSource();
  std::string tpp = LexiconTppSource();
  std::vector<std::string> sentenceWords;  // words whose lattices must stay below the limit too
};

struct LexiconCounts {
  int32_t cmuLines = 0, cmuBadLines = 0;
  int32_t skippedKey = 0, skippedUnmapped = 0, skippedNoVowel = 0;
  int32_t stressAdded = 0;
  int32_t foldedKeys = 0;      // CMU keys written with capitals
  int32_t variantsDropped = 0; // pronunciations of a key no reading takes
  int32_t splitWords = 0;      // keys with readings of their own pronunciation
  int32_t stressHomographs = 0;
  int32_t poslexLines = 0, poslexBadLines = 0, poslexUsed = 0, poslexWithoutRow = 0;
  int32_t droppedTags = 0;     // poslex scores of tags that give no reading
  int32_t posFallback = 0;     // keys whose readings come from CMU's field
  int32_t readingsAdded = 0;   // CMU tags poslex lacks
  int32_t readingsCut = 0;     // readings beyond seven pronunciations
  int32_t curatedReplaced = 0, curatedNew = 0, curatedAdded = 0;
  int32_t curatedDropped = 0;  // Scottish: rows with a phone the renaming lacks
  int32_t entries = 0, readings = 0, pronunciations = 0;
  int32_t tppEntries = 0, wabWords = 0;
  int32_t prunedKeys = 0;
  int32_t maxNodes = 0;        // largest lattice after pruning
  std::string maxNodesWord;
  int32_t wordsChecked = 0;
};

struct LexiconBuild {
  std::vector<DictEntrySource> entries;  // sorted by key
  std::vector<DictEntrySource> tpp;
  std::vector<std::string> wab;
  LexiconCounts counts;
  std::vector<std::string> pruned;        // keys removed for the lattice limit
  std::vector<std::string> overLimit;     // words still at the limit (none expected)
  std::map<std::string, int32_t> unmappedPhones;  // CMU phone name, entries skipped for it
  std::vector<uint8_t> cmuPhones;         // codes CMU rows use (what the voice's corpus can have)
  std::vector<std::string> curatedOutside;  // curated phones no CMU row uses: "PHONE (key)"
};

// With the Scottish profile ("ste") the curated rows' phones (Irish names)
// are renamed to Scottish ones (LexiconIrishPhonesToScottish); a row with a
// phone the renaming lacks is left out.
bool BuildLexicon(const LexiconInputs& inputs, const LangProfile& profile, const PhoneMap& map, LexiconBuild* build,
                  std::string* error);

// The tagger folder's files of a build, by base name ("hashparams.rs", ...,
// "wab.txt2").
bool LexiconTaggerFiles(const LexiconBuild& build, const std::string& languageCode, std::vector<ContainerEntry>* files,
                        std::string* error);
// The licence notice written beside the files.
const std::string& LexiconNoticeText();

// ---- Using a lexicon folder -----------------------------------------------------------

// Replaces the data of every entry of the tagger folder ("data-common/dict-
// <language>/NAME") by LEXFOLDER/NAME where that file exists; *taken lists
// the names replaced. false (with *error) when nothing could be taken, or
// when the folder lacks the build's records file ("<language>ttsdict.rs").
bool TakeCommonTaggerFiles(const std::string& lexFolder, const std::string& language,
                           std::vector<ContainerEntry>* entries, std::vector<std::string>* taken, std::string* error);
// Copies the lexicon's notice into a database folder when it has one.
bool CopyLexiconNotice(const std::string& lexFolder, const std::string& dbFolder, std::string* error);
// Per phone code, the number of records of a TextAnalDic records file whose
// pronunciations use it.
std::array<int32_t, 256> DictionaryPhoneUse(const std::vector<uint8_t>& records);

// The phones the tagger folder's dictionary (among `entries`, named as in
// TakeCommonTaggerFiles) uses that no unit of the speaker has, as
// "NAME (words) ..."; empty when every phone has a unit.
std::string DictionaryPhonesWithoutUnits(const std::vector<ContainerEntry>& entries, const std::string& language,
                                         const LangProfile& profile, const SpeakerDescription& speaker,
                                         const std::vector<WrittenUnit>& units);

// kxdb lexicon OUT_FOLDER [--lang ire|ste] [--cmu FILE] [--poslex FILE] [--map FILE] [--sentences FILE]...
int LexiconCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace kxdb
