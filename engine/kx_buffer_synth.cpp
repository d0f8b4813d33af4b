// The frame-wise buffer calls with and without sync records.
#include "engine/kx_buffer_synth.h"

#include <algorithm>
#include <cstring>

#include "core/kx_codecs.h"
#include "engine/kx_api_internal.h"
#include "engine/kx_drivers.h"
#include "engine/kx_engine.h"
#include "engine/kx_length_log.h"
#include "engine/kx_sync_frame.h"
#include "engine/kx_text_prepare.h"

namespace {

static_assert(KX_BUFFER_BYTES_PCM16 == kFrameBytes, "a 16-bit buffer is one engine frame");
static_assert(KX_BUFFER_BYTES_LAW == kFrameSamples, "a G.711 buffer is one byte per sample of a frame");
static_assert(KX_BUFFER_BYTES_ADPCM == kFrameSamples / 2, "an ADPCM buffer is two samples per byte");

// What one call works on once its checks have passed.
struct BufferCall {
  const BufferRequest& request;
  int32_t size;     // bytes of a full buffer
  int32_t number;   // the channel number, 0 or 1
  uint8_t* out;     // the caller's buffer
  const BufferSetup* setup;
};

void Store(int32_t* where, int32_t value) {
  if (where != nullptr) *where = value;
}

// The engine frame buffer and the carry buffer of a channel.
int16_t* FrameBuffer(TIB_variable* channel) { return channel->stageNodes[0]->buffer; }
uint8_t* CarryBuffer(TIB_variable* channel) { return reinterpret_cast<uint8_t*>(channel->stageNodes[1]->buffer); }

// Ends the synthesis on a channel number: closes its length log (which
// writes its totals), frees the channel and clears the table entry.
void BufferSynth_Free(const BufferCall& call) {
  const int32_t number = call.number;
  TIB_variable* channel = ChannelTable.channel[number];
  ChannelTable.channel[number] = nullptr;
  ChannelTable.carry[number] = 0;
  ChannelTable.type[number] = 0;
  if (channel == nullptr) return;
  if (call.setup != nullptr && call.setup->done != nullptr) call.setup->done(channel, call.setup->context);
  LengthSyncLog_Close(channel->lengthLog);
  channel->lengthLog = nullptr;
  Channel_Destroy(channel);
}

// Codes the 16-bit frame of `bytes` bytes in place: every coded byte lands
// before the samples still to be read. The coded bytes.
int32_t Frame_Code(int16_t* frame, int32_t bytes, int32_t type, int32_t frameNumber, AdpcmState* adpcm) {
  const int32_t samples = bytes / 2;
  auto* coded = reinterpret_cast<uint8_t*>(frame);
  switch (type) {
    case KX_BUFFER_ALAW: return ALaw_EncodeBuffer(frame, coded, samples);
    case KX_BUFFER_MULAW: return MuLaw_EncodeBuffer(frame, coded, samples);
    case KX_BUFFER_ADPCM: return OkiAdpcm_Encode(frame, coded, samples, frameNumber, adpcm);
    default: return samples * 2;
  }
}

// The channel's records go out with a buffer of the calls with sync records.
void HandOut(const BufferCall& call, TIB_variable* channel) {
  if (call.request.sync != nullptr) *call.request.sync = channel->stream.syncNew;
  if (call.request.marks != nullptr) *call.request.marks = channel->markupItems;
}

// A buffer of `bytes` bytes has been delivered: the byte count, and for the
// calls with sync records the frame fields and the marks of that buffer.
int32_t Deliver(const BufferCall& call, TIB_variable* channel, int32_t bytes) {
  Store(call.request.byteCount, bytes);
  if (call.request.withSync) {
    SyncFrame_Deliver(channel, bytes, call.request.type, call.request.flag == KX_FLAG_START ? 0 : 1);
    HandOut(call, channel);
  }
  return KX_BUFFER_MORE;
}

// The text has ended with `delivered` bytes in the caller's buffer.
int32_t Finish(const BufferCall& call, TIB_variable* channel, int32_t delivered) {
  if (!call.request.withSync) {
    BufferSynth_Free(call);
    Store(call.request.byteCount, delivered);
    return KX_BUFFER_DONE;
  }
  // With sync records the last part buffer is a buffer like the others;
  // the call after it gives the marks after the last word their place.
  if (delivered > 0) return Deliver(call, channel, delivered);
  if (SyncFrame_ResolveRemaining(channel)) {
    Store(call.request.byteCount, 0);
    HandOut(call, channel);
    return KX_BUFFER_MORE;
  }
  BufferSynth_Free(call);
  Store(call.request.byteCount, 0);
  return KX_BUFFER_DONE;
}

// Fills the caller's buffer from engine frames after the `delivered` bytes
// it already holds.
int32_t Fill(const BufferCall& call, const TIB_fixed* speaker, TIB_variable* channel, int32_t delivered) {
  const BufferRequest& request = call.request;
  // The ADPCM state starts afresh only with the synthesis.
  int32_t frameNumber = request.flag == KX_FLAG_START ? 0 : 1;
  while (channel->stream.end == 0) {
    int16_t* frame = FrameBuffer(channel);
    const int32_t bytes = Channel_NextFrame(speaker, channel, frame);
    if (bytes <= 0) break;
    LengthSyncLog_WriteWords(channel, channel->text);
    const int32_t coded = Frame_Code(frame, std::min(bytes, kFrameBytes), request.type, frameNumber++, &channel->adpcm);
    const auto* src = reinterpret_cast<const uint8_t*>(frame);
    if (delivered + coded < call.size) {
      std::memcpy(call.out + delivered, src, static_cast<size_t>(coded));
      delivered += coded;
      continue;
    }
    const int32_t fits = call.size - delivered;
    const int32_t carry = coded - fits;
    if (carry > kFrameBytes) {
      BufferSynth_Free(call);
      Store(request.byteCount, 0);
      return KX_BUFFER_OVERFLOW;
    }
    std::memcpy(call.out + delivered, src, static_cast<size_t>(fits));
    std::memmove(CarryBuffer(channel), src + fits, static_cast<size_t>(carry));
    ChannelTable.carry[call.number] = carry;
    return Deliver(call, channel, call.size);
  }
  return Finish(call, channel, delivered);
}

int32_t Start(const BufferCall& call, const TIB_fixed* speaker) {
  const BufferSetup* setup = call.setup;
  const BufferRequest& request = call.request;
  if (request.text == nullptr) return KX_BUFFER_BAD_TEXT;
  if (request.text[0] == '\0') return KX_BUFFER_EMPTY_TEXT;
  if (ChannelTable.channel[call.number] != nullptr) return KX_BUFFER_BUSY;

  const int32_t slot = Api_ClampSlot(request.slot);
  int16_t status = 0;
  TIB_variable* channel = request.withSync ? CreateVariableTIB_UserConfig(&status, request.userDict, slot,
                                                                          request.userConfig)
                                           : CreateVariableTIB(&status, request.userDict, slot);
  if (channel != nullptr && status != 1) {
    Channel_Destroy(channel);
    channel = nullptr;
  }
  // The speaker the channel was made with: an unload (and a new load) may
  // have come between the caller's check and the channel.
  if (channel != nullptr && (speaker = channel->speakerBlock) == nullptr) {
    Channel_Destroy(channel);
    Store(request.byteCount, 0);
    return KX_BUFFER_NO_SPEAKER;
  }
  ChannelTable.channel[call.number] = channel;
  ChannelTable.carry[call.number] = 0;
  if (channel == nullptr) return KX_BUFFER_NO_CHANNEL;
  ChannelTable.type[call.number] = request.type;

  // The calls with sync records take no comma pause: the channel keeps -1,
  // the speaker's.
  if (!request.withSync) Channel_SetCommaPause(speaker, channel, request.commaPause);
  Channel_SetCallSettings(speaker, channel, request.pitch, request.speed, request.volume, request.sentencePause,
                          request.textMode);
  channel->lengthLog = LengthSyncLog_Create(slot);
  if (setup != nullptr && setup->prepare != nullptr) setup->prepare(channel, setup->context);

  char* text = InitialTextProcess(channel, request.text, 0);
  if (text == nullptr) {
    BufferSynth_Free(call);
    Store(request.byteCount, 0);
    return KX_BUFFER_BAD_TEXT;
  }
  // A text without a speakable sentence sets the end flag: the fill then
  // ends the synthesis at once.
  Channel_Start(speaker, channel, text);
  return Fill(call, speaker, channel, 0);
}

int32_t Next(const BufferCall& call) {
  TIB_variable* channel = ChannelTable.channel[call.number];
  // The channel renders with the speaker it was made for.
  const TIB_fixed* speaker = channel->speakerBlock;
  int32_t delivered = 0;
  const int32_t carry = ChannelTable.carry[call.number];
  if (carry > 0) {
    if (carry > call.size) {
      BufferSynth_Free(call);
      Store(call.request.byteCount, 0);
      return KX_BUFFER_OVERFLOW;
    }
    std::memcpy(call.out, CarryBuffer(channel), static_cast<size_t>(carry));
    delivered = carry;
    ChannelTable.carry[call.number] = 0;
  }
  return Fill(call, speaker, channel, delivered);
}

int32_t Stop(const BufferCall& call) {
  if (call.request.withSync) SyncFrame_ResolveRemaining(ChannelTable.channel[call.number]);
  BufferSynth_Free(call);
  Store(call.request.byteCount, 0);
  return KX_BUFFER_DONE;
}

}  // namespace

int32_t BufferSynth_SizeOfType(int32_t type) {
  switch (type) {
    case KX_BUFFER_PCM16: return KX_BUFFER_BYTES_PCM16;
    case KX_BUFFER_ALAW:
    case KX_BUFFER_MULAW: return KX_BUFFER_BYTES_LAW;
    case KX_BUFFER_ADPCM: return KX_BUFFER_BYTES_ADPCM;
    default: return 0;
  }
}

int32_t SyncBuffer_SizeOfType(int32_t type) {
  // Taken unsigned: negative types are refused too.
  return static_cast<uint32_t>(type) <= KX_BUFFER_MULAW ? BufferSynth_SizeOfType(type) : 0;
}

int32_t BufferSynth_Run(const BufferRequest& request, const BufferSetup* setup) {
  const int32_t size = request.withSync ? SyncBuffer_SizeOfType(request.type) : BufferSynth_SizeOfType(request.type);
  if (size == 0) return KX_BUFFER_BAD_TYPE;
  // A host that reads the out-pointers after a size query, a refused or a
  // final call finds nothing; the records go out only with a buffer.
  if (request.withSync) {
    if (request.sync != nullptr) *request.sync = nullptr;
    if (request.marks != nullptr) *request.marks = nullptr;
  }
  if (request.flag < 0) {
    Store(request.byteCount, size);
    return size;
  }

  const int32_t slot = Api_ClampSlot(request.slot);
  const TIB_fixed* speaker = Engine_LoadedSpeaker(slot);
  if (speaker == nullptr) {
    Store(request.byteCount, 0);
    return KX_BUFFER_NO_SPEAKER;
  }
  if (request.channel != 0 && request.channel != 1) return KX_BUFFER_NO_CHANNEL;
  if (request.channel >= speaker->channelLimit) return KX_BUFFER_NO_CHANNEL;
  if (request.buffer == nullptr) return KX_BUFFER_NULL_BUFFER;

  const BufferCall call{request, size, request.channel, static_cast<uint8_t*>(request.buffer), setup};
  if (request.flag == KX_FLAG_START) return Start(call, speaker);
  if (ChannelTable.channel[call.number] == nullptr) return KX_BUFFER_NO_CHANNEL;
  // The coding belongs to the synthesis: a call that asks for another one
  // is refused and the synthesis goes on as it was.
  if (request.type != ChannelTable.type[call.number]) return KX_BUFFER_BAD_TYPE;
  if (request.flag == KX_FLAG_NEXT) return Next(call);
  return Stop(call);
}
