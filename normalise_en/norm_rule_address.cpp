// The address recogniser of the English builds: a post office box ("P.O.
// Box 1234"), a street address read item by item and accepted by its shape
// ("12 Main St. Apt 4", "5th Ave."), a region and its postal code ("ON K1A
// 0B1", "Calif. 90210"), or a house number before a street the place-name
// dictionary knows, with the region and code that may follow it ("at 1905
// Rio de Janeiro", "305 Galway NY 10118"). Every token it makes is of class
// 17.
//
// Nothing is added to the table before the address is accepted, so a
// refusal leaves the table as it was.
#include <cstring>

#include "core/kx_limits.h"
#include "core/kx_str.h"
#include "normalise/norm_context.h"
#include "normalise/norm_lists.h"
#include "normalise/norm_pattern.h"
#include "normalise/norm_text.h"
#include "normalise_en/address_helpers.h"
#include "normalise_en/address_lists.h"
#include "normalise_en/norm_rules_en.h"
#include "normalise_en/number_speller_en.h"
#include "normalise_en/postal_code.h"

namespace {

constexpr int32_t kMaxAddressItems = 6;
constexpr int32_t kItemTextBytes = 60;
constexpr int32_t kItemWordsBytes = 256;

// The items of an address word; "'" keeps names such as "St. Mary's" and
// "O'Neil" whole.
const char* const kAddressWordPatterns[] = {"##NUM##", "##ALPHA##", ".", ",", "~", "-", "'"};
constexpr int32_t kAddressWordPatternCount = 7;

// The shapes of street addresses, by item type: '1' house number, '2'
// direction, '3' "Mount"/"Saint", 'N' name or ordinal, 'S' street type, 'D'
// unit or floor, '7' a number list. Tried in this order, longest first.
constexpr const char* kStreetTemplates[] = {
    "1NS2D7", "12NSD7", "12NSND", "1N2D7", "1NSD7", "123NS", "12NSD", "13NS", "1NSD", "1NS2", "1ND7",
    "12NS",   "12NN",   "1SS",    "1ND",   "1NS",   "123",   "1N",    "3SD7", "3NS",  "3N",   "NNS2D7",
    "NNS2",   "NNS",    "NN1",    "ND",    "NS",    "N1",    "SD7",   "D7",   "SS",
};
constexpr int32_t kStreetTemplateCount = 31;

struct Item {
  char text[kItemTextBytes];    // the word as written (hyphens as blanks)
  char words[kItemWordsBytes];  // what is said
  char type;
  int32_t end;    // bytes of the text up to the item's end, its marks included
  int32_t stop;   // the same without a final full stop, left to the sentence end
  int32_t comma;  // 1 when a ',' followed it
};

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsCapital(char c) { return (Char_ClassS(c) & kCharCapital) != 0; }
inline bool IsLetter(char c) { return (Char_ClassS(c) & (kCharSmall | kCharCapital)) != 0; }
inline int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

bool AllDigits(const char* text) {
  if (*text == '\0') return false;
  for (; *text != '\0'; ++text)
    if (!IsDigit(*text)) return false;
  return true;
}

bool Copy(char* out, int32_t size, const char* text) {
  const int32_t n = Length(text);
  if (n >= size) return false;
  std::memcpy(out, text, static_cast<size_t>(n) + 1);
  return true;
}

bool IsWord(const NormToken& token, const char* word) { return Str_CaseCompare(token.text, word) == 0; }

// One of the last two tokens (going back only over tokens without a break
// code) is "at", "on" or "onto".
int32_t AfterAtOnOnto(const NormContext* context) {
  const NormTokenTable* table = context->tokens;
  if (table == nullptr || table->count < 1 || table->count > kMaxSpanTokens) return 0;
  for (int32_t i = table->count - 1, seen = 0; i >= 0 && seen < 2; --i, ++seen) {
    const NormToken& t = table->tokens[i];
    if (IsWord(t, "at") || IsWord(t, "on") || IsWord(t, "onto")) return 1;
    if (t.breakCode != 0) break;
  }
  return 0;
}

const char* FindAbbrev(const AbbrevEntry* list, int32_t count, const char* word) {
  const int32_t i = NormList_FindAbbrev(list, word, count, 'I');
  return i >= 0 ? list[i].expansion : nullptr;
}

bool InWords(const char* const* list, int32_t count, const char* word) {
  return NormList_FindString(list, word, count, 'I') >= 0;
}

bool IsStreetType(const char* word) {
  return IsCapital(word[0]) && (FindAbbrev(StreetAbbrevList, kStreetAbbrevCount, word) != nullptr ||
                                InWords(StreetWordList, kStreetWordCount, word));
}

// The next word of the text for a look ahead: the letters and marks of the
// address word patterns, up to a blank.
void PeekWord(char* out, int32_t size, const char* text) {
  int32_t n = 0;
  while (text[n] != '\0' && text[n] != ' ' && text[n] != ',' && text[n] != '.' && n + 1 < size) {
    out[n] = text[n];
    ++n;
  }
  out[n] = '\0';
}

// The class of a cut class string after the name runs are merged: a run of
// 'N' becomes one 'N', or the 'n' that ends it.
void MergeNames(char* out, const char* classes, int32_t n) {
  int32_t w = 0;
  if (classes[n - 1] == 'N' || classes[n - 1] == 'n') {
    std::memcpy(out, classes, static_cast<size_t>(n));
    out[n] = '\0';
    return;
  }
  for (int32_t i = 0; i < n; ++i) {
    if (classes[i] == 'N' && i + 1 < n) {
      int32_t j = i + 1;
      while (j < n && classes[j] == 'N') ++j;
      if (j < n && classes[j] == 'n') {
        out[w++] = 'n';
        i = j;
      } else {
        out[w++] = 'N';
        i = j - 1;
      }
      continue;
    }
    out[w++] = classes[i];
  }
  out[w] = '\0';
}

// The number of items from the first that make a street address, 0 when no
// count does. Names in `items`, types in `classes`.
int32_t AcceptedItems(const Item* items, const char* classes, int32_t count, int32_t afterAtOnOnto) {
  // Without a house number or an ordinal street to start it, or "at", "on",
  // "onto" before it, a run of names and street words is too often
  // something else ("West St.", "St. Mary", "Va. Ct. App"): the
  // abbreviation reader has those.
  const bool ordinalFirst = classes[0] == 'N' && std::strcmp(items[0].words, items[0].text) != 0;
  if (classes[0] != '1' && !ordinalFirst && afterAtOnOnto == 0) return 0;
  for (int32_t n = count; n >= 1; --n) {
    char cut[kMaxAddressItems + 1];
    MergeNames(cut, classes, n);
    const char* w0 = items[0].text;
    const char* w1 = n > 1 ? items[1].text : "";
    const char c1 = n > 1 ? classes[1] : '\0';
    for (int32_t t = 0; t < kStreetTemplateCount; ++t) {
      if (Str_CaseCompare(cut, kStreetTemplates[t]) != 0) continue;
      bool accept = true;
      switch (t) {
        case 12:  // "12NN": the second name is an ordinal street
          accept = std::strcmp(items[3].words, items[3].text) != 0;
          break;
        case 17:  // "1N": a house number and one name only after "at", "on", "onto"
          accept = afterAtOnOnto != 0;
          break;
        case 24:  // "NN1"
          accept = Str_CaseCompare(w1, "Highway") == 0;
          break;
        case 25:  // "ND": an ordinal before a unit ("5th Floor")
          accept = std::strcmp(items[0].words, items[0].text) != 0;
          break;
        case 26:  // "NS": a name and a street type
          if (afterAtOnOnto == 0 && c1 == 'S' &&
              (Str_CaseCompare(w1, "Court") == 0 || Str_CaseCompare(w1, "Divide") == 0 ||
               Str_CaseCompare(w1, "View") == 0 || Str_CaseCompare(w1, "Union") == 0))
            accept = false;
          break;
        case 27:  // "N1": a route name and its number
          accept = Str_CaseCompare(w0, "Highway") == 0 || Str_CaseCompare(w0, "Route") == 0;
          break;
        case 29:  // "D7": a unit and its number after "at", "on", "onto"
          accept = afterAtOnOnto != 0;
          break;
        default:
          break;
      }
      if (accept) return n;
    }
  }
  return 0;
}

// Adds the words of the accepted items over [start, end); the item with a
// comma mark ends with break code 1. 1; 0 when the table filled.
int32_t AddItems(NormContext* context, const Item* items, int32_t n, int32_t start, int32_t end) {
  for (int32_t i = 0; i < n; ++i) {
    if (NormTokens_Add(context, items[i].words, start, end, kTokenAddress) == 0) return 0;
    NormTokenTable* table = context->tokens;
    if (items[i].comma != 0 && table->count > 0 && table->tokens[table->count - 1].breakCode == 0)
      table->tokens[table->count - 1].breakCode = 1;
  }
  return 1;
}

// A street address: -1 when none starts here, 0 when the table filled, else
// the bytes taken. With `add` false nothing is added. `afterAtOnOnto` is 1
// when "at", "on" or "onto" came before. *abbreviated (when given) tells
// whether an accepted street type was written as an abbreviation.
int32_t ParseStreet(NormContext* context, PatternMatch* match, const char* text, int32_t offset, bool add,
                    int32_t afterAtOnOnto, bool* abbreviated = nullptr) {
  if (!IsDigit(text[0]) && !IsCapital(text[0])) return -1;
  Item items[kMaxAddressItems];
  char classes[kMaxAddressItems + 1] = {};
  int32_t count = 0;
  int32_t pos = 0;
  while (count < kMaxAddressItems) {
    if (count > 0) {
      if (text[pos] != ' ') break;
      ++pos;
      if (text[pos] == ' ') break;
    }
    if (text[pos] == '\0' || (text[pos] == '.' && text[pos + 1] == '\0')) break;
    const int32_t taken =
        NormPattern_Match(match, text + pos, offset + pos, kAddressWordPatterns, kAddressWordPatternCount,
                          kPatternModeAddress);
    if (taken <= 0 || Length(match->text) > kMaxTokenText) break;
    char word[kWordKeyBytes];
    Copy(word, kWordKeyBytes, match->text);
    int32_t used = taken;
    Item& item = items[count];
    item.comma = 0;
    item.words[0] = '\0';

    // A range is cut at its mark; the number list reads it whole.
    if (char* mark = std::strpbrk(word, "-~")) {
      if (mark[1] == '-' || mark[1] == '~') break;
      used = static_cast<int32_t>(mark - word);
      *mark = '\0';
    }
    // Marks after the word.
    int32_t n = Length(word);
    int32_t cut = 0;
    if (n >= 2 && (std::strcmp(word + n - 2, ".,") == 0 || std::strcmp(word + n - 2, ",,") == 0)) {
      cut = 2;
      item.comma = 1;
    } else if (n >= 1 && word[n - 1] == ',') {
      cut = n >= 2 && word[n - 2] == '.' ? 2 : 1;
      item.comma = 1;
    } else if (n >= 1 && word[n - 1] == '.') {
      cut = 1;
    }
    if (cut > 0) {
      n -= cut;
      word[n] = '\0';
      if (n == 0 || (Char_ClassS(word[n - 1]) & (kCharSmall | kCharCapital)) == 0) break;
    }
    if (n == 0) break;
    const char* after = text + pos + used;
    Copy(item.text, kItemTextBytes, word);

    const char* expansion = nullptr;
    char next[kWordKeyBytes];
    PeekWord(next, kWordKeyBytes, after[0] == ' ' ? after + 1 : after);
    const char prev = count > 0 ? classes[count - 1] : '\0';
    if (AllDigits(word) && (count == 0 || Str_CaseCompare(items[count - 1].words, "Highway") == 0)) {
      if (used < taken) {
        // "12-14": the house numbers of a range.
        const int32_t r = Address_ReadItems(item.words, kItemWordsBytes, word, used, text + pos + used);
        if (r <= used) break;
        used = r;
      } else if (Address_NumberToWords(item.words, kItemWordsBytes, word, 0) == 0) {
        break;
      }
      item.type = '1';
    } else if (count > 0 && IsCapital(word[0]) &&
               ((expansion = FindAbbrev(AddressCompassAbbrevList, kAddressCompassAbbrevCount, word)) != nullptr ||
                InWords(AddressCompassWords, kAddressCompassWordCount, word))) {
      item.type = '2';
    } else if ((prev == '\0' || prev == '1' || prev == '2') && IsCapital(word[0]) && IsCapital(next[0]) &&
               !IsStreetType(next) &&
               (expansion = FindAbbrev(AddressMountSaintList, kAddressMountSaintCount, word)) != nullptr) {
      item.type = '3';
    } else if (Street_OrdinalSuffix(word) != 0) {
      char digits[kWordKeyBytes];
      Copy(digits, kWordKeyBytes, word);
      digits[n - 2] = '\0';
      const WordAttr attr{};
      char line[kWordLineBytes] = "";
      if (NumberSpeller_Ordinal(line, digits, nullptr, &attr, 0, kTokenAddress) == 0 ||
          !Copy(item.words, kItemWordsBytes, line))
        break;
      item.type = 'N';
    } else if (count > 0 && IsCapital(word[0]) &&
               (expansion = FindAbbrev(StreetAbbrevList, kStreetAbbrevCount, word)) != nullptr) {
      item.type = 'S';
    } else if (count > 0 && IsCapital(word[0]) && InWords(StreetWordList, kStreetWordCount, word)) {
      // A street word before another street type is part of the name ("Lake
      // Shore Blvd").
      item.type = IsStreetType(next) ? 'N' : 'S';
    } else if (count > 0 && IsCapital(word[0]) &&
               ((expansion = FindAbbrev(AddressUnitAbbrevList, kAddressUnitAbbrevCount, word)) != nullptr ||
                (expansion = FindAbbrev(AddressFloorAbbrevList, kAddressFloorAbbrevCount, word)) != nullptr ||
                InWords(AddressUnitWords, kAddressUnitWordCount, word) ||
                InWords(AddressFloorWords, kAddressFloorWordCount, word))) {
      item.type = 'D';
    } else if (count > 0 && Str_CaseCompare(word, "No") == 0 && IsDigit(next[0])) {
      Address_NumberWord(item.words, kItemWordsBytes, word);
      item.type = 'D';
    } else if (prev == 'D' && Address_ItemKind(word) >= 1 && Address_ItemKind(word) <= 3) {
      int32_t r = Address_ReadItems(item.words, kItemWordsBytes, word, used, text + pos + used);
      // No joiner after it: the number on its own ("Apt 4 Springfield").
      if (r < 0) r = Address_ReadItems(item.words, kItemWordsBytes, word, used, "");
      if (r <= 0) break;
      used = r;
      item.type = '7';
    } else {
      char name[kWordKeyBytes];
      Copy(name, kWordKeyBytes, word);
      if (!IsCapital(word[0]) || n < 2 || Street_IsNameWord(name) == 0) break;
      Copy(item.text, kItemTextBytes, name);
      item.type = 'N';
    }
    if (item.words[0] == '\0' && !Copy(item.words, kItemWordsBytes, expansion != nullptr ? expansion : item.text))
      break;
    classes[count] = item.type;
    ++count;
    pos += used;
    item.end = pos;
    item.stop = cut == 1 && text[pos - 1] == '.' ? pos - 1 : pos;
  }
  classes[count] = '\0';
  if (count == 0) return -1;
  const int32_t n = AcceptedItems(items, classes, count, afterAtOnOnto);
  if (n == 0) return -1;
  const int32_t end = items[n - 1].stop;
  if (abbreviated != nullptr) {
    *abbreviated = false;
    for (int32_t i = 0; i < n; ++i)
      *abbreviated = *abbreviated || (classes[i] == 'S' && std::strcmp(items[i].words, items[i].text) != 0);
  }
  if (!add) return end;
  if (AddItems(context, items, n, offset, offset + end) == 0) return 0;
  match->start = offset;
  match->end = offset + end;
  return end;
}

// A region then its postal code: -1 when none starts here, 0 when the table
// filled, else the bytes taken. After a house number and street
// (`afterStreet` 1) a ',' may come first. With `add` false nothing is added.
int32_t ReadRegionAndCode(NormContext* context, const char* text, int32_t offset, int32_t afterStreet, bool add) {
  int32_t lead = 0;
  if (afterStreet != 0 && text[0] == ',' && text[1] == ' ') lead = 2;
  if (lead > 0) {
    const int32_t r = ReadRegionAndCode(context, text + lead, offset + lead, 0, add);
    return r > 0 ? r + lead : r;
  }
  if (!IsCapital(text[0])) return -1;
  char region[kWordLineBytes] = "";
  int32_t pos = 0;
  // A code or abbreviation of one word, with a full stop after an
  // abbreviation.
  char word[kWordKeyBytes];
  int32_t n = 0;
  while (text[n] != '\0' && text[n] != ' ' && text[n] != ',' && n < kMaxTokenText) {
    word[n] = text[n];
    ++n;
  }
  word[n] = '\0';
  if (n > 0 && word[n - 1] == '.') word[n - 1] = '\0';
  int32_t i;
  if ((i = NormList_FindAbbrev(StateCodeList, word, kStateCodeCount, 'S')) >= 0) {
    Copy(region, kWordLineBytes, StateCodeList[i].expansion);
  } else if ((i = NormList_FindAbbrev(ProvinceCodeList, word, kProvinceCodeCount, 'S')) >= 0) {
    Copy(region, kWordLineBytes, ProvinceCodeList[i].expansion);
  } else if ((i = StateAbbrev_FindRow(word)) >= 0) {
    Copy(region, kWordLineBytes, StateCodeList[i].expansion);
  } else {
    // A name of up to four words.
    for (int32_t words = 4; words >= 1 && region[0] == '\0'; --words) {
      char name[kWordLineBytes];
      int32_t k = 0;
      int32_t seen = 0;
      while (text[k] != '\0' && k < kMaxTokenText * 2) {
        if (text[k] == ' ' && ++seen == words) break;
        if (text[k] == ',') break;
        name[k] = text[k];
        ++k;
      }
      name[k] = '\0';
      if (seen + 1 < words) continue;
      if (NormList_FindString(StateNameList, name, kStateNameCount, 'I') >= 0 ||
          NormList_FindString(ProvinceNameList, name, kProvinceNameCount, 'I') >= 0 ||
          NormList_FindString(StateNameListAustralia, name, kAustralianStateCount, 'I') >= 0) {
        Copy(region, kWordLineBytes, name);
        n = k;
      }
    }
    if (region[0] == '\0') return -1;
  }
  pos = n;
  if (text[pos] == ',') ++pos;
  if (text[pos] != ' ') return -1;
  ++pos;
  // The code: a whole Canadian code, a ZIP+4 or a five-digit ZIP code.
  char code[kWordKeyBytes];
  int32_t length = 0;
  int32_t zeroMode = 0;
  for (const int32_t tryLength : {7, 10, 5}) {
    if (static_cast<int32_t>(strnlen(text + pos, static_cast<size_t>(tryLength))) < tryLength) continue;
    std::memcpy(code, text + pos, static_cast<size_t>(tryLength));
    code[tryLength] = '\0';
    const char after = text[pos + tryLength];
    if (IsDigit(after) || (Char_ClassS(after) & (kCharSmall | kCharCapital)) != 0) continue;
    const int32_t kind = PostalCode_Classify(code, kTokenAddress);
    if ((tryLength == 7 && kind == 3) || (tryLength == 10 && kind == 10) || (tryLength == 5 && kind == 5)) {
      length = tryLength;
      zeroMode = kind == 3 ? 1 : 0;
      break;
    }
  }
  if (length == 0) return -1;
  if (code[5] == ' ' && length == 10) code[5] = '-';
  if (code[3] == ' ' && length == 7) code[3] = '-';
  char spoken[kWordLineBytes];
  if (Address_SpellCharacters(spoken, kWordLineBytes, code, zeroMode) == 0) return 0;
  const int32_t end = pos + length;
  if (!add) return end;
  if (NormTokens_Add(context, region, offset, offset + end, kTokenAddress) == 0) return 0;
  if (NormTokens_Add(context, spoken, offset, offset + end, kTokenAddress) == 0) return 0;
  return end;
}

// A house number and the words of a street name the place-name dictionary
// knows ("1905 Rio de Janeiro", "12 St. Patrick"): what is said and the bytes
// taken, the final full stop left to the sentence end.
struct NumberStreet {
  char words[kWordLineBytes];
  int32_t length;
};

// The words of a name word: its abbreviation expanded (a direction or a
// name word such as "Mt" Mount, "St" Saint), else the word itself.
const char* NameWordExpansion(const char* word) {
  const char* e = FindAbbrev(AddressCompassAbbrevList, kAddressCompassAbbrevCount, word);
  if (e == nullptr) e = FindAbbrev(StreetNameAbbrevList, kStreetNameAbbrevCount, word);
  return e != nullptr ? e : word;
}

bool IsNameByte(char c) { return IsLetter(c) || c == '\'' || c == '-' || c == '.'; }

// -1 when no house number and dictionary street start here, else the bytes
// taken (the reading in *out).
int32_t ReadNumberStreet(const char* text, NumberStreet* out) {
  int32_t digits = 0;
  while (IsDigit(text[digits])) ++digits;
  if (digits < 1 || digits > 5 || text[digits] != ' ') return -1;
  char number[kWordKeyBytes];
  std::memcpy(number, text, static_cast<size_t>(digits));
  number[digits] = '\0';

  char slots[kStreetNameMaxWords][kStreetSlotBytes] = {};
  int32_t slotEnd[kStreetNameMaxWords] = {};  // bytes of the text up to the slot's word, its full stop aside
  bool slotLast[kStreetNameMaxWords] = {};      // the slot ends its written word
  int32_t count = 0;
  int32_t pos = digits + 1;
  // The first word has a capital; later ones may not ("Rio de Janeiro").
  while (count < kStreetNameMaxWords && (IsCapital(text[pos]) || (count > 0 && IsLetter(text[pos])))) {
    int32_t n = 0;
    while (IsNameByte(text[pos + n]) && n < kMaxTokenText + 1) ++n;
    if (n > kMaxTokenText) break;
    const char stop = text[pos + n];
    if (IsDigit(stop)) break;
    char word[kWordKeyBytes];
    std::memcpy(word, text + pos, static_cast<size_t>(n));
    word[n] = '\0';
    int32_t w = n;
    if (word[w - 1] == '.') word[--w] = '\0';
    if (w == 0 || word[w - 1] == '-' || (std::strchr(word, '.') != nullptr && NameWordExpansion(word) == word)) break;
    const char* said = NameWordExpansion(word);
    char parts[kWordKeyBytes];
    Copy(parts, kWordKeyBytes, said);
    if (said == word && Street_HyphensToBlanks(parts) == 0) break;
    // Each part of a hyphenated word is a word of the name ("Saint-Patrick").
    bool ok = true;
    for (char* part = parts; ok && *part != '\0';) {
      char* blank = std::strchr(part, ' ');
      if (blank != nullptr) *blank = '\0';
      if (count == kStreetNameMaxWords || *part == '\0' || !Copy(slots[count], kStreetSlotBytes, part)) {
        ok = false;
        break;
      }
      slotEnd[count] = pos + w;
      slotLast[count] = blank == nullptr;
      ++count;
      part = blank != nullptr ? blank + 1 : part + Length(part);
    }
    if (!ok) {
      while (count > 0 && !slotLast[count - 1]) --count;
      break;
    }
    pos += n;
    if (text[pos] != ' ' || text[pos + 1] == ' ') break;
    ++pos;
  }
  if (count == 0) return -1;
  char classes[kStreetNameMaxWords + 1] = {};
  std::memset(classes, 'N', static_cast<size_t>(count));
  int32_t k = count;
  if (Street_ClassifyName(classes, &k, slots) == 0 || !slotLast[k - 1]) return -1;
  if (Address_NumberToWords(out->words, kWordLineBytes, number, 0) == 0) return -1;
  for (int32_t i = 0; i < k; ++i) {
    const int32_t used = Length(out->words);
    if (used + 1 + Length(slots[i]) >= kWordLineBytes) return -1;
    out->words[used] = ' ';
    std::memcpy(out->words + used + 1, slots[i], static_cast<size_t>(Length(slots[i])) + 1);
  }
  // An abbreviation's full stop inside the address is taken; a last one is
  // left to the sentence end.
  out->length = slotEnd[k - 1];
  return out->length;
}

// Where a region and postal code after a street would start: blanks, tabs,
// line ends and markers skipped.
int32_t SkipToRegion(const char* text) {
  int32_t i = 0;
  while (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') ++i;
  return i + NormStr_SkipMarkers(text + i);
}

// A house number and dictionary street, with a region and postal code after
// it when one follows. It stands only after "at", "on", "onto" or before
// its postal code: elsewhere a number before a place name is a count ("12
// Dublin fans"). -1, 0 when the table filled, else the bytes taken.
int32_t NumberStreetAddress(NormContext* context, const char* text, int32_t offset, bool add,
                            int32_t afterAtOnOnto) {
  NumberStreet street{};
  const int32_t n = ReadNumberStreet(text, &street);
  if (n < 0) return -1;
  const int32_t skip = n + SkipToRegion(text + n);
  const bool regionMayFollow = skip > n || text[n] == ',';
  const int32_t region = regionMayFollow ? ReadRegionAndCode(context, text + skip, offset + skip, 1, false) : -1;
  if (region <= 0 && afterAtOnOnto == 0) return -1;
  if (!add) return region > 0 ? skip + region : n;
  if (NormTokens_Add(context, street.words, offset, offset + n, kTokenAddress) == 0) return 0;
  if (region <= 0) return n;
  const int32_t r = ReadRegionAndCode(context, text + skip, offset + skip, 1, true);
  if (r == 0) return 0;
  return r > 0 ? skip + r : n;
}

// A post office box: "P.O. Box 1234", "PO Box 12", "P.O.Box 7B". Its
// number is said one character at a time, as box numbers are (one two three
// four). Read here whole, so the full stops of "P.O." end no sentence. -1,
// 0 when the table filled, else the bytes taken.
int32_t PostOfficeBox(NormContext* context, const char* text, int32_t offset) {
  int32_t pos = 0;
  if (std::strncmp(text, "P.O.", 4) == 0)
    pos = 4;
  else if (std::strncmp(text, "PO", 2) == 0 || std::strncmp(text, "P.O", 3) == 0)
    pos = text[1] == '.' ? 3 : 2;
  else
    return -1;
  if (text[pos] == ' ') ++pos;
  if (std::strncmp(text + pos, "Box", 3) != 0 && std::strncmp(text + pos, "BOX", 3) != 0 &&
      std::strncmp(text + pos, "box", 3) != 0)
    return -1;
  pos += 3;
  if (text[pos] != ' ') return -1;
  ++pos;
  int32_t n = 0;
  while (IsDigit(text[pos + n]) || IsCapital(text[pos + n])) ++n;
  if (n == 0 || n > kMaxTokenText || !IsDigit(text[pos])) return -1;
  if ((Char_ClassS(text[pos + n]) & (kCharSmall | kCharCapital)) != 0) return -1;
  char item[kWordKeyBytes];
  std::memcpy(item, text + pos, static_cast<size_t>(n));
  item[n] = '\0';
  char words[kWordLineBytes] = "P.O. Box ";
  constexpr int32_t kLead = 9;
  char number[kWordLineBytes];
  if (Address_SpellCharacters(number, kWordLineBytes, item, 1) == 0) return -1;
  if (!Copy(words + kLead, kWordLineBytes - kLead, number)) return -1;
  if (NormTokens_Add(context, words, offset, offset + pos + n, kTokenAddress) == 0) return 0;
  return pos + n;
}

// Words before a number that make it part of a name or a count, never a
// house number ("the 2004 Olympic Park").
bool AfterDeterminer(const NormContext* context) {
  static constexpr const char* kDeterminers[] = {"a",    "an",  "each", "every", "her",   "his",   "its", "my",
                                                 "our",  "that", "the", "their", "these", "this", "those", "your"};
  const NormTokenTable* table = context->tokens;
  if (table == nullptr || table->count < 1 || table->count > kMaxSpanTokens) return false;
  const NormToken& last = table->tokens[table->count - 1];
  if (last.breakCode != 0) return false;
  for (const char* d : kDeterminers)
    if (IsWord(last, d)) return true;
  return false;
}

}  // namespace

int32_t Address_StreetFollows(NormContext* context, const char* text) {
  if (context == nullptr || text == nullptr || !IsDigit(text[0])) return 0;
  PatternMatch match;
  bool abbreviated = false;
  // After "the", "a", "this" ... a number before a name and a street word
  // is a year or a count ("the 2004 Olympic Park"); a written street
  // abbreviation still marks an address ("the 1234 Main St. shop").
  if (AfterDeterminer(context))
    return ParseStreet(context, &match, text, 0, false, 0, &abbreviated) > 0 && abbreviated ? 1 : 0;
  if (ParseStreet(context, &match, text, 0, false, 0) > 0) return 1;
  return NumberStreetAddress(context, text, 0, false, AfterAtOnOnto(context)) > 0 ? 1 : 0;
}

int32_t NormRule_Address(NormContext* context, PatternMatch* match, const char* text, int32_t offset) {
  if (context == nullptr || context->tokens == nullptr || match == nullptr || text == nullptr) return -1;
  const int32_t box = PostOfficeBox(context, text, offset);
  if (box >= 0) return box;
  const int32_t afterAtOnOnto = AfterAtOnOnto(context);
  // A dictionary street that reads further than the item reader ("at 305
  // New York, NY 10118", where the item reader stops at "305 New") is
  // taken whole.
  const bool numberStreetFirst =
      IsDigit(text[0]) && !AfterDeterminer(context) &&
      NumberStreetAddress(context, text, offset, false, afterAtOnOnto) >
          ParseStreet(context, match, text, offset, false, afterAtOnOnto);
  if (numberStreetFirst) return NumberStreetAddress(context, text, offset, true, afterAtOnOnto);
  const int32_t street = ParseStreet(context, match, text, offset, true, afterAtOnOnto);
  if (street >= 0) return street;
  return ReadRegionAndCode(context, text, offset, 0, true);
}
