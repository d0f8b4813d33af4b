// Hostile input through the exported calls, end to end, on the fixture
// database: null, empty, huge and malformed texts, deep markup, a long
// number and a user dictionary of 100,000 entries. Each row gives the result
// every call must answer; none may crash, hang or leave a channel taken.
//
// A text longer than a few sentences is not spoken to its end here (the
// megabyte of text would be hours of speech): the verification and the
// transcription read it whole, and the buffer call starts it, takes a few
// buffers and stops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/kx_engine.h"
#include "kx_tts.h"
#include "support/speaker_suite.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kBoundedBuffers = 3;

class HostileText : public SpeakerSuite {
 protected:
  void TearDown() override { EXPECT_FALSE(Engine_AnyChannelTaken()); }

  // The transcription of a text, written in one pass into a buffer ample
  // for it (a long text is read once, not measured first); the fixed part
  // holds a short text of digits read one by one (some fifty bytes each).
  static int32_t Transcribe(const std::string& text, std::string* out, int32_t userDict = 0) {
    std::vector<char> buffer(16 * text.size() + 65536);
    auto length = static_cast<int32_t>(buffer.size());
    const int32_t r =
        KX_FN(KX_TextToTranscription)(text.c_str(), buffer.data(), &length, 1, -1, -1, -1, -1, userDict, 0);
    out->assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
    return r;
  }

  // A whole frame-wise synthesis: the result of the call that ended it and
  // the bytes delivered; or, bounded, the start and a few next calls and
  // then a stop, whose result is given instead.
  static int32_t Speak(const char* text, int64_t* bytes, bool bounded = false) {
    std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
    *bytes = 0;
    for (int32_t call = 0, flag = KX_FLAG_START;; ++call, flag = KX_FLAG_NEXT) {
      if (bounded && call == kBoundedBuffers) flag = KX_FLAG_STOP;
      int32_t n = 0;
      const int32_t r = KX_FN(KX_TextToBuffer)(KX_BUFFER_PCM16, text, buffer.data(), &n, flag, 0, 0, -1, -1, -1,
                                               -1, 0, 0);
      if (n > 0) *bytes += n;
      if (r != KX_BUFFER_MORE) return r;
    }
  }
};

std::string Repeated(const std::string& unit, size_t bytes) {
  std::string out;
  out.reserve(bytes + unit.size());
  while (out.size() < bytes) out += unit;
  return out;
}

TEST_F(HostileText, NullAndEmptyTextsAreRefusedByEveryCall) {
  struct Case {
    const char* text;
    int32_t verify, phoneme, buffer, file;
  };
  const Case cases[] = {
      {nullptr, KX_VERIFY_BAD_TEXT, KX_PHONEME_BAD_TEXT, KX_BUFFER_BAD_TEXT, KX_FILE_BAD_TEXT},
      {"", KX_VERIFY_EMPTY_TEXT, KX_PHONEME_EMPTY_TEXT, KX_BUFFER_EMPTY_TEXT, KX_FILE_EMPTY_TEXT},
  };
  const fs::path file = *folder_ / "refused.wav";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text == nullptr ? "null" : "empty");
    EXPECT_EQ(KX_FN(KX_VerifyTTS)(c.text, 0, 0, 0), c.verify);
    int32_t length = 7;
    EXPECT_EQ(KX_FN(KX_TextToTranscription)(c.text, nullptr, &length, 0, -1, -1, -1, -1, 0, 0), c.phoneme);
    EXPECT_EQ(KX_FN(KX_TextToPhoneme)(c.text, nullptr, &length, 0, 0, 0, 0, 0, 0, 0), c.phoneme);
    int64_t bytes = 0;
    EXPECT_EQ(Speak(c.text, &bytes), c.buffer);
    EXPECT_EQ(bytes, 0);
    std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    int32_t n = 0;
    EXPECT_EQ(KX_FN(KX_TextToBufferEX)(KX_BUFFER_PCM16, c.text, buffer.data(), &n, KX_FLAG_START, 1, 0, &sync,
                                       &marks, -1, -1, -1, -1, 0, 0),
              c.buffer);
    EXPECT_EQ(sync, nullptr);
    EXPECT_EQ(KX_FN(KX_TextToFile)(KX_FILE_WAV_PCM16, c.text, file.c_str(), 0, -1, -1, -1, -1, 0, 0), c.file);
    EXPECT_FALSE(fs::exists(file));  // refused before the file is made
  }
}

TEST_F(HostileText, MalformedTextsAreSpokenOrGiveNoSentence) {
  std::string everyByte;
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
  // Bytes the character set leaves undefined, controls, and halves of the
  // engine's marker pairs.
  const std::string outside = "hello \x01\x08\x1B\x7F \x81\x8D\x8F\x90\x9D \x9D\x8F\x8D \x8F\x9D world.";
  struct Case {
    const char* name;
    std::string text;
    int32_t verify;
    bool spoken;  // the words hello and world are in the transcription, and there is speech
  };
  const std::vector<Case> cases = {
      // Text is single-byte: an invalid UTF-8 sequence is a run of Latin-1
      // characters like any other.
      {"invalid UTF-8", "hello \xC3\x28 \xE2\x82 \xF0\x9F\x98 \xC0\xAF\xFE\xFF world.", KX_VERIFY_OK, true},
      {"bytes outside the character set", outside, KX_VERIFY_OK, true},
      // One sentence (no blank after any stop), holding the small letter
      // 0x83, which has no letter name: a word without phones empties its
      // sentence.
      {"every byte value", everyByte, KX_VERIFY_NO_SENTENCE, false},
      {"unterminated tag", "hello world <prosody rate=\"50", KX_VERIFY_OK, true},
      {"unterminated tag name", "hello world <", KX_VERIFY_OK, true},
      {"unmatched closing tag", "hello </prosody> world.", KX_VERIFY_OK, true},
      {"500 digits", "hello " + std::string(500, '7') + " world.", KX_VERIFY_OK, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KX_FN(KX_VerifyTTS)(c.text.c_str(), 0, 0, 0), c.verify);
    std::string transcription;
    ASSERT_EQ(Transcribe(c.text, &transcription), KX_PHONEME_OK);
    int64_t bytes = 0;
    EXPECT_EQ(Speak(c.text.c_str(), &bytes), KX_BUFFER_DONE);
    if (c.spoken) {
      EXPECT_NE(transcription.find("hello"), std::string::npos) << transcription;
      EXPECT_NE(transcription.find("world"), std::string::npos) << transcription;
      EXPECT_GT(bytes, 0);
    } else {
      EXPECT_EQ(transcription, "");
      EXPECT_EQ(bytes, 0);
    }
  }
  // The file call writes what the buffer call delivers.
  const fs::path file = *folder_ / "outside.raw";
  ASSERT_EQ(KX_FN(KX_TextToFile)(KX_FILE_RAW_PCM16, outside.c_str(), file.c_str(), 0, -1, -1, -1, -1, 0, 0),
            KX_FILE_OK);
  int64_t bytes = 0;
  Speak(outside.c_str(), &bytes);
  EXPECT_EQ(static_cast<int64_t>(fs::file_size(file)), bytes);
}

TEST_F(HostileText, AMegabyteAndMarkupTenThousandDeepAreReadWhole) {
  struct Case {
    const char* name;
    std::string text;
    const char* lastWord;  // the transcription reaches the end of the text
  };
  const std::string open = Repeated("<emphasis>", 10000 * 10);
  const std::string close = Repeated("</emphasis>", 10000 * 11);
  const std::vector<Case> cases = {
      {"1 MB", Repeated("hello world. ", 1 << 20) + "goodbye.", "goodbye"},
      {"nested 10,000 deep", open + "hello world" + close + " goodbye.", "goodbye"},
      {"nested and never closed", Repeated("<prosody rate=\"50\">", 10000 * 19) + "hello goodbye", "goodbye"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KX_FN(KX_VerifyTTS)(c.text.c_str(), 0, 0, 0), KX_VERIFY_OK);
    std::string transcription;
    ASSERT_EQ(Transcribe(c.text, &transcription), KX_PHONEME_OK);
    EXPECT_NE(transcription.find("hello"), std::string::npos);
    // The last sentence's words line holds the last word.
    const size_t last = transcription.rfind(c.lastWord);
    ASSERT_NE(last, std::string::npos);
    EXPECT_GT(last, transcription.size() / 2);
    int64_t bytes = 0;
    EXPECT_EQ(Speak(c.text.c_str(), &bytes, true), KX_BUFFER_DONE);  // the stop
    EXPECT_EQ(bytes, int64_t{kBoundedBuffers} * KX_BUFFER_BYTES_PCM16);
  }
}

// The source of entry i: "zq" and four letters.
std::string EntrySource(int32_t i) {
  std::string s = "zqaaaa";
  for (size_t k = s.size(); i > 0; i /= 26) s[--k] = static_cast<char>('a' + i % 26);
  return s;
}

TEST_F(HostileText, AUserDictionaryOfAHundredThousandEntriesLoadsAndIsApplied) {
  constexpr int32_t kEntries = 100000;
  std::string csv;
  csv.reserve(static_cast<size_t>(kEntries) * 24);
  for (int32_t i = 0; i < kEntries; ++i) {
    // Every tenth entry a substitution, the others phones: odd ones "world",
    // even ones "hello".
    const std::string source = EntrySource(i);
    if (i % 10 == 0) {
      csv += "\"" + source + "\",\"text\",\"T\"\n";
    } else {
      csv += source + (i % 2 == 0 ? ",HH AX0 L OW1,P\n" : ",W ER1 L D,P\n");
    }
  }
  const fs::path file = *folder_ / "big_userdict.csv";
  std::ofstream(file, std::ios::binary) << csv;
  // The last, the first and a middle entry of phones.
  const std::string text = EntrySource(kEntries - 1) + " " + EntrySource(2) + " " + EntrySource(50001) + ".";

  for (bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "from file" : "from memory");
    const int32_t loaded = fromFile ? KX_FN(KX_LOAD_UserDict)(1, file.c_str())
                                    : KX_FN(KX_LOAD_UserDict_EXT)(1, "", csv.data(), static_cast<int32_t>(csv.size()));
    ASSERT_EQ(loaded, KX_USER_LOAD_OK);
    std::string transcription;
    ASSERT_EQ(Transcribe(text, &transcription, 1), KX_PHONEME_OK);
    EXPECT_NE(transcription.find("W ER1 L D - HH AX0 L OW1 - W ER1 L D"), std::string::npos) << transcription;
    EXPECT_EQ(KX_FN(KX_UNLOAD_UserDict)(1), KX_USER_UNLOAD_OK);
  }
}

}  // namespace
