// Seed inputs of the fuzz targets (fuzz/*_fuzzer.cpp): valid files of every
// kind the engine reads, written by `kxdb fuzz-seeds OUTDIR` as
// OUTDIR/<target>/<name> at fuzz-build time, never kept in the source tree.
//
// The targets that replace one file of a valid database take a first input
// byte that picks the file: its index in the table below, modulo the table's
// length (the unit database target also reads the top bit, history mode);
// the rest of the input is the file. Names are relative to the database
// folder, as the fixture database (fixture_db.h) stores them.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kxdb {

// The Irish fixture's speaker files that the speaker load reads.
inline constexpr const char* kFuzzUnitDbFiles[] = {
    "data-sorrel/P22/ttsdata/dist_tbl/cepdist.tbl",
    "data-sorrel/P22/dblist.idx",
    "data-sorrel/P22/class.idx",
    "data-sorrel/P22/classhp.idx",
    "data-sorrel/P22/mc_idx_tbl/syn_gen.idx",
    "data-sorrel/P22/mc_idx_tbl/syn_num.idx",
    "data-sorrel/P22/mc_idx_tbl/syn_gen.his",
};
inline constexpr uint8_t kFuzzHistoryBit = 0x80;
// Set: both sub-database indexes are read in their old form (OldFormIndex).
inline constexpr uint8_t kFuzzOldFormBit = 0x40;
inline constexpr uint8_t kFuzzUnitDbFileMask = 0x3F;

// The Irish fixture's tagger folder: the two hashed dictionary sets (the
// first eight, read by the hashed dictionary target), the word list and the
// letter-to-sound trees.
inline constexpr const char* kFuzzTaggerFiles[] = {
    "data-common/dict-ire/hashparams.rs",  "data-common/dict-ire/irettsdict.rs",
    "data-common/dict-ire/hashidx.rs",     "data-common/dict-ire/hashcont.rs",
    "data-common/dict-ire/hashparams_tpp", "data-common/dict-ire/irettsdict_tpp",
    "data-common/dict-ire/hashidx_tpp",    "data-common/dict-ire/hashcont_tpp",
    "data-common/dict-ire/wab.txt2",       "data-common/dict-ire/atmt.ire.tree3",
};
inline constexpr int32_t kFuzzHashDictFileCount = 8;

// The Irish fixture's common data: the tagger folder, the break tree and the
// build date, for the target that loads the whole database.
inline constexpr const char* kFuzzCommonFiles[] = {
    "data-common/dict-ire/hashparams.rs",  "data-common/dict-ire/irettsdict.rs",
    "data-common/dict-ire/hashidx.rs",     "data-common/dict-ire/hashcont.rs",
    "data-common/dict-ire/hashparams_tpp", "data-common/dict-ire/irettsdict_tpp",
    "data-common/dict-ire/hashidx_tpp",    "data-common/dict-ire/hashcont_tpp",
    "data-common/dict-ire/wab.txt2",       "data-common/dict-ire/atmt.ire.tree3",
    "data-common/dict-ire/irebi.tree3",    "db_build.date",
};

// The decision tree target's first byte: the reader it calls.
enum FuzzTreeRoutine : uint8_t {
  kFuzzTreeNarrow = 0,  // DecisionTree_Load and DecisionTree_Parse
  kFuzzTreeVector = 1,  // DecisionTree_LoadVector
  kFuzzTreeWide = 2,    // DecisionTree_LoadWide and DecisionTree_ParseWide
  kFuzzTreeNarrowSet = 3,
  kFuzzTreeWideSet = 4,
  kFuzzTreeRoutineCount = 5,
};

// The old form (no version, 40-byte records) of a current-form sub-database
// index, for the old-form reader: the same units, except where the old form
// shares a byte between two fields (the second-half marks hold the duration
// code, the spectral codes' low bytes the three lengths), which keep the
// first field's value. false with *error for an index too short for its
// own counts.
bool OldFormIndex(const std::vector<uint8_t>& current, std::vector<uint8_t>* old, std::string* error);

// Writes every target's seeds; false with *error when a writer fails.
bool WriteFuzzSeeds(const std::string& folder, std::string* error);

// kxdb fuzz-seeds OUTDIR
int FuzzSeedsCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace kxdb
