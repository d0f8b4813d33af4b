// Base of the tests that read files through the database container: a fresh
// database folder per test, an empty container table and the database
// folder set, all removed again after the test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/kx_file.h"
#include "core/kx_mem.h"
#include "kxdb/container.h"

class ContainerFixture : public ::testing::Test {
 protected:
  explicit ContainerFixture(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    ByteSwapFlag = 0;
    dir_ = std::filesystem::temp_directory_path() /
           (prefix_ + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    folder_ = dir_.string() + "/";
    DbContainer_Clear();
    DbFile_SetBaseDir(folder_.c_str());
  }
  void TearDown() override {
    DbContainer_Clear();
    std::filesystem::remove_all(dir_);
  }

  // Writes the container of the entries into the database folder.
  void WriteContainer(const std::vector<kxdb::ContainerEntry>& entries, uint8_t key = 0x5A) {
    std::string error;
    ASSERT_TRUE(kxdb::WriteContainer(folder_ + kDefaultContainerName, entries, key, &error)) << error;
  }
  // Writes the container and reads its table for the test speaker.
  void PackAndLoad(const std::vector<kxdb::ContainerEntry>& entries) {
    WriteContainer(entries);
    DbContainer_Load(folder_.c_str(), "", "sorrel");
  }

  std::filesystem::path dir_;
  std::string folder_;

 private:
  std::string prefix_;
};
