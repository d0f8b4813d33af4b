// Writer of user-dictionary CSV texts, plain or in the scrambled wrapping.
//
// One line per row: source, target, type and an optional fourth field, each
// in double quotes with inner quotes doubled, so the engine's CSV parser
// reads back exactly these fields. The writer keeps what it is given (an
// unknown type or an over-long field is written as it stands, for fixtures
// that test refusals); it refuses only what a line cannot carry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kxdb {

// Row flags: "[CI]" after an A, P or W target; "[SKIP]" as an A target.
inline constexpr uint32_t kUserDictFlagCaseInsensitive = 1;
inline constexpr uint32_t kUserDictFlagSkip = 2;

struct UserDictRow {
  std::string source;
  std::string target;   // ignored with kUserDictFlagSkip
  std::string type;     // normally one of A, P, W, T (either case)
  bool hasFourth = false;
  std::string fourth;   // written as a fourth field when hasFourth
  uint32_t flags = 0;
};

// The CSV text of the rows. false with *error for a field holding a line
// break or a NUL, or a flag on a type it does not apply to (a flag needs a
// one-letter type: [CI] A, P or W; [SKIP] A).
bool UserDictCsv(const std::vector<UserDictRow>& rows, std::string* text, std::string* error);

// The file's bytes: the CSV text, wrapped with `key` when `wrapped`.
bool UserDictBytes(const std::vector<UserDictRow>& rows, bool wrapped, uint8_t key, std::vector<uint8_t>* bytes,
                   std::string* error);

// Writes the file through a temporary name.
bool WriteUserDict(const std::string& path, const std::vector<UserDictRow>& rows, bool wrapped, uint8_t key,
                   std::string* error);

}  // namespace kxdb
