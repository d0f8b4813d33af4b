// Morpheme-by-morpheme assembly; the suffix and clitic rules it tries first
// are in pron_suffix.cpp.
#include "analysis_en/pron_morph.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "analysis_en/dict_entry.h"
#include "analysis_en/phone_codes.h"
#include "analysis_en/pron_internal.h"
#include "analysis_en/pron_lts.h"
#include "analysis_en/pron_spell.h"
#include "analysis_en/pron_text.h"
#include "analysis_en/tagger.h"
#include "core/kx_str.h"

namespace {

// An append may not bring the assembled word to kMaxPhonesPerWord phones.
constexpr int32_t kAssemblyLimit = kMaxPhonesPerWord - 1;

bool IsLetter(unsigned char c) { return (Char_ClassU(c) & (kCharSmall | kCharCapital)) != 0; }

}  // namespace

// Cuts the next uncovered run out of the word for Pron_ByMorphemes. `folded` and `word` are read
// at the same offsets, so the run stops at the end of the shorter one. Both outputs are emptied
// before the arguments are checked, so a 0 answer leaves empty strings behind wherever the buffers
// were given.
int32_t Pron_CollectMorpheme(const char* folded, const char* letterMarks, int32_t position, const char* marks,
                             char* morph, const char* word, char* writtenMorph, int32_t* kind, int32_t tag) {
  if (morph != nullptr) morph[0] = '\0';
  if (writtenMorph != nullptr) writtenMorph[0] = '\0';
  if (kind != nullptr) *kind = 0;
  if (folded == nullptr || morph == nullptr || writtenMorph == nullptr || word == nullptr) return 0;
  const int32_t n = Str_Length(folded);
  const int32_t writtenLength = Str_Length(word);
  if (position < 0 || position >= n || position >= writtenLength) return 0;
  const char* lm = letterMarks != nullptr ? letterMarks : "";
  const int32_t lmLength = Str_Length(lm);
  const char* bm = marks != nullptr ? marks : "";
  const int32_t bmLength = Str_Length(bm);
  const bool hasMarks = bmLength > 0;
  auto covered = [&](int32_t i) { return i < lmLength && lm[i] == '1'; };
  if (covered(position)) return 0;

  // The scan starts one past `position`, so a mark or hyphen on the first letter opens the run
  // instead of ending it. This also guarantees at least one letter of progress. Once boundary
  // marks exist they alone decide; a written hyphen ends the run only when there are none.
  int32_t end = position + 1;
  for (; end < n && end < writtenLength; ++end) {
    if (covered(end)) break;
    if (hasMarks ? (end < bmLength && (bm[end] == '-' || bm[end] == 's')) : word[end] == '-') break;
  }

  // An unknown word: a closing "er" or "en" is a suffix of its own, unless
  // the dictionary holds the run with a single pronunciation.
  int32_t length = end - position;
  // With tag 13, "tester" has length 6; unless the dictionary gives it exactly one pronunciation,
  // `end` drops from 6 to 4 and the run is "test". The next call starts at "er", whose length 2
  // fails this test, so it comes back whole for Pron_FixedSuffixPhones. Requiring more than two
  // letters also keeps the run from becoming empty.
  if (tag == 13 && length > 2) {
    bool lettersOnly = true;
    for (int32_t i = position; i < end; ++i)
      if (!IsLetter(static_cast<unsigned char>(folded[i]))) lettersOnly = false;
    bool closing = std::strncmp(folded + end - 2, "er", 2) == 0 || std::strncmp(folded + end - 2, "en", 2) == 0;
    if (lettersOnly && closing) {
      char run[kWordKeyBytes];
      std::memcpy(run, folded + position, static_cast<size_t>(length));
      run[length] = '\0';
      DictEntry entry;
      bool single = PronDict_Lookup(run, &entry, nullptr) == 1 && entry.pronCount == 1;
      if (!single) end -= 2;
    }
  }
  length = end - position;

  if (kind != nullptr) {
    // Walks back over '0' marks to the one that opened this morpheme: with marks "c000" and
    // position 2 it reaches index 0 and finds 'c'. Past the end of the marks it starts from the
    // last one; with no marks `start` is -1, which the test of `inC` rejects.
    int32_t start = position < bmLength ? position : bmLength - 1;
    while (start > 0 && bm[start] == '0') --start;
    bool inC = hasMarks && start >= 0 && bm[start] == 'c';
    bool endsAtCovered = end < n && covered(end);
    bool endsAtStem = end < bmLength && bm[end] == 's';
    *kind = (inC || endsAtCovered || endsAtStem) ? 2 : 0;
  }
  std::memcpy(morph, folded + position, static_cast<size_t>(length));
  morph[length] = '\0';
  std::memcpy(writtenMorph, word + position, static_cast<size_t>(length));
  writtenMorph[length] = '\0';
  return length;
}

// Each turn of the loop reads one piece at `position`: an ending rule that takes the whole rest, a
// covered morpheme from the candidate's phones, or an uncovered run. The uncovered runs are built
// in `piece`, so the dictionary's changes to text, phones and letter marks stay out of `work`. A
// refused append ends the word with the phones gathered so far.
int32_t Pron_ByMorphemes(PronWorkRecord* work, const char* word, const TaggerWord* words, int32_t index,
                         int32_t count) {
  if (work == nullptr || word == nullptr) return 1;
  const char* text = work->text;
  const int32_t n = Str_Length(text);
  if (n == 0) return 1;
  if (PronWork_PhoneCount(work) >= kMaxPhonesPerWord) return -1;
  const char* marks = work->marks;
  const int32_t markLength = Str_Length(marks);
  const char* letterMarks = work->letterMarks;
  const int32_t letterLength = Str_Length(letterMarks);
  const uint8_t* candidate = work->candidatePhones;
  int32_t read = 0;
  PronWorkRecord piece;

  int32_t position = 0;
  while (position < n) {
    int32_t phones = PronWork_PhoneCount(work);
    // A stem boundary goes in only between phones: not at the start of the word, and not after a
    // phone that is already a boundary mark, so no two marks come together here. Pron_PostRules
    // later cuts the word at these codes to settle its stress.
    if (phones > 0 && work->phones[phones - 1] != kPhoneCodePrimaryMark &&
        work->phones[phones - 1] != kPhoneCodeSecondaryMark && position < markLength && marks[position] == 's') {
      const uint8_t boundary = kPhoneCodeSecondaryMark;
      if (PronWork_Append(work, &boundary, 1, 'A', nullptr, kAssemblyLimit) == 0) return 1;
    }

    PronWork_Clear(&piece);
    piece.tag = work->tag;
    int32_t consumed = 0;
    int32_t pieceCount = 0;
    // Tried at every piece, before the covered letters are looked at. Only 1 counts as a reading;
    // after 0 or -1 the piece goes on to the ordinary sources.
    if (Pron_SuffixRules(&piece, word, position, &consumed, &pieceCount, work->tag, words, index, count) == 1) {
      if (PronWork_Append(work, piece.phones, pieceCount, 'A', nullptr, kAssemblyLimit) == 0) return 1;
      position = n;
      break;
    }

    if (position < letterLength && letterMarks[position] == '1') {
      if (position > 0 && position < markLength && marks[position] == 'x' && text[position - 1] == 'r' &&
          std::strncmp(text + position, "ies", 3) == 0) {
        // carries: the stem's y became i; its r comes before the ending.
        const uint8_t r = static_cast<uint8_t>(PhoneName_ToCode("R"));
        if (PronWork_Append(work, &r, 1, 'A', nullptr, kAssemblyLimit) == 0) return 1;
      }
      // `read` is a cursor kept across the whole word, since the candidate's phones hold one group
      // per covered morpheme with a separator between them. With phones A B, separator, C, the
      // first covered morpheme takes A B and leaves `read` at 3, and the next takes C. Skipping
      // letters without moving it would give later morphemes the wrong group.
      int32_t from = read;
      while (read < kPhoneStringBytes && candidate[read] != 0 && candidate[read] != kPhoneCodeMorphemeSeparator) ++read;
      if (PronWork_Append(work, candidate + from, read - from, 'E', nullptr, kAssemblyLimit) == 0) return 1;
      if (read < kPhoneStringBytes && candidate[read] == kPhoneCodeMorphemeSeparator) ++read;
      // The morpheme's other covered letters; the next morpheme starts at
      // its boundary mark.
      ++position;
      while (position < n && position < letterLength && letterMarks[position] == '1' &&
             !(position < markLength && marks[position] != '0'))
        ++position;
    } else {
      char morph[kWordKeyBytes];
      char written[kWordKeyBytes];
      int32_t kind = 0;
      int32_t length =
          Pron_CollectMorpheme(text, letterMarks, position, marks, morph, word, written, &kind, work->tag);
      if (length <= 0) {
        // Nothing to read here (a word shorter as written than folded):
        // step over the letter rather than loop on it.
        ++position;
        continue;
      }
      const int32_t runEnd = position + length;
      PronWork_Clear(&piece);
      piece.tag = work->tag;
      std::memcpy(piece.text, morph, sizeof(piece.text));
      char mark = 'A';
      bool spell = false;
      bool lts = false;
      int32_t spellFlag = 0;
      // The first source that answers wins, and the order matters: a split-off "er" or "en" must
      // be caught before the dictionary sees it as a word. The two empty branches have their
      // phones in `piece` already. A dictionary answer of -1 is treated like 0 and falls through.
      if (Pron_FixedSuffixPhones(morph, piece.phones) == 1) {
      } else if (Pron_FromDictionary(&piece, written, words, index, &spellFlag) == 1) {
      } else if (kind == 2) {
        lts = true;
      } else if (Pron_ShouldSpell(written) == 1) {
        spell = true;
      } else if (spellFlag == 1) {
        // A single letter marked for spelling is read by letter-to-sound when more of the word
        // follows, and by its name only at the end of the word.
        if (length == 1 && runEnd < n)
          lts = true;
        else
          spell = true;
      } else {
        lts = true;
      }
      if (lts) {
        // The dictionary step can answer 0 and still have put a function word's full form into
        // `piece`; without this clearing those phones would precede the letter-to-sound ones. The
        // spelling branch clears for the same reason.
        PronWork_Clear(&piece);
        char letters[kWordKeyBytes];
        std::snprintf(letters, sizeof letters, "%s", written);
        Lts_TransliterateAccents(letters, kWordKeyBytes);
        uint8_t out[kPhoneStringBytes] = {};
        Pron_LetterToSound(letters, out);
        out[kMaxPhonesPerWord] = 0;
        // No phones from letter-to-sound means the run is spelled instead, so it isn't silently
        // dropped.
        if (out[0] != 0)
          PronWork_AppendString(&piece, out, 'A', kMaxPhonesPerWord);
        else
          spell = true;
      }
      if (spell) {
        PronWork_Clear(&piece);
        PronWork_Spell(&piece, morph, written, kMaxPhonesPerWord);
        mark = 0;  // the letters keep their own marks
      }
      int32_t pieceLength = PronWork_PhoneCount(&piece);
      // Pieces other than spelled ones are marked 'A', even those from the dictionary. This keeps
      // an assembled word from looking all 'E', which Pron_PostRules would leave untouched when
      // there are no boundary marks.
      if (pieceLength > 0 && PronWork_Append(work, piece.phones, pieceLength, mark,
                                             mark == 0 ? piece.sourceMarks : nullptr, kAssemblyLimit) == 0)
        return 1;
      position = runEnd;
    }
    // Tested only while letters remain, so a word that is completely read answers 1 whatever its
    // length.
    if (position < n && PronWork_PhoneCount(work) >= kMaxPhonesPerWord) return -1;
  }
  return 1;
}
