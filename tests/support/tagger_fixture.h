// Base of the tests that read words through the fixture's tagger data: the
// fixture dictionaries and trees in a fresh database folder, loaded as the
// common load loads them, and released after the test.
#pragma once
#include <string>
#include <vector>

#include "core/kx_hashdict.h"
#include "kxdb/fixture_words.h"
#include "lang_build.h"
#include "support/container_fixture.h"

class TaggerFixture : public ContainerFixture {
 protected:
  explicit TaggerFixture(std::string prefix) : ContainerFixture(std::move(prefix)) {}
  void SetUp() override {
    ContainerFixture::SetUp();
    std::vector<kxdb::ContainerEntry> files;
    std::string error;
    ASSERT_TRUE(kxdb::FixtureTaggerFiles("data-common/dict-ire/", kLangCode, {}, &files, &error)) << error;
    ASSERT_TRUE(TaggerFolder_Build(tagger_, (folder_ + "data-common/").c_str()));
    PackAndLoad(files);
    ASSERT_EQ(Language_Tagger_Init(&data_, tagger_), 1);
  }
  void TearDown() override {
    Language_Tagger_Done(&data_);
    TaggerData_SetActive(nullptr);
    ContainerFixture::TearDown();
  }

  char tagger_[kPathBytes];
  TaggerData data_;
};
