// The tagger step of the common load in the French build: the French main
// dictionary, the second dictionary and the two letter-to-sound tree sets
// of the tagger folder. The French entry
// layout is read by the French tagger; this step loads and publishes the sets.
#include <cstring>

#include "analysis_fr/lts_trees_cfr.h"
#include "core/kx_hashdict.h"

namespace {
// Largest record of the French dictionaries.
constexpr int32_t kFrenchRecordLimit = 2000;
}  // namespace

int32_t Language_Tagger_Init(TaggerData* data, const char* folder) {
  if (data == nullptr) return -1;
  std::memset(data, 0, sizeof *data);
  if (folder == nullptr) return -1;
  if (LoadFtaTextAnalDic(data, folder, kFrenchRecordLimit) != 1) return -1;
  if (TppDict_Load(data, folder, kFrenchRecordLimit) != 1) {
    TextAnalDic_Close(data);
    return -1;
  }
  if (LtsTrees_Load_Cfr(folder) != 1) {
    TextAnalDic_Close(data);
    TppDict_Close(data);
    return -1;
  }
  TaggerData_SetActive(data);
  return 1;
}

void Language_Tagger_Done(TaggerData* data) {
  if (data == nullptr) return;
  if (TaggerData_Active() == data) TaggerData_SetActive(nullptr);
  TextAnalDic_Close(data);
  TppDict_Close(data);
  LtsTrees_Free_Cfr();
}
