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
 *
 * Each call has a contract block above it: its arguments, marked in (read),
 * out (written) or in-out (read and changed), with their allowed values;
 * every value it returns (the result enums below); and the effects a host
 * must plan for. Calls run on the calling thread and start no thread. Two
 * syntheses may run at once, one per synthesis channel; a setting changed
 * meanwhile reaches them at their next sentence (the emphasis factor at its
 * next frame). Load and unload take no lock: a host does not call them
 * while another thread is inside the engine.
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

/* Codes 3 and 4 come from the common data, 6 to 11 from the speaker's; 5 is
 * not used. */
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
  KX_FLAG_SIZE_QUERY = -1, /* any negative flag: answer the buffer size only */
  KX_FLAG_START = 0,       /* start a synthesis and deliver its first buffer */
  KX_FLAG_NEXT = 1,        /* deliver the next buffer */
  KX_FLAG_STOP = 2         /* 2 or more: end the synthesis, free its channel */
};

/* Results of the buffer calls (a size query returns the buffer size). */
enum {
  KX_BUFFER_MORE = 0,          /* a full buffer: call again with KX_FLAG_NEXT */
  KX_BUFFER_DONE = 1,          /* last buffer delivered or stop done; channel freed */
  KX_BUFFER_BAD_TYPE = -1,     /* type not a coding of the call */
  KX_BUFFER_NO_CHANNEL = -2,   /* bad channel number, idle channel, or no free channel */
  KX_BUFFER_BAD_TEXT = -3,     /* null text or the text could not be prepared */
  KX_BUFFER_EMPTY_TEXT = -4,   /* the text is "" */
  KX_BUFFER_NULL_BUFFER = -5,  /* null buffer */
  KX_BUFFER_NO_SPEAKER = -6,   /* no speaker loaded in the slot; byte count 0 */
  KX_BUFFER_BUSY = -7,         /* start on a channel number that is running */
  KX_BUFFER_OVERFLOW = -8      /* internal buffer overflow (not expected) */
};

/* ---- file calls (KX_TextToFile*) -------------------------------------- */

/* File type (type argument); mono, 22050 Hz. */
enum {
  KX_FILE_RAW_PCM16 = 0,  /* 16-bit PCM, host byte order, no header */
  KX_FILE_RAW_ALAW = 1,   /* A-law bytes, no header */
  KX_FILE_RAW_MULAW = 2,  /* mu-law bytes, no header */
  KX_FILE_RAW_ADPCM = 3,  /* Dialogic ADPCM, first sample in the high nibble */
  KX_FILE_WAV_PCM16 = 4,  /* WAV, 16-bit PCM */
  KX_FILE_WAV_PCM8 = 5,   /* WAV, 8-bit unsigned PCM */
  /* 6 is not a file type */
  KX_FILE_WAV_ALAW = 7,   /* WAV, A-law, with a fact chunk */
  KX_FILE_WAV_MULAW = 8,  /* WAV, mu-law, with a fact chunk */
  KX_FILE_SND_MULAW = 9   /* Sun audio, mu-law */
};

/* Results of the file calls. */
enum {
  KX_FILE_OK = 1,            /* the whole text is in the file */
  KX_FILE_BAD_TYPE = -1,     /* not a KX_FILE_* type; no file made */
  KX_FILE_NO_CHANNEL = -2,   /* both synthesis channels in use; the file is left empty */
  KX_FILE_BAD_TEXT = -3,     /* null text (no file made), or the text could not be
                                prepared (the file is left empty) */
  KX_FILE_EMPTY_TEXT = -4,   /* the text is ""; no file made */
  KX_FILE_NO_SPEAKER = -5,   /* no speaker loaded in the slot; no file made */
  KX_FILE_CANNOT_OPEN = -6   /* the output file cannot be opened, or a write or the close
                                failed; a file the call created is then removed */
};

/* ---- analysis calls ----------------------------------------------------- */

/* Results of KX_TextToPhoneme, KX_TextToPhonemeExt and
 * KX_TextToTranscription. */
enum {
  KX_PHONEME_OK = 1,           /* measured or written; *outLength is set */
  KX_PHONEME_NO_CHANNEL = -2,  /* both synthesis channels in use */
  KX_PHONEME_BAD_TEXT = -3,    /* null text or the text could not be prepared */
  KX_PHONEME_EMPTY_TEXT = -4,  /* the text is "" */
  KX_PHONEME_NULL_OUTPUT = -5, /* a write into a null output */
  KX_PHONEME_NO_SPEAKER = -6,  /* no speaker loaded in any slot */
  KX_PHONEME_FAILED = -9,      /* the analysis of the last sentence failed */
  KX_PHONEME_TOO_SMALL = -10   /* a bounded write did not fit: output holds
                                  the cut text and its NUL, *outLength the
                                  size needed */
};

/* Results of the analysis calls that take a speaker slot
 * (KX_TextToPreprocessInfoFile, KX_TextToLipSyncLog, KX_TextToCorpus,
 * KXDUMP_MakeInfo). */
enum {
  KX_ANALYSIS_OK = 1,          /* the whole text was run */
  KX_ANALYSIS_NO_CHANNEL = -2, /* both synthesis channels in use */
  KX_ANALYSIS_BAD_TEXT = -3,   /* null text or the text could not be prepared */
  KX_ANALYSIS_EMPTY_TEXT = -4, /* the text is "" */
  KX_ANALYSIS_NO_SPEAKER = -5, /* no speaker loaded in the slot */
  KX_ANALYSIS_CANNOT_OPEN = -6 /* an output file cannot be opened */
};

/* Results of KX_VerifyTTS. */
enum {
  KX_VERIFY_OK = 1,            /* the text can be prepared and yields a sentence */
  KX_VERIFY_BAD_TEXT = -2,     /* null text or the text could not be prepared */
  KX_VERIFY_EMPTY_TEXT = -3,   /* the text is "" */
  KX_VERIFY_NO_SPEAKER = -4,   /* no speaker loaded in the slot */
  KX_VERIFY_NO_SENTENCE = -5,  /* the text yields no sentence */
  KX_VERIFY_NO_CHANNEL = -6    /* both synthesis channels in use */
};

/* ---- user dictionaries and user configurations ------------------------- */

/* Results of the user-dictionary and user-configuration loads. */
enum {
  KX_USER_LOAD_OK = 1,         /* loaded into the slot */
  KX_USER_LOAD_BAD_INDEX = -1, /* index not 0 or 1 */
  KX_USER_LOAD_TAKEN = -2,     /* the slot is loaded or being loaded */
  KX_USER_LOAD_FAILED = -3     /* no common data loaded, or nothing could be loaded */
};

/* Results of the user-dictionary and user-configuration unloads. */
enum {
  KX_USER_UNLOAD_OK = 1,         /* unloaded; the slot is empty */
  KX_USER_UNLOAD_EMPTY = -1,     /* the slot was empty */
  KX_USER_UNLOAD_BAD_INDEX = -2, /* index not 0 or 1 */
  KX_USER_UNLOAD_IN_USE = -3     /* a synthesis channel links it, or it is being loaded */
};

/* Results of the entry checks (KX_CheckUserDict_*). The source check
 * answers the trimmed length (1 to 49) where the others answer
 * KX_CHECK_OK. */
enum {
  KX_CHECK_OK = 1,                /* accepted */
  KX_CHECK_OK_NO_CASE = 2,        /* accepted, with a final "[CI]" (cut off) */
  KX_CHECK_EMPTY = -1,            /* null, empty, or only blanks */
  KX_CHECK_MISPLACED = -2,        /* a byte out of place; a phone name (not the last) unknown */
  KX_CHECK_MARKER = -3,           /* holds an engine marker pair */
  KX_CHECK_BLANK_IN_SPELLING = -4, /* a blank inside '<' '>' */
  KX_CHECK_TOO_LONG = -5,         /* more bytes than the entry's limit */
  KX_CHECK_LONG_WORD = -6,        /* a word of more than 30 letters */
  KX_CHECK_TOO_MANY_WORDS = -7,   /* more than 10 words */
  KX_CHECK_OPEN_SPELLING = -8,    /* a '<' without its '>' */
  KX_CHECK_BAD_PHONES = -9,       /* too many phone names, or the last one unknown */
  KX_CHECK_BAD_SKIP = -11,        /* a '[' target other than "[SKIP]" or "[SKIP][CI]" */
  KX_CHECK_BAD_FLAG = -12         /* a '[' that does not begin a final "[CI]" */
};

/* ---- settings and information ------------------------------------------ */

/* Results of the getters, KX_SetShortPause and KX_GetDBSize. */
enum {
  KX_SETTING_OK = 1,        /* done; the outputs are written */
  KX_SETTING_NO_BLOCK = -1  /* no speaker loaded in the slot, or no common data */
};

/* Results of KX_GetTTSInfo. */
enum {
  KX_INFO_OK = 0,              /* answered (type 101 writes nothing) */
  KX_INFO_NOTHING_WRITTEN = 1, /* types 3 and 7: nothing to write */
  KX_INFO_UNAVAILABLE = 2,     /* unknown type, or "db_build.date" cannot be read */
  KX_INFO_NULL_OUTPUT = 3,     /* null output, whatever the type */
  KX_INFO_TOO_SMALL = 4        /* the answer does not fit the output size */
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

/* Results of KX_CsvParser_Parsing. */
enum {
  KX_CSV_OK = 1,              /* parsed; the fields are ready */
  KX_CSV_NULL_PARSER = -1,    /* null parser */
  KX_CSV_NULL_TEXT = -2,      /* null text */
  KX_CSV_NO_MEMORY = -3,      /* the working copy or field array could not be allocated */
  KX_CSV_TOO_MANY_FIELDS = -4 /* more than 100 fields; the first 100 are kept */
};

/* Results of KX_CsvParser_MakeCsv. */
enum {
  KX_CSV_WRITTEN = 1,         /* the whole line and its NUL are in the output */
  KX_CSV_NOT_WRITTEN = -1     /* an empty field, or no room */
};

/* ---- version data ------------------------------------------------------- */

/* The build's version, four numbers (KX_VERSION_FIRST to KX_VERSION_FOURTH);
 * read-only. */
KX_API extern const int32_t KX_FN(KX_gVersionFirst);
KX_API extern const int32_t KX_FN(KX_gVersionSecond);
KX_API extern const int32_t KX_FN(KX_gVersionThird);
KX_API extern const int32_t KX_FN(KX_gVersionFourth);

/* ---- load and unload ---------------------------------------------------- */

/* KX_LOADTTS_COMMON: makes a speaker slot ready, loading the common data
 * first when none is loaded.
 *   in progress       any value; handed to the load-progress hook only
 *   in slot           speaker slot: the voice's number in the voice table
 *   in folder         database folder, at most 511 bytes; '\' is read as
 *                     '/' and a final '/' is added. Null or "": "../", and
 *                     no container is read (data files are then found only
 *                     through the container table of an earlier load)
 *   in containerName  container file in the folder; null or "":
 *                     "tts_single_db.kxdb2". Read only with a folder
 *   in reserved1..5   no effect
 * Returns KX_LOAD_OK, also for a slot loaded before (from the same folder,
 * or by a call without folder); KX_LOAD_OTHER_FOLDER when the common data
 * is loaded, the folder differs from the current one (compared exactly,
 * case counts) and the slot is loaded; KX_LOAD_NO_MEMORY; KX_LOAD_TAGGER
 * also for a folder of 512 bytes or more, or a common data path that does
 * not fit its buffer; KX_LOAD_PROSODY_TREES also for speaker paths that do
 * not fit; otherwise the code of the data file that failed.
 * Effects: the first successful load creates the common data and loads the
 * default user dictionary "userdict_ire.csv" ("userdict_ste.csv",
 * "userdict_cfr.csv"; from the folder, or "../fixed_db/" without one) as
 * user dictionary 0 when the file exists. A failed load leaves the slot
 * empty; a failed first load leaves no common data. A folder always
 * rereads the container table, also for a loaded slot, and becomes the
 * database folder of the loads that follow. */
KX_API int32_t KX_LOADTTS_COMMON(int32_t progress, int32_t slot, const char* folder,
                                 const char* containerName, int32_t reserved1, int32_t reserved2,
                                 void* reserved3, void* reserved4, int32_t reserved5) KX_NOTHROW;
/* KX_LOADTTS_EXT: KX_LOADTTS_COMMON with the default container name.
 *   in progress, slot, folder, reserved1..5   as KX_LOADTTS_COMMON
 * Returns a KX_LOAD_* code; effects as KX_LOADTTS_COMMON. */
KX_API int32_t KX_FN(KX_LOADTTS_EXT)(int32_t progress, int32_t slot, const char* folder,
                                     int32_t reserved1, int32_t reserved2, void* reserved3,
                                     void* reserved4, int32_t reserved5) KX_NOTHROW;
/* KX_LOADTTS_EMB: KX_LOADTTS_COMMON with folder and container file in one
 * path.
 *   in containerPath  split after its last '/' or '\' into folder and
 *                     container file; without a separator the whole path
 *                     is the folder (default container name); null or "":
 *                     no folder. Each part is cut to 511 bytes
 *   in progress, slot, reserved1..5   as KX_LOADTTS_COMMON
 * Returns a KX_LOAD_* code; effects as KX_LOADTTS_COMMON. */
KX_API int32_t KX_FN(KX_LOADTTS_EMB)(int32_t progress, int32_t slot, const char* containerPath,
                                     int32_t reserved1, int32_t reserved2, void* reserved3,
                                     void* reserved4, int32_t reserved5) KX_NOTHROW;
/* KX_LOADTTS: KX_LOADTTS_EXT(progress, slot, folder, 0, -1, reserved, null,
 * -1).
 *   in progress, slot, folder   as KX_LOADTTS_COMMON
 *   in reserved                 no effect
 * Returns a KX_LOAD_* code; effects as KX_LOADTTS_COMMON. */
KX_API int32_t KX_FN(KX_LOADTTS)(int32_t progress, int32_t slot, const char* folder,
                                 void* reserved) KX_NOTHROW;
/* KX_UNLOADTTS_EXT: frees the speaker of a slot; with the last speaker also
 * the common data, both user dictionaries and user configurations, the
 * database folder and the container table.
 *   in slot   speaker slot
 * Returns nothing. While a synthesis channel of this speaker is open (or,
 * for the last speaker, while any channel is open) it does nothing: call it
 * again when the synthesis ends. A frame-wise synthesis abandoned without
 * its stop call thus keeps its speaker loaded. An empty slot changes
 * nothing while other speakers are loaded; with none loaded the common data
 * is released. */
KX_API void KX_FN(KX_UNLOADTTS_EXT)(int32_t slot) KX_NOTHROW;
/* KX_UNLOADTTS: the same as KX_UNLOADTTS_EXT. */
KX_API void KX_FN(KX_UNLOADTTS)(int32_t slot) KX_NOTHROW;

/* ---- synthesis to a buffer ---------------------------------------------- */

/* KX_TextToBuffer: speech frame by frame. A start call and then next
 * calls each fill the buffer with the speech that follows, until the call
 * that returns KX_BUFFER_DONE; a stop call ends the synthesis early. A size
 * query only answers the buffer size of a coding.
 *   in  type           KX_BUFFER_PCM16, _ALAW, _MULAW or _ADPCM
 *   in  text           the text, with optional markup
 *   out buffer         KX_BUFFER_BYTES_* of the type
 *   out byteCount      bytes written into buffer: the buffer size for a full
 *                      buffer, fewer (possibly 0) for the last; the buffer
 *                      size for a size query
 *   in  flag           KX_FLAG_*: negative size query, 0 start, 1 next, 2 or
 *                      more stop
 *   in  channel        the host's synthesis number, 0 or 1
 *   in  slot           speaker slot
 *   in  pitch          percent, 50..200
 *   in  speed          percent, 50..400 (0 is 50)
 *   in  volume         percent, 0..500
 *   in  sentencePause  ms after a sentence
 *                      A negative pitch, speed, volume or pause takes the
 *                      speaker's setting; values out of range are clamped.
 *   in  userDict       user dictionary 0 or 1; another value, or an index
 *                      with nothing loaded: dictionary 0 (none if empty)
 *   in  textMode       0..255 (negative: 0); 4 and 6 ignore pitch, speed,
 *                      volume and sentencePause and leave out the first
 *                      and last pauses (KX_SetFirstLastPause)
 * Text, slot, settings, userDict and textMode count in the start call only;
 * the comma pause is the speaker's.
 * Returns KX_BUFFER_MORE (a full buffer), KX_BUFFER_DONE (the last buffer,
 * or the stop is done; the channel number is idle again), the buffer size
 * for a size query, or a negative KX_BUFFER_* code, checked in this order:
 * type, size query, slot, channel, buffer; then for a start the text, a free
 * channel number, a free synthesis channel and the text's preparation; for
 * next and stop a synthesis running on the channel number and the type it
 * was started with (another type: KX_BUFFER_BAD_TYPE, nothing changed).
 * Effects: a start answered KX_BUFFER_MORE takes one of the two synthesis
 * channels (shared with the file and analysis calls) and holds it until the
 * call that returns KX_BUFFER_DONE. An abandoned frame-wise synthesis holds
 * its channel, its user dictionary and its speaker until a stop call on its
 * channel number. Each channel number belongs to one thread at a time. */
KX_API int32_t KX_FN(KX_TextToBuffer)(int32_t type, const char* text, void* buffer,
                                      int32_t* byteCount, int32_t flag, int32_t channel,
                                      int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                      int32_t sentencePause, int32_t userDict,
                                      int32_t textMode) KX_NOTHROW;
/* KX_TextToBufferExt: KX_TextToBuffer with a comma pause of the call.
 *   in commaPause   ms at a comma, at most 65535 (larger: 65535); negative:
 *                   the speaker's
 * Other arguments, results and effects as KX_TextToBuffer. */
KX_API int32_t KX_FN(KX_TextToBufferExt)(int32_t type, const char* text, void* buffer,
                                         int32_t* byteCount, int32_t flag, int32_t channel,
                                         int32_t slot, int32_t pitch, int32_t speed,
                                         int32_t volume, int32_t sentencePause,
                                         int32_t commaPause, int32_t userDict,
                                         int32_t textMode) KX_NOTHROW;
/* KX_TextToBufferEX: speech frame by frame as KX_TextToBuffer, with the
 * channel's sync record and mark list handed out with every buffer.
 *   in  type    KX_BUFFER_PCM16, _ALAW or _MULAW (above 2, taken unsigned:
 *               KX_BUFFER_BAD_TYPE)
 *   out sync    the channel's sync record, advanced to the buffer just
 *               delivered; null after a size query or a refused call
 *   out marks   the channel's mark list with the marks of that buffer
 *               resolved (first to last; -1 none); null likewise
 *   in  text, buffer, byteCount, flag, channel, slot, pitch, speed, volume,
 *       sentencePause, userDict, textMode   as KX_TextToBuffer
 * Returns as KX_TextToBuffer, except that the last part buffer returns
 * KX_BUFFER_MORE too. The call after it returns KX_BUFFER_MORE with 0
 * bytes when marks after the last word remain (it resolves them all), and
 * then KX_BUFFER_DONE with 0 bytes. A stop resolves the remaining marks.
 * Effects: the records are the channel's, valid until the call that returns
 * KX_BUFFER_DONE or the stop, which frees them; copy the sync record with
 * KX_CopySyncInfo_New to keep it. Its ring holds 600 words: a host more
 * than 600 words behind the speech loses the older ones. Channels as
 * KX_TextToBuffer. */
KX_API int32_t KX_FN(KX_TextToBufferEX)(int32_t type, const char* text, void* buffer,
                                        int32_t* byteCount, int32_t flag, int32_t channel,
                                        int32_t slot, SyncInfo_New** sync,
                                        MarkupItemList** marks, int32_t pitch, int32_t speed,
                                        int32_t volume, int32_t sentencePause, int32_t userDict,
                                        int32_t textMode) KX_NOTHROW;
#if KX_HAS_USER_CONFIG
/* KX_TextToBufferEX_UserConfig: KX_TextToBufferEX with a user configuration.
 *   in userConfig   user configuration 0 or 1; another value, or an index
 *                   with nothing loaded: configuration 0 (none if empty;
 *                   the English builds load none)
 * Other arguments, results and effects as KX_TextToBufferEX. */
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

/* KX_TextToFile: the speech of a whole text into one file, in one call.
 *   in type       KX_FILE_*
 *   in text       the text, with optional markup
 *   in fileName   the output file; created or truncated
 *   in slot       speaker slot
 *   in pitch, speed, volume, sentencePause, userDict, textMode
 *                 as KX_TextToBuffer; the comma pause is the speaker's
 * Returns KX_FILE_OK or a negative KX_FILE_* code. Type, speaker and text
 * are checked before the file is opened.
 * Effects: holds one of the two synthesis channels for the whole call. */
KX_API int32_t KX_FN(KX_TextToFile)(int32_t type, const char* text, const char* fileName,
                                    int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                    int32_t sentencePause, int32_t userDict,
                                    int32_t textMode) KX_NOTHROW;
/* KX_TextToFileExt: KX_TextToFile with a comma pause of the call.
 *   in commaPause   as KX_TextToBufferExt
 * Other arguments, results and effects as KX_TextToFile. */
KX_API int32_t KX_FN(KX_TextToFileExt)(int32_t type, const char* text, const char* fileName,
                                       int32_t slot, int32_t pitch, int32_t speed, int32_t volume,
                                       int32_t sentencePause, int32_t commaPause,
                                       int32_t userDict, int32_t textMode) KX_NOTHROW;

/* ---- analysis and dumps ------------------------------------------------- */

/* A call here that reads its text holds one of the two synthesis channels
 * while it runs and frees it before it returns. Logs and traces are
 * discarded; only the files a call names are written. */

/* KX_TextToPhonemeExt: the phoneme string of a text, sentence by sentence,
 * read with the speaker of the first loaded slot (0 to 99).
 *   in  text           the text, with optional markup
 *   out output         the phoneme string and its NUL, when writeFlag is
 *                      above 0
 *   io  outLength      in, on a writing pass: the size of output in bytes;
 *                      at most size - 1 characters and a NUL are written,
 *                      and a text that does not fit returns
 *                      KX_PHONEME_TOO_SMALL (output holds the cut text).
 *                      A size of 0 or less is UNSAFE: output is written
 *                      unchecked and must hold a measured length.
 *                      out: 0 at first; on success, and with
 *                      KX_PHONEME_TOO_SMALL, the length with the NUL.
 *                      A host that measures and then passes the measured
 *                      length back writes in bounds. Null: KX_PHONEME_NULL_OUTPUT
 *   in  writeFlag      above 0: write into output; otherwise measure only
 *   in  option1        1: a stress mark before each stressed syllable
 *   in  option2        1: separators between syllables
 *   in  reserved1..4   not read
 *   in  userDict       as KX_TextToBuffer
 *   in  textMode       phone alphabet 0, 1 or 2 (another value: 0)
 * Returns KX_PHONEME_*. Before any load: KX_PHONEME_NO_SPEAKER, *outLength
 * 0 and output untouched. */
KX_API int32_t KX_FN(KX_TextToPhonemeExt)(const char* text, char* output, int32_t* outLength,
                                          int32_t writeFlag, int32_t option1, int32_t option2,
                                          int32_t reserved1, int32_t reserved2,
                                          int32_t reserved3, int32_t reserved4, int32_t userDict,
                                          int32_t textMode) KX_NOTHROW;
/* KX_TextToPhoneme: KX_TextToPhonemeExt with option1 and option2 0.
 * Arguments and results as KX_TextToPhonemeExt. */
KX_API int32_t KX_FN(KX_TextToPhoneme)(const char* text, char* output, int32_t* outLength,
                                       int32_t writeFlag, int32_t reserved1, int32_t reserved2,
                                       int32_t reserved3, int32_t reserved4, int32_t userDict,
                                       int32_t textMode) KX_NOTHROW;
/* KX_TextToTranscription: the transcription of a text (its words, their
 * phones, and per word pitch, speed, volume, pause and text span), read with
 * the speaker of the first loaded slot.
 *   in  text, output, outLength, writeFlag, userDict   as KX_TextToPhonemeExt
 *   in  pitch, speed, volume, sentencePause, textMode  as KX_TextToBuffer
 * Each sentence gives three lines, each opened by "[n] " (its word count):
 * its normalised words, their phones, and per word
 * pitch/speed/volume/pause-before/text start/text end.
 * Returns KX_PHONEME_* (as KX_TextToPhonemeExt). */
KX_API int32_t KX_FN(KX_TextToTranscription)(const char* text, char* output, int32_t* outLength,
                                             int32_t writeFlag, int32_t pitch, int32_t speed,
                                             int32_t volume, int32_t sentencePause,
                                             int32_t userDict, int32_t textMode) KX_NOTHROW;
/* KX_VerifyTTS: whether a text can be prepared and yields a sentence.
 *   in text               the text, with optional markup
 *   in slot               speaker slot
 *   in userDict, textMode as KX_TextToBuffer
 * Returns KX_VERIFY_* (KX_VERIFY_NO_SPEAKER also before any load). */
KX_API int32_t KX_FN(KX_VerifyTTS)(const char* text, int32_t slot, int32_t userDict,
                                   int32_t textMode) KX_NOTHROW;
/* KX_TextToPreprocessInfoFile: runs the synthesis of a text in a trace
 * mode.
 *   in text         the text, with optional markup
 *   in outputName   name of the trace (mode 4: four traces, outputName
 *                   followed by ".0" to ".3")
 *   in mode         0: does nothing and returns KX_ANALYSIS_OK (the text is
 *                   not read); 6: also writes the speech as raw 16-bit PCM
 *                   to "test.pcm", a fixed name in the process's working
 *                   folder (created or truncated); other modes trace
 *   in slot, pitch, speed, volume, sentencePause, userDict, textMode
 *                   as KX_TextToBuffer
 * Returns KX_ANALYSIS_* (KX_ANALYSIS_CANNOT_OPEN: "test.pcm" cannot be
 * opened or written, or outputName, with ".0" in mode 4, does not fit 511
 * bytes; nothing is opened then). */
KX_API int32_t KX_FN(KX_TextToPreprocessInfoFile)(const char* text, const char* outputName,
                                                  int32_t mode, int32_t slot, int32_t pitch,
                                                  int32_t speed, int32_t volume,
                                                  int32_t sentencePause, int32_t userDict,
                                                  int32_t textMode) KX_NOTHROW;
/* KX_TextToLipSyncLog: synthesises a text and logs the lengths of its words
 * and phones; the speech is dropped.
 *   in logName   name of the log; null or "": no log
 *   in text, slot, pitch, speed, volume, sentencePause, userDict, textMode
 *                as KX_TextToPreprocessInfoFile
 * Returns KX_ANALYSIS_* (KX_ANALYSIS_CANNOT_OPEN: logName is 512 bytes or
 * longer). */
KX_API int32_t KX_FN(KX_TextToLipSyncLog)(const char* text, const char* logName, int32_t slot,
                                          int32_t pitch, int32_t speed, int32_t volume,
                                          int32_t sentencePause, int32_t userDict,
                                          int32_t textMode) KX_NOTHROW;
/* KX_TextToSampaLipSyncLog: does nothing; returns 0. */
KX_API int32_t KX_FN(KX_TextToSampaLipSyncLog)(void) KX_NOTHROW;
/* KX_TextToCorpus: synthesises a text into a raw 16-bit PCM file (host byte
 * order) and logs the lengths of its phones.
 *   in logName      name of the log; null or "": no log
 *   in outputFile   the PCM file; created or truncated
 *   in text, slot, pitch, speed, volume, sentencePause, userDict, textMode
 *                   as KX_TextToPreprocessInfoFile
 * Returns KX_ANALYSIS_* (KX_ANALYSIS_CANNOT_OPEN: outputFile cannot be
 * opened, or a write to it failed: the file stays as far as it was written;
 * or logName is 512 bytes or longer, before anything is opened). */
KX_API int32_t KX_FN(KX_TextToCorpus)(const char* text, const char* logName,
                                      const char* outputFile, int32_t slot, int32_t pitch,
                                      int32_t speed, int32_t volume, int32_t sentencePause,
                                      int32_t userDict, int32_t textMode) KX_NOTHROW;
/* KXDUMP_MakeInfo: writes the unit list of every sentence of a text to the
 * binary file baseName + ".bin.kxd" (it begins "KXDUMP BINARY"); no speech
 * is rendered.
 *   in baseName   name of the dump file without ".bin.kxd"
 *   in text, slot, pitch, speed, volume, sentencePause, userDict, textMode
 *                 as KX_TextToPreprocessInfoFile
 * The header is "KXDUMP BINARY" and its NUL, 0x0A, the count of the
 * speaker's unit-type names (one byte) and the names with their NULs; the
 * records of the chosen units of every phrase follow.
 * Returns KX_ANALYSIS_* (KX_ANALYSIS_CANNOT_OPEN: the dump file cannot be
 * opened or written, the file then staying as far as it was written; or,
 * before anything is opened, baseName is null or with ".bin.kxd" does not
 * fit 511 bytes, or the speaker has more than 255 unit-type names). */
KX_API int32_t KX_FN(KXDUMP_MakeInfo)(const char* text, const char* baseName, int32_t slot,
                                      int32_t pitch, int32_t speed, int32_t volume,
                                      int32_t sentencePause, int32_t userDict,
                                      int32_t textMode) KX_NOTHROW;

/* ---- sync record exports ------------------------------------------------ */

/* Records of the host's own; no lock is taken. Never free the records that
 * KX_TextToBufferEX hands out: they are the channel's. */

/* KX_AllocSyncInfo_New: a new sync record with its 600 word entries and
 * their phone entries, reset as by KX_InitSyncInfo_New. Returns the record,
 * or null when memory is refused (nothing stays allocated). */
KX_API SyncInfo_New* KX_FN(KX_AllocSyncInfo_New)(void) KX_NOTHROW;
/* KX_InitSyncInfo_New: resets a record: capacities, write index 0, every
 * word and phone entry 0, both frame positions at sample -1, entries 0.
 *   in-out record   a record of KX_AllocSyncInfo_New; null: nothing */
KX_API void KX_FN(KX_InitSyncInfo_New)(SyncInfo_New* record) KX_NOTHROW;
/* KX_CopySyncInfo_New: copies every field and entry into the destination's
 * own arrays; allocates nothing.
 *   out destination   a record of KX_AllocSyncInfo_New; null: nothing
 *   in  source        a sync record; null: nothing */
KX_API void KX_FN(KX_CopySyncInfo_New)(SyncInfo_New* destination,
                                       const SyncInfo_New* source) KX_NOTHROW;
/* KX_FreeSyncInfo_New: frees a record of KX_AllocSyncInfo_New with its
 * entries.
 *   in record   null: nothing */
KX_API void KX_FN(KX_FreeSyncInfo_New)(SyncInfo_New* record) KX_NOTHROW;
/* KX_AllocSyncInfo_Internal: a new internal sync record with its word and
 * phone entries, reset as by KX_InitSyncInfo_Internal; null when memory is
 * refused (nothing stays allocated). */
KX_API SyncInfo_Internal* KX_FN(KX_AllocSyncInfo_Internal)(void) KX_NOTHROW;
/* KX_InitSyncInfo_Internal: resets a record: capacities, write index 0,
 * every boundary code and phone entry 0.
 *   in-out record   a record of KX_AllocSyncInfo_Internal; null: nothing */
KX_API void KX_FN(KX_InitSyncInfo_Internal)(SyncInfo_Internal* record) KX_NOTHROW;
/* KX_FreeSyncInfo_Internal: frees a record of KX_AllocSyncInfo_Internal.
 *   in record   null: nothing */
KX_API void KX_FN(KX_FreeSyncInfo_Internal)(SyncInfo_Internal* record) KX_NOTHROW;

/* ---- user dictionaries and user configurations ------------------------- */

/* A synthesis links its user dictionary (and configuration) when it
 * starts; the slot cannot be unloaded while it is linked. */

/* KX_LOAD_UserDict_EXT: loads a user dictionary (CSV lines of source,
 * target, type A, P, W or T) into an empty index.
 *   in index        0 or 1, taken unsigned
 *   in fileName     the dictionary file, read when no text is given
 *   in textBuffer   the dictionary text in memory, used when textLength is
 *                   above 0; otherwise fileName is read
 *   in textLength   bytes of textBuffer (a NUL ends it earlier)
 * Returns KX_USER_LOAD_*. The first load of the common data fills index 0
 * with the default dictionary when its file exists: unload it to load
 * another there. The file is read outside the engine lock; a synthesis
 * started meanwhile that asks for this index links no dictionary. */
KX_API int32_t KX_FN(KX_LOAD_UserDict_EXT)(uint32_t index, const char* fileName,
                                           const char* textBuffer,
                                           int32_t textLength) KX_NOTHROW;
/* KX_LOAD_UserDict: KX_LOAD_UserDict_EXT(index, fileName, null, -1). */
KX_API int32_t KX_FN(KX_LOAD_UserDict)(uint32_t index, const char* fileName) KX_NOTHROW;
/* KX_UNLOAD_UserDict_EXT: frees the user dictionary of an index.
 *   in index   0 or 1, taken unsigned
 * Returns KX_USER_UNLOAD_*. */
KX_API int32_t KX_FN(KX_UNLOAD_UserDict_EXT)(uint32_t index) KX_NOTHROW;
/* KX_UNLOAD_UserDict: the same as KX_UNLOAD_UserDict_EXT. */
KX_API int32_t KX_FN(KX_UNLOAD_UserDict)(uint32_t index) KX_NOTHROW;
#if KX_HAS_USER_CONFIG
/* KX_LOAD_UserConfig_EXT: loads a user configuration into an empty index.
 *   in index                  0 or 1, taken unsigned
 *   in fileName               the configuration file
 *   in reserved1, reserved2   handed to the configuration loader
 * Returns KX_USER_LOAD_*. The English builds' loader reads nothing, so a
 * valid call returns KX_USER_LOAD_FAILED. */
KX_API int32_t KX_FN(KX_LOAD_UserConfig_EXT)(uint32_t index, const char* fileName,
                                             int32_t reserved1, int32_t reserved2) KX_NOTHROW;
/* KX_LOAD_UserConfig: KX_LOAD_UserConfig_EXT(index, fileName, 0, -1). */
KX_API int32_t KX_FN(KX_LOAD_UserConfig)(uint32_t index, const char* fileName) KX_NOTHROW;
/* KX_UNLOAD_UserConfig_EXT: frees the user configuration of an index.
 *   in index   0 or 1, taken unsigned
 * Returns KX_USER_UNLOAD_*. */
KX_API int32_t KX_FN(KX_UNLOAD_UserConfig_EXT)(uint32_t index) KX_NOTHROW;
/* KX_UNLOAD_UserConfig: the same as KX_UNLOAD_UserConfig_EXT. */
KX_API int32_t KX_FN(KX_UNLOAD_UserConfig)(uint32_t index) KX_NOTHROW;
#endif
/* Entry checks, for a host that writes a dictionary: each answers as the
 * loader judges that field of an entry. */
/* KX_CheckUserDict_SourceNorm: checks a source.
 *   in source   the source text (not changed); its leading blanks do not
 *               count, its trailing blanks count until they are trimmed
 * Returns the trimmed length 1..49, KX_CHECK_EMPTY, KX_CHECK_MARKER or
 * KX_CHECK_TOO_LONG (more than 50 bytes after the leading blanks, or 50
 * bytes or more once trimmed). */
KX_API int32_t KX_FN(KX_CheckUserDict_SourceNorm)(const char* source) KX_NOTHROW;
/* KX_CheckUserDict_TargetNorm: checks the target of a type A entry: words of
 * letters, '-' between letters, words spelled inside '<' '>', or "[SKIP]";
 * an optional final "[CI]".
 *   in-out target   trimmed in place; a final "[CI]" is cut off
 * Returns KX_CHECK_OK, KX_CHECK_OK_NO_CASE ("[CI]"), or KX_CHECK_EMPTY,
 * _MISPLACED, _MARKER, _BLANK_IN_SPELLING, _TOO_LONG (more than 100 bytes),
 * _LONG_WORD, _TOO_MANY_WORDS, _OPEN_SPELLING, _BAD_SKIP, _BAD_FLAG. */
KX_API int32_t KX_FN(KX_CheckUserDict_TargetNorm)(char* target) KX_NOTHROW;
/* KX_CheckUserDict_TargetPhon: checks the target of a type P or W entry:
 * phone names of the build's phone table, "#" or "-", apart by blanks; an
 * optional final "[CI]".
 *   in-out target   trimmed in place; a final "[CI]" is cut off
 * Returns KX_CHECK_OK, KX_CHECK_OK_NO_CASE ("[CI]"), or KX_CHECK_EMPTY,
 * _MISPLACED, _BAD_PHONES (100 names or more, 65 in the Scottish English
 * build, or an unknown last name), _BAD_FLAG. */
KX_API int32_t KX_FN(KX_CheckUserDict_TargetPhon)(char* target) KX_NOTHROW;
/* KX_CheckUserDict_Substitution: checks the target of a type T entry.
 *   in target   the text (not changed); its blanks at both ends do not count
 * Returns KX_CHECK_OK, KX_CHECK_EMPTY, KX_CHECK_MARKER or KX_CHECK_TOO_LONG
 * (500 bytes or more). */
KX_API int32_t KX_FN(KX_CheckUserDict_Substitution)(const char* target) KX_NOTHROW;
/* KX_GetUserDictLimit: a limit of a dictionary entry, the same in every
 * build.
 *   in index   0 letters of a word (30), 1 words of a type A target (10),
 *              2 bytes of a source with its NUL (50), 3 bytes of a type A
 *              target (100), 4 phones of a type P or W target (100), 5 bytes
 *              of a type T target (500)
 * Returns the limit, or -1 for an index above 5. */
KX_API int32_t KX_FN(KX_GetUserDictLimit)(uint32_t index) KX_NOTHROW;
/* Default file names. Each pair (absolute and relative) writes one buffer
 * of KX_PATH_SIZE bytes, overwritten by the next call of either. */
/* KX_GetDefUserDictAbsoluteName: the default user dictionary's name below
 * the common data folder: the loaded database folder, "data-common/" and
 * "userdict/userdict_ire.csv". Returns the name, or null while no common
 * data is loaded (before the first load, after the last unload). */
KX_API const char* KX_FN(KX_GetDefUserDictAbsoluteName)(void) KX_NOTHROW;
/* KX_GetDefUserDictRelativeName: "data-common/userdict/userdict_ire.csv"
 * ("_ste", "_cfr" in the other builds), also before any load. */
KX_API const char* KX_FN(KX_GetDefUserDictRelativeName)(void) KX_NOTHROW;
#if KX_HAS_USER_CONFIG
/* KX_GetDefUserConfigAbsoluteName: the default user configuration's name
 * below the common data folder ("uservoice.cfg" after the loaded database
 * folder and "data-common/"). Returns the name, or null while no common
 * data is loaded. */
KX_API const char* KX_FN(KX_GetDefUserConfigAbsoluteName)(void) KX_NOTHROW;
/* KX_GetDefUserConfigRelativeName: "data-common/uservoice.cfg", also
 * before any load. */
KX_API const char* KX_FN(KX_GetDefUserConfigRelativeName)(void) KX_NOTHROW;
#endif

/* ---- settings and queries ----------------------------------------------- */

/* Speaker settings live with the loaded speaker of a slot, from its load
 * (defaults) to its unload. A setter without a speaker in the slot does
 * nothing; a getter then returns KX_SETTING_NO_BLOCK and writes nothing.
 * Null output pointers of a getter are skipped. */

/* KX_SetPitchSpeedVolumePause: sets four speaker settings and resets the
 * speaker's intonation and formant rates to 100.
 *   in pitch           percent, 50..200 (default 100)
 *   in speed           percent, 50..400 (default 100)
 *   in volume          percent, 0..500 (default 100)
 *   in sentencePause   ms, 0..65535 (default 687)
 *                      Values out of range are clamped; a negative value
 *                      leaves its setting unchanged.
 *   in slot            speaker slot */
KX_API void KX_FN(KX_SetPitchSpeedVolumePause)(int32_t pitch, int32_t speed, int32_t volume,
                                               int32_t sentencePause, int32_t slot) KX_NOTHROW;
/* KX_GetPitchSpeedVolumePause: the four settings of
 * KX_SetPitchSpeedVolumePause.
 *   out pitch, speed, volume, sentencePause   the speaker's values
 *   in  slot                                  speaker slot
 * Returns KX_SETTING_OK or KX_SETTING_NO_BLOCK. */
KX_API int32_t KX_FN(KX_GetPitchSpeedVolumePause)(int32_t* pitch, int32_t* speed,
                                                  int32_t* volume, int32_t* sentencePause,
                                                  int32_t slot) KX_NOTHROW;
/* KX_SetCommaPause: sets the speaker's pause at a comma.
 *   in milliseconds   0..65535, clamped (default 200); negative: unchanged
 *   in slot           speaker slot */
KX_API void KX_FN(KX_SetCommaPause)(int32_t milliseconds, int32_t slot) KX_NOTHROW;
/* KX_GetCommaPause: the speaker's comma pause.
 *   out milliseconds   the value
 *   in  slot           speaker slot
 * Returns KX_SETTING_OK or KX_SETTING_NO_BLOCK. */
KX_API int32_t KX_FN(KX_GetCommaPause)(int32_t* milliseconds, int32_t slot) KX_NOTHROW;
/* KX_SetShortPause: sets the speaker's short pause, which is stored and
 * reported only.
 *   in milliseconds   0..65535, clamped (default 50); negative: unchanged
 *   in slot           speaker slot
 * Returns KX_SETTING_OK, also without a speaker. */
KX_API int32_t KX_FN(KX_SetShortPause)(int32_t milliseconds, int32_t slot) KX_NOTHROW;
/* KX_GetShortPause: the speaker's short pause.
 *   out milliseconds   the value
 *   in  slot           speaker slot
 * Returns KX_SETTING_OK or KX_SETTING_NO_BLOCK. */
KX_API int32_t KX_FN(KX_GetShortPause)(int32_t* milliseconds, int32_t slot) KX_NOTHROW;
/* KX_SetEmphasisFactor: sets the factor of the speaker's emphasis filter.
 *   in factor   -95..95, clamped (default 0: no filter)
 *   in slot     speaker slot */
KX_API void KX_FN(KX_SetEmphasisFactor)(int32_t factor, int32_t slot) KX_NOTHROW;

/* Common settings live with the common data, from the first load
 * (defaults) to the last unload; before it a setter does nothing and the
 * getter returns KX_SETTING_NO_BLOCK. */

/* KX_SetFirstLastPause: sets the pauses before and after every text.
 *   in firstMilliseconds   ms, no upper bound; negative: the default 0
 *   in lastMilliseconds    ms, no upper bound; negative: the default 200 */
KX_API void KX_FN(KX_SetFirstLastPause)(int32_t firstMilliseconds,
                                        int32_t lastMilliseconds) KX_NOTHROW;
/* KX_GetFirstLastPause: the two pauses of KX_SetFirstLastPause.
 *   out firstMilliseconds, lastMilliseconds   the values; null: skipped
 * Returns KX_SETTING_OK or KX_SETTING_NO_BLOCK. */
KX_API int32_t KX_FN(KX_GetFirstLastPause)(int32_t* firstMilliseconds,
                                           int32_t* lastMilliseconds) KX_NOTHROW;
/* KX_SetTextTypeForHighlight: how text positions of sync records and marks
 * are counted.
 *   in type   low byte not 0: a marker pair counts as one character;
 *             otherwise bytes are counted (default) */
KX_API void KX_FN(KX_SetTextTypeForHighlight)(int32_t type) KX_NOTHROW;
/* KX_SetParenthesisCharNumber: the normaliser's parenthesis setting.
 *   in number   0 or more (negative: 0; default 1); reaches syntheses
 *               started later */
KX_API void KX_FN(KX_SetParenthesisCharNumber)(int32_t number) KX_NOTHROW;
/* KX_SetStressPrediction: the normaliser's stress prediction.
 *   in value   above 0: on (default); otherwise off; reaches syntheses
 *              started later */
KX_API void KX_FN(KX_SetStressPrediction)(int32_t value) KX_NOTHROW;
/* KX_SetUnitSelectHistoryMode: unit-usage history, for the whole process.
 *   in mode   1: on (speaker loads read the ".his" history files, unloads
 *             write them); another value: off (default)
 * Takes effect only before the common data is loaded; ignored after. */
KX_API void KX_FN(KX_SetUnitSelectHistoryMode)(int32_t mode) KX_NOTHROW;

/* Calls kept for hosts of older interfaces; they read nothing and have no
 * effect. */
KX_API void KX_FN(KX_SetVirtualTagMode)(int32_t mode) KX_NOTHROW;
KX_API void KX_FN(KX_SetPhone0Pron)(int32_t value) KX_NOTHROW;
KX_API void KX_FN(KX_SetDecimal0Pron)(int32_t value) KX_NOTHROW;
KX_API void KX_FN(KX_SetDigitsNumber)(int32_t value) KX_NOTHROW;
KX_API void KX_FN(KX_DestroyWindow)(void) KX_NOTHROW;
/* KX_INIT: returns -1. */
KX_API int32_t KX_FN(KX_INIT)(void) KX_NOTHROW;
/* KX_SetSpeechDbIoFunctions: the database is always read by the engine
 * itself: installs nothing, returns 0. */
KX_API int32_t KX_FN(KX_SetSpeechDbIoFunctions)(void) KX_NOTHROW;

/* KX_GetTTSInfo: one fact about the engine; needs no loaded speaker.
 *   in  type         0 KX_BUILD_DATE (text); 3, 7 nothing; 4, 6, 8 the
 *                    number 0; 5 100; 9 1; 10 the sample rate 22050; 11, 12,
 *                    13 the highest, default and lowest pitch (200, 100,
 *                    50); 14, 15, 16 speed (400, 100, 50); 17, 18, 19 volume
 *                    (500, 100, 0); 20, 21, 22 sentence pause in ms (65535,
 *                    687, 0); 23 the text of the database's "db_build.date",
 *                    read anew; 24, 25, 26 comma pause in ms (65535, 200,
 *                    0); 101 nothing
 *   in  text         not read
 *   out output       a text with its NUL, or a number as one int32
 *   in  outputSize   bytes of output
 * Returns KX_INFO_*: KX_INFO_OK for 101 too, KX_INFO_NOTHING_WRITTEN for
 * 3 and 7, KX_INFO_UNAVAILABLE for another type; a null output is
 * KX_INFO_NULL_OUTPUT for every type. Sets up the engine's file layer once. */
KX_API int32_t KX_FN(KX_GetTTSInfo)(uint32_t type, const char* text, void* output,
                                    int32_t outputSize) KX_NOTHROW;
/* KX_GetDBSize: bytes of the data files of a slot's speaker and of the
 * common data, as counted at load.
 *   out size   the byte count; null: skipped
 *   in  slot   speaker slot
 * Returns KX_SETTING_OK or KX_SETTING_NO_BLOCK. */
KX_API int32_t KX_FN(KX_GetDBSize)(int32_t* size, int32_t slot) KX_NOTHROW;
/* KX_GetDefVersion: the version text: the voice table's first speaker name
 * followed by "-P22-FileIO". */
KX_API const char* KX_FN(KX_GetDefVersion)(void) KX_NOTHROW;
/* KX_GetSpeakerName: the voice name of a slot in the voice table (loaded or
 * not); "" for a slot without voice, never null.
 *   in slot   speaker slot */
KX_API const char* KX_FN(KX_GetSpeakerName)(int32_t slot) KX_NOTHROW;
#if KX_HAS_SPEAKER_ID
/* KX_GetSpeakerID: the first slot whose voice has this name, ASCII letters
 * compared without case.
 *   in name   a voice name
 * Returns the slot 0..99, or -1 for none, a null or an empty name. */
KX_API int32_t KX_FN(KX_GetSpeakerID)(const char* name) KX_NOTHROW;
#endif
/* KX_SpeakersInfo: a row of the voice table.
 *   in  slot     any number, not clamped (no row of its own: empty texts)
 *   out folder   KX_PATH_SIZE bytes: the voice's speaker folder; null:
 *                skipped
 *   out path     KX_PATH_SIZE bytes: its development path; null: skipped
 * Returns the number of rows of the voice table (100). */
KX_API int32_t KX_FN(KX_SpeakersInfo)(int32_t slot, char* folder, char* path) KX_NOTHROW;
/* KX_GetPathKey: the voice's path key, "SOFTWARE\YB\KX\" followed by the
 * speaker name and "\P22".
 *   in slot   any number, not clamped
 * Returns the key, or null for a slot without voice. */
KX_API const char* KX_FN(KX_GetPathKey)(int32_t slot) KX_NOTHROW;

/* ---- CSV helpers -------------------------------------------------------- */

/* The engine's own reading of CSV lines, as for user dictionaries. */

/* KX_CsvParser_Init: a new parser (at most 100 fields, delimiter ',').
 * Returns it, or null when memory is refused; free it with
 * KX_CsvParser_Exit. */
KX_API CsvParser* KX_FN(KX_CsvParser_Init)(void) KX_NOTHROW;
/* KX_CsvParser_Parsing: splits a text into fields; blanks around a field
 * are skipped, a field in double quotes may hold delimiters (two quotes
 * stand for one), and a final delimiter adds no empty field.
 *   in-out parser   from KX_CsvParser_Init; the fields of an earlier parse
 *                   are dropped
 *   in-out text     the text; split in place with mode 1, else unchanged
 *   in     mode     1: parse the text itself; another value: a copy
 * Returns KX_CSV_*. The fields stay valid until the next parse or the
 * parser's exit (and, with mode 1, while the text lives). */
KX_API int32_t KX_FN(KX_CsvParser_Parsing)(CsvParser* parser, char* text,
                                           int32_t mode) KX_NOTHROW;
/* KX_CsvParser_Exit: frees a parser and its fields.
 *   in parser   null: nothing */
KX_API void KX_FN(KX_CsvParser_Exit)(CsvParser* parser) KX_NOTHROW;
/* KX_CsvParser_GetNfields: the field count of the latest parse; 0 for a
 * null parser.
 *   in parser   a parser, or null */
KX_API int32_t KX_FN(KX_CsvParser_GetNfields)(CsvParser* parser) KX_NOTHROW;
/* KX_CsvParser_GetField: a field of the latest parse.
 *   in parser   a parser, or null
 *   in index    0 to the field count - 1
 * Returns the field's text, or null for a null parser or another index. */
KX_API char* KX_FN(KX_CsvParser_GetField)(CsvParser* parser, int32_t index) KX_NOTHROW;
/* KX_CsvParser_MakeCsv: writes fields as one line: each in double quotes
 * (quotes inside doubled), commas between, then a NUL.
 *   in  fields       fieldCount non-empty texts
 *   in  fieldCount   0 or more (0: the empty line)
 *   out output       outputSize bytes
 *   in  outputSize   1 or more
 * Returns KX_CSV_WRITTEN, or KX_CSV_NOT_WRITTEN for a null or empty field,
 * a null output or no room (the output then holds a part line). */
KX_API int32_t KX_FN(KX_CsvParser_MakeCsv)(char** fields, int32_t fieldCount, char* output,
                                           int32_t outputSize) KX_NOTHROW;
/* KX_CsvParser_IsCsv: whether the first line of a text has enough fields.
 *   in-out text            the text; the end of its first line is
 *                          overwritten with a NUL
 *   in     minimumFields   fields the line must have at least
 *   in     textLength      bytes of the text to look at
 * Returns 1 when it has them, else 0 (also for a null text or a length of
 * 0 or less). */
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
