/*
 * Exercises the allocation wrappers, the byte-order copy, the little-endian field helpers and the
 * binary search. The fixture puts RecordSleep in place of the wait between allocation retries, so
 * a test can count the waits in g_sleeps and finish without pausing. Tests that expect a refusal
 * check that g_sleeps stayed empty, which tells a refusal at once from a failure that was retried.
 * The little-endian and search tests use none of this shared state and run outside the fixture.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "core/kx_mem.h"

namespace {

// RecordSleep is a free function with no object to write to, so its record lives at namespace
// scope and SetUp empties it for each test.
std::vector<long> g_sleeps;
void RecordSleep(long ns) { g_sleeps.push_back(ns); }

class MemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_sleeps.clear();
    Mem_SetTestSleeper(RecordSleep);
  }
  // The hooks and ByteSwapFlag outlive a test. TearDown runs even after a failed ASSERT, so forced
  // failures or byte swapping cannot leak into the next test.
  void TearDown() override {
    Mem_SetTestFailures(0);
    Mem_SetTestSleeper(nullptr);
    ByteSwapFlag = 0;
  }
};

TEST_F(MemoryTest, ZeroSizesGiveUsableTwoByteBlocks) {
  auto* a = static_cast<char*>(Mem_Alloc(0));
  ASSERT_NE(a, nullptr);
  a[0] = 'x';
  a[1] = 'y';
  auto* z = static_cast<char*>(Mem_AllocZero(0, 50));
  ASSERT_NE(z, nullptr);
  z[1] = 1;
  // The old pointer is given up here, so only r is freed below; the 'x' written through a must
  // survive the resize.
  auto* r = static_cast<char*>(Mem_Realloc(a, 0));  // never a freed block
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r[0], 'x');
  Mem_Free(r);
  Mem_Free(z);
  Mem_Free(nullptr);
}

TEST_F(MemoryTest, AllocZeroClearsAndRefusesOverflowingProducts) {
  auto* p = static_cast<unsigned char*>(Mem_AllocZero(16, 4));
  for (int i = 0; i < 64; ++i) EXPECT_EQ(p[i], 0);
  Mem_Free(p);
  // 65536 * 65537 wraps to 65536 in 32 bits: refused, not a small block.
  EXPECT_EQ(Mem_AllocZero(65536, 65537), nullptr);
  EXPECT_EQ(Mem_AllocZero(-1, 4), nullptr);
  EXPECT_EQ(Mem_Alloc(-5), nullptr);
  EXPECT_TRUE(g_sleeps.empty());
}

TEST_F(MemoryTest, RequestsAboveTheCapAreRefusedAtOnce) {
  // A size from a corrupt file: refused without a single retry, where the
  // allocator would otherwise wait for ever for memory that never comes.
  const auto over = static_cast<int32_t>(kMaxMemRequest + 1);
  EXPECT_EQ(Mem_Alloc(over), nullptr);
  EXPECT_EQ(Mem_Alloc(INT32_MAX), nullptr);
  EXPECT_EQ(Mem_AllocZero(1, over), nullptr);
  // Neither factor is above the cap, but the product is: (over / 2 + 1) * 2 is at least over + 1.
  // The check has to look at the product.
  EXPECT_EQ(Mem_AllocZero(over / 2 + 1, 2), nullptr);
  void* block = Mem_Alloc(16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Mem_Realloc(block, INT32_MAX), nullptr);  // the block stays the caller's
  Mem_Free(block);
  EXPECT_TRUE(g_sleeps.empty());
}

TEST_F(MemoryTest, FailedAllocationsRetryEveryTenMilliseconds) {
  Mem_SetTestFailures(3);
  void* p = Mem_Alloc(32);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(g_sleeps.size(), 3u);
  for (long ns : g_sleeps) EXPECT_EQ(ns, 10'000'000);
  Mem_Free(p);

  // Both failures fall to Mem_AllocZero, which runs first and retries until it succeeds.
  // Mem_Realloc then adds no wait, and the total is 3 + 2 = 5.
  Mem_SetTestFailures(2);
  p = Mem_AllocZero(4, 4);
  EXPECT_NE(p, nullptr);
  p = Mem_Realloc(p, 100);
  EXPECT_NE(p, nullptr);
  Mem_Free(p);
  EXPECT_EQ(g_sleeps.size(), 5u);
}

// Page blocks come zeroed and take memory only where written: a block of
// 256 pages with one byte set holds one resident page (a heap block cleared
// on allocation would hold them all).
TEST_F(MemoryTest, PageBlocksAreZeroedAndResidentOnlyWhereWritten) {
  const long page = sysconf(_SC_PAGESIZE);
  const auto size = static_cast<int32_t>(256 * page);
  auto* block = static_cast<unsigned char*>(Mem_AllocPages(size));
  ASSERT_NE(block, nullptr);
  block[3 * page + 5] = 7;
  std::vector<unsigned char> resident(256);
  // mincore must come before the read loop below, because reading a page can make it resident too.
  // It also rejects an address that is not page-aligned.
  ASSERT_EQ(mincore(block, static_cast<size_t>(size), resident.data()), 0);
  int32_t count = 0;
  // Only the lowest bit of each mincore byte tells residency; the other bits are reserved.
  for (unsigned char r : resident) count += r & 1;
  EXPECT_EQ(count, 1);
  EXPECT_EQ(resident[3] & 1, 1);
  // The step of 997 is smaller than a page, so each page is sampled.
  for (int32_t i = 0; i < size; i += 997) EXPECT_EQ(block[i], i == 3 * page + 5 ? 7 : 0) << i;
  Mem_FreePages(block, size);

  auto* small = static_cast<char*>(Mem_AllocPages(0));
  ASSERT_NE(small, nullptr);
  small[0] = 'x';
  Mem_FreePages(small, 0);
  Mem_FreePages(nullptr, 64);
  EXPECT_EQ(Mem_AllocPages(-1), nullptr);
  EXPECT_EQ(Mem_AllocPages(static_cast<int32_t>(kMaxMemRequest + 1)), nullptr);
  EXPECT_TRUE(g_sleeps.empty());
  Mem_SetTestFailures(2);
  void* retried = Mem_AllocPages(100);
  EXPECT_NE(retried, nullptr);
  EXPECT_EQ(g_sleeps.size(), 2u);
  Mem_FreePages(retried, 100);
}

TEST_F(MemoryTest, ByteOrderCopyReversesOnlyEvenSizesUpToEight) {
  struct Case {
    int32_t size;
    bool reversed;
  };
  const Case cases[] = {{1, false}, {2, true}, {3, false}, {4, true}, {5, false},
                        {6, true},  {7, false}, {8, true}, {10, false}};
  // Any nonzero flag turns swapping on, -1 as well as 1.
  for (int32_t flag : {0, 1, -1}) {
    ByteSwapFlag = flag;
    for (const Case& c : cases) {
      uint8_t src[20];
      uint8_t dst[20] = {};
      for (int i = 0; i < 20; ++i) src[i] = static_cast<uint8_t>(i + 1);
      EXPECT_EQ(ByteOrder_CopyElements(dst, src, c.size, 2), 1);
      for (int e = 0; e < 2; ++e) {
        for (int b = 0; b < c.size; ++b) {
          // With size 4 and swapping on, byte 0 of element 1 comes from offset 3 of that element:
          // dst[4] must equal src[7], which is 8.
          int from = (flag != 0 && c.reversed) ? c.size - 1 - b : b;
          EXPECT_EQ(dst[e * c.size + b], src[e * c.size + from]) << "flag " << flag << " size " << c.size;
        }
      }
    }
  }
}

TEST_F(MemoryTest, ByteOrderCopyInPlace) {
  uint8_t buf[4] = {1, 2, 3, 4};
  ByteSwapFlag = 0;
  EXPECT_EQ(ByteOrder_CopyElements(buf, buf, 2, 2), 1);
  EXPECT_EQ(buf[0], 1);
  ByteSwapFlag = 1;
  // With source and destination the same, a swap must read both bytes before it writes either, or
  // one value would be lost.
  ByteOrder_CopyElements(buf, buf, 2, 2);
  const uint8_t swapped[4] = {2, 1, 4, 3};
  EXPECT_EQ(std::memcmp(buf, swapped, 4), 0);
  EXPECT_EQ(ByteOrder_CopyElements(buf, buf, 4, 0), 1);
}

TEST(LittleEndian, FieldReadersIgnoreAlignmentAndHostOrder) {
  uint8_t bytes[9] = {0xAA, 0x01, 0x02, 0x03, 0x84, 0xFE, 0xFF, 0, 0};
  EXPECT_EQ(Le_U16(bytes + 1), 0x0201);
  EXPECT_EQ(Le_U32(bytes + 1), 0x84030201u);
  EXPECT_EQ(Le_I32(bytes + 1), static_cast<int32_t>(0x84030201u));
  // FE FF read low byte first is 0xFFFE, which is -2 as a signed 16-bit value.
  EXPECT_EQ(Le_I16(bytes + 5), -2);
  uint8_t out[5] = {};
  Le_PutU32(out + 1, 0x11223344u);
  EXPECT_EQ(Le_U32(out + 1), 0x11223344u);
  // This overwrites out[1], the first byte of the 32-bit value, so that value has to be checked
  // before.
  Le_PutU16(out, 0xBEEF);
  EXPECT_EQ(Le_U16(out), 0xBEEF);
}

int g_compares = 0;
int CompareInt(const void* key, const void* element) {
  ++g_compares;
  int32_t a = *static_cast<const int32_t*>(key);
  int32_t b;
  std::memcpy(&b, element, 4);
  // Comparing instead of subtracting keeps the sign right where a - b would overflow.
  return a < b ? -1 : (a > b ? 1 : 0);
}

TEST(BinarySearch, FindsPresentKeysAndRejectsAbsentOnes) {
  const int32_t table[] = {2, 3, 5, 7, 11, 13, 17};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(BinarySearch_Index(&table[i], table, 7, 4, CompareInt), i);
  }
  // The absent keys cover both ends and the gaps: 0 lies below the table, 18 above it, 4 and 12
  // between neighbours.
  for (int32_t absent : {0, 4, 12, 18}) {
    EXPECT_EQ(BinarySearch_Index(&absent, table, 7, 4, CompareInt), -1);
  }
  g_compares = 0;
  int32_t k = 5;
  EXPECT_EQ(BinarySearch_Index(&k, table, 0, 4, CompareInt), -1);
  EXPECT_EQ(g_compares, 0);
}

}  // namespace
