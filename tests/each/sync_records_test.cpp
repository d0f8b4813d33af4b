#include <gtest/gtest.h>

#include "kx_tts.h"
#include "lang_build.h"

namespace {

TEST(SyncRecords, AllocResetCopyAndFree) {
  SyncInfo_New* a = KX_FN(KX_AllocSyncInfo_New)();
  SyncInfo_New* b = KX_FN(KX_AllocSyncInfo_New)();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->wordCapacity, 600);
  EXPECT_EQ(a->phoneCapacity, kSyncPhonesPerWord);
  EXPECT_EQ(a->writeIndex, 0);
  EXPECT_EQ(a->frameStart.sample, -1);
  EXPECT_EQ(a->frameStart.word, 0);
  EXPECT_EQ(a->frameEnd.sampleInPhone, -1);

  a->writeIndex = 7;
  a->frameEnd.sample = 99;
  a->words[599].phoneCount = 3;
  a->words[599].textEnd = 42;
  a->words[599].phones[kSyncPhonesPerWord - 1].viseme = 11;
  a->words[0].phones[0].samples = 5;
  KX_FN(KX_CopySyncInfo_New)(b, a);
  EXPECT_NE(b->words, a->words);  // b keeps its own arrays
  EXPECT_NE(b->words[599].phones, a->words[599].phones);
  EXPECT_EQ(b->writeIndex, 7);
  EXPECT_EQ(b->frameEnd.sample, 99);
  EXPECT_EQ(b->words[599].phoneCount, 3);
  EXPECT_EQ(b->words[599].textEnd, 42);
  EXPECT_EQ(b->words[599].phones[kSyncPhonesPerWord - 1].viseme, 11);
  EXPECT_EQ(b->words[0].phones[0].samples, 5);

  KX_FN(KX_InitSyncInfo_New)(b);
  EXPECT_EQ(b->writeIndex, 0);
  EXPECT_EQ(b->words[599].phoneCount, 0);
  EXPECT_EQ(b->words[599].phones[kSyncPhonesPerWord - 1].viseme, 0);
  EXPECT_EQ(b->frameEnd.sample, -1);
  KX_FN(KX_FreeSyncInfo_New)(a);
  KX_FN(KX_FreeSyncInfo_New)(b);

  SyncInfo_Internal* in = KX_FN(KX_AllocSyncInfo_Internal)();
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->wordCapacity, 600);
  EXPECT_EQ(in->phoneCapacity, kSyncPhonesPerWord);
  in->words[3].boundaryCode = 'e';
  in->words[3].phones[2].stressMark = '1';
  KX_FN(KX_InitSyncInfo_Internal)(in);
  EXPECT_EQ(in->words[3].boundaryCode, 0);
  EXPECT_EQ(in->words[3].phones[2].stressMark, 0);
  KX_FN(KX_FreeSyncInfo_Internal)(in);
  KX_FN(KX_FreeSyncInfo_Internal)(nullptr);
  KX_FN(KX_InitSyncInfo_Internal)(nullptr);
}

}  // namespace
