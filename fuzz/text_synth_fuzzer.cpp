// libFuzzer entry for the whole text path: the exported frame-wise buffer
// call on arbitrary text, with the fixture database loaded once into slot 0
// (through the exported load, which also sets the byte order). Input: one
// byte of options (bits 0-1 the coding PCM16, A-law, mu-law, ADPCM; bit 2
// the call with sync records, KX_TextToBufferEX, else KX_TextToBufferExt;
// bit 3 stop after the first buffer; bits 4-7 the text mode), one byte each
// of pitch, speed and volume (0 the speaker's, else 4 x (byte - 1) percent,
// out-of-range values included), then the text, cut at its first NUL and
// after 1000 bytes (speech time grows with the text, and the fuzzer's time
// is better spent on more texts). The start answers a buffer, the end, or
// refuses the text or the coding; the synthesis then runs to its end (or
// its stop) within a bound of buffers, every buffer within its size, and
// leaves the channel number free.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"

namespace {

constexpr size_t kMaxText = 1000;
// Far more buffers than the speech of 1000 bytes takes: more is a runaway.
constexpr int32_t kMaxBuffers = 20000;

void Check(bool holds) {
  if (!holds) std::abort();
}

void Unload() { KX_FN(KX_UNLOADTTS)(0); }

int32_t BufferBytes(int32_t type) {
  return type == KX_BUFFER_PCM16 ? KX_BUFFER_BYTES_PCM16
         : type == KX_BUFFER_ADPCM ? KX_BUFFER_BYTES_ADPCM
                                   : KX_BUFFER_BYTES_LAW;
}

struct Options {
  int32_t type;
  bool withSync;
  bool stopEarly;
  int32_t textMode;
  int32_t pitch, speed, volume;
};

int32_t Percent(uint8_t b) { return b == 0 ? -1 : 4 * (b - 1); }

int32_t Call(const Options& o, const char* text, std::vector<uint8_t>& buffer, int32_t flag, int32_t* bytes) {
  *bytes = -1;
  if (o.withSync) {
    SyncInfo_New* sync = nullptr;
    MarkupItemList* marks = nullptr;
    return KX_FN(KX_TextToBufferEX)(o.type, text, buffer.data(), bytes, flag, 0, 0, &sync, &marks, o.pitch, o.speed,
                                    o.volume, -1, 0, o.textMode);
  }
  return KX_FN(KX_TextToBufferExt)(o.type, text, buffer.data(), bytes, flag, 0, 0, o.pitch, o.speed, o.volume, -1, -1,
                                   0, o.textMode);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string error;
  if (!kxdb::WriteFixtureDatabase(fuzz::Folder(), "ire", &error)) fuzz::Fatal(error);
  if (KX_FN(KX_LOADTTS_EXT)(0, 0, fuzz::Folder(), 0, -1, nullptr, nullptr, -1) != KX_LOAD_OK) {
    fuzz::Fatal("the fixture database does not load");
  }
  // Registered after the folder's removal, so it runs before it.
  std::atexit(Unload);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  Options o;
  o.type = data[0] & 3;
  o.withSync = (data[0] & 4) != 0;
  o.stopEarly = (data[0] & 8) != 0;
  o.textMode = data[0] >> 4;
  o.pitch = Percent(data[1]);
  o.speed = Percent(data[2]);
  o.volume = Percent(data[3]);
  std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  text.resize(std::min(std::char_traits<char>::length(text.c_str()), kMaxText));

  std::vector<uint8_t> buffer(KX_BUFFER_BYTES_PCM16);
  const int32_t capacity = BufferBytes(o.type);
  int32_t bytes = 0;
  int32_t r = Call(o, text.c_str(), buffer, KX_FLAG_START, &bytes);
  if (r < 0) {
    const bool refusedType = o.withSync && o.type == KX_BUFFER_ADPCM && r == KX_BUFFER_BAD_TYPE;
    const bool refusedText = r == KX_BUFFER_BAD_TEXT || (r == KX_BUFFER_EMPTY_TEXT && text.empty());
    Check(refusedType || refusedText);
    return 0;
  }
  for (int32_t n = 0; r == KX_BUFFER_MORE; ++n) {
    Check(r == KX_BUFFER_MORE && bytes >= 0 && bytes <= capacity);
    Check(n < kMaxBuffers);
    r = Call(o, text.c_str(), buffer, o.stopEarly ? KX_FLAG_STOP : KX_FLAG_NEXT, &bytes);
  }
  Check(r == KX_BUFFER_DONE && bytes >= 0 && bytes <= capacity);
  // The channel number is free again: a stop on it finds nothing running.
  Check(Call(o, text.c_str(), buffer, KX_FLAG_STOP, &bytes) == KX_BUFFER_NO_CHANNEL);
  return 0;
}
