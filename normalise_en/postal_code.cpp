/*
 * Sorts a code by its length first, then by the characters at fixed offsets, so each offset read
 * lies inside the text. Letter shapes must also clear the barred-letter sets. A well-shaped code
 * can therefore still give 0.
 */
#include "normalise_en/postal_code.h"

#include <cstring>

#include "backend/sentence_handover.h"
#include "core/kx_str.h"
#include "normalise/norm_text.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (Char_ClassU(static_cast<unsigned char>(c)) & (kCharSmall | kCharCapital)) != 0; }
inline bool IsJoiner(char c) { return c == ' ' || c == '-'; }

// The capitalised letter is one of `set`.
bool InSet(char c, const char* set) {
  const int upper = Char_ToUpperU(static_cast<unsigned char>(c));
  // strchr also finds the NUL that ends a set, so a 0 must be turned away first or it would count
  // as a member.
  return upper != 0 && std::strchr(set, upper) != nullptr;
}

constexpr const char* kNeverUsed = "DFIOQU";
// Holds the letters of kNeverUsed as well, so the first place needs only this test; keep the two
// in step.
constexpr const char* kNeverFirst = "WZDFIOQU";

bool IsLetterDigitLetter(const char* p) { return IsLetter(p[0]) && IsDigit(p[1]) && IsLetter(p[2]); }
bool IsDigitLetterDigit(const char* p) { return IsDigit(p[0]) && IsLetter(p[1]) && IsDigit(p[2]); }

}  // namespace

int32_t PostalCode_Classify(const char* code, int32_t callerClass) {
  if (code == nullptr || callerClass == kTokenTelephone) return 0;
  const size_t length = std::strlen(code);
  switch (length) {
    case 3:
      if (IsLetterDigitLetter(code)) return (InSet(code[0], kNeverFirst) || InSet(code[2], kNeverUsed)) ? 0 : 1;
      if (IsDigitLetterDigit(code)) return InSet(code[1], kNeverUsed) ? 0 : 2;
      return 0;
    case 7:
      // K1A-0B1 gives 3: joiner at 3, second half from 4, its letter at 5.
      if (!IsLetterDigitLetter(code) || !IsJoiner(code[3]) || !IsDigitLetterDigit(code + 4)) return 0;
      if (InSet(code[0], kNeverFirst) || InSet(code[2], kNeverUsed) || InSet(code[5], kNeverUsed)) return 0;
      return 3;
    case 10:
      return (NormStr_StartsWithDigits(code, 5) != 0 && IsJoiner(code[5]) && NormStr_IsAllDigits(code + 6) != 0) ? 10 : 0;
    case 4:
    case 5:
      return NormStr_IsAllDigits(code) != 0 ? static_cast<int32_t>(length) : 0;
    default:
      return 0;
  }
}
