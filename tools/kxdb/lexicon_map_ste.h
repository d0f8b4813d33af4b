// Scottish English pronunciations from the CMU dictionary (festlex-cmu,
// BSD-style licence; no open Scottish lexicon is installable): each CMU
// phone becomes a phone of the Scottish build by the table below, some by
// the next phone or the word's spelling.
//
//   CMU            Scottish
//   iy             II
//   ey             EE
//   ow             OO
//   uw uh          YH
//   ay             AI
//   aw             AU
//   ao             OO before r, else OOH
//   aa             AA before r; else OH where the word spells the vowel
//                  with o, else A
//   ae             A
//   ah             AH when stressed, AX0 unstressed
//   ax eh ih er oy AX EH IH ER OY
//   hh             H
//   y              J
//   others         the consonant of the same name
//
// Vowels keep the syllable's stress digit (0, 1, 2). Words with the velar
// fricative X, which CMU spells with K or lacks, come whole from a short
// list ("loch", "och" ...). A pronunciation holds at most 64 phones.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kxdb/dict_writer.h"

namespace kxdb {

inline constexpr int32_t kSteLexiconMaxPhones = 64;

// The Scottish codes of a word's CMU phones ("k", "aa1", "t"). false when a
// phone has no Scottish counterpart (*unmapped names it) or the result would
// pass 64 phones. Words of the X list give their listed phones.
bool LexiconScottishPhones(std::string_view word, const std::vector<std::string>& cmuPhones,
                           std::vector<uint8_t>* codes, std::string* unmapped = nullptr);

struct SteWholeWord {
  const char* word;
  const char* phones;  // Scottish phone names
};
// The words read with X.
const std::vector<SteWholeWord>& LexiconScottishXWords();

// A curated row's phones (written in the Irish build's names, as CMU's
// phones through the demo voice's map) as the Scottish build's, by the
// renaming of the table above: AW AU, AY AI, EY EE, OW OO, UH and UU YH, OO
// OO before R and else OOH, AXR ER (the row's AXR0 is CMU's er0), HH H, Y J,
// EN0 EN, the others by their own names, stress digits kept. false (codes unchanged, *unmapped naming it)
// for a phone without a Scottish counterpart.
bool LexiconIrishPhonesToScottish(std::vector<uint8_t>* codes, std::string* unmapped = nullptr);

// The curated rows (lexicon.h) that hold no pronunciation, such as the affix
// readings of the morpheme lattice: the rows the Scottish dictionary can
// take from the Irish curated text.
std::string LexiconScottishCurated(const std::string& curated);

// Makes entries built with the Irish feature indexes Scottish: every feature
// index by its name, every analysis with the fourth number 0, and the X
// words the entries lack added as nouns (and to the word list `wab`).
// false names a feature the Scottish build does not have.
bool LexiconEntriesToScottish(std::vector<DictEntrySource>* entries, std::vector<std::string>* wab,
                              std::string* error);

}  // namespace kxdb
