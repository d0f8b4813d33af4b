// Phone map of the voice builder: corpus phone names to the build's phones.
#include <cctype>
#include <sstream>

#include "kxdb/voice_builder.h"

namespace kxdb {
namespace {

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

bool EndsInDigit(std::string_view s) { return !s.empty() && s.back() >= '0' && s.back() <= '9'; }

// Code of a build phone name, or -1; only codes that are phones count.
int32_t PhoneOf(const LangProfile& p, std::string_view name) {
  const int32_t c = PhoneCodeOf(p, name);
  if (c <= 0 || c > 255 || p.voicing[static_cast<size_t>(c)] == 0) return -1;
  return c;
}

// A build name as a row gives it, with the corpus name's stress digit for a
// digit-less vowel name ('\0' when the corpus name has none).
MappedPhone Resolve(const LangProfile& p, const std::string& target, char digit) {
  MappedPhone m;
  if (IsPauseLabel(target)) {
    m.kind = MappedKind::kPause;
    return m;
  }
  int32_t code = PhoneOf(p, target);
  if (code < 0 && !EndsInDigit(target)) {
    if (digit != '\0') code = PhoneOf(p, target + digit);
    if (code < 0) code = PhoneOf(p, target + "0");
  }
  if (code < 0) return m;
  m.kind = MappedKind::kPhone;
  m.code = static_cast<uint8_t>(code);
  return m;
}

std::string_view WithoutDigit(std::string_view s) { return EndsInDigit(s) ? s.substr(0, s.size() - 1) : s; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The row for a name (exact, then ignoring ASCII case, so that upper-case
// labels of the same set need no second map).
const PhoneMapRow* FindRow(const PhoneMap& map, std::string_view name, std::string_view next) {
  for (const PhoneMapRow& r : map.rows) {
    if (r.corpus == name && r.next == next) return &r;
  }
  for (const PhoneMapRow& r : map.rows) {
    if (SameIgnoringCase(r.corpus, name) && SameIgnoringCase(r.next, next)) return &r;
  }
  return nullptr;
}

// A row already given for exactly these names.
const PhoneMapRow* FindExactRow(const PhoneMap& map, std::string_view name, std::string_view next) {
  for (const PhoneMapRow& r : map.rows) {
    if (r.corpus == name && r.next == next) return &r;
  }
  return nullptr;
}

}  // namespace

bool IsPauseLabel(std::string_view s) {
  static const char* const kPauses[] = {"pau", "sil", "sp", "#", "h#", "_", "silence", "spn", "sil0", "ssil"};
  for (const char* p : kPauses) {
    std::string_view q(p);
    if (q.size() != s.size()) continue;
    bool same = true;
    for (size_t i = 0; i < q.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(s[i])) == static_cast<unsigned char>(q[i]);
    }
    if (same) return true;
  }
  return false;
}

bool ParsePhoneMap(std::string_view text, const LangProfile& profile, PhoneMap* map, std::string* error) {
  map->rows.clear();
  std::istringstream in{std::string(text)};
  std::string line;
  int32_t number = 0;
  while (std::getline(in, line)) {
    ++number;
    const size_t hash = line.find('#');
    // "#" alone as a corpus name is a pause label, so a comment needs a
    // blank or the line start before it.
    if (hash != std::string::npos && (hash == 0 || std::isspace(static_cast<unsigned char>(line[hash - 1])))) {
      line.resize(hash);
    }
    std::istringstream fields(line);
    std::vector<std::string> f;
    std::string w;
    while (fields >> w) f.push_back(w);
    if (f.empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (f.size() != 2) return Fail(error, where + "a row is CORPUS-PHONE BUILD-PHONE");
    std::string corpus = f[0], next;
    if (const size_t plus = corpus.find('+'); plus != std::string::npos && plus > 0) {
      next = corpus.substr(plus + 1);
      corpus.resize(plus);
      if (next.empty()) return Fail(error, where + "'" + f[0] + "' names no phone after the '+'");
    }
    if (const PhoneMapRow* had = FindExactRow(*map, corpus, next); had != nullptr) {
      return Fail(error, where + "'" + f[0] + "' is mapped already on line " + std::to_string(had->line));
    }
    // The target must be a pause, a build phone, or a vowel name without
    // its digit.
    const MappedPhone m = Resolve(profile, f[1], '\0');
    if (m.kind == MappedKind::kUnknown) {
      return Fail(error, where + "'" + f[1] + "' is not a phone of the " + profile.code + " build");
    }
    map->rows.push_back({corpus, next, f[1], number});
  }
  return true;
}

MappedPhone MapCorpusPhone(const PhoneMap& map, const LangProfile& profile, std::string_view name,
                           std::string_view next) {
  const char digit = EndsInDigit(name) ? name.back() : '\0';
  const std::string_view base = WithoutDigit(name);
  // Rows with a next phone first, then without; the exact name before its base.
  const std::string_view nexts[2] = {WithoutDigit(next), {}};
  for (int pass = 0; pass < 2; ++pass) {
    const std::string_view n = nexts[pass];
    if (pass == 0 && n.empty()) continue;
    if (const PhoneMapRow* r = FindRow(map, name, n); r != nullptr) return Resolve(profile, r->build, digit);
    if (digit != '\0') {
      if (const PhoneMapRow* r = FindRow(map, base, n); r != nullptr) return Resolve(profile, r->build, digit);
    }
  }
  return Resolve(profile, std::string(name), '\0');
}

}  // namespace kxdb
