// The synthesis drivers, the sentence step's hand-over, and the phone-text
// sentence source.
#include "engine/kx_drivers.h"

#include <algorithm>
#include <cstring>

#include "backend/analysis_text.h"
#include "backend/duration.h"
#include "backend/f0_predict.h"
#include "backend/prosodic_structure.h"
#include "backend/wave.h"
#include "engine/kx_engine.h"
#include "engine/kx_sentence_step.h"
#include "core/kx_mem.h"

namespace {

// ---- Sentence preparation ----------------------------------------------------------

enum class Prepared { kReady, kNotReady, kEnded };

// Before each sentence: no phrase under way, from its first segment, no join.
void Channel_ResetForSentence(TIB_variable* channel) {
  channel->stream.continuing = 0;
  channel->wave.joinDone = 0;
  // With no sentence record, only the stream and wave flags are reset; the phrase and segment
  // cursors live in the record itself.
  if (channel->sentence != nullptr) {
    channel->sentence->currentPhrase = 0;
    channel->sentence->segmentCursor = 0;
  }
}

// One sentence step; false when the text has ended. A step that neither
// moves the text on nor ends it would be asked for the same span forever, so
// it ends the text.
bool Channel_StepText(const TIB_fixed* speaker, TIB_variable* channel, int32_t* position) {
  // Progress is judged by comparing the stored position before and after the step, not by the
  // returned value.
  const int32_t before = channel->textPosition;
  *position = Channel_NextSentence(speaker, channel);
  // The end flag is tested first, so a step that sets it counts as the end even if it also moved
  // the position.
  if (channel->stream.end != 0) return false;
  if (channel->textPosition == before) {
    channel->stream.end = 1;
    return false;
  }
  return true;
}

// The back-end stages of a loaded sentence: 0 prepared, -1 failed.
int32_t Channel_BackEndStages(const TIB_fixed* speaker, TIB_variable* channel) {
  SentenceRecord* sentence = channel->sentence;
  const auto* context = static_cast<const NormContext*>(channel->normContext);
  // The Scottish structure stage refines its phrase breaks with the common tree.
  if (sentence != nullptr)
    sentence->breakTree = speaker != nullptr && speaker->common != nullptr ? speaker->common->breakTree : nullptr;
  // These two stages report failure as 0, while Channel_SentenceStages returns a negative value;
  // both forms come out of here as kSentenceFailed. The first failure skips the stages after it.
  if (Prosody_BuildStructure(context, &channel->span, sentence) == 0) return kSentenceFailed;
  if (Prosody_MarkBoundaries(sentence) == 0) return kSentenceFailed;
  return Channel_SentenceStages(speaker, channel);
}

// The common core of Channel_Start and Channel_NextFrame: one sentence
// through the sentence step and, by depth, the back-end stages.
Prepared Channel_PrepareSentence(const TIB_fixed* speaker, TIB_variable* channel) {
  for (;;) {
    int32_t position = 0;
    if (!Channel_StepText(speaker, channel, &position)) return Prepared::kEnded;
    // A step that gives no position gives no sentence either.
    if (position < 0) return Prepared::kNotReady;
    // At this depth no span is ever reported ready, so the loop runs on through the text and
    // Channel_Start ends with -1.
    if (channel->depth == kDepthNormaliseOnly) continue;
    const int32_t result = channel->depth == kDepthNoBackEnd ? kSentencePrepared : Channel_BackEndStages(speaker, channel);
    // A span can succeed and still hold no words, for example one of blanks only. It counts as not
    // ready, so the caller goes on to the next span.
    const bool words = channel->sentence != nullptr && channel->sentence->wordCount > 0;
    return result >= 0 && words ? Prepared::kReady : Prepared::kNotReady;
  }
}

// Prepares sentences until one is ready (true) or the text ends (false).
bool Channel_PrepareReady(const TIB_fixed* speaker, TIB_variable* channel) {
  // A failed or empty sentence is skipped without report. The loop still finishes, because
  // Channel_StepText ends the text as soon as a step leaves the position where it was.
  for (;;) {
    Channel_ResetForSentence(channel);
    switch (Channel_PrepareSentence(speaker, channel)) {
      case Prepared::kReady:
        return true;
      case Prepared::kEnded:
        return false;
      case Prepared::kNotReady:
        break;
    }
  }
}

int32_t Clamp(int32_t v, int32_t low, int32_t high) { return v < low ? low : (v > high ? high : v); }

// ---- Phone text ----------------------------------------------------------------------------

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr char kWordSeparator = '|';

// BreakCode of a punctuation character; kBreakCodeNone for any other.
int32_t PunctuationCode(char c) {
  switch (c) {
    case ',':
      return kBreakCodeComma;
    case '.':
      return kBreakCodeFullStop;
    case '?':
      return kBreakCodeQuestion;
    case '!':
      return kBreakCodeExclamation;
    case ';':
    case ':':
      return 6;
    default:
      return kBreakCodeNone;
  }
}
constexpr int32_t kBreakCodeQuestionExclamation = 17;  // "?!" and "!?"

// Commas, semicolons and colons are absent here, so they mark a break after a word while the
// sentence goes on.
bool EndsSentence(int32_t breakCode) {
  return breakCode == kBreakCodeFullStop || breakCode == kBreakCodeQuestion || breakCode == kBreakCodeExclamation ||
         breakCode == kBreakCodeQuestionExclamation;
}

// The break code after punctuation `added` follows `code`.
int32_t AddPunctuation(int32_t code, int32_t added) {
  // The latest mark wins, except that a question mark and an exclamation mark merge in either
  // order. "?!" goes from question to 17, and a further "!" keeps 17, but "?!." ends as a plain
  // full stop.
  const bool mix = (code == kBreakCodeQuestion && added == kBreakCodeExclamation) ||
                   (code == kBreakCodeExclamation && added == kBreakCodeQuestion) ||
                   (code == kBreakCodeQuestionExclamation && (added == kBreakCodeQuestion || added == kBreakCodeExclamation));
  return mix ? kBreakCodeQuestionExclamation : added;
}

// Walks the items of text[begin, end): punctuation characters are items of
// their own, everything else runs to a blank or punctuation.
template <typename Visit>
void ForEachItem(const char* text, int32_t begin, int32_t end, Visit visit) {
  // The offsets given to visit count from text, not from begin, so visitors can index text with
  // them directly.
  int32_t at = begin;
  while (at < end) {
    if (IsBlank(text[at])) {
      ++at;
      continue;
    }
    // An item is at least one character long, so the walk always advances. "OW1?!" gives three
    // items: "OW1", "?" and "!". A separator stops a run but would itself be taken as the start of
    // an item, so callers pass ranges that hold none.
    int32_t stop = at + 1;
    if (PunctuationCode(text[at]) == kBreakCodeNone) {
      while (stop < end && !IsBlank(text[stop]) && PunctuationCode(text[stop]) == kBreakCodeNone &&
             text[stop] != kWordSeparator)
        ++stop;
    }
    visit(at, stop - at);
    at = stop;
  }
}

// One word of phone text in a token: its phones and the break code after it,
// and in *last the end of its last phone or mark (punctuation is not part of
// the word). The number of phones stored.
int32_t PhoneText_Word(const char* text, int32_t begin, int32_t end, NormToken* token, int32_t* last) {
  // n counts stored codes, marks included, while phones counts only codes below kPhoneCount. The
  // caller uses a result of 0 to tell that the piece is not a word.
  int32_t n = 0;
  int32_t phones = 0;
  *last = begin;
  ForEachItem(text, begin, end, [&](int32_t at, int32_t length) {
    const int32_t punctuation = length == 1 ? PunctuationCode(text[at]) : kBreakCodeNone;
    if (punctuation != kBreakCodeNone) {
      token->breakCode = AddPunctuation(token->breakCode, punctuation);
      return;
    }
    const uint8_t code = PhoneText_Code(text + at, length);
    // Code 0 is both "unknown" and the end of the string, so it can't be stored. One byte is kept
    // for that final zero; once the string is full, further names are dropped, but punctuation is
    // still read. Dropped items do not move *last.
    if (code == 0 || n >= kPhoneStringBytes - 1) return;
    token->phones[n++] = code;
    *last = at + length;
    if (code < kPhoneCount) ++phones;
  });
  token->phones[n] = 0;
  return phones;
}

}  // namespace

// ---- Drivers -------------------------------------------------------------------------------

int32_t Channel_Start(const TIB_fixed* speaker, TIB_variable* channel, char* text) {
  // With no channel the text is not taken over, so it stays the caller's to free.
  if (channel == nullptr) return -1;
  channel->textPosition = 0;
  // The channel owns its text: a text it is given in place of another
  // releases the other.
  if (channel->text != text) Mem_Free(channel->text);
  channel->text = text;
  channel->textLength = text != nullptr ? static_cast<int32_t>(std::strlen(text)) : 0;
  // The flag must be cleared before preparing: Channel_StepText would read a flag left from an
  // earlier text as the end of this one.
  channel->stream.end = 0;
  return Channel_PrepareReady(speaker, channel) ? 0 : -1;
}

int32_t Channel_NextFrame(const TIB_fixed* speaker, TIB_variable* channel, int16_t* frame) {
  if (channel == nullptr || frame == nullptr || channel->sentence == nullptr) return 0;
  // The frame pointer and fill start afresh in each call, while the phrase and segment cursors
  // stay in the channel, so rendering resumes where the last frame stopped.
  channel->stream.frame = frame;
  channel->stream.frameFill = 0;
  // Settings calls may change the speaker's settings between frames.
  const SpeakerSettings settings = Speaker_ReadSettings(speaker);
  channel->stream.speakerCommaPause = speaker != nullptr ? settings.commaPause : -1;
  while (channel->stream.end == 0) {
    Wave_Step(speaker != nullptr ? &speaker->unitDb : nullptr, &channel->wave);
    // The cursors are left alone here, so the next call goes on inside the same phrase.
    if (channel->stream.continuing == 1) break;  // the frame is full
    if (channel->stream.continuing != 0) continue;
    // The phrase is finished.
    SentenceRecord* sentence = channel->sentence;
    // Phrases count from 0: with a phraseCount of 3, finishing phrase 2 makes this 3 and the next
    // sentence is prepared. The segment cursor and the join flag belong to the finished phrase and
    // must be cleared before the next one starts.
    ++sentence->currentPhrase;
    sentence->segmentCursor = 0;
    channel->wave.joinDone = 0;
    if (sentence->wordCount != 0 && sentence->currentPhrase < sentence->phraseCount) continue;
    // The sentence is finished.
    if (!Channel_PrepareReady(speaker, channel)) break;
  }
  // The fill is in bytes and is cut to whole 16-bit samples: 7 bytes become 6, which the filter
  // takes as 3 samples.
  const int32_t fill = Clamp(channel->stream.frameFill & ~1, 0, kFrameBytes);
  // The state carries the last sample over to the next frame; without it the filter would restart
  // at each frame edge.
  Channel_EmphasisFilter(frame, fill / 2, settings.emphasisFactor, &channel->emphasisState, channel->emphasisWork);
  return fill;
}

int32_t Channel_AnalyseOnly(const TIB_fixed* speaker, TIB_variable* channel) {
  if (channel == nullptr) return kSentencePrepared;
  Channel_ResetForSentence(channel);
  for (;;) {
    int32_t position = 0;
    // The end of the text and a missing position both return "prepared", so a caller can tell that
    // the text is finished only from the end flag.
    if (!Channel_StepText(speaker, channel, &position) || position < 0) return kSentencePrepared;
    if (channel->depth != kDepthNormaliseOnly) break;
  }
  if (channel->depth == kDepthNoBackEnd) return kSentencePrepared;
  return Channel_BackEndStages(speaker, channel);
}

int32_t Channel_SentenceStages(const TIB_fixed* speaker, TIB_variable* channel) {
  if (channel == nullptr || channel->sentence == nullptr) return kSentenceFailed;
  SentenceRecord* sentence = channel->sentence;

  // The pause before the sentence: markup's, else none at the start of the
  // text or after a cut span, else the comma pause after a comma
  // continuation, else the call's or the speaker's sentence pause.
  int32_t& pause = channel->wordValues[kValuePauseBefore][0];
  // Channel_HandOverSpan presets this to -1 before markup is applied, so a negative value means
  // that markup gave no pause. A markup pause of 0 is kept as 0.
  if (pause < 0) {
    const SpeakerSettings settings = Speaker_ReadSettings(speaker);
    if (channel->stream.textStart != 0 || channel->previousSpanCut != 0) {
      pause = 0;
    } else if (channel->previousCommaContinuation != 0) {
      pause = settings.commaPause;
    } else if (channel->callSentencePause >= 0) {
      pause = channel->callSentencePause;
    } else {
      pause = settings.sentencePause;
    }
  }
  // The result is never above kMaxPause. As pause is a reference into wordValues, the limited
  // value is stored for the first word.
  if (pause > kMaxPause - 1) pause = kMaxPause;

  // These must follow the choice of pause, which needs the flags of the span before; set earlier,
  // a sentence would test its own flags. They are not reached when the structure or boundary stage
  // fails.
  channel->previousSpanCut = channel->span.currentSpanCut;
  channel->previousCommaContinuation = channel->span.commaContinuation;

  AnalysisSink view{};
  for (int32_t i = 0; i < 4; ++i) view.traceSinks[i] = channel->traceSinks[i];
  view.outputMode = channel->outputMode;
  view.text = channel->text;
  view.textLength = channel->textLength;
  view.textPosition = channel->textPosition;
  // The writers run before durations and F0 are predicted, so their output appears even when a
  // prediction then fails.
  switch (channel->outputMode) {
    case 3:
    case 4:
      AnalysisOutput_WriteWordCodes(&view, sentence);
      break;
    case 5:
      AnalysisOutput_WritePhones(&view, sentence);
      break;
    case 12:
      AnalysisOutput_WritePhrasedPhones(&view, sentence);
      break;
    case 6:
    case 7:
      AnalysisOutput_WriteTaggedWords(&view, sentence);
      break;
    case 10:
    case 15:
      AnalysisOutput_WriteWords(&view, sentence);
      break;
    default:
      break;
  }
  // Read again: the phrase lines also follow the words when the mode reads
  // 13 by then.
  if (channel->outputMode == 13) AnalysisOutput_WritePhraseLines(&view, sentence);

  const ProsodyTreeSet* trees = speaker != nullptr ? &speaker->prosodyTrees : nullptr;
  // Zero counts as failure here as well as negative results, and F0 is not tried when durations
  // fail.
  if (Prosody_PredictDurations(trees, sentence) <= 0) return kSentenceFailed;
  if (Prosody_PredictF0(trees, sentence) <= 0) return kSentenceFailed;
  return kSentencePrepared;
}

void Channel_EmphasisFilter(int16_t* samples, int32_t n, int32_t factor, int16_t* state, int16_t* work) {
  if (samples == nullptr || work == nullptr || state == nullptr || n <= 0) return;
  const int32_t e = Clamp(factor, -kMaxEmphasisFactor, kMaxEmphasisFactor);
  // The state is left as it was too, not only the samples.
  if (e == 0) return;
  // |e| <= 95 keeps e x sample + 50 well inside 32 bits.
  int32_t previous = *state;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t x = samples[i];
    // With e 50, previous 1000 and x 200, (50000 + 50) / 100 is 500 and y is 700. With e -50 the
    // division truncates towards zero, so -49950 / 100 is -499 and y is -299.
    const int32_t y = Wave_Saturate(x + (e * previous + 50) / 100);
    work[i] = static_cast<int16_t>(y);
    // A positive factor makes the filter recursive, fed by its own saturated output; a negative
    // one needs the unfiltered input, which x still holds.
    previous = e > 0 ? y : x;
  }
  *state = static_cast<int16_t>(previous);
  std::memcpy(samples, work, static_cast<size_t>(n) * sizeof(int16_t));
}

// ---- The sentence step -----------------------------------------------------------------

void Channel_SetSentenceSource(TIB_variable* channel, ChannelSentenceSource source, void* context) {
  if (channel == nullptr) return;
  // Only the pointers are kept, so the context must stay alive until another source is set.
  channel->sentenceSource = source;
  channel->sentenceSourceContext = context;
}

int32_t Channel_NextSentence(const TIB_fixed* speaker, TIB_variable* channel) {
  if (channel == nullptr) return -1;
  // A source attached in place of the normaliser (tests and tools) gives
  // the spans; otherwise the channel's normaliser does.
  if (channel->sentenceSource != nullptr) return channel->sentenceSource(speaker, channel);
  return Channel_NormaliseSentence(speaker, channel);
}

EffectiveSettings Channel_EffectiveSettings(const TIB_fixed* speaker, const TIB_variable* channel) {
  // The values are layered: defaults first, then the speaker's settings, then those of the call.
  EffectiveSettings e{kPitchDefault, kSpeedDefault, kVolumeDefault, kRateDefault, kRateDefault};
  if (speaker != nullptr) {
    const SpeakerSettings s = Speaker_ReadSettings(speaker);
    e = {s.pitch, s.speed, s.volume, s.intonationRate, s.formantRate};
  }
  if (channel != nullptr) {
    const CallSettings& call = channel->call;
    // A separate flag tells that a call setting was given, so a value of 0 can override the
    // speaker's; a volume of 0 is valid, for instance.
    if (call.pitchSet != 0) e.pitch = call.pitch;
    if (call.speedSet != 0) e.speed = call.speed;
    if (call.volumeSet != 0) e.volume = call.volume;
    if (call.intonationSet != 0) e.intonation = call.intonation;
    if (call.formantSet != 0) e.formant = call.formant;
  }
  // Clamping comes after the layers are merged, so it covers a value from whichever layer won. A
  // formant rate of 30 becomes 50.
  e.pitch = Clamp(e.pitch, kMinPitch, kMaxPitch);
  e.speed = Clamp(e.speed, kMinSpeed, kMaxSpeed);
  e.volume = Clamp(e.volume, 0, kMaxVolume);
  e.intonation = Clamp(e.intonation, 0, 200);
  e.formant = Clamp(e.formant, 50, 200);
  return e;
}

int32_t Channel_HandOverSpan(const TIB_fixed* speaker, TIB_variable* channel, const NormContext* context,
                             int32_t consumed) {
  if (channel == nullptr) return -1;
  SentenceRecord* sentence = channel->sentence;
  // The position stays unchanged until the last step below, because token offsets are relative to
  // the span and need its start added.
  const int32_t offset = channel->textPosition;
  // Clearing the word count keeps the words of the sentence before from being taken for new ones
  // once the text has ended.
  if (consumed <= 0 || sentence == nullptr || context == nullptr) {
    if (sentence != nullptr) sentence->wordCount = 0;
    channel->stream.end = 1;
    return offset;
  }
  const NormTokenTable* table = context->tokens;
  // The count is held to the smaller of the two limits, so the loop stays inside both the token
  // table and the sentence's word array.
  const int32_t words =
      table == nullptr ? 0 : Clamp(table->count, 0, std::min(kMaxSpanTokens, kMaxSentenceWords));
  sentence->wordCount = static_cast<int16_t>(words);
  for (int32_t i = 0; i < words; ++i) {
    const NormToken& token = table->tokens[i];
    SentenceWord& word = sentence->words[i];
    word.textStart = token.start + offset;
    // Token ends are exclusive and word ends inclusive. With offset 40, a token 5 to 9 gives 45 to
    // 48, and an empty token at 5 gives 45 for both.
    word.textEnd = (token.end > token.start ? token.end - 1 : token.start) + offset;
  }
  Sentence_LoadPhones(sentence, context);

  const EffectiveSettings e = Channel_EffectiveSettings(speaker, channel);
  // The count is read again after the phones are loaded, so the value loops follow the record as
  // it stands by then.
  const int32_t loaded = std::clamp<int32_t>(sentence->wordCount, 0, kMaxSentenceWords);
  for (int32_t i = 0; i < loaded; ++i) {
    channel->wordValues[kValuePitch][i] = e.pitch;
    channel->wordValues[kValueSpeed][i] = e.speed;
    channel->wordValues[kValueVolume][i] = e.volume;
    channel->wordValues[kValueIntonation][i] = e.intonation;
    channel->wordValues[kValueFormant][i] = e.formant;
    // In these four rows -1 means "not given", which later steps test for. The five rows above
    // hold usable values from the start.
    channel->wordValues[kValuePauseBefore][i] = -1;
    channel->wordValues[kValueBreakStrength][i] = -1;
    channel->wordValues[kValueEmotion][i] = -1;
    channel->wordValues[kValuePattern][i] = -1;
  }
  if (table != nullptr && table->count > 0) {
    // Markup must be applied after the defaults are written, since the loop above would overwrite
    // its values. The second argument is the end of the span as a position in the whole text.
    Channel_ApplyMarkupProsody(channel, offset + consumed);
    for (int32_t i = 0; i < loaded; ++i) {
      SentenceWord& word = sentence->words[i];
      const int32_t emotion = channel->wordValues[kValueEmotion][i];
      const int32_t pattern = channel->wordValues[kValuePattern][i];
      // Code and level are packed as level x 100 + code: 305 gives code 5 and level 3. The -1
      // needs its own test, because -1 / 100 is 0 and would read as a real level.
      word.emotionCode = static_cast<int16_t>(emotion == -1 ? -1 : emotion % 100);
      word.emotionLevel = static_cast<int16_t>(emotion == -1 ? -1 : emotion / 100);
      word.patternCode = static_cast<int16_t>(pattern == -1 ? -1 : pattern % 100);
      word.patternLevel = static_cast<int16_t>(pattern == -1 ? -1 : pattern / 100);
    }
    Channel_MapWordPositions(channel);
  }
  channel->stream.closingPause = channel->trailingPause;

  // This flag reaches the pause choice one sentence later: Channel_SentenceStages copies it to
  // previousSpanCut, and the sentence after a cut span starts without a pause.
  channel->span.currentSpanCut = context->tableFullFlag != 0 ? 1 : 0;
  const int32_t limit = std::max(channel->textLength, offset);
  // Comparing with the room left avoids overflow in the sum. With offset 90, length 100 and
  // consumed 30 the position becomes 100. The limit is at least the offset, so the position never
  // moves back.
  channel->textPosition = consumed > limit - offset ? limit : offset + consumed;
  return channel->textPosition;
}

// ---- Phone-text source ------------------------------------------------------------------

uint8_t PhoneText_Code(const char* name, int32_t n) {
  if (name == nullptr || n <= 0) return 0;
  if (n == 1) {
    if (name[0] == '#') return kPhoneCodePrimaryMark;
    if (name[0] == '^') return kPhoneCodeSecondaryMark;
    if (name[0] == '-') return kPhoneCodeSyllableBreak;
  }
  // The search starts at 1 because 0 is the answer for "no such name".
  for (int32_t code = 1; code < kPhoneCount && code < kPhoneTableSize; ++code) {
    const char* entry = PhoneTable[code];
    // The match is exact in length and case: an entry "OW1" matches neither "OW" nor "ow1".
    if (static_cast<int32_t>(std::strlen(entry)) == n && std::memcmp(entry, name, static_cast<size_t>(n)) == 0)
      return static_cast<uint8_t>(code);
  }
  return 0;
}

int32_t PhoneText_FindUnknown(const char* text, int32_t* length) {
  if (length != nullptr) *length = 0;
  if (text == nullptr) return -1;
  const int32_t end = static_cast<int32_t>(std::strlen(text));
  int32_t found = -1;
  int32_t foundLength = 0;
  int32_t at = 0;
  while (at < end && found < 0) {
    int32_t stop = at;
    while (stop < end && text[stop] != kWordSeparator) ++stop;
    ForEachItem(text, at, stop, [&](int32_t item, int32_t n) {
      // ForEachItem can't be stopped from inside, so once an item is found the rest of the word is
      // passed over here and the first one is kept.
      if (found >= 0 || (n == 1 && PunctuationCode(text[item]) != kBreakCodeNone)) return;
      if (PhoneText_Code(text + item, n) == 0) {
        found = item;
        foundLength = n;
      }
    });
    // This steps over the separator; after the last word it gives end + 1, which ends the loop.
    at = stop + 1;
  }
  if (length != nullptr) *length = foundLength;
  return found;
}

void PhoneText_Attach(TIB_variable* channel, PhoneTextSource* source) {
  if (channel == nullptr || source == nullptr) return;
  std::memset(&source->context, 0, sizeof source->context);
  source->table.count = 0;
  source->context.tokens = &source->table;
  // The old context must be saved before it is replaced. Attach a source only once before
  // detaching it: a second call would save the source's own context as the one to restore.
  source->savedContext = channel->normContext;
  channel->normContext = &source->context;
  Channel_SetSentenceSource(channel, PhoneText_NextSentence, source);
}

void PhoneText_Detach(TIB_variable* channel, PhoneTextSource* source) {
  if (channel == nullptr || source == nullptr) return;
  // The context is restored only if this source's is still in place, so one installed since then
  // is kept.
  if (channel->normContext == &source->context) channel->normContext = source->savedContext;
  // Once the source is cleared, Channel_NextSentence goes back to the channel's normaliser.
  if (channel->sentenceSourceContext == source) Channel_SetSentenceSource(channel, nullptr, nullptr);
}

int32_t PhoneText_NextSentence(const TIB_fixed* speaker, TIB_variable* channel) {
  auto* source = channel != nullptr ? static_cast<PhoneTextSource*>(channel->sentenceSourceContext) : nullptr;
  // A consumed length of 0 makes the hand-over set the end flag, so a channel without a source
  // context ends its text.
  if (source == nullptr) return Channel_HandOverSpan(speaker, channel, nullptr, 0);
  NormContext& context = source->context;
  NormTokenTable& table = source->table;
  context.tokens = &table;
  context.consumedCount = 0;
  context.carryFlag = 0;
  context.tableFullFlag = 0;
  context.whQuestion = 0;
  table.count = 0;

  const int32_t offset = channel->textPosition;
  const int32_t end = channel->text != nullptr ? std::max(channel->textLength - offset, 0) : 0;
  // From here on offsets count from the start of the span; Channel_HandOverSpan adds the text
  // position back.
  const char* text = channel->text != nullptr ? channel->text + offset : nullptr;
  int32_t at = 0;
  while (at < end) {
    while (at < end && (IsBlank(text[at]) || text[at] == kWordSeparator)) ++at;
    // Trailing blanks and separators still count as consumed. A rest of " |" gives a span of 2
    // bytes without words, and the step after it consumes nothing and ends the text.
    if (at >= end) break;
    int32_t stop = at;
    while (stop < end && text[stop] != kWordSeparator) ++stop;

    NormToken word{};
    word.pauseTime = kNormPauseNone;
    word.tokenClass = kTokenWord;
    word.tag = kTagUnknown;
    int32_t last = at;
    const int32_t phones = PhoneText_Word(text, at, stop, &word, &last);
    if (phones == 0) {
      // Punctuation alone belongs to the word before.
      if (word.breakCode != kBreakCodeNone && table.count > 0) {
        NormToken& before = table.tokens[table.count - 1];
        before.breakCode = AddPunctuation(before.breakCode, word.breakCode);
      }
      at = stop;
      // The piece's own mark is tested, so a lone "." ends the span even when no word came before
      // it.
      if (EndsSentence(word.breakCode)) break;
      continue;
    }
    // The table is checked only once a real word has been read, so punctuation alone can still
    // join the last word of a full table. As at has not moved yet, the next span reads this word
    // again from its start.
    if (table.count == kMaxSpanTokens) {
      context.tableFullFlag = 1;  // the word opens the next span
      break;
    }
    word.start = at;
    word.end = last;
    // The copied spelling is cut to leave room for the final zero, while start and end keep the
    // word's whole extent.
    const int32_t n = std::min(last - at, kWordKeyBytes - 1);
    std::memcpy(word.text, text + at, static_cast<size_t>(n));
    word.text[n] = '\0';
    table.tokens[table.count++] = word;
    at = stop;
    if (EndsSentence(word.breakCode)) break;
  }
  context.consumedCount = at;
  return Channel_HandOverSpan(speaker, channel, &context, at);
}
