/* Renders French prompts with libespeak-ng into a labelled corpus folder:
 * per prompt BASE.wav (16-bit mono, 22050 Hz, 150 ms of silence added at
 * each end), BASE.lab (phone labels, `end-time phone`), BASE.wrd (word
 * labels) and BASE.txt (the text).
 *
 *   frcorpus OUTDIR [--phones] < PROMPTS
 *
 * PROMPTS holds one prompt a line, `ID<TAB>text` (UTF-8). With --phones
 * nothing is written to OUTDIR: each prompt's phones go to standard output
 * as `ID<TAB>phone phone ...` with `|` between words (for the prompt chooser).
 *
 * Phone names are espeak-ng's own; every vowel gets a stress digit, 1 on the
 * last vowel of its word and 0 elsewhere, and pauses are written `pau`. The
 * phone map (fr_espeak_to_cfr.map) turns them into the build's phones. */
#include <espeak-ng/speak_lib.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define RATE 22050
#define PAD (RATE * 150 / 1000)
#define MAX_EVENTS 4096

typedef struct {
  int kind; /* 0 phone, 1 word */
  int sample;
  char name[16];
} Mark;

static int16_t *g_wav;
static size_t g_count, g_room;
static Mark g_marks[MAX_EVENTS];
static int g_nmarks;

static int OnSynth(short *wav, int n, espeak_EVENT *ev) {
  if (n > 0) {
    if (g_count + (size_t)n > g_room) {
      g_room = (g_count + (size_t)n) * 2;
      g_wav = realloc(g_wav, g_room * sizeof *g_wav);
      if (!g_wav) return 1;
    }
    memcpy(g_wav + g_count, wav, (size_t)n * sizeof *wav);
    g_count += (size_t)n;
  }
  for (; ev && ev->type != espeakEVENT_LIST_TERMINATED; ++ev) {
    if (g_nmarks >= MAX_EVENTS) break;
    if (ev->type == espeakEVENT_PHONEME) {
      Mark *m = &g_marks[g_nmarks++];
      m->kind = 0;
      m->sample = ev->sample;
      snprintf(m->name, sizeof m->name, "%.8s", ev->id.string);
    } else if (ev->type == espeakEVENT_WORD) {
      Mark *m = &g_marks[g_nmarks++];
      m->kind = 1;
      m->sample = ev->sample;
      m->name[0] = 0;
    }
  }
  return 0;
}

/* espeak-ng's French vowels (oral, nasal, reduced). */
static int IsVowel(const char *p) {
  static const char *const kVowels[] = {"a", "a-", "A", "a#", "A~", "e", "e-", "E", "E:", "E~", "i", "o", "O", "O~",
                                        "u", "y", "y-", "Y", "Y:", "W", "W~", "@", "@-", "@2", "&", "0", "o~", NULL};
  for (int i = 0; kVowels[i]; ++i)
    if (strcmp(p, kVowels[i]) == 0) return 1;
  return 0;
}

static int IsPause(const char *p) { return p[0] == '_' || p[0] == 0; }

static void Put16(FILE *f, unsigned v) {
  fputc((int)(v & 0xFF), f);
  fputc((int)((v >> 8) & 0xFF), f);
}
static void Put32(FILE *f, unsigned v) {
  Put16(f, v & 0xFFFF);
  Put16(f, v >> 16);
}

static int WriteWav(const char *path, const int16_t *x, size_t n) {
  FILE *f = fopen(path, "wb");
  if (!f) return 0;
  const unsigned bytes = (unsigned)((n + 2 * PAD) * 2);
  fwrite("RIFF", 1, 4, f);
  Put32(f, 36 + bytes);
  fwrite("WAVEfmt ", 1, 8, f);
  Put32(f, 16);
  Put16(f, 1);
  Put16(f, 1);
  Put32(f, RATE);
  Put32(f, RATE * 2);
  Put16(f, 2);
  Put16(f, 16);
  fwrite("data", 1, 4, f);
  Put32(f, bytes);
  for (int i = 0; i < PAD; ++i) Put16(f, 0);
  for (size_t i = 0; i < n; ++i) Put16(f, (unsigned)(uint16_t)x[i]);
  for (int i = 0; i < PAD; ++i) Put16(f, 0);
  return fclose(f) == 0;
}

typedef struct {
  char name[20];
  int start, end; /* samples of the rendered speech */
  int word;       /* index of its word, -1 for a pause */
} Phone;

static Phone g_ph[MAX_EVENTS];

/* Phones of the last rendering with their words and stress digits. */
static int CollectPhones(void) {
  int n = 0, word = -1;
  for (int i = 0; i < g_nmarks; ++i) {
    if (g_marks[i].kind == 1) {
      ++word;
      continue;
    }
    Phone *p = &g_ph[n];
    const char *name = g_marks[i].name;
    /* The hiatus mark between two vowels sounds as the end of the first. */
    if (strcmp(name, ";") == 0) continue;
    p->start = g_marks[i].sample;
    if (IsPause(name)) {
      /* One pause label for a run of pauses. */
      if (n > 0 && g_ph[n - 1].word < 0) continue;
      snprintf(p->name, sizeof p->name, "pau");
      p->word = -1;
    } else {
      snprintf(p->name, sizeof p->name, "%s", name);
      p->word = word < 0 ? 0 : word;
    }
    ++n;
  }
  for (int i = 0; i < n; ++i) {
    g_ph[i].end = i + 1 < n ? g_ph[i + 1].start : (int)g_count;
    if (g_ph[i].end < g_ph[i].start) g_ph[i].end = g_ph[i].start;
  }
  /* Zero-length phones (espeak lists some it does not sound) are dropped. */
  int m = 0;
  for (int i = 0; i < n; ++i) {
    if (g_ph[i].end > g_ph[i].start) g_ph[m++] = g_ph[i];
  }
  n = m;
  for (int i = 0; i < n; ++i) {
    if (g_ph[i].word < 0 || !IsVowel(g_ph[i].name)) continue;
    int last = 1;
    for (int k = i + 1; k < n && g_ph[k].word == g_ph[i].word; ++k)
      if (IsVowel(g_ph[k].name)) last = 0;
    strcat(g_ph[i].name, last ? "1" : "0");
  }
  return n;
}

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: frcorpus OUTDIR [--phones] < PROMPTS\n");
    return 2;
  }
  const char *out = argv[1];
  const int phonesOnly = argc > 2 && strcmp(argv[2], "--phones") == 0;
  if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, NULL, espeakINITIALIZE_PHONEME_EVENTS) != RATE) {
    fprintf(stderr, "frcorpus: espeak-ng does not render at 22050 Hz\n");
    return 1;
  }
  if (espeak_SetVoiceByName("fr") != EE_OK) {
    fprintf(stderr, "frcorpus: no French voice\n");
    return 1;
  }
  espeak_SetSynthCallback(OnSynth);
  char line[4096];
  int rendered = 0;
  while (fgets(line, sizeof line, stdin)) {
    line[strcspn(line, "\r\n")] = 0;
    char *tab = strchr(line, '\t');
    if (!tab || tab == line) continue;
    *tab = 0;
    const char *id = line, *text = tab + 1;
    g_count = 0;
    g_nmarks = 0;
    espeak_Synth(text, strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, NULL, NULL);
    espeak_Synchronize();
    const int n = CollectPhones();
    if (phonesOnly) {
      printf("%s\t", id);
      for (int i = 0; i < n; ++i) {
        if (g_ph[i].word < 0) {
          printf(i ? " pau" : "pau");
          continue;
        }
        if (i > 0 && g_ph[i - 1].word >= 0 && g_ph[i - 1].word != g_ph[i].word) printf(" |");
        printf(" %s", g_ph[i].name);
      }
      printf("\n");
      continue;
    }
    char path[4200];
    snprintf(path, sizeof path, "%s/%s.wav", out, id);
    if (!WriteWav(path, g_wav, g_count)) {
      fprintf(stderr, "frcorpus: cannot write %s\n", path);
      return 1;
    }
    snprintf(path, sizeof path, "%s/%s.lab", out, id);
    FILE *lab = fopen(path, "w");
    snprintf(path, sizeof path, "%s/%s.wrd", out, id);
    FILE *wrd = fopen(path, "w");
    snprintf(path, sizeof path, "%s/%s.txt", out, id);
    FILE *txt = fopen(path, "w");
    if (!lab || !wrd || !txt) {
      fprintf(stderr, "frcorpus: cannot write the labels of %s\n", id);
      return 1;
    }
    /* Times in the padded file: the added silence is a pause of its own
     * unless the rendering starts or ends with one. */
    const double pad = (double)PAD / RATE;
    if (n == 0 || g_ph[0].word >= 0) fprintf(lab, "%.5f pau\n", pad);
    for (int i = 0; i < n; ++i) {
      double end = (double)g_ph[i].end / RATE + pad;
      if (i == n - 1 && g_ph[i].word < 0) end += pad;
      if (i == 0 && g_ph[i].word < 0) end = (double)g_ph[i].end / RATE + pad;
      fprintf(lab, "%.5f %s\n", end, g_ph[i].name);
      if (g_ph[i].word >= 0 && (i + 1 == n || g_ph[i + 1].word != g_ph[i].word))
        fprintf(wrd, "%.5f w%d\n", end, g_ph[i].word);
    }
    if (n == 0 || g_ph[n - 1].word >= 0) fprintf(lab, "%.5f pau\n", (double)g_count / RATE + 2 * pad);
    fprintf(txt, "%s\n", text);
    fclose(lab);
    fclose(wrd);
    fclose(txt);
    ++rendered;
  }
  espeak_Terminate();
  if (!phonesOnly) fprintf(stderr, "frcorpus: %d prompts rendered\n", rendered);
  return 0;
}
