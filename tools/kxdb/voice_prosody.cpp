// Prosody trees of a built voice: the sentence structure of each recording
// (words, syllables, phrases) rebuilt by the engine's rules, the duration
// and pitch features of its phones and syllables, syllable F0 contours from
// the pitch marks, pitch classes by k-means, and the fifteen fitted trees.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>

#include "kxdb/tree_fit.h"
#include "kxdb/voice_builder.h"

namespace kxdb {
namespace {

// Derives training samples from labelled recordings and fits pitch and duration trees to them.
// RecordingProsodySamples rebuilds words and syllables from phones, stress marks and pauses, then
// emits one sample per spoken phone and one per syllable, with measured durations and F0 contours.
// FitProsodyTrees pools these over the speaker, groups the voiced contours into pitch classes, and
// fits a class tree and an F0 tree per boundary type, then the duration trees. The classes must
// come first, since they are the target of one tree and a feature of the other. Serialised trees
// go to `entries`, fit figures to `report`.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

std::string BaseName(const std::string& name) {
  if (!name.empty() && name.back() >= '0' && name.back() <= '9') return name.substr(0, name.size() - 1);
  return name;
}

// Word boundary codes as the engine's structure stage leaves them for a
// spoken sentence: 'h' inside a phrase, 'f' before a pause, 'e' at the end
// ('i' for a question that keeps its rise).
constexpr char kInside = 'h', kBreak = 'f', kEnd = 'e', kQuestion = 'i';

// True for each boundary code but `kInside`; callers use it to decide whether a word's last
// syllable closes a phrase and whether the next word counts as a neighbour.
bool EndsPhrase(char b) { return b == kEnd || b == kBreak || b == kQuestion; }

// Indexes are into the recording's phones, not the word's. `shape` and `position` are codes that
// BuildSyllables assigns and the trees see as numbers.
struct Syllable {
  int32_t first = 0, count = 0;  // phones of the recording
  int32_t shape = 3, position = 1, stress = 0;
};

// A run of phones without a pause; `last` is inclusive, so the word holds `last - first + 1`
// phones. `role` is indexed from the word's first phone, unlike the syllables' indexes.
struct Word {
  int32_t first = 0, last = 0;  // phones of the recording
  char boundary = kInside;
  std::vector<Syllable> syllables;
  std::vector<uint8_t> role;  // per phone of the word: 1 onset, 2 nucleus, 3 coda
};

bool IsVowel(const LangProfile& p, uint8_t c) { return p.vowel[c] != 0; }

// Reads the stress from the digit that ends a vowel's name: 1 or 2 as given, 0 for any other
// ending and for consonants. The features use 3 for a missing neighbour, a value this never
// returns.
int32_t StressOf(const LangProfile& p, uint8_t c) {
  if (!IsVowel(p, c)) return 0;
  const std::string& n = p.phoneNames[c];
  return (!n.empty() && n.back() >= '1' && n.back() <= '2') ? n.back() - '0' : 0;
}

// Syllable numbers of one stretch: every vowel a nucleus, one consonant
// before a vowel its onset (never NG), other consonants close the syllable
// before. Returns the number of syllables (1 for a stretch without vowels).
int32_t SyllabifyStretch(const LangProfile& p, const uint8_t* ph, int32_t n, int32_t* out) {
  int32_t vowels = 0;
  for (int32_t i = 0; i < n; ++i) vowels += IsVowel(p, ph[i]) ? 1 : 0;
  const int32_t ng = PhoneCodeOf(p, "NG");
  // Syllables are numbered from the right, so counting starts at the last one. In AH0 B AW1 T, T
  // and AW1 get 1, B is taken as onset with 1, and AH0 gets 0.
  int32_t s = std::max(vowels - 1, 0);
  for (int32_t k = n - 1; k >= 0; --k) {
    out[k] = s;
    // The first vowel (`s` at 0) needs no onset step, because whatever stands before it falls into
    // syllable 0 anyway.
    if (IsVowel(p, ph[k]) && k > 0 && s > 0) {
      if (IsVowel(p, ph[k - 1]) || ph[k - 1] == ng) {
        // With a vowel or NG in front there is no onset: only the number drops, and the phone in
        // front is handled by the next turn of the loop.
        --s;
      } else {
        out[k - 1] = s;
        --k;
        --s;
      }
    }
  }
  return vowels > 0 ? vowels : 1;
}

bool IsFrench(const LangProfile& p) { return std::string_view(p.code) == "cfr"; }

// The French rule for one stretch: a vowel takes the consonant before it,
// with a liquid the cluster consonant before that, and any glides between;
// the first syllable takes every consonant before its vowel.
int32_t SyllabifyStretchFrench(const LangProfile& p, const uint8_t* ph, int32_t n, int32_t* out) {
  int32_t vowels = 0;
  for (int32_t i = 0; i < n; ++i) vowels += IsVowel(p, ph[i]) ? 1 : 0;
  // Presetting zeros covers the early return: a stretch with one vowel or none is a single
  // syllable.
  for (int32_t i = 0; i < n; ++i) out[i] = 0;
  if (vowels < 2) return 1;
  int32_t s = vowels - 1;
  int32_t k = n - 1;
  while (k >= 0) {
    while (k >= 0 && !IsVowel(p, ph[k])) out[k--] = s;
    if (k < 0) break;
    out[k] = s;
    const int32_t v = k;
    if (v == 0) break;
    if (IsVowel(p, ph[v - 1])) {
      // Two vowels in a row are separate syllables, with no consonant to share between them.
      if (s > 0) --s;
      k = v - 1;
      continue;
    }
    if (s == 0) {
      for (int32_t i = v - 1; i >= 0; --i) out[i] = 0;
      break;
    }
    // Walks left from the vowel over its onset and stops at the first phone that belongs to the
    // syllable before.
    int32_t j = v - 1;
    bool stretchEnds = false;
    while (j >= 0) {
      const uint8_t c = ph[j];
      // A glide joins the onset without ending the search, so a consonant to the left of it can
      // still be taken.
      if (kFrPhoneGlideFlag[c] != 0) {
        out[j--] = s;
        continue;
      }
      // Only glides stood between the two vowels; this vowel is the nucleus of the syllable before
      // and is numbered by the outer loop.
      if (IsVowel(p, c)) break;
      if (kFrPhoneLiquidFlag[c] != 0) {
        out[j] = s;
        if (j == 0) {
          stretchEnds = true;
          break;
        }
        if (kFrPhoneClusterFlag[ph[j - 1]] != 0) {
          out[j - 1] = s;
          // Steps past both the liquid and the cluster consonant, since both now have their
          // number.
          j -= 2;
        } else {
          j -= 1;
        }
        break;
      }
      out[j--] = s;
      break;
    }
    if (stretchEnds || j < 0) break;
    --s;
    // Resumes at the first phone not taken. Consonants there receive the lowered number and so
    // close the syllable before.
    k = j;
  }
  return vowels;
}

int32_t SyllabifyStretchOf(const LangProfile& p, const uint8_t* ph, int32_t n, int32_t* out) {
  return IsFrench(p) ? SyllabifyStretchFrench(p, ph, n, out) : SyllabifyStretch(p, ph, n, out);
}

// Syllables of a word from its phones and stress marks.
void BuildSyllables(const LangProfile& p, const SpeakerRecording& rec, Word* w) {
  const int32_t n = w->last - w->first + 1;
  std::vector<uint8_t> ph(static_cast<size_t>(n));
  std::vector<char> marks(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    ph[static_cast<size_t>(i)] = rec.phones[static_cast<size_t>(w->first + i)].phone;
    marks[static_cast<size_t>(i)] = rec.phones[static_cast<size_t>(w->first + i)].stressMark;
  }
  std::vector<int32_t> number(static_cast<size_t>(n), 0);
  bool cut = false;
  // The last phone's mark is left out, because a cut after it would separate nothing.
  for (int32_t i = 0; i + 1 < n; ++i) cut = cut || marks[static_cast<size_t>(i)] == '1' || marks[static_cast<size_t>(i)] == '2';
  int32_t total = 0;
  if (n > 1 && cut) {
    int32_t from = 0;
    for (int32_t i = 0; i < n; ++i) {
      const bool marked = marks[static_cast<size_t>(i)] == '1' || marks[static_cast<size_t>(i)] == '2';
      // The word's last phone closes the final stretch whether it is marked or not.
      if (!marked && i != n - 1) continue;
      const int32_t len = i - from + 1;
      const int32_t got = SyllabifyStretchOf(p, &ph[static_cast<size_t>(from)], len, &number[static_cast<size_t>(from)]);
      // Must run before `total` grows: the shift is the number of syllables in the earlier
      // stretches.
      for (int32_t k = from; k <= i; ++k) number[static_cast<size_t>(k)] += total;
      total += got;
      from = i + 1;
    }
  } else {
    total = SyllabifyStretchOf(p, ph.data(), n, number.data());
  }
  w->syllables.assign(static_cast<size_t>(total), Syllable{});
  // -1 stands for no phone yet, so that the loop below can catch the first phone of each syllable.
  for (int32_t s = 0; s < total; ++s) w->syllables[static_cast<size_t>(s)].first = -1;
  for (int32_t i = 0; i < n; ++i) {
    // The clamp keeps a number outside the range from indexing past the syllables.
    Syllable& s = w->syllables[static_cast<size_t>(std::clamp(number[static_cast<size_t>(i)], 0, total - 1))];
    if (s.first < 0) s.first = w->first + i;
    ++s.count;
  }
  // A stretch numbering may leave a syllable empty only in malformed input;
  // drop such syllables.
  w->syllables.erase(std::remove_if(w->syllables.begin(), w->syllables.end(), [](const Syllable& s) { return s.count == 0; }),
                     w->syllables.end());
  w->role.assign(static_cast<size_t>(n), 1);
  const int32_t count = static_cast<int32_t>(w->syllables.size());
  for (int32_t si = 0; si < count; ++si) {
    Syllable& s = w->syllables[static_cast<size_t>(si)];
    bool seenVowel = false;
    for (int32_t k = 0; k < s.count; ++k) {
      const uint8_t c = rec.phones[static_cast<size_t>(s.first + k)].phone;
      uint8_t role = 1;
      if (IsVowel(p, c)) {
        role = 2;
        // The general rule takes the stress of the first vowel; for French each further vowel
        // overwrites it, so the last one decides.
        if (!seenVowel || IsFrench(p)) s.stress = StressOf(p, c);
        seenVowel = true;
      } else if (seenVowel) {
        role = 3;
      }
      w->role[static_cast<size_t>(s.first - w->first + k)] = role;
    }
    // Shape from the two edges: 0 begins and ends with a vowel, 1 has a consonant only at the
    // start, 2 only at the end, and 3 at both. A syllable without a vowel has onset roles
    // throughout and also gets 3.
    const uint8_t firstRole = w->role[static_cast<size_t>(s.first - w->first)];
    const uint8_t lastRole = w->role[static_cast<size_t>(s.first - w->first + s.count - 1)];
    if (firstRole == 2 && lastRole == 2) s.shape = 0;
    else if (firstRole == 1 && lastRole == 2) s.shape = 1;
    else if (firstRole == 2 && lastRole == 3) s.shape = 2;
    else s.shape = 3;
    // 1 is the first syllable, 3 the last, 2 any between. The only syllable of a word counts as
    // first.
    s.position = si == 0 ? 1 : (si == count - 1 ? 3 : 2);
  }
}

// Groups the phones between pauses into words, splitting also where `wordStart` is set. Pauses
// enter no word but decide the boundary codes, which can be given only once all words are known.
std::vector<Word> BuildWords(const LangProfile& p, const SpeakerRecording& rec) {
  std::vector<Word> words;
  const int32_t n = static_cast<int32_t>(rec.phones.size());
  for (int32_t i = 0; i < n; ++i) {
    const SpeakerPhone& ph = rec.phones[static_cast<size_t>(i)];
    if (ph.phone == kPausePhone) continue;
    // Skipped pauses leave a gap in the indexes, so a `last` other than `i - 1` means that a pause
    // came between and a new word begins.
    const bool newWord = words.empty() || ph.wordStart || words.back().last != i - 1;
    if (newWord) {
      Word w;
      w.first = w.last = i;
      words.push_back(w);
    } else {
      words.back().last = i;
    }
  }
  for (size_t k = 0; k < words.size(); ++k) {
    Word& w = words[k];
    const bool pauseAfter = w.last + 1 >= n || rec.phones[static_cast<size_t>(w.last) + 1].phone == kPausePhone;
    // The last word gets the sentence-end code whether or not a pause follows it; a pause after
    // any earlier word makes a phrase break.
    if (k + 1 == words.size()) w.boundary = rec.question ? kQuestion : kEnd;
    else w.boundary = pauseAfter ? kBreak : kInside;
    BuildSyllables(p, rec, &w);
  }
  return words;
}

// F0 of a recording at any sample: voiced periods (median of five against
// jitter and stray marks), linear in between, held at the ends.
struct F0Curve {
  std::vector<double> at, hz;
  double Value(double t) const {
    // Without voiced periods the value is 0; callers check `at` to tell that from a measured
    // pitch.
    if (at.empty()) return 0;
    auto it = std::lower_bound(at.begin(), at.end(), t);
    if (it == at.begin()) return hz.front();
    if (it == at.end()) return hz.back();
    const size_t j = static_cast<size_t>(it - at.begin());
    // Both neighbours exist here, since the two ends were handled above. Halfway between points at
    // 100 and 120 Hz the result is 110.
    const double w = (t - at[j - 1]) / (at[j] - at[j - 1]);
    return hz[j - 1] * (1 - w) + hz[j] * w;
  }
};

// Places each voiced period's frequency at the middle of the period. Period k lies between marks k
// and k + 1, so there must be at least one more mark than there are periods.
F0Curve CurveOf(const SpeakerRecording& rec) {
  F0Curve c;
  std::vector<double> raw;
  for (size_t k = 0; k < rec.periodVoiced.size(); ++k) {
    if (rec.periodVoiced[k] == 0) continue;
    const double period = rec.pitchMarks[k + 1] - rec.pitchMarks[k];
    c.at.push_back(0.5 * (rec.pitchMarks[k] + rec.pitchMarks[k + 1]));
    // Samples per second divided by samples per period gives Hz; two marks on the same sample
    // would make the period zero.
    raw.push_back(kSpeakerSampleRate / period);
  }
  c.hz.resize(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    std::vector<double> win;
    // The window shrinks at both ends to the values that exist. Raw values 100, 100, 200, 102, 101
    // give 101 in the middle, so one doubled period does not reach the curve.
    for (size_t j = i >= 2 ? i - 2 : 0; j <= i + 2 && j < raw.size(); ++j) win.push_back(raw[j]);
    std::nth_element(win.begin(), win.begin() + static_cast<std::ptrdiff_t>(win.size() / 2), win.end());
    c.hz[i] = win[win.size() / 2];
  }
  return c;
}

// Voiced share of [a, b).
double VoicedShare(const SpeakerRecording& rec, int32_t a, int32_t b) {
  if (b <= a) return 0;
  int64_t voiced = 0;
  for (size_t k = 0; k < rec.periodVoiced.size(); ++k) {
    if (rec.periodVoiced[k] == 0) continue;
    const int32_t lo = std::max(a, rec.pitchMarks[k]), hi = std::min(b, rec.pitchMarks[k + 1]);
    if (hi > lo) voiced += hi - lo;
  }
  return static_cast<double>(voiced) / (b - a);
}

}  // namespace

// Compares the name without its stress digit, so all stress variants of a vowel share a class. The
// class numbers must agree with those in `kIrishTrees`, where each picks the tree its phones
// train.
uint8_t IrishDurationClass(const LangProfile& p, uint8_t code) {
  if (p.voicing[code] == 0) return kNoDurationClass;
  const std::string base = BaseName(p.phoneNames[code]);
  struct Row {
    uint8_t cls;
    std::initializer_list<const char*> bases;
  };
  static const Row kRows[] = {
      {0, {"A", "AA", "AH", "AX", "AXR", "EH", "EN", "ER", "IH", "II", "OH", "OO", "UH", "UU"}},
      {1, {"AW", "AY", "EU", "EY", "OW", "OY"}},
      {2, {"B", "D", "G", "K", "P", "T"}},
      {3, {"M", "N", "NG"}},
      {4, {"CH", "JH"}},
      {5, {"DH", "F", "HH", "S", "SH", "TH", "V", "Z", "ZH"}},
      {6, {"L", "R", "W", "Y"}},
  };
  for (const Row& r : kRows) {
    for (const char* b : r.bases) {
      if (base == b) return r.cls;
    }
  }
  return kNoDurationClass;
}

// Same lookup with the Scottish grouping, whose numbers belong to `kScottishTrees`. They differ
// from the Irish ones: stops are 4 here and 2 there.
uint8_t ScottishDurationClass(const LangProfile& p, uint8_t code) {
  if (p.voicing[code] == 0) return kNoDurationClass;
  const std::string base = BaseName(p.phoneNames[code]);
  struct Row {
    uint8_t cls;
    std::initializer_list<const char*> bases;
  };
  static const Row kRows[] = {
      {0, {"A", "AH", "AXR", "EH", "EN", "IH", "OH", "YH"}},
      {1, {"AA", "EE", "ER", "II", "OO", "OOH"}},
      {2, {"AI", "AU", "OY"}},
      {3, {"AX"}},
      {4, {"B", "D", "G", "K", "P", "T"}},
      {5, {"DH", "F", "H", "S", "SH", "TH", "V", "X", "Z", "ZH"}},
      {6, {"CH", "JH"}},
      {7, {"L", "M", "N", "NG"}},
      {8, {"J", "R", "W"}},
  };
  for (const Row& r : kRows) {
    for (const char* b : r.bases) {
      if (base == b) return r.cls;
    }
  }
  return kNoDurationClass;
}

// Chooses the grouping by build code: French reads a table, `ste` uses the Scottish rows and any
// other code falls to the Irish ones. The same choice must be made where the list of duration
// trees is picked.
uint8_t DurationClassOf(const LangProfile& p, uint8_t code) {
  if (IsFrench(p)) return p.voicing[code] == 0 ? kNoDurationClass : kFrPhoneDurationClass[code];
  return std::string_view(p.code) == "ste" ? ScottishDurationClass(p, code) : IrishDurationClass(p, code);
}

// Appends to both outputs without clearing them, so the samples of many recordings can be pooled.
// The order of phones and syllables is kept, which the previous-class feature relies on later.
void RecordingProsodySamples(const LangProfile& p, const SpeakerRecording& rec, std::vector<PhoneSample>* phoneOut,
                             std::vector<SyllableSample>* sylOut) {
  const std::vector<Word> words = BuildWords(p, rec);
  const F0Curve curve = CurveOf(rec);
  // Phones store just their end; each starts where the one before ends, pauses included, and the
  // first starts at sample 0.
  auto startOf = [&](int32_t i) { return i == 0 ? 0 : rec.phones[static_cast<size_t>(i) - 1].end; };
  const bool french = IsFrench(p);
  auto stressless = [&](int32_t i) {
    const uint8_t c = rec.phones[static_cast<size_t>(i)].phone;
    return static_cast<int16_t>(french ? kFrPhoneIdentity[c] : p.stressless[c]);
  };
  const size_t wn = words.size();
  // The Scottish stages see no phone across a word edge: 44 where a pause
  // lies there, 45 where none does; and no syllable stress of another word.
  const bool wordEdges = std::string_view(p.code) == "ste";
  constexpr int16_t kEdgePause = 44, kEdgeJoined = 45;
  for (size_t wi = 0; wi < wn; ++wi) {
    const Word& w = words[wi];
    // Only a break before the word counts, as the words of one recording form a single sentence.
    const bool opensPhrase = wi == 0 || words[wi - 1].boundary == kBreak;
    const int32_t sc = static_cast<int32_t>(w.syllables.size());
    for (int32_t si = 0; si < sc; ++si) {
      const Syllable& s = w.syllables[static_cast<size_t>(si)];
      // 1 opens the phrase, 3 closes it and 2 is everything else. Opening is tested first, so a
      // phrase of one syllable gets 1.
      int16_t phrasePos = 2;
      if (si == 0 && opensPhrase) phrasePos = 1;
      else if (si == sc - 1 && EndsPhrase(w.boundary)) phrasePos = 3;

      for (int32_t k = 0; k < s.count; ++k) {
        const int32_t i = s.first + k;
        PhoneSample ps;
        ps.phoneIndex = i;
        ps.durationClass = DurationClassOf(p, rec.phones[static_cast<size_t>(i)].phone);
        // Length in samples at the speaker rate, which becomes the unit of the duration trees'
        // leaves.
        ps.duration = rec.phones[static_cast<size_t>(i)].end - startOf(i);
        auto& f = ps.features;
        f[0] = stressless(i);
        // The test on `wi` also guards the access to the next word below.
        const bool pauseAfter = EndsPhrase(w.boundary) || wi + 1 == wn;
        // The neighbour comes from the same word where there is one. At a word edge the Scottish
        // build sees only an edge code, while the others see the adjoining word's phone, or 0 at a
        // phrase edge.
        if (i > w.first) f[1] = stressless(i - 1);
        else if (wordEdges) f[1] = opensPhrase ? kEdgePause : kEdgeJoined;
        else f[1] = opensPhrase ? 0 : stressless(words[wi - 1].last);
        if (i < w.last) f[2] = stressless(i + 1);
        else if (wordEdges) f[2] = pauseAfter ? kEdgePause : kEdgeJoined;
        else f[2] = pauseAfter ? 0 : stressless(words[wi + 1].first);
        f[3] = static_cast<int16_t>(StressOf(p, rec.phones[static_cast<size_t>(i)].phone));
        f[4] = static_cast<int16_t>(s.shape);
        f[5] = static_cast<int16_t>(s.position);
        f[6] = phrasePos;
        // The syllable count is capped at 100, which also keeps it within the 16-bit feature.
        f[7] = static_cast<int16_t>(std::min(sc, 100));
        f[8] = w.role[static_cast<size_t>(i - w.first)];
        phoneOut->push_back(ps);
      }

      SyllableSample ss;
      if (si == sc - 1) {
        // The row selects the pitch trees this syllable trains: 0 inside a phrase, 1 before a
        // break, 2 at the end of a question, 3 at the end of a statement. Only the last syllable
        // of a word can leave row 0.
        ss.row = w.boundary == kEnd ? 3 : w.boundary == kBreak ? 1 : w.boundary == kQuestion ? 2 : 0;
      }
      auto& f = ss.features;
      const uint8_t firstPhone = rec.phones[static_cast<size_t>(s.first)].phone;
      const uint8_t dc = DurationClassOf(p, firstPhone);
      // -1 keeps a first phone without a duration class apart from class 0.
      f[0] = dc == kNoDurationClass ? -1 : dc;
      // The last phone stands in when the syllable has no vowel.
      int32_t nucleus = s.first + s.count - 1;
      for (int32_t k = 0; k < s.count; ++k) {
        if (w.role[static_cast<size_t>(s.first - w.first + k)] == 2) {
          nucleus = s.first + k;
          break;
        }
      }
      f[1] = stressless(nucleus);
      f[2] = static_cast<int16_t>(s.stress);
      // The neighbour's stress may cross a word edge inside a phrase, except in the Scottish
      // build. 3 marks that no neighbour is seen and cannot be confused with the stress values 0
      // to 2.
      if (si > 0) f[3] = static_cast<int16_t>(w.syllables[static_cast<size_t>(si) - 1].stress);
      else f[3] = opensPhrase || wordEdges ? 3 : static_cast<int16_t>(words[wi - 1].syllables.back().stress);
      if (si + 1 < sc) f[4] = static_cast<int16_t>(w.syllables[static_cast<size_t>(si) + 1].stress);
      else f[4] = (EndsPhrase(w.boundary) || wi + 1 == wn || wordEdges) ? 3 : static_cast<int16_t>(words[wi + 1].syllables.front().stress);
      f[5] = static_cast<int16_t>(s.position);
      f[6] = si == 0 ? 0 : static_cast<int16_t>(w.syllables[static_cast<size_t>(si) - 1].position);
      // Positions run from 1 to 3, so 0 can mean no syllable before in this word and 4 none after.
      f[7] = si + 1 == sc ? 4 : static_cast<int16_t>(w.syllables[static_cast<size_t>(si) + 1].position);
      f[8] = phrasePos;
      f[9] = static_cast<int16_t>(s.shape);
      f[10] = static_cast<int16_t>(std::min(sc, 100));
      // Same cap as in the phone features.
      f[11] = 0;
      // The French order replaces the vector just built. The class and nucleus are saved before
      // the clear, and the slots after 8 stay 0 until FitProsodyTrees writes the class into slot
      // 9.
      if (french) {
        // The French vector: class of the first phone, nucleus, its stress,
        // the positions of this syllable and its neighbours, phrase
        // position, shape, syllables of the word; slot 9 the class.
        const int16_t firstClass = f[0], nucleusId = f[1];
        f = {};
        f[0] = firstClass;
        f[1] = nucleusId;
        f[2] = static_cast<int16_t>(kFrPhoneStressLevel[rec.phones[static_cast<size_t>(nucleus)].phone]);
        f[3] = static_cast<int16_t>(s.position);
        f[4] = si == 0 ? 0 : static_cast<int16_t>(w.syllables[static_cast<size_t>(si) - 1].position);
        f[5] = si + 1 == sc ? 4 : static_cast<int16_t>(w.syllables[static_cast<size_t>(si) + 1].position);
        f[6] = phrasePos;
        f[7] = static_cast<int16_t>(s.shape);
        f[8] = static_cast<int16_t>(std::min(sc, 100));
      }

      // The contour over the syllable's sonorant phones laid end to end (the
      // whole syllable when it has none), sampled at the middle of each
      // twelfth, as unit selection reads positions 0-11.
      std::vector<std::pair<int32_t, int32_t>> spans;
      for (int32_t k = 0; k < s.count; ++k) {
        const uint8_t c = rec.phones[static_cast<size_t>(s.first + k)].phone;
        if (p.manner[c] == 1 || p.manner[c] == 2) spans.push_back({startOf(s.first + k), rec.phones[static_cast<size_t>(s.first + k)].end});
      }
      if (spans.empty()) spans.push_back({startOf(s.first), rec.phones[static_cast<size_t>(s.first + s.count - 1)].end});
      double total = 0, voiced = 0;
      for (const auto& [a, b] : spans) {
        total += b - a;
        voiced += VoicedShare(rec, a, b) * (b - a);
      }
      // At least half of the chosen length must be voiced. `f0` is filled either way, because
      // unvoiced syllables also get a pitch class from it, but only those with `hasF0` shape the
      // centres and train the F0 trees.
      ss.hasF0 = !curve.at.empty() && total > 0 && voiced >= 0.5 * total;
      for (int32_t q = 0; q < kF0Values; ++q) {
        // Walks the spans with the distance still to go. Two spans of 60 samples give a total of
        // 120: value 0 lies 5 samples into the first, while value 6 wants 65, passes the first and
        // lies 5 into the second.
        double want = (q + 0.5) / kF0Values * total;
        // The end of the last span is the fallback in case rounding carries `want` past every
        // span.
        double t = spans.back().second;
        for (const auto& [a, b] : spans) {
          if (want <= b - a) {
            t = a + want;
            break;
          }
          want -= b - a;
        }
        ss.f0[static_cast<size_t>(q)] = curve.Value(t);
      }
      sylOut->push_back(ss);
    }
  }
}

namespace {

using Contour = std::array<double, kF0Values>;

// Squared distance is enough for finding the nearest centre, since the square root would not
// change the order.
double Dist2(const Contour& a, const Contour& b) {
  double s = 0;
  for (int32_t i = 0; i < kF0Values; ++i) s += (a[static_cast<size_t>(i)] - b[static_cast<size_t>(i)]) * (a[static_cast<size_t>(i)] - b[static_cast<size_t>(i)]);
  return s;
}

double MeanOf(const Contour& c) { return std::accumulate(c.begin(), c.end(), 0.0) / kF0Values; }

// k-means of the contours, started from the means of k equal groups in
// order of mean F0; centres returned in ascending order of mean F0.
std::vector<Contour> PitchClassCentres(const std::vector<Contour>& v, int32_t k) {
  std::vector<Contour> centres;
  if (v.empty()) return centres;
  // No more centres than contours, so each starting group below has at least one member.
  k = std::clamp<int32_t>(k, 1, static_cast<int32_t>(v.size()));
  std::vector<size_t> order(v.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return MeanOf(v[a]) < MeanOf(v[b]); });
  for (int32_t c = 0; c < k; ++c) {
    Contour sum{};
    // Integer bounds share out the remainder: 10 contours in 3 groups split at 0, 3, 6 and 10.
    // Starting from sorted groups instead of random picks makes the result repeatable.
    const size_t from = order.size() * static_cast<size_t>(c) / static_cast<size_t>(k);
    const size_t to = order.size() * static_cast<size_t>(c + 1) / static_cast<size_t>(k);
    for (size_t i = from; i < to; ++i) {
      for (int32_t q = 0; q < kF0Values; ++q) sum[static_cast<size_t>(q)] += v[order[i]][static_cast<size_t>(q)];
    }
    for (double& x : sum) x /= std::max<size_t>(1, to - from);
    centres.push_back(sum);
  }
  std::vector<int32_t> owner(v.size(), 0);
  // The number of rounds is fixed; there is no early stop once the owners settle.
  for (int iter = 0; iter < 25; ++iter) {
    for (size_t i = 0; i < v.size(); ++i) {
      double best = std::numeric_limits<double>::max();
      for (size_t c = 0; c < centres.size(); ++c) {
        const double d = Dist2(v[i], centres[c]);
        // The strict comparison gives a tie to the lower class, here and in NearestCentre.
        if (d < best) {
          best = d;
          owner[i] = static_cast<int32_t>(c);
        }
      }
    }
    std::vector<Contour> sum(centres.size(), Contour{});
    std::vector<int32_t> count(centres.size(), 0);
    for (size_t i = 0; i < v.size(); ++i) {
      for (int32_t q = 0; q < kF0Values; ++q) sum[static_cast<size_t>(owner[i])][static_cast<size_t>(q)] += v[i][static_cast<size_t>(q)];
      ++count[static_cast<size_t>(owner[i])];
    }
    for (size_t c = 0; c < centres.size(); ++c) {
      // A centre that lost all its contours stays where it was, which avoids a division by zero
      // and keeps the class count unchanged.
      if (count[c] == 0) continue;
      for (int32_t q = 0; q < kF0Values; ++q) centres[c][static_cast<size_t>(q)] = sum[c][static_cast<size_t>(q)] / count[c];
    }
  }
  // The rounds can move centres past each other, so they are sorted again; class 0 is then the
  // lowest pitch. This has to happen before any syllable is given its class.
  std::sort(centres.begin(), centres.end(), [](const Contour& a, const Contour& b) { return MeanOf(a) < MeanOf(b); });
  return centres;
}

// Returns the index of the closest centre; an empty list would give 0, but the caller fits centres
// to at least one contour first.
int32_t NearestCentre(const std::vector<Contour>& centres, const Contour& c) {
  int32_t best = 0;
  double bestD = std::numeric_limits<double>::max();
  for (size_t i = 0; i < centres.size(); ++i) {
    const double d = Dist2(c, centres[i]);
    if (d < bestD) {
      bestD = d;
      best = static_cast<int32_t>(i);
    }
  }
  return best;
}

// Fits a tree, first on nine tenths of the samples to measure it on the
// tenth left out, then on all of them.
bool FitWithCheck(const TreeFitData& data, const TreeFitOptions& options, TreeDesc* tree, ProsodyFitLine* line,
                  std::string* error) {
  const int32_t n = data.SampleCount();
  const int32_t fc = data.featureCount;
  // Classification stores one target per sample, the class number, whatever `targetCount` says.
  const int32_t tc = options.classify ? 1 : data.targetCount;
  // Copied whole to carry over the feature count, target count and categorical flags, then emptied
  // of samples.
  TreeFitData train = data, test = data;
  train.features.clear();
  train.targets.clear();
  test.features.clear();
  test.targets.clear();
  for (int32_t i = 0; i < n; ++i) {
    // Samples 5, 15, 25 and so on are held out. With five samples or fewer none is, and the
    // held-out figure stays 0.
    TreeFitData& to = i % 10 == 5 ? test : train;
    to.features.insert(to.features.end(), data.features.begin() + static_cast<std::ptrdiff_t>(i) * fc,
                       data.features.begin() + static_cast<std::ptrdiff_t>(i + 1) * fc);
    to.targets.insert(to.targets.end(), data.targets.begin() + static_cast<std::ptrdiff_t>(i) * tc,
                      data.targets.begin() + static_cast<std::ptrdiff_t>(i + 1) * tc);
  }
  line->heldOutRms = 0;
  if (test.SampleCount() > 0 && train.SampleCount() > 0) {
    TreeDesc probe;
    TreeFitReport r;
    if (!FitTree(train, options, &probe, &r, error)) return false;
    double err = 0;
    const int32_t m = test.SampleCount();
    for (int32_t i = 0; i < m; ++i) {
      const std::vector<int32_t>& leaf = probe.leaves[static_cast<size_t>(TreeLeafOf(probe, &test.features[static_cast<size_t>(i) * fc]))];
      if (options.classify) {
        err += leaf[0] != static_cast<int32_t>(test.targets[static_cast<size_t>(i)]) ? 1 : 0;
      } else {
        for (int32_t c = 0; c < tc; ++c) {
          const double d = leaf[static_cast<size_t>(c)] - test.targets[static_cast<size_t>(i) * tc + c];
          err += d * d;
        }
      }
    }
    // For a class tree this is the share of wrong answers, from 0 to 1; otherwise it is the root
    // mean square error over all targets, in the targets' unit.
    line->heldOutRms = options.classify ? err / m : std::sqrt(err / (static_cast<double>(m) * tc));
  }
  TreeFitReport r;
  if (!FitTree(data, options, tree, &r, error)) return false;
  line->samples = r.samples;
  line->leaves = r.leaves;
  line->meanRms = r.rootRms;
  line->treeRms = r.treeRms;
  return true;
}

}  // namespace

// Appends to `entries` and `report` as each tree is finished, so after a failure they still hold
// the trees that came before it.
bool FitProsodyTrees(const LangProfile& p, const SpeakerDescription& speaker, const VoiceBuildOptions& options,
                     std::vector<ContainerEntry>* entries, std::vector<ProsodyFitLine>* report, std::string* error) {
  if (std::string(p.code) != "ire" && std::string(p.code) != "ste" && !IsFrench(p)) {
    return Fail(error, std::string("the prosody trees of the ") + p.code +
                           " build are not known to the voice builder yet (only ire, ste and cfr)");
  }
  // The French stage asks the class tree with slot 9 at 0 and the F0 tree
  // with the class there; the others carry the class before in slot 11.
  const bool french = IsFrench(p);
  const int32_t pitchFeatures = french ? kFrPitchFeatures : kPitchFeatures;
  // The slot that carries a pitch class; it has to be the same for training and for the stage that
  // asks the tree.
  const size_t classSlot = french ? 9 : 11;
  std::vector<PhoneSample> phones;
  std::vector<SyllableSample> syllables;
  std::vector<size_t> sentenceStart;  // first syllable of each recording
  for (const SpeakerSubDatabase& sub : speaker.subDatabases) {
    for (const SpeakerRecording& rec : sub.recordings) {
      // Noted before the samples are added. A recording without syllables shares its start with
      // the next one, which the search for the sentence below steps over.
      sentenceStart.push_back(syllables.size());
      RecordingProsodySamples(p, rec, &phones, &syllables);
    }
  }
  if (phones.empty() || syllables.empty()) return Fail(error, "the corpus has no phones to fit prosody trees to");

  const std::string folder = speaker.speakerFolder.empty() ? p.speakerFolder : speaker.speakerFolder;
  const std::string root = "data-" + folder + "/P22/ttsdata/tree3/";
  auto add = [&](const std::string& name, const TreeDesc& tree) {
    std::vector<uint8_t> bytes;
    if (!SerialiseTree(tree, TreeForm::kNarrow, &bytes, error)) return false;
    entries->push_back({root + name + ".tree3", std::move(bytes)});
    return true;
  };

  // Pitch classes, and the class of the syllable before each one (0 at
  // the start of a sentence, as the engine starts).
  std::vector<Contour> voiced;
  for (const SyllableSample& s : syllables) {
    if (s.hasF0) voiced.push_back(s.f0);
  }
  if (voiced.empty()) return Fail(error, "no voiced syllables in the corpus: cannot fit the F0 trees");
  const std::vector<Contour> centres = PitchClassCentres(voiced, std::max(1, options.pitchClasses));
  const int32_t classes = static_cast<int32_t>(centres.size());
  std::vector<int32_t> cls(syllables.size()), prevCls(syllables.size(), 0);
  // Every syllable gets a class, also those without enough voicing, because each trains a class
  // tree and serves as the previous class of the next.
  for (size_t i = 0; i < syllables.size(); ++i) cls[i] = NearestCentre(centres, syllables[i].f0);
  {
    size_t r = 0;
    for (size_t i = 0; i < syllables.size(); ++i) {
      while (r + 1 < sentenceStart.size() && sentenceStart[r + 1] <= i) ++r;
      // The first syllable of a recording gets 0, so the class does not carry over from the
      // sentence before it.
      prevCls[i] = i == sentenceStart[r] ? 0 : cls[i - 1];
    }
  }

  // Pitch trees: class tree and F0 tree of each row; a row with too few
  // syllables borrows those of a wider row.
  static const char* const kRowNames[4] = {"nb", "b", "qb", "sb"};
  const int32_t kMinRowSamples = 60;
  std::vector<uint8_t> pitchCategorical(static_cast<size_t>(pitchFeatures), 0);
  // These slots hold codes, so the fit must group their values by identity and not split them at a
  // threshold.
  pitchCategorical[0] = pitchCategorical[1] = pitchCategorical[classSlot] = 1;
  std::array<int32_t, 4> rowCounts{};
  for (const SyllableSample& s : syllables) ++rowCounts[static_cast<size_t>(s.row)];
  auto rowCount = [&](int32_t row) { return rowCounts[static_cast<size_t>(row)]; };
  for (int32_t row = 0; row < 4; ++row) {
    // Which syllables train this row.
    auto inRow = [&](const SyllableSample& s) {
      // A row with at least 60 syllables trains on its own. With 12 question syllables and 200 at
      // statement ends, the question row trains on all 212; other small rows use every syllable.
      if (rowCount(row) >= kMinRowSamples) return s.row == row;
      if (row == 2 && rowCount(3) >= kMinRowSamples) return s.row == 3 || s.row == 2;  // questions: from sentence ends
      return true;
    };
    TreeFitData classData, f0Data;
    classData.featureCount = f0Data.featureCount = pitchFeatures;
    classData.categorical = f0Data.categorical = pitchCategorical;
    f0Data.targetCount = kF0Values;
    for (size_t i = 0; i < syllables.size(); ++i) {
      const SyllableSample& s = syllables[i];
      if (!inRow(s)) continue;
      std::array<int16_t, kPitchFeatures> f = s.features;
      // The class tree predicts this syllable's class, so it may see only the class before it, and
      // for French none at all.
      f[classSlot] = french ? 0 : static_cast<int16_t>(prevCls[i]);
      classData.features.insert(classData.features.end(), f.begin(), f.begin() + pitchFeatures);
      classData.targets.push_back(cls[i]);
      if (!s.hasF0) continue;
      // The F0 tree is asked once the class is known, so the same vector now carries the
      // syllable's own class.
      f[classSlot] = static_cast<int16_t>(cls[i]);
      f0Data.features.insert(f0Data.features.end(), f.begin(), f.begin() + pitchFeatures);
      f0Data.targets.insert(f0Data.targets.end(), s.f0.begin(), s.f0.end());
    }
    // This cannot come up empty, because a corpus without voiced syllables was refused above.
    if (f0Data.SampleCount() == 0) {  // a row without voiced syllables: every voiced one
      for (size_t i = 0; i < syllables.size(); ++i) {
        if (!syllables[i].hasF0) continue;
        std::array<int16_t, kPitchFeatures> f = syllables[i].features;
        f[classSlot] = static_cast<int16_t>(cls[i]);
        f0Data.features.insert(f0Data.features.end(), f.begin(), f.begin() + pitchFeatures);
        f0Data.targets.insert(f0Data.targets.end(), syllables[i].f0.begin(), syllables[i].f0.end());
      }
    }
    TreeFitOptions co;
    co.classify = true;
    co.classCount = classes;
    co.minLeafSamples = 20;
    // Tree size grows with the data: 1000 syllables allow 20 leaves, and from 3200 on the limit is
    // 64.
    co.maxLeaves = std::clamp(classData.SampleCount() / 50, 1, 64);
    co.minGainFraction = 0.0005;
    TreeFitOptions fo;
    fo.minLeafSamples = 15;
    // One leaf per 40 syllables here: 1000 allow 25, and 5120 reach the limit of 128.
    fo.maxLeaves = std::clamp(f0Data.SampleCount() / 40, 1, 128);
    fo.minGainFraction = 0.0005;
    TreeDesc classTree, f0Tree;
    ProsodyFitLine cl, fl;
    // The suffix tells the two trees of a row apart: `t` for the class tree and `f` for the F0
    // tree, as in `nbt` and `nbf`.
    cl.tree = std::string("pitch/") + kRowNames[row] + "t";
    fl.tree = std::string("pitch/") + kRowNames[row] + "f";
    std::string why;
    if (!FitWithCheck(classData, co, &classTree, &cl, &why)) return Fail(error, cl.tree + ": " + why);
    if (!FitWithCheck(f0Data, fo, &f0Tree, &fl, &why)) return Fail(error, fl.tree + ": " + why);
    if (!add(cl.tree, classTree) || !add(fl.tree, f0Tree)) return false;
    report->push_back(cl);
    report->push_back(fl);
  }

  // Duration trees, in the order the engine loads them.
  struct DurationTree {
    const char* name;
    uint8_t cls;
  };
  static const std::vector<DurationTree> kIrishTrees = {{"vmono", 0}, {"vdiph", 1}, {"cstop", 2}, {"cfri", 5},
                                                        {"caff", 4},  {"cnas", 3},  {"capp", 6}};
  static const std::vector<DurationTree> kScottishTrees = {{"vshort", 0}, {"vlong", 1}, {"vdi", 2},
                                                           {"vsch", 3},   {"cstop", 4}, {"cfri", 5},
                                                           {"caff", 6},   {"cnas", 7},  {"capp", 8}};
  static const std::vector<DurationTree> kFrenchTrees = {{"vshort", 0}, {"vlong", 1}, {"vsch", 2},
                                                         {"cplos", 3},  {"cnas", 4},  {"ctril", 5},
                                                         {"cfri", 6},   {"caff", 7},  {"capp", 8}};
  const std::vector<DurationTree>& durationTrees =
      french ? kFrenchTrees : std::string_view(p.code) == "ste" ? kScottishTrees : kIrishTrees;
  std::vector<uint8_t> durationCategorical(kDurationFeatures, 0);
  // The first three slots are the phone and its two neighbours, which are identities without an
  // order.
  durationCategorical[0] = durationCategorical[1] = durationCategorical[2] = 1;
  for (const DurationTree& dt : durationTrees) {
    TreeFitData d;
    d.featureCount = kDurationFeatures;
    d.categorical = durationCategorical;
    // A French class the corpus never says (long vowels, RH, affricates)
    // is fitted to the phones whose units stand in for it.
    uint8_t from = dt.cls;
    if (french) {
      const bool said = std::any_of(phones.begin(), phones.end(), [&](const PhoneSample& ps) { return ps.durationClass == dt.cls; });
      // Long vowels borrow the short ones, `ctril` the samples of `capp` and `caff` those of
      // `cplos`. Other classes keep their own number and end up with no samples.
      if (!said) from = dt.cls == 1 ? 0 : dt.cls == 5 ? 8 : dt.cls == 7 ? 3 : dt.cls;
    }
    for (const PhoneSample& ps : phones) {
      if (ps.durationClass != from) continue;
      d.features.insert(d.features.end(), ps.features.begin(), ps.features.end());
      d.targets.push_back(ps.duration);
    }
    ProsodyFitLine line;
    line.tree = std::string("duration/") + dt.name;
    TreeDesc tree;
    if (d.SampleCount() == 0) {
      // A class the corpus never says: the mean phone duration.
      double sum = 0;
      for (const PhoneSample& ps : phones) sum += ps.duration;
      // A tree of a single leaf answers each question with the same value; its report line keeps
      // the default figures, as nothing was fitted.
      tree.leaves = {{static_cast<int32_t>(std::lround(sum / static_cast<double>(phones.size())))}};
    } else {
      TreeFitOptions o;
      o.minLeafSamples = 12;
      // One leaf per 30 phones: 900 allow 30, and the limit of 255 is reached at 7650.
      o.maxLeaves = std::clamp(d.SampleCount() / 30, 1, 255);
      o.minGainFraction = 0.0003;
      std::string why;
      if (!FitWithCheck(d, o, &tree, &line, &why)) return Fail(error, line.tree + ": " + why);
    }
    // Rounding or very short labels could give 0; the upper bound is the largest signed 16-bit
    // value.
    for (std::vector<int32_t>& leaf : tree.leaves) leaf[0] = std::clamp(leaf[0], 1, 32767);  // every phone keeps a target
    if (!add(line.tree, tree)) return false;
    report->push_back(line);
  }
  return true;
}

}  // namespace kxdb
