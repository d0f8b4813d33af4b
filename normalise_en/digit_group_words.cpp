#include "normalise_en/digit_groups.h"

const char* const PhoneContextWords[kPhoneContextWordCount] = {
    "SMS", "call", "called", "calls", "cell", "dial", "dialed", "dials", "fax", "mobile", "phone", "telephone",
};

const char* const PhoneExtensionWords[kPhoneExtensionWordCount] = {
    "extension", "ext.", "ext", "ex.", "ex", "xt.", "xt", "x",
};
