// Dictionary facts and dictionary pronunciation of a whole French word, with
// its fallbacks: the letters as read, the word without hyphens, the stem of
// a word ending in "'s".
#include <cstring>

#include "analysis_fr/dict_entry_cfr.h"
#include "analysis_fr/pron_cfr.h"
#include "analysis_fr/pron_phones_cfr.h"
#include "core/kx_hashdict.h"
#include "normalise/norm_text.h"

namespace {

int32_t Len(const char* s) { return s != nullptr ? static_cast<int32_t>(std::strlen(s)) : 0; }

bool EndsWith(const char* text, const char* tail) {
  const int32_t n = Len(text), t = Len(tail);
  return n >= t && std::memcmp(text + n - t, tail, static_cast<size_t>(t)) == 0;
}

// A value found for the key, parsed into entry. false when absent.
bool LookUp(const char* key, FrDictEntry* entry) {
  if (key == nullptr || key[0] == '\0') return false;
  HashDictResult result;
  if (TextAnalDic_FindWord(key, &result) < 0) return false;
  DictEntry_Parse_Cfr(entry, result.value);
  return true;
}

// More than one morpheme, or one that is not a stem.
bool NotSingleStem(const char* marks) {
  int32_t stems = 0;
  for (; *marks != '\0'; ++marks)
    if (*marks == 's') ++stems;
  return stems != 1;
}

struct Choice {
  uint8_t phones[kPhoneStringBytes];
  uint8_t tag;
  bool found;
};

// The pronunciation an English reading (tag 12 only) or a French reading
// (the work tag) takes.
Choice Choose(const FrDictEntry& entry, const PronWork* work, bool english) {
  Choice c{};
  if (english) {
    c.found = DictEntry_PronForTag_Cfr(c.phones, &entry, kFrTagEnglish, &c.tag) == 0 && c.tag == kFrTagEnglish;
  } else {
    c.found = DictEntry_PronForTag_Cfr(c.phones, &entry, static_cast<int32_t>(work->tag), &c.tag) == 0;
  }
  if (!c.found) c.phones[0] = 0;
  return c;
}

void OriginRule(const FrDictEntry& entry, PronWork* work, int32_t* englishHint) {
  if (entry.hasAnalyses == 0 && entry.originCode == 1 && work->boundaryMarks[0] != '\0' &&
      NotSingleStem(work->boundaryMarks)) {
    if (englishHint != nullptr) *englishHint = 1;
  } else if (englishHint == nullptr && entry.fFlag != 0) {
    work->fFlag = 1;
  }
}

// Appends a chosen French or English reading at n; true when it stands (the
// marks set), false when it was cut off again (an English reading chosen
// for a French word).
bool Place(PronWork* work, int32_t n, const Choice& c, bool english) {
  PronWork_AppendPhones(work, c.phones, 'E');
  const int32_t end = PronWork_PhoneCount(work);
  if (!english && c.tag == kFrTagEnglish) {
    PronWork_Truncate(work, n);
    return false;
  }
  const char mark = (english || work->languageMode == kFrModeEnglishEntry) ? 'X' : 'E';
  for (int32_t k = n; k < end; ++k) work->sourceMarks[k] = mark;
  return true;
}

// Letter-to-sound of letters in place of a missing dictionary reading.
Choice FromLetters(const char* letters) {
  Choice c{};
  if (letters == nullptr || letters[0] == '\0') return c;
  uint8_t out[kFrWorkPhoneBytes] = {};
  Pron_LetterToSound_Cfr(letters, out);
  int32_t k = 0;
  for (; out[k] != 0 && k < kMaxPhonesPerWord; ++k) c.phones[k] = out[k];
  c.phones[k] = 0;
  c.found = k > 0;
  return c;
}

}  // namespace

void FrDict_WordInfo(const char* word, uint8_t* origin, uint8_t* rByte, int32_t* originNumber, uint8_t* hasAnalyses,
                     const char* written) {
  FrDictEntry entry;
  if (written != nullptr && FrStr_IsAllUpper(written) && LookUp(written, &entry) && entry.spellMark == 'E') {
    if (origin != nullptr) *origin = entry.starFlag == 1 ? 1 : 0;
    if (rByte != nullptr) *rByte = 0;
    if (originNumber != nullptr) *originNumber = 0;
    if (hasAnalyses != nullptr) *hasAnalyses = 0;
    return;
  }
  char lower[kWordKeyBytes];
  FrStr_ToLowerCopy(lower, word, kWordKeyBytes);
  bool found = LookUp(lower, &entry);
  const int32_t n = Len(lower);
  if (!found && n >= 3 && EndsWith(lower, "'s")) {
    lower[n - 2] = '\0';
    found = LookUp(lower, &entry);
  }
  if (!found) return;
  if (origin != nullptr) *origin = entry.originCode;
  if (rByte != nullptr) *rByte = entry.rByte;
  if (originNumber != nullptr) *originNumber = entry.originNumber;
  if (hasAnalyses != nullptr) *hasAnalyses = entry.hasAnalyses;
}

int32_t Pron_FromDictionary_Cfr(PronWork* work, const char* word, int32_t, int32_t* spellHint, int32_t* englishHint,
                                const char* written) {
  if (work == nullptr || word == nullptr || spellHint == nullptr) return 0;
  *spellHint = 0;
  if (written == nullptr) written = word;
  const int32_t n = PronWork_PhoneCount(work);
  const bool colonEnding = Len(written) >= 2 && (EndsWith(written, ":s") || EndsWith(written, ":n"));
  FrDictEntry entry;

  // 1-3: the word itself.
  if (LookUp(word, &entry)) {
    bool english = PronWork_IsEnglishReading(work);
    Choice c{};
    if (english) {
      c.found = DictEntry_PronForTag_Cfr(c.phones, &entry, kFrTagEnglish, &c.tag) == 0;
      if (c.found && FrStr_IsAllUpper(written) && c.tag == 0) {
        // An untagged reading of an acronym: read as French after all.
        work->englishFlag = 0;
        english = false;
      } else if (c.tag != kFrTagEnglish) {
        c.found = false;
      }
    } else {
      c = Choose(entry, work, false);
    }
    *spellHint = entry.spellMark == 'E' ? 1 : 0;
    if (c.found) {
      if (*spellHint == 1) {
        PronWork_AppendPhones(work, c.phones, 'S');
        return 1;
      }
      if (english) {
        if (!colonEnding) {
          PronWork_AppendPhones(work, c.phones, 'X');
          return 1;
        }
      } else if (Place(work, n, c, false)) {
        return 1;
      }
    }
    OriginRule(entry, work, englishHint);
  }

  // 4: the letters without hyphens.
  char dehyphenated[kFrWorkLetterBytes] = {};
  if (std::strchr(word, '-') != nullptr) NormStr_RemoveChars(work->letters, dehyphenated, kFrWorkLetterBytes, "-");

  // 5: the letters as read, then without hyphens.
  const bool english = PronWork_IsEnglishReading(work);
  if (*spellHint == 0 && !colonEnding) {
    bool found = false;
    if (std::strcmp(work->letters, word) != 0 && std::strchr(word, '.') == nullptr)
      found = LookUp(work->letters, &entry);
    if (!found && dehyphenated[0] != '\0') found = LookUp(dehyphenated, &entry);
    if (found) {
      Choice c = Choose(entry, work, english);
      if (!c.found && !english && entry.originCode == 0) c = FromLetters(dehyphenated);
      if (c.found) {
        if (english) {
          PronWork_AppendPhones(work, c.phones, 'X');
          return 1;
        }
        if (Place(work, n, c, false)) return 1;
      }
      OriginRule(entry, work, englishHint);
    }
  }

  // 6: a final "'s" read on the stem.
  const int32_t letterCount = Len(work->letters);
  if (letterCount < 2 || !EndsWith(work->letters, "'s")) return 0;
  char stem[kFrWorkLetterBytes];
  std::memcpy(stem, work->letters, static_cast<size_t>(letterCount - 2));
  stem[letterCount - 2] = '\0';
  if (!LookUp(stem, &entry)) return 0;
  Choice c = Choose(entry, work, english);
  if (!c.found && !english && entry.originCode == 0) c = FromLetters(stem);
  if (c.found && !(!english && c.tag == kFrTagEnglish)) {
    if (english || work->languageMode == kFrModeEnglishEntry) {
      PronWork_AppendPhones(work, c.phones, 'X');
      // The ending checks its room: the word keeps at most 99 codes.
      PhoneStr_AppendPossessiveS_Cfr(work->phones, work->sourceMarks);
    } else {
      PronWork_AppendPhones(work, c.phones, 'E');
    }
    return 1;
  }
  if (entry.hasAnalyses == 0 && entry.originCode == 1 && work->boundaryMarks[0] != 'p') work->englishFlag = 1;
  return 0;
}
