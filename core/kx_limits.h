// The engine's limits, in one place. Every fixed size that bounds a buffer,
// a count or a setting is here, named kMax<What> (the largest value allowed)
// or k<What>Bytes (the size of a buffer, its NUL included). Each line says
// what it bounds and why it has its value. A module that needs a limit uses
// these names; it does not define its own copy. Limits that follow from a
// language build's tables (phone counts, phone-string sizes) stay in that
// build's lang_build.h.
#pragma once
#include <cstdint>

// ---- Text and files ----------------------------------------------------------
// Every path buffer: folder, file name and NUL. Longer paths fail their call.
inline constexpr int32_t kPathBytes = 512;
// Entries read from a database container; later entries are ignored.
inline constexpr int32_t kMaxContainerEntries = 128;
// A word key of the dictionaries and the text of one token: 29 bytes and the NUL.
inline constexpr int32_t kWordKeyBytes = 30;
// One normalised word line (and the pattern matcher's match text): 2,899
// bytes and the NUL.
inline constexpr int32_t kWordLineBytes = 2900;
inline constexpr int32_t kMaxWordLine = kWordLineBytes - 1;
// The text of one token: a longer word is cut into pieces of this many bytes.
inline constexpr int32_t kMaxTokenText = kWordKeyBytes - 1;
// The pattern matcher's symbol mode collects at most this many bytes (a
// symbol run is cut there), and one "##NUM##" run at most this many digits.
inline constexpr int32_t kMaxPatternSymbolRun = kMaxTokenText;
inline constexpr int32_t kMaxPatternDigitRun = kMaxTokenText;
// A neighbouring word that a recogniser looks at is cut to a token's length.
inline constexpr int32_t kMaxNextWord = kMaxTokenText;
// Tokens of one normaliser span; a span that would make more ends before them.
inline constexpr int32_t kMaxSpanTokens = 100;
// Fields of one CSV line; a line with more fails to parse.
inline constexpr int32_t kMaxCsvFields = 100;
// Longest key a hashed dictionary's check file can describe (a byte).
inline constexpr int32_t kMaxHashDictKeyLength = 255;
// Largest record of any hashed dictionary; a value with its NUL always fits
// the look-up result.
inline constexpr int32_t kMaxHashDictRecord = 5000;
// Source text a trace line quotes; a longer sentence prints no trace.
inline constexpr int32_t kMaxTraceSource = 4999;
// Bytes a text pass of the first text pass may produce; a pass stops
// writing there. Each byte carries two int32 map entries (four while a pass
// writes), so the maps of the longest text stay under the largest single
// allocation.
inline constexpr int32_t kMaxInternalText = 16 * 1024 * 1024;
// A tag body, an attribute value or a converted markup span, with its NUL.
inline constexpr int32_t kMarkupFieldBytes = 1536;
// Attribute values and the text a tag encloses are used up to this many
// bytes (a mark name is cut there, other values decline the tag).
inline constexpr int32_t kMaxMarkupValue = 511;
// A say-as span's pause or language field is read up to this many
// characters; the rest belongs to the content.
inline constexpr int32_t kMaxSayAsField = 10;
// A phoneme span's word is looked for up to this many bytes, and this many
// phone bytes after it are read.
inline constexpr int32_t kMaxSayAsPhonemeWord = 512;
inline constexpr int32_t kMaxSayAsPhoneBytes = 100;

// ---- Kernel --------------------------------------------------------------------
// Largest single allocation: sizes above this (or negative ones) return null
// at once instead of retrying for ever. The allocator retries a failed
// request until it succeeds, so a size read from a corrupt file must never
// reach it unbounded: on the 32-bit target a request near 2 GB can never be
// met. The largest block the engine makes (a speaker's unit tables) is a few
// tens of megabytes; 256 MB leaves room for much larger voices.
inline constexpr int64_t kMaxMemRequest = int64_t{256} * 1024 * 1024;
// Steps of one regular-expression match: the matcher recurses once per step,
// so each matching thread needs room for that many small frames (under half a
// megabyte of stack).
inline constexpr int32_t kMaxRegexSteps = 5121;
// A compiled program (marker, nodes and operands) stays below this many
// bytes: links are 15 bits wide.
inline constexpr int32_t kMaxRegexProgram = 32767;
// Capturing groups of one pattern: each group node carries its number in one
// byte; 64 covers the largest attribute pattern (38 groups) with room to spare.
inline constexpr int32_t kMaxRegexGroups = 64;

// ---- Instances and settings --------------------------------------------------------
// Speaker slots of the instance table (the exported KX_SPEAKER_SLOTS).
inline constexpr int32_t kSpeakerSlots = 100;
// Setting ranges; values outside are clamped, never rejected.
inline constexpr int32_t kMinPitch = 50, kMaxPitch = 200;
inline constexpr int32_t kMinSpeed = 50, kMaxSpeed = 400;
inline constexpr int32_t kMaxVolume = 500;
// Emphasis factors run from -kMaxEmphasisFactor to kMaxEmphasisFactor.
inline constexpr int32_t kMaxEmphasisFactor = 95;
// Any pause in ms (sentence, comma, short, markup): a 16-bit value.
inline constexpr int32_t kMaxPause = 65535;

// ---- Audio ------------------------------------------------------------------------
// One 16-bit PCM frame handed to a host: 4134 samples.
inline constexpr int32_t kFrameBytes = 8268;
inline constexpr int32_t kFrameSamples = kFrameBytes / 2;
// Every sample sum saturates to this range (not the full 16 bits).
inline constexpr int32_t kSampleMin = -32767;
inline constexpr int32_t kSampleMax = 32766;

// ---- Sentences and prosody ----------------------------------------------------------
// Words and phrases of one sentence record: a span gives at most one word per token.
inline constexpr int32_t kMaxSentenceWords = kMaxSpanTokens;
inline constexpr int32_t kMaxSentencePhrases = 100;
// Per-word prosody values of a channel: room for twice a sentence's words.
inline constexpr int32_t kMaxWordValues = 200;
// Phrase length: twice the phone count of a stretch of words may reach this,
// so a phrase holds at most 500 phones.
inline constexpr int32_t kMaxPhraseLength = 1000;
// Phones of one phrase that the boundary marks walk.
inline constexpr int32_t kMaxPhrasePhones = 1000;
// F0 values per syllable: the widest leaf a vector tree may have.
inline constexpr int32_t kMaxTreeVectorWidth = 12;
// Feature indexes are signed bytes, so no tree tests more features.
inline constexpr int32_t kMaxTreeFeatures = 128;

// ---- Unit selection ----------------------------------------------------------------
// Targets of one phrase: whole and half units of at most 500 phones.
inline constexpr int32_t kMaxUnitSelectTargets = 1000;
// Classes a target keeps: exact-key classes plus kept classes.
inline constexpr int32_t kMaxTargetClasses = 60;
// The class list of a target while it is built.
inline constexpr int32_t kMaxClassWork = 300;
// A context look-up is made only while the list holds fewer classes.
inline constexpr int32_t kMaxContextLookupClasses = 290;
inline constexpr int32_t kMaxExactClasses = 30;
inline constexpr int32_t kMaxRememberedClasses = 30;
// Units a class may hold for ranking, and the range of a rank value.
inline constexpr int32_t kMaxRankUnits = 100000;
inline constexpr int32_t kMaxRankRange = 32767;

// ---- Waveform -------------------------------------------------------------------------
// Segments of one phrase's playback list; later units are dropped.
inline constexpr int32_t kMaxPlaybackSegments = 1100;
// A pitch period is a byte of the ".upm" file times 4.
inline constexpr int32_t kWavePeriodStep = 4;
inline constexpr int32_t kMaxWavePeriod = 255 * kWavePeriodStep;
// The join blends at most this many periods at each end of a unit.
inline constexpr int32_t kMaxJoinPeriods = 5;
// Output room for the slowest speed the settings allow.
inline constexpr int32_t kMaxDurationFactor = 200;
