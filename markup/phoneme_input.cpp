// Phoneme markup: a phoneme tag's string parsed into the build's phone codes
// and written as phoneme spans that the normaliser turns into one word with
// that pronunciation. The symbol tables and the converters of multi-code
// symbols are the build's (markup/phoneme_symbols.h); the parsing, the
// stress handling and the span layout here are shared.
#include "markup/phoneme_input.h"

#include <cstring>

#include "core/kx_str.h"
#include "lang_build.h"
#include "markup/phoneme_symbols.h"
#include "normalise/norm_text.h"

namespace {

constexpr char kSpanHead[] = "<say-as type=phoneme>";
constexpr char kSpanEnd[] = "</say-as>";
constexpr int32_t kSpanEndBytes = static_cast<int32_t>(sizeof kSpanEnd) - 1;
constexpr char kPhoneField = static_cast<char>(0xFF);
constexpr char kLanguageField = 0x0E;
// A longer enclosed word is carried as this placeholder word.
constexpr int32_t kMaxSpanWord = 29;
constexpr char kLongWord[] = "text";
// The attribute texts the tag handler passes are at most this long.
constexpr int32_t kMaxAttributeText = 511;
constexpr int32_t kAttributeBytes = kMaxAttributeText + 1;
// The repeated head of a SAMPA string's later spans.
constexpr int32_t kRepeatHeadBytes = 512;

constexpr uint8_t kCodeWordBreak = kPhoneCodeNameHash;
constexpr uint8_t kCodeSyllableBreak = kPhoneCodeNameDash;
// The x-sapi punctuation phones "_.", "_?", "_!" and "_,".
constexpr uint8_t kCodeFullStop = 202;
constexpr uint8_t kCodeQuestion = 203;
constexpr uint8_t kCodeExclamation = 204;
constexpr uint8_t kCodeComma = 205;

// Longest x-sapi phone name.
constexpr int32_t kMaxSapiName = 10;
// ipa code points held while a string is read: above every build's bound.
constexpr int32_t kIpaPointBytes = 128;
// A SAMPA string is copied so that language rewrites can replace symbols in
// place; a rewrite adds at most one byte per two it replaces.
constexpr int32_t kMaxSampaInput = 1023;
constexpr int32_t kSampaWorkBytes = kMaxSampaInput + kMaxSampaInput / 2 + 8;

// A stress level is added to a vowel for levels 0 to 2; level 3 only by an
// ipa length or syllable mark.
constexpr bool kStressApplies[4] = {true, true, true, false};

bool StressOn() { return PhonemeSymbols_StressVariantsOn() != 0; }

// The pending level onto a vowel just written; the level is spent on a vowel
// and stays pending after a consonant.
void ApplyPendingStress(uint8_t& code, int32_t& level) {
  if (!PhonemeCode_IsVowel(code)) return;
  if (level >= 0 && level <= 3 && kStressApplies[level] && StressOn()) code = PhonemeCode_AddStress(code, level);
  level = 0;
}

bool IsSpanBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Appends to the output, always leaving room for the NUL.
struct SpanWriter {
  char* out;
  int32_t size;
  int32_t length = 0;

  bool Put(const void* bytes, int32_t count) {
    if (count < 0 || length + count >= size) return false;
    std::memcpy(out + length, bytes, static_cast<size_t>(count));
    length += count;
    return true;
  }
  bool Put(const char* text) { return Put(text, static_cast<int32_t>(std::strlen(text))); }
  bool PutByte(char c) { return Put(&c, 1); }
  void End() { out[length] = '\0'; }
};

// The word as the spans carry it.
const char* SpanWord(const char* word) {
  if (word == nullptr) return "";
  return std::strlen(word) > static_cast<size_t>(kMaxSpanWord) ? kLongWord : word;
}

// Refusal: the word as plain text.
int32_t CopyWord(const char* word, char* out, int32_t outSize) {
  if (out == nullptr || outSize <= 0) return -1;
  const size_t n = word ? std::strlen(word) : 0;
  const size_t keep = n < static_cast<size_t>(outSize - 1) ? n : static_cast<size_t>(outSize - 1);
  if (keep) std::memcpy(out, word, keep);
  out[keep] = '\0';
  return -1;
}

// The head, the language field when given, and the word (not the 0xFF).
bool PutHead(SpanWriter& w, const char* language, const char* word) {
  if (!w.Put(kSpanHead)) return false;
  if (language != nullptr && *language != '\0') {
    if (!w.PutByte(kLanguageField) || !w.Put(language) || !w.PutByte(kLanguageField)) return false;
  }
  return w.Put(SpanWord(word));
}

// ---- SAMPA chunks --------------------------------------------------------------
enum class SampaLanguage { None, NtSampa, Sampa };

struct SampaDialect {
  int32_t mode;
  uint8_t usable;      // mask bits a symbol needs one of
  bool sevenTable;     // the consonants of 7 are searched
  bool vowelVariant;   // x-ntsampa's vowels outside the tables
  SampaLanguage language;
  const char* languageText;
  const char* toneMarks;  // what may follow '_' as a skipped tone mark
};

SampaDialect PlainDialect(int32_t mode) {
  const uint8_t masks[3] = {kSampaMaskSampa, kSampaMaskNtSampa, kSampaMaskTaSampa};
  const int32_t m = mode >= 0 && mode <= 2 ? mode : kSampaModeSampa;
  return {m, masks[m], true, m == kSampaModeNtSampa, SampaLanguage::None, nullptr, nullptr};
}

// The consonants of 2 are passed over before "\" or the grave accent (a
// longer symbol's start), and for a doubled usable consonant before 'Z', so
// that "ddZ" reads as d and dZ.
bool SkipConsonantsOfTwo(const char* at, const SampaDialect& d) {
  if (at[0] == '\0' || at[1] == '\0') return false;
  if (at[2] == '\\' || at[2] == '`') return true;
  if (at[0] == at[1] && at[2] == 'Z') {
    PhonemeSymbolRecord one{};
    return PhonemeSymbols_FindSampa(kSampaConsonants1, at, &one) && one.kind != kSymbolKindNone &&
           (one.mask & d.usable) != 0;
  }
  return false;
}

// One chunk of a SAMPA-family string. See PhonemeInput_ParseSampa.
int32_t ParseSampaChunk(uint8_t* out, const char* ph, const SampaDialect& d) {
  if (out == nullptr || ph == nullptr) return 0;
  out[0] = 0;
  const size_t inputLength = std::strlen(ph);
  if (inputLength > static_cast<size_t>(kMaxSampaInput)) return 0;
  char work[kSampaWorkBytes];
  std::memcpy(work, ph, inputLength + 1);
  int32_t workLength = static_cast<int32_t>(inputLength);
  // Work position less input position, grown by each rewrite.
  int32_t shift = 0;
  int32_t rewrittenAt = -1;

  const int32_t chunkMax = PhonemeSymbols_Params().chunkMaxCodes;
  constexpr int32_t kCapacity = kSampaChunkBytes - 1;
  int32_t count = 0;
  int32_t level = 0;
  int32_t cutInput = -1;  // input offset of the last blank or '|'
  int32_t cutCount = 0;   // codes up to and including its boundary code
  int32_t lastSymbolEnd = -1;
  int32_t markEnd = -1;   // where the last stress mark ended
  bool markAfterVowel = false;

  auto endAtCut = [&]() -> int32_t {
    if (cutInput <= 0) return 0;
    out[cutCount] = 0;
    return cutInput;
  };
  // A boundary code; one that would pass the chunk bound ends the chunk at
  // the cut before it.
  auto putBoundary = [&](uint8_t code) -> bool {
    if (count >= chunkMax) return false;
    out[count++] = code;
    return true;
  };

  int32_t q = 0;
  while (q < workLength) {
    if (level == 0) {
      const char c = work[q];
      const int32_t start = q;
      if (c == '\'') {
        level = work[q + 1] == '\'' ? 3 : 1;
        q += level == 3 ? 2 : 1;
      } else if (c == '%') {
        level = 2;
        q += 1;
      } else if (c == '*') {
        level = work[q + 1] == '\'' ? 1 : 2;
        q += level == 1 ? 2 : 1;
      }
      if (q != start) {
        markEnd = q;
        markAfterVowel = lastSymbolEnd == start && count > 0 && PhonemeCode_IsVowel(out[count - 1]);
        continue;
      }
    }

    if (d.language == SampaLanguage::NtSampa && rewrittenAt != q) {
      int32_t symbolLength = 0;
      const char* replacement = PhonemeSymbols_NtSampaRewrite(work + q, d.languageText, &symbolLength);
      if (replacement != nullptr) {
        const int32_t replacementLength = static_cast<int32_t>(std::strlen(replacement));
        const int32_t grown = workLength + replacementLength - symbolLength;
        if (grown >= kSampaWorkBytes) return 0;
        std::memmove(work + q + replacementLength, work + q + symbolLength,
                     static_cast<size_t>(workLength - q - symbolLength + 1));
        std::memcpy(work + q, replacement, static_cast<size_t>(replacementLength));
        workLength = grown;
        shift += replacementLength - symbolLength;
        rewrittenAt = q;
      }
    }

    // The longest usable symbol.
    int32_t length = 0;
    bool written = false;
    PhonemeSymbolRecord record{};
    for (int32_t t = 0; t < kSampaTableCount && length == 0; ++t) {
      const int32_t n = kSampaTableSymbolLength[t];
      if (t == kSampaConsonants7 && !d.sevenTable) continue;
      const bool skip = t == kSampaConsonants2 && SkipConsonantsOfTwo(work + q, d);
      PhonemeSymbolRecord found{};
      if (!skip && PhonemeSymbols_FindSampa(t, work + q, &found) && found.kind != kSymbolKindNone &&
          (found.mask & d.usable) != 0) {
        record = found;
        length = n;
        break;
      }
      if (d.vowelVariant && (t == kSampaVowels2 || t == kSampaVowels1)) {
        uint8_t kind = 0;
        const int32_t codes =
            PhonemeSymbols_VowelVariant(d.mode, work + q, n, out, level, count, &kind, kCapacity - count);
        if (codes > 0) {
          count += codes;
          length = n;
          written = true;
        }
      }
    }

    if (length > 0) {
      if (!written && record.kind == kSymbolKindPhone) {
        if (count >= kCapacity) return 0;
        uint8_t code = record.phone;
        if (PhonemeCode_IsVowel(code) && (level == 1 || level == 2) && StressOn()) {
          code = PhonemeCode_AddStress(code, level);
        }
        out[count++] = code;
      } else if (!written) {
        char symbol[8] = {};
        std::memcpy(symbol, work + q, static_cast<size_t>(length));
        const int32_t codes =
            d.language == SampaLanguage::Sampa
                ? PhonemeSymbols_ToCodeLang(symbol, out, kSampaModeSampa, level, count, d.languageText,
                                            kCapacity - count)
                : PhonemeSymbols_ToCode(symbol, out, d.mode, level, count,
                                        d.language == SampaLanguage::NtSampa ? d.languageText : nullptr,
                                        kCapacity - count);
        if (codes < 0) return 0;
        count += codes;
      }
      q += length;
      lastSymbolEnd = q;
      if (count > 0 && PhonemeCode_IsVowel(out[count - 1])) level = 0;
      if (count >= chunkMax) return endAtCut();
      continue;
    }

    // Not a symbol.
    const char c = work[q];
    const char next = work[q + 1];
    if (IsSpanBlank(c) || c == '|') {
      const bool blank = IsSpanBlank(c);
      const bool writes = count > 0 && next != '\0' && (blank ? !IsSpanBlank(next) : next != '|');
      if (writes && !putBoundary(blank ? kCodeWordBreak : kCodeSyllableBreak)) return endAtCut();
      cutInput = q - shift;
      cutCount = count;
      ++q;
      continue;
    }
    const bool tone = d.toneMarks != nullptr && c == '_' && next != '\0' && std::strchr(d.toneMarks, next) != nullptr;
    if (c == '-' || tone) {
      // A stress mark between a vowel and a tone mark or '-' is dropped.
      if (d.toneMarks != nullptr && level != 0 && markEnd == q && markAfterVowel) level = 0;
      q += tone ? 2 : 1;
      continue;
    }
    return 0;
  }
  out[count] = 0;
  return static_cast<int32_t>(inputLength);
}

using SampaParser = int32_t (*)(uint8_t* out, const char* ph, int32_t limit, const char* language, int32_t mode);

int32_t ParsePlain(uint8_t* out, const char* ph, int32_t limit, const char*, int32_t mode) {
  return PhonemeInput_ParseSampa(out, ph, limit, mode);
}
int32_t ParseNtLanguage(uint8_t* out, const char* ph, int32_t limit, const char* language, int32_t) {
  return PhonemeInput_ParseNtSampaLang(out, ph, limit, language);
}
int32_t ParseSampaLanguage(uint8_t* out, const char* ph, int32_t limit, const char* language, int32_t) {
  return PhonemeInput_ParseSampaLang(out, ph, limit, language);
}

// The SAMPA-family writers: one span per chunk, every span with the same
// head, language field and word (the build may leave the word out of the
// later ones).
int32_t WriteSampaSpans(SampaParser parse, int32_t mode, const char* language, char* ph, const char* word, char* out,
                        int32_t outSize) {
  if (out == nullptr || outSize <= 0) return -1;
  if (ph == nullptr) return CopyWord(word, out, outSize);
  NormStr_Trim(ph);
  if (*ph == '\0') return CopyWord(word, out, outSize);

  SpanWriter w{out, outSize};
  if (!w.Put(kSpanHead)) return CopyWord(word, out, outSize);
  if (language != nullptr && *language != '\0') {
    if (!w.PutByte(kLanguageField) || !w.Put(language) || !w.PutByte(kLanguageField)) {
      return CopyWord(word, out, outSize);
    }
  }
  const int32_t wordAt = w.length;
  if (!w.Put(SpanWord(word)) || w.length + 10 >= outSize || !w.PutByte(kPhoneField)) {
    return CopyWord(word, out, outSize);
  }
  char repeat[kRepeatHeadBytes];
  int32_t repeatLength = 0;
  if (PhonemeSymbols_Params().repeatSpansCarryWord) {
    repeatLength = w.length;
    if (repeatLength >= kRepeatHeadBytes) return CopyWord(word, out, outSize);
    std::memcpy(repeat, out, static_cast<size_t>(repeatLength));
  } else {
    repeatLength = wordAt + 1;
    if (repeatLength >= kRepeatHeadBytes) return CopyWord(word, out, outSize);
    std::memcpy(repeat, out, static_cast<size_t>(wordAt));
    repeat[wordAt] = kPhoneField;
  }

  const int32_t total = static_cast<int32_t>(std::strlen(ph));
  int32_t read = 0;
  bool first = true;
  while (true) {
    uint8_t chunk[kSampaChunkBytes];
    const int32_t used = parse(chunk, ph + read, 0, language, mode);
    if (used <= 0) return CopyWord(word, out, outSize);
    const int32_t codes = static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(chunk)));
    if (codes == 0) {
      out[0] = '\0';
      return -1;
    }
    const int32_t head = first ? 0 : repeatLength;
    if (w.length + head + codes + kSpanEndBytes >= outSize) return CopyWord(word, out, outSize);
    if (!first) w.Put(repeat, repeatLength);
    w.Put(chunk, codes);
    w.Put(kSpanEnd);
    read += used;
    first = false;
    if (read >= total) break;
  }
  w.End();
  return 1;
}

}  // namespace

// ---- Shared helpers -------------------------------------------------------------
bool PhonemeCode_IsVowel(uint8_t code) { return PhoneVowelFlags[code] != 0; }

uint8_t PhonemeCode_AddStress(uint8_t code, int32_t level) {
  if ((level != 1 && level != 2) || code + level >= kPhoneTableSize || !PhonemeCode_IsVowel(code)) return code;
  const char* name = PhoneTable[code];
  const size_t length = std::strlen(name);
  if (length < 2 || name[length - 1] != '0') return code;
  // Every form up to the level asked must follow the vowel: the French
  // vowels have a stressed form but no secondary one.
  for (int32_t variant = 1; variant <= level; ++variant) {
    const char* other = PhoneTable[code + variant];
    if (std::strlen(other) != length || std::strncmp(other, name, length - 1) != 0 ||
        other[length - 1] != static_cast<char>('0' + variant)) {
      return code;
    }
  }
  return static_cast<uint8_t>(code + level);
}

int32_t PhoneStr_HasPlaceholder(const uint8_t* codes) {
  if (codes == nullptr) return 0;
  const PhonemeBuildParams& params = PhonemeSymbols_Params();
  for (; *codes != 0; ++codes) {
    if (*codes >= params.placeholderFirst && *codes <= params.placeholderLast) return 1;
  }
  return 0;
}

// ---- Parsers ----------------------------------------------------------------------
int32_t PhonemeInput_ParseIpa(uint8_t* out, const char* ph, int32_t limit) {
  if (out == nullptr) return 0;
  out[0] = 0;
  if (ph == nullptr) return 0;
  const int32_t maxPoints = PhonemeSymbols_Params().ipaMaxCodePoints;
  if (maxPoints < 1 || maxPoints >= kIpaPointBytes) return 0;

  // The code points: ';'-separated items of one run of at most three digits.
  int32_t points[kIpaPointBytes];
  int32_t pointCount = 0;
  for (const char* p = ph; *p != '\0';) {
    if (*p == ';') {
      ++p;
      continue;
    }
    int32_t digits = 0;
    int32_t value = 0;
    bool runEnded = false;
    for (; *p != '\0' && *p != ';'; ++p) {
      if (*p >= '0' && *p <= '9') {
        if (runEnded || ++digits > 3) return 0;
        value = value * 10 + (*p - '0');
      } else if (digits > 0) {
        runEnded = true;
      }
    }
    if (digits == 0 || pointCount >= maxPoints) return 0;
    points[pointCount++] = value;
  }

  auto isBoundary = [](int32_t cp) { return cp == ' ' || cp == '#' || cp == '.'; };
  const int32_t cap = limit < maxPoints ? limit : maxPoints;
  int32_t count = 0;
  int32_t level = 0;
  int32_t i = 0;
  while (i < pointCount && isBoundary(points[i])) ++i;
  for (; i < pointCount; ++i) {
    const int32_t cp = points[i];
    if (isBoundary(cp)) {
      int32_t end = i;
      while (end < pointCount && isBoundary(points[end])) ++end;
      // Boundaries at the end are dropped; inside, a run gives one code.
      if (end == pointCount) break;
      if (count >= cap) return 0;
      out[count++] = cp == '.' ? kCodeSyllableBreak : kCodeWordBreak;
      i = end - 1;
      continue;
    }
    if (cp == 712 || cp == 716 || cp == '`') {
      level = cp == 712 ? 1 : cp == 716 ? 2 : 3;
      continue;
    }
    PhonemeSymbolRecord record{};
    if (!PhonemeSymbols_FindIpa(cp, &record)) return 0;
    if (record.kind == kSymbolKindPhone) {
      if (count >= cap) return 0;
      out[count] = record.phone;
      ApplyPendingStress(out[count], level);
      ++count;
    } else if (record.kind == kSymbolKindConvert) {
      const int32_t next = i + 1 < pointCount ? points[i + 1] : 0;
      int32_t written = 0;
      const int32_t result = PhonemeSymbols_IpaVowelToCode(cp, out, level, count, &written, next, &i, cap - count);
      if (result < 0) return 0;
      if (result == 1 && written == 1) {
        ApplyPendingStress(out[count], level);
        ++count;
      } else if (count > 0 && PhonemeCode_IsVowel(out[count - 1])) {
        level = 0;
      }
    } else {
      return 0;
    }
  }
  out[count] = 0;
  return count >= 1 && count <= limit ? 1 : 0;
}

int32_t PhonemeInput_ParseSapi(uint8_t* span, const char* ph, int32_t limit, int32_t* position) {
  if (span == nullptr || ph == nullptr || position == nullptr || *position < 0 || limit < 1) return 0;
  uint8_t* codes = span + *position;
  int32_t count = 0;
  int32_t level = 0;
  // The limit is checked before every write.
  auto put = [&](uint8_t code) -> bool {
    if (count >= limit) return false;
    codes[count++] = code;
    return true;
  };

  const char* p = ph;
  while (IsSpanBlank(*p)) ++p;
  while (*p != '\0') {
    const char* start = p;
    while (*p != '\0' && *p != ' ' && *p != '\t') ++p;
    const int32_t length = static_cast<int32_t>(p - start);
    if (length > kMaxSapiName) return 0;
    char name[kMaxSapiName + 1];
    std::memcpy(name, start, static_cast<size_t>(length));
    name[length] = '\0';
    while (IsSpanBlank(*p)) ++p;
    const bool last = *p == '\0';

    if (std::strcmp(name, ".") == 0) {
      if (!put(kCodeSyllableBreak)) return 0;
    } else if (std::strcmp(name, "S1") == 0) {
      level = 1;
    } else if (std::strcmp(name, "S2") == 0) {
      level = 2;
    } else if (std::strcmp(name, "T1") == 0 || std::strcmp(name, "T2") == 0) {
      // Tone marks only after a pending primary stress; T2 makes it level 3.
      if (level != 1) return 0;
      if (name[1] == '2') level = 3;
    } else if (std::strcmp(name, "_.") == 0 || std::strcmp(name, "_?") == 0 || std::strcmp(name, "_!") == 0 ||
               std::strcmp(name, "_,") == 0) {
      const uint8_t code = name[1] == '.' ? kCodeFullStop
                           : name[1] == '?' ? kCodeQuestion
                           : name[1] == '!' ? kCodeExclamation
                                            : kCodeComma;
      if (!put(code)) return 0;
    } else if (std::strcmp(name, "_&") == 0 || std::strcmp(name, "_s") == 0) {
      if (count > 0 && codes[count - 1] != kCodeWordBreak && !last && !put(kCodeWordBreak)) return 0;
    } else {
      PhonemeSymbolRecord record{};
      const int32_t row = PhonemeSymbols_FindSapi(name, &record);
      if (row < 0) return 0;
      if (record.kind == kSymbolKindPhone) {
        if (!put(record.phone)) return 0;
        ApplyPendingStress(codes[count - 1], level);
      } else if (record.kind == kSymbolKindConvert) {
        const int32_t result = PhonemeSymbols_SapiModifier(row, codes, level, count, limit - count);
        if (result < 0) return 0;
        if (result == 1) {
          ++count;
          ApplyPendingStress(codes[count - 1], level);
        } else if (count > 0 && PhonemeCode_IsVowel(codes[count - 1])) {
          level = 0;
        }
      } else {
        return 0;
      }
    }
  }
  codes[count] = 0;
  if (count == 0 || PhoneStr_HasPlaceholder(codes)) return 0;
  *position += count;
  return 1;
}

int32_t PhonemeInput_ParseSampa(uint8_t* out, const char* ph, int32_t, int32_t mode) {
  return ParseSampaChunk(out, ph, PlainDialect(mode));
}

int32_t PhonemeInput_ParseNtSampaLang(uint8_t* out, const char* ph, int32_t, const char* lang) {
  const SampaDialect d = {kSampaModeNtSampa, static_cast<uint8_t>(kSampaMaskNtSampa | kSampaMaskNtSampaLang),
                          false, false, SampaLanguage::NtSampa, lang ? lang : "", "12345"};
  return ParseSampaChunk(out, ph, d);
}

int32_t PhonemeInput_ParseSampaLang(uint8_t* out, const char* ph, int32_t, const char* lang) {
  const SampaDialect d = {kSampaModeSampa, kSampaMaskSampaLang, true, false, SampaLanguage::Sampa, lang ? lang : "",
                          "MLFHRTB"};
  return ParseSampaChunk(out, ph, d);
}

// ---- Span writers -----------------------------------------------------------------
int32_t SayAs_PhonemeSapi(char* ph, const char* word, char* out, int32_t outSize) {
  if (out == nullptr || outSize <= 0) return -1;
  if (ph == nullptr) return CopyWord(word, out, outSize);
  NormStr_Trim(ph);
  if (*ph == '\0') return CopyWord(word, out, outSize);
  SpanWriter w{out, outSize};
  if (!PutHead(w, nullptr, word)) return CopyWord(word, out, outSize);
  const int32_t n = w.length;
  // Codes, "</say-as>" and the NUL must fit after the 0xFF.
  const int32_t limit = outSize - n - 1 - kSpanEndBytes - 1;
  if (limit < 1 || !w.PutByte(kPhoneField)) return CopyWord(word, out, outSize);
  int32_t position = w.length;
  if (PhonemeInput_ParseSapi(reinterpret_cast<uint8_t*>(out), ph, limit, &position) != 1) {
    return CopyWord(word, out, outSize);
  }
  // A word break closing the string says nothing.
  while (position > n + 1 && static_cast<uint8_t>(out[position - 1]) == kCodeWordBreak) --position;
  w.length = position;
  if (!w.Put(kSpanEnd)) return CopyWord(word, out, outSize);
  w.End();
  return 1;
}

int32_t SayAs_PhonemeIpa(char* ph, const char* word, char* out, int32_t outSize) {
  if (out == nullptr || outSize <= 0) return -1;
  if (ph == nullptr) return CopyWord(word, out, outSize);
  NormStr_Trim(ph);
  if (*ph == '\0') return CopyWord(word, out, outSize);
  SpanWriter w{out, outSize};
  if (!PutHead(w, nullptr, word)) return CopyWord(word, out, outSize);
  const int32_t n = w.length;
  if (n + 10 >= outSize || !w.PutByte(kPhoneField)) return CopyWord(word, out, outSize);
  uint8_t codes[kIpaPointBytes];
  if (PhonemeInput_ParseIpa(codes, ph, outSize - (n + 10)) != 1) return CopyWord(word, out, outSize);
  const int32_t k = static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(codes)));
  if (w.length + k + kSpanEndBytes >= outSize) return CopyWord(word, out, outSize);
  w.Put(codes, k);
  w.Put(kSpanEnd);
  w.End();
  return 1;
}

int32_t SayAs_PhonemeSampa(const char* alphabet, char* ph, const char* word, char* out, int32_t outSize) {
  int32_t mode = kSampaModeSampa;
  if (alphabet != nullptr && Str_CaseCompare(alphabet, "x-ntsampa") == 0) mode = kSampaModeNtSampa;
  if (alphabet != nullptr && Str_CaseCompare(alphabet, "x-tasampa") == 0) mode = kSampaModeTaSampa;
  return WriteSampaSpans(ParsePlain, mode, nullptr, ph, word, out, outSize);
}

int32_t SayAs_PhonemeNtSampaLang(const char* lang, char* ph, const char* word, char* out, int32_t outSize) {
  return WriteSampaSpans(ParseNtLanguage, kSampaModeNtSampa, lang, ph, word, out, outSize);
}

int32_t SayAs_PhonemeSampaLang(const char* lang, char* ph, const char* word, char* out, int32_t outSize) {
  return WriteSampaSpans(ParseSampaLanguage, kSampaModeSampa, lang, ph, word, out, outSize);
}

int32_t PhonemeAlphabet_Convert(const char* word, char* out, int32_t outSize, const char* ph, const char* alphabet,
                                const char* lang) {
  if (out == nullptr || outSize <= 0) return -1;
  if (word == nullptr) word = "";
  if (alphabet == nullptr) alphabet = "";
  if (lang == nullptr) lang = "";
  // The writers trim the phoneme string in place: work on a copy.
  char text[kAttributeBytes];
  const size_t length = ph ? std::strlen(ph) : 0;
  if (length > static_cast<size_t>(kMaxAttributeText)) {
    CopyWord(word, out, outSize);
    return 1;
  }
  if (length) std::memcpy(text, ph, length);
  text[length] = '\0';

  const bool sampa = Str_CaseCompare(alphabet, "x-sampa") == 0;
  const bool ntSampa = Str_CaseCompare(alphabet, "x-ntsampa") == 0;
  int32_t result;
  if (Str_CaseCompare(alphabet, "x-sapi") == 0) {
    result = SayAs_PhonemeSapi(text, word, out, outSize);
  } else if (*alphabet == '\0' || Str_CaseCompare(alphabet, "ipa") == 0) {
    result = SayAs_PhonemeIpa(text, word, out, outSize);
  } else if ((sampa || ntSampa) && *lang == '\0') {
    result = SayAs_PhonemeSampa(alphabet, text, word, out, outSize);
  } else if (ntSampa) {
    result = SayAs_PhonemeNtSampaLang(lang, text, word, out, outSize);
  } else if (sampa) {
    result = SayAs_PhonemeSampaLang(lang, text, word, out, outSize);
  } else {
    CopyWord(word, out, outSize);
    return 1;
  }
  return result == 0 ? -1 : 1;
}
