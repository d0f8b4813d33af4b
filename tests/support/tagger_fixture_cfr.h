// Base of the French tests that read words through the French fixture's
// tagger data: its dictionaries and trees in a fresh database folder, loaded
// as the common load loads them, and released after the test.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/kx_hashdict.h"
#include "kxdb/fixture_words_cfr.h"
#include "support/container_fixture.h"

class FrTaggerFixture : public ContainerFixture {
 protected:
  explicit FrTaggerFixture(std::string prefix) : ContainerFixture(std::move(prefix)) {}
  void SetUp() override {
    ContainerFixture::SetUp();
    std::vector<kxdb::ContainerEntry> files;
    std::string error;
    ASSERT_TRUE(kxdb::FixtureCfrTaggerFiles("data-common/dict-cfr/", {}, &files, &error)) << error;
    ASSERT_TRUE(TaggerFolder_Build(tagger_, (folder_ + "data-common/").c_str()));
    PackAndLoad(files);
    ASSERT_EQ(Language_Tagger_Init(&data_, tagger_), 1);
  }
  void TearDown() override {
    Language_Tagger_Done(&data_);
    TaggerData_SetActive(nullptr);
    ContainerFixture::TearDown();
  }

  char tagger_[kPathBytes]{};
  TaggerData data_{};
};
