// Writers and readers of the database container and of the scrambled-file
// wrapping, for the kxdb tool and the test fixtures.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace kxdb {

inline constexpr int32_t kNameFieldLength = 512;
inline constexpr int32_t kHeaderBytes = 12 + kNameFieldLength;          // 524
inline constexpr int32_t kEntryBytes = 2 * kNameFieldLength + 8;         // 1032
inline constexpr int32_t kMaxEntries = 128;                              // the engine's table
inline constexpr const char* kDefaultContainerName = "tts_single_db.kxdb2";
inline constexpr uint8_t kDefaultKey = 0x5A;  // any non-zero key hides the names

struct ContainerEntry {
  std::string name;           // e.g. "data-common/dict-ire/irebi.tree3"
  std::vector<uint8_t> data;  // the file's bytes
};

// One entry as stored: names unscrambled, where its bytes are.
struct ContainerListing {
  std::string name;
  std::string containerFile;
  int32_t offset = 0;
  int32_t size = 0;
};

// Writes a container holding the entries' data after the entry table; each
// entry's container file name is the container's own base name (stored as
// "./" plus that name, since the engine keeps only what follows the last
// separator and a bare name would leave it nothing). Refuses more
// than kMaxEntries entries, names that do not fit a 512-byte field, and two
// entries with one base name (ignoring ASCII case) within the common data or
// within one speaker folder. Writes to a temporary name and renames it, so a
// failure leaves nothing under `path`. false with *error set on failure.
bool WriteContainer(const std::string& path, const std::vector<ContainerEntry>& entries, uint8_t key,
                    std::string* error);

// Reads a container's table (and, with `withData`, each entry's bytes from
// its holding file, looked up beside the container). false when the file is
// not a container.
bool ReadContainer(const std::string& path, std::vector<ContainerListing>* listing,
                   std::vector<ContainerEntry>* withData, std::string* error);

// Folder tree <-> container; entry names are relative to the folder with '/'.
bool PackFolder(const std::string& folder, const std::string& out, uint8_t key, std::string* error);
bool UnpackContainer(const std::string& path, const std::string& folder, std::string* error);

// The scrambled wrapping: 3 marker bytes, payload + key (mod 256), the key
// byte, the 3 marker bytes again.
std::vector<uint8_t> Wrap(const std::vector<uint8_t>& payload, uint8_t key, const char marker[3] = "KXW");
// true and the payload when `wrapped` is wrapped (at least 7 bytes, first
// three equal to the last three), false otherwise.
bool Unwrap(const std::vector<uint8_t>& wrapped, std::vector<uint8_t>* payload);

// Whole-file helpers; write through a temporary name and rename.
bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error);
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

// The kxdb command line without the program name: pack, list, unpack, wrap,
// unwrap, help. Listings and help go to `out`; a failure writes one line
// "kxdb: ..." to `err`. Returns the exit status (0 ok, 1 failed, 2 bad
// arguments).
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kxdb
