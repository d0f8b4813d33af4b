// Reader of a shared library's dynamic symbol table (ELF32 and ELF64,
// little-endian), for the export checks and kxinfo. It reads the file
// itself, so it needs no external tool and runs wherever the library's own
// tests run (under an emulator too). Every offset and count taken from the
// file is checked against the file's size before it is used.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../core/kx_mem.h"

struct ElfSymbol {
  std::string name;
  uint8_t bind;        // STB_*: 0 local, 1 global, 2 weak, 10 unique
  uint8_t type;        // STT_*: 0 none, 1 object, 2 function, ...
  uint8_t visibility;  // STV_*: 0 default, 1 internal, 2 hidden, 3 protected
  uint16_t section;    // section index; 0 for an undefined (imported) symbol
};

struct ElfSymbolList {
  int32_t elfClass = 0;  // 32 or 64
  uint16_t machine = 0;  // e_machine
  std::vector<ElfSymbol> symbols;
  std::string error;  // why the read failed; empty on success
};

inline constexpr uint32_t kElfSectionStrTab = 3;   // SHT_STRTAB
inline constexpr uint32_t kElfSectionDynSym = 11;  // SHT_DYNSYM

// A symbol that the library defines and that others can bind to.
inline bool ElfSymbol_IsExported(const ElfSymbol& symbol) {
  const bool global = symbol.bind == 1 || symbol.bind == 2 || symbol.bind == 10;
  const bool visible = symbol.visibility == 0 || symbol.visibility == 3;
  return symbol.section != 0 && global && visible && !symbol.name.empty();
}

namespace elf_exports_detail {

inline uint64_t Le_U64(const uint8_t* p) {
  return static_cast<uint64_t>(Le_U32(p)) | (static_cast<uint64_t>(Le_U32(p + 4)) << 32);
}

// True when [offset, offset + length) lies inside a buffer of `size` bytes.
inline bool InBounds(uint64_t offset, uint64_t length, uint64_t size) {
  return offset <= size && length <= size - offset;
}

}  // namespace elf_exports_detail

// Parses an ELF image held in memory. Returns false (with out->error set)
// for anything that is not a well-formed little-endian ELF file with a
// dynamic symbol table.
inline bool ElfExports_Parse(const uint8_t* data, uint64_t size, ElfSymbolList* out) {
  using elf_exports_detail::InBounds;
  using elf_exports_detail::Le_U64;
  out->symbols.clear();
  out->error.clear();
  if (size < 16 || data[0] != 0x7F || data[1] != 'E' || data[2] != 'L' || data[3] != 'F') {
    out->error = "not an ELF file";
    return false;
  }
  const bool is64 = data[4] == 2;
  if (data[4] != 1 && !is64) {
    out->error = "unknown ELF class";
    return false;
  }
  if (data[5] != 1) {
    out->error = "not a little-endian ELF file";
    return false;
  }
  out->elfClass = is64 ? 64 : 32;
  const uint64_t headerSize = is64 ? 64 : 52;
  if (size < headerSize) {
    out->error = "truncated ELF header";
    return false;
  }
  out->machine = Le_U16(data + 18);
  const uint64_t sectionTable = is64 ? Le_U64(data + 40) : Le_U32(data + 32);
  const uint16_t sectionEntrySize = Le_U16(data + (is64 ? 58 : 46));
  const uint16_t sectionCount = Le_U16(data + (is64 ? 60 : 48));
  const uint16_t expectedEntrySize = is64 ? 64 : 40;
  if (sectionCount == 0 || sectionEntrySize != expectedEntrySize ||
      !InBounds(sectionTable, static_cast<uint64_t>(sectionCount) * sectionEntrySize, size)) {
    out->error = "bad section header table";
    return false;
  }

  struct Section {
    uint32_t type;
    uint64_t offset;
    uint64_t size;
    uint32_t link;
    uint64_t entrySize;
  };
  auto readSection = [&](uint32_t index) {
    const uint8_t* p = data + sectionTable + static_cast<uint64_t>(index) * sectionEntrySize;
    Section s;
    s.type = Le_U32(p + 4);
    s.offset = is64 ? Le_U64(p + 24) : Le_U32(p + 16);
    s.size = is64 ? Le_U64(p + 32) : Le_U32(p + 20);
    s.link = Le_U32(p + (is64 ? 40 : 24));
    s.entrySize = is64 ? Le_U64(p + 56) : Le_U32(p + 36);
    return s;
  };

  for (uint32_t index = 0; index < sectionCount; ++index) {
    const Section dynsym = readSection(index);
    if (dynsym.type != kElfSectionDynSym) continue;
    const uint64_t symbolSize = is64 ? 24 : 16;
    if (dynsym.entrySize != symbolSize || !InBounds(dynsym.offset, dynsym.size, size) ||
        dynsym.link >= sectionCount) {
      out->error = "bad dynamic symbol table";
      return false;
    }
    const Section strings = readSection(dynsym.link);
    if (strings.type != kElfSectionStrTab || !InBounds(strings.offset, strings.size, size)) {
      out->error = "bad dynamic string table";
      return false;
    }
    const uint64_t count = dynsym.size / symbolSize;
    for (uint64_t i = 1; i < count; ++i) {  // entry 0 is the null symbol
      const uint8_t* p = data + dynsym.offset + i * symbolSize;
      const uint32_t nameOffset = Le_U32(p);
      const uint8_t info = p[is64 ? 4 : 12];
      const uint8_t other = p[is64 ? 5 : 13];
      ElfSymbol symbol;
      symbol.bind = static_cast<uint8_t>(info >> 4);
      symbol.type = static_cast<uint8_t>(info & 0x0F);
      symbol.visibility = static_cast<uint8_t>(other & 0x03);
      symbol.section = Le_U16(p + (is64 ? 6 : 14));
      if (nameOffset >= strings.size) {
        out->error = "symbol name outside the string table";
        return false;
      }
      const char* name = reinterpret_cast<const char*>(data + strings.offset + nameOffset);
      uint64_t length = 0;
      while (nameOffset + length < strings.size && name[length] != '\0') ++length;
      if (nameOffset + length == strings.size) {
        out->error = "unterminated symbol name";
        return false;
      }
      symbol.name.assign(name, static_cast<size_t>(length));
      out->symbols.push_back(std::move(symbol));
    }
    return true;
  }
  out->error = "no dynamic symbol table";
  return false;
}

// Reads a file and parses it with ElfExports_Parse.
inline bool ElfExports_ReadFile(const char* path, ElfSymbolList* out) {
  out->symbols.clear();
  out->error.clear();
  std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
  if (file == nullptr) {
    out->error = "cannot open the file";
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[8192];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  std::fclose(file);
  return ElfExports_Parse(bytes.data(), bytes.size(), out);
}

// The names of the exported (defined, visible, global) symbols, in table
// order.
inline std::vector<std::string> ElfExports_DefinedNames(const ElfSymbolList& list) {
  std::vector<std::string> names;
  for (const ElfSymbol& symbol : list.symbols) {
    if (ElfSymbol_IsExported(symbol)) names.push_back(symbol.name);
  }
  return names;
}
