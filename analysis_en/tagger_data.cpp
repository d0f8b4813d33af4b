#include "analysis_en/tagger_data.h"

#include "analysis_en/lts_trees.h"

#include <cstring>

int32_t TextAnalDic_Load(TaggerData* data, const char* folder) {
  if (LoadFtaTextAnalDic(data, folder, kMaxHashDictRecord) != 1) return -1;
  // The letter-to-sound trees of the folder come with the dictionary.
  if (LtsTrees_Load(folder) != 1) {
    TextAnalDic_Close(data);
    return -1;
  }
  return 1;
}

void TextAnalDic_Unload(TaggerData* data) {
  LtsTrees_Free();
  TextAnalDic_Close(data);
}

int32_t Language_Tagger_Init(TaggerData* data, const char* folder) {
  if (data == nullptr) return -1;
  std::memset(data, 0, sizeof *data);
  if (folder == nullptr) return -1;
  if (TextAnalDic_Load(data, folder) != 1) return -1;
  data->wabList = WabList_Load(folder);
  if (data->wabList == nullptr) {
    TextAnalDic_Unload(data);
    return -1;
  }
  if (TppDict_Load(data, folder, kMaxHashDictRecord) != 1) {
    // The load fails as a whole: keeping the other two would leave them to
    // a caller that frees its block on failure.
    WabList_Free(data->wabList);
    data->wabList = nullptr;
    TextAnalDic_Unload(data);
    return -1;
  }
  TaggerData_SetActive(data);
  return 1;
}

void Language_Tagger_Done(TaggerData* data) {
  if (data == nullptr) return;
  if (TaggerData_Active() == data) TaggerData_SetActive(nullptr);
  TextAnalDic_Unload(data);
  WabList_Free(data->wabList);
  data->wabList = nullptr;
  TppDict_Close(data);
}

int32_t Word_InTppDict(const char* word, HashDictResult* value) {
  if (word == nullptr || strnlen(word, kWordKeyBytes) >= static_cast<size_t>(kWordKeyBytes)) {
    if (value != nullptr) {
      value->value[0] = 0;
      value->length = 0;
    }
    return -1;
  }
  return TppDict_Find(word, value);
}
