// Exported sync records and the frame-wise calls that hand them out.
//
// The synthesis drivers are not in this build yet: the frame-wise calls answer the type check and the size query and
// otherwise find no speaker in the slot.
#include "kx_tts.h"

namespace {

// Buffer bytes of the sample codings of the sync-record calls (0 to 2);
// 0 for any other type, negative types included.
int32_t SyncBuffer_SizeOfType(int32_t type) {
  switch (static_cast<uint32_t>(type)) {
    case KX_BUFFER_PCM16: return KX_BUFFER_BYTES_PCM16;
    case KX_BUFFER_ALAW:
    case KX_BUFFER_MULAW: return KX_BUFFER_BYTES_LAW;
    default: return 0;
  }
}

int32_t SyncBuffer_Refuse(int32_t type, int32_t* byteCount, int32_t flag, SyncInfo_New** sync,
                          MarkupItemList** marks) {
  const int32_t size = SyncBuffer_SizeOfType(type);
  if (size == 0) return KX_BUFFER_BAD_TYPE;
  // A host that reads the out-pointers after a refused call finds nothing.
  if (sync != nullptr) *sync = nullptr;
  if (marks != nullptr) *marks = nullptr;
  if (flag < 0) {
    if (byteCount != nullptr) *byteCount = size;
    return size;
  }
  if (byteCount != nullptr) *byteCount = 0;
  return KX_BUFFER_NO_SPEAKER;
}

}  // namespace

extern "C" {








KX_API int32_t KX_FN(KX_TextToBufferEX)(int32_t type, const char*, void*, int32_t* byteCount,
                                        int32_t flag, int32_t, int32_t, SyncInfo_New** sync,
                                        MarkupItemList** marks, int32_t, int32_t, int32_t,
                                        int32_t, int32_t, int32_t) KX_NOTHROW {
  return SyncBuffer_Refuse(type, byteCount, flag, sync, marks);
}

#if KX_HAS_USER_CONFIG
KX_API int32_t KX_FN(KX_TextToBufferEX_UserConfig)(int32_t type, const char*, void*,
                                                   int32_t* byteCount, int32_t flag, int32_t,
                                                   int32_t, SyncInfo_New** sync,
                                                   MarkupItemList** marks, int32_t, int32_t,
                                                   int32_t, int32_t, int32_t, int32_t,
                                                   int32_t) KX_NOTHROW {
  return SyncBuffer_Refuse(type, byteCount, flag, sync, marks);
}
#endif

}  // extern "C"
