// The database container and the scrambled wrapping, written and read byte
// by byte (little-endian, no struct layouts) so the tool behaves the same on
// the host and on 32-bit MIPS.
#include "kxdb/container.h"
#include "kxdb/commands.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <string_view>
#include <system_error>

namespace kxdb {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kMaxFileBytes = INT32_MAX;  // offsets and sizes are int32

// Stores the message if the caller gave somewhere to put it and returns false, so a check can end
// in one return statement. A null error pointer drops the text but still reports the failure.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// Quotes a name for a one-line message: control bytes become \xNN so a
// hostile name cannot break the line.
std::string Quote(std::string_view s) {
  // Iterating as unsigned char keeps bytes from 0x80 up out of the control range, so UTF-8 names
  // pass through unchanged, while a tab comes out as \x09. The result is for reading, not for
  // parsing back.
  std::string out = "'";
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += "'";
  return out;
}

std::string SysError(int err) { return std::strerror(err); }

// Stores the low byte first whatever the host's byte order: 0x12345678 becomes 78 56 34 12.
void PutLe32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

// The bytes are joined as unsigned, since shifting a set bit into the sign of an int is a trap. A
// stored value of 0x80000000 or more comes back negative, which ReadContainer relies on when it
// rejects counts, offsets and sizes below zero.
int32_t GetLe32(const uint8_t* p) {
  uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  return static_cast<int32_t>(v);
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// What follows the last '/' or '\' (the whole text when there is neither).
std::string_view BaseName(std::string_view path) {
  // Both separators count on every platform, so "a/b\c" gives "c". A path ending in a separator
  // gives an empty view, which the name checks test for. The view points into the caller's text
  // and must not outlive it.
  size_t at = path.find_last_of("/\\");
  return at == std::string_view::npos ? path : path.substr(at + 1);
}

// First path component: "data-common", "data-<speaker folder>", or the name
// itself for a file at the top.
std::string_view GroupOf(std::string_view name) {
  size_t at = name.find_first_of("/\\");
  return at == std::string_view::npos ? name : name.substr(0, at);
}

// Folds just A-Z, independent of the locale; bytes outside ASCII have to match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// A temporary name beside `final`, unique within this process and checked
// against the disk by the exclusive open (or create_directory) of the caller.
std::string TempNameBeside(const fs::path& final) {
  // The process id separates concurrent runs and the counter separates calls within one, so a
  // retry after a clash gets a new name. Staying in the target's own folder normally keeps the
  // later rename on one file system, which rename requires.
  static std::atomic<unsigned> counter{0};
  std::string leaf = "." + final.filename().string() + ".tmp-" + std::to_string(getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return (final.parent_path() / leaf).string();
}

// Writes into a temporary file beside the target and renames it over the
// target on Commit; anything else removes the temporary file.
struct AtomicFile {
  std::string final;
  // Between calls, a non-empty name means that this object owns a temporary file which Abort has
  // to remove. Open clears it on failure and Commit clears it after the rename.
  std::string temp;
  FILE* stream = nullptr;
  // First error met while writing, or 0. Once it is set, Write does nothing more and Commit skips
  // the rename, so a caller can issue several writes and test just the result of Commit.
  int writeErrno = 0;

  // Covers early returns in the callers. After a successful Commit both stream and temp are empty,
  // so nothing is deleted.
  ~AtomicFile() { Abort(); }

  bool Open(const std::string& path, std::string* error) {
    fs::path p(path);
    if (!p.has_filename()) return Fail(error, Quote(path) + " names a folder, not a file");
    final = path;
    for (int attempt = 0; attempt < 100; ++attempt) {
      temp = TempNameBeside(p);
      // The "x" flag makes fopen fail with EEXIST instead of opening a file that is already there.
      // That error is worth another name; others, such as a missing folder, end the loop at once.
      stream = std::fopen(temp.c_str(), "wbx");
      if (stream != nullptr) return true;
      if (errno != EEXIST) break;
    }
    // Saved first, because building the message may change errno. Clearing temp then keeps the
    // destructor from removing a file that this object did not create.
    int err = errno;
    temp.clear();
    return Fail(error, "cannot write " + Quote(path) + ": " + SysError(err));
  }

  void Write(const void* data, size_t n) {
    if (writeErrno != 0 || n == 0) return;
    if (std::fwrite(data, 1, n, stream) != n) writeErrno = errno != 0 ? errno : EIO;
  }

  bool Commit(std::string* error) {
    if (stream != nullptr) {
      // Buffered bytes may reach the system no earlier than the flush or the close, so a full disk
      // can first show up here; both results are checked before the rename. The stream is closed
      // even if the flush failed, then set to null so that Abort does not close it again.
      if (std::fflush(stream) != 0 && writeErrno == 0) writeErrno = errno;
      if (std::fclose(stream) != 0 && writeErrno == 0) writeErrno = errno;
      stream = nullptr;
    }
    // On POSIX this replaces an existing target in one step, so other processes see either the old
    // content or the complete new one.
    if (writeErrno == 0 && std::rename(temp.c_str(), final.c_str()) != 0) writeErrno = errno;
    if (writeErrno != 0) {
      int err = writeErrno;
      Abort();
      return Fail(error, "cannot write " + Quote(final) + ": " + SysError(err));
    }
    temp.clear();
    return true;
  }

  void Abort() {
    if (stream != nullptr) std::fclose(stream);
    stream = nullptr;
    if (!temp.empty()) std::remove(temp.c_str());
    temp.clear();
  }
};

// Closes the stream when it goes out of scope.
struct InFile {
  FILE* stream = nullptr;
  ~InFile() {
    if (stream != nullptr) std::fclose(stream);
  }
};

// Opens a file for reading; refuses folders (which fopen would accept).
bool OpenForRead(const std::string& path, InFile* f, int64_t* size, std::string* error) {
  std::error_code ec;
  // A failed status does not count as a folder, so a missing path goes on to fopen, whose errno
  // supplies the reason for the message.
  fs::file_status st = fs::status(path, ec);
  if (fs::is_directory(st)) return Fail(error, "cannot read " + Quote(path) + ": it is a folder");
  f->stream = std::fopen(path.c_str(), "rb");
  if (f->stream == nullptr) return Fail(error, "cannot read " + Quote(path) + ": " + SysError(errno));
  if (size != nullptr) {
    uintmax_t n = fs::file_size(path, ec);
    if (ec) return Fail(error, "cannot read " + Quote(path) + ": " + ec.message());
    *size = n > static_cast<uintmax_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(n);
  }
  return true;
}

bool ReadExactly(InFile* f, const std::string& path, void* buf, size_t n, std::string* error) {
  // An empty vector may have a null data pointer, so a zero-length read returns before fread sees
  // it. Below, ferror tells a real read error from a file that is shorter than expected, for which
  // errno would mean nothing.
  if (n == 0) return true;
  if (std::fread(buf, 1, n, f->stream) == n) return true;
  if (std::ferror(f->stream)) return Fail(error, "cannot read " + Quote(path) + ": " + SysError(errno));
  return Fail(error, "cannot read " + Quote(path) + ": file ended early");
}

// Engine-side limits on one entry name.
bool CheckName(const std::string& name, std::string* error) {
  if (name.empty()) return Fail(error, "an entry has an empty name");
  // GetField stops at the first NUL, so a name with one inside would be read back cut short.
  if (name.find('\0') != std::string::npos) return Fail(error, "entry name " + Quote(name) + " holds a NUL byte");
  // The test is >= because one byte of the field must stay free for the terminating NUL, without
  // which GetField rejects the record.
  if (name.size() >= static_cast<size_t>(kNameFieldLength)) {
    return Fail(error, "name too long: " + Quote(name) + " is " + std::to_string(name.size()) +
                           " bytes, at most " + std::to_string(kNameFieldLength - 1) + " fit");
  }
  if (BaseName(name).empty()) return Fail(error, "entry name " + Quote(name) + " has no file name");
  return true;
}

// Fills one fixed-length field with the text, zero padding and then the key added to each byte
// modulo 256. With key 3, 'A' (65) is stored as 68 and the padding as 3. The text must be shorter
// than the field; WriteContainer checks both of its names before calling.
void PutField(uint8_t* field, const std::string& text, uint8_t key) {
  std::memset(field, 0, kNameFieldLength);
  std::memcpy(field, text.data(), text.size());
  // The padding is scrambled too: every byte of the field carries the key.
  for (int32_t i = 0; i < kNameFieldLength; ++i) field[i] = static_cast<uint8_t>(field[i] + key);
}

// Reverses PutField by subtracting the key modulo 256, so a stored 4 with key 10 gives 250. The
// search for the NUL is bounded by the field; without one the function returns false and leaves
// the text untouched. Bytes after the first NUL are ignored.
bool GetField(const uint8_t* field, uint8_t key, std::string* text) {
  std::array<char, kNameFieldLength> plain;
  for (int32_t i = 0; i < kNameFieldLength; ++i) plain[i] = static_cast<char>(field[i] - key);
  const char* end = static_cast<const char*>(std::memchr(plain.data(), '\0', plain.size()));
  if (end == nullptr) return false;
  text->assign(plain.data(), static_cast<size_t>(end - plain.data()));
  return true;
}

// An entry name from a container is outside input: it must stay inside the
// output folder.
bool CheckUnpackName(const std::string& name, std::string* error) {
  if (name.empty()) return Fail(error, "an entry has an empty name");
  // Joining an absolute path onto a folder with the filesystem library's / operator discards the
  // folder, so such a name would land outside the output tree. A leading backslash is refused as
  // well, whatever the platform.
  if (IsSeparator(name[0]) || fs::path(name).is_absolute()) {
    return Fail(error, "refusing absolute entry name " + Quote(name));
  }
  // Splits at either separator and compares whole components: "a/../b" is refused at its second
  // part, while "a..b" passes because it is a single component.
  size_t start = 0;
  while (true) {
    size_t at = name.find_first_of("/\\", start);
    std::string_view part = std::string_view(name).substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (part == "..") return Fail(error, "refusing entry name " + Quote(name) + " with a '..' component");
    if (at == std::string::npos) break;
    start = at + 1;
  }
  if (BaseName(name).empty()) return Fail(error, "entry name " + Quote(name) + " has no file name");
  return true;
}

// Files under `dir` (regular files, symbolic links to files), named relative
// to the packed folder with '/'. Linked folders are not followed, so a link
// loop cannot make the walk endless.
bool Walk(const fs::path& dir, const std::string& prefix, const fs::path& skip,
          std::vector<std::pair<std::string, fs::path>>* files, std::string* error) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return Fail(error, "cannot read folder " + Quote(dir.string()) + ": " + ec.message());
  // On error, increment turns the iterator into the end iterator. The loop then stops as if the
  // folder were finished, and the check of ec after it is what tells a read error from a normal
  // end.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    const fs::directory_entry& e = *it;
    std::string name = prefix + e.path().filename().string();
    std::error_code ec2;
    bool isLink = e.is_symlink(ec2);
    // is_directory follows links, so a link to a folder also arrives here and is skipped by the
    // isLink test. Entries that are neither folder nor regular file, such as sockets or dangling
    // links, match no branch and are left out.
    if (e.is_directory(ec2)) {
      if (isLink) continue;
      if (!Walk(e.path(), name + "/", skip, files, error)) return false;
    } else if (e.is_regular_file(ec2)) {
      if (!skip.empty() && fs::equivalent(e.path(), skip, ec2)) continue;  // an older copy of the output
      files->emplace_back(std::move(name), e.path());
      // Checked as files are added, so a huge tree stops at the first file too many, before
      // PackFolder reads any contents.
      if (files->size() > static_cast<size_t>(kMaxEntries)) {
        return Fail(error, "too many entries: more than " + std::to_string(kMaxEntries) +
                               " files, the engine's table holds " + std::to_string(kMaxEntries));
      }
    }
  }
  if (ec) return Fail(error, "cannot read folder " + Quote(dir.string()) + ": " + ec.message());
  return true;
}

// Accepts decimal digits or 0x followed by hex digits: "0x1F" gives 1 * 16 + 15 = 31. A bare "0x"
// stays in base 10 and fails at the 'x'; signs and spaces fail too. The key is written just on
// success, so a rejected value leaves the caller's default in place.
bool ParseKey(const std::string& text, uint8_t* key) {
  std::string_view s = text;
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  // Eight digits at most keep the sum within 32 bits (0xFFFFFFFF still fits), so the range test at
  // the end sees a value that has not wrapped around.
  if (s.empty() || s.size() > 8) return false;
  unsigned value = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    value = value * base + d;
  }
  if (value > 255) return false;
  *key = static_cast<uint8_t>(value);
  return true;
}

constexpr const char* kUsage =
    "usage:\n"
    "  kxdb pack FOLDER OUT.kxdb2 [--key K]  pack a folder tree into a database container\n"
    "  kxdb list FILE.kxdb2                  print name, holding file, offset and size of each entry\n"
    "  kxdb unpack FILE.kxdb2 FOLDER         write the entries out under a new (or empty) folder\n"
    "  kxdb wrap IN OUT [--key K]            write IN in the scrambled wrapping\n"
    "  kxdb unwrap IN OUT                    undo the scrambled wrapping\n"
    "  kxdb help                             this text\n"
    "K is 0-255, decimal or 0x hex; the default is 0x5A.\n";

}  // namespace

// Checks all names and sizes before it opens the output, then writes the header, a table of
// fixed-size records and the data of the entries in table order. Through AtomicFile, a failure
// leaves an existing file at the path as it was.
bool WriteContainer(const std::string& path, const std::vector<ContainerEntry>& entries, uint8_t key,
                    std::string* error) {
  if (entries.size() > static_cast<size_t>(kMaxEntries)) {
    return Fail(error, "too many entries: " + std::to_string(entries.size()) + ", the engine's table holds " +
                           std::to_string(kMaxEntries));
  }
  int64_t total = kHeaderBytes + static_cast<int64_t>(entries.size()) * kEntryBytes;
  for (size_t i = 0; i < entries.size(); ++i) {
    const ContainerEntry& e = entries[i];
    if (!CheckName(e.name, error)) return false;
    // A base name may occur once per top-level group, ignoring ASCII case: "data-common/a/x.txt"
    // clashes with "data-common/b/X.TXT" but not with a file of that name under another first
    // folder. The subfolders between do not tell entries apart. Each entry is compared with all
    // earlier ones, so the cost grows with the square of the count.
    for (size_t j = 0; j < i; ++j) {
      const std::string& other = entries[j].name;
      if (EqualIgnoringAsciiCase(GroupOf(e.name), GroupOf(other)) &&
          EqualIgnoringAsciiCase(BaseName(e.name), BaseName(other))) {
        return Fail(error, "duplicate base name in " + Quote(GroupOf(e.name)) + ": " + Quote(other) + " and " +
                               Quote(e.name));
      }
    }
    total += static_cast<int64_t>(e.data.size());
    // Tested after each addition in 64 bits. Passing it guarantees that the offsets and sizes
    // stored below fit a non-negative int32 and that the 32-bit running offset cannot wrap.
    if (total > kMaxFileBytes) return Fail(error, "container would exceed the 2 GiB the engine can address");
  }
  fs::path out(path);
  if (!out.has_filename()) return Fail(error, Quote(path) + " names a folder, not a file");
  // Each record names the file that holds its data, here the container itself. ReadContainer finds
  // the data through this name, so the container has to keep the file name it was written under.
  std::string holder = "./" + out.filename().string();
  if (holder.size() >= static_cast<size_t>(kNameFieldLength)) {
    return Fail(error, "name too long: container name " + Quote(out.filename().string()));
  }

  AtomicFile file;
  if (!file.Open(path, error)) return false;
  std::vector<uint8_t> table(kHeaderBytes + entries.size() * kEntryBytes, 0);
  PutLe32(&table[0], static_cast<uint32_t>(entries.size()));
  PutLe32(&table[4], static_cast<uint32_t>(kNameFieldLength));
  PutLe32(&table[8], key);  // the key word: key in the low byte, the rest zero
  // table[12 .. 12 + L) stays zero: the engine does not read it.
  uint32_t offset = static_cast<uint32_t>(table.size());
  // Offsets count from the start of the file, so the first entry starts where the table ends. With
  // a table of T bytes and entries of 10 and 4 bytes, the offsets are T and T + 10.
  for (size_t i = 0; i < entries.size(); ++i) {
    uint8_t* rec = &table[kHeaderBytes + i * kEntryBytes];
    PutField(rec, entries[i].name, key);
    PutField(rec + kNameFieldLength, holder, key);
    PutLe32(rec + 2 * kNameFieldLength, offset);
    PutLe32(rec + 2 * kNameFieldLength + 4, static_cast<uint32_t>(entries[i].data.size()));
    offset += static_cast<uint32_t>(entries[i].data.size());
  }
  file.Write(table.data(), table.size());
  // Must follow the order of the loop above, since the offsets were assigned on that assumption.
  for (const ContainerEntry& e : entries) file.Write(e.data.data(), e.data.size());
  return file.Commit(error);
}

// Reads and checks the table, and fetches entry data just when withData is given. Both outputs may
// be null and are assigned after their checks have passed, so a failure leaves them unchanged.
// Without withData the holding files are not opened, so a listing works even if they are absent.
bool ReadContainer(const std::string& path, std::vector<ContainerListing>* listing,
                   std::vector<ContainerEntry>* withData, std::string* error) {
  InFile f;
  int64_t fileSize = 0;
  if (!OpenForRead(path, &f, &fileSize, error)) return false;
  const std::string notContainer = Quote(path) + " is not a container: ";
  if (fileSize < kHeaderBytes) return Fail(error, notContainer + "shorter than its header");
  uint8_t header[kHeaderBytes];
  if (!ReadExactly(&f, path, header, sizeof header, error)) return false;
  int32_t count = GetLe32(header);
  int32_t fieldLength = GetLe32(header + 4);
  // Just the low byte of the key word is used. The count and the field length are stored
  // unscrambled, so they can be checked before any name is decoded.
  uint8_t key = header[8];
  if (fieldLength != kNameFieldLength) {
    return Fail(error, notContainer + "name-field length " + std::to_string(fieldLength) + ", not " +
                           std::to_string(kNameFieldLength));
  }
  if (count < 0) return Fail(error, notContainer + "entry count " + std::to_string(count));
  // Computed in 64 bits and compared with the real file size before the table is allocated, so a
  // corrupt count produces an error message instead of a huge allocation.
  if (kHeaderBytes + static_cast<int64_t>(count) * kEntryBytes > fileSize) {
    return Fail(error, notContainer + "a table of " + std::to_string(count) + " entries runs past the end");
  }
  std::vector<uint8_t> table(static_cast<size_t>(count) * kEntryBytes);
  if (!ReadExactly(&f, path, table.data(), table.size(), error)) return false;

  std::vector<ContainerListing> found(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* rec = &table[static_cast<size_t>(i) * kEntryBytes];
    ContainerListing& e = found[i];
    if (!GetField(rec, key, &e.name) || !GetField(rec + kNameFieldLength, key, &e.containerFile)) {
      return Fail(error, notContainer + "entry " + std::to_string(i) + " has a name without its terminating NUL");
    }
    e.offset = GetLe32(rec + 2 * kNameFieldLength);
    e.size = GetLe32(rec + 2 * kNameFieldLength + 4);
    if (e.offset < 0 || e.size < 0) {
      return Fail(error, notContainer + "entry " + Quote(e.name) + " has a negative offset or size");
    }
  }

  if (withData != nullptr) {
    // Holding files are looked up beside the container, by base name, as
    // the engine does.
    struct Holder {
      InFile file;
      int64_t size = 0;
    };
    // Entries that share a holding file reuse one open stream. try_emplace builds the Holder
    // inside the map node, where it stays; copying an InFile would make two destructors close the
    // same stream.
    std::map<std::string, Holder> holders;
    std::vector<ContainerEntry> data(found.size());
    fs::path dir = fs::path(path).parent_path();
    for (size_t i = 0; i < found.size(); ++i) {
      const ContainerListing& e = found[i];
      std::string_view base = BaseName(e.containerFile);
      if (base.empty()) return Fail(error, "entry " + Quote(e.name) + " names no holding file");
      std::string holderPath = (dir / std::string(base)).string();
      auto it = holders.find(holderPath);
      if (it == holders.end()) {
        it = holders.try_emplace(holderPath).first;
        if (!OpenForRead(holderPath, &it->second.file, &it->second.size, error)) return false;
      }
      Holder& h = it->second;
      // The cast makes the sum 64-bit: offset 2147483647 plus size 1 would overflow an int32. The
      // check also comes before the resize, so the memory requested for an entry is limited by the
      // size of its file.
      if (static_cast<int64_t>(e.offset) + e.size > h.size) {
        return Fail(error, "entry " + Quote(e.name) + " lies outside its holding file " + Quote(holderPath));
      }
      data[i].name = e.name;
      data[i].data.resize(static_cast<size_t>(e.size));
      if (std::fseek(h.file.stream, e.offset, SEEK_SET) != 0) {
        return Fail(error, "cannot read " + Quote(holderPath) + ": " + SysError(errno));
      }
      if (!ReadExactly(&h.file, holderPath, data[i].data.data(), data[i].data.size(), error)) return false;
    }
    *withData = std::move(data);
  }
  if (listing != nullptr) *listing = std::move(found);
  return true;
}

// Collects the names, loads all contents into memory and then lets WriteContainer build the file.
// The output's temporary file is created after the walk, so it cannot be packed even when the
// output lies inside the folder.
bool PackFolder(const std::string& folder, const std::string& out, uint8_t key, std::string* error) {
  std::error_code ec;
  fs::file_status st = fs::status(folder, ec);
  if (!fs::exists(st)) {
    return Fail(error, "cannot read folder " + Quote(folder) + ": " + (ec ? ec.message() : SysError(ENOENT)));
  }
  if (!fs::is_directory(st)) return Fail(error, "cannot pack " + Quote(folder) + ": not a folder");
  fs::path skip;
  // An output left by an earlier run may lie inside the folder. Walk compares by file identity,
  // not by spelling, so it is left out however its path is written.
  if (fs::exists(out, ec)) skip = out;
  std::vector<std::pair<std::string, fs::path>> files;
  if (!Walk(folder, "", skip, &files, error)) return false;
  // Directory order is arbitrary; sorted names make the output reproducible.
  std::sort(files.begin(), files.end());
  std::vector<ContainerEntry> entries(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    entries[i].name = files[i].first;
    if (!ReadFile(files[i].second.string(), &entries[i].data, error)) return false;
  }
  return WriteContainer(out, entries, key, error);
}

bool UnpackContainer(const std::string& path, const std::string& folder, std::string* error) {
  std::vector<ContainerEntry> entries;
  if (!ReadContainer(path, nullptr, &entries, error)) return false;
  // Every name is checked before anything is created on disk. The comparison is exact, so names
  // that differ just in case pass here although WriteContainer would refuse them within one group.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!CheckUnpackName(entries[i].name, error)) return false;
    for (size_t j = 0; j < i; ++j) {
      if (entries[j].name == entries[i].name) return Fail(error, "entry name " + Quote(entries[i].name) + " appears twice");
    }
  }

  fs::path out(folder);
  while (!out.has_filename() && out.has_relative_path()) out = out.parent_path();  // "out/" -> "out"
  std::string leaf = out.filename().string();
  // The temporary folder is named after the leaf and later renamed to it, so a real name is
  // needed; "/", "." and ".." provide none.
  if (leaf.empty() || leaf == "." || leaf == "..") return Fail(error, "cannot unpack into " + Quote(folder) + ": name the folder");
  std::error_code ec;
  fs::file_status st = fs::status(out, ec);
  if (fs::exists(st)) {
    if (!fs::is_directory(st)) return Fail(error, "cannot unpack into " + Quote(folder) + ": not a folder");
    if (!fs::is_empty(out, ec)) return Fail(error, "cannot unpack into " + Quote(folder) + ": folder is not empty");
  }

  // Everything goes into a fresh folder beside the target, renamed into place
  // at the end, so a failure leaves no partial tree under the output name.
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
  std::string temp;
  for (int attempt = 0; attempt < 100 && temp.empty(); ++attempt) {
    std::string candidate = TempNameBeside(out);
    // create_directory returns false without an error if the name is already taken, and then the
    // loop tries the next one. A real error ends the loop. A failure to create the parent folders
    // is not tested above because it shows up here.
    if (fs::create_directory(candidate, ec)) temp = candidate;
    else if (ec) break;
  }
  if (temp.empty()) return Fail(error, "cannot create a folder beside " + Quote(folder) + ": " + ec.message());
  auto cleanup = [&] {
    std::error_code ignored;
    fs::remove_all(temp, ignored);
  };
  for (const ContainerEntry& e : entries) {
    fs::path target = fs::path(temp) / e.name;
    // Its error needs no check of its own: if the folder is missing, the fopen below fails and
    // reports it. The same happens when one entry is a file named "a" and a later one is "a/b".
    fs::create_directories(target.parent_path(), ec);
    FILE* f = std::fopen(target.string().c_str(), "wb");
    bool ok = f != nullptr;
    int err = errno;
    if (ok && !e.data.empty() && std::fwrite(e.data.data(), 1, e.data.size(), f) != e.data.size()) {
      ok = false;
      err = errno;
    }
    // The order of the conditions matters: fclose runs whenever the file was opened, also after a
    // failed write, while ok keeps the first error from being replaced. A close error counts
    // because it can be the first sign of a full disk.
    if (f != nullptr && std::fclose(f) != 0 && ok) {
      ok = false;
      err = errno;
    }
    if (!ok) {
      cleanup();
      return Fail(error, "cannot write entry " + Quote(e.name) + " under " + Quote(folder) + ": " + SysError(err));
    }
  }
  fs::rename(temp, out, ec);  // replaces an empty folder of that name
  if (ec) {
    cleanup();
    return Fail(error, "cannot unpack into " + Quote(folder) + ": " + ec.message());
  }
  return true;
}

// Layout: marker (3 bytes), payload with the key added to each byte modulo 256, the key itself,
// marker again, 7 bytes more than the payload. For payload 01 02 and key 5 the middle part is 06
// 07 05. Unwrap accepts just ASCII letters as marker.
std::vector<uint8_t> Wrap(const std::vector<uint8_t>& payload, uint8_t key, const char marker[3]) {
  size_t n = payload.size();
  std::vector<uint8_t> out(n + 7);
  for (size_t i = 0; i < 3; ++i) {
    out[i] = static_cast<uint8_t>(marker[i]);
    out[n + 4 + i] = static_cast<uint8_t>(marker[i]);
  }
  for (size_t i = 0; i < n; ++i) out[3 + i] = static_cast<uint8_t>(payload[i] + key);
  out[n + 3] = key;
  return out;
}

// The same test as the engine's readers: the wrapping's marker is three
// ASCII letters at both ends; a plain file that merely begins and ends alike
// is not wrapped.
bool Unwrap(const std::vector<uint8_t>& wrapped, std::vector<uint8_t>* payload) {
  size_t t = wrapped.size();
  // Seven bytes are the two markers and the key around an empty payload, so a shorter input cannot
  // be wrapped, and the index arithmetic below stays within the data. On a false return the
  // payload is left untouched.
  if (t < 7) return false;
  for (size_t i = 0; i < 3; ++i) {
    const uint8_t c = wrapped[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter || c != wrapped[t - 3 + i]) return false;
  }
  uint8_t key = wrapped[t - 4];
  // Drops the 3 marker bytes in front and the 4 bytes of key and marker behind.
  payload->assign(wrapped.begin() + 3, wrapped.end() - 4);
  for (uint8_t& b : *payload) b = static_cast<uint8_t>(b - key);
  return true;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  InFile f;
  int64_t size = 0;
  if (!OpenForRead(path, &f, &size, error)) return false;
  if (size > kMaxFileBytes) return Fail(error, "cannot read " + Quote(path) + ": larger than 2 GiB");
  // The size was taken when the file was opened. If the file shrinks before the read, ReadExactly
  // reports that it ended early; bytes appended in the meantime are not read.
  bytes->resize(static_cast<size_t>(size));
  if (!ReadExactly(&f, path, bytes->data(), bytes->size(), error)) return false;
  return true;
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  AtomicFile file;
  if (!file.Open(path, error)) return false;
  file.Write(bytes.data(), bytes.size());
  return file.Commit(error);
}

// Entry point for a command line without the program name. Returns 0 on success, 1 if the work
// failed and 2 if the arguments were wrong; both kinds of failure write one line to err. Lookup
// order is help, the extra commands, then the built-in table.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto usageError = [&](const std::string& message) {
    err << "kxdb: " << message << " (try 'kxdb help')\n";
    return 2;
  };
  auto failed = [&](const std::string& message) {
    err << "kxdb: " << message << "\n";
    return 1;
  };
  if (args.empty()) return usageError("no command given");
  const std::string& command = args[0];
  if (command == "help" || command == "--help" || command == "-h") {
    out << kUsage;
    for (const ExtraCommand* x = ExtraCommands(); x->name != nullptr; ++x) out << "  " << x->synopsis << "\n";
    return 0;
  }
  for (const ExtraCommand* x = ExtraCommands(); x->name != nullptr; ++x) {
    // Extra commands receive their arguments unparsed, so the handling of "--" and --key further
    // down applies to the built-in commands alone.
    if (command == x->name) return x->run(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  }

  struct Command {
    const char* name;
    size_t operands;
    bool takesKey;
    const char* synopsis;
  };
  static const Command kCommands[] = {
      {"pack", 2, true, "kxdb pack FOLDER OUT.kxdb2 [--key K]"},
      {"list", 1, false, "kxdb list FILE.kxdb2"},
      {"unpack", 2, false, "kxdb unpack FILE.kxdb2 FOLDER"},
      {"wrap", 2, true, "kxdb wrap IN OUT [--key K]"},
      {"unwrap", 2, false, "kxdb unwrap IN OUT"},
  };
  const Command* cmd = nullptr;
  for (const Command& c : kCommands) {
    if (command == c.name) cmd = &c;
  }
  if (cmd == nullptr) return usageError("unknown command " + Quote(command));

  std::vector<std::string> operands;
  uint8_t key = kDefaultKey;
  bool optionsDone = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!optionsDone && a == "--") {
      optionsDone = true;
    } else if (!optionsDone && (a == "--key" || a.rfind("--key=", 0) == 0)) {
      if (!cmd->takesKey) return usageError(std::string(cmd->name) + " takes no --key");
      std::string value;
      if (a == "--key") {
        if (i + 1 >= args.size()) return usageError("--key needs a value");
        value = args[++i];
      } else {
        value = a.substr(6);
      }
      if (!ParseKey(value, &key)) return usageError("bad key " + Quote(value) + ": give 0-255, decimal or 0x hex");
    } else if (!optionsDone && a.size() > 1 && a[0] == '-') {
      return usageError("unknown option " + Quote(a));
    } else {
      operands.push_back(a);
    }
  }
  if (operands.size() != cmd->operands) return usageError(std::string("usage: ") + cmd->synopsis);

  std::string error;
  if (command == "pack") {
    if (!PackFolder(operands[0], operands[1], key, &error)) return failed(error);
  } else if (command == "list") {
    std::vector<ContainerListing> listing;
    if (!ReadContainer(operands[0], &listing, nullptr, &error)) return failed(error);
    // Control bytes are shown escaped so each entry stays on one line.
    auto show = [](const std::string& s) {
      std::string q = Quote(s);
      return q.substr(1, q.size() - 2);
    };
    for (const ContainerListing& e : listing) {
      out << show(e.name) << '\t' << show(e.containerFile) << '\t' << e.offset << '\t' << e.size << '\n';
    }
  } else if (command == "unpack") {
    if (!UnpackContainer(operands[0], operands[1], &error)) return failed(error);
  } else if (command == "wrap") {
    std::vector<uint8_t> in;
    if (!ReadFile(operands[0], &in, &error)) return failed(error);
    // Leaves room for the 7 bytes that Wrap adds, so that the result stays within the size
    // ReadFile accepts when unwrapping.
    if (in.size() > static_cast<size_t>(kMaxFileBytes - 7)) return failed("cannot wrap " + Quote(operands[0]) + ": too large");
    if (!WriteFileAtomic(operands[1], Wrap(in, key), &error)) return failed(error);
  } else {  // unwrap
    std::vector<uint8_t> in;
    std::vector<uint8_t> payload;
    if (!ReadFile(operands[0], &in, &error)) return failed(error);
    if (!Unwrap(in, &payload)) {
      return failed(Quote(operands[0]) + " is not a wrapped file (its first three bytes differ from its last three)");
    }
    if (!WriteFileAtomic(operands[1], payload, &error)) return failed(error);
  }
  return 0;
}

}  // namespace kxdb
