// Synthesis into audio files on the fixture database: every file type is
// read back with a reader of its own (RIFF chunks, Sun header) and its
// samples compared with the frames the drivers give for the same phone
// text; the refusals, the unwritable outputs and the size limit.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/kx_codecs.h"
#include "core/kx_str.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_file_synth.h"
#include "kx_tts.h"
#include "kxdb/fixture_db.h"

namespace fs = std::filesystem;

namespace {

// One sentence over phones every Irish speaker has: several frames long.
constexpr const char* kPhrase = "HH EH0 L OW1 , | DH IH1 S | IH1 Z | AH0 | T EH1 S T .";

// A file that cannot be opened reads as an empty vector, the same as a file of no bytes. Tests
// that must tell the two apart also call PathExists or demand a non-empty result.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Any failure of stat counts as absent. Devices count as present, which the /dev/full test relies
// on.
bool PathExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The top byte is widened to uint32_t before its shift: as an int, a byte of 0x80 or more shifted
// by 24 would land in the sign bit. The bytes 44 AC 00 00 give 44100.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Be32(const uint8_t* p) { return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// A WAV file as a reader that knows nothing of the writer sees it.
struct WavFile {
  uint32_t riffSize = 0;
  uint32_t fmtSize = 0;
  // extraBytes keeps its 0 when the fmt chunk is the 16-byte form, which has no such field.
  uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0, extraBytes = 0;
  uint32_t rate = 0, bytesPerSecond = 0;
  // Stays empty when there is no fact chunk, so a missing chunk can be told from one that
  // announces 0 samples.
  std::optional<uint32_t> factSamples;
  uint32_t dataSize = 0;
  size_t dataOffset = 0;
  std::vector<std::string> chunkOrder;
};

// Walks the RIFF chunks; fails the test and answers nothing when the file
// is not a well-formed WAVE file whose data chunk ends it.
std::optional<WavFile> ParseWav(const std::vector<uint8_t>& b) {
  WavFile w;
  // The length is tested first, so a file shorter than 12 bytes is never compared past its end.
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    ADD_FAILURE() << "no RIFF/WAVE header";
    return std::nullopt;
  }
  w.riffSize = Le32(b.data() + 4);
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id(reinterpret_cast<const char*>(b.data() + at), 4);
    const uint32_t size = Le32(b.data() + at + 4);
    const uint8_t* body = b.data() + at + 8;
    w.chunkOrder.push_back(id);
    if (id == "data") {
      w.dataSize = size;
      w.dataOffset = at + 8;
      // The data must reach exactly to the end of the file, with neither a cut nor trailing bytes:
      // data at 44 with size 2000 needs a file of 2044 bytes. A writer that adds frames without
      // updating the size fails here.
      if (w.dataOffset + size != b.size()) {
        ADD_FAILURE() << "data chunk of " << size << " bytes at " << w.dataOffset << " in a file of " << b.size();
        return std::nullopt;
      }
      return w;
    }
    // A chunk that claims more bytes than the file has ends the walk and is reported as a missing
    // data chunk.
    if (at + 8 + size > b.size()) break;
    if (id == "fmt ") {
      w.fmtSize = size;
      w.format = Le16(body);
      w.channels = Le16(body + 2);
      w.rate = Le32(body + 4);
      w.bytesPerSecond = Le32(body + 8);
      w.blockAlign = Le16(body + 12);
      w.bits = Le16(body + 14);
      // Only a fmt chunk of 18 bytes or more has the count of extension bytes behind the 16 common
      // ones.
      if (size >= 18) w.extraBytes = Le16(body + 16);
    } else if (id == "fact" && size >= 4) {
      w.factSamples = Le32(body);
    }
    // RIFF pads a chunk of odd size with one byte that its size does not count. With an 18-byte
    // fmt chunk the walk goes from 12 to 38, a 4-byte fact chunk takes it to 50, and the data
    // begins at 58.
    at += 8 + size + (size & 1);
  }
  ADD_FAILURE() << "no data chunk";
  return std::nullopt;
}

// The six big-endian words behind the ".snd" mark, in file order; with the mark they make the 28
// bytes of the header.
struct SndFile {
  uint32_t offset, dataSize, encoding, rate, channels, annotation;
};
// Checks only the mark and the length. Unlike ParseWav it does not hold the sizes against the
// file, so the tests compare dataSize with the file themselves.
std::optional<SndFile> ParseSnd(const std::vector<uint8_t>& b) {
  if (b.size() < 28 || std::memcmp(b.data(), ".snd", 4) != 0) {
    ADD_FAILURE() << "no Sun audio header";
    return std::nullopt;
  }
  return SndFile{Be32(b.data() + 4), Be32(b.data() + 8), Be32(b.data() + 12), Be32(b.data() + 16),
                 Be32(b.data() + 20), Be32(b.data() + 24)};
}

// What the drivers give for the phone text: the frames' sample counts and
// the samples.
struct Reference {
  // Kept per frame because ADPCM drops the odd last sample of each frame, and because the
  // size-limit test needs the length of the first frame.
  std::vector<int32_t> frameSamples;
  std::vector<int16_t> samples;
};

// Gives a channel the phone-text source (and takes it back before the
// channel is freed).
struct PhoneTextHooks {
  PhoneTextSource source{};
  TextToFileHooks hooks{};
  // Counts the channelReady calls. The refusal tests expect 0 here as proof that the call gave up
  // before it took a channel.
  int32_t channelsSeen = 0;
  PhoneTextHooks() {
    // The hooks point back at this object and the channel is attached to its source, so it must
    // stay at the same address until the run is over. Do not copy or move it once it is built.
    hooks.context = this;
    hooks.channelReady = [](TIB_variable* channel, void* self) {
      auto* me = static_cast<PhoneTextHooks*>(self);
      PhoneText_Attach(channel, &me->source);
      ++me->channelsSeen;
    };
    hooks.channelDone = [](TIB_variable* channel, void* self) {
      PhoneText_Detach(channel, &static_cast<PhoneTextHooks*>(self)->source);
    };
  }
};

// The suite writes one fixture database into a scratch folder and every test loads it into slot 0
// and unloads it again, so no test inherits a loaded speaker. Reference speech comes from Render,
// which drives a channel directly; WritePhrase sends the same phone text through the file call.
class FileSynth : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes that run side by side out of each other's folders.
    dir_ = new fs::path(fs::temp_directory_path() / ("kx_file_synth_" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    std::string error;
    ASSERT_TRUE(kxdb::WriteFixtureDatabase(Path("db") + "/", "ire", &error)) << error;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
    dir_ = nullptr;
  }
  static std::string Path(const std::string& name) { return (*dir_ / name).string(); }

  void SetUp() override {
    ASSERT_EQ(KX_FN(KX_LOADTTS_EXT)(0, 0, (Path("db") + "/").c_str(), 0, -1, nullptr, nullptr, -1), 0);
  }
  void TearDown() override { KX_FN(KX_UNLOADTTS)(0); }

  // The call is given path.c_str(), the string's own buffer, so path must live until
  // TextToFile_Run has returned. A temporary built in the same expression, such as the "" in one
  // of the tests, lives long enough. The settings of -1 match those Render passes; with others the
  // two would no longer speak alike.
  static TextToFileCall Call(const char* text, const std::string& path, int32_t slot = 0) {
    return TextToFileCall{text, path.c_str(), slot, -1, -1, -1, -1, -1, 0, 0};
  }

  // Writes the phone text to a file of the type; the result of the call.
  static int32_t WritePhrase(int32_t type, const std::string& path, int32_t slot = 0, int64_t maxBytes = 0) {
    PhoneTextHooks h;
    // With the default of 0 the whole phrase is written; a positive value counts the header bytes
    // too.
    h.hooks.maxFileBytes = maxBytes;
    return TextToFile_Run(type, Call(kPhrase, path, slot), &h.hooks);
  }

  // The same text through the drivers on a channel set up as the file call
  // sets it up.
  static Reference Render() {
    Reference r;
    const TIB_fixed* speaker = Engine_Speaker(0);
    int16_t status = 0;
    TIB_variable* channel = CreateVariableTIB(&status, 0, 0);
    EXPECT_NE(channel, nullptr);
    // An empty reference is the sign of failure: the callers assert on the number of frames and
    // stop there.
    if (channel == nullptr || speaker == nullptr) return r;
    Channel_SetCommaPause(speaker, channel, -1);
    Channel_SetCallSettings(speaker, channel, -1, -1, -1, -1, 0);
    auto source = std::make_unique<PhoneTextSource>();
    PhoneText_Attach(channel, source.get());
    EXPECT_EQ(Channel_Start(speaker, channel, Str_Dup(kPhrase)), 0);
    std::vector<int16_t> frame(kFrameSamples);
    // Ends at the end of the stream or at a frame without bytes. The frame buffer is used again
    // for each frame, so its samples are copied out before the next call.
    while (channel->stream.end == 0) {
      const int32_t bytes = Channel_NextFrame(speaker, channel, frame.data());
      if (bytes <= 0) break;
      r.frameSamples.push_back(bytes / 2);
      r.samples.insert(r.samples.end(), frame.begin(), frame.begin() + bytes / 2);
    }
    PhoneText_Detach(channel, source.get());
    FreeVariableTIB(channel);
    return r;
  }

  static fs::path* dir_;
};
fs::path* FileSynth::dir_ = nullptr;

// How a payload is held against the reference: byte for byte, within one 8-bit step, or, for the
// lossy ADPCM, by length and signal-to-noise ratio.
enum class Check { kExact, kPcm8, kAdpcm };

// The fields from format to fact are read for WAV rows only; raw and Sun rows leave them zero.
struct TypeCase {
  int32_t type;
  const char* name;
  char wrapper;  // 'r' raw, 'w' WAV, 's' Sun audio
  // WAV fmt fields expected.
  uint16_t format, blockAlign, bits;
  uint32_t fmtSize, bytesPerSecond;
  bool fact;
  Check check;
};

// With one channel, bytes per second is 22050 times the block size, so 16-bit PCM has 44100. The
// rows with a fact chunk also have an 18-byte fmt chunk.
constexpr TypeCase kTypes[] = {
    {KX_FILE_RAW_PCM16, "raw pcm", 'r', 0, 0, 0, 0, 0, false, Check::kExact},
    {KX_FILE_RAW_ALAW, "raw a-law", 'r', 0, 0, 0, 0, 0, false, Check::kExact},
    {KX_FILE_RAW_MULAW, "raw mu-law", 'r', 0, 0, 0, 0, 0, false, Check::kExact},
    {KX_FILE_RAW_ADPCM, "raw adpcm", 'r', 0, 0, 0, 0, 0, false, Check::kAdpcm},
    {KX_FILE_WAV_PCM16, "wav pcm16", 'w', 1, 2, 16, 16, 44100, false, Check::kExact},
    {KX_FILE_WAV_PCM8, "wav pcm8", 'w', 1, 1, 8, 16, 22050, false, Check::kPcm8},
    {KX_FILE_WAV_ALAW, "wav a-law", 'w', 6, 1, 8, 18, 22050, true, Check::kExact},
    {KX_FILE_WAV_MULAW, "wav mu-law", 'w', 7, 1, 8, 18, 22050, true, Check::kExact},
    {KX_FILE_SND_MULAW, "sun mu-law", 's', 0, 0, 0, 0, 0, false, Check::kExact},
};

// The bytes a file of the type must hold for the samples (exact codings).
std::vector<uint8_t> ExpectedPayload(int32_t type, const std::vector<int16_t>& s) {
  // Valid only for types marked kExact: the default branch codes mu-law, so a PCM8 or ADPCM type
  // would get mu-law bytes without any complaint.
  std::vector<uint8_t> out;
  for (int16_t v : s) {
    switch (type) {
      case KX_FILE_RAW_PCM16: {
        uint8_t b[2];
        std::memcpy(b, &v, 2);  // machine order
        out.insert(out.end(), b, b + 2);
        break;
      }
      case KX_FILE_WAV_PCM16:
        // Low byte first whatever the machine, as WAV demands: -2 is 0xFFFE and gives FE, then FF.
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
        break;
      case KX_FILE_RAW_ALAW:
      case KX_FILE_WAV_ALAW: out.push_back(ALaw_Encode(v)); break;
      default: out.push_back(MuLaw_Encode(v)); break;
    }
  }
  return out;
}

TEST_F(FileSynth, EveryFileTypeHoldsTheDriversSpeechInItsCodingBehindAWellFormedHeader) {
  const Reference ref = Render();
  // One frame would not show whether header sizes add up and the ADPCM state carries on from frame
  // to frame.
  ASSERT_GT(ref.frameSamples.size(), 1u) << "the phrase should span several frames";
  const size_t n = ref.samples.size();

  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(std::string("phrase_") + std::to_string(c.type));
    ASSERT_EQ(WritePhrase(c.type, path), KX_FILE_OK);
    const std::vector<uint8_t> file = ReadBytes(path);

    size_t payloadOffset = 0;
    if (c.wrapper == 'w') {
      const auto wav = ParseWav(file);
      ASSERT_TRUE(wav);
      // The RIFF size leaves out its own 8 bytes of mark and size.
      EXPECT_EQ(wav->riffSize, file.size() - 8);
      EXPECT_EQ(wav->fmtSize, c.fmtSize);
      EXPECT_EQ(wav->format, c.format);
      EXPECT_EQ(wav->channels, 1);
      EXPECT_EQ(wav->rate, 22050u);
      EXPECT_EQ(wav->bytesPerSecond, c.bytesPerSecond);
      EXPECT_EQ(wav->blockAlign, c.blockAlign);
      EXPECT_EQ(wav->bits, c.bits);
      EXPECT_EQ(wav->dataSize, n * c.blockAlign);
      if (c.fact) {
        EXPECT_EQ(wav->extraBytes, 0);
        EXPECT_EQ(wav->chunkOrder, (std::vector<std::string>{"fmt ", "fact", "data"}));
        // A missing fact chunk reads as 0 and fails too, since n is above 0.
        EXPECT_EQ(wav->factSamples.value_or(0), n);
        EXPECT_EQ(wav->dataOffset, 58u);
      } else {
        EXPECT_EQ(wav->chunkOrder, (std::vector<std::string>{"fmt ", "data"}));
        // 12 bytes of RIFF header, 8 + 16 for fmt and 8 for the data chunk's own header make 44.
        // The two extra fmt bytes and the 12-byte fact chunk bring the other form to 58.
        EXPECT_EQ(wav->dataOffset, 44u);
      }
      payloadOffset = wav->dataOffset;
    } else if (c.wrapper == 's') {
      const auto snd = ParseSnd(file);
      ASSERT_TRUE(snd);
      EXPECT_EQ(snd->offset, 28u);
      EXPECT_EQ(snd->dataSize, n);
      EXPECT_EQ(snd->dataSize, file.size() - 28);
      // Encoding 1 is 8-bit mu-law in the Sun format.
      EXPECT_EQ(snd->encoding, 1u);
      EXPECT_EQ(snd->rate, 22050u);
      EXPECT_EQ(snd->channels, 1u);
      EXPECT_EQ(snd->annotation, 0u);
      payloadOffset = 28;
    }
    const std::vector<uint8_t> payload(file.begin() + static_cast<std::ptrdiff_t>(payloadOffset), file.end());

    switch (c.check) {
      case Check::kExact: EXPECT_EQ(payload, ExpectedPayload(c.type, ref.samples)); break;
      case Check::kPcm8: {
        ASSERT_EQ(payload.size(), n);
        // 8-bit WAV samples are unsigned with silence at 128, and one step is worth 256. Dropping
        // the low byte of 1000 gives 131, which reads back as 768: off by 232, within the bound of
        // 255.
        int32_t worst = 0;
        for (size_t i = 0; i < n; ++i)
          worst = std::max(worst, std::abs((static_cast<int32_t>(payload[i]) - 128) * 256 - ref.samples[i]));
        EXPECT_LT(worst, 256);
        break;
      }
      case Check::kAdpcm: {
        // Two samples a byte, an odd last sample of a frame left out.
        size_t bytes = 0;
        // Halved frame by frame, not over the total: two frames of 301 samples give 150 + 150
        // bytes, not 301.
        for (int32_t s : ref.frameSamples) bytes += static_cast<size_t>(s / 2);
        ASSERT_EQ(payload.size(), bytes);
        // One continuous stream, close to the speech.
        std::vector<int16_t> decoded(2 * payload.size());
        // The whole payload is decoded in one go from a zeroed state, so the writer must carry its
        // coder state across frames. A restart at a frame would put the decoder out of step and
        // lower the ratio below.
        AdpcmState state{};
        OkiAdpcm_Decode(payload.data(), decoded.data(), static_cast<int32_t>(payload.size()), 0, &state);
        double signal = 0, error = 0;
        // `at` walks the decoded samples and `from` the reference. After a frame of 301 samples
        // they move on by 300 and 301; moving both alike would compare every later frame one
        // sample off.
        size_t at = 0, from = 0;
        for (int32_t s : ref.frameSamples) {
          const size_t coded = static_cast<size_t>(s / 2) * 2;
          for (size_t i = 0; i < coded; ++i) {
            const double x = ref.samples[from + i], y = decoded[at + i];
            signal += x * x;
            error += (x - y) * (x - y);
          }
          at += coded;
          from += static_cast<size_t>(s);
        }
        ASSERT_GT(signal, 0);
        // The floor of 1.0 avoids a division by zero when the coding is perfect. 12 dB means the
        // speech has about 16 times the energy of the error.
        EXPECT_GT(10 * std::log10(signal / std::max(error, 1.0)), 12.0) << "signal to coding noise, dB";
        break;
      }
    }
  }
}

TEST_F(FileSynth, TextWithoutSpeechGivesEmptyRawFilesAndHeadersOfSizeZero) {
  // A text of marks alone gives no word, so no frame.
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.name);
    // All types write to the same path, so each call must also replace what the previous type left
    // there; a leftover byte would break the size checks.
    const std::string path = Path("silent");
    ASSERT_EQ(TextToFile_Run(c.type, Call("...", path), nullptr), KX_FILE_OK);
    const std::vector<uint8_t> file = ReadBytes(path);
    if (c.wrapper == 'r') {
      EXPECT_TRUE(file.empty());
    } else if (c.wrapper == 'w') {
      const auto wav = ParseWav(file);
      ASSERT_TRUE(wav);
      EXPECT_EQ(wav->dataSize, 0u);
      EXPECT_EQ(wav->riffSize, file.size() - 8);
      // Accepts both a fact chunk that says 0 and, for the PCM types, none at all.
      EXPECT_EQ(wav->factSamples.value_or(0), 0u);
    } else {
      const auto snd = ParseSnd(file);
      ASSERT_TRUE(snd);
      EXPECT_EQ(file.size(), 28u);
      EXPECT_EQ(snd->dataSize, 0u);
    }
  }
}

TEST_F(FileSynth, RefusalsComeBeforeTheOutputIsOpenedAndCreateNoFile) {
  const std::string path = Path("refused");
  // Rows with more than one bad argument pin the order of the checks: type, then slot, then text.
  // Swapping two checks in the file call changes the result of such a row.
  struct Case {
    int32_t type;
    const char* text;
    int32_t slot;
    int32_t result;
  };
  const Case cases[] = {
      {6, kPhrase, 0, KX_FILE_BAD_TYPE},
      {10, kPhrase, 0, KX_FILE_BAD_TYPE},
      {-1, kPhrase, 0, KX_FILE_BAD_TYPE},
      {6, nullptr, 7, KX_FILE_BAD_TYPE},  // the type comes before every other check
      {KX_FILE_WAV_PCM16, nullptr, 0, KX_FILE_BAD_TEXT},
      {KX_FILE_RAW_PCM16, "", 0, KX_FILE_EMPTY_TEXT},
      {KX_FILE_SND_MULAW, kPhrase, 7, KX_FILE_NO_SPEAKER},
      {KX_FILE_RAW_ADPCM, nullptr, 7, KX_FILE_NO_SPEAKER},  // the slot before the text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " / slot " + std::to_string(c.slot));
    // Made anew for each case so that channelsSeen starts from 0.
    PhoneTextHooks h;
    EXPECT_EQ(TextToFile_Run(c.type, Call(c.text, path, c.slot), &h.hooks), c.result);
    EXPECT_FALSE(PathExists(path));
    EXPECT_EQ(h.channelsSeen, 0);
  }
}

TEST_F(FileSynth, ASlotOfHundredOrMoreSpeaksWithTheSpeakerOfSlotZero) {
  ASSERT_EQ(WritePhrase(KX_FILE_RAW_MULAW, Path("slot0")), KX_FILE_OK);
  ASSERT_EQ(WritePhrase(KX_FILE_RAW_MULAW, Path("slot250"), 250), KX_FILE_OK);
  const auto a = ReadBytes(Path("slot0"));
  // Without this, two files that are both empty would pass as equal.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, ReadBytes(Path("slot250")));
}

TEST_F(FileSynth, BothChannelsTakenGivesMinusTwoAndLeavesAnEmptyFile) {
  int16_t status = 0;
  // Two channels are all there are, so the file call finds none left.
  TIB_variable* first = CreateVariableTIB(&status, 0, 0);
  TIB_variable* second = CreateVariableTIB(&status, 0, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const std::string path = Path("busy.wav");
  EXPECT_EQ(WritePhrase(KX_FILE_WAV_PCM16, path), KX_FILE_NO_CHANNEL);
  ASSERT_TRUE(PathExists(path));
  // The output is opened before a channel is asked for, so the file exists, but no header has been
  // written to it yet.
  EXPECT_EQ(fs::file_size(path), 0u);
  FreeVariableTIB(first);
  FreeVariableTIB(second);
  // The slots are free again, and the call gave back none it did not take.
  EXPECT_FALSE(Engine_AnyChannelTaken());
}

TEST_F(FileSynth, AnOutputThatCannotBeOpenedGivesMinusSix) {
  const std::string path = Path("no_such_folder") + "/out.wav";
  // One type for each kind of wrapper: raw, WAV and Sun.
  for (int32_t type : {KX_FILE_RAW_PCM16, KX_FILE_WAV_MULAW, KX_FILE_SND_MULAW}) {
    PhoneTextHooks h;
    EXPECT_EQ(TextToFile_Run(type, Call(kPhrase, path), &h.hooks), KX_FILE_CANNOT_OPEN);
    EXPECT_EQ(h.channelsSeen, 0) << "no channel is taken before the file is open";
  }
  EXPECT_FALSE(PathExists(path));
  EXPECT_EQ(TextToFile_Run(KX_FILE_RAW_PCM16, Call(kPhrase, ""), nullptr), KX_FILE_CANNOT_OPEN);
}

TEST_F(FileSynth, WritesThatFailOnAFullDeviceGiveMinusSixAndLeaveTheDevice) {
  // /dev/full opens normally and refuses each write for lack of space, which separates failed
  // writes from failed opens.
  if (!PathExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WritePhrase(c.type, "/dev/full"), KX_FILE_CANNOT_OPEN);
    // The clean-up after a failed write must not delete an output that was there before the call,
    // a device included.
    EXPECT_TRUE(PathExists("/dev/full"));
    EXPECT_FALSE(Engine_AnyChannelTaken());
  }
}

// Lets files of this process grow to `bytes` only; writes past it fail.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the file call can report.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ok_ = ::getrlimit(RLIMIT_FSIZE, &previous_) == 0;
    rlimit limit = previous_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without privileges.
    limit.rlim_cur = bytes;
    ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  // The limit is lifted before the signal handler goes back; the other way round, a write in
  // between could end the process.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
  bool ok_ = false;
};

TEST_F(FileSynth, AFailedWriteRemovesAFileTheCallCreatedButNotOneThatWasThere) {
  const std::string fresh = Path("cut_fresh.wav");
  const std::string existing = Path("cut_existing.wav");
  { std::ofstream(existing) << "an older file"; }
  // The results are kept and checked after the block, so the limit no longer holds while the test
  // framework reports. 4096 bytes must stay below the size of the phrase's WAV file, or neither
  // write fails.
  int32_t freshResult = 0, existingResult = 0;
  {
    FileSizeLimit limit(4096);
    if (!limit.ok()) GTEST_SKIP() << "cannot limit the file size";
    freshResult = WritePhrase(KX_FILE_WAV_PCM16, fresh);
    existingResult = WritePhrase(KX_FILE_WAV_PCM16, existing);
  }
  EXPECT_EQ(freshResult, KX_FILE_CANNOT_OPEN);
  EXPECT_FALSE(PathExists(fresh));
  EXPECT_EQ(existingResult, KX_FILE_CANNOT_OPEN);
  EXPECT_TRUE(PathExists(existing));
  EXPECT_FALSE(Engine_AnyChannelTaken());
}

TEST_F(FileSynth, AFileStopsBeforeTheFrameThatWouldPassItsSizeLimit) {
  const Reference ref = Render();
  // More than two frames, so the second one is not the last, which may be short enough to fit into
  // the half frame of room.
  ASSERT_GT(ref.frameSamples.size(), 2u);
  // A-law takes one byte a sample, so a first frame of 1000 samples gives a limit of 58 + 1000 +
  // 500 = 1558 bytes and the file ends at 1058.
  const int32_t first = ref.frameSamples[0];
  const std::string path = Path("limited.wav");
  // Room for the header and one and a half frames: the second frame stays out.
  ASSERT_EQ(WritePhrase(KX_FILE_WAV_ALAW, path, 0, 58 + first + first / 2), KX_FILE_OK);
  const auto file = ReadBytes(path);
  const auto wav = ParseWav(file);
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->dataSize, static_cast<uint32_t>(first));
  // The header must announce what was written, not what the text would have given. Stopping at the
  // limit still counts as success.
  EXPECT_EQ(wav->factSamples.value_or(0), static_cast<uint32_t>(first));
  EXPECT_EQ(wav->riffSize, file.size() - 8);
}

TEST_F(FileSynth, TheExportsRunTheWriterOfTheirType) {
  const std::string path = Path("export.snd");
  EXPECT_EQ(KX_FN(KX_TextToFile)(6, "Hello.", path.c_str(), 0, -1, -1, -1, -1, 0, 0), KX_FILE_BAD_TYPE);
  EXPECT_EQ(KX_FN(KX_TextToFileExt)(10, "Hello.", path.c_str(), 0, -1, -1, -1, -1, -1, 0, 0), KX_FILE_BAD_TYPE);
  EXPECT_EQ(KX_FN(KX_TextToFile)(KX_FILE_SND_MULAW, "", path.c_str(), 0, -1, -1, -1, -1, 0, 0),
            KX_FILE_EMPTY_TEXT);
  EXPECT_FALSE(PathExists(path));
  // Plain text through the exports: a Sun header over the mu-law bytes.
  EXPECT_EQ(KX_FN(KX_TextToFile)(KX_FILE_SND_MULAW, "Hello.", path.c_str(), 250, -1, -1, -1, -1, 0, 0),
            KX_FILE_OK);
  const std::vector<uint8_t> file = ReadBytes(path);
  const auto snd = ParseSnd(file);
  ASSERT_TRUE(snd);
  EXPECT_GT(snd->dataSize, 0u);
  EXPECT_EQ(snd->dataSize, file.size() - 28);
  // The extended call takes one setting more than the plain one, here 300. It writes over the Sun
  // file, and ParseWav fails if bytes of that file remain behind the data.
  EXPECT_EQ(KX_FN(KX_TextToFileExt)(KX_FILE_WAV_PCM8, "Hello.", path.c_str(), 0, -1, -1, -1, -1, 300, 0, 0),
            KX_FILE_OK);
  EXPECT_TRUE(ParseWav(ReadBytes(path)));
}

TEST(WavHeaderBuilder, FormatsNoFileTypeUsesStillGiveConsistentHeaders) {
  // `code` is the builder's own number for a format and `format` the tag in the file. A size is 12
  // + 8 + fmtSize + 8, plus 12 for a fact chunk: 90 for MS ADPCM with its 50-byte fmt chunk. Its
  // byte rate is 22050 * 128 / 244, about 11567.
  struct Case {
    int32_t code;
    int32_t size;
    uint16_t format, blockAlign, bits, extraBytes;
    uint32_t fmtSize, bytesPerSecond;
  };
  const Case cases[] = {
      {kWavFormatMsAdpcm, 90, 2, 128, 4, 32, 50, 11567},
      {kWavFormatImaAdpcm, 60, 17, 256, 4, 2, 20, 11178},
      {kWavFormatGsm610, 60, 49, 65, 0, 2, 20, 4479},
      {kWavFormatPcm8, 44, 1, 1, 8, 0, 16, 22050},
      {5, 56, 0, 0, 0, 0, 16, 0},  // unknown: format 0, no rate of bytes or block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    WavHeader h;
    WavHeader_Init(&h, c.code);
    // 1000 is added to the data bytes and 2000 to the sample count that the fact chunk shows.
    ASSERT_TRUE(WavHeader_AddData(&h, 1000, 2000));
    std::vector<uint8_t> bytes(kWavHeaderMaxBytes);
    ASSERT_EQ(WavHeader_Encode(&h, bytes.data()), c.size);
    EXPECT_EQ(WavHeader_Size(&h), c.size);
    bytes.resize(static_cast<size_t>(c.size));
    // ParseWav insists that the data ends the file, so the 1000 announced bytes must really follow
    // the header.
    bytes.resize(bytes.size() + 1000, 0);  // the data the sizes announce
    const auto wav = ParseWav(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->riffSize, bytes.size() - 8);
    EXPECT_EQ(wav->format, c.format);
    EXPECT_EQ(wav->fmtSize, c.fmtSize);
    EXPECT_EQ(wav->blockAlign, c.blockAlign);
    EXPECT_EQ(wav->bits, c.bits);
    EXPECT_EQ(wav->bytesPerSecond, c.bytesPerSecond);
    EXPECT_EQ(wav->extraBytes, c.extraBytes);
    // Only PCM goes without a fact chunk; even the unknown format 0 gets one.
    EXPECT_EQ(wav->factSamples.has_value(), c.format != 1);
    if (wav->factSamples) {
      EXPECT_EQ(*wav->factSamples, 2000u);
    }
  }
  // MS ADPCM: 244 samples a block, then the seven standard coefficient pairs.
  WavHeader h;
  WavHeader_Init(&h, kWavFormatMsAdpcm);
  uint8_t b[kWavHeaderMaxBytes];
  WavHeader_Encode(&h, b);
  // The fmt body starts at 20, and 16 common bytes plus the 2-byte extension count put the
  // extension at 38: samples a block, number of pairs, then pairs of 4 bytes from 42. Together
  // they fill the 32 extra bytes, 2 + 2 + 7 * 4.
  EXPECT_EQ(Le16(b + 38), 244);
  EXPECT_EQ(Le16(b + 40), 7);
  // The sixth pair, at 42 + 4 * 5 = 62. The coefficients are signed, hence the casts.
  EXPECT_EQ(static_cast<int16_t>(Le16(b + 42 + 4 * 5)), 460);
  EXPECT_EQ(static_cast<int16_t>(Le16(b + 42 + 4 * 5 + 2)), -208);
}

TEST(WavHeaderBuilder, SizesThatWouldPassThirtyTwoBitsAreRefused) {
  WavHeader h;
  WavHeader_Init(&h, kWavFormatALaw);
  // The A-law header is 58 bytes, of which the RIFF size counts 50, so this is the largest data
  // size that still fits: the RIFF size becomes exactly UINT32_MAX.
  ASSERT_TRUE(WavHeader_AddData(&h, UINT32_MAX - 50, UINT32_MAX - 50));
  // The data size alone could still grow by 1; it is the RIFF size that would wrap. A refused
  // addition must leave both sizes as they were.
  EXPECT_FALSE(WavHeader_AddData(&h, 1, 1));
  EXPECT_EQ(h.dataSize, UINT32_MAX - 50);
  EXPECT_EQ(h.riffSize, UINT32_MAX);
}

}  // namespace
