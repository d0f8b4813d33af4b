/* A host written in C against the exported header: loads a database, speaks
 * "hello world." into buffers and into a WAV file, is refused a file it
 * cannot write, gets the text's transcription and its verification, and
 * makes a unit dump whose header names the speaker's unit types. Usage:
 * text_host DBFOLDER OUTFOLDER. The words get their
 * phones from the user dictionary the host writes into DBFOLDER first. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kx_tts.h"

static int fail(const char* what) {
  fprintf(stderr, "text_host: %s\n", what);
  return 1;
}

static unsigned le32(const unsigned char* p) {
  return (unsigned)p[0] | (unsigned)p[1] << 8 | (unsigned)p[2] << 16 | (unsigned)p[3] << 24;
}

/* The whole file in a new buffer, or null. */
static unsigned char* read_file(const char* path, long* size) {
  FILE* f = fopen(path, "rb");
  if (f == NULL) return NULL;
  fseek(f, 0, SEEK_END);
  *size = ftell(f);
  fseek(f, 0, SEEK_SET);
  unsigned char* bytes = malloc(*size > 0 ? (size_t)*size : 1);
  if (bytes != NULL && fread(bytes, 1, (size_t)*size, f) != (size_t)*size) {
    free(bytes);
    bytes = NULL;
  }
  fclose(f);
  return bytes;
}

static int contains(const unsigned char* hay, long hayLength, const char* needle) {
  const size_t n = strlen(needle);
  for (long i = 0; i + (long)n <= hayLength; ++i) {
    if (memcmp(hay + i, needle, n) == 0) return 1;
  }
  return 0;
}

/* What is wrong with a dump's header, or null. */
static const char* check_dump(const unsigned char* dump, long size, const unsigned char* db, long dbSize) {
  if (dump == NULL || db == NULL) return "no dump file or database";
  if (size < 16 || memcmp(dump, "KXDUMP BINARY", 14) != 0 || dump[14] != 0x0A) return "the dump header is wrong";
  const int count = dump[15];
  if (count == 0) return "the dump names no unit types";
  long at = 16;
  for (int i = 0; i < count; ++i) {
    const unsigned char* end = memchr(dump + at, 0, (size_t)(size - at));
    if (end == NULL || end == dump + at) return "a unit-type name is missing";
    if (!contains(db, dbSize, (const char*)(dump + at))) return "the dump names a unit type the speaker lacks";
    at = end - dump + 1;
  }
  if (at >= size) return "the dump holds no unit records";
  return NULL;
}

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: text_host DBFOLDER OUTFOLDER");
  const char* text = "hello world.";
  char path[1024];

  snprintf(path, sizeof path, "%s/userdict_ire.csv", argv[1]);
  FILE* dict = fopen(path, "wb");
  if (dict == NULL) return fail("cannot write the user dictionary");
  fputs("hello,HH AX0 L OW1,P\nworld,W ER1 L D,P\n", dict);
  fclose(dict);
  if (KX_FN(KX_LOADTTS_EXT)(0, 0, argv[1], 0, -1, NULL, NULL, -1) != KX_LOAD_OK) return fail("load failed");

  /* Buffers: start, then next until the last one. */
  static unsigned char buffer[KX_BUFFER_BYTES_PCM16];
  double energy = 0;
  long samples = 0;
  int flag = KX_FLAG_START;
  for (;;) {
    int32_t bytes = -1;
    const int32_t r = KX_FN(KX_TextToBufferExt)(KX_BUFFER_PCM16, text, buffer, &bytes, flag, 0, 0, -1, -1, -1, -1,
                                                -1, 0, 0);
    if (r != KX_BUFFER_MORE && r != KX_BUFFER_DONE) return fail("a buffer call failed");
    for (int32_t i = 0; i + 1 < bytes; i += 2) {
      int16_t s;
      memcpy(&s, buffer + i, 2);
      energy += (double)s * s;
      ++samples;
    }
    if (r == KX_BUFFER_DONE) break;
    flag = KX_FLAG_NEXT;
  }
  if (samples < 2205) return fail("less than a tenth of a second of speech");
  if (sqrt(energy / (double)samples) < 100) return fail("the speech is silent");

  /* A WAV file of the same text. */
  snprintf(path, sizeof path, "%s/hello.wav", argv[2]);
  if (KX_FN(KX_TextToFileExt)(KX_FILE_WAV_PCM16, text, path, 0, -1, -1, -1, -1, -1, 0, 0) != KX_FILE_OK) {
    return fail("the file call failed");
  }
  FILE* wav = fopen(path, "rb");
  if (wav == NULL) return fail("no WAV file");
  unsigned char head[44];
  const size_t got = fread(head, 1, sizeof head, wav);
  fseek(wav, 0, SEEK_END);
  const long size = ftell(wav);
  fclose(wav);
  if (got != sizeof head || memcmp(head, "RIFF", 4) != 0 || memcmp(head + 8, "WAVEfmt ", 8) != 0 ||
      memcmp(head + 36, "data", 4) != 0) {
    return fail("the WAV header is not a PCM header");
  }
  if (le32(head + 4) != (unsigned)size - 8 || le32(head + 40) != (unsigned)size - 44 ||
      (long)le32(head + 40) != 2 * samples || le32(head + 24) != 22050) {
    return fail("the WAV sizes or rate are wrong");
  }

  /* A file in a folder that does not exist cannot be written. */
  snprintf(path, sizeof path, "%s/no-such-folder/hello.wav", argv[2]);
  if (KX_FN(KX_TextToFileExt)(KX_FILE_WAV_PCM16, text, path, 0, -1, -1, -1, -1, -1, 0, 0) != KX_FILE_CANNOT_OPEN) {
    return fail("an unwritable path was not refused with -6");
  }
  /* The transcription, measured and then written into a buffer of the
   * measured size, which the write pass is told. */
  int32_t length = 0;
  if (KX_FN(KX_TextToTranscription)(text, NULL, &length, 0, -1, -1, -1, -1, 0, 0) != KX_PHONEME_OK || length < 2) {
    return fail("the transcription could not be measured");
  }
  char* transcription = malloc((size_t)length);
  if (transcription == NULL) return fail("no memory");
  if (KX_FN(KX_TextToTranscription)(text, transcription, &length, 1, -1, -1, -1, -1, 0, 0) != KX_PHONEME_OK ||
      strlen(transcription) + 1 != (size_t)length || strstr(transcription, "HH AX0 L OW1") == NULL) {
    free(transcription);
    return fail("the transcription has no phones of the text");
  }
  free(transcription);
  if (KX_FN(KX_VerifyTTS)(text, 0, 0, 0) != KX_VERIFY_OK) return fail("the text does not verify");

  /* A unit dump: the header, then the count of the speaker's unit-type
   * names and the names, each of which the database itself names. */
  snprintf(path, sizeof path, "%s/host", argv[2]);
  if (KX_FN(KXDUMP_MakeInfo)(text, path, 0, -1, -1, -1, -1, 0, 0) != KX_ANALYSIS_OK) return fail("the dump failed");
  snprintf(path, sizeof path, "%s/host.bin.kxd", argv[2]);
  long dumpSize = 0;
  unsigned char* dump = read_file(path, &dumpSize);
  snprintf(path, sizeof path, "%s/tts_single_db.kxdb2", argv[1]);
  long dbSize = 0;
  unsigned char* db = read_file(path, &dbSize);
  const char* dumpError = check_dump(dump, dumpSize, db, dbSize);
  free(dump);
  free(db);
  if (dumpError != NULL) return fail(dumpError);

  KX_FN(KX_UNLOADTTS)(0);
  printf("text_host: %ld samples of speech, WAV of %ld bytes\n", samples, size);
  return 0;
}
