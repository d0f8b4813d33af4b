// The parts of the sentence step that follow the normaliser: the markup
// values spread over the sentence's words, and the words' positions mapped
// back to the caller's text.
#pragma once
#include <cstdint>

struct TIB_fixed;
struct TIB_variable;

// The sentence step of a channel without a sentence source of its own: the
// settings resolved, the normaliser run on the text from the channel's text
// position, the tokens handed over (Channel_HandOverSpan) and the position
// advanced. A span without tokens (only markup, say) is passed over and the
// next one normalised in the same call. At the end of the text the end flag
// is set and the position returned unchanged. The new text position.
int32_t Channel_NormaliseSentence(const TIB_fixed* speaker, TIB_variable* channel);

// Value ranges of the markup kinds when they are spread over words, by
// TagKind (pause in ms, break level, emotion and pattern as id + 100 x level).
inline constexpr int32_t kMarkupValueMin[11] = {50, 50, 0, 0, 0, 0, 0, 0, 0, 1, 50};
inline constexpr int32_t kMarkupValueMax[11] = {200, 400, 500, 65535, 3, 9, 9, 500, 200, 300, 200};

// The effective settings of the sentence (call override where set, else the
// speaker's, clamped), stored as the channel's current values and as the
// sentence's defaults; the sentence pause override goes back to none. 1.
int32_t ChannelSettings_Resolve(const TIB_fixed* speaker, TIB_variable* channel);

// Spreads the channel's markup values over the words of its sentence: the
// range kinds (pitch, speed, volume, emotion, intonation, pattern, formant)
// by the words' text starts, pauses before words (summed, 0-65535), break
// levels after words; then the trailing pause when the span reaches the
// end of the text at `spanEnd` (the internal-text offset where the span
// ends). The words' text positions are internal-text offsets. 1.
int32_t Channel_ApplyMarkupProsody(TIB_variable* channel, int32_t spanEnd);

// Maps the words' text start and end from internal-text offsets to
// positions in the caller's text through the channel's position maps
// (through the unit map too when the common text type for highlight is 1).
// A channel without maps keeps the positions; an empty text maps nothing.
void Channel_MapWordPositions(TIB_variable* channel);
