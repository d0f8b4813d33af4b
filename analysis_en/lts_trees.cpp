/*
 * Loads one process-wide set of decision trees from a path built first, then frees the old set
 * before reading and again on failure, so no partly loaded set remains.
 */
#include "analysis_en/lts_trees.h"

#include <cstdio>
#include <cstring>

#include "core/kx_file.h"

DecisionTree LtsTrees[kLtsLetterCount];

int32_t LtsTrees_Load(const char* folder) {
  if (folder == nullptr) return -1;
  char name[kPathBytes];
  int n = std::snprintf(name, sizeof name, kLtsTreeFileFormat, folder, kLangCode);
  if (n < 0 || n >= static_cast<int>(sizeof name)) return -1;
  LtsTrees_Free();
  if (DecisionTree_LoadSet(LtsTrees, name, kLtsLetterCount, kLtsFeatureCount) <= 0) {
    LtsTrees_Free();
    return -1;
  }
  return 1;
}

void LtsTrees_Free() { DecisionTree_FreeSet(LtsTrees, kLtsLetterCount); }
