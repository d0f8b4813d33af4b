// Postal codes of the English builds: Canadian codes (whole or either
// half), US ZIP and ZIP+4 codes and four-digit codes.
#pragma once
#include <cstdint>

// The kind of postal code `code` is: 1 the first half of a Canadian code
// (letter digit letter), 2 the second half (digit letter digit), 3 a whole
// Canadian code (its halves joined by a blank or '-'), 4 or 5 a code of that
// many digits, 10 a ZIP+4 code (five digits, a blank or '-', four digits);
// 0 when it is none. Letters that Canadian codes never use in a place
// (D F I O Q U anywhere, W and Z first) give 0. A caller of class
// kTokenTelephone always gets 0, so a telephone number is never taken for
// a postal code.
int32_t PostalCode_Classify(const char* code, int32_t callerClass);
