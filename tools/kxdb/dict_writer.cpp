// Hashed dictionary sets, the word list and the build-date file, written byte
// by byte (little-endian, no struct layouts).
#include "kxdb/dict_writer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <system_error>

#include "kxdb/container.h"

namespace kxdb {
namespace {

namespace fs = std::filesystem;

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

std::string Quote(std::string_view s) {
  std::string out = "'";
  for (unsigned char c : s) {
    if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "'";
}

void PutLe32(std::vector<uint8_t>* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// ---- Hashes ------------------------------------------------------------------

inline uint32_t KeyWord(const uint8_t* k, size_t n) {
  uint32_t w = 0;
  for (size_t i = 0; i < n && i < 4; ++i) w |= static_cast<uint32_t>(k[i]) << (8 * i);
  return w;
}

// clang-format off
inline void Mix3(uint32_t& a, uint32_t& b, uint32_t& c) {
  a -= b; a -= c; a ^= (c >> 13);
  b -= c; b -= a; b ^= (a << 8);
  c -= a; c -= b; c ^= (b >> 13);
  a -= b; a -= c; a ^= (c >> 12);
  b -= c; b -= a; b ^= (a << 16);
  c -= a; c -= b; c ^= (b >> 5);
  a -= b; a -= c; a ^= (c >> 3);
  b -= c; b -= a; b ^= (a << 10);
  c -= a; c -= b; c ^= (b >> 15);
}

inline void Mix8(uint32_t* s) {
  s[0] ^= s[1] << 11; s[3] += s[0]; s[1] += s[2];
  s[1] ^= s[2] >> 2;  s[4] += s[1]; s[2] += s[3];
  s[2] ^= s[3] << 8;  s[5] += s[2]; s[3] += s[4];
  s[3] ^= s[4] >> 16; s[6] += s[3]; s[4] += s[5];
  s[4] ^= s[5] << 10; s[7] += s[4]; s[5] += s[6];
  s[5] ^= s[6] >> 4;  s[0] += s[5]; s[6] += s[7];
  s[6] ^= s[7] << 8;  s[1] += s[6]; s[7] += s[0];
  s[7] ^= s[0] >> 9;  s[2] += s[7]; s[0] += s[1];
}
// clang-format on

// ---- The build's names -------------------------------------------------------

const char* const kIrishTags[] = {
    "", "AJ", "AV", "AT", "C", "I", "N", "NU", "U", "AP", "PD", "V", "R", "UK", "S", "ORG", "INI", "FIN", "CMP", "XXX",
};

const char* const kIrishFeatures[] = {
    "",
    "AB1_JJ1",
    "AB2_JJ2",
    "AUX",
    "AUX_FULL",
    "CARD",
    "CARD_FULL",
    "CARD_PREFIX",
    "CARD_SUFFIX",
    "DT1",
    "DT2",
    "F_FOR_PN",
    "F_FOR_PN_TOP",
    "F_PM1_PN",
    "F_PN",
    "F_PN_SGL",
    "F_PN_SGL_TOP",
    "F_PN_TOP",
    "FOR",
    "FOR_FULL",
    "FOR_FULL_PN",
    "FOR_GEN_M_PN",
    "FOR_M_NOM_PN",
    "FOR_M_PN",
    "FOR_M_PN_TOP",
    "FOR_NOM_SGL",
    "FOR_P2_PLU",
    "FOR_P2_SGL",
    "FOR_PLU",
    "FOR_PN",
    "FOR_PN_SGL",
    "FOR_PN_TOP",
    "FOR_SGL",
    "FOR_TOP",
    "FULL",
    "FULL_INF",
    "FULL_ORD",
    "FULL_ORD_PLU",
    "FULL_PLU",
    "FULL_PN",
    "FULL_SGL",
    "INF",
    "INTERFIX",
    "INTERFIX_PN_PREFIX_SUFFIX",
    "INTERFIX_PREFIX_SUFFIX",
    "JJ1",
    "JJ2",
    "M_PN",
    "M_PN_SGL",
    "M_PN_TOP",
    "NN1",
    "NN1_PLU",
    "NN1_PN",
    "NN1_SGL",
    "NN1_VB1",
    "NN2",
    "NN2_PLU",
    "NN2_PN",
    "NN2_SGL",
    "NN2_VB2",
    "NN3",
    "ORD",
    "ORD_PLU",
    "ORD_VB1",
    "PLU",
    "PLU_PN",
    "PLU_PN_TOP",
    "PM1",
    "PM2",
    "PM2_PN",
    "PN",
    "PN_PNCOM",
    "PN_PREFIX",
    "PN_SGL",
    "PN_SGL_TOP",
    "PN_TOP",
    "PP1",
    "PP2",
    "PREFIX",
    "SGL",
    "VB1",
    "VB2",
};

const char* const kIrishPhones[] = {
    "",    "A0",  "A1",   "A2",   "AA0",  "AA1", "AA2", "AH0", "AH1", "AH2", "AW0", "AW1", "AW2", "AX0",
    "AX1", "AX2", "AXR0", "AXR1", "AXR2", "AY0", "AY1", "AY2", "B",   "CH",  "D",   "DH",  "EH0", "EH1",
    "EH2", "EN0", "ER0",  "ER1",  "ER2",  "EU0", "EU1", "EU2", "EY0", "EY1", "EY2", "F",   "G",   "HH",
    "IH0", "IH1", "IH2",  "II0",  "II1",  "II2", "JH",  "K",   "L",   "M",   "N",   "NG",  "OH0", "OH1",
    "OH2", "OO0", "OO1",  "OO2",  "OW0",  "OW1", "OW2", "OY0", "OY1", "OY2", "P",   "R",   "S",   "SH",
    "T",   "TH",  "UH0",  "UH1",  "UH2",  "UU0", "UU1", "UU2", "V",   "W",   "Y",   "Z",   "ZH",
};

const char* const kIrishOrigins[] = {"", "ENG", "ESP", "FRE", "GER", "GRE", "ITA", "LAT", "SLA", "YID", "NNO"};

template <size_t N>
constexpr int32_t CountOf(const char* const (&)[N]) {
  return static_cast<int32_t>(N);
}

// ---- Text helpers --------------------------------------------------------------

std::string Trim(std::string_view s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    parts.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ' || c == '\t') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool ParseNumber(const std::string& s, uint32_t* v) {
  if (s.empty()) return false;
  int base = 10;
  size_t i = 0;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    i = 2;
  }
  uint64_t value = 0;
  for (; i < s.size(); ++i) {
    int d;
    char c = s[i];
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return false;
    }
    value = value * base + static_cast<uint64_t>(d);
    if (value > 0xFFFFFFFFu) return false;
  }
  *v = static_cast<uint32_t>(value);
  return true;
}

int32_t IndexOf(const char* const* table, int32_t count, const std::string& name) {
  for (int32_t i = 1; i < count; ++i) {
    if (name == table[i]) return i;
  }
  return -1;
}

// ---- Parameters, as the engine reads them -------------------------------------

struct ReadParams {
  uint8_t mode = 0;
  uint32_t init = 0, range = 0, shift = 0, tabSize = 0, keyCount = 0, slotCount = 0;
  std::vector<uint32_t> scramble, tab;
};

bool PowerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

bool ReadParamsFile(const std::vector<uint8_t>& b, ReadParams* p) {
  const size_t n = b.size();
  const size_t base = (n >= 3 && b[0] == 'N' && b[1] == 'L' && b[2] == 'P') ? 4 : 1;
  if (base + 24 > n) return false;
  p->mode = b[base - 1];
  p->init = GetLe32(&b[base]);
  p->range = GetLe32(&b[base + 4]);
  p->shift = GetLe32(&b[base + 8]);
  p->tabSize = GetLe32(&b[base + 12]);
  p->keyCount = GetLe32(&b[base + 16]);
  p->slotCount = GetLe32(&b[base + 20]);
  size_t at = base + 24;
  const bool checksum = p->mode == 1;
  if (p->keyCount > p->slotCount || p->shift > 31) return false;
  if (p->tabSize != 0 && !PowerOfTwo(p->tabSize)) return false;
  if ((checksum || p->keyCount >= 2) && p->tabSize == 0) return false;
  if (checksum && (!PowerOfTwo(p->range) || p->tabSize < 4096)) return false;
  const bool scrambled = p->tabSize >= 4096;
  if (scrambled) {
    if (at + 4 > n) return false;
    uint32_t s = GetLe32(&b[at]);
    at += 4;
    if (s == 0 || s > (n - at) / 4) return false;
    for (uint32_t i = 0; i < s; ++i) p->scramble.push_back(GetLe32(&b[at + 4 * i]));
    at += 4 * static_cast<size_t>(s);
  }
  if (p->tabSize != 0) {
    if (at + 4 > n) return false;
    uint32_t t = GetLe32(&b[at]);
    at += 4;
    const size_t stored = scrambled ? 1 : 4;
    if (t < p->tabSize || t > (n - at) / stored) return false;
    const uint32_t limit = scrambled            ? static_cast<uint32_t>(p->scramble.size() - 1)
                           : p->tabSize < 16    ? 0xFFu
                           : p->tabSize <= 1024 ? 0xFFFFFFFFu
                                                : 0xFFFFu;
    for (uint32_t i = 0; i < t; ++i) {
      uint32_t v = scrambled ? b[at + i] : GetLe32(&b[at + 4 * static_cast<size_t>(i)]);
      if (v > limit) return false;
      p->tab.push_back(v);
    }
  }
  return true;
}

uint32_t SlotOf(const ReadParams& p, const uint8_t* key, size_t length) {
  if (p.mode == 1) {
    uint32_t s[8];
    for (uint32_t& w : s) w = p.init;
    DictHashChecksum(key, length, s);
    return (s[0] & (p.range - 1)) ^ p.scramble[p.tab[s[1] & (p.tabSize - 1)]];
  }
  if (p.keyCount < 2) return 0;
  uint32_t v = DictHashLookup2(key, length, p.init);
  uint32_t t = p.tab[v & (p.tabSize - 1)];
  if (p.tabSize >= 4096) t = p.scramble[t];
  return (v >> p.shift) ^ t;
}

// ---- Perfect hash builder ----------------------------------------------------------

struct Rng {
  uint64_t state;
  uint32_t Next() {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
  }
};

uint32_t NextPowerOfTwo(uint32_t v) {
  uint32_t p = 1;
  while (p < v) p <<= 1;
  return p;
}

uint32_t Log2(uint32_t powerOfTwo) {
  uint32_t r = 0;
  while ((1u << r) < powerOfTwo) ++r;
  return r;
}

struct Plan {
  uint8_t mode = 0;
  uint32_t tabSize = 0;
  uint32_t rangeCap = 0;     // largest range the tab values can address
  uint32_t maxTabValue = 0;  // largest value a tab entry holds
  bool scrambled = false;
};

struct Layout {
  uint8_t mode = 0;
  uint32_t init = 0, range = 1, shift = 0, tabSize = 0, slotCount = 0;
  std::vector<uint32_t> scramble, tab;
  std::vector<uint32_t> slotOf;  // per key
};

// Gives every bucket (keys with one masked hash) a displacement that moves
// all its keys to free slots below `slots`, largest buckets first.
bool Place(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, uint32_t slots, uint32_t range,
           const Plan& plan, Rng& rng, Layout* out) {
  const size_t n = a.size();
  std::vector<std::vector<uint32_t>> buckets(plan.tabSize);
  for (size_t i = 0; i < n; ++i) buckets[b[i]].push_back(static_cast<uint32_t>(i));
  std::vector<uint32_t> order;
  for (uint32_t i = 0; i < plan.tabSize; ++i) {
    if (!buckets[i].empty()) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t x, uint32_t y) { return buckets[x].size() > buckets[y].size(); });

  std::vector<uint8_t> used(range, 0);
  out->tab.assign(plan.tabSize, 0);
  out->scramble.clear();
  out->slotOf.assign(n, 0);
  const uint32_t maxT = std::min(range - 1, plan.maxTabValue);

  for (uint32_t bucket : order) {
    const std::vector<uint32_t>& keys = buckets[bucket];
    for (size_t i = 0; i < keys.size(); ++i) {
      for (size_t j = i + 1; j < keys.size(); ++j) {
        if (a[keys[i]] == a[keys[j]]) return false;  // no displacement separates them
      }
    }
    auto fits = [&](uint32_t t) {
      for (uint32_t k : keys) {
        uint32_t s = a[k] ^ t;
        if (s >= slots || used[s]) return false;
      }
      return true;
    };
    // A new displacement: a single key goes to any free slot; a larger bucket
    // searches the whole range from a random start.
    auto search = [&](uint32_t* t) {
      if (keys.size() == 1) {
        uint32_t start = rng.Next() % slots;
        for (uint32_t d = 0; d < slots; ++d) {
          uint32_t s = (start + d) % slots;
          uint32_t cand = a[keys[0]] ^ s;
          if (!used[s] && cand <= maxT) {
            *t = cand;
            return true;
          }
        }
        return false;
      }
      uint32_t start = rng.Next() & maxT;
      for (uint64_t d = 0; d <= maxT; ++d) {
        uint32_t cand = static_cast<uint32_t>((start + d) & maxT);
        if (fits(cand)) {
          *t = cand;
          return true;
        }
      }
      return false;
    };

    uint32_t t = 0;
    if (plan.scrambled) {
      bool found = false;
      for (size_t j = 0; j < out->scramble.size() && !found; ++j) {
        if (fits(out->scramble[j])) {
          out->tab[bucket] = static_cast<uint32_t>(j);
          t = out->scramble[j];
          found = true;
        }
      }
      if (!found) {
        if (out->scramble.size() >= 256 || !search(&t)) return false;
        out->scramble.push_back(t);
        out->tab[bucket] = static_cast<uint32_t>(out->scramble.size() - 1);
      }
    } else {
      if (!search(&t)) return false;
      out->tab[bucket] = t;
    }
    for (uint32_t k : keys) {
      uint32_t s = a[k] ^ t;
      used[s] = 1;
      out->slotOf[k] = s;
    }
  }
  if (plan.scrambled && out->scramble.empty()) out->scramble.push_back(0);
  return true;
}

bool BuildLayout(const std::vector<DictRecord>& records, const HashSetOptions& options, Layout* layout,
                 std::string* error) {
  const uint32_t n = static_cast<uint32_t>(records.size());
  HashForm form = options.form;
  if (form == HashForm::kAuto)
    form = n < 2 ? HashForm::kSingle : n <= 2048 ? HashForm::kLookup2Tab32 : HashForm::kLookup2Scramble;
  if (form != HashForm::kChecksum && n < 2) form = HashForm::kSingle;

  Rng rng{static_cast<uint64_t>(options.seed) * 0x2545F4914F6CDD1Dull + 1};
  if (form == HashForm::kSingle) {
    if (n >= 2) return Fail(error, "the single-slot form holds at most one key");
    layout->mode = 0;
    layout->init = rng.Next();
    layout->slotCount = n;
    layout->slotOf.assign(n, 0);
    return true;
  }

  Plan plan;
  switch (form) {
    case HashForm::kLookup2Tab8:
      plan.tabSize = std::min<uint32_t>(8, NextPowerOfTwo(n));
      plan.rangeCap = 256;
      plan.maxTabValue = 0xFF;
      break;
    case HashForm::kLookup2Tab32:
      plan.tabSize = std::clamp<uint32_t>(NextPowerOfTwo(n) / 2, 16, 1024);
      plan.rangeCap = 1u << 31;
      plan.maxTabValue = 0xFFFFFFFFu;
      break;
    case HashForm::kLookup2Tab16:
      plan.tabSize = 2048;
      plan.rangeCap = 65536;
      plan.maxTabValue = 0xFFFF;
      break;
    case HashForm::kChecksum:
      plan.mode = 1;
      [[fallthrough]];
    default:
      plan.tabSize = std::max<uint32_t>(4096, NextPowerOfTwo(n));
      plan.rangeCap = 1u << 31;
      plan.maxTabValue = 0xFFFFFFFFu;
      plan.scrambled = true;
      break;
  }
  if (n > plan.rangeCap) return Fail(error, "too many keys for the chosen hash form");

  uint32_t slots = std::max<uint32_t>(n, 1);
  std::vector<uint32_t> a(n), b(n);
  for (int round = 0; round < 24; ++round) {
    const uint32_t range = std::max<uint32_t>(2, NextPowerOfTwo(slots));
    if (range > plan.rangeCap) break;
    const uint32_t shift = 32 - Log2(range);
    for (int attempt = 0; attempt < 40; ++attempt) {
      const uint32_t init = rng.Next();
      for (uint32_t i = 0; i < n; ++i) {
        const auto* k = reinterpret_cast<const uint8_t*>(records[i].key.data());
        const size_t len = records[i].key.size();
        if (plan.mode == 1) {
          uint32_t s[8];
          for (uint32_t& w : s) w = init;
          DictHashChecksum(k, len, s);
          a[i] = s[0] & (range - 1);
          b[i] = s[1] & (plan.tabSize - 1);
        } else {
          const uint32_t v = DictHashLookup2(k, len, init);
          a[i] = v >> shift;
          b[i] = v & (plan.tabSize - 1);
        }
      }
      if (Place(a, b, slots, range, plan, rng, layout)) {
        layout->mode = plan.mode;
        layout->init = init;
        layout->range = range;
        layout->shift = plan.mode == 1 ? 0 : shift;
        layout->tabSize = plan.tabSize;
        layout->slotCount = slots;
        return true;
      }
    }
    // No minimal hash found: allow some empty slots.
    slots += std::max<uint32_t>(1, slots / 8);
  }
  return Fail(error, "no perfect hash found for " + std::to_string(n) + " keys in the chosen form");
}

// The engine's whole-file reader takes a file of 7 bytes or more whose first
// three bytes equal its last three, compared as texts (a NUL ends them), for
// a wrapped one and unwraps it.
bool LooksWrapped(const std::vector<uint8_t>& b) {
  if (b.size() < 7) return false;
  char head[4] = {static_cast<char>(b[0]), static_cast<char>(b[1]), static_cast<char>(b[2]), 0};
  char tail[4] = {static_cast<char>(b[b.size() - 3]), static_cast<char>(b[b.size() - 2]),
                  static_cast<char>(b[b.size() - 1]), 0};
  return std::strcmp(head, tail) == 0;
}

std::vector<uint8_t> ParamsFile(const Layout& l, uint32_t keyCount, bool nlp) {
  std::vector<uint8_t> out;
  if (nlp) out.insert(out.end(), {'N', 'L', 'P'});
  out.push_back(l.mode);
  for (uint32_t v : {l.init, l.range, l.shift, l.tabSize, keyCount, l.slotCount}) PutLe32(&out, v);
  if (l.tabSize >= 4096) {
    PutLe32(&out, static_cast<uint32_t>(l.scramble.size()));
    for (uint32_t v : l.scramble) PutLe32(&out, v);
  }
  if (l.tabSize != 0) {
    PutLe32(&out, static_cast<uint32_t>(l.tab.size()));
    for (uint32_t v : l.tab) {
      if (l.tabSize >= 4096) {
        out.push_back(static_cast<uint8_t>(v));
      } else {
        PutLe32(&out, v);
      }
    }
  }
  // A file that begins with the mode byte 0 and ends in zero bytes would be
  // taken for a wrapped one; bytes after the tab are never read, so three
  // more that differ from the first byte keep it plain.
  if (LooksWrapped(out)) {
    const uint8_t pad = out[0] == 'x' ? 'y' : 'x';
    out.insert(out.end(), {pad, pad, pad});
  }
  return out;
}

}  // namespace

// ---- Hashes --------------------------------------------------------------------

uint32_t DictHashLookup2(const uint8_t* key, size_t length, uint32_t initial) {
  uint32_t a = 0x9E3779B9u;
  uint32_t b = 0x9E3779B9u;
  uint32_t c = initial;
  size_t len = length;
  const uint8_t* k = key;
  while (len >= 12) {
    a += KeyWord(k, 4);
    b += KeyWord(k + 4, 4);
    c += KeyWord(k + 8, 4);
    Mix3(a, b, c);
    k += 12;
    len -= 12;
  }
  c += static_cast<uint32_t>(length);
  if (len > 8) c += KeyWord(k + 8, len - 8) << 8;
  if (len > 4) b += KeyWord(k + 4, len - 4);
  if (len > 0) a += KeyWord(k, len);
  Mix3(a, b, c);
  return c;
}

void DictHashChecksum(const uint8_t* key, size_t length, uint32_t state[8]) {
  size_t len = length;
  const uint8_t* k = key;
  while (len >= 32) {
    for (int i = 0; i < 8; ++i) state[i] += KeyWord(k + 4 * i, 4);
    for (int r = 0; r < 4; ++r) Mix8(state);
    k += 32;
    len -= 32;
  }
  state[7] += static_cast<uint32_t>(length);
  for (size_t i = 0; i < 8 && 4 * i < len; ++i) {
    uint32_t word = KeyWord(k + 4 * i, len - 4 * i);
    state[i] += (i == 7) ? (word << 8) : word;
  }
  for (int r = 0; r < 4; ++r) Mix8(state);
}

// ---- Values --------------------------------------------------------------------

void AppendDictNumber(std::vector<uint8_t>* out, uint32_t value) {
  if (value == 0) {
    out->push_back(128);
  } else if (value < 128) {
    out->push_back(static_cast<uint8_t>(value));
  } else {
    out->push_back(static_cast<uint8_t>(0x80 | (value >> 7)));
    const uint8_t low = static_cast<uint8_t>(value & 0x7F);
    out->push_back(low != 0 ? low : 0x80);
  }
}

bool EncodeDictValue(const DictEntrySource& e, std::vector<uint8_t>* value, std::string* error) {
  value->clear();
  const std::string who = " in the entry " + Quote(e.key);
  if (e.raw) {
    if (e.rawValue.find('\0') != std::string::npos) return Fail(error, "a NUL" + who);
    value->assign(e.rawValue.begin(), e.rawValue.end());
    return true;
  }
  auto number = [&](uint32_t v, const char* what) {
    if (v > kDictNumberMax) return Fail(error, std::string(what) + " above " + std::to_string(kDictNumberMax) + who);
    AppendDictNumber(value, v);
    return true;
  };
  for (const DictAnalysis& a : e.analyses) {
    if (a.tag > 0x7F || a.kind < 1 || a.kind > 6) return Fail(error, "a bad analysis" + who);
    value->push_back('L');
    value->push_back(static_cast<uint8_t>(0x80 | a.tag));
    if (!number(a.kind, "a kind") || !number(a.feature, "a feature index") || !number(a.cost, "a cost")) return false;
    if (a.previousTag >= 0 && !number(static_cast<uint32_t>(a.previousTag), "a required previous tag")) return false;
    value->push_back(kDictFieldEnd);
  }
  for (const DictPron& p : e.prons) {
    if (p.phones.empty()) return Fail(error, "an empty pronunciation" + who);
    value->push_back('P');
    for (uint8_t c : p.phones) {
      if (c < 1 || c > 253) return Fail(error, "a phone code outside 1-253" + who);
      value->push_back(c);
    }
    if (p.tag >= 0 || p.feature != 0) {
      if (p.tag == 0 || p.tag > 253) return Fail(error, "a pronunciation tag outside 1-253" + who);
      value->push_back(254);
      value->push_back(p.tag < 0 ? 128 : static_cast<uint8_t>(p.tag));
      if (!number(p.feature, "a feature index")) return false;
    }
    value->push_back(kDictFieldEnd);
  }
  auto dataBytes = [&](char code, const std::string& data, uint8_t highest) {
    value->push_back(static_cast<uint8_t>(code));
    for (unsigned char c : data) {
      if (c < 1 || c > highest) return Fail(error, std::string("a bad byte in the ") + code + " field" + who);
      value->push_back(c);
    }
    value->push_back(kDictFieldEnd);
    return true;
  };
  if (e.hasSpell && !dataBytes('S', e.spell, 254)) return false;
  if (!e.marks.empty()) {
    if (e.marks.size() > 29) return Fail(error, "a mark string longer than 29 bytes" + who);
    if (!dataBytes('M', e.marks, 253)) return false;
  }
  if (e.origin >= 0) {
    if (e.origin < 1 || e.origin > 254) return Fail(error, "an origin code outside 1-254" + who);
    value->push_back('O');
    value->push_back(static_cast<uint8_t>(e.origin));
    if (e.originNumber != 0 && !number(e.originNumber, "an origin number")) return false;
    value->push_back(kDictFieldEnd);
  }
  if (e.rByte >= 0) {
    if (e.rByte < 1 || e.rByte > 254) return Fail(error, "an R byte outside 1-254" + who);
    value->insert(value->end(), {'R', static_cast<uint8_t>(e.rByte), kDictFieldEnd});
  }
  if (e.dFlags != 0) {
    value->push_back('D');
    // The bytes add up; 0xFF ends a field, so it is written as 0xFE + 1.
    if (e.dFlags == 0xFF) {
      value->insert(value->end(), {0xFE, 0x01});
    } else {
      value->push_back(e.dFlags);
    }
    value->push_back(kDictFieldEnd);
  }
  if (e.hasF && !dataBytes('F', e.fData, 253)) return false;
  return true;
}

// ---- Source text -------------------------------------------------------------

const DictNameTables& IrishDictNames() {
  static const DictNameTables kTables = {
      kIrishTags,
      CountOf(kIrishTags),
      kIrishFeatures,
      CountOf(kIrishFeatures),
      kIrishPhones,
      CountOf(kIrishPhones),
      kIrishOrigins,
      CountOf(kIrishOrigins),
      104,
      106,
      107,
  };
  return kTables;
}

bool ParseDictSourceLine(const std::string& line, const DictNameTables& names, DictEntrySource* entry,
                         std::string* error) {
  *entry = DictEntrySource{};
  const size_t comma = line.find(',');
  entry->key = Trim(std::string_view(line).substr(0, comma));
  if (entry->key.empty()) return Fail(error, "an entry without a key");
  const std::string who = " in the entry " + Quote(entry->key);
  if (comma == std::string::npos) return true;
  std::string rest = line.substr(comma + 1);
  while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.pop_back();
  if (!rest.empty() && rest[0] == '=') {
    entry->raw = true;
    entry->rawValue = rest.substr(1);
    return true;
  }
  std::vector<std::string> cols = Split(rest, ',');
  if (cols.size() > 3) return Fail(error, "more than four columns" + who);
  cols.resize(3);

  auto tagOf = [&](const std::string& name, int32_t* tag) {
    *tag = IndexOf(names.tags, names.tagCount, name);
    return *tag > 0 || Fail(error, "an unknown tag " + Quote(name) + who);
  };
  auto featureOf = [&](const std::string& name, uint16_t* feature) {
    int32_t f = IndexOf(names.features, names.featureCount, name);
    if (f <= 0) return Fail(error, "an unknown feature " + Quote(name) + who);
    *feature = static_cast<uint16_t>(f);
    return true;
  };

  for (const std::string& raw : Split(cols[0], ';')) {
    std::string item = Trim(raw);
    if (item.empty()) continue;
    DictAnalysis a;
    if (names.previousTags) a.previousTag = 0;
    if (size_t at = item.find('<'); at != std::string::npos) {
      if (!names.previousTags) return Fail(error, "a required previous tag in a build without them" + who);
      const std::string name = Trim(item.substr(at + 1));
      uint32_t v = 0;
      int32_t t = IndexOf(names.tags, names.tagCount, name);
      if (t <= 0 && (!ParseNumber(name, &v) || v > kDictNumberMax)) return Fail(error, "a bad previous tag" + who);
      a.previousTag = static_cast<int16_t>(t > 0 ? t : static_cast<int32_t>(v));
      item.resize(at);
    }
    if (size_t at = item.find('='); at != std::string::npos) {
      uint32_t cost;
      if (!ParseNumber(item.substr(at + 1), &cost) || cost > kDictNumberMax) return Fail(error, "a bad cost" + who);
      a.cost = static_cast<uint16_t>(cost);
      item.resize(at);
    }
    if (size_t at = item.find('@'); at != std::string::npos) {
      static const std::string kKinds = "tcdxps";
      std::string k = item.substr(at + 1);
      size_t pos = k.size() == 1 ? kKinds.find(k[0]) : std::string::npos;
      if (pos == std::string::npos) return Fail(error, "a bad morpheme kind" + who);
      a.kind = static_cast<uint8_t>(pos + 1);
      item.resize(at);
    }
    if (size_t at = item.find('/'); at != std::string::npos) {
      if (!featureOf(item.substr(at + 1), &a.feature)) return false;
      item.resize(at);
    }
    int32_t tag;
    if (!tagOf(item, &tag)) return false;
    a.tag = static_cast<uint8_t>(tag);
    entry->analyses.push_back(a);
  }

  for (const std::string& raw : Split(cols[1], ';')) {
    std::string item = Trim(raw);
    if (item.empty()) continue;
    DictPron p;
    if (size_t at = item.find(':'); at != std::string::npos) {
      std::string tagText = Trim(item.substr(at + 1));
      item.resize(at);
      if (size_t slash = tagText.find('/'); slash != std::string::npos) {
        if (!featureOf(tagText.substr(slash + 1), &p.feature)) return false;
        tagText.resize(slash);
      }
      if (!tagText.empty()) {
        int32_t tag;
        if (!tagOf(tagText, &tag)) return false;
        p.tag = static_cast<int16_t>(tag);
      }
    }
    for (const std::string& phone : Words(item)) {
      int32_t code = IndexOf(names.phones, names.phoneCount, phone);
      if (phone == "-") code = names.syllableBreak;
      if (phone == "#") code = names.partBoundary;
      if (phone == "^") code = names.morphemeBoundary;
      if (code <= 0) return Fail(error, "an unknown phone " + Quote(phone) + who);
      p.phones.push_back(static_cast<uint8_t>(code));
    }
    if (p.phones.empty()) return Fail(error, "an empty pronunciation" + who);
    entry->prons.push_back(std::move(p));
  }

  for (const std::string& item : Words(cols[2])) {
    if (item.size() < 2 || item[1] != '=') return Fail(error, "a bad extra " + Quote(item) + who);
    const std::string data = item.substr(2);
    uint32_t v = 0;
    switch (item[0]) {
      case 'S':
        entry->hasSpell = true;
        entry->spell = data;
        break;
      case 'M':
        entry->marks = data;
        break;
      case 'O': {
        std::string code = data;
        if (size_t slash = data.find('/'); slash != std::string::npos) {
          if (!ParseNumber(data.substr(slash + 1), &v) || v > kDictNumberMax)
            return Fail(error, "a bad origin number" + who);
          entry->originNumber = static_cast<uint16_t>(v);
          code.resize(slash);
        }
        int32_t o = IndexOf(names.origins, names.originCount, code);
        if (o <= 0 && (!ParseNumber(code, &v) || v < 1 || v > 254)) return Fail(error, "a bad origin" + who);
        entry->origin = static_cast<int16_t>(o > 0 ? o : static_cast<int32_t>(v));
        break;
      }
      case 'R':
        if (!ParseNumber(data, &v) || v < 1 || v > 254) return Fail(error, "a bad R byte" + who);
        entry->rByte = static_cast<int16_t>(v);
        break;
      case 'D':
        if (!ParseNumber(data, &v) || v > 0xFF) return Fail(error, "a bad D byte" + who);
        entry->dFlags = static_cast<uint8_t>(v);
        break;
      case 'F':
        entry->hasF = true;
        entry->fData = data;
        break;
      default:
        return Fail(error, "a bad extra " + Quote(item) + who);
    }
  }
  return true;
}

bool ParseDictSource(const std::string& text, const DictNameTables& names, std::vector<DictEntrySource>* entries,
                     std::string* error) {
  entries->clear();
  int lineNumber = 0;
  for (const std::string& raw : Split(text, '\n')) {
    ++lineNumber;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    DictEntrySource e;
    std::string why;
    if (!ParseDictSourceLine(line, names, &e, &why)) {
      return Fail(error, "line " + std::to_string(lineNumber) + ": " + why);
    }
    entries->push_back(std::move(e));
  }
  return true;
}

bool DictRecordsFromEntries(const std::vector<DictEntrySource>& entries, std::vector<DictRecord>* records,
                            std::string* error) {
  records->clear();
  for (const DictEntrySource& e : entries) {
    DictRecord r;
    r.key = e.key;
    if (!EncodeDictValue(e, &r.value, error)) return false;
    records->push_back(std::move(r));
  }
  std::sort(records->begin(), records->end(), [](const DictRecord& x, const DictRecord& y) { return x.key < y.key; });
  for (size_t i = 1; i < records->size(); ++i) {
    if ((*records)[i].key == (*records)[i - 1].key)
      return Fail(error, "the key " + Quote((*records)[i].key) + " twice");
  }
  return true;
}

// ---- Sets ----------------------------------------------------------------------

DictSetNames TextAnalDicSetNames(const std::string& languageCode) {
  return {"hashparams.rs", languageCode + "ttsdict.rs", "hashidx.rs", "hashcont.rs"};
}

DictSetNames TppDictSetNames(const std::string& languageCode) {
  return {"hashparams_tpp", languageCode + "ttsdict_tpp", "hashidx_tpp", "hashcont_tpp"};
}

bool BuildDictSet(const std::vector<DictRecord>& input, const HashSetOptions& options, DictSetFiles* files,
                  std::string* error) {
  if (options.recordLimit <= 0 || options.recordLimit > 5000) return Fail(error, "a record limit outside 1-5000");
  const size_t maxKey = static_cast<size_t>(std::clamp(options.maxKeyBytes, 1, 255));
  std::vector<DictRecord> records = input;
  std::sort(records.begin(), records.end(), [](const DictRecord& x, const DictRecord& y) { return x.key < y.key; });
  uint32_t recordSize = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    const DictRecord& r = records[i];
    if (r.key.empty()) return Fail(error, "an empty key");
    if (r.key.find('\0') != std::string::npos) return Fail(error, "a key holding a NUL");
    if (r.key.size() > maxKey)
      return Fail(error, "the key " + Quote(r.key) + " is longer than " + std::to_string(maxKey) + " bytes");
    if (std::find(r.value.begin(), r.value.end(), 0) != r.value.end())
      return Fail(error, "the value of " + Quote(r.key) + " holds a NUL");
    if (i > 0 && r.key == records[i - 1].key) return Fail(error, "the key " + Quote(r.key) + " twice");
    const size_t size = r.key.size() + r.value.size() + 2;
    if (size > static_cast<size_t>(options.recordLimit)) {
      return Fail(
          error, "the record of " + Quote(r.key) + " is longer than " + std::to_string(options.recordLimit) + " bytes");
    }
    recordSize = std::max(recordSize, static_cast<uint32_t>(size));
  }

  Layout layout;
  if (!BuildLayout(records, options, &layout, error)) return false;

  DictSetFiles out;
  out.params = ParamsFile(layout, static_cast<uint32_t>(records.size()), options.nlpPrefix);
  std::vector<uint32_t> offsets(layout.slotCount, 0);
  out.check.assign(2 * static_cast<size_t>(layout.slotCount), 0);
  for (size_t i = 0; i < records.size(); ++i) {
    const uint32_t slot = layout.slotOf[i];
    offsets[slot] = static_cast<uint32_t>(out.records.size());
    out.check[2 * slot] = static_cast<uint8_t>(records[i].key.size());
    out.check[2 * slot + 1] = static_cast<uint8_t>(records[i].key[0]);
    out.records.insert(out.records.end(), records[i].key.begin(), records[i].key.end());
    out.records.push_back(0);
    out.records.insert(out.records.end(), records[i].value.begin(), records[i].value.end());
    out.records.push_back(0);
  }
  PutLe32(&out.index, recordSize);
  for (uint32_t o : offsets) PutLe32(&out.index, o);

  if (!VerifyDictSet(out, records, error)) return false;
  *files = std::move(out);
  return true;
}

namespace {

// The look-up under parameters already read.
bool FindWithParams(const ReadParams& p, const DictSetFiles& files, const std::string& key,
                    std::vector<uint8_t>* value) {
  if (value != nullptr) value->clear();
  if (key.size() > 255 || key.find('\0') != std::string::npos) return false;
  const auto* k = reinterpret_cast<const uint8_t*>(key.data());
  const uint32_t slot = SlotOf(p, k, key.size());
  if (slot >= p.slotCount) return false;
  if (files.check.size() < 2 * (static_cast<size_t>(slot) + 1)) return false;
  if (files.check[2 * slot] != key.size() || files.check[2 * slot + 1] != (key.empty() ? 0 : k[0])) return false;
  if (files.index.size() < 4 * (static_cast<size_t>(slot) + 2)) return false;
  const uint32_t recordSize = GetLe32(files.index.data());
  const uint32_t offset = GetLe32(files.index.data() + 4 * (static_cast<size_t>(slot) + 1));
  if (offset >= files.records.size()) return false;
  std::vector<uint8_t> record(
      files.records.begin() + offset,
      files.records.begin() + std::min<size_t>(files.records.size(), size_t{offset} + recordSize));
  record.push_back(0);
  if (record.size() < key.size() + 1 || std::memcmp(record.data(), k, key.size()) != 0 || record[key.size()] != 0) {
    return false;
  }
  const uint8_t* v = record.data() + key.size() + 1;
  const size_t length = strnlen(reinterpret_cast<const char*>(v), record.size() - key.size() - 1);
  if (value != nullptr) value->assign(v, v + length);
  return true;
}

}  // namespace

bool DictSetFind(const DictSetFiles& files, const std::string& key, std::vector<uint8_t>* value) {
  if (value != nullptr) value->clear();
  ReadParams p;
  return ReadParamsFile(files.params, &p) && FindWithParams(p, files, key, value);
}

bool VerifyDictSet(const DictSetFiles& files, const std::vector<DictRecord>& records, std::string* error) {
  // The parameters are read once: a large set's tab would otherwise be read
  // again for every key.
  ReadParams p;
  if (!ReadParamsFile(files.params, &p)) return Fail(error, "read back: the parameter file does not read");
  std::set<std::string> keys;
  for (const DictRecord& r : records) keys.insert(r.key);
  for (const DictRecord& r : records) {
    std::vector<uint8_t> got;
    if (!FindWithParams(p, files, r.key, &got)) return Fail(error, "read back: " + Quote(r.key) + " is missing");
    if (got != r.value) return Fail(error, "read back: " + Quote(r.key) + " has another value");
    // Near misses: one byte more or less, another first byte, a case change.
    std::string flipped = r.key;
    flipped[0] = static_cast<char>(flipped[0] ^ 0x20);
    for (const std::string& miss : {r.key + "q", "q" + r.key, r.key.substr(0, r.key.size() - 1), flipped}) {
      if (miss.empty() || keys.count(miss) != 0) continue;
      if (FindWithParams(p, files, miss, nullptr))
        return Fail(error, "read back: the non-key " + Quote(miss) + " is found");
    }
  }
  return true;
}

// ---- Word list and build date ----------------------------------------------------

int CompareFolded(const std::string& a, const std::string& b) {
  // The engine folds A-Z to a-z and leaves every other byte as it is.
  auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : static_cast<int>(c); };
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int d = fold(static_cast<unsigned char>(a[i])) - fold(static_cast<unsigned char>(b[i]));
    if (d != 0) return d;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -fold(static_cast<unsigned char>(b[n])) : fold(static_cast<unsigned char>(a[n]));
}

bool WabListFile(const std::vector<std::string>& words, std::vector<uint8_t>* bytes, std::string* error) {
  std::vector<std::string> sorted = words;
  for (const std::string& w : sorted) {
    if (w.empty()) return Fail(error, "an empty word");
    if (w.find_first_of(std::string("|\n\r\t\0", 5)) != std::string::npos)
      return Fail(error, "the word " + Quote(w) + " holds a separator");
    if (w.front() == ' ' || w.back() == ' ') return Fail(error, "the word " + Quote(w) + " has blanks at its ends");
  }
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& x, const std::string& y) { return CompareFolded(x, y) < 0; });
  bytes->clear();
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (i > 0 && CompareFolded(sorted[i], sorted[i - 1]) == 0)
      return Fail(error, "the word " + Quote(sorted[i]) + " twice");
    bytes->insert(bytes->end(), sorted[i].begin(), sorted[i].end());
    bytes->push_back('\n');
  }
  if (LooksWrapped(*bytes))
    return Fail(error, "the list would be read as a wrapped file (its first and last three bytes agree)");
  return true;
}

bool DbBuildDateFile(const std::string& text, std::vector<uint8_t>* bytes, std::string* error) {
  if (text.empty() || text.size() > 1023) return Fail(error, "a build date text of 1 to 1023 bytes is needed");
  if (text.find('\0') != std::string::npos) return Fail(error, "a build date text holding a NUL");
  bytes->assign(text.begin(), text.end());
  if (LooksWrapped(*bytes)) return Fail(error, "the build date text would be read as a wrapped file");
  return true;
}

// ---- Command ---------------------------------------------------------------------

int DictCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
  auto usage = [&](const std::string& message) {
    err << "kxdb: " << message << " (try 'kxdb help')\n";
    return 2;
  };
  auto failed = [&](const std::string& message) {
    err << "kxdb: " << message << "\n";
    return 1;
  };
  std::vector<std::string> files;
  std::string set = "rs";
  std::string lang = "ire";
  HashSetOptions options;
  for (size_t i = 0; i < operands.size(); ++i) {
    const std::string& o = operands[i];
    auto value = [&](std::string* v) {
      if (i + 1 >= operands.size()) return false;
      *v = operands[++i];
      return true;
    };
    std::string v;
    if (o == "--set") {
      if (!value(&set) || (set != "rs" && set != "tpp")) return usage("--set takes rs or tpp");
    } else if (o == "--lang") {
      if (!value(&lang) || (lang != "ire" && lang != "ste" && lang != "cfr"))
        return usage("--lang takes ire, ste or cfr");
    } else if (o == "--form") {
      static const std::map<std::string, HashForm> kForms = {
          {"auto", HashForm::kAuto},          {"single", HashForm::kSingle},
          {"tab8", HashForm::kLookup2Tab8},   {"tab32", HashForm::kLookup2Tab32},
          {"tab16", HashForm::kLookup2Tab16}, {"scramble", HashForm::kLookup2Scramble},
          {"checksum", HashForm::kChecksum},
      };
      if (!value(&v) || kForms.count(v) == 0)
        return usage("--form takes auto, single, tab8, tab32, tab16, scramble or checksum");
      options.form = kForms.at(v);
    } else if (o == "--nlp") {
      options.nlpPrefix = true;
    } else if (!o.empty() && o[0] == '-') {
      return usage("unknown option " + Quote(o));
    } else {
      files.push_back(o);
    }
  }
  if (files.size() != 2) return usage("dict takes IN.csv and OUT_FOLDER");
  if (lang == "cfr") options.recordLimit = 2000;

  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFile(files[0], &bytes, &error)) return failed(error);
  std::vector<DictEntrySource> entries;
  std::vector<DictRecord> records;
  const DictNameTables& sourceNames = lang == "ste"   ? ScottishDictNames()
                                      : lang == "cfr" ? FrenchDictNames()
                                                      : IrishDictNames();
  if (!ParseDictSource(std::string(bytes.begin(), bytes.end()), sourceNames, &entries, &error) ||
      !DictRecordsFromEntries(entries, &records, &error)) {
    return failed(files[0] + ": " + error);
  }
  DictSetFiles set_files;
  if (!BuildDictSet(records, options, &set_files, &error)) return failed(error);

  std::error_code ec;
  fs::create_directories(files[1], ec);
  if (ec) return failed("cannot make the folder " + Quote(files[1]) + ": " + ec.message());
  const DictSetNames names = set == "rs" ? TextAnalDicSetNames(lang) : TppDictSetNames(lang);
  const std::pair<const std::string*, const std::vector<uint8_t>*> outputs[] = {
      {&names.params, &set_files.params},
      {&names.records, &set_files.records},
      {&names.index, &set_files.index},
      {&names.check, &set_files.check},
  };
  for (const auto& [name, data] : outputs) {
    if (!WriteFileAtomic((fs::path(files[1]) / *name).string(), *data, &error)) return failed(error);
  }
  out << records.size() << " keys written to " << files[1] << "\n";
  return 0;
}

}  // namespace kxdb
