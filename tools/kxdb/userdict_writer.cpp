/*
 * Turns user-dictionary rows into a CSV file in three layers, each calling the one before: text,
 * bytes, file. A row's flags are folded into its target before quoting. The first row that fails
 * ends the work, and the caller's text or bytes are assigned only on success, so a failure leaves
 * them as they were.
 */
#include "kxdb/userdict_writer.h"

#include <cctype>

#include "kxdb/container.h"

namespace kxdb {

namespace {

bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

// Appends the field in quotes: a"b becomes "a""b". On a refused character the partial field stays
// in *out, so the caller must drop the line.
bool Quote(const std::string& field, std::string* out) {
  out->push_back('"');
  for (char c : field) {
    if (c == '\n' || c == '\r' || c == '\0') return false;
    if (c == '"') out->push_back('"');
    out->push_back(c);
  }
  out->push_back('"');
  return true;
}

// The target as the file carries it, with the row's flags applied.
bool FlaggedTarget(const UserDictRow& row, size_t line, std::string* target, std::string* error) {
  *target = row.target;
  // Unflagged rows leave before the type is looked at, which lets unknown types through.
  if (row.flags == 0) return true;
  // A type that is not exactly one character becomes 0, which matches no letter below, so a
  // flagged row with it is refused.
  char type = row.type.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(row.type[0]))) : 0;
  bool ci = (row.flags & kUserDictFlagCaseInsensitive) != 0;
  bool skip = (row.flags & kUserDictFlagSkip) != 0;
  std::string where = "user dictionary row " + std::to_string(line + 1);
  if (ci && type != 'A' && type != 'P' && type != 'W') return Fail(error, where + ": [CI] needs type A, P or W");
  if (skip && type != 'A') return Fail(error, where + ": [SKIP] needs type A");
  // Replacing must come before appending: an A row with both flags gives "[SKIP][CI]".
  if (skip) *target = "[SKIP]";
  if (ci) *target += "[CI]";
  return true;
}

}  // namespace

bool UserDictCsv(const std::vector<UserDictRow>& rows, std::string* text, std::string* error) {
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) {
    const UserDictRow& row = rows[i];
    std::string target;
    if (!FlaggedTarget(row, i, &target, error)) return false;
    std::string line;
    bool ok = Quote(row.source, &line);
    line.push_back(',');
    ok = ok && Quote(target, &line);
    line.push_back(',');
    ok = ok && Quote(row.type, &line);
    if (row.hasFourth) {
      line.push_back(',');
      ok = ok && Quote(row.fourth, &line);
    }
    if (!ok) return Fail(error, "user dictionary row " + std::to_string(i + 1) + ": a field holds a line break or NUL");
    out += line;
    out.push_back('\n');
  }
  *text = std::move(out);
  return true;
}

bool UserDictBytes(const std::vector<UserDictRow>& rows, bool wrapped, uint8_t key, std::vector<uint8_t>* bytes,
                   std::string* error) {
  std::string text;
  if (!UserDictCsv(rows, &text, error)) return false;
  std::vector<uint8_t> plain(text.begin(), text.end());
  *bytes = wrapped ? Wrap(plain, key) : std::move(plain);
  return true;
}

bool WriteUserDict(const std::string& path, const std::vector<UserDictRow>& rows, bool wrapped, uint8_t key,
                   std::string* error) {
  std::vector<uint8_t> bytes;
  // The && keeps the file from being touched when the rows cannot be converted.
  return UserDictBytes(rows, wrapped, key, &bytes, error) && WriteFileAtomic(path, bytes, error);
}

}  // namespace kxdb
