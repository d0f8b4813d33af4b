/*
 * Rewrites pronunciations, curated rows and dictionary entries for the Scottish build. Phones
 * arrive as CMU names or as Irish codes; both routes work out a Scottish phone name first and turn
 * it into a code through CodeOf, where 0 makes the conversion fail. The X word list overrides the
 * CMU route and also supplies the words added to the entries. Features are carried over by name,
 * because an index has meaning only within its own table.
 */
#include "kxdb/lexicon_map_ste.h"

#include <algorithm>
#include <cstring>

#include "kxdb/dict_writer.h"

namespace kxdb {
namespace {

// LexiconScottishPhones splits the phones at single spaces, and each name must be in the Scottish
// table. A word added here also enters the dictionary through LexiconEntriesToScottish, as a noun
// unless it is "och".
const std::vector<SteWholeWord> kXWords = {
    {"dreich", "D R II1 X"}, {"loch", "L OH1 X"},   {"lochs", "L OH1 X S"},
    {"och", "OH1 X"},        {"pibroch", "P II1 B R OH0 X"},
};

// CMU names that only change their name; the vowels take the stress digit.
struct Rename {
  const char* cmu;
  const char* scottish;
};
// The CMU vowels ao, aa and ah are absent because LexiconScottishPhones picks their names from the
// next phone, the spelling or the stress.
constexpr Rename kVowels[] = {
    {"iy", "II"}, {"ey", "EE"}, {"ow", "OO"}, {"uw", "YH"}, {"uh", "YH"}, {"ay", "AI"}, {"aw", "AU"},
    {"ae", "A"},  {"ax", "AX"}, {"eh", "EH"}, {"ih", "IH"}, {"er", "ER"}, {"oy", "OY"},
};
constexpr Rename kConsonants[] = {
    {"b", "B"},  {"ch", "CH"}, {"d", "D"},  {"dh", "DH"}, {"f", "F"},   {"g", "G"},   {"hh", "H"},
    {"jh", "JH"}, {"k", "K"},  {"l", "L"},  {"m", "M"},   {"n", "N"},   {"ng", "NG"}, {"p", "P"},
    {"r", "R"},  {"s", "S"},   {"sh", "SH"}, {"t", "T"},  {"th", "TH"}, {"v", "V"},   {"w", "W"},
    {"y", "J"},  {"z", "Z"},   {"zh", "ZH"},
};

// The search starts at 1, which leaves 0 free to mean "not found"; callers test for it before they
// store a code.
int32_t CodeOf(const std::string& name) {
  const DictNameTables& names = ScottishDictNames();
  for (int32_t c = 1; c < names.phoneCount; ++c) {
    if (name == names.phones[c]) return c;
  }
  return 0;
}

bool IsVowelLetter(char c) { return std::strchr("aeiouy", c) != nullptr; }

// Whether the CMU vowel `index` (of `vowelCount`) stands for an o of the
// spelling: o when the word's vowel letters hold o but no a, a when they
// hold a but no o, and with both the letter whose place in the word is
// nearest the vowel's place among the vowels.
bool SpelledWithO(std::string_view word, int32_t index, int32_t vowelCount) {
  const bool hasO = word.find('o') != std::string_view::npos;
  const bool hasA = word.find('a') != std::string_view::npos;
  if (hasO != hasA) return hasO;
  if (!hasO) return false;
  std::vector<size_t> groups;  // first letter of each vowel-letter group
  for (size_t i = 0; i < word.size(); ++i) {
    if (IsVowelLetter(word[i]) && (i == 0 || !IsVowelLetter(word[i - 1]))) groups.push_back(i);
  }
  // Places run from 0 (first) to 1 (last). In "comrade" the letter groups o, a, e stand at 0, 0.5
  // and 1; of two CMU vowels the first, at 0, takes o, and the second, at 1, takes a (distance 0.5
  // against 1). A lone vowel stands at 0, which avoids a division by zero.
  const double at = vowelCount > 1 ? static_cast<double>(index) / (vowelCount - 1) : 0.0;
  double best = 2.0;
  bool o = false;
  for (size_t g = 0; g < groups.size(); ++g) {
    size_t end = groups[g];
    while (end < word.size() && IsVowelLetter(word[end])) ++end;
    const std::string_view group = word.substr(groups[g], end - groups[g]);
    // Groups without o or a cannot be chosen, but they stay in the list because they shift the
    // places of the others.
    if (group.find('o') == std::string_view::npos && group.find('a') == std::string_view::npos) continue;
    const double place = groups.size() > 1 ? static_cast<double>(g) / (groups.size() - 1) : 0.0;
    const double distance = place > at ? place - at : at - place;
    // The strict comparison gives a tie to the earlier group; the starting 2.0 lies above the
    // largest possible distance, 1.
    if (distance < best) {
      best = distance;
      o = group.find('o') != std::string_view::npos;
    }
  }
  return o;
}

}  // namespace

const std::vector<SteWholeWord>& LexiconScottishXWords() { return kXWords; }

bool LexiconScottishPhones(std::string_view word, const std::vector<std::string>& cmuPhones,
                           std::vector<uint8_t>* codes, std::string* unmapped) {
  codes->clear();
  // Clears the codes gathered so far, so a failed call never leaves half a pronunciation behind.
  auto fail = [&](const std::string& name) {
    if (unmapped != nullptr) *unmapped = name;
    codes->clear();
    return false;
  };
  // The list is tried before cmuPhones is read, so a listed word may come with no CMU phones at
  // all; LexiconEntriesToScottish relies on this.
  for (const SteWholeWord& w : kXWords) {
    if (word != w.word) continue;
    std::string name;
    for (const char* p = w.phones;; ++p) {
      // The terminating zero ends a name just as a space does; otherwise the last phone would be
      // lost.
      if (*p == ' ' || *p == '\0') {
        const int32_t code = CodeOf(name);
        if (code == 0) return fail(name);
        codes->push_back(static_cast<uint8_t>(code));
        name.clear();
        if (*p == '\0') break;
      } else {
        name += *p;
      }
    }
    return true;
  }

  // The total is needed before the first vowel is mapped, since SpelledWithO places a vowel
  // relative to all of them.
  int32_t vowelCount = 0;
  for (const std::string& p : cmuPhones) {
    if (!p.empty() && p.back() >= '0' && p.back() <= '2') ++vowelCount;
  }
  int32_t vowelIndex = 0;
  for (size_t i = 0; i < cmuPhones.size(); ++i) {
    const std::string& phone = cmuPhones[i];
    const bool vowel = !phone.empty() && phone.back() >= '0' && phone.back() <= '2';
    const std::string base = vowel ? phone.substr(0, phone.size() - 1) : phone;
    const char digit = vowel ? phone.back() : '\0';
    const bool beforeR = i + 1 < cmuPhones.size() && cmuPhones[i + 1] == "r";
    std::string name;
    if (vowel) {
      if (base == "ao") {
        // "ao1" followed by "r" gives OO1, and followed by "t" gives OOH1.
        name = beforeR ? "OO" : "OOH";
      } else if (base == "aa") {
        name = beforeR ? "AA" : SpelledWithO(word, vowelIndex, vowelCount) ? "OH" : "A";
      } else if (base == "ah") {
        name = digit == '0' ? "AX" : "AH";
      } else {
        for (const Rename& r : kVowels) {
          if (base == r.cmu) name = r.scottish;
        }
      }
      // An unknown vowel must keep its empty name, which is what marks it as unmapped below.
      if (!name.empty()) name += digit;
      // Counts every vowel, not just aa, to stay in step with vowelCount.
      ++vowelIndex;
    } else {
      for (const Rename& r : kConsonants) {
        if (base == r.cmu) name = r.scottish;
      }
    }
    const int32_t code = name.empty() ? 0 : CodeOf(name);
    if (code == 0) return fail(phone);
    if (static_cast<int32_t>(codes->size()) >= kSteLexiconMaxPhones) return fail("(more than 64 phones)");
    codes->push_back(static_cast<uint8_t>(code));
  }
  return !codes->empty() || fail("(no phones)");
}

bool LexiconIrishPhonesToScottish(std::vector<uint8_t>* codes, std::string* unmapped) {
  static constexpr Rename kIrishVowels[] = {{"AW", "AU"}, {"AY", "AI"}, {"EY", "EE"}, {"OW", "OO"},
                                            {"UH", "YH"}, {"UU", "YH"}};
  const DictNameTables& irish = IrishDictNames();
  // Built apart from *codes, which is replaced only once every phone has been converted.
  std::vector<uint8_t> out;
  for (size_t i = 0; i < codes->size(); ++i) {
    const uint8_t code = (*codes)[i];
    // A code past the table gets an empty name, fails below and is reported by number.
    const std::string name = code < irish.phoneCount ? irish.phones[code] : "";
    const bool vowel = !name.empty() && name.back() >= '0' && name.back() <= '2';
    const std::string base = vowel ? name.substr(0, name.size() - 1) : name;
    const std::string digit = vowel ? name.substr(name.size() - 1) : "";
    const bool beforeR = i + 1 < codes->size() && (*codes)[i + 1] < irish.phoneCount &&
                         std::strcmp(irish.phones[(*codes)[i + 1]], "R") == 0;
    std::string scottish = base + digit;
    if (base == "OO") scottish = (beforeR ? "OO" : "OOH") + digit;
    else if (base == "HH") scottish = "H";
    else if (base == "Y") scottish = "J";
    else if (base == "EN") scottish = "EN";
    else if (base == "AXR") scottish = "ER" + digit;  // CMU's er0, which the table makes ER0
    // Compares the Irish base, not the name chosen so far, so OW1 becomes OO1 and is not taken on
    // to OOH1.
    for (const Rename& r : kIrishVowels)
      if (base == r.cmu) scottish = r.scottish + digit;
    const int32_t to = scottish.empty() ? 0 : CodeOf(scottish);
    if (to == 0 || static_cast<int32_t>(out.size()) >= kSteLexiconMaxPhones) {
      if (unmapped != nullptr) *unmapped = name.empty() ? "(code " + std::to_string(code) + ")" : name;
      return false;
    }
    out.push_back(static_cast<uint8_t>(to));
  }
  *codes = std::move(out);
  return true;
}

std::string LexiconScottishCurated(const std::string& curated) {
  std::string out;
  size_t at = 0;
  while (at < curated.size()) {
    size_t end = curated.find('\n', at);
    if (end == std::string::npos) end = curated.size();
    const std::string line = curated.substr(at, end - at);
    at = end + 1;
    const size_t blank = line.find(' ');
    if (line.empty() || line[0] == '#' || blank == std::string::npos) continue;
    // SOURCE key,analyses,prons,extras: kept when the prons column is empty.
    const size_t first = line.find(',', blank);
    const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
    const size_t third = second == std::string::npos ? second : line.find(',', second + 1);
    // The character after the first comma opens the analyses column; a row with '=' there is
    // dropped even when it has no pronunciation.
    if (first != std::string::npos && first + 1 < line.size() && line[first + 1] == '=') continue;
    // The column is empty in "S key,an", "S key,an,,x" and "S key,an,", but not in "S key,an,p".
    // The test for a missing second comma must come first, as the others compute from its
    // position.
    const bool noProns = second == std::string::npos || third == second + 1 ||
                         (third == std::string::npos && second + 1 >= line.size());
    if (noProns) out += line + "\n";
  }
  return out;
}

bool LexiconEntriesToScottish(std::vector<DictEntrySource>* entries, std::vector<std::string>* wab,
                              std::string* error) {
  const DictNameTables& irish = IrishDictNames();
  const DictNameTables& scottish = ScottishDictNames();
  // Replaces one index in place, leaving 0 as it is. On failure, entries handled earlier stay
  // converted, so the caller should not go on using the list.
  auto convert = [&](uint16_t* feature, const std::string& key) {
    if (*feature == 0) return true;
    if (*feature >= irish.featureCount) {
      if (error != nullptr) *error = "a feature index outside the table in '" + key + "'";
      return false;
    }
    const std::string name = irish.features[*feature];
    for (int32_t f = 1; f < scottish.featureCount; ++f) {
      if (name == scottish.features[f]) {
        *feature = static_cast<uint16_t>(f);
        return true;
      }
    }
    if (error != nullptr) *error = "the feature " + name + " of '" + key + "' is not a Scottish one";
    return false;
  };
  for (DictEntrySource& e : *entries) {
    for (DictAnalysis& a : e.analyses) {
      if (!convert(&a.feature, e.key)) return false;
      // Only negative values change; a previousTag of 0 or more is kept.
      if (a.previousTag < 0) a.previousTag = 0;
    }
    for (DictPron& p : e.prons) {
      if (!convert(&p.feature, e.key)) return false;
    }
  }
  constexpr uint8_t kTagNoun = 6, kTagInterjection = 5;
  for (const SteWholeWord& w : kXWords) {
    // The binary search needs entries sorted by key; inserting at the position found keeps them so
    // for the next word.
    auto at = std::lower_bound(entries->begin(), entries->end(), std::string(w.word),
                               [](const DictEntrySource& e, const std::string& k) { return e.key < k; });
    // An entry already present keeps its own analyses and pronunciations, and wab is left alone.
    if (at != entries->end() && at->key == w.word) continue;
    DictEntrySource e;
    e.key = w.word;
    DictAnalysis a;
    a.tag = std::string_view(w.word) == "och" ? kTagInterjection : kTagNoun;
    a.cost = 10;
    a.previousTag = 0;
    e.analyses.push_back(a);
    DictPron p;
    std::string unused;
    if (!LexiconScottishPhones(w.word, {}, &p.phones, &unused)) {
      if (error != nullptr) *error = "the X word '" + std::string(w.word) + "' has a phone outside the table";
      return false;
    }
    e.prons.push_back(std::move(p));
    entries->insert(at, std::move(e));
    // New words go at the end of wab, without duplicates, so its order is not alphabetical
    // afterwards.
    if (std::find(wab->begin(), wab->end(), w.word) == wab->end()) wab->push_back(w.word);
  }
  return true;
}

}  // namespace kxdb
