/*
 * kx_tts.h - the exported C interface of the text-to-speech engine.
 *
 * One source tree gives three libraries; each exports the same calls under
 * its own language suffix:
 *
 *   libkx_ire  Irish English      suffix _IRE   (build macro KX_LANG_IRE)
 *   libkx_ste  Scottish English   suffix _STE   (build macro KX_LANG_STE)
 *   libkx_cfr  Canadian French    suffix _CFR   (build macro KX_LANG_CFR)
 *
 * Define one of the build macros before including this header (the Irish
 * build is the default). Names are written through KX_FN, which appends the
 * suffix: KX_FN(KX_TextToBuffer) is KX_TextToBuffer_IRE in the Irish build.
 * KX_LOADTTS_COMMON carries no suffix in any build, and KXDUMP_MakeInfo keeps
 * its KXDUMP prefix (KXDUMP_MakeInfo_IRE).
 *
 * The French build has no user-configuration calls and no speaker-identifier
 * query; KX_HAS_USER_CONFIG and KX_HAS_SPEAKER_ID tell which build this is.
 *
 * Every library also exports the libopus decoder functions under their own
 * names (opus_decoder_create, opus_decode, opus_decoder_destroy, ...). They
 * are declared by <opus/opus.h>, not here.
 *
 * Conventions of the calls: a speaker slot of 100 or more (taken unsigned,
 * so negative slots too) means slot 0 unless a call says otherwise; strings
 * are NUL-terminated single-byte Latin-1 text and are never kept by the
 * engine; texts returned by pointer belong to the engine and are overwritten
 * by the next call of the same export.
 */
#ifndef KX_TTS_H
#define KX_TTS_H

#include <stdint.h>

/* ---- build selection ---------------------------------------------------- */

#if (defined(KX_LANG_IRE) + defined(KX_LANG_STE) + defined(KX_LANG_CFR)) > 1
#error "define at most one of KX_LANG_IRE, KX_LANG_STE and KX_LANG_CFR"
#endif

#if defined(KX_LANG_CFR)
#define KX_SUFFIX _CFR
#define KX_SUFFIX_STRING "_CFR"
#define KX_HAS_USER_CONFIG 0
#define KX_HAS_SPEAKER_ID 0
#define KX_VERSION_FIRST 3
#define KX_VERSION_SECOND 12
#define KX_VERSION_THIRD 7
#define KX_VERSION_FOURTH 1
#define KX_BUILD_DATE "Nov 11 2021"
#elif defined(KX_LANG_STE)
#define KX_SUFFIX _STE
#define KX_SUFFIX_STRING "_STE"
#define KX_HAS_USER_CONFIG 1
#define KX_HAS_SPEAKER_ID 1
#define KX_VERSION_FIRST 3
#define KX_VERSION_SECOND 12
#define KX_VERSION_THIRD 9
#define KX_VERSION_FOURTH 1
#define KX_BUILD_DATE "Nov 13 2022"
#else
#define KX_SUFFIX _IRE
#define KX_SUFFIX_STRING "_IRE"
#define KX_HAS_USER_CONFIG 1
#define KX_HAS_SPEAKER_ID 1
#define KX_VERSION_FIRST 3
#define KX_VERSION_SECOND 12
#define KX_VERSION_THIRD 9
#define KX_VERSION_FOURTH 0
#define KX_BUILD_DATE "Nov 13 2022"
#endif

#define KX_PASTE_(a, b) a##b
#define KX_PASTE(a, b) KX_PASTE_(a, b)
#define KX_STRINGIFY_(x) #x
#define KX_STRINGIFY(x) KX_STRINGIFY_(x)
/* The exported name of a call in this build, and that name as a string. */
#define KX_FN(name) KX_PASTE(name, KX_SUFFIX)
#define KX_FN_NAME(name) KX_STRINGIFY(KX_FN(name))

#define KX_API __attribute__((visibility("default")))

#ifdef __cplusplus
/* No exception ever crosses the C interface: a throw inside a call ends the
 * process instead of unwinding into a C host. */
#define KX_NOTHROW noexcept
extern "C" {
#else
#define KX_NOTHROW
#endif

/* ---- fixed sizes -------------------------------------------------------- */

enum {
  KX_SPEAKER_SLOTS = 100,   /* speaker slots 0..99 */
  KX_CHANNELS = 2,          /* synthesis channels (frame-wise channel 0, 1) */
  KX_USER_DICT_SLOTS = 2,   /* user dictionary indexes 0, 1 */
  KX_SAMPLE_RATE = 22050,   /* output sample rate, mono */
  KX_PATH_SIZE = 512,       /* folder and file name buffers */
  KX_SYNC_WORDS = 600       /* word entries of a sync record ring */
};

/* ---- load codes (KX_LOADTTS_*) ---------------------------------------- */

enum {
  KX_LOAD_OK = 0,            /* the slot is loaded */
  KX_LOAD_OTHER_FOLDER = 1,  /* slot already loaded from another folder: nothing changed */
  KX_LOAD_NO_MEMORY = 2,     /* common or speaker block could not be allocated */
  KX_LOAD_TAGGER = 3,        /* tagger data */
  KX_LOAD_BREAK_TREE = 4,    /* break tree */
  KX_LOAD_DIST_TABLE = 6,    /* distance table */
  KX_LOAD_PHONE_INDEX = 7,   /* phone index */
  KX_LOAD_PROSODY_TREES = 8, /* pitch or duration trees */
  KX_LOAD_UNIT_DATA = 9,     /* a unit data file (".dat") */
  KX_LOAD_PITCH_MARKS = 10,  /* a pitch-mark file (".upm") */
  KX_LOAD_HISTORY = 11       /* unit-history files (history mode) could not be read */
};

/* ---- buffer calls (KX_TextToBuffer*) ---------------------------------- */

/* Sample coding (type argument). The sync-record calls take 0 to 2 only. */
enum {
  KX_BUFFER_PCM16 = 0, /* 16-bit linear PCM, host byte order */
  KX_BUFFER_ALAW = 1,  /* G.711 A-law */
  KX_BUFFER_MULAW = 2, /* G.711 mu-law */
  KX_BUFFER_ADPCM = 3  /* Dialogic (OKI) 4-bit ADPCM, two samples a byte */
};

/* Bytes of one buffer (one engine frame of 4134 samples) per coding. */
enum {
  KX_BUFFER_BYTES_PCM16 = 8268,
  KX_BUFFER_BYTES_LAW = 4134,
  KX_BUFFER_BYTES_ADPCM = 2067
};

/* Flag argument: a negative flag is a size query, 2 or more a stop. */
enum {
  KX_FLAG_SIZE_QUERY = -1,
  KX_FLAG_START = 0,
  KX_FLAG_NEXT = 1,
  KX_FLAG_STOP = 2
};

/* Results of the buffer calls (a size query returns the buffer size). */
enum {
  KX_BUFFER_MORE = 0,          /* a full buffer: call again with KX_FLAG_NEXT */
  KX_BUFFER_DONE = 1,          /* last buffer delivered or stop done; channel freed */
  KX_BUFFER_BAD_TYPE = -1,
  KX_BUFFER_NO_CHANNEL = -2,   /* bad channel number, idle channel, or no free channel */
  KX_BUFFER_BAD_TEXT = -3,     /* null text or the text could not be prepared */
  KX_BUFFER_EMPTY_TEXT = -4,
  KX_BUFFER_NULL_BUFFER = -5,
  KX_BUFFER_NO_SPEAKER = -6,
  KX_BUFFER_BUSY = -7,         /* start on a channel number that is running */
  KX_BUFFER_OVERFLOW = -8
};

/* ---- file calls (KX_TextToFile*) -------------------------------------- */

enum {
  KX_FILE_RAW_PCM16 = 0,
  KX_FILE_RAW_ALAW = 1,
  KX_FILE_RAW_MULAW = 2,
  KX_FILE_RAW_ADPCM = 3,
  KX_FILE_WAV_PCM16 = 4,
  KX_FILE_WAV_PCM8 = 5,
  /* 6 is not a file type */
  KX_FILE_WAV_ALAW = 7,
  KX_FILE_WAV_MULAW = 8,
  KX_FILE_SND_MULAW = 9
};

enum {
  KX_FILE_OK = 1,
  KX_FILE_BAD_TYPE = -1,
  KX_FILE_NO_CHANNEL = -2,
  KX_FILE_BAD_TEXT = -3,
  KX_FILE_EMPTY_TEXT = -4,
  KX_FILE_NO_SPEAKER = -5,
  KX_FILE_CANNOT_OPEN = -6
};

/* ---- sync records ------------------------------------------------------- */

/* Layouts are fixed for the 32-bit target (offsets in the comments): all
 * fields in host byte order, pointers 32-bit. */

typedef struct SyncPhoneEntry {   /* 12 bytes */
  int32_t samples;                /*  0 samples of the phone rendered so far */
  int16_t phoneId;                /*  4 */
  int16_t phoneId2;               /*  6 the same value as phoneId */
  int16_t viseme;                 /*  8 */
  int16_t reserved;               /* 10 */
} SyncPhoneEntry;

typedef struct SyncWordEntry {    /* 36 bytes */
  int16_t phoneCount;             /*  0 */
  int16_t reserved;               /*  2 */
  SyncPhoneEntry* phones;         /*  4 phone capacity entries */
  int32_t samples;                /*  8 samples of the word rendered so far */
  int32_t textStart;              /* 12 first character of the word in the caller's text */
  int32_t textEnd;                /* 16 last character of the word */
  int32_t sentenceTextStart;      /* 20 first character of the sentence's first word */
  int32_t sentenceTextEnd;        /* 24 last character of the sentence's last word */
  int32_t sentenceWordCount;      /* 28 */
  int32_t wordIndex;              /* 32 index of the word in its sentence */
} SyncWordEntry;

/* One point of the speech: sample number from the start, word entry of the
 * ring, sample within that word, phone entry within the word, sample within
 * that phone. */
typedef struct SyncPosition {     /* 20 bytes */
  int32_t sample;
  int32_t word;
  int32_t sampleInWord;
  int32_t phone;
  int32_t sampleInPhone;
} SyncPosition;

typedef struct SyncInfo_New {     /* 56 bytes */
  SyncWordEntry* words;           /*  0 the ring of wordCapacity entries */
  int32_t wordCapacity;           /*  4 600 */
  int32_t phoneCapacity;          /*  8 phones per word: 100 (Scottish English build 65) */
  int32_t writeIndex;             /* 12 next word entry the renderer fills */
  SyncPosition frameStart;        /* 16 first sample of the latest buffer */
  SyncPosition frameEnd;          /* 36 last sample of the latest buffer */
} SyncInfo_New;

typedef struct SyncInternalPhone { /* 4 bytes */
  int16_t phoneCode;               /* 0 */
  uint8_t stressMark;              /* 2 '0', '1' or '2' */
  uint8_t reserved;                /* 3 */
} SyncInternalPhone;

typedef struct SyncInternalWord {  /* 12 bytes */
  int32_t unused;                  /* 0 */
  SyncInternalPhone* phones;       /* 4 phone capacity entries */
  uint8_t boundaryCode;            /* 8 */
  uint8_t reserved[3];             /* 9 */
} SyncInternalWord;

typedef struct SyncInfo_Internal { /* 16 bytes */
  SyncInternalWord* words;         /*  0 wordCapacity entries */
  int32_t wordCapacity;            /*  4 600 */
  int32_t phoneCapacity;           /*  8 100 (Scottish English build 65) */
  int32_t writeIndex;              /* 12 */
} SyncInfo_Internal;

/* ---- marks -------------------------------------------------------------- */

enum {
  KX_MARK_NAME_SIZE = 512,
  KX_MARK_NAME_WHOLE = 1, /* the name is stored whole */
  KX_MARK_NAME_EMPTY = 2, /* the mark tag had no attributes */
  KX_MARK_NAME_CUT = 3    /* the name was cut to its first 511 bytes */
};

typedef struct MarkupItem {       /* 528 bytes */
  int32_t samplePosition;         /*   0 sample number of the mark in the speech */
  int32_t sampleOffset;           /*   4 offset of the mark within its buffer */
  int32_t textPosition;           /*   8 position in the caller's text */
  char name[KX_MARK_NAME_SIZE];   /*  12 NUL-terminated */
  uint8_t nameState;              /* 524 KX_MARK_NAME_* */
  uint8_t reserved[3];            /* 525 */
} MarkupItem;

typedef struct MarkupItemList {   /* 16 bytes */
  int32_t count;                  /*  0 */
  MarkupItem* items;              /*  4 */
  int32_t first;                  /*  8 first item resolved by the latest buffer, -1 none */
  int32_t last;                   /* 12 last item resolved by the latest buffer, -1 none */
} MarkupItemList;

/* ---- CSV parser --------------------------------------------------------- */

typedef struct CsvParser CsvParser; /* opaque */

/* ---- version data ------------------------------------------------------- */

KX_API extern const int32_t KX_FN(KX_gVersionFirst);
KX_API extern const int32_t KX_FN(KX_gVersionSecond);
KX_API extern const int32_t KX_FN(KX_gVersionThird);
KX_API extern const int32_t KX_FN(KX_gVersionFourth);

/* ---- load and unload ---------------------------------------------------- */

/* progress: handed to the load-progress hook only. folder: database folder
 * (null or empty: "../" without reading a container). containerName: file of
 * the database container in the folder (null or empty:
 * "tts_single_db.kxdb2"). The five last arguments have no effect.
 * Returns a KX_LOAD_* code. */
KX_API int32_t KX_LOADTTS_COMMON(int32_t progress, int32_t slot, const char* folder,
                                 const char* containerName, int32_t reserved1, int32_t reserved2,
                                 void* reserved3, void* reserved4, int32_t reserved5) KX_NOTHROW;
KX_API int32_t KX_FN(KX_LOADTTS_EXT)(int32_t progress, int32_t slot, const char* folder,
                                     int32_t reserved1, int32_t reserved2, void* reserved3,
                                     void* reserved4, int32_t reserved5) KX_NOTHROW;
/* containerPath: folder and container file name in one. */
KX_API int32_t KX_FN(KX_LOADTTS_EMB)(int32_t progress, int32_t slot, const char* containerPath,
                                     int32_t reserved1, int32_t reserved2, void* reserved3,
                                     void* reserved4, int32_t reserved5) KX_NOTHROW;
KX_API int32_t KX_FN(KX_LOADTTS)(int32_t progress, int32_t slot, const char* folder,
                                 void* reserved) KX_NOTHROW;
/* Frees the slot's speaker; with the last speaker also the common data, the
 * user dictionaries and the container table. While a synthesis channel of
 * this speaker is open (or, for the last speaker, while any channel is
 * open), the unload does nothing: call it again when the synthesis ends. */
KX_API void KX_FN(KX_UNLOADTTS_EXT)(int32_t slot) KX_NOTHROW;
KX_API void KX_FN(KX_UNLOADTTS)(int32_t slot) KX_NOTHROW;

/* ---- synthesis to a buffer ---------------------------------------------- */

/* Pitch, speed, volume and pauses: a negative value takes the speaker's
 * setting. userDict: 0 or 1 (any other value: 0). Returns KX_BUFFER_*. */
KX_API int32_t KX_FN(KX_TextToBuffer)(int32_t type, const char* text, void* buffer,
                                      int32_t* byteCount, int32_t flag, int32_t channel,
                                      int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                      int32_t sentencePause, int32_t userDict,
                                      int32_t textMode) KX_NOTHROW;
KX_API int32_t KX_FN(KX_TextToBufferExt)(int32_t type, const char* text, void* buffer,
                                         int32_t* byteCount, int32_t flag, int32_t channel,
                                         int32_t slot, int32_t pitch, int32_t speed,
                                         int32_t volume, int32_t sentencePause,
                                         int32_t commaPause, int32_t userDict,
                                         int32_t textMode) KX_NOTHROW;
/* With each buffer: the channel's sync record and mark list, valid until the
 * call that returns KX_BUFFER_DONE (copy the record with
 * KX_CopySyncInfo_New to keep it). Types 0 to 2 only. */
KX_API int32_t KX_FN(KX_TextToBufferEX)(int32_t type, const char* text, void* buffer,
                                        int32_t* byteCount, int32_t flag, int32_t channel,
                                        int32_t slot, SyncInfo_New** sync,
                                        MarkupItemList** marks, int32_t pitch, int32_t speed,
                                        int32_t volume, int32_t sentencePause, int32_t userDict,
                                        int32_t textMode) KX_NOTHROW;
#if KX_HAS_USER_CONFIG
KX_API int32_t KX_FN(KX_TextToBufferEX_UserConfig)(int32_t type, const char* text, void* buffer,
                                                   int32_t* byteCount, int32_t flag,
                                                   int32_t channel, int32_t slot,
                                                   SyncInfo_New** sync, MarkupItemList** marks,
                                                   int32_t pitch, int32_t speed, int32_t volume,
                                                   int32_t sentencePause, int32_t userDict,
                                                   int32_t textMode,
                                                   int32_t userConfig) KX_NOTHROW;
#endif

/* ---- synthesis to a file ------------------------------------------------ */

/* type: KX_FILE_*. Returns KX_FILE_OK or a negative KX_FILE_* code. */
KX_API int32_t KX_FN(KX_TextToFile)(int32_t type, const char* text, const char* fileName,
                                    int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                    int32_t sentencePause, int32_t userDict,
                                    int32_t textMode) KX_NOTHROW;
KX_API int32_t KX_FN(KX_TextToFileExt)(int32_t type, const char* text, const char* fileName,
                                       int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                       int32_t sentencePause, int32_t commaPause,
                                       int32_t userDict, int32_t textMode) KX_NOTHROW;

/* ---- analysis and dumps ------------------------------------------------- */

/* writeFlag above 0 writes into output, otherwise only measures: outLength
 * receives the length needed with the terminating NUL. These calls use the
 * first loaded speaker slot. Return 1 or a negative code. */
KX_API int32_t KX_FN(KX_TextToPhonemeExt)(const char* text, char* output, int32_t* outLength,
                                          int32_t writeFlag, int32_t option1, int32_t option2,
                                          int32_t reserved1, int32_t reserved2,
                                          int32_t reserved3, int32_t reserved4, int32_t userDict,
                                          int32_t textMode) KX_NOTHROW;
KX_API int32_t KX_FN(KX_TextToPhoneme)(const char* text, char* output, int32_t* outLength,
                                       int32_t writeFlag, int32_t reserved1, int32_t reserved2,
                                       int32_t reserved3, int32_t reserved4, int32_t userDict,
                                       int32_t textMode) KX_NOTHROW;
KX_API int32_t KX_FN(KX_TextToTranscription)(const char* text, char* output, int32_t* outLength,
                                             int32_t writeFlag, int32_t pitch, int32_t speed,
                                             int32_t volume, int32_t sentencePause,
                                             int32_t userDict, int32_t textMode) KX_NOTHROW;
/* 1 when the text can be prepared and analysed; -2 null text or failed
 * preparation, -3 empty text, -4 no speaker, -5 no sentence. */
KX_API int32_t KX_FN(KX_VerifyTTS)(const char* text, int32_t slot, int32_t userDict,
                                   int32_t textMode) KX_NOTHROW;
KX_API int32_t KX_FN(KX_TextToPreprocessInfoFile)(const char* text, const char* outputName,
                                                  int32_t mode, int32_t slot, int32_t pitch,
                                                  int32_t speed, int32_t volume,
                                                  int32_t sentencePause, int32_t userDict,
                                                  int32_t textMode) KX_NOTHROW;
KX_API int32_t KX_FN(KX_TextToLipSyncLog)(const char* text, const char* logName, int32_t slot,
                                          int32_t pitch, int32_t speed, int32_t volume,
                                          int32_t sentencePause, int32_t userDict,
                                          int32_t textMode) KX_NOTHROW;
/* Does nothing; returns 0. */
KX_API int32_t KX_FN(KX_TextToSampaLipSyncLog)(void) KX_NOTHROW;
KX_API int32_t KX_FN(KX_TextToCorpus)(const char* text, const char* logName,
                                      const char* outputFile, int32_t slot, int32_t pitch,
                                      int32_t speed, int32_t volume, int32_t sentencePause,
                                      int32_t userDict, int32_t textMode) KX_NOTHROW;
/* Writes the unit list of every sentence to baseName + ".bin.kxd". */
KX_API int32_t KX_FN(KXDUMP_MakeInfo)(const char* text, const char* baseName, int32_t slot,
                                      int32_t pitch, int32_t speed, int32_t volume,
                                      int32_t sentencePause, int32_t userDict,
                                      int32_t textMode) KX_NOTHROW;

/* ---- sync record exports ------------------------------------------------ */

/* Null records are ignored. A copy's destination must come from
 * KX_AllocSyncInfo_New: the copy allocates nothing. */
KX_API SyncInfo_New* KX_FN(KX_AllocSyncInfo_New)(void) KX_NOTHROW;
KX_API void KX_FN(KX_InitSyncInfo_New)(SyncInfo_New* record) KX_NOTHROW;
KX_API void KX_FN(KX_CopySyncInfo_New)(SyncInfo_New* destination,
                                       const SyncInfo_New* source) KX_NOTHROW;
KX_API void KX_FN(KX_FreeSyncInfo_New)(SyncInfo_New* record) KX_NOTHROW;
KX_API SyncInfo_Internal* KX_FN(KX_AllocSyncInfo_Internal)(void) KX_NOTHROW;
KX_API void KX_FN(KX_InitSyncInfo_Internal)(SyncInfo_Internal* record) KX_NOTHROW;
KX_API void KX_FN(KX_FreeSyncInfo_Internal)(SyncInfo_Internal* record) KX_NOTHROW;

/* ---- user dictionaries and user configurations ------------------------- */

/* index 0 or 1, taken unsigned. Load: 1 loaded, -1 bad index, -2 slot not
 * empty, -3 common data not loaded or nothing loaded. Unload: 1 unloaded,
 * -1 slot empty, -2 bad index, -3 a running synthesis uses it.
 * textBuffer: dictionary text in memory (null: read the file). */
KX_API int32_t KX_FN(KX_LOAD_UserDict_EXT)(uint32_t index, const char* fileName,
                                           const char* textBuffer,
                                           int32_t textLength) KX_NOTHROW;
KX_API int32_t KX_FN(KX_LOAD_UserDict)(uint32_t index, const char* fileName) KX_NOTHROW;
KX_API int32_t KX_FN(KX_UNLOAD_UserDict_EXT)(uint32_t index) KX_NOTHROW;
KX_API int32_t KX_FN(KX_UNLOAD_UserDict)(uint32_t index) KX_NOTHROW;
#if KX_HAS_USER_CONFIG
KX_API int32_t KX_FN(KX_LOAD_UserConfig_EXT)(uint32_t index, const char* fileName,
                                             int32_t reserved1, int32_t reserved2) KX_NOTHROW;
KX_API int32_t KX_FN(KX_LOAD_UserConfig)(uint32_t index, const char* fileName) KX_NOTHROW;
KX_API int32_t KX_FN(KX_UNLOAD_UserConfig_EXT)(uint32_t index) KX_NOTHROW;
KX_API int32_t KX_FN(KX_UNLOAD_UserConfig)(uint32_t index) KX_NOTHROW;
#endif
/* Entry checks before a dictionary is written; the target checks trim their
 * argument in place. */
KX_API int32_t KX_FN(KX_CheckUserDict_SourceNorm)(const char* source) KX_NOTHROW;
KX_API int32_t KX_FN(KX_CheckUserDict_TargetNorm)(char* target) KX_NOTHROW;
KX_API int32_t KX_FN(KX_CheckUserDict_TargetPhon)(char* target) KX_NOTHROW;
KX_API int32_t KX_FN(KX_CheckUserDict_Substitution)(const char* target) KX_NOTHROW;
/* Limits 0..5 of a dictionary entry; -1 for another index. */
KX_API int32_t KX_FN(KX_GetUserDictLimit)(uint32_t index) KX_NOTHROW;
/* Default file names; the absolute forms are null before the first load. */
KX_API const char* KX_FN(KX_GetDefUserDictAbsoluteName)(void) KX_NOTHROW;
KX_API const char* KX_FN(KX_GetDefUserDictRelativeName)(void) KX_NOTHROW;
#if KX_HAS_USER_CONFIG
KX_API const char* KX_FN(KX_GetDefUserConfigAbsoluteName)(void) KX_NOTHROW;
KX_API const char* KX_FN(KX_GetDefUserConfigRelativeName)(void) KX_NOTHROW;
#endif

/* ---- settings and queries ----------------------------------------------- */

/* Speaker settings: values are clamped, a negative value leaves the setting
 * unchanged; setters without a loaded speaker do nothing, getters return -1
 * (1 on success); null output pointers are skipped. */
KX_API void KX_FN(KX_SetPitchSpeedVolumePause)(int32_t pitch, int32_t speed, int32_t volume,
                                               int32_t sentencePause, int32_t slot) KX_NOTHROW;
KX_API int32_t KX_FN(KX_GetPitchSpeedVolumePause)(int32_t* pitch, int32_t* speed,
                                                  int32_t* volume, int32_t* sentencePause,
                                                  int32_t slot) KX_NOTHROW;
KX_API void KX_FN(KX_SetCommaPause)(int32_t milliseconds, int32_t slot) KX_NOTHROW;
KX_API int32_t KX_FN(KX_GetCommaPause)(int32_t* milliseconds, int32_t slot) KX_NOTHROW;
KX_API int32_t KX_FN(KX_SetShortPause)(int32_t milliseconds, int32_t slot) KX_NOTHROW;
KX_API int32_t KX_FN(KX_GetShortPause)(int32_t* milliseconds, int32_t slot) KX_NOTHROW;
KX_API void KX_FN(KX_SetEmphasisFactor)(int32_t factor, int32_t slot) KX_NOTHROW;

/* Common settings: no effect (getter -1) before the first load. */
KX_API void KX_FN(KX_SetFirstLastPause)(int32_t firstMilliseconds,
                                        int32_t lastMilliseconds) KX_NOTHROW;
KX_API int32_t KX_FN(KX_GetFirstLastPause)(int32_t* firstMilliseconds,
                                           int32_t* lastMilliseconds) KX_NOTHROW;
KX_API void KX_FN(KX_SetTextTypeForHighlight)(int32_t type) KX_NOTHROW;
KX_API void KX_FN(KX_SetParenthesisCharNumber)(int32_t number) KX_NOTHROW;
KX_API void KX_FN(KX_SetStressPrediction)(int32_t value) KX_NOTHROW;
/* Takes effect only before the common data is loaded. */
KX_API void KX_FN(KX_SetUnitSelectHistoryMode)(int32_t mode) KX_NOTHROW;

/* Calls kept for hosts of older interfaces; they have no effect. */
KX_API void KX_FN(KX_SetVirtualTagMode)(int32_t mode) KX_NOTHROW;
KX_API void KX_FN(KX_SetPhone0Pron)(int32_t value) KX_NOTHROW;
KX_API void KX_FN(KX_SetDecimal0Pron)(int32_t value) KX_NOTHROW;
KX_API void KX_FN(KX_SetDigitsNumber)(int32_t value) KX_NOTHROW;
KX_API void KX_FN(KX_DestroyWindow)(void) KX_NOTHROW;
/* Returns -1. */
KX_API int32_t KX_FN(KX_INIT)(void) KX_NOTHROW;
/* The database is always read by the engine itself: installs nothing,
 * returns 0. */
KX_API int32_t KX_FN(KX_SetSpeechDbIoFunctions)(void) KX_NOTHROW;

/* Information: 0 on success, a small positive code on failure (3 for a
 * null output). Numbers are written as one int32. */
KX_API int32_t KX_FN(KX_GetTTSInfo)(uint32_t type, const char* text, void* output,
                                    int32_t outputSize) KX_NOTHROW;
KX_API int32_t KX_FN(KX_GetDBSize)(int32_t* size, int32_t slot) KX_NOTHROW;
KX_API const char* KX_FN(KX_GetDefVersion)(void) KX_NOTHROW;
KX_API const char* KX_FN(KX_GetSpeakerName)(int32_t slot) KX_NOTHROW;
#if KX_HAS_SPEAKER_ID
/* First slot whose voice has this name (case-insensitive); -1 for none. */
KX_API int32_t KX_FN(KX_GetSpeakerID)(const char* name) KX_NOTHROW;
#endif
/* Slot not clamped. folder and path receive the voice's speaker folder and
 * development path (KX_PATH_SIZE bytes each); returns the number of rows. */
KX_API int32_t KX_FN(KX_SpeakersInfo)(int32_t slot, char* folder, char* path) KX_NOTHROW;
/* Slot not clamped; null for a slot without voice. */
KX_API const char* KX_FN(KX_GetPathKey)(int32_t slot) KX_NOTHROW;

/* ---- CSV helpers -------------------------------------------------------- */

KX_API CsvParser* KX_FN(KX_CsvParser_Init)(void) KX_NOTHROW;
/* 1 parsed; -1 null parser; -2 null text; -3 no memory; -4 more than 100
 * fields. Mode 1 parses the text in place, any other mode a copy. */
KX_API int32_t KX_FN(KX_CsvParser_Parsing)(CsvParser* parser, char* text,
                                           int32_t mode) KX_NOTHROW;
KX_API void KX_FN(KX_CsvParser_Exit)(CsvParser* parser) KX_NOTHROW;
KX_API int32_t KX_FN(KX_CsvParser_GetNfields)(CsvParser* parser) KX_NOTHROW;
KX_API char* KX_FN(KX_CsvParser_GetField)(CsvParser* parser, int32_t index) KX_NOTHROW;
/* 1 written; -1 an empty field or no room. */
KX_API int32_t KX_FN(KX_CsvParser_MakeCsv)(char** fields, int32_t fieldCount, char* output,
                                           int32_t outputSize) KX_NOTHROW;
/* 1 when the first line of the text has at least minimumFields fields. */
KX_API int32_t KX_FN(KX_CsvParser_IsCsv)(char* text, int32_t minimumFields,
                                         int32_t textLength) KX_NOTHROW;

#ifdef __cplusplus
} /* extern "C" */
#endif

/* ---- layout checks ------------------------------------------------------ */

#ifdef __cplusplus
#define KX_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define KX_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

KX_STATIC_ASSERT(sizeof(MarkupItem) == 528, "MarkupItem is 528 bytes");
KX_STATIC_ASSERT(sizeof(SyncPhoneEntry) == 12, "SyncPhoneEntry is 12 bytes");
KX_STATIC_ASSERT(sizeof(SyncInternalPhone) == 4, "SyncInternalPhone is 4 bytes");
#if defined(__SIZEOF_POINTER__) && __SIZEOF_POINTER__ == 4
/* The records handed to the host have these sizes on the 32-bit target. */
KX_STATIC_ASSERT(sizeof(SyncWordEntry) == 36, "SyncWordEntry is 36 bytes");
KX_STATIC_ASSERT(sizeof(SyncInfo_New) == 56, "SyncInfo_New is 56 bytes");
KX_STATIC_ASSERT(sizeof(SyncInternalWord) == 12, "SyncInternalWord is 12 bytes");
KX_STATIC_ASSERT(sizeof(SyncInfo_Internal) == 16, "SyncInfo_Internal is 16 bytes");
KX_STATIC_ASSERT(sizeof(MarkupItemList) == 16, "MarkupItemList is 16 bytes");
#endif

#endif /* KX_TTS_H */
