// Shared by the French pronunciation tests: phone names both ways, dictionary
// values made byte by byte, and a fixture that publishes a small French
// dictionary built from such values.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/kx_hashdict.h"
#include "kxdb/dict_writer.h"
#include "lang_build.h"
#include "support/container_fixture.h"

namespace frpron {

using Bytes = std::vector<uint8_t>;

inline uint8_t Code(const std::string& name) {
  if (name.size() == 3 && name[0] == '<' && name[1] >= 'f' && name[1] <= 'l' && name[2] == '>')
    return static_cast<uint8_t>(name[1]);
  for (int32_t c = 1; c < kPhoneTableSize; ++c)
    if (name == PhoneTable[c]) return static_cast<uint8_t>(c);
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

// Blank-separated names to a 0-ended code string.
inline Bytes Codes(const std::string& names) {
  Bytes out;
  std::istringstream in(names);
  for (std::string name; in >> name;) out.push_back(Code(name));
  out.push_back(0);
  return out;
}

// A 0-ended code string as names; the break letters 102-108 as <f> to <l>.
inline std::string Names(const uint8_t* codes) {
  std::string s;
  for (int32_t i = 0; codes[i] != 0; ++i) {
    if (i > 0) s += ' ';
    if (codes[i] >= 102 && codes[i] <= 108)
      s += std::string("<") + static_cast<char>(codes[i]) + ">";
    else if (codes[i] < kPhoneTableSize && PhoneTable[codes[i]][0] != '\0')
      s += PhoneTable[codes[i]];
    else
      s += "#" + std::to_string(codes[i]);
  }
  return s;
}

// Dictionary value fields.
inline Bytes P(const std::string& names) {
  Bytes b = Codes(names);
  b.pop_back();
  b.insert(b.begin(), 'P');
  return b;
}
inline Bytes PTagged(const std::string& names, uint8_t tag, uint8_t feature = 0) {
  Bytes b = P(names);
  b.push_back(254);
  b.push_back(tag);
  if (feature != 0) b.push_back(feature);
  return b;
}
inline Bytes Field(char code, const std::string& data) {
  Bytes b{static_cast<uint8_t>(code)};
  b.insert(b.end(), data.begin(), data.end());
  return b;
}
// Fields joined by 0xFF, 0-ended.
inline Bytes Value(const std::vector<Bytes>& fields) {
  Bytes v;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) v.push_back(0xFF);
    v.insert(v.end(), fields[i].begin(), fields[i].end());
  }
  v.push_back(0);
  return v;
}

// Publishes a TextAnalDic made of the given records for the test.
class DictFixture : public ContainerFixture {
 protected:
  DictFixture() : ContainerFixture("kx_frpron_") {}
  void TearDown() override {
    TaggerData_SetActive(nullptr);
    if (opened_) HashDict_Close(&data_.textAnalDic);
    ContainerFixture::TearDown();
  }
  void Publish(const std::vector<std::pair<std::string, Bytes>>& words) {
    std::vector<kxdb::DictRecord> records;
    for (const auto& [key, value] : words) {
      kxdb::DictRecord r;
      r.key = key;
      r.value.assign(value.begin(), value.end() - 1);  // without the NUL
      records.push_back(std::move(r));
    }
    kxdb::DictSetFiles set;
    std::string error;
    ASSERT_TRUE(kxdb::BuildDictSet(records, {}, &set, &error)) << error;
    HashDictFileNames names;
    HashDict_TextAnalDicNames(&names);
    PackAndLoad({{std::string("dict/") + names.params, set.params},
                 {std::string("dict/") + names.records, set.records},
                 {std::string("dict/") + names.index, set.index},
                 {std::string("dict/") + names.check, set.check}});
    ASSERT_EQ(HashDict_Open(&data_.textAnalDic, (folder_ + "dict").c_str(), &names, kMaxHashDictRecord), 1);
    opened_ = true;
    TaggerData_SetActive(&data_);
  }

  TaggerData data_{};
  bool opened_ = false;
};

}  // namespace frpron
