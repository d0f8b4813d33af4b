// kxdb lts-train: the dictionary reader, the engine's letter context and
// walk, the training run and its held-out measurement.
#include "kxdb/lts_train.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "kxdb/lexicon.h"
#include "kxdb/lexicon_map_ste.h"
#include "kxdb/lts_cart.h"

namespace kxdb {
namespace {

// Turns a pronouncing dictionary into letter-to-sound tree files, one for each set.
// LtsTrainCommand reads the options and the words, or hands over to TrainFrench, and both end in
// TrainAndWrite. That calls LtsTrain, which gives each word a role, aligns letters to classes,
// grows and prunes the trees and measures them on the held-out words; only then is the file
// written. Training (CollectSamples) and prediction (LtsPredictClasses) walk a word from its last
// letter to its first, sharing WalkGoesOn and LtsContextFeatures, so a tree is asked the same
// questions it was grown on.
constexpr const char* kUsage =
    "usage: kxdb lts-train OUT_FOLDER [--lang ire|ste|cfr] [--cmu FILE] [--map MAPFILE] [--csv FILE] [--holdout N] "
    "[--set-values N] [--threads N]";
// Of the training words, every tenth (t % 10 == 4) prunes the trees.
constexpr int32_t kPruneEvery = 10;
// The slot is compared with a count of training words, not with the word's index. With a holdout
// of 10, word 9 is left out of the count, so the pruning words start with words 4 and 15.
constexpr int32_t kPruneSlot = 4;

// Compares phone by phone after setting the stress of both sides to 0, so two pronunciations that
// differ only in stress count as equal. Different lengths never match.
bool SameStressless(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, LtsLang lang) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LtsWithStress(a[i], 0, lang) != LtsWithStress(b[i], 0, lang)) return false;
  return true;
}

// Drops every digit from the class name, so "EUEI1" becomes "EUEI". LtsTrain compares these bases
// to score a letter without regard to stress.
std::string ClassBase(int16_t k, LtsLang lang) {
  std::string s;
  for (const char* p = LtsClassName(k, lang); *p != '\0'; ++p)
    if (*p < '0' || *p > '9') s += *p;
  return s;
}

// Classes of the letters in the alphabet, in reading order.
std::vector<int16_t> AlphabetClasses(const std::string& key, const std::vector<int16_t>& aligned) {
  // A negative entry marks a character that has no class. Leaving it out lines the result up with
  // LtsPredictClasses, which also adds nothing for characters outside the alphabet.
  std::vector<int16_t> out;
  for (size_t p = 0; p < key.size() && p < aligned.size(); ++p)
    if (aligned[p] >= 0) out.push_back(aligned[p]);
  return out;
}

// Runs copies of fn side by side and returns when all have finished. The number of copies is not
// certain, because thread creation may fail part way, so fn must draw its work from shared state
// until none is left rather than expect a fixed share.
template <typename Fn>
void RunThreads(int32_t threads, Fn fn) {
  size_t n = threads > 0 ? static_cast<size_t>(threads) : std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  try {
    // Counting starts at 1 because the calling thread is itself one of the n workers; with n = 1
    // no thread is made.
    for (size_t k = 1; k < n; ++k) pool.emplace_back(fn);
  } catch (const std::system_error&) {
    // The calling thread alone is enough, only slower.
  }
  // The caller works too, and joins the others before returning, so whatever fn captured by
  // reference stays alive for as long as a thread can use it.
  fn();
  for (std::thread& t : pool) t.join();
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Letters the walk visits from the end of a word: the Irish walk stops
// after 99 classes, the Scottish one after 64 letters.
bool WalkGoesOn(LtsLang lang, size_t classes, int32_t walked) {
  return lang == LtsLang::kScottish ? walked < 64 : classes < static_cast<size_t>(kLtsMaxWordClasses);
}

// Samples per tree of the words whose role is 0 (grow) or 1 (prune): the
// engine's context with the aligned classes to the right. An accented
// letter's samples go to the tree it shares.
void CollectSamples(const std::vector<LtsWord>& words, const std::vector<std::vector<std::vector<int16_t>>>& aligned,
                    const std::vector<uint8_t>& role, std::vector<std::vector<LtsSample>>* grow,
                    std::vector<std::vector<LtsSample>>* prune, int32_t* growSamples, LtsLang lang) {
  for (size_t w = 0; w < words.size(); ++w) {
    // Role 2 is held out. Its samples must reach neither growing nor pruning, or the accuracy
    // measured later would be taken on words the trees had already seen.
    if (role[w] > 1) continue;
    const std::string& key = words[w].key;
    // Each aligned pronunciation of a word gives its own samples, so a word with two readings
    // contributes two walks. An empty alignment means that pronunciation could not be aligned.
    for (const std::vector<int16_t>& a : aligned[w]) {
      if (a.empty()) continue;
      // Holds the classes of the letters already visited, the one nearest the word's end first. It
      // starts empty for each pronunciation and is what LtsContextFeatures reads as the right-hand
      // context.
      std::vector<int16_t> buffer;
      int32_t walked = 0;
      for (int32_t p = static_cast<int32_t>(key.size()) - 1; p >= 0 && WalkGoesOn(lang, buffer.size(), walked); --p, ++walked) {
        const int32_t letter = LtsLetterIndexOf(static_cast<unsigned char>(key[static_cast<size_t>(p)]), lang);
        // A character outside the alphabet gives no sample and no buffer entry, but the loop step
        // still counts it in walked, as in LtsPredictClasses.
        if (letter < 0) continue;
        const int32_t tree = LtsTreeSource(letter, lang);
        const int16_t cls = a[static_cast<size_t>(p)];
        if (tree < kLtsTreeLetters) {
          LtsSample s;
          LtsContextFeatures(key, p, buffer, s.features, lang);
          s.cls = cls;
          (role[w] == 1 ? *prune : *grow)[static_cast<size_t>(tree)].push_back(s);
          if (role[w] == 0) ++*growSamples;
        }
        // Pushed even when the letter has no tree and gave no sample, because the letters further
        // left still look at this class as context. It must come after the features are taken, or
        // a sample would be filled from a buffer that already holds its own answer.
        buffer.push_back(cls);
      }
    }
  }
}

// The 26 letter trees, the largest first so the threads finish together,
// and the build's set (50 or 49 trees) made from them.
std::vector<TreeDesc> GrowSet(const std::vector<std::vector<LtsSample>>& grow,
                              const std::vector<std::vector<LtsSample>>& prune, const LtsTrainOptions& options,
                              std::vector<LtsGrowReport>* reports) {
  const int32_t threads = options.threads;
  std::vector<int32_t> order(kLtsTreeLetters);
  std::iota(order.begin(), order.end(), 0);
  // Only the indices are sorted. Results go back by letter, so the order in which trees are grown
  // does not change where they are stored.
  std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return grow[static_cast<size_t>(a)].size() > grow[static_cast<size_t>(b)].size();
  });
  std::vector<TreeDesc> own(kLtsTreeLetters);
  // Each worker takes the next unclaimed position with an atomic increment, so a letter is grown
  // exactly once. Workers write only to own[l] and (*reports)[l] for the letter they claimed, so
  // no lock is needed; both vectors must have their full size beforehand.
  std::atomic<size_t> next{0};
  RunThreads(std::min<int32_t>(threads > 0 ? threads : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())),
                               kLtsTreeLetters),
             [&] {
               for (size_t i = next++; i < order.size(); i = next++) {
                 const size_t l = static_cast<size_t>(order[i]);
                 own[l] = LtsGrowTree(grow[l], prune[l], LtsSilentClassOf(options.lang), options.setValues,
                                      &(*reports)[l]);
               }
             });
  const int32_t letters = LtsAlphabetSizeOf(options.lang);
  std::vector<TreeDesc> trees(static_cast<size_t>(letters));
  // Letters that share a source each receive a copy of its tree. A letter without a source gets a
  // tree with no nodes and one leaf, which LtsTreeClass answers with directly as leaf 0.
  for (int32_t l = 0; l < letters; ++l) {
    const int32_t src = LtsTreeSource(l, options.lang);
    if (src < kLtsTreeLetters) trees[static_cast<size_t>(l)] = own[static_cast<size_t>(src)];
    else trees[static_cast<size_t>(l)].leaves = {{kLtsEmptyClass}};
  }
  return trees;
}

// Trains one set on `words`, prints its figures and writes it into `folder`.
int TrainAndWrite(const std::vector<LtsWord>& words, const LtsTrainOptions& options, const std::string& folder,
                  std::chrono::steady_clock::time_point started, double readSeconds, std::ostream& out,
                  std::ostream& err) {
  auto failed = [&](const std::string& why) {
    err << "kxdb: " << why << "\n";
    return 1;
  };
  char line[512];
  std::string error;
  LtsTrainResult r;
  LtsTrain(words, options, &r);
  std::snprintf(line, sizeof line,
                "aligned %d of %d pronunciations in %d EM passes; %d do not align\n", r.align.aligned, r.align.prons,
                r.align.iterations, r.align.failed);
  out << line;
  std::snprintf(line, sizeof line,
                "trees: %d words grow them (%d letters), %d prune them: %d nodes (%d before pruning), largest %d\n",
                r.growWords, r.samples, r.pruneWords, r.nodes, r.grownNodes, r.largestTree);
  out << line;
  const LtsAccuracy& a = r.heldOut;
  // Gives 0 for an empty total, so a test in which words were held out but none aligned still
  // prints figures instead of dividing by zero.
  auto pct = [](int32_t n, int32_t of) { return of > 0 ? 100.0 * n / of : 0.0; };
  if (a.words > 0) {
    std::snprintf(line, sizeof line,
                  "held out (word i when i %% %d == %d): %d words, %.2f%% right without stress, %.2f%% with stress; "
                  "%d letters of %d aligned words, %.2f%% right without stress, %.2f%% with stress\n",
                  options.holdout, options.holdout - 1, a.words, pct(a.wordsRightNoStress, a.words),
                  pct(a.wordsRight, a.words), a.letters, a.alignedWords, pct(a.lettersRightNoStress, a.letters),
                  pct(a.lettersRight, a.letters));
  } else {
    std::snprintf(line, sizeof line, "no words held out\n");
  }
  out << line;

  std::vector<uint8_t> file;
  // The set is turned into bytes before the folder is touched, so a failure here leaves nothing on
  // disk.
  if (!SerialiseTreeSet(r.trees, TreeForm::kWide, &file, &error)) return failed("tree set: " + error);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = (std::filesystem::path(folder) / LtsTreeFileOf(options.lang)).string();
  if (!WriteFileAtomic(path, file, &error)) return failed(error);
  std::snprintf(line, sizeof line,
                "time: read %.1f s, align %.1f s, trees %.1f s, held-out test %.1f s; training %.1f s, total %.1f s\n",
                readSeconds, r.alignSeconds, r.treeSeconds, r.testSeconds, r.alignSeconds + r.treeSeconds,
                Seconds(started));
  out << line;
  out << "wrote " << path << " (" << file.size() << " bytes, " << r.trees.size() << " trees)\n";
  return 0;
}

// The French build's two sets from the French dictionary source text.
int TrainFrench(const std::string& csv, LtsTrainOptions options, const std::string& folder, std::ostream& out,
                std::ostream& err) {
  std::string error;
  std::vector<uint8_t> bytes;
  if (!ReadFile(csv, &bytes, &error)) {
    err << "kxdb: " << error << " (give the French dictionary source text with --csv)\n";
    return 1;
  }
  // A view into bytes, not a copy; bytes must stay alive and unchanged while both sets are read
  // from it.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Both sets come from the same text, each with its own alphabet and classes. The first failure
  // ends the run, and a set already written by then stays in the folder.
  for (LtsLang lang : {LtsLang::kFrench, LtsLang::kFrenchEnglish}) {
    const auto setStarted = std::chrono::steady_clock::now();
    std::vector<LtsWord> words;
    FrCsvCounts counts;
    LtsReadFrenchCsv(text, lang, &words, &counts);
    const double readSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - setStarted).count();
    char line[512];
    std::snprintf(line, sizeof line,
                  "%s: read %d lines: %d words, %d pronunciations; skipped %d keys (over 29 bytes or outside the "
                  "alphabet), %d with unknown phones, %d repeats\n",
                  LtsTreeFileOf(lang), counts.lines, counts.words, counts.prons, counts.skippedKeys,
                  counts.unknownPhones, counts.repeats);
    out << line;
    if (words.empty()) {
      err << "kxdb: " << csv << " holds no words for " << LtsTreeFileOf(lang) << "\n";
      return 1;
    }
    // options was passed by value, so setting the language for each set does not alter the
    // caller's copy.
    options.lang = lang;
    const int rc = TrainAndWrite(words, options, folder, setStarted, readSeconds, out, err);
    if (rc != 0) return rc;
  }
  return 0;
}

}  // namespace

// Fills the ten questions a tree can ask about one letter. Features 0 to 6 are the letters from
// three before to three after the position, with the letter itself at 3; features 7 to 9 are the
// classes of the next one to three letters to the right. The caller must have put the classes of
// those letters in buffer first, which is why words are walked from the end.
void LtsContextFeatures(std::string_view word, int32_t position, const std::vector<int16_t>& buffer,
                        int16_t features[kLtsContextFeatures], LtsLang lang) {
  const int32_t n = static_cast<int32_t>(word.size());
  for (int32_t d = -3; d <= 3; ++d) {
    const int32_t q = position + d;
    // Adding 1 keeps 0 free for places outside the word, so the alphabet's first letter, index 0,
    // appears as 1.
    features[d + 3] = q < 0 || q >= n ? int16_t{0}
                                      : static_cast<int16_t>(LtsLetterIndexOf(static_cast<unsigned char>(word[static_cast<size_t>(q)]), lang) + 1);
  }
  for (int32_t d = 1; d <= 3; ++d) {
    const int32_t q = position + d;
    // The buffer runs from the end of the word, so a position is turned round to find its entry.
    // In a five-letter word at position 2, the next letter is q = 3 and entry 1, the one after is
    // q = 4 and entry 0, and q = 5 lies past the end and gives 0.
    const int32_t entry = n - 1 - q;
    features[6 + d] = q < n && entry >= 0 && entry < static_cast<int32_t>(buffer.size()) ? buffer[static_cast<size_t>(entry)]
                                                                                          : int16_t{0};
  }
}

// Follows one tree from node 0 to a leaf and returns the class there, or -1 when the tree is
// malformed or the class is out of range. Callers must test for the negative result before using
// it as a class.
int16_t LtsTreeClass(const TreeDesc& tree, const int16_t* features, LtsLang lang) {
  int32_t leaf = 0;
  if (!tree.nodes.empty()) {
    leaf = -1;
    int32_t k = 0;
    // A sound path visits each node at most once, so as many steps as there are nodes is enough.
    // If the children form a loop, the walk ends here with leaf still -1 instead of running
    // forever.
    for (size_t step = 0; step < tree.nodes.size() && leaf < 0; ++step) {
      const TreeNodeDesc& n = tree.nodes[static_cast<size_t>(k)];
      if (n.feature < 0 || n.feature >= kLtsContextFeatures) return -1;
      const int16_t v = features[n.feature];
      // A 'D' node answers yes when the value is in its set, whatever the order of the values; any
      // other kind answers yes when the value is at most the threshold.
      const bool yes = n.kind == 'D' ? std::find(n.set.begin(), n.set.end(), v) != n.set.end() : v <= n.threshold;
      const int32_t c = yes ? n.yes : n.no;
      // Children share one number range: 0 and above is another node, below 0 is a leaf stored as
      // -1 - leaf. So -1 means leaf 0 and -3 means leaf 2.
      if (c < 0) leaf = -1 - c;
      else if (c >= static_cast<int32_t>(tree.nodes.size())) return -1;
      else k = c;
    }
  }
  if (leaf < 0 || static_cast<size_t>(leaf) >= tree.leaves.size() || tree.leaves[static_cast<size_t>(leaf)].empty()) return -1;
  // A leaf may list several values; only the first one is the answer.
  const int32_t v = tree.leaves[static_cast<size_t>(leaf)][0];
  return v >= 0 && v < LtsClassCountOf(lang) ? static_cast<int16_t>(v) : int16_t{-1};
}

// Predicts a word's classes from its last letter to its first, feeding each answer back as context
// for the letters to its left, so one wrong class can affect those that follow it in the walk. The
// result may be shorter than the word, since a character outside the alphabet or a tree without an
// answer adds nothing.
std::vector<int16_t> LtsPredictClasses(const std::vector<TreeDesc>& trees, std::string_view word, LtsLang lang) {
  std::vector<int16_t> buffer;
  int32_t walked = 0;
  for (int32_t p = static_cast<int32_t>(word.size()) - 1; p >= 0 && WalkGoesOn(lang, buffer.size(), walked); --p, ++walked) {
    const int32_t letter = LtsLetterIndexOf(static_cast<unsigned char>(word[static_cast<size_t>(p)]), lang);
    if (letter < 0 || letter >= static_cast<int32_t>(trees.size())) continue;
    int16_t f[kLtsContextFeatures];
    LtsContextFeatures(word, p, buffer, f, lang);
    const int16_t cls = LtsTreeClass(trees[static_cast<size_t>(letter)], f, lang);
    if (cls >= 0) buffer.push_back(cls);
  }
  // The walk collected the classes back to front; callers expect reading order.
  std::reverse(buffer.begin(), buffer.end());
  return buffer;
}

void ReadCmuLexicon(std::string_view text, const LangProfile& profile, const PhoneMap& map,
                    std::vector<LtsWord>* words, CmuReadCounts* counts) {
  *counts = CmuReadCounts{};
  words->clear();
  // Maps a key to its position in words rather than to a pointer, because words grows and may move
  // its elements.
  std::unordered_map<std::string, size_t> index;
  CmuLexLine line;
  CmuLexPron pron;
  std::string key;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // A last line without a newline is still read: end becomes the text's size, and pos then goes
    // one past it, which ends the loop.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view row = text.substr(pos, end - pos);
    pos = end + 1;
    if (row.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    // The dictionary tool's reading, so that the trees learn exactly the
    // pronunciations the dictionary holds.
    if (!LexiconParseCmuLine(row, &line)) {
      ++counts->badLines;
      continue;
    }
    ++counts->lines;
    // The continue statements here go on to the next row of the while loop, so a line that cannot
    // be converted is counted under one reason and adds no word.
    switch (LexiconConvertCmuLine(line, profile, map, &key, &pron)) {
      case CmuSkip::kKey: ++counts->skippedKeys; continue;
      case CmuSkip::kUnmapped: ++counts->unmapped; continue;
      case CmuSkip::kNoVowel: ++counts->noVowel; continue;
      case CmuSkip::kNone: break;
    }
    // Counted before the check for repeats, so a line whose pronunciation turns out to be a repeat
    // is included.
    if (pron.stressAdded) ++counts->stressAdded;
    // Later lines with the same key add readings to the entry made by the first, wherever in the
    // text they stand. Words therefore keep the order of first appearance, on which the held-out
    // choice by index depends.
    auto [it, fresh] = index.emplace(key, words->size());
    if (fresh) words->push_back({key, {}});
    LtsWord& w = (*words)[it->second];
    if (std::find(w.prons.begin(), w.prons.end(), pron.phones) != w.prons.end()) {
      ++counts->repeats;
      continue;
    }
    w.prons.push_back(std::move(pron.phones));
    ++counts->prons;
  }
  counts->words = static_cast<int32_t>(words->size());
}

// Puts the listed readings into words, overwriting an existing entry or adding a new one, and
// returns how many rows were taken, new words included. Replacing in place keeps the indices of
// the existing words.
int32_t LtsAddScottishWords(std::vector<LtsWord>* words) {
  const LangProfile& profile = *FindLangProfile("ste");
  std::unordered_map<std::string, size_t> index;
  for (size_t w = 0; w < words->size(); ++w) index.emplace((*words)[w].key, w);
  int32_t replaced = 0;
  for (const SteWholeWord& row : LexiconScottishXWords()) {
    std::vector<uint8_t> codes;
    bool known = true;
    std::string name;
    // The loop has no end test because the closing '\0' must pass through the same branch as a
    // space; otherwise the last phone name would be lost. Runs of spaces leave name empty and add
    // nothing.
    for (const char* p = row.phones;; ++p) {
      if (*p == ' ' || *p == '\0') {
        if (!name.empty()) {
          const int32_t code = PhoneCodeOf(profile, name);
          // known stays false after the first bad name, and the whole row is then dropped, so the
          // narrowed code pushed below is never used for an unknown phone.
          known = known && code > 0 && code < 78;
          codes.push_back(static_cast<uint8_t>(code));
          name.clear();
        }
        if (*p == '\0') break;
      } else {
        name += *p;
      }
    }
    if (!known || codes.empty()) continue;
    std::string key = row.word;
    for (char& c : key)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    // A listed reading replaces what the mapping table made of the word.
    auto [it, fresh] = index.emplace(key, words->size());
    if (fresh) words->push_back({key, {}});
    (*words)[it->second].prons = {codes};
    ++replaced;
  }
  return replaced;
}

// Takes the last word of each group of holdout words: 10 selects 9, 19, 29 and so on, 1 selects
// every word and 0 none. The choice rests on the index alone, so the same word list gives the same
// test words in each run.
bool LtsIsHeldOut(int32_t wordIndex, int32_t holdout) { return holdout > 0 && wordIndex % holdout == holdout - 1; }

// Runs the whole training in memory and replaces whatever result held. The steps depend on each
// other: roles are set first, the alignment supplies the classes for the samples, the trees grow
// from the samples, and the test needs the finished trees.
void LtsTrain(const std::vector<LtsWord>& words, const LtsTrainOptions& options, LtsTrainResult* result) {
  *result = LtsTrainResult{};
  auto started = std::chrono::steady_clock::now();

  // 0 grows, 1 prunes, 2 held out.
  std::vector<uint8_t> role(words.size(), 0), use(words.size(), 0);
  int32_t t = 0;
  for (size_t w = 0; w < words.size(); ++w) {
    if (LtsIsHeldOut(static_cast<int32_t>(w), options.holdout)) {
      role[w] = 2;
      ++result->heldOutWords;
      continue;
    }
    use[w] = 1;
    if (t++ % kPruneEvery == kPruneSlot) {
      role[w] = 1;
      ++result->pruneWords;
    } else {
      ++result->growWords;
    }
  }

  std::vector<std::vector<std::vector<int16_t>>> aligned;
  // use is 1 for growing and pruning words alike and 0 for held-out ones. The alignments of
  // held-out words are read again below, where they serve as the truth for the letter score.
  LtsAlignLexicon(words, use, options.threads, &aligned, &result->align, options.lang);
  result->alignSeconds = Seconds(started);
  started = std::chrono::steady_clock::now();

  std::vector<std::vector<LtsSample>> grow(kLtsTreeLetters), prune(kLtsTreeLetters);
  CollectSamples(words, aligned, role, &grow, &prune, &result->samples, options.lang);
  std::vector<LtsGrowReport> reports(kLtsTreeLetters);
  result->trees = GrowSet(grow, prune, options, &reports);
  // Totals cover only the trees that were grown. Copies made for letters that share a tree are not
  // counted again.
  for (int32_t l = 0; l < kLtsTreeLetters; ++l) {
    result->nodes += reports[static_cast<size_t>(l)].nodes;
    result->grownNodes += reports[static_cast<size_t>(l)].grownNodes;
    result->largestTree = std::max(result->largestTree, reports[static_cast<size_t>(l)].nodes);
  }
  result->treeSeconds = Seconds(started);
  started = std::chrono::steady_clock::now();

  // Held-out words.
  LtsAccuracy& acc = result->heldOut;
  for (size_t w = 0; w < words.size(); ++w) {
    if (role[w] != 2) continue;
    const LtsWord& word = words[w];
    ++acc.words;
    const std::vector<int16_t> classes = LtsPredictClasses(result->trees, word.key, options.lang);
    const std::vector<uint8_t> phones = LtsClassesToPhones(classes, word.key, options.lang);
    bool right = false, rightNoStress = false;
    // A word counts as right when the prediction equals one of its listed pronunciations, so extra
    // readings can only help it.
    for (const auto& pron : word.prons) {
      right = right || phones == pron;
      rightNoStress = rightNoStress || SameStressless(phones, pron, options.lang);
    }
    acc.wordsRight += right ? 1 : 0;
    acc.wordsRightNoStress += rightNoStress ? 1 : 0;
    // Letters against the aligned pronunciation the prediction agrees with most.
    int32_t bestRight = -1, bestNoStress = 0, letters = 0;
    for (const std::vector<int16_t>& a : aligned[w]) {
      if (a.empty()) continue;
      const std::vector<int16_t> truth = AlphabetClasses(word.key, a);
      int32_t r = 0, rn = 0;
      // Compared place by place, so one missing class shifts all the later ones. Letters beyond
      // the shorter list count as wrong, because the total below is the full length of truth.
      for (size_t i = 0; i < truth.size() && i < classes.size(); ++i) {
        r += truth[i] == classes[i] ? 1 : 0;
        rn += ClassBase(truth[i], options.lang) == ClassBase(classes[i], options.lang) ? 1 : 0;
      }
      // More exact matches win, and ties go to the reading with more matches without stress. Both
      // figures and the letter count must come from the same reading. Starting bestRight at -1
      // lets a reading with 0 matches still be taken.
      if (r > bestRight || (r == bestRight && rn > bestNoStress)) {
        bestRight = r;
        bestNoStress = rn;
        letters = static_cast<int32_t>(truth.size());
      }
    }
    // No pronunciation of this word aligned. It stays in the word score but has no letters to
    // judge, so it is left out of alignedWords and the letter totals.
    if (bestRight < 0) continue;
    ++acc.alignedWords;
    acc.letters += letters;
    acc.lettersRight += bestRight;
    acc.lettersRightNoStress += bestNoStress;
  }
  result->testSeconds = Seconds(started);
}

// Returns 2 for a bad command line, 1 when reading, training input or writing fails, and 0 on
// success. Options may come before or after the folder, and a repeated option keeps its last
// value.
int LtsTrainCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto bad = [&](const std::string& why) {
    err << "kxdb: " << (why.empty() ? kUsage : why) << " (try 'kxdb help')\n";
    return 2;
  };
  auto failed = [&](const std::string& why) {
    err << "kxdb: " << why << "\n";
    return 1;
  };
  std::vector<std::string> operands;
  std::string cmu = kLexiconCmuPath, mapFile = kLexiconMapPath, csv;
  LtsTrainOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string name = a, value;
    bool inline_ = false;
    // Only the first '=' splits, so "--csv=a=b" gives the value "a=b".
    if (const size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      inline_ = true;
    }
    auto take = [&]() {
      if (inline_) return true;
      if (i + 1 >= args.size()) return false;
      // Moves the outer loop's index on, so the value is not looked at again as an option or
      // operand.
      value = args[++i];
      return true;
    };
    auto number = [&](int32_t* v, int32_t low, int32_t high) {
      if (!take()) return false;
      char* end = nullptr;
      const long n = std::strtol(value.c_str(), &end, 10);
      // The whole value must be a number, so "12x" is refused, and the range is checked on the
      // long before it is narrowed to 32 bits.
      if (value.empty() || *end != '\0' || n < low || n > high) return false;
      *v = static_cast<int32_t>(n);
      return true;
    };
    if (name == "--lang") {
      if (!take() || !LtsLangOf(value, &options.lang)) return bad("--lang takes ire, ste or cfr");
    } else if (name == "--csv") {
      if (!take()) return bad("--csv needs a file");
      csv = value;
    } else if (name == "--cmu") {
      if (!take()) return bad("--cmu needs a file");
      cmu = value;
    } else if (name == "--map") {
      if (!take()) return bad("--map needs a file");
      mapFile = value;
    } else if (name == "--holdout") {
      if (!number(&options.holdout, 0, 1000000)) return bad("--holdout needs a count (0 for none)");
    } else if (name == "--set-values") {
      if (!number(&options.setValues, 1, kLtsMaxFeatureValue)) return bad("--set-values needs a count from 1");
    } else if (name == "--threads") {
      // 0 is passed on as it is; the thread count is then taken from the hardware, with at least
      // one.
      if (!number(&options.threads, 0, 256)) return bad("--threads needs a count (0 for one per processor)");
    } else if (a.size() > 1 && a[0] == '-') {
      return bad("unknown option '" + a + "'");
    } else {
      operands.push_back(a);
    }
  }
  if (operands.size() != 1) return bad("");
  // The French sets read the dictionary source text the French data build
  // writes (OUT_FOLDER/src/cfr_dict.csv unless told).
  if (options.lang == LtsLang::kFrench)
    return TrainFrench(csv.empty() ? (std::filesystem::path(operands[0]) / "src" / "cfr_dict.csv").string() : csv,
                       options, operands[0], out, err);
  const auto started = std::chrono::steady_clock::now();
  const bool scottish = options.lang == LtsLang::kScottish;
  const LangProfile& profile = *FindLangProfile(LtsLangCode(options.lang));

  std::string error;
  std::vector<uint8_t> bytes;
  PhoneMap map;
  // The Scottish phones come from the dictionary tool's mapping table.
  if (!scottish) {
    if (!ReadFile(mapFile, &bytes, &error)) return failed(error + " (give the phone map with --map)");
    if (!ParsePhoneMap(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), profile, &map,
                       &error))
      return failed(mapFile + " " + error);
  }
  if (!ReadFile(cmu, &bytes, &error)) return failed(error + " (install festlex-cmu or give --cmu)");
  std::vector<LtsWord> words;
  CmuReadCounts counts;
  ReadCmuLexicon(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), profile, map, &words, &counts);
  int32_t scottishRows = 0;
  // Must follow the reading of the dictionary, which clears words first and would discard the
  // listed readings.
  if (scottish) scottishRows = LtsAddScottishWords(&words);
  const double readSeconds = Seconds(started);
  if (words.empty()) return failed(cmu + " holds no dictionary entries");

  char line[512];
  std::snprintf(line, sizeof line,
                "read %d entries: %d words, %d pronunciations; skipped %d keys (over %d bytes or with other "
                "characters), %d with unmapped phones, %d without a vowel, %d repeats, %d other lines; %d given a "
                "primary stress\n",
                counts.lines, counts.words, counts.prons, counts.skippedKeys, kLexiconMaxKeyBytes, counts.unmapped,
                counts.noVowel, counts.repeats, counts.badLines, counts.stressAdded);
  out << line;
  if (scottish) out << "took " << scottishRows << " words read with X from the Scottish list\n";

  return TrainAndWrite(words, options, operands[0], started, readSeconds, out, err);
}

}  // namespace kxdb
