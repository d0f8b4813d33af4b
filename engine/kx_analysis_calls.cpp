// The phoneme string, transcription and verification calls, and the default
// user-file names.
#include "engine/kx_analysis_calls.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "backend/analysis_text.h"
#include "core/kx_mem.h"
#include "engine/kx_api_internal.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_text_prepare.h"
#include "kx_tts.h"
#include "lang_build.h"

namespace {

// The first loaded speaker slot in the order 0 to 99; -1 when none is.
int32_t FirstLoadedSlot() {
  for (int32_t slot = 0; slot < kSpeakerSlots; ++slot) {
    if (Engine_LoadedSpeaker(slot) != nullptr) return slot;
  }
  return -1;
}

// Where one call's text goes: the caller's buffer, its size (0 or less:
// not checked), and how much of it is used.
struct AnalysisOutput {
  char* buffer;  // null: measure only
  int32_t size;
  int32_t used = 0;
  int64_t total = 0;  // characters of every sentence, written or not
  bool cut = false;   // a sentence did not fit
};

// Appends the current sentence's text. The builder is run once to count;
// when the text does not fit the rest of a bounded buffer it is built aside
// and cut, so nothing ever lands past the buffer.
template <typename Build>
void AnalysisOutput_Sentence(AnalysisOutput* out, const SentenceRecord* sentence, Build build) {
  const int32_t n = build(sentence, nullptr, 0);
  if (n <= 0) return;
  out->total += n;
  if (out->buffer == nullptr || out->cut) return;
  if (out->size <= 0) {
    out->used += build(sentence, out->buffer + out->used, 1);
    return;
  }
  if (static_cast<int64_t>(out->used) + n < out->size) {
    out->used += build(sentence, out->buffer + out->used, 1);
    return;
  }
  out->cut = true;
  const int32_t room = out->size - 1 - out->used;
  auto* aside = static_cast<char*>(Mem_Alloc(n + 1));
  if (aside != nullptr) {
    aside[0] = '\0';
    build(sentence, aside, 1);
    std::memcpy(out->buffer + out->used, aside, static_cast<size_t>(room));
    Mem_Free(aside);
    out->used += room;
  }
  out->buffer[out->used] = '\0';
}

struct AnalysisSettings {
  int32_t pitch, speed, volume, sentencePause, textMode;
};

// The steps the phoneme and transcription calls share: checks, channel,
// settings, preparation, then each sentence's text.
template <typename Build>
int32_t AnalysisText_Run(const char* text, char* output, int32_t* outLength, int32_t writeFlag,
                         int32_t userDict, const AnalysisSettings& settings, Build build) {
  // On a writing pass the out length brings the buffer's size.
  const int32_t size = outLength != nullptr ? *outLength : 0;
  if (outLength != nullptr) *outLength = 0;
  const int32_t slot = FirstLoadedSlot();
  if (slot < 0) return KX_PHONEME_NO_SPEAKER;
  if (text == nullptr) return KX_PHONEME_BAD_TEXT;
  if (text[0] == '\0') return KX_PHONEME_EMPTY_TEXT;
  const bool write = writeFlag > 0;
  if (outLength == nullptr || (write && output == nullptr)) return KX_PHONEME_NULL_OUTPUT;

  const TIB_fixed* speaker = Engine_LoadedSpeaker(slot);
  int16_t status = 0;
  TIB_variable* channel = CreateVariableTIB(&status, userDict, slot);
  // The speaker must still be the one found, now that the channel holds it.
  if (channel == nullptr || status != 1 || speaker == nullptr || channel->speakerBlock != speaker) {
    FreeVariableTIB(channel);
    return KX_PHONEME_NO_CHANNEL;
  }
  Channel_SetCallSettings(speaker, channel, settings.pitch, settings.speed, settings.volume,
                          settings.sentencePause, settings.textMode);
  char* internal = InitialTextProcess(channel, text, 0);
  if (internal == nullptr) {
    FreeVariableTIB(channel);
    return KX_PHONEME_BAD_TEXT;
  }
  const bool ready = Channel_Start(speaker, channel, internal) >= 0;

  AnalysisOutput out{write ? output : nullptr, size};
  if (out.buffer != nullptr) out.buffer[0] = '\0';
  const SentenceRecord* sentence = channel->sentence;
  if (ready && sentence->wordCount > 0) AnalysisOutput_Sentence(&out, sentence, build);
  while (channel->stream.end == 0) {
    // Failed and empty sentences are passed over; only a failure that ends
    // the text fails the call.
    const int32_t result = Channel_AnalyseOnly(speaker, channel);
    if (channel->stream.end != 0) {
      if (result < 0) {
        FreeVariableTIB(channel);
        return KX_PHONEME_FAILED;
      }
      break;
    }
    if (result < 0 || sentence->wordCount <= 0) continue;
    AnalysisOutput_Sentence(&out, sentence, build);
  }
  FreeVariableTIB(channel);

  const int64_t needed = out.total + 1;
  *outLength = needed > INT32_MAX ? INT32_MAX : static_cast<int32_t>(needed);
  return out.cut ? KX_PHONEME_TOO_SMALL : KX_PHONEME_OK;
}

// One buffer per pair of default-name calls.
char gUserDictName[KX_PATH_SIZE];
[[maybe_unused]] char gUserConfigName[KX_PATH_SIZE];

[[maybe_unused]] constexpr const char* kUserConfigFileName = "uservoice.cfg";

const char* DefaultName_Format(char (&out)[KX_PATH_SIZE], int32_t relative, const char* fileName) {
  int written = 0;
  if (relative == 1) {
    written = std::snprintf(out, sizeof out, "data-common/%s", fileName);
  } else {
    const TIB_Mcommon* common = CommonBlock;
    if (common == nullptr) return nullptr;
    written = std::snprintf(out, sizeof out, "%s%s", common->dataPath, fileName);
  }
  if (written < 0 || written >= static_cast<int>(sizeof out)) {
    out[0] = '\0';
    return nullptr;
  }
  return out;
}

}  // namespace

int32_t TextToPhoneme_Run(const PhonemeCall& call) {
  const int32_t alphabet = PhonemeAlphabet_Normalise(call.alphabet);
  // The speaker's own settings: the phoneme string does not depend on them.
  const AnalysisSettings settings{-1, -1, -1, -1, -1};
  return AnalysisText_Run(call.text, call.output, call.outLength, call.writeFlag, call.userDict, settings,
                          [&](const SentenceRecord* sentence, char* at, int32_t write) {
                            return PhonemeString_Build(sentence, at, write, call.stress, call.syllable, alphabet);
                          });
}

int32_t TextToTranscription_Run(const TranscriptionCall& call) {
  const AnalysisSettings settings{call.pitch, call.speed, call.volume, call.sentencePause, call.textMode};
  return AnalysisText_Run(call.text, call.output, call.outLength, call.writeFlag, call.userDict, settings,
                          [&](const SentenceRecord* sentence, char* at, int32_t write) {
                            return Transcription_Build(sentence, at, write, call.textMode);
                          });
}

int32_t VerifyTTS_Run(const char* text, int32_t slot, int32_t userDict, int32_t textMode) {
  slot = Api_ClampSlot(slot);
  const TIB_fixed* speaker = Engine_LoadedSpeaker(slot);
  if (speaker == nullptr) return KX_VERIFY_NO_SPEAKER;
  if (text == nullptr) return KX_VERIFY_BAD_TEXT;
  if (text[0] == '\0') return KX_VERIFY_EMPTY_TEXT;
  int16_t status = 0;
  TIB_variable* channel = CreateVariableTIB(&status, userDict, slot);
  if (channel == nullptr || status != 1 || channel->speakerBlock != speaker) {
    FreeVariableTIB(channel);
    return KX_VERIFY_NO_CHANNEL;
  }
  Channel_SetCallSettings(speaker, channel, -1, -1, -1, -1, textMode);
  char* internal = InitialTextProcess(channel, text, 0);
  int32_t result = KX_VERIFY_OK;
  if (internal == nullptr) {
    result = KX_VERIFY_BAD_TEXT;
  } else if (Channel_Start(speaker, channel, internal) < 0) {
    result = KX_VERIFY_NO_SENTENCE;
  }
  FreeVariableTIB(channel);
  return result;
}

const char* DefaultUserDict_Name(int32_t relative) {
  return DefaultName_Format(gUserDictName, relative, kUserDictRelativeName);
}

const char* DefaultUserConfig_Name(int32_t relative) {
#if KX_HAS_USER_CONFIG
  return DefaultName_Format(gUserConfigName, relative, kUserConfigFileName);
#else
  (void)relative;
  return nullptr;
#endif
}
